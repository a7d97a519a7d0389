/*
 * Passes a session's reads and writes of its registers, from routes and areas to drivers, holidays
 * and languages, to the local store in m_bd. Nearly every method wraps one store call in a lambda.
 * naLoja takes it with the title for an error, while semCaixa takes the name of the calling method
 * instead. A lambda that returns a value gives the method its result; one that returns nothing
 * makes naLoja answer whether the call went well, and the methods that emit a signal wait for that
 * answer. Holiday rows and groups are turned into typed values here. The store has to be started
 * by iniciarBd before these calls can reach it.
 */
#include "sessao/cliconf.h"

#include "comum/sdebug.h"
#include "dados/dados.h"

namespace {
// Only the fallback at the end of dataFeriado reads this pattern. The branch that reads by hand
// has the same layout fixed in its positions, with slashes at 2 and 5, so a change of format has
// to be made in both places.
const char FORMATO_DATA_FERIADO[] = "dd/MM/yyyy";

// The stored form, "dd/MM/yyyy", read by hand: Qt's reader by format builds its parser anew for
// every date (a table of 50,000 holidays spent some 400 ms there, the event loop held). Any
// other text goes to Qt's reader, as before.
QDate dataFeriado(const QString &texto)
{
    // Answers -1 for whatever is not an ASCII digit, so a letter, a space, a sign or a digit of
    // another script sends the whole text to Qt's reader. The index has to lie inside the text,
    // which the size test below ensures before the first call.
    const auto digito = [&texto](int i) {
        const ushort c = texto.at(i).unicode();
        return c >= '0' && c <= '9' ? int(c - '0') : -1;
    };
    // Reads the half-open range from de up to, but not including, ate as a decimal number: in
    // "25/12/2024", numero(0, 2) holds 2, then 2 * 10 + 5 = 25. One bad character makes the whole
    // answer -1, which no run of digits can give. The longest range asked for has four digits, so
    // valor ends at 9999 at most and cannot overflow.
    const auto numero = [&digito](int de, int ate) {
        int valor = 0;
        for (int i = de; i < ate; ++i) {
            const int d = digito(i);
            if (d < 0)
                return -1;
            valor = valor * 10 + d;
        }
        return valor;
    };
    // The size is tested first because QString::at needs an index inside the text; once it is 10,
    // positions 2 and 5 and the ranges read below all exist. A shorter form such as "1/2/2024" has
    // 8 characters and skips this block.
    if (texto.size() == 10 && texto.at(2) == QLatin1Char('/') && texto.at(5) == QLatin1Char('/')) {
        const int dia = numero(0, 2);
        const int mes = numero(3, 5);
        const int ano = numero(6, 10);
        // Only the digits and a year above zero are checked here; the calendar is left to QDate.
        // "31/02/2024" gives 31, 2 and 2024, and QDate(2024, 2, 31) comes out invalid.
        // "2a/12/2024" makes dia -1 and falls through to Qt's reader, and so does the year "0000",
        // since QDate has no year 0.
        if (dia >= 0 && mes >= 0 && ano > 0)
            return QDate(ano, mes, dia);
    }
    // Text that does not match the pattern, an empty one included, ends as an invalid QDate and
    // not as an error. Whoever uses the date of a stFeriado has to test isValid() first.
    return QDate::fromString(texto, QLatin1String(FORMATO_DATA_FERIADO));
}

// Builds a record from a store row by column position alone, so it depends on the column order of
// the queries behind both overloads of getFeriadosByGrupo. The paged overload also reads a fourth
// column, its position in the list, which is not part of the record.
stFeriado feriadoDaLinha(const QStringList &linha)
{
    // feroid, fernome, ferdt_feriado
    stFeriado feriado;
    // QStringList::value gives an empty string for a column that is not there, where at() would
    // need the index to exist. A short row therefore yields id 0, an empty name or an invalid
    // date; toInt also gives 0 for text that is not a number.
    feriado.id = linha.value(0).toInt();
    feriado.nome = linha.value(1);
    feriado.data = dataFeriado(linha.value(2));
    return feriado;
}
} // namespace

// --- routes and polygon areas

void cliConf::insRota(uint32_t rotoid, const QString &rotnome, uint32_t rotraio,
                      uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString &rotlogin)
{
    // Capturing by reference is enough because naLoja answers with the outcome of the lambda and
    // so runs it before returning, while the arguments are still alive. A call put off until later
    // would need copies. The same holds for the other lambdas below.
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insRota(rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin);
    });
}

// No rotoid travels with the point, and getPontosRota asks for none, so nothing passed through
// here tells the points of two routes apart. limparPontosRota empties them separately from
// limparRotas; neither method here calls the other.
void cliConf::insPontoRota(uint16_t ponindice, const QString &ponnome, uint32_t ponraio,
                           double ponlatitude, double ponlongitude)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insPontoRota(ponindice, ponnome, ponraio, ponlatitude, ponlongitude);
    });
}

void cliConf::limparRotas()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparRotas(); });
}

void cliConf::limparPontosRota()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparPontosRota(); });
}

QList<QStringList> cliConf::getRotas()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getRotas(); });
}

QList<QStringList> cliConf::getPontosRota()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getPontosRota(); });
}

// Reads a slice by position. Both numbers go to the store as they come, with no range check here;
// contarPontosRota gives the total a caller can use to bound its pages.
QList<QStringList> cliConf::getPontosRota(int inicio, int quantidade)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getPontosRota(inicio, quantidade); });
}

int cliConf::contarPontosRota()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.contarPontosRota(); });
}

QStringList cliConf::getRota(uint32_t rotoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getRota(rotoid); });
}

