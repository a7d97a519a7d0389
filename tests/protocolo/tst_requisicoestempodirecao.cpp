/*
 * Compares the driving-time requests that tcpClient sends with packets written out byte by byte.
 * Two builders supply a filled-in rule and routine, and static lists pair a sending lambda with
 * its expected bytes and the value kept under its ticket. The data slots turn those lists into
 * rows holding an index, and the test slots use it to find the entry again. Further tests send
 * requests with no record, or with content too long for a 16-bit size, and expect nothing to
 * leave. The user language is shared state that ends up in the routine packet, so it is set before
 * each test and restored afterwards.
 */
#include "comum/stferiado.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"

#include <QTest>

namespace tst_requisicoestempodirecao {

namespace {

using CasoTempoDirecao = ClienteRequisicoes::Caso;

// Every value apart, so that the bytes tell which went where; the linked drivers never leave.
stTempoDirecaoRegra regraExemplo()
{
    // Two values need more than one byte, which makes the low-byte-first order visible: jornada
    // 600 is 0x0258 and leaves as 58 02 00 00, hrsTrabSemana 2640 is 0x0A50 and leaves as 50 0A 00
    // 00. Changing any value here means changing the expected bytes of the four rule requests in
    // casos().
    stTempoDirecaoRegra r;
    r.id = 9;
    r.nome = QStringLiteral("R");
    r.jornada = 600;
    r.conducaoDiaria = 1;
    r.conducaoContinua = 2;
    r.descansoAnterior = 3;
    r.paradas = 4;
    r.jornadasSemana = 5;
    r.descansoSemana = 6;
    r.trocaJornada = 7;
    r.almoco = 8;
    r.hrsTrabSemana = 2640;
    r.hrsDirSemana = 11;
    r.limJornada = 12;
    r.trocaTurno = 13;
    r.qtdMotoristas = 99;
    r.hrExPermTbt = 14;
    r.ativa = 1;
    r.habTempoEspera = 1;
    return r;
}

// Each option position carries its own number, so that the bytes show where each one goes.
stRotinaAgendada rotinaExemplo()
{
    // Flags not assigned here keep what stRotinaAgendada gives them, and rotinaEsperada() counts
    // on that being 0: the zeros at indices 09, 0B, 13 and 16 come from such flags.
    stRotinaAgendada r;
    r.grupoMotorista = 4;
    r.diaInicio = 1;
    r.diaFim = 31;
    r.id = 33;
    r.grupoFeriado = 2;
    r.analiticoCsv = 1;
    r.consolidadoCsv = 1;
    r.eventoPdf = 1;
    r.eventoPorMotorista = 1;
    r.detalhadoPdf = 1;
    r.diaProcessamento = 5;
    r.nome = QStringLiteral("Mensal");
    // These seven values fill indices 0C to 12, four bytes each. 28800 is 0x7080 and leaves as 80
    // 70 00 00, 14400 is 0x3840 and leaves as 40 38 00 00, and -1 must come out as FF FF FF FF.
    r.jornada = {28800, 28800, 28800, 28800, 28800, 14400, -1};
    r.gerarComAjustes = 1;
    r.jornadaAnaliticoCsv = 1;
    r.jornadaAnaliticoPdf = 0;
    r.idRelatorioJornada = 0x77;
    // Values 1 to 47, none of them 0, so an option left unset cannot pass for one that was sent.
    // The packet does not keep them in one run: option 26 is at index 36, option 31 follows at 37,
    // and options 27 to 30 come last, at 4B to 4E.
    for (int p = 0; p < 47; ++p)
        r.opcoesJornada[size_t(p)] = uint8_t(p + 1);
    r.assinaturaObrigatoria = 1;
    r.cliente = 12345;
    return r;
}

// The routine above, inserted, with the server language 3 and the application kind "m".
QByteArray rotinaEsperada()
{
    // The header is 43 ("C"), the code bytes 6E 01, the ticket 07 00 and a parameter count in one
    // byte, 4F = 79. Each parameter is then a one-byte index, a two-byte length and the value: 02
    // 06 00 announces the six letters of "Mensal" at index 2. Indices run from 00 to 4E without a
    // gap, so a new parameter in the middle shifts all later ones and raises the count.
    return hexa("43 6E 01 07 00 4F"
                " 00 01 00 01"
                " 01 04 00 21 00 00 00"
                " 02 06 00 4D 65 6E 73 61 6C"
                " 03 04 00 04 00 00 00"
                " 04 04 00 02 00 00 00"
                " 05 04 00 05 00 00 00"
                " 06 04 00 01 00 00 00"
                " 07 04 00 1F 00 00 00"
                " 08 01 00 01 09 01 00 00 0A 01 00 01 0B 01 00 00"
                " 0C 04 00 80 70 00 00 0D 04 00 80 70 00 00 0E 04 00 80 70 00 00"
                " 0F 04 00 80 70 00 00 10 04 00 80 70 00 00 11 04 00 40 38 00 00"
                " 12 04 00 FF FF FF FF"
                " 13 01 00 00 14 01 00 01 15 01 00 01 16 01 00 00 17 01 00 01"
                " 18 02 00 03 00"
                " 19 01 00 01 1A 01 00 01 1B 01 00 00"
                " 1C 04 00 77 00 00 00"
                // options 1 to 26
                " 1D 01 00 01 1E 01 00 02 1F 01 00 03 20 01 00 04 21 01 00 05 22 01 00 06"
                " 23 01 00 07 24 01 00 08 25 01 00 09 26 01 00 0A 27 01 00 0B 28 01 00 0C"
                " 29 01 00 0D 2A 01 00 0E 2B 01 00 0F 2C 01 00 10 2D 01 00 11 2E 01 00 12"
                " 2F 01 00 13 30 01 00 14 31 01 00 15 32 01 00 16 33 01 00 17 34 01 00 18"
                " 35 01 00 19 36 01 00 1A"
                // options 31 to 47
                " 37 01 00 1F 38 01 00 20 39 01 00 21 3A 01 00 22"
                " 3B 01 00 23 3C 01 00 24 3D 01 00 25 3E 01 00 26 3F 01 00 27 40 01 00 28"
                " 41 01 00 29 42 01 00 2A 43 01 00 2B 44 01 00 2C 45 01 00 2D 46 01 00 2E"
                " 47 01 00 2F"
                // signature, application kind, client
                " 48 01 00 01 49 01 00 6D 4A 04 00 39 30 00 00"
                // options 27 to 30
                " 4B 01 00 1B 4C 01 00 1C 4D 01 00 1D 4E 01 00 1E");
}

const QList<CasoTempoDirecao> &casos()
{
    // Each entry holds a row name, the call, the whole packet and the value kept with the ticket,
    // where QVariant() stands for nothing kept. A request without arguments still carries one
    // parameter of length zero, hence the ending 01 00 00 00. The list is static, so an index
    // taken for a data row still points to the same entry when the test runs.
    static const QList<CasoTempoDirecao> lista{
        {"getTiposTempoDirecao", [](tcpClient &c, QObject *s) { c.getTiposTempoDirecao(s); },
         hexa("43 6A 01 07 00 01 00 00 00"), QVariant()},
        {"getRotinasAgendadas", [](tcpClient &c, QObject *s) { c.getRotinasAgendadas(s); },
         hexa("43 6F 01 07 00 01 00 00 00"), QVariant()},
        {"getRelatoriosTDgerados", [](tcpClient &c, QObject *s) { c.getRelatoriosTDgerados(s); },
         hexa("43 5E 01 07 00 01 00 00 00"), QVariant()},
        {"getGruposFeriados", [](tcpClient &c, QObject *s) { c.getGruposFeriados(s); },
         hexa("43 5B 01 07 00 01 00 00 00"), QVariant()},
        {"getFeriados", [](tcpClient &c, QObject *s) { c.getFeriados(s); },
         hexa("43 5C 01 07 00 01 00 00 00"), QVariant()},
        {"getTempoDirecaoRegras", [](tcpClient &c, QObject *s) { c.getTempoDirecaoRegras(s); },
         hexa("43 A4 01 07 00 01 00 00 00"), QVariant()},
        {"getTDRegras", [](tcpClient &c, QObject *s) { c.getTDRegras(s); },
         hexa("43 BA 01 07 00 01 00 00 00"), QVariant()},
        {"setTipoTempoDirecaoMacroKb70: macro, depois o tipo",
         [](tcpClient &c, QObject *s) { c.setTipoTempoDirecaoMacroKb70(s, 12, 3); },
         hexa("43 6C 01 07 00 02 00 04 00 0C 00 00 00 01 04 00 03 00 00 00"), QVariant()},
        {"inserirAtualizaRotinaAgendada: 79 parâmetros, idioma no 24",
         [](tcpClient &c, QObject *s) {
             // The record lives only as long as this lambda, so the request must have finished
             // with the pointer when it returns. Index 24 (0x18) is not in the record: its 03 00
             // is the language set in init().
             stRotinaAgendada r = rotinaExemplo();
             c.inserirAtualizaRotinaAgendada(s, 1, &r);
         },
         rotinaEsperada(), QVariant(1)},
        {"insereAtualizaGrupoFeriado com um feriado",
         [](tcpClient &c, QObject *s) {
             // The array parameter is 0x23 = 35 bytes long: a 6-byte head whose last two bytes
             // count the elements, then one element of 29. That element is a field count of 3, the
             // id (3 + 4 bytes), "Natal" (3 + 5) and the date as the text 2024-12-25 (3 + 10).
             QList<stFeriado> feriados{{7, QStringLiteral("Natal"), QDate(2024, 12, 25)}};
             c.insereAtualizaGrupoFeriado(s, 2, 5, QStringLiteral("Nac"), &feriados);
         },
         hexa("43 5D 01 07 00 04 00 01 00 02 01 04 00 05 00 00 00 02 03 00 4E 61 63"
              " 03 23 00 01 00 02 00 01 00"
              " 03 00 04 00 07 00 00 00 01 05 00 4E 61 74 61 6C"
              " 02 0A 00 32 30 32 34 2D 31 32 2D 32 35"),
         QVariant(2)},
        {"insereAtualizaGrupoFeriado sem lista: array vazio",
         [](tcpClient &c, QObject *s) {
             // A null list is accepted here, unlike a null record in semRegistro(). The array
             // parameter still leaves, as its 6-byte head with a count of 0, and the null name
             // becomes a parameter of length 0.
             c.insereAtualizaGrupoFeriado(s, 3, 5, QString(), nullptr);
         },
         hexa("43 5D 01 07 00 04 00 01 00 03 01 04 00 05 00 00 00 02 00 00"
              " 03 06 00 01 00 02 00 00 00"),
         QVariant(3)},
        {"insereAtualizaGrupoFeriado com lista vazia: array vazio",
         [](tcpClient &c, QObject *s) {
             // An empty list must give the same array bytes as a null one. The id 0 is no reason
             // to refuse: it goes out as four zero bytes.
             QList<stFeriado> feriados;
             c.insereAtualizaGrupoFeriado(s, 1, 0, QStringLiteral("Nac"), &feriados);
         },
         hexa("43 5D 01 07 00 04 00 01 00 01 01 04 00 00 00 00 00 02 03 00 4E 61 63"
              " 03 06 00 01 00 02 00 00 00"),
         QVariant(1)},
        {"insereRegraTempoDirecao: ativa no 12, horas trabalhadas no 13",
         [](tcpClient &c, QObject *s) {
             // Nineteen parameters (0x13). ativa takes index 0C, which puts hrsTrabSemana at 0D
             // and habTempoEspera last, at 12.
             stTempoDirecaoRegra r = regraExemplo();
             c.insereRegraTempoDirecao(s, 1, &r);
         },
         hexa("43 A2 01 07 00 13 00 01 00 01 01 04 00 09 00 00 00 02 01 00 52"
              " 03 04 00 58 02 00 00 04 04 00 01 00 00 00 05 04 00 02 00 00 00"
              " 06 04 00 03 00 00 00 07 04 00 04 00 00 00 08 04 00 05 00 00 00"
              " 09 04 00 06 00 00 00 0A 04 00 07 00 00 00 0B 04 00 08 00 00 00"
              " 0C 04 00 01 00 00 00 0D 04 00 50 0A 00 00 0E 04 00 0B 00 00 00"
              " 0F 04 00 0C 00 00 00 10 04 00 0D 00 00 00 11 04 00 0E 00 00 00"
              " 12 04 00 01 00 00 00"),
         QVariant(1)},
        {"alteraRegraTempoDirecao: sem ativa, horas trabalhadas no 12; guarda a operação",
         [](tcpClient &c, QObject *s) {
             // Eighteen parameters (0x12). Indices 01 to 0B match the insertion, but with ativa
             // left out everything after them moves down by one, so the two requests cannot share
             // one index table.
             stTempoDirecaoRegra r = regraExemplo();
             c.alteraRegraTempoDirecao(s, 2, &r);
         },
         hexa("43 B4 01 07 00 12 00 01 00 02 01 04 00 09 00 00 00 02 01 00 52"
              " 03 04 00 58 02 00 00 04 04 00 01 00 00 00 05 04 00 02 00 00 00"
              " 06 04 00 03 00 00 00 07 04 00 04 00 00 00 08 04 00 05 00 00 00"
              " 09 04 00 06 00 00 00 0A 04 00 07 00 00 00 0B 04 00 08 00 00 00"
              " 0C 04 00 50 0A 00 00 0D 04 00 0B 00 00 00 0E 04 00 0C 00 00 00"
              " 0F 04 00 0D 00 00 00 10 04 00 0E 00 00 00 11 04 00 01 00 00 00"),
         QVariant(2)},
        {"excluirRegraTempoDirecao: jornada de 600 vai como 88",
         [](tcpClient &c, QObject *s) {
             // Here jornada has a one-byte field, so only the low byte of 600 = 0x0258 remains:
             // 0x58 = 88. The insertion sends the same value in four bytes.
             stTempoDirecaoRegra r = regraExemplo();
             c.excluirRegraTempoDirecao(s, 3, &r);
         },
         hexa("43 A3 01 07 00 04 00 01 00 03 01 04 00 09 00 00 00 02 01 00 52 03 01 00 58"),
         QVariant(3)},
        {"alteraRegraTempoDirecaoAtiva: só o id",
         [](tcpClient &c, QObject *s) {
             // There is no operation byte in front, as the other three rule requests have: index 0
             // is already the id, and nothing is kept with the ticket.
             stTempoDirecaoRegra r = regraExemplo();
             c.alteraRegraTempoDirecaoAtiva(s, &r);
         },
         hexa("43 D1 01 07 00 01 00 04 00 09 00 00 00"), QVariant()},
        {"carregarGrupoVeiculosRegra1 de todas as regras",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculosRegra1(s, -1); },
         hexa("43 BB 01 07 00 01 00 04 00 FF FF FF FF"), QVariantList{-1}},
        {"carregarGrupoVeiculosRegra2",
         [](tcpClient &c, QObject *s) { c.carregarGrupoVeiculosRegra2(s, 9); },
         hexa("43 BC 01 07 00 01 00 04 00 09 00 00 00"), QVariantList{9}},
        {"insertGrupoRegra: regra, depois o grupo",
         [](tcpClient &c, QObject *s) { c.insertGrupoRegra(s, 9, 4); },
         hexa("43 BD 01 07 00 02 00 04 00 09 00 00 00 01 04 00 04 00 00 00"), QVariantList{9, 4}},
    };
    return lista;
}

// Requests given no record to send.
const QList<ClienteRequisicoes::Recusa> &semRegistro()
{
    // The operations are the same ones that casos() sends with success, so the null pointer is the
    // one thing left to cause the refusal.
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"inserirAtualizaRotinaAgendada",
         [](tcpClient &c, QObject *s) { c.inserirAtualizaRotinaAgendada(s, 1, nullptr); }},
        {"insereRegraTempoDirecao",
         [](tcpClient &c, QObject *s) { c.insereRegraTempoDirecao(s, 1, nullptr); }},
        {"alteraRegraTempoDirecao",
         [](tcpClient &c, QObject *s) { c.alteraRegraTempoDirecao(s, 2, nullptr); }},
        {"excluirRegraTempoDirecao",
         [](tcpClient &c, QObject *s) { c.excluirRegraTempoDirecao(s, 3, nullptr); }},
        {"alteraRegraTempoDirecaoAtiva",
         [](tcpClient &c, QObject *s) { c.alteraRegraTempoDirecaoAtiva(s, nullptr); }},
    };
    return lista;
}

} // namespace

