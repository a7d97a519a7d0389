/*
 * Tests the online area register by playing the server's part. The tests put areas in the store,
 * call the register's answer slots with tickets they issue themselves, and check its table, its
 * message boxes and the signals it emits. A reload runs as a chain: an answer under the register's
 * own ticket makes it ask for the next kind of area, and the rows then appear over turns of the
 * event loop, so a test has to finish the load before it touches the table. Answers to message
 * boxes are prepared before the click that opens them.
 */
#include "areas/cadastroareasteste.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmimpareamodelo.h"
#include "areas/lojateste.h"
#include "comum/comando.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include "widgets/embarqueaguarde.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Title of the register's message boxes, passed with each prepared answer to name the box it is
// meant for.
const QString TITULO = QString::fromUtf8("Cadastro de Áreas");

// Chooses the given file in the import dialog as soon as it shows (an empty path cancels).
class EscolhedorArquivo : public QObject
{
public:
    // The filter sits on the application, so it sees the dialog's events although the dialog does
    // not exist yet. The object must therefore be created before the click that opens the dialog.
    explicit EscolhedorArquivo(const QString &caminho)
        : m_caminho(caminho)
    {
        qApp->installEventFilter(this);
    }
    // Ends the watch with the scope, so that one chooser does not act on a dialog meant for the
    // next.
    ~EscolhedorArquivo() override { qApp->removeEventFilter(this); }
    // Times the dialog was shown. A test reads it to prove that the button did open the dialog.
    int vistos = 0;

protected:
    // Show reaches the filter while the dialog is still opening, so the reject or the click is
    // queued and runs once the event loop turns. It returns false on every path: the event is
    // watched, not consumed.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *dialogo = qobject_cast<frmImpAreaModelo *>(objeto)) {
                ++vistos;
                if (m_caminho.isEmpty()) {
                    QMetaObject::invokeMethod(dialogo, &QDialog::reject, Qt::QueuedConnection);
                    return false;
                }
                // The path goes in before the click is queued, so the import already finds it when
                // the button acts.
                dialogo->setArquivo(m_caminho);
                auto *importar = dialogo->findChild<QPushButton *>(QStringLiteral("btnImportar"));
                QMetaObject::invokeMethod(importar, &QPushButton::click, Qt::QueuedConnection);
            }
        return false;
    }

private:
    QString m_caminho;
};

} // namespace

// The online area register on its own: the reload chain by tickets, the filter, and the
// checks of Editar, Copiar and Excluir.
class TesteCadastroAreaOnline : public QObject, protected LojaTeste, protected CadastroAreasTeste
{
    Q_OBJECT

private:
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    // Issues a new ticket in the store for one command code. Without a second argument the
    // register is the requester; with another object the ticket is foreign, which is how the tests
    // imitate another window's answer.
    uint16_t ticket(int codigo, QObject *solicitante = nullptr)
    {
        return m_conf->novoComando(codigo, QVariant(),
                                   solicitante ? solicitante : m_registro.get());
    }
    // Selects exactly the named rows. Under ExtendedSelection each selectRow would replace the row
    // before it, so the mode is MultiSelection while the rows are added and is put back
    // afterwards. The old selection is cleared first because selecting in MultiSelection toggles.
    void selecionar(const QStringList &nomes)
    {
        lista()->clearSelection();
        lista()->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const QString &nome : nomes)
            lista()->selectRow(linhaDe(nome));
        lista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    // Counts the rows the filter has left on show; rowCount alone would include the hidden ones.
    int visiveis() const
    {
        int n = 0;
        for (int i = 0; i < lista()->rowCount(); ++i)
            n += !lista()->isRowHidden(i);
        return n;
    }

