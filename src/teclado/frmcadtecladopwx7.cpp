/*
 * Lists the stored PWX7 layouts, loads the chosen one into the macro fields, and saves, deletes or
 * sends it by emitting requests whose answers come back through slots. The window is disabled
 * while the list, the holders of a layout, a save or a deletion is awaited. Saving or deleting a
 * stored layout takes two steps: the vehicles that hold it are asked for first, and m_acaoPendente
 * tells the answer which of the two to resume. Once either succeeds, the list is requested again.
 */
#include "teclado/frmcadtecladopwx7.h"

#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/perguntasimnao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int TAMANHO_MACRO = 38;
constexpr int PLACAS_POR_LINHA = 10;
const QString FIM_DE_LINHA = QStringLiteral("\r\n");

} // namespace

frmCadTecladoPWX7::frmCadTecladoPWX7(QWidget *parent, cliConf *conf)
    : frmCadLayoutBase(parent, conf, true)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui.setupUi(this);
    adotar({ui.ListaLayouts, ui.Adicionar, ui.Excluir, ui.Salvar, ui.Fechar, ui.comboBox,
            ui.Embarcar, ui.Desembarcar, ui.Nome});
    // Field m of tab k is macro m + 1 of key k + 1.
    for (int k = 0; k < NUM_TECLAS; ++k) {
        for (int m = 0; m < NUM_MACROS; ++m) {
            // Fields are found by object name, so this has to follow setupUi, and renaming one in
            // the form leaves a null here that limpar would dereference. F0_1 goes to index 0,
            // F1_3 to 1 * 4 + 2 = 6 and F4_4 to 19.
            m_campos.at(size_t(k * NUM_MACROS + m))
                = findChild<QLineEdit *>(QStringLiteral("F%1_%2").arg(k).arg(m + 1));
        }
    }
    ui.comboBox->setCurrentIndex(-1);

    connect(this, &QDialog::rejected, this, &frmCadTecladoPWX7::Fechar_clicked);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadTecladoPWX7::Adicionar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadTecladoPWX7::Salvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadTecladoPWX7::Excluir_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadTecladoPWX7::Embarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadTecladoPWX7::Desembarcar_clicked);
    connect(lstwLayouts, &QListWidget::currentItemChanged, this,
            &frmCadTecladoPWX7::layoutMacroSelecionada);
}

void frmCadTecladoPWX7::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    aplicarModoConfiguracao();
    preencherVeiculos(TerminalLayout::Pwx7);
    QDialog::show();
    // Nothing can be clicked until getLayoutPWX7Ok has filled the list or comandoRecusado gives
    // the window back.
    setEnabled(false);
    emit getLayoutPWX7(this);
}

void frmCadTecladoPWX7::limpar(bool tudo)
{
    for (QLineEdit *c : m_campos)
        c->clear();
    if (!tudo)
        return;
    ledtNome->clear();
    lstwLayouts->clear();
}

void frmCadTecladoPWX7::getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                        QStringList logins)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    limpar(true);
    preencherLista(ids, nomes, logins);
    m_idSalvo = 0;
    setEnabled(true);
}

void frmCadTecladoPWX7::layoutMacroSelecionada(QListWidgetItem *atual, QListWidgetItem *)
{
    // Qt passes a null item when the list is left without a current one.
    if (!atual)
        return;
    ledtNome->setText(nomeDaEntrada(atual));
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    // Id 0 marks an entry not stored yet, so there are no details to ask for.
    if (id != 0)
        emit getDetalhesLayoutPWX7(this, id, ledtNome->text());
}

void frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok(uint16_t ticket, QStringList teclas,
                                                QStringList macros, QStringList textos)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!meu(ticket))
        return;
    // The answer sets only the fields it names; without this, macros of the layout shown before
    // would stay among the new ones.
    limpar(false);
    // The three lists run in parallel: "2", "3" and "BOM^DIA" at the same index put "BOM DIA" in
    // campo(1, 2), the third field of the second key. A missing macro number reads as 0 and is
    // dropped below.
    for (int i = 0; i < teclas.size(); ++i) {
        const int k = teclas.at(i).toInt();
        const int n = macros.value(i).toInt();
        // Key and macro are checked apart because the flat index alone would not catch a fifth
        // macro: key 1, macro 5 would give index 4, the first field of key 2.
        if (k < 1 || k > NUM_TECLAS || n < 1 || n > NUM_MACROS)
            continue;
        campo(k - 1, n - 1)
            ->setText(QString(textos.value(i)).replace(QLatin1Char('^'), QLatin1Char(' ')));
    }
}

void frmCadTecladoPWX7::Adicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    adicionarNovo(tr("*Novo"));
}

void frmCadTecladoPWX7::Fechar_clicked() {}

QString frmCadTecladoPWX7::textoLayout() const
{
    // The macro number counts filled fields, not positions, so gaps close up: with only fields 1
    // and 3 of key 2 filled, "SIM" and "BOM DIA" become "2 1 SIM" and "2 2 BOM^DIA". With no
    // blanks left inside the text, each line has exactly three parts separated by blanks. The
    // result is empty when nothing was typed, which atualizar relies on.
    QStringList linhas;
    for (int k = 0; k < NUM_TECLAS; ++k) {
        int n = 0;
        for (int m = 0; m < NUM_MACROS; ++m) {
            QString texto = campo(k, m)->text().simplified();
            if (texto.isEmpty())
                continue;
            // The text is put in last, so a "%1" typed in a macro is not taken for a placeholder.
            linhas << QStringLiteral("%1 %2 %3")
                          .arg(k + 1)
                          .arg(++n)
                          .arg(texto.replace(QLatin1Char(' '), QLatin1Char('^')));
        }
    }
    return linhas.join(FIM_DE_LINHA);
}

