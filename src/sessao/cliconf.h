#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "comum/stausencia.h"
#include "comum/stentradalista.h"
#include "comum/stentradaveiculo.h"
#include "comum/stferiado.h"
#include "comum/stfrase.h"
#include "comum/stidioma.h"
#include "comum/stjustificativa.h"
#include "comum/stmacroajustes.h"
#include "comum/sttabelaferiado.h"
#include "comum/stveiculokml.h"
#include "comum/stveiculolista.h"
#include "dados/conversordatahora.h"
#include "dados/dadosareacircular.h"
#include "dados/dadosareaqzt.h"
#include "dados/dadosatuador.h"
#include "dados/dadoscliente.h"
#include "dados/dadosevento.h"
#include "dados/dadoslayoutkb70.h"
#include "dados/dadoslayoutkb70menu.h"
#include "dados/dadoslogin.h"
#include "dados/dadosmacrokb70.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadospontoreferencia.h"
#include "dados/dadossequenciamacrokb70.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"
#include "sessao/stcomando.h"

class dados;

// The session and configuration model: one per process. It holds the connection settings,
// the login data, the values of the login answer, the settings read at start-up, small
// caches and the pending-command table, and it is the meeting point of the windows'
// request signals and the protocol's answer signals.
class cliConf : public QObject, public ConversorDataHora
{
    Q_OBJECT

public:
    struct FeatureToggles
    {
        bool timeZone = true;
    };

    explicit cliConf(QObject *parent = nullptr);
    ~cliConf() override;

    static constexpr uint32_t TAMANHO_TOKEN = 16;

    // --- login answer
    // The session token, sent back when a temporary connection attaches to the session.
    QByteArray getToken() const;
    void setToken(const uint8_t (&token)[TAMANHO_TOKEN]);
    uint64_t getPermVisualizacao() const { return m_permVisualizacao; }
    void setPermVisualizacao(uint64_t v) { m_permVisualizacao = v; }
    uint64_t getPermComando() const { return m_permComando; }
    void setPermComando(uint64_t v) { m_permComando = v; }
    uint64_t getPermEspecial() const { return m_permEspecial; }
    void setPermEspecial(uint64_t v) { m_permEspecial = v; }
    uint32_t getClasseLocal() const { return m_classeLocal; }
    void setClasseLocal(uint64_t v) { m_classeLocal = static_cast<uint32_t>(v); }
    void setClasseServidor(uint64_t v) { m_classeServidor = static_cast<uint32_t>(v); }
    uint32_t getClasseServidor() const { return m_classeServidor; }
    void setPid(uint16_t pid) { m_pid = pid; }
    uint16_t getPid() const { return m_pid; }

    // --- the letter the report requests send for the look and feel in use
    QString getMarcadorRelatorio() const { return m_marcadorRelatorio; }
    void setMarcadorRelatorio(const QString &v) { m_marcadorRelatorio = v; }

    // --- reference-point names, kept under the absolute value of the code a position
    // carries, and the codes already asked of the server, so that each is asked once
    bool nomesPontosReferenciaVazios() const { return m_nomesPontosReferencia.isEmpty(); }
    // The key a position's code finds its point's name under: the code's absolute value, or 0
    // (no point) for 0 and for the most negative code, which has no positive twin to negate
    // into.
    static constexpr int32_t chavePontoReferencia(int32_t codigo)
    {
        return codigo == std::numeric_limits<int32_t>::min() ? 0 : codigo < 0 ? -codigo : codigo;
    }
    bool temNomePontoReferencia(int32_t codigo) const;
    QString getNomePontoReferencia(int32_t codigo) const;
    void setNomePontoReferencia(int32_t codigo, const QString &nome);
    void limparNomesPontosReferencia() { m_nomesPontosReferencia.clear(); }
    bool pontoReferenciaSolicitado(int32_t codigo) const;
    // True when the code had not been asked for yet; it counts as asked from now on.
    bool marcarPontoReferenciaSolicitado(int32_t codigo);
    void limparPontosReferenciaSolicitados() { m_pontosReferenciaSolicitados.clear(); }

    // --- feature toggles
    FeatureToggles getFeatureToggles() const { return m_featureToggles; }
    void setFeatureToggleTimeZone(bool v) { m_featureToggles.timeZone = v; }

    // --- login chain: the chat permission and the number of vehicles the vehicle list brought
    void setAutorizacaoChat(bool v) { m_autorizacaoChat = v; }
    bool getAutorizacaoChat() const { return m_autorizacaoChat; }
    void setQuantidadeVeiculos(uint32_t n) { m_quantidadeVeiculos = n; }
    uint32_t getQuantidadeVeiculos() const { return m_quantidadeVeiculos; }

    // --- occurrences
    bool getOcorrenciasCarregadas() const { return m_ocorrenciasCarregadas; }
    void setOcorrenciasCarregadas(bool v) { m_ocorrenciasCarregadas = v; }
    bool getCarregarOcorrencias() const { return m_carregarOcorrencias; }
    bool getLoginAdministrador() const { return m_loginAdministrador; }
    // The same flag under the name the settings dialog reads: a session limited to
    // registrations and settings.
    bool isModoConfiguracao() const { return m_loginAdministrador; }

    // --- login data
    QString getUsuario() const { return m_usuario; }
    QString getLoginSessao() const { return m_login; }
    QString getSenha() const { return m_senha; }
    bool isLoginGerenciadora() const { return m_loginGerenciadora; }
    void setLoginGerenciadora(bool v) { m_loginGerenciadora = v; }
    bool isLoginEmail() const { return m_loginEmail; }
    void setLoginEmail(bool v) { m_loginEmail = v; }

