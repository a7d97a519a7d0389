/*
 * Tests the KB70 requests along two paths. Those built from their arguments alone come from a
 * table and are compared as whole packets; macro and layout uploads take just an id, so the tests
 * first fill m_conf and then compare what the client made of the stored rows. The layout tests pin
 * down when a main-menu entry is put in front and when stored ones are left out. Others cover the
 * length limits, the permission bit, and calls that must send nothing.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/escritorrespostas.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QTest>

namespace tst_requisicoeskb70 {

namespace {

using Caso = ClienteRequisicoes::Caso;

// Every request of the family that reads nothing from the store, under ticket 7.
const QList<Caso> &casos()
{
    // Codes go low byte first, so 363 (0x16B) is 6B 01 and 138 (0x8A) is 8A 00. What a case keeps
    // in its pending record is not always what comes first in the packet: getMacroKb70Atual sends
    // 5, then 1234, and records 1234.
    static const QList<Caso> lista{
        {"getMacroKb70: 363 sem parâmetros", [](tcpClient &c, QObject *s) { c.getMacroKb70(s); },
         hexa("43 6B 01 07 00 01 00 00 00"), QVariant()},
        {"getLayoutKb70: 138 sem parâmetros", [](tcpClient &c, QObject *s) { c.getLayoutKb70(s); },
         hexa("43 8A 00 07 00 01 00 00 00"), QVariant()},
        {"delMacroKb70 5", [](tcpClient &c, QObject *s) { c.delMacroKb70(s, 5); },
         hexa("43 85 00 07 00 01 00 04 00 05 00 00 00"), QVariant(5u)},
        {"getDetalheMacroKb70 5", [](tcpClient &c, QObject *s) { c.getDetalheMacroKb70(s, 5); },
         hexa("43 87 00 07 00 01 00 04 00 05 00 00 00"), QVariant(5u)},
        {"delLayoutKb70 3", [](tcpClient &c, QObject *s) { c.delLayoutKb70(s, 3); },
         hexa("43 89 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"getDetalheLayoutKb70 3", [](tcpClient &c, QObject *s) { c.getDetalheLayoutKb70(s, 3); },
         hexa("43 8B 00 07 00 01 00 04 00 03 00 00 00"), QVariant(3u)},
        {"embarcarLayoutKb70: veículo, depois layout",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutKb70(s, 1234, 3); },
         hexa("43 8C 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 03 00 00 00"), QVariant()},
        {"desembarcarLayoutKb70",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutKb70(s, 1234); },
         hexa("43 8D 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"getLayoutAtualKb70", [](tcpClient &c, QObject *s) { c.getLayoutAtualKb70(s, 1234); },
         hexa("43 8E 00 07 00 01 00 04 00 D2 04 00 00"), QVariant(1234u)},
        {"enviarFormularioMacroKb70",
         [](tcpClient &c, QObject *s) {
             // Four fields: vehicle, the two numbers in argument order, then the text in Latin-1,
             // where é is the single byte E9. The vehicle alone is recorded.
             c.enviarFormularioMacroKb70(s, 1234, 5, 9, QStringLiteral("S\u00E9"));
         },
         hexa("43 8F 00 07 00 04 00 04 00 D2 04 00 00 01 04 00 05 00 00 00 02 04 00 09 00 00 00"
              " 03 02 00 53 E9"),
         QVariant(1234u)},
        {"getMensagensKB70: 153 sem parâmetros",
         [](tcpClient &c, QObject *s) { c.getMensagensKB70(s); },
         hexa("43 99 00 07 00 01 00 00 00"), QVariant()},
        {"fusoHorarioKB70 -3: complemento de dois",
         [](tcpClient &c, QObject *s) { c.fusoHorarioKB70(s, 1234, -3); },
         hexa("43 9F 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 FD FF FF FF"), QVariant()},
        {"fusoHorarioKB70 +12", [](tcpClient &c, QObject *s) { c.fusoHorarioKB70(s, 1234, 12); },
         hexa("43 9F 00 07 00 02 00 04 00 D2 04 00 00 01 04 00 0C 00 00 00"), QVariant()},
        {"getMacroKb70Atual: guarda o veículo",
         [](tcpClient &c, QObject *s) { c.getMacroKb70Atual(s, 5, 1234); },
         hexa("43 A5 00 07 00 02 00 04 00 05 00 00 00 01 04 00 D2 04 00 00"), QVariant(1234u)},
        {"uploadSequenciaMacroKb70: o arquivo depois do pacote",
         [](tcpClient &c, QObject *s) {
             // The explicit size 4 matters: the data has a zero byte inside and would end at "ab"
             // if read as a C string. Field 0 tells the file's size, field 1 lists the ids, and
             // the raw bytes follow the block without index or length. The field count stays 02,
             // so the size in field 0 is what delimits them. An empty file sends size 0 and
             // nothing after the array.
             c.uploadSequenciaMacroKb70(s, {5, 6}, QByteArray("ab\0c", 4));
         },
         hexa("43 DC 00 07 00 02 00 04 00 04 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00 61 62 00 63"),
         QVariantList{5u, 6u}},
        {"uploadSequenciaMacroKb70 de arquivo vazio",
         [](tcpClient &c, QObject *s) { c.uploadSequenciaMacroKb70(s, {5}, QByteArray()); },
         hexa("43 DC 00 07 00 02 00 04 00 00 00 00 00 01 0E 00 01 00 02 00 01 00"
              " 01 00 04 00 05 00 00 00"),
         QVariantList{5u}},
        {"getSequenciaMacroKb70", [](tcpClient &c, QObject *s) { c.getSequenciaMacroKb70(s); },
         hexa("43 05 01 07 00 01 00 00 00"), QVariant()},
        {"getDetalheSequenciaMacroKb70",
         [](tcpClient &c, QObject *s) { c.getDetalheSequenciaMacroKb70(s, 4); },
         hexa("43 06 01 07 00 01 00 04 00 04 00 00 00"), QVariant(4u)},
        {"excluirSequenciaMacroKb70",
         [](tcpClient &c, QObject *s) { c.excluirSequenciaMacroKb70(s, 4); },
         hexa("43 07 01 07 00 01 00 04 00 04 00 00 00"), QVariant(4u)},
        {"embarcarSequenciaMacroKb70",
         [](tcpClient &c, QObject *s) { c.embarcarSequenciaMacroKb70(s, 4, {5}); },
         hexa("43 08 01 07 00 02 00 04 00 04 00 00 00 01 0E 00 01 00 02 00 01 00"
              " 01 00 04 00 05 00 00 00"),
         QVariant()},
        {"desembarcarSequenciaMacroKb70: só o array",
         [](tcpClient &c, QObject *s) {
             // No id goes ahead of the list here, so the array is field 0 and the block counts one
             // field. Its length 16 00 is 6 bytes plus two elements of 8.
             c.desembarcarSequenciaMacroKb70(s, {5, 6});
         },
         hexa("43 09 01 07 00 01 00 16 00 01 00 02 00 02 00"
              " 01 00 04 00 05 00 00 00 01 00 04 00 06 00 00 00"),
         QVariant()},
        {"iniOperacaoSequenciamentoMacroKb70 com permissão",
         [](tcpClient &c, QObject *s) { c.iniOperacaoSequenciamentoMacroKb70(s, 1234, 9, 4); },
         hexa("43 0D 01 07 00 03 00 04 00 D2 04 00 00 01 04 00 09 00 00 00 02 04 00 04 00 00 00"),
         QVariant()},
        {"blockLayoutKB70 travado", [](tcpClient &c, QObject *s) { c.blockLayoutKB70(s, 3, 1); },
         hexa("43 CA 01 07 00 02 00 04 00 03 00 00 00 01 01 00 01"), QVariant(3u)},
    };
    return lista;
}

// A layout entry as the test writes it: macro, name, position, next, shortcut, type, default
// next, send flag.
QByteArray entrada(uint32_t macro, const QByteArray &nome, uint8_t pos, uint32_t prox,
                   uint16_t atalho, uint8_t tipo, uint32_t proxDefault, uint8_t enviar)
{
    // Eight fields with fixed widths except the name, so an entry takes 42 bytes plus its name:
    // "Principal" gives 51 and a name of 600 gives 642. The length tests below rest on these two
    // sizes.
    return bloco({U(0, macro), s(1, nome), u(2, pos), U(3, prox), H(4, atalho), u(5, tipo),
                  U(6, proxDefault), u(7, enviar)});
}

QByteArray principal(uint32_t inicial)
{
    // The main-menu entry the client is expected to add by itself: position 255, type 1, and the
    // initial macro both as its own macro and as the next one. With no initial macro both are 0.
    return entrada(inicial, "Principal", 255, inicial, 0, 1, 0, 0);
}

QByteArray arrayDe(const QList<QByteArray> &elementos)
{
    // Six bytes come before the elements: the fixed 01 00 02 00 and a 16-bit count. Each element
    // must already be a complete block, as entrada returns it.
    QByteArray a = hexa("01 00 02 00") + le(uint64_t(elementos.size()), 2);
    for (const QByteArray &e : elementos)
        a += e;
    return a;
}

// The layout upload of layout 3 "L" under ticket 0 with these entries.
QByteArray pacoteLayout(const QList<QByteArray> &elementos)
{
    // The 02 at the end is the index of the array field, whose length is taken from the finished
    // array. Ticket 0 is fixed, so this fits just the first request of a test.
    const QByteArray array = arrayDe(elementos);
    return hexa("43 88 00 00 00 03 00 04 00 03 00 00 00 01 01 00 4C 02") + le(array.size(), 2)
           + array;
}

// Requests refused before anything is written: out of range, for vehicle 0, or too long.
const QList<ClienteRequisicoes::Recusa> &recusados()
{
    // The time zone cases sit one step outside the range on either side; +12 is accepted in
    // casos(), +13 is not. The others use vehicle 0 with arguments otherwise like those of the
    // accepted cases, so that the vehicle alone explains the refusal.
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"fusoHorarioKB70 -13", [](tcpClient &c, QObject *s) { c.fusoHorarioKB70(s, 1234, -13); }},
        {"fusoHorarioKB70 +13", [](tcpClient &c, QObject *s) { c.fusoHorarioKB70(s, 1234, 13); }},
        {"fusoHorarioKB70 do veículo 0",
         [](tcpClient &c, QObject *s) { c.fusoHorarioKB70(s, 0, -3); }},
        {"embarcarLayoutKb70 no veículo 0",
         [](tcpClient &c, QObject *s) { c.embarcarLayoutKb70(s, 0, 3); }},
        {"desembarcarLayoutKb70 do veículo 0",
         [](tcpClient &c, QObject *s) { c.desembarcarLayoutKb70(s, 0); }},
        {"enviarFormularioMacroKb70 ao veículo 0",
         [](tcpClient &c, QObject *s) { c.enviarFormularioMacroKb70(s, 0, 5, 9, "x"); }},
        {"iniOperacaoSequenciamentoMacroKb70 no veículo 0",
         [](tcpClient &c, QObject *s) { c.iniOperacaoSequenciamentoMacroKb70(s, 0, 9, 4); }},
    };
    return lista;
}

} // namespace

// The request builders of the KB70 macros, layouts and sequences: the bytes they send, what
// they record with their tickets, what they read from the store, and the requests that are
// refused before anything is written.
class TesteRequisicoesKb70 : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    // The slots from here on, up to the length tests, fill the store first: the call passes just
    // an id and the content comes from m_conf.
    void macroComCamposNaOrdemDosCampos();
    void macroSemCamposNaoLevaArray();
    void layoutSemEntradasLevaSoAPrincipal();
    void layoutSemPrincipal_data();
    void layoutSemPrincipal();
    void layoutComPrincipalPrimeiraVaiComoEsta();
    void layoutAlemDoPacoteNaoSai();
    void layoutAlemDoArrayNaoSai();
    void sequenciamentoSemPermissaoNaoTomaTicket();
    void recusadosAntesDeEscrever_data();
    void recusadosAntesDeEscrever();

private:
    // Stores layout 3, the id that guardarEntrada and the insLayoutKb70 calls use too.
    void guardarLayout(const QString &nome);
    // The defaults describe a plain entry of type 2 with nothing after it, no shortcut and no send
    // flag, so a test spells out just what it is about.
    void guardarEntrada(uint32_t macro, const QString &nome, uint8_t pos, uint32_t prox = 0,
                        uint16_t atalho = 0, uint8_t tipo = 2, uint32_t proxDefault = 0,
                        uint8_t enviar = 0);
};

void TesteRequisicoesKb70::init()
{
    iniciarCliente();
    // Grants the permission bit that iniOperacaoSequenciamentoMacroKb70 asks for; without it the
    // case in casos() would send nothing. The permission test takes it away again.
    m_conf->setPermComando(0x2);
}

void TesteRequisicoesKb70::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesKb70::guardarLayout(const QString &nome)
{
    m_conf->insLayoutKb70(3, nome, 0);
}

void TesteRequisicoesKb70::guardarEntrada(uint32_t macro, const QString &nome, uint8_t pos,
                                          uint32_t prox, uint16_t atalho, uint8_t tipo,
                                          uint32_t proxDefault, uint8_t enviar)
{
    // The macro id is part of the row, and the entries come back ordered by it and not by
    // position, which the expected packets depend on.
    m_conf->insLayoutKb70Menu(3, macro, nome, pos, prox, atalho, tipo, proxDefault, enviar);
}

void TesteRequisicoesKb70::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesKb70::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// Macro 5 with two fields, sent in the order they were stored; the initial flag stays home.
void TesteRequisicoesKb70::macroComCamposNaOrdemDosCampos()
{
    // Of this row the packet takes the id and the three texts; the numbers 1, 3 and 2 do not
    // appear in it.
    m_conf->insMacroKb70(5, QStringLiteral("Ent"), QStringLiteral("C"), QStringLiteral("M"), 1, 3,
                         2);
    m_conf->insMacroKb70Campo(5, 1, 2, 3, 1);
    // Id 0x102 needs both of its bytes, sent as 02 01, so a field id cut to one byte would be
    // noticed. Each field takes 19 bytes, and 6 + 2 * 19 = 44 gives the array length 2C 00.
    m_conf->insMacroKb70Campo(5, 0x102, 0, 7, 0);
    m_cliente->insMacroKb70(this, 5);
    const QByteArray esperado
        = hexa("43 84 00 00 00 05 00 04 00 05 00 00 00 01 03 00 45 6E 74 02 01 00 43 03 01 00 4D"
               " 04 2C 00 01 00 02 00 02 00"
               " 04 00 02 00 01 00 01 01 00 02 02 02 00 03 00 03 01 00 01"
               " 04 00 02 00 02 01 01 01 00 00 02 02 00 07 00 03 01 00 00");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    QCOMPARE(m_conf->getComando(0).parametros, QVariant(5u));
    m_par->tomar();
    // The upload took ticket 0, so the next free one is 1. A second packet for the same macro
    // would fail here.
    verificarNadaEnviado(1, this);
}

void TesteRequisicoesKb70::macroSemCamposNaoLevaArray()
{
    // An empty text still goes as a field of length 0, but without stored fields the array is left
    // out and the field count drops from 5 to 4. The arrays of ids differ: those go out even when
    // empty.
    m_conf->insMacroKb70(6, QStringLiteral("A"), QString(), QString(), 0, 0, 0);
    m_cliente->insMacroKb70(this, 6);
    const QByteArray esperado
        = hexa("43 84 00 00 00 04 00 04 00 06 00 00 00 01 01 00 41 02 00 00 03 00 00");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

// No entry and no initial macro: one main-menu entry of macro 0, written out byte by byte.
void TesteRequisicoesKb70::layoutSemEntradasLevaSoAPrincipal()
{
    // The packet is written in literal hex, so it checks the added entry without leaning on
    // entrada or principal. The array length 39 00 is 57 = 6 + 51.
    guardarLayout(QStringLiteral("L"));
    m_cliente->insLayoutKb70(this, 3);
    const QByteArray esperado
        = hexa("43 88 00 00 00 03 00 04 00 03 00 00 00 01 01 00 4C 02 39 00 01 00 02 00 01 00"
               " 08 00 04 00 00 00 00 00 01 09 00 50 72 69 6E 63 69 70 61 6C 02 01 00 FF"
               " 03 04 00 00 00 00 00 04 02 00 00 00 05 01 00 01 06 04 00 00 00 00 00 07 01 00 00");
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    QCOMPARE(m_conf->getComando(0).parametros, QVariant(3u));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

void TesteRequisicoesKb70::layoutSemPrincipal_data()
{
    QTest::addColumn<QList<int>>("principais");
    // Tells whether macro 5 is stored with its initial flag, which decides if the added entry
    // points to 5 or to 0.
    QTest::addColumn<bool>("temInicial");
    // Macro ids of the entries named "Principal" at 255 among those of macros 4 and 7 (the
    // store gives them by macro id): none, one after the first, two in a row after it.
    QTest::newRow("sem principal, sem macro inicial") << QList<int>() << false;
    QTest::newRow("sem principal, macro 5 inicial") << QList<int>() << true;
    QTest::newRow("principal fora do início é tirada") << QList<int>{6} << true;
    // Two neighbours catch a removal that walks forward and skips the element sliding into the
    // freed place: after taking out 5, it would miss 6.
    QTest::newRow("duas principais seguidas, ambas tiradas") << QList<int>{5, 6} << true;
}

void TesteRequisicoesKb70::layoutSemPrincipal()
{
    QFETCH(QList<int>, principais);
    QFETCH(bool, temInicial);
    if (temInicial)
        m_conf->insMacroKb70(5, QStringLiteral("Inicio"), QString(), QString(), 1, 0, 0);
    guardarLayout(QStringLiteral("L"));
    // Macro 4 has the lowest id, so the first entry is an ordinary one and the client must supply
    // the main menu itself.
    guardarEntrada(4, QStringLiteral("B"), 1, 8, 2, 2, 9, 1);
    for (const int macro : principais)
        guardarEntrada(uint32_t(macro), QStringLiteral("Principal"), 255, 4, 0, 1);
    guardarEntrada(7, QStringLiteral("Fim"), 3, 0, 0, 0);
    // "Principal" somewhere else than 255 is an ordinary entry.
    guardarEntrada(8, QStringLiteral("Principal"), 2, 0, 0, 2);
    m_cliente->insLayoutKb70(this, 3);
    // The new main menu comes first, then macros 4, 7 and 8 in store order with their values
    // unchanged. The stored main menus are gone, and macro 8 stays because its position is 2.
    const QByteArray esperado = pacoteLayout(
        {principal(temInicial ? 5 : 0), entrada(4, "B", 1, 8, 2, 2, 9, 1),
         entrada(7, "Fim", 3, 0, 0, 0, 0, 0), entrada(8, "Principal", 2, 0, 0, 2, 0, 0)});
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    m_par->tomar();
    verificarNadaEnviado(1, this);
    // The store keeps its rows.
    QCOMPARE(m_conf->getLayoutKb70(3).getMenus().size(), 3 + principais.size());
}

void TesteRequisicoesKb70::layoutComPrincipalPrimeiraVaiComoEsta()
{
    m_conf->insMacroKb70(5, QStringLiteral("Inicio"), QString(), QString(), 1, 0, 0);
    guardarLayout(QStringLiteral("L"));
    // Macro 1 sorts first, so the layout already opens with a main menu and nothing is added or
    // removed: its next stays 4 although macro 5 is initial, and even the second "Principal" of
    // macro 6 is sent.
    guardarEntrada(1, QStringLiteral("Principal"), 255, 4, 0, 1);
    guardarEntrada(4, QStringLiteral("B"), 1, 8, 2, 2, 9, 1);
    guardarEntrada(6, QStringLiteral("Principal"), 255, 4, 0, 1);
    m_cliente->insLayoutKb70(this, 3);
    const QByteArray esperado = pacoteLayout({entrada(1, "Principal", 255, 4, 0, 1, 0, 0),
                                              entrada(4, "B", 1, 8, 2, 2, 9, 1),
                                              entrada(6, "Principal", 255, 4, 0, 1, 0, 0)});
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    m_par->tomar();
    verificarNadaEnviado(1, this);
}

// The main-menu entry (51 bytes) and 100 entries of 642 bytes make an array of 64257 bytes;
// with a layout name of N bytes the packet is 19 + N + 64257 bytes long.
void TesteRequisicoesKb70::layoutAlemDoPacoteNaoSai()
{
    // Storing the main menu as macro 1 keeps the client from adding its own, which would make the
    // array 51 bytes longer and upset the sums.
    guardarEntrada(1, QStringLiteral("Principal"), 255, 1, 0, 1);
    for (uint32_t macro = 2; macro < 102; ++macro)
        guardarEntrada(macro, QString(600, QLatin1Char('e')), 1);
    // 19 + 1260 + 64257 = 65536, one byte too many, while the array by itself still fits its
    // 16-bit length.
    guardarLayout(QString(1260, QLatin1Char('n')));
    m_cliente->insLayoutKb70(this, 3);
    verificarNadaEnviado(0, this);

    // Starts the store over with the same 101 entries; the name is one byte shorter, so the packet
    // lands on 65535 exactly.
    m_conf->limparLayoutKb70();
    guardarEntrada(1, QStringLiteral("Principal"), 255, 1, 0, 1);
    for (uint32_t macro = 2; macro < 102; ++macro)
        guardarEntrada(macro, QString(600, QLatin1Char('e')), 1);
    guardarLayout(QString(1259, QLatin1Char('n')));
    m_cliente->insLayoutKb70(this, 3);
    const QByteArray recebido = m_par->receber(65535);
    QCOMPARE(recebido.size(), 65535);
    QCOMPARE(comoHexa(recebido.left(5)), comoHexa(hexa("43 88 00 01 00")));
    // The array field starts at 16 + 1259 = 1275. 01 FB is its length 64257, 65 00 the 101
    // entries, and 08 00 opens the first of them: eight fields, index 0.
    QCOMPARE(comoHexa(recebido.mid(1275, 11)), comoHexa(hexa("02 01 FB 01 00 02 00 65 00 08 00")));
}

void TesteRequisicoesKb70::layoutAlemDoArrayNaoSai()
{
    guardarLayout(QStringLiteral("L"));
    // 199 entries of 642 bytes with the added main menu make an array of 127815 bytes, beyond its
    // own length field. Cut to 16 bits that would be 62279 and seem to fit.
    for (uint32_t macro = 1; macro < 200; ++macro)
        guardarEntrada(macro, QString(600, QLatin1Char('e')), 1);
    m_cliente->insLayoutKb70(this, 3);
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesKb70::sequenciamentoSemPermissaoNaoTomaTicket()
{
    GravadorNotificacoes avisos;
    // Grants all bits but the one needed, so the refusal can come from that bit alone.
    m_conf->setPermComando(~uint64_t(0x2));
    m_cliente->iniOperacaoSequenciamentoMacroKb70(this, 1234, 9, 4);
    QCOMPARE(avisos.quantidade(), 1);
    QCOMPARE(avisos.vistas().first().tipo, Notificador::Tipo::Critico);
    QCOMPARE(avisos.vistas().first().titulo, QStringLiteral("Restrição"));
    QCOMPARE(avisos.vistas().first().texto, QStringLiteral("Permissão negada!"));
    // Ticket 0 is still free, so the permission is checked before a ticket is taken.
    verificarNadaEnviado(0, this);
}

void TesteRequisicoesKb70::recusadosAntesDeEscrever_data()
{
    linhasDosCasos(recusados());
}

void TesteRequisicoesKb70::recusadosAntesDeEscrever()
{
    QFETCH(int, caso);
    GravadorNotificacoes avisos;
    // Expects the call to send nothing; the recorder is created first so that it would catch a
    // notice raised by the call.
    verificarRecusa(recusados().at(caso), this);
    // These refusals are silent, unlike the missing permission above, which shows a critical
    // notice.
    QCOMPARE(avisos.quantidade(), 0);
}

// Registered in this file's own namespace, which keeps its casos() apart from those of the other
// tests.
VELTO_REGISTRAR_TESTE(TesteRequisicoesKb70)

} // namespace tst_requisicoeskb70

#include "tst_requisicoeskb70.moc"
