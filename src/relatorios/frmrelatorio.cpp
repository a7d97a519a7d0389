#include "relatorios/frmrelatorio.h"

#include "comum/arquivoescolhido.h"
#include "comum/notificador.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "monitor/tabelamonitor.h"
#include "protocolo/comandos.h"
#include "relatorios/exibicaorelatoriojanela.h"
#include "sessao/cliconf.h"
#include "widgets/documentohtmlseguro.h"
#include "widgets/exibidorhtml.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThreadPool>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Reports whose window offers the PDF export.
const QList<uint32_t> relatoriosComPdf = {53};

const QString celulaVazia
    = QStringLiteral("<td style='border-top-style: hidden; border-left-style: hidden;'></td>");
const QString celulaLarga = QStringLiteral(
    "<td width = '10%' style='border-top-style: hidden; border-left-style: hidden;'>"
    "<div style='min-width:120px;min-height:30px'></div></td>");

} // namespace

RelatorioPage::RelatorioPage(QWidget *parent, cliConf *conf)
    : QTextBrowser(parent)
    , m_conf(conf)
    // The server's report pages may name pictures, never local files, and no page of theirs
    // holds the event loop while it is laid out.
    , m_exibidor(new exibidorHtml(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &RelatorioPage::acceptNavigationRequest);
}

void RelatorioPage::acceptNavigationRequest(const QUrl &url)
{
    VELTO_LOG(SDebug::Metodos, "acceptNavigationRequest() url=%s\n",
              qUtf8Printable(url.toString()));
    if (!url.toString().startsWith(QLatin1String("veltocameras"), Qt::CaseInsensitive))
        return;
    const QString videoId = QUrlQuery(url).queryItemValue(QStringLiteral("videoid"));
    if (videoId.isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "Link de vídeo detectado mas sem video ID!");
        return;
    }
    if (!m_grade) {
        m_quadroOculto = new QFrame(this, Qt::Window);
        m_quadroOculto->hide();
        auto *filtros = new QList<QLineEdit *>();
        m_grade = new tabelaMonitor(m_quadroOculto, m_conf, filtros);
        connect(m_grade, &QObject::destroyed, [filtros] { delete filtros; });
        m_grade->hide();
    }
    m_grade->abrirVideoPorRef(videoId);
}

frmRelatorio::frmRelatorio(QByteArray conteudo, QWidget *parent, cliConf *conf, uint32_t relatorio)
    : frmRelatorio(conteudo, ConteudoRelatorio::paginas(conteudo), parent, conf, relatorio)
{}