    // --- server and proxy
    QString getServidor() const { return m_servidor; }
    void setServidor(const QString &s) { m_servidor = s; }
    uint16_t getPorta() const { return m_porta; }
    void setPorta(uint16_t p) { m_porta = p; }
    void setPorta(const QString &p);
    uint16_t getPortaMiniServidor() const { return m_portaMiniServidor; }
    void setPortaPadraoGoogle(uint16_t p) { m_portaMiniServidor = p; }
    uint32_t getModoMiniServidor() const { return m_modoMiniServidor; }
    void setTipoPortaGoogle(uint32_t t) { m_modoMiniServidor = t; }
    bool getProxyHabilitado() const { return m_proxyHabilitado; }
    void setProxyHabilitado(bool v) { m_proxyHabilitado = v; }
    QString getProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &v) { m_proxyHost = v; }
    uint16_t getProxyPorta() const { return m_proxyPorta; }
    void setProxyPorta(uint16_t v) { m_proxyPorta = v; }
    QString getProxyUsuario() const { return m_proxyUsuario; }
    void setProxyUsuario(const QString &v) { m_proxyUsuario = v; }
    QString getProxySenha() const { return m_proxySenha; }
    void setProxySenha(const QString &v) { m_proxySenha = v; }

    // --- look, colours, sounds
    QString getEstilo() const { return m_estilo; }
    void setEstilo(const QString &v) { m_estilo = v; }
    uint32_t getCorOcorrencia() const { return m_corOcorrencia; }
    void setCorOcorrencia(uint32_t v) { m_corOcorrencia = v; }
    uint32_t getCorSemSinal() const { return m_corSemSinal; }
    void setCorSemSinal(uint32_t v) { m_corSemSinal = v; }
    uint32_t getTempoAnaliseSemSinal() const { return m_tempoAnaliseSemSinal; }
    void setTempoAnaliseSemSinal(uint32_t v) { m_tempoAnaliseSemSinal = v; }
    QString getSomAlerta() const { return m_somAlerta; }
    void setSomAlerta(const QString &v) { m_somAlerta = v; }
    QString getSomPanico() const { return m_somPanico; }
    void setSomPanico(const QString &v) { m_somPanico = v; }
    QString getSomTextoLivre() const { return m_somTextoLivre; }
    void setSomTextoLivre(const QString &v) { m_somTextoLivre = v; }
    QString getSomMacro() const { return m_somMacro; }
    void setSomMacro(const QString &v) { m_somMacro = v; }
    bool getSomTextoLivreHabilitado() const { return m_somTextoLivreHabilitado; }
    void setSomTextoLivreHabilitado(bool v) { m_somTextoLivreHabilitado = v; }
    bool getSomPanicoHabilitado() const { return m_somPanicoHabilitado; }
    void setSomPanicoHabilitado(bool v) { m_somPanicoHabilitado = v; }
    bool getSomAlertaHabilitado() const { return m_somAlertaHabilitado; }
    void setSomAlertaHabilitado(bool v) { m_somAlertaHabilitado = v; }
    bool getSomMacroHabilitado() const { return m_somMacroHabilitado; }
    void setSomMacroHabilitado(bool v) { m_somMacroHabilitado = v; }
    bool getCargaInicialConcluida() const { return m_cargaInicialConcluida; }
    void setCargaInicialConcluida(bool v) { m_cargaInicialConcluida = v; }

    // --- map server
    QString getMapaMapServerEnd() const { return m_mapaMapServerEnd; }
    void setMapaMapServerEnd(const QString &v) { m_mapaMapServerEnd = v; }
    QString getMapaGeoportalEnd() const { return m_mapaGeoportalEnd; }
    void setMapaGeoportalEnd(const QString &v) { m_mapaGeoportalEnd = v; }
    uint32_t getTipoServidorMapa() const { return m_tipoServidorMapa; }
    void setTipoServidorMapa(uint32_t v) { m_tipoServidorMapa = v; }
    // Which HTTP map sources the operator may use: bit 1 MapServer, bit 2 the map portal.
    uint32_t servidoresMapaPermitidos() const { return m_servidoresMapaPermitidos; }
    void setServidoresMapaPermitidos(uint32_t v) { m_servidoresMapaPermitidos = v; }

    // --- client version and environment
    uint8_t getVersaoMaior() const { return m_versaoMaior; }
    void setVersaoMaior(uint8_t v) { m_versaoMaior = v; }
    uint8_t getVersaoMenor() const { return m_versaoMenor; }
    void setVersaoMenor(uint8_t v) { m_versaoMenor = v; }
    uint8_t getVersaoRevisao() const { return m_versaoRevisao; }
    void setVersaoRevisao(uint8_t v) { m_versaoRevisao = v; }
    uint8_t getVersaoCompilacao() const { return m_versaoCompilacao; }
    void setVersaoCompilacao(uint8_t v) { m_versaoCompilacao = v; }
    QString getIdioma() const { return m_idioma; }
    void setIdioma(const QString &v) { m_idioma = v; }
    QString getVersaoQt() const { return m_versaoQt; }
    void setVersaoQt(const QString &v) { m_versaoQt = v; }
    QString getInformacoesSistema() const { return m_informacoesSistema; }
    void setInformacoesSistema(const QString &v) { m_informacoesSistema = v; }
    bool getGerarPopUp() const { return m_gerarPopUp; }
    void setGerarPopUp(bool v) { m_gerarPopUp = v; }

    // --- window sizes and occurrence options
    QSize getTamJanRelUltimosComandos() const { return m_tamJanRelUltimosComandos; }
    void setTamJanRelUltimosComandos(const QSize &v) { m_tamJanRelUltimosComandos = v; }
    QSize getTamJanRelLoginOnline() const { return m_tamJanRelLoginOnline; }
    void setTamJanRelLoginOnline(const QSize &v) { m_tamJanRelLoginOnline = v; }
    QSize getTamanhoJanRelatorio() const { return m_tamanhoJanRelatorio; }
    void setTamanhoJanRelatorio(const QSize &v) { m_tamanhoJanRelatorio = v; }
    bool getJanRelatorioMaximizada() const { return m_janRelatorioMaximizada; }
    void setJanRelatorioMaximizada(bool v) { m_janRelatorioMaximizada = v; }
    uint32_t getNumOcorrencias() const { return m_numOcorrencias; }
    void setNumOcorrencias(uint32_t v) { m_numOcorrencias = v; }
    uint32_t getHorasOcorrencias() const { return m_horasOcorrencias; }
    void setHorasOcorrencias(uint32_t v) { m_horasOcorrencias = v; }
    uint16_t getLookAndFeel() const { return m_lookAndFeel; }
    // The look-and-feel as the server names it: "k", "v" or "p" for 1, 2 and 3; "v", the
    // default, for any other.
    QString getLetraLookAndFeel() const;
    void setLookAndFeel(uint16_t v) { m_lookAndFeel = v; }
    bool getNotificaLf() const { return m_notificaLf; }
    void setNotificaLf(bool v) { m_notificaLf = v; }
    uint16_t getLookAndFeelPadrao() const { return m_lookAndFeelPadrao; }
    void setLookAndFeelPadrao(uint16_t v) { m_lookAndFeelPadrao = v; }
    bool getKeepAlive() const { return m_keepAlive; }
    void setKeepAlive(bool v) { m_keepAlive = v; }
    bool getEnviarLogConexao() const { return m_enviarLogConexao; }
    void setEnviarLogConexao(bool v) { m_enviarLogConexao = v; }
    bool getVideoColunaHabilitada() const { return m_videoColunaHabilitada; }
    void setVideoColunaHabilitada(bool v) { m_videoColunaHabilitada = v; }
    // The kind of application the session runs as, fixed at start-up; the scheduled-routine
    // request tells the server its first letter.
    QString tipoAplicacao() const { return m_tipoAplicacao; }

    // --- pending-command table
    // A ticket travels in 16 bits: at most this many requests wait for their answers at once.
    static constexpr int TICKETS = 0x10000;
    // Records a request and gives its ticket: the next one round the table whose request is no
    // longer pending (answered; else, when none is, one whose asker is gone). A request waiting
    // for its answer keeps its ticket, so that the answer never meets a newer request under it.
    // When every ticket is pending nothing is recorded, *aceito turns false and 0 is returned:
    // the request must not be sent.
    uint16_t novoComando(int32_t nrComando, const QVariant &parametros, QObject *solicitante,
                         bool *aceito = nullptr);
    stComando getComando(uint16_t ticket) const;
    // Requests recorded since the table was last emptied. It only grows, tickets going round or
    // not: a count taken before a call and one after tell whether the call made a request.
    qint64 quantidadeComandos() const { return m_pedidosFeitos; }
    // The ticket of the latest request recorded.
    uint16_t ultimoTicket() const { return m_ultimoTicket; }
    // The ticket of the latest request of that code and asker among those recorded after the
    // first 'desde' (a count quantidadeComandos() gave), if there is one.
    std::optional<uint16_t> ticketPedidoDesde(qint64 desde, int32_t nrComando,
                                              const QObject *solicitante) const;
    // Requests refused since a ticket was last given: the first of a run is the one to tell.
    qint64 recusasSeguidas() const { return m_recusasSeguidas; }
    // The answer to the ticket has been handled: the entry is marked answered, so that the
    // same answer sent again finds no request to act on (comandoPendente).
    void retirarComando(uint16_t ticket);
    // Whether the ticket records a request of that code still waiting for its answer.
    bool comandoPendente(uint16_t ticket, int32_t nrComando) const;
    // Forgets every request: the next ticket is 0 again, and the count starts again from 0.
    void limparComandos();

    // --- event videos on the grid: whether the session shows them, and whether the grid may
    // put their icons into its rows (only once the login has completed)
    bool getExibirVideoEvento() const { return m_exibirVideoEvento; }
    void setExibirVideoEvento(bool v) { m_exibirVideoEvento = v; }
    bool getVideoIconesAplicados() const { return m_videoIconesAplicados; }
    void setVideoIconesAplicados(bool v) { m_videoIconesAplicados = v; }

    // --- event-video token
    void setVideoToken(const QString &token, const QString &tipo, int32_t expira,
                       const QString &endpoint);
    bool videoTokenExpirado() const;
    QString videoToken() const { return m_videoToken; }
    QString videoTipo() const { return m_videoTipo; }
    uint32_t videoExpira() const { return m_videoExpira; }
    QString videoEndpoint() const { return m_videoEndpoint; }

    // --- last camera image of each vehicle
    void setVeiImagem(uint32_t veioid, const QPixmap &imagem, const QString &data);
    QPixmap getVeiImagem(uint32_t veioid) const;
    QString getVeiImagemData(uint32_t veioid) const;

    // --- requests the model asks itself
    void getDispositivosInibidos(uint32_t veioid);
    void emit_getLogins(QObject *solicitante);
    void emit_carregarGrupoVeiculos(QObject *solicitante);

    // --- translation helpers
    static QString traduzir(const QString &texto);
    static QString traduzirGrupoPonto(const QString &nome);

    // --- time zones: the server keeps wall-clock times of America/Sao_Paulo
    QTimeZone getTimeZone() const { return m_timeZone; }
    void setTimeZone(const QTimeZone &tz) { m_timeZone = tz; }
    QString getTextoFusoHorario() const;
    QString getTextoUtc(const QTimeZone &tz) const;
    QString getTextoUtcNaData(const QDateTime &dataHora) const;
    QString getNomeFusoHorario(const QTimeZone &tz) const;
    QDateTime getDataHoraAtual() const;
    QString converterDataHoraDoServidor(const QString &texto,
                                        const QString &formato) const override;
    QString converterDataHoraParaServidor(const QString &texto, const QString &formato) const;
    QDateTime converterParaUtc(const QDateTime &dataHora) const;
    QDateTime converterDeUtc(const QDateTime &dataHora) const;

    // --- datum conversion for the QZT area editor
    static void converterWgs84ParaSad69(double latitude, double longitude, double *sad69Latitude,
                                        double *sad69Longitude);

    // --- the session's store. Windows and protocol handlers reach it only through the
    // operations below, each named after the store operation it calls. Each takes the store's
    // error text after the call and, unless it is one of the few that show nothing, shows a
    // non-empty one in a critical box; inside a transaction the box waits for its end.
    QString iniciarBd();
    void finalizarBd();
    bool temBd() const { return m_bd != nullptr; }
    void openSqliteTransaction();
    void commitSqliteTransaction();
    // Discards the transaction opened last; what it would have stored is not stored.
    void rollbackSqliteTransaction();
    void apagarTabela(const QString &tabela);
    void limparTabela(const QString &tabela);
    void criarIndices();

    // clients and vehicles; getCliente and getVeiculo read through a cache
    void insCliente(uint32_t clioid, const QString &clinome, const QString &clitelefone,
                    const QString &cliendereco);
    dadosCliente getCliente(uint32_t clioid);
    QList<dadosCliente> getClientes();
    QList<QStringList> cadClientes();
    void remCliente(uint32_t clioid);
    void insVeiculo(const dadosVeiculo &veiculo);
    dadosVeiculo getVeiculo(uint32_t veioid);
    // The vehicle's icon colour, read through the same cache without copying the record:
    // the map asks it for every live position.
    uint8_t getCorIconeVeiculo(uint32_t veioid);
    QList<dadosVeiculo> getVeiculos(uint32_t obroid);
    QList<uint32_t> getIdsVeiculos();
    QList<QStringList> getVeiculosPanicoTeste(const QString &veioids);
    QList<QStringList> getVeiculosProximos();
    QList<dadosVeiculo> getVeiculosKB60();
    QList<QStringList> getVeiculosVLQR();
    QList<QStringList> getVeiculosPWX7();
    QList<QStringList> getVeiculosLayoutAvl();
    QList<dadosVeiculo> getVeiculosKb70();
    QList<dadosVeiculo> getVeiculosTrakon();
    // The vehicles of the equipment models named (all when none), by plate, as a box of
    // vehicles shows them.
    QVector<stEntradaVeiculo> getEntradasVeiculos(const QVector<uint8_t> &modelos = {});
    // The vehicles getVeiculos(obroid) reads, in its order, as a choice window's list shows
    // and filters them.
    QVector<stVeiculoLista> getVeiculosLista(uint32_t obroid);
    // The Google Earth feed's vehicles, a piece at a time (dados::getVeiculosKml) into
    // 'veiculos'; false when the store failed.
    bool getVeiculosKml(qint64 depoisDe, int quantos, QVector<stVeiculoKml> &veiculos);
    // The same vehicles a part at a time, by id, for a list laid in over turns: at most
    // `quantidade` after the part that ended at `depoisDe` (0 before the first), which is moved
    // past them. A part shorter than asked is the last. 'campos' as dados::getVeiculosLista.
    QVector<stVeiculoLista> getVeiculosLista(uint32_t obroid, uint32_t &depoisDe, int quantidade,
                                             CamposVeiculoLista campos = CamposVeiculoLista::Todos);
    // Each stored position's ignition, by vehicle (a vehicle without one has none).
    QHash<uint32_t, uint8_t> getIgnicoesVeiculos();
    // The vehicles that carry the terminal, as a box of vehicles shows them.
    QVector<stEntradaVeiculo> getEntradasVeiculosTerminal(TerminalLayout terminal);
    QString getPlacaVeiculo(uint32_t veioid);
    // The stored plates of the vehicles named, by id, in one reading: for a report that names
    // thousands of vehicles, where a look-up a row would cost a query each.
    QHash<uint32_t, QString> getPlacasVeiculos(const QList<uint32_t> &veioids);
    bool isVeiculoVideovigilancia(uint32_t veioid);
    void remVeiculo(uint32_t veioid);
    void remTodosVeiculos();
    void atuCorIcone(uint8_t cor, uint32_t veioid);

    // last positions and the position report
    void insVeiculo_posicao(const dadosVeiculo_posicao &posicao);
    void insVeiculo_posicoesCargaInicial(const QList<dadosVeiculo_posicao> &posicoes);
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);
    void insRelatorioPosicoes(const QString &data, uint8_t velocidade, uint8_t ignicao,
                              uint8_t bloqueio, uint8_t bateria, double latitude, double longitude,
                              const QString &estado, const QString &municipio, const QString &rua,
                              const QString &bairro, uint16_t numero, uint8_t satelite,
                              uint8_t memoria, uint8_t gps, uint16_t rpm,
                              const QString &ponto_referencia, uint32_t hodometro,
                              const QString &temperatura1, const QString &temperatura2,
                              const QString &bateria2, const QString &gps2,
                              const QString &temperatura3);
    void limparRelatorioPosicoes();
    QList<QStringList> getRelatorioPosicoes();
    // Rows from `inicio`, at most `quantidade`, without the titles (a long report in parts).
    QList<QStringList> getRelatorioPosicoes(int inicio, int quantidade);
    int contarRelatorioPosicoes();
    static QStringList getCabecalhoRelatorioPosicoes();

    // actuator catalogue and alert rules
    void insAtuador(const dadosAtuador &atuador);
    dadosAtuador getAtuador(uint16_t atuoid);
    QList<QStringList> getAtuadores(uint8_t grupo, uint8_t tpEquipamento);
    void insEvento(uint32_t eveoid, const QString &eveevento, const QString &eveacao,
                   const QString &evelogin, uint8_t evetpequipamento, const QString &evetimezone);
    void insEvento_veiculo(uint32_t eveoid, uint32_t veioid);
    dadosEvento getEvento(uint32_t eveoid);
    QList<QStringList> getEventos(int tpEquipamento);
    QStringList getEvento_veiculo(uint32_t eveoid);
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento);
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento);
    void remEvento(uint32_t eveoid);
    void remEventoTodos();
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculo_Todos();

    // occurrences
    void insOcorrencia(const dadosOcorrencia &ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia> &ocorrencias);
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);
    QHash<qint64, int> getContagemOcorrencias();
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    QList<QStringList> getOcorrenciasResumo();
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString &eventoConf);
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    bool isOcorrenciaVisualizada(const QString &eventoConf);
    void atuOcorrencia(uint64_t ocooid, const QString &eventoConf, const QString &login,
                       const QString &dataVisualizacao, char modo);
    void atuOcorrenciaVideo(uint64_t ocooid, const QString &videoId, uint32_t status);
    void remOcorrencia(uint64_t ocooid, const QString &eventoConf, char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t eveoid, char modo);
    void remOcorrenciasComandoExpirado(uint64_t ocooid);
    void remOcorrenciaVeiculo(uint32_t veioid);
    void limparOcorrencias();
    // The only two that may be asked without a store: they answer empty then.
    QString getUltimoVideoEventoRisco(uint32_t veioid);
    QPair<QString, int> getUltimoVideoEventoRiscoInfo(uint32_t veioid);
    QHash<uint32_t, QPair<QString, int>> getUltimosVideosEventoRisco();

    // contracted-service items
    void insObrigacaoFinanceira(uint32_t veioid, uint32_t obroid, uint32_t atgoid,
                                uint8_t obagpermitido);
    QList<QStringList> getVeiculosObrigacaoFinanceira(int32_t obroid);
    QList<QStringList> getVeiculosObrigacaoFinanceira(uint32_t obroid, uint32_t gerenciadora,
                                                      uint32_t clioid);
    bool isVeiculoObrigacaoFinanceira(uint32_t veioid, uint32_t obroid);
    bool getPermObrigacaoFinanceira(uint32_t veioid, uint32_t atgoid);

    // routes and polygon areas
    void insRota(uint32_t rotoid, const QString &rotnome, uint32_t rotraio,
                 uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString &rotlogin);
    void insPontoRota(uint16_t ponindice, const QString &ponnome, uint32_t ponraio,
                      double ponlatitude, double ponlongitude);
    void limparRotas();
    void limparPontosRota();
    QList<QStringList> getRotas();
    QList<QStringList> getPontosRota();
    // Rows from `inicio`, at most `quantidade` (a long route in parts).
    QList<QStringList> getPontosRota(int inicio, int quantidade);
    int contarPontosRota();
    QStringList getRota(uint32_t rotoid);
    void insArea(uint32_t areoid, const QString &arenome, uint16_t arequantpontos,
                 const QString &arelogin, const QString &aredt_alteracao, uint8_t areregra,
                 uint32_t areclasse);
    void insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    void limparAreas();
    void limparPontosArea();
    QList<QStringList> getAreas();
    // The same rows a part at a time, without the name row (dados::getAreas).
    QList<QStringList> getAreas(int inicio, int quantidade);
    // Each area's id, name and login (in the description), in getAreas's order, without its
    // header row.
    QVector<stEntradaLista> getEntradasAreas();
    // The ids and names of each kind of area a part at a time (dados::getNomesAreas).
    QVector<stEntradaLista> getNomesAreas(qint64 &depoisDe, int quantidade);
    QVector<stEntradaLista> getNomesAreasQzt(qint64 &depoisDe, int quantidade);
    QVector<stEntradaLista> getNomesAreasCirculares(qint64 &depoisDe, int quantidade);
    QList<QStringList> getPontosArea();
    QStringList getArea(uint32_t areoid);

    // reference points
    void insPontoReferencia(dadosPontoReferencia ponto);
    void remPontoReferencia(uint32_t poreoid);
    void limparPontosReferencia();
    QList<QStringList> getPontosReferenciaEmb();
    QList<dadosPontoReferencia> getPontosReferencia(bool somenteEmbarcados, bool limitado);
    QVector<stEntradaLista> getEntradasPontosReferencia(bool somenteEmbarcados);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    bool existePontosReferenciaEmb();

    // QZT areas with their audio messages and embarked points, circular areas, point groups
    void inserirAreaQzt(uint32_t areqztoid, const QString &areqztnome,
                        const QString &areqztdescricao, double areqztlatitude1,
                        double areqztlongitude1, double areqztlatitude2, double areqztlongitude2,
                        const QString &areqztlogin, const QString &areqztdt_alteracao,
                        bool areqztregra, uint32_t areqztclasse);
    void remAreaQzt(uint32_t areqztoid);
    void limparAreasQzt();
    QList<dadosAreaQzt> getAreasQzt();
    QList<dadosAreaQzt> getAreasQzt(int inicio, int quantidade);
    QVector<stEntradaLista> getEntradasAreasQzt();
    // Each QZT area's id, name and login (in the description), in getAreasQzt's order.
    QVector<stEntradaLista> getEntradasLoginAreasQzt();
    dadosAreaQzt getAreaQzt(uint32_t areqztoid);
    void insAudioQzt(uint16_t mesgoid, const QString &mesgnome);
    void limparAudioQzt();
    QList<QStringList> getAudioQzt();
    void insPontoReferenciaEmbarcadoQzt(uint16_t lgpdporeoid, const QString &porenome);
    void limparPontosReferenciaEmbarcadosQzt();
    QList<QStringList> getPontosReferenciaEmbarcadosQzt();
    void inserirAreaCircular(uint32_t id_area, QString nome, QString descricao, double latitude,
                             double longitude, double raio, QString login, QString data_alteracao,
                             uint32_t regra, uint32_t classe);
    void limparAreasCircular();
    QList<dadosAreaCircular> getAreasCircular();
    QList<dadosAreaCircular> getAreasCircular(int inicio, int quantidade);
    void insLayoutGrupoPonto(const QList<uint32_t> &ids, const QStringList &nomes);
    void limparLayoutGrupoPonto();
    QList<QStringList> getLayoutGrupoPonto();
    QStringList getLayoutGrupoPonto(uint32_t lgpoid);

    // KB70 macros, macro sequences, keyboard layouts and canned terminal messages
    void insMacroKb70(uint32_t mttdoid, const QString &mttdnome, const QString &mttdconteudo,
                      const QString &mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                      int32_t mttdsqmoid);
    void insMacroKb70Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                           uint16_t dttdcoluna, uint8_t dttdobrigatorio);
    void remMacroKb70Campos(uint32_t dttdmttdoid);
    void limparMacroKb70();
    QList<QStringList> getMacroKb70();
    dadosMacroKb70 getMacroKb70(uint32_t mttdoid);
    dadosMacroKb70 getMacroKb70Inicial();
    int32_t getTipoMacroKb70(int32_t mttdoid);
    void insMacroKb70Atual(uint32_t mttdaoid, const QString &mttdanome);
    bool getMacroKb70Atual(uint32_t mttdaoid, QString &mttdanome);
    void insSequenciaMacroKb70(uint32_t sqmoid, const QString &sqmnome);
    void limparSequenciaMacroKb70();
    QList<dadosSequenciaMacroKb70> getSequenciaMacroKb70();
    QString getSeqnomeBySqmoid(int32_t sqmoid);
    void insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado);
    void insLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString &lttmnome,
                           uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho, uint8_t tipo,
                           uint32_t prox_default, uint8_t enviar);
    void remLayoutKb70Menus(uint32_t lttmlttdoid);
    bool remLayoutKb70MacroMenu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, int32_t lttmpos,
                                uint32_t mttdoidPrincipal);
    void limparLayoutKb70();
    QList<QStringList> getLayoutKb70();
    dadosLayoutKb70 getLayoutKb70(uint32_t lttdoid);
    dadosLayoutKb70Menu getLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid,
                                          uint8_t lttmpos);
    QStringList getMensagensTeclado(int32_t menttipo);

    // PWX7 keyboard layouts
    void inserirLayoutMacroPWX7(int32_t ltmsoid, QString ltmsnome, QString ltmloglogin);
    void inserirDetalheMacroPWX7(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                 QString ltmdtexto);
    void apagarLayoutMacroPWX7();
    void apagarDetalheMacroPWX7(int32_t ltmdltmsoid);
    QList<QStringList> getLayoutMacroPWX7();
    QList<QStringList> getDetalheMacroPWX7(int32_t idLayout);
    // The layout and layout-detail answers, each replacing what it describes in one call.
    void carregarLayoutsMacroPWX7(const QList<uint32_t> &ltmsoid, const QStringList &ltmsnome,
                                  const QStringList &ltmloglogin);
    void carregarDetalheMacroPWX7(const QStringList &ltmdltmsoid, const QStringList &ltmdnr_tecla,
                                  const QStringList &ltmdnr_macro, const QStringList &ltmdtexto);

    // embedded actions, KRV410 embedded actions and their layouts, command groups, reports
    void insAcaoEmbarcada(uint32_t acemoid, const QString &acemnome, const QString &acemlogin);
    void limparAcaoEmbarcada();
    QList<QStringList> getAcaoEmbarcada();
    QStringList getAcaoEmbarcada(uint32_t acemoid);
    void insAcaoEmbarcadaKRV410(uint32_t lamlaemoid, uint32_t aemoid, const QString &aemnome,
                                uint16_t aemtempo, const QString &aemcondicao,
                                const QString &aemacao);
    void limparAcaoEmbarcadaKRV410();
    QList<QStringList> getAcaoEmbarcadaKRV410();
    QStringList getAcaoEmbarcadaKRV410(uint32_t aemoid);
    void insLayoutAcaoEmbarcadaKRV410(uint32_t laemoid, const QString &laemnome);
    void exlcuirLayoutAcaoEmbarcadaKRV410O(uint32_t laemoid);
    void limparLayoutAcaoEmbarcadaKRV410();
    void limparLayoutAcaoKRV410();
    QList<QStringList> getLayoutAcaoEmbarcadaKRV410();
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheKRV410(uint32_t laemoid);
    void insGrupoComando(uint32_t grcooid, const QString &grconome,
                         const QString &grcoconfiguracao);
    void limparGrupoComando();
    QList<QStringList> getGrupoComando();
    // Each group's id and name alone, in the order of the whole read.
    QVector<stEntradaLista> getEntradasGruposComando();
    QStringList getGrupoComando(uint32_t grcooid);
    uint32_t getGrupoComandoUltimo();
    void insRelatorio(uint32_t reloid, const QString &relnome, const QString &relparametros,
                      const QString &relicone, uint8_t reltipo, uint32_t relmenu,
                      uint16_t relcomando, const QString &reldispositivos, int32_t equipamento);
    QList<QStringList> getRelatorios();
    QStringList getRelatorio(uint32_t reloid);

    // operator logins, their vehicles and the managing company's vehicles
    void insLogin(uint32_t logoid, const QString &loglogin, const QString &lognome,
                  const QString &logemail, const QString &logsenha,
                  uint64_t logpermissao_visualizacao, uint64_t logpermissao_comando,
                  uint64_t logpermissao_especial);
    void remLogin(uint32_t logoid);
    void atuLogin(uint32_t logoid, const QString &lognome, const QString &logemail,
                  const QString &logsenha, uint64_t logpermissao_visualizacao,
                  uint64_t logpermissao_comando, uint64_t logpermissao_especial);
    void limparLogins();
    QList<QStringList> getLogins();
    dadosLogin getLogin(uint32_t logoid);
    void insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid);
    void remLogin_veiculo(uint32_t logvlogoid);
    void limparLogin_veiculo();
    QStringList getLogin_veiculo(uint32_t logvlogoid);
    QList<QStringList> getLoginVeiculosFora(uint32_t logvlogoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logvlogoid);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString &veigplaca,
                                const QString &veigclinome);
    void limparVeiculoGerenciadora();

    // drivers, branches and driver groups
    void insMotorista(uint32_t motoid, const QString &motonome, const QString &mototp_cnh,
                      const QString &motodt_admissao, const QString &mototp_moto,
                      const QString &mototp_tipo, const QString &filinome, uint32_t motoclioid,
                      uint32_t motologin, uint32_t motogenerico, const QString &motodt_invalidacao,
                      const QString &mototp_doc, const QString &moto_doc);
    void limparMotoristas();
    QList<QStringList> getMotoristas(bool somenteValidos);
    QList<QStringList> getMotoristasLoginCache();
    QString getNomeMotorista(int32_t motoid);
    QString getNomeMotoristaBylogin(int32_t motologin, int32_t veioid);
    // A failed query sets *ok to false, so that the driver editor refuses the save instead
    // of taking it for "no clash".
    QStringList validaMotorista(const QString &moto_doc, const QString &mototp_doc,
                                uint32_t motologin, uint32_t motoid, uint32_t filioid,
                                bool *ok = nullptr);
    void insFilial(uint32_t filioid, const QString &filinome, uint32_t filiclioid);
    void limparFiliais();
    QList<QStringList> getFiliais(int32_t motoid);
    void insGrupoMotorista(uint32_t mogroid, const QString &mogrnome, uint32_t mogrclioid,
                           uint32_t mogrexcluido);
    void limparGrupoMotorista();
    QList<QStringList> getGrupoMotorista();
    // Each group's id and name alone, in the order of the whole read, without its header row.
    QVector<stEntradaLista> getEntradasGruposMotorista();
    // The same groups a part at a time (dados::getEntradasGruposMotorista), in the rows' order.
    QVector<stEntradaLista> getEntradasGruposMotorista(qint64 &depoisDe, int quantidade);
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);
    QList<QStringList> getGrupoMotoristaClioid(uint32_t mogrclioid);
    QString getNomeGrupoMotorista(int32_t mogroid, int32_t comExcluidos);
    // The client that owns a driver group, 0 when the store lacks the group.
    uint32_t getClienteGrupoMotorista(uint32_t mogroid);

    // holidays, justifications, driving-time macro types, time zones and languages
    void insFeriado(const QString &feroid, const QString &ferfegoid, const QString &fernome,
                    const QString &ferdt_feriado);
    void insGrupoFeriado(const QString &fegoid, const QString &fegdescricao);
    QMap<int, QString> getGruposFeriado();
    // The same groups a part at a time (dados::getEntradasGruposFeriado), in the rows' order.
    QVector<stEntradaLista> getEntradasGruposFeriado(qint64 &depoisDe, int quantidade);
    QList<stFeriado> getFeriadosByGrupo(int32_t ferfegoid);
    // The same a part at a time: at most `quantidade` holidays after the part that ended at
    // `depoisDe` (0 before the first part), which is moved past them. A part shorter than
    // asked is the last.
    QList<stFeriado> getFeriadosByGrupo(int32_t ferfegoid, int64_t &depoisDe, int quantidade);
    QList<stTabelaFeriado> getTabelasFeriado();
    void insJustificativas(QVariantList ids, QVariantList nomes);
    QList<stJustificativa> getJustificativas();
    void insTipoTempoDirecao(const QString &tmttoid, const QString &tmttdescricao);
    QList<QStringList> getTiposTempoDirecao();
    QTimeZone getTimeZoneSistema();
    QList<QTimeZone> getListTimezone();
    void insIdioma(uint16_t idioid, QString locale, QString nome);
    QList<stIdioma> getListaIdiomas();
    stIdioma getIdiomaById(uint16_t idioid);

    // --- device classes: does the store hold at least one vehicle of the line?
    bool isKRV();
    bool isKRV410();
    bool isKRV360();
    bool isKRV520();
    bool isPNQCarga();
    bool isHZL745();
    bool isDLXGSM();
    bool isMotos();
    bool isQuirandela();
    bool isQvCAN();
    bool isBramolixLight();
    bool isKorvanCaminhoneiro();
    bool temTecladoPWX7();
    // What one vehicle carries, from its cached record: accessories on the serial ports,
    // output types 1 to 8, sensor types 1 to 8.
    bool temDispositivoSerial(uint32_t veioid, uint16_t codigo);
    bool temAtuador(uint32_t veioid, uint16_t tipo);
    bool temSensor(uint32_t veioid, uint16_t tipo);
    bool emPanico(uint32_t veioid);

    // --- alert rules: can a vehicle take one, and the readable text of its items
    bool verificarEventoVeiculo(uint32_t veioid, uint32_t eveoid, bool verificarEventos,
                                bool verificarAcoes, QString &motivo);
    QString montarDescricaoEventos(const QString &eventos, bool comoComandos,
                                   const QString &timeZoneId, bool inibicao);
    QString montarDescricaoAcoes(const QString &acoes, bool comoComandos, bool inibicao);
    QString montarDescricaoParametro(char tipo, const QString &valor, int modo, bool inibicao);
    QString montarDescricaoSensores(const QString &tipo, const QString &valor, bool comoComandos,
                                    bool inibicao);
    static QString montarDescricaoCamera(const QString &valor);