// The rule of an area has a different width for each kind: 8 bits here, a bool in inserirAreaQzt
// and 32 bits in inserirAreaCircular. Passing 300 here would arrive as 44, the remainder of 300 by
// 256.
void cliConf::insArea(uint32_t areoid, const QString &arenome, uint16_t arequantpontos,
                      const QString &arelogin, const QString &aredt_alteracao, uint8_t areregra,
                      uint32_t areclasse)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insArea(areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, areclasse);
    });
}

// Like the points of a route, these carry only their index and position, with no areoid. Points of
// different areas cannot be told apart by what is passed here, and limparPontosArea has to be
// called on its own, since limparAreas clears only through its own store call.
void cliConf::insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insPontoArea(ponindice, ponlatitude, ponlongitude); });
}

void cliConf::limparAreas()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparAreas(); });
}

void cliConf::limparPontosArea()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparPontosArea(); });
}

QList<QStringList> cliConf::getAreas()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getAreas(); });
}

QList<QStringList> cliConf::getAreas(int inicio, int quantidade)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAreas(inicio, quantidade); });
}

QVector<stEntradaLista> cliConf::getEntradasAreas()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getEntradasAreas(); });
}

// depoisDe is the place reached in the list, passed by non-const reference. The lambda captures
// the caller's own variable, so whatever the store writes into it is there for the next page. The
// caller keeps one variable from page to page, and one for each list, because the other kinds of
// area are read by store calls of their own.
QVector<stEntradaLista> cliConf::getNomesAreas(qint64 &depoisDe, int quantidade)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getNomesAreas(depoisDe, quantidade); });
}

QVector<stEntradaLista> cliConf::getNomesAreasQzt(qint64 &depoisDe, int quantidade)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getNomesAreasQzt(depoisDe, quantidade); });
}

QVector<stEntradaLista> cliConf::getNomesAreasCirculares(qint64 &depoisDe, int quantidade)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getNomesAreasCirculares(depoisDe, quantidade); });
}

QList<QStringList> cliConf::getPontosArea()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getPontosArea(); });
}

QStringList cliConf::getArea(uint32_t areoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getArea(areoid); });
}

// --- reference points

void cliConf::insPontoReferencia(dadosPontoReferencia ponto)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insPontoReferencia(ponto); });
}

// The order matters: the store deletes first, and removerPontoReferencia goes out only when naLoja
// reports success. Emitting it earlier, or regardless of the answer, would let listeners drop a
// point that the store still holds.
void cliConf::remPontoReferencia(uint32_t poreoid)
{
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.remPontoReferencia(poreoid); }))
        emit removerPontoReferencia(poreoid);
}

// No signal is emitted here, unlike in remPontoReferencia, so whoever keeps its own copy of the
// points has to be told of the clearing by the caller.
void cliConf::limparPontosReferencia()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparPontosReferencia(); });
}

QList<QStringList> cliConf::getPontosReferenciaEmb()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getPontosReferenciaEmb(); });
}

// Both flags are bool, so a call with them swapped still compiles. somenteEmbarcados comes first,
// and it is the only one getEntradasPontosReferencia takes.
QList<dadosPontoReferencia> cliConf::getPontosReferencia(bool somenteEmbarcados, bool limitado)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getPontosReferencia(somenteEmbarcados, limitado); });
}

QVector<stEntradaLista> cliConf::getEntradasPontosReferencia(bool somenteEmbarcados)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getEntradasPontosReferencia(somenteEmbarcados); });
}

dadosPontoReferencia cliConf::getPontoReferencia(uint32_t poreoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getPontoReferencia(poreoid); });
}

bool cliConf::existePontosReferenciaEmb()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.existePontosReferenciaEmb(); });
}

// --- QZT areas, their audio messages and embarked points; circular areas; point groups

void cliConf::inserirAreaQzt(uint32_t areqztoid, const QString &areqztnome,
                             const QString &areqztdescricao, double areqztlatitude1,
                             double areqztlongitude1, double areqztlatitude2,
                             double areqztlongitude2, const QString &areqztlogin,
                             const QString &areqztdt_alteracao, bool areqztregra,
                             uint32_t areqztclasse)
{
    // One record serves both the store and the signal, so listeners receive the same values that
    // were handed over for writing. areqztregra is a bool: a numeric rule such as 2 would reach
    // this point as true and lose its value.
    dadosAreaQzt area(areqztoid, areqztnome, areqztdescricao, areqztlatitude1, areqztlongitude1,
                      areqztlatitude2, areqztlongitude2, areqztlogin, areqztdt_alteracao,
                      areqztregra, areqztclasse);
    // The same name stands for two things: on bd it is the store's method, after emit it is this
    // class's own signal. Calling insAreaQzt directly would announce an area without storing it;
    // inserirAreaQzt is the entry that does both, and it announces only after a write that went
    // well.
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.insAreaQzt(area); }))
        emit insAreaQzt(area);
}

// Same order as in remPontoReferencia: listeners hear of the removal only once the store has done
// it without error.
void cliConf::remAreaQzt(uint32_t areqztoid)
{
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.remAreaQzt(areqztoid); }))
        emit removerAreaQzt(areqztoid);
}

// Clears without a signal; removerAreaQzt is emitted only for a single area removed by remAreaQzt.
void cliConf::limparAreasQzt()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparAreasQzt(); });
}

QList<dadosAreaQzt> cliConf::getAreasQzt()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getAreasQzt(); });
}

QList<dadosAreaQzt> cliConf::getAreasQzt(int inicio, int quantidade)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAreasQzt(inicio, quantidade); });
}

QVector<stEntradaLista> cliConf::getEntradasAreasQzt()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getEntradasAreasQzt(); });
}

QVector<stEntradaLista> cliConf::getEntradasLoginAreasQzt()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getEntradasLoginAreasQzt(); });
}

