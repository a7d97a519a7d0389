#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/ordenacaomenu.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <memory>

namespace tst_menusrelatorios {

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

QStringList textos(const QMenu *menu)
{
    QStringList saida;
    for (const QAction *acao : menu->actions())
        saida.append(acao->text());
    return saida;
}

// What a message box looked like when it was shown.
struct CaixaVista
{
    QString titulo;
    QString texto;
    QString caixaMarcar;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    bool comFigura = false;
};

// Notes every message box as it is shown, without touching it.
class ObservadorCaixas : public QObject
{
public:
    ObservadorCaixas() { qApp->installEventFilter(this); }
    ~ObservadorCaixas() override { qApp->removeEventFilter(this); }

    QList<CaixaVista> vistas;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *caixa = qobject_cast<QMessageBox *>(objeto);
        if (caixa && evento->type() == QEvent::Show) {
            vistas.append({caixa->windowTitle(), caixa->text(),
                           caixa->checkBox() ? caixa->checkBox()->text() : QString(), caixa->icon(),
                           !caixa->iconPixmap().isNull()});
        }
        return false;
    }
};

const char *const AVISO_APARENCIA
    = "Prezado(a) cliente, você pode alterar a aparência do seu sistema para o padrão Pelmora "
      "em: <b>Ferramentas > Configurar Sistema > Aba Geral > Opção aparência</b>";

} // namespace