signals:
    void sigInsVeiculo(dadosVeiculo &veiculo);
    void sigInsVeiculo_posicao(dadosVeiculo_posicao posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao> &posicoes);
    void sigInsOcorrencia(dadosOcorrencia ocorrencia);
    void sigInsOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void removerVeiculo(uint32_t veioid);
    void removerOcorrencia(dadosOcorrencia &ocorrencia);
    void removerPontoReferencia(uint32_t id);
    void atualizarOcorrencia(dadosOcorrencia &ocorrencia);
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void sigMostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivos);
    void sigGetDispositivosInibidos(QObject *solicitante, uint32_t veioid);
    void insAreaQzt(dadosAreaQzt &area);
    void removerAreaQzt(uint32_t id);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void getLogins(QObject *solicitante);
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculos(QObject *solicitante, uint64_t grupo);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos);
    void insAreaCircular(dadosAreaCircular &area);
    void getJustificativaTempoDirecaoOk(uint16_t ticket);
    void carregarJustificativas(QObject *solicitante);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void getTiposTempoDirecao(QObject *solicitante);
    void buscaMacroAjusteTempoDirecao(QObject *solicitante, int32_t motorista, QDateTime inicio,
                                      QDateTime fim);
    void getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> marcacoes);
    void insereMacroAjuste(QObject *solicitante, QDateTime dataHora, int32_t a, int32_t b,
                           int32_t c, int32_t d);
    void atualizaMacroAjuste(QObject *solicitante, int32_t a, int32_t b, QDateTime dataHora,
                             int32_t c, int32_t d, int32_t e, int32_t f);
    void excluirMacroAjuste(QObject *solicitante, int32_t a, int32_t b, int32_t c);
    void salvarEditarGrupoMotorista(QObject *solicitante, int32_t a, int32_t b, QString nome,
                                    QDateTime dataHora);
    void excluirGrupoMotorista(QObject *solicitante, int32_t a, int32_t b, QDateTime dataHora);
    void getMotoristaGrupo(QObject *solicitante, int32_t a, int32_t b);
    void carregaFrases(QObject *solicitante, QString texto);
    void getFraseOk(uint16_t ticket, QList<stFrase> frases);
    void enviarRastreabilidade(QObject *solicitante, uint32_t veioid, QString texto);
    void getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> justificativas);
    void getJustificativasAusencia(QObject *solicitante);
    void salvarEditarExcluirAusencia(QObject *solicitante, int32_t a, int32_t b, int32_t c,
                                     int32_t d, QDate inicio, QDate fim);
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias);
    void getAusencias(QObject *solicitante, int32_t motorista, QDate inicio, QDate fim);
    void closeLoadScreen();
    void sigGetTokenVideoOcorrencia(QObject *solicitante);
    void sigVideoTokenAtualizado();