dadosAreaQzt cliConf::getAreaQzt(uint32_t areqztoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAreaQzt(areqztoid); });
}

void cliConf::insAudioQzt(uint16_t mesgoid, const QString &mesgnome)
{
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for translation in the
    // context cliConf; mostrarErro applies tr() when the box is shown. The title should therefore
    // stay a literal: text put together at run time would have no entry among the translations.
    // While a transaction is open the title is also the key under which mostrarErro gathers texts,
    // so a title of its own means a box of its own.
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insAudioQzt"),
           [&](dados &bd) { bd.insAudioQzt(mesgoid, mesgnome); });
}

void cliConf::limparAudioQzt()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparAudioQzt"),
           [](dados &bd) { bd.limparAudioQzt(); });
}

QList<QStringList> cliConf::getAudioQzt()
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getAudioQzt"),
                  [](dados &bd) { return bd.getAudioQzt(); });
}

// The id has 16 bits here, so it ranges from 0 to 65535, while remPontoReferencia takes a 32-bit
// poreoid. A larger value is cut down without warning: 70000 would arrive as 4464.
void cliConf::insPontoReferenciaEmbarcadoQzt(uint16_t lgpdporeoid, const QString &porenome)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insPontoReferenciaEmbarcadoQzt"),
           [&](dados &bd) { bd.insPontoReferenciaEmbarcadoQzt(lgpdporeoid, porenome); });
}

void cliConf::limparPontosReferenciaEmbarcadosQzt()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparPontosReferenciaEmbarcadosQzt"),
           [](dados &bd) { bd.limparPontosReferenciaEmbarcadosQzt(); });
}

QList<QStringList> cliConf::getPontosReferenciaEmbarcadosQzt()
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getPontosReferenciaEmbarcadosQzt"),
                  [](dados &bd) { return bd.getPontosReferenciaEmbarcadosQzt(); });
}

void cliConf::inserirAreaCircular(uint32_t id_area, QString nome, QString descricao,
                                  double latitude, double longitude, double raio, QString login,
                                  QString data_alteracao, uint32_t regra, uint32_t classe)
{
    // The strings were taken by value and are given up to the record here, so the parameters must
    // not be read after this line. The lambda and the signal both use area instead.
    dadosAreaCircular area(id_area, std::move(nome), std::move(descricao), latitude, longitude,
                           raio, std::move(login), std::move(data_alteracao), regra, classe);
    // As with QZT areas, insAreaCircular is the store's method on bd and this class's signal after
    // emit, and the signal waits for a write without error.
    if (naLoja(TITULO_ERRO, [&](dados &bd) { bd.insAreaCircular(area); }))
        emit insAreaCircular(area);
}

void cliConf::limparAreasCircular()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparAreasCircular(); });
}

QList<dadosAreaCircular> cliConf::getAreasCircular()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getAreasCircular(); });
}

QList<dadosAreaCircular> cliConf::getAreasCircular(int inicio, int quantidade)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAreasCircular(inicio, quantidade); });
}

// Takes the groups as two lists, ids and names, and hands both over in one store call. Their
// lengths are not compared here, so the caller has to build them side by side, with each name at
// the index of its id.
void cliConf::insLayoutGrupoPonto(const QList<uint32_t> &ids, const QStringList &nomes)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "insLayoutGrupoPonto");
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insLayoutGrupoPonto(ids, nomes); });
}

void cliConf::limparLayoutGrupoPonto()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLayoutGrupoPonto(); });
}

QList<QStringList> cliConf::getLayoutGrupoPonto()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getLayoutGrupoPonto(); });
}

QStringList cliConf::getLayoutGrupoPonto(uint32_t lgpoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLayoutGrupoPonto(lgpoid); });
}

// --- KB70 macros, macro sequences, keyboard layouts and canned terminal messages

void cliConf::insMacroKb70(uint32_t mttdoid, const QString &mttdnome, const QString &mttdconteudo,
                           const QString &mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                           int32_t mttdsqmoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insMacroKb70(mttdoid, mttdnome, mttdconteudo, mttdmacro, mttdinicial, mttdtmttoid,
                        mttdsqmoid);
    });
}

// Adds one field to a macro, tied to it by dttdmttdoid. remMacroKb70Campos takes the same id and
// drops the fields of that macro, so a caller that replaces them removes first and then inserts
// them again one by one.
void cliConf::insMacroKb70Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                                uint16_t dttdcoluna, uint8_t dttdobrigatorio)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insMacroKb70Campo(dttdmttdoid, dttdtipo, dttdfuncao, dttdcoluna, dttdobrigatorio);
    });
}

void cliConf::remMacroKb70Campos(uint32_t dttdmttdoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remMacroKb70Campos(dttdmttdoid); });
}

void cliConf::limparMacroKb70()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparMacroKb70(); });
}

QList<QStringList> cliConf::getMacroKb70()
{
    VELTO_LOG(SDebug::Metodos, "getMacroKb70() ");
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getMacroKb70(); });
}

dadosMacroKb70 cliConf::getMacroKb70(uint32_t mttdoid)
{
    VELTO_LOG(SDebug::Metodos, "getMacroKb70() ");
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getMacroKb70(mttdoid); });
}

dadosMacroKb70 cliConf::getMacroKb70Inicial()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getMacroKb70Inicial(); });
}

int32_t cliConf::getTipoMacroKb70(int32_t mttdoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getTipoMacroKb70(mttdoid); });
}

void cliConf::insMacroKb70Atual(uint32_t mttdaoid, const QString &mttdanome)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insMacroKb70Atual"),
           [&](dados &bd) { bd.insMacroKb70Atual(mttdaoid, mttdanome); });
}

