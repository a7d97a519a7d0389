#include "areas/frmimpareamodelo.h"
#include "comum/stmotorista.h"
#include "comum/sttempodirecaoregra.h"
#include "jornada/frmcadtdparametros.h"
#include "motoristas/frmmotorista.h"
#include "pontos/frmembarquerota.h"
#include "principal/demologada.h"
#include "principal/frmmain.h"
#include "principal/idiomadoteste.h"
#include "principal/operadorlogin.h"
#include "principal/servidordemo.h"
#include "relatorios/frmrelatorio.h"
#include "rotograma/frmmsgpopup.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/atalhos.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmenviarformulariovlqr.h"
#include "teclado/frmmacro.h"
#include "teclado/frmmacrokb70.h"
#include "teclado/frmuploadsequenciamacrokb70.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace tst_mnemonicos {

namespace {

// A text that gives its widget or entry an Alt key, and where it shows: the key works only
// while the pages it stands on are the ones shown.
struct Mnemonico
{
    QString texto;
    QChar letra;
    QList<QPair<const QWidget *, const QWidget *>> paginas; // (stack, page) up to the window
};

// The pages of the stacked widgets (tabs among them) that 'w' stands on, up to its window.
QList<QPair<const QWidget *, const QWidget *>> paginasDe(const QWidget *w)
{
    QList<QPair<const QWidget *, const QWidget *>> paginas;
    for (const QWidget *filho = w; filho && !filho->isWindow(); filho = filho->parentWidget()) {
        const QWidget *pai = filho->parentWidget();
        if (!pai)
            break;
        if (qobject_cast<const QStackedWidget *>(pai)
            || qobject_cast<const QStackedLayout *>(pai->layout()))
            paginas.append(qMakePair(pai, filho));
    }
    return paginas;
}

// Whether two keys can be live at once: no stack shows one's page and hides the other's.
bool juntos(const Mnemonico &a, const Mnemonico &b)
{
    for (const auto &pa : a.paginas)
        for (const auto &pb : b.paginas)
            if (pa.first == pb.first && pa.second != pb.second)
                return false;
    return true;
}

void anotar(QList<Mnemonico> &lista, const QString &texto, const QWidget *w)
{
    const QChar letra = letraAtalho(texto);
    if (!letra.isNull())
        lista.append({texto, letra, paginasDe(w)});
}

// Whether a label shows its text as Qt's rich text, which has no mnemonic.
bool rico(const QLabel *rotulo)
{
    return rotulo->textFormat() == Qt::RichText
           || (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(rotulo->text()));
}

// The Alt keys of a window's own widgets: buttons, group boxes, tabs, labels with a buddy (a
// label without one has no key) and the titles of its menu bar.
QList<Mnemonico> mnemonicosDaJanela(const QWidget *janela)
{
    QList<Mnemonico> lista;
    const auto daJanela = [janela](const QWidget *w) { return w->window() == janela; };
    for (const QAbstractButton *botao : janela->findChildren<QAbstractButton *>())
        if (daJanela(botao))
            anotar(lista, botao->text(), botao);
    for (const QGroupBox *grupo : janela->findChildren<QGroupBox *>())
        if (daJanela(grupo))
            anotar(lista, grupo->title(), grupo);
    for (const QLabel *rotulo : janela->findChildren<QLabel *>())
        if (daJanela(rotulo) && rotulo->buddy() && !rico(rotulo))
            anotar(lista, rotulo->text(), rotulo);
    for (const QTabBar *abas : janela->findChildren<QTabBar *>())
        if (daJanela(abas))
            for (int i = 0; i < abas->count(); ++i)
                anotar(lista, abas->tabText(i), abas);
    for (const QMenuBar *barra : janela->findChildren<QMenuBar *>())
        if (daJanela(barra))
            for (const QAction *acao : barra->actions())
                anotar(lista, acao->text(), barra);
    return lista;
}

// The keys of a menu's entries, those it hides too: a login of another kind shows them.
QList<Mnemonico> mnemonicosDoMenu(const QMenu *menu)
{
    QList<Mnemonico> lista;
    for (const QAction *acao : menu->actions())
        if (!acao->isSeparator())
            anotar(lista, acao->text(), menu);
    return lista;
}

// A key a plain key press types, Shift at most, on the keyboards of the client's languages (US
// and UK, Brazilian ABNT2, Spanish and Latin American): an ASCII letter, digit or sign, but the
// signs some of them make with a dead key. Qt takes Alt+Shift+'.' for the Alt+'>' of "&>>".
bool teclaSimples(QChar letra)
{
    static const QString mortas = QStringLiteral("'\"`^~");
    return letra.unicode() > 0x20 && letra.unicode() < 0x7F && !mortas.contains(letra);
}

// Whether the text of 'a' holds an ASCII letter or digit that no key live with it takes: 'a'
// could move there and leave the key it shares.
bool temLetraLivre(const Mnemonico &a, const QList<Mnemonico> &lista)
{
    QString visto = a.texto;
    visto.replace(QStringLiteral("&&"), QStringLiteral(" ")).remove(QLatin1Char('&'));
    for (const QChar c : visto.toLower()) {
        if (c.unicode() >= 0x80 || !c.isLetterOrNumber())
            continue;
        const bool tomada = std::any_of(lista.cbegin(), lista.cend(), [&](const Mnemonico &b) {
            return b.letra == c && juntos(a, b);
        });
        if (!tomada)
            return true;
    }
    return false;
}

// Whether the text of 'a' shows no letter or digit at all ("&>>"): its key is the only one it
// can have.
bool soSinais(const Mnemonico &a)
{
    QString visto = a.texto;
    visto.replace(QStringLiteral("&&"), QStringLiteral(" ")).remove(QLatin1Char('&'));
    return std::none_of(visto.cbegin(), visto.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// What is wrong with the keys of one menu or window named 'onde': a key that needs a dead key
// or cannot be typed at all (any character outside ASCII), and two keys live at once on one
// character where either could take a letter of its text that no other key takes, or where
// both texts are signs alone, which no other key can serve (two "&>>" in one window: Alt+>
// only moves the focus between them). A menu longer than the letters its entries hold between
// them (the registers, 36 entries) keeps a few shared letters, where pressing it again moves
// to the next entry on it.
QStringList falhas(const QString &onde, const QList<Mnemonico> &lista)
{
    QStringList achadas;
    for (int i = 0; i < lista.size(); ++i) {
        const Mnemonico &a = lista.at(i);
        if (!teclaSimples(a.letra))
            achadas << QStringLiteral("%1: \"%2\" on a letter that cannot be typed plainly")
                           .arg(onde, a.texto);
        for (int j = i + 1; j < lista.size(); ++j) {
            const Mnemonico &b = lista.at(j);
            if (a.letra == b.letra && juntos(a, b)
                && (temLetraLivre(a, lista) || temLetraLivre(b, lista)
                    || (soSinais(a) && soSinais(b))))
                achadas << QStringLiteral("%1: \"%2\" and \"%3\" share '%4'")
                               .arg(onde, a.texto, b.texto, a.letra);
        }
    }
    return achadas;
}

// The entries of a menu and of its sub-menus.
int entradas(const QMenu *menu)
{
    int total = 0;
    for (const QAction *acao : menu->actions()) {
        if (acao->menu())
            total += entradas(acao->menu());
        else if (!acao->isSeparator())
            ++total;
    }
    return total;
}

QString nomeJanela(const QWidget *janela)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(janela->metaObject()->className()), janela->windowTitle());
}

} // namespace