public slots:
    void emit_getLoginsOk(uint16_t ticket);
    void emit_carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos);
    void setUsuario(const QString &usuario) { m_usuario = usuario; }
    void setLogin(const QString &login) { m_login = login; }
    void setSenha(const QString &senha) { m_senha = senha; }
    void setNaoCarregarOcorrencias(bool nao) { m_carregarOcorrencias = !nao; }
    void setLoginAdministrador(bool v) { m_loginAdministrador = v; }
    // The driver register deletes a driver; no box.
    void apagaMotorista(uint32_t motoid);
    // Answers that change the store whichever window asked. Each acts only on the request
    // its ticket recorded, with the answer's command code and the parameters it needs.
    void inserirEventoOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoDlxOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoMotosOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoQuirandelaOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoBramolixLightOk(uint32_t eveoid, uint16_t ticket);
    void inserirEventoKorvanCaminhoneiroOk(uint32_t eveoid, uint16_t ticket);
    void excluirEventoOk(uint16_t ticket);
    void excluirEventoDlxOk(uint16_t ticket);
    void atualizarEventoOk(uint16_t ticket);
    void atualizarEventoDlxOk(uint16_t ticket);
    void atualizarEventoMotosOk(uint16_t ticket);
    void atualizarEventoQuirandelaOk(uint16_t ticket);
    void atualizarEventoBramolixLightOk(uint16_t ticket);
    void atualizarEventoKorvanCaminhoneiroOk(uint16_t ticket);
    void associarEventoVeiculoOk(uint16_t ticket);
    void associarEventoVeiculoDlxOk(uint16_t ticket);
    void associarEventoVeiculoQuirandelaOk(uint16_t ticket);
    void inserirRotaOk(uint32_t rotoid, uint16_t ticket);
    void inserirAreaOk(uint32_t areoid, uint16_t ticket);
    void getMensagensKB60Ok(uint16_t ticket, QStringList mensagens);
    void getMensagensVLQROk(uint16_t ticket, QStringList mensagens);
    void getMensagensKB70Ok(uint16_t ticket, QStringList mensagens);
    void getDispositivosInibidosOk(uint16_t ticket, QList<uint32_t> dispositivos);
    void getMotoristasOk(uint16_t ticket, QList<QStringList> motoristas);
    void setOrdemFiltro(uint32_t ordem) { m_ordemFiltro = ordem; }
    uint32_t getOrdemFiltro() const { return m_ordemFiltro; }

