// Family: report and information commands.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QAction>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both report periods are written as text with this pattern and the same pattern is handed to the
// converter so it can read them back, so the two uses must stay equal. It has no seconds: 14:05:59
// goes out as 14:05.
const QString FORMATO_PERIODO = QStringLiteral("yyyy-MM-dd hh:mm");
// Used by ultimosComandos() alone. The day comes first here, so the text cannot be swapped with
// one made by FORMATO_PERIODO.
const QString FORMATO_ULTIMOS_COMANDOS = QStringLiteral("dd/MM/yyyy hh:mm");

// The catalogue report of the last commands, its parameter types, and the HTML format.
constexpr uint32_t RELATORIO_ULTIMOS_COMANDOS = 19;
constexpr uint8_t FORMATO_HTML = 1;

// Start value of the quantity boxes, and also the fixed number of rows that ultimosComandos() and
// ultimasPosicoes() ask for, so a change here reaches both shortcuts.
constexpr int QUANTIDADE_INICIAL = 10;
// The tooltip of the quantity box spells this limit out, so the two change together. It must also
// stay within 65535, since dialogoRelatorio() narrows the quantity to 16 bits.
constexpr int MAX_RELATORIO = 999;
constexpr int MAX_NOTAS = 100;
// Counted in characters of the line edit; its tooltip repeats the number.
constexpr int MAX_INFORMACAO = 500;
constexpr int LARGURA_INFORMACAO = 300;
// Last valid index of both arrays in cmdInserirInformacao(). A seventh kind of information needs a
// new entry in each array and this value raised to 6.
constexpr uint8_t ULTIMO_TIPO_INFORMACAO = 5;

// Travels as a plain int into dialogoRelatorio(), where a value that is neither Posicoes nor
// Mensagens is handled as Operacao.
enum TipoRelatorio { Posicoes, Mensagens, Operacao };

// Builds a date editor owned by the dialog. An invalid valor is allowed and means "no suggestion":
// the editor then keeps Qt's own default, the start of the year 2000.
QDateTimeEdit *editorData(QDialog *dialogo, const QDateTime &valor, const char *nome)
{
    auto *editor = new QDateTimeEdit(dialogo);
    editor->setObjectName(QLatin1String(nome));
    editor->setCalendarPopup(true);
    if (valor.isValid())
        editor->setDateTime(valor);
    return editor;
}

} // namespace

// The "&Ok"/"&Cancelar" row every value dialog of the grid ends with.
QHBoxLayout *tabelaMonitor::linhaOkCancelar(QDialog *dialogo, QPushButton **ok)
{
    auto *btnOk
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), dialogo);
    auto *btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                        tr("&Cancelar"), dialogo);
    // Accept and reject end the dialog's exec(), and the callers send their request only on
    // Accepted.
    QObject::connect(btnOk, &QPushButton::clicked, dialogo, &QDialog::accept);
    QObject::connect(btnCancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    // The row is created without a parent, so the caller has to add it to a layout of the dialog,
    // which then takes ownership.
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(btnOk);
    linha->addWidget(btnCancelar);
    linha->addStretch();
    // The out parameter is optional. Only a caller that has to wire something else to the button,
    // as cmdInserirInformacao() does with the Enter key, passes it.
    if (ok)
        *ok = btnOk;
    return linha;
}

