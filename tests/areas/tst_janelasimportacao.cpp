/*
 * Drives the dialogs of the area import through their child widgets and checks both what they show
 * and what they do to the caller's data. Import records are built by importacaoAreas::ler from
 * quoted, semicolon-separated lines and compared with the store by importacaoAreas::verificar; the
 * inconsistency dialog then gets a pointer to that same list. It edits the list in place, so the
 * tests look at the records after the clicks, and the list has to outlive the dialog. Areas that a
 * record should conflict with must be inserted in the store before verificar runs.
 */
#include "areas/frmcadareajaembarcada.h"
#include "areas/frmimpareainconsistencias.h"
#include "areas/frmimpareamodelo.h"
#include "areas/importacaoareas.h"
#include "areas/lojateste.h"
#include "suporte/capturalog.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Accented texts are UTF-8 in the source; read as Latin-1, each accented letter would become two
// characters and no comparison would match.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Searches the whole tree under the window and gives null when no descendant has both this type
// and this object name, so the names used here must match those set in the dialogs.
template <typename T>
T *filho(QWidget *janela, const char *nome)
{
    return janela->findChild<T *>(QLatin1String(nome));
}

} // namespace

// The copy dialog, the inconsistency dialog and the template dialog of the area import.
class TesteJanelasImportacao : public QObject, protected LojaTeste
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each row of a data-driven
    // one, so the rows don't share an open store.
    void init() { abrirLoja(); }
    // Runs also after a failed comparison, which leaves the test function early; closing the store
    // at the end of each test instead would be skipped then.
    void cleanup() { fecharLoja(); }

    // A number after the last underscore is raised by one: A_B_9 gives A_B_10, and X_007 gives
    // X_8, without the leading zeros. A name with no underscore gets _1, the empty name included.
    // Rota_Sul has an underscore but no number after it, and the field starts empty.
    void propostasDeCopia_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("proposta");
        QTest::newRow("Patio_3") << "Patio_3"
                                 << "Patio_4";
        QTest::newRow("A_B_9") << "A_B_9"
                               << "A_B_10";
        QTest::newRow("X_007") << "X_007"
                               << "X_8";
        QTest::newRow("Centro") << "Centro"
                                << "Centro_1";
        QTest::newRow("Rota_Sul") << "Rota_Sul"
                                  << "";
        QTest::newRow("vazio") << ""
                               << "_1";
    }

    void propostasDeCopia()
    {
        QFETCH(QString, origem);
        QFETCH(QString, proposta);
        FrmCadAreaJaEmbarcada dialogo(nullptr);
        // A variable of its own, because iniciar ties the dialog to it: on acceptance the new name
        // is written there, as the next test shows.
        QString nome = origem;
        dialogo.iniciar(nome, {origem});
        QCOMPARE(filho<QLineEdit>(&dialogo, "lnNovoNomeDaArea")->text(), proposta);
    }

    // Each setText runs the dialog's check directly, without a turn of the event loop, so the
    // button and the error can be read on the next line.
    void nomeExistenteOuEmBrancoNaoSalva()
    {
        FrmCadAreaJaEmbarcada dialogo(nullptr);
        QString nome = QStringLiteral("Centro");
        // The proposal for Centro is Centro_1, which is in the list of names in use too, so the
        // dialog opens with the error shown and saving off.
        dialogo.iniciar(nome, {QStringLiteral("Centro"), QStringLiteral("Centro_1")});
        auto *salvar = filho<QPushButton>(&dialogo, "pbSalvar");
        auto *erro = filho<QLabel>(&dialogo, "label_erro");
        QVERIFY(!salvar->isEnabled());
        QCOMPARE(erro->text(),
                 u("<html><head/><body><p><span style=\" font-style:italic; "
                   "color:#d90000;\">Esse nome de área já existe</span></p></body></html>"));
        auto *campo = filho<QLineEdit>(&dialogo, "lnNovoNomeDaArea");
        // Case counts.
        campo->setText(QStringLiteral("centro"));
        QVERIFY(salvar->isEnabled());
        QVERIFY(erro->text().isEmpty());
        // Spaces alone count as blank, just as the empty text below does.
        campo->setText(QStringLiteral("   "));
        QVERIFY(!salvar->isEnabled());
        campo->setText(QString());
        QVERIFY(!salvar->isEnabled());
        campo->setText(QStringLiteral("Novo"));
        // The dialog was never run with exec(); accepting still stores the result. The name comes
        // back through the variable given to iniciar.
        salvar->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(nome, QStringLiteral("Novo"));
    }

    // Follows one name conflict from its display to its solution by substitution, after which the
    // import can be concluded.
    void conflitoDeNomeSubstituidoConclui()
    {
        // The record read below has the same name as this area, so 31 is the id expected in
        // idAreaExistente at the end.
        m_conf->inserirAreaCircular(31, QStringLiteral("A"), QStringLiteral("d"), -25.0, -49.0, 10,
                                    QStringLiteral("op"), QStringLiteral("2024-01-01 10:00:00"), 0,
                                    0);
        QList<stAreaImportacao> lista = importacaoAreas::ler("\"CIR\";\"A\";\"D\";9;-25.5,-49.5");
        // True doesn't stand for a list without conflicts: this one has one.
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista,
                                          QStringLiteral("/x/a.txt"));
        // The spy has to be connected before the clicks, since it records only what is emitted
        // from then on.
        QSignalSpy salvar(&dialogo, &frmImpAreaInconsistencias::salvarAreas);
        auto *abas = filho<QTabWidget>(&dialogo, "tabInconsistencias");
        auto *nomes = filho<QTableWidget>(&dialogo, "listaAreas");
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(abas->tabText(0), u("Inconsistências no Nome"));
        // The record's one problem is its name, so the second tab has nothing to show and can't be
        // chosen.
        QVERIFY(!abas->isTabEnabled(1));
        QCOMPARE(nomes->rowCount(), 1);
        // Columns as these tests use them: 0 holds the check box, 1 the line number in the text
        // read, counted from 1, 2 the type, 3 the name and 4 the note on the conflict.
        QCOMPARE(nomes->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(nomes->item(0, 2)->text(), QStringLiteral("CIR"));
        QCOMPARE(nomes->item(0, 4)->text(), u("Nome já existente"));
        auto *concluir = filho<QPushButton>(&dialogo, "btnConcluir");
        auto *substituir = filho<QPushButton>(&dialogo, "btnSubstituir");
        // Concluding is off while a conflict is left in the table, and substituting is off while
        // no row is ticked.
        QVERIFY(!concluir->isEnabled());
        QVERIFY(!substituir->isEnabled());
        nomes->item(0, 0)->setCheckState(Qt::Checked);
        QVERIFY(substituir->isEnabled());
        // Substituting solves the conflict by marking the record, not by removing it: the row
        // goes, but the list keeps its one record, now with substituir set and the id of the area
        // it replaces.
        substituir->click();
        QCOMPARE(nomes->rowCount(), 0);
        QVERIFY(concluir->isEnabled());
        // With no row left to act on, the row buttons go off again. The name is the failure
        // message, as the loop would otherwise not tell which button failed.
        for (const char *nome : {"btnExcluir", "btnRenomear", "btnSelecionarTudo", "btnSubstituir"})
            QVERIFY2(!filho<QPushButton>(&dialogo, nome)->isEnabled(), nome);
        concluir->click();
        QCOMPARE(salvar.count(), 1);
        QCOMPARE(lista.size(), 1);
        QVERIFY(lista.at(0).substituir);
        QCOMPARE(lista.at(0).idAreaExistente, 31u);
    }

    // Both actions start from the ticked rows, so the steps are shared; only the checks at the end
    // of the test differ.
    void marcasSeguemAOrdenacao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("substituir") << QStringLiteral("btnSubstituir");
        QTest::newRow("excluir") << QStringLiteral("btnExcluir");
    }

    // A click on a header after ticking rows reorders them: the action falls on the records
    // ticked, not on those now at their places.
    void marcasSeguemAOrdenacao()
    {
        QFETCH(QString, botao);
        for (const auto &existente : {std::make_pair(31u, "A"), std::make_pair(32u, "B")})
            m_conf->inserirAreaCircular(existente.first, QLatin1String(existente.second),
                                        QStringLiteral("d"), -25.0, -49.0, 10, QStringLiteral("op"),
                                        QStringLiteral("2024-01-01 10:00:00"), 0, 0);
        // B is on the first line, so it starts at row 0 with A at row 1, and the ascending sort by
        // name swaps them.
        QList<stAreaImportacao> lista = importacaoAreas::ler(
            "\"CIR\";\"B\";\"D\";9;-25.5,-49.5\n\"CIR\";\"A\";\"D\";9;-25.5,-49.5");
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        auto *nomes = filho<QTableWidget>(&dialogo, "listaAreas");
        QCOMPARE(nomes->rowCount(), 2);
        QCOMPARE(nomes->item(0, 3)->text(), QStringLiteral("B"));
        // This ticks B. After the sort row 0 is A, so an action that remembered the row number 0
        // would fall on A and leave B in the table.
        nomes->item(0, 0)->setCheckState(Qt::Checked);
        nomes->sortItems(3, Qt::AscendingOrder);
        QCOMPARE(nomes->item(0, 3)->text(), QStringLiteral("A"));
        // The temporary byte array lives until the end of this statement, so the pointer given to
        // filho stays valid during the search.
        filho<QPushButton>(&dialogo, botao.toLatin1().constData())->click();
        QCOMPARE(nomes->rowCount(), 1);
        QCOMPARE(nomes->item(0, 3)->text(), QStringLiteral("A"));
        // Finds a record by name, or gives null when it is gone. Quotes are taken off a copy, so
        // the record isn't changed. The pointer leads into lista and holds only until the list
        // changes.
        const auto registro = [&lista](const char *nome) -> const stAreaImportacao * {
            for (const stAreaImportacao &r : lista)
                if (QString(r.nome).remove(QLatin1Char('"')) == QLatin1String(nome))
                    return &r;
            return nullptr;
        };
        // A was not ticked, so under either action it stays in the list without a mark.
        QVERIFY(registro("A"));
        QVERIFY(!registro("A")->substituir);
        if (botao == QLatin1String("btnSubstituir")) {
            // Substituting keeps B and ties it to area 32, the existing one of the same name;
            // excluding takes the record itself out of the list.
            QVERIFY(registro("B"));
            QVERIFY(registro("B")->substituir);
            QCOMPARE(registro("B")->idAreaExistente, 32u);
        } else {
            QVERIFY(!registro("B"));
        }
    }

    // Renaming acts by record: a refused name writes its note, which moves the row when the
    // table is sorted by the notes, and the later ticked records are still the ones renamed.
    void renomearSegueOsRegistros()
    {
        // Gives areas 31 A, 32 B and 33 C, so that each of the three records below has a conflict
        // of name.
        uint32_t id = 31;
        for (const char *nome : {"A", "B", "C"})
            m_conf->inserirAreaCircular(id++, QLatin1String(nome), QStringLiteral("d"), -25.0,
                                        -49.0, 10, QStringLiteral("op"),
                                        QStringLiteral("2024-01-01 10:00:00"), 0, 0);
        QList<stAreaImportacao> lista = importacaoAreas::ler("\"CIR\";\"A\";\"D\";9;-25.5,-49.5\n"
                                                             "\"CIR\";\"B\";\"D\";9;-25.5,-49.5\n"
                                                             "\"CIR\";\"C\";\"D\";9;-25.5,-49.5");
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        auto *nomes = filho<QTableWidget>(&dialogo, "listaAreas");
        QCOMPARE(nomes->rowCount(), 3);
        // The test assumes nothing about the order this gives: the loop below asks each row which
        // record it shows.
        nomes->sortItems(4, Qt::DescendingOrder);
        QMap<uint32_t, QString> novos;
        for (int i = 0; i < 3; ++i) {
            // Column 1 also keeps the line number under Qt::UserRole. It identifies the record
            // whatever row it is in, and is compared with r.linha further down.
            const uint32_t linha = nomes->item(i, 1)->data(Qt::UserRole).toUInt();
            // The first row's name is refused for its length.
            const QString novo
                = i == 0 ? QString(300, QLatin1Char('x')) : QStringLiteral("Novo%1").arg(linha);
            nomes->item(i, 3)->setText(novo);
            nomes->item(i, 0)->setCheckState(Qt::Checked);
            if (i > 0)
                novos.insert(linha, novo);
        }
        filho<QPushButton>(&dialogo, "btnRenomear")->click();
        // Counted because the comparison is inside a condition: if no line number matched, the
        // loop would compare nothing and pass.
        int renomeados = 0;
        for (const stAreaImportacao &r : lista) {
            if (novos.contains(r.linha)) {
                QCOMPARE(r.nome, novos.value(r.linha));
                ++renomeados;
            }
        }
        QCOMPARE(renomeados, 2);
        // The refused one keeps its conflict.
        QCOMPARE(nomes->rowCount(), 1);
    }

    // No area is inserted, so the name A is free. The problem comes from the 0 in the fourth
    // field, where other tests have 9, and it is listed in listaAreas_2 rather than in the table
    // of names.
    void fecharNaoEnviaEEsvaziaALista()
    {
        QList<stAreaImportacao> lista = importacaoAreas::ler("\"CIR\";\"A\";\"D\";0;-25.5,-49.5");
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        // On the heap, so that the test can destroy the dialog and still look at the list and the
        // spy.
        auto dialogo
            = std::make_unique<frmImpAreaInconsistencias>(nullptr, m_conf.get(), &lista, QString());
        QSignalSpy salvar(dialogo.get(), &frmImpAreaInconsistencias::salvarAreas);
        QCOMPARE(filho<QTableWidget>(dialogo.get(), "listaAreas_2")->rowCount(), 1);
        dialogo->close();
        dialogo.reset();
        // Checked after both the closing and the destruction, so the test doesn't tell which of
        // the two empties the list. The spy keeps its count after the sender is gone.
        QCOMPARE(salvar.count(), 0);
        QVERIFY(lista.isEmpty());
    }

    // Every fill of the tables keeps one connection to the check boxes: a check runs its
    // handler once, however often the tables were filled.
    void caixasLigadasUmaVez()
    {
        QList<stAreaImportacao> lista = importacaoAreas::ler(
            "\"CIR\";\"A\";\"D\";0;-25.5,-49.5\n\"CIR\";\"B\";\"D\";0;-25.5,-49.5");
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        // Three fills on top of the state the constructor leaves; one connection added by each
        // would make the count below larger than 1.
        for (int i = 0; i < 3; ++i)
            dialogo.carregarInconsistencias();
        auto *layout = filho<QTableWidget>(&dialogo, "listaAreas_2");
        QCOMPARE(layout->rowCount(), 2);
        // The capture begins after the fills, so that only what the tick logs is counted.
        CapturaLog captura;
        layout->item(0, 0)->setCheckState(Qt::Checked);
        // The handler's log text stands for its runs: a second connection would put it there
        // twice.
        QCOMPARE(captura.conteudo().count("tableitemchanged"), 1);
        QVERIFY(filho<QPushButton>(&dialogo, "btnExcluir")->isEnabled());
        // Excluding shortens the list and the table together, from 2 to 1.
        filho<QPushButton>(&dialogo, "btnExcluir")->click();
        QCOMPARE(lista.size(), 1);
        QCOMPARE(layout->rowCount(), 1);
    }

    // The ending is compared with case: MODELO.TXT gets a second one, while modelo.txt, in the
    // test after this, keeps its name. The third row has characters with a meaning in HTML, for
    // the link in the notice.
    void modeloSalvoComTxt_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("modelo") << "modelo"
                                << "modelo.txt";
        QTest::newRow("MODELO.TXT") << "MODELO.TXT"
                                    << "MODELO.TXT.txt";
        QTest::newRow("com & e <") << "a&b<c>"
                                   << "a&b<c>.txt";
    }

    void modeloSalvoComTxt()
    {
        QFETCH(QString, nome);
        QFETCH(QString, gravado);
        // The folder and what was saved in it are removed when this goes out of scope.
        QTemporaryDir pasta;
        frmImpAreaModelo dialogo(nullptr);
        QSignalSpy aviso(&dialogo, &frmImpAreaModelo::novoEvento);
        dialogo.salvarModelo(pasta.filePath(nome));
        QFile arquivo(pasta.filePath(gravado));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QFile recurso(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
        QVERIFY(recurso.open(QIODevice::ReadOnly));
        const QByteArray conteudo = arquivo.readAll();
        // The size is checked apart from the content: comparing the two files alone would let a
        // changed or emptied resource pass.
        QCOMPARE(conteudo.size(), 302);
        QCOMPARE(conteudo, recurso.readAll());
        QCOMPARE(aviso.count(), 1);
        QCOMPARE(aviso.at(0).at(0).value<uint16_t>(), uint16_t(8));
        // The list holds the title, the message in HTML and the address of the file, in this
        // order.
        const QVariantList textos = aviso.at(0).at(1).toList();
        QCOMPARE(textos.at(0).toString(), QStringLiteral("Arquivo salvo"));
        const QString caminho = pasta.filePath(gravado);
        // The link is percent-encoded and then escaped for HTML, while the visible path is only
        // escaped, so angle brackets become %3C and %3E in the first and entities in the second.
        // Both go in through one arg call, because a second call would also search the text
        // already put in, where such percent codes could be taken for place markers.
        QCOMPARE(textos.at(1).toString(),
                 QStringLiteral("Arquivo salvo em <a href=\"%1\">%2</a>.")
                     .arg(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                          caminho.toHtmlEscaped()));
        QVERIFY(!textos.at(1).toString().contains(QStringLiteral("<c>")));
        QCOMPARE(textos.value(2).toUrl(), QUrl::fromLocalFile(caminho));
    }

    // A file already there is replaced (the save dialog asked), and a failed copy is told.
    void modeloSubstituiOuAvisa()
    {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("modelo.txt"));
        QFile antigo(caminho);
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        // Five bytes, so the size of 302 below shows that the old content was replaced; appending
        // would give 307.
        antigo.write("velho");
        antigo.close();
        frmImpAreaModelo dialogo(nullptr);
        QSignalSpy aviso(&dialogo, &frmImpAreaModelo::novoEvento);
        dialogo.salvarModelo(caminho);
        QCOMPARE(aviso.count(), 1);
        QFile novo(caminho);
        QVERIFY(novo.open(QIODevice::ReadOnly));
        QCOMPARE(novo.size(), 302);

        RespondedorDialogos respondedor;
        // The answer is arranged before the call that opens the message, by window title and
        // button text.
        respondedor.responder(u("Importar Áreas"), QStringLiteral("OK"));
        // Drops the notice of the first save, so that the count of 0 speaks for the failed one
        // alone.
        aviso.clear();
        // The folder nao/existe was not created, so the copy has nowhere to go.
        dialogo.salvarModelo(pasta.filePath(QStringLiteral("nao/existe/modelo")));
        QCOMPARE(aviso.count(), 0);
        QCOMPARE(respondedor.vistos().size(), 1);
        QVERIFY(respondedor.vistos().at(0).texto.startsWith(u("Não foi possível salvar o modelo")));
    }

    // Without a file the button only shows the message, and result() keeps its starting value 0.
    // With a path set, the same button accepts. The test never creates /tmp/a.txt, so acceptance
    // doesn't depend on the file being there.
    void importarSemArquivoAvisa()
    {
        frmImpAreaModelo dialogo(nullptr);
        RespondedorDialogos respondedor;
        respondedor.responder(u("Importar Áreas"), QStringLiteral("OK"));
        filho<QPushButton>(&dialogo, "btnImportar")->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, u("Arquivo não selecionado!"));
        QCOMPARE(dialogo.result(), 0);
        dialogo.setArquivo(QStringLiteral("/tmp/a.txt"));
        filho<QPushButton>(&dialogo, "btnImportar")->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(filho<QLineEdit>(&dialogo, "ledtArquivo")->text(), QStringLiteral("/tmp/a.txt"));
    }

    // Three rounds in one dialog: a name in use is refused, a bad name stops the work before a
    // later row, and then both rows are solved. Ticks last from one round to the next: row 1 is
    // ticked only in the first and is still renamed in the third.
    void renomear()
    {
        // Line 1: a name outside the pattern; line 2: a name another line uses; line 3: free.
        QList<stAreaImportacao> lista
            = importacaoAreas::ler("\"CIR\";\"Pra\xe7"
                                   "a\";\"D\";9;-25.5,-49.5\n"
                                   "\"CIR\";\"Ca\xe7"
                                   "a\";\"D\";9;-25.5,-49.5\n"
                                   "\"CIR\";\"Livre\";\"D\";9;-25.5,-49.5");
        // The input above is Latin-1, where byte E7 is the cedilla. Its literals are cut after
        // that byte because a hex escape would take the following a as one more digit.
        QVERIFY(importacaoAreas::verificar(lista, m_conf.get()));
        frmImpAreaInconsistencias dialogo(nullptr, m_conf.get(), &lista, QString());
        auto *nomes = filho<QTableWidget>(&dialogo, "listaAreas");
        QCOMPARE(nomes->rowCount(), 2);
        // Sorted by line number, so that rows 0 and 1 match positions 0 and 1 of lista.
        nomes->sortItems(1);
        nomes->item(1, 3)->setText(QStringLiteral("Livre"));
        nomes->item(1, 0)->setCheckState(Qt::Checked);
        filho<QPushButton>(&dialogo, "btnRenomear")->click();
        QCOMPARE(nomes->item(1, 4)->text(), u("Nome já existente"));
        QCOMPARE(lista.at(1).nome, u("Ca\u00e7a"));
        // A name with a cedilla stops the renaming at its row.
        nomes->item(0, 3)->setText(u("Pra\u00e7a2"));
        nomes->item(1, 3)->setText(QStringLiteral("Caca"));
        nomes->item(0, 0)->setCheckState(Qt::Checked);
        filho<QPushButton>(&dialogo, "btnRenomear")->click();
        QCOMPARE(nomes->item(0, 4)->text(), u("Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ]."));
        QCOMPARE(lista.at(1).nome, u("Ca\u00e7a"));
        // Renamed: the record leaves the list of problems.
        nomes->item(0, 3)->setText(QStringLiteral("Praca"));
        // Only row 0 needed a new text: row 1 still holds Caca and its tick from before.
        filho<QPushButton>(&dialogo, "btnRenomear")->click();
        QCOMPARE(lista.at(0).nome, QStringLiteral("Praca"));
        QCOMPARE(lista.at(1).nome, QStringLiteral("Caca"));
        QCOMPARE(nomes->rowCount(), 0);
        QVERIFY(filho<QPushButton>(&dialogo, "btnConcluir")->isEnabled());
    }
};

VELTO_REGISTRAR_TESTE(TesteJanelasImportacao)

#include "tst_janelasimportacao.moc"
