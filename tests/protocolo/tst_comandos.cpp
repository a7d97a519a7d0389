/*
 * Checks the dispatcher that turns a command or event code into a member-function handler and a
 * readable description. The table tests walk the codes of a comandos object and compare handlers,
 * counts and texts with values written out here, so a change to a table has to be made on both
 * sides. Two tests go further: a tcpClient connects to a loopback peer, the peer writes raw packet
 * bytes, and a QSignalSpy waits for the signal the dispatcher emits. Translation is exercised by
 * installing an in-memory translator around the lookup. Objects are rebuilt for each run, so no
 * test relies on the state another one left.
 */
#include "comum/comando.h"
#include "comum/eventoservidor.h"
#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/parloopback.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace tst_comandos {

namespace {

// A translation of the context "comandos" held in memory: finds a text only when its key
// matches byte for byte, as the compiled translations do.
class tradutorMemoria : public QTranslator
{
public:
    // Source text to translation. The key is the UTF-8 bytes of the source text, soft hyphens and
    // accents included, so a key that merely looks the same on screen is not found.
    QHash<QByteArray, QString> textos;

    // Nothing is loaded from a file, so the base class would report an empty translator.
    // QCoreApplication::installTranslator() asks this before it announces a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *fonte, const char *, int) const override
    {
        // A null QString means "not found" to QCoreApplication, which then tries the next
        // translator and in the end falls back to the source text. Texts of other contexts
        // therefore pass through untouched.
        if (qstrcmp(contexto, "comandos") != 0)
            return QString();
        // value() gives a null QString for an absent key, the same "not found" answer as above.
        // The disambiguation and the plural count play no part in the match.
        return textos.value(QByteArray(fonte));
    }
};

// The answer for a code without a text, in its untranslated form. Comparing with it works only
// while no translator is installed, since the dispatcher translates this text too, as
// descricaoTraduzidaPelaChaveExata() shows.
const QString SEM_DESCRICAO = QStringLiteral("Resposta de comando não definida");

} // namespace

// The dispatcher: its tables, the catalogue of codes and the generic handlers.
class TesteComandos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and around each row of a
    // data-driven one. A test may therefore change m_comandos or connect to it without clearing up
    // afterwards.
    void init();
    void cleanup();
    void todaPosicaoTemTratador();
    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first and fills
    // the table, then the slot without the suffix runs once per row. Renaming one means renaming
    // both.
    void codigosComNome_data();
    void codigosComNome();
    void codigosDosEventos();
    void tratadoresGenericosPorCodigo();
    void tratadoresDoLoginEDosEventos();
    void descricoes_data();
    void descricoes();
    void descricoesComHifenSuave();
    void aceiteGenericoNomeado();
    void descricaoTraduzidaPelaChaveExata();
    void recusaTraduzidaDoCodigo220_data();
    void recusaTraduzidaDoCodigo220();
    void anexarEntregaAConexao();

private:
    // Declared before m_comandos, which is given a raw pointer to it. Members are destroyed in
    // reverse order, so the configuration outlives the dispatcher even without cleanup().
    std::unique_ptr<cliConf> m_conf;
    // The object under test. In the two socket tests it is also handed to the tcpClient, so those
    // connections have to be gone before cleanup() resets it; being locals of the test, they are.
    std::unique_ptr<comandos> m_comandos;
};

void TesteComandos::init()
{
    // The configuration has to exist first, because the dispatcher's constructor takes its
    // address.
    m_conf = std::make_unique<cliConf>();
    m_comandos = std::make_unique<comandos>(nullptr, m_conf.get());
}

void TesteComandos::cleanup()
{
    // Reverse order of init(): the dispatcher goes while the configuration it was given is still
    // alive.
    m_comandos.reset();
    m_conf.reset();
}

// Walks each table from end to end and demands a non-null handler in each position, so a caller
// that stays within the bounds never gets a null member pointer to call. Codes without a handler
// of their own must hold a stub rather than a hole.
void TesteComandos::todaPosicaoTemTratador()
{
    for (uint16_t c = 0; c < comandos::NUM_COMANDOS; ++c) {
        // The message is the code itself, since the loop would otherwise not tell which position
        // is empty.
        QVERIFY2(m_comandos->tratadorAck(c), qPrintable(QString::number(c)));
        QVERIFY2(m_comandos->tratadorNack(c), qPrintable(QString::number(c)));
    }
    for (uint16_t e = 0; e < comandos::NUM_EVENTOS; ++e)
        QVERIFY(m_comandos->tratadorEvento(e));
    // Past the end the lookup has to answer null. With the loops above this bounds the tables:
    // positions below NUM_COMANDOS are non-null, so a null at 693 means NUM_COMANDOS is at most
    // 693, and a null at 10 means NUM_EVENTOS is at most 10. Enlarging a table beyond that needs
    // new numbers here.
    QVERIFY(!m_comandos->tratadorAck(693));
    QVERIFY(!m_comandos->tratadorNack(693));
    QVERIFY(!m_comandos->tratadorEvento(10));
}

