#pragma once

#include "plataforma/requisicaohttp.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProgressDialog;
class QUrl;
class QWidget;
class cliConf;

// Opens the video of an occurrence: asks the video service for its viewer page with the
// session's video token, saves the page in the user's private folder (its signed links are
// the operator's alone) and shows it in a browser window of its own. A stale token is renewed first
// through the session model, and the last video asked for opens when the new token arrives (its
// owner forwards the session model's sigVideoTokenAtualizado to onVideoTokenAtualizado). The page
// is fetched off the GUI thread (it may take up to a minute), under a progress box whose "Cancelar"
// ends the wait. The pages and the browsers' profile folders it made are removed when it is
// destroyed, that is when its window goes.
class abridorVideoEvento : public QObject
{
    Q_OBJECT

public:
    // 'prefixoPerfil' names the profile folders of the browsers started for this window.
    abridorVideoEvento(cliConf *conf, QWidget *parent,
                       const QString &prefixoPerfil = QStringLiteral("tm_browser_"));
    ~abridorVideoEvento() override;

    // The video of a reference, with or without the "videoevento://" prefix. True when the
    // fetch of its page started (buscaTerminada() tells its end); false otherwise, also while
    // a new token is awaited. A fetch under way gives way to the newer one.
    bool abrir(const QString &videoId);
    bool buscando() const { return m_requisicao->emAndamento(); }
    void cancelarBusca();

    // Starts one browser window with a profile folder of its own; true when it started.
    bool abrirNavegadorApp(const QString &programa, const QStringList &argumentos);
    // Browsers are started detached and none is tracked, so there is nothing to reap while
    // they run: their profile folders stay until this object goes.
    void cleanupFinishedBrowsers();

    const QString &getVideoPendente() const { return videoPendente; }
    bool getTokenVideoSolicitado() const { return tokenVideoSolicitado; }
    const QStringList &getPastasPerfilNavegador() const { return pastasPerfilNavegador; }
    const QStringList &getPaginasVideo() const { return paginasVideo; }
    // Where the pages and the browsers' profile folders go: a folder only the user can enter;
    // empty when it cannot be had, and then no page is saved.
    static QString pastaArquivos();

public slots:
    void onVideoTokenAtualizado();

signals:
    // A fetch ended: its page shown, its failure told, or cancelled.
    void buscaTerminada();

private:
    void pedirToken(const QString &videoId);
    QStringList faltasToken() const;
    bool buscarEMostrar(const QString &videoId);
    void paginaRecebida(const RequisicaoHttp::Resultado &resultado);
    void mostrarProgresso();
    void fecharProgresso();
    QString salvarPagina(const QByteArray &pagina, QString *erro);
    void mostrarPagina(const QUrl &pagina);
    void avisar(const QString &detalhes);
    void removerArquivos();

    cliConf *conf;
    QWidget *janela;
    QString prefixoPerfil;
    // The video waiting for a fresh token; empty when none waits.
    QString videoPendente;
    // A token request of this window is outstanding.
    bool tokenVideoSolicitado = false;
    // Fresh tokens that arrived unusable in a row: one more request is made, then the
    // operator is told, rather than asking the server again and again.
    int tokensInutilizaveis = 0;
    QStringList pastasPerfilNavegador;
    QStringList paginasVideo;
    RequisicaoHttp *m_requisicao = nullptr;
    QPointer<QProgressDialog> m_progresso;
};