// Answers in two ways: the bool is the store's own answer, because the lambda returns it, and the
// name comes back through mttdanome. The parameter is captured by reference so that what the store
// writes reaches the caller; the bool should be looked at before the name is used.
bool cliConf::getMacroKb70Atual(uint32_t mttdaoid, QString &mttdanome)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getMacroKb70Atual"),
                  [&](dados &bd) { return bd.getMacroKb70Atual(mttdaoid, mttdanome); });
}

void cliConf::insSequenciaMacroKb70(uint32_t sqmoid, const QString &sqmnome)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insSequenciaMacroKb70"),
           [&](dados &bd) { bd.insSequenciaMacroKb70(sqmoid, sqmnome); });
}

void cliConf::limparSequenciaMacroKb70()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparSequenciaMacroKb70"),
           [](dados &bd) { bd.limparSequenciaMacroKb70(); });
}

QList<dadosSequenciaMacroKb70> cliConf::getSequenciaMacroKb70()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getSequenciaMacroKb70(); });
}

// Goes through semCaixa with the method's name, while the other readers of macros and sequences
// give naLoja a title.
QString cliConf::getSeqnomeBySqmoid(int32_t sqmoid)
{
    return semCaixa("cliConf::getSeqnomeBySqmoid",
                    [&](dados &bd) { return bd.getSeqnomeBySqmoid(sqmoid); });
}

void cliConf::insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insLayoutKb70(lttdoid, lttdnome, lttdtravado); });
}

// Many of these arguments are integers that convert into one another without a warning, so a
// swapped pair still compiles. Layout comes first and macro second, the same order as in
// getLayoutKb70Menu and remLayoutKb70MacroMenu.
void cliConf::insLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString &lttmnome,
                                uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho,
                                uint8_t tipo, uint32_t prox_default, uint8_t enviar)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insLayoutKb70Menu(lttmlttdoid, lttmmttdoid, lttmnome, lttmpos, lttmmttdoidprox, atalho,
                             tipo, prox_default, enviar);
    });
}

void cliConf::remLayoutKb70Menus(uint32_t lttmlttdoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remLayoutKb70Menus(lttmlttdoid); });
}

// The error text decides, not the store's own answer.
bool cliConf::remLayoutKb70MacroMenu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, int32_t lttmpos,
                                     uint32_t mttdoidPrincipal)
{
    // The lambda has a body without return, and that is what makes naLoja answer with its success
    // flag. Writing return before the store call, as getMacroKb70Atual does, would change the
    // meaning of this method's bool although the code would look almost the same.
    return naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.remLayoutKb70MacroMenu(lttmlttdoid, lttmmttdoid, lttmpos, mttdoidPrincipal);
    });
}

void cliConf::limparLayoutKb70()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLayoutKb70(); });
}

QList<QStringList> cliConf::getLayoutKb70()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getLayoutKb70(); });
}

dadosLayoutKb70 cliConf::getLayoutKb70(uint32_t lttdoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLayoutKb70(lttdoid); });
}

// lttmpos has 8 bits here and in insLayoutKb70Menu but is an int32_t in remLayoutKb70MacroMenu. A
// negative position can be passed on for a removal, while here -1 would turn into 255.
dadosLayoutKb70Menu cliConf::getLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid,
                                               uint8_t lttmpos)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) {
        return bd.getLayoutKb70Menu(lttmlttdoid, lttmmttdoid, lttmpos);
    });
}

QStringList cliConf::getMensagensTeclado(int32_t menttipo)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getMensagensTeclado(menttipo); });
}

// --- PWX7 keyboard layouts

void cliConf::inserirLayoutMacroPWX7(int32_t ltmsoid, QString ltmsnome, QString ltmloglogin)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro inserirLayoutMacroPWX7"),
           [&](dados &bd) { bd.inserirLayoutMacroPWX7(ltmsoid, ltmsnome, ltmloglogin); });
}

// Stores one key of a layout; ltmdltmsoid ties it to the ltmsoid given to inserirLayoutMacroPWX7.
// The key number and the macro number follow each other and share a type, so their order has to be
// kept.
void cliConf::inserirDetalheMacroPWX7(int32_t ltmdltmsoid, int32_t ltmdnr_tecla,
                                      int32_t ltmdnr_macro, QString ltmdtexto)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "inserirDetalheMacroPWX7");
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro inserirDetalheMacroPWX7"), [&](dados &bd) {
        bd.inserirDetalheMacroPWX7(ltmdltmsoid, ltmdnr_tecla, ltmdnr_macro, ltmdtexto);
    });
}

// Takes no id, so it cannot be aimed at one layout, while apagarDetalheMacroPWX7 names the layout
// whose details go. Neither method calls the other here; a caller that replaces layouts and
// details together makes both calls.
void cliConf::apagarLayoutMacroPWX7()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro apagarLayoutMacroPWX7"),
           [](dados &bd) { bd.apagarLayoutMacroPWX7(); });
}

void cliConf::apagarDetalheMacroPWX7(int32_t ltmdltmsoid)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "apagarDetalheMacroPWX7");
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro apagarDetalheMacroPWX7"),
           [&](dados &bd) { bd.apagarDetalheMacroPWX7(ltmdltmsoid); });
}

QList<QStringList> cliConf::getLayoutMacroPWX7()
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getLayoutMacroPWX7");
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getLayoutMacroPWX7"),
                  [](dados &bd) { return bd.getLayoutMacroPWX7(); });
}

QList<QStringList> cliConf::getDetalheMacroPWX7(int32_t idLayout)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "getDetalheMacroPWX7");
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getDetalheMacroPWX7"),
                  [&](dados &bd) { return bd.getDetalheMacroPWX7(idLayout); });
}

