#include "widgets/larguratexto.h"

#include "widgets/dicatextosimples.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace larguraTexto {

namespace {

// Marks a list whose width follows its entries, or a box whose list and tip follow them.
const char *const PROPRIEDADE_ACOMPANHADA = "larguraAcompanhada";

// A line edit's text stands this far inside its frame on each side (QLineEdit's own margin).
constexpr int MARGEM_CAMPO = 2;

// Room left beside a list for its window's buttons and other columns.
int tetoNaTela(const QWidget *widget)
{
    const QScreen *tela = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry().width() * 3 / 5 : 640;
}

// The height of one row: a table's rows are its vertical header's sections; a list's, what
// its delegate asks for its first entry, or a line of its font while it is empty.
int alturaLinha(const QAbstractItemView *vista)
{
    if (const auto *tabela = qobject_cast<const QTableView *>(vista))
        return tabela->verticalHeader()->defaultSectionSize();
    const int primeira
        = vista->model() && vista->model()->rowCount() > 0 ? vista->sizeHintForRow(0) : -1;
    const int margem = vista->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, vista);
    return qMax(primeira, vista->fontMetrics().height() + 2 * margem);
}

// Keeps a box's list as wide as its entries and its tip on its cut text: measured once a turn
// of the event loop, however many entries a filling adds, and again when the box is resized.
class CaixaAcompanhada : public QObject
{
public:
    explicit CaixaAcompanhada(QComboBox *caixa)
        : QObject(caixa)
        , m_caixa(caixa)
    {
        m_vez.setSingleShot(true);
        m_vez.setInterval(0);
        connect(&m_vez, &QTimer::timeout, this, &CaixaAcompanhada::acomodar);
        const auto agendar = [this] { m_vez.start(); };
        const QAbstractItemModel *modelo = caixa->model();
        connect(modelo, &QAbstractItemModel::rowsInserted, this, agendar);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, agendar);
        connect(modelo, &QAbstractItemModel::dataChanged, this, agendar);
        connect(modelo, &QAbstractItemModel::modelReset, this, agendar);
        connect(caixa, &QComboBox::currentTextChanged, this, &CaixaAcompanhada::dica);
        caixa->installEventFilter(this);
        acomodar();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto == m_caixa
            && (evento->type() == QEvent::Resize || evento->type() == QEvent::FontChange
                || evento->type() == QEvent::StyleChange))
            m_vez.start();
        return false;
    }

private:
    void acomodar()
    {
        const QScreen *tela
            = m_caixa->screen() ? m_caixa->screen() : QGuiApplication::primaryScreen();
        const int teto = tela ? tela->availableGeometry().width() : 1024;
        m_caixa->view()->setMinimumWidth(qMin(listaDaCaixa(m_caixa), teto));
        dica();
    }

    void dica()
    {
        m_caixa->setToolTip(caixaCortada(m_caixa) ? dicaTextoSimples(m_caixa->currentText())
                                                  : QString());
    }

    QComboBox *const m_caixa;
    QTimer m_vez;
};

} // namespace

void acompanharCaixa(QComboBox *caixa)
{
    if (caixa->property(PROPRIEDADE_ACOMPANHADA).toBool())
        return;
    caixa->setProperty(PROPRIEDADE_ACOMPANHADA, true);
    new CaixaAcompanhada(caixa);
}

bool caixaCortada(const QComboBox *caixa)
{
    QStyleOptionComboBox opcao;
    opcao.initFrom(caixa);
    opcao.editable = caixa->isEditable();
    opcao.frame = caixa->hasFrame();
    opcao.currentText = caixa->currentText();
    opcao.currentIcon = caixa->itemIcon(caixa->currentIndex());
    opcao.iconSize = caixa->iconSize();
    QRect campo = caixa->style()->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                 QStyle::SC_ComboBoxEditField, caixa);
    // As the style draws the chosen entry: after its icon, a pixel in from either side.
    if (!opcao.currentIcon.isNull())
        campo.setLeft(campo.left() + opcao.iconSize.width() + 4);
    return caixa->fontMetrics().horizontalAdvance(opcao.currentText) > campo.width() - 2;
}

int listaDaCaixa(const QComboBox *caixa)
{
    // Measured from the entries' texts as the box measures its own width: the delegate of a
    // style's pop-up list (Fusion's) asks for no more than a menu item's least width, whatever
    // its text.
    QVector<QString> textos;
    bool icones = false;
    for (int i = 0; i < caixa->count(); ++i) {
        textos.append(caixa->itemText(i));
        icones = icones || !caixa->itemIcon(i).isNull();
    }
    const QFontMetrics metricas = caixa->fontMetrics();
    const int texto = maisLarga(
        textos, [&metricas](const QString &t) { return metricas.horizontalAdvance(t); },
        std::numeric_limits<int>::max());
    QStyleOptionComboBox opcao;
    opcao.initFrom(caixa);
    opcao.editable = caixa->isEditable();
    opcao.frame = caixa->hasFrame();
    const int entrada
        = caixa->style()
              ->sizeFromContents(QStyle::CT_ComboBox, &opcao,
                                 QSize(texto + (icones ? caixa->iconSize().width() + 4 : 0), 0),
                                 caixa)
              .width();
    const QAbstractItemView *vista = caixa->view();
    const int barra = caixa->count() > caixa->maxVisibleItems()
                          ? vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista)
                          : 0;
    return qMax(entrada, vista->sizeHintForColumn(0)) + vista->frameWidth() * 2 + barra;
}

