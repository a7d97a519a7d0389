#include "teclado/frmenviarformulariovlqr.h"

#include "comum/sdebug.h"
#include "teclado/delegadocamposvlqr.h"
#include "teclado/modelocamposvlqr.h"
#include "widgets/larguratexto.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>
#include <array>

namespace {

// The texts' column at its widest.
constexpr int LARGURA_TEXTOS = 400;

// Puts the elements in screen order; among equal places the earlier one stays first.
void ordenar(QList<frmEnviarFormularioVLQR::Elemento> &elementos)
{
    std::stable_sort(
        elementos.begin(), elementos.end(),
        [](const frmEnviarFormularioVLQR::Elemento &a, const frmEnviarFormularioVLQR::Elemento &b) {
            return a.chave() < b.chave();
        });
}

} // namespace

frmEnviarFormularioVLQR::frmEnviarFormularioVLQR(const QString &placa, const QString &nome,
                                                 const QString &macro, QWidget *parent,
                                                 const QDateTime &relogio)
    : QDialog(parent)
    , m_btnEnviar(
          new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this))
    , m_btnCancelar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                    tr("&Cancelar"), this))
    , m_chkMotorista(new QCheckBox(tr("Para solicitar o preenchimento por parte do motorista, a "
                                      "check box deverá estar marcada."),
                                   this))
    , m_layout(new QVBoxLayout(this))
    , m_modelo(new ModeloCamposVLQR(this))
    , m_campos(new QTableView(this))
    , m_nome(nome)
    , m_relogio(relogio)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(placa + QStringLiteral(" - ") + nome);
    m_btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    m_btnEnviar->setDefault(true);
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_chkMotorista->setObjectName(QStringLiteral("chkMotorista"));
    connect(m_btnEnviar, &QPushButton::clicked, this, &frmEnviarFormularioVLQR::btnOk_clicked);
    connect(m_btnCancelar, &QPushButton::clicked, this, &frmEnviarFormularioVLQR::reject);
    connect(m_chkMotorista, &QCheckBox::toggled, m_modelo, &ModeloCamposVLQR::marcarTodosEmBranco);
    processarMacro(macro);
    m_campos->setObjectName(QStringLiteral("tvCampos"));
    m_campos->setModel(m_modelo);
    auto *delegado = new DelegadoCamposVLQR(m_campos);
    m_campos->setItemDelegate(delegado);
    connect(delegado, &DelegadoCamposVLQR::avancar, this, &frmEnviarFormularioVLQR::avancar);
    m_campos->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_campos->setSelectionMode(QAbstractItemView::SingleSelection);
    m_campos->setShowGrid(false);
    m_campos->setWordWrap(false);
    m_campos->horizontalHeader()->hide();
    m_campos->verticalHeader()->hide();
    ajustarColunas();
    m_layout->addWidget(m_campos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnEnviar);
    botoes->addStretch();
    botoes->addWidget(m_btnCancelar);
    botoes->addStretch();
    m_layout->addWidget(m_chkMotorista);
    m_layout->addLayout(botoes);
    // Typing starts in the first field.
    editarCampo(m_modelo->proximoCampo(-1, 1));
}

void frmEnviarFormularioVLQR::processarMacro(const QString &macro)
{
    m_pagina = macro.left(2).toInt();
    m_posicao = macro.mid(2, 2).toInt();
    const QString resto = macro.section(QLatin1Char(':'), 2);
    const QStringList partes = resto.split(QLatin1Char('['));
    const QString parteTexto = partes.value(0);
    const QString bloco = partes.value(1);

    QList<Elemento> elementos;
    if (bloco.isEmpty()) {
        QString texto = parteTexto;
        texto.replace(QLatin1Char('|'), QLatin1Char('\n'));
        elementos << Elemento{QStringLiteral("L"), 0, 0, 0, 0, texto};
    } else {
        // A descriptor names its line in two digits: only the first hundred lines hold
        // fields, each with its descriptors in the block's order, sorted out in one pass.
        std::array<QStringList, 100> descritores;
        for (int d = 0; d < (bloco.size() - 1) / 8; ++d) {
            const QString descritor = bloco.mid(d * 8, 8);
            const int linha = descritor.left(2).toInt();
            if (linha >= 0 && linha < int(descritores.size()))
                descritores[linha] << descritor;
        }
        const QStringList linhas = parteTexto.split(QLatin1Char('|'));
        for (int i = 0; i < linhas.size(); ++i) {
            const QString &linha = linhas.at(i);
            // Most lines are one text: split only those with pieces.
            const QStringList pedacos
                = linha.contains(QLatin1Char('*')) ? linha.split(QLatin1Char('*')) : QStringList();
            if (pedacos.isEmpty())
                elementos << Elemento{QStringLiteral("L"), 0, 0, i, 0, linha};
            int p = 0;
            for (int j = 0; j < pedacos.size(); ++j) {
                elementos << Elemento{QStringLiteral("L"), 0, 0, i, p, pedacos.at(j)};
                p = qMax(0, linha.indexOf(QLatin1Char('*'), p + 1) + 1 + 2 * j);
            }
            if (i >= int(descritores.size()))
                continue;
            for (const QString &d : qAsConst(descritores[i]))
                elementos << Elemento{d.mid(4, 1), d.mid(5, 2).toInt(), d.mid(7, 1).toInt(),
                                      i,           d.mid(2, 2).toInt(), QString()};
        }
        ordenar(elementos);
    }
    montar(elementos);
}

