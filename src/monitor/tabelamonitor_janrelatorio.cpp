// Family: the report-parameters dialog the grid builds from the report catalogue.

#include "monitor/tabelamonitor.h"

#include "admin/frmrelgruposveiculos.h"
#include "comum/comando.h"
#include "comum/emconjunto.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "rotograma/frmrelalteracoes.h"
#include "rotograma/frmrelembarquerotograma.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "widgets/scomboevento.h"
#include "widgets/textosimples.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// Columns of a report definition as the store returns it.
enum ColunaRelatorio {
    ColRelNome = 1,
    // Holds the input descriptors, separated by commas; lerDescritor reads each one.
    ColRelParametros = 2,
    ColRelIcone = 3,
    // A bit mask of the output formats the report offers, tested bit by bit when the format box is
    // filled.
    ColRelTipo = 4,
    // The highest column read, so a definition needs at least seven fields. A non-zero value here
    // makes the entry run a command instead of opening a dialog.
    ColRelComando = 6
};

// Labels the server's report catalogue writes in Portuguese for a report's inputs; a label is
// shown in the operator's language when it is one of these.
[[maybe_unused]] constexpr const char *ROTULOS_CATALOGO[] = {
    QT_TRANSLATE_NOOP("tabelaMonitor", "Início"), QT_TRANSLATE_NOOP("tabelaMonitor", "Fim"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Motorista"), QT_TRANSLATE_NOOP("tabelaMonitor", "Minutos"),
    QT_TRANSLATE_NOOP("tabelaMonitor", "Velocidade (km/h)")};

// Kinds of a parameter descriptor.
enum TipoParametro {
    // Makes an empty widget that holds its grid cell and sends no value. It is also the kind
    // numeroEm yields for an unreadable number.
    TipoEspaco = 0,
    TipoRotulo = 1,
    TipoNumero = 2,
    TipoTexto = 3,
    TipoData = 4,
    TipoHora = 5,
    // Its inputs start a week back and now, in turn, through contadorDatas.
    TipoDataHora = 6,
    TipoCombo = 7,
    TipoLista = 8,
    // Sends two values, the selection type and the selection, so later inputs move one position
    // further in the request.
    TipoGruposVeiculos = 9,
    // Sends three values: client, vehicles and layouts.
    TipoEmbarqueRotograma = 10,
    TipoAlteracoesRotograma = 11,
    // Only narrows the drivers through motorista_textChanged; it sends no value.
    TipoFiltroMotorista = 12,
};

// Catalogue reports the client treats apart.
enum Relatorio : uint32_t {
    RelPeriodo11 = 11,
    // Like report 16, it hides its labels and number boxes, yet the numbers still go into the
    // request.
    RelOculto14 = 14,
    RelComandos15 = 15,
    RelOculto16 = 16,
    RelPeriodo23 = 23,
    RelJornada43 = 43,
    RelJornada45 = 45,
    RelJornada47 = 47,
    RelJornada48 = 48,
    RelRotograma49 = 49,
    RelJornada50 = 50,
    RelRotograma51 = 51,
    RelPeriodo53 = 53,
};

// Catalogue entries that stand for a command.
constexpr uint16_t COMANDO_POSICOES = Comando::RelatorioPosicoes;
constexpr uint16_t COMANDO_GRUPOS_PONTO = Comando::GetLayoutGruposPontoAtual;
constexpr uint16_t COMANDO_MOTORISTAS = Comando::GetMotoristasEmbarcados;

const QString FORMATO_DATA_HORA = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
constexpr int LIMITE_DIAS = 31;
constexpr int LIMITE_MESES = 6;
// Largest number of ';'-separated parts allowed in the vehicle list, and separately in the layout
// list.
constexpr int LIMITE_ITENS_ROTOGRAMA = 15;
// Selection limit used when the descriptor gives 0 or no readable number.
constexpr int SELECAO_PADRAO = 5;
constexpr int ALTURA_LISTA_MOTORISTAS = 100;
constexpr int ALTURA_FILTRO = 23;
// Both the fixed grid row of the optional-columns group and the amount report 48 moves the last
// row, which keeps the buttons below that group.
constexpr int LINHA_COLUNAS_OPCIONAIS = 20;
// 31680 s is 8 h 48 min; five such days make the 44 hours shown as the weekly total, so the two
// constants must change together.
constexpr int SEGUNDOS_JORNADA_DIARIA = 31680;
constexpr int HORAS_JORNADA_SEMANAL = 44;
constexpr int ALTURA_JORNADA = 96;
constexpr int LARGURA_JORNADA = 804;
constexpr int DIAS_SEMANA = 7;
// The days take columns 0 to 6, so the total sits at index 7, equal to DIAS_SEMANA.
constexpr int COLUNA_TOTAL = 7;
constexpr int ESPACO_PARAMETRIZACAO = 50;
constexpr int VALOR_PADRAO_NUMERO = 10;

// Reads two characters as a number. Text that is too short or not numeric gives 0 rather than an
// error.
int numeroEm(const QString &texto, int inicio)
{
    bool ok = false;
    const int n = texto.mid(inicio, 2).toInt(&ok);
    return ok ? n : 0;
}

// A descriptor: kind, row and column by position, then up to three fields.
struct Descritor
{
    int tipo = 0;
    int linha = 0;
    int coluna = 0;
    QString primeiro;
    QString segundo;
    QString terceiro;
};

// Characters 0-1 are the kind, 4-5 the row, 6-7 the column, and the fields start at 8. For
// example, "020003015|60|20" gives kind 2, row 3, column 1 and the fields 5, 60 and 20. Characters
// 2-3 are not read.
Descritor lerDescritor(const QString &texto)
{
    Descritor d;
    d.tipo = numeroEm(texto, 0);
    d.linha = numeroEm(texto, 4);
    d.coluna = numeroEm(texto, 6);
    // A field cannot hold a comma, because the caller has already split the descriptors on commas;
    // value() gives an empty text for a missing field.
    const QStringList campos = texto.mid(8).split(QLatin1Char('|'));
    d.primeiro = campos.value(0);
    d.segundo = campos.value(1);
    // The third field is taken only when there are exactly three; with any other count it stays
    // empty and a number box falls back to its computed start.
    if (campos.size() == 3)
        d.terceiro = campos.value(2);
    return d;
}

// A given third field wins. Otherwise 0 to 99 starts at 10, 0 to 10 starts at 0, and 20 to 60
// starts at 20.
int valorInicialNumero(const Descritor &d, int minimo, int maximo)
{
    if (!d.terceiro.isEmpty())
        return d.terceiro.toInt();
    if (minimo < VALOR_PADRAO_NUMERO && maximo >= VALOR_PADRAO_NUMERO + 1)
        return VALOR_PADRAO_NUMERO;
    // Zero if the range contains it, otherwise the limit nearest to zero.
    return qBound(minimo, 0, maximo);
}

// Midnights from the first date to the second; a value out of the format counts none.
int diasEntre(const QString &inicio, const QString &fim, const QString &formato)
{
    const QDateTime a = QDateTime::fromString(inicio, formato);
    const QDateTime b = QDateTime::fromString(fim, formato);
    if (!a.isValid() || !b.isValid())
        return 0;
    // Only the dates count, not the hours: 23:00 to 01:00 the next day is 1. The result is
    // negative when the second date comes first.
    return int(a.date().daysTo(b.date()));
}

// An empty text counts as one part, and so does the empty piece after a trailing ';': "a;b;" gives
// 3.
int partes(const QString &valor)
{
    return valor.split(QLatin1Char(';')).size();
}

// A box that was not created reads as "false", so callers need no null test of their own.
QString textoCaixa(const QCheckBox *caixa)
{
    return caixa && caixa->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
}

// The layout is returned without a parent; the caller must install it with setLayout or addLayout,
// which then takes ownership.
QHBoxLayout *linhaDeCaixas(const QList<QCheckBox *> &caixas)
{
    auto *linha = new QHBoxLayout;
    for (QCheckBox *caixa : caixas)
        linha->addWidget(caixa);
    linha->addStretch();
    return linha;
}

} // namespace

