/*
 * Feeds the main window server answers about embarked layouts and checks the dialogs, the outgoing
 * requests and the stored lists. Each test gets a new session, window and loopback server,
 * connected in init(). A test usually registers a command to obtain a ticket, queues the steps for
 * the expected dialogs, then calls the window's answer method with that ticket. Requests caused by
 * the dialogs are read from the loopback end and compared byte by byte.
 */
#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "comum/comando.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/semlogin.h"
#include "principal/zonaoutrodia.h"
#include "protocolo/bytes.h"
#include "protocolo/comandos.h"
#include "protocolo/parloopback.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tst_layoutsatuais {

namespace {

constexpr uint32_t VEICULO = 5;
const QString PLACA = QStringLiteral("ABC1234");
// The list is expected to show this macro as "F1M2: Entrega", and the request sent from its form
// begins with the same "010201:Entrega:".
const QString ENTREGA = QStringLiteral(
    "010201:Entrega:Placa:* Km:|Data:|Obrigado|[0006C0710019N0610105D0800000C000]");

// Brackets the main window's no-layout notices, so that a test sees which of them pass
// through translation.
class TradutorMarcador : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty, and installing an empty one does not
    // count as a success.
    bool isEmpty() const override { return false; }
    QString translate(const char *contexto, const char *fonte, const char *, int) const override
    {
        const QString texto = QString::fromUtf8(fonte);
        // A null string tells Qt that this translator has no entry, so the text goes on to the
        // next translator or stays as written.
        if (qstrcmp(contexto, "frmMain") != 0 || !texto.startsWith(QLatin1String("Nenhum layout")))
            return QString();
        return QLatin1Char('[') + texto + QLatin1Char(']');
    }
};

// Acts on the modal dialogs the main window opens, one step per dialog, in order: each step
// waits for a visible modal dialog with its title.
class Roteiro : public QObject
{
public:
    using Acao = std::function<void(QDialog *)>;

    void passo(const QString &titulo, Acao acao) { m_passos.append({titulo, std::move(acao)}); }
    int restantes() const { return m_passos.size(); }

    Roteiro()
    {
        // The timer also fires inside the event loops of modal dialogs, so steps can run while the
        // call that opened the dialog is still waiting.
        connect(&m_timer, &QTimer::timeout, this, &Roteiro::verificar);
        m_timer.start(5);
    }

private:
    void verificar()
    {
        // Timeouts are ignored while an action runs, so an action has to return before the next
        // step can be taken. A click that itself ran the next scripted dialog to its end would
        // wait forever.
        if (m_passos.isEmpty() || m_ocupado)
            return;
        // Dialogs are found by visibility and title, without relying on which window is active.
        // One with another title is left open and the step keeps waiting.
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *dialogo = qobject_cast<QDialog *>(janela);
            if (!dialogo || !dialogo->isVisible() || !dialogo->isModal()
                || dialogo->windowTitle() != m_passos.first().first)
                continue;
            // Taken off the list before it runs, so restantes() reaches 0 as soon as the last
            // action starts.
            const Acao acao = m_passos.takeFirst().second;
            m_ocupado = true;
            acao(dialogo);
            m_ocupado = false;
            // The action may have destroyed widgets that the copied list still points to, so the
            // loop must not go on.
            return;
        }
    }

    QList<QPair<QString, Acao>> m_passos;
    QTimer m_timer;
    bool m_ocupado = false;
};