void tabelaMonitor::cmdVerMapa()
{
    VELTO_LOG(SDebug::Metodos, "cmdVerMapa()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(alvo->veioid);
    // The position is read from the session data, not from the text shown in the grid.
    emit verMapa(pos.getLatitude(), pos.getLongitude(), true);
    const QString placa = conf->getVeiculo(alvo->veioid).getPlaca();
    // The plate is copied before the filter changes the visible rows. The grid filters itself
    // first and then announces the same text, so listeners can show the filter that is already in
    // force.
    filtrar(placa);
    emit filtroDefinido(placa);
}

// The three period reports share one dialog. Every period is typed in the session's time zone
// and goes to the server in the server's.
void tabelaMonitor::dialogoRelatorio(int tipo)
{
    // The target is fixed before the dialog opens. exec() keeps processing events, so the current
    // row may change meanwhile, and the report still goes to the vehicle the operator started
    // from.
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    QDialog dialogo(this);
    const QDateTime agora = conf->getDataHoraAtual();
    auto *quantidade = new QSpinBox(&dialogo);
    quantidade->setObjectName(QStringLiteral("spbQuantidade"));
    quantidade->setRange(1, MAX_RELATORIO);
    quantidade->setValue(QUANTIDADE_INICIAL);
    quantidade->setToolTip(tr("Quantidade de 1 a 999"));
    // Only the positions report suggests a start, seven days back: with now at 10 March 14:05 it
    // shows 3 March 14:05. The other two pass an invalid date and leave the start to the operator.
    QDateTimeEdit *inicio
        = editorData(&dialogo, tipo == Posicoes ? agora.addDays(-7) : QDateTime(), "dteInicio");
    QDateTimeEdit *fim = editorData(&dialogo, agora, "dteFim");

    auto *linha = new QHBoxLayout;
    const auto rotulo
        = [&](const QString &texto) { linha->addWidget(new QLabel(texto, &dialogo)); };
    // The same three editors serve all the reports; the branches differ in the title and in the
    // order on the row, with the quantity last for positions and first for the others.
    if (tipo == Posicoes) {
        dialogo.setWindowTitle(tr("Relatório de posições"));
        rotulo(tr("Início"));
        linha->addWidget(inicio);
        rotulo(tr("Fim"));
        linha->addWidget(fim);
        rotulo(tr("Quantidade"));
        linha->addWidget(quantidade);
    } else {
        dialogo.setWindowTitle(tipo == Mensagens ? tr("Relatório de mensagens")
                                                 : tr("Relatório de operação"));
        rotulo(tr("Quantidade"));
        linha->addWidget(quantidade);
        // The soft hyphen is part of the text that tr() looks up, so this label and the plain
        // "Início" are two separate translation entries.
        rotulo(tipo == Mensagens ? tr("Iní\u00AD"
                                      "cio")
                                 : tr("Início"));
        linha->addWidget(inicio);
        rotulo(tr("Fim"));
        linha->addWidget(fim);
    }
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addLayout(linha);
    layout->addLayout(linhaOkCancelar(&dialogo));
    // Cancelling, pressing Escape or closing the window all end here, before any stored report is
    // cleared or any request is sent.
    if (dialogo.exec() != QDialog::Accepted)
        return;

    const QString textoInicio = conf->converterDataHoraParaServidor(
        inicio->dateTime().toString(FORMATO_PERIODO), FORMATO_PERIODO);
    const QString textoFim = conf->converterDataHoraParaServidor(
        fim->dateTime().toString(FORMATO_PERIODO), FORMATO_PERIODO);
    // The spin box keeps the value between 1 and 999, so the narrowing loses nothing.
    const auto n = uint16_t(quantidade->value());
    switch (tipo) {
    case Posicoes:
        // The stored positions are cleared before the signal goes out. A directly connected
        // receiver runs inside the emit, so clearing afterwards could wipe what the new request
        // brought.
        conf->limparRelatorioPosicoes();
        emit relatorioPosicoes(this, alvo->veioid, textoInicio, textoFim, n);
        break;
    case Mensagens:
        emit relatorioMensagens(this, alvo->veioid, textoInicio, textoFim, n);
        break;
    default:
        emit relatorioOperacao(this, alvo->veioid, textoInicio, textoFim, n);
        break;
    }
}

void tabelaMonitor::cmdRelatorioPosicoes()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioPosicoes()\n");
    dialogoRelatorio(Posicoes);
}

void tabelaMonitor::cmdRelatorioMensagens()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioMensagens()\n");
    dialogoRelatorio(Mensagens);
}

void tabelaMonitor::cmdRelatorioOperacao()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioOperacao()\n");
    dialogoRelatorio(Operacao);
}

void tabelaMonitor::cmdGetNotas()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetNotas()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    QDialog dialogo(this);
    auto *quantidade = new QSpinBox(&dialogo);
    quantidade->setObjectName(QStringLiteral("spbQuantidade"));
    quantidade->setRange(1, MAX_NOTAS);
    quantidade->setValue(QUANTIDADE_INICIAL);
    quantidade->setToolTip(tr("Máximo de 100 notas"));
    // The quantity and the buttons share one horizontal line, unlike the other dialogs, which put
    // the buttons on a row below.
    auto *linha = new QHBoxLayout(&dialogo);
    linha->addWidget(new QLabel(tr("Quantidade"), &dialogo));
    linha->addWidget(quantidade);
    linha->addLayout(linhaOkCancelar(&dialogo));
    if (dialogo.exec() == QDialog::Accepted)
        emit getNotas(this, alvo->veioid, uint32_t(quantidade->value()));
}

