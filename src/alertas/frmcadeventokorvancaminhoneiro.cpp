/*
 * Adapts the standard alert-rule register to a device line whose conditions can also use canned
 * messages and macro keys of a terminal. The constructor gives the base the line's settings and
 * signals, and the catalogues are cut down to fixed code lists. Opening asks for the messages and
 * the layouts before the rules. Each layout answer then leads to one request per layout for its
 * details, and a macro condition adds the chosen key's text to what the base writes.
 */
#include "alertas/frmcadeventokorvancaminhoneiro.h"

#include "alertas/codigoscatalogo.h"
#include "alertas/sframeeventoitem.h"
#include "comum/comando.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QComboBox>

namespace {

using namespace codigoCatalogo;

constexpr uint8_t TIPO_LINHA = 10;
// Entries meant for the first or the second equipment bit.
constexpr uint8_t MASCARA_LINHA = 3;

// The line's devices take only these codes.
const QSet<uint16_t> &codigosCondicao()
{
    static const QSet<uint16_t> codigos{231, 232, 234, 240, 241, 247,  248, 250, 251,
                                        253, 254, 500, 502, 503, 510,  511, 516, 517,
                                        535, 537, 651, 654, 673, 1000, 1001};
    return codigos;
}

const QSet<uint16_t> &codigosAcao()
{
    static const QSet<uint16_t> codigos{231, 232, 234, 240, 241, 247, 248, 250,
                                        251, 253, 254, 513, 514, 515, 517, 535};
    return codigos;
}

} // namespace

frmCadEventoKorvanCaminhoneiro::frmCadEventoKorvanCaminhoneiro(QWidget *parent, cliConf *conf)
    : frmCadEvento(parent, conf, [] {
        Linha linha;
        linha.titulo = tr("Cadastro de Alertas Korvan Caminhoneiro");
        linha.tpEquipamento = TIPO_LINHA;
        linha.mascara = MASCARA_LINHA;
        linha.minimosAcao = false;
        linha.manterVinculosForaDaLinha = true;
        // Turns off the base's default, so a configuration-mode session still shows the vehicle
        // lists and their buttons.
        linha.ocultarVeiculosEmConfiguracao = false;
        return linha;
    }())
{
    enviarPor<frmCadEventoKorvanCaminhoneiro>(
        this, {&frmCadEventoKorvanCaminhoneiro::getEventosEntidadeKorvanCaminhoneiro,
               &frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiro,
               &frmCadEventoKorvanCaminhoneiro::inserirEventoKorvanCaminhoneiro,
               &frmCadEventoKorvanCaminhoneiro::atualizarEventoKorvanCaminhoneiro,
               &frmCadEventoKorvanCaminhoneiro::excluirEventoKorvanCaminhoneiro,
               &frmCadEventoKorvanCaminhoneiro::associarEventoVeiculosKorvanCaminhoneiro});
    VELTO_LOG(SDebug::Metodos, "frmCadEventoKorvanCaminhoneiro()\n");
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoKorvanCaminhoneiro::catalogoCondicao()
{
    return entradasComCodigos({'E', 'S', 'O', '<', 'c', 'r', 'M'}, codigosCondicao());
}

QList<frmCadEvento::ItemCatalogo> frmCadEventoKorvanCaminhoneiro::catalogoAcao()
{
    return acoesFixasProduto() + entradasComCodigos({'E', 'S', 'O', 'A'}, codigosAcao());
}

// A macro condition also carries the key's text, for the device to show.
QString frmCadEventoKorvanCaminhoneiro::textoCondicao(const sFrameEventoItem &item) const
{
    // The base's text is kept whole and the key is only appended. If the base gives T and the key
    // reads "Fim de rota", the result is T&Fim^de^rota. Spaces become "^" because a space
    // separates the parts of a rule.
    const QString texto = frmCadEvento::textoCondicao(item);
    // Both tests are needed: the code alone does not tell that the first parameter is an "M"
    // entry, and other rows must stay as the base wrote them.
    if (item.codigo() != CODIGO_MACRO_PWX7
        || !item.cboParametro1->currentData().toString().startsWith(QLatin1Char('M')))
        return texto;
    return texto + QLatin1Char('&')
           + item.cboMacroPWX7->currentText().replace(QLatin1Char(' '), QLatin1Char('^'));
}

// --- requests of the line

void frmCadEventoKorvanCaminhoneiro::pedirCarga()
{
    VELTO_LOG(SDebug::Metodos, "frmCadEventoKorvanCaminhoneiro()\n");
    // The session model keeps the canned messages: it is their requester.
    emit getMensagensKB70(conf);
    // Here the register itself is the requester, which is what getLayoutPWX7Ok later checks to
    // recognise its own answer.
    emit getLayoutPWX7(this);
    pedirRecarga();
}

// --- answers

void frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk(
    uint16_t nrTicket)
{
    VELTO_LOG(SDebug::Metodos, "getAssociacaoEventoVeiculoKorvanCaminhoneiroOk( )\n");
    getAssociacaoEventoVeiculoOk(nrTicket);
}

// The layouts' keys are stored by the main window as their answers come; this editor only
// asks for them, and only for the layouts it asked for.
void frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t> acemoids,
                                                     QStringList acemnomes, QStringList)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The ticket leads back to the command that was sent. An answer asked for by another object,
    // or belonging to another command, is ignored, so it starts no further requests.
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetLayoutPWX7)
        return;
    // Ids and names are paired by position. If there are fewer names than ids, value(i) gives an
    // empty name instead of reading past the end.
    for (int i = 0; i < acemoids.size(); ++i)
        emit getDetalhesLayoutPWX7(this, acemoids.at(i), acemnomes.value(i));
}

#include "moc_frmcadeventokorvancaminhoneiro.cpp"
