// Main window: the current terminal layouts of a vehicle shown from the server's answers.
#include "principal/frmmain.h"

#include "areas/frmrelatorioacaoembarcadaqzt.h"
#include "comum/comando.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "monitor/tabelamonitor.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "teclado/frmenviarformulariokb70.h"
#include "teclado/frmenviarformulariovlqr.h"
#include "teclado/frmlayoutatualpwx7.h"
#include "teclado/frmlayoutembarcado.h"
#include "widgets/textosimples.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// Runs a modal window of the KB70 road while the flag tells the answer slots that one is
// open; the flag goes back to what it was when the window closes.
class ExecucaoKb70
{
public:
    // Remembers the flag's value before raising it, so a guard opened inside another one leaves
    // the flag raised when it closes.
    explicit ExecucaoKb70(bool &emExecucao)
        : m_flag(emExecucao)
        , m_antes(emExecucao)
    {
        m_flag = true;
    }
    // Runs on every way out of the scope, so an early return cannot leave the flag raised and the
    // answer slots refusing for good.
    ~ExecucaoKb70() { m_flag = m_antes; }

private:
    // A reference to the caller's flag, which must outlive the guard.
    bool &m_flag;
    bool m_antes;
};

// One row of a VLQR layout: "F<page>M<position>: <name>", paired with its whole entry.
struct MacroVlqr
{
    QString linha;
    // Kept whole because the form is built from it, while the row shows just page, position and
    // name.
    QString entrada;
};

// Splits the text at each '{' and keeps what stands before the next '}'. Pieces without a closing
// brace, such as text ahead of the first '{', and empty entries are skipped. The result keeps the
// order of the text, which lets the caller use a row number as an index into it.
QList<MacroVlqr> macrosVlqr(const QString &configuracao)
{
    QList<MacroVlqr> macros;
    for (const QString &peca : configuracao.split(QLatin1Char('{'))) {
        const int fim = peca.indexOf(QLatin1Char('}'));
        const QString entrada = (fim < 0 ? QString() : peca.left(fim)).trimmed();
        if (entrada.isEmpty())
            continue;
        VELTO_LOG(SDebug::Testes, "sMacroVLQR=%s\n", qPrintable(entrada));
        // The first four characters are two numbers of two digits: "0102:Parada:x" gives page 1
        // and position 2, so the row reads "F1M2: Parada". Text that is not a number gives 0.
        const int pagina = entrada.left(2).toInt();
        const int posicao = entrada.mid(2, 2).toInt();
        // The name is what stands between the first two colons; with fewer than two the row gets
        // an empty name but is still listed.
        const QString nome = entrada.count(QLatin1Char(':')) >= 2
                                 ? entrada.section(QLatin1Char(':'), 1, 1)
                                 : QString();
        // The name goes in last, so a "%1" inside it is not taken for a place marker.
        macros.append({QStringLiteral("F%1M%2: %3").arg(pagina).arg(posicao).arg(nome), entrada});
    }
    return macros;
}

// The list dialog of the VLQR and AVL layouts: a heading, the rows and two buttons.
class DialogoLayout : public QDialog
{
public:
    // Both buttons just end exec() with a result; the caller acts on it and may run the same
    // object again, which keeps the rows and the selection. Everything created here is a child of
    // the dialog and goes with it.
    DialogoLayout(QWidget *parent, const QString &titulo, const QString &nome,
                  const QStringList &linhas, const QString &textoAbrir)
        : QDialog(parent)
        , lista(new QListWidget(this))
    {
        setObjectName(QStringLiteral("dialogoLayout"));
        setWindowTitle(titulo);
        lista->setObjectName(QStringLiteral("lstLayout"));
        lista->addItems(linhas);
        auto *abrir
            = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoAbrir, this);
        abrir->setObjectName(QStringLiteral("btnAbrir"));
        abrir->setDefault(true);
        auto *fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                       frmMain::tr("&Fechar"), this);
        fechar->setObjectName(QStringLiteral("btnFechar"));
        connect(abrir, &QPushButton::clicked, this, &QDialog::accept);
        connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
        auto *grade = new QGridLayout(this);
        auto *rotulo
            = new QLabel(frmMain::tr("Layout embarcado: %1").arg(textoSimples(nome)), this);
        // The layout's name is the server's.
        rotulo->setTextFormat(Qt::PlainText);
        grade->addWidget(rotulo, 0, 0, 1, 2);
        grade->addWidget(lista, 1, 0, 1, 2);
        grade->addWidget(abrir, 2, 0);
        grade->addWidget(fechar, 2, 1);
    }

    // Public so that the caller can read the current row after exec() returns.
    QListWidget *lista;
};

} // namespace