// The first plates of the answer, the rest counted: a layout held by the whole fleet quoted
// 40,000 plates in the question.
QString frmCadTecladoPWX7::detentores() const
{
    QString lista = tr("O layout esta embarcado nos seguintes veiculos:\n");
    const int mostradas = std::min(int(m_placasDetentores.size()), trechoLegivel::ITENS);
    for (int i = 0; i < mostradas; ++i) {
        lista += trechoLegivel::de(m_placasDetentores.at(i)) + QLatin1Char(' ');
        if ((i + 1) % PLACAS_POR_LINHA == 0)
            lista += QLatin1Char('\n');
    }
    if (mostradas < m_placasDetentores.size()) {
        // Ends a row left incomplete, so the count starts on its own line; after exactly 10 or 20
        // plates the loop has already done so.
        if (mostradas % PLACAS_POR_LINHA != 0)
            lista += QLatin1Char('\n');
        lista
            += trechoLegivel::mais(int(m_placasDetentores.size()) - mostradas) + QLatin1Char('\n');
    }
    return lista;
}

void frmCadTecladoPWX7::Salvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "Salvar_clicked()\n");
    if (!lstwLayouts->currentItem())
        return;
    setEnabled(false);
    const uint32_t id = idAtual();
    if (id == 0) {
        // A new layout has no holders, and those of an earlier query must not show up in its
        // question.
        m_idsDetentores.clear();
        m_placasDetentores.clear();
        atualizar();
        return;
    }
    // Set before the emit, because a directly connected receiver may answer before emit returns.
    m_acaoPendente = AcaoSalvar;
    emit buscarVeiculosEmbarcadosPWX7(this, id);
}

void frmCadTecladoPWX7::atualizar()
{
    VELTO_LOG(SDebug::Metodos, "salvar()\n");
    if (!lstwLayouts->currentItem())
        return;
    QString pergunta;
    if (!m_idsDetentores.isEmpty())
        pergunta = detentores() + tr("\nA alteração será válida apenas para novos embarques\n");
    pergunta += tr("Tem certeza que deseja salvar o layout?");
    // Enabled before the question so that each way out below, a "no", a rejected name or an empty
    // layout, leaves the window usable with the typed text intact.
    setEnabled(true);
    if (!perguntarSimNao(this, tr("Layout PWX7"), pergunta))
        return;
    const QString nome = nomeValidado();
    if (nome.isEmpty())
        return;
    const QString texto = textoLayout();
    if (texto.isEmpty()) {
        QMessageBox::warning(this, tr("Layout PWX7"), tr("Não e possivel salvar um layout vazio!"));
        return;
    }
    setEnabled(false);
    emit atualizarTecladoPWX7(this, idAtual(), nome, texto);
}

void frmCadTecladoPWX7::atualizarTecladoPWX7Ok(uint32_t id)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_idSalvo = id;
    // The window, disabled by atualizar, stays so until this new list arrives.
    emit getLayoutPWX7(this);
}

// A layout the server never saw is only taken out of the list.
void frmCadTecladoPWX7::Excluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    if (!lstwLayouts->currentItem())
        return;
    if (idAtual() == 0) {
        m_idsDetentores.clear();
        m_placasDetentores.clear();
        excluir();
        return;
    }
    m_acaoPendente = AcaoExcluir;
    setEnabled(false);
    emit buscarVeiculosEmbarcadosPWX7(this, idAtual());
}

void frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7Ok(QList<uint32_t> ids, QStringList placas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_idsDetentores = ids;
    m_placasDetentores = placas;
    // The action is taken and cleared before it runs, so a further answer arriving while the
    // question is open finds Nenhuma and starts nothing.
    const int acao = m_acaoPendente;
    m_acaoPendente = Nenhuma;
    if (acao == AcaoExcluir)
        excluir();
    else if (acao == AcaoSalvar)
        atualizar();
}

void frmCadTecladoPWX7::excluir()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    if (!lstwLayouts->currentItem())
        return;
    QString pergunta;
    if (!m_idsDetentores.isEmpty())
        pergunta = detentores() + QLatin1Char('\n');
    pergunta += tr("Tem certeza que deseja excluir este Layout?");
    // As in atualizar, the window comes back before the question, so a cancelled deletion needs no
    // further step.
    setEnabled(true);
    uint32_t id = 0;
    if (!confirmarExclusao(tr("Layout PWX7"), pergunta, id))
        return;
    setEnabled(false);
    emit excluirLayoutTecladoPWX7(this, id);
}

void frmCadTecladoPWX7::excluirLayoutPWX7Ok()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getLayoutPWX7(this);
}

void frmCadTecladoPWX7::comandoRecusado(uint16_t, uint16_t ticket, QString)
{
    if (!meu(ticket))
        return;
    // Forgets the interrupted save or deletion, which a later answer about holders would otherwise
    // resume.
    m_acaoPendente = Nenhuma;
    setEnabled(true);
}

void frmCadTecladoPWX7::Embarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "Embarcar()_clicked()\n");
    if (confirmarEmbarque(tr("Voce deve selecionar um layout e um veiculo para embarcar!"),
                          tr("Layout PWX7"),
                          tr("Tem certeza que deseja embarcar o layout \"%1\" no veiculo %2?")))
        emit embarcarTecladoPWX7(this, veiculoAtual(), idAtual());
}

void frmCadTecladoPWX7::Desembarcar_clicked()
{
    if (confirmarDesembarque(tr("Voce deve selecionar um veiculo para desembarcar!"),
                             tr("Layout PWX7"),
                             tr("Tem certeza que deseja desembarcar a macro do veiculo  %1?")))
        emit desembarcarLayoutPWX7(this, veiculoAtual());
}

#include "moc_frmcadtecladopwx7.cpp"
