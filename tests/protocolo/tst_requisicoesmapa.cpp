/*
 * Sends each map and route-guide request through a tcpClient and holds the bytes that arrive
 * against blocks written out in hex. Two tables drive most of it: casos() lists requests with
 * their bytes and the record kept under the ticket, codigosAlheios() lists calls that must be
 * refused, and the tests fetch their entry by index. The helpers before them build one sample of
 * actions and one arrow, whose values reappear in the expected bytes, so a helper and its hex must
 * change together. The last test changes the process-wide default locale for one call, to see
 * which language the address search names.
 */
#include "comum/acoesembarcadas.h"
#include "comum/areaseta.h"
#include "protocolo/clienterequisicoes.h"
#include "suporte/executor.h"

#include <QTest>

#include <cstring>

namespace tst_requisicoesmapa {

namespace {

using CasoRequisicao = ClienteRequisicoes::Caso;

// The speeds, the time and the two audio numbers all differ, so two of them exchanged on the way
// would show in the bytes. The 99 would appear as 63, which the expected block does not contain.
acoesEmbarcadas acoesExemplo()
{
    acoesEmbarcadas a;
    a.velEntradaSeco = 80;
    a.velEntradaChuva = 60;
    a.velSaidaChuva = 50;
    a.velSaidaSeco = 70;
    a.restaurarPadrao = 1;
    a.tempoAtivacao = 30;
    a.audioEntrada = 4;
    a.audioSaida = 5;
    a.limiteEntradaLigado = 1;
    a.limiteSaidaLigado = 0;
    a.complemento = 99; // only answers carry it
    return a;
}

areaSeta seta(const char *sentido)
{
    areaSeta s;
    s.id = 3;
    std::strncpy(s.sentido, sentido, sizeof s.sentido - 1);
    // A number above 255 on purpose: of 0x1FF only FF goes out, as parameter 2 of the arrow's
    // element.
    s.numero = 0x1FF;
    s.angulo = 90.0;
    s.valores[0] = 40;
    s.valores[1] = 10;
    s.valores[2] = 6;
    s.valores[3] = 0;
    s.valores[4] = 1;
    s.opcao = 2;
    // Four values whose doubles are easy to tell apart in the bytes: 1.0 ends in F0 3F, 2.0 in 00
    // 40, 0.5 in E0 3F and -1.0 in F0 BF. The angle 90.0 ends in 80 56 40.
    s.reais[0] = 1.0;
    s.reais[1] = 2.0;
    s.reais[2] = 0.5;
    s.reais[3] = -1.0;
    return s;
}

// The arrow element: id, direction as a number, the arrow number's low byte, the five
// numbers, the byte, the four doubles, and the angle last.
QByteArray elementoSeta(const char *sentido)
{
    // The argument is the direction byte in hex, "01" or "00", not the letter given to seta(). 0E
    // counts the 14 fields, numbered 00 to 0D, and each has its index and a two-byte length as in
    // the outer block. The element takes 110 bytes; with the 6 that start an array this is the 74
    // 00 in the cases that use it.
    return hexa("0E 00 04 00 03 00 00 00 01 01 00") + hexa(sentido)
           + hexa("02 01 00 FF 03 04 00 28 00 00 00 04 04 00 0A 00 00 00 05 04 00 06 00 00 00"
                  " 06 04 00 00 00 00 00 07 04 00 01 00 00 00 08 01 00 02"
                  " 09 08 00 00 00 00 00 00 00 F0 3F 0A 08 00 00 00 00 00 00 00 00 40"
                  " 0B 08 00 00 00 00 00 00 00 E0 3F 0C 08 00 00 00 00 00 00 00 F0 BF"
                  " 0D 08 00 00 00 00 00 00 80 56 40");
}

void inserirSeta(tcpClient &c, QObject *s, const char *sentido)
{
    // The list holds one arrow, and its size goes out twice: as parameter 2 of the request and
    // again at the start of the array. The 2 before it takes four bytes here, but a single one in
    // getAreaSetas.
    QList<areaSeta> setas{seta(sentido)};
    c.inserirAtualizarSeta(s, 12, 2, setas);
}

// Every request of the map and spoken-guide families under ticket 7: C, code, ticket, block.
const QList<CasoRequisicao> &casos()
{
    // In the first case the position goes as two doubles, 1250 in eight bytes and each 250 in
    // four; the user comes from the settings, not from the call. The codes in hex are low byte
    // first, so 82 01 is 0x182, or 386. Some cases expect an empty list as their record and others
    // an empty QVariant, and the two are not interchangeable.
    static const QList<CasoRequisicao> lista{
        {"getMapaImagem: o usuário em UTF-8",
         [](tcpClient &c, QObject *s) { c.getMapaImagem(s, -23.5, -46.25, 1250, 250, 250); },
         hexa("43 82 01 07 00 06 00 08 00 00 00 00 00 00 80 37 C0 01 08 00 00 00 00 00 00 20 47 C0"
              " 02 08 00 E2 04 00 00 00 00 00 00 03 04 00 FA 00 00 00 04 04 00 FA 00 00 00"
              " 05 05 00 4A 6F 73 C3 A9"),
         // The pending record keeps the viewport asked for.
         QVariant(QVariantList{-23.5, -46.25, quint64(1250)})},
        {"getMapaEndereco: endereço em UTF-8, idioma em Latin-1",
         [](tcpClient &c, QObject *s) {
             // One request mixes two encodings. The city has 9 characters but length 0A, because
             // its accented letter takes two bytes in UTF-8. The language set in init() has 9
             // characters and length 09, with the single byte EA. The number 1310100 is 0x13FD94
             // and goes as 94 FD 13 00.
             c.getMapaEndereco(s, QStringLiteral("SP"), QStringLiteral("São Paulo"),
                               QStringLiteral("Rua Ática"), 1310100);
         },
         hexa("43 6A 00 07 00 05 00 02 00 53 50 01 0A 00 53 C3 A3 6F 20 50 61 75 6C 6F"
              " 02 0A 00 52 75 61 20 C3 81 74 69 63 61 03 04 00 94 FD 13 00"
              " 04 09 00 50 6F 72 74 75 67 75 EA 73"),
         QVariant()},
        {"getInfoSemParametro 394",
         [](tcpClient &c, QObject *s) { c.getInfoSemParametro(s, Comando::GetRotogramas); },
         hexa("43 8A 01 07 00 01 00 00 00"), QVariant()},
        {"getInfoSemParametro 395",
         [](tcpClient &c, QObject *s) { c.getInfoSemParametro(s, Comando::GetGruposRotograma); },
         hexa("43 8B 01 07 00 01 00 00 00"), QVariant()},
        {"getInfoSemParametro 399",
         [](tcpClient &c, QObject *s) {
             // The call uses the enumerator while the bytes spell the number, 8F 01 for 399, so a
             // changed enumerator would fail here.
             c.getInfoSemParametro(s, Comando::GetMensagensRotogramas);
         },
         hexa("43 8F 01 07 00 01 00 00 00"), QVariant()},
        {"getInfoSemParametro 414",
         [](tcpClient &c, QObject *s) {
             c.getInfoSemParametro(s, Comando::GetPontosAreasRotograma);
         },
         hexa("43 9E 01 07 00 01 00 00 00"), QVariant()},
        {"iuGrupoRotograma 378",
         [](tcpClient &c, QObject *s) {
             // Code 378 goes with id 0 and 379 with an existing id, 8. The null QString in the 379
             // case still goes out as parameter 2 with length 0, so the count stays at 4.
             c.iuGrupoRotograma(s, 378, 0, 5, QStringLiteral("Grupo"), 1);
         },
         hexa("43 7A 01 07 00 04 00 04 00 00 00 00 00 01 04 00 05 00 00 00 02 05 00 47 72 75 70 6F"
              " 03 04 00 01 00 00 00"),
         QVariant()},
        {"iuGrupoRotograma 379",
         [](tcpClient &c, QObject *s) { c.iuGrupoRotograma(s, 379, 8, 5, QString(), 0); },
         hexa("43 7B 01 07 00 04 00 04 00 08 00 00 00 01 04 00 05 00 00 00 02 00 00"
              " 03 04 00 00 00 00 00"),
         QVariant()},
        {"iuLayoutRotograma 397",
         [](tcpClient &c, QObject *s) { c.iuLayoutRotograma(s, 397, 0, QStringLiteral("Sul")); },
         hexa("43 8D 01 07 00 02 00 04 00 00 00 00 00 01 03 00 53 75 6C"), QVariant()},
        {"iuLayoutRotograma 398",
         [](tcpClient &c, QObject *s) { c.iuLayoutRotograma(s, 398, 6, QStringLiteral("Sul")); },
         hexa("43 8E 01 07 00 02 00 04 00 06 00 00 00 01 03 00 53 75 6C"), QVariant()},
        {"embarqueLayoutRotograma 382 de dois veículos",
         [](tcpClient &c, QObject *s) {
             // The vehicles use the same array as other id lists: 6 bytes, then 8 for each id. The
             // case without vehicles shows that an empty list is sent too, as an array of 6 bytes
             // with count 0.
             c.embarqueLayoutRotograma(s, 382, 3, {10, 11});
         },
         hexa("43 7E 01 07 00 02 00 04 00 03 00 00 00 01 16 00 01 00 02 00 02 00"
              " 01 00 04 00 0A 00 00 00 01 00 04 00 0B 00 00 00"),
         QVariantList()},
        {"embarqueLayoutRotograma 383 sem veículos",
         [](tcpClient &c, QObject *s) { c.embarqueLayoutRotograma(s, 383, 3, {}); },
         hexa("43 7F 01 07 00 02 00 04 00 03 00 00 00 01 06 00 01 00 02 00 00 00"), QVariantList()},
        {"setAcoesRotograma na ordem do pedido",
         [](tcpClient &c, QObject *s) {
             // The order sent is not the order in which acoesExemplo() fills the fields. After the
             // two entry speeds, 50 and 3C, come the time 1E, the entry audio 04 and the entry
             // limit 01; then the exit side, 46 for dry and 32 for rain, 05 and 00. The flag
             // restaurarPadrao goes last and is the only value of one byte.
             acoesEmbarcadas a = acoesExemplo();
             c.setAcoesRotograma(s, 9, a);
         },
         hexa("43 8C 01 07 00 0B 00 04 00 09 00 00 00 01 04 00 50 00 00 00 02 04 00 3C 00 00 00"
              " 03 04 00 1E 00 00 00 04 04 00 04 00 00 00 05 04 00 01 00 00 00"
              " 06 04 00 46 00 00 00 07 04 00 32 00 00 00 08 04 00 05 00 00 00"
              " 09 04 00 00 00 00 00 0A 01 00 01"),
         QVariant()},
        {"associarPontoAreaGrupoRotograma: contagens 2, 0, 1, 3",
         [](tcpClient &c, QObject *s) {
             // The four lists are joined into one array, and only the counts in parameters 1 to 4
             // tell where each ends. With 2, 0, 1 and 3 the six ids divide into 1 and 2, none, 7,
             // and 20 to 22. The array takes 6 + 6 * 8 = 54 bytes, the length 36 00.
             c.associarPontoAreaGrupoRotograma(s, 4, {1, 2}, {}, {7}, {20, 21, 22});
         },
         hexa("43 9F 01 07 00 06 00 04 00 04 00 00 00 01 04 00 02 00 00 00 02 04 00 00 00 00 00"
              " 03 04 00 01 00 00 00 04 04 00 03 00 00 00 05 36 00 01 00 02 00 06 00"
              " 01 00 04 00 01 00 00 00 01 00 04 00 02 00 00 00 01 00 04 00 07 00 00 00"
              " 01 00 04 00 14 00 00 00 01 00 04 00 15 00 00 00 01 00 04 00 16 00 00 00"),
         QVariantList()},
        {"getAreaSetas", [](tcpClient &c, QObject *s) { c.getAreaSetas(s, 12, 2); },
         hexa("43 C4 01 07 00 02 00 04 00 0C 00 00 00 01 01 00 02"), QVariantList{12u, 2}},
        {"inserirAtualizarSeta saindo: sentido 1",
         [](tcpClient &c, QObject *s) { inserirSeta(c, s, "S"); },
         hexa("43 C5 01 07 00 04 00 04 00 0C 00 00 00 01 04 00 02 00 00 00 02 04 00 01 00 00 00"
              " 03 74 00 01 00 02 00 01 00")
             + elementoSeta("01"),
         QVariant()},
        {"inserirAtualizarSeta entrando: sentido 0",
         [](tcpClient &c, QObject *s) { inserirSeta(c, s, "E"); },
         hexa("43 C5 01 07 00 04 00 04 00 0C 00 00 00 01 04 00 02 00 00 00 02 04 00 01 00 00 00"
              " 03 74 00 01 00 02 00 01 00")
             + elementoSeta("00"),
         QVariant()},
        {"getRotogramaEmbarque", [](tcpClient &c, QObject *s) { c.getRotogramaEmbarque(s, 3); },
         hexa("43 C6 01 07 00 01 00 04 00 03 00 00 00"), QVariant()},
        {"autenticacaoAreaSetas", [](tcpClient &c, QObject *s) { c.autenticacaoAreaSetas(s); },
         hexa("43 C7 01 07 00 01 00 00 00"), QVariantList()},
        {"getLayoutRotograma", [](tcpClient &c, QObject *s) { c.getLayoutRotograma(s, -1, 77); },
         hexa("43 CB 01 07 00 02 00 04 00 FF FF FF FF 01 04 00 4D 00 00 00"), QVariant()},
    };
    return lista;
}

// The three builders whose code the caller gives send only their own two codes.
const QList<ClienteRequisicoes::Recusa> &codigosAlheios()
{
    static const QList<ClienteRequisicoes::Recusa> lista{
        {"grupo com o código de layout",
         [](tcpClient &c, QObject *s) {
             // The other arguments are ordinary ones, so that the code is the only reason to
             // refuse. The codes this builder does send are 378 and 379, as casos() shows.
             c.iuGrupoRotograma(s, Comando::IuLayoutRotograma, 1, 2, QStringLiteral("G"), 0);
         }},
        {"layout com o código de grupo",
         [](tcpClient &c, QObject *s) {
             c.iuLayoutRotograma(s, Comando::IuGrupoRotograma, 1, QStringLiteral("L"));
         }},
        {"embarque com o código de layout",
         [](tcpClient &c, QObject *s) {
             // The vehicle list is not empty here, though an empty one would be sent as well with
             // 382 or 383.
             c.embarqueLayoutRotograma(s, Comando::IuLayoutRotograma, 1, {5});
         }},
    };
    return lista;
}

} // namespace

// The request builders of the map image, the address search and the spoken route guide: the
// bytes they send, what they record with their tickets, and the codes they refuse.
class TesteRequisicoesMapa : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pacotes_data();
    void pacotes();
    void codigoAlheioNaoSai_data();
    void codigoAlheioNaoSai();
    void buscaNoIdiomaDaSessao_data();
    void buscaNoIdiomaDaSessao();
};