// The request builders of the driving-time family: the bytes they send, what they keep with
// their tickets, and the requests that cannot leave.
class TesteRequisicoesTempoDirecao : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just once per slot, so rows do
    // not share a client. A slot ending in _data only feeds the slot of the same name and must
    // keep that pairing when renamed.
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void exclusaoDaRotinaLevaARotinaInteira();
    void semRegistroNadaSai_data();
    void semRegistroNadaSai();
    void feriadosAlemDoArrayNaoSaem();
    void rotinaAlemDoPacoteNaoSai();

private:
    // The language found by init(), held by value until cleanup() puts it back.
    stIdioma m_idiomaAntes;
};

void TesteRequisicoesTempoDirecao::init()
{
    // The old language has to be read before it is overwritten. The value 3 is what
    // rotinaEsperada() expects at index 24.
    m_idiomaAntes = UserConfigs::instancia().getIdioma();
    UserConfigs::instancia().setIdioma(stIdioma(3, QStringLiteral("es_AR"), QStringLiteral("Es")));
    iniciarCliente();
}

void TesteRequisicoesTempoDirecao::cleanup()
{
    // Qt Test calls this after a failed test as well, so language 3 does not stay behind for tests
    // that run later in the same process.
    encerrarCliente();
    UserConfigs::instancia().setIdioma(m_idiomaAntes);
}

