#include "protocolo/clienteloopback.h"
#include "protocolo/comandos.h"
#include "protocolo/downloadrelatorio.h"
#include "relatorios/exibicaorelatoriojanela.h"
#include "relatorios/frmrelatorio.h"
#include "relatorios/seguidorexportacao.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"

#include <QFileInfo>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

// The report windows that the download opens: at the operator's size and state, their notices
// through the dispatcher, the one before retired.
class TesteExibicaoRelatorioJanela : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarCliente();
        frmRelatorio::instalarEm(m_comandos.get());
    }
    void cleanup()
    {
        if (m_comandos)
            delete m_comandos->janelaRelatorio();
        encerrarCliente();
        m_pasta.reset();
    }

    void htmlMantemTodoOConteudo();
    void segundoHtmlFechaOPrimeiro();
    void janelaOcupadaSoSaiDepoisDoDialogo();
    void janelaRetiradaNaExportacaoSaiComOPdfInteiro();
    void exportacaoForaDeVistaTemLimite_data();
    void exportacaoForaDeVistaTemLimite();

private:
    uint16_t pedidoDownload(int formato, uint32_t relatorio = 5)
    {
        return pedido(Comando::GetRelatorio2,
                      QVariantList{relatorio, 0u, QStringLiteral("Usss"), QStringList(), formato});
    }

    // A window of report 53, which exports to PDF, of as many pages; its save dialog answers
    // arquivoPdf(), in a folder of the test's own.
    frmRelatorio *abrirParaExportar(ExibicaoRelatorioJanela &exibicao, int paginas)
    {
        QByteArray conteudo;
        for (int i = 0; i < paginas; ++i)
            conteudo += "<p>pagina " + QByteArray::number(i) + "</p>" + QByteArray(1, '\0');
        auto *janela = qobject_cast<frmRelatorio *>(
            exibicao.mostrar(conteudo, ConteudoRelatorio::paginas(conteudo), m_conf.get(), 53));
        m_pasta = std::make_unique<QTemporaryDir>();
        if (janela)
            janela->setEscolhaArquivo(
                [arquivo = arquivoPdf()](const QString &, const QString &, const QString &) {
                    return arquivo;
                });
        return janela;
    }

    QString arquivoPdf() const { return m_pasta->filePath(QStringLiteral("saida.pdf")); }

    std::unique_ptr<QTemporaryDir> m_pasta;
};

// The content's last byte is part of the report; the window has it whole, with a zero after.
void TesteExibicaoRelatorioJanela::htmlMantemTodoOConteudo()
{
    m_conf->setTamanhoJanRelatorio(QSize(640, 480));
    m_conf->setJanRelatorioMaximizada(false);
    const uint16_t ticket = pedidoDownload(comandos::Html, 42);
    entregar(downloadRelatorio(ticket, "<p>abc</p>"));
    auto *janela = qobject_cast<frmRelatorio *>(m_comandos->janelaRelatorio());
    QVERIFY(janela);
    QCOMPARE(janela->conteudo(), QByteArray("<p>abc</p>"));
    QCOMPARE(janela->conteudo().constData()[janela->conteudo().size()], '\0');
    QCOMPARE(janela->relatorio(), 42u);
    QCOMPARE(janela->size(), QSize(640, 480));
    QVERIFY(janela->isVisible());
    // The window's notices reach the message panel through the dispatcher.
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    emit janela->novoEvento(3, {QStringLiteral("Relatório"), QStringLiteral("impresso")});
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(1).toList().value(1).toString(), QStringLiteral("impresso"));

    // An empty report is a window with nothing in it.
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), QByteArray()));
    janela = qobject_cast<frmRelatorio *>(m_comandos->janelaRelatorio());
    QVERIFY(janela);
    QCOMPARE(janela->conteudo(), QByteArray());
}

