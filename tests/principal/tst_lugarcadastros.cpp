/*
 * Runs one scenario over eight register windows and checks that refilling a list disturbs neither
 * the typed filter nor the chosen entry. A map gives each window a recipe with two functions: one
 * makes the dialog, the other fills its list, and the test calls the second twice, for the opening
 * and for the reload after a save. Some recipes put the records in the cliConf beforehand and then
 * only signal or call a handler; others hand the rows over on each fill. The single test method
 * works through the base classes of dialog and view, so a new register needs only another map
 * entry.
 */
#include "areas/frmcadarea.h"
#include "areas/frmcadareaqzt.h"
#include "comum/comando.h"
#include "comum/dadosrotas.h"
#include "comum/stfrase.h"
#include "dados/dadospontoreferencia.h"
#include "motoristas/frmcadmotorista.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "pontos/frmcadrotaembarcada.h"
#include "rotograma/frmcadfrase.h"
#include "sessao/cliconf.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadsequenciamacrokb70.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// The names every register below lists: the filter "Norte" shows two of the five.
const QStringList NOMES{QStringLiteral("Centro"), QStringLiteral("Norte A"), QStringLiteral("Sul"),
                        QStringLiteral("Norte B"), QStringLiteral("Leste")};
// Ids run from 11 to 15 while rows run from 0 to 4, so a row number mistaken for an id can't pass
// the comparisons.
constexpr uint32_t PRIMEIRO_ID = 11;

// A register under test: how it is made, and how its list is filled (first on opening, then
// again as its save fills it); where a row keeps its name and its record id (a list keeps the
// id as Qt::UserRole data, a table in a column of its own).
struct Cadastro
{
    // The window keeps working with the cliConf it is given here, so that object has to outlive
    // the dialog.
    std::function<std::unique_ptr<QDialog>(cliConf &)> criar;
    // Several of these functions cast the dialog to its concrete class without a check, so pass
    // only a dialog made by criar of the same entry.
    std::function<void(QDialog *, cliConf &)> listar;
    // The view and the filter field are found by object name; renaming either widget in its form
    // means changing the entry here too.
    QString lista;
    QString filtro;
    // The defaults suit a list, with name and id both on column 0; the one table entry overrides
    // all three.
    int colunaNome = 0;
    int colunaId = 0;
    int papelId = Qt::UserRole;
};

// Janela must derive from QDialog and take a parent and a cliConf pointer. The parent is null,
// which leaves the returned pointer as the sole owner.
template <typename Janela>
std::unique_ptr<QDialog> criar(cliConf &conf)
{
    return std::make_unique<Janela>(nullptr, &conf);
}

