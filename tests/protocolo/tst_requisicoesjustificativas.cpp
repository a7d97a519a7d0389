/*
 * Holds the requests for justifications, time-clock marks and absences to their exact bytes, above
 * all the way dates and times become 19-character text. The table in casos() feeds pacotes through
 * its row index, and marca builds the packet shared by the builders that insert and change a mark.
 * A separate test covers the limit of 255 bytes on a justification text, from both sides and with
 * a character that Latin-1 lacks.
 */
#include "protocolo/bytes.h"
#include "protocolo/clienterequisicoes.h"
#include "protocolo/tcpclient.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QTest>

namespace tst_requisicoesjustificativas {

namespace {

using CasoJustificativa = ClienteRequisicoes::Caso;

// Fixes year and month, so the cases name just day and time; March 2026 shows up as "2026-03-" in
// the expected texts.
QDateTime momento(int dia, int hora, int minuto, int segundo)
{
    return QDateTime(QDate(2026, 3, dia), QTime(hora, minuto, segundo));
}

// 429 for the mark (origem, idMacro) of 2 March 2026 06:07:08, driver 300, vehicle 1234,
// type 4, justification 7.
QByteArray marca(const char *origem, const char *idMacro)
{
    // Seven fields: the two keys, the 19-byte date text (length 13 00), then driver, vehicle, type
    // and justification in 4 bytes each. The keys come as hex text so that a case can show zeros
    // or negatives as they travel.
    return hexa("43 AD 01 07 00 07 00 04 00") + hexa(origem) + hexa("01 04 00") + hexa(idMacro)
           + hexa("02 13 00") + QByteArray("2026-03-02 06:07:08")
           + hexa("03 04 00 2C 01 00 00 04 04 00 D2 04 00 00 05 04 00 04 00 00 00"
                  " 06 04 00 07 00 00 00");
}

// Every request of the family under ticket 7: C, code, ticket, the block. None keeps
// anything in its pending record.
const QList<CasoJustificativa> &casos()
{
    // A request without parameters still carries one field, empty: 01 00 00 00 is count 1, index
    // 0, length 0.
    static const QList<CasoJustificativa> lista{
        {"carregarJustificativas", [](tcpClient &c, QObject *s) { c.carregarJustificativas(s); },
         hexa("43 A9 01 07 00 01 00 00 00"), QVariant()},
        {"atualizaJustificativas: id 0 e texto em Latin-1",
         [](tcpClient &c, QObject *s) {
             // Ten characters make ten bytes, hence 0A 00; in UTF-8 the ç and the ã would take two
             // each and the length would be 12. Id 0 keeps its full 4-byte field.
             c.atualizaJustificativas(s, 0, QStringLiteral("Manutenção"));
         },
         hexa("43 AA 01 07 00 02 00 04 00 00 00 00 00 01 0A 00") + QByteArray("Manuten\xE7\xE3o"),
         QVariant()},
        {"atualizaJustificativas de uma existente",
         [](tcpClient &c, QObject *s) { c.atualizaJustificativas(s, 5, QStringLiteral("Chuva")); },
         hexa("43 AA 01 07 00 02 00 04 00 05 00 00 00 01 05 00 43 68 75 76 61"), QVariant()},
        {"apagaJustificativas", [](tcpClient &c, QObject *s) { c.apagaJustificativas(s, 12); },
         hexa("43 AB 01 07 00 01 00 04 00 0C 00 00 00"), QVariant()},
        {"buscaMacroAjusteTempoDirecao: segundos :00 no início e :59 no fim",
         [](tcpClient &c, QObject *s) {
             // The seconds passed in are dropped: 08:15:42 goes as 08:15:00 and 17:30:05 as
             // 17:30:59, so the interval covers its first and last minutes whole.
             c.buscaMacroAjusteTempoDirecao(s, 300, momento(1, 8, 15, 42), momento(1, 17, 30, 5));
         },
         hexa("43 AC 01 07 00 03 00 04 00 2C 01 00 00 01 13 00") + QByteArray("2026-03-01 08:15:00")
             + hexa("02 13 00") + QByteArray("2026-03-01 17:30:59"),
         QVariant()},
        {"buscaMacroAjusteTempoDirecao: relógio de 24 horas",
         [](tcpClient &c, QObject *s) {
             // The edges of the day: midnight must be written 00 and not 12, and 23:59:00 becomes
             // 23:59:59 without moving to the next date.
             c.buscaMacroAjusteTempoDirecao(s, 1, momento(2, 0, 0, 59), momento(3, 23, 59, 0));
         },
         hexa("43 AC 01 07 00 03 00 04 00 01 00 00 00 01 13 00") + QByteArray("2026-03-02 00:00:00")
             + hexa("02 13 00") + QByteArray("2026-03-03 23:59:59"),
         QVariant()},
        {"atualizaMacroAjuste",
         [](tcpClient &c, QObject *s) {
             // Unlike the search interval, a mark keeps its seconds: 06:07:08 stays as given. 9001
             // is 0x2329, sent as 29 23 00 00.
             c.atualizaMacroAjuste(s, 2, 9001, momento(2, 6, 7, 8), 300, 1234, 4, 7);
         },
         marca("02 00 00 00", "29 23 00 00"), QVariant()},
        {"insereMacroAjuste: as duas chaves 0",
         [](tcpClient &c, QObject *s) {
             // Same code and layout as atualizaMacroAjuste; what sets an insertion apart in the
             // packet is that both keys are 0.
             c.insereMacroAjuste(s, momento(2, 6, 7, 8), 300, 1234, 4, 7);
         },
         marca("00 00 00 00", "00 00 00 00"), QVariant()},
        {"atualizaMacroAjuste: negativos em 32 bits",
         [](tcpClient &c, QObject *s) {
             // Two's complement, low byte first: -1 is FF FF FF FF and -2 is FE FF FF FF.
             c.atualizaMacroAjuste(s, -1, -2, momento(2, 6, 7, 8), 300, 1234, 4, 7);
         },
         marca("FF FF FF FF", "FE FF FF FF"), QVariant()},
        {"excluirMacroAjuste",
         [](tcpClient &c, QObject *s) { c.excluirMacroAjuste(s, 1, 300396770, 3); },
         hexa("43 AE 01 07 00 03 00 04 00 01 00 00 00 01 04 00 E2 B0 E7 11"
              " 02 04 00 03 00 00 00"),
         QVariant()},
        {"getJustificativasAusencia",
         [](tcpClient &c, QObject *s) { c.getJustificativasAusencia(s); },
         hexa("43 B1 01 07 00 01 00 00 00"), QVariant()},
        {"salvarEditarExcluirAusencia: dias inteiros, tipo por último",
         [](tcpClient &c, QObject *s) {
             // The packet does not follow the argument order: the 1 passed before the dates goes
             // after them, as field 5. The dates gain times, 00:00:00 for the first and 23:59:59
             // for the last, so 1 to 3 March covers three full days.
             c.salvarEditarExcluirAusencia(s, 0, 300, 3, 1, QDate(2026, 3, 1), QDate(2026, 3, 3));
         },
         hexa("43 B2 01 07 00 06 00 04 00 00 00 00 00 01 04 00 2C 01 00 00"
              " 02 04 00 03 00 00 00 03 13 00")
             + QByteArray("2026-03-01 00:00:00") + hexa("04 13 00")
             + QByteArray("2026-03-03 23:59:59") + hexa("05 04 00 01 00 00 00"),
         QVariant()},
        {"getAusencias: dias inteiros",
         [](tcpClient &c, QObject *s) {
             // The same widening to whole days as for saving an absence, here in fields 1 and 2.
             c.getAusencias(s, 300, QDate(2026, 3, 1), QDate(2026, 3, 3));
         },
         hexa("43 B3 01 07 00 03 00 04 00 2C 01 00 00 01 13 00") + QByteArray("2026-03-01 00:00:00")
             + hexa("02 13 00") + QByteArray("2026-03-03 23:59:59"),
         QVariant()},
    };
    return lista;
}

} // namespace

// The request builders of the justifications, time-clock marks and absences: the bytes they
// send, and the justification texts too long for the server's field.
class TesteRequisicoesJustificativas : public QObject, protected ClienteRequisicoes
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The rows carry an index into casos(), which pacotes uses to fetch the call and its bytes.
    void pacotes_data();
    void pacotes();
    void textoDe255BytesSaiDe256Nao();
};