void TesteRequisicoesMapa::init()
{
    iniciarCliente(tcpClient::Temporaria);
    // The accent makes the encoding visible: getMapaImagem must send this name as five bytes, 4A
    // 6F 73 C3 A9.
    m_conf->setUsuario(QStringLiteral("José"));
    m_conf->setIdioma(QStringLiteral("Português"));
}

void TesteRequisicoesMapa::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesMapa::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesMapa::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

void TesteRequisicoesMapa::codigoAlheioNaoSai_data()
{
    linhasDosCasos(codigosAlheios());
}

void TesteRequisicoesMapa::codigoAlheioNaoSai()
{
    QFETCH(int, caso);
    // A refusal has no expected bytes to compare, only a call to make, hence a check other than
    // the one used for casos().
    verificarRecusa(codigosAlheios().at(caso), this);
}

// The address search names the language chosen, or, with the operating system's chosen (an
// empty setting), the one the session runs in.
void TesteRequisicoesMapa::buscaNoIdiomaDaSessao_data()
{
    // The first row sets a language different from the session's, so the bytes show which of the
    // two wins. The other rows leave the setting empty and vary only the session. The last value
    // is an explicit QByteArray because Qt Test stores a bare literal as a QString, which would
    // not match the column.
    QTest::addColumn<QString>("configurado");
    QTest::addColumn<QString>("sessao");
    QTest::addColumn<QByteArray>("enviado");
    QTest::newRow("escolhido") << "es_AR"
                               << "en_GB" << QByteArray("es_AR");
    QTest::newRow("sistema em inglês") << ""
                                       << "en_GB" << QByteArray("en_GB");
    QTest::newRow("sistema em espanhol") << ""
                                         << "es_AR" << QByteArray("es_AR");
    QTest::newRow("sistema em português") << ""
                                          << "pt_BR" << QByteArray("pt_BR");
}

