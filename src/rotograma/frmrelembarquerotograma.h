#pragma once

#include "comum/mapintstr.h"
#include "dados/dadoscliente.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class frmRelEmbarqueRotograma;
}
class QComboBox;
class cliConf;

// The company value of a report filter's company box: "0" for the empty entry (every
// company), the chosen client's id otherwise, empty text when the box has no entry.
QString clienteDaCaixa(const QComboBox &caixa);

// The filter of the report on embarked spoken-guide layouts: a company, its layouts (asked of
// the server whenever the company changes) and its vehicles with the spoken-guide service.
class frmRelEmbarqueRotograma : public QWidget
{
    Q_OBJECT

public:
    frmRelEmbarqueRotograma(QWidget *parent, cliConf *conf);
    ~frmRelEmbarqueRotograma() override;

    // Sets the form up and fills the company box, which already asks for the first layouts:
    // connect getLayoutRotograma and getLayoutRotogramaOk before calling it.
    void montarJanela();
    QString getCliente() const;
    QString getVeiculos() const;
    QString getLayouts() const;

signals:
    void getLayoutRotograma(QObject *solicitante, int32_t, int32_t);

public slots:
    void getLayoutRotogramaOk(MapIntStr &layouts);

private slots:
    void on_comboBox_usuario_currentIndexChanged(const QString &texto);

private:
    std::unique_ptr<Ui::frmRelEmbarqueRotograma> ui;
    cliConf *conf = nullptr;
    QList<dadosCliente> clientes;
};
