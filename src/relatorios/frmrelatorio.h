#pragma once

#include "protocolo/conteudorelatorio.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>
#include <QVariantList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QProgressBar;
class QThreadPool;
class QToolButton;
class cliConf;
class comandos;
class exibidorHtml;
class tabelaMonitor;

// The page view of a report: it never follows a link by itself; video links open the event
// video through a hidden grid, anything else stays where it is.
class RelatorioPage : public QTextBrowser
{
    Q_OBJECT

public:
    RelatorioPage(QWidget *parent, cliConf *conf);

    void acceptNavigationRequest(const QUrl &url);
    // Lays each page out off the GUI thread before it shows it.
    exibidorHtml *exibidor() const { return m_exibidor; }

private:
    cliConf *m_conf;
    exibidorHtml *m_exibidor;
    // Made on the first video link: most reports never need it.
    QPointer<QWidget> m_quadroOculto;
    tabelaMonitor *m_grade = nullptr;
};

// The window of a report downloaded as HTML, one page at a time. It owns the report's content
// for as long as it lives; the caller sizes and shows it. Each page shown is found in the
// content and bounded on a worker thread: a page may be 256 MiB, and the bound reads its first
// megabytes (35-150 ms of the event loop's time).
class frmRelatorio : public QMainWindow
{
    Q_OBJECT

public:
    frmRelatorio(QByteArray conteudo, QWidget *parent, cliConf *conf, uint32_t relatorio);
    // With its pages found already (ConteudoRelatorio::paginas()).
    frmRelatorio(QByteArray conteudo, const ConteudoRelatorio::Paginas &paginas, QWidget *parent,
                 cliConf *conf, uint32_t relatorio);
    ~frmRelatorio() override;

    // Lets the dispatcher open this window for each HTML report it receives, its notices
    // relayed through the dispatcher's own.
    static void instalarEm(comandos *despachante);

    static QString sanitizarNomeArquivo(const QString &texto);
    QString nomeArquivoPdfPadrao() const;
    // A page bounded, made here and now (printing, tests); the page shown is made on the worker.
    QString htmlPagina(int pagina) const;
    // The page of a report's content between two offsets, bounded for a browser or the printer.
    static QString paginaLimitada(const QByteArray &conteudo, int inicio, int fim);
    // What a page too long to show whole says at its top.
    static QString avisoPaginaCortada();
    // Pages measured to find the common shrink factor of a PDF.
    static QList<int> paginasAmostradas(int total);

    // The most pages a PDF is made of. An honest report has hundreds (31 days of positions every
    // 30 s are 900 pages of 100 rows); 256 MiB of zeros are 256 Mi empty pages, 3.4 hours of
    // export and 170 GB of file, and past 2 GiB Qt's PDF writer gives negative offsets.
    static constexpr int MAXIMO_PAGINAS_PDF = 100000;
    // A window the operator no longer sees (closed, or retired by the next report) shows no
    // progress and no way to stop: its export goes on only when this many pages at most are
    // left, else it stops and the part written is deleted.
    static constexpr int PAGINAS_APOS_RETIRADA = 100;
    // The most bytes a PDF's file may reach. Qt's PDF writer keeps its offsets in an int, and a
    // file past 2 GiB is written with negative ones that no reader opens: 100,000 dense pages
    // could get there. The room left below 2 GiB holds the sheets drawn between two looks at the
    // file's size (each a page's bounded text and at most 16 MiB of decoded pictures) and the tail
    // the writer adds as the file closes (its fonts and the table of its objects); the file is
    // measured once more when closed.
    static constexpr qint64 MAXIMO_BYTES_PDF = qint64(1536) * 1024 * 1024;
    // Sheets drawn between two looks at the file's size.
    static constexpr int PAGINAS_POR_MEDIDA = 16;

    const QByteArray &conteudo() const { return m_conteudo; }
    uint32_t relatorio() const { return m_relatorio; }
    int paginaAtual() const { return m_paginaAtual; }
    int totalPaginas() const { return m_totalPaginas; }
    RelatorioPage *pagina() const { return m_pagina; }
    // True from the moment a page is asked for until the browser shows it: made on the worker,
    // then laid out on the browser's.
    bool aguardando() const;
    // The thread that makes the pages of every report window and lets go of their contents:
    // a test holds it to catch a page on its way.
    static QThreadPool *trabalhador();
    // The thread that exports the PDFs, apart from the pages' one: an export of minutes does not
    // hold the page the operator turns to.
    static QThreadPool *exportador();
    // Told on the export's thread of each page made ('impressa' false) and of each page drawn
    // into the file (true): a test follows an export with it. Set it with no export running.
    using ObservadorExportacao = std::function<void(int pagina, bool impressa)>;
    static void setObservadorExportacao(ObservadorExportacao observador);
    QAction *acaoSalvarPdf() const { return m_actSalvarPdf; }
    // The export's pages done and its cancel button, in the toolbar while a PDF is written.
    QProgressBar *progressoPdf() const { return m_progressoPdf; }
    QToolButton *cancelarPdf() const { return m_cancelarPdf; }
    // Resolution the last PDF was printed at (tests).
    int ultimaResolucaoPdf() const { return m_ultimaResolucao; }