// Every code of the catalogue by name, with its value written out from the documentation: the
// catalogue and the requests use the names, so this is where each value is proven.
void TesteComandos::codigosComNome_data()
{
    // Both columns are int, so the enumerators are cast in each row: the type streamed into a row
    // has to match the column's, and a failure then prints two plain numbers. The names given here
    // are those QFETCH looks up.
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("valor");

    QTest::newRow("KeepAlive") << int(Comando::KeepAlive) << 0;
    QTest::newRow("Login") << int(Comando::Login) << 1;
    QTest::newRow("Bloquear") << int(Comando::Bloquear) << 2;
    QTest::newRow("Desbloquear") << int(Comando::Desbloquear) << 3;
    QTest::newRow("GetClientes") << int(Comando::GetClientes) << 4;
    QTest::newRow("GetVeiculos") << int(Comando::GetVeiculos) << 5;
    QTest::newRow("GetLastVeiculos") << int(Comando::GetLastVeiculos) << 6;
    QTest::newRow("Last") << int(Comando::Last) << 7;
    QTest::newRow("GetAtuadores") << int(Comando::GetAtuadores) << 8;
    QTest::newRow("SetAtuador") << int(Comando::SetAtuador) << 9;
    QTest::newRow("PausarGprs") << int(Comando::PausarGprs) << 10;
    QTest::newRow("TextoLivreTeclado") << int(Comando::TextoLivreTeclado) << 11;
    QTest::newRow("TempoEnvioPosicoes") << int(Comando::TempoEnvioPosicoes) << 12;
    QTest::newRow("MascaramentoEntradas") << int(Comando::MascaramentoEntradas) << 13;
    QTest::newRow("MascaramentoSaidas") << int(Comando::MascaramentoSaidas) << 14;
    QTest::newRow("RelatorioPosicoes") << int(Comando::RelatorioPosicoes) << 15;
    QTest::newRow("Rastreamento") << int(Comando::Rastreamento) << 16;
    // These six follow a fixed order: insert, exclude, update, associate, list, list associations.
    // The same run returns for the suffixed families starting at 147, 275, 281, 324, 330 and 339,
    // so the member at offset 4, GetEventosEntidade, is 21 here, 151 for KRV410, 334 for
    // BramolixLight and 343 for KorvanCaminhoneiro.
    QTest::newRow("InserirEvento") << int(Comando::InserirEvento) << 17;
    QTest::newRow("ExcluirEvento") << int(Comando::ExcluirEvento) << 18;
    QTest::newRow("AtualizarEvento") << int(Comando::AtualizarEvento) << 19;
    QTest::newRow("AssociarEventoVeiculos") << int(Comando::AssociarEventoVeiculos) << 20;
    QTest::newRow("GetEventosEntidade") << int(Comando::GetEventosEntidade) << 21;
    QTest::newRow("GetAssociacaoEventoVeiculo") << int(Comando::GetAssociacaoEventoVeiculo) << 22;
    // Routes, areas and reference points put Atualizar before Excluir (23, 24, 25, then 32, 33, 34
    // and 38, 39, 40), the opposite of the event families, where Excluir comes first. Copying the
    // order of one group to another would swap an update with a deletion.
    QTest::newRow("InserirRota") << int(Comando::InserirRota) << 23;
    QTest::newRow("AtualizarRota") << int(Comando::AtualizarRota) << 24;
    QTest::newRow("ExcluirRota") << int(Comando::ExcluirRota) << 25;
    QTest::newRow("GetRotas") << int(Comando::GetRotas) << 26;
    QTest::newRow("GetPontosRota") << int(Comando::GetPontosRota) << 27;
    QTest::newRow("GetVeiculosRota") << int(Comando::GetVeiculosRota) << 28;
    QTest::newRow("InserirRotaVeiculo") << int(Comando::InserirRotaVeiculo) << 29;
    QTest::newRow("DuplicarRota") << int(Comando::DuplicarRota) << 30;
    QTest::newRow("GetPontosParaRota") << int(Comando::GetPontosParaRota) << 31;
    QTest::newRow("InserirArea") << int(Comando::InserirArea) << 32;
    QTest::newRow("AtualizarArea") << int(Comando::AtualizarArea) << 33;
    QTest::newRow("ExcluirArea") << int(Comando::ExcluirArea) << 34;
    // The numbering jumps from 34 to 36. An enumerator left to count on from ExcluirArea would
    // come out as 35 and fail this row, so the value after a gap has to be given explicitly.
    QTest::newRow("GetPontosArea") << int(Comando::GetPontosArea) << 36;
    QTest::newRow("AtualizarOcorrencias") << int(Comando::AtualizarOcorrencias) << 37;
    QTest::newRow("InserirPontoReferencia") << int(Comando::InserirPontoReferencia) << 38;
    QTest::newRow("AtualizarPontoReferencia") << int(Comando::AtualizarPontoReferencia) << 39;
    QTest::newRow("ExcluirPontoReferencia") << int(Comando::ExcluirPontoReferencia) << 40;
    QTest::newRow("GetPontosReferencia") << int(Comando::GetPontosReferencia) << 41;
    QTest::newRow("GetOcorrenciasPendentes") << int(Comando::GetOcorrenciasPendentes) << 42;
    // A named code with nothing behind it: both its handlers are stubs and it has no description,
    // as the later tests confirm.
    QTest::newRow("Reservado") << int(Comando::Reservado) << 43;
    QTest::newRow("AssociarGrupoPontos") << int(Comando::AssociarGrupoPontos) << 44;
    QTest::newRow("ExcluirGrupo") << int(Comando::ExcluirGrupo) << 45;
    QTest::newRow("GetGrupo") << int(Comando::GetGrupo) << 46;
    QTest::newRow("GetPontosGrupo") << int(Comando::GetPontosGrupo) << 47;
    QTest::newRow("EmbarcarGrupo") << int(Comando::EmbarcarGrupo) << 48;
    QTest::newRow("DesembarcarGrupo") << int(Comando::DesembarcarGrupo) << 49;
    QTest::newRow("IniOperacao") << int(Comando::IniOperacao) << 50;
    QTest::newRow("FimOperacao") << int(Comando::FimOperacao) << 51;
    QTest::newRow("AtualizarLayoutTeclado") << int(Comando::AtualizarLayoutTeclado) << 52;
    QTest::newRow("ExcluirLayoutTeclado") << int(Comando::ExcluirLayoutTeclado) << 53;
    QTest::newRow("GetLayoutTeclado") << int(Comando::GetLayoutTeclado) << 54;
    QTest::newRow("GetDetalhesLayoutTeclado") << int(Comando::GetDetalhesLayoutTeclado) << 55;
    QTest::newRow("EmbarcarLayoutTeclado") << int(Comando::EmbarcarLayoutTeclado) << 56;
    QTest::newRow("InserirNota") << int(Comando::InserirNota) << 57;
    QTest::newRow("GetNotas") << int(Comando::GetNotas) << 58;
    QTest::newRow("InserirLogin") << int(Comando::InserirLogin) << 59;
    QTest::newRow("AlterarSenha") << int(Comando::AlterarSenha) << 60;
    QTest::newRow("ExcluirLogin") << int(Comando::ExcluirLogin) << 61;
    QTest::newRow("GetLogins") << int(Comando::GetLogins) << 62;
    QTest::newRow("GetDetalhesLogin") << int(Comando::GetDetalhesLogin) << 63;
    QTest::newRow("GetLayoutAtual") << int(Comando::GetLayoutAtual) << 64;
    QTest::newRow("GetUltimosComandos") << int(Comando::GetUltimosComandos) << 65;
    QTest::newRow("AtualizarLogin") << int(Comando::AtualizarLogin) << 66;
    QTest::newRow("AssociarLoginVeiculos") << int(Comando::AssociarLoginVeiculos) << 67;
    QTest::newRow("GetAssociacaoLoginVeiculo") << int(Comando::GetAssociacaoLoginVeiculo) << 68;
    QTest::newRow("GetComandosCancelados") << int(Comando::GetComandosCancelados) << 69;
    QTest::newRow("CancelarComando") << int(Comando::CancelarComando) << 70;
    QTest::newRow("GetComandosPendentes") << int(Comando::GetComandosPendentes) << 71;
    QTest::newRow("TempoParado") << int(Comando::TempoParado) << 72;
    QTest::newRow("TempoParadoDel") << int(Comando::TempoParadoDel) << 73;
    QTest::newRow("VelMax") << int(Comando::VelMax) << 74;
    QTest::newRow("VelMaxDel") << int(Comando::VelMaxDel) << 75;
    QTest::newRow("AtiAnaliseRef") << int(Comando::AtiAnaliseRef) << 76;
    QTest::newRow("DesAnaliseRef") << int(Comando::DesAnaliseRef) << 77;
    QTest::newRow("RelatorioMensagens") << int(Comando::RelatorioMensagens) << 78;
    QTest::newRow("GetMensagensKB60") << int(Comando::GetMensagensKB60) << 79;
    QTest::newRow("RelatorioOperacao") << int(Comando::RelatorioOperacao) << 80;
    QTest::newRow("RelatorioLoginOnline") << int(Comando::RelatorioLoginOnline) << 81;
    QTest::newRow("GetGrupoAtual") << int(Comando::GetGrupoAtual) << 82;
    QTest::newRow("GetRelatorios") << int(Comando::GetRelatorios) << 83;
    QTest::newRow("GetRelatorio") << int(Comando::GetRelatorio) << 84;
    // The one code here whose acceptance is handled by ack_report while its refusal stays generic.
    // anexarEntregaAConexao() sends it over a real connection as the bytes 55 00.
    QTest::newRow("Report") << int(Comando::Report) << 85;
    QTest::newRow("InsAcaoEmbarcada") << int(Comando::InsAcaoEmbarcada) << 86;
    QTest::newRow("ExcluirAcaoEmbarcada") << int(Comando::ExcluirAcaoEmbarcada) << 87;
    QTest::newRow("GetAcaoEmbarcada") << int(Comando::GetAcaoEmbarcada) << 88;
    QTest::newRow("GetDetalhesAcaoEmbarcada") << int(Comando::GetDetalhesAcaoEmbarcada) << 89;
    QTest::newRow("GetAcaoEmbarcadaAtual") << int(Comando::GetAcaoEmbarcadaAtual) << 90;
    QTest::newRow("DesembarcarAcaoEmbarcada") << int(Comando::DesembarcarAcaoEmbarcada) << 91;
    QTest::newRow("EmbarcarAcaoEmbarcada") << int(Comando::EmbarcarAcaoEmbarcada) << 92;
    QTest::newRow("ContraSenhaKB60") << int(Comando::ContraSenhaKB60) << 93;
    QTest::newRow("LimparGps") << int(Comando::LimparGps) << 94;
    QTest::newRow("InverterSaida") << int(Comando::InverterSaida) << 95;
    QTest::newRow("TransmitirIgnicaoDesligada") << int(Comando::TransmitirIgnicaoDesligada) << 96;
    QTest::newRow("InsLayoutMacro") << int(Comando::InsLayoutMacro) << 97;
    QTest::newRow("ExcluirLayoutMacro") << int(Comando::ExcluirLayoutMacro) << 98;
    QTest::newRow("GetLayoutMacro") << int(Comando::GetLayoutMacro) << 99;
    QTest::newRow("GetDetalhesLayoutMacro") << int(Comando::GetDetalhesLayoutMacro) << 100;
    QTest::newRow("EmbarcarLayoutMacro") << int(Comando::EmbarcarLayoutMacro) << 101;
    QTest::newRow("EnviarFormularioVLQR") << int(Comando::EnviarFormularioVLQR) << 102;
    QTest::newRow("GetLayoutVLQRAtual") << int(Comando::GetLayoutVLQRAtual) << 103;
    QTest::newRow("DesembarcarLayoutMacro") << int(Comando::DesembarcarLayoutMacro) << 104;
    // Not to be confused with GetMapaImagem, which is 386. The two names differ only in the
    // suffix, and this row and that one keep them from being exchanged.
    QTest::newRow("GetMapaImagemAntigo") << int(Comando::GetMapaImagemAntigo) << 105;
    QTest::newRow("GetMapaEndereco") << int(Comando::GetMapaEndereco) << 106;
    QTest::newRow("SetSensorInibicao") << int(Comando::SetSensorInibicao) << 107;
    // 108 is not in the catalogue, so the values go from 107 straight to 109.
    QTest::newRow("SetTempoReportSatelital") << int(Comando::SetTempoReportSatelital) << 109;
    QTest::newRow("InserirRotaForcar") << int(Comando::InserirRotaForcar) << 110;
    QTest::newRow("ManipularGrupoPontoAlvo") << int(Comando::ManipularGrupoPontoAlvo) << 111;
    QTest::newRow("GetPontoReferencia") << int(Comando::GetPontoReferencia) << 112;
    QTest::newRow("GetMensagensVLQR") << int(Comando::GetMensagensVLQR) << 113;
    QTest::newRow("InserirInformacao") << int(Comando::InserirInformacao) << 114;
    QTest::newRow("InsLayoutAvl") << int(Comando::InsLayoutAvl) << 115;
    QTest::newRow("DelLayoutAvl") << int(Comando::DelLayoutAvl) << 116;
    QTest::newRow("GetLayoutAvl") << int(Comando::GetLayoutAvl) << 117;
    QTest::newRow("GetDetalheLayoutAvl") << int(Comando::GetDetalheLayoutAvl) << 118;
    QTest::newRow("EmbarcarLayoutAvl") << int(Comando::EmbarcarLayoutAvl) << 119;
    QTest::newRow("DesembarcarLayoutAvl") << int(Comando::DesembarcarLayoutAvl) << 120;
    QTest::newRow("GetLayoutAtualAvl") << int(Comando::GetLayoutAtualAvl) << 121;
    QTest::newRow("EnviarFormularioAvl") << int(Comando::EnviarFormularioAvl) << 122;
    // Separate codes from GetRelatorios and GetRelatorio, 83 and 84. The difference shows in the
    // handlers as well: 83 and 84 are answered by the stub, 123 by ack_getRelatorios2.
    QTest::newRow("GetRelatorios2") << int(Comando::GetRelatorios2) << 123;
    QTest::newRow("GetRelatorio2") << int(Comando::GetRelatorio2) << 124;
    QTest::newRow("GetConfTempoExp") << int(Comando::GetConfTempoExp) << 125;
    QTest::newRow("SetConfTempoExp") << int(Comando::SetConfTempoExp) << 126;
    QTest::newRow("InserirGrupoComando") << int(Comando::InserirGrupoComando) << 127;
    QTest::newRow("ExcluirGrupoComando") << int(Comando::ExcluirGrupoComando) << 128;
    QTest::newRow("GetGrupoComando") << int(Comando::GetGrupoComando) << 129;
    QTest::newRow("AplicarGrupoComando") << int(Comando::AplicarGrupoComando) << 130;
    QTest::newRow("GetDispositivosInibidos") << int(Comando::GetDispositivosInibidos) << 131;
    QTest::newRow("InsMacroKb70") << int(Comando::InsMacroKb70) << 132;
    QTest::newRow("DelMacroKb70") << int(Comando::DelMacroKb70) << 133;
    // Its counterpart without the suffix is GetMacroKb70, 363, whose acceptance goes to
    // ack_getMacroComTipoKb70.
    QTest::newRow("GetMacroKb70SemTipo") << int(Comando::GetMacroKb70SemTipo) << 134;
    QTest::newRow("GetDetalheMacroKb70") << int(Comando::GetDetalheMacroKb70) << 135;
    QTest::newRow("InsLayoutKb70") << int(Comando::InsLayoutKb70) << 136;
    QTest::newRow("DelLayoutKb70") << int(Comando::DelLayoutKb70) << 137;
    QTest::newRow("GetLayoutKb70") << int(Comando::GetLayoutKb70) << 138;
    QTest::newRow("GetDetalheLayoutKb70") << int(Comando::GetDetalheLayoutKb70) << 139;
    QTest::newRow("EmbarcarLayoutKb70") << int(Comando::EmbarcarLayoutKb70) << 140;
    QTest::newRow("DesembarcarLayoutKb70") << int(Comando::DesembarcarLayoutKb70) << 141;
    QTest::newRow("GetLayoutAtualKb70") << int(Comando::GetLayoutAtualKb70) << 142;
    QTest::newRow("EnviarFormularioMacroKb70") << int(Comando::EnviarFormularioMacroKb70) << 143;
    QTest::newRow("GetUltimaImagem") << int(Comando::GetUltimaImagem) << 144;
    QTest::newRow("RequisitarImagem") << int(Comando::RequisitarImagem) << 145;
    QTest::newRow("SenhaOffline") << int(Comando::SenhaOffline) << 146;
    QTest::newRow("InserirEventoKRV410") << int(Comando::InserirEventoKRV410) << 147;
    QTest::newRow("ExcluirEventoKRV410") << int(Comando::ExcluirEventoKRV410) << 148;
    QTest::newRow("AtualizarEventoKRV410") << int(Comando::AtualizarEventoKRV410) << 149;
    QTest::newRow("AssociarEventoVeiculosKRV410")
        << int(Comando::AssociarEventoVeiculosKRV410) << 150;
    QTest::newRow("GetEventosEntidadeKRV410") << int(Comando::GetEventosEntidadeKRV410) << 151;
    QTest::newRow("GetAssociacaoEventoVeiculoKRV410")
        << int(Comando::GetAssociacaoEventoVeiculoKRV410) << 152;
    QTest::newRow("GetMensagensKB70") << int(Comando::GetMensagensKB70) << 153;
    QTest::newRow("TempoEnvioPosicoesIgnDesligada")
        << int(Comando::TempoEnvioPosicoesIgnDesligada) << 154;
    QTest::newRow("TempoEnvioPosicoesPanico") << int(Comando::TempoEnvioPosicoesPanico) << 155;
    QTest::newRow("SetHorimetro") << int(Comando::SetHorimetro) << 156;
    QTest::newRow("SetHodometro") << int(Comando::SetHodometro) << 157;
    QTest::newRow("BloquearGradual") << int(Comando::BloquearGradual) << 158;
    QTest::newRow("FusoHorarioKB70") << int(Comando::FusoHorarioKB70) << 159;
    // A stretch with several holes: 160 to 162 and 164 have no name, so 159 is followed by 163,
    // then 165.
    QTest::newRow("GetListaPosImagem") << int(Comando::GetListaPosImagem) << 163;
    QTest::newRow("GetMacroKb70Atual") << int(Comando::GetMacroKb70Atual) << 165;
    QTest::newRow("InsAcaoEmbarcadaKRV410") << int(Comando::InsAcaoEmbarcadaKRV410) << 166;
    QTest::newRow("ExcluirAcaoEmbarcadaKRV410") << int(Comando::ExcluirAcaoEmbarcadaKRV410) << 167;
    QTest::newRow("GetAcaoEmbarcadaKRV410") << int(Comando::GetAcaoEmbarcadaKRV410) << 168;
    QTest::newRow("GetAcaoEmbarcadaDetalheKRV410")
        << int(Comando::GetAcaoEmbarcadaDetalheKRV410) << 169;
    QTest::newRow("GetAcaoEmbarcadaAtualKRV410")
        << int(Comando::GetAcaoEmbarcadaAtualKRV410) << 170;
    QTest::newRow("DesembarcarLayoutAcaoEmbarcadaKRV410")
        << int(Comando::DesembarcarLayoutAcaoEmbarcadaKRV410) << 171;
    QTest::newRow("EmbarcarLayoutAcaoEmbarcadaKRV410")
        << int(Comando::EmbarcarLayoutAcaoEmbarcadaKRV410) << 172;
    QTest::newRow("InsLayoutAcaoEmbarcadaKRV410")
        << int(Comando::InsLayoutAcaoEmbarcadaKRV410) << 173;
    QTest::newRow("ExcluirLayoutAcaoEmbarcadaKRV410")
        << int(Comando::ExcluirLayoutAcaoEmbarcadaKRV410) << 174;
    QTest::newRow("GetLayoutAcaoEmbarcadaKRV410")
        << int(Comando::GetLayoutAcaoEmbarcadaKRV410) << 175;
    QTest::newRow("GetLayoutAcaoEmbarcadaAtualKRV410")
        << int(Comando::GetLayoutAcaoEmbarcadaAtualKRV410) << 176;
    QTest::newRow("GetLayoutAcaoEmbarcadaDetalheKRV410")
        << int(Comando::GetLayoutAcaoEmbarcadaDetalheKRV410) << 177;
    QTest::newRow("GetFiltrosMotorista") << int(Comando::GetFiltrosMotorista) << 178;
    QTest::newRow("AssociarMotoristasVeiculo") << int(Comando::AssociarMotoristasVeiculo) << 180;
    QTest::newRow("DesassociarMotoristasVeiculo")
        << int(Comando::DesassociarMotoristasVeiculo) << 181;
    QTest::newRow("GetConfigGrupoPonto") << int(Comando::GetConfigGrupoPonto) << 182;
    QTest::newRow("InsConfigGrupoPonto") << int(Comando::InsConfigGrupoPonto) << 183;
    QTest::newRow("GetLayoutsGrupoPonto") << int(Comando::GetLayoutsGrupoPonto) << 184;
    QTest::newRow("InsLayoutGrupoPonto") << int(Comando::InsLayoutGrupoPonto) << 185;
    QTest::newRow("GetDetalheLayoutGrupoPonto") << int(Comando::GetDetalheLayoutGrupoPonto) << 186;
    QTest::newRow("EmbarcarLayoutGrupoPonto") << int(Comando::EmbarcarLayoutGrupoPonto) << 187;
    QTest::newRow("DesembarcarLayoutGrupoPonto")
        << int(Comando::DesembarcarLayoutGrupoPonto) << 188;
    QTest::newRow("ExcluirLayoutGrupoPonto") << int(Comando::ExcluirLayoutGrupoPonto) << 189;
    QTest::newRow("GetAreasQzt") << int(Comando::GetAreasQzt) << 190;
    QTest::newRow("InserirAtualizarAreaQzt") << int(Comando::InserirAtualizarAreaQzt) << 191;
    QTest::newRow("ExcluirAreaQzt") << int(Comando::ExcluirAreaQzt) << 192;
    QTest::newRow("GetGrupoAreasQzt") << int(Comando::GetGrupoAreasQzt) << 193;
    QTest::newRow("InserirGrupoAreasQzt") << int(Comando::InserirGrupoAreasQzt) << 194;
    QTest::newRow("GetAreasQztGrupo") << int(Comando::GetAreasQztGrupo) << 195;
    QTest::newRow("ExcluirGrupoAreasQzt") << int(Comando::ExcluirGrupoAreasQzt) << 196;
    QTest::newRow("EmbarcarGrupoAreasQzt") << int(Comando::EmbarcarGrupoAreasQzt) << 197;
    QTest::newRow("DesembarcarGrupoAreasQZT") << int(Comando::DesembarcarGrupoAreasQZT) << 198;
    QTest::newRow("GetContraSenhaKRV410") << int(Comando::GetContraSenhaKRV410) << 200;
    QTest::newRow("DecodificaSenha") << int(Comando::DecodificaSenha) << 201;
    QTest::newRow("ExcluirCadastroMotorista") << int(Comando::ExcluirCadastroMotorista) << 205;
    QTest::newRow("GetFiliais") << int(Comando::GetFiliais) << 206;
    QTest::newRow("GetGrupoMotoristas") << int(Comando::GetGrupoMotoristas) << 207;
    QTest::newRow("SetVelocidadeMaximaQzt") << int(Comando::SetVelocidadeMaximaQzt) << 208;
    QTest::newRow("SetTempoVelocidadeMaximaQzt")
        << int(Comando::SetTempoVelocidadeMaximaQzt) << 209;
    QTest::newRow("GetMensagemAudioQzt") << int(Comando::GetMensagemAudioQzt) << 210;
    QTest::newRow("SetVelocidadeMinimaQzt") << int(Comando::SetVelocidadeMinimaQzt) << 211;
    QTest::newRow("SetTempoVelocidadeMinimaQzt")
        << int(Comando::SetTempoVelocidadeMinimaQzt) << 212;
    QTest::newRow("DisparoAudioQzt") << int(Comando::DisparoAudioQzt) << 213;
    QTest::newRow("SetModoSeguroEntrada") << int(Comando::SetModoSeguroEntrada) << 214;
    QTest::newRow("SetModoSeguroSaida") << int(Comando::SetModoSeguroSaida) << 215;
    QTest::newRow("ExibirSenhaMotorista") << int(Comando::ExibirSenhaMotorista) << 216;
    QTest::newRow("GetMotorista") << int(Comando::GetMotorista) << 217;
    QTest::newRow("GetLayoutGruposPontoAtual") << int(Comando::GetLayoutGruposPontoAtual) << 218;
    QTest::newRow("GetPontosReferenciaEmbarcadosQzt")
        << int(Comando::GetPontosReferenciaEmbarcadosQzt) << 219;
    // The only code whose refusal goes through nack_generico_erro_traduzido.
    // recusaTraduzidaDoCodigo220() sends it as DC 00.
    QTest::newRow("UploadSequenciaMacroKb70") << int(Comando::UploadSequenciaMacroKb70) << 220;
    QTest::newRow("EmbarcarSequenciaPontosQzt") << int(Comando::EmbarcarSequenciaPontosQzt) << 221;
    QTest::newRow("GetMotoristasEmbarcados") << int(Comando::GetMotoristasEmbarcados) << 222;
    QTest::newRow("ResetarEstadoAlarme") << int(Comando::ResetarEstadoAlarme) << 223;
    QTest::newRow("UndoEstadoAlarme") << int(Comando::UndoEstadoAlarme) << 224;
    QTest::newRow("SetarSenhaCoacao") << int(Comando::SetarSenhaCoacao) << 225;
    QTest::newRow("GetConfigGrupoAreasQzt") << int(Comando::GetConfigGrupoAreasQzt) << 226;
    QTest::newRow("InsConfigGrupoAreasQzt") << int(Comando::InsConfigGrupoAreasQzt) << 227;
    QTest::newRow("GetLayoutsGrupoAreasQzt") << int(Comando::GetLayoutsGrupoAreasQzt) << 228;
    QTest::newRow("GetDetalheLayoutGrupoAreasQzt")
        << int(Comando::GetDetalheLayoutGrupoAreasQzt) << 229;
    QTest::newRow("ExcluirLayoutGrupoAreasQzt") << int(Comando::ExcluirLayoutGrupoAreasQzt) << 230;
    QTest::newRow("InsLayoutGrupoAreasQzt") << int(Comando::InsLayoutGrupoAreasQzt) << 231;
    QTest::newRow("EmbarcarLayoutGrupoAreasQzt")
        << int(Comando::EmbarcarLayoutGrupoAreasQzt) << 232;
    QTest::newRow("DesembarcarLayoutGrupoAreasQzt")
        << int(Comando::DesembarcarLayoutGrupoAreasQzt) << 233;
    QTest::newRow("EmbarcarGrupoPontosMulti") << int(Comando::EmbarcarGrupoPontosMulti) << 235;
    QTest::newRow("DesembarcarGrupoPontosMulti")
        << int(Comando::DesembarcarGrupoPontosMulti) << 236;
    // A wide gap, 237 to 256, comes before this one. The dispatcher still has a handler in each of
    // those positions, because its tables are indexed by the code and not by the place in the
    // catalogue.
    QTest::newRow("GetVeiculosGerenciadora") << int(Comando::GetVeiculosGerenciadora) << 257;
    QTest::newRow("LogDesconexao") << int(Comando::LogDesconexao) << 258;
    QTest::newRow("SetPermissaoEspecial") << int(Comando::SetPermissaoEspecial) << 259;
    QTest::newRow("InserirPontoRefEvento") << int(Comando::InserirPontoRefEvento) << 260;
    QTest::newRow("GetSequenciaMacroKb70") << int(Comando::GetSequenciaMacroKb70) << 261;
    QTest::newRow("GetDetalheSequenciaMacroKb70")
        << int(Comando::GetDetalheSequenciaMacroKb70) << 262;
    QTest::newRow("ExcluirSequenciaMacroKb70") << int(Comando::ExcluirSequenciaMacroKb70) << 263;
    QTest::newRow("EmbarcarSequenciaMacroKb70") << int(Comando::EmbarcarSequenciaMacroKb70) << 264;
    QTest::newRow("DesembarcarSequenciaMacroKb70")
        << int(Comando::DesembarcarSequenciaMacroKb70) << 265;
    QTest::newRow("TrocarRotaVeiculoOperacao") << int(Comando::TrocarRotaVeiculoOperacao) << 266;
    // The second pair of route commands runs the other way round: AtualizarRota2 is 267 and
    // InserirRota2 is 268, while InserirRota is 23 and AtualizarRota 24.
    QTest::newRow("AtualizarRota2") << int(Comando::AtualizarRota2) << 267;
    QTest::newRow("InserirRota2") << int(Comando::InserirRota2) << 268;
    QTest::newRow("IniOperacaoSequenciamentoMacroKb70")
        << int(Comando::IniOperacaoSequenciamentoMacroKb70) << 269;
    QTest::newRow("RegistraLogout") << int(Comando::RegistraLogout) << 271;
    QTest::newRow("ConfigurarCorIconeVeiculos") << int(Comando::ConfigurarCorIconeVeiculos) << 274;
    QTest::newRow("InserirEventoDlx") << int(Comando::InserirEventoDlx) << 275;
    QTest::newRow("ExcluirEventoDlx") << int(Comando::ExcluirEventoDlx) << 276;
    QTest::newRow("AtualizarEventoDlx") << int(Comando::AtualizarEventoDlx) << 277;
    QTest::newRow("AssociarEventoVeiculosDlx") << int(Comando::AssociarEventoVeiculosDlx) << 278;
    QTest::newRow("GetEventosEntidadeDlx") << int(Comando::GetEventosEntidadeDlx) << 279;
    QTest::newRow("GetAssociacaoEventoVeiculoDlx")
        << int(Comando::GetAssociacaoEventoVeiculoDlx) << 280;
    QTest::newRow("InserirEventoMotos") << int(Comando::InserirEventoMotos) << 281;
    QTest::newRow("ExcluirEventoMotos") << int(Comando::ExcluirEventoMotos) << 282;
    QTest::newRow("AtualizarEventoMotos") << int(Comando::AtualizarEventoMotos) << 283;
    QTest::newRow("AssociarEventoVeiculosMotos")
        << int(Comando::AssociarEventoVeiculosMotos) << 284;
    QTest::newRow("GetEventosEntidadeMotos") << int(Comando::GetEventosEntidadeMotos) << 285;
    QTest::newRow("GetAssociacaoEventoVeiculoMotos")
        << int(Comando::GetAssociacaoEventoVeiculoMotos) << 286;
    // The widest gap of the catalogue, 287 to 313, ends here.
    QTest::newRow("InserirAtualizarMotorista") << int(Comando::InserirAtualizarMotorista) << 314;
    QTest::newRow("GetDetalheMotorista") << int(Comando::GetDetalheMotorista) << 315;
    QTest::newRow("GetListaMotoristas") << int(Comando::GetListaMotoristas) << 316;
    QTest::newRow("GetMotoristas") << int(Comando::GetMotoristas) << 317;
    QTest::newRow("GetPermObriFinanceira") << int(Comando::GetPermObriFinanceira) << 318;
    QTest::newRow("GetSenhaMotoPadrao") << int(Comando::GetSenhaMotoPadrao) << 319;
    QTest::newRow("InserirEventoQuirandela") << int(Comando::InserirEventoQuirandela) << 324;
    QTest::newRow("ExcluirEventoQuirandela") << int(Comando::ExcluirEventoQuirandela) << 325;
    QTest::newRow("AtualizarEventoQuirandela") << int(Comando::AtualizarEventoQuirandela) << 326;
    QTest::newRow("AssociarEventoVeiculosQuirandela")
        << int(Comando::AssociarEventoVeiculosQuirandela) << 327;
    QTest::newRow("GetEventosEntidadeQuirandela")
        << int(Comando::GetEventosEntidadeQuirandela) << 328;
    QTest::newRow("GetAssociacaoEventoVeiculoQuirandela")
        << int(Comando::GetAssociacaoEventoVeiculoQuirandela) << 329;
    QTest::newRow("InserirEventoBramolixLight") << int(Comando::InserirEventoBramolixLight) << 330;
    QTest::newRow("ExcluirEventoBramolixLight") << int(Comando::ExcluirEventoBramolixLight) << 331;
    QTest::newRow("AtualizarEventoBramolixLight")
        << int(Comando::AtualizarEventoBramolixLight) << 332;
    QTest::newRow("AssociarEventoVeiculosBramolixLight")
        << int(Comando::AssociarEventoVeiculosBramolixLight) << 333;
    QTest::newRow("GetEventosEntidadeBramolixLight")
        << int(Comando::GetEventosEntidadeBramolixLight) << 334;
    QTest::newRow("GetAssociacaoEventoVeiculoBramolixLight")
        << int(Comando::GetAssociacaoEventoVeiculoBramolixLight) << 335;
    QTest::newRow("AtuPanicoTeste") << int(Comando::AtuPanicoTeste) << 336;
    QTest::newRow("InsPanicoTeste") << int(Comando::InsPanicoTeste) << 337;
    QTest::newRow("IsLoginGerenciadora") << int(Comando::IsLoginGerenciadora) << 338;
    QTest::newRow("InserirEventoKorvanCaminhoneiro")
        << int(Comando::InserirEventoKorvanCaminhoneiro) << 339;
    QTest::newRow("ExcluirEventoKorvanCaminhoneiro")
        << int(Comando::ExcluirEventoKorvanCaminhoneiro) << 340;
    QTest::newRow("AtualizarEventoKorvanCaminhoneiro")
        << int(Comando::AtualizarEventoKorvanCaminhoneiro) << 341;
    QTest::newRow("AssociarEventoVeiculosKorvanCaminhoneiro")
        << int(Comando::AssociarEventoVeiculosKorvanCaminhoneiro) << 342;
    QTest::newRow("GetEventosEntidadeKorvanCaminhoneiro")
        << int(Comando::GetEventosEntidadeKorvanCaminhoneiro) << 343;
    QTest::newRow("GetAssociacaoEventoVeiculoKorvanCaminhoneiro")
        << int(Comando::GetAssociacaoEventoVeiculoKorvanCaminhoneiro) << 344;
    QTest::newRow("GetAutorizacaoChat") << int(Comando::GetAutorizacaoChat) << 345;
    QTest::newRow("ListVeiculosPanicoTeste") << int(Comando::ListVeiculosPanicoTeste) << 346;
    QTest::newRow("GetGruposFeriados") << int(Comando::GetGruposFeriados) << 347;
    QTest::newRow("GetFeriados") << int(Comando::GetFeriados) << 348;
    QTest::newRow("InsereAtualizaGrupoFeriado") << int(Comando::InsereAtualizaGrupoFeriado) << 349;
    QTest::newRow("GetRelatoriosTDgerados") << int(Comando::GetRelatoriosTDgerados) << 350;
    QTest::newRow("AtualizarTecladoPWX7") << int(Comando::AtualizarTecladoPWX7) << 352;
    QTest::newRow("GetLayoutPWX7") << int(Comando::GetLayoutPWX7) << 353;
    QTest::newRow("GetDetalhesLayoutPWX7") << int(Comando::GetDetalhesLayoutPWX7) << 354;
    QTest::newRow("ExcluirLayoutTecladoPWX7") << int(Comando::ExcluirLayoutTecladoPWX7) << 355;
    QTest::newRow("BuscarVeiculosEmbarcadosPWX7")
        << int(Comando::BuscarVeiculosEmbarcadosPWX7) << 356;
    QTest::newRow("EmbarcarTecladoPWX7") << int(Comando::EmbarcarTecladoPWX7) << 357;
    QTest::newRow("DesembarcarLayoutPWX7") << int(Comando::DesembarcarLayoutPWX7) << 358;
    QTest::newRow("FusoHorarioPWX7") << int(Comando::FusoHorarioPWX7) << 359;
    QTest::newRow("DecodificaSenhaPWX7") << int(Comando::DecodificaSenhaPWX7) << 360;
    QTest::newRow("GetLayoutAtualPWX7") << int(Comando::GetLayoutAtualPWX7) << 361;
    QTest::newRow("GetTiposTempoDirecao") << int(Comando::GetTiposTempoDirecao) << 362;
    QTest::newRow("GetMacroKb70") << int(Comando::GetMacroKb70) << 363;
    QTest::newRow("SetTipoTempoDirecaoMacroKb70")
        << int(Comando::SetTipoTempoDirecaoMacroKb70) << 364;
    QTest::newRow("GetVeiculoObriFinanceira") << int(Comando::GetVeiculoObriFinanceira) << 365;
    QTest::newRow("InserirAtualizaRotinaAgendada")
        << int(Comando::InserirAtualizaRotinaAgendada) << 366;
    QTest::newRow("GetRotinasAgendadas") << int(Comando::GetRotinasAgendadas) << 367;
    // Shares the acceptance handler of GetClientes, code 4, and its refusal handler too.
    QTest::newRow("GetClientesFrame") << int(Comando::GetClientesFrame) << 368;
    QTest::newRow("DecodificaSenhaTRAKON") << int(Comando::DecodificaSenhaTRAKON) << 369;
    QTest::newRow("GerarContraSenhaTRAKON") << int(Comando::GerarContraSenhaTRAKON) << 370;
    QTest::newRow("GetLoginsRestricao") << int(Comando::GetLoginsRestricao) << 371;
    QTest::newRow("GetPerfilRestricao") << int(Comando::GetPerfilRestricao) << 372;
    QTest::newRow("GetIpsRestricao") << int(Comando::GetIpsRestricao) << 373;
    QTest::newRow("InsertUpdatePerfilRestracaoIP")
        << int(Comando::InsertUpdatePerfilRestracaoIP) << 374;
    QTest::newRow("SetLoginsRestricao") << int(Comando::SetLoginsRestricao) << 375;
    QTest::newRow("RemovePerfilRestricao") << int(Comando::RemovePerfilRestricao) << 376;
    QTest::newRow("GetNotificacaoKorvan") << int(Comando::GetNotificacaoKorvan) << 377;
    QTest::newRow("IuGrupoRotograma") << int(Comando::IuGrupoRotograma) << 378;
    QTest::newRow("ExcluirGrupoRotograma") << int(Comando::ExcluirGrupoRotograma) << 379;
    QTest::newRow("EmbarqueLayoutRotograma") << int(Comando::EmbarqueLayoutRotograma) << 382;
    QTest::newRow("DesembarqueLayoutRotograma") << int(Comando::DesembarqueLayoutRotograma) << 383;
    QTest::newRow("ConcluirNotificacoes") << int(Comando::ConcluirNotificacoes) << 384;
    // Eight codes after GetNotificacaoKorvan, 377, and with an acceptance handler of its own.
    QTest::newRow("GetNotificacaoKorvanNaoConcluidas")
        << int(Comando::GetNotificacaoKorvanNaoConcluidas) << 385;
    QTest::newRow("GetMapaImagem") << int(Comando::GetMapaImagem) << 386;
    QTest::newRow("InserirGrupoVeiculos") << int(Comando::InserirGrupoVeiculos) << 387;
    QTest::newRow("CarregarGrupoVeiculos") << int(Comando::CarregarGrupoVeiculos) << 388;
    QTest::newRow("CarregarVeiculosGruposVeiculos")
        << int(Comando::CarregarVeiculosGruposVeiculos) << 389;
    QTest::newRow("AssociarVeiculosGruposVeiculos")
        << int(Comando::AssociarVeiculosGruposVeiculos) << 390;
    QTest::newRow("CarregarVeiculosGruposVeiculosSelecionados")
        << int(Comando::CarregarVeiculosGruposVeiculosSelecionados) << 391;
    QTest::newRow("ExcluirGrupoVeiculos") << int(Comando::ExcluirGrupoVeiculos) << 392;
    QTest::newRow("CheckLoginsAntesDeExcluir") << int(Comando::CheckLoginsAntesDeExcluir) << 393;
    QTest::newRow("GetRotogramas") << int(Comando::GetRotogramas) << 394;
    QTest::newRow("GetGruposRotograma") << int(Comando::GetGruposRotograma) << 395;
    QTest::newRow("SetAcoesRotograma") << int(Comando::SetAcoesRotograma) << 396;
    QTest::newRow("IuLayoutRotograma") << int(Comando::IuLayoutRotograma) << 397;
    QTest::newRow("ExcluirLayoutRotograma") << int(Comando::ExcluirLayoutRotograma) << 398;
    QTest::newRow("GetMensagensRotogramas") << int(Comando::GetMensagensRotogramas) << 399;
    QTest::newRow("AtualizarGrupoVeiculos") << int(Comando::AtualizarGrupoVeiculos) << 400;
    QTest::newRow("CarregarGrupoVeiculosLogin") << int(Comando::CarregarGrupoVeiculosLogin) << 401;
    QTest::newRow("CarregarGrupoVeiculosSelecionadosLogin")
        << int(Comando::CarregarGrupoVeiculosSelecionadosLogin) << 402;
    QTest::newRow("AssociarGruposVeiculosLogin")
        << int(Comando::AssociarGruposVeiculosLogin) << 403;
    QTest::newRow("CarregarFilhosGruposVeiculos")
        << int(Comando::CarregarFilhosGruposVeiculos) << 404;
    QTest::newRow("GetOcoPendVeiooid") << int(Comando::GetOcoPendVeiooid) << 405;
    QTest::newRow("GetAreas") << int(Comando::GetAreas) << 410;
    QTest::newRow("GetAreaCircular") << int(Comando::GetAreaCircular) << 411;
    QTest::newRow("ExcluirAreaCircular") << int(Comando::ExcluirAreaCircular) << 412;
    QTest::newRow("AutenticacaoAreaOnline") << int(Comando::AutenticacaoAreaOnline) << 413;
    QTest::newRow("GetPontosAreasRotograma") << int(Comando::GetPontosAreasRotograma) << 414;
    QTest::newRow("AssociarPontoAreaGrupoRotograma")
        << int(Comando::AssociarPontoAreaGrupoRotograma) << 415;
    QTest::newRow("InserirAtualizarAreaComDescricao")
        << int(Comando::InserirAtualizarAreaComDescricao) << 416;
    QTest::newRow("InserirAtualizarAreaCircular")
        << int(Comando::InserirAtualizarAreaCircular) << 417;
    QTest::newRow("InsereRegraTempoDirecao") << int(Comando::InsereRegraTempoDirecao) << 418;
    QTest::newRow("ExcluirRegraTempoDirecao") << int(Comando::ExcluirRegraTempoDirecao) << 419;
    QTest::newRow("GetTempoDirecaoRegras") << int(Comando::GetTempoDirecaoRegras) << 420;
    QTest::newRow("GetListaIdiomas") << int(Comando::GetListaIdiomas) << 421;
    QTest::newRow("GetUserConfigs") << int(Comando::GetUserConfigs) << 422;
    QTest::newRow("SetUserConfigs") << int(Comando::SetUserConfigs) << 423;
    QTest::newRow("PausaAutomatica") << int(Comando::PausaAutomatica) << 424;
    QTest::newRow("CarregarJustificativas") << int(Comando::CarregarJustificativas) << 425;
    QTest::newRow("AtualizaJustificativas") << int(Comando::AtualizaJustificativas) << 426;
    QTest::newRow("ApagaJustificativas") << int(Comando::ApagaJustificativas) << 427;
    QTest::newRow("BuscaMacroAjusteTempoDirecao")
        << int(Comando::BuscaMacroAjusteTempoDirecao) << 428;
    QTest::newRow("InsereMacroAjuste") << int(Comando::InsereMacroAjuste) << 429;
    QTest::newRow("ExcluirMacroAjuste") << int(Comando::ExcluirMacroAjuste) << 430;
    QTest::newRow("DecodificaSenhaHZL745") << int(Comando::DecodificaSenhaHZL745) << 431;
    QTest::newRow("GerarContraSenhaHZL745") << int(Comando::GerarContraSenhaHZL745) << 432;
    QTest::newRow("GetJustificativasAusencia") << int(Comando::GetJustificativasAusencia) << 433;
    QTest::newRow("SalvarEditarExcluirAusencia")
        << int(Comando::SalvarEditarExcluirAusencia) << 434;
    QTest::newRow("GetAusencias") << int(Comando::GetAusencias) << 435;
    QTest::newRow("AlteraRegraTempoDirecao") << int(Comando::AlteraRegraTempoDirecao) << 436;
    QTest::newRow("SalvarEditarGrupoMotorista") << int(Comando::SalvarEditarGrupoMotorista) << 437;
    QTest::newRow("ExcluirGrupoMotorista") << int(Comando::ExcluirGrupoMotorista) << 438;
    QTest::newRow("GetMotoristaGrupo") << int(Comando::GetMotoristaGrupo) << 439;
    QTest::newRow("GetDadosMotoristas") << int(Comando::GetDadosMotoristas) << 440;
    QTest::newRow("SetGrupoMotorista") << int(Comando::SetGrupoMotorista) << 441;
    QTest::newRow("GetTDRegras") << int(Comando::GetTDRegras) << 442;
    QTest::newRow("CarregarGrupoVeiculosRegra1")
        << int(Comando::CarregarGrupoVeiculosRegra1) << 443;
    QTest::newRow("CarregarGrupoVeiculosRegra2")
        << int(Comando::CarregarGrupoVeiculosRegra2) << 444;
    QTest::newRow("InsertGrupoRegra") << int(Comando::InsertGrupoRegra) << 445;
    QTest::newRow("CarregaFrases") << int(Comando::CarregaFrases) << 446;
    QTest::newRow("AtualizaFrases") << int(Comando::AtualizaFrases) << 447;
    QTest::newRow("ApagaFrases") << int(Comando::ApagaFrases) << 448;
    QTest::newRow("EnviarRastreabilidade") << int(Comando::EnviarRastreabilidade) << 449;
    QTest::newRow("GetContexto") << int(Comando::GetContexto) << 450;
    QTest::newRow("LogDtDownload") << int(Comando::LogDtDownload) << 451;
    QTest::newRow("GetAreaSetas") << int(Comando::GetAreaSetas) << 452;
    QTest::newRow("InserirAtualizarSeta") << int(Comando::InserirAtualizarSeta) << 453;
    QTest::newRow("GetRotogramaEmbarque") << int(Comando::GetRotogramaEmbarque) << 454;
    QTest::newRow("AutenticacaoAreaSetas") << int(Comando::AutenticacaoAreaSetas) << 455;
    QTest::newRow("GetAreaMinima") << int(Comando::GetAreaMinima) << 457;
    QTest::newRow("BlockLayoutKB70") << int(Comando::BlockLayoutKB70) << 458;
    QTest::newRow("GetLayoutRotograma") << int(Comando::GetLayoutRotograma) << 459;
    QTest::newRow("GetRotasEmbarcadas") << int(Comando::GetRotasEmbarcadas) << 460;
    QTest::newRow("DelRotasEmbarcadas") << int(Comando::DelRotasEmbarcadas) << 461;
    QTest::newRow("SetRotasEmbarcadas") << int(Comando::SetRotasEmbarcadas) << 462;
    QTest::newRow("EmbarcarRota") << int(Comando::EmbarcarRota) << 463;
    QTest::newRow("DesembarcarRota") << int(Comando::DesembarcarRota) << 464;
    QTest::newRow("AlteraRegraTempoDirecaoAtiva")
        << int(Comando::AlteraRegraTempoDirecaoAtiva) << 465;
    // The last code of the catalogue. From 0 to 466 there are 467 numbers, 74 of them unnamed,
    // which leaves 393 rows. Other tests write 466 and 467 as literal bounds, so a code added
    // after this one means moving those bounds as well.
    QTest::newRow("GetTokenVideoOcorrencia") << int(Comando::GetTokenVideoOcorrencia) << 466;
}

