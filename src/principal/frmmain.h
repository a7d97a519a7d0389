#pragma once

#include "dados/dadosmacrokb70.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadosveiculo.h"

#include <QAbstractSocket>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class FilteredTableWidget;
class QAction;
class QApplication;
class QAuthenticator;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QShortcut;
class QTextBrowser;
class QTimer;
class QToolBar;
class RetencaoPonteiro;
class cliConf;
class comandos;
class frmCadAcaoEmbarcadaDetalheKRV410;
class frmCadAusencia;
class frmCadGrupoEdit;
class frmCancelarComando;
class frmChatLogin;
class frmConfig;
class frmConfigurarIconeVeiculo;
class frmEnviarFormularioKB70;
class frmFiltroCadAusencia;
class frmLayoutEmbarcado;
class frmLog;
class frmLogin;
class frmNotificacaoKorvan;
class frmRelatorioAcaoEmbarcadaQzt;
class frmRelatorioImagens;
class frmRelatorioPosicoes;
class frmProgresso;
class frmVeiculo;
class frmassociarmotoristasgrupos;
class miniServidor;
class modeloRelatorio;
class sCheckColuna;
class sMapa;
class tabelaMonitor;
class tcpClient;

// The main window. It builds, once and in a fixed order, every window, the answer
// dispatcher and the server connections of a session, and wires every window's requests to
// the main connection and every answer, event and change of the session model to the
// windows that listen. Start-up builds one per pass of its restart loop and deletes it when
// the event loop ends; everything it creates is its child and goes with it.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The exit code of a start that could not create the store.
    static constexpr int CODIGO_FALHA_LOJA = 1;

    frmMain(cliConf *conf, QApplication *app, QWidget *parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    // False when the store could not be created: the window then stays hidden and the event
    // loop ends with CODIGO_FALHA_LOJA as soon as it runs.
    bool construida() const { return m_construida; }

    void setVisible(bool visivel) override;

    // A login is under way from the "&Login" command until its completion, the only place
    // that sets Logado; only cancelarLogin sets Deslogado.
    enum EstadoLogin : int { Deslogado = 0, Logado = 1, Logando = 2 };
    Q_ENUM(EstadoLogin)
    EstadoLogin estadoLogin() const { return m_estadoLogin; }
    // The idle time after which the main connection sends a keep-alive; 60 s unless a test
    // shortens it. Applies from the next start of the timer.
    void setIntervaloKeepAlive(int ms);

signals:
    void filtrar(QString texto);
    void filtrarColunas();
    void enviarFormularioVLQR(QObject *solicitante, uint32_t veioid, uint32_t idFormulario,
                              QString texto);
    void enviarFormularioAvl(QObject *solicitante, uint32_t veioid, uint8_t formulario);
    void getMacroKb70Atual(QObject *solicitante, uint32_t mttdoid, uint32_t veioid);
    void enviarFormularioMacroKb70(QObject *solicitante, uint32_t veioid, uint32_t mttdoid,
                                   uint32_t oidResposta, QString texto);
    void abreLayoutEmbarcado(QList<QStringList> macros, dadosVeiculo veiculo);
    void sgnKeepAlive(QObject *solicitante);
    void logDesconexao(QObject *solicitante, QString usuario, QString login, uint32_t comando,
                       uint32_t evento, QString dataHora, uint8_t motivo, QString ipLocal);
    void registraLogout(QObject *solicitante);
    void clearNotificacoes();
    void signalEnviarUserConfigs();
    void signalWriteSettings();
    void signalExibirEscolhaReiniciarVeltoIdioma(char origem);
    void acertarFiltroColunas();
    void closeLoadScreen();
    void triggered(QAction *acao);
    void triggered();

public slots:
    // --- login
    void iniciarSegundaConexao();
    void telaModoAdministrador(bool administrador);
    void tratarConfiguracoesLogin(uint16_t idioma, QString fusoHorario);
    void logar();
    void loginAceito(uint16_t pid, QString mensagem);
    void loginRecusado(QString motivo);
    void iniciarLogin(int resultado);
    void loginProgresso(int passo, int passos, QString texto);
    void cancelarLogin(bool erro = false);
    void loginErro(QAbstractSocket::SocketError erro);
    void loginErroRec(QAbstractSocket::SocketError erro);
    void loginVeiculosOk(QObject *solicitante);
    void loginFinalizado(bool erro);

    // --- settings, proxy and language
    void slotWriteSettings();
    void slotProxyAlterado();
    void slotWebEngineProxyAuthenticationRequired(QUrl endereco, QAuthenticator *autenticador,
                                                  QString proxy);
    void slotExibirEscolhaReiniciarVeltoIdioma(char origem);

    // --- filters, docks and pop-ups
    void processarFiltros();
    void limparFiltros();
    void atualizarOcorrencia(dadosOcorrencia ocorrencia);
    void atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void atualizarNotificacoes(uint32_t quantidade);
    void reconstruirResumoOcorrencias();
    void mostrarPopup();
    void mostrarVeiculoImagem();
    void mostrarVeiculoAlerta();
    void mostrarVeiculoTexto();
    void mostrarVeiculoMacro();
    void mostrarVeiculo(uint32_t veioid = 0);
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> dispositivosInibidos);
    void aplicarIconesVideo();
    void novaJanelaMapa();
    void verificarExibicaoRelatorios();
    void verificarExibicaoRelatorios_direcao();
    void checkIfRelatoriosGerados(QAction *acao);
    void notificarLookAndFeel();

    // --- message panel
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoAceito_ou_duplicado_msg(uint16_t comando, uint16_t ticket, QString texto);
    void novoEvento(uint16_t tipo, QVariantList dados);
    void comandoComErro(uint16_t comando, uint16_t ticket, QString erro);
    void colunaAlterado(sCheckColuna *coluna, int estado);
    void mensagemNova(QString texto, bool negrito = false);
    void filtrar();
    void progresso(uint16_t comando, uint16_t ticket, QString texto);
    void eventoSelecionado(QListWidgetItem *item);

    // --- reports and the temporary connection
    void getNotasOk(uint16_t ticket, QStringList, QStringList, QStringList);
    void relatorioMensagensOk(uint16_t ticket, QStringList, QStringList, QStringList);
    void relatorioOperacaoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList,
                             QStringList, QStringList, QList<uint32_t>, QStringList);
    void relatorioLoginOnlineOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList,
                                QStringList, QStringList);
    void relatorioVeiculosPanicoTeste(uint16_t ticket, QString veiculos);
    void report(QObject *solicitante);
    void getUltimaImagemOk(uint16_t ticket, QString data, QPixmap imagem);
    void chamarGoogleEarth();
    void getRelatorioImagens(uint32_t veioid);
    void slotEnviarUserConfigs();

    // --- current terminal layouts
    void getLayoutVLQRAtualOk(uint16_t ticket, uint32_t oid, QString nome, QString configuracao);
    void getLayoutAtualAvlOk(uint16_t ticket, uint32_t oid, QString nome, QStringList textos);
    void getLayoutAtualMacroKb70Ok(uint16_t ticket, uint32_t veioid, QString nome,
                                   QList<QStringList> macros, char embarque, QString dataEmbarque);
    void getMacroKb70AtualOk(dadosMacroKb70 macro, uint16_t ticket);
    void abreLayoutEmbarcadoOk(QList<QStringList> macros, dadosVeiculo veiculo);
    void getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QList<QStringList> acoes,
                                             char embarque, QString dataEmbarque);
    void getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t> oids, QStringList nomes,
                         QStringList logins);
    void getDetalhesLayoutPWX7Ok(uint16_t ticket, QStringList oids, QStringList teclas,
                                 QStringList macros, QStringList textos);
    void getLayoutAtualPWX7Ok(uint32_t ticket, QString nome, QList<uint32_t> teclas,
                              QList<uint32_t> macros, QStringList textos);

    // --- shutdown, keep-alive and chat
    void estouroKeep();
    void keepCLicked(bool ativo);
    void habilitaChat(bool habilitar);
    void habilitarChat(bool habilitar);

    // --- windows opened on demand, about and manual
    void abrirManutecaoPonto();
    void abrirFiltroCadAusencia();
    void abrirJanelaAssociarMotoristas();
    void sobre();
    void manual();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A server's text (a refusal, a login message, a note on a command) as a box, a panel line
    // or the status bar quotes it: no more than one text field of the protocol carries.
    static QString textoServidor(const QString &texto);

    // --- construction
    bool criarLoja();
    void readFeatureToggles();
    void readTimeZone();
    void criarGrade();
    void criarDialogos();
    void criarDockWindows();
    // The docks' first sizes, without a saved layout. Invokable by name: a test lays the docks
    // out for a desktop of another size than its own screen.
    Q_INVOKABLE void alturaInicialDocas();
    void criarActions();
    QAction *novaAcao(const char *nome, const char *icone, const char *texto, const char *atalho,
                      const char *dica);
    void criarAcoesPrograma();
    void criarAcoesExibir();
    void criarAcoesCadastro();
    void criarAcoesLogs();
    void criarAtalhos();
    void criarMenus();
    void criarToolBars();
    void criarStatusBar();
    void aplicarToggleFusoHorario();
    void criarTimerPopup();
    void readSettings(bool inicial);
    void writeSettings();
    void aplicarConfiguracaoProxy();
    void desabilitarAteLogin();
    // Sets the login state and names the login entry after what it now does.
    void definirEstadoLogin(EstadoLogin estado);

    // --- wiring, in the order the constructor makes it
    void ligarFiltros();
    void ligarRotaEmbarcada();
    void ligarAreaOnline();
    void ligarRotograma();
    void ligarNotificacoes();
    void ligarPedidos();
    void ligarRespostas();
    void ligarConexoes();
    void ligarAnuncios();
    void ligarVinculos();
    void ligarManutencao();
    void ligarConfiguracoes();

    // --- login flow: the start, the ending, connection errors and the completion
    bool perguntar(const QString &texto);
    // An action by its object name (see nomesacoes.h).
    QAction *acaoComando(const char *nome) const;
    void habilitarAcoes(std::initializer_list<const char *> nomes, bool habilitar);
    void exibirDocaResumo(const char *acao, const char *doca, bool exibir);
    void fecharConexoes();
    bool recriarLoja();
    // Answers every open dialog and menu "no" and ends its nested loop, before the windows
    // they belong to are emptied or torn down.
    void fecharDialogosAbertos();
    // The further map windows leave the session at once and are destroyed once every nested
    // loop running on their behalf has returned.
    void descartarJanelasMapa();
    void destruirJanelasDescartadas();
    void esvaziarJanelas();
    void esvaziarMenuCadastro();
    void esvaziarMapa();
    QString textoErroConexao(QAbstractSocket::SocketError erro, const QString &textoSocket) const;
    // Closes every connection of the session (the temporary one too) and stops the keep-alive
    // at once, when the main or the events connection is lost. A drawing of a map whose save
    // waited for its answer goes with the session: the text that says so, or empty.
    QString encerrarSessaoPerdida();
    QString registrarErroConexao(const tcpClient &conexao, QAbstractSocket::SocketError erro,
                                 bool conexaoEventos);
    void criarArquivoLogDesconexao();
    void enviarLogDesconexao();
    // Places the session's register entries in "&Cadastro" and the sub-menus it makes.
    void montarMenuCadastro();
    void enviarPedidosPosLogin();
    int montarMenusRelatorios();
    void carregarPontosReferencia();

    // --- temporary connections
    tcpClient *conexaoTemporariaDe(const QObject *solicitante) const;
    tcpClient *abrirConexaoTemporaria(QObject *solicitante);
    void fecharConexaoTemporaria();

    // --- shutdown and language
    bool confirmarSaida();
    void aplicarConfiguracaoUsuario();

    cliConf *m_conf;
    QApplication *m_app;
    QString m_versao;
    bool m_construida = false;
    EstadoLogin m_estadoLogin = Deslogado;
    bool m_loginCancelado = false;
    bool m_reconstrucaoPendente = false;
    // The summaries keep their entries where they are while the pointer is over one: a
    // rebuild asked meanwhile waits for the hold's end.
    QList<RetencaoPonteiro *> m_retencoesResumo;
    bool m_resumoAdiado = false;
    bool resumoRetido() const;
    void soltarResumo();
    // The disconnection log: the session's error sum, whether the first main-connection
    // error of this login has been shown, and whether a record waits to be sent.
    uint32_t m_motivoDesconexao = 0;
    int m_erroConexaoExibido = 0;
    bool m_logDesconexaoGravado = false;
    // From a lost connection until the next login starts nothing of the session may go out,
    // not even on a new temporary connection.
    bool m_sessaoPerdida = false;
    int m_intervaloKeepAlive = 60000;
    // The server's pop-ups waiting to be shown, at most MAX_POPUPS_PENDENTES, and how many
    // more were dropped since the queue was last shown.
    static constexpr int MAX_POPUPS_PENDENTES = 10;
    QStringList m_titulosPopup;
    QStringList m_textosPopup;
    // The local file each pop-up of the client's own may link to; empty for the server's.
    QList<QUrl> m_arquivosPopup;
    int m_popupsDescartados = 0;
    QList<QLineEdit *> m_filtrosColunas;
    QList<QMainWindow *> m_janelasMapa;
    // Map windows of ended sessions whose destruction waits for the nested loops to return.
    QList<QPointer<QMainWindow>> m_janelasMapaDescartadas;
    // The session's report actions (owned here), and where each goes.
    QList<QAction *> m_acoesRelatorios;
    QList<QAction *> m_relatoriosPrincipais;
    QList<QAction *> m_relatoriosJornada;
    // The register entries the session shows, in "&Cadastro" or its sub-menus.
    QList<QAction *> m_acoesCadastro;
    // The register windows, one for each row of the registers table (principal/cadastros.h),
    // null where the row makes its window afresh at each opening.
    std::vector<QWidget *> m_cadastros;
    void criarCadastros();
    // The register window of that class.
    template <class Janela>
    Janela *cadastro() const
    {
        return static_cast<Janela *>(cadastroDaClasse(Janela::staticMetaObject));
    }
    QWidget *cadastroDaClasse(const QMetaObject &classe) const;
    // The requests and answers of the register window of that class, as its row names them,
    // wired once; ligarCadastros wires the rows not wired yet.
    template <class Janela>
    void ligarCadastro()
    {
        ligarCadastro(cadastro<Janela>());
    }
    void ligarCadastro(QWidget *janela);
    void ligarCadastros();
    // Which of m_cadastros are wired.
    std::vector<bool> m_cadastrosLigados;
    QList<sCheckColuna *> m_colunas;
    QString m_enderecoLocal;

    // Owned by the window through Qt's parent-child tree.
    QFrame *m_fraMonitor = nullptr;
    tabelaMonitor *m_tabelaMonitor = nullptr;
    QWidget *m_areaFiltros = nullptr;
    FilteredTableWidget *m_filtroColunas = nullptr;
    frmLogin *m_frmLogin = nullptr;
    frmConfig *m_frmConfig = nullptr;
    comandos *m_comandos = nullptr;
    QTimer *m_timerKeepAlive = nullptr;
    tcpClient *m_tcpClientPrincipal = nullptr;
    tcpClient *m_tcpClientEventos = nullptr;
    // One temporary connection per requester: a requester's new request replaces its own
    // connection, never the one another requester still waits on.
    struct ConexaoTemporaria
    {
        QPointer<QObject> solicitante;
        QPointer<tcpClient> conexao;
    };
    QList<ConexaoTemporaria> m_temporarias;
    frmRelatorioPosicoes *m_frmRelatorioPosicoes = nullptr;
    frmassociarmotoristasgrupos *m_frmAssociarMotoristasGrupos = nullptr;
    frmCancelarComando *m_frmCancelarComando = nullptr;
    frmVeiculo *m_frmVeiculo = nullptr;
    frmCadAcaoEmbarcadaDetalheKRV410 *m_frmCadAcaoEmbarcadaDetalheKRV410 = nullptr;
    frmRelatorioImagens *m_frmRelatorioImagens = nullptr;
    frmLayoutEmbarcado *m_frmLayoutEmbarcado = nullptr;
    frmEnviarFormularioKB70 *m_frmEnviarFormularioKB70 = nullptr;
    frmRelatorioAcaoEmbarcadaQzt *m_frmRelatorioAcaoEmbarcadaQzt = nullptr;
    frmLog *m_frmLog = nullptr;
    frmConfigurarIconeVeiculo *m_frmConfigurarIconeVeiculo = nullptr;
    frmCadGrupoEdit *m_frmCadGrupoEdit = nullptr;
    frmFiltroCadAusencia *m_frmFiltroCadAusencia = nullptr;
    frmCadAusencia *m_frmCadAusencia = nullptr;
    frmChatLogin *m_frmChatLogin = nullptr;
    frmNotificacaoKorvan *m_frmNotificacaoKorvan = nullptr;
    QTextBrowser *m_painelMensagens = nullptr;
    QListWidget *m_listaAlertas = nullptr;
    QListWidget *m_listaMensagens = nullptr;
    QListWidget *m_listaMacros = nullptr;
    sMapa *m_mapa = nullptr;
    QTimer *m_timerPopup = nullptr;
    QAction *m_acaoChat = nullptr;
    // The "&Exibir" switches, the dock and notification entries and the log entries, in the
    // order they are built; the menus sort them.
    QList<QAction *> m_acoesExibir;
    QList<QAction *> m_acoesDocas;
    QList<QAction *> m_acoesLogs;
    QShortcut *m_atalhoFiltro = nullptr;
    QMenu *m_menuRelatoriosJornada = nullptr;
    QMenu *m_menuCadastro = nullptr;
    QMenu *m_menuRelatorios = nullptr;
    QLabel *m_rotuloFusoHorario = nullptr;
    QLabel *m_rotuloLogin = nullptr;
    // Made anew for every login; the earlier one goes when the next is made.
    QPointer<frmProgresso> m_frmProgresso;
    // The local KML feed, made when a login is accepted and kept after the session ends.
    QPointer<miniServidor> m_miniServidor;

    // --- tool bars, docks and summary
    void criarBarraFiltro();
    void criarAvisoFiltroSemResultado(QToolBar *barra);
    void criarAvisoFiltroResumo(QToolBar *barra);
    // The filter bar opened on its text page, where a filter set by other means shows.
    void abrirBarraFiltro();
    // The summary entry whose vehicles the grid shows (its configured event, and its text as
    // it was picked): named beside the filter box and kept highlighted across rebuilds while
    // the grid's summary filter is in force.
    QString m_configuracaoFiltroResumo;
    QString m_textoFiltroResumo;
    QAction *m_acaoAvisoFiltroResumo = nullptr;
    QLabel *m_rotuloFiltroResumo = nullptr;
    void mostrarFiltroResumo();
    void destacarEntradaFiltroResumo();
    // The "Filtro" tool bar (an sToolBar), its two pages (a QStackedWidget) and the text box.
    QWidget *m_barraFiltro = nullptr;
    QWidget *m_paginasFiltro = nullptr;
    QLineEdit *m_caixaFiltro = nullptr;
    // --- message panel, pop-ups, report windows, extra maps, password and language
    void escreverGrupo(const QStringList &detalhes, const QString &cabecalho);
    void avisarRecusa(uint16_t comando, uint16_t ticket);
    QObject *solicitanteVivo(uint16_t comando, uint16_t ticket) const;
    void acaoComandoAceito(uint16_t comando, uint16_t ticket);
    void abrirVeiculoNaPagina(void (frmVeiculo::*pagina)(bool));
    bool pedidoDaGrade(uint16_t ticket, uint16_t comando) const;
    void exibirRelatorio(const QString &titulo, std::unique_ptr<modeloRelatorio> relatorio,
                         bool moldura, const QSize &tamanho, QSize *tamanhoFinal = nullptr);
    void ligarCadastrosMapa(sMapa *mapa);
    void ligarJanelaMapa(sMapa *mapa);
    void soltarLinhaMaisAntiga();
    // What each line of the panel holds, newest first: the size of its HTML, and the blocks it
    // took in the panel's document.
    struct LinhaPainel
    {
        int tamanho = 0;
        int blocos = 0;
    };
    QList<LinhaPainel> m_linhasPainel;
    int m_tamanhoPainel = 0;
    // --- current terminal layouts
    void enfileirarPopup(const QString &titulo, const QString &texto,
                         const QUrl &arquivoProprio = QUrl());
    void pedirMacroKb70(const QList<QStringList> &macros, uint32_t veioid);
    // True while a window of the KB70 layout road runs modally.
    bool m_execucaoKb70 = false;
};