void TesteExibicaoRelatorioJanela::segundoHtmlFechaOPrimeiro()
{
    m_conf->setTamanhoJanRelatorio(QSize(500, 400));
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), "um"));
    const QPointer<QObject> primeira = m_comandos->janelaRelatorio();
    QVERIFY(primeira);
    m_conf->setJanRelatorioMaximizada(true);
    entregar(downloadRelatorio(pedidoDownload(comandos::Html), "dois"));
    QVERIFY(primeira.isNull());
    auto *segunda = qobject_cast<frmRelatorio *>(m_comandos->janelaRelatorio());
    QVERIFY(segunda);
    QCOMPARE(segunda->conteudo(), QByteArray("dois"));
    QVERIFY(segunda->isMaximized());

    // The window's own notices reach the operator through the dispatcher.
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    emit segunda->novoEvento(3, {QStringLiteral("t"), QStringLiteral("m")});
    QCOMPARE(evento.count(), 1);
    QCOMPARE(evento.at(0).at(0).value<uint16_t>(), uint16_t(3));
}

// A window inside its save dialog when the next report comes is hidden, and goes only once
// the dialog's loop has returned.
void TesteExibicaoRelatorioJanela::janelaOcupadaSoSaiDepoisDoDialogo()
{
    ExibicaoRelatorioJanela exibicao(m_comandos.get());
    frmRelatorio *janela = abrirParaExportar(exibicao, 1);
    QVERIFY(janela);
    const QPointer<frmRelatorio> guarda(janela);
    QVERIFY(janela->isVisible());
    bool perguntado = false;
    bool visivelNoDialogo = true;
    janela->setEscolhaArquivo([&exibicao, janela, &perguntado, &visivelNoDialogo](
                                  const QString &, const QString &, const QString &) {
        perguntado = true;
        exibicao.retirar(janela);
        visivelNoDialogo = janela->isVisible();
        return QStringLiteral("/nao/existe/x.pdf");
    });
    janela->actSalvarPdf_triggered();
    QVERIFY(perguntado);
    QVERIFY(!visivelNoDialogo);
    QVERIFY(guarda);
    QTRY_VERIFY(guarda.isNull());

    // At rest, it goes at once.
    const QByteArray dois = "<p>dois</p>";
    QPointer<QObject> outra
        = exibicao.mostrar(dois, ConteudoRelatorio::paginas(dois), m_conf.get(), 8);
    QVERIFY(outra);
    exibicao.retirar(outra);
    QVERIFY(outra.isNull());
}

// A newer report while the window writes its PDF: the window is hidden at once, and goes once
// its file is whole and announced (it went in the middle, leaving part of a PDF unannounced).
void TesteExibicaoRelatorioJanela::janelaRetiradaNaExportacaoSaiComOPdfInteiro()
{
    ExibicaoRelatorioJanela exibicao(m_comandos.get());
    frmRelatorio *janela = abrirParaExportar(exibicao, 25);
    QVERIFY(janela);
    const QPointer<frmRelatorio> guarda(janela);
    const QString arquivo = arquivoPdf();
    // Retired as the first page is in the file, its deletion handed the event at once.
    bool ocupadaAoSair = false;
    bool visivelAoSair = true;
    bool vivaAoSair = false;
    QSemaphore retirada;
    // Whether the main thread ran the retirement while the export waited for it: a turn that
    // came late would let the export go on unretired and change what the case tries.
    std::atomic<bool> aTempo{false};
    SeguidorExportacao seguidor([&](int pagina, bool impressa) {
        if (pagina != 0 || !impressa)
            return;
        QMetaObject::invokeMethod(
            m_comandos.get(),
            [&] {
                ocupadaAoSair = guarda && guarda->ocupada();
                exibicao.retirar(guarda);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                vivaAoSair = !guarda.isNull();
                visivelAoSair = guarda && guarda->isVisible();
                retirada.release();
            },
            Qt::QueuedConnection);
        aTempo = retirada.tryAcquire(1, ESPERA_MS);
    });
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    janela->actSalvarPdf_triggered();
    QTRY_VERIFY_WITH_TIMEOUT(guarda.isNull(), ESPERA_MS);
    QVERIFY(aTempo);
    QVERIFY(ocupadaAoSair);
    QVERIFY(vivaAoSair);
    QVERIFY(!visivelAoSair);
    QCOMPARE(evento.count(), 1);
    QVERIFY(evento.at(0).at(1).toList().value(1).toString().contains(arquivo.toHtmlEscaped()));
    QCOMPARE(seguidor.impressas().size(), 25);
    QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), 25);
}