// Runs once per row; a failure is reported under the row's name, which is the enumerator's.
void TesteComandos::codigosComNome()
{
    QFETCH(int, codigo);
    QFETCH(int, valor);
    QCOMPARE(codigo, valor);
}

// The event codes are also positions in the event table: tratadoresDoLoginEDosEventos() lists the
// handlers in this same order. They begin at 1, and position 0 of the table is held by a stub.
void TesteComandos::codigosDosEventos()
{
    QCOMPARE(int(EventoServidor::AtuCliente), 1);
    QCOMPARE(int(EventoServidor::AtuVeiculo), 2);
    QCOMPARE(int(EventoServidor::RemCliente), 3);
    QCOMPARE(int(EventoServidor::RemVeiculo), 4);
    QCOMPARE(int(EventoServidor::Posicao), 5);
    QCOMPARE(int(EventoServidor::Ocorrencia), 6);
    QCOMPARE(int(EventoServidor::AtuOcorrencia), 7);
    QCOMPARE(int(EventoServidor::Popup), 8);
    QCOMPARE(int(EventoServidor::NotificacaoKorvan), 9);
}

void TesteComandos::tratadoresGenericosPorCodigo()
{
    // Gathered in a single pass and compared after it, so that totals and exact sets are judged
    // over the whole table. The counts catch a code that slips into or out of a generic handler
    // without any other check naming it.
    int acksGenericos = 0;
    int nacksGenericos = 0;
    QSet<int> stubsAck;
    QSet<int> stubsNack;
    QSet<int> traduzidos;
    for (uint16_t c = 0; c < comandos::NUM_COMANDOS; ++c) {
        const auto ack = m_comandos->tratadorAck(c);
        const auto nack = m_comandos->tratadorNack(c);
        // The comparison yields a bool, which adds 1 or 0. The counters run over the whole table,
        // but the codes from 467 on are required below to be stubs, so what they count lies
        // between 0 and 466.
        acksGenericos += ack == &comandos::ack_generico;
        nacksGenericos += nack == &comandos::nack_generico;
        // Limited to 466 because the positions above it are stubs by rule and would drown the ones
        // worth looking at.
        if (ack == &comandos::stub_comando && c <= 466)
            stubsAck << c;
        // Collects only a refusal stub that stands beside a real acceptance handler. A code such
        // as 43, stubbed on both sides, is left out here and checked by itself further down.
        if (nack == &comandos::stub_recusa && c <= 466 && ack != &comandos::stub_comando)
            stubsNack << c;
        if (nack == &comandos::nack_generico_erro_traduzido)
            traduzidos << c;
        // Beyond the catalogue both handlers must be stubs. A new command placed here fails until
        // the bound is raised along with it.
        if (c >= 467) {
            QVERIFY(ack == &comandos::stub_comando);
            // A refusal always carries its block, so the refusal's stub reads it.
            QVERIFY(nack == &comandos::stub_recusa);
        }
    }
    // Giving one of these codes an acceptance handler of its own lowers the total to 145, so the
    // number has to be updated with the table. The refusals are counted apart: a command can have
    // its own acceptance and keep the generic refusal, as 85 does.
    QCOMPARE(acksGenericos, 146);
    QCOMPARE(nacksGenericos, 382);
    // Compared as a whole set, so a second code using the translating refusal fails as surely as
    // 220 losing it.
    QCOMPARE(traduzidos, (QSet<int>{220}));
    // Of the 393 codes of the catalogue, these are answered by the stub itself.
    QVERIFY(stubsAck.contains(0) && stubsAck.contains(16) && stubsAck.contains(43)
            && stubsAck.contains(83) && stubsAck.contains(84));
    // 85 lies right after the stubbed 83 and 84 and is the neighbour most easily taken along with
    // them.
    QVERIFY(!stubsAck.contains(85));
    // 365 is accepted by ack_getVeiculoObriFinanceira, yet its refusal is read by the stub.
    QCOMPARE(stubsNack, QSet<int>{365});
    // Kept apart because the filter in the loop leaves 43 out of stubsNack, its acceptance being a
    // stub as well.
    QVERIFY(m_comandos->tratadorNack(43) == &comandos::stub_recusa);
    // The keep-alive's code carries no body, refused or not.
    QVERIFY(m_comandos->tratadorNack(0) == &comandos::stub_comando);
    // The two sides of one code are independent entries: the acceptance has its own handler, the
    // refusal the generic one.
    QVERIFY(m_comandos->tratadorAck(85) == &comandos::ack_report);
    QVERIFY(m_comandos->tratadorNack(85) == &comandos::nack_generico);
    // No event is numbered 0, but the position is still filled, which is what
    // todaPosicaoTemTratador() asks of it.
    QVERIFY(m_comandos->tratadorEvento(0) == &comandos::stub_comando);
    // Families not in this build yet: their packets end the stream.
    QVERIFY(m_comandos->tratadorAck(36) == &comandos::ack_getPontosArea);
    QVERIFY(m_comandos->tratadorAck(27) == &comandos::ack_getPontosRota);
    QVERIFY(m_comandos->tratadorAck(268) == &comandos::ack_inserirRota);
    QVERIFY(m_comandos->tratadorAck(316) == &comandos::ack_getListaMotoristas);
}