void frmMain::enfileirarPopup(const QString &titulo, const QString &texto,
                              const QUrl &arquivoProprio)
{
    // Each pop-up waits for its own OK, and the server decides how many come: one already
    // waiting is not queued again, and past the limit they are only counted, for one line
    // in the message panel once the queue has been shown.
    for (int i = 0; i < m_titulosPopup.size(); ++i) {
        // The file is not compared: the same title and text with another file still counts as a
        // repeat. This test comes before the limit, so a repeat is not counted as discarded when
        // the queue is full.
        if (m_titulosPopup.at(i) == titulo && m_textosPopup.value(i) == texto) {
            VELTO_LOG(SDebug::Metodos, "%s\n", "pop-up repetido: juntado ao que espera");
            return;
        }
    }
    if (m_titulosPopup.size() >= MAX_POPUPS_PENDENTES) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "fila de pop-ups cheia: pop-up descartado");
        ++m_popupsDescartados;
        return;
    }
    // The three lists grow together, and one index must give the title, text and file of the same
    // pop-up; whoever removes an entry has to remove it from all three.
    m_titulosPopup.append(titulo);
    m_textosPopup.append(texto);
    m_arquivosPopup.append(arquivoProprio);
}

// Shows the rows of the vehicle's VLQR layout and opens a form for the chosen one. An oid of 0
// means that the vehicle has no layout, which is queued as a pop-up instead of opening a window
// here.
void frmMain::getLayoutVLQRAtualOk(uint16_t ticket, uint32_t oid, QString nome,
                                   QString configuracao)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    if (!pedidoDaGrade(ticket, Comando::GetLayoutVLQRAtual))
        return;
    VELTO_LOG(SDebug::Testes, "chamar janela de enviar formulário macro\n");
    // The vehicle comes from the parameters stored with the request, so a selection changed since
    // then does not matter.
    const dadosVeiculo veiculo = m_conf->getVeiculo(m_conf->getComando(ticket).parametros.toUInt());
    if (oid == 0) {
        enfileirarPopup(tr("Layout VLQR"), tr("Nenhum layout VLQR embarcado no veí\u00AD"
                                              "culo %1.")
                                               .arg(trechoLegivel::de(veiculo.getPlaca())));
        return;
    }
    const QList<MacroVlqr> macros = macrosVlqr(configuracao);
    QStringList linhas;
    // Filled in the order of macros, so row n of the list is macros.at(n).
    for (const MacroVlqr &macro : macros)
        linhas << macro.linha;
    DialogoLayout dialogo(this, veiculo.getPlaca() + QStringLiteral(" - ") + nome, nome, linhas,
                          tr("&Abrir formulário"));
    // The list comes back after each form, sent or cancelled, until the operator closes it.
    while (dialogo.exec() == QDialog::Accepted) {
        const int linha = dialogo.lista->currentRow();
        // With no row selected currentRow() is -1, and the dialog simply opens again.
        if (linha < 0 || linha >= macros.size())
            continue;
        const MacroVlqr &macro = macros.at(linha);
        // Takes the name back out of the row by skipping the first colon and the space after it:
        // in "F1M2: Parada" the colon is at 4, so the name starts at 6.
        const QString nomeMacro = macro.linha.mid(macro.linha.indexOf(QLatin1Char(':')) + 2);
        frmEnviarFormularioVLQR formulario(veiculo.getPlaca(), nomeMacro, macro.entrada, nullptr,
                                           relogioDaSessao(*m_conf));
        // The main window asks: the list dialog goes when this slot returns, and an answer
        // must never find its requester gone.
        if (formulario.exec() == QDialog::Accepted)
            emit enviarFormularioVLQR(this, veiculo.getVeioid(), oid, formulario.getMensagem());
    }
}

// Same course as the VLQR answer, but there is no form: accepting sends the number of the selected
// row for the vehicle, and the list opens again for another one.
void frmMain::getLayoutAtualAvlOk(uint16_t ticket, uint32_t oid, QString nome, QStringList textos)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    if (!pedidoDaGrade(ticket, Comando::GetLayoutAtualAvl))
        return;
    const dadosVeiculo veiculo = m_conf->getVeiculo(m_conf->getComando(ticket).parametros.toUInt());
    if (oid == 0) {
        enfileirarPopup(tr("Layout AVL"), tr("Nenhum layout AVL embarcado no veí\u00AD"
                                             "culo %1.")
                                              .arg(trechoLegivel::de(veiculo.getPlaca())));
        return;
    }
    DialogoLayout dialogo(this, veiculo.getPlaca() + QStringLiteral(" - ") + nome, nome, textos,
                          tr("&Enviar ao veículo"));
    while (dialogo.exec() == QDialog::Accepted) {
        const int linha = dialogo.lista->currentRow();
        // The row travels in one byte: 255 is the last that fits, and 256 would be cut to 0 and
        // name another row. Without a selection, -1 sends nothing.
        if (linha >= 0 && linha <= 0xFF)
            emit enviarFormularioAvl(this, veiculo.getVeioid(), uint8_t(linha));
    }
}