// Low byte first, as the requests carry it: 5 becomes 05 00 00 00.
QByteArray u32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Low byte first: a text length of 37 becomes 25 00.
QByteArray u16(uint16_t v)
{
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The layouts embarked in a vehicle as the main window shows them from the server's answers:
// the VLQR, AVL and KB70 layouts and their forms (with the requests that leave for the
// server), the KRV410 report and the PWX7 lists.
class TesteLayoutsAtuais : public QObject
{
    Q_OBJECT

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
    std::unique_ptr<parLoopback> m_par;

    // Registers a command as if the monitor grid had asked for it and returns its ticket. The
    // answer methods look at the requester behind the ticket, as outroSolicitante() shows, so the
    // grid must be the one named here.
    uint16_t pedidoDaGrade(int codigo)
    {
        return m_conf->novoComando(codigo, VEICULO, m_objetos->obj<tabelaMonitor>());
    }

    // The next request on the wire: its code, its ticket and its parameter block.
    struct Pedido
    {
        uint16_t codigo = 0;
        uint16_t ticket = 0;
        QByteArray parametros;
    };

    // Takes the full length expected: 'C', two bytes of code, two of ticket, then the parameters.
    // Bytes that are too few or start otherwise give a Pedido with code 0, which fails the
    // caller's comparison of the code.
    Pedido proximoPedido(int tamanho)
    {
        const QByteArray bytes = m_par->receber(tamanho);
        m_par->tomar();
        Pedido p;
        if (bytes.size() < 5 || bytes.at(0) != 'C')
            return p;
        // The casts to uint8_t prevent sign extension. The low byte of code 143 is 8F, which as a
        // signed char is -113 and would fill the high byte with ones.
        p.codigo = uint16_t(uint8_t(bytes.at(1)) | uint8_t(bytes.at(2)) << 8);
        p.ticket = uint16_t(uint8_t(bytes.at(3)) | uint8_t(bytes.at(4)) << 8);
        p.parametros = bytes.mid(5);
        return p;
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        {
            // The inner block ends this object's life as soon as the window is built, before the
            // connection is made.
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        }
        QVERIFY(m_janela->construida());
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), m_conf.get());
        Equipamento e;
        e.placa = PLACA;
        // The vehicle must be in the session before an answer arrives, because dialog titles and
        // notices show its plate.
        m_conf->insVeiculo(fabricarVeiculo(VEICULO, e));
        m_par = std::make_unique<parLoopback>();
        // Listening comes first because the port passed to the client below is taken from the
        // listening end.
        QVERIFY(m_par->escutar());
        m_objetos->principal->setServPorta(QStringLiteral("127.0.0.1"), m_par->porta());
        QVERIFY(m_objetos->principal->conectar());
        QVERIFY(m_par->aceitar());
    }

    void cleanup()
    {
        // The helper and the window hold the session's address, so both go before it. The window
        // also goes before the server it is connected to.
        m_objetos.reset();
        m_janela.reset();
        m_par.reset();
        m_conf.reset();
    }

    // The VLQR rows, the form of the chosen macro and request 102 with the main window as the
    // requester that outlives the list dialog.
    void formularioVlqr()
    {
        const uint16_t ticket = pedidoDaGrade(Comando::GetLayoutVLQRAtual);
        Roteiro roteiro;
        QStringList linhas;
        // Steps are queued before the answer is delivered, because that call runs the dialogs and
        // returns when they are done. This is why restantes() can be compared right after it
        // without waiting.
        roteiro.passo(PLACA + QStringLiteral(" - Rota"), [&](QDialog *d) {
            auto *lista = d->findChild<QListWidget *>();
            for (int i = 0; i < lista->count(); ++i)
                linhas << lista->item(i)->text();
            // The answer has four groups in braces, but the one holding just a space gives no row,
            // so Entrega is the third row, index 2.
            lista->setCurrentRow(2);
            d->findChild<QPushButton *>(QStringLiteral("btnAbrir"))->click();
        });
        roteiro.passo(PLACA + QStringLiteral(" - Entrega"), [](QDialog *d) {
            // The fields are rows of one list; the field of no width has no row of its own.
            QAbstractItemModel *campos
                = d->findChild<QAbstractItemView *>(QStringLiteral("tvCampos"))->model();
            QCOMPARE(campos->index(0, 0).data().toString(), QStringLiteral("Placa:"));
            campos->setData(campos->index(0, 1), QStringLiteral("ABC1234"));
            campos->setData(campos->index(1, 1), QStringLiteral("150"));
            // The edit role must hold a real QDate, not text, for the date set below to be taken
            // as a date.
            QCOMPARE(campos->index(2, 1).data(Qt::EditRole).userType(), int(QMetaType::QDate));
            campos->setData(campos->index(2, 1), QDate(2024, 3, 5));
            d->findChild<QPushButton *>(QStringLiteral("btnEnviar"))->click();
        });
        // Sending the form brings the list back, so the script needs this third step to close it
        // and let the call return.
        roteiro.passo(PLACA + QStringLiteral(" - Rota"), [](QDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        });
        m_janela->getLayoutVLQRAtualOk(ticket, 9, QStringLiteral("Rota"),
                                       QStringLiteral("texto {0101:Inicio:[CCC]}{0203:Parada:}{ }{")
                                           + ENTREGA + QStringLiteral("}"));
        QCOMPARE(roteiro.restantes(), 0);
        QCOMPARE(linhas,
                 (QStringList{QStringLiteral("F1M1: Inicio"), QStringLiteral("F2M3: Parada"),
                              QStringLiteral("F1M2: Entrega")}));
        // A bar follows the heading and each of the three values, and 5 March 2024 goes out as
        // 05/03/24. That makes 37 bytes.
        const QByteArray texto = QByteArrayLiteral("010201:Entrega:|ABC1234|150|05/03/24|");
        // Five bytes of header, one for the number of parameters, then for each parameter an index
        // byte, a two-byte length and the value. Two numbers take 7 each and the text 3 + 37, so
        // 60 bytes in all.
        const Pedido p = proximoPedido(5 + 1 + 7 + 7 + 3 + texto.size());
        QCOMPARE(p.codigo, uint16_t(102));
        // Three parameters: vehicle 5, layout 9 as given in the answer, and the text.
        QCOMPARE(comoHexa(p.parametros),
                 comoHexa(hexa("03 00 04 00") + u32(VEICULO) + hexa("01 04 00") + u32(9)
                          + hexa("02") + u16(uint16_t(texto.size())) + texto));
        QCOMPARE(m_conf->getComando(p.ticket).solicitante, static_cast<QObject *>(m_janela.get()));
    }

    // The form's date starts on the session's today, not the machine's.
    void formularioVlqrNoDiaDaSessao()
    {
        // Set before the form opens, since the date field takes its initial value then.
        m_conf->setTimeZone(zonaDeOutroDia());
        const QDate antes = hojeDaSessao(*m_conf);
        // If both dates were equal, the test could not tell the session's day from the machine's.
        QVERIFY(antes != QDate::currentDate());
        const uint16_t ticket = pedidoDaGrade(Comando::GetLayoutVLQRAtual);
        Roteiro roteiro;
        QDate data;
        roteiro.passo(PLACA + QStringLiteral(" - Rota"), [](QDialog *d) {
            d->findChild<QListWidget *>()->setCurrentRow(0);
            d->findChild<QPushButton *>(QStringLiteral("btnAbrir"))->click();
        });
        roteiro.passo(PLACA + QStringLiteral(" - Entrega"), [&](QDialog *d) {
            const QAbstractItemModel *campos
                = d->findChild<QAbstractItemView *>(QStringLiteral("tvCampos"))->model();
            // Row 2 is the "Data:" field, read before anything is typed into it.
            data = campos->index(2, 1).data(Qt::EditRole).toDate();
            d->findChild<QPushButton *>(QStringLiteral("btnCancelar"))->click();
        });
        roteiro.passo(PLACA + QStringLiteral(" - Rota"), [](QDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        });
        m_janela->getLayoutVLQRAtualOk(ticket, 9, QStringLiteral("Rota"),
                                       QStringLiteral("texto {") + ENTREGA + QStringLiteral("}"));
        QCOMPARE(roteiro.restantes(), 0);
        // Midnight in the session's zone may pass while the dialogs run, so the day before the
        // call and the day after it are both accepted.
        QVERIFY2(data == antes || data == hojeDaSessao(*m_conf),
                 qPrintable(data.toString(Qt::ISODate)));
    }

    void semLayout_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("traduzido");
        // The expected word has a soft hyphen, U+00AD, after the "í". It is usually invisible on
        // screen, but a plain "veículo" would not compare equal.
        QTest::newRow("VLQR") << 0 << QStringLiteral("Layout VLQR")
                              << u("Nenhum layout VLQR embarcado no veí\u00ADculo ABC1234.")
                              << false;
        QTest::newRow("AVL") << 1 << QStringLiteral("Layout AVL")
                             << u("Nenhum layout AVL embarcado no veí\u00ADculo ABC1234.") << false;
        QTest::newRow("KB70") << 2 << QStringLiteral("Layout KB70")
                              << u("Nenhum layout KB70 embarcado no veí\u00ADculo ABC1234")
                              << false;
        // Each notice goes through translation, the plate kept out of it.
        QTest::newRow("VLQR traduzido")
            << 0 << QStringLiteral("Layout VLQR")
            << u("[Nenhum layout VLQR embarcado no veí\u00ADculo ABC1234.]") << true;
        QTest::newRow("AVL traduzido")
            << 1 << QStringLiteral("Layout AVL")
            << u("[Nenhum layout AVL embarcado no veí\u00ADculo ABC1234.]") << true;
        // The plate stands after the closing bracket because this notice appends it to the
        // translated text; in the two rows above it falls inside the brackets.
        QTest::newRow("KB70 traduzido")
            << 2 << QStringLiteral("Layout KB70")
            << u("[Nenhum layout KB70 embarcado no veí\u00ADculo ]ABC1234") << true;
    }

    // No layout: exactly one notice and no window.
    void semLayout()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(bool, traduzido);
        TradutorMarcador marcador;
        if (traduzido)
            QCoreApplication::installTranslator(&marcador);
        RespondedorDialogos respondedor;
        respondedor.responder(titulo, QStringLiteral("OK"));
        // Layout number 0 with empty contents is the answer for a vehicle without a layout, in
        // each of the three methods.
        if (tipo == 0)
            m_janela->getLayoutVLQRAtualOk(pedidoDaGrade(Comando::GetLayoutVLQRAtual), 0, QString(),
                                           QString());
        else if (tipo == 1)
            m_janela->getLayoutAtualAvlOk(pedidoDaGrade(Comando::GetLayoutAtualAvl), 0, QString(),
                                          {});
        else
            m_janela->getLayoutAtualMacroKb70Ok(pedidoDaGrade(Comando::GetLayoutAtualKb70), 0,
                                                QString(), {}, 'N', QString());
        // The notice may appear after the answer method has returned, so this comparison keeps the
        // event loop running until it passes or times out.
        QTRY_COMPARE(respondedor.pendentes(), 0);
        // For rows without translation nothing was installed, and the call simply returns false.
        QCoreApplication::removeTranslator(&marcador);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, texto);
    }

    // An answer the grid did not ask for opens nothing.
    void outroSolicitante()
    {
        QObject outro;
        // The command and vehicle match those of semLayout(); the requester is another object, so
        // a notice here would mean that the requester was ignored.
        const uint16_t ticket = m_conf->novoComando(Comando::GetLayoutVLQRAtual, VEICULO, &outro);
        RespondedorDialogos respondedor;
        m_janela->getLayoutVLQRAtualOk(ticket, 0, QString(), QString());
        m_janela->getLayoutAtualMacroKb70Ok(ticket, 0, QString(), {}, 'N', QString());
        // The pop-ups come in queue order: a marker queued now shows first when nothing was.
        respondedor.responder(QStringLiteral("Marca"), QStringLiteral("OK"));
        emit m_objetos->obj<comandos>()->novoEvento(8,
                                                    {QStringLiteral("Marca"), QStringLiteral("m")});
        QTRY_COMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).titulo, QStringLiteral("Marca"));
    }

    // Opening a position of the AVL list sends that position to the vehicle at once, with no form
    // in between; the list then comes back and has to be closed.
    void avlEnviaPosicao()
    {
        const uint16_t ticket = pedidoDaGrade(Comando::GetLayoutAtualAvl);
        Roteiro roteiro;
        roteiro.passo(PLACA + QStringLiteral(" - Avl"), [](QDialog *d) {
            d->findChild<QListWidget *>()->setCurrentRow(3);
            d->findChild<QPushButton *>(QStringLiteral("btnAbrir"))->click();
        });
        roteiro.passo(PLACA + QStringLiteral(" - Avl"), [](QDialog *d) {
            d->findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        });
        m_janela->getLayoutAtualAvlOk(
            ticket, 4, QStringLiteral("Avl"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        QCOMPARE(roteiro.restantes(), 0);
        // 5 + 1 + 7 + 4 = 17 bytes: the second parameter is a single byte, so it takes 4. Its
        // value 3 is the row chosen, counted from 0, and layout number 4 is not sent.
        const Pedido p = proximoPedido(5 + 1 + 7 + 4);
        QCOMPARE(p.codigo, uint16_t(122));
        QCOMPARE(comoHexa(p.parametros),
                 comoHexa(hexa("02 00 04 00") + u32(VEICULO) + hexa("01 01 00 03")));
    }

    // The KB70 road: the layout window, the macro asked for, the form, the form sent, the
    // layout window again with the same choice; a second layout answer meanwhile is dropped.
    void cicloKb70()
    {
        // Macro 31 is put into the session, but the test opens macro 40, which request 165 then
        // asks the server for.
        m_conf->insMacroKb70Atual(31, QStringLiteral("Chegada"));
        // Four rows come in and two are listed: the one with "1" in its sixth column and the one
        // with an empty second column are left out. The listed text is the last column.
        const QList<QStringList> linhas{
            {QStringLiteral("1"), QStringLiteral("Chegada"), QStringLiteral("1"),
             QStringLiteral("31"), QString(), QStringLiteral("0"), QString(), QString(),
             QStringLiteral("F1 Chegada")},
            {QStringLiteral("1"), QStringLiteral("Menu"), QStringLiteral("2"), QStringLiteral("32"),
             QString(), QStringLiteral("1"), QString(), QString(), QStringLiteral("Menu")},
            {QStringLiteral("1"), QString(), QStringLiteral("3"), QStringLiteral("33"), QString(),
             QStringLiteral("0"), QString(), QString(), QStringLiteral("Sem nome")},
            {QStringLiteral("1"), QStringLiteral("Carga"), QStringLiteral("4"),
             QStringLiteral("40"), QString(), QStringLiteral("0"), QString(), QString(),
             QStringLiteral("F2 Carga")},
        };
        const QString titulo = PLACA + QStringLiteral(" - Frota");
        Roteiro roteiro;
        QStringList vistos;
        QString status;
        roteiro.passo(titulo, [&](QDialog *d) {
            auto *lista = d->findChild<QListWidget *>(QStringLiteral("lstwMacros"));
            for (int i = 0; i < lista->count(); ++i)
                vistos << lista->item(i)->text();
            status = d->findChild<QLabel *>(QStringLiteral("lblStatusEmbarqueLayout"))->text();
            // A second answer while the window is open changes nothing.
            m_janela->getLayoutAtualMacroKb70Ok(pedidoDaGrade(Comando::GetLayoutAtualKb70), 8,
                                                QStringLiteral("Outro"), {}, 'P', QString());
            // Index 1 counts the rows shown, so it selects "F2 Carga", macro 40, and not the
            // second row of the answer, macro 32.
            lista->setCurrentRow(1);
            d->findChild<QPushButton *>(QStringLiteral("btnAbrir"))->click();
        });
        m_janela->getLayoutAtualMacroKb70Ok(pedidoDaGrade(Comando::GetLayoutAtualKb70), 3,
                                            QStringLiteral("Frota"), linhas, 'E',
                                            QStringLiteral("01/02/2024 10:00"));
        // The call has returned with the layout window closed and no form yet. The form waits for
        // the macro's own answer, delivered further down.
        QCOMPARE(roteiro.restantes(), 0);
        QCOMPARE(vistos, (QStringList{QStringLiteral("F1 Chegada"), QStringLiteral("F2 Carga")}));
        QCOMPARE(status,
                 QStringLiteral("<font color='green'>Executado em 01/02/2024 10:00</font>"));

        // Two numeric parameters, 20 bytes in all. The macro comes first and the vehicle second,
        // the reverse of the order in the form request below.
        const Pedido macro = proximoPedido(5 + 1 + 7 + 7);
        QCOMPARE(macro.codigo, uint16_t(165));
        QCOMPARE(comoHexa(macro.parametros),
                 comoHexa(hexa("02 00 04 00") + u32(40) + hexa("01 04 00") + u32(VEICULO)));

        int rowDepois = -1;
        roteiro.passo(u("Enviar formulário KB70 - Carga"), [](QDialog *d) {
            d->findChild<QLineEdit *>()->setText(QStringLiteral("  ok  "));
            d->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        // Once the form is sent, the layout window opens again without a new layout answer, and
        // its selected row is read before it is cancelled.
        roteiro.passo(titulo, [&](QDialog *d) {
            rowDepois = d->findChild<QListWidget *>(QStringLiteral("lstwMacros"))->currentRow();
            d->findChild<QPushButton *>(QStringLiteral("btnCancelar"))->click();
        });
        // The answer carries the ticket read from the wire, which ties it to the request the
        // window really sent.
        m_janela->getMacroKb70AtualOk(
            dadosMacroKb70(40, QStringLiteral("Carga"), QString(), QStringLiteral("Obs [cccc]"), 0),
            macro.ticket);
        QCOMPARE(roteiro.restantes(), 0);
        QCOMPARE(rowDepois, 1);
        // The typed "  ok  " loses its outer spaces and gains a closing ^, so 3 bytes are sent.
        const QByteArray texto = QByteArrayLiteral("ok^");
        // Three numbers of 7 bytes and one text of 3 + 3, with 5 + 1 in front: 33 bytes.
        const Pedido form = proximoPedido(5 + 1 + 7 * 3 + 3 + texto.size());
        QCOMPARE(form.codigo, uint16_t(143));
        QCOMPARE(comoHexa(form.parametros),
                 comoHexa(hexa("04 00 04 00") + u32(VEICULO) + hexa("01 04 00") + u32(40)
                          + hexa("02 04 00") + u32(0) + hexa("03") + u16(uint16_t(texto.size()))
                          + texto));
    }

    // The report is about the vehicle asked for, not the row the grid shows now.
    void krv410VeiculoDoPedido()
    {
        // The ticket leads back to the vehicle given when the command was registered; no grid row
        // is selected in this test.
        const uint16_t ticket = pedidoDaGrade(Comando::GetLayoutAcaoEmbarcadaAtualKRV410);
        m_janela->getLayoutAcaoEmbarcadaAtualKRV410Ok(ticket, {{QStringLiteral("a")}}, 'E',
                                                      QStringLiteral("hoje"));
        auto *relatorio = m_objetos->obj<frmRelatorioAcaoEmbarcadaQzt>();
        QCOMPARE(relatorio->getVeioid(), VEICULO);
        QVERIFY(relatorio->isVisible());
        // The answer method returns with the report still open, so the test closes it itself.
        relatorio->close();
    }

    // Lists of different lengths store as many rows as the shortest; an empty key list
    // deletes nothing and stores nothing.
    void listasPwx7()
    {
        // Lengths 3, 2 and 3 leave two rows; the third key has no partner in the second list.
        m_janela->getLayoutPWX7Ok(1, {7, 8, 9}, {QStringLiteral("A"), QStringLiteral("B")},
                                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(m_conf->getLayoutMacroPWX7().size(), 2);
        // Stored layouts are replaced, not added to: one row after the earlier two leaves 1, not
        // 3.
        m_janela->getLayoutPWX7Ok(1, {7}, {QStringLiteral("A")}, {QStringLiteral("a")});
        QCOMPARE(m_conf->getLayoutMacroPWX7().size(), 1);
        m_janela->getDetalhesLayoutPWX7Ok(1, {}, {QStringLiteral("1")}, {QStringLiteral("2")},
                                          {QStringLiteral("t")});
        // Lengths 2, 1, 2 and 2, so one row by the shortest list; reading index 1 would run past
        // the end of the second one.
        m_janela->getDetalhesLayoutPWX7Ok(
            1, {QStringLiteral("7"), QStringLiteral("7")}, {QStringLiteral("1")},
            {QStringLiteral("2"), QStringLiteral("3")}, {QStringLiteral("t"), QStringLiteral("u")});
    }
};

VELTO_REGISTRAR_TESTE(TesteLayoutsAtuais)

} // namespace tst_layoutsatuais

#include "tst_layoutsatuais.moc"