// Building the map makes no window and touches no cliConf; that happens when an entry's functions
// are called. The keys double as the names of the test rows.
QMap<QString, Cadastro> cadastrosDoLugar()
{
    QMap<QString, Cadastro> c;
    c.insert(QStringLiteral("pontos de referência"),
             {[](cliConf &conf) {
                  // The records go in before the window is made, so they are already in the
                  // cliConf when the signal below announces them.
                  for (int i = 0; i < NOMES.size(); ++i)
                      conf.insPontoReferencia(dadosPontoReferencia(
                          PRIMEIRO_ID + uint32_t(i), 0, NOMES.at(i), QString(), -23.5, -46.6, -23.6,
                          -46.5, QString(), 0, QStringLiteral("op"), 0));
                  return criar<frmCadPontoReferencia>(conf);
              },
              // What the store announces after a save.
              [](QDialog *, cliConf &conf) { emit conf.carregaPontosReferencia(); },
              QStringLiteral("lstPontos"), QStringLiteral("edtFiltro")});
    c.insert(QStringLiteral("rotas"), {[](cliConf &conf) {
                                           for (int i = 0; i < NOMES.size(); ++i)
                                               conf.insRota(PRIMEIRO_ID + uint32_t(i), NOMES.at(i),
                                                            100, 0, 2, QStringLiteral("op"));
                                           return criar<frmCadRota>(conf);
                                       },
                                       [](QDialog *, cliConf &conf) { emit conf.carregaRotas(); },
                                       QStringLiteral("lstRotas"), QStringLiteral("edtFiltro")});
    c.insert(QStringLiteral("áreas"), {[](cliConf &conf) {
                                           for (int i = 0; i < NOMES.size(); ++i)
                                               conf.insArea(PRIMEIRO_ID + uint32_t(i), NOMES.at(i),
                                                            3, QStringLiteral("op"), QString(), 0,
                                                            0);
                                           return criar<frmCadArea>(conf);
                                       },
                                       [](QDialog *, cliConf &conf) { emit conf.carregaAreas(); },
                                       QStringLiteral("lstAreas"), QStringLiteral("edtFiltro")});
    c.insert(QStringLiteral("áreas QZT"),
             {[](cliConf &conf) {
                  for (int i = 0; i < NOMES.size(); ++i)
                      conf.inserirAreaQzt(PRIMEIRO_ID + uint32_t(i), NOMES.at(i), QString(), -23.5,
                                          -46.6, -23.6, -46.5, QStringLiteral("op"), QString(),
                                          false, 0);
                  return criar<frmCadAreaQzt>(conf);
              },
              [](QDialog *janela, cliConf &conf) {
                  // The handler receives only a command, not the rows; those are the ones criar
                  // inserted in the cliConf.
                  static_cast<frmCadAreaQzt *>(janela)->getAreasQztOk(
                      conf.novoComando(Comando::GetAreasQzt, QVariant(), janela));
              },
              QStringLiteral("lstwAreaQzt"), QStringLiteral("edtFiltro")});
    c.insert(QStringLiteral("motoristas"),
             {[](cliConf &conf) { return criar<frmCadMotorista>(conf); },
              [](QDialog *janela, cliConf &conf) {
                  // Here criar stores nothing: the rows travel as arguments, each a list of
                  // strings with the id first and the name second.
                  QList<QStringList> linhas;
                  for (int i = 0; i < NOMES.size(); ++i)
                      linhas.append({QString::number(PRIMEIRO_ID + uint32_t(i)), NOMES.at(i),
                                     QString(), QStringLiteral("0")});
                  static_cast<frmCadMotorista *>(janela)->getListaMotoristasOk(
                      linhas, conf.novoComando(Comando::GetListaMotoristas, QVariant(), janela));
              },
              QStringLiteral("lstwMotoristas"), QStringLiteral("ledFiltroNome")});
    c.insert(QStringLiteral("frases"),
             {[](cliConf &conf) { return criar<frmCadFrase>(conf); },
              [](QDialog *janela, cliConf &conf) {
                  QList<stFrase> frases;
                  for (int i = 0; i < NOMES.size(); ++i)
                      frases.append({int32_t(PRIMEIRO_ID) + i, QStringLiteral("A"), NOMES.at(i),
                                     QStringLiteral("texto")});
                  static_cast<frmCadFrase *>(janela)->getFraseOk(
                      conf.novoComando(Comando::CarregaFrases, QVariant(), janela), frases);
              },
              QStringLiteral("lstTitFrases"), QStringLiteral("lndFiltro")});
    c.insert(QStringLiteral("sequências de macro KB70"),
             {[](cliConf &conf) {
                  for (int i = 0; i < NOMES.size(); ++i)
                      conf.insSequenciaMacroKb70(PRIMEIRO_ID + uint32_t(i), NOMES.at(i));
                  return criar<frmCadSequenciaMacroKb70>(conf);
              },
              [](QDialog *janela, cliConf &conf) {
                  // With no rows yet, the upload step is skipped and only the fill at the end
                  // runs; once the five are in, both run, as after a real save.
                  auto *sequencias = static_cast<frmCadSequenciaMacroKb70 *>(janela);
                  // A sent sequence empties the list and asks for it again.
                  if (sequencias->findChild<QListWidget *>(QStringLiteral("lstwSequenciaMacroKb70"))
                          ->count()
                      > 0) {
                      // The answer is queued before the call that brings up the message, because a
                      // modal box would hold that call until something closed it.
                      RespondedorDialogos respondedor;
                      respondedor.responder(janela->windowTitle(), QStringLiteral("OK"));
                      sequencias->uploadSequenciaMacroKb70Ok(
                          conf.novoComando(Comando::UploadSequenciaMacroKb70, QVariant(), janela));
                  }
                  sequencias->getSequenciaMacroKb70Ok(
                      conf.novoComando(Comando::GetSequenciaMacroKb70, QVariant(), janela));
              },
              QStringLiteral("lstwSequenciaMacroKb70"), QStringLiteral("edtFiltro")});
    // A table: the whole list comes again after each reload, which empties the grid.
    c.insert(QStringLiteral("rotas embarcáveis"),
             {[](cliConf &conf) { return criar<frmCadRotaEmbarcada>(conf); },
              [](QDialog *janela, cliConf &) {
                  auto *rotas = static_cast<frmCadRotaEmbarcada *>(janela);
                  // This has to come before the rows are delivered: it starts the reload that
                  // empties the grid, and would wipe them if called afterwards.
                  rotas->exibir();
                  QList<DadosRotas> lista;
                  for (int i = 0; i < NOMES.size(); ++i) {
                      DadosRotas r;
                      r.idRota = PRIMEIRO_ID + uint32_t(i);
                      const QByteArray nome = NOMES.at(i).toLatin1();
                      // Copies the characters alone, 7 bytes for "Norte A", without a closing
                      // zero. A longer name added to NOMES must still fit in rtenome.
                      std::memcpy(r.rtenome, nome.constData(), size_t(nome.size()));
                      r.rtetolerancia = 300;
                      r.rtereacao = frmCadRotaEmbarcada::REACAO_ALERTA;
                      lista.append(r);
                  }
                  // The list is local, so the pointer is good only for the length of this call.
                  rotas->getRotasEmbarcadasOk(&lista);
              },
              QStringLiteral("lstwLayoutsCadRotaEmbarcada"), QStringLiteral("edtNome"),
              frmCadRotaEmbarcada::ColRota, frmCadRotaEmbarcada::ColId, Qt::DisplayRole});
    return c;
}