void TesteComandos::tratadoresDoLoginEDosEventos()
{
    // Code and expected acceptance handler, compared as member-function pointers. Two codes may
    // share one handler: 4 and 368 both go to ack_getClientes. Changing an entry in the
    // dispatcher's table means changing the pair here.
    const QList<QPair<int, comandos::tratador>> acks{
        {1, &comandos::ack_login},
        {4, &comandos::ack_getClientes},
        {368, &comandos::ack_getClientes},
        {5, &comandos::ack_getVeiculos},
        {6, &comandos::ack_getLastVeiculos},
        {8, &comandos::ack_getAtuadores},
        {15, &comandos::ack_relatorioPosicoes},
        {26, &comandos::ack_getRota},
        {41, &comandos::ack_getPontosReferencia},
        {42, &comandos::ack_getOcorrenciasPendentes},
        {79, &comandos::ack_getMensagensKB60},
        {88, &comandos::ack_getAcaoEmbarcada},
        {113, &comandos::ack_getMensagensVLQR},
        {123, &comandos::ack_getRelatorios2},
        {257, &comandos::ack_getVeiculosGerenciadora},
        {317, &comandos::ack_getMotoristas},
        {318, &comandos::ack_getPermObriFinanceira},
        {338, &comandos::ack_isLoginGerenciadora},
        {345, &comandos::ack_getAutorizacaoChat},
        {363, &comandos::ack_getMacroComTipoKb70},
        {365, &comandos::ack_getVeiculoObriFinanceira},
        {377, &comandos::ack_getNotificacaoKorvan},
        {385, &comandos::ack_getNotificacaoKorvanNaoConcluidas},
        {405, &comandos::ack_getOcoPendVeiooid},
        {410, &comandos::ack_getArea},
        {421, &comandos::ack_getListaIdiomas},
        {422, &comandos::ack_getUserConfigs},
        {450, &comandos::ack_getContexto},
        {466, &comandos::ack_getTokenVideoOcorrencia}};
    // The code travels as int in the list and is narrowed for the lookup; the values listed, 466
    // at the most, fit easily in uint16_t.
    for (const auto &[codigo, tratador] : acks)
        QVERIFY2(m_comandos->tratadorAck(static_cast<uint16_t>(codigo)) == tratador,
                 qPrintable(QString::number(codigo)));
    // 42 is refused by the login's handler although its acceptance is its own,
    // ack_getOcorrenciasPendentes.
    for (int codigo : {1, 42})
        QVERIFY(m_comandos->tratadorNack(static_cast<uint16_t>(codigo)) == &comandos::nack_login);
    // These five share one refusal handler, distinct from both nack_login and the generic one, so
    // they are not among the 382 counted in tratadoresGenericosPorCodigo().
    for (int codigo : {4, 5, 6, 8, 368})
        QVERIFY(m_comandos->tratadorNack(static_cast<uint16_t>(codigo))
                == &comandos::nack_processaLogin);
    // The position in the list is the event code, so the order matters: index 3 is evt_remCliente
    // because RemCliente is 3. Ten entries cover codes 0 to 9, with the stub standing at 0.
    const QList<comandos::tratador> eventos{
        &comandos::stub_comando,          &comandos::evt_atuCliente,    &comandos::evt_atuVeiculo,
        &comandos::evt_remCliente,        &comandos::evt_remVeiculo,    &comandos::evt_posicao,
        &comandos::evt_ocorrencia,        &comandos::evt_atuOcorrencia, &comandos::evt_popup,
        &comandos::evt_notificacao_korvan};
    for (int e = 0; e < eventos.size(); ++e)
        QVERIFY2(m_comandos->tratadorEvento(static_cast<uint16_t>(e)) == eventos.at(e),
                 qPrintable(QString::number(e)));
}

