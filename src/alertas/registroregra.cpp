/*
 * Runs the dialog in which alert rules are listed, opened in an editor, deleted and tied to
 * vehicles. The item current in lstwEventos is what the button handlers act on, and a leading "*"
 * in its text marks the rule open in the editor. editar and adicionar fill the condition and
 * action rows, and limpar discards them and resets the editing state. Vehicles move between the
 * two lists on screen first; associarEvento_veiculos then hands over the resulting set.
 */
#include "alertas/registroregra.h"

#include "alertas/listasregra.h"
#include "alertas/sframeeventoitemabstract.h"
#include "comum/permissoes.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int CODIGO_TEMPO_ENVIO = 515;
constexpr int CODIGO_INTERVALO_SATELITAL = 528;
// The two minimums are in different units: seconds for the first, minutes for the second.
constexpr int MINIMO_TEMPO_ENVIO = 120;
constexpr int MINIMO_INTERVALO_SATELITAL = 5;

} // namespace

RegistroRegra::RegistroRegra(QWidget *parent, cliConf *conf, const QString &titulo)
    : QDialog(parent)
    , conf(conf)
{
    // The fields come first because the connections below need the buttons to exist.
    criarCamposRegra(this, titulo);
    // The Close button and Escape both end in reject(), so this one connection clears the editor
    // for either.
    connect(this, &QDialog::rejected, this, &RegistroRegra::fechar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &RegistroRegra::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &RegistroRegra::editar);
    connect(btnExcluir, &QPushButton::clicked, this, &RegistroRegra::excluir);
    connect(btnIncluirVeiculos, &QPushButton::clicked, this, &RegistroRegra::veiFora2dentro);
    connect(btnRetirarVeiculos, &QPushButton::clicked, this, &RegistroRegra::veiDentro2fora);
    connect(btnAtualizar, &QPushButton::clicked, this, &RegistroRegra::associarEvento_veiculos);
}

// Only checks the permission and sets which widgets are visible; it does not show the dialog. On
// false the widgets are left untouched.
bool RegistroRegra::abrirRegistro(bool comVeiculos)
{
    if ((conf->getPermVisualizacao() & PermVisualizacao::JanCadEvento) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return false;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnIncluirVeiculos, btnRetirarVeiculos, lstwVeiculosFora, lstwVeiculosDentro,
             lblVeiculosFora, lblVeiculosDentro, btnAtualizar})
        w->setVisible(comVeiculos);
    return true;
}

void RegistroRegra::mostrarVeiculosDaRegra(const QListWidgetItem *regra, uint8_t tpEquipamento)
{
    if (!regra)
        return;
    const uint32_t eveoid = regra->data(Qt::UserRole).toUInt();
    // preencherVeiculos appends, so without clearing, the previous rule's vehicles would stay
    // listed.
    lstwVeiculosFora->clear();
    lstwVeiculosDentro->clear();
    listasRegra::preencherVeiculos(lstwVeiculosFora,
                                   conf->getEventoVeiculosFora(eveoid, tpEquipamento));
    listasRegra::preencherVeiculos(lstwVeiculosDentro,
                                   conf->getEventoVeiculosDentro(eveoid, tpEquipamento));
}

void RegistroRegra::associacaoRecarregada()
{
    // The rules' list comes before this answer and leaves none current: the rule just saved,
    // else the one that was current, is current again, so that the next Delete acts on it.
    const uint32_t atual = m_regraGravada != 0 ? m_regraGravada : linhaLista::idAtual(lstwEventos);
    // Used once: a later reload with no save before it must fall back to the current rule.
    m_regraGravada = 0;
    carregaEventos();
    lstwVeiculosDentro->clear();
    lstwVeiculosFora->clear();
    linhaLista::tornarAtual(lstwEventos, atual);
    limpar();
    QDialog::show();
}

// Takes pairs of action code and value. (515, 120) passes and (515, 119) is refused; (528, 5)
// passes and (528, 4) is refused; other codes are not limited. The loop goes on after a refusal,
// so each bad value gets its own message.
bool RegistroRegra::minimosAceitos(const QList<QPair<int, int>> &valores)
{
    bool ok = true;
    for (const QPair<int, int> &valor : valores) {
        if (valor.first == CODIGO_TEMPO_ENVIO && valor.second < MINIMO_TEMPO_ENVIO) {
            QMessageBox::critical(this, windowTitle(),
                                  tr("O valor mínimo é de 120 segundos (2 minutos) para a ação "
                                     "Tempo de Envio de Posições"));
            ok = false;
        } else if (valor.first == CODIGO_INTERVALO_SATELITAL
                   && valor.second < MINIMO_INTERVALO_SATELITAL) {
            QMessageBox::critical(this, windowTitle(),
                                  tr("O valor mínimo é de 5 minutos para ação Intervalo de "
                                     "Posições Satelital"));
            ok = false;
        }
    }
    return ok;
}

// --- list and rule states