void TesteRequisicoesJustificativas::init()
{
    iniciarCliente();
}

void TesteRequisicoesJustificativas::cleanup()
{
    encerrarCliente();
}

void TesteRequisicoesJustificativas::pacotes_data()
{
    linhasDosCasos(casos());
}

void TesteRequisicoesJustificativas::pacotes()
{
    QFETCH(int, caso);
    verificarCaso(casos().at(caso), this);
}

// The text is counted in Latin-1 bytes: a character outside it still goes as one "?".
void TesteRequisicoesJustificativas::textoDe255BytesSaiDe256Nao()
{
    // Has to exist before the request, or the notice raised during the call would be missed.
    GravadorNotificacoes avisos;
    // 255 é and one Ω (0x3A9) make 256 bytes, one too many. The Ω counts as one byte, so it
    // neither drops out of the count nor weighs more than the others.
    m_cliente->atualizaJustificativas(this, 1, QString(255, QChar(0xE9)) + QChar(0x3A9));
    verificarNadaEnviado(0, this);
    // The operator is told: the window would otherwise wait for an answer that cannot come.
    QCOMPARE(avisos.quantidade(), 1);
    // The message gives the length found and the limit, so the operator knows how much to shorten.
    QCOMPARE(avisos.vistas().first().texto,
             QStringLiteral("O texto tem 256 caracteres, acima de 255: nada foi enviado."));

    // 254 + 1 = 255 bytes, the longest accepted text. The 16 bytes before it are 5 of header, 1 of
    // field count, 7 for the id field and 3 for the index and length of the text.
    m_cliente->atualizaJustificativas(this, 1, QString(254, QChar(0xE9)) + QChar(0x3A9));
    const QByteArray recebido = m_par->receber(16 + 255);
    QCOMPARE(recebido.size(), 16 + 255);
    QCOMPARE(comoHexa(recebido.left(16)),
             comoHexa(hexa("43 AA 01 01 00 02 00 04 00 01 00 00 00 01 FF 00")));
    // The Ω arrives as the last byte, a "?"; had it been dropped, the length above would be FE 00.
    QCOMPARE(recebido.mid(16), QByteArray(254, '\xE9') + '?');
}

// Registered inside the namespace, where the class name resolves; the .moc include follows outside
// it.
VELTO_REGISTRAR_TESTE(TesteRequisicoesJustificativas)

} // namespace tst_requisicoesjustificativas

#include "tst_requisicoesjustificativas.moc"
