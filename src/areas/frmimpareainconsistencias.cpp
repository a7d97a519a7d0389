/*
 * Shows the faults found in an area import in two tables, names and layout, and lets the operator
 * work them off. The dialog edits the caller's list in place: the replace, rename and delete
 * handlers change the records, then carregarInconsistencias() rebuilds both tables from the list.
 * That fill runs in steps over turns of the event loop, so the tables can be used while rows still
 * come in. The steps share one Plano, and concluirCarga() ends them by turning sorting on and
 * setting pages and buttons. The finish button opens up only when a change has left both tables
 * empty.
 */
#include "areas/frmimpareainconsistencias.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include "ui_frmimpareainconsistencias.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

using namespace importacaoAreas;

// Keeps the list by pointer, and the destructor still touches it, so the list must outlive the
// dialog.
frmImpAreaInconsistencias::frmImpAreaInconsistencias(QWidget *parent, cliConf *conf,
                                                     QList<stAreaImportacao> *lista,
                                                     const QString &caminho)
    : QDialog(parent)
    , m_lista(lista)
    , m_conf(conf)
    , m_carga(new CargaEmTurnos(this))
    , ui(std::make_unique<Ui::frmImpAreaInconsistencias>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui->setupUi(this);
    ui->ledtArquivo->setText(caminho);

    // Nothing is ticked yet, so the actions that need a tick start off; finishing waits for
    // concluirCarga() to find both tables empty.
    ui->btnConcluir->setEnabled(false);
    ui->btnExcluir->setEnabled(false);
    ui->btnRenomear->setEnabled(false);
    ui->btnSubstituir->setEnabled(false);
    ui->btnSelecionarTudo->setEnabled(true);
    // No column sorted until the operator picks one: the header's default, the check boxes,
    // sorted every fill by a column that orders nothing (400 ms at the record cap).
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2})
        t->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Connected once: every fill would otherwise add one more call per change.
    connect(ui->listaAreas, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
    connect(ui->listaAreas_2, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
    // Comes last, since a short list is filled within this call and needs the buttons and
    // connections in place.
    carregarInconsistencias();
}

frmImpAreaInconsistencias::~frmImpAreaInconsistencias()
{
    // The list belongs to the caller: it is emptied here, not deleted, whichever way the dialog
    // was closed.
    if (m_lista)
        m_lista->clear();
}

// Names are compared and shown without their quotes, so "Base" in quotes and Base count as the
// same name.
QString frmImpAreaInconsistencias::semAspas(const QString &texto)
{
    return QString(texto).remove(QLatin1Char('"'));
}

// The item has no owner until a table takes it through setItem().
QTableWidgetItem *frmImpAreaInconsistencias::criarItem(const QString &texto, bool editavel)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Puts together one sentence for each flag set, in the order of the tests below; with no flag the
// text is empty. The limits named in the messages are not tested here, so a change to a check must
// be carried into its message by hand.
QString frmImpAreaInconsistencias::textoInconsistencias(uint16_t f)
{
    QString texto;
    if (f & NomeLongo)
        texto += tr("Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.");
    if (f & NomeForaPadrao)
        texto += tr("Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].");
    if (f & QztSemDuasCoordenadas)
        texto += tr("Área QZT deve conter duas latitude/longitude. Favor corrigir.");
    if (f & RaioForaFaixa)
        texto += tr("Área com o raio fora do range [1m a 65km]. Favor corrigir.");
    if (f & PoligonoPoucasCoordenadas)
        texto += tr("Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. "
                    "Favor corrigir.");
    if (f & TextoVazio)
        texto += tr("Erro na descrição ou nome da área. Favor corrigir.");
    if (f & LinhaForaPadrao)
        texto += tr("Área fora do padrão. Favor corrigir.");
    if (f & TextoSemAspas)
        texto += tr("Texto(s) sem aspas. Favor corrigir.");
    if (f & TextoComAspas)
        texto += tr("Texto(s) com aspas no conteúdo. Favor corrigir.");
    if (f & CoordenadaMalFormada)
        texto += tr("Casas decimais das coordenadas das áreas sem separação de ponto. Favor "
                    "corrigir.");
    if (f & QztCoordenadasIguais)
        texto += tr("Latitude/Longitude idênticas. Favor corrigir.");
    if (f & PoligonoPontoRepetido)
        texto += tr("Latitude/Longitude idênticas. Favor corrigir.");
    if (f & LatitudeForaFaixa)
        texto += tr("Latitude de área fora do range de -85 a +85. Favor corrigir.");
    if (f & LongitudeForaFaixa)
        texto += tr("Longitude da área fora do range de -180  a +180. Favor corrigir.");
    return texto;
}

// What the steps of one fill pass on to each other. The steps hold it through a shared pointer, so
// it lasts as long as any of them and a new fill starts from a fresh one.
struct frmImpAreaInconsistencias::Plano
{
    explicit Plano(cliConf *conf)
        : existentes(std::make_shared<AreasExistentes>(conf))
    {}
    std::shared_ptr<AreasExistentes> existentes;
    // The kinds whose existing areas are looked up.
    bool procurar[3] = {false, false, false};
    // Rows for the names table (0) and the layout table (1). They point to records by their place
    // in the list, so they hold only while the list keeps its order and size.
    QVector<Linha> linhas[2];
    QString nomeExistente;
};

// Builds the text of a flag set the first time it is met and then reuses it. The reference points
// into the hash, so it should be used before another call can insert a new entry.
const QString &frmImpAreaInconsistencias::textoDe(uint16_t inconsistencias)
{
    auto texto = m_textos.find(inconsistencias);
    if (texto == m_textos.end())
        texto = m_textos.insert(inconsistencias, textoInconsistencias(inconsistencias));
    return *texto;
}

// Lays all five cells of a row in one call, so a row that has its check box also has the number,
// name and note that the handlers read. The row itself must already exist in the table.
void frmImpAreaInconsistencias::adicionarLinha(int indice, int linha, const stAreaImportacao &r,
                                               bool editavel, const QString &texto)
{
    QTableWidget *t = tabela(indice);
    // A row laid in is no change of the operator's.
    const QSignalBlocker calado(t);
    auto *marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    marca->setCheckState(m_marcarNovas[indice] ? Qt::Checked : Qt::Unchecked);
    // With the table's signals blocked, tableitemchanged() does not hear of this tick, so it is
    // counted here.
    if (m_marcarNovas[indice])
        m_marcadas[indice].insert(marca);
    t->setItem(linha, 0, marca);
    auto *numero = criarItem(QString::number(qulonglong(r.linha) + 1), false);
    numero->setData(Qt::UserRole, r.linha);
    t->setItem(linha, 1, numero);
    t->setItem(linha, 2, criarItem(siglaTipo(r.tipo), false));
    t->setItem(linha, 3, criarItem(semAspas(r.nome), editavel));
    t->setItem(linha, 4, criarItem(texto, false));
}

// Decides where a record is listed. Any name flag sends it to the names table, even when layout
// flags are set too, and its note then shows both; layout flags alone send it to the second table.
// A record without flags is listed only if its name is already in use and no replacement was
// chosen.
void frmImpAreaInconsistencias::planejar(Plano &plano, int registro)
{
    stAreaImportacao &r = (*m_lista)[registro];
    if (r.inconsistencias != 0) {
        plano.linhas[(r.inconsistencias & NomesInvalidos) ? 0 : 1].append(
            {registro, r.inconsistencias});
        return;
    }
    if (r.tipo == AREA_SEM_TIPO || r.substituir)
        return;
    // One row for each existing area of that name, so two matches give two rows for the same
    // record, and the record keeps the id of the last match.
    for (uint32_t id : plano.existentes->ids(r.tipo, semAspas(r.nome))) {
        plano.linhas[0].append({registro, 0});
        r.idAreaExistente = id;
    }
}

void frmImpAreaInconsistencias::carregarInconsistencias()
{
    // A fill still under way holds places in a list that a handler may just have changed, so it is
    // dropped before anything else.
    m_carga->cancelar();
    for (int i = 0; i < 2; ++i) {
        QTableWidget *t = tabela(i);
        const QSignalBlocker calado(t);
        // With sorting on, a cell laid into the sorted column could move its row, and the next
        // cells would land in another one.
        t->setSortingEnabled(false);
        // The rows before go over the turns of this fill.
        linhaLista::esvaziar(t, *m_carga);
        // These are pointers to the check boxes of the old rows, which are on their way out, so
        // they are forgotten now.
        m_marcadas[i].clear();
        m_marcarNovas[i] = false;
    }
    // The records are sorted out first, then each table laid in a block of rows at a time: a
    // file at the record cap makes as many rows.
    auto plano = std::make_shared<Plano>(m_conf);
    plano->nomeExistente = tr("Nome já existente");
    // The row count is passed as a function because the plan is still empty when the steps are put
    // together; planejar() fills it in an earlier step.
    const auto tabelaPorItens = [this, plano](int indice) {
        return CargaEmTurnos::porItens(
            [plano, indice] { return plano->linhas[indice].size(); },
            [this, plano, indice](int i) {
                const Linha &l = plano->linhas[indice].at(i);
                CargaEmTurnos::crescerPorBlocos(*tabela(indice), i, plano->linhas[indice].size());
                const stAreaImportacao &r = m_lista->at(l.registro);
                // Only the names table lets the name be edited, as renaming works on that table
                // alone.
                adicionarLinha(indice, i, r, indice == 0,
                               l.inconsistencias != 0 ? textoDe(l.inconsistencias)
                                                      : plano->nomeExistente);
            });
    };
    // The kinds looked up are read from the store a part at a time first.
    QVector<CargaEmTurnos::Passo> trechos{
        CargaEmTurnos::porItens(m_lista->size(), [this, plano](int i) {
            const stAreaImportacao &r = m_lista->at(i);
            if (r.inconsistencias == 0 && r.tipo != AREA_SEM_TIPO && !r.substituir)
                plano->procurar[int(r.tipo)] = true;
        })};
    for (eTipoArea tipo : {AREA_CIRCULAR, AREA_QZT, AREA_POLIGONO})
        trechos.append(AreasExistentes::lerEmPartes(
            plano->existentes, tipo, [plano, tipo] { return plano->procurar[int(tipo)]; }));
    // The order matters: planejar() looks names up among the areas read by the steps before it,
    // the tables need its finished rows, and concluirCarga() counts those rows.
    trechos += {
        CargaEmTurnos::porItens(m_lista->size(), [this, plano](int i) { planejar(*plano, i); }),
        tabelaPorItens(0), tabelaPorItens(1), CargaEmTurnos::deUmaVez([this] { concluirCarga(); })};
    m_carga->iniciar(std::move(trechos));
}

// Last step of a fill. Sorting comes back only here, when no more rows will be laid in.
void frmImpAreaInconsistencias::concluirCarga()
{
    const QSignalBlocker caladoNome(ui->listaAreas);
    const QSignalBlocker caladoLayout(ui->listaAreas_2);
    // Rows ticked as they came (a select-all made while they did) count now.
    atualizarBotoes();
    const bool vazias = ui->listaAreas->rowCount() == 0 && ui->listaAreas_2->rowCount() == 0;
    // An empty pair of tables alone is not enough: the operator must have changed something for
    // finishing to open up.
    if (vazias && m_alterado) {
        ui->btnExcluir->setEnabled(false);
        ui->btnRenomear->setEnabled(false);
        ui->btnSelecionarTudo->setEnabled(false);
        ui->btnSubstituir->setEnabled(false);
        ui->btnConcluir->setEnabled(true);
    }
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2})
        t->resizeColumnToContents(0);
    ui->tabInconsistencias->setTabEnabled(0, ui->listaAreas->rowCount() > 0);
    ui->tabInconsistencias->setTabEnabled(1, ui->listaAreas_2->rowCount() > 0);
    // Goes to the names while there are any, otherwise to the layout. When this changes the page,
    // on_tabInconsistencias_currentChanged() sets the buttons for it.
    ui->tabInconsistencias->setCurrentIndex(ui->listaAreas->rowCount() > 0 ? 0 : 1);
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2}) {
        t->setSortingEnabled(true);
        t->resizeColumnToContents(1);
    }
    m_marcarNovas[0] = m_marcarNovas[1] = false;
}

