#pragma once

#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"

#include "dadosareacircular.h"
#include "dadosareaqzt.h"
#include "dadospontoreferencia.h"
#include "stidioma.h"
#include "stjustificativa.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

class cliConf;
class QSqlQuery;

// The session's SQL store: an SQLite database that lives only in memory, on a connection of
// its own. Operations never throw and return no status: every failure is appended to an
// error text that the caller takes with getErro() after each call.
class dados : public QObject
{
    Q_OBJECT

public:
    explicit dados(cliConf *dono, QObject *parent = nullptr);
    ~dados() override;

    dados(const dados &) = delete;
    dados &operator=(const dados &) = delete;

    // --- store object, connection and transactions
    QString getErro();
    QString getNomeBase() const;
    // Each store has a connection of its own, removed with the store.
    QString getNomeConexao() const;
    void openSqliteTransaction();
    void commitSqliteTransaction();
    void apagarTabela(const QString &tabela);
    void limparTabela(const QString &tabela);
    void removerTabelas();

    // --- schema
    void criarIndices();

    // --- clients and vehicles
    void insCliente(const dadosCliente &cliente);
    void insVeiculo(const dadosVeiculo &veiculo);
    void remVeiculo(uint32_t veioid);
    void remTodosVeiculos();
    void remCliente(uint32_t clioid);
    void atuCorIcone(uint8_t cor, uint32_t veioid);

    // --- last positions
    void insVeiculo_posicao(const dadosVeiculo_posicao &posicao);
    void insVeiculo_posicao_carga_inicial(const QList<dadosVeiculo_posicao> &posicoes);