// Fills the one layout window kept by the main window and then runs it through pedirMacroKb70. The
// window is reused between answers, so title, data, list and status are all set again before it
// opens.
void frmMain::getLayoutAtualMacroKb70Ok(uint16_t ticket, uint32_t oid, QString nome,
                                        QList<QStringList> macros, char embarque,
                                        QString dataEmbarque)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    if (!pedidoDaGrade(ticket, Comando::GetLayoutAtualKb70))
        return;
    if (m_execucaoKb70) {
        // The layout window or a form of it is open: refilling it under the operator would
        // change what the open window shows.
        VELTO_LOG(SDebug::Testes, "janela do layout KB70 aberta; resposta ignorada\n");
        return;
    }
    const uint32_t veioid = m_conf->getComando(ticket).parametros.toUInt();
    const dadosVeiculo veiculo = m_conf->getVeiculo(veioid);
    if (oid == 0) {
        enfileirarPopup(tr("Layout KB70"), tr("Nenhum layout KB70 embarcado no veí\u00AD"
                                              "culo ")
                                               + veiculo.getPlaca());
        return;
    }
    m_frmLayoutEmbarcado->setWindowTitle(veiculo.getPlaca() + QStringLiteral(" - ") + nome);
    // Done before the window is run, because changing the flags hides a widget that is already
    // visible.
    m_frmLayoutEmbarcado->setWindowFlags(m_frmLayoutEmbarcado->windowFlags()
                                         | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowMaximizeButtonHint);
    m_frmLayoutEmbarcado->setTitulo(tr("Layout embarcado: %1").arg(nome));
    m_frmLayoutEmbarcado->setDados(macros, veiculo, m_comandos, m_tcpClientPrincipal);
    // Emptied before the loop below adds rows, as the same window serves one answer after another.
    m_frmLayoutEmbarcado->limparLista();
    m_frmLayoutEmbarcado->setStatusEmbarque(embarque, dataEmbarque);
    QStringList ids;
    for (const QStringList &macro : qAsConst(macros)) {
        VELTO_LOG(SDebug::Testes, "oid=%s\n", qPrintable(macro.value(3)));
        // A macro is listed when field 5 reads as 0 and field 1 has text. value() gives an empty
        // text past the end, so a short entry fails on field 1 instead of breaking the access.
        if (macro.value(5).toInt() == 0 && !macro.value(1).isEmpty()) {
            // The id and the row are added in the same turn, so the id at position n belongs to
            // row n; a filter applied to just one of them would select the wrong macro.
            ids << macro.value(3);
            m_frmLayoutEmbarcado->adicionarMacro(macro.value(8));
        }
    }
    m_frmLayoutEmbarcado->setListaMacros(ids);
    pedirMacroKb70(macros, veioid);
}

// Runs the layout window; when a macro is chosen, prepares the form sender and asks the
// server for the vehicle's copy of that macro.
void frmMain::pedirMacroKb70(const QList<QStringList> &macros, uint32_t veioid)
{
    int resultado = QDialog::Rejected;
    {
        // The guard ends with this block, before the request goes out: getMacroKb70AtualOk drops
        // its answer while the flag is up.
        ExecucaoKb70 execucao(m_execucaoKb70);
        resultado = m_frmLayoutEmbarcado->exec();
    }
    if (resultado != QDialog::Accepted)
        return;
    const uint32_t mttdoid = m_frmLayoutEmbarcado->getMacroSelecionada();
    // The sender gets the layout before the request is emitted, since getMacroKb70AtualOk reads
    // the macro list back from it.
    m_frmEnviarFormularioKB70->setDados(mttdoid, macros, veioid);
    emit getMacroKb70Atual(this, mttdoid, veioid);
}