// The dialog of one call: the inputs in descriptor order beside their kinds, and the report's
// own controls.
struct tabelaMonitor::JanelaRelatorio
{
    uint32_t reloid = 0;
    // Zero when the dialog was opened without a vehicle.
    uint32_t veioid = 0;
    // Points to a local of abrirJanRelatorio, so this structure must not outlive that call.
    QDialog *dialogo = nullptr;
    QGridLayout *grade = nullptr;
    // Runs parallel to entradas: the kind at index i tells valoresEntrada how to cast the widget
    // at index i, so both must grow together.
    QList<int> tipos;
    QList<QWidget *> entradas;
    // Starts as the row of the last descriptor read, then is moved down by the report's own
    // controls so that the buttons land below them.
    int ultimaLinha = 0;
    // Tells the first date input from the second, which get different starting values.
    int contadorDatas = 0;
    QComboBox *formato = nullptr;
    QComboBox *comando = nullptr;
    // Null unless the report and the login allow adjustments; for reports 47, 48 and 50 a null
    // here also leaves the other extra values out of the request.
    QCheckBox *ajustes = nullptr;
    QCheckBox *assinatura = nullptr;
    QCheckBox *razaoSocial = nullptr;
    QCheckBox *cpfMotorista = nullptr;
    QComboBox *feriados = nullptr;
    QTableWidget *jornada = nullptr;
    // Order matters: valoresRelatorio picks the boxes by index, 0 to 5 from the first row and 6 to
    // 12 from the second.
    QList<QCheckBox *> colunas;
};

void tabelaMonitor::montarJanRelatorio(QAction *acao)
{
    montarJanRelatorio(acao, 0);
}

void tabelaMonitor::montarJanRelatorio(QAction *acao, uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, "montarJanRelatorio()\n");
    if (!acao) {
        QMessageBox::critical(this, tr("Erro"), tr("Relatório inexistente!"), QMessageBox::Ok);
        return;
    }
    // The menu action is read once: a re-login rebuilds the report menus in the dialog's loops.
    abrirJanRelatorio(acao->data().toUInt(), veioid);
}