void TesteComandos::descricoes_data()
{
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("descricao");

    QTest::newRow("1") << 1 << QStringLiteral("Comando de login");
    // 0 has a text of its own, different from the answer for a code without one, so it counts
    // among the described codes.
    QTest::newRow("0") << 0 << QStringLiteral("Comando desconhecido");
    // Having a description does not depend on having a handler: the acceptance of 16 is a stub and
    // its text exists all the same.
    QTest::newRow("16 tem texto") << 16 << QStringLiteral("Comando de rastreamento");
    QTest::newRow("129") << 129 << QStringLiteral("Solicitação de grupos de comandos");
    QTest::newRow("334") << 334 << QStringLiteral("Comando de alertas Bramolix Light");
    QTest::newRow("343") << 343 << QStringLiteral("Comando de alertas Korvan Caminhoneiro");
    // Here "veículo" is written without the soft hyphen that other texts, such as that of code 5,
    // carry after the í. The plain literal is deliberate: adding the hyphen to the catalogue would
    // fail this row and the list in descricoesComHifenSuave().
    QTest::newRow("319 sem hífen")
        << 319
        << QStringLiteral("Comando para obter as últimas senhas do motorista padrão do veículo.");
    QTest::newRow("466") << 466 << QStringLiteral("Comando token de video de ocorrencia");
    // Being named in the catalogue does not guarantee a text: 43 and 111 both have names and both
    // get the fallback.
    QTest::newRow("43") << 43 << SEM_DESCRICAO;
    QTest::newRow("111 sem texto") << 111 << SEM_DESCRICAO;
    QTest::newRow("35 fora do catálogo") << 35 << SEM_DESCRICAO;
    // The first code after the catalogue, then one beyond the handler tables, then 65535, the
    // largest uint16_t. The lookup has to give the fallback for any such number instead of
    // indexing with it.
    QTest::newRow("467") << 467 << SEM_DESCRICAO;
    QTest::newRow("999") << 999 << SEM_DESCRICAO;
    QTest::newRow("65535") << 65535 << SEM_DESCRICAO;
}

