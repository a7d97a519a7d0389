#include "areas/frmimpareamodelo.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/painel.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "protocolo/destinoparametro.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/gravadornotificacoes.h"
#include "suporte/htmlhostil.h"
#include "suporte/respondedordialogos.h"
#include "veiculo/frmveiculo.h"
#include "widgets/documentohtmlseguro.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {

const QString ACEITO = QStringLiteral("Comando aceito pelo servidor:");
const QString RECUSADO = QStringLiteral("Comando recusado pelo servidor:");
const QString NOVO_ALERTA = QStringLiteral("Novo Alerta:");

int caixasVisiveis()
{
    int quantas = 0;
    for (QWidget *janela : QApplication::topLevelWidgets())
        quantas += qobject_cast<QMessageBox *>(janela) && janela->isVisible() ? 1 : 0;
    return quantas;
}

// The size the label of the box open asks for; invalid when none is open.
QSize rotuloDaCaixa()
{
    const auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    const auto *rotulo
        = caixa ? caixa->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
    return rotulo ? rotulo->sizeHint() : QSize();
}

} // namespace

// Takes the desktop's place for the schemes a pop-up's link may name, so that a test sees
// what would have been opened.
class DesktopFalso : public QObject
{
    Q_OBJECT

public:
    static QStringList esquemas()
    {
        return {QStringLiteral("file"), QStringLiteral("https"), QStringLiteral("http"),
                QStringLiteral("smb"),  QStringLiteral("data"),  QStringLiteral("javascript")};
    }
    DesktopFalso()
    {
        for (const QString &esquema : esquemas())
            QDesktopServices::setUrlHandler(esquema, this, "abrir");
    }
    ~DesktopFalso() override
    {
        for (const QString &esquema : esquemas())
            QDesktopServices::unsetUrlHandler(esquema);
    }
    QList<QUrl> abertos;

public slots:
    void abrir(const QUrl &url) { abertos.append(url); }
};

// A window that waits disabled for its answer and is told of a refusal.
class JanelaEsperando : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QList<uint16_t> recusas;

public slots:
    void pedidoRecusado(uint16_t ticket) { recusas.append(ticket); }
};