void RegistroRegra::adicionar()
{
    // A new rule has no stored time zone, so it starts with the one conf gives.
    fusoHorario = QString::fromLatin1(conf->getTimeZone().id());
    m_eveoidEditado = 0;
    adicionarItemEvento(QString());
    adicionarItemAcao(QString());
    // The count before the insertion is the index of the new item. That item carries no id, which
    // reads back as 0. A translation of its text must keep the leading "*", because excluir and
    // removerRegra recognise the open rule by it.
    const int n = lstwEventos->count();
    lstwEventos->addItem(tr("*novo"));
    lstwEventos->setCurrentRow(n);
    mostrarRegra(true);
}

// Each piece becomes one row: "1 2 3 4 5 6" makes two. The flag chooses between condition and
// action rows.
void RegistroRegra::adicionarTriplas(const QString &texto, bool condicoes)
{
    QStringList pedacos = listasRegra::pedacosRegra(texto);
    // A rule of nothing opens with one new row.
    if (pedacos.isEmpty())
        pedacos.append(QString());
    for (const QString &pedaco : qAsConst(pedacos)) {
        if (condicoes)
            adicionarItemEvento(pedaco);
        else
            adicionarItemAcao(pedaco);
    }
}

void RegistroRegra::editar()
{
    QListWidgetItem *atual = lstwEventos->currentItem();
    // Opening a second time would add more rows to those already there and another "*" to the
    // text.
    if (editando || !atual)
        return;
    const uint32_t eveoid = atual->data(Qt::UserRole).toUInt();
    // Id 0 belongs to an item that is not stored, so there is nothing to load.
    if (eveoid == 0)
        return;
    const dadosEvento evento = conf->getEvento(eveoid);
    editando = true;
    m_eveoidEditado = eveoid;
    fusoHorario = evento.getTimezone().isEmpty() ? QString::fromLatin1(conf->getTimeZone().id())
                                                 : evento.getTimezone();
    adicionarTriplas(evento.getEvento(), true);
    adicionarTriplas(evento.getAcao(), false);
    atual->setText(QStringLiteral("*") + atual->text());
    mostrarRegra(true);
    // Looks at the rows just built, so it has to follow both adicionarTriplas calls. The result is
    // passed on even when false.
    const QList<sFrameEventoItemAbstract *> linhas = sFrameEventoItemAbstract::linhasDe(layEventos)
                                                     + sFrameEventoItemAbstract::linhasDe(layAcoes);
    avisarNaoOferecidos(
        std::any_of(linhas.cbegin(), linhas.cend(),
                    [](const sFrameEventoItemAbstract *l) { return l->guardado(); }));
}

void RegistroRegra::excluir()
{
    QListWidgetItem *atual = lstwEventos->currentItem();
    if (!atual)
        return;
    // Both values are copied before the question, whose event loop may delete the item that atual
    // points to.
    const bool aberta = atual->text().startsWith(QLatin1Char('*'));
    const uint32_t eveoid = atual->data(Qt::UserRole).toUInt();
    // Deleting the open item only drops the edit, with no question and no request. Otherwise the
    // box returns 0 for yes, 1 for no and -1 for Escape, so anything but 0 stops here.
    if (!aberta) {
        const int resposta = QMessageBox::question(
            this, windowTitle(), tr("Tem certeza que deseja excluir este alerta?"), tr("&Sim"),
            tr("&Não"), QString(), 0, -1);
        if (resposta != 0)
            return;
        if (eveoid != 0)
            pedirExclusao(eveoid);
    }
    if (editando) {
        carregaEventos();
    } else {
        // The question's loop may have rebuilt the list: the item is found again.
        listasRegra::removerRegra(lstwEventos, aberta, eveoid);
    }
    // Must follow the test of editando above, because limpar resets it.
    limpar();
    aposExclusao();
}

// Leaves the list alone: the "*" on an open item is not removed here.
void RegistroRegra::limpar()
{
    editando = false;
    m_eveoidEditado = 0;
    sFrameEventoItemAbstract::descartarTodas(layEventos);
    sFrameEventoItemAbstract::descartarTodas(layAcoes);
    mostrarRegra(false);
}

void RegistroRegra::fechar()
{
    limpar();
}

// --- vehicles of the rule

void RegistroRegra::veiFora2dentro()
{
    listasRegra::incluirVeiculos(this, conf, lstwEventos, lstwVeiculosFora, lstwVeiculosDentro);
}

void RegistroRegra::veiDentro2fora()
{
    listasRegra::moverSelecionados(lstwVeiculosDentro, lstwVeiculosFora);
}

void RegistroRegra::associarEvento_veiculos()
{
    const uint32_t eveoid = regraEscolhida();
    if (eveoid == 0)
        return;
    // Sends the whole list of vehicles inside, not just the changes, so an empty list is passed on
    // too.
    associar(eveoid, listasRegra::ids(lstwVeiculosDentro));
}

#include "moc_registroregra.cpp"