// Every Alt key of the main window after a login (its menus, sub-menus and context menus, the
// windows it holds and the dialogs it makes on demand) can be typed on a plain key in each
// language, and no two entries of one menu or widgets of one window share a letter while
// either has one of its own left.
class TesteMnemonicos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every equipment line's registers in the menu.
        QVERIFY(iniciarDemoDeTodasAsLinhas(m_pasta, m_servidor));
    }

    void letraDoAtalho_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("letra");
        QTest::newRow("letra") << "Sa&lvar"
                               << "l";
        QTest::newRow("maiuscula") << "&Ok"
                                   << "o";
        QTest::newRow("simbolo") << "&>>"
                                 << ">";
        QTest::newRow("simbolo de volta") << "&<<"
                                          << "<";
        QTest::newRow("acento") << "&Área"
                                << "á";
        QTest::newRow("e comercial") << "Salvar && sair" << QString();
        QTest::newRow("e comercial e atalho") << "A && &B"
                                              << "b";
        QTest::newRow("e comercial antes do atalho") << "&&&x"
                                                     << "x";
        QTest::newRow("so o e comercial") << "&&x" << QString();
        QTest::newRow("no fim") << "Fim&" << QString();
        QTest::newRow("sem") << "Salvar" << QString();
    }

    // The key a text gives, as Qt reads it: the character after a lone '&', any character.
    void letraDoAtalho()
    {
        QFETCH(QString, texto);
        QFETCH(QString, letra);
        const QChar achada = letraAtalho(texto);
        QCOMPARE(achada.isNull() ? QString() : QString(achada), letra);
    }

    void mnemonicos_data() { linhasDeIdioma(); }

    void mnemonicos()
    {
        QFETCH(QString, idioma);
        const IdiomaDoTeste traducao(idioma);
        DemoLogada demo(m_servidor, m_operador);
        QVERIFY(demo.logada());
        frmMain &janela = demo.janela();
        cliConf &conf = demo.conf();

        // The dialogs it opens on demand, made as it makes them; its children, as the windows
        // it holds.
        stMotorista motorista;
        new frmMotorista(&janela, &conf, &motorista, false);
        stTempoDirecaoRegra regra;
        new frmCadTDParametros(&janela, &regra, {});
        new frmMacro(QString(), QString(), 1, 1, &janela);
        new frmMacroKb70(&janela, &conf, 0, QString(), QString());
        new frmEmbarqueRota(&janela, &conf, 1, QStringLiteral("Rota"), QStringLiteral("50"), false,
                            false, false, false);
        new frmEnviarFormularioVLQR(QStringLiteral("ABC1234"), QStringLiteral("Macro"), QString(),
                                    &janela, QDateTime::currentDateTime());
        new frmImpAreaModelo(&janela);
        new frmUploadSequenciaMacroKb70(&janela, &conf);
        new frmMsgPopup(&janela, 1, {}, {});
        new frmRelatorio(QByteArray("<p>um</p>"), &janela, &conf, 1);

        // The registers menu as the whole demo fleet fills it, its sub-menus too.
        const auto *cadastro = janela.findChild<QMenu *>(QStringLiteral("menuCadastro"));
        QVERIFY(cadastro && entradas(cadastro) > 30);
        QStringList achadas;
        int chaves = 0;
        const auto conferir = [&](const QString &onde, const QList<Mnemonico> &lista) {
            chaves += lista.size();
            achadas << falhas(onde, lista);
        };
        for (const QMenu *menu : janela.findChildren<QMenu *>())
            conferir(QStringLiteral("menu \"%1\"").arg(menu->title()), mnemonicosDoMenu(menu));
        conferir(nomeJanela(&janela), mnemonicosDaJanela(&janela));
        for (const QWidget *w : janela.findChildren<QWidget *>()) {
            const Qt::WindowType tipo = w->windowType();
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog))
                conferir(nomeJanela(w), mnemonicosDaJanela(w));
        }
        QVERIFY2(chaves > 300, qPrintable(QString::number(chaves)));
        // One line each: QTest cuts a long message short.
        for (const QString &achada : qAsConst(achadas))
            qWarning().noquote() << achada;
        QVERIFY2(achadas.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(achadas.size())));
    }

private:
    QTemporaryDir m_pasta;
    servidorDemo m_servidor;
    operadorLogin m_operador;
};

VELTO_REGISTRAR_TESTE(TesteMnemonicos)

} // namespace tst_mnemonicos

#include "tst_mnemonicos.moc"