// Read from the rows as they stand: a sort moves the ticks with their records.
QList<int> frmImpAreaInconsistencias::linhasMarcadas(QTableWidget *tabela)
{
    QList<int> linhas;
    for (int i = 0; i < tabela->rowCount(); ++i) {
        ++m_linhasVisitadas;
        const QTableWidgetItem *marca = tabela->item(i, 0);
        // Rows are added in blocks ahead of their cells, so during a fill a row may not have its
        // check box yet.
        if (marca && marca->checkState() == Qt::Checked)
            linhas.append(i);
    }
    return linhas;
}

QTableWidget *frmImpAreaInconsistencias::tabela(int indice) const
{
    return indice == 0 ? ui->listaAreas : ui->listaAreas_2;
}

int frmImpAreaInconsistencias::indiceAtual() const
{
    return ui->tabInconsistencias->currentIndex() == 0 ? 0 : 1;
}

QTableWidget *frmImpAreaInconsistencias::tabelaAtual() const
{
    return tabela(indiceAtual());
}

// Takes the record's line number from the cell's data. One line can have made more than one
// record, so the number names a line and not a single record.
uint32_t frmImpAreaInconsistencias::linhaDe(QTableWidget *tabela, int linha)
{
    return tabela->item(linha, 1)->data(Qt::UserRole).toUInt();
}

