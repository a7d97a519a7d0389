#pragma once

#include "dadoscliente.h"
#include "dadosveiculo.h"
#include "dadosveiculo_posicao.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class ComandoSqlite;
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

private:
    void anexarErro(const QString &mensagem, const QString &detalhes);
    // The messages are untranslated sources (QT_TRANSLATE_NOOP, context "dados"), translated
    // only when a failure is appended: the bulk loads run these thousands of times.
    bool executar(QSqlQuery &query, const char *mensagemErro);
    bool executar(ComandoSqlite &comando, const char *mensagemErro);
    ComandoSqlite *comandoPreparado(std::unique_ptr<ComandoSqlite> &cache, const QString &sql,
                                    const char *mensagemErro);
    void descartarConsultasPreparadas();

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
    void vincularPosicao(ComandoSqlite &comando, const dadosVeiculo_posicao &posicao) const;

    QString m_erro;
    QString m_nomeBase;
    QString m_nomeConexao;
    QSqlDatabase m_db;
    cliConf *m_dono = nullptr;
    // Statements of the bulk loads, prepared once per store and re-bound per row.
    std::unique_ptr<ComandoSqlite> m_insVeiculo;
    std::unique_ptr<ComandoSqlite> m_insVeiculoPosicao;
};