frmRelatorio::frmRelatorio(QByteArray conteudo, const ConteudoRelatorio::Paginas &paginas,
                           QWidget *parent, cliConf *conf, uint32_t relatorio)
    : QMainWindow(parent)
    , m_conteudo(std::move(conteudo))
    , m_relatorio(relatorio)
    , m_conf(conf)
    , m_pagina(new RelatorioPage(this, conf))
    , m_pedido(std::make_shared<std::atomic<quint64>>(0))
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("Relatório"));
    m_pagina->setReadOnly(true);
    setCentralWidget(m_pagina);

    auto *barra = addToolBar(tr("Barra"));
    barra->addAction(
        novaAcao(tr("Primeira página"), "rel_pg_ini", &frmRelatorio::actPgIni_triggered));
    barra->addSeparator();
    barra->addAction(
        novaAcao(tr("Página anterior"), "rel_pg_ant", &frmRelatorio::actPgAnt_triggered));
    barra->addAction(
        novaAcao(tr("Próxima página"), "rel_pg_prox", &frmRelatorio::actPgProx_triggered));
    barra->addSeparator();
    barra->addAction(
        novaAcao(tr("última página"), "rel_pg_ult", &frmRelatorio::actPgUlt_triggered));
    barra->addSeparator();
    barra->addAction(
        novaAcao(tr("Mais Zoom"), "rel_zoom_mais", &frmRelatorio::actZoomMais_triggered));
    barra->addAction(
        novaAcao(tr("Menos Zoom"), "rel_zoom_menos", &frmRelatorio::actZoomMenos_triggered));
    barra->addSeparator();
    m_actSalvarPdf = novaAcao(tr("&Salvar PDF"), "print", &frmRelatorio::actSalvarPdf_triggered);
    barra->addAction(m_actSalvarPdf);
    const bool comPdf = relatoriosComPdf.contains(m_relatorio);
    m_actSalvarPdf->setVisible(comPdf);
    m_actSalvarPdf->setEnabled(comPdf);
    barra->addAction(novaAcao(tr("&Fechar"), "fechar", &frmRelatorio::actFechar_triggered));

    // An export of thousands of pages takes minutes: the operator sees how far it got and may
    // stop it.
    m_progressoPdf = new QProgressBar(this);
    m_progressoPdf->setObjectName(QStringLiteral("progressoPdf"));
    m_cancelarPdf = new QToolButton(this);
    m_cancelarPdf->setObjectName(QStringLiteral("cancelarPdf"));
    m_cancelarPdf->setText(tr("Cancelar"));
    connect(m_cancelarPdf, &QToolButton::clicked, this, &frmRelatorio::cancelarExportacao);
    barra->addSeparator();
    m_acoesProgresso = {barra->addWidget(m_progressoPdf), barra->addWidget(m_cancelarPdf)};
    // Named and drawn as such where the toolbar is too narrow and folds them into a menu.
    m_acoesProgresso.at(0)->setIcon(QIcon(QStringLiteral(":/main/imagens/print.png")));
    m_acoesProgresso.at(1)->setIcon(QIcon(QStringLiteral(":/main/imagens/fechar.png")));
    m_acoesProgresso.at(1)->setText(m_cancelarPdf->text());
    mostrarExportacao(false);

    processaPaginas(paginas);
}

frmRelatorio::~frmRelatorio()
{
    VELTO_LOG(SDebug::Metodos, "%s\n", "~frmRelatorio()");
    VELTO_LOG(SDebug::Metodos, "%s\n", "limpando paginacao");
    // A page not begun is not made, and an export still running stops at its next page.
    ++*m_pedido;
    if (m_exportacao)
        m_exportacao->parar = true;
    VELTO_LOG(SDebug::Metodos, "%s\n", "limpando buffer");
    // Giving back 256 MiB to the system holds a thread for 80-130 ms: the worker does it, after
    // any page of this window it still makes.
    trabalhador()->start([conteudo = std::exchange(m_conteudo, QByteArray())]() mutable {
        conteudo = QByteArray();
    });
}