// Bulk form of inserirLayoutMacroPWX7: the columns travel as parallel lists in a single store call
// instead of one call for each layout. Index i has to mean the same layout in all three lists, and
// their sizes are not compared here.
void cliConf::carregarLayoutsMacroPWX7(const QList<uint32_t> &ltmsoid, const QStringList &ltmsnome,
                                       const QStringList &ltmloglogin)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "criarMacro_PWX7");
    // The title is the one inserirLayoutMacroPWX7 uses. Since mostrarErro joins texts by title
    // while a transaction is open, failures of the single and the bulk form end up in the same
    // box.
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro inserirLayoutMacroPWX7"),
           [&](dados &bd) { bd.carregarLayoutsMacroPWX7(ltmsoid, ltmsnome, ltmloglogin); });
}

// Bulk form of inserirDetalheMacroPWX7, with the numbers given as text and not converted here. The
// four lists are parallel: entry i of each one describes the same key.
void cliConf::carregarDetalheMacroPWX7(const QStringList &ltmdltmsoid,
                                       const QStringList &ltmdnr_tecla,
                                       const QStringList &ltmdnr_macro,
                                       const QStringList &ltmdtexto)
{
    VELTO_LOG(SDebug::BancoDeDados, " %s\n", "carregarDetalheMacroPWX7");
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro inserirDetalheMacroPWX7"), [&](dados &bd) {
        bd.carregarDetalheMacroPWX7(ltmdltmsoid, ltmdnr_tecla, ltmdnr_macro, ltmdtexto);
    });
}

// --- embedded actions, KRV410 embedded actions and their layouts, command groups, reports

void cliConf::insAcaoEmbarcada(uint32_t acemoid, const QString &acemnome, const QString &acemlogin)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insAcaoEmbarcada(acemoid, acemnome, acemlogin); });
}

void cliConf::limparAcaoEmbarcada()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparAcaoEmbarcada(); });
}

QList<QStringList> cliConf::getAcaoEmbarcada()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getAcaoEmbarcada(); });
}

QStringList cliConf::getAcaoEmbarcada(uint32_t acemoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAcaoEmbarcada(acemoid); });
}

// The first id is that of the layout, lamlaemoid, and the second that of the action, aemoid. Both
// are uint32_t, so swapping them compiles and would tie the wrong records together.
void cliConf::insAcaoEmbarcadaKRV410(uint32_t lamlaemoid, uint32_t aemoid, const QString &aemnome,
                                     uint16_t aemtempo, const QString &aemcondicao,
                                     const QString &aemacao)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "insAcaoEmbarcadaKRV410");
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insAcaoEmbarcadaKRV410(lamlaemoid, aemoid, aemnome, aemtempo, aemcondicao, aemacao);
    });
}

void cliConf::limparAcaoEmbarcadaKRV410()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparAcaoEmbarcadaKRV410(); });
}

QList<QStringList> cliConf::getAcaoEmbarcadaKRV410()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getAcaoEmbarcadaKRV410(); });
}

QStringList cliConf::getAcaoEmbarcadaKRV410(uint32_t aemoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getAcaoEmbarcadaKRV410(aemoid); });
}

void cliConf::insLayoutAcaoEmbarcadaKRV410(uint32_t laemoid, const QString &laemnome)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "insLayoutAcaoEmbarcadaKRV410");
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insLayoutAcaoEmbarcadaKRV410(laemoid, laemnome); });
}

// The store's method is spelled excluirLayoutAcaoEmbarcadaKRV410, without the final O. The log
// line carries the spelling used here, which is the one to search a log for.
void cliConf::exlcuirLayoutAcaoEmbarcadaKRV410O(uint32_t laemoid)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "exlcuirLayoutAcaoEmbarcadaKRV410O");
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.excluirLayoutAcaoEmbarcadaKRV410(laemoid); });
}

void cliConf::limparLayoutAcaoEmbarcadaKRV410()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLayoutAcaoEmbarcadaKRV410(); });
}

// Runs a different store call from limparLayoutAcaoEmbarcadaKRV410 just above, in spite of the
// near name. Neither includes the other here, so the two must not be exchanged, and a caller that
// needs both makes both calls.
void cliConf::limparLayoutAcaoKRV410()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLayoutAcaoKRV410(); });
}

QList<QStringList> cliConf::getLayoutAcaoEmbarcadaKRV410()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getLayoutAcaoEmbarcadaKRV410(); });
}

// Takes the layout's id, the laemoid given to insLayoutAcaoEmbarcadaKRV410, and not the id of an
// action; getAcaoEmbarcadaKRV410 is the one that looks up by aemoid.
QList<QStringList> cliConf::getLayoutAcaoEmbarcadaDetalheKRV410(uint32_t laemoid)
{
    return naLoja(TITULO_ERRO,
                  [&](dados &bd) { return bd.getLayoutAcaoEmbarcadaDetalheKRV410(laemoid); });
}

void cliConf::insGrupoComando(uint32_t grcooid, const QString &grconome,
                              const QString &grcoconfiguracao)
{
    naLoja(TITULO_ERRO,
           [&](dados &bd) { bd.insGrupoComando(grcooid, grconome, grcoconfiguracao); });
}

void cliConf::limparGrupoComando()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparGrupoComando(); });
}

QList<QStringList> cliConf::getGrupoComando()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getGrupoComando(); });
}

QVector<stEntradaLista> cliConf::getEntradasGruposComando()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getEntradasGruposComando(); });
}

QStringList cliConf::getGrupoComando(uint32_t grcooid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getGrupoComando(grcooid); });
}

uint32_t cliConf::getGrupoComandoUltimo()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getGrupoComandoUltimo(); });
}

// The values go to the store by position, several of them neighbouring strings or integers of
// different widths. A new argument has to be put at the same place here and in the store's
// insRelatorio.
void cliConf::insRelatorio(uint32_t reloid, const QString &relnome, const QString &relparametros,
                           const QString &relicone, uint8_t reltipo, uint32_t relmenu,
                           uint16_t relcomando, const QString &reldispositivos, int32_t equipamento)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insRelatorio(reloid, relnome, relparametros, relicone, reltipo, relmenu, relcomando,
                        reldispositivos, equipamento);
    });
}

