#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>

#include "stcomando.h"

class dados;

// The session and configuration model: one per process. It holds the connection settings,
// the login data, the values of the login answer, the settings read at start-up, small
// caches and the pending-command table, and it is the meeting point of the windows'
// request signals and the protocol's answer signals.
class cliConf : public QObject
{
    Q_OBJECT

public:
    struct FeatureToggles
    {
        bool timeZone = true;
    };

    explicit cliConf(QObject *parent = nullptr);
    ~cliConf() override;

    // --- values kept public: the protocol handlers and windows read and write them directly
    unsigned char token[16] = {};
    uint64_t perm_visualizacao = 0;
    uint64_t perm_comando = 0;
    uint64_t perm_especial = 0;
    uint32_t classe_local = 0;
    QString marcadorRelatorio;
    QMap<int32_t, QString> nomesPontosReferencia;
    QSet<int32_t> pontosReferenciaSolicitados;
    FeatureToggles featureToggles;

    // --- login answer
    void setPermVisualizacao(uint64_t v) { perm_visualizacao = v; }
    void setPermComando(uint64_t v) { perm_comando = v; }
    void setPermEspecial(uint64_t v) { perm_especial = v; }
    void setClasseLocal(uint64_t v) { classe_local = static_cast<uint32_t>(v); }
    void setClasseServidor(uint64_t v) { m_classeServidor = static_cast<uint32_t>(v); }
    uint32_t getClasseServidor() const { return m_classeServidor; }
    void setPid(uint16_t pid) { m_pid = pid; }
    uint16_t getPid() const { return m_pid; }

    // --- occurrences
    bool getOcorrenciasCarregadas() const { return m_ocorrenciasCarregadas; }
    void setOcorrenciasCarregadas(bool v) { m_ocorrenciasCarregadas = v; }
    bool getCarregarOcorrencias() const { return m_carregarOcorrencias; }
    bool getLoginAdministrador() const { return m_loginAdministrador; }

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

    // --- pending-command table
    uint16_t novoComando(int32_t nrComando, const QVariant &parametros, QObject *solicitante);
    stComando getComando(uint16_t ticket) const;
    int quantidadeComandos() const { return m_comandos.size(); }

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
    QString converterDataHoraDoServidor(const QString &texto, const QString &formato) const;
    QString converterDataHoraParaServidor(const QString &texto, const QString &formato) const;
    QDateTime converterParaUtc(const QDateTime &dataHora) const;
    QDateTime converterDeUtc(const QDateTime &dataHora) const;

    // --- datum conversion for the QZT area editor
    static void converterWgs84ParaSad69(double latitude, double longitude,
                                        double *sad69Latitude, double *sad69Longitude);

signals:
    void carregaEventos();
    void carregaRotas();
    void carregaAreas();
    void carregaPontosReferencia();
    void removerVeiculo(uint32_t veioid);
    void removerPontoReferencia(uint32_t id);
    void removerAreaQzt(uint32_t id);
    void sigMostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivos);
    void sigGetDispositivosInibidos(QObject *solicitante, uint32_t veioid);
    void disableUpdateGrid();
    void enableUpdateGrid();
    void getLogins(QObject *solicitante);
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculos(QObject *solicitante, uint64_t grupo);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos);
    void getJustificativaTempoDirecaoOk(uint16_t ticket);
    void carregarJustificativas(QObject *solicitante);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void getTiposTempoDirecao(QObject *solicitante);
    void buscaMacroAjusteTempoDirecao(QObject *solicitante, int32_t motorista, QDateTime inicio,
                                      QDateTime fim);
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
    void enviarRastreabilidade(QObject *solicitante, uint32_t veioid, QString texto);
    void getJustificativasAusencia(QObject *solicitante);
    void salvarEditarExcluirAusencia(QObject *solicitante, int32_t a, int32_t b, int32_t c,
                                     int32_t d, QDate inicio, QDate fim);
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
    void setOrdemFiltro(uint32_t ordem) { m_ordemFiltro = ordem; }
    uint32_t getOrdemFiltro() const { return m_ordemFiltro; }

private:
    uint32_t m_classeServidor = 0;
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
    QString m_mapaMapServerEnd;
    QString m_mapaGeoportalEnd;
    uint32_t m_tipoServidorMapa = 0;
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
    QList<stComando> m_comandos;
    dados *m_bd = nullptr;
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