namespace {

// A pool of one thread, its jobs run in the order given; it goes with the application, after
// the jobs it holds.
QThreadPool *umaThread(QPointer<QThreadPool> &pool)
{
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

frmRelatorio::ObservadorExportacao observadorExportacao;

} // namespace

QThreadPool *frmRelatorio::trabalhador()
{
    // One thread for every report window, its pages made in the order asked for.
    static QPointer<QThreadPool> unico;
    return umaThread(unico);
}

QThreadPool *frmRelatorio::exportador()
{
    static QPointer<QThreadPool> unico;
    return umaThread(unico);
}

void frmRelatorio::setObservadorExportacao(ObservadorExportacao observador)
{
    observadorExportacao = std::move(observador);
}

QAction *frmRelatorio::novaAcao(const QString &texto, const char *icone,
                                void (frmRelatorio::*slot)())
{
    auto *acao = new QAction(
        QIcon(QStringLiteral(":/main/imagens/%1.png").arg(QLatin1String(icone))), texto, this);
    connect(acao, &QAction::triggered, this, slot);
    return acao;
}

void frmRelatorio::instalarEm(comandos *despachante)
{
    despachante->setExibicaoRelatorio(std::make_unique<ExibicaoRelatorioJanela>(despachante));
}

// The report arrives with its last byte kept and a zero after it; a report that already ends
// in a zero has no page after that zero.
void frmRelatorio::processaPaginas(const ConteudoRelatorio::Paginas &paginas)
{
    m_totalPaginas = paginas.total;
    // The first page's place is known: opening the window reads none of the report's bytes
    // beyond what the first page shows.
    m_conhecida = Pagina();
    if (m_totalPaginas > 0)
        m_conhecida = Pagina{0, 0, paginas.fimPrimeira};
    m_paginaAtual = 0;
    exibirPagina();
}

// Walks from the nearest page whose place is known (the first, the last or the one asked for
// before) one zero at a time: turning a page reads that page's bytes, not the report's.
frmRelatorio::Pagina frmRelatorio::limitesPagina(const QByteArray &conteudo, int total,
                                                 Pagina conhecida, int pagina)
{
    const char *dados = conteudo.constData();
    const int tamanho = conteudo.size();
    const auto fimApos = [dados, tamanho](int inicio) {
        const void *zero = std::memchr(dados + inicio, '\0', size_t(tamanho - inicio));
        return zero ? int(static_cast<const char *>(zero) - dados) : tamanho;
    };
    const auto inicioAntes = [dados](int fim) {
        const void *zero = fim > 0 ? memrchr(dados, '\0', size_t(fim)) : nullptr;
        return zero ? int(static_cast<const char *>(zero) - dados) + 1 : 0;
    };
    const int ultima = total - 1;
    Pagina p = conhecida;
    const int distanciaConhecida = p.indice < 0 ? INT_MAX : std::abs(pagina - p.indice);
    if (distanciaConhecida > std::min(pagina, ultima - pagina)) {
        if (pagina <= ultima - pagina) {
            p.indice = 0;
            p.inicio = 0;
            p.fim = fimApos(0);
        } else {
            p.indice = ultima;
            p.fim = dados[tamanho - 1] == '\0' ? tamanho - 1 : tamanho;
            p.inicio = inicioAntes(p.fim);
        }
    }
    for (; p.indice < pagina; ++p.indice) {
        p.inicio = p.fim + 1;
        p.fim = fimApos(p.inicio);
    }
    for (; p.indice > pagina; --p.indice) {
        p.fim = p.inicio - 1;
        p.inicio = inicioAntes(p.fim);
    }
    return p;
}

frmRelatorio::PaginaFeita frmRelatorio::fazerPagina(const QByteArray &conteudo, int total,
                                                    Pagina conhecida, int pagina)
{
    if (pagina < 0 || pagina >= total)
        return {conhecida, QString()};
    const Pagina p = limitesPagina(conteudo, total, conhecida, pagina);
    return {p, paginaLimitada(conteudo, p.inicio, p.fim)};
}

QString frmRelatorio::htmlPagina(int pagina) const
{
    PaginaFeita feita = fazerPagina(m_conteudo, m_totalPaginas, m_conhecida, pagina);
    m_conhecida = feita.limites;
    return std::move(feita.html);
}

QString frmRelatorio::paginaLimitada(const QByteArray &conteudo, int inicio, int fim)
{
    // A report may unpack to hundreds of megabytes: no more of a page is copied than the bound
    // reads, and what lies past it is cut as the bound cuts.
    const int leitura = documentoHtmlSeguro::LIMITES_DOCUMENTO.leitura;
    const bool longa = fim - inicio > leitura;
    QString html
        = QString::fromLatin1(conteudo.constData() + inicio, longa ? leitura : fim - inicio);
    // Each page that a NUL ends gets a closing '>'; a last page sent without its NUL is shown
    // as sent.
    if (fim < conteudo.size() && !longa)
        html.append(QLatin1Char('>'));
    html.remove(QLatin1Char('\n'));
    html.remove(QLatin1Char('\r'));
    html.replace(QLatin1Char('"'), QLatin1Char('\''));
    html.replace(celulaVazia, celulaLarga);
    // The page is the server's: bounded before a browser or the printer lays it out. A page
    // cut there says so at its top, where the operator reads first.
    // One block is kept for the notice of a cut.
    documentoHtmlSeguro::Limites limites = documentoHtmlSeguro::LIMITES_DOCUMENTO;
    --limites.blocos;
    bool cortada = false;
    QString limitada = documentoHtmlSeguro::limitado(html, limites, &cortada);
    // The page goes in a block of its own: text after an empty inline element would otherwise
    // go on in the notice's block, its first run joined to the notice's last word. The block
    // costs the one kept, whatever the page begins with.
    if (cortada || longa)
        limitada = QStringLiteral("<p style=\"color:#a00000\"><b>%1</b></p><div>%2</div>")
                       .arg(avisoPaginaCortada().toHtmlEscaped(), limitada);
    return limitada;
}

QString frmRelatorio::avisoPaginaCortada()
{
    return tr("Esta página do relatório é longa demais para ser exibida inteira: o texto após "
              "as reticências (…) foi omitido.");
}

// The page is made on the worker from a share of the content, and the browser says it is
// loading meanwhile, as it does while it lays a page out.
void frmRelatorio::exibirPagina()
{
    const quint64 pedido = ++*m_pedido;
    m_fazendo = true;
    m_pagina->setPlainText(exibidorHtml::avisoCarregando());
    const QPointer<frmRelatorio> janela(this);
    // The pool outlives its jobs: the one place to post to from the worker.
    QThreadPool *const fila = trabalhador();
    fila->start([fila, janela, pedido, atual = m_pedido, conteudo = m_conteudo,
                 total = m_totalPaginas, conhecida = m_conhecida, pagina = m_paginaAtual] {
        if (*atual != pedido)
            return;
        const PaginaFeita feita = fazerPagina(conteudo, total, conhecida, pagina);
        // The window is looked for on its own thread: it may be gone by then.
        QMetaObject::invokeMethod(
            fila,
            [janela, pedido, feita] {
                if (janela)
                    janela->receberPagina(pedido, feita);
            },
            Qt::QueuedConnection);
    });
}

void frmRelatorio::receberPagina(quint64 pedido, const PaginaFeita &feita)
{
    if (pedido != *m_pedido)
        return;
    m_conhecida = feita.limites;
    m_fazendo = false;
    m_pagina->exibidor()->exibir(feita.html);
}

bool frmRelatorio::aguardando() const
{
    return m_fazendo || m_pagina->exibidor()->aguardando();
}

void frmRelatorio::actPgIni_triggered()
{
    if (m_paginaAtual <= 0)
        return;
    m_paginaAtual = 0;
    exibirPagina();
}

void frmRelatorio::actPgAnt_triggered()
{
    if (m_paginaAtual <= 0)
        return;
    --m_paginaAtual;
    exibirPagina();
}

void frmRelatorio::actPgProx_triggered()
{
    if (m_paginaAtual >= totalPaginas() - 1)
        return;
    ++m_paginaAtual;
    exibirPagina();
}

void frmRelatorio::actPgUlt_triggered()
{
    if (m_paginaAtual >= totalPaginas() - 1)
        return;
    m_paginaAtual = totalPaginas() - 1;
    exibirPagina();
}

void frmRelatorio::actZoomMais_triggered()
{
    m_pagina->zoomIn(1);
}

void frmRelatorio::actZoomMenos_triggered()
{
    m_pagina->zoomOut(1);
}

void frmRelatorio::actFechar_triggered()
{
    close();
}

// A window asked to go while its dialog is open or its PDF is written goes once they end: its
// export's file is then whole and announced.
bool frmRelatorio::event(QEvent *evento)
{
    if (evento->type() == QEvent::DeferredDelete && ocupada()) {
        m_retirada = true;
        retirarExportacao();
        return true;
    }
    return QMainWindow::event(evento);
}

void frmRelatorio::ocupar()
{
    ++m_ocupada;
}

void frmRelatorio::desocupar()
{
    if (--m_ocupada == 0 && m_retirada)
        deleteLater();
}

void frmRelatorio::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

void frmRelatorio::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        retirarExportacao();
    QMainWindow::hideEvent(event);
}

