/*
 * Four windows are driven against a simulated server through a client connection, and the tests
 * check what the server's answers put back in them. Each test wires the window's request signals
 * to m_cliente and the reply signals of m_comandos back to the window, and only then shows it,
 * since the first load is asked for after that. Replies arrive through the event loop, so the
 * tests wait for rows, boxes or signal counts before they act or compare. Answers to message boxes
 * are queued before the click that leads to them.
 */
#include "suporte/executor.h"

#include "comum/permissoes.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadferiados.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "jornada/frmeditarrotinatd.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "protocolo/clientesimulado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The routines, holiday tables, generated reports and macro types against the simulated
// server: what the windows send is read as the real server would, and comes back in them.
class TstAgendamentosSimulados : public QObject, protected ClienteSimulado
{
    Q_OBJECT

    template <typename T>
    static T *campo(QWidget *w, const char *nome)
    {
        // Searches the whole tree below w and gives null unless both the object name and the type
        // match. T may be a base of the widget's class, which is how a table can be fetched as a
        // QTableView.
        return w->findChild<T *>(QString::fromLatin1(nome));
    }
    static void clicar(QWidget *w, const char *nome)
    {
        // The event is delivered before this returns. A button that opens a modal dialog therefore
        // holds the call until the dialog closes, which is why such clicks go through comDialogo.
        QTest::mouseClick(campo<QPushButton>(w, nome), Qt::LeftButton);
    }
    static int linhaCom(QTableWidget *t, int coluna, const QString &texto)
    {
        // A cell that was never given an item reads as null, so it is tested before its text. The
        // first matching row wins and -1 says that none matched.
        for (int l = 0; l < t->rowCount(); ++l)
            if (t->item(l, coluna) && t->item(l, coluna)->text() == texto)
                return l;
        return -1;
    }

private slots:
    // One server serves the whole class while init() connects a client for each test. The tests
    // that add a row compare with the count taken just before, not with a fixed number.
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void init() { conectarCliente(); }
    void cleanup() { encerrarCliente(); }

    void rotinaGravadaVoltaNaListaComAsOpcoes()
    {
        // The window is local to the test, so it is destroyed before cleanup() closes the client
        // its signals are connected to.
        frmRotinasAgendadas janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmRotinasAgendadas::getGrupoMotoristas, c,
                &tcpClient::getGrupoMotoristas);
        connect(&janela, &frmRotinasAgendadas::getGruposFeriados, c, &tcpClient::getGruposFeriados);
        connect(&janela, &frmRotinasAgendadas::getRotinasAgendadasTD, c,
                &tcpClient::getRotinasAgendadas);
        connect(&janela, &frmRotinasAgendadas::inserirAtualizaRotinaAgendada, c,
                &tcpClient::inserirAtualizaRotinaAgendada);
        connect(k, &comandos::getRotinasAgendadasOK, &janela,
                &frmRotinasAgendadas::getRotinasAgendadasTDok);
        connect(k, &comandos::inserirAtualizarRotinaAgendadaOK, &janela,
                &frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK);
        auto *tabela = campo<QTableWidget>(&janela, "twRotinas");
        // Created before show(), so the reply to the first request cannot slip past the count.
        QSignalSpy listas(k, &comandos::getRotinasAgendadasOK);
        janela.show();
        QTRY_COMPARE(listas.count(), 1);
        // The table grows by blocks ahead of its rows: counted once the list is laid in.
        QTRY_VERIFY(cargaConcluida(&janela));
        const int antes = tabela->rowCount();

        RespondedorDialogos resp;
        // The title of the expected box comes first, then the button to press. It is queued now
        // because the box appears later, while the test is inside a wait.
        resp.responder(QStringLiteral("OK"), QStringLiteral("OK"));
        BancadaJornada::comDialogo<frmEditarRotinaTD>(
            [&] { clicar(&janela, "btnAdicionar"); },
            [](frmEditarRotinaTD *e) {
                campo<QLineEdit>(e, "leNome")->setText(QStringLiteral("Simulada"));
                campo<QCheckBox>(e, "cb_pdf_ana")->setChecked(true);
                campo<QCheckBox>(e, "cb_total_hr_extras_diurnas")->setChecked(true);
                // The day is chosen by the value stored with the entry, not by its position. With
                // 7 in both ends of the period, the list must later read "De 07 até 07".
                for (const char *nome : {"cbDiaIni", "cbDiaFim", "cbDiaProc"}) {
                    auto *dia = campo<QComboBox>(e, nome);
                    dia->setCurrentIndex(dia->findData(7));
                }
                clicar(e, "btnSave");
            });
        QTRY_COMPARE(tabela->rowCount(), antes + 1);
        QTRY_COMPARE(resp.vistos().size(), 1);
        QCOMPARE(resp.vistos().first().texto,
                 QStringLiteral("Agendamento Adicionado com Sucesso!"));
        // The table grows by blocks ahead of its rows: the new one is read once laid in.
        QTRY_VERIFY(cargaConcluida(&janela));
        // Looked up by name in column 3, because the place of the new row in the list is not
        // assumed.
        const int linha = linhaCom(tabela, 3, QStringLiteral("Simulada"));
        QVERIFY(linha >= 0);
        QCOMPARE(tabela->item(linha, 2)->text(), QStringLiteral("De 07 até 07"));

