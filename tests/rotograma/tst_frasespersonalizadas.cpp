/*
 * Runs the custom phrase window and its editor against a simulated server, checking both the bytes
 * sent and what the list shows. init() starts server and client, builds the window and wires its
 * signals to the client; an answer travels back through comandos and cliConf to the window. The
 * window takes an answer when its ticket was issued to the window, which lets some tests emit
 * made-up answers with no server round trip. Since the list fills over event loop turns, tests
 * wait with esperarLista or cargaConcluida before reading it.
 */
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "rotograma/frmcadfrase.h"
#include "rotograma/frmcadfrasepopup.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// Builds the five bytes a packet starts with: the letter C, then code and ticket, low byte first.
// A ticket of 300 (0x012C) becomes 2C 01.
QByteArray cabecalho(int codigo, uint16_t ticket)
{
    QByteArray b("C");
    b.append(char(codigo & 0xFF)).append(char(codigo >> 8));
    b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
    return b;
}

// Builds a text field: one byte of id, two bytes of length with the low one first, then the text.
// texto(2, "Rota Norte") starts with 02 0A 00. The length counts bytes, so an accented letter such
// as ã in UTF-8 counts as two.
QByteArray texto(int id, const QByteArray &valor)
{
    return QByteArray(1, char(id)) + char(valor.size() & 0xFF) + char(valor.size() >> 8) + valor;
}

// Outlives the queued call that fills it, so editorRecusas can read the text after the box and the
// editor have closed.
QString s_caixaVista;

// Keeps the text of the message box about to open.
void capturarCaixa()
{
    // Cleared so that, if no box opens, the comparison sees an empty text and not the one of an
    // earlier row.
    s_caixaVista.clear();
    // Must be queued before the click that opens the box, because that click does not return until
    // the box is closed.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                s_caixaVista = caixa->text();
        },
        Qt::QueuedConnection);
}

// Runs once the next modal dialog has opened: fills the phrase editor and saves it.
void quandoAbrirEditor(const std::function<void(frmCadFrasePopUp *)> &passo)
{
    QMetaObject::invokeMethod(
        qApp,
        [passo] {
            auto *editor = qobject_cast<frmCadFrasePopUp *>(QApplication::activeModalWidget());
            if (editor)
                passo(editor);
        },
        Qt::QueuedConnection);
}

} // namespace