    // The three answers of a reload, each under the register's own ticket.
    void carregar()
    {
        // Has to come first, since it starts the reload. The answers then follow the order in
        // which the register asks: QZT areas, polygons, circles.
        m_registro->exibir();
        m_registro->getAreasQztOk(ticket(Comando::GetAreasQzt));
        m_registro->getAreasOk(ticket(Comando::GetAreas));
        m_registro->getAreaCircularOk(ticket(Comando::GetAreaCircular));
        // The rows come over turns: in the call alone unless the machine is slow.
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
    }

private slots:
    void init()
    {
        // Four areas of three kinds: one QZT (id 5), two polygons (7 and 8) and one circle (9).
        // The QZT area goes in first with the latest date and the circle last with the earliest,
        // so sorting by date cannot be mistaken for the order of insertion.
        abrirLoja();
        m_conf->inserirAreaQzt(5, QStringLiteral("Retangulo"), QStringLiteral("d"), -25.1, -49.1,
                               -25.2, -49.2, QStringLiteral("ana"),
                               QStringLiteral("2024-03-01 08:00:00"), true, 1);
        m_conf->insArea(7, QStringLiteral("Poligono"), 3, QStringLiteral("bia"),
                        QStringLiteral("2024-02-01 08:00:00"), 0, 0);
        m_conf->insArea(8, QStringLiteral("Patio_3"), 4, QStringLiteral("bia"),
                        QStringLiteral("2024-02-02 08:00:00"), 0, 1);
        m_conf->inserirAreaCircular(9, QStringLiteral("Circulo"), QStringLiteral("c"), -23.5, -46.6,
                                    150.9, QStringLiteral("caio"),
                                    QStringLiteral("2024-01-01 08:00:00"), 0, 0);
        m_registro = std::make_unique<FrmCadAreaOnline>(nullptr, m_conf.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // Takes down in the reverse order of init. The register was given a plain pointer to the
        // store, so it goes before the store is closed.
        m_respondedor.reset();
        m_registro.reset();
        fecharLoja();
    }

    void cadeiaSoComTicketsProprios()
    {
        QSignalSpy qzt(m_registro.get(), &FrmCadAreaOnline::getAreasQzt);
        QSignalSpy poligonos(m_registro.get(), &FrmCadAreaOnline::getAreas);
        QSignalSpy circulares(m_registro.get(), &FrmCadAreaOnline::getAreaCircular);
        QSignalSpy fim(m_registro.get(), &FrmCadAreaOnline::updateDadosRotograma);
        m_registro->exibir();
        // Showing asks for the QZT areas only, with the register itself as the requester. The
        // other two requests wait for their turn in the chain.
        QCOMPARE(qzt.count(), 1);
        QCOMPARE(qzt.at(0).at(0).value<QObject *>(), m_registro.get());
        // Another window's answer moves nothing.
        QObject outro;
        m_registro->getAreasQztOk(ticket(Comando::GetAreasQzt, &outro));
        QCOMPARE(poligonos.count(), 0);
        m_registro->getAreasQztOk(ticket(Comando::GetAreasQzt));
        QCOMPARE(poligonos.count(), 1);
        m_registro->getAreasOk(ticket(Comando::GetAreas));
        QCOMPARE(circulares.count(), 1);
        m_registro->getAreaCircularOk(ticket(Comando::GetAreaCircular));
        QTRY_COMPARE(fim.count(), 1);
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
        // One QZT area, two polygons and one circle share the same table.
        QCOMPARE(lista()->rowCount(), 4);
        const int r = linhaDe(QStringLiteral("Retangulo"));
        QCOMPARE(lista()->item(r, 0)->text(), QStringLiteral("ana"));
        QCOMPARE(lista()->item(r, 2)->text(), QStringLiteral("AREA QZT"));
        QCOMPARE(lista()->item(r, 3)->text(), u("Pré-cerca"));
        QCOMPARE(lista()->item(r, 4)->text(), QStringLiteral("(Sentido da Via)"));
        // The area's id travels in the user data of the type cell, not in any visible text.
        QCOMPARE(lista()->item(r, 2)->data(Qt::UserRole).toInt(), 5);
        QCOMPARE(lista()->item(linhaDe(QStringLiteral("Circulo")), 3)->text(), u("Área de Risco"));
        QVERIFY(!(lista()->item(r, 1)->flags() & Qt::ItemIsEditable));
        // The date sorts by its value, whatever the locale writes.
        lista()->sortByColumn(5, Qt::AscendingOrder);
        QCOMPARE(lista()->item(0, 1)->text(), QStringLiteral("Circulo"));
        // Shows that values are compared, not text. Written day first, Patio_3 (02/02/2024) would
        // sort after Retangulo (01/03/2024) and take the last row.
        QCOMPARE(lista()->item(3, 1)->text(), QStringLiteral("Retangulo"));
    }

    // An area's date is shown in the session's zone and language, not the server's zone nor
    // the machine's language: 08:00 in São Paulo is 11:00 in UTC; a date alone stays a date.
    void dataNaZonaEIdiomaDaSessao()
    {
        m_conf->setTimeZone(QTimeZone::utc());
        m_conf->insArea(10, QStringLiteral("Sem hora"), 3, QStringLiteral("bia"),
                        QStringLiteral("2024-02-03"), 0, 0);
        // A default-constructed QLocale is a copy of the current default, kept here to be put
        // back.
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        carregar();
        const QString comHora = lista()->item(linhaDe(QStringLiteral("Poligono")), 5)->text();
        const QString semHora = lista()->item(linhaDe(QStringLiteral("Sem hora")), 5)->text();
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the later tests would run in Portuguese.
        QLocale::setDefault(antes);
        QCOMPARE(comHora, QStringLiteral("01/02/2024 11:00"));
        QCOMPARE(semHora, QStringLiteral("03/02/2024"));
    }

    void filtroESelecionarTodos()
    {
        carregar();
        // No area name contains "pré", so the match has to come from another column, such as
        // "Pré-cerca" in the category, and it ignores case.
        m_registro->findChild<QLineEdit *>(QStringLiteral("lnFiltro"))->setText(u("pré"));
        clicar("btnFiltrar");
        QCOMPARE(visiveis(), 2);
        // Selecting all drops the filter first, so the two hidden rows are selected as well: four,
        // not two.
        clicar("btnSelecionarTudo");
        QCOMPARE(visiveis(), 4);
        QCOMPARE(lista()->selectionModel()->selectedRows().size(), 4);
        QVERIFY(m_registro->findChild<QLineEdit *>(QStringLiteral("lnFiltro"))->text().isEmpty());
    }

    void editarVerificaSelecao()
    {
        carregar();
        QSignalSpy mapa(m_registro.get(), &FrmCadAreaOnline::autenticacaoAreaOnline);
        lista()->clearSelection();
        m_respondedor->responder(TITULO, QStringLiteral("OK"));
        clicar("btnEditar");
        QCOMPARE(m_respondedor->vistos().last().texto,
                 u("Necessário selecionar pelo menos uma área."));
        // One area with a road direction plus a plain polygon is already refused: such an area has
        // to be edited alone.
        selecionar({QStringLiteral("Retangulo"), QStringLiteral("Poligono")});
        m_respondedor->responder(TITULO, QStringLiteral("OK"));
        clicar("btnEditar");
        QCOMPARE(m_respondedor->vistos().last().texto,
                 u("Só é permitido editar uma área com sentido da via por vez"));
        QCOMPARE(mapa.count(), 0);
        // Two areas without a road direction may be edited together, and a single map request
        // serves both.
        selecionar({QStringLiteral("Poligono"), QStringLiteral("Circulo")});
        clicar("btnEditar");
        QCOMPARE(mapa.count(), 1);
        // One map at a time: while the first is awaited, another "Editar" asks nothing.
        selecionar({QStringLiteral("Retangulo")});
        clicar("btnEditar");
        QCOMPARE(mapa.count(), 1);
    }

    void copiarComMaisDeUmaArea()
    {
        carregar();
        // The pair that Editar accepts together is still too many for Copiar, which takes one
        // area.
        selecionar({QStringLiteral("Poligono"), QStringLiteral("Circulo")});
        m_respondedor->responder(TITULO, QStringLiteral("OK"));
        clicar("btnCopiar");
        QCOMPARE(m_respondedor->vistos().last().texto,
                 u("Para copiar é necessário selecionar apenas uma área."));
    }

    void excluirPorTipoERecarrega()
    {
        carregar();
        // The spies start after the load, so its own QZT request is not counted below.
        QSignalSpy qzt(m_registro.get(), &FrmCadAreaOnline::getAreasQzt);
        QSignalSpy exPoligono(m_registro.get(), &FrmCadAreaOnline::excluirArea);
        QSignalSpy exQzt(m_registro.get(), &FrmCadAreaOnline::excluirAreaQzt);
        QSignalSpy exCirculo(m_registro.get(), &FrmCadAreaOnline::excluirAreaCircular);
        selecionar(
            {QStringLiteral("Poligono"), QStringLiteral("Retangulo"), QStringLiteral("Circulo")});
        m_respondedor->responder(TITULO, u("&Não"));
        clicar("btnExcluir");
        QCOMPARE(m_respondedor->vistos().last().texto,
                 u("Deseja realmente excluir as áreas selecionadas?"));
        QCOMPARE(exPoligono.count() + exQzt.count() + exCirculo.count(), 0);
        // Even after "Não" the register asks for its list again. The chain is therefore run to its
        // end before the rows are selected a second time.
        QCOMPARE(qzt.count(), 1);
        carregar();
        selecionar(
            {QStringLiteral("Poligono"), QStringLiteral("Retangulo"), QStringLiteral("Circulo")});
        m_respondedor->responder(TITULO, u("&Sim"));
        clicar("btnExcluir");
        // Each kind of area has its own delete signal, with the id as second argument: 7 for the
        // polygon, 5 for the QZT area, 9 for the circle.
        QCOMPARE(exPoligono.count(), 1);
        QCOMPARE(exPoligono.at(0).at(1).toUInt(), 7u);
        QCOMPARE(exQzt.at(0).at(1).toUInt(), 5u);
        QCOMPARE(exCirculo.at(0).at(1).toUInt(), 9u);
    }

    // Adicionar waits for its map: a second click sends nothing, until the server refuses
    // the authentication asked for (another window's refusal frees nothing).
    void adicionarUmaVez()
    {
        QSignalSpy mapa(m_registro.get(), &FrmCadAreaOnline::autenticacaoAreaOnline);
        clicar("btnAdicionar");
        clicar("btnAdicionar");
        QCOMPARE(mapa.count(), 1);
        QObject outra;
        // Right command but foreign ticket: the register goes on waiting for its map.
        m_registro->comandoRecusado(Comando::AutenticacaoAreaOnline,
                                    ticket(Comando::AutenticacaoAreaOnline, &outra), QString());
        // Own ticket but another command: this does not free the button either. Only the two
        // together do, as in the last refusal.
        m_registro->comandoRecusado(Comando::GetAreas, ticket(Comando::GetAreas), QString());
        clicar("btnAdicionar");
        QCOMPARE(mapa.count(), 1);
        m_registro->comandoRecusado(Comando::AutenticacaoAreaOnline,
                                    ticket(Comando::AutenticacaoAreaOnline), QString());
        clicar("btnAdicionar");
        QCOMPARE(mapa.count(), 2);
    }

    // The import button: cancelling reads nothing; a file of blank lines sends no area but the
    // wait dialog opens (0 of 0) and the register reloads once the checks are done.
    void importarPeloBotao()
    {
        QSignalSpy recarga(m_registro.get(), &FrmCadAreaOnline::getAreasQzt);
        QSignalSpy circular(m_registro.get(), &FrmCadAreaOnline::inserirAtualizarAreaCircular);
        {
            // The braces end this chooser before the second click; otherwise it would also cancel
            // the dialog that has to import.
            EscolhedorArquivo cancelar{QString()};
            clicar("btnImportarArea");
            QCOMPARE(cancelar.vistos, 1);
        }
        QCOMPARE(recarga.count(), 0);
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("brancas.txt"));
        QFile arquivo(caminho);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // Three line ends of both styles and nothing else, so there are lines to read but no area
        // in them. The file is closed next so that the bytes are on disk before the import opens
        // it.
        arquivo.write("\r\n\r\n\n");
        arquivo.close();
        EscolhedorArquivo escolher(caminho);
        clicar("btnImportarArea");
        QCOMPARE(escolher.vistos, 1);
        // The checks run off the event loop; the upload follows them.
        QTRY_COMPARE_WITH_TIMEOUT(recarga.count(), 1, ESPERA_MS);
        QCOMPARE(circular.count(), 0);
        auto *barra = m_registro->findChild<EmbarqueAguarde *>()->findChild<QProgressBar *>();
        // The maximum is the number of areas to send, here 0.
        QCOMPARE(barra->maximum(), 0);
        QVERIFY(m_registro->findChild<EmbarqueAguarde *>()->isVisible());
    }

    void pontosDeOutraJanelaIgnorados()
    {
        carregar();
        QSignalSpy copia(m_registro.get(), &FrmCadAreaOnline::inserirAtualizarAreaComDescricao);
        QObject mapa;
        m_registro->criaCopiaArea(QStringLiteral("X"), 7, AREA_POLIGONO);
        // Drops whatever the start of the copy emitted, so that the counts below speak only of the
        // point answers.
        copia.clear();
        // The id matches and both lists hold three values, so the foreign ticket is the only
        // reason left to ignore this answer.
        m_registro->getPontosAreaOk(ticket(Comando::GetPontosArea, &mapa), 7, {1.0, 2.0, 3.0},
                                    {4.0, 5.0, 6.0});
        QCOMPARE(copia.count(), 0);
        // Lists of different lengths send nothing either.
        m_registro->getPontosAreaOk(ticket(Comando::GetPontosArea), 7, {1.0, 2.0}, {4.0});
        QCOMPARE(copia.count(), 0);
    }
};

// Q_OBJECT is used in a .cpp here, so the .moc include below is needed to bring in the class's
// meta-object code.
VELTO_REGISTRAR_TESTE(TesteCadastroAreaOnline)

#include "tst_cadastroareaonline.moc"