void tabelaMonitor::cmdGetLayoutAtual()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutAtual()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    // The message terminal is recognised on the first port only.
    constexpr uint8_t TERMINAL_MENSAGEM = 238;
    if (conf->getVeiculo(alvo->veioid).getSerial0() == TERMINAL_MENSAGEM)
        emit getLayoutVLQRAtual(this, alvo->veioid);
    else
        emit getLayoutAtual(this, alvo->veioid);
}

void tabelaMonitor::cmdGetLayoutAtualPWX7()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutAtualPWX7()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getLayoutAtualPWX7(this, alvo->veioid);
}

void tabelaMonitor::cmdGetLayoutAtualAvl()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutAtualAvl()\n");
    const auto alvo = alvoLinhaAtual();
    // The target is tested first because the vehicle lookup needs its id. A vehicle whose
    // satellite field is 0 gets no request and the operator sees no message.
    if (alvo && conf->getVeiculo(alvo->veioid).getSatelital() != 0)
        emit getLayoutAtualAvl(this, alvo->veioid);
}

void tabelaMonitor::cmdLast()
{
    VELTO_LOG(SDebug::Metodos, "cmdLast()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit last(this, alvo->veioid);
}

void tabelaMonitor::cmdRelatorioLoginOnline()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioLoginOnline()\n");
    // The one report here that concerns no vehicle, so it works with no current row.
    emit relatorioLoginOnline(this);
}

void tabelaMonitor::cmdGetGrupoAtual()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetGrupoAtual()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getGrupoAtual(this, alvo->veioid);
}

void tabelaMonitor::cmdGetAcaoEmbarcadaAtual()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetAcaoEmbarcadaAtual()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getAcaoEmbarcadaAtual(this, alvo->veioid);
}

void tabelaMonitor::ultimosComandos()
{
    VELTO_LOG(SDebug::Metodos, "ultimosComandos()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const QDateTime agora = conf->getDataHoraAtual();
    // Start, end and row count, in the order the report expects. addMonths() falls back to the
    // last day of a shorter month: from 31 May the start is 28 February, or 29 in a leap year.
    const QStringList valores{
        conf->converterDataHoraParaServidor(agora.addMonths(-3).toString(FORMATO_ULTIMOS_COMANDOS),
                                            FORMATO_ULTIMOS_COMANDOS),
        conf->converterDataHoraParaServidor(agora.toString(FORMATO_ULTIMOS_COMANDOS),
                                            FORMATO_ULTIMOS_COMANDOS),
        QString::number(QUANTIDADE_INICIAL)};
    // "sss" carries one letter for each entry of valores, so the two must keep the same length.
    // Nothing is sent yet: the parameters are stored, and reportOk() sends them once a connection
    // is handed over.
    reportGetRelatorio(RELATORIO_ULTIMOS_COMANDOS, alvo->veioid, QStringLiteral("sss"), valores,
                       FORMATO_HTML);
}

void tabelaMonitor::ultimasPosicoes()
{
    VELTO_LOG(SDebug::Metodos, "ultimasPosicoes()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const QDateTime agora = conf->getDataHoraAtual();
    conf->limparRelatorioPosicoes();
    // Same signal as the positions dialog, with the answers filled in: the last three months and
    // at most ten rows.
    emit relatorioPosicoes(
        this, alvo->veioid,
        conf->converterDataHoraParaServidor(agora.addMonths(-3).toString(FORMATO_PERIODO),
                                            FORMATO_PERIODO),
        conf->converterDataHoraParaServidor(agora.toString(FORMATO_PERIODO), FORMATO_PERIODO),
        QUANTIDADE_INICIAL);
}

void tabelaMonitor::cmdInserirInformacao(uint8_t tipo)
{
    VELTO_LOG(SDebug::Metodos, "cmdInserirInformacao()\n");
    // Indexed by tipo in parallel with titulos, so the order of both must match the numbers that
    // the cmdInserir slots pass.
    static const Coluna COLUNAS[]
        = {ColNota1, ColNota2, ColDescricao1, ColDescricao2, ColFrota, ColGrupo};
    // Built on each call, not static, so that tr() follows the language in use at that moment.
    const QString titulos[]
        = {tr("Inserir nota 1"),      tr("Inserir nota 2"), tr("Inserir descrição 1"),
           tr("Inserir descrição 2"), tr("Inserir frota"),  tr("Inserir grupo")};
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    QDialog dialogo(this);
    dialogo.setMinimumWidth(LARGURA_INFORMACAO);
    auto *texto = new QLineEdit(&dialogo);
    texto->setObjectName(QStringLiteral("txtTexto"));
    texto->setMaxLength(MAX_INFORMACAO);
    texto->setToolTip(tr("Máximo de 500 caracteres"));
    // Guards both array accesses. A larger tipo still opens the dialog, but with no title and an
    // empty text, and is sent on unchanged.
    if (tipo <= ULTIMO_TIPO_INFORMACAO) {
        dialogo.setWindowTitle(titulos[tipo]);
        // Starts from what the cell shows, with line breaks and repeated blanks reduced to single
        // spaces: "a  b", a line break and "c" become "a b c". The length limit is already set, so
        // a longer cell text is cut to 500.
        texto->setText(textoCelula(alvo->veioid, COLUNAS[tipo]).simplified());
    }
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tr("Texto: "), &dialogo));
    linha->addWidget(texto);
    QPushButton *ok = nullptr;
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addLayout(linha);
    layout->addLayout(linhaOkCancelar(&dialogo, &ok));
    // Has to follow linhaOkCancelar(), which fills ok; until then the pointer is null.
    connect(texto, &QLineEdit::returnPressed, ok, &QPushButton::click);
    // Only the ends are trimmed here. An emptied field is still sent, as an empty text.
    if (dialogo.exec() == QDialog::Accepted)
        emit inserirInformacao(this, alvo->veioid, tipo, texto->text().trimmed());
}