private:
    // --- pending-command table
    std::optional<uint16_t> ticketLivre() const;

    // --- store facade
    struct ErroAdiado
    {
        const char *titulo;
        QString texto;
        // Texts after the box's first trechoLegivel::ITENS, only counted.
        int outros = 0;
        int textos = 1;
    };

    static const char *const TITULO_ERRO;

    // Runs one store operation under the facade's rules: the store's error text is taken
    // after it and a non-empty one is shown under the title (a source text of the context
    // "cliConf"). Gives the operation's result, or for an operation without one whether it
    // left no error. Without a store nothing runs and the empty result comes back.
    template <typename Operacao>
    auto naLoja(const char *titulo, Operacao &&operacao);
    // The same for the operations that show no box: the error text is taken and logged.
    template <typename Operacao>
    auto semCaixa(const char *metodo, Operacao &&operacao);
    // Takes the store's error text; shows a non-empty one. True when there was none.
    bool tratarErro(const char *titulo);
    bool descartarErro(const char *metodo);
    void semLoja(const char *metodo) const;
    void mostrarErro(const char *titulo, const QString &texto);
    void mostrarErrosAdiados();
    // Ends the open transaction with the store's commit or rollback and shows what failed.
    void fecharTransacao(const char *metodo, void (dados::*fechar)());
    void descartarErrosAdiados();
    void apagarCaches(const QString &tabela);

    // --- reply slots
    // The parameters of the request that an answer with one of these codes answers, or
    // false when the ticket recorded another request or too few parameters.
    bool parametrosDaResposta(const char *slot, uint16_t ticket,
                              std::initializer_list<int32_t> codigos, int minimo,
                              QVariantList &parametros) const;
    void inserirEvento(const char *slot, std::initializer_list<int32_t> codigos, uint32_t eveoid,
                       uint16_t ticket, uint8_t tpEquipamento);
    void atualizarEvento(const char *slot, std::initializer_list<int32_t> codigos, uint16_t ticket,
                         uint8_t tpEquipamento);
    void excluirEvento(const char *slot, std::initializer_list<int32_t> codigos, uint16_t ticket);
    void associarEventoVeiculo(const char *slot, std::initializer_list<int32_t> codigos,
                               uint16_t ticket);
    void recarregarMensagens(const char *slot, int32_t codigo, uint16_t ticket,
                             const QStringList &mensagens, int32_t menttipo);

    // --- device classes
    bool classeDeVeiculo(const char *metodo, bool (dados::*predicado)(), bool comLog = true);

    // --- alert-rule texts
    QString montarDescricao(const QString &itens, bool comoComandos, const QString &timeZoneId,
                            bool inibicao, bool comFuso);
    QString descricaoAtuador(uint32_t codigo);
    dadosAtuador getAtuadorDaRegra(uint32_t codigo);

    uint8_t m_token[TAMANHO_TOKEN] = {};
    uint64_t m_permVisualizacao = 0;
    uint64_t m_permComando = 0;
    uint64_t m_permEspecial = 0;
    uint32_t m_classeLocal = 0;
    uint32_t m_classeServidor = 0;
    QString m_marcadorRelatorio;
    QMap<int32_t, QString> m_nomesPontosReferencia;
    QSet<int32_t> m_pontosReferenciaSolicitados;
    FeatureToggles m_featureToggles;
    bool m_autorizacaoChat = false;
    uint32_t m_quantidadeVeiculos = 0;
    bool m_ocorrenciasCarregadas = false;
    uint32_t m_ordemFiltro = 1;
    QString m_usuario;
    QString m_login;
    QString m_senha;
    QTimeZone m_timeZone;
    QString m_servidor;
    uint16_t m_porta = 8515;
    uint16_t m_portaMiniServidor = 0;
    bool m_proxyHabilitado = false;
    QString m_proxyHost;
    uint16_t m_proxyPorta = 0;
    QString m_proxyUsuario;
    QString m_proxySenha;
    QString m_estilo;
    uint32_t m_corOcorrencia = 0;
    uint32_t m_corSemSinal = 0;
    uint32_t m_tempoAnaliseSemSinal = 0;
    QString m_somAlerta;
    QString m_somPanico;
    QString m_somTextoLivre;
    QString m_somMacro;
    bool m_somTextoLivreHabilitado = false;
    bool m_somPanicoHabilitado = false;
    bool m_somAlertaHabilitado = false;
    bool m_somMacroHabilitado = false;
    bool m_cargaInicialConcluida = false;
    bool m_exibirVideoEvento = false;
    bool m_videoIconesAplicados = false;
    QString m_mapaMapServerEnd;
    QString m_mapaGeoportalEnd;
    uint32_t m_tipoServidorMapa = 0;
    uint32_t m_servidoresMapaPermitidos = 0;
    uint32_t m_modoMiniServidor = 0;
    uint8_t m_versaoMaior = 0;
    uint8_t m_versaoMenor = 0;
    uint8_t m_versaoRevisao = 0;
    uint8_t m_versaoCompilacao = 0;
    QString m_idioma;
    QString m_versaoQt;
    uint16_t m_pid = 0;
    bool m_gerarPopUp = false;
    QSize m_tamJanRelUltimosComandos;
    QSize m_tamJanRelLoginOnline;
    QSize m_tamanhoJanRelatorio;
    bool m_janRelatorioMaximizada = false;
    uint32_t m_numOcorrencias = 0;
    uint32_t m_horasOcorrencias = 0;
    uint16_t m_lookAndFeel = 0;
    bool m_notificaLf = false;
    uint16_t m_lookAndFeelPadrao = 0;
    QString m_tipoAplicacao = QStringLiteral("m");
    // Indexed by ticket; it grows to TICKETS records and then goes round.
    QVector<stComando> m_comandos;
    qint64 m_pedidosFeitos = 0;
    uint16_t m_ultimoTicket = 0;
    qint64 m_recusasSeguidas = 0;
    std::unique_ptr<dados> m_bd;
    QHash<uint32_t, dadosCliente> m_cacheClientes;
    QHash<uint32_t, dadosVeiculo> m_cacheVeiculos;
    // Transactions the protocol handlers opened through the facade, and the boxes waiting
    // for the outermost one to end: a modal box pumps events, and a handler run from there
    // would write into the open transaction.
    int m_transacoesAbertas = 0;
    QList<ErroAdiado> m_errosAdiados;
    QList<uint32_t> m_imagemVeiculos;
    QStringList m_imagemDatas;
    QList<QPixmap> m_imagens;
    bool m_keepAlive = false;
    bool m_enviarLogConexao = false;
    bool m_carregarOcorrencias = true;
    bool m_loginAdministrador = false;
    bool m_videoColunaHabilitada = true;
    bool m_loginGerenciadora = false;
    bool m_loginEmail = false;
    QString m_informacoesSistema;
    QString m_videoToken;
    QString m_videoTipo;
    uint32_t m_videoExpira = 0;
    uint32_t m_videoRecebidoEm = 0;
    QString m_videoEndpoint;
};

template <typename Operacao>
auto cliConf::naLoja(const char *titulo, Operacao &&operacao)
{
    using Resultado = decltype(operacao(std::declval<dados &>()));
    if constexpr (std::is_void_v<Resultado>) {
        if (!m_bd) {
            semLoja(titulo);
            return false;
        }
        operacao(*m_bd);
        return tratarErro(titulo);
    } else {
        if (!m_bd) {
            semLoja(titulo);
            return Resultado();
        }
        Resultado resultado = operacao(*m_bd);
        tratarErro(titulo);
        return resultado;
    }
}

template <typename Operacao>
auto cliConf::semCaixa(const char *metodo, Operacao &&operacao)
{
    using Resultado = decltype(operacao(std::declval<dados &>()));
    if constexpr (std::is_void_v<Resultado>) {
        if (!m_bd) {
            semLoja(metodo);
            return false;
        }
        operacao(*m_bd);
        return descartarErro(metodo);
    } else {
        if (!m_bd) {
            semLoja(metodo);
            return Resultado();
        }
        Resultado resultado = operacao(*m_bd);
        descartarErro(metodo);
        return resultado;
    }
}
