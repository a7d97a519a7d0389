/*
 * Runs two jornada windows against a simulated server, so that a click travels the whole way:
 * window signal, tcpClient, server, comandos, window slot. Each test connects both directions
 * itself before the window is shown or run, because the first requests go out then. Results that
 * depend on the server are awaited with QTRY macros, which keep the event loop turning. Modal
 * dialogs are worked from a zero timer queued beforehand, since the call that opens them does not
 * return until they close.
 */
#include "suporte/executor.h"

#include "jornada/bancadajornada.h"
#include "jornada/frmassociarmotoristasgrupos.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmcadtdparametros.h"
#include "protocolo/clientesimulado.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// The windows against the simulated server: what they send is read and answered as the real
// server would, and what comes back shows in them.
class TstJornadaSimulada : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    // One server runs for the whole class, while each test connects a client of its own. A test
    // therefore has to allow for what the server already holds, as the row count taken in "antes"
    // does.
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void init() { conectarCliente(); }
    void cleanup() { encerrarCliente(); }

    void regrasListadasCriadasEAtivadas()
    {
        frmCadGrupoTDParametros janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        // Requests leave the window for the client, and the answers come back from the comandos
        // object. An answer left unconnected would make the waits below run into their time limit.
        connect(&janela, &frmCadGrupoTDParametros::getRegrasTempoDirecao, c,
                &tcpClient::getTempoDirecaoRegras);
        connect(&janela, &frmCadGrupoTDParametros::inserirRegraTempoDirecao, c,
                &tcpClient::insereRegraTempoDirecao);
        connect(&janela, &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtiva, c,
                &tcpClient::alteraRegraTempoDirecaoAtiva);
        connect(k, &comandos::getRegrasTempoDirecaoOk, &janela,
                &frmCadGrupoTDParametros::getRegrasTempoDirecaoOk);
        connect(k, &comandos::inserirAtualizarRegraTempoDirecaoOK, &janela,
                &frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK);
        connect(k, &comandos::alterarRegraTempoDirecaoAtivaOK, &janela,
                &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK);
        auto *tabela = janela.findChild<QTableWidget *>("twRegras");
        auto *ativa = janela.findChild<QLineEdit *>("lndRegraAtiva");

        // The window asks for the rules on being shown, so the connections have to be in place by
        // now.
        janela.show();
        QTRY_VERIFY(tabela->rowCount() >= 3);
        // The new rule is measured against this count rather than a fixed one, as the server
        // brings rules of its own.
        const int antes = tabela->rowCount();
        QVERIFY(!ativa->text().isEmpty());

        // Queued before the click: "btnAdicionar" opens a modal editor, and the timer fires inside
        // that editor's own event loop. Placed after the click it would be too late.
        QTimer::singleShot(0, [] {
            auto *editor = qobject_cast<frmCadTDParametros *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            editor->findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Simulada"));
            editor->findChild<QLineEdit *>("edtJornada")->setText(QStringLiteral("07:30"));
            QTest::mouseClick(editor->findChild<QPushButton *>("btnSalvar"), Qt::LeftButton);
        });
        QTest::mouseClick(janela.findChild<QPushButton *>("btnAdicionar"), Qt::LeftButton);
        // The extra row appears once the server has answered the insertion, so it is awaited and
        // not read at once.
        QTRY_COMPARE(tabela->rowCount(), antes + 1);
        const auto nova = tabela->findItems(QStringLiteral("Simulada"), Qt::MatchExactly);
        QCOMPARE(nova.size(), 1);

        RespondedorDialogos resp;
        // Armed before the press, because the question is asked while itemPressed is being
        // handled.
        resp.responder(QStringLiteral("Alterar regra"), QStringLiteral("&Sim"));
        tabela->setCurrentItem(nova.first());
        // setCurrentItem() does not emit itemPressed, so the signal a mouse press would give is
        // sent by hand.
        emit tabela->itemPressed(nova.first());
        // Compared without waiting: the field must already show the new name when the signal's
        // handlers return.
        QCOMPARE(ativa->text(), QStringLiteral("Simulada"));
        // The reloaded list marks it active on the server's word.
        QTRY_COMPARE(tabela->currentItem() ? tabela->currentItem()->text() : QString(),
                     QStringLiteral("Simulada"));
        // The row is looked up again through the table, as the items found before the reload may
        // be gone. Column 0 holds the rule's name.
        QTRY_COMPARE(tabela->item(tabela->currentRow(), 0)->text(), ativa->text());
    }

    void motoristaMovidoEntreGrupos()
    {
        frmassociarmotoristasgrupos janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmassociarmotoristasgrupos::getGrupoMotoristas, c,
                &tcpClient::getGrupoMotoristas);
        connect(&janela, &frmassociarmotoristasgrupos::getListaMotoristas, c,
                &tcpClient::getListaMotoristas);
        connect(&janela, &frmassociarmotoristasgrupos::getDadosMotoristas, c,
                &tcpClient::getDadosMotoristas);
        connect(&janela, &frmassociarmotoristasgrupos::setGrupoMotorista, c,
                &tcpClient::setGrupoMotorista);
        connect(k, &comandos::getListaMotoristasOk, &janela,
                &frmassociarmotoristasgrupos::getListaMotoristasOk);
        connect(k, &comandos::getDadosMotoristasOk, &janela,
                &frmassociarmotoristasgrupos::getDadosMotoristasOk);
        connect(k, &comandos::setGrupoMotoristaOk, &janela,
                &frmassociarmotoristasgrupos::setGrupoMotoristaOk);
        auto *esquerda = janela.findChild<QComboBox *>("comboBox");
        auto *direita = janela.findChild<QComboBox *>("comboBox_3");
        auto *listaEsquerda = janela.findChild<QListWidget *>("listWidget_2");
        auto *listaDireita = janela.findChild<QListWidget *>("listWidget");

        // Kept outside the lambda, so that the outcome can be checked after the dialog has closed.
        QStringList movido;
        QStringList direitaDepois;
        // A failed step returns early; the dialog is closed either way.
        auto passo = [&] {
            // findData() gives -1 for a group not yet listed, and the comparison also rules out
            // index 0: group "2" must stand after the first entry.
            QTRY_VERIFY(esquerda->findData(QStringLiteral("2")) > 0);
            QTRY_VERIFY(listaEsquerda->count() > 0);
            // Once rows are there, none may still carry the text "Sem nome".
            QVERIFY(!itensVisiveis(listaEsquerda).contains(QStringLiteral("Sem nome")));
            // Different groups on the two sides, 1 on the left and 2 on the right, so that a move
            // can be seen as leaving one list and entering the other.
            esquerda->setCurrentIndex(esquerda->findData(QStringLiteral("1")));
            direita->setCurrentIndex(direita->findData(QStringLiteral("2")));
            const QStringList naEsquerda = itensVisiveis(listaEsquerda);
            QVERIFY(!naEsquerda.isEmpty());
            movido = naEsquerda.mid(0, 1);
            listaEsquerda->findItems(movido.first(), Qt::MatchExactly).first()->setSelected(true);
            QTest::mouseClick(janela.findChild<QPushButton *>("pushButton_2"), Qt::LeftButton);
            QTRY_VERIFY(!itensVisiveis(listaEsquerda).contains(movido.first()));
            // Read as soon as the name has left the left side: by then the right side must already
            // hold it.
            direitaDepois = itensVisiveis(listaDireita);
        };
        // Queued before exec(), which blocks. reject() stands outside passo() because a failed
        // check returns from passo() alone; without it exec() would never end.
        QTimer::singleShot(0, [&] {
            passo();
            janela.reject();
        });
        janela.exec();
        // Still empty when passo() stopped early, in which case first() in the next line must not
        // be reached.
        QVERIFY(!movido.isEmpty());
        QVERIFY(direitaDepois.contains(movido.first()));
    }
};

VELTO_REGISTRAR_TESTE(TstJornadaSimulada)
#include "tst_jornadasimulada.moc"