void tabelaMonitor::cmdInserirNota1()
{
    // The numbers 0 to 5 in these six slots are the tipo sent to the server side and also the
    // index of column and title, so they cannot be reordered on their own.
    cmdInserirInformacao(0);
}

void tabelaMonitor::cmdInserirNota2()
{
    cmdInserirInformacao(1);
}

void tabelaMonitor::cmdInserirDescr1()
{
    cmdInserirInformacao(2);
}

void tabelaMonitor::cmdInserirDescr2()
{
    cmdInserirInformacao(3);
}

void tabelaMonitor::cmdInserirFrota()
{
    cmdInserirInformacao(4);
}

void tabelaMonitor::cmdInserirGrupo()
{
    cmdInserirInformacao(5);
}

void tabelaMonitor::cmdGetLayoutAtualKb70()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutAtualKb70()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getLayoutAtualKb70(this, alvo->veioid);
}

void tabelaMonitor::cmdRelatorioImagens()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioImagens()\n");
    // Unlike the neighbouring requests, this signal carries only the vehicle and not the grid as
    // requester.
    if (const auto alvo = alvoLinhaAtual())
        emit getRelatorioImagens(alvo->veioid);
}

void tabelaMonitor::cmdRelatorioAcaoEmbarcadaQzt()
{
    VELTO_LOG(SDebug::Metodos, "cmdRelatorioAcaoEmbarcadaQzt()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getLayoutAcaoEmbarcadaAtualKRV410(this, alvo->veioid);
}

void tabelaMonitor::cmdGetLayoutRotograma(QObject *solicitante, int32_t primeiro, int32_t segundo)
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutRotograma()\n");
    // The requester is passed through as received, not replaced by the grid, and no current row is
    // needed.
    emit getLayoutRotograma(solicitante, primeiro, segundo);
}

void tabelaMonitor::cmdGetLayoutRotogramaAlteracao(QObject *solicitante, int32_t primeiro,
                                                   int32_t segundo)
{
    VELTO_LOG(SDebug::Metodos, "cmdGetLayoutRotogramaAlteracao()\n");
    // Emits the same signal as cmdGetLayoutRotograma(); the two slots differ only in the line they
    // log.
    emit getLayoutRotograma(solicitante, primeiro, segundo);
}

void tabelaMonitor::cmdGetLayoutRotogramaOK(MapIntStr &mapa)
{
    emit getLayoutRotogramaOK(mapa);
}