// The report entries a login may see, the menus' sort order and the notice about the
// co-branded look.
class TesteMenusRelatorios : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        QVERIFY(m_janela->construida());
    }

    void cleanup()
    {
        m_janela.reset();
        m_conf.reset();
    }

    // The four driving-time reports are hidden from a managing company's login each time the
    // menu opens; every other entry is left as it is.
    void relatoriosPorTipoDeLogin_data()
    {
        QTest::addColumn<bool>("gerenciadora");
        QTest::addColumn<QStringList>("visiveis");
        QTest::newRow("managing company") << true << QStringList{"46", ""};
        QTest::newRow("customer") << false << QStringList{"45", "46", "47", "48", "50", ""};
    }

    void relatoriosPorTipoDeLogin()
    {
        QFETCH(bool, gerenciadora);
        QFETCH(QStringList, visiveis);
        auto *menu = m_janela->findChild<QMenu *>(QStringLiteral("menuRelatorios"));
        QVERIFY(menu);
        QObject dono;
        for (const char *id : {"45", "46", "47", "48", "50", "", "7"}) {
            auto *acao = new QAction(QStringLiteral("R") + QLatin1String(id), &dono);
            if (*id)
                acao->setData(QString::fromLatin1(id));
            menu->addAction(acao);
        }
        menu->actions().last()->setVisible(false);

        m_conf->setLoginGerenciadora(gerenciadora);
        emit menu->aboutToShow();
        QStringList vistos;
        for (const QAction *acao : menu->actions()) {
            if (acao->isVisible())
                vistos.append(acao->data().toString());
        }
        // An entry outside the four keeps whatever visibility it had: "7" stays hidden.
        QCOMPARE(vistos, visiveis);

        // The driving-time submenu exists only after some logins: nothing to do without it.
        m_janela->verificarExibicaoRelatorios_direcao();
    }

    // Accents and case do not count; a leading mnemonic sorts before letters and digits; a
    // hidden entry leaves the menu; a submenu is sorted too.
    void ordenacao()
    {
        QObject dono;
        QMenu menu;
        QMenu submenu(u("Cadastro"));
        const auto nova = [&dono](const QString &texto) { return new QAction(texto, &dono); };
        for (const char *texto : {"Zona", "Área", "1 item", "area", "&Logins", "Beta"})
            menu.addAction(nova(u(texto)));
        menu.actions().last()->setVisible(false);
        submenu.addAction(nova(QStringLiteral("b")));
        submenu.addAction(nova(u("Á")));
        menu.addMenu(&submenu);

        ordenacaoMenu::ordenarMenu(&menu);
        const QStringList ordem = textos(&menu);
        QCOMPARE(ordem.size(), 6);
        QCOMPARE(ordem.mid(0, 2), (QStringList{"&Logins", "1 item"}));
        QCOMPARE(QSet<QString>(ordem.begin() + 2, ordem.begin() + 4),
                 (QSet<QString>{u("Área"), QStringLiteral("area")}));
        QCOMPARE(ordem.mid(4), (QStringList{"Cadastro", "Zona"}));
        QCOMPARE(textos(&submenu), (QStringList{u("Á"), QStringLiteral("b")}));
        QCOMPARE(ordenacaoMenu::removerAcentos(u("Ação Ñandú")), QStringLiteral("Acao Nandu"));
    }

    void marcaNaChave_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("chave");
        QTest::newRow("mark in front") << u("&Logins") << QStringLiteral("&logins");
        QTest::newRow("mark in a word") << u("Quirandela &alerts") << u("&quirandela alerts");
        QTest::newRow("accented, soft hyphens")
            << u("Configurar &í\u00ADcone veí\u00ADculo") << u("&configurar icone veiculo");
        QTest::newRow("shown ampersand") << u("R&&D &tools") << u("&r&&d tools");
        QTest::newRow("no mark") << u("&&Logins") << u("&&logins");
        QTest::newRow("none") << u("De associação") << u("de associacao");
    }

    // A translation's mark, wherever it stands in the text, sorts as one in front does.
    void marcaNaChave()
    {
        QFETCH(QString, texto);
        QFETCH(QString, chave);
        const QAction acao(texto, nullptr);
        QCOMPARE(ordenacaoMenu::chave(&acao), chave);
    }

    void avisoAparencia_data()
    {
        QTest::addColumn<int>("aparencia");
        QTest::addColumn<bool>("iconeInformacao");
        QTest::newRow("look 2: information icon") << 2 << true;
        QTest::newRow("look 1: product picture") << 1 << false;
    }

    // The notice reaches the operator from the dispatcher; closed without the box ticked it
    // comes again at the next trigger.
    void avisoAparencia()
    {
        QFETCH(int, aparencia);
        QFETCH(bool, iconeInformacao);
        m_conf->setLookAndFeel(uint16_t(aparencia));
        ObservadorCaixas observador;
        RespondedorDialogos respondedor;
        respondedor.responder(QString(), QStringLiteral("OK"));
        emit ObjetosJanela(m_janela.get(), m_conf.get()).obj<comandos>()->notificarLookAndFeel();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(observador.vistas.size(), 1);
        const CaixaVista &vista = observador.vistas.first();
        QVERIFY(vista.titulo.isEmpty());
        QCOMPARE(vista.texto, u(AVISO_APARENCIA));
        QCOMPARE(vista.caixaMarcar, u("Não exibir novamente"));
        QCOMPARE(vista.icone == QMessageBox::Information, iconeInformacao);
        QVERIFY(iconeInformacao || vista.comFigura);
        QVERIFY(m_conf->getNotificaLf());
    }

    // Ticking "Não exibir novamente" turns the notice off, and the settings keep it off.
    void naoExibirNovamente()
    {
        RespondedorDialogos respondedor;
        respondedor.responder(QString(), u("Não exibir novamente"));
        respondedor.responder(QString(), QStringLiteral("OK"));
        m_janela->notificarLookAndFeel();
        QCOMPARE(respondedor.pendentes(), 0);
        QVERIFY(!m_conf->getNotificaLf());
        emit m_janela->signalWriteSettings();
        QSettings loja(QStringLiteral("Vondreli"), QStringLiteral("rutaplena"));
        QCOMPARE(loja.value(QStringLiteral("janConfig/notificaLf")).toBool(), false);
        loja.clear();
    }

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteMenusRelatorios)

} // namespace tst_menusrelatorios

#include "tst_menusrelatorios.moc"