int lista(const QListWidget *lista)
{
    // The widest entry as the view lays its entries out: its delegate's measure, icon, item
    // margins and item fonts included, and the text's width rounded up. Measured apart, a text
    // of 374.2 pixels counted 374 where the view takes 375, and the list scrolled sideways by
    // that pixel.
    const int entrada = lista->count() > 0 ? qMax(0, lista->sizeHintForColumn(0)) : 0;
    const int barra = lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista);
    return entrada + lista->frameWidth() * 2 + barra + lista->spacing() * 2;
}

void acomodarLista(QListWidget *lista, int limite)
{
    const int teto = limite > 0 ? limite : tetoNaTela(lista);
    lista->setMinimumWidth(qMin(larguraTexto::lista(lista), teto));
}

void acompanharLista(QListWidget *lista, int limite)
{
    if (lista->property(PROPRIEDADE_ACOMPANHADA).toBool())
        return;
    lista->setProperty(PROPRIEDADE_ACOMPANHADA, true);
    auto *vez = new QTimer(lista);
    vez->setSingleShot(true);
    vez->setInterval(0);
    QObject::connect(vez, &QTimer::timeout, lista,
                     [lista, limite] { acomodarLista(lista, limite); });
    const auto agendar = [vez] { vez->start(); };
    const QAbstractItemModel *modelo = lista->model();
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, vez, agendar);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, vez, agendar);
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, vez, agendar);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, vez, agendar);
    acomodarLista(lista, limite);
}

// Not the lists of docks: the operator sizes a dock, and a long entry of the server's there
// would widen the whole main window past its screen.
void acompanharListas(QWidget *janela)
{
    for (QListWidget *lista : janela->findChildren<QListWidget *>()) {
        const QWidget *pai = lista->parentWidget();
        while (pai && pai != janela && !qobject_cast<const QDockWidget *>(pai))
            pai = pai->parentWidget();
        if (!qobject_cast<const QDockWidget *>(pai))
            acompanharLista(lista);
    }
}

void acomodarCampo(QLineEdit *campo, const QString &texto)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.rect = campo->contentsRect();
    opcao.lineWidth = campo->hasFrame()
                          ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo)
                          : 0;
    const QMargins margens = campo->textMargins();
    const int conteudo = campo->fontMetrics().horizontalAdvance(texto) + MARGEM_CAMPO * 2
                         + margens.left() + margens.right() + 1;
    const QSize total = campo->style()->sizeFromContents(
        QStyle::CT_LineEdit, &opcao, QSize(conteudo, campo->fontMetrics().height()), campo);
    campo->setMinimumWidth(qMax(campo->minimumWidth(), total.width()));
    campo->setCursorPosition(0);
}

void acomodarLinhas(QAbstractItemView *vista, int linhas)
{
    int altura = linhas * alturaLinha(vista) + vista->frameWidth() * 2
                 + vista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vista);
    if (const auto *tabela = qobject_cast<const QTableView *>(vista)) {
        if (!tabela->horizontalHeader()->isHidden())
            altura += tabela->horizontalHeader()->sizeHint().height();
    }
    vista->setMinimumHeight(qMax(vista->minimumHeight(), altura));
}

QString emDuasLinhas(const QString &texto, const QFontMetrics &metricas)
{
    const QChar hifen(0x00AD);
    QString melhor = texto;
    melhor.remove(hifen);
    int largura = metricas.horizontalAdvance(melhor);
    for (int i = 1; i + 1 < texto.size(); ++i) {
        const QChar letra = texto.at(i);
        if (letra != QLatin1Char(' ') && letra != hifen)
            continue;
        QString antes = texto.left(i);
        QString depois = texto.mid(i + 1);
        antes.remove(hifen);
        depois.remove(hifen);
        if (letra == hifen)
            antes += QLatin1Char('-');
        const int maior
            = qMax(metricas.horizontalAdvance(antes), metricas.horizontalAdvance(depois));
        if (maior < largura) {
            largura = maior;
            melhor = antes + QLatin1Char('\n') + depois;
        }
    }
    return melhor;
}

int larguraLinhas(const QString &texto, const QFontMetrics &metricas)
{
    int largura = 0;
    for (const QString &linha : texto.split(QLatin1Char('\n')))
        largura = qMax(largura, metricas.horizontalAdvance(linha));
    return largura;
}

int maisLarga(QVector<QString> textos, const std::function<int(const QString &)> &medir, int limite)
{
    std::sort(textos.begin(), textos.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    int largura = 0;
    for (int i = 0; i < textos.size() && largura < limite; ++i) {
        if (i == 0 || textos.at(i) != textos.at(i - 1))
            largura = qMax(largura, medir(textos.at(i)));
    }
    return qMin(largura, limite);
}

} // namespace larguraTexto