QList<QStringList> cliConf::getRelatorios()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getRelatorios(); });
}

QStringList cliConf::getRelatorio(uint32_t reloid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getRelatorio(reloid); });
}

// --- operator logins, their vehicles and the managing company's vehicles

void cliConf::insLogin(uint32_t logoid, const QString &loglogin, const QString &lognome,
                       const QString &logemail, const QString &logsenha,
                       uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
                       uint64_t logpermissao_especial)
{
    // The fields are gathered into one dadosLogin because the store takes the record whole, while
    // atuLogin passes its fields one by one. The three permission masks are 64-bit values of the
    // same type and have to keep the order viewing, command, special.
    const dadosLogin login(logoid, loglogin, lognome, logemail, logsenha, logpermissao_visualizacao,
                           logpermissao_comando, logpermissao_especial);
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insLogin(login); });
}

// Only the login itself is removed by this call; the vehicles tied to it have a removal of their
// own in remLogin_veiculo.
void cliConf::remLogin(uint32_t logoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remLogin(logoid); });
}

// loglogin is not among the arguments, so an update cannot carry a new login name; that is given
// only through insLogin.
void cliConf::atuLogin(uint32_t logoid, const QString &lognome, const QString &logemail,
                       const QString &logsenha, uint64_t logpermissao_visualizacao,
                       uint64_t logpermissao_comando, uint64_t logpermissao_especial)
{
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.atuLogin(logoid, lognome, logemail, logsenha, logpermissao_visualizacao,
                    logpermissao_comando, logpermissao_especial);
    });
}

void cliConf::limparLogins()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLogins(); });
}

QList<QStringList> cliConf::getLogins()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getLogins(); });
}

dadosLogin cliConf::getLogin(uint32_t logoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLogin(logoid); });
}

void cliConf::insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insLogin_veiculo(logvlogoid, logvveioid); });
}

// Takes the login alone, although insLogin_veiculo stores a pair of login and vehicle. One vehicle
// cannot be named for removal here, so changing a login's set means removing by login and
// inserting the pairs that stay.
void cliConf::remLogin_veiculo(uint32_t logvlogoid)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.remLogin_veiculo(logvlogoid); });
}

void cliConf::limparLogin_veiculo()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparLogin_veiculo(); });
}

QStringList cliConf::getLogin_veiculo(uint32_t logvlogoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLogin_veiculo(logvlogoid); });
}

QList<QStringList> cliConf::getLoginVeiculosFora(uint32_t logvlogoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLoginVeiculosFora(logvlogoid); });
}

QList<QStringList> cliConf::getLoginVeiculosDentro(uint32_t logvlogoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getLoginVeiculosDentro(logvlogoid); });
}

void cliConf::insVeiculoGerenciadora(uint32_t veigoid, const QString &veigplaca,
                                     const QString &veigclinome)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insVeiculoGerenciadora"),
           [&](dados &bd) { bd.insVeiculoGerenciadora(veigoid, veigplaca, veigclinome); });
}

void cliConf::limparVeiculoGerenciadora()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparVeiculoGerenciadora"),
           [](dados &bd) { bd.limparVeiculoGerenciadora(); });
}

// --- drivers, branches and driver groups

void cliConf::insMotorista(uint32_t motoid, const QString &motonome, const QString &mototp_cnh,
                           const QString &motodt_admissao, const QString &mototp_moto,
                           const QString &mototp_tipo, const QString &filinome, uint32_t motoclioid,
                           uint32_t motologin, uint32_t motogenerico,
                           const QString &motodt_invalidacao, const QString &mototp_doc,
                           const QString &moto_doc)
{
    VELTO_LOG(SDebug::Testes, " %s\n", "insMotorista");
    // The driver carries the branch by name, in filinome, while insFilial stores a branch under
    // filioid and validaMotorista asks for that id. A caller therefore needs both forms at hand,
    // and the three ids after filinome have to keep the order client, login, generic flag.
    naLoja(TITULO_ERRO, [&](dados &bd) {
        bd.insMotorista(motoid, motonome, mototp_cnh, motodt_admissao, mototp_moto, mototp_tipo,
                        filinome, motoclioid, motologin, motogenerico, motodt_invalidacao,
                        mototp_doc, moto_doc);
    });
}

void cliConf::limparMotoristas()
{
    naLoja(TITULO_ERRO, [](dados &bd) { bd.limparMotoristas(); });
}

// Passes semCaixa the method's name where limparMotoristas gives naLoja a title. Nothing is
// returned, so the caller cannot tell from this call whether the driver was removed.
void cliConf::apagaMotorista(uint32_t motoid)
{
    semCaixa("cliConf::apagaMotorista", [&](dados &bd) { bd.apagaMotorista(motoid); });
}

QList<QStringList> cliConf::getMotoristas(bool somenteValidos)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getMotoristas(somenteValidos); });
}

QList<QStringList> cliConf::getMotoristasLoginCache()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getMotoristasLoginCache(); });
}

QString cliConf::getNomeMotorista(int32_t motoid)
{
    return naLoja(TITULO_ERRO, [&](dados &bd) { return bd.getNomeMotorista(motoid); });
}

// Both ids are int32_t: the driver's login comes first and the vehicle second, and a swapped call
// would compile and look up another driver.
QString cliConf::getNomeMotoristaBylogin(int32_t motologin, int32_t veioid)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro ao recuperar o nome do motorista"),
                  [&](dados &bd) { return bd.getNomeMotoristaBylogin(motologin, veioid); });
}

