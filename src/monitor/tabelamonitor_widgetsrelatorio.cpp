// Family: the inputs of the report-parameters dialog that the grid fills from the store.

#include "monitor/tabelamonitor.h"

#include "comum/emconjunto.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/scomboevento.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTime>

namespace {

// Callers pass these as plain int. A value without a case, such as 7, gives an empty box.
enum SubtipoCombo {
    ComboEventos = 0,
    ComboMensagens = 1,
    ComboSemana = 2,
    ComboMes = 3,
    ComboMotoristas = 4,
    ComboVeiculos = 5,
    ComboGruposMotorista = 6,
    ComboSituacao = 8,
};

enum SubtipoLista { ListaEventos = 0, ListaMensagens = 1, ListaMotoristas = 3 };

// The contracted service whose vehicles a vehicle box offers.
constexpr int SERVICO_VEICULOS = 1260;
// The alert rules a rule list offers.
constexpr int TIPO_EVENTOS_LISTA = 3;
constexpr int LARGURA_MINIMA_COMBO = 20;
constexpr int DIAS_JORNADA = 7;
constexpr int COLUNA_TOTAL_JORNADA = 7;

// The equipment type whose alert rules a rule box offers, from the vehicle's model and class.
int tipoEquipamento(int modelo, int classe)
{
    // The first match wins, so the model is tested before the class: model 8 with class 103 gives
    // 2, not 7. Model 6 gives 4 with class 41 or 34, while model 3 gives 4 with class 41 but 1
    // with class 34.
    if (em(modelo, {1, 8, 13, 18, 22, 24}))
        return 2;
    if (em(classe, {41, 47}) && em(modelo, {3, 6, 12, 14}))
        return 4;
    if (classe == 34 && em(modelo, {6, 12, 14}))
        return 4;
    if (classe == 103)
        return 7;
    return 1;
}

// A day cell as the operator typed it, made well formed: "hh:mm", or "DSR" for the rest day.
QString normalizarDia(const QString &texto)
{
    // An empty cell counts as a rest day, and "dsr" in any case becomes "DSR".
    if (texto.isEmpty() || texto.toUpper() == QLatin1String("DSR"))
        return QStringLiteral("DSR");
    // Without a colon the text is read as whole hours: "8" becomes "08:00" and "8:5" becomes
    // "08:05". Text that is no valid time, such as "25", becomes "00:00". A normalized text passes
    // through unchanged, which on_tbJornada_itemChanged relies on.
    const QTime hora = QTime::fromString(
        texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m") : QStringLiteral("h"));
    return hora.isValid() ? hora.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
}

} // namespace

// Builds a box whose entries carry the value behind the label as item data. The result can be
// null, but only for the driver box when there are no drivers.
sComboEvento *tabelaMonitor::novoCombo(int subtipo, QWidget *pai)
{
    VELTO_LOG(SDebug::Metodos, "novoCombo()\n");
    QList<QStringList> motoristas;
    // Drivers are fetched before the box is created, so the null return leaves no stray widget in
    // the parent.
    if (subtipo == ComboMotoristas) {
        motoristas = conf->getMotoristas(false);
        if (motoristas.isEmpty())
            return nullptr;
    }
    auto *caixa = new sComboEvento(pai);
    caixa->setMinimumContentsLength(LARGURA_MINIMA_COMBO);
    caixa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(caixa, &QComboBox::textActivated, caixa, &sComboEvento::setToolTip);

    switch (subtipo) {
    case ComboEventos: {
        caixa->addItem(tr("Todos"), 0);
        const uint32_t veioid = getVeiculoSelecionado();
        // With no vehicle selected, a default dadosVeiculo supplies the model and class that
        // choose the rules.
        const dadosVeiculo v = veioid != 0 ? conf->getVeiculo(veioid) : dadosVeiculo();
        const QList<QStringList> regras
            = conf->getEventos(tipoEquipamento(v.getEquipModelo(), v.getEquipClasse()));
        for (int i = 1; i < regras.size(); ++i)
            caixa->addItem(conf->montarDescricaoAcoes(regras.at(i).value(1), false, false),
                           regras.at(i).value(0));
        break;
    }
    case ComboMensagens: {
        caixa->addItem(tr("Todos"), 0);
        const QStringList mensagens = conf->getMensagensTeclado(-1);
        for (const QString &m : mensagens)
            caixa->addItem(m, m);
        break;
    }
    case ComboSemana:
        caixa->addItem(tr("Antes de uma semana"), 0);
        caixa->addItem(tr("Depois de uma semana"), 1);
        break;
    case ComboMes:
        caixa->addItem(tr("Antes de 1 mês"), 0);
        caixa->addItem(tr("Depois de 1 mês"), 1);
        break;
    case ComboMotoristas:
        // This flag and motoristasSemGenericos hold for one driver box only: both are reset here,
        // so they must be set again before the next one.
        if (motoristasComTodos) {
            caixa->addItem(tr("Todos"), 0);
            motoristasComTodos = false;
        }
        for (const QStringList &m : qAsConst(motoristas)) {
            // With the flag set, drivers whose third field is not zero are left out.
            if (motoristasSemGenericos && m.value(2).toInt() != 0)
                continue;
            caixa->addItem(m.value(1), m.value(0).toInt());
        }
        motoristasSemGenericos = false;
        break;
    case ComboVeiculos: {
        const QList<QStringList> veiculos = conf->getVeiculosObrigacaoFinanceira(SERVICO_VEICULOS);
        // "Todas" appears only when there are vehicles, so an empty box means that none were
        // found.
        if (!veiculos.isEmpty())
            caixa->addItem(tr("Todas"), 0);
        for (const QStringList &v : veiculos)
            caixa->addItem(v.value(1), v.value(0).toUInt());
        break;
    }
    case ComboGruposMotorista: {
        caixa->addItem(tr("Selecione um grupo de motoristas"), 0);
        const QList<QStringList> grupos = conf->getGrupoMotorista();
        // Skips the first row, as the rule loop does.
        for (int i = 1; i < grupos.size(); ++i)
            caixa->addItem(grupos.at(i).value(1), grupos.at(i).value(0).toInt());
        break;
    }
    case ComboSituacao:
        caixa->addItem(tr("Todos"), 0);
        caixa->addItem(tr("Ativos"), 1);
        caixa->addItem(tr("Excluídos"), 2);
        break;
    default:
        break;
    }
    return caixa;
}

QListWidget *tabelaMonitor::novoList(int subtipo, QWidget *pai)
{
    VELTO_LOG(SDebug::Metodos, "novoList()\n");
    auto *lista = new QListWidget(pai);
    const auto linha = [lista](const QString &texto, const QVariant &valor) {
        linhaLista::acrescentar(lista, texto, valor);
    };
    linha(tr("Todos"), 0);
    switch (subtipo) {
    case ListaEventos: {
        // The rules come from a fixed type here, whatever vehicle is selected, unlike in the rule
        // box.
        const QList<QStringList> regras = conf->getEventos(TIPO_EVENTOS_LISTA);
        for (int i = 1; i < regras.size(); ++i)
            linha(conf->montarDescricaoAcoes(regras.at(i).value(1), false, false),
                  regras.at(i).value(0));
        break;
    }
    case ListaMensagens: {
        const QStringList mensagens = conf->getMensagensTeclado(-1);
        for (const QString &m : mensagens)
            linha(m, m);
        break;
    }
    case ListaMotoristas: {
        const QList<QStringList> motoristas = conf->getMotoristas(false);
        for (const QStringList &m : motoristas)
            linha(m.value(1), m.value(0));
        lista->setCurrentRow(0);
        lista->setObjectName(QStringLiteral("listaMotoristas"));
        // Keeps the newest driver list for motorista_textChanged to filter.
        listaMotoristas = lista;
        break;
    }
    default:
        break;
    }
    return lista;
}

QLineEdit *tabelaMonitor::novoLine(QWidget *pai)
{
    VELTO_LOG(SDebug::Metodos, "novoLine()\n");
    return new QLineEdit(pai);
}

// Normalizes the edited day and rewrites the weekly total. Each setText changes an item and can
// bring control back here, so the texts are compared before writing and the total cell is ignored
// on entry; without this the calls would repeat.
void tabelaMonitor::on_tbJornada_itemChanged(QTableWidgetItem *item)
{
    if (!item || (item->row() == 0 && item->column() == COLUNA_TOTAL_JORNADA))
        return;
    QTableWidget *tabela = item->tableWidget();
    const QString normal = normalizarDia(item->text());
    if (normal != item->text())
        item->setText(normal);
    if (!tabela)
        return;
    int segundos = 0;
    for (int c = 0; c < DIAS_JORNADA; ++c) {
        const QTableWidgetItem *dia = tabela->item(0, c);
        // A missing cell or "DSR" gives an invalid time and adds nothing to the sum.
        const QTime hora = dia ? QTime::fromString(dia->text(), QStringLiteral("h:m")) : QTime();
        if (hora.isValid())
            segundos += QTime(0, 0).secsTo(hora);
    }
    QTableWidgetItem *total = tabela->item(0, COLUNA_TOTAL_JORNADA);
    // The sum is kept in seconds because a QTime cannot pass 24 hours. Six days of "07:20" make
    // 158400 seconds, shown as "44:00".
    const QString texto = QString::asprintf("%d:%.2d", segundos / 3600, (segundos % 3600) / 60);
    if (total && total->text() != texto)
        total->setText(texto);
}

void tabelaMonitor::motorista_textChanged(QString texto)
{
    // No driver list may have been built yet.
    if (!listaMotoristas)
        return;
    for (int i = 0; i < listaMotoristas->count(); ++i) {
        QListWidgetItem *item = listaMotoristas->item(i);
        item->setHidden(!item->text().contains(texto, Qt::CaseInsensitive));
    }
}
