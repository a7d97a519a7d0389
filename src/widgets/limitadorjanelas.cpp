#include "widgets/limitadorjanelas.h"

#include "widgets/larguratexto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Marks a window whose content already scrolls.
const char *const PROPRIEDADE_ROLAGEM = "conteudoRolavel";
// Where the program placed a window, by its inside, and the places a window manager's late
// report may still put it back to: where it stood before it was placed, and the screen's corner
// it may report for a moment while it frames the window. Such a report is put back whenever it
// comes, each place a few times (ECOS_POR_LUGAR), so that a window manager that insists on a
// place is not fought.
const char *const PROPRIEDADE_LUGAR = "lugarColocado";
const char *const PROPRIEDADE_ECOS = "lugaresAntigos";
// The size the program last gave a window, and the sizes it had before: a window manager that
// framed the window at one of those may report it after the program's resize, and the window
// takes the size back, each a few times (ECOS_POR_LUGAR).
const char *const PROPRIEDADE_TAMANHO = "tamanhoDado";
const char *const PROPRIEDADE_TAMANHOS_ANTIGOS = "tamanhosAntigos";
// A window centred by a frame guessed before the window manager drew its own.
const char *const PROPRIEDADE_MOLDURA_ESTIMADA = "molduraEstimada";
// Within this of its place, a report is the place itself, framed.
constexpr int TOLERANCIA_LUGAR = 64;
// A late report may come twice, as the window system's event and as the window manager's own,
// the first perhaps at the old size with the place that followed it (the generated reports
// left at their first size in one run in thirty): each old place and size is put back this many
// times at most.
constexpr int ECOS_POR_LUGAR = 3;
// Within this of an old place, a report is that place again (a frame's size apart at most).
// Near its place too (the program moved the window by less than a frame, its centre kept as it
// grew a little), the report is whichever of the two it is nearer.
constexpr int TOLERANCIA_ECO = 24;
// Within this of its place, a report is the place itself.
constexpr int TOLERANCIA_EXATA = 2;

// Borders a window manager draws at each side and below, on top of the title bar.
constexpr int BORDA_ESTIMADA = 4;
// The least a title bar takes: the style's own figure is smaller than most desktops' bars.
constexpr int TITULO_MINIMO = 28;
// The most: a frame reported with a taller top is no window manager's drawing.
constexpr int TITULO_MAXIMO = 64;

// A row of push buttons and spacing alone, as a dialog's foot holds.
bool soBotoes(QLayout *linha)
{
    bool algum = false;
    for (int i = 0; i < linha->count(); ++i) {
        QLayoutItem *item = linha->itemAt(i);
        if (item->spacerItem())
            continue;
        if (!qobject_cast<QAbstractButton *>(item->widget()))
            return false;
        algum = true;
    }
    return algum;
}

