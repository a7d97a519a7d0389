#include "admin/frmrelgruposveiculos.h"

FrmRelGruposVeiculos::FrmRelGruposVeiculos(QWidget *parent, cliConf *conf, int maximo)
    : QWidget(parent)
    , conf(conf)
    , maximo(maximo)
{}

// The selector opens on every vehicle group ("Todos"), with nothing picked.
QString FrmRelGruposVeiculos::getTipoSelecao() const
{
    return QStringLiteral("TG");
}

QString FrmRelGruposVeiculos::getSelecionados() const
{
    return QString();
}

void FrmRelGruposVeiculos::getLoginsOk(uint16_t) {}

void FrmRelGruposVeiculos::carregarGrupoVeiculosOk(uint16_t, QList<QStringList>) {}
