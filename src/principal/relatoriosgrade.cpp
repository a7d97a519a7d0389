/*
 * Builds the table models of five small reports from the lists that an answer or the store
 * delivered. Each builder hands over the column titles, a row count and a function that makes one
 * row's cells on demand. That function holds its own copies of the lists it reads, so the caller's
 * may go once the builder returns. Plates and converted dates are worked out through the session
 * only when a row is made, so the session is kept as a plain pointer.
 */
#include "principal/relatoriosgrade.h"

#include "dados/dadosveiculo.h"
#include "sessao/cliconf.h"
#include "widgets/modelorelatorio.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below: the lookup goes by context and
// text, and a mismatch would give back the untranslated source text.
const char CONTEXTO[] = "frmMain";

QString titulo(const char *texto)
{
    return QCoreApplication::translate(CONTEXTO, texto);
}

// Keeps each row index inside all the parallel lists: sizes 5, 5 and 4 give 4 rows, and one empty
// list gives none. std::min needs at least one size here.
int menor(std::initializer_list<int> tamanhos)
{
    return std::min(tamanhos);
}

std::unique_ptr<modeloRelatorio> tabela(const QStringList &titulos, int linhas,
                                        modeloRelatorio::FonteLinha fonte)
{
    return std::make_unique<modeloRelatorio>(titulos, linhas, std::move(fonte));
}

// The plates a report's rows name. The rows are made as they are shown, printed or copied:
// the few a view shows look their vehicles up one by one, through the session's cache; once
// more are asked for (a print, a copy of the whole report), every plate is read at once
// rather than a query a vehicle.
class PlacasRelatorio
{
public:
    PlacasRelatorio(cliConf *sessao, const QList<uint32_t> &veioids)
        : m_sessao(sessao)
        , m_veioids(veioids)
    {}

    // Fetches plates singly until 200 different vehicles are cached; the next unknown one triggers
    // the bulk read. Repeated vehicles cost no further lookup: 1000 rows of 5 vehicles make 5.
    QString placa(uint32_t veioid)
    {
        const auto achada = m_placas.constFind(veioid);
        if (achada != m_placas.cend())
            return achada.value();
        // After the bulk read a miss is final: the cell stays blank instead of costing a query
        // each time the row is made.
        if (m_todas)
            return QString();
        if (m_placas.size() >= UMA_A_UMA) {
            m_placas = m_sessao->getPlacasVeiculos(m_veioids);
            m_todas = true;
            // The ids serve only the bulk read, which m_todas keeps from happening twice.
            m_veioids.clear();
            return m_placas.value(veioid);
        }
        const QString placa = m_sessao->getVeiculo(veioid).getPlaca();
        m_placas.insert(veioid, placa);
        return placa;
    }

private:
    // More than the rows a maximised window shows and the sample that sizes the columns.
    static constexpr int UMA_A_UMA = 200;

    cliConf *m_sessao;
    QList<uint32_t> m_veioids;
    QHash<uint32_t, QString> m_placas;
    bool m_todas = false;
};

} // namespace

std::unique_ptr<modeloRelatorio> relatoriosGrade::notas(const QStringList &notas,
                                                        const QStringList &datas,
                                                        const QStringList &logins)
{
    return tabela({titulo(QT_TRANSLATE_NOOP("frmMain", "Data")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Login")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Nota"))},
                  menor({notas.size(), datas.size(), logins.size()}),
                  [notas, datas, logins](int i) -> QStringList {
                      return {datas.at(i), logins.at(i), notas.at(i)};
                  });
}

std::unique_ptr<modeloRelatorio> relatoriosGrade::mensagens(const QStringList &datasEnvio,
                                                            const QStringList &mensagens,
                                                            const QStringList &origens)
{
    return tabela({titulo(QT_TRANSLATE_NOOP("frmMain", "Data Envio")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Mensagem")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Origem"))},
                  menor({datasEnvio.size(), mensagens.size(), origens.size()}),
                  [datasEnvio, mensagens, origens](int i) -> QStringList {
                      return {datasEnvio.at(i), mensagens.at(i), origens.at(i)};
                  });
}