// The custom phrases against the simulated server, which holds "Pedágio", "Balança" and
// "Descanso" active, "Obras" inactive, and the predefined "Curva" and "Escola".
class TesteFrasesPersonalizadas : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    std::unique_ptr<frmCadFrase> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    // Counts the phrase answers passed on by cliConf, whatever their ticket. A test notes the
    // value before it acts and waits for it to grow.
    int m_listas = 0;

    QListWidget *lista() const { return m_janela->findChild<QListWidget *>("lstTitFrases"); }

    QStringList titulos(bool soVisiveis = false) const
    {
        QStringList t;
        // The filter hides rows and leaves them in the list, so count() includes them and
        // isHidden() tells them apart.
        for (int i = 0; i < lista()->count(); ++i)
            if (!soVisiveis || !lista()->item(i)->isHidden())
                t << lista()->item(i)->text();
        return t;
    }

    QList<QJsonObject> pacotesDesde(int desde) const { return m_servidor->pacotes().mid(desde); }

    // The list's answer, and then its phrases, laid in over turns.
    void esperarLista(int antes)
    {
        // Both waits are needed: the answer arriving does not mean the rows are in yet, and
        // cargaConcluida alone could be true of the previous load.
        QTRY_VERIFY_WITH_TIMEOUT(m_listas > antes, ESPERA_MS);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

    void abrir()
    {
        const int antes = m_listas;
        QVERIFY(m_janela->mostra_janela());
        esperarLista(antes);
    }

    void selecionar(const QString &titulo)
    {
        const auto itens = lista()->findItems(titulo, Qt::MatchExactly);
        QVERIFY(!itens.isEmpty());
        lista()->setCurrentItem(itens.first());
    }

private slots:
    void init()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadRotogramaFalado);
        m_janela = std::make_unique<frmCadFrase>(nullptr, m_conf.get());
        QObject::connect(m_conf.get(), &cliConf::carregaFrases, m_cliente.data(),
                         &tcpClient::carregaFrases);
        QObject::connect(m_janela.get(), &frmCadFrase::apagaFrases, m_cliente.data(),
                         &tcpClient::apagaFrases);
        QObject::connect(m_janela.get(), &frmCadFrase::atualizaFrases, m_cliente.data(),
                         &tcpClient::atualizaFrases);
        // The way back: comandos hands the answer to cliConf, whose signal of the same name
        // reaches the window and the counter below.
        QObject::connect(m_comandos.get(), &comandos::getFraseOk, m_conf.get(),
                         &cliConf::getFraseOk);
        m_listas = 0;
        // Tied to the window as context object, so the connection ends with it and the lambda is
        // not called during the later teardown.
        QObject::connect(m_conf.get(), &cliConf::getFraseOk, m_janela.get(),
                         [this](uint16_t, QList<stFrase>) { ++m_listas; });
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_janela.reset();
        encerrarCliente();
        encerrarServidor();
    }

    // Opening asks for the active phrases; the predefined entries are kept, not listed.
    void aberturaPedeAsAtivas()
    {
        const int antes = m_servidor->pacotes().size();
        abrir();
        QVERIFY(m_janela->isVisible());
        const QList<QJsonObject> pedidos = pacotesDesde(antes);
        QCOMPARE(pedidos.size(), 1);
        const auto ticket = uint16_t(pedidos.at(0).value("ticket").toInt());
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)),
                 cabecalho(Comando::CarregaFrases, ticket) + hexa("01") + texto(0, "A"));
        QCOMPARE(titulos(), (QStringList{QString::fromUtf8("Balança"), "Descanso",
                                         QString::fromUtf8("Pedágio")}));
        QCOMPARE(m_janela->titulosPredefinidos(), (QStringList{"Curva", "Escola"}));
        m_janela->findChild<QRadioButton *>("rdbInativos")->click();
        // Opening was answer number 1, so this waits for the second, the one the radio button
        // asked for.
        esperarLista(1);
        QCOMPARE(titulos(), QStringList{"Obras"});
    }

    // An answer to another requester's ticket changes nothing.
    void respostaDeOutro()
    {
        abrir();
        QObject outro;
        // Issued to another object, so the window must drop the answer and keep its three titles.
        const uint16_t ticket = m_conf->novoComando(Comando::CarregaFrases, QVariant(), &outro);
        emit m_conf->getFraseOk(ticket, {stFrase{5, "A", "Outra", "x"}});
        QCOMPARE(titulos().size(), 3);
    }

    void filtroPeloInicioOuFim()
    {
        abrir();
        // Registered to the window, so it accepts the answer emitted below as its own and replaces
        // the server's phrases.
        const uint16_t ticket
            = m_conf->novoComando(Comando::CarregaFrases, QVariant(), m_janela.get());
        emit m_conf->getFraseOk(ticket, {stFrase{1, "A", "Rota Norte", "a"},
                                         stFrase{2, "A", "Fim da rota", "b"},
                                         stFrase{3, "A", "Nova rota sul", "c"}});
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        // Matches Rota Norte at the start, whatever the case, and Fim da rota at the end; Nova
        // rota sul has the word in the middle and is hidden.
        m_janela->findChild<QLineEdit *>("lndFiltro")->setText(QStringLiteral("rota"));
        QCOMPARE(titulos(true), (QStringList{"Fim da rota", "Rota Norte"}));
        m_janela->findChild<QLineEdit *>("lndFiltro")->clear();
        QCOMPARE(titulos(true).size(), 3);
    }

    // Laid in at once in the order a sorted list gives when each phrase is inserted in turn:
    // by title in the locale's order, equal titles the last come first.
    void ordemDaInsercaoOrdenada()
    {
        abrir();
        const QList<stFrase> frases{{1, "A", "beta", "a"},    {2, "A", "Alfa", "b"},
                                    {3, "A", "beta", "c"},    {4, "A", "alfa", "d"},
                                    {5, "A", u8"Álamo", "e"}, {6, "A", "Alfa", "f"}};
        // The expected order comes from a real sorting list, not from fixed ids, because the
        // locale decides how Alfa, alfa and Álamo compare. Of the two beta entries, id 3 comes
        // before id 1.
        QListWidget referencia;
        referencia.setSortingEnabled(true);
        for (const stFrase &f : frases) {
            auto *item = new QListWidgetItem(f.titulo);
            item->setData(Qt::UserRole, f.id);
            referencia.addItem(item);
        }
        const auto ids = [](const QListWidget *l) {
            QList<int> ids;
            for (int i = 0; i < l->count(); ++i)
                ids << l->item(i)->data(Qt::UserRole).toInt();
            return ids;
        };
        const uint16_t ticket
            = m_conf->novoComando(Comando::CarregaFrases, QVariant(), m_janela.get());
        emit m_conf->getFraseOk(ticket, frases);
        // Laid in over turns: how many the first turn holds depends on the machine.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(ids(lista()), ids(&referencia));
        QVERIFY(lista()->isSortingEnabled());
    }

    // A new answer lays the list in afresh and lets the phrases before go in later turns, not
    // in its own (50,000 freed at once held the loop).
    void novaRespostaLiberaAsLinhasDepois()
    {
        QList<stFrase> frases;
        for (int i = 1; i <= 200; ++i)
            frases.append(
                {i, QStringLiteral("A"), QStringLiteral("Frase %1").arg(i), QStringLiteral("x")});
        const auto responder = [&] {
            emit m_conf->getFraseOk(
                m_conf->novoComando(Comando::CarregaFrases, QVariant(), m_janela.get()), frases);
        };
        responder();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        auto *turnos = m_janela->findChild<CargaEmTurnos *>();
        QVERIFY(!turnos->descartando());
        // One phrase fewer, so the final count of 199 shows the second answer in place and not the
        // first.
        frases.removeLast();
        responder();
        // Checked straight after the emit, with no event loop turn between, because the old
        // phrases could be gone after one.
        QVERIFY(turnos->descartando());
        QTRY_VERIFY(cargaConcluida(m_janela.get()) && !turnos->descartando());
        QCOMPARE(titulos().size(), 199);
    }

    // A new phrase goes out with id 0 and its text exactly as typed, markup included; the
    // list is asked again at once.
    void adicionarEnviaEPedeALista()
    {
        abrir();
        const int antes = m_servidor->pacotes().size();
        const int listas = m_listas;
        // Queued first: btnAdicionar's click stays inside the modal editor until the step has
        // saved and the editor closes.
        quandoAbrirEditor([](frmCadFrasePopUp *editor) {
            editor->findChild<QLineEdit *>("ledtNome")->setText(QStringLiteral("Rota Norte"));
            editor->findChild<QTextEdit *>("ldtFrase")
                ->setPlainText(QStringLiteral("<b>Reduza</b> a velocidade"));
            editor->findChild<QPushButton *>("btnSalvar")->click();
        });
        m_janela->findChild<QPushButton *>("btnAdicionar")->click();
        esperarLista(listas);
        const QList<QJsonObject> pedidos = pacotesDesde(antes);
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.at(0).value("codigo").toInt(), int(Comando::AtualizaFrases));
        QCOMPARE(pedidos.at(1).value("codigo").toInt(), int(Comando::CarregaFrases));
        const auto ticket = uint16_t(pedidos.at(0).value("ticket").toInt());
        // The first byte equals the number of fields that follow, here 4. Field 0 is the id, four
        // bytes of zero for a new phrase, and 1 to 3 are state, title and text. Compared as hex so
        // that a mismatch can be read.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pedidos.at(0))),
                 comoHexa(cabecalho(Comando::AtualizaFrases, ticket)
                          + hexa("04 00 04 00 00 00 00 00") + texto(1, "A") + texto(2, "Rota Norte")
                          + texto(3, "<b>Reduza</b> a velocidade")));
        QVERIFY(titulos().contains(QStringLiteral("Rota Norte")));
    }

    void excluir()
    {
        abrir();
        selecionar(QStringLiteral("Descanso"));
        const int antes = m_servidor->pacotes().size();
        // The refused question sends nothing, which the total of two packets, counted from before
        // it, proves.
        m_respondedor->responder(QStringLiteral("Excluir Frase"), QString::fromUtf8("Não"));
        m_janela->findChild<QPushButton *>("btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Deseja realmente excluir a frase, \"Descanso\"?"));
        const int listas = m_listas;
        m_respondedor->responder(QStringLiteral("Excluir Frase"), QStringLiteral("Sim"));
        m_janela->findChild<QPushButton *>("btnExcluir")->click();
        esperarLista(listas);
        const QList<QJsonObject> pedidos = pacotesDesde(antes);
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.at(0).value("codigo").toInt(), int(Comando::ApagaFrases));
        // mid(5) drops the header with its changing ticket. What is left is one field, id 0, four
        // bytes long, holding 12 (0C) with the low byte first.
        QCOMPARE(simuladorServidor::bytesDe(pedidos.at(0)).mid(5), hexa("01 00 04 00 0C 00 00 00"));
        QVERIFY(!titulos().contains(QStringLiteral("Descanso")));
    }

    void semSelecao()
    {
        abrir();
        m_respondedor->responder(QStringLiteral("Editar Frase"), QStringLiteral("OK"));
        m_janela->findChild<QPushButton *>("btnEditar")->click();
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Favor selecionar uma frase"));
    }

    // The 21st character is refused and cut; a predefined title is refused; markup stays text.
    void editor()
    {
        abrir();
        // Built directly and shown without exec(), so keys can be typed and boxes answered in a
        // straight line.
        frmCadFrasePopUp editor(m_janela.get(), m_janela->titulosPredefinidos());
        editor.show();
        auto *titulo = editor.findChild<QLineEdit *>("ledtNome");
        titulo->setText(QString(20, QLatin1Char('a')));
        QCOMPARE(editor.findChild<QLabel *>("carTitulo")->text(), QStringLiteral("20 caracteres"));
        m_respondedor->responder(QStringLiteral("Frase"), QStringLiteral("OK"));
        // setText put in exactly the 20 characters allowed, so this key makes the 21st. The text
        // and the counter must both fall back to 20.
        QTest::keyClick(titulo, Qt::Key_B);
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QStringLiteral("Tamanho máximo do titulo: 20 caracteres."));
        QCOMPARE(titulo->text(), QString(20, QLatin1Char('a')));
        QCOMPARE(editor.findChild<QLabel *>("carTitulo")->text(), QStringLiteral("20 caracteres"));

        m_respondedor->responder(QStringLiteral("Frase"), QStringLiteral("OK"));
        // 150 characters go in and 100 stay, with a box to be answered here too.
        editor.findChild<QTextEdit *>("ldtFrase")->setPlainText(QString(150, QLatin1Char('x')));
        QCOMPARE(editor.frase(), QString(100, QLatin1Char('x')));

        // Read as HTML, the tags would vanish and the entity would become a bare ampersand;
        // getting the same string back shows that it is treated as plain text.
        editor.setFrase(QStringLiteral("<b>Atenção</b> &amp; cuidado"));
        QCOMPARE(editor.frase(), QStringLiteral("<b>Atenção</b> &amp; cuidado"));
    }

    void editorRecusas_data()
    {
        QTest::addColumn<bool>("adicionando");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("titulo vazio") << true << ""
                                      << "x"
                                      << "Frase"
                                      << "Título da frase não pode estar em branco";
        QTest::newRow("frase vazia") << true << "Nova"
                                     << ""
                                     << "Frase"
                                     << "Frase não pode estar em branco.";
        // Descanso is an active phrase already in the server's list, while Curva below is a
        // predefined one and is refused under another box title.
        QTest::newRow("titulo usado") << true << "Descanso"
                                      << "x"
                                      << "Frase"
                                      << "Título da frase já utilizado";
        QTest::newRow("predefinido")
            << true << "Curva"
            << "x"
            << "Erro"
            << "Existe um áudio pré-definido com o mesmo nome: \"Curva\" !";
        // The edit branch sets just the title, so the phrase column is not used in this row.
        QTest::newRow("titulo alterado") << false << "Outro"
                                         << "x"
                                         << "Frase"
                                         << "Título da frase não pode ser alterado";
    }

    void editorRecusas()
    {
        QFETCH(bool, adicionando);
        QFETCH(QString, titulo);
        QFETCH(QString, frase);
        QFETCH(QString, caixa);
        abrir();
        if (adicionando) {
            quandoAbrirEditor([titulo, frase](frmCadFrasePopUp *editor) {
                editor->setTitulo(titulo);
                editor->setFrase(frase);
                // Called inside the step, when the editor is already the active modal widget and
                // the box is the next to open; queued earlier, it could find the editor and keep
                // nothing.
                capturarCaixa();
                editor->findChild<QPushButton *>("btnSalvar")->click();
                // A refused save leaves the editor open, so it is closed by hand to let the
                // button's click return.
                editor->reject();
            });
            m_respondedor->responder(caixa, QStringLiteral("OK"));
            const int antes = m_servidor->pacotes().size();
            m_janela->findChild<QPushButton *>("btnAdicionar")->click();
            QCOMPARE(m_servidor->pacotes().size(), antes);
        } else {
            selecionar(QStringLiteral("Descanso"));
            quandoAbrirEditor([titulo](frmCadFrasePopUp *editor) {
                QCOMPARE(editor->titulo(), QStringLiteral("Descanso"));
                QCOMPARE(editor->frase(), QStringLiteral("Ponto de descanso em 5 km"));
                editor->setTitulo(titulo);
                capturarCaixa();
                editor->findChild<QPushButton *>("btnSalvar")->click();
                editor->reject();
            });
            m_respondedor->responder(caixa, QStringLiteral("OK"));
            m_janela->findChild<QPushButton *>("btnEditar")->click();
        }
        // Zero means the registered answer was used, so a box with the expected title did open.
        QCOMPARE(m_respondedor->pendentes(), 0);
        QTEST(s_caixaVista, "mensagem");
    }

    // The counters agree with the count in each language: one character is singular.
    void contadorNoIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("um");
        QTest::addColumn<QString>("dois");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "1 caractere"
                               << "2 caracteres";
        QTest::newRow("es_AR") << "es_AR"
                               << "1 carácter"
                               << "2 caracteres";
        QTest::newRow("en_GB") << "en_GB"
                               << "1 character"
                               << "2 characters";
    }

    void contadorNoIdioma()
    {
        QFETCH(QString, idioma);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)));
        // Installed before the window and editor are built, so texts set in their constructors are
        // translated as well.
        QCoreApplication::installTranslator(&traducao);
        abrir();
        frmCadFrasePopUp editor(m_janela.get(), m_janela->titulosPredefinidos());
        auto *titulo = editor.findChild<QLineEdit *>("ledtNome");
        auto *frase = editor.findChild<QTextEdit *>("ldtFrase");
        titulo->setText(QStringLiteral("a"));
        frase->setPlainText(QStringLiteral("x"));
        const QString um[] = {editor.findChild<QLabel *>("carTitulo")->text(),
                              editor.findChild<QLabel *>("carFrase")->text()};
        titulo->setText(QStringLiteral("ab"));
        frase->setPlainText(QStringLiteral("xy"));
        const QString dois[] = {editor.findChild<QLabel *>("carTitulo")->text(),
                                editor.findChild<QLabel *>("carFrase")->text()};
        // Removed ahead of the comparisons because QTEST returns from the test on the first
        // failure.
        QCoreApplication::removeTranslator(&traducao);
        for (const QString &texto : um)
            QTEST(texto, "um");
        for (const QString &texto : dois)
            QTEST(texto, "dois");
    }
};

VELTO_REGISTRAR_TESTE(TesteFrasesPersonalizadas)

#include "tst_frasespersonalizadas.moc"