// Moves the items of 'origem' into a new layout of the same kind, keeping their places, and
// returns it; button boxes, and a row of buttons at the foot, go to 'botoes' instead, to stay
// in view below the scroll area. Kinds other than grids, forms and boxes are left alone (null).
std::unique_ptr<QLayout> transplantar(QLayout *origem, QList<QLayoutItem *> &botoes)
{
    const auto ehBotoes = [&botoes](QLayoutItem *item, bool ultimaLinha) {
        const bool caixa = qobject_cast<QDialogButtonBox *>(item->widget()) != nullptr;
        const bool linha = ultimaLinha && item->layout() && soBotoes(item->layout());
        if (caixa || linha)
            botoes.append(item);
        return caixa || linha;
    };
    if (auto *grade = qobject_cast<QGridLayout *>(origem)) {
        auto nova = std::make_unique<QGridLayout>();
        nova->setHorizontalSpacing(grade->horizontalSpacing());
        nova->setVerticalSpacing(grade->verticalSpacing());
        for (int r = 0; r < grade->rowCount(); ++r)
            nova->setRowStretch(r, grade->rowStretch(r));
        for (int c = 0; c < grade->columnCount(); ++c)
            nova->setColumnStretch(c, grade->columnStretch(c));
        while (grade->count() > 0) {
            int linha = 0, coluna = 0, linhas = 1, colunas = 1;
            grade->getItemPosition(0, &linha, &coluna, &linhas, &colunas);
            const bool ultima = linha + linhas >= grade->rowCount();
            QLayoutItem *item = grade->takeAt(0);
            if (ehBotoes(item, ultima))
                continue;
            if (QWidget *w = item->widget()) {
                nova->addWidget(w, linha, coluna, linhas, colunas, item->alignment());
                delete item;
            } else if (QLayout *l = item->layout()) {
                nova->addLayout(l, linha, coluna, linhas, colunas, item->alignment());
            } else {
                nova->addItem(item, linha, coluna, linhas, colunas, item->alignment());
            }
        }
        return nova;
    }
    if (auto *formulario = qobject_cast<QFormLayout *>(origem)) {
        auto nova = std::make_unique<QFormLayout>();
        nova->setHorizontalSpacing(formulario->horizontalSpacing());
        nova->setVerticalSpacing(formulario->verticalSpacing());
        nova->setLabelAlignment(formulario->labelAlignment());
        while (formulario->count() > 0) {
            int linha = 0;
            QFormLayout::ItemRole papel = QFormLayout::FieldRole;
            formulario->getItemPosition(0, &linha, &papel);
            const bool ultima = linha + 1 >= formulario->rowCount();
            QLayoutItem *item = formulario->takeAt(0);
            if (ehBotoes(item, ultima))
                continue;
            if (QWidget *w = item->widget()) {
                nova->setWidget(linha, papel, w);
                delete item;
            } else if (QLayout *l = item->layout()) {
                nova->setLayout(linha, papel, l);
            } else {
                nova->setItem(linha, papel, item);
            }
        }
        return nova;
    }
    if (auto *caixa = qobject_cast<QBoxLayout *>(origem)) {
        auto nova = std::make_unique<QBoxLayout>(caixa->direction());
        nova->setSpacing(caixa->spacing());
        while (caixa->count() > 0) {
            const int fator = caixa->stretch(0);
            const bool ultima
                = caixa->count() == 1 && caixa->direction() == QBoxLayout::TopToBottom;
            QLayoutItem *item = caixa->takeAt(0);
            if (ehBotoes(item, ultima))
                continue;
            if (QWidget *w = item->widget()) {
                nova->addWidget(w, fator, item->alignment());
                delete item;
            } else if (QLayout *l = item->layout()) {
                nova->addLayout(l, fator);
            } else {
                nova->addItem(item);
            }
        }
        return nova;
    }
    return nullptr;
}

// Counts 'valor' among a window's old places or sizes, unless it is there already.
void lembrarEco(QVariantList &ecos, const QVariant &valor)
{
    if (ecos.contains(valor))
        return;
    for (int vez = 0; vez < ECOS_POR_LUGAR; ++vez)
        ecos.append(valor);
}

// The sizes a window manager may report a window just shown at, after the size the program
// gave it: openbox, busy, reports it for a moment at the least its hints allow, or at the size
// its native window was made with before its form grew it (the login, given the size it was
// saved with). Taken, the window would stay that small, or, grown back, move about a centre
// half the growth away (the holiday tables 92 px left of their place in one run in eight, the
// login 158 px right of its place in one run in thirty). Read as the show begins: the native
// window takes the widget's size once the window is placed.
QVariantList tamanhosAoMapear(const QWidget *janela)
{
    QVariantList tamanhos;
    const QWindow *nativa = janela->windowHandle();
    for (const QSize &tamanho : {janela->minimumSize(), nativa ? nativa->size() : QSize()}) {
        if (!tamanho.isEmpty() && tamanho != janela->size())
            lembrarEco(tamanhos, tamanho);
    }
    return tamanhos;
}

// The frame the window manager drew around the last window it framed: one display, one window
// manager, for the program's life.
QMargins &molduraVista()
{
    static QMargins vista;
    return vista;
}

bool perto(const QPoint &a, const QPoint &b, int tolerancia)
{
    return (a - b).manhattanLength() <= tolerancia;
}

