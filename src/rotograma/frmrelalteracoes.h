#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class frmRelAlteracoes;
}
class cliConf;

// The filter of the report on changes to the spoken route guide: the kind of change and the
// company. It asks the server for nothing.
class frmRelAlteracoes : public QWidget
{
    Q_OBJECT

public:
    frmRelAlteracoes(QWidget *parent, cliConf *conf);
    ~frmRelAlteracoes() override;

    void montarJanela();
    QString getCliente() const;
    QString getTipoRegistro() const;

private:
    std::unique_ptr<Ui::frmRelAlteracoes> ui;
    cliConf *conf = nullptr;
};
