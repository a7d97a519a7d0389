/*
 * Turns a load into three steps run by CargaEmTurnos: read the records, add their rows, put the
 * operator's place back. A new load or limpar() cancels the pending steps before emptying the
 * list, so old rows don't mix with new ones.
 */
#include "pontos/cargalistacadastro.h"

#include "widgets/linhalista.h"

#include <QLineEdit>
#include <QListWidget>

#include <utility>

CargaListaCadastro::CargaListaCadastro(QListWidget *lista, const QLineEdit *filtro, QObject *parent)
    : QObject(parent)
    , m_lista(lista)
    , m_filtro(filtro)
    , m_turnos(new CargaEmTurnos(this))
{}

void CargaListaCadastro::limpar()
{
    m_turnos->cancelar();
    m_lugar.reset();
    linhaLista::esvaziar(m_lista, *m_turnos);
}

void CargaListaCadastro::iniciar(CargaEmTurnos::Passo ler, std::function<int()> quantidade,
                                 std::function<Linha(int)> linha)
{
    // Taken before the list is emptied, while the entries it describes are still there.
    const LugarLista lugar(m_lista);
    if (!m_turnos->emAndamento() || lugar.temAtual() || !m_lugar)
        m_lugar = lugar;
    m_turnos->cancelar();
    linhaLista::esvaziar(m_lista, *m_turnos);
    m_turnos->iniciar(
        {std::move(ler),
         CargaEmTurnos::porItens(std::move(quantidade), [this, linha = std::move(linha)](
                                                            int i) { acrescentar(linha(i)); }),
         CargaEmTurnos::deUmaVez([this] {
             m_lugar->restaurar(m_lista, nullptr);
             m_lugar.reset();
         })});
}

// Hidden as cadastroLista::filtrar would hide it.
void CargaListaCadastro::acrescentar(const Linha &linha)
{
    QListWidgetItem *item = linhaLista::acrescentar(m_lista, linha.texto, linha.id);
    // Read again for every row, so a filter typed halfway through a load applies to the rows still
    // to come.
    const QString filtro = m_filtro->text();
    if (!filtro.isEmpty() && !linha.texto.contains(filtro, Qt::CaseInsensitive))
        item->setHidden(true);
}
