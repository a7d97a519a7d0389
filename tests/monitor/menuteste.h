#pragma once

#include "monitor/gradeteste.h"
#include "monitor/smenudefuncoes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>

// A vehicle for the function menu: a KRV-family record (model 0, class 0) without outputs,
// block port, satellite link or operation unless a test says otherwise.
struct VeiculoMenu : Equipamento
{
    VeiculoMenu()
    {
        modelo = 0;
        satelital = 0;
        portaBloqueio = 0;
        placa = QStringLiteral("MNU-0007");
    }

    dadosVeiculo registro() const { return fabricarVeiculo(veioid, *this); }

    uint32_t veioid = 7;
};

// What a menu shows: its entries' texts in order, a sub-menu by its title, "-" for a separator.
inline QStringList textosMenu(const QMenu *menu)
{
    QStringList textos;
    if (!menu)
        return textos;
    for (const QAction *acao : menu->actions())
        textos << (acao->isSeparator() ? QStringLiteral("-") : acao->text());
    return textos;
}

inline QMenu *subMenu(const QMenu *menu, const QString &titulo)
{
    if (!menu)
        return nullptr;
    for (const QAction *acao : menu->actions()) {
        if (acao->menu() && acao->text() == titulo)
            return acao->menu();
    }
    return nullptr;
}

inline QAction *acaoMenu(const QMenu *menu, const QString &texto)
{
    if (!menu)
        return nullptr;
    for (QAction *acao : menu->actions()) {
        if (acao->text() == texto)
            return acao;
    }
    return nullptr;
}

// Every entry the menu shows, sub-menus included, as "title/…/text".
inline QStringList arvoreMenu(const QMenu *menu, const QString &prefixo = QString())
{
    QStringList linhas;
    for (const QAction *acao : menu->actions()) {
        if (acao->isSeparator())
            continue;
        const QString caminho = prefixo + acao->text();
        linhas << caminho;
        if (acao->menu())
            linhas << arvoreMenu(acao->menu(), caminho + QLatin1Char('/'));
    }
    return linhas;
}

// The texts of an entry built with the soft hyphen these texts carry after an accented i.
inline QString hifen(const char *antes, const char *depois)
{
    return QString::fromUtf8(antes) + QChar(0x00AD) + QString::fromUtf8(depois);
}

inline bool mesmaImagem(const QIcon &icone, const QString &arquivo)
{
    const QImage esperada = QIcon(QStringLiteral(":/main/imagens/") + arquivo).pixmap(16).toImage();
    return !esperada.isNull() && icone.pixmap(16).toImage() == esperada;
}

// Answers the function menu that the grid opens in its own event loop: when the menu shows,
// a queued call runs the test's step (by default it closes the menu without a choice).
class OperadorMenu : public QObject
{
public:
    using Passo = std::function<void(sMenuDeFuncoes *)>;

    OperadorMenu() { qApp->installEventFilter(this); }
    ~OperadorMenu() override { qApp->removeEventFilter(this); }

    void aoAbrir(Passo p) { passo = std::move(p); }
    int aberturas = 0;

    // Picks the entry at the end of the path of sub-menu titles, as the keyboard would.
    static void escolher(sMenuDeFuncoes *menu, const QStringList &caminho)
    {
        QMenu *atual = menu;
        for (int i = 0; i + 1 < caminho.size(); ++i) {
            QAction *entrada = acaoMenu(atual, caminho.at(i));
            if (!entrada || !entrada->menu()) {
                menu->hide();
                return;
            }
            atual->setActiveAction(entrada);
            atual = entrada->menu();
        }
        QAction *fim = acaoMenu(atual, caminho.last());
        if (!fim) {
            menu->hide();
            return;
        }
        atual->setActiveAction(fim);
        QTest::keyClick(atual, Qt::Key_Return);
        if (menu->isVisible())
            menu->hide();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *menu = qobject_cast<sMenuDeFuncoes *>(objeto);
        if (menu && evento->type() == QEvent::Show) {
            ++aberturas;
            QPointer<sMenuDeFuncoes> guarda(menu);
            const Passo agir = passo;
            QMetaObject::invokeMethod(
                this,
                [guarda, agir] {
                    if (!guarda)
                        return;
                    if (agir)
                        agir(guarda);
                    if (guarda && guarda->isVisible())
                        guarda->hide();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Passo passo;
};

// A grid whose right click on a vehicle row opens the menu and lets the operator act.
class GradeMenu : public Grade
{
public:
    void inserir(const VeiculoMenu &v)
    {
        dadosVeiculo registro = v.registro();
        sessao.conf.insVeiculo(registro);
        tabela->insVeiculo(registro);
    }

    // Right click on the vehicle's row; returns whether the event was accepted.
    bool cliqueDireito(uint32_t veioid)
    {
        const int linha = tabela->buscarLinhaVeiculo(veioid);
        tabela->setCurrentCell(linha, 0);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(4, 4));
        evento.setAccepted(false);
        tabela->contextMenuEvent(&evento);
        return evento.isAccepted();
    }

    sMenuDeFuncoes *menu() const { return tabela->findChild<sMenuDeFuncoes *>(); }

    OperadorMenu operador;
};