    // --- time zones and KB70 layouts
    void insTimezonesSuportados();
    void insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado);

    // --- registrations: routes, areas, points, lookups, catalogue
    // Reference points, routes and route points arrive in chunks of thousands of rows: their
    // inserts keep one prepared statement per store, and a caller that loads a chunk brackets
    // it with openSqliteTransaction and commitSqliteTransaction. Lists described "with a name
    // row" start with the column names, which callers skip.

    // Routes, and the points of the one route last asked for (the point table has no route id).
    void insRota(uint32_t rotoid, const QString &rotnome, uint32_t rotraio,
                 uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString &rotlogin);
    void insPontoRota(uint16_t ponindice, const QString &ponnome, uint32_t ponraio,
                      double ponlatitude, double ponlongitude);
    void limparRotas();
    void limparPontosRota();
    QList<QStringList> getRotas(); // with a name row
    // Coordinates as fixed-point text with 102 decimals, the points by descending index.
    QList<QStringList> getPontosRota();
    // A route that is not stored gives the row: id, "[excluído]", "0", "0", "0", "[login]".
    QStringList getRota(uint32_t rotoid);

    // Polygon areas, and the vertices of the one area last asked for.
    void insArea(uint32_t areoid, const QString &arenome, uint16_t arequantpontos,
                 const QString &arelogin, const QString &aredt_alteracao, uint8_t areregra,
                 uint32_t areclasse);
    void insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    void limparAreas();
    void limparPontosArea();
    QList<QStringList> getAreas(); // with a name row
    QList<QStringList> getPontosArea();
    // An area that is not stored gives the row: id, "[excluído]", "0", "[login]".
    QStringList getArea(uint32_t areoid);

    // Reference points (a stored poreoid is replaced) and point-group layouts.
    void insPontoReferencia(const dadosPontoReferencia &ponto);
    void remPontoReferencia(uint32_t poreoid);
    void limparPontosReferencia();
    QList<QStringList> getPontosReferenciaEmb(); // with a name row
    // By name; at most 600 points when limitado.
    QList<dadosPontoReferencia> getPontosReferencia(bool somenteEmbarcados, bool limitado);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    bool existePontosReferenciaEmb();
    // ids and nomes are pairs: lists of different lengths store nothing and are reported.
    void insLayoutGrupoPonto(const QList<uint32_t> &ids, const QStringList &nomes);
    void limparLayoutGrupoPonto();
    QList<QStringList> getLayoutGrupoPonto();
    QStringList getLayoutGrupoPonto(uint32_t lgpoid);

    // QZT areas, circular areas, QZT audio messages and points embedded in QZT equipment.
    void insAreaQzt(const dadosAreaQzt &area);
    void remAreaQzt(uint32_t areqztoid);
    void limparAreasQzt();
    QList<dadosAreaQzt> getAreasQzt();
    dadosAreaQzt getAreaQzt(uint32_t areqztoid);
    void insAreaCircular(const dadosAreaCircular &area);
    void limparAreasCircular();
    QList<dadosAreaCircular> getAreasCircular();
    void insAudioQzt(uint16_t mesgoid, const QString &mesgnome);
    void limparAudioQzt();
    QList<QStringList> getAudioQzt();
    void insPontoReferenciaEmbarcadoQzt(uint16_t lgpdporeoid, const QString &porenome);
    void limparPontosReferenciaEmbarcadosQzt();
    QList<QStringList> getPontosReferenciaEmbarcadosQzt();

    // Holidays and holiday groups (ids as the server's texts), justifications, time zones and
    // languages.
    void insFeriado(const QString &feroid, const QString &ferfegoid, const QString &fernome,
                    const QString &ferdt_feriado);
    void insGrupoFeriado(const QString &fegoid, const QString &fegdescricao);
    QList<QStringList> getGruposFeriado();
    QList<QStringList> getFeriadosByGrupo(int32_t ferfegoid);
    // ids and textos are pairs: lists of different lengths store nothing and are reported.
    void insJustificativas(const QVariantList &ids, const QVariantList &textos);
    void limparJustificativas();
    QList<stJustificativa> getJustificativas();
    QTimeZone getTimeZoneById(const QString &tznome);
    QList<QTimeZone> getListTimezone();
    void insIdioma(const stIdioma &idioma);
    // Ids 0 and 1 are never listed.
    QList<stIdioma> getListaIdiomas();
    stIdioma getIdiomaById(uint16_t idioid);

    // Terminal messages (menttipo 0 KB60, 1 VLQR, 2 KB70; -1 reads every model), the report
    // catalogue, command groups and embedded actions.
    void insMensagem_teclado(const QString &mentmensagem, int32_t menttipo);
    void limparMensagem_teclado(int32_t menttipo);
    QStringList getMensagensTeclado(int32_t menttipo);
    void insRelatorio(uint32_t reloid, const QString &relnome, const QString &relparametros,
                      const QString &relicone, uint8_t reltipo, uint32_t relmenu,
                      uint16_t relcomando, const QString &reldispositivos, int32_t equipamento);
    QList<QStringList> getRelatorios();
    QStringList getRelatorio(uint32_t reloid);
    void insGrupoComando(uint32_t grcooid, const QString &grconome,
                         const QString &grcoconfiguracao);
    void limparGrupoComando();
    QList<QStringList> getGrupoComando();
    QStringList getGrupoComando(uint32_t grcooid);
    // Always 0: the command-group request asks for every group, and its answer replaces the
    // whole table.
    uint32_t getGrupoComandoUltimo();
    void insAcaoEmbarcada(uint32_t acemoid, const QString &acemnome, const QString &acemlogin);
    void limparAcaoEmbarcada();
    QList<QStringList> getAcaoEmbarcada();
    QStringList getAcaoEmbarcada(uint32_t acemoid);