std::unique_ptr<modeloRelatorio> relatoriosGrade::operacao(
    cliConf &conf, const QList<uint32_t> &veioids, const QStringList &loginsInicio,
    const QStringList &datasInicio, const QStringList &loginsFim, const QStringList &datasFim,
    const QList<uint32_t> &rotaoids, const QStringList &rotasNomes)
{
    // The route ids are not shown, yet a shorter list of them still cuts the rows.
    const int linhas
        = menor({veioids.size(), loginsInicio.size(), datasInicio.size(), loginsFim.size(),
                 datasFim.size(), rotaoids.size(), rotasNomes.size()});
    // Only the ids of rows that will exist are passed, so the bulk read leaves out vehicles past
    // the shortest list. Through the shared pointer, copies of the row function fill one cache,
    // and the const closure may call placa(), which changes it.
    const auto placas = std::make_shared<PlacasRelatorio>(&conf, veioids.mid(0, linhas));
    return tabela({titulo(QT_TRANSLATE_NOOP("frmMain", "Placa")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Login iní\u00AD"
                                                       "cio")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Data iní\u00AD"
                                                       "cio")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Login fim")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Data fim")),
                   titulo(QT_TRANSLATE_NOOP("frmMain", "Rota"))},
                  linhas,
                  [placas, veioids, loginsInicio, datasInicio, loginsFim, datasFim,
                   rotasNomes](int i) -> QStringList {
                      return {placas->placa(veioids.at(i)),
                              loginsInicio.at(i),
                              datasInicio.at(i),
                              loginsFim.at(i),
                              datasFim.at(i),
                              rotasNomes.at(i)};
                  });
}

std::unique_ptr<modeloRelatorio> relatoriosGrade::loginOnline(
    const cliConf &conf, const QList<uint32_t> &logoids, const QStringList &logins,
    const QStringList &ipsLocais, const QStringList &ipsConexao, const QStringList &datasConexao)
{
    const int linhas = menor(
        {logoids.size(), logins.size(), ipsLocais.size(), ipsConexao.size(), datasConexao.size()});
    const cliConf *sessao = &conf;
    return tabela(
        {titulo(QT_TRANSLATE_NOOP("frmMain", "Login")),
         titulo(QT_TRANSLATE_NOOP("frmMain", "Ip local")),
         titulo(QT_TRANSLATE_NOOP("frmMain", "Ip da conexão")),
         titulo(QT_TRANSLATE_NOOP("frmMain", "Data da conexão"))},
        linhas, [sessao, logins, ipsLocais, ipsConexao, datasConexao](int i) -> QStringList {
            const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
            // The format spans exactly 19 characters, and anything after it would make fromString
            // fail: "05/03/2024 14:07:09.123" is cut to "05/03/2024 14:07:09".
            const QString data = datasConexao.at(i).left(19);
            const QString convertida = sessao->converterDataHoraDoServidor(data, formato);
            // The UTC text is asked for the row's own date, as the server sent it and before
            // conversion, not for the present moment.
            const QString utc = sessao->getTextoUtcNaData(QDateTime::fromString(data, formato));
            return {logins.at(i), ipsLocais.at(i), ipsConexao.at(i),
                    convertida + QStringLiteral(" (") + utc + QLatin1Char(')')};
        });
}

std::unique_ptr<modeloRelatorio> relatoriosGrade::panicoTeste(const cliConf &conf,
                                                              const QList<QStringList> &linhas)
{
    // The order is at once that of the store's fields and of the titles below, so a column moved
    // in one must move in all. Campos is the count, 8.
    enum { Cliente, Placa, Data, Velocidade, Ignicao, Estado, Municipio, Rua, Campos };
    const QStringList titulos = {titulo(QT_TRANSLATE_NOOP("frmMain", "Cliente")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Placa")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Data Posição")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Velocidade")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Ignição")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Estado")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Município")),
                                 titulo(QT_TRANSLATE_NOOP("frmMain", "Rua"))};
    std::unique_ptr<modeloRelatorio> modelo;
    if (linhas.isEmpty()) {
        // With nothing to list, the table still has one row, holding only the message in its first
        // cell.
        modelo = tabela(titulos, 1, [](int) -> QStringList {
            return {
                titulo(QT_TRANSLATE_NOOP("frmMain", "Não há nenhum veículo em teste de pânico."))};
        });
    } else {
        const cliConf *sessao = &conf;
        modelo = tabela(titulos, linhas.size(), [sessao, linhas](int i) {
            QStringList campos = linhas.at(i);
            // Pads a short row with empty cells, so that the indexed reads and writes below stay
            // in range. The row is a copy; the captured list keeps the store's values.
            while (campos.size() < Campos)
                campos.append(QString());
            // A vehicle without a position date keeps an empty cell; there is nothing to convert.
            if (!campos.at(Data).isEmpty()) {
                campos[Data] = sessao->converterDataHoraDoServidor(
                    campos.at(Data), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            }
            // Anything but "1", an empty or padded field included, reads as ignition off.
            campos[Ignicao] = campos.at(Ignicao) == QLatin1String("1")
                                  ? titulo(QT_TRANSLATE_NOOP("frmMain", "Sim"))
                                  : titulo(QT_TRANSLATE_NOOP("frmMain", "Não"));
            return campos;
        });
    }
    // The first row white, the second grey, and so on; the titles white on grey.
    modelo->setFundos({QColor(Qt::white), QColor(0xE8, 0xE8, 0xE8)});
    modelo->setCoresCabecalho(QColor(0x80, 0x80, 0x80), QColor(Qt::white));
    modelo->centralizar({Velocidade, Ignicao, Estado});
    return modelo;
}