// The message panel, the refusal box, the server's events, the pop-ups, the vehicle shortcuts
// and the video icons of the grid.
class TestePainelMensagens : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        {
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        }
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), m_conf.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_objetos.reset();
        m_janela.reset();
        m_conf.reset();
    }

    // "hh:mm:ss text<br>", newest first, bold lines wrapped in <b>.
    void linhasNovasPorCima()
    {
        m_janela->mensagemNova(QStringLiteral("primeira"));
        m_janela->mensagemNova(QStringLiteral("segunda"), true);
        const QStringList texto = painel::de(*m_janela)->toPlainText().split(QLatin1Char('\n'));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d segunda$"))
                    .match(texto.value(0))
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d primeira$"))
                    .match(texto.value(1))
                    .hasMatch());
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("segunda")));
        QVERIFY(!painel::negrito(*m_janela, QStringLiteral("primeira")));
    }

    // A line's markup stays within it: a tag the server leaves open makes nothing below bold.
    void marcacaoFicaNaLinha()
    {
        m_janela->mensagemNova(QStringLiteral("anterior"));
        m_janela->mensagemNova(QStringLiteral("<b>aberta"));
        m_janela->mensagemNova(QStringLiteral("seguinte"));
        QCOMPARE(painel::linhas(*m_janela).mid(0, 3),
                 QStringList({QStringLiteral("seguinte"), QStringLiteral("aberta"),
                              QStringLiteral("anterior")}));
        QVERIFY(painel::negrito(*m_janela, QStringLiteral("aberta")));
        QVERIFY(!painel::negrito(*m_janela, QStringLiteral("anterior")));
        QVERIFY(!painel::negrito(*m_janela, QStringLiteral("seguinte")));
    }

    // The oldest lines drop off whole: no line is left cut, and no tag is cut open.
    void limiteCortaLinhasInteiras()
    {
        for (int i = 0; i < 600; ++i)
            m_janela->mensagemNova(QStringLiteral("linha número %1").arg(i), i % 2 == 0);
        const QStringList linhas = painel::linhas(*m_janela);
        QVERIFY(linhas.size() < 600);
        QVERIFY(linhas.size() > 100);
        QCOMPARE(linhas.first(), QStringLiteral("linha número 599"));
        const QRegularExpression inteira(QStringLiteral("^linha número (\\d+)$"));
        for (int i = 0; i < linhas.size(); ++i) {
            const auto achado = inteira.match(linhas.at(i));
            QVERIFY2(achado.hasMatch(), qPrintable(linhas.at(i)));
            QCOMPARE(achado.captured(1).toInt(), 599 - i);
        }
        QVERIFY(!painel::de(*m_janela)->toPlainText().contains(QLatin1Char('<')));
        QVERIFY(painel::negrito(*m_janela, linhas.last()) == ((599 - linhas.size() + 1) % 2 == 0));
    }

    void aceitos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("lista de rotas") << 26 << QStringList();
        QTest::newRow("pontos de rota") << 27 << QStringList();
        QTest::newRow("conexão temporária") << 85 << QStringList();
        QTest::newRow("rotograma") << 415 << QStringList();
        QTest::newRow("desconhecido")
            << 65000 << QStringList{ACEITO, QStringLiteral("Resposta de comando não definida")};
        QTest::newRow("conhecido") << 17 << QStringList{ACEITO, comandos::getDescricaoComando(17)};
    }

    void aceitos()
    {
        QFETCH(int, codigo);
        QFETCH(QStringList, linhas);
        const QStringList antes = painel::linhas(*m_janela);
        emit m_objetos->obj<comandos>()->comandoAceito(uint16_t(codigo), 1);
        const QStringList depois = painel::linhas(*m_janela);
        QCOMPARE(depois.mid(0, linhas.size()), linhas);
        QCOMPARE(depois.size(), antes.size() + linhas.size());
        if (!linhas.isEmpty()) {
            QVERIFY(painel::negrito(*m_janela, ACEITO));
            QVERIFY(!painel::negrito(*m_janela, linhas.at(1)));
        }
    }

    // Three lines, the server's text shown as text, the loading screens closed and one box.
    void recusa()
    {
        const QString texto = QStringLiteral("<b>sem</b> & <i>permissão");
        QSignalSpy fechar(m_janela.get(), &frmMain::closeLoadScreen);
        m_respondedor->responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
        emit m_objetos->obj<comandos>()->comandoRecusado(17, 4, texto);
        QCOMPARE(m_respondedor->pendentes(), 0);
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().first().texto, texto);
        QCOMPARE(fechar.count(), 1);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 3),
                 (QStringList{RECUSADO, comandos::getDescricaoComando(17), texto}));
        QVERIFY(painel::negrito(*m_janela, RECUSADO));
        QVERIFY(!painel::negrito(*m_janela, QStringLiteral("sem")));
    }

    void falha()
    {
        QSignalSpy fechar(m_janela.get(), &frmMain::closeLoadScreen);
        emit m_objetos->obj<comandos>()->comandoComErro(17, 4, QStringLiteral("a < b"));
        QCOMPARE(fechar.count(), 1);
        QCOMPARE(painel::linhas(*m_janela).mid(0, 3),
                 (QStringList{QStringLiteral("Falha no comando:"),
                              comandos::getDescricaoComando(17), QStringLiteral("a < b")}));
    }

    // The requester of a refused command is told, by its ticket, so that it stops waiting;
    // another window's refusal, or a code that is not the ticket's, leaves it alone.
    void recusaAvisaSolicitante()
    {
        auto *comSlot = new JanelaEsperando(m_janela.get());
        auto *semSlot = new QWidget(m_janela.get());
        semSlot->setEnabled(false);
        QWidget fora;
        fora.setEnabled(false);
        const uint16_t ticketSlot = m_conf->novoComando(17, QVariant(), comSlot);
        const uint16_t ticketSem = m_conf->novoComando(18, QVariant(), semSlot);
        const uint16_t ticketFora = m_conf->novoComando(18, QVariant(), &fora);

        auto recusar = [this](uint16_t codigo, uint16_t ticket) {
            m_respondedor->responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
            emit m_objetos->obj<comandos>()->comandoRecusado(codigo, ticket, QStringLiteral("x"));
            QCOMPARE(m_respondedor->pendentes(), 0);
        };
        recusar(18, ticketSlot);
        QVERIFY(comSlot->recusas.isEmpty());
        recusar(17, ticketSlot);
        QCOMPARE(comSlot->recusas, (QList<uint16_t>{ticketSlot}));
        recusar(17, ticketSem);
        QVERIFY(!semSlot->isEnabled());
        recusar(18, ticketSem);
        QVERIFY(semSlot->isEnabled());
        recusar(18, ticketFora);
        QVERIFY(!fora.isEnabled());
    }

    // Server texts are escaped; an event with fewer items than its kind carries keeps its kind.
    void eventos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVariantList>("dados");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cliente")
            << 1
            << QVariantList{7, QStringLiteral("<i>Ana</i>"), QStringLiteral("1234"),
                            QStringLiteral("Rua & Cia")}
            << QStringLiteral(
                   "Alerta de atualização de cadastro de clientes: <i>Ana</i> - 1234 - Rua & Cia");
        QTest::newRow("cliente curto")
            << 1 << QVariantList{7}
            << QStringLiteral("Alerta de atualização de cadastro de clientes:  -  - ");
        QTest::newRow("cliente removido")
            << 3 << QVariantList{7} << QStringLiteral("Alerta de remoção de cadastro de clientes");
        QTest::newRow("veículo removido")
            << 4 << QVariantList{7, 1}
            << QStringLiteral("Alerta de remoção de cadastro de veí\u00AD"
                              "culos");
        QTest::newRow("desconhecido")
            << 42 << QVariantList() << QStringLiteral("Alerta desconhecido");
    }

    void eventos()
    {
        QFETCH(int, tipo);
        QFETCH(QVariantList, dados);
        QFETCH(QString, texto);
        emit m_objetos->obj<comandos>()->novoEvento(uint16_t(tipo), dados);
        const QStringList linhas = painel::linhas(*m_janela);
        QCOMPARE(linhas.value(0), NOVO_ALERTA);
        // The view folds runs of blanks.
        QCOMPARE(linhas.value(1).simplified(), texto.simplified());
        QVERIFY(painel::negrito(*m_janela, NOVO_ALERTA));
    }

    void eventosSemLinha()
    {
        const QStringList antes = painel::linhas(*m_janela);
        emit m_objetos->obj<comandos>()->novoEvento(2, {1, QStringLiteral("ABC")});
        emit m_objetos->obj<comandos>()->novoEvento(5, {1, 0});
        emit m_objetos->obj<comandos>()->novoEvento(8, {QStringLiteral("t")});
        QCOMPARE(painel::linhas(*m_janela), antes);
    }

    void atualizacaoDeOcorrencia_data()
    {
        QTest::addColumn<QVariant>("estado");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("V") << QVariant(int('V')) << QStringLiteral("Visualizado");
        QTest::newRow("V em texto")
            << QVariant(QStringLiteral("V")) << QStringLiteral("Visualizado");
        QTest::newRow("C") << QVariant(int('C'))
                           << QStringLiteral("Concluí\u00AD"
                                             "do");
        QTest::newRow("sem estado") << QVariant()
                                    << QStringLiteral("Concluí\u00AD"
                                                      "do");
    }

    void atualizacaoDeOcorrencia()
    {
        QFETCH(QVariant, estado);
        QFETCH(QString, palavra);
        ocorrenciaDoVeiculo(77, QStringLiteral("XYZ-1234"));
        QVariantList dados{qint64(77)};
        if (estado.isValid())
            dados.append(estado);
        emit m_objetos->obj<comandos>()->novoEvento(7, dados);
        QCOMPARE(painel::linhas(*m_janela).value(1),
                 QStringLiteral("Atualização de Ocorrência: XYZ-1234 ") + palavra);
    }

    void novaOcorrencia()
    {
        ocorrenciaDoVeiculo(78, QStringLiteral("<b>P</b>"));
        emit m_objetos->obj<comandos>()->novoEvento(6, {qint64(78)});
        const QStringList linhas = painel::de(*m_janela)->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(linhas.value(0).mid(9), NOVO_ALERTA);
        QCOMPARE(linhas.value(1).mid(9), QStringLiteral("Nova Ocorrência: <b>P</b>"));
        QCOMPARE(linhas.value(2).trimmed(), QStringLiteral("Alerta:"));
        QCOMPARE(linhas.value(3), QStringLiteral("Ação:"));
    }

    // A pop-up shows at the next tick of the 1 s queue, one box at a time, in queue order.
    void popups()
    {
        QSignalSpy ticks(m_objetos->timerPopup(), &QTimer::timeout);
        // Counted while each box is open: one at a time, the second after the first closed.
        QList<int> abertas;
        const auto contar = [&abertas] { abertas << caixasVisiveis(); };
        m_respondedor->responder(QStringLiteral("Primeiro"), QStringLiteral("OK"), contar);
        m_respondedor->responder(QStringLiteral("Segundo"), QStringLiteral("OK"), contar);
        emit m_objetos->obj<comandos>()->novoEvento(
            8, {QStringLiteral("Primeiro"), QStringLiteral("a^b|c")});
        emit m_objetos->obj<comandos>()->novoEvento(
            8, {QStringLiteral("Segundo"), QStringLiteral("d")});
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor->pendentes(), 0, ESPERA_MS);
        // Both in the first tick: the spy hears a tick once the boxes it opened closed.
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(m_respondedor->vistos().size(), 2);
        // The server's HTML as the box shows it: the markup a box lays out.
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 QStringLiteral("<font size=\"4\">a b<br>c</font>"));
        QCOMPARE(m_respondedor->vistos().at(0).formato, Qt::RichText);
        QCOMPARE(m_respondedor->vistos().at(1).titulo, QStringLiteral("Segundo"));
        QCOMPARE(abertas, (QList<int>{1, 1}));
        QVERIFY(m_objetos->timerPopup()->isActive());
        QCOMPARE(m_objetos->timerPopup()->interval(), 1000);
    }

    // A pop-up's HTML that names a local picture does not make its box read the file.
    void popupNaoLeArquivoLocal()
    {
        QTemporaryDir pasta;
        const QString plantada = pasta.filePath(QStringLiteral("plantada.png"));
        QImage imagem(400, 300, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(plantada));
        QSize rotulo;
        m_respondedor->responder(QStringLiteral("Imagem"), QStringLiteral("OK"),
                                 [&rotulo] { rotulo = rotuloDaCaixa(); });
        emit m_objetos->obj<comandos>()->novoEvento(
            8, {QStringLiteral("Imagem"),
                QStringLiteral("antes<img src=\"%1\">depois").arg(plantada)});
        abrirPopupsNaFila();
        QCOMPARE(m_respondedor->pendentes(), 0);
        QVERIFY(rotulo.isValid());
        QVERIFY2(rotulo.width() < 400, qPrintable(QString::number(rotulo.width())));
    }

    // A pop-up's pictures in its box: the program's own is shown, the label decoding it; the
    // server's is its alternative text where it stood, never decoded on the GUI thread.
    void popupImagens()
    {
        QImage alta(8, 300, QImage::Format_RGB32);
        alta.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(alta.save(&buffer, "PNG"));
        const QString servidor
            = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
        QSize rotulo;
        m_respondedor->responder(QStringLiteral("Imagens"), QStringLiteral("OK"),
                                 [&rotulo] { rotulo = rotuloDaCaixa(); });
        emit m_objetos->obj<comandos>()->novoEvento(
            8, {QStringLiteral("Imagens"),
                QStringLiteral("<img src=\":/main/imagens/rutaplena.png\">antes<img src=\"%1\" "
                               "alt=\"Foto da carga\">depois")
                    .arg(servidor)});
        abrirPopupsNaFila();
        QCOMPARE(m_respondedor->pendentes(), 0);
        const QString mostrado = m_respondedor->vistos().last().texto;
        QCOMPARE(m_respondedor->vistos().last().formato, Qt::RichText);
        QVERIFY2(mostrado.contains(QStringLiteral("<img src=\":/main/imagens/rutaplena.png\">")),
                 qPrintable(mostrado));
        QVERIFY(!mostrado.contains(QStringLiteral("data:")));
        QTextDocument documento;
        documento.setHtml(mostrado);
        QCOMPARE(documento.toPlainText().remove(QChar::ObjectReplacementCharacter),
                 QStringLiteral("antesFoto da cargadepois"));
        // The program's picture, 64 pixels tall, and not the server's, 300.
        QVERIFY2(rotulo.height() >= 64 && rotulo.height() < 300,
                 qPrintable(QString::number(rotulo.height())));
    }

    // Pop-ups and panel lines as an attacker sends them (nested tables, spans, unbroken runs,
    // entities, combining marks) reach the box and the panel bounded, so that the client does
    // not stop while Qt lays them out; their text is still shown.
    void textoHostilLimitado_data()
    {
        QTest::addColumn<QString>("html");
        constexpr int NIVEIS = 12;
        QTest::newRow("12 tabelas") << QStringLiteral("<table><tr><td>").repeated(NIVEIS)
                                           + QStringLiteral("miolo")
                                           + QStringLiteral("</td></tr></table>").repeated(NIVEIS);
        for (const HtmlHostil &hostil : htmlHostis())
            QTest::newRow(hostil.nome) << hostil.html;
    }

    void textoHostilLimitado()
    {
        QFETCH(QString, html);
        m_respondedor->responder(QStringLiteral("Bomba"), QStringLiteral("OK"));
        emit m_objetos->obj<comandos>()->novoEvento(8, {QStringLiteral("Bomba"), html});
        abrirPopupsNaFila();
        QCOMPARE(m_respondedor->pendentes(), 0);
        const QString mostrado = m_respondedor->vistos().last().texto;
        // Plain text is shown as plain text, HTML as rich text.
        QTextDocument documento;
        if (Qt::mightBeRichText(mostrado))
            documento.setHtml(mostrado);
        else
            documento.setPlainText(mostrado);
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(documento, documentoHtmlSeguro::LIMITES_ROTULO));
        QVERIFY(documento.toPlainText().remove(QChar(0x200B)).contains(QStringLiteral("miolo")));

        m_janela->mensagemNova(html);
        const QTextDocument *painel = painel::de(*m_janela)->document();
        QVERIFY(
            documentoHtmlSeguro::dentroDosLimites(*painel, documentoHtmlSeguro::LIMITES_DOCUMENTO));
        QVERIFY(painel->toPlainText().remove(QChar(0x200B)).contains(QStringLiteral("miolo")));
    }

    // A link in a pop-up opens with the desktop only where web addresses from outside may go
    // (https, and http to this machine); anything else is refused with a notice. A notice of
    // the client's own (the area model just saved) opens the file it names, and only that one.
    void popupLinks_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("modeloSalvo");
        QTest::addColumn<bool>("aberto");
        QTest::newRow("arquivo local") << QStringLiteral("file:///etc/passwd") << false << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false << false;
        QTest::newRow("data") << QStringLiteral("data:text/html,<b>x</b>") << false << false;
        QTest::newRow("smb") << QStringLiteral("smb://servidor/pasta") << false << false;
        QTest::newRow("http de fora") << QStringLiteral("http://exemplo.com/a") << false << false;
        QTest::newRow("https") << QStringLiteral("https://exemplo.com/a?b=1") << false << true;
        QTest::newRow("http local") << QStringLiteral("http://127.0.0.1:8080/a") << false << true;
        QTest::newRow("modelo salvo") << QString() << true << true;
        QTest::newRow("outro arquivo ao lado do modelo")
            << QStringLiteral("file:///etc/passwd") << true << false;
    }

    void popupLinks()
    {
        QFETCH(QString, endereco);
        QFETCH(bool, modeloSalvo);
        QFETCH(bool, aberto);
        DesktopFalso desktop;
        GravadorNotificacoes notificacoes;
        QVariantList dados{QStringLiteral("Link"), QString()};
        QTemporaryDir pasta;
        if (modeloSalvo) {
            // The notice as the import window sends it.
            frmImpAreaModelo janela(nullptr);
            QSignalSpy aviso(&janela, &frmImpAreaModelo::novoEvento);
            janela.salvarModelo(pasta.filePath(QStringLiteral("modelo.txt")));
            QCOMPARE(aviso.count(), 1);
            dados = aviso.at(0).at(1).toList();
            dados[0] = QStringLiteral("Link");
        }
        const QUrl modelo = QUrl::fromLocalFile(pasta.filePath(QStringLiteral("modelo.txt")));
        const QUrl url = endereco.isEmpty() ? modelo : QUrl(endereco);
        // The link alone fills the box's text, so that a click on its start finds it.
        dados[1] = QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                            QStringLiteral("abrir o endereço indicado"));
        m_respondedor->responder(QStringLiteral("Link"), QStringLiteral("OK"), [] {
            const auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            auto *rotulo
                = caixa ? caixa->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
            QVERIFY(rotulo);
            const QPoint ponto(rotulo->contentsRect().left() + 8,
                               rotulo->contentsRect().center().y());
            QTest::mouseClick(rotulo, Qt::LeftButton, {}, ponto);
        });
        emit m_objetos->obj<comandos>()->novoEvento(8, dados);
        abrirPopupsNaFila();
        QCOMPARE(m_respondedor->pendentes(), 0);
        if (aberto) {
            QCOMPARE(desktop.abertos, QList<QUrl>{url});
            QCOMPARE(notificacoes.quantidade(), 0);
        } else {
            QCOMPARE(desktop.abertos, QList<QUrl>{});
            QCOMPARE(notificacoes.titulos(), QStringList{QStringLiteral("Endereço recusado")});
        }
    }

    // The server decides how many pop-ups come, each waiting for its own OK: one already
    // waiting is not queued again, and past the queue's limit they are counted in one line of
    // the message panel instead of a box each.
    void popupsDemaisSaoContados()
    {
        constexpr int DISTINTOS = 40;
        constexpr int LIMITE = 10;
        // Answers for every box that could open, in the order they would.
        for (int i = 0; i < DISTINTOS; ++i)
            m_respondedor->responder(QStringLiteral("P%1").arg(i), QStringLiteral("OK"));
        for (int i = 0; i < DISTINTOS; ++i) {
            emit m_objetos->obj<comandos>()->novoEvento(
                8, {QStringLiteral("P%1").arg(i), QStringLiteral("texto %1").arg(i)});
            if (i < LIMITE)
                emit m_objetos->obj<comandos>()->novoEvento(
                    8, {QStringLiteral("P%1").arg(i), QStringLiteral("texto %1").arg(i)});
        }
        const auto linhas
            = [this] { return painel::de(*m_janela)->toPlainText().split(QLatin1Char('\n')); };
        QTRY_VERIFY_WITH_TIMEOUT(
            m_respondedor->pendentes() == 0
                || linhas().value(1).mid(9).startsWith(QStringLiteral("Mensagens")),
            ESPERA_MS);
        QCOMPARE(m_respondedor->vistos().size(), LIMITE);
        for (int i = 0; i < LIMITE; ++i)
            QCOMPARE(m_respondedor->vistos().at(i).titulo, QStringLiteral("P%1").arg(i));
        QCOMPARE(linhas().value(0).mid(9), NOVO_ALERTA);
        QCOMPARE(linhas().value(1).mid(9),
                 QStringLiteral("Mensagens do servidor não exibidas: %1").arg(DISTINTOS - LIMITE));
    }

    // A pop-up nobody asked for waits while the operator has a menu or a dialog of their own
    // open, then shows once it is closed.
    void popupEsperaMenuEDialogo_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("menu de contexto") << true;
        QTest::newRow("diálogo modal") << false;
    }

    void popupEsperaMenuEDialogo()
    {
        QFETCH(bool, menu);
        QMenu contexto;
        contexto.addAction(QStringLiteral("Ver posição no mapa"));
        QDialog dialogo(m_janela.get());
        dialogo.setModal(true);
        QWidget *aberto = menu ? static_cast<QWidget *>(&contexto) : &dialogo;
        if (menu)
            contexto.popup(QPoint(10, 10));
        else
            dialogo.show();
        QTRY_VERIFY(menu ? QApplication::activePopupWidget() == &contexto
                         : QApplication::activeModalWidget() == &dialogo);

        m_respondedor->responder(QStringLiteral("Aviso da central"), QStringLiteral("OK"));
        emit m_objetos->obj<comandos>()->novoEvento(
            8, {QStringLiteral("Aviso da central"), QStringLiteral("Chuva forte")});
        // A tick of the queue's timer, while the operator's window is open.
        m_janela->mostrarPopup();
        QCOMPARE(caixasVisiveis(), 0);
        QVERIFY(aberto->isVisible());
        QCOMPARE(m_respondedor->pendentes(), 1);

        QSignalSpy ticks(m_objetos->timerPopup(), &QTimer::timeout);
        aberto->close();
        QTRY_COMPARE_WITH_TIMEOUT(m_respondedor->pendentes(), 0, ESPERA_MS);
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(m_respondedor->vistos().last().titulo, QStringLiteral("Aviso da central"));
    }

    // A server's text of a megabyte about a command reaches the box, the panel and the status
    // bar as no more than one text field of an answer carries, its beginning kept.
    void textoDoServidorCortado_data()
    {
        QTest::addColumn<int>("via");
        QTest::newRow("recusa: caixa") << 0;
        QTest::newRow("recusa: painel") << 1;
        QTest::newRow("falha: painel") << 2;
        QTest::newRow("aceito com mensagem: painel") << 3;
        QTest::newRow("progresso: barra de status") << 4;
    }

    void textoDoServidorCortado()
    {
        QFETCH(int, via);
        const QString enorme = QStringLiteral("inicio ") + QString(1024 * 1024, QLatin1Char('x'));
        comandos *despachante = m_objetos->obj<comandos>();
        QString visto;
        switch (via) {
        case 0:
        case 1:
            m_respondedor->responder(QStringLiteral("Comando recusado"), QStringLiteral("OK"));
            emit despachante->comandoRecusado(17, 4, enorme);
            QCOMPARE(m_respondedor->pendentes(), 0);
            visto = via == 0 ? m_respondedor->vistos().value(0).texto
                             : painel::linhas(*m_janela).value(2);
            break;
        case 2:
            emit despachante->comandoComErro(17, 4, enorme);
            visto = painel::linhas(*m_janela).value(2);
            break;
        case 3:
            m_janela->comandoAceito_ou_duplicado_msg(17, 4, enorme);
            visto = painel::linhas(*m_janela).value(2);
            break;
        default:
            emit despachante->progresso(1, 2, enorme);
            visto = m_janela->statusBar()->currentMessage();
            break;
        }
        // The panel breaks long runs with zero-width spaces; they are not the server's.
        visto.remove(QChar(0x200B));
        QVERIFY(visto.startsWith(QStringLiteral("inicio xxx")));
        QVERIFY2(visto.size() <= int(TAM_TEXTO) + 1, qPrintable(QString::number(visto.size())));
    }

    void progresso()
    {
        emit m_objetos->obj<comandos>()->progresso(1, 2, QStringLiteral("Carregando rotas"));
        QCOMPARE(m_janela->statusBar()->currentMessage(), QStringLiteral("Carregando rotas"));
    }

    // With no current row the shortcuts ask for nothing and open nothing.
    void atalhosSemLinha()
    {
        QSignalSpy pedidos(m_conf.get(), &cliConf::sigGetDispositivosInibidos);
        m_janela->mostrarVeiculo();
        m_janela->mostrarVeiculoAlerta();
        m_janela->mostrarVeiculoTexto();
        m_janela->mostrarVeiculoMacro();
        m_janela->mostrarVeiculoImagem();
        QCOMPARE(pedidos.count(), 0);
        m_janela->mostrarVeiculo(0, {});
        QVERIFY(!m_objetos->obj<frmVeiculo>()->isVisible());
    }

    void atalhoComLinha()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        const dadosVeiculo veiculo = fabricarVeiculo(12);
        m_conf->insVeiculo(veiculo);
        dadosVeiculo copia = veiculo;
        grade->insVeiculo(copia);
        grade->setCurrentCell(0, 1);
        QCOMPARE(grade->getVeiculoSelecionado(), 12u);
        QSignalSpy pedidos(m_conf.get(), &cliConf::sigGetDispositivosInibidos);
        m_janela->mostrarVeiculoAlerta();
        QCOMPARE(pedidos.count(), 1);
        QCOMPARE(pedidos.first().at(1).toUInt(), 12u);
    }

    // Each row's video cell follows its vehicle's newest occurrence video; sorting stays on.
    void iconesVideo()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        struct Caso
        {
            uint32_t veioid;
            QString video;
            int status;
            QString dica;
            bool icone;
            QString referencia;
        };
        const QList<Caso> casos = {
            {21, QStringLiteral("v21"), 4, QStringLiteral("Visualizar"), true,
             QStringLiteral("videoevento://v21")},
            {22, QStringLiteral("v22"), 3, QStringLiteral("Vídeo indisponível."), false, {}},
            {23, QStringLiteral("v23"), 1, QStringLiteral("Carregando..."), true, {}},
            {24, QStringLiteral("0"), 4, QString(), false, {}},
            {25, QString(), 0, QString(), false, {}},
        };
        for (int i = 0; i < casos.size(); ++i) {
            const Caso &caso = casos.at(i);
            dadosVeiculo veiculo = fabricarVeiculo(caso.veioid);
            grade->insVeiculo(veiculo);
            if (!caso.video.isNull()) {
                m_conf->insOcorrencia(
                    dadosOcorrencia(100 + i, caso.veioid, QString(), QString(), QString(),
                                    QStringLiteral("2024-01-01 00:00:00"), QString(), QString(), 0,
                                    QString(), caso.video, caso.status));
            }
        }
        m_janela->aplicarIconesVideo();
        QVERIFY(grade->isSortingEnabled());
        for (const Caso &caso : casos) {
            const auto celula = [&](int papel) {
                return grade->dadoCelula(caso.veioid, tabelaMonitor::ColVideo, papel);
            };
            // A row without a video shows nothing, and its cell holds nothing.
            if (caso.video.isEmpty() || caso.video == QLatin1String("0")) {
                for (int papel : {int(Qt::DecorationRole), int(Qt::ToolTipRole), int(Qt::UserRole),
                                  Qt::UserRole + 1})
                    QVERIFY(!celula(papel).isValid());
                continue;
            }
            QCOMPARE(celula(Qt::ToolTipRole).toString(), caso.dica);
            QCOMPARE(!qvariant_cast<QIcon>(celula(Qt::DecorationRole)).isNull(), caso.icone);
            QCOMPARE(celula(Qt::UserRole).toString(), caso.referencia);
            QCOMPARE(celula(Qt::UserRole + 1).toInt(), caso.status);
        }
    }

    // Rows whose video shows the same icon share one picture: a login of 40,000 vehicles
    // decoded the icon's file once a row.
    void iconesVideoUmaImagemPorIcone()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        // Vehicle, status: 41 and 42 available, 43 and 44 grey (loading).
        const QList<QPair<uint32_t, int>> veiculos = {{41, 4}, {42, 4}, {43, 1}, {44, 2}};
        for (int i = 0; i < veiculos.size(); ++i) {
            dadosVeiculo veiculo = fabricarVeiculo(veiculos.at(i).first);
            grade->insVeiculo(veiculo);
            m_conf->insOcorrencia(dadosOcorrencia(
                300 + i, veiculos.at(i).first, QString(), QString(), QString(),
                QStringLiteral("2024-01-01 00:00:00"), QString(), QString(), 0, QString(),
                QStringLiteral("v%1").arg(veiculos.at(i).first), veiculos.at(i).second));
        }
        m_janela->aplicarIconesVideo();
        const auto chave = [&](uint32_t veioid) {
            const QIcon icone = qvariant_cast<QIcon>(
                grade->dadoCelula(veioid, tabelaMonitor::ColVideo, Qt::DecorationRole));
            return icone.isNull() ? qint64(-1) : icone.cacheKey();
        };
        QVERIFY(chave(41) != -1);
        QVERIFY(chave(43) != -1);
        QCOMPARE(chave(42), chave(41));
        QCOMPARE(chave(44), chave(43));
        QVERIFY(chave(41) != chave(43));
    }

    // Sorted by the video column, the rows that gained a video cell come first once the icons
    // are applied, and sorting stays on.
    void iconesVideoOrdenadosPorVideo()
    {
        auto *grade = m_objetos->obj<tabelaMonitor>();
        const QList<uint32_t> veiculos = {31, 32, 33, 34};
        for (int i = 0; i < veiculos.size(); ++i) {
            dadosVeiculo veiculo = fabricarVeiculo(veiculos.at(i));
            grade->insVeiculo(veiculo);
            // Vehicles 32 and 34 have a video.
            if (i % 2 == 1) {
                m_conf->insOcorrencia(
                    dadosOcorrencia(200 + i, veiculos.at(i), QString(), QString(), QString(),
                                    QStringLiteral("2024-01-01 00:00:00"), QString(), QString(), 0,
                                    QString(), QStringLiteral("v%1").arg(veiculos.at(i)), 4));
            }
        }
        grade->sortByColumn(tabelaMonitor::ColVideo, Qt::AscendingOrder);
        m_janela->aplicarIconesVideo();
        QVERIFY(grade->isSortingEnabled());
        QList<uint32_t> ordem;
        for (int i = 0; i < grade->rowCount(); ++i)
            ordem << grade->veiculoDaLinha(i);
        QCOMPARE(ordem.mid(0, 2), (QList<uint32_t>{32, 34}));
        QCOMPARE(ordem.mid(2), (QList<uint32_t>{31, 33}));
        for (int i = 0; i < 2; ++i)
            QVERIFY(grade->dado(i, tabelaMonitor::ColVideo, Qt::UserRole + 1).isValid());
    }

private:
    // The queue's next tick, without its second's wait (the tick itself is tested in popups).
    void abrirPopupsNaFila() { m_janela->mostrarPopup(); }

    // An occurrence of vehicle 9, which carries that plate.
    void ocorrenciaDoVeiculo(uint64_t ocooid, const QString &placa)
    {
        Equipamento equipamento;
        equipamento.placa = placa;
        m_conf->insVeiculo(fabricarVeiculo(9, equipamento));
        m_conf->insOcorrencia(dadosOcorrencia(ocooid, 9, QString(), QString(), QString(),
                                              QStringLiteral("2024-01-01 00:00:00"), QString(),
                                              QString(), 0, QString(), QString(), 0));
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TestePainelMensagens)
#include "tst_painelmensagens.moc"