void TesteRequisicoesMapa::buscaNoIdiomaDaSessao()
{
    QFETCH(QString, configurado);
    QFETCH(QString, sessao);
    QFETCH(QByteArray, enviado);
    // Takes the place of the language that init() has set.
    m_conf->setIdioma(configurado);
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale antes;
    QLocale::setDefault(QLocale(sessao));
    m_cliente->getMapaEndereco(this, QStringLiteral("SP"), QString(), QString(), 0);
    // The default locale belongs to the whole process. It is restored before the comparison,
    // because a failing QCOMPARE returns at once and would leave the row's locale to the tests
    // that run later.
    QLocale::setDefault(antes);
    // State, two empty texts and a zero number, then parameter 4 with the language. Its length is
    // put together from one byte and a 00, which is enough for names under 256 bytes; "es_AR"
    // gives 05 00.
    const QByteArray esperado = hexa("43 6A 00 00 00 05 00 02 00 53 50 01 00 00 02 00 00"
                                     " 03 04 00 00 00 00 00 04")
                                + char(enviado.size()) + hexa("00") + enviado;
    QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
}

VELTO_REGISTRAR_TESTE(TesteRequisicoesMapa)

} // namespace tst_requisicoesmapa

#include "tst_requisicoesmapa.moc"