// A row for each text of a line with nothing to type, and for each field the driver can type
// into, with the texts before it on its line; a line's texts after its last field make a
// row of their own. A field the driver cannot see has no row: it still keeps its place,
// empty, in the message.
void frmEnviarFormularioVLQR::montar(const QList<Elemento> &elementos)
{
    // The elements of each line, in the order of their places: a stable sort of pointers by
    // line, not a map of lists (a node and a list a line, for a macro of 30,000 lines).
    QVector<const Elemento *> ordem;
    ordem.reserve(elementos.size());
    for (const Elemento &e : elementos)
        ordem.append(&e);
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const Elemento *a, const Elemento *b) { return a->linha < b->linha; });
    for (auto inicio = ordem.cbegin(); inicio != ordem.cend();) {
        const int numero = (*inicio)->linha;
        const auto fim = std::find_if(inicio, ordem.cend(),
                                      [numero](const Elemento *e) { return e->linha != numero; });
        QString texto;
        for (auto it = inicio; it != fim; ++it) {
            const Elemento *e = *it;
            if (e->tipo == QLatin1String("L")) {
                texto += e->texto;
            } else if (editavel(*e)) {
                adicionarCampo(*e, texto, true);
                texto.clear();
            } else {
                adicionarCampo(*e, QString(), false);
            }
        }
        const bool soTexto
            = std::none_of(inicio, fim, [](const Elemento *e) { return editavel(*e); });
        if (soTexto) {
            for (const QString &l : texto.split(QLatin1Char('\n')))
                m_modelo->adicionarTexto(l);
        } else if (!texto.isEmpty()) {
            m_modelo->adicionarTexto(texto);
        }
        inicio = fim;
    }
}

bool frmEnviarFormularioVLQR::editavel(const Elemento &e)
{
    const QChar letra = e.tipo.isEmpty() ? QLatin1Char('C') : e.tipo.at(0);
    return letra != QLatin1Char('L')
           && (e.largura != 0 || letra == QLatin1Char('D') || letra == QLatin1Char('H'));
}

void frmEnviarFormularioVLQR::adicionarCampo(const Elemento &e, const QString &texto, bool visivel)
{
    ModeloCamposVLQR::Campo campo;
    campo.tipo = e.tipo.isEmpty() ? QLatin1Char('C') : e.tipo.at(0);
    campo.largura = e.largura;
    campo.visivel = visivel;
    campo.data = m_relogio.date();
    campo.hora = m_relogio.time();
    m_modelo->adicionarCampo(texto, campo);
}

// The texts as wide as the widest (within reason), the values the rest, the blank boxes
// narrow; every row one line of an editor's height.
void frmEnviarFormularioVLQR::ajustarColunas()
{
    const QFontMetrics metricas(m_campos->font());
    const int largura = larguraTexto::maisLarga(
        m_modelo->textos(),
        [&metricas](const QString &texto) { return metricas.horizontalAdvance(texto) + 12; },
        LARGURA_TEXTOS);
    m_campos->setColumnWidth(ModeloCamposVLQR::ColTexto, largura);
    m_campos->setColumnWidth(ModeloCamposVLQR::ColEmBranco, 28);
    m_campos->horizontalHeader()->setSectionResizeMode(ModeloCamposVLQR::ColValor,
                                                       QHeaderView::Stretch);
    m_campos->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_campos->verticalHeader()->setDefaultSectionSize(QLineEdit().sizeHint().height());
    m_campos->setMinimumSize(largura + 260,
                             qMin(m_modelo->rowCount(), 12)
                                     * m_campos->verticalHeader()->defaultSectionSize()
                                 + 2 * m_campos->frameWidth());
}

void frmEnviarFormularioVLQR::editarCampo(int linha)
{
    if (linha < 0)
        return;
    const QModelIndex indice = m_modelo->index(linha, ModeloCamposVLQR::ColValor);
    m_campos->setFocus();
    // A new current field of a list on screen opens its editor by itself.
    const bool abreSo = m_campos->isVisible() && m_campos->currentIndex() != indice;
    m_campos->setCurrentIndex(indice);
    if (!abreSo)
        m_campos->edit(indice);
}

// On past the last field to the send button; back before the first, nowhere.
void frmEnviarFormularioVLQR::avancar(int passo)
{
    const int proximo = m_modelo->proximoCampo(m_campos->currentIndex().row(), passo);
    if (proximo >= 0)
        editarCampo(proximo);
    else if (passo > 0)
        m_btnEnviar->setFocus();
}

void frmEnviarFormularioVLQR::btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnOk_clicked()\n");
    m_mensagem = QString::asprintf("%02d%02d01:", m_pagina, m_posicao) + m_nome + QLatin1Char(':');
    // A value being typed counts as typed.
    m_campos->setCurrentIndex(QModelIndex());
    m_mensagem += m_modelo->valores();
    accept();
}

#include "moc_frmenviarformulariovlqr.cpp"