    // True from the save dialog's opening until the PDF's file is whole (or gone): a newer
    // report only schedules the window's deletion (deleteLater), which waits for then.
    bool ocupada() const { return m_ocupada > 0; }
    bool exportando() const { return m_exportacao != nullptr; }

    using EscolhaArquivo = std::function<QString(const QString &titulo, const QString &inicial,
                                                 const QString &filtro)>;
    void setEscolhaArquivo(EscolhaArquivo escolha) { m_escolhaArquivo = std::move(escolha); }
    // A smaller bound for the file of this window's next export (tests).
    void setMaximoBytesPdf(qint64 maximo) { m_maximoBytesPdf = maximo; }

signals:
    void novoEvento(uint16_t tipo, QVariantList lista);
    // The PDF export ended: its file is whole and announced, or it is gone and the operator told.
    void exportacaoConcluida(bool gravada);

public slots:
    void actSalvarPdf_triggered();
    void actFechar_triggered();
    void actPgAnt_triggered();
    void actPgProx_triggered();
    void actPgIni_triggered();
    void actPgUlt_triggered();
    void actZoomMenos_triggered();
    void actZoomMais_triggered();
    // Stops the PDF's export at its next page; the window does not wait for it.
    void cancelarExportacao();

protected:
    bool event(QEvent *evento) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Hidden by the program (closed, or retired by the next report), not minimised: the
    // export's progress and cancel button go out of sight with the window.
    void hideEvent(QHideEvent *event) override;

private:
    // Where a page lies in the content, between its start and the zero (or the end) after it.
    struct Pagina
    {
        int indice = -1;
        int inicio = 0;
        int fim = 0;
    };
    // What the window and its export's thread share while a PDF is written.
    struct EstadoExportacao
    {
        // The operator cancelled, or the window is destroyed.
        std::atomic<bool> parar{false};
        // The window went out of the operator's sight.
        std::atomic<bool> retirada{false};
    };
    enum class FimExportacao { Gravada, Falhou, Cancelada, Retirada, Grande };
    // A page found and bounded, as the worker hands it over.
    struct PaginaFeita
    {
        Pagina limites;
        QString html;
    };
    // Reads nothing of the window: runs on the worker, with the place of a page known already.
    static PaginaFeita fazerPagina(const QByteArray &conteudo, int total, Pagina conhecida,
                                   int pagina);
    static Pagina limitesPagina(const QByteArray &conteudo, int total, Pagina conhecida,
                                int pagina);
    // Renders every page on the printer, on the export's thread, telling 'avancar' of each page
    // done; 'grande' is asked every PAGINAS_POR_MEDIDA pages whether the file is too large.
    static FimExportacao imprimir(QPrinter *printer, const QByteArray &conteudo, int total,
                                  Pagina conhecida, const EstadoExportacao &estado,
                                  const std::function<void(int feitas)> &avancar,
                                  const std::function<bool()> &grande);
    void exportar(std::unique_ptr<QPrinter> printer, const QString &nome);
    static QString avisoJanelaFechada(const QString &nome);
    static QString avisoArquivoGrande(const QString &nome, qint64 maximo);
    void mostrarProgresso(int feitas);
    void mostrarExportacao(bool visivel);
    void retirarExportacao();
    void concluirExportacao(FimExportacao fim, const QString &nome);
    void ocupar();
    void desocupar();
    void processaPaginas(const ConteudoRelatorio::Paginas &paginas);
    void exibirPagina();
    void receberPagina(quint64 pedido, const PaginaFeita &feita);
    QString escolherArquivo(const QString &inicial);
    QAction *novaAcao(const QString &texto, const char *icone, void (frmRelatorio::*slot)());

    QByteArray m_conteudo;
    uint32_t m_relatorio;
    cliConf *m_conf;
    RelatorioPage *m_pagina;
    QAction *m_actSalvarPdf = nullptr;
    // Pages are found in the content when they are asked for, from the nearest one whose place
    // is known: an answer may unpack to 256 MiB of zeros, as many pages, and a list of them
    // took gigabytes and minutes.
    int m_totalPaginas = 0;
    mutable Pagina m_conhecida;
    int m_paginaAtual = 0;
    // The page last asked for, shared with the worker: a job for an older one gives up as it
    // starts, and what an older one hands back is dropped.
    std::shared_ptr<std::atomic<quint64>> m_pedido;
    bool m_fazendo = false;
    int m_ocupada = 0;
    // A deletion asked for while busy, done once the window is free.
    bool m_retirada = false;
    // Set while an export runs.
    std::shared_ptr<EstadoExportacao> m_exportacao;
    QProgressBar *m_progressoPdf = nullptr;
    QToolButton *m_cancelarPdf = nullptr;
    QList<QAction *> m_acoesProgresso;
    int m_ultimaResolucao = 0;
    EscolhaArquivo m_escolhaArquivo;
    qint64 m_maximoBytesPdf = MAXIMO_BYTES_PDF;
};
