#include "principal/frmmain.h"

#include "comum/sdebug.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "jornada/frmfiltroajustetempodirecao.h"
#include "jornada/frmfiltrocadausencia.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"

#include <QIcon>
#include <QMessageBox>

namespace {

const char *const EMAIL_SUPORTE = "suporte@korvan.com.br";
const char *const PAGINA_CLIENTE = "https://www.korvan.com.br/area-do-cliente";
const char *const PAGINA_CLIENTE_PELMORA = "https://www.korvan.com.br/pelmora-powered-by-korvan";
const char *const MANUAL = "https://www.korvan.com.br/velto/manual_velto.pdf";

// The co-branded look and feel.
constexpr uint16_t LOOK_AND_FEEL_PELMORA = 3;

// A box of the program's own markup (a heading, links), which asks for rich text: boxes are
// plain text otherwise. Without an icon it shows the program's, as an about box does.
void caixaRica(QWidget *pai, QMessageBox::Icon icone, const QString &titulo, const QString &html)
{
    QMessageBox caixa(icone, titulo, html, QMessageBox::Ok, pai);
    caixa.setTextFormat(Qt::RichText);
    if (icone == QMessageBox::NoIcon) {
        const QIcon programa = caixa.windowIcon();
        caixa.setIconPixmap(programa.pixmap(programa.actualSize(QSize(64, 64))));
    }
    caixa.exec();
}

} // namespace

// The time-clock maintenance filter: a fresh dialog each time, gone when it closes.
void frmMain::abrirManutecaoPonto()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    frmFiltroAjusteTempoDirecao filtro(this, m_conf);
    filtro.exec();
}

// A fresh absence filter, apart from the one the constructor keeps.
void frmMain::abrirFiltroCadAusencia()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    frmFiltroCadAusencia filtro(this, m_conf);
    filtro.exec();
}

// A fresh window that moves drivers between driver groups. Its connections go with it.
void frmMain::abrirJanelaAssociarMotoristas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    frmassociarmotoristasgrupos janela(this, m_conf);
    connect(&janela, &frmassociarmotoristasgrupos::getDadosMotoristas, m_tcpClientPrincipal,
            &tcpClient::getDadosMotoristas);
    connect(m_comandos, &comandos::getDadosMotoristasOk, &janela,
            &frmassociarmotoristasgrupos::getDadosMotoristasOk);
    connect(&janela, &frmassociarmotoristasgrupos::setGrupoMotorista, m_tcpClientPrincipal,
            &tcpClient::setGrupoMotorista);
    connect(m_comandos, &comandos::setGrupoMotoristaOk, &janela,
            &frmassociarmotoristasgrupos::setGrupoMotoristaOk);
    connect(&janela, &frmassociarmotoristasgrupos::getGrupoMotoristas, m_tcpClientPrincipal,
            &tcpClient::getGrupoMotoristas);
    connect(&janela, &frmassociarmotoristasgrupos::getListaMotoristas, m_tcpClientPrincipal,
            &tcpClient::getListaMotoristas);
    connect(m_comandos, &comandos::getListaMotoristasOk, &janela,
            &frmassociarmotoristasgrupos::getListaMotoristasOk);
    janela.exec();
}

void frmMain::sobre()
{
    const bool pelmora = m_conf->getLookAndFeel() == LOOK_AND_FEEL_PELMORA;
    const QString titulo = pelmora ? tr("Sobre o Pelmora by Korvan Velto") : tr("Sobre o VELTO");
    const QString produto = pelmora ? tr("Pelmora by Korvan Velto") : tr("KORVAN Velto");
    const QString pagina = QString::fromLatin1(pelmora ? PAGINA_CLIENTE_PELMORA : PAGINA_CLIENTE);
    const QString texto
        = tr("<h3>%1</h3>\n\n"
             "<p>Email para contato: <a href=\"mailto:%2\">%2</a></p>\n\n"
             "<p>Versão: <b>%3</b></p>\n\n"
             "<p>Obtenha a versão atualizada em <a href=\"%4\">%4</a></p>")
              .arg(produto.toHtmlEscaped(), QString::fromLatin1(EMAIL_SUPORTE), m_versao, pagina);
    caixaRica(this, QMessageBox::NoIcon, titulo, texto);
}

void frmMain::manual()
{
    const QString texto
        = tr("Você pode baixar o manual do usuário no seguinte endereço:<br><a href=\"%1\">%1</a>")
              .arg(QString::fromLatin1(MANUAL));
    caixaRica(this, QMessageBox::Information, tr("Manual do usuário do VELTO"), texto);
}