// Loads the definition, runs its command or builds the dialog, reads the values, checks them and
// sends the request. A refused or declined request calls this method again with the same ids,
// which opens a new dialog with its starting values.
void tabelaMonitor::abrirJanRelatorio(uint32_t reloid, uint32_t veioid)
{
    // The options belong to this dialog only: one armed by an earlier report that built no
    // driver box must not leak into this one.
    motoristasComTodos = reloid == RelJornada45 || reloid == RelJornada50;
    // Both driver options are members, so each way out from here on has to clear them, as the
    // early returns below do.
    motoristasSemGenericos = reloid == RelJornada43;

    const QStringList definicao = conf->getRelatorio(reloid);
    // Also guards the at() calls further down, none of which reads beyond ColRelComando.
    if (definicao.size() <= ColRelComando) {
        motoristasComTodos = motoristasSemGenericos = false;
        QMessageBox::critical(this, tr("Erro"), tr("Relatório inexistente!"), QMessageBox::Ok);
        return;
    }
    // Text that is not a number converts to 0 and is treated as a report with a dialog.
    const auto relcomando = uint16_t(definicao.at(ColRelComando).toUInt());
    if (relcomando != 0) {
        motoristasComTodos = motoristasSemGenericos = false;
        executarComandoRelatorio(relcomando, veioid);
        return;
    }

    JanelaRelatorio janela;
    janela.reloid = reloid;
    janela.veioid = veioid;
    // Lives on the stack and owns its child widgets, so an early return before exec() also
    // disposes of what was already built.
    QDialog dialogo(this);
    janela.dialogo = &dialogo;
    janela.grade = new QGridLayout(&dialogo);
    dialogo.setWindowTitle(textoSimples(definicao.at(ColRelNome)));
    dialogo.setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + definicao.at(ColRelIcone)));

    const QStringList descritores = definicao.at(ColRelParametros).split(QLatin1Char(','));
    for (const QString &texto : descritores) {
        if (texto.isEmpty())
            continue;
        const Descritor d = lerDescritor(texto);
        QWidget *entrada = nullptr;
        // A false result abandons the dialog before it is shown, after clearing the driver
        // options.
        if (!criarEntradaRelatorio(janela, d.tipo, d.linha, d.coluna, d.primeiro, d.segundo,
                                   d.terceiro, &entrada)) {
            motoristasComTodos = motoristasSemGenericos = false;
            QMessageBox::warning(
                this, tr("Atenção"),
                tr("Carregando cadastro de Motoristas. Tente novamente em alguns instantes!"),
                QMessageBox::Ok);
            return;
        }
        // Only created inputs are recorded, which keeps the kind and widget lists aligned; an
        // unknown kind is logged and skipped.
        if (entrada) {
            janela.tipos.append(d.tipo);
            janela.entradas.append(entrada);
        } else {
            VELTO_LOG(SDebug::Metodos, "%s::%s Objeto desconhecido!\n", "tabelaMonitor",
                      "montarJanRelatorio");
        }
        // Takes the row of the latest descriptor, not the largest row seen, and an unknown kind
        // counts too. The rows of the format box and the buttons are derived from it.
        janela.ultimaLinha = d.linha;
    }

    auto *rotuloFormato = new QLabel(tr("Formato"), &dialogo);
    janela.formato = new QComboBox(&dialogo);
    janela.formato->setObjectName(QStringLiteral("cbFormato"));
    // Must run before the format row's report-specific rows are shifted: it places its controls on
    // ultimaLinha + 1, the same row as the format box.
    criarControlesAntesDoFormato(janela);
    const struct
    {
        uint8_t bit;
        QString texto;
        const char *icone;
    } formatos[] = {{1, tr("html"), ":/main/imagens/rel_html.png"},
                    {2, tr("pdf"), ":/main/imagens/rel_pdf.png"},
                    {4, tr("csv"), ":/main/imagens/rel_csv.png"},
                    {8, tr("Google Earth"), ":/main/imagens/earth.png"},
                    {16, tr("Posições"), ":/main/imagens/criar_rota_pontos_atuais.png"}};
    // For example, 5 is 1 + 4 and offers html and csv.
    const auto reltipo = uint8_t(definicao.at(ColRelTipo).toUInt());
    // The bit is stored as the item's data and is what the request later carries as the format, so
    // the item order is free to change.
    for (const auto &f : formatos)
        if (reltipo & f.bit)
            janela.formato->addItem(QIcon(QLatin1String(f.icone)), f.texto, f.bit);
    // Placed before criarControlesDepoisDoFormato, which increases ultimaLinha; placed afterwards,
    // the format box would fall below the report's own controls.
    janela.grade->addWidget(rotuloFormato, janela.ultimaLinha + 1, 0);
    janela.grade->addWidget(janela.formato, janela.ultimaLinha + 1, 1);
    criarControlesDepoisDoFormato(janela);

    auto *ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), &dialogo);
    connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    // Uses the moved last row. With descriptors ending at row 4, report 47 raises it to 12 and the
    // buttons go to row 14, below the group that covers rows 8 to 13.
    janela.grade->addWidget(ok, janela.ultimaLinha + 2, 2);
    janela.grade->addWidget(cancelar, janela.ultimaLinha + 2, 3);

    // Blocks in a local event loop until the operator answers, so other events are handled
    // meanwhile.
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    // Whatever the dialog left unused stays with it.
    motoristasComTodos = motoristasSemGenericos = false;
    QString tipos;
    // Must come before the inputs are deleted, since the values are read from the widgets
    // themselves.
    QStringList valores = valoresRelatorio(janela, &tipos);
    const auto formato = uint8_t(janela.formato->currentData().toUInt());
    // The inputs go now instead of at the end of the call, which may still show message boxes or
    // open the next dialog. Deleting a child removes it from its parent, so the dialog does not
    // delete it again.
    qDeleteAll(janela.entradas);
    janela.entradas.clear();
    if (!aceito)
        return;

    // An empty text means the request may go; otherwise the text is the message for the operator.
    const QString recusa = recusaRelatorio(reloid, valores);
    if (!recusa.isEmpty()) {
        QMessageBox::information(this, trechoLegivel::de(definicao.at(ColRelNome)), recusa,
                                 QMessageBox::Ok);
        // The new call handles its own request, and this one returns without sending the refused
        // values.
        abrirJanRelatorio(reloid, veioid);
        return;
    }
    // Report 50 asks for this confirmation each time its values pass the checks; nothing is looked
    // up first.
    if (reloid == RelJornada50) {
        QMessageBox pergunta(QMessageBox::Question,
                             tr("Não há dados calculados para os parâmetros"),
                             tr("Não há dados calculados para os parâmetros, o tempo para geração "
                                "do relatório poderá elevado. Deseja continuar?"),
                             QMessageBox::NoButton, this);
        QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
        pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
        pergunta.setDefaultButton(sim);
        pergunta.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        pergunta.exec();
        // Anything but the Yes button counts as a refusal and brings the parameters back.
        if (pergunta.clickedButton() != sim) {
            abrirJanRelatorio(reloid, veioid);
            return;
        }
    }
    reportGetRelatorio(reloid, veioid, tipos, valores, formato);
}

// Runs a catalogue entry that stands for a command. Three have their own route, and any other
// number is passed on through executarComando.
void tabelaMonitor::executarComandoRelatorio(uint16_t relcomando, uint32_t veioid)
{
    switch (relcomando) {
    case COMANDO_POSICOES:
        // The only route that does not pass the vehicle on.
        cmdRelatorioPosicoes();
        break;
    case COMANDO_GRUPOS_PONTO:
        emit getLayoutGruposPontoAtual(this, veioid);
        break;
    case COMANDO_MOTORISTAS:
        emit getMotoristasEmbarcados(this, veioid);
        break;
    default:
        emit executarComando(this, relcomando, veioid);
        break;
    }
}