void TesteComandos::descricoes()
{
    QFETCH(int, codigo);
    QFETCH(QString, descricao);
    // Called without an object: the text depends on the code and the installed translator, not on
    // m_comandos.
    QCOMPARE(comandos::getDescricaoComando(static_cast<uint16_t>(codigo)), descricao);
}

void TesteComandos::descricoesComHifenSuave()
{
    // In ascending order, because the loop below collects codes upwards and QList compares
    // position by position. Similar commands may differ: 20, 278 and 284 associate events with
    // vehicles and have the hyphen, while 150, 327, 333 and 342 do the same for other families and
    // do not.
    const QList<int> comHifen{5,   6,   14,  20,  28,  29,  50,  67,  68, 95,
                              156, 211, 212, 215, 222, 257, 269, 278, 284};
    int comTexto = 0;
    QList<int> achados;
    for (uint16_t c = 0; c <= 466; ++c) {
        const QString d = comandos::getDescricaoComando(c);
        // Counts the codes whose answer differs from the fallback. With a translator installed the
        // fallback itself could change, and codes without a text would be counted as described.
        if (d != SEM_DESCRICAO)
            ++comTexto;
        // U+00AD is the soft hyphen, normally invisible, so a text that has it looks identical to
        // one that lacks it. It still changes the bytes and with them the translation key.
        if (d.contains(QChar(0x00AD))) {
            achados << c;
            // The hyphen has to come directly after the í, as in "veí", hyphen, "culos". Anywhere
            // else the key would no longer match the translations.
            QVERIFY(d.contains(QStringLiteral("í\u00AD")));
        }
    }
    // 280 from the catalogue, 26 named for the generic answer's panel line.
    QCOMPARE(comTexto, 306);
    // Both directions are covered: a hyphen that is lost removes a code from achados, a hyphen
    // added elsewhere puts one in.
    QCOMPARE(achados, comHifen);
    QCOMPARE(comandos::getDescricaoComando(5), QStringLiteral("Comando de veí\u00ADculos"));
}