// Goes by the sets of ticked boxes and not by the rows, so its cost does not grow with the table.
// On the layout page only the delete button is set, as the other two are hidden there.
void frmImpAreaInconsistencias::atualizarBotoes()
{
    if (indiceAtual() == 0) {
        const bool marcado = !m_marcadas[0].isEmpty();
        ui->btnExcluir->setEnabled(marcado);
        ui->btnRenomear->setEnabled(marcado);
        ui->btnSubstituir->setEnabled(marcado);
    } else {
        ui->btnExcluir->setEnabled(!m_marcadas[1].isEmpty());
    }
}

void frmImpAreaInconsistencias::tableitemchanged(QTableWidgetItem *item)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The signal also comes for edited names and rewritten notes; only the first column holds
    // ticks.
    if (item && item->column() == 0) {
        const int indice = item->tableWidget() == ui->listaAreas ? 0 : 1;
        if (item->checkState() == Qt::Checked)
            m_marcadas[indice].insert(item);
        else
            m_marcadas[indice].remove(item);
    }
    atualizarBotoes();
}

void frmImpAreaInconsistencias::on_tabInconsistencias_currentChanged(int indice)
{
    ui->btnSubstituir->setVisible(indice == 0);
    ui->btnRenomear->setVisible(indice == 0);
    ui->btnExcluir->setEnabled(!m_marcadas[indice == 0 ? 0 : 1].isEmpty());
}