void frmRelatorio::closeEvent(QCloseEvent *event)
{
    if (m_conf) {
        m_conf->setTamanhoJanRelatorio(size());
        m_conf->setJanRelatorioMaximizada(isMaximized());
    }
    event->accept();
}

QString frmRelatorio::sanitizarNomeArquivo(const QString &texto)
{
    if (texto.isEmpty())
        return QStringLiteral("relatorio");
    QString nome = texto;
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        nome.replace(c, QLatin1Char('_'));
    nome = nome.trimmed();
    return nome.isEmpty() ? QStringLiteral("relatorio") : nome;
}

QString frmRelatorio::nomeArquivoPdfPadrao() const
{
    return QStringLiteral("%1_%2.pdf")
        .arg(sanitizarNomeArquivo(windowTitle()),
             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString frmRelatorio::escolherArquivo(const QString &inicial)
{
    const QString titulo = tr("Salvar relatório em PDF");
    const QString filtro = tr("Arquivos PDF (*.pdf)");
    if (m_escolhaArquivo)
        return m_escolhaArquivo(titulo, inicial, filtro);
    return QFileDialog::getSaveFileName(this, titulo, inicial, filtro);
}

void frmRelatorio::actSalvarPdf_triggered()
{
    if (!relatoriosComPdf.contains(m_relatorio) || exportando())
        return;
    if (totalPaginas() <= 0) {
        Notificador::informacao(tr("Imprimir"), tr("Relatório sem conteúdo para impressão."));
        return;
    }
    if (totalPaginas() > MAXIMO_PAGINAS_PDF) {
        const QLocale local;
        Notificador::aviso(
            tr("Imprimir"),
            tr("O relatório tem %1 páginas, mais do que as %2 que um PDF pode ter. "
               "Peça o relatório de um período menor.")
                .arg(local.toString(totalPaginas()), local.toString(MAXIMO_PAGINAS_PDF)));
        return;
    }
    // The dialog runs an event loop of its own, where the window may be asked to go or be
    // destroyed.
    ocupar();
    const auto livre = qScopeGuard([janela = QPointer<frmRelatorio>(this)] {
        if (janela)
            janela->desocupar();
    });

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageLayout layout = printer->pageLayout();
    layout.setOrientation(QPageLayout::Landscape);
    printer->setPageLayout(layout);
    if (totalPaginas() > 299)
        printer->setResolution(150);
    m_ultimaResolucao = printer->resolution();

    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty())
        pasta = QDir::homePath();
    const QPointer<frmRelatorio> guarda(this);
    QString nome = escolherArquivo(QDir(pasta).filePath(nomeArquivoPdfPadrao()));
    if (!guarda || nome.isEmpty())
        return;
    if (!nome.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        nome += QLatin1String(".pdf");
    // A place that cannot be written is told now, not after the pages are made. An earlier file
    // of that name is emptied by the export's thread: freeing a large file's blocks held the GUI
    // thread 84-102 ms for 256 MB, on a disk mounted with discard.
    QFile arquivo;
    const arquivoEscolhido::Falha falha
        = arquivoEscolhido::abrirEscrita(arquivo, nome, QIODevice::WriteOnly | QIODevice::Append);
    if (falha != arquivoEscolhido::Falha::Nenhuma) {
        Notificador::aviso(tr("Imprimir"),
                           falha == arquivoEscolhido::Falha::NaoRegular
                               ? arquivoEscolhido::textoNaoRegular(nome)
                               : tr("Não foi possível gerar o PDF no local selecionado."));
        return;
    }
    arquivo.close();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(nome);
    exportar(std::move(printer), nome);
}

// Each page is made, laid out and drawn on the export's thread (a page of 256 MiB took 18-95 ms
// to make, twice, and as long to lay out on the GUI thread): the window stays busy until the
// file is whole, and an export stopped (cancelled, the window destroyed or out of sight too
// long) leaves no part of a PDF behind.
void frmRelatorio::exportar(std::unique_ptr<QPrinter> printer, const QString &nome)
{
    ocupar();
    m_exportacao = std::make_shared<EstadoExportacao>();
    // A window asked to go while its dialog was open exports as one out of sight.
    m_exportacao->retirada = m_retirada;
    m_actSalvarPdf->setEnabled(false);
    m_progressoPdf->setRange(0, m_totalPaginas);
    mostrarProgresso(0);
    m_cancelarPdf->setEnabled(true);
    mostrarExportacao(true);
    const QPointer<frmRelatorio> janela(this);
    QThreadPool *const fila = exportador();
    std::shared_ptr<QPrinter> impressora(printer.release());
    fila->start([fila, janela, impressora, nome, estado = m_exportacao, conteudo = m_conteudo,
                 total = m_totalPaginas, conhecida = m_conhecida,
                 maximo = m_maximoBytesPdf]() mutable {
        // Told ten times a second at most, and of the last page: a million small pages would
        // otherwise queue a million repaints.
        QElapsedTimer desdeAviso;
        desdeAviso.start();
        const auto avancar = [&](int feitas) {
            if (feitas < total && desdeAviso.elapsed() < 100)
                return;
            desdeAviso.restart();
            QMetaObject::invokeMethod(
                fila,
                [janela, feitas] {
                    if (janela)
                        janela->mostrarProgresso(feitas);
                },
                Qt::QueuedConnection);
        };
        // The file as the writer left it, its last few kilobytes perhaps still in its buffer.
        const auto grande = [&nome, maximo] { return QFileInfo(nome).size() > maximo; };
        FimExportacao fim
            = imprimir(impressora.get(), conteudo, total, conhecida, *estado, avancar, grande);
        // The printer closes the file as it goes.
        impressora.reset();
        conteudo = QByteArray();
        // The tail written as the file closes may take it past the bound too.
        if (fim == FimExportacao::Gravada && grande())
            fim = FimExportacao::Grande;
        if (fim != FimExportacao::Gravada)
            QFile::remove(nome);
        QMetaObject::invokeMethod(
            fila,
            [janela, fim, nome, maximo] {
                if (janela)
                    janela->concluirExportacao(fim, nome);
                else if (fim == FimExportacao::Grande)
                    Notificador::aviso(tr("Imprimir"), avisoArquivoGrande(nome, maximo));
                else if (fim == FimExportacao::Cancelada || fim == FimExportacao::Retirada)
                    Notificador::aviso(tr("Imprimir"), avisoJanelaFechada(nome));
            },
            Qt::QueuedConnection);
    });
}

void frmRelatorio::mostrarProgresso(int feitas)
{
    const QLocale local;
    m_progressoPdf->setValue(feitas);
    m_progressoPdf->setFormat(
        tr("PDF: %1 de %2 páginas").arg(local.toString(feitas), local.toString(m_totalPaginas)));
}

// In the toolbar: the window's own layout is left alone while a deletion may be pending.
void frmRelatorio::mostrarExportacao(bool visivel)
{
    for (QAction *acao : m_acoesProgresso)
        acao->setVisible(visivel);
}

void frmRelatorio::cancelarExportacao()
{
    if (!m_exportacao)
        return;
    m_exportacao->parar = true;
    m_cancelarPdf->setEnabled(false);
}

void frmRelatorio::retirarExportacao()
{
    if (m_exportacao)
        m_exportacao->retirada = true;
}

QString frmRelatorio::avisoJanelaFechada(const QString &nome)
{
    return tr("A janela do relatório foi fechada antes de o PDF ficar pronto: o arquivo "
              "incompleto %1 foi apagado.")
        .arg(trechoLegivel::de(nome));
}

QString frmRelatorio::avisoArquivoGrande(const QString &nome, qint64 maximo)
{
    return tr("O PDF passou de %1, o máximo que o arquivo pode ter: o arquivo incompleto %2 foi "
              "apagado. Peça o relatório de um período menor.")
        .arg(QLocale().formattedDataSize(maximo), trechoLegivel::de(nome));
}

void frmRelatorio::concluirExportacao(FimExportacao fim, const QString &nome)
{
    m_exportacao.reset();
    mostrarExportacao(false);
    m_actSalvarPdf->setEnabled(true);
    switch (fim) {
    case FimExportacao::Gravada: {
        VELTO_LOG(SDebug::Metodos, "PDF gerado com sucesso em: %s\n", qUtf8Printable(nome));
        // The name is the operator's: it goes into the link as a proper URL and into the
        // text escaped.
        const QUrl arquivo = QUrl::fromLocalFile(QDir::fromNativeSeparators(nome));
        const QString url = arquivo.toString(QUrl::FullyEncoded);
        const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(url.toHtmlEscaped(), nome.toHtmlEscaped());
        const QString mensagem = tr("Arquivo salvo em %1.").arg(link);
        // The file's URL goes along: the box opens this one local file, and no other.
        emit novoEvento(8, {tr("Salvar relatório em PDF"), mensagem, arquivo});
        break;
    }
    case FimExportacao::Cancelada:
        Notificador::informacao(tr("Imprimir"),
                                tr("A exportação do PDF foi cancelada: o arquivo incompleto %1 "
                                   "foi apagado.")
                                    .arg(trechoLegivel::de(nome)));
        break;
    case FimExportacao::Retirada:
        Notificador::aviso(tr("Imprimir"), avisoJanelaFechada(nome));
        break;
    case FimExportacao::Grande:
        Notificador::aviso(tr("Imprimir"), avisoArquivoGrande(nome, m_maximoBytesPdf));
        break;
    case FimExportacao::Falhou:
        Notificador::aviso(tr("Imprimir"),
                           tr("Não foi possível gerar o PDF no local selecionado."));
        break;
    }
    emit exportacaoConcluida(fim == FimExportacao::Gravada);
    desocupar();
}

QList<int> frmRelatorio::paginasAmostradas(int total)
{
    QList<int> paginas;
    if (total <= 180) {
        for (int i = 0; i < total; ++i)
            paginas.append(i);
        return paginas;
    }
    const int passo = std::max(10, total / 24);
    for (int i = 0; i < total; ++i) {
        if (i < 5 || i >= total - 5 || i % passo == 0)
            paginas.append(i);
    }
    return paginas;
}

frmRelatorio::FimExportacao frmRelatorio::imprimir(QPrinter *printer, const QByteArray &conteudo,
                                                   int total, Pagina conhecida,
                                                   const EstadoExportacao &estado,
                                                   const std::function<void(int)> &avancar,
                                                   const std::function<bool()> &grande)
{
    if (!printer || total <= 0)
        return FimExportacao::Falhou;
    // Asked before each page: an export out of the operator's sight ends within its bound.
    int feitas = 0;
    const auto parada = [&]() -> std::optional<FimExportacao> {
        if (estado.parar)
            return FimExportacao::Cancelada;
        if (estado.retirada && total - feitas > PAGINAS_APOS_RETIRADA)
            return FimExportacao::Retirada;
        return std::nullopt;
    };
    const int r = std::max(1, printer->resolution());
    QRectF area = printer->pageLayout().paintRectPixels(r);
    if (area.width() <= 0 || area.height() <= 0)
        area = printer->pageRect(QPrinter::DevicePixel);
    if (area.width() <= 0 || area.height() <= 0)
        return FimExportacao::Falhou;
    const qreal d = std::min(printer->logicalDpiX(), printer->logicalDpiY()) / 96.0;
    if (d <= 0)
        return FimExportacao::Falhou;
    const qreal largura = area.width() / d;
    const qreal altura = area.height() / d;
    const qreal util = std::max<qreal>(1, altura - 2);

    // Each page is found from the one made before it, and read when it is laid out: none is
    // kept but the last one measured, which is the first one printed.
    Pagina lugar = conhecida;
    // Printed pages are the server's too: they may name pictures, never local files.
    const auto montar = [&](int i, qreal largura) {
        PaginaFeita feita = fazerPagina(conteudo, total, lugar, i);
        lugar = feita.limites;
        if (observadorExportacao)
            observadorExportacao(i, false);
        if (feita.html.isEmpty())
            return std::unique_ptr<documentoHtmlSeguro>();
        auto doc = std::make_unique<documentoHtmlSeguro>();
        doc->setDocumentMargin(48);
        doc->setHtml(feita.html);
        doc->setTextWidth(largura);
        return doc;
    };

    qreal fator = 1.0;
    // Measured from the last page to the first: the first is then at hand to be printed, and a
    // report of one page is made once.
    std::unique_ptr<documentoHtmlSeguro> medida;
    int paginaMedida = -1;
    const QList<int> amostradas = paginasAmostradas(total);
    for (auto i = amostradas.crbegin(); i != amostradas.crend(); ++i) {
        if (const auto fim = parada())
            return *fim;
        medida = montar(*i, largura);
        paginaMedida = *i;
        if (!medida)
            continue;
        const QSizeF tamanho = medida->documentLayout()->documentSize();
        if (tamanho.width() > 0 && tamanho.height() > 0) {
            qreal razao = 1;
            if (altura < tamanho.height())
                razao = util / tamanho.height();
            if (razao <= 0)
                razao = 1;
            fator = std::min(fator, razao);
        }
    }

    QPainter painter;
    if (!painter.begin(printer))
        return FimExportacao::Falhou;
    bool primeira = true;
    // One sheet for each page that has anything, its width fitted in two rounds at most.
    const auto imprimirFolha = [&](documentoHtmlSeguro &doc, qreal s, qreal t) {
        if (!primeira)
            printer->newPage();
        primeira = false;
        for (int volta = 0; volta < 2; ++volta) {
            const qreal medidaLargura = doc.documentLayout()->documentSize().width();
            if (medidaLargura <= t * 1.01)
                break;
            const qreal m = t / medidaLargura;
            if (m <= 0)
                break;
            s *= m;
            if (s <= 0) {
                s = 1;
                break;
            }
            t = largura / s;
            doc.setTextWidth(t);
        }
        painter.save();
        painter.translate(area.topLeft());
        painter.scale(d * s, d * s);
        const QRectF recorte(0, 0, t, altura / s);
        painter.setClipRect(recorte);
        doc.drawContents(&painter, recorte);
        painter.restore();
    };
    for (int i = 0; i < total; ++i) {
        if (const auto fim = parada()) {
            painter.end();
            return *fim;
        }
        const qreal s = fator > 0 ? fator : 1;
        const qreal t = largura / s;
        std::unique_ptr<documentoHtmlSeguro> doc;
        if (i == paginaMedida) {
            doc = std::move(medida);
            if (doc)
                doc->setTextWidth(t);
        } else {
            doc = montar(i, t);
        }
        if (doc) {
            imprimirFolha(*doc, s, t);
            if (observadorExportacao)
                observadorExportacao(i, true);
        }
        feitas = i + 1;
        if (feitas % PAGINAS_POR_MEDIDA == 0 && grande()) {
            painter.end();
            return FimExportacao::Grande;
        }
        avancar(feitas);
    }
    painter.end();
    return FimExportacao::Gravada;
}