// Second half of the KB70 road: loads the macro into the sender prepared by pedirMacroKb70, runs
// it, emits the filled form if accepted, and then asks for the layout window again, also after a
// cancel.
void frmMain::getMacroKb70AtualOk(dadosMacroKb70 macro, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const stComando pedido = m_conf->getComando(ticket);
    // The stored request must be this window's, carry the same ticket and be of this command;
    // otherwise the answer is dropped before it touches the form.
    if (pedido.solicitante != this || pedido.ticket != ticket
        || pedido.nrComando != Comando::GetMacroKb70Atual)
        return;
    if (m_execucaoKb70) {
        VELTO_LOG(SDebug::Testes, "janela do layout KB70 aberta; resposta ignorada\n");
        return;
    }
    const uint32_t veioid = pedido.parametros.toUInt();
    const dadosVeiculo veiculo = m_conf->getVeiculo(veioid);
    m_frmEnviarFormularioKB70->carregarMacro(macro);
    int resultado = QDialog::Rejected;
    {
        ExecucaoKb70 execucao(m_execucaoKb70);
        resultado = m_frmEnviarFormularioKB70->exec();
    }
    // Emitted while the sender still exists, because the answer and the message are read from it
    // and it is deleted below.
    if (resultado == QDialog::Accepted)
        emit enviarFormularioMacroKb70(this, veioid, macro.getMttdoid(),
                                       m_frmEnviarFormularioKB70->getMacroResposta(),
                                       m_frmEnviarFormularioKB70->criarMensagem());
    // Every form starts empty: a new sender takes the layout and the choice over.
    const QList<QStringList> macros = m_frmEnviarFormularioKB70->getMacrosLayout();
    // The macro list above is a copy and the choice a number, so both outlive the delete and can
    // be given to the new sender.
    const uint32_t escolhida = m_frmLayoutEmbarcado->getMacroSelecionada();
    delete m_frmEnviarFormularioKB70;
    m_frmEnviarFormularioKB70 = new frmEnviarFormularioKB70(this, m_conf);
    m_frmEnviarFormularioKB70->setDados(escolhida, macros, veioid);
    // Emitted with the guard gone and the new sender in place: abreLayoutEmbarcadoOk returns at
    // once while the flag is up, and pedirMacroKb70 uses the sender.
    emit abreLayoutEmbarcado(macros, veiculo);
}

// Runs the layout window again without refilling it; the macros passed here go on to the sender
// for the next choice.
void frmMain::abreLayoutEmbarcadoOk(QList<QStringList> macros, dadosVeiculo veiculo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_execucaoKb70)
        return;
    pedirMacroKb70(macros, veiculo.getVeioid());
}

// Fills the embedded action report before showing it. show() returns at once, so unlike the KB70
// windows it does not hold this slot.
void frmMain::getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QList<QStringList> acoes,
                                                  char embarque, QString dataEmbarque)
{
    VELTO_LOG(SDebug::Testes, ">\n");
    if (!pedidoDaGrade(ticket, Comando::GetLayoutAcaoEmbarcadaAtualKRV410))
        return;
    // The vehicle asked about, whatever row the grid shows now.
    m_frmRelatorioAcaoEmbarcadaQzt->setVeioid(m_conf->getComando(ticket).parametros.toUInt());
    m_frmRelatorioAcaoEmbarcadaQzt->setAcoesEmbarcadas(acoes);
    m_frmRelatorioAcaoEmbarcadaQzt->setStatusEmbarque(embarque, dataEmbarque);
    m_frmRelatorioAcaoEmbarcadaQzt->show();
}

// Replaces the stored layouts with those of the answer; an empty answer leaves none stored.
void frmMain::getLayoutPWX7Ok(uint16_t, QList<uint32_t> oids, QStringList nomes, QStringList logins)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_conf->apagarLayoutMacroPWX7();
    // The lists come from one answer; a shorter one bounds what is stored.
    const int quantos = std::min({oids.size(), nomes.size(), logins.size()});
    for (int i = 0; i < quantos; ++i)
        m_conf->inserirLayoutMacroPWX7(int32_t(oids.at(i)), nomes.at(i), logins.at(i));
}

void frmMain::getDetalhesLayoutPWX7Ok(uint16_t, QStringList oids, QStringList teclas,
                                      QStringList macros, QStringList textos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Without rows there is no id to tell which details to erase, so what is stored stays as it
    // is.
    if (oids.isEmpty())
        return;
    // Erases under the first row's id alone, while each row below is inserted under its own; rows
    // of a second layout would be added to what is stored for it.
    m_conf->apagarDetalheMacroPWX7(oids.first().toInt());
    const int quantos = std::min({oids.size(), teclas.size(), macros.size(), textos.size()});
    for (int i = 0; i < quantos; ++i)
        m_conf->inserirDetalheMacroPWX7(oids.at(i).toInt(), teclas.at(i).toInt(),
                                        macros.at(i).toInt(), textos.at(i));
}

// Shows the answer in a window built for this call and stores nothing; exec() holds the slot until
// the operator closes it.
void frmMain::getLayoutAtualPWX7Ok(uint32_t, QString nome, QList<uint32_t> teclas,
                                   QList<uint32_t> macros, QStringList textos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    frmLayoutAtualPWX7 janela(this);
    janela.carregarDados(nome, teclas, macros, textos);
    janela.exec();
}