// An accepted command the generic handler takes is written in the message panel by its
// description: none of them reads "Resposta de comando não definida".
void TesteComandos::aceiteGenericoNomeado()
{
    // The offending codes are gathered and shown together, separated by spaces, instead of
    // stopping at the first. Moving a command to ack_generico therefore means giving it a
    // description in the same change.
    QStringList semNome;
    for (uint16_t c = 0; c < comandos::NUM_COMANDOS; ++c)
        if (m_comandos->tratadorAck(c) == &comandos::ack_generico && !comandos::temDescricao(c))
            semNome << QString::number(c);
    QVERIFY2(semNome.isEmpty(), qPrintable(semNome.join(QLatin1Char(' '))));
}

void TesteComandos::descricaoTraduzidaPelaChaveExata()
{
    tradutorMemoria tradutor;
    // The bytes C2 AD are the UTF-8 form of the soft hyphen. The literal is cut in two because a
    // hexadecimal escape takes as many hex digits as follow it: the "c" of "culos" would be read
    // as part of the escape. The second piece starts a new literal and keeps the "c" a letter.
    tradutor.textos.insert(QByteArray("Comando de veí\xC2\xAD"
                                      "culos"),
                           QStringLiteral("Vehicles command"));
    // The fallback is a key of the same context, so codes without a text are answered in the
    // user's language too.
    tradutor.textos.insert(QByteArray("Resposta de comando não definida"),
                           QStringLiteral("Undefined command answer"));
    // The application keeps only a pointer to the translator, which stays a local of this test.
    // Both texts are fetched while it is installed.
    QCoreApplication::installTranslator(&tradutor);
    const QString veiculos = comandos::getDescricaoComando(5);
    const QString indefinida = comandos::getDescricaoComando(43);
    // Removed before the comparisons, because a failing QCOMPARE returns from the test at once and
    // the line would be skipped.
    QCoreApplication::removeTranslator(&tradutor);
    QCOMPARE(veiculos, QStringLiteral("Vehicles command"));
    QCOMPARE(indefinida, QStringLiteral("Undefined command answer"));
}

