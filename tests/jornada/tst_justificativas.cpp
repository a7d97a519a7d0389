/*
 * Exercises the window of driving-time justifications and its name editor, with the test itself
 * playing the server. abrirCom() opens the window, takes its list request off the client, fills
 * the store and signals the answer under the same ticket; init() does this once, so tests start
 * with three known rows and no packet unread. A change is then made through the buttons and
 * checked with verificarAlteracao(), while a refused or cancelled one must send nothing. Message
 * boxes are answered by m_resp, armed before the click that raises them.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadjustificativatempodirecao.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The driving-time justifications: the list shows what the server sent for this window, and
// every change goes out followed at once by a new list request.
class TstJustificativas : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<FrmCadJustificativaTempoDirecao> m_janela;
    std::unique_ptr<RespondedorDialogos> m_resp;

    QListWidget *lista() { return m_janela->findChild<QListWidget *>("lstJornada"); }

    // Takes the parent as a plain QWidget, so it serves the list window and the name editor alike.
    void clicar(QWidget *janela, const char *nome)
    {
        QTest::mouseClick(janela->findChild<QPushButton *>(QString::fromLatin1(nome)),
                          Qt::LeftButton);
    }

    static QLineEdit *nome(frmCadJustificativaPopUp *e)
    {
        return e->findChild<QLineEdit *>("ledtNome");
    }

    // Opens the window the way the menu does and answers its list request with the store.
    void abrirCom(const QVariantList &ids, const QStringList &nomes)
    {
        // Sends the list request. Reading it here keeps it out of the packets a test looks at
        // later, and its ticket is needed for the answer.
        m_janela->mostra_janela();
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::CarregarJustificativas));
        // Ids and names belong together by position: {5, 2, 9} with {"Pneu furado", "Almoco",
        // "almoco"} makes "Almoco" number 2.
        m_conf->insJustificativas(ids, QVariantList(nomes.cbegin(), nomes.cend()));
        // The ticket of the request goes back with the signal; the window goes by it to tell its
        // own answers from those meant for others.
        emit m_conf->getJustificativaTempoDirecaoOk(p.ticket);
    }

    // The exact match keeps "Almoco" apart from "almoco", both of which are in the starting list.
    void selecionar(const QString &texto)
    {
        const auto achados = lista()->findItems(texto, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        lista()->setCurrentItem(achados.first());
    }

    // The change request and the list request that follows it.
    void verificarAlteracao(uint16_t codigo, const QList<uint8_t> &ids, uint32_t id,
                            const QString &texto = QString())
    {
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, codigo);
        QCOMPARE(p.at(0).ids, ids);
        QCOMPARE(p.at(0).U(0), id);
        // A deletion carries the id alone, as {0}, and has no text field to read.
        if (ids.size() > 1)
            QCOMPARE(p.at(0).s(1), texto);
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::CarregarJustificativas));
        QVERIFY(nadaMais());
    }

private slots:
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        m_janela = std::make_unique<FrmCadJustificativaTempoDirecao>(nullptr, m_conf.get());
        // The list request is a signal of m_conf, while the changes are signals of the window
        // itself.
        QObject::connect(m_conf.get(), &cliConf::carregarJustificativas, m_cliente.data(),
                         &tcpClient::carregarJustificativas);
        QObject::connect(m_janela.get(), &FrmCadJustificativaTempoDirecao::atualizaJustificativas,
                         m_cliente.data(), &tcpClient::atualizaJustificativas);
        QObject::connect(m_janela.get(), &FrmCadJustificativaTempoDirecao::apagaJustificativas,
                         m_cliente.data(), &tcpClient::apagaJustificativas);
        // Comes after the connections, as opening the window already sends a request.
        abrirCom({5, 2, 9}, {"Pneu furado", "Almoco", "almoco"});
    }

    void cleanup()
    {
        // An answer left armed means that an expected question was never asked.
        QCOMPARE(m_resp->pendentes(), 0);
        m_janela.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void mostraSoAsRespostasDestaJanelaEmOrdem()
    {
        QVERIFY(m_janela->isVisible());
        QStringList nomes = itensVisiveis(lista());
        // Sorted here by character code, capitals before small letters, so the check is about
        // which names are present and not about their order on screen.
        nomes.sort();
        QCOMPARE(nomes, (QStringList{"Almoco", "Pneu furado", "almoco"}));
        QCOMPARE(lista()->findItems("Almoco", Qt::MatchExactly).value(0)->data(Qt::UserRole), 2);
        // An answer asked by someone else leaves the window as it is.
        const uint16_t alheio
            = m_conf->novoComando(Comando::CarregarJustificativas, QVariant(), this);
        // The store does change here, so the three rows still standing show that the window
        // refills on its own ticket and not on every answer.
        m_conf->insJustificativas({1}, {"Outra"});
        emit m_conf->getJustificativaTempoDirecaoOk(alheio);
        QCOMPARE(lista()->count(), 3);
        // The menu again refills it in place.
        abrirCom({1}, {"Outra"});
        QCOMPARE(itensVisiveis(lista()), QStringList{"Outra"});
        QVERIFY(m_janela->isVisible());
    }

    void adicionaEPedeALista()
    {
        // The first lambda opens the editor and the second works on it while it is open; saving
        // closes it and lets the test go on.
        comDialogo<frmCadJustificativaPopUp>([this] { clicar(m_janela.get(), "btnAdicionar"); },
                                             [this](frmCadJustificativaPopUp *e) {
                                                 QVERIFY(nome(e)->text().isEmpty());
                                                 QTest::keyClicks(nome(e), "Chuva forte");
                                                 clicar(e, "btnSalvar");
                                             });
        // Id 0 stands for a justification that does not exist yet; a renaming carries the id of
        // its row.
        verificarAlteracao(Comando::AtualizaJustificativas, {0, 1}, 0, "Chuva forte");
    }

    void renomearSemMudarNaoEDuplicado()
    {
        selecionar(QStringLiteral("Almoco"));
        comDialogo<frmCadJustificativaPopUp>([this] { clicar(m_janela.get(), "btnEditar"); },
                                             [this](frmCadJustificativaPopUp *e) {
                                                 QCOMPARE(e->getNome(), "Almoco");
                                                 clicar(e, "btnSalvar");
                                             });
        // The search for duplicates has to leave out the row being edited, or saving "Almoco" as
        // it stands would be refused. The unchanged name is still sent, under its id 2.
        verificarAlteracao(Comando::AtualizaJustificativas, {0, 1}, 2, "Almoco");
        QVERIFY(m_resp->vistos().isEmpty());
    }

    void renomearParaOutroNomeExistenteERecusado()
    {
        selecionar(QStringLiteral("Almoco"));
        m_resp->responder(QStringLiteral("Justificativa"), QStringLiteral("OK"));
        comDialogo<frmCadJustificativaPopUp>([this] { clicar(m_janela.get(), "btnEditar"); },
                                             [this](frmCadJustificativaPopUp *e) {
                                                 // This name belongs to number 5, while the row being
                                                 // edited is number 2.
                                                 e->setNome(QStringLiteral("Pneu furado"));
                                                 clicar(e, "btnSalvar");
                                                 // A refused name leaves the editor open for another
                                                 // try, so the test has to close it itself with
                                                 // reject().
                                                 QVERIFY(e->isVisible());
                                                 e->reject();
                                             });
        QCOMPARE(m_resp->vistos().value(0).texto, "Nome da justificativa já utilizado");
        // Cancelling sends no change and no new list request either.
        QVERIFY(nadaMais());
    }

    void nomesRecusados_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("vazio") << ""
                               << "Nome da justificativa não pode ser vazio";
        // One name for each refusal: a double blank, an underscore at the start, a blank at the
        // end, a hyphen and an accented letter.
        for (const char *n : {"a  b", "_a", "a ", "a-b", "S\u00e1bado"})
            QTest::newRow(n) << QString::fromUtf8(n) << "Nome inválido";
    }

    void nomesRecusados()
    {
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        m_resp->responder(QStringLiteral("Justificativa"), QStringLiteral("OK"));
        comDialogo<frmCadJustificativaPopUp>([this] { clicar(m_janela.get(), "btnAdicionar"); },
                                             [&](frmCadJustificativaPopUp *e) {
                                                 // setNome() puts in names that typing would not let
                                                 // through, so the check made on saving is the one
                                                 // under test.
                                                 e->setNome(texto);
                                                 clicar(e, "btnSalvar");
                                                 QVERIFY(e->isVisible());
                                                 e->reject();
                                             });
        QCOMPARE(m_resp->vistos().value(0).texto, erro);
        QVERIFY(nadaMais());
    }

    void digitacaoLimitada()
    {
        frmCadJustificativaPopUp editor(m_janela.get());
        QTest::keyClicks(nome(&editor), QStringLiteral("_a  b-c"));
        // The keys go in one by one: "_" is refused at the start, the second blank is refused
        // after the first, "-" is refused anywhere, and what remains of "_a  b-c" is "a bc".
        QCOMPARE(editor.getNome(), QStringLiteral("a bc"));
        editor.setNome(QString());
        // 81 letters are typed and the last finds no room, which puts the limit at 80.
        QTest::keyClicks(nome(&editor), QString(81, QLatin1Char('x')));
        QCOMPARE(editor.getNome().size(), 80);
        // Case matters: "ALMOCO" is a new name, "a_b" a valid one.
        for (const char *aceito : {"ALMOCO", "a_b", "a b"}) {
            editor.setNome(QString::fromLatin1(aceito));
            // Puts the result back before each save; otherwise Accepted from the round before
            // would let a refused name pass.
            editor.setResult(QDialog::Rejected);
            clicar(&editor, "btnSalvar");
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
    }

    void excluirPerguntaAntes_data()
    {
        QTest::addColumn<QString>("botao");
        // The ampersand is part of the button's text, as the shortcut mark, and must be in the
        // answer.
        QTest::newRow("sim") << "&Sim";
        QTest::newRow("nao") << "&Não";
    }

    void excluirPerguntaAntes()
    {
        QFETCH(QString, botao);
        selecionar(QStringLiteral("Pneu furado"));
        m_resp->responder(QStringLiteral("Excluir Justificativa"), botao);
        clicar(m_janela.get(), "btnExcluir");
        QCOMPARE(m_resp->vistos().value(0).texto,
                 "Deseja realmente excluir a justificativa, \"Pneu furado\"?");
        // "Pneu furado" is number 5 in the starting list. After "&Não" there is no packet at all,
        // not even a new list request.
        if (botao == "&Sim")
            verificarAlteracao(Comando::ApagaJustificativas, {0}, 5);
        else
            QVERIFY(nadaMais());
    }

    void semSelecaoNadaEnviado_data()
    {
        // A QByteArray, because clicar() takes the button's name as a const char pointer.
        QTest::addColumn<QByteArray>("botao");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("editar") << QByteArray("btnEditar") << "Editar Notificação";
        QTest::newRow("excluir") << QByteArray("btnExcluir") << "Excluir Justificativa";
    }

    void semSelecaoNadaEnviado()
    {
        QFETCH(QByteArray, botao);
        QFETCH(QString, titulo);
        lista()->clearSelection();
        // Selection and current item are separate in Qt: clearSelection() leaves the current item
        // set, so both are cleared.
        lista()->setCurrentItem(nullptr);
        // The title differs between the two buttons, while the text of the message is the same.
        m_resp->responder(titulo, QStringLiteral("OK"));
        clicar(m_janela.get(), botao.constData());
        QCOMPARE(m_resp->vistos().value(0).texto, "Favor selecione uma justificativa");
        QVERIFY(nadaMais());
    }
};

VELTO_REGISTRAR_TESTE(TstJustificativas)

#include "tst_justificativas.moc"