private:
    void anexarErro(const QString &mensagem, const QString &detalhes);
    // The messages are untranslated sources (QT_TRANSLATE_NOOP, context "dados"), translated
    // only when a failure is appended: the bulk loads run these thousands of times.
    bool executar(QSqlQuery &query, const char *mensagemErro);
    QSqlQuery *consultaPreparada(std::unique_ptr<QSqlQuery> &cache, const QString &sql,
                                 const char *mensagemErro);
    void descartarConsultasPreparadas();
    // The named placeholders of a statement, in the order they appear in it.
    static QVector<QString> marcadores(const QString &sql);

    // --- schema creation, in the order the constructor runs it
    void criarTabelas();
    void popularTabelas();
    QString executarCriacao(const QString &sql);
    void criarTabela(const char *passo, const QString &tabela, const QString &sql);
    bool existeTabela(const char *passo, const QString &tabela, const QString &nomeNoErro,
                      const QString &erroSql);
    void verificarColunaVideovigilancia();
    void criarTabelaTimeZone();
    void criarTabelaCliente();
    void criarTabelaVeiculo();
    void criarTabelaVeiculo_posicao();
    void criarTabelaAtuador();
    void criarTabelaRelatorio_posicoes();
    void criarTabelaEvento();
    void criarTabelaEvento_veiculo();
    void criarTabelaRota();
    void criarTabelaPontosRota();
    void criarTabelaArea();
    void criarTabelaPontosArea();
    void criarTabelaOcorrencia();
    void criarTabelaPontoReferencia();
    void criarTabelaLogin();
    void criarTabelaLogin_veiculo();
    void criarTabelaMensagem_teclado();
    void criarTabelaRelatorio();
    void criarTabelaGrupoComando();
    void criarTabelaAcaoEmbarcada();
    void criarTabelasKb70();
    void criarTabelasAcaoEmbarcadaKRV410();
    void criarTabelaMotorista();
    void criarTabelaAreaQzt();
    void criarTabelaLayoutGrupoPonto();
    void criarTabelaFilial();
    void criarTabelaGrupoMotorista();
    void criarTabelaAudioQzt();
    void criarTabelaPontosReferenciaEmbarcadosQzt();
    void criarTabelaVeiculoGerenciadora();
    void criarTabelaSequenciaMacroKb70();
    void criarTabelaMacroPWX7();
    void criarTabelaObrigacaoFinanceira();
    void criarTabelaFeriados();
    void criarTabelaAreaCircular();
    void criarTabelaIdioma();
    void criarTabelaJustificativa();

    // --- positions
    void vincularPosicao(QSqlQuery &query, const dadosVeiculo_posicao &posicao) const;

    QString m_erro;
    QString m_nomeBase;
    QString m_nomeConexao;
    QSqlDatabase m_db;
    cliConf *m_dono = nullptr;
    // Statements of the bulk loads, prepared once per store and re-bound per row.
    std::unique_ptr<QSqlQuery> m_insVeiculo;
    std::unique_ptr<QSqlQuery> m_insVeiculoPosicao;

private:
    // --- registrations: routes, areas, points, lookups, catalogue
    using ValoresSql = std::initializer_list<std::pair<const char *, QVariant>>;

    // Prepares the statement, binds the values by name and runs it. A failure, of the prepare
    // or of the run, appends the message and the statement's own error text.
    bool executarSql(QSqlQuery &query, const QString &sql, ValoresSql valores,
                     const char *mensagemErro);
    // The same with a statement kept prepared for the bulk loads; it stays usable after a row
    // that failed.
    bool executarSqlGuardado(std::unique_ptr<QSqlQuery> &guardado, const QString &sql,
                             ValoresSql valores, const char *mensagemErro);
    void descartarConsultasCadastros();
    // The named columns of every row as texts, coordinates (colunasFixas) with 102 decimals.
    static QList<QStringList> linhasTexto(QSqlQuery &query, const QStringList &colunas,
                                          const QStringList &colunasFixas = {});
    // The named columns of every row, one row after the other, in one list.
    static QStringList textosEmLinha(QSqlQuery &query, const QStringList &colunas);
    static QString textoFixo102(double valor);
    // An empty text is stored as an empty text, never as NULL.
    static QVariant textoSql(const QString &texto);

    std::unique_ptr<QSqlQuery> m_insRota;
    std::unique_ptr<QSqlQuery> m_insPontoRota;
    std::unique_ptr<QSqlQuery> m_insPontoReferencia;
};
