/*
 * Runs a search dialog over one of three kinds of entry, chosen by tipo at construction, and
 * leaves the picked row in id and nome once OK accepts it. Areas and reference points are read
 * from conf and listed through m_carga over turns of the event loop, while point groups come from
 * the caller and are listed at once. The caller must therefore hand over the groups, and any
 * preselected layout, before exec.
 */
#include "acoes/frmbuscar.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QMessageBox>
#include <QRegExp>

#include <memory>
#include <optional>

frmBuscar::frmBuscar(QWidget *parent, cliConf *conf, uint8_t tipo)
    : QDialog(parent)
    , conf(conf)
    , tipo(tipo)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwRespostas->setUniformItemSizes(true);
    // Must exist before preencher, whose listing cancels and starts loads on it.
    m_carga = new CargaEmTurnos(this);
    setWindowTitle(tr("Formulário de busca"));
    preencher();
}

void frmBuscar::preencher()
{
    switch (tipo) {
    case AreasQzt:
    case PontosReferencia:
        listar(nullptr);
        break;
    case GruposPonto:
        for (const QStringList &layout : conf->getLayoutGrupoPonto())
            cmbLayoutGrupoPontos->addItem(layout.value(1), layout.value(0));
        listarGrupos(nullptr);
        break;
    default:
        break;
    }
}

void frmBuscar::setConfigGrupoPonto(const QList<QStringList> &grupos)
{
    gruposPonto = grupos;
}

void frmBuscar::setLayoutGrupoPontos(int32_t layout)
{
    layoutGrupoPontos = layout;
}

// Over turns of the event loop, from a read of the ids and names alone: the store holds up to
// 50,000 of each, and a list of them filled in one call held the loop. A QZT area found by a
// search is matched and shown by its name with its blanks folded.
void frmBuscar::listar(const QRegExp *filtro)
{
    const bool areas = tipo == AreasQzt;
    // The filter is copied because the load can outlive this call, and the caller's QRegExp is a
    // local of the button's slot.
    const std::optional<QRegExp> busca
        = filtro ? std::optional<QRegExp>(*filtro) : std::optional<QRegExp>();
    // The running load is cancelled before the list is emptied, or its remaining rows could land
    // among the new ones.
    m_carga->cancelar();
    linhaLista::esvaziar(lstwRespostas, *m_carga);
    // Shared by the two steps, so it lives as long as either holds it. It is still empty when the
    // steps are built, which is why the second takes its count from a function.
    auto achadas = std::make_shared<QVector<stEntradaLista>>();
    m_carga->iniciar(
        {CargaEmTurnos::deUmaVez([this, areas, busca, achadas] {
             QVector<stEntradaLista> entradas
                 = areas ? conf->getEntradasAreasQzt() : conf->getEntradasPontosReferencia(false);
             achadas->reserve(entradas.size());
             for (stEntradaLista &e : entradas) {
                 // The typed text has its blanks folded too, so "Area 1" finds an area stored with
                 // two blanks between the words.
                 if (areas && busca)
                     e.nome = e.nome.simplified();
                 if (!busca || e.nome.contains(*busca))
                     achadas->append(std::move(e));
             }
         }),
         CargaEmTurnos::porItens([achadas] { return int(achadas->size()); },
                                 [this, achadas](int i) {
                                     const stEntradaLista &e = achadas->at(i);
                                     linhaLista::acrescentar(lstwRespostas, e.nome,
                                                             QVariant::fromValue<uint32_t>(e.id));
                                 })});
}

// Appends the point groups whose name the filter finds (all of them without one).
void frmBuscar::listarGrupos(const QRegExp *filtro)
{
    // Rows are added to what the list already holds, so a caller that wants to replace them clears
    // it first.
    for (const QStringList &grupo : qAsConst(gruposPonto)) {
        const QString nomeGrupo = grupo.value(1);
        if (filtro && !nomeGrupo.contains(*filtro))
            continue;
        linhaLista::acrescentar(lstwRespostas, nomeGrupo, grupo.value(0));
    }
}

int frmBuscar::exec()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (tipo != GruposPonto) {
        lblLayoutGrupoPontos->hide();
        cmbLayoutGrupoPontos->hide();
    } else if (layoutGrupoPontos != 0) {
        // The dialog isn't visible yet, so the slot for the index change returns early and the
        // groups have to be listed here.
        for (int i = 0; i < cmbLayoutGrupoPontos->count(); ++i) {
            if (cmbLayoutGrupoPontos->itemData(i).toInt() == layoutGrupoPontos) {
                cmbLayoutGrupoPontos->setCurrentIndex(i);
                break;
            }
        }
        listarGrupos(nullptr);
    } else {
        cmbLayoutGrupoPontos->setCurrentIndex(0);
    }
    return QDialog::exec();
}

void frmBuscar::on_cmbLayoutGrupoPontos_currentIndexChanged(int index)
{
    // Filling the combo and preselecting a layout also change the index; until the dialog is shown
    // those changes must not touch the list.
    if (!cmbLayoutGrupoPontos->isVisible())
        return;
    VELTO_LOG(SDebug::Metodos, "> %d\n", index);
    lstwRespostas->clear();
    if (index < 1)
        return;
    layoutGrupoPontos = cmbLayoutGrupoPontos->itemData(index).toInt();
    listarGrupos(nullptr);
}

void frmBuscar::on_btnBuscar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString texto = ledtBuscar->text().simplified();
    if (texto.isEmpty()) {
        QMessageBox::information(this, windowTitle(), tr("é necessário digitar um texto!"));
        return;
    }
    // The text is a pattern, not a literal: "a.1" also finds "AB1".
    const QRegExp filtro(texto, Qt::CaseInsensitive);
    switch (tipo) {
    case AreasQzt:
    case PontosReferencia:
        listar(&filtro);
        break;
    case GruposPonto:
        if (cmbLayoutGrupoPontos->currentIndex() == 0) {
            QMessageBox::information(this, windowTitle(),
                                     tr("é necessário selecionar um layout de grupo de pontos!"));
            return;
        }
        // listarGrupos only appends, while listar empties the list itself.
        lstwRespostas->clear();
        listarGrupos(&filtro);
        break;
    default:
        break;
    }
}

void frmBuscar::on_btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QListWidgetItem *atual = lstwRespostas->currentItem();
    if (!atual) {
        // Clears what an earlier choice left, so that no stale entry remains, and the dialog stays
        // open.
        id = 0;
        nome.clear();
        QMessageBox::information(this, windowTitle(),
                                 tr("é necessário selecionar um item da lista!"));
        return;
    }
    // Group ids were given as text and the others as numbers; toUInt takes both, and gives 0 for
    // text that isn't a number.
    id = atual->data(Qt::UserRole).toUInt();
    nome = atual->text();
    accept();
}

#include "moc_frmbuscar.cpp"