// Makes the input of one descriptor into *entrada (none for an unknown kind); false when a
// driver box found no driver, and the dialog must not open.
bool tabelaMonitor::criarEntradaRelatorio(JanelaRelatorio &janela, int tipo, int linha, int coluna,
                                          const QString &primeiro, const QString &segundo,
                                          const QString &terceiro, QWidget **entrada)
{
    QDialog *dialogo = janela.dialogo;
    // Hides labels and number boxes only; valoresEntrada does not look at visibility, so hidden
    // numbers keep their place in the request.
    const bool oculto = janela.reloid == RelOculto14 || janela.reloid == RelOculto16;
    // The date and time inputs take their starting point from conf rather than from the computer's
    // clock directly.
    const QDateTime agora = conf->getDataHoraAtual();
    QWidget *w = nullptr;
    bool largura = false;
    switch (tipo) {
    case TipoEspaco:
        w = new QWidget(dialogo);
        break;
    case TipoRotulo: {
        // The server's text: shown as it reads, and bounded before it is laid out.
        auto *rotulo = new QLabel(dialogo);
        rotulo->setTextFormat(Qt::PlainText);
        // The catalogue text serves as the translation key: a label listed in ROTULOS_CATALOGO can
        // be translated, and one without a translation comes back unchanged.
        rotulo->setText(textoSimples(tr(primeiro.toUtf8().constData())));
        rotulo->setVisible(!oculto);
        w = rotulo;
        break;
    }
    case TipoNumero: {
        auto *numero = new QSpinBox(dialogo);
        const int minimo = primeiro.toInt();
        const int maximo = segundo.toInt();
        numero->setRange(minimo, maximo);
        // A throwaway descriptor, because valorInicialNumero reads nothing but its third field.
        Descritor d;
        d.terceiro = terceiro;
        // The spin box clamps the value to the range set above, so the range has to be set first.
        numero->setValue(valorInicialNumero(d, minimo, maximo));
        numero->setVisible(!oculto);
        w = numero;
        break;
    }
    case TipoTexto:
        w = new QTextEdit(tr(primeiro.toUtf8().constData()), dialogo);
        break;
    case TipoData: {
        auto *data = new QDateEdit(dialogo);
        data->setDisplayFormat(QStringLiteral("dd/MM/yy"));
        // Report 50 starts with the last seven days and a calendar; other reports start each date
        // a month back.
        if (janela.reloid == RelJornada50) {
            data->setCalendarPopup(true);
            // The counter is set once and not raised again here, so each date after the first
            // starts today.
            if (janela.contadorDatas == 0) {
                data->setDate(agora.date().addDays(-7));
                janela.contadorDatas = 1;
            } else {
                data->setDate(agora.date());
            }
        } else {
            data->setCalendarPopup(false);
            data->setDate(agora.date().addMonths(-1));
        }
        w = data;
        break;
    }
    case TipoHora: {
        auto *hora = new QTimeEdit(dialogo);
        const QTime inicio = QTime::fromString(primeiro, QStringLiteral("hh:mm:ss"));
        // The descriptor's time is used only if it is readable and not in the future. At 09:30,
        // "06:00:00" is kept while "18:00:00" is replaced by 09:30.
        const bool usarAgora
            = primeiro.trimmed().isEmpty() || !inicio.isValid() || inicio > agora.time();
        hora->setTime(usarAgora ? agora.time() : inicio);
        w = hora;
        break;
    }
    case TipoDataHora: {
        auto *dataHora = new QDateTimeEdit(dialogo);
        dataHora->setDisplayFormat(QStringLiteral("dd/MM/yy hh:mm"));
        dataHora->setCalendarPopup(true);
        // Only the second date-time starts at the present; the first, and any after the second,
        // start seven days back.
        dataHora->setDateTime(janela.contadorDatas == 1 ? agora : agora.addDays(-7));
        ++janela.contadorDatas;
        w = dataHora;
        break;
    }
    case TipoCombo:
        // No combo box means its data could not be offered yet; returning false makes the caller
        // warn the operator instead of opening the dialog.
        w = novoCombo(primeiro.toInt(), dialogo);
        if (!w)
            return false;
        break;
    case TipoLista:
        w = novoList(primeiro.toInt(), dialogo);
        // The position, not the content, marks this list: the one at row 3, column 1 gets the
        // extra height and becomes listaMotoristas, so moving it in the definition changes that.
        if (linha == 3 && coluna == 1) {
            w->setMinimumHeight(ALTURA_LISTA_MOTORISTAS);
            listaMotoristas = static_cast<QListWidget *>(w);
        }
        break;
    case TipoGruposVeiculos: {
        const int maximo = segundo.toInt();
        auto *seletor
            = new FrmRelGruposVeiculos(dialogo, conf, maximo == 0 ? SELECAO_PADRAO : maximo);
        // Connected before the two requests below are emitted, so an answer cannot arrive before
        // the selector listens.
        connect(conf, &cliConf::getLoginsOk, seletor, &FrmRelGruposVeiculos::getLoginsOk);
        connect(conf, &cliConf::carregarGrupoVeiculosOk, seletor,
                &FrmRelGruposVeiculos::carregarGrupoVeiculosOk);
        // A column span of -1 stretches the selector to the grid's right edge.
        janela.grade->addWidget(seletor, linha, coluna, 1, -1);
        emit conf->getLogins(this);
        emit conf->carregarGrupoVeiculos(this, 1);
        *entrada = seletor;
        // Returns here because the selector is already in the grid; the shared placement below
        // would add it again.
        return true;
    }
    case TipoEmbarqueRotograma: {
        auto *painel = new frmRelEmbarqueRotograma(dialogo, conf);
        // Both directions are wired before montarJanela runs, so a layout request made while the
        // panel builds itself would already reach the grid.
        connect(painel, &frmRelEmbarqueRotograma::getLayoutRotograma, this,
                &tabelaMonitor::cmdGetLayoutRotograma);
        connect(this, &tabelaMonitor::getLayoutRotogramaOK, painel,
                &frmRelEmbarqueRotograma::getLayoutRotogramaOk);
        painel->montarJanela();
        w = painel;
        largura = true;
        break;
    }
    case TipoAlteracoesRotograma: {
        auto *painel = new frmRelAlteracoes(dialogo, conf);
        painel->montarJanela();
        w = painel;
        largura = true;
        break;
    }
    case TipoFiltroMotorista: {
        QLineEdit *filtro = novoLine(dialogo);
        filtro->setFixedHeight(ALTURA_FILTRO);
        // The filter works live: each edit goes to the grid's slot.
        connect(filtro, &QLineEdit::textChanged, this, &tabelaMonitor::motorista_textChanged);
        w = filtro;
        break;
    }
    default:
        *entrada = nullptr;
        // Success with no input: the caller skips this descriptor and still opens the dialog.
        return true;
    }
    // The wide panels stretch to the right edge, while the other inputs take a single cell.
    if (largura)
        janela.grade->addWidget(w, linha, coluna, 1, -1);
    else
        janela.grade->addWidget(w, linha, coluna);
    *entrada = w;
    return true;
}