        // The stored routine opens with the option the server listed under its own id.
        bool extraDiurna = false;
        // Both flags start at the opposite of what is expected, so a step that never ran would
        // fail the two checks after the dialog.
        bool extraNoturna = true;
        // The edit button works on the current row, so the row is selected before the click.
        tabela->setCurrentCell(linha, 3);
        BancadaJornada::comDialogo<frmEditarRotinaTD>(
            [&] { clicar(&janela, "btnEditar"); },
            [&](frmEditarRotinaTD *e) {
                extraDiurna = campo<QCheckBox>(e, "cb_total_hr_extras_diurnas")->isChecked();
                extraNoturna = campo<QCheckBox>(e, "cb_total_hr_extras_noturnas")->isChecked();
                // Ends the modal loop without saving. The flags were copied out first because the
                // editor is only reached inside this step.
                e->reject();
            });
        QVERIFY(extraDiurna);
        QVERIFY(!extraNoturna);
    }

    void relatoriosGeradosListadosEDownloadAceito()
    {
        frmRelatoriosTDgerados janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmRelatoriosTDgerados::getGrupoMotoristas, c,
                &tcpClient::getGrupoMotoristas);
        connect(&janela, &frmRelatoriosTDgerados::getRelatoriosTDgerados, c,
                &tcpClient::getRelatoriosTDgerados);
        connect(&janela, &frmRelatoriosTDgerados::logDtDownload, c, &tcpClient::logDtDownload);
        connect(k, &comandos::getRelatoriosTDgeradosOK, &janela,
                &frmRelatoriosTDgerados::getRelatoriosTDgeradosOK);
        auto *tabela = campo<QTableView>(&janela, "twRelatorios");
        // The rows are read through the model, since this table is a plain view and has no items
        // to ask for.
        const QAbstractItemModel *modelo = tabela->model();
        janela.show();
        // Rows are laid in over several turns: wait for the last one.
        QTRY_VERIFY(modelo->rowCount() > 0 && cargaConcluida(&janela));
        // A generated report's name cell has no text of its own: the column paints its link.
        int link = -1;
        // Stops at the first row whose column 6 returns an invalid value. If rows 0 and 1 have
        // text there and row 2 does not, link ends as 2.
        for (int l = 0; l < modelo->rowCount() && link < 0; ++l)
            if (!modelo->index(l, 6).data().isValid())
                link = l;
        QVERIFY(link >= 0);
        QSignalSpy aceitos(k, &comandos::comandoAceito);
        // Making the cell current is what requests the download here; no click is sent. The spy is
        // already listening at this point.
        tabela->setCurrentIndex(modelo->index(link, 6));
        QTRY_COMPARE(aceitos.count(), 1);
        // The first argument of the signal is the code of the accepted command, which tells this
        // acceptance from that of another request.
        QCOMPARE(aceitos.first().at(0).value<uint16_t>(), uint16_t(Comando::LogDtDownload));
    }

    void tabelaDeFeriadosGravadaVoltaNaLista()
    {
        frmCadGrupoFeriado janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmCadGrupoFeriado::getGruposFeriados, c, &tcpClient::getGruposFeriados);
        connect(&janela, &frmCadGrupoFeriado::getFeriados, c, &tcpClient::getFeriados);
        connect(&janela, &frmCadGrupoFeriado::insereAtualizaGrupoFeriado, c,
                &tcpClient::insereAtualizaGrupoFeriado);
        connect(k, &comandos::getFeriadosOk, &janela, &frmCadGrupoFeriado::getFeriadosOK);
        connect(k, &comandos::insereAtualizaGrupoFeriadoOK, &janela,
                &frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK);
        auto *grupos = campo<QTableWidget>(&janela, "twGrupos");
        janela.show();
        QTRY_VERIFY(grupos->rowCount() > 0 && cargaConcluida(&janela));
        const int antes = grupos->rowCount();

        RespondedorDialogos resp;
        resp.responder(QStringLiteral("OK"), QStringLiteral("OK"));
        BancadaJornada::comDialogo<frmCadFeriados>(
            [&] { clicar(&janela, "btnAdicionar"); },
            [](frmCadFeriados *e) {
                // These names belong to the editor: its own btnAdicionar creates the row, and only
                // then do cells (0, 0) and (0, 1) have items to fill.
                campo<QLineEdit>(e, "leNomeGrupo")->setText(QStringLiteral("Municipais"));
                clicar(e, "btnAdicionar");
                auto *t = campo<QTableWidget>(e, "twFeriados");
                // Typed day first and without a leading zero: "20/1/2026" must be stored as 20
                // January 2026, which is checked below.
                t->item(0, 0)->setText(QStringLiteral("20/1/2026"));
                t->item(0, 1)->setText(QStringLiteral("São Sebastião"));
                clicar(e, "btnSalvar");
            });
        QTRY_COMPARE(grupos->rowCount(), antes + 1);
        // value(0) gives an empty entry when no box was seen, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(resp.vistos().value(0).texto,
                 QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
        const auto achados = grupos->findItems(QStringLiteral("Municipais"), Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        // The group's id is kept in the item's UserRole. With it the holidays are read from the
        // client's configuration, so the check does not depend on what the window displays.
        const QList<stFeriado> guardados
            = m_conf->getFeriadosByGrupo(achados.first()->data(Qt::UserRole).toInt());
        QCOMPARE(guardados.size(), 1);
        QCOMPARE(guardados.first().data, QDate(2026, 1, 20));
        QCOMPARE(guardados.first().nome, QStringLiteral("São Sebastião"));
    }

    void tipoDeMacroSalvoEConfirmado()
    {
        // Set ahead of the constructor, so the permission is in place for everything the window
        // does from its creation on.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadMacroKb70);
        frmCadTipoMacroKb70 janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmCadTipoMacroKb70::getSequenciaMacroKb70, c,
                &tcpClient::getSequenciaMacroKb70);
        connect(&janela, &frmCadTipoMacroKb70::getTiposTempoDirecao, c,
                &tcpClient::getTiposTempoDirecao);
        connect(&janela, &frmCadTipoMacroKb70::getMacroKb70, c, &tcpClient::getMacroKb70);
        connect(&janela, &frmCadTipoMacroKb70::setTipoTempoDirecaoMacroKb70, c,
                &tcpClient::setTipoTempoDirecaoMacroKb70);
        connect(k, &comandos::getMacroKb70Ok, &janela, &frmCadTipoMacroKb70::getMacroKb70Ok);
        connect(k, &comandos::getTiposTempoDirecaoOk, &janela,
                &frmCadTipoMacroKb70::getTiposTempoDirecaoOk);
        // No reply signal specific to saving is wired: the window learns that the type was stored
        // from the general acceptance of a command.
        connect(k, &comandos::comandoAceito, &janela, &frmCadTipoMacroKb70::comandoAceito);
        auto *lista = campo<QListWidget>(&janela, "lstwLista_2");
        auto *tipo = campo<QComboBox>(&janela, "comboBox");
        janela.show();
        QTRY_VERIFY(lista->count() > 0);
        // At least two entries are needed, so that the last one, chosen below, differs from the
        // first.
        QTRY_VERIFY(tipo->count() > 1);
        lista->setCurrentRow(0);
        // The value is remembered, not the index, to compare with what the window selects after
        // its list is loaded again.
        const int escolhido = tipo->itemData(tipo->count() - 1).toInt();
        tipo->setCurrentIndex(tipo->count() - 1);
        RespondedorDialogos resp;
        resp.responder(QStringLiteral("Confirmação"), QStringLiteral("OK"));
        // Created after the first list arrived, so it counts the reload that follows the save.
        QSignalSpy macros(k, &comandos::getMacroKb70Ok);
        clicar(&janela, "btnSalvar");
        QTRY_COMPARE(resp.vistos().size(), 1);
        QCOMPARE(resp.vistos().first().texto, QStringLiteral("Tipo salvo com sucesso!"));
        QTRY_COMPARE(macros.count(), 1);
        // The reload must keep the operator's place: same row, and the type just saved shown for
        // it.
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(tipo->currentData().toInt(), escolhido);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included after it.
VELTO_REGISTRAR_TESTE(TstAgendamentosSimulados)
#include "tst_agendamentossimulados.moc"
