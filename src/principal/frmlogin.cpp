#include "frmlogin.h"

#include "sdebug.h"

#include <QPushButton>
#include <QVBoxLayout>

frmLogin::frmLogin(QWidget *parent, cliConf *)
    : QDialog(parent)
    , m_botaoConfigurar(new QPushButton(tr("Co&nfigurar"), this))
{
    VELTO_LOG("frmLogin::frmLogin", SDebug::Metodos, "> Criando objeto\n");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_botaoConfigurar);
}

int frmLogin::exec()
{
    VELTO_LOG("frmLogin::exec", SDebug::Metodos, ">\n");
    return QDialog::exec();
}

void frmLogin::disableOrEnableNaoCarregarOcorrencias(bool)
{
    VELTO_LOG("frmLogin::disableOrEnableNaoCarregarOcorrencias", SDebug::Metodos, ">\n");
}

#include "moc_frmlogin.cpp"