// QAbstractItemView has no isRowHidden of its own, so the concrete class is needed. Whatever is
// not a QListView is taken for a QTableView unchecked; a register built on another view needs its
// own branch.
bool oculta(const QAbstractItemView *vista, int linha)
{
    if (const auto *lista = qobject_cast<const QListView *>(vista))
        return lista->isRowHidden(linha);
    return static_cast<const QTableView *>(vista)->isRowHidden(linha);
}

// Filtered rows stay in the model and are merely hidden, so this walks all of them and returns the
// names still shown, in row order.
QStringList visiveis(const QAbstractItemView *vista, int coluna)
{
    QStringList nomes;
    for (int i = 0; i < vista->model()->rowCount(); ++i)
        if (!oculta(vista, i))
            nomes << vista->model()->index(i, coluna).data().toString();
    return nomes;
}

} // namespace

// Every register keeps the operator's place across a save: the filter still typed hides what
// it hid, and the entry the operator was on stays chosen, current and in view.
class TesteLugarCadastros : public QObject
{
    Q_OBJECT

private slots:
    void filtroEEntradaAtual_data()
    {
        QTest::addColumn<QString>("nome");
        // Only the name goes into the data table, which spares Cadastro from being declared as a
        // Qt metatype; the test looks the entry up again.
        const auto todos = cadastrosDoLugar();
        for (auto it = todos.cbegin(); it != todos.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }

    void filtroEEntradaAtual()
    {
        QFETCH(QString, nome);
        // A key not in the map would give an entry with empty functions, but the names come from
        // this same map.
        const Cadastro cadastro = cadastrosDoLugar().value(nome);
        // Declared before the window so that it is destroyed after it.
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        // Sets all 64 bits, so no register is held back by a missing viewing permission.
        conf.setPermVisualizacao(~uint64_t(0));
        const std::unique_ptr<QDialog> janela = cadastro.criar(conf);
        cadastro.listar(janela.get(), conf);
        // Lists laid in over turns of the event loop are read once their last row is in.
        QTRY_VERIFY(cargaConcluida(janela.get()));
        auto *lista = janela->findChild<QAbstractItemView *>(cadastro.lista);
        auto *filtro = janela->findChild<QLineEdit *>(cadastro.filtro);
        QVERIFY(lista);
        QVERIFY(filtro);
        // Fetched once and used again after the reload, so a register must refill its model, not
        // replace it.
        const QAbstractItemModel *modelo = lista->model();
        const auto idDaLinha
            = [modelo, coluna = cadastro.colunaId, papel = cadastro.papelId](int linha) {
                  return modelo->index(linha, coluna).data(papel).toUInt();
              };
        QCOMPARE(modelo->rowCount(), NOMES.size());

        // The visible rows are read straight after this, with no turn of the event loop, so the
        // filter has to act at once.
        filtro->setText(QStringLiteral("Norte"));
        const QStringList filtrados = visiveis(lista, cadastro.colunaNome);
        // Also guards the call to last() below, which needs a non-empty list.
        QCOMPARE(filtrados.size(), 2);
        // The operator picks the second entry the filter shows.
        int escolhida = -1;
        // Finds the row by name, since a register may order its rows its own way. The last
        // filtered name in insertion order is "Norte B", with id 14.
        for (int i = 0; i < modelo->rowCount() && escolhida < 0; ++i)
            if (modelo->index(i, cadastro.colunaNome).data().toString() == filtrados.last())
                escolhida = i;
        QVERIFY(escolhida >= 0);
        const uint32_t id = idDaLinha(escolhida);
        // The Rows flag selects the whole row. In the table, selectedRows() counts a row only when
        // all its columns are selected.
        lista->selectionModel()->setCurrentIndex(modelo->index(escolhida, cadastro.colunaNome),
                                                 QItemSelectionModel::ClearAndSelect
                                                     | QItemSelectionModel::Rows);

        cadastro.listar(janela.get(), conf);
        // Lists laid in over turns of the event loop are read once their last row is in.
        QTRY_VERIFY(cargaConcluida(janela.get()));

        // Five again, not ten: the refill must replace the old rows, not add to them.
        QCOMPARE(modelo->rowCount(), NOMES.size());
        QCOMPARE(filtro->text(), QStringLiteral("Norte"));
        QCOMPARE(visiveis(lista, cadastro.colunaNome), filtrados);
        // Read afresh, because the reload may have removed the old row and its index. The entry is
        // compared by id, so it may come back on another row.
        const QModelIndex atual = lista->currentIndex();
        QVERIFY(atual.isValid());
        QCOMPARE(idDaLinha(atual.row()), id);
        QVERIFY(!oculta(lista, atual.row()));
        // Current and selected are separate states in Qt; a reload could restore one and lose the
        // other, so both are checked.
        const QModelIndexList selecionadas = lista->selectionModel()->selectedRows();
        QCOMPARE(selecionadas.size(), 1);
        QCOMPARE(idDaLinha(selecionadas.first().row()), id);
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the moc output has to be included after it,
// as done below.
VELTO_REGISTRAR_TESTE(TesteLugarCadastros)
#include "tst_lugarcadastros.moc"