QRect areaDisponivel(const QWidget *janela)
{
    QScreen *tela = janela->screen();
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

QScrollArea *novaRolagem(QWidget *pai)
{
    auto *rolagem = new QScrollArea(pai);
    rolagem->setObjectName(QStringLiteral("rolagemConteudo"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    return rolagem;
}

} // namespace

LimitadorJanelas::LimitadorJanelas(QObject *parent)
    : QObject(parent)
{}

QRect LimitadorJanelas::caber(const QRect &janela, const QRect &disponivel)
{
    QRect saida(janela.topLeft(), janela.size().boundedTo(disponivel.size()));
    if (saida.right() > disponivel.right())
        saida.moveRight(disponivel.right());
    if (saida.bottom() > disponivel.bottom())
        saida.moveBottom(disponivel.bottom());
    if (saida.left() < disponivel.left())
        saida.moveLeft(disponivel.left());
    if (saida.top() < disponivel.top())
        saida.moveTop(disponivel.top());
    return saida;
}

void LimitadorJanelas::lembrarMoldura(const QMargins &vista)
{
    molduraVista() = vista;
}

QMargins LimitadorJanelas::molduraReal(const QWidget *janela)
{
    const QRect externa = janela->frameGeometry();
    const QRect interna = janela->geometry();
    return {interna.left() - externa.left(), interna.top() - externa.top(),
            externa.right() - interna.right(), externa.bottom() - interna.bottom()};
}

bool LimitadorJanelas::molduraDesenhada(const QWidget *janela)
{
    // A frame without a title bar is one the window manager has not drawn yet.
    const QMargins real = molduraReal(janela);
    return janela->windowFlags().testFlag(Qt::FramelessWindowHint)
           || real.top() > 2 * qMax(real.left(), 1);
}

QMargins LimitadorJanelas::moldura(const QWidget *janela)
{
    const QMargins real = molduraReal(janela);
    if (janela->windowFlags().testFlag(Qt::FramelessWindowHint))
        return real;
    if (molduraDesenhada(janela)) {
        // A maximized window's frame has no borders; a tool window's title bar is thinner; a
        // frame reported while the window manager resizes it may be its old size around the
        // new one (a right side 186 px wide): a frame as a window manager draws it has its
        // sides alike and its foot no taller than its title bar.
        const Qt::WindowType tipo = janela->windowType();
        if ((tipo == Qt::Window || tipo == Qt::Dialog)
            && !(janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && real.left() == real.right() && real.bottom() <= real.top()
            && real.top() <= TITULO_MAXIMO)
            lembrarMoldura(real);
        return real;
    }
    // The window manager's own frame, once it has drawn one: openbox's title bar is lower than
    // the guess below and its foot taller, and windows placed by the guess stood 6 px below
    // their centre, one as tall as the screen 2 px past its foot.
    if (!molduraVista().isNull())
        return molduraVista();
    const int titulo = qMax(TITULO_MINIMO, janela->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return QMargins(BORDA_ESTIMADA, titulo + BORDA_ESTIMADA, BORDA_ESTIMADA, BORDA_ESTIMADA);
}

void LimitadorJanelas::ajustar(QWidget *janela)
{
    const QRect disponivel = areaDisponivel(janela);
    if (disponivel.isValid())
        ajustar(janela, disponivel);
}

bool LimitadorJanelas::maiorQueATela(const QWidget *janela)
{
    const QSize tamanho = janela->geometry().marginsAdded(moldura(janela)).size();
    const QSize disponivel = areaDisponivel(janela).size();
    return tamanho.width() > disponivel.width() || tamanho.height() > disponivel.height();
}

void LimitadorJanelas::ajustar(QWidget *janela, const QRect &disponivel)
{
    ajustar(janela, disponivel, true);
}

void LimitadorJanelas::alargarAoConteudo(QWidget *janela, const QRect &disponivel)
{
    // A main window lays its docks and tool bars out for any width.
    if (qobject_cast<QMainWindow *>(janela)
        || (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize pedido = janela->sizeHint();
    if (!pedido.isValid() || janela->width() >= pedido.width())
        return;
    const QMargins bordas = moldura(janela);
    const int teto = disponivel.width() - bordas.left() - bordas.right();
    janela->resize(qMax(janela->width(), qMin(pedido.width(), teto)), janela->height());
}

void LimitadorJanelas::ajustar(QWidget *janela, const QRect &disponivel, bool colocar)
{
    // A maximized or full-screen window is the window manager's to fit.
    if (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QMargins bordas = moldura(janela);
    const QRect atual = janela->geometry().marginsAdded(bordas);
    QRect externa = atual;
    // Content that cannot shrink to the area scrolls instead of lying over itself, and the
    // window takes the room the area has for it, so that it scrolls one way only where it can.
    const QSize maximo = disponivel.marginsRemoved(bordas).size();
    const QSize minimo = janela->minimumSizeHint();
    if (minimo.width() > maximo.width() || minimo.height() > maximo.height()) {
        rolarConteudo(janela);
        const int barra = janela->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
        externa.setWidth(qMax(externa.width(), qMin(minimo.width() + barra, maximo.width())
                                                   + bordas.left() + bordas.right()));
        externa.setHeight(qMax(externa.height(), qMin(minimo.height() + barra, maximo.height())
                                                     + bordas.top() + bordas.bottom()));
    }
    const QRect cabe = caber(externa, disponivel);
    const QSize tamanho = cabe.marginsRemoved(bordas).size();
    if (cabe == atual)
        return;
    janela->setMinimumSize(janela->minimumSize().boundedTo(tamanho));
    if (!colocar) {
        janela->resize(tamanho);
        return;
    }
    // Placed by its inside: a window not yet framed moves by its inside, a framed one by its
    // frame, and the inside is what both agree on.
    janela->setGeometry(cabe.marginsRemoved(bordas));
}

const QWidget *LimitadorJanelas::referencia(const QWidget *janela)
{
    const auto serve = [janela](const QWidget *w) {
        return w && w != janela && w->isVisible() && !w->isMinimized();
    };
    const QWidget *pai = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    if (serve(pai))
        return pai;
    // A window of its own (another map) or one whose parent is still hidden (the login before
    // the main window shows) opens over the window the operator works in.
    const QWidget *ativa = QApplication::activeWindow();
    if (serve(ativa) && !ativa->isAncestorOf(janela) && !janela->isAncestorOf(ativa))
        return ativa;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (serve(w) && !w->parentWidget() && qobject_cast<const QMainWindow *>(w))
            return w;
    }
    return nullptr;
}

void LimitadorJanelas::centrar(QWidget *janela, const QRect &disponivel)
{
    if (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QWidget *sobre = referencia(janela);
    const QMargins bordas = moldura(janela);
    QRect externa = janela->geometry().marginsAdded(bordas);
    externa.moveCenter(sobre ? sobre->frameGeometry().center() : disponivel.center());
    colocar(janela, caber(externa, disponivel).marginsRemoved(bordas), disponivel);
    janela->setProperty(PROPRIEDADE_MOLDURA_ESTIMADA,
                        molduraDesenhada(janela) ? QVariant() : QVariant(true));
}

void LimitadorJanelas::centrarPelaMoldura(QWidget *janela)
{
    if (!janela->property(PROPRIEDADE_MOLDURA_ESTIMADA).toBool() || !molduraDesenhada(janela))
        return;
    janela->setProperty(PROPRIEDADE_MOLDURA_ESTIMADA, QVariant());
    const QRect disponivel = areaDisponivel(janela);
    if (noLugar(janela) && disponivel.isValid())
        centrar(janela, disponivel);
}

void LimitadorJanelas::crescerPeloCentro(QWidget *janela, const QSize &antes,
                                         const QRect &disponivel)
{
    const QSize agora = janela->size();
    if (agora == antes)
        return;
    const QMargins bordas = moldura(janela);
    QRect externa = janela->geometry().marginsAdded(bordas);
    externa.translate((antes.width() - agora.width()) / 2, (antes.height() - agora.height()) / 2);
    // By its inside: move() places a window's frame, and a window grown and shrunk by it went
    // down by its title bar each time.
    colocar(janela, caber(externa, disponivel).marginsRemoved(bordas), disponivel);
}

void LimitadorJanelas::colocar(QWidget *janela, const QRect &interna, const QRect &disponivel)
{
    const QPoint antes = janela->geometry().topLeft();
    janela->setGeometry(interna);
    marcarLugar(janela, disponivel);
    QVariantList ecos = janela->property(PROPRIEDADE_ECOS).toList();
    if (!perto(antes, interna.topLeft(), TOLERANCIA_EXATA)) {
        lembrarEco(ecos, antes);
        janela->setProperty(PROPRIEDADE_ECOS, ecos);
    }
}

void LimitadorJanelas::marcarLugar(QWidget *janela, const QRect &disponivel)
{
    const QMargins bordas = moldura(janela);
    const QPoint canto = disponivel.topLeft();
    janela->setProperty(PROPRIEDADE_LUGAR, janela->geometry().topLeft());
    // The corner, by the window's frame and by its inside, besides the places it had since it
    // was shown.
    QVariantList ecos = janela->property(PROPRIEDADE_ECOS).toList();
    for (const QPoint &lugar : {canto, canto + QPoint(bordas.left(), bordas.top())})
        lembrarEco(ecos, lugar);
    janela->setProperty(PROPRIEDADE_ECOS, ecos);
}

bool LimitadorJanelas::noLugar(const QWidget *janela)
{
    const QVariant lugar = janela->property(PROPRIEDADE_LUGAR);
    return lugar.isValid()
           && perto(janela->geometry().topLeft(), lugar.toPoint(), TOLERANCIA_LUGAR);
}

bool LimitadorJanelas::devolverAoLugar(QWidget *janela)
{
    const QVariant lugar = janela->property(PROPRIEDADE_LUGAR);
    if (!lugar.isValid())
        return false;
    const QPoint informado = janela->geometry().topLeft();
    const bool noProprio = noLugar(janela);
    if (noProprio && perto(informado, lugar.toPoint(), TOLERANCIA_EXATA))
        return false;
    // The old place nearest the report, if nearer than the window's own: the window manager
    // reporting where the window stood, a border's width off at most (the generated reports
    // kept 29 px right of their place, their old place reported 4 px beside it).
    QVariantList ecos = janela->property(PROPRIEDADE_ECOS).toList();
    int eco = -1;
    int distancia
        = noProprio ? (informado - lugar.toPoint()).manhattanLength() : TOLERANCIA_ECO + 1;
    for (int i = 0; i < ecos.size(); ++i) {
        const int ate = (informado - ecos.at(i).toPoint()).manhattanLength();
        if (ate <= TOLERANCIA_ECO && ate < distancia) {
            eco = i;
            distancia = ate;
        }
    }
    if (eco >= 0) {
        ecos.removeAt(eco);
        janela->setProperty(PROPRIEDADE_ECOS, ecos);
        janela->setGeometry(QRect(lugar.toPoint(), janela->size()));
        return true;
    }
    // Near its place: the place itself, framed.
    if (noProprio)
        return false;
    // Somewhere new: the operator's hand, or the window manager's own choice. The window keeps
    // it, and opens there again.
    janela->setProperty(PROPRIEDADE_LUGAR, QVariant());
    janela->setProperty(PROPRIEDADE_ECOS, QVariant());
    return false;
}

void LimitadorJanelas::lembrarTamanho(QWidget *janela, const QSize &antes)
{
    const QSize agora = janela->size();
    janela->setProperty(PROPRIEDADE_TAMANHO, agora);
    QVariantList antigos = janela->property(PROPRIEDADE_TAMANHOS_ANTIGOS).toList();
    antigos.removeAll(agora);
    if (antes.isValid() && antes != agora)
        lembrarEco(antigos, antes);
    janela->setProperty(PROPRIEDADE_TAMANHOS_ANTIGOS, antigos);
}

bool LimitadorJanelas::devolverTamanho(QWidget *janela)
{
    if (janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QSize dado = janela->property(PROPRIEDADE_TAMANHO).toSize();
    if (!dado.isValid() || janela->size() == dado)
        return false;
    QVariantList antigos = janela->property(PROPRIEDADE_TAMANHOS_ANTIGOS).toList();
    const int indice = antigos.indexOf(janela->size());
    if (indice < 0) {
        // A size of its own (the operator's hand): the sizes before it are not echoed again.
        janela->setProperty(PROPRIEDADE_TAMANHO, janela->size());
        janela->setProperty(PROPRIEDADE_TAMANHOS_ANTIGOS, QVariant());
        return false;
    }
    antigos.removeAt(indice);
    janela->resize(dado);
    // Resizing it back counts the echoed size among the old ones again: it is put back only as
    // many times as it was counted.
    janela->setProperty(PROPRIEDADE_TAMANHOS_ANTIGOS, antigos);
    return true;
}

void LimitadorJanelas::centrarSobre(const QWidget *sobre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == sobre || !w->isVisible() || !noLugar(w) || referencia(w) != sobre)
            continue;
        const QRect disponivel = areaDisponivel(w);
        if (disponivel.isValid())
            centrar(w, disponivel);
    }
}

void LimitadorJanelas::rolarConteudo(QWidget *janela)
{
    if (janela->property(PROPRIEDADE_ROLAGEM).toBool())
        return;
    // A main window's docks and tool bars give way by themselves; its central widget is the
    // window's purpose and never goes into a scroll area. Qt's own dialogs build their layouts
    // again as their texts change, and size themselves to the screen.
    if (qobject_cast<QMainWindow *>(janela))
        return;
    for (const char *propria : {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog",
                                "QFontDialog", "QWizard", "QErrorMessage", "QProgressDialog"}) {
        if (janela->inherits(propria))
            return;
    }
    QLayout *antigo = janela->layout();
    if (!antigo)
        return;
    QList<QLayoutItem *> botoes;
    std::unique_ptr<QLayout> transplantado = transplantar(antigo, botoes);
    if (!transplantado)
        return;
    const QMargins margens = antigo->contentsMargins();
    const QLayout::SizeConstraint restricao = antigo->sizeConstraint();
    // Emptied: the window's widgets now hang from the transplanted layout. It goes later: a
    // resize its own activation made brings the window here, and the activation goes on with it
    // once this returns (a driver form, on a screen too small for it, choosing its country).
    auto *descarte = new QWidget;
    descarte->setLayout(antigo);
    descarte->deleteLater();

    auto *externo = new QVBoxLayout(janela);
    externo->setContentsMargins(0, 0, 0, margens.bottom());
    externo->setSizeConstraint(restricao);
    QScrollArea *rolagem = novaRolagem(janela);
    auto *conteudo = new QWidget(rolagem);
    conteudo->setObjectName(QStringLiteral("conteudoRolavel"));
    transplantado->setContentsMargins(margens);
    conteudo->setLayout(transplantado.release());
    rolagem->setWidget(conteudo);
    externo->addWidget(rolagem, 1);
    for (QLayoutItem *item : qAsConst(botoes)) {
        auto *linha = new QHBoxLayout;
        linha->setContentsMargins(margens.left(), 0, margens.right(), 0);
        if (QWidget *caixa = item->widget()) {
            linha->addWidget(caixa);
            delete item;
        } else {
            linha->addLayout(item->layout());
        }
        externo->addLayout(linha);
    }
    janela->setProperty(PROPRIEDADE_ROLAGEM, true);
}

bool LimitadorJanelas::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // On the screen, a window centred by a guessed frame (the first the window manager frames,
    // the login, when it frames it late) goes over its reference's middle by the frame drawn,
    // which may come with no move to report it.
    if (tipo == QEvent::Expose && objeto->isWindowType() && !m_ajustando
        && static_cast<QWindow *>(objeto)->isExposed()) {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            if (janela->windowHandle() != objeto)
                continue;
            m_ajustando = true;
            centrarPelaMoldura(janela);
            m_ajustando = false;
            break;
        }
    }
    const bool umaJanela = objeto->isWidgetType() && static_cast<QWidget *>(objeto)->isWindow();
    // Resized by the program: the size it had may still be reported by the window manager.
    if (tipo == QEvent::Resize && !evento->spontaneous() && umaJanela)
        lembrarTamanho(static_cast<QWidget *>(objeto),
                       static_cast<QResizeEvent *>(evento)->oldSize());
    // A window manager that framed the window before the program resized it (a table laid in
    // over turns after the show) reports the size it framed, late; taken, the window kept the
    // place the program's centre gave the new size, off that centre by half the growth. Its
    // places before it was placed may be reported late too.
    if ((tipo == QEvent::Resize || tipo == QEvent::Move) && evento->spontaneous() && umaJanela
        && !m_ajustando) {
        auto *janela = static_cast<QWidget *>(objeto);
        m_ajustando = true;
        const bool devolvida
            = tipo == QEvent::Resize ? devolverTamanho(janela) : devolverAoLugar(janela);
        m_ajustando = false;
        if (devolvida)
            return QObject::eventFilter(objeto, evento);
    }
    // The window manager sized a window (a main window maximized after the login opened over
    // it): what opened over it and stays where it was put goes over its final middle. Once the
    // window system's report is whole: its move comes after its resize.
    if (tipo == QEvent::Resize && evento->spontaneous() && objeto->isWidgetType()
        && static_cast<QWidget *>(objeto)->isWindow()) {
        QPointer<QWidget> sobre = static_cast<QWidget *>(objeto);
        QTimer::singleShot(0, this, [this, sobre] {
            if (!sobre || m_ajustando)
                return;
            m_ajustando = true;
            centrarSobre(sobre);
            m_ajustando = false;
        });
    }
    if ((tipo == QEvent::Show || tipo == QEvent::Resize || tipo == QEvent::Move)
        && objeto->isWidgetType() && !m_ajustando) {
        auto *janela = static_cast<QWidget *>(objeto);
        // Menus, tips and pop-ups place themselves.
        const Qt::WindowType tipoJanela = janela->windowType();
        // A move is looked at for the frame the window manager has just drawn around a new
        // window, which may make it taller than the screen; an operator dragging a window
        // partly off the screen keeps it there.
        if ((tipoJanela == Qt::Window || tipoJanela == Qt::Dialog) && janela->isVisible()
            && (tipo != QEvent::Move || maiorQueATela(janela))) {
            const QVariantList aoMapear
                = tipo == QEvent::Show ? tamanhosAoMapear(janela) : QVariantList();
            // Entries of a list that differ towards their end (one operator's points, one
            // client's vehicles) would read alike cut: its lists ask for the room they need
            // before the window is fitted.
            if (tipo == QEvent::Show)
                larguraTexto::acompanharListas(janela);
            // A window on its way to the screen (its show, and the resizes of its own show
            // handling) is only sized here unless something placed it: a placed widget counts as
            // moved, and keeps the place it had when it opens again.
            const QWindow *nativa = janela->windowHandle();
            const bool naTela = nativa && nativa->isVisible();
            const bool colocada
                = janela->testAttribute(Qt::WA_Moved) || (tipo != QEvent::Show && naTela);
            // Fitting resizes the window: that resize is not looked at again.
            m_ajustando = true;
            const QRect disponivel = areaDisponivel(janela);
            if (disponivel.isValid()) {
                // Shown, it is framed anew: the places it had before are not echoed again.
                if (tipo == QEvent::Show) {
                    janela->setProperty(PROPRIEDADE_ECOS, QVariant());
                    janela->setProperty(PROPRIEDADE_TAMANHOS_ANTIGOS, aoMapear);
                    alargarAoConteudo(janela, disponivel);
                }
                // A window that the program (not the operator's hand, whose resizes come from
                // the window system) makes larger or smaller keeps its centre: on the screen,
                // and on its way there once its layout gives it its final size.
                if (tipo == QEvent::Resize && !evento->spontaneous()
                    && !(janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                    crescerPeloCentro(janela, static_cast<QResizeEvent *>(evento)->oldSize(),
                                      disponivel);
                ajustar(janela, disponivel, colocada);
                // Placed here, every window opens where its place is decided by the program and
                // not by the window manager, which may put it at the screen's corner; a dialog
                // so placed no longer centres itself again on each show. Shown again where it
                // was put, it goes over its reference as it stands now (the main window
                // maximized since); moved by the operator, it keeps the operator's place.
                if (!colocada || (tipo == QEvent::Show && noLugar(janela)))
                    centrar(janela, disponivel);
                // Shown again, it is framed again: the corner the window manager may report
                // for a moment is not where it opens.
                else if (tipo == QEvent::Show)
                    marcarLugar(janela, disponivel);
            }
            m_ajustando = false;
        }
    }
    return QObject::eventFilter(objeto, evento);
}