// Creates what shares the format row. The adjustments box is made here for four reports, but only
// report 43 places it at this point; the others do so in criarControlesDepoisDoFormato.
void tabelaMonitor::criarControlesAntesDoFormato(JanelaRelatorio &janela)
{
    const bool mostrarAjustes
        = !conf->isLoginGerenciadora()
          && em(int(janela.reloid), {RelJornada43, RelJornada47, RelJornada48, RelJornada50});
    if (mostrarAjustes) {
        janela.ajustes = new QCheckBox(tr("Gerar com ajustes"), janela.dialogo);
        janela.ajustes->setObjectName(QStringLiteral("cbAjustes"));
        // Stays hidden until it is put into the grid, since a child outside the layout would be
        // drawn at the dialog's corner.
        janela.ajustes->setVisible(false);
    }
    if (janela.reloid == RelJornada43 && janela.ajustes) {
        janela.grade->addWidget(janela.ajustes, janela.ultimaLinha + 1, 3);
        janela.ajustes->setVisible(true);
    }
    if (janela.reloid == RelComandos15) {
        auto *rotulo = new QLabel(tr("Comando"), janela.dialogo);
        // The list depends on the vehicle the dialog was opened for, and a vehicle id of 0 gives
        // the list for a default dadosVeiculo.
        janela.comando = filtroComandos(janela.veioid, janela.dialogo);
        janela.grade->addWidget(rotulo, janela.ultimaLinha + 1, 2);
        janela.grade->addWidget(janela.comando, janela.ultimaLinha + 1, 3);
    }
}

// Offers only the commands that suit the vehicle's model, class and satellite value. Each item
// carries the command code, which valoresRelatorio sends.
QComboBox *tabelaMonitor::filtroComandos(uint32_t veioid, QWidget *pai)
{
    const dadosVeiculo v = veioid != 0 ? conf->getVeiculo(veioid) : dadosVeiculo();
    const int m = v.getEquipModelo();
    const int c = v.getEquipClasse();
    const int s = v.getSatelital();
    const bool p = em(m, {1, 8, 13, 15, 18, 22});
    // Covers each model in p, and adds model 10, model 0 unless its class is 24, and models 6, 12
    // and 14 when their class is 34.
    const bool a = em(m, {1, 8, 10, 13, 15, 18, 22}) || (m == 0 && c != 24)
                   || (em(m, {6, 12, 14}) && c == 34);
    const bool velocidade = a && p && !em(c, {107, 108});
    // Models 15 and 18 get the minimum-speed entries but not the maximum-speed ones.
    const bool velocidadeMaxima = velocidade && !em(m, {15, 18});
    // What is left of a without p and model 10: model 0, and models 6, 12 and 14 with class 34.
    const bool outros = a && !p && m != 10;
    const bool reset = p && !em(c, {107, 108, 116, 117});
    auto *caixa = new QComboBox(pai);
    caixa->setObjectName(QStringLiteral("cbComando"));
    const auto incluir = [&](bool condicao, const QString &texto, int codigo) {
        if (condicao)
            caixa->addItem(texto, codigo);
    };
    // Code 0 stands for no particular command, the same value valoresRelatorio sends when there is
    // no command box.
    incluir(true, tr("Todos"), 0);
    incluir(m != 24, tr("Inibção e Desinibição de Sensores"), 107);
    incluir(m != 24, tr("Inibção e Desinibição de Atuadores"), 9);
    incluir(true, tr("Notas e Descrições"), 114);
    incluir(a, tr("Bloqueio"), 2);
    incluir(a, tr("Desbloqueio"), 3);
    incluir(a, tr("Fim de Operação"), 51);
    incluir(a, tr("Início de Operação"), 50);
    incluir(a, tr("Saídas do Modo seguro"), 215);
    incluir(a, tr("Entradas do Modo seguro"), 214);
    incluir(a, tr("Texto livre"), 11);
    incluir(a && m != 10, tr("Tempo de envio de posições"), 12);
    incluir(a && m != 10 && m != 0, tr("Tempo de envio de posições ign desligada"), 154);
    incluir(velocidade, tr("Velocidade mínima"), 211);
    incluir(velocidade, tr("Tempo de análise de velocidade mínima"), 212);
    incluir(velocidadeMaxima, tr("Velocidade máxima"), 208);
    incluir(velocidadeMaxima, tr("Tempo de análise de velocidade máxima"), 209);
    // Same text as the entry with code 208, but the two cannot appear together: velocidadeMaxima
    // needs p and outros needs its opposite.
    incluir(outros, tr("Velocidade máxima"), 74);
    incluir(outros, tr("Tempo parado"), 72);
    incluir(em(m, {0, 6, 12, 14}), tr("Ativar análise de referência"), 76);
    incluir(em(m, {0, 6, 12, 14}), tr("Desativar análise de referência"), 77);
    incluir(m != 24, tr("Disparo de áudio QZT"), 213);
    incluir(true, tr("Ajuste de Horímetro"), 156);
    incluir(true, tr("Ajuste de Odômetro"), 157);
    incluir(em(m, {1, 8, 13, 22}), tr("Ajuste de Fuso Horário"), 159);
    incluir(m == 10, tr("Ajuste de Fuso Horário"), 359);
    incluir(s != 0 && c != 130, tr("Intervalo de Posições Satelital"), 109);
    incluir(p, tr("Senha de Coação"), 225);
    incluir(reset, tr("Reset Alarme Limpando o Perfil de Segurança"), 223);
    incluir(reset, tr("Reset Alarme Mantendo Perfil de Segurança"), 224);
    // An else-if chain, so only the first matching arm adds entries. Model 14 with class 177 gets
    // just the interval entry, while with class 41 it gets four.
    if (!p) {
        if ((em(m, {6, 14}) && em(c, {177, 179}))
            || (em(m, {19, 23, 25}) && em(c, {177, 179, 180}))) {
            incluir(true, tr("Tempo de envio de posições"), 12);
        } else if (em(c, {41, 47}) && em(m, {3, 6, 12, 14})) {
            incluir(true, tr("Bloqueio"), 2);
            incluir(true, tr("Fim de Operação"), 51);
            incluir(true, tr("Início de Operação"), 50);
            incluir(true, tr("Tempo de envio de posições"), 12);
        } else if (c == 103 || em(c, {106, 162})) {
            incluir(true, tr("Fim de Operação"), 51);
            incluir(true, tr("Início de Operação"), 50);
        } else if (em(m, {20, 26})) {
            incluir(true, tr("Ajuste de Odômetro"), 157);
            incluir(true, tr("Fim de Operação"), 51);
            incluir(true, tr("Início de Operação"), 50);
        }
    }
    // Sorts by the displayed, translated text, so a row number says nothing about the command;
    // readers must use the item's data.
    caixa->model()->sort(0);
    return caixa;
}