void TesteComandos::recusaTraduzidaDoCodigo220_data()
{
    // The bytes as the server sends them, against the text the signal must carry. The first column
    // is a QByteArray so that no conversion happens before the packet reaches the dispatcher.
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("texto do catálogo") << QByteArray("Erro na quantidade de parametros")
                                       << QStringLiteral("Wrong number of parameters");
    // A text with no translation has to arrive as it was sent, not empty and not as the generic
    // fallback.
    QTest::newRow("fora do catálogo")
        << QByteArray("Macro inexistente") << QStringLiteral("Macro inexistente");
    // The server's bytes are Latin-1, accented keys included.
    QTest::newRow("acentuado fora do catálogo")
        << QByteArray("Sequ\xEAncia inv\xE1lida") << QStringLiteral("Sequência inválida");
    QTest::newRow("acentuado do catálogo") << QByteArray("Arquivo de sequ\xEAncia inv\xE1lido")
                                           << QStringLiteral("Invalid sequence file");
}

// Follows a refusal along its whole path: bytes written by the peer, read by the tcpClient, handed
// to the dispatcher, whose nack_generico_erro_traduzido looks the text up and emits
// comandoRecusado.
void TesteComandos::recusaTraduzidaDoCodigo220()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, esperado);
    tradutorMemoria tradutor;
    tradutor.textos.insert(QByteArray("Erro na quantidade de parametros"),
                           QStringLiteral("Wrong number of parameters"));
    // The key is in UTF-8, while the row that should find it arrives in Latin-1: ê is the single
    // byte EA on the wire and the pair C3 AA in the key. The match succeeds only if the server's
    // text is decoded first and looked up in UTF-8 afterwards.
    tradutor.textos.insert(QStringLiteral("Arquivo de sequência inválido").toUtf8(),
                           QStringLiteral("Invalid sequence file"));
    // Installed before any byte is sent, since the translation is made when the packet is handled,
    // not when the test reads the result.
    QCoreApplication::installTranslator(&tradutor);

    parLoopback par;
    // The order is fixed: the peer must be listening before its port is known, the client connects
    // to that port, and only then is there a connection for aceitar() to take.
    QVERIFY(par.escutar());
    tcpClient conexao(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Principal);
    conexao.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(conexao.conectar());
    QVERIFY(par.aceitar());
    // Created before the packet is written, so the emission cannot come before the spy is there to
    // record it.
    QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
    // A refusal starts with 4E, followed by the code with the low byte first: DC 00 is 0x00DC,
    // 220. The bytes after it are the same in each row; the text block is added below.
    QByteArray pacote = hexa("4E DC 00 04 00 01 00");
    // The text goes after its length in bytes, two bytes with the low one first. "Macro
    // inexistente" has 17 bytes and is preceded by 11 00, "Erro na quantidade de parametros" has
    // 32 and is preceded by 20 00. One byte is one character here because the text is Latin-1.
    pacote.append(char(texto.size() & 0xFF)).append(char(texto.size() >> 8)).append(texto);
    par.escrever(pacote);
    // wait() runs the event loop until the signal comes or the time runs out. The result is kept
    // instead of checked at once, so that the translator is removed in either case before a
    // failing QVERIFY can leave the test.
    const bool chegou = recusado.wait(ESPERA_MS);
    QCoreApplication::removeTranslator(&tradutor);
    QVERIFY(chegou);
    // The spy stores one list per emission and one QVariant per argument: at(0) is the first
    // emission, its argument 0 the code and its argument 2 the text.
    QCOMPARE(recusado.at(0).at(0).value<uint16_t>(), uint16_t(220));
    QCOMPARE(recusado.at(0).at(2).toString(), esperado);
}

// Checks that an accepted report names the connection it came in on, so that a receiver of the
// signal can go on with that very tcpClient.
void TesteComandos::anexarEntregaAConexao()
{
    parLoopback par;
    QVERIFY(par.escutar());
    // A Temporaria connection, unlike the Principal one of the refusal test. It is a local that
    // lives to the end of the test, so the pointer carried by the signal is still valid when
    // compared.
    tcpClient conexao(nullptr, m_conf.get(), m_comandos.get(), tcpClient::Temporaria);
    conexao.setServPorta(QStringLiteral("127.0.0.1"), par.porta());
    QVERIFY(conexao.conectar());
    QVERIFY(par.aceitar());
    QSignalSpy pronta(m_comandos.get(), &comandos::reportOk);
    // An acceptance starts with 41. Then come two numbers with the low byte first: 55 00 is 85,
    // the code of Report, and 2A 00 is 42, the value reportOk has to deliver.
    par.escrever(hexa("41 55 00 2A 00"));
    QVERIFY(pronta.wait(ESPERA_MS));
    QCOMPARE(pronta.at(0).at(0).value<uint16_t>(), uint16_t(42));
    // Compared by address: the signal must carry the object that received the packet, not just
    // some connection with the same settings.
    QCOMPARE(pronta.at(0).at(1).value<tcpClient *>(), &conexao);
    // The connection also remembers the code of the packet it handled, here 85, and not the 42
    // that followed it.
    QCOMPARE(conexao.getUltimoComando(), uint16_t(85));
}

// TesteComandos has Q_OBJECT and is declared in a .cpp, so the code moc generates for it has to be
// included in this same file, after the class. That include stays outside the namespace because
// the generated code names the class with its full scope.
VELTO_REGISTRAR_TESTE(TesteComandos)

} // namespace tst_comandos

#include "tst_comandos.moc"