// Each box ticked without a word to the handler, the buttons set once: each tick told read the
// whole table again, 9 s for 16,000 rows. The boxes are taken before any is ticked, since a
// table sorted by them moves a row as its box changes.
void frmImpAreaInconsistencias::on_btnSelecionarTudo_clicked()
{
    const int indice = indiceAtual();
    QTableWidget *t = tabela(indice);
    QVector<QTableWidgetItem *> marcas;
    marcas.reserve(t->rowCount());
    for (int i = 0; i < t->rowCount(); ++i) {
        ++m_linhasVisitadas;
        if (QTableWidgetItem *marca = t->item(i, 0))
            marcas.append(marca);
    }
    {
        const QSignalBlocker calado(t);
        for (QTableWidgetItem *marca : qAsConst(marcas)) {
            if (marca->checkState() != Qt::Checked)
                marca->setCheckState(Qt::Checked);
            m_marcadas[indice].insert(marca);
        }
    }
    // Rows the fill has yet to lay in must come ticked too, or a select-all made early would cover
    // only part of the table.
    if (m_carga->emAndamento())
        m_marcarNovas[indice] = true;
    atualizarBotoes();
}

void frmImpAreaInconsistencias::on_btnSubstituir_clicked()
{
    if (ui->tabInconsistencias->currentIndex() != 0)
        return;
    // Marks by line, so all records made from a ticked line are replaced together. A record with
    // flags stays listed even so, because planejar() looks at the flags first.
    QSet<uint32_t> numeros;
    for (int linha : linhasMarcadas(ui->listaAreas))
        numeros.insert(linhaDe(ui->listaAreas, linha));
    if (numeros.isEmpty())
        return;
    for (stAreaImportacao &r : *m_lista)
        if (numeros.contains(r.linha))
            r.substituir = true;
    m_alterado = true;
    carregarInconsistencias();
}