// Adds each report's own groups below the format row and then moves ultimaLinha down, because the
// caller places the buttons from it.
void tabelaMonitor::criarControlesDepoisDoFormato(JanelaRelatorio &janela)
{
    QDialog *dialogo = janela.dialogo;
    const auto caixa = [dialogo](const QString &texto) { return new QCheckBox(texto, dialogo); };
    const auto grupoOpcional = [&](bool comAssinatura) {
        auto *grupo = new QGroupBox(tr("Informações Opcionais"), dialogo);
        QList<QCheckBox *> caixas;
        if (comAssinatura) {
            janela.assinatura = caixa(tr("Assinatura Obrigatória"));
            // The signature box is the only one in this group that starts ticked.
            janela.assinatura->setChecked(true);
            janela.assinatura->setToolTip(
                tr("Ao manter essa opção marcada, será disponibilizado um campo de assinatura "
                   "para os motoristas nos relatórios de jornada."));
            caixas.append(janela.assinatura);
        }
        janela.razaoSocial = caixa(tr("Razão Social"));
        janela.cpfMotorista = caixa(tr("CPF Motorista"));
        caixas << janela.razaoSocial << janela.cpfMotorista;
        auto *linha = linhaDeCaixas(caixas);
        grupo->setLayout(linha);
        // Counted from the unmoved last row, so the group must be placed before the switch
        // increases ultimaLinha.
        janela.grade->addWidget(grupo, janela.ultimaLinha + 2, 0, 1, 4);
    };
    const auto colocarAjustes = [&] {
        // The box is missing when the login is a gerenciadora one; the report then opens without
        // it.
        if (janela.ajustes) {
            janela.grade->addWidget(janela.ajustes, janela.ultimaLinha + 1, 3);
            janela.ajustes->setVisible(true);
        }
    };
    switch (janela.reloid) {
    case RelJornada43:
    case RelJornada45:
        // No signature box here, so janela.assinatura stays null. One extra row is enough to put
        // the buttons directly below this group.
        grupoOpcional(false);
        janela.ultimaLinha += 1;
        break;
    case RelJornada47:
        colocarAjustes();
        grupoOpcional(true);
        criarParametrizacao(janela, false);
        // The parametrization group spans rows +4 to +9, and the buttons, at two rows below the
        // moved last row, end up at +10.
        janela.ultimaLinha += 8;
        break;
    case RelJornada48:
        colocarAjustes();
        grupoOpcional(true);
        criarParametrizacao(janela, true);
        criarColunasOpcionais(janela);
        janela.ultimaLinha += LINHA_COLUNAS_OPCIONAIS;
        break;
    case RelJornada50:
        colocarAjustes();
        // Report 50 has no optional-information group, and its request carries none of those
        // values.
        criarParametrizacao(janela, false);
        janela.ultimaLinha += 8;
        break;
    default:
        break;
    }
}

// Builds the holiday table choice and the weekly hours table, with space below them for report 48.
// The chosen values are read later by valoresRelatorio through janela.
void tabelaMonitor::criarParametrizacao(JanelaRelatorio &janela, bool espacoAbaixo)
{
    QDialog *dialogo = janela.dialogo;
    auto *grupo = new QGroupBox(tr("Parametrização"), dialogo);
    auto *coluna = new QVBoxLayout(grupo);
    coluna->addWidget(new QLabel(tr("Tabela de Feriados"), grupo));
    janela.feriados = new QComboBox(grupo);
    janela.feriados->setObjectName(QStringLiteral("cbFeriados"));
    // Key 0 means holidays are not considered; valoresRelatorio sends the same 0 when there is no
    // holiday box.
    janela.feriados->addItem(tr("Não considerar feriados"), 0);
    const QMap<int, QString> feriados = conf->getGruposFeriado();
    for (auto it = feriados.cbegin(); it != feriados.cend(); ++it)
        janela.feriados->addItem(it.value(), it.key());
    coluna->addWidget(janela.feriados);
    coluna->addWidget(new QLabel(tr("Jornada de Trabalho Semanal"), grupo));

    auto *tabela = new QTableWidget(1, DIAS_SEMANA + 1, grupo);
    tabela->setObjectName(QStringLiteral("tbJornada"));
    tabela->setFixedHeight(ALTURA_JORNADA);
    tabela->setFixedWidth(LARGURA_JORNADA);
    tabela->verticalHeader()->setVisible(false);
    tabela->setHorizontalHeaderLabels({tr("Segunda"), tr("Terça"), tr("Quarta"), tr("Quinta"),
                                       tr("Sexta"), tr("Sábado"), tr("Domingo"),
                                       tr("Total de Horas")});
    const QString diaUtil
        = QTime(0, 0).addSecs(SEGUNDOS_JORNADA_DIARIA).toString(QStringLiteral("hh:mm"));
    // Five days of 08:48, Saturday at zero, Sunday as rest, and the matching total of 44:00. "DSR"
    // is not only a label: valoresRelatorio turns it into null.
    const QString textos[] = {diaUtil,
                              diaUtil,
                              diaUtil,
                              diaUtil,
                              diaUtil,
                              QStringLiteral("00:00"),
                              QStringLiteral("DSR"),
                              QString::asprintf("%d:%.2d", HORAS_JORNADA_SEMANAL, 0)};
    // Filled before the itemChanged connection is made, so the initial texts and the flag change
    // below do not trigger the slot.
    for (int c = 0; c <= COLUNA_TOTAL; ++c)
        tabela->setItem(0, c, new QTableWidgetItem(textos[c]));
    QTableWidgetItem *total = tabela->item(0, COLUNA_TOTAL);
    // The operator can edit the days but not the total.
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    connect(tabela, &QTableWidget::itemChanged, this, &tabelaMonitor::on_tbJornada_itemChanged);
    // Kept as a member besides janela.jornada because the slot has no access to the dialog's
    // structure.
    tbJornada = tabela;
    janela.jornada = tabela;
    coluna->addWidget(tabela);
    coluna->addStretch();
    if (espacoAbaixo)
        coluna->addSpacing(ESPACO_PARAMETRIZACAO);
    janela.grade->addWidget(grupo, janela.ultimaLinha + 4, 0, 6, 4);
}

