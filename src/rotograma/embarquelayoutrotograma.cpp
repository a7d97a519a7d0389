/*
 * Runs the vehicle picker as a modal window and turns its embark and disembark signals into one
 * request signal carrying the selected vehicles. At an embark request it also notes the plates of
 * vehicles with another equipment model. Those plates wait in the object until the acceptance
 * arrives, when they are matched with the layout's groups to choose between a plain confirmation
 * and the warning window.
 */
#include "rotograma/embarquelayoutrotograma.h"

#include "comum/gruporotograma.h"
#include "comum/sdebug.h"
#include "rotograma/frmmsgpopup.h"
#include "sessao/cliconf.h"
#include "teclado/frmselecionarveiculos.h"
#include "widgets/janelaguardada.h"
#include "widgets/textopermitido.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

namespace {

constexpr int TAMANHO_FILTRO = 20;

} // namespace

EmbarqueLayoutRotograma::EmbarqueLayoutRotograma(QWidget *editor, cliConf *conf)
    : QObject(editor)
    , m_editor(editor)
    , m_conf(conf)
{}

// Here rather than in the header, where the picker's class is only declared.
frmSelecionarVeiculos *EmbarqueLayoutRotograma::seletorVeiculos() const
{
    // Reads as null before the first picker and again once it is destroyed, so test it before use.
    return m_seletor;
}

void EmbarqueLayoutRotograma::abrirSeletor(uint32_t idLayout, const std::function<bool()> &validar)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    auto *seletor = new frmSelecionarVeiculos(
        m_editor, m_conf,
        QCoreApplication::translate("frmRotogramaFalado", "Layout de Rotograma Falado"),
        QList<int>{18, 22}, 0, ITEM_SERVICO);
    // Stored before exec(), because the requests made while the picker runs read the selection
    // through it.
    m_seletor = seletor;
    seletor->ocultarFiltroIgnicao();
    seletor->setValidacaoFiltros(TAMANHO_FILTRO, textoPermitido::padrao());
    // An empty 'validar' counts as consent; otherwise a false answer drops the request and the
    // picker stays open.
    connect(seletor, &frmSelecionarVeiculos::embarcar, this, [this, idLayout, validar] {
        if (m_seletor && (!validar || validar()))
            pedir(EMBARCAR, idLayout);
    });
    connect(seletor, &frmSelecionarVeiculos::desembarcar, this, [this, idLayout] {
        if (m_seletor)
            pedir(DESEMBARCAR, idLayout);
    });
    // Rejecting the editor also ends the picker's exec(); an editor that is not a dialog gets no
    // such link.
    if (auto *dialogo = qobject_cast<QDialog *>(m_editor))
        connect(dialogo, &QDialog::rejected, seletor, &QDialog::reject);
    // Gone with the editor if it closes meanwhile (a logout): deleted only while it lives.
    const JanelaGuardada<frmSelecionarVeiculos> dono(seletor);
    seletor->exec();
}

void EmbarqueLayoutRotograma::pedir(uint16_t comando, uint32_t idLayout)
{
    // Needs a live picker: both callers test m_seletor first.
    const QList<uint32_t> veiculos = m_seletor->getVeiculosSelecionados();
    if (comando == EMBARCAR) {
        // Rebuilt at each embark only, so a disembark leaves the plates of the last embark in
        // place.
        m_placasDoEmbarque.clear();
        for (const uint32_t veioid : veiculos) {
            const dadosVeiculo veiculo = m_conf->getVeiculo(veioid);
            // A vehicle of model 22 is passed over, while one of model 18 has its plate noted.
            if (veiculo.getEquipModelo() != MODELO_COMPATIVEL)
                m_placasDoEmbarque.append(veiculo.getPlaca());
        }
    }
    emit embarqueRotograma(comando, idLayout, veiculos);
}

bool EmbarqueLayoutRotograma::validarGruposLayout(QWidget *editor, const GruposRotograma &grupos,
                                                  uint32_t idLayout)
{
    // Points or areas alone are enough for a group to pass. The first empty group of this layout
    // ends the search, so one message appears however many are empty, and a layout without groups
    // passes.
    for (const grupoRotograma &grupo : grupos) {
        if (grupo.idLayout != idLayout || !grupo.pontos.isEmpty() || !grupo.areas.isEmpty())
            continue;
        QMessageBox::critical(
            editor, QCoreApplication::translate("frmRotogramaFalado", "Erro"),
            QCoreApplication::translate("frmRotogramaFalado",
                                        "Layout de rotograma não pode ter grupo vazio!\n"
                                        "Verificar e realizar um novo embarque!"));
        return false;
    }
    return true;
}

void EmbarqueLayoutRotograma::comandoAceito(uint16_t comando, const QList<uint32_t> &idsGrupos,
                                            const GruposRotograma &grupos)
{
    if (comando == DESEMBARCAR) {
        QMessageBox::information(
            m_editor, QCoreApplication::translate("frmRotogramaFalado", "Comando Enviado"),
            QCoreApplication::translate(
                "frmRotogramaFalado",
                "Comando para Desembarque de Layout de Rotograma Falado enviado!"));
        return;
    }
    if (comando != EMBARCAR)
        return;
    gruposSentidoVia.clear();
    placasIncompativeis.clear();
    for (const uint32_t id : idsGrupos) {
        const auto grupo = grupos.constFind(id);
        // An id the map does not hold is skipped; a non-zero complement marks the group for the
        // warning.
        if (grupo != grupos.constEnd() && grupo->acoes.complemento != 0)
            gruposSentidoVia.append(grupo->nome);
    }
    // The plates matter only if some group was marked. With 3 ids, one marked group and one noted
    // plate, the warning opens with a count of 3; with no noted plate, the plain message below is
    // shown.
    if (!gruposSentidoVia.isEmpty())
        placasIncompativeis = m_placasDoEmbarque;
    if (!gruposSentidoVia.isEmpty() && !placasIncompativeis.isEmpty()) {
        frmMsgPopup aviso(m_editor, idsGrupos.size(), gruposSentidoVia, placasIncompativeis);
        aviso.exec();
        return;
    }
    QMessageBox::information(
        m_editor, QCoreApplication::translate("frmRotogramaFalado", "Comando Enviado"),
        QCoreApplication::translate(
            "frmRotogramaFalado", "Comando para Embarque de Layout de Rotograma Falado enviado!"));
}

#include "moc_embarquelayoutrotograma.cpp"