// The list alone may not tell a check that found nothing from one that never ran, so ok reports
// that apart. It may be null when the caller does not care; the store receives the same pointer
// and can set it in its turn.
QStringList cliConf::validaMotorista(const QString &moto_doc, const QString &mototp_doc,
                                     uint32_t motologin, uint32_t motoid, uint32_t filioid,
                                     bool *ok)
{
    // Has to come before the store call. Without a store the lambda has no dados to work on and ok
    // stays false; with one it starts as true, and what the store writes afterwards stands. Set
    // after the call, it would overwrite the store's answer.
    if (ok)
        *ok = m_bd != nullptr;
    return semCaixa("cliConf::validaMotorista", [&](dados &bd) {
        return bd.validaMotorista(moto_doc, mototp_doc, motologin, motoid, filioid, ok);
    });
}

void cliConf::insFilial(uint32_t filioid, const QString &filinome, uint32_t filiclioid)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insFilial"),
           [&](dados &bd) { bd.insFilial(filioid, filinome, filiclioid); });
}

void cliConf::limparFiliais()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparFiliais"),
           [](dados &bd) { bd.limparFiliais(); });
}

QList<QStringList> cliConf::getFiliais(int32_t motoid)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getFiliais"),
                  [&](dados &bd) { return bd.getFiliais(motoid); });
}

void cliConf::insGrupoMotorista(uint32_t mogroid, const QString &mogrnome, uint32_t mogrclioid,
                                uint32_t mogrexcluido)
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro insGrupoMotorista"),
           [&](dados &bd) { bd.insGrupoMotorista(mogroid, mogrnome, mogrclioid, mogrexcluido); });
}

void cliConf::limparGrupoMotorista()
{
    naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro limparGrupoMotorista"),
           [](dados &bd) { bd.limparGrupoMotorista(); });
}

QList<QStringList> cliConf::getGrupoMotorista()
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotorista"),
                  [](dados &bd) { return bd.getGrupoMotorista(); });
}

// Shares its title with getGrupoMotorista, the paged overload below and getClienteGrupoMotorista.
// While a transaction is open, mostrarErro gathers texts under one title, so failures of these
// four reads come out in one box, with a repeated text said once.
QVector<stEntradaLista> cliConf::getEntradasGruposMotorista()
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotorista"),
                  [](dados &bd) { return bd.getEntradasGruposMotorista(); });
}

// Paged overload: depoisDe is the caller's own variable, handed on by reference as in
// getNomesAreas, and has to be kept unchanged between one page and the next.
QVector<stEntradaLista> cliConf::getEntradasGruposMotorista(qint64 &depoisDe, int quantidade)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotorista"),
                  [&](dados &bd) { return bd.getEntradasGruposMotorista(depoisDe, quantidade); });
}

QList<QStringList> cliConf::getGrupoMotoristaFilioid(uint32_t filioid)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotoristaFilioid"),
                  [&](dados &bd) { return bd.getGrupoMotoristaFilioid(filioid); });
}

QList<QStringList> cliConf::getGrupoMotoristaClioid(uint32_t mogrclioid)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotoristaClioid"),
                  [&](dados &bd) { return bd.getGrupoMotoristaClioid(mogrclioid); });
}

uint32_t cliConf::getClienteGrupoMotorista(uint32_t mogroid)
{
    return naLoja(QT_TRANSLATE_NOOP("cliConf", "Erro getGrupoMotorista"),
                  [&](dados &bd) { return bd.getClienteGrupoMotorista(mogroid); });
}

// Uses semCaixa, unlike the other readers of driver groups, which give naLoja a title.
// comExcluidos is passed on as a number, next to an id of the same type, so the order of the two
// matters.
QString cliConf::getNomeGrupoMotorista(int32_t mogroid, int32_t comExcluidos)
{
    return semCaixa("cliConf::getNomeGrupoMotorista",
                    [&](dados &bd) { return bd.getNomeGrupoMotorista(mogroid, comExcluidos); });
}

// --- holidays, justifications, driving-time macro types, time zones and languages

void cliConf::insFeriado(const QString &feroid, const QString &ferfegoid, const QString &fernome,
                         const QString &ferdt_feriado)
{
    // The date is stored as the text received, without a check here. It is read back by
    // dataFeriado, so "25/12/2024" takes the quick path, and a text in another layout is accepted
    // now and shows up only later as an invalid date.
    naLoja(TITULO_ERRO,
           [&](dados &bd) { bd.insFeriado(feroid, ferfegoid, fernome, ferdt_feriado); });
}

void cliConf::insGrupoFeriado(const QString &fegoid, const QString &fegdescricao)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insGrupoFeriado(fegoid, fegdescricao); });
}

// Turns the store's rows, id and description, into a map. The result is ordered by id, whatever
// order the store used.
QMap<int, QString> cliConf::getGruposFeriado()
{
    const QList<QStringList> linhas
        = semCaixa("cliConf::getGruposFeriado", [](dados &bd) { return bd.getGruposFeriado(); });
    QMap<int, QString> grupos;
    // QMap::insert replaces the value of a key already there, so of two rows with the same id the
    // last one stays. An id that is not a number becomes 0, and rows of that kind would share a
    // single entry.
    for (const QStringList &linha : linhas)
        grupos.insert(linha.value(0).toInt(), linha.value(1));
    return grupos;
}

// Gives back the store's entries directly, without the map built by getGruposFeriado, so their
// order and any repeated id remain as the store delivers them.
QVector<stEntradaLista> cliConf::getEntradasGruposFeriado(qint64 &depoisDe, int quantidade)
{
    return semCaixa("cliConf::getGruposFeriado",
                    [&](dados &bd) { return bd.getEntradasGruposFeriado(depoisDe, quantidade); });
}