// Checks each ticked name for its form, its use on other lines of the file and its length, then
// gives it to the records of that line. Names already held by existing areas are not looked up
// here: the refill does that and lists the record again if it finds one.
void frmImpAreaInconsistencias::on_btnRenomear_clicked()
{
    if (ui->tabInconsistencias->currentIndex() != 0)
        return;
    // Every ticked record is taken before any note is written: with sorting on, a note moves
    // its row, and row numbers read afterwards would name other records.
    struct Marcado
    {
        uint32_t numero;
        QString novo;
        QTableWidgetItem *aviso;
    };
    QList<Marcado> marcados;
    for (int linha : linhasMarcadas(ui->listaAreas))
        marcados.append({linhaDe(ui->listaAreas, linha), ui->listaAreas->item(linha, 3)->text(),
                         ui->listaAreas->item(linha, 4)});
    if (marcados.isEmpty())
        return;
    // The records of each line, and the lines that bear each name (how many records of each),
    // kept as names change: each ticked row looked through the whole list twice.
    QHash<uint32_t, QVector<int>> registrosDaLinha;
    QHash<QString, QHash<uint32_t, int>> linhasDoNome;
    for (int i = 0; i < m_lista->size(); ++i) {
        const stAreaImportacao &r = m_lista->at(i);
        registrosDaLinha[r.linha].append(i);
        ++linhasDoNome[semAspas(r.nome)][r.linha];
    }
    const auto emOutraLinha = [&linhasDoNome](const QString &nome, uint32_t numero) {
        const auto linhas = linhasDoNome.constFind(nome);
        if (linhas == linhasDoNome.constEnd())
            return false;
        return linhas->size() > 1 || (linhas->size() == 1 && !linhas->contains(numero));
    };
    const auto trocarNome
        = [&linhasDoNome](const QString &antigo, const QString &novo, uint32_t numero) {
              auto linhas = linhasDoNome.find(antigo);
              // The line leaves the entry only when its last record gives the name up: {4: 2}
              // becomes {4: 1}, then goes. From then on a later ticked row in this same pass can
              // take the name.
              if (linhas != linhasDoNome.end() && --(*linhas)[numero] == 0) {
                  linhas->remove(numero);
                  if (linhas->isEmpty())
                      linhasDoNome.erase(linhas);
              }
              ++linhasDoNome[novo][numero];
          };
    bool renomeou = false;
    for (const Marcado &marcado : qAsConst(marcados)) {
        const QString &novo = marcado.novo;
        const uint32_t numero = marcado.numero;
        QTableWidgetItem *aviso = marcado.aviso;
        if (!nomeNoPadrao(novo)) {
            aviso->setText(textoInconsistencias(NomeForaPadrao));
            break;
        }
        if (emOutraLinha(semAspas(novo), numero)) {
            aviso->setText(tr("Nome já existente"));
            continue;
        }
        // A name of exactly 255 characters still passes.
        if (novo.size() > 255) {
            aviso->setText(textoInconsistencias(NomeLongo));
            continue;
        }
        for (int i : registrosDaLinha.value(numero)) {
            stAreaImportacao &r = (*m_lista)[i];
            if (r.nome == novo)
                continue;
            trocarNome(semAspas(r.nome), semAspas(novo), numero);
            r.nome = novo;
            // The match belonged to the old name; planejar() sets it again if the new one is also
            // in use.
            r.idAreaExistente = 0;
            // Only the name flags go. A record that also has layout flags moves to the second
            // table at the refill.
            r.inconsistencias &= uint16_t(~NomesInvalidos);
            renomeou = true;
        }
    }
    if (renomeou) {
        m_alterado = true;
        carregarInconsistencias();
    }
}

// Each ticked row takes one record of its line away (a short line makes two), the first in
// the list; the list is walked once for all of them.
void frmImpAreaInconsistencias::on_btnExcluir_clicked()
{
    QTableWidget *t = tabelaAtual();
    QHash<uint32_t, int> aExcluir;
    for (int linha : linhasMarcadas(t))
        ++aExcluir[linhaDe(t, linha)];
    if (aExcluir.isEmpty())
        return;
    QList<stAreaImportacao> ficam;
    ficam.reserve(m_lista->size());
    for (const stAreaImportacao &r : qAsConst(*m_lista)) {
        auto resta = aExcluir.find(r.linha);
        if (resta != aExcluir.end() && *resta > 0) {
            --*resta;
            m_alterado = true;
            continue;
        }
        ficam.append(r);
    }
    *m_lista = std::move(ficam);
    if (m_alterado)
        carregarInconsistencias();
}

// The list goes out by reference and the destructor empties it, so a receiver must have used or
// copied it before the dialog is destroyed.
void frmImpAreaInconsistencias::on_btnConcluir_clicked()
{
    emit salvarAreas(*m_lista);
    close();
}

#include "moc_frmimpareainconsistencias.cpp"