// Builds the thirteen optional-column boxes of report 48 and three buttons that change them all at
// once.
void tabelaMonitor::criarColunasOpcionais(JanelaRelatorio &janela)
{
    QDialog *dialogo = janela.dialogo;
    auto *grupo = new QGroupBox(tr("Colunas opcionais do relatório"), dialogo);
    auto *coluna = new QVBoxLayout(grupo);
    const QString primeira[] = {tr("Espera Total"),
                                tr("Hora Noturna"),
                                tr("Horas trabalhadas na semana"),
                                tr("Hora Noturna Reduzida"),
                                tr("Horas Dirigidas Semanal"),
                                tr("Troca de Turno")};
    const QString segunda[]
        = {tr("Descanso Semanal"),       tr("Total Descanso"),        tr("Descanso Dia Anterior"),
           tr("Feriados e DSR Noturno"), tr("Refeição Não Apontada"), tr("Extra Diurna"),
           tr("Extra Noturna")};
    QList<QCheckBox *> linha1;
    QList<QCheckBox *> linha2;
    for (const QString &texto : primeira)
        linha1.append(new QCheckBox(texto, grupo));
    for (const QString &texto : segunda)
        linha2.append(new QCheckBox(texto, grupo));
    // Fixes the index each box has in the request. Reordering or inserting a text above shifts the
    // values sent unless valoresRelatorio is changed with it.
    janela.colunas = linha1 + linha2;
    coluna->addLayout(linhaDeCaixas(linha1));
    coluna->addLayout(linhaDeCaixas(linha2));

    auto *botoes = new QHBoxLayout;
    const QList<QCheckBox *> caixas = janela.colunas;
    const struct
    {
        QString texto;
        // Maps a box's present state to its new one, so the same click handler serves all three
        // buttons.
        std::function<bool(bool)> estado;
    } acoes[] = {{tr("Marcar Todos"), [](bool) { return true; }},
                 {tr("Desmarcar Todos"), [](bool) { return false; }},
                 {tr("Inverter Selecao"), [](bool marcada) { return !marcada; }}};
    for (const auto &acao : acoes) {
        auto *botao = new QPushButton(acao.texto, grupo);
        // Copied for the handler, because the array of actions is gone by the time a button can be
        // clicked.
        const auto estado = acao.estado;
        connect(botao, &QPushButton::clicked, botao, [caixas, estado] {
            for (QCheckBox *c : caixas)
                c->setChecked(estado(c->isChecked()));
        });
        botoes->addWidget(botao);
    }
    botoes->addStretch();
    coluna->addLayout(botoes);
    // A fixed row, unlike the other groups, so descriptors and the parametrization group must end
    // above row 20.
    janela.grade->addWidget(grupo, LINHA_COLUNAS_OPCIONAIS, 0, 2, 4);
}

// Puts the descriptor inputs first, in order, then the report's own controls. The server gets
// plain positions, so the order is part of the protocol. *tipos receives one 's' per value: five
// values give "sssss".
QStringList tabelaMonitor::valoresRelatorio(const JanelaRelatorio &janela, QString *tipos)
{
    QStringList valores;
    for (int i = 0; i < janela.entradas.size(); ++i)
        valores += valoresEntrada(janela.tipos.at(i), janela.entradas.at(i));

    // Joins the seven days and leaves the total out. The starting table gives
    // {08:48,08:48,08:48,08:48,08:48,00:00,null}.
    const auto semana = [&] {
        QStringList dias;
        for (int c = 0; c < DIAS_SEMANA; ++c) {
            const QTableWidgetItem *item = janela.jornada ? janela.jornada->item(0, c) : nullptr;
            const QString texto = item ? item->text() : QString();
            // Any text containing DSR, in upper or lower case, counts as a rest day.
            dias.append(texto.toUpper().contains(QLatin1String("DSR")) ? QStringLiteral("null")
                                                                       : texto);
        }
        return QLatin1Char('{') + dias.join(QLatin1Char(',')) + QLatin1Char('}');
    };
    const auto feriado = [&] {
        return janela.feriados ? janela.feriados->currentData().toString() : QStringLiteral("0");
    };
    // The server reads these two in the other order; a definition with fewer values has
    // nothing to exchange.
    const auto trocar = [&] {
        // Exchanges the third and fourth values; it has to run before the report's own values are
        // appended.
        if (valores.size() >= 4)
            valores.swapItemsAt(2, 3);
    };
    const auto caixa = [](const QCheckBox *c) { return textoCaixa(c); };
    // An index outside the list gives a null box, which textoCaixa reads as "false".
    const auto coluna = [&](int i) { return caixa(janela.colunas.value(i)); };

    switch (janela.reloid) {
    case RelComandos15:
        valores << (janela.comando ? janela.comando->currentData().toString()
                                   : QStringLiteral("0"));
        break;
    case RelJornada43:
        // Without the adjustments box its value is left out, not sent as "false", so the request
        // is one value shorter.
        if (janela.ajustes)
            valores << caixa(janela.ajustes);
        valores << caixa(janela.razaoSocial) << caixa(janela.cpfMotorista);
        break;
    case RelJornada45:
        valores << caixa(janela.razaoSocial) << caixa(janela.cpfMotorista);
        break;
    case RelJornada47:
        trocar();
        // The box also decides about the rest: without it, report 47 sends only the descriptor
        // inputs.
        if (janela.ajustes)
            valores << caixa(janela.ajustes) << feriado() << semana() << caixa(janela.assinatura)
                    << caixa(janela.razaoSocial) << caixa(janela.cpfMotorista);
        break;
    case RelJornada48:
        trocar();
        if (janela.ajustes) {
            valores << caixa(janela.ajustes) << feriado() << semana();
            for (int i = 0; i < 6; ++i)
                valores << coluna(i);
            // A constant "false" sits between columns 5 and 6, and the signature between columns 8
            // and 9, so the boxes are not one unbroken run in the request. With the adjustments
            // box, twenty values follow the inputs.
            valores << QStringLiteral("false") << coluna(6) << coluna(7) << coluna(8)
                    << caixa(janela.assinatura) << coluna(9) << coluna(10) << coluna(11)
                    << coluna(12) << caixa(janela.razaoSocial) << caixa(janela.cpfMotorista);
        }
        break;
    case RelJornada50:
        // Same rule as report 47, but only adjustments, holidays and the week are added.
        if (janela.ajustes)
            valores << caixa(janela.ajustes) << feriado() << semana();
        break;
    default:
        break;
    }
    *tipos = QString(valores.size(), QLatin1Char('s'));
    return valores;
}