// Reads all the holidays of a group at once and converts them row by row, keeping the store's
// order. A row whose date cannot be read is kept with an invalid date rather than left out, so the
// list is as long as the store's answer.
QList<stFeriado> cliConf::getFeriadosByGrupo(int32_t ferfegoid)
{
    const QList<QStringList> linhas = semCaixa(
        "cliConf::getFeriadosByGrupo", [&](dados &bd) { return bd.getFeriadosByGrupo(ferfegoid); });
    QList<stFeriado> feriados;
    feriados.reserve(linhas.size());
    for (const QStringList &linha : linhas)
        feriados.append(feriadoDaLinha(linha));
    return feriados;
}

// Paged form of the reader above. depoisDe is an int64_t here, while the other paged readers take
// a qint64; on platforms where these are distinct types, a variable of one does not bind to a
// reference to the other.
QList<stFeriado> cliConf::getFeriadosByGrupo(int32_t ferfegoid, int64_t &depoisDe, int quantidade)
{
    const QList<QStringList> linhas = semCaixa("cliConf::getFeriadosByGrupo", [&](dados &bd) {
        return bd.getFeriadosByGrupo(ferfegoid, depoisDe, quantidade);
    });
    QList<stFeriado> feriados;
    feriados.reserve(linhas.size());
    for (const QStringList &linha : linhas)
        feriados.append(feriadoDaLinha(linha));
    // The place for the next page is taken from the fourth column of the last row: rows holding 7,
    // 9 and 12 there leave depoisDe at 12. This relies on the store giving the rows in the order
    // of that column. An empty page must not touch the variable, both because last() needs a row
    // and because the place reached would be lost. A row without the column would give 0 and send
    // the caller back to the start.
    if (!linhas.isEmpty())
        depoisDe = linhas.last().value(3).toLongLong();
    return feriados;
}

// Puts groups and holidays together with one read for the groups and one more for each group, so
// 12 groups cost 13 store calls, all made before the method returns.
QList<stTabelaFeriado> cliConf::getTabelasFeriado()
{
    const QList<QStringList> grupos
        = semCaixa("cliConf::getTabelasFeriado", [](dados &bd) { return bd.getGruposFeriado(); });
    QList<stTabelaFeriado> tabelas;
    tabelas.reserve(grupos.size());
    for (const QStringList &grupo : grupos) {
        stTabelaFeriado tabela;
        // Must be set before the holidays are read below, since it is the key of that read. A
        // group id that is not a number becomes 0, and the holidays of group 0 would then be asked
        // for.
        tabela.id = grupo.value(0).toInt();
        tabela.descricao = grupo.value(1);
        // Picks the overload without a cursor, so the whole group is loaded. A group with no
        // holidays still gets its table, with an empty list.
        tabela.feriados = getFeriadosByGrupo(tabela.id);
        tabelas.append(tabela);
    }
    return tabelas;
}

void cliConf::insJustificativas(QVariantList ids, QVariantList nomes)
{
    // Both steps share one naLoja call and so one title, and the new set replaces the old one
    // instead of adding to it.
    naLoja(TITULO_ERRO, [&](dados &bd) {
        // Clearing has to come first; after the insert it would wipe the rows just written. It
        // also runs when the lists are empty, so passing empty lists is a way to clear the table.
        bd.limparJustificativas();
        bd.insJustificativas(ids, nomes);
    });
}

QList<stJustificativa> cliConf::getJustificativas()
{
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getJustificativas(); });
}

void cliConf::insTipoTempoDirecao(const QString &tmttoid, const QString &tmttdescricao)
{
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insTipoTempoDirecao(tmttoid, tmttdescricao); });
}

QList<QStringList> cliConf::getTiposTempoDirecao()
{
    VELTO_LOG(SDebug::Metodos, "getTiposTempoDirecao() ");
    return naLoja(TITULO_ERRO, [](dados &bd) { return bd.getTiposTempoDirecao(); });
}

QTimeZone cliConf::getTimeZoneSistema()
{
    // The toggle chooses between the zone of the machine and a fixed one. With timeZone on, a
    // machine set to Europe/Lisbon asks the store for that id; with it off, every machine asks for
    // America/Sao_Paulo whatever its own setting. Qt gives the system id as bytes, hence the
    // conversion to QString.
    const QString id = m_featureToggles.timeZone
                           ? QString::fromLatin1(QTimeZone::systemTimeZoneId())
                           : QStringLiteral("America/Sao_Paulo");
    // The zone comes from the store's getTimeZoneById and is not built from the id here, so the
    // result depends on what the store answers for that id. Test isValid() before using it in a
    // conversion.
    return semCaixa("cliConf::getTimeZoneSistema",
                    [&](dados &bd) { return bd.getTimeZoneById(id); });
}

QList<QTimeZone> cliConf::getListTimezone()
{
    return semCaixa("cliConf::getListTimezone", [](dados &bd) { return bd.getListTimezone(); });
}

void cliConf::insIdioma(uint16_t idioid, QString locale, QString nome)
{
    // The record is built before the store call and lives until the method ends, so the lambda can
    // safely hold it by reference.
    const stIdioma idioma(idioid, locale, nome);
    naLoja(TITULO_ERRO, [&](dados &bd) { bd.insIdioma(idioma); });
}

// The two language readers give semCaixa their names, while insIdioma gives naLoja a title: only
// the write asks for a titled error.
QList<stIdioma> cliConf::getListaIdiomas()
{
    return semCaixa("cliConf::getListaIdiomas", [](dados &bd) { return bd.getListaIdiomas(); });
}

stIdioma cliConf::getIdiomaById(uint16_t idioid)
{
    return semCaixa("cliConf::getIdiomaById", [&](dados &bd) { return bd.getIdiomaById(idioid); });
}
