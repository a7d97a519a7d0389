#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class cliConf;

// The selector of logins, vehicle groups or vehicles that report dialogs embed.
class FrmRelGruposVeiculos : public QWidget
{
    Q_OBJECT

public:
    FrmRelGruposVeiculos(QWidget *parent, cliConf *conf, int maximo);

    QString getTipoSelecao() const;
    QString getSelecionados() const;

public slots:
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos);

private:
    cliConf *conf = nullptr;
    int maximo = 0;
};
