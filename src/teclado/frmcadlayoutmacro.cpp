/*
 * Edits a layout as pages of macro keys and converts it to and from one text of blocks in braces.
 * The window stays disabled from show until the list arrives, and limpar locks the pages until an
 * unsaved entry is chosen or a stored layout's detail arrives. On arrival each block is placed on
 * the key that its first four digits name; on saving, macrosValidas checks the keys and conteudo
 * joins their macros.
 */
#include "teclado/frmcadlayoutmacro.h"

#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "teclado/sbuttonmacro.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct MacroViagem
{
    // Entry k must name page 1 and key k + 1, because limpar puts it on m_teclas[k]: "010201:" is
    // page 01, key 02, and stands at index 1.
    const char *codigo;
    const char *nome;
};

// The trip macros of page 1 that every new or cleared layout starts with.
const std::array<MacroViagem, 4> VIAGEM{{
    {"010101:", QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Inicio de viagem")},
    {"010201:", QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Fim de viagem")},
    {"010301:", QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Pernoite")},
    {"010401:", QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Reinicio de viagem")},
}};

// A macro's page and key travel as its first four digits, "RRCC".
int indiceDoBloco(const QString &bloco)
{
    bool paginaOk = false;
    bool teclaOk = false;
    const int pagina = bloco.mid(0, 2).toInt(&paginaOk);
    const int tecla = bloco.mid(2, 2).toInt(&teclaOk);
    if (!paginaOk || !teclaOk || pagina < 1 || pagina > frmCadLayoutMacro::NUM_PAGINAS || tecla < 1
        || tecla > frmCadLayoutMacro::TECLAS_POR_PAGINA)
        return -1;
    // Both numbers count from 1 and the index from 0: "0101" gives 0, "0203" gives
    // TECLAS_POR_PAGINA + 2.
    return (pagina - 1) * frmCadLayoutMacro::TECLAS_POR_PAGINA + (tecla - 1);
}

} // namespace

frmCadLayoutMacro::frmCadLayoutMacro(QWidget *parent, cliConf *conf)
    : frmCadLayoutBase(parent, conf, tr("Lista de Layouts de Macro VLQR:"), true)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadLayoutMacro"));
    setWindowTitle(tr("Cadastro de Layout de Macro VLQR"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    lstwLayouts->setObjectName(QStringLiteral("lstwLayoutMacro"));
    cmbVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    ledtNome->setValidator(textoPermitido::validador(ledtNome));

    auto *quadro = new QFrame(this);
    quadro->setObjectName(QStringLiteral("fraLayoutMacro"));
    auto *coluna = new QVBoxLayout(quadro);
    m_paginas = new QTabWidget(quadro);
    m_paginas->setObjectName(QStringLiteral("tabMacros"));
    for (int p = 0; p < NUM_PAGINAS; ++p) {
        auto *pagina = new QFrame(m_paginas);
        pagina->setObjectName(QStringLiteral("fraMacro%1").arg(p));
        auto *grade = new QGridLayout(pagina);
        for (int t = 0; t < TECLAS_POR_PAGINA; ++t) {
            auto *tecla = new sButtonMacro(QStringLiteral("M%1").arg(t + 1), pagina, p, t);
            tecla->setObjectName(QStringLiteral("btnMacro%1").arg(p * TECLAS_POR_PAGINA + t));
            grade->addWidget(tecla, t, 0);
            // The index formula must match indiceDoBloco, or blocks would land on the wrong keys.
            m_teclas.at(size_t(p * TECLAS_POR_PAGINA + t)) = tecla;
        }
        m_paginas->addTab(pagina, QStringLiteral("F%1").arg(p + 1));
    }
    coluna->addWidget(m_paginas);
    corpo->addWidget(quadro);

    connect(this, &QDialog::rejected, this, &frmCadLayoutMacro::btnFechar_clicked);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnAdicionar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutMacro::btnExcluir_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this,
            &frmCadLayoutMacro::btnDesembarcar_clicked);
    connect(lstwLayouts, &QListWidget::currentItemChanged, this,
            &frmCadLayoutMacro::layoutMacroSelecionada);
}

void frmCadLayoutMacro::limpar()
{
    for (sButtonMacro *tecla : m_teclas)
        tecla->liberar();
    for (size_t k = 0; k < VIAGEM.size(); ++k) {
        const QString nome = tr(VIAGEM.at(k).nome);
        m_teclas.at(k)->setText(nome);
        // For the first key, untranslated, this makes "010101:Inicio de viagem:Inicio de
        // viagem|[0000C000]". The part between the first two colons is what aplicarBloco later
        // reads back as the key's text.
        m_teclas.at(k)->setMacro(QLatin1String(VIAGEM.at(k).codigo) + nome + QLatin1Char(':') + nome
                                 + QStringLiteral("|[0000C000]"));
    }
    ledtNome->clear();
    preencherVeiculos(TerminalLayout::Vlqr);
    m_paginas->setEnabled(false);
}

void frmCadLayoutMacro::show()
{
    if (!permitido(PermVisualizacao::JanCadLayoutMacro))
        return;
    aplicarModoConfiguracao();
    QDialog::show();
    // Disabled before the request goes out, so that an answer delivered within the emit still
    // leaves the window enabled.
    setEnabled(false);
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t ticket, QList<uint32_t> ids, QStringList nomes,
                                         QStringList rotulos)
{
    if (!meu(ticket))
        return;
    limpar();
    preencherLista(ids, nomes, rotulos);
    setEnabled(true);
}

void frmCadLayoutMacro::layoutMacroSelecionada(QListWidgetItem *atual, QListWidgetItem *)
{
    if (!atual)
        return;
    ledtNome->setText(nomeDaEntrada(atual));
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    // The name is sent along because the answer brings only the content; getLayoutMacroDetalheOk
    // takes it back from the command's parameters, where it is the second value.
    if (id != 0)
        emit getDetalhesLayoutMacro(this, id, ledtNome->text());
    else
        m_paginas->setEnabled(true);
}

// A stored layout is shown as the server keeps it: the trip keys it freed stay free, so that
// the next save does not bring them back.
void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t ticket, QString conteudo)
{
    const stComando comando = m_conf->getComando(ticket);
    if (comando.solicitante != this)
        return;
    limpar();
    for (size_t k = 0; k < VIAGEM.size(); ++k)
        m_teclas.at(k)->liberar();
    ledtNome->setText(comando.parametros.toList().value(1).toString());
    // Splitting "{ { 010101:A:A } }" at each "{" gives an empty part, a blank one and " 010101:A:A
    // } }". The first two have no "}" and are skipped by aplicarBloco, which cuts the third at its
    // first "}".
    for (const QString &parte : conteudo.split(QLatin1Char('{')))
        aplicarBloco(parte);
    m_paginas->setEnabled(true);
}

// A block whose page or key names no key of the grid is left out.
void frmCadLayoutMacro::aplicarBloco(const QString &parte)
{
    const int fim = parte.indexOf(QLatin1Char('}'));
    const QString bloco = fim < 0 ? QString() : parte.left(fim).trimmed();
    if (bloco.isEmpty())
        return;
    const int k = indiceDoBloco(bloco);
    if (k < 0)
        return;
    // For "010201:Fim de viagem:..." the colons are at 6 and 20, so the key shows the 13
    // characters from 7 on. With fewer than two colons the macro is kept and the key's text is
    // empty.
    const int primeiro = bloco.indexOf(QLatin1Char(':'));
    const int segundo = primeiro < 0 ? -1 : bloco.indexOf(QLatin1Char(':'), primeiro + 1);
    m_teclas.at(size_t(k))->setMacro(bloco);
    m_teclas.at(size_t(k))->setText(segundo < 0 ? QString()
                                                : bloco.mid(primeiro + 1, segundo - primeiro - 1));
}

QString frmCadLayoutMacro::conteudo() const
{
    // Free keys are left out without a mark, since loading reads the position from a macro's
    // leading digits and not from its order. With no macro at all the result is "{ }", which loads
    // as an empty grid.
    QString texto = QStringLiteral("{ ");
    for (const sButtonMacro *tecla : m_teclas) {
        if (!tecla->getMacro().isEmpty())
            texto += QStringLiteral("{ ") + tecla->getMacro() + QStringLiteral(" } ");
    }
    return texto + QLatin1Char('}');
}

// Names must differ whatever their case and surrounding blanks; braces would break the
// blocks the layout travels in.
bool frmCadLayoutMacro::macrosValidas()
{
    QStringList nomes;
    for (const sButtonMacro *tecla : m_teclas) {
        // Keys without a macro are not saved, so their texts may repeat.
        if (tecla->getMacro().isEmpty())
            continue;
        if (tecla->getMacro().contains(QLatin1Char('{'))
            || tecla->getMacro().contains(QLatin1Char('}'))) {
            QMessageBox::critical(
                this, tr("Erro"),
                tr("Macro com chaves: \"%1\".").arg(trechoLegivel::de(tecla->text())));
            return false;
        }
        nomes << tecla->text().trimmed().toUpper();
    }
    for (const QString &nome : qAsConst(nomes)) {
        // A name found at two positions repeats: in A, B, A the first A is at 0 and the last at 2.
        // The check stops at the first repeated name, so one box is shown.
        if (nomes.indexOf(nome) != nomes.lastIndexOf(nome)) {
            QMessageBox::critical(
                this, tr("Erro"),
                tr("Macro com nome repetido: \"%1\".").arg(trechoLegivel::de(nome)));
            return false;
        }
    }
    return true;
}

void frmCadLayoutMacro::btnAdicionar_clicked()
{
    // limpar locks the pages, so it must run first: adicionarNovo selects the entry, and
    // layoutMacroSelecionada then unlocks them, with "novo" as the name.
    limpar();
    adicionarNovo(tr("*novo"));
}

void frmCadLayoutMacro::btnFechar_clicked() {}

void frmCadLayoutMacro::btnSalvar_clicked()
{
    if (!lstwLayouts->currentItem())
        return;
    const QString nome = nomeValidado();
    if (nome.isEmpty() || !macrosValidas())
        return;
    // idAtual() is 0 for an unsaved entry, so the same signal serves new and stored layouts.
    emit insLayoutMacro(this, idAtual(), nome, conteudo());
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t ticket, uint32_t)
{
    if (!meu(ticket))
        return;
    limpar();
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::btnExcluir_clicked()
{
    uint32_t id = 0;
    if (confirmarExclusao(windowTitle(), tr("Tem certeza que deseja excluir este layout?"), id))
        emit excluirLayoutMacro(this, id);
}

void frmCadLayoutMacro::btnEmbarcar_clicked()
{
    // Just the vehicle and layout ids are sent, so unsaved changes in the grid are not embarked,
    // and an unsaved entry is refused beforehand.
    if (confirmarEmbarque(tr("Você deve selecionar um layout e um veí\u00AD"
                             "culo para embarcar!"),
                          windowTitle(),
                          tr("Tem certeza que deseja embarcar \"%1\" no veí\u00AD"
                             "culo %2?")))
        emit embarcarLayoutMacro(this, veiculoAtual(), idAtual());
}

void frmCadLayoutMacro::btnDesembarcar_clicked()
{
    // Needs a vehicle but no chosen layout, as the request carries only the vehicle's id.
    if (confirmarDesembarque(tr("Você deve selecionar um veí\u00AD"
                                "culo para desembarcar!"),
                             windowTitle(),
                             tr("Tem certeza que deseja desembarcar a macro do veí\u00AD"
                                "culo  %1?")))
        emit desembarcarLayoutMacro(this, veiculoAtual());
}

#include "moc_frmcadlayoutmacro.cpp"