void TesteRequisicoesTempoDirecao::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesTempoDirecao::pacotes()
{
    // The row carries only a position in casos(), because the entry itself holds a function and is
    // simpler to look up again.
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// A deletion names the routine by its whole record, the same bytes as an insert but the
// operation.
void TesteRequisicoesTempoDirecao::exclusaoDaRotinaLevaARotinaInteira()
{
    stRotinaAgendada r = rotinaExemplo();
    m_cliente->inserirAtualizaRotinaAgendada(this, 3, &r);
    QByteArray esperado = rotinaEsperada();
    // Byte 3 is the low byte of the ticket. This test sends directly and its request is the first,
    // so it has ticket 0 instead of the 7 used in the table.
    esperado[3] = 0;
    // Byte 9 is the value of parameter 0, the operation: six header bytes, one index byte and two
    // length bytes come before it.
    esperado[9] = 3;
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    // The operation is kept under the ticket, here 0.
    QCOMPARE(m_conf->getComando(0).parametros, QVariant(3));
}

void TesteRequisicoesTempoDirecao::semRegistroNadaSai_data()
{
    linhasDosCasos(semRegistro());
}

void TesteRequisicoesTempoDirecao::semRegistroNadaSai()
{
    QFETCH(int, caso);
    verificarRecusa(semRegistro().at(caso), this);
}

// A holiday "Uss" with a 50-letter name takes 74 bytes: 900 of them pass the array's 65535.
void TesteRequisicoesTempoDirecao::feriadosAlemDoArrayNaoSaem()
{
    // With the 6-byte array head, 885 such holidays take 65496 bytes and still fit, while 886 take
    // 65570. The 900 used here are past the limit by a clear margin.
    QList<stFeriado> feriados;
    for (int i = 0; i < 900; ++i)
        feriados.append({i, QString(50, QLatin1Char('f')), QDate(2024, 1, 1)});
    m_cliente->insereAtualizaGrupoFeriado(this, 1, 0, QStringLiteral("Grande"), &feriados);
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesTempoDirecao::rotinaAlemDoPacoteNaoSai()
{
    stRotinaAgendada r = rotinaExemplo();
    // The name alone still fits a 16-bit length, but the header and the other 78 parameters push
    // the packet past 65535 bytes. The check therefore has to cover the whole packet, not just
    // each field.
    r.nome = QString(65535, QLatin1Char('n'));
    m_cliente->inserirAtualizaRotinaAgendada(this, 1, &r);
    verificarNadaEnviado(0, this);
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesTempoDirecao)

} // namespace tst_requisicoestempodirecao

#include "tst_requisicoestempodirecao.moc"