// A window out of the operator's sight (retired by the next report, or closed) shows neither
// its export's progress nor its cancel button: the export goes on only when few pages are left,
// else it stops at its next page, the part written is deleted and the operator told. It went on
// to the last of any number of pages, the window and its report held meanwhile.
void TesteExibicaoRelatorioJanela::exportacaoForaDeVistaTemLimite_data()
{
    QTest::addColumn<bool>("retirada");
    QTest::addColumn<int>("quantas");
    QTest::addColumn<bool>("inteira");
    // Out of sight as its first page is drawn: the rest is one page fewer.
    const int limite = frmRelatorio::PAGINAS_APOS_RETIRADA;
    QTest::newRow("retirada, o resto no limite") << true << limite + 1 << true;
    QTest::newRow("retirada, o resto além") << true << limite + 2 << false;
    QTest::newRow("fechada, o resto no limite") << false << limite + 1 << true;
    QTest::newRow("fechada, o resto além") << false << limite + 2 << false;
}

void TesteExibicaoRelatorioJanela::exportacaoForaDeVistaTemLimite()
{
    QFETCH(bool, retirada);
    QFETCH(int, quantas);
    QFETCH(bool, inteira);
    GravadorNotificacoes gravador;
    ExibicaoRelatorioJanela exibicao(m_comandos.get());
    frmRelatorio *janela = abrirParaExportar(exibicao, quantas);
    QVERIFY(janela);
    const QPointer<frmRelatorio> guarda(janela);
    const QString arquivo = arquivoPdf();
    QSemaphore foraDeVista;
    std::atomic<bool> aTempo{false};
    SeguidorExportacao seguidor([&](int pagina, bool impressa) {
        if (pagina != 0 || !impressa)
            return;
        QMetaObject::invokeMethod(
            m_comandos.get(),
            [&] {
                if (retirada)
                    exibicao.retirar(guarda);
                else
                    guarda->close();
                foraDeVista.release();
            },
            Qt::QueuedConnection);
        aTempo = foraDeVista.tryAcquire(1, ESPERA_MS);
    });
    QSignalSpy concluida(janela, &frmRelatorio::exportacaoConcluida);
    QSignalSpy evento(m_comandos.get(), &comandos::novoEvento);
    janela->actSalvarPdf_triggered();
    QTRY_COMPARE_WITH_TIMEOUT(concluida.count(), 1, ESPERA_MS);
    QVERIFY(aTempo);
    QCOMPARE(concluida.at(0).at(0).toBool(), inteira);
    QVERIFY(!guarda || !guarda->isVisible());
    // Retired, it goes once its export ends; closed, it waits for the next report.
    QTRY_COMPARE(guarda.isNull(), retirada);
    if (inteira) {
        QCOMPARE(seguidor.impressas().size(), quantas);
        QCOMPARE(evento.count(), 1);
        QCOMPARE(SeguidorExportacao::folhasDoPdf(arquivo), quantas);
        QCOMPARE(gravador.quantidade(), 0);
    } else {
        QCOMPARE(seguidor.impressas(), QList<int>{0});
        QVERIFY(!QFileInfo::exists(arquivo));
        QCOMPARE(evento.count(), 0);
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).tipo, Notificador::Tipo::Aviso);
        QCOMPARE(gravador.vistas().at(0).texto,
                 QStringLiteral("A janela do relatório foi fechada antes de o PDF ficar pronto: o "
                                "arquivo incompleto %1 foi apagado.")
                     .arg(arquivo));
    }
}

VELTO_REGISTRAR_TESTE(TesteExibicaoRelatorioJanela)
#include "tst_exibicaorelatoriojanela.moc"