// The casts are unchecked and rely on tipo being the kind that created the widget. An input yields
// from zero to three values, so an index in the request need not match an index in entradas.
QStringList tabelaMonitor::valoresEntrada(int tipo, QWidget *entrada) const
{
    switch (tipo) {
    case TipoNumero:
        return {QString::number(static_cast<QSpinBox *>(entrada)->value())};
    case TipoTexto:
        return {static_cast<QTextEdit *>(entrada)->toPlainText()};
    case TipoData:
        // Sent as a plain date without conversion, unlike the date-time input below, which goes
        // through converterDataHoraParaServidor.
        return {static_cast<QDateEdit *>(entrada)->date().toString(FORMATO_DATA)};
    case TipoHora:
        return {static_cast<QTimeEdit *>(entrada)->time().toString(QStringLiteral("hh:mm:ss"))};
    case TipoDataHora:
        return {conf->converterDataHoraParaServidor(
            static_cast<QDateTimeEdit *>(entrada)->dateTime().toString(FORMATO_DATA_HORA),
            FORMATO_DATA_HORA)};
    case TipoCombo:
        return {static_cast<QComboBox *>(entrada)->currentData().toString()};
    case TipoLista: {
        // With no row picked the list means all of it, as its "Todos" row does.
        const QListWidgetItem *item = static_cast<QListWidget *>(entrada)->currentItem();
        return {QString::number(item ? item->data(Qt::UserRole).toInt() : 0)};
    }
    case TipoGruposVeiculos: {
        const auto *seletor = static_cast<FrmRelGruposVeiculos *>(entrada);
        // Two values, in this order.
        return {seletor->getTipoSelecao(), seletor->getSelecionados()};
    }
    case TipoEmbarqueRotograma: {
        const auto *painel = static_cast<frmRelEmbarqueRotograma *>(entrada);
        // When two dates come first, these land at positions 2 to 4, which is where
        // recusaRelatorio looks for the vehicles and layouts.
        return {painel->getCliente(), painel->getVeiculos(), painel->getLayouts()};
    }
    case TipoAlteracoesRotograma: {
        const auto *painel = static_cast<frmRelAlteracoes *>(entrada);
        return {painel->getCliente(), painel->getTipoRegistro()};
    }
    // Spacers, labels and the driver filter add nothing, so they do not shift the positions of the
    // real inputs.
    default:
        return {};
    }
}

// The reason a request breaks its report's limits, empty when it may go. A check reads only
// the values the request holds.
QString tabelaMonitor::recusaRelatorio(uint32_t reloid, const QStringList &valores) const
{
    const QString dias = tr("Não foi possí\u00ADvel gerar o relatório. \nLimite de dias para "
                            "geração do relatório é 31 dias.");
    if (reloid == RelJornada45 && !valores.isEmpty()) {
        const QDateTime primeiro = QDateTime::fromString(valores.at(0), FORMATO_DATA_HORA);
        // Refuses a start more than six months before the session clock. An unreadable start is
        // not refused here.
        if (primeiro.isValid() && primeiro.addMonths(LIMITE_MESES) < relogioDaSessao(*conf))
            return tr("Não foi possí\u00ADvel gerar o relatório. \nLimite de tempo para geração "
                      "do relatório é 6 meses.");
    }
    if (reloid == RelRotograma49 || reloid == RelRotograma51) {
        // Fifteen parts pass and sixteen are refused.
        if (valores.size() >= 4 && partes(valores.at(3)) > LIMITE_ITENS_ROTOGRAMA)
            return tr("Não foi possí\u00ADvel gerar o relatório. \nLimite de veiculos é 15.");
        if (valores.size() >= 5 && partes(valores.at(4)) > LIMITE_ITENS_ROTOGRAMA)
            return tr("Não foi possí\u00ADvel gerar o relatório. \nLimite de layouts é 15.");
    }
    // Exactly 31 days passes, for example from the 1st of a 31-day month to the 1st of the next.
    // Dates that cannot be read count as 0 days and pass too.
    if (em(int(reloid), {RelPeriodo11, RelPeriodo23, RelJornada47, RelJornada48, RelRotograma49,
                         RelRotograma51, RelPeriodo53})
        && valores.size() >= 2
        && diasEntre(valores.at(0), valores.at(1), FORMATO_DATA_HORA) > LIMITE_DIAS)
        return dias;
    if (reloid == RelJornada50) {
        // Report 50 takes its period from date-only inputs, so it is read with FORMATO_DATA; with
        // the date-time format it would not parse and would count 0 days.
        if (valores.size() >= 2
            && diasEntre(valores.at(0), valores.at(1), FORMATO_DATA) > LIMITE_DIAS)
            return dias;
        // Refused only when both values are "0"; either one alone is enough to let the request go.
        if (valores.size() >= 4 && valores.at(2) == QLatin1String("0")
            && valores.at(3) == QLatin1String("0"))
            return tr(
                "Não foi possí\u00ADvel gerar o relatório. \n Selecione um grupo de motoristas.");
    }
    return QString();
}
