/*
 * Drives the login editor by filling its fields, clicking save and reading the signals it emits,
 * which are only spied on here. Each test and data row gets a fresh configuration store and
 * editor, so nothing carries over between them. Refused saves go through one shared helper. The
 * tests that open the editor with exec() queue their checks on a zero timer first, because exec()
 * blocks until the editor closes. The column test refits the permission boxes to a given width and
 * compares their reading order before and after.
 */
#include "admin/frmcadlogindetalhe.h"
#include "comum/permissoes.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The login editor: what it refuses, and the masks and texts it emits.
class TesteCadastroLoginDetalhe : public QObject
{
    Q_OBJECT

private:
    // The box a refused save shows, and the field that gets the focus.
    void verificarRecusa(const QString &texto, QLineEdit *campo)
    {
        // Both spies exist before the click, so a save that slips through or an editor that closes
        // is counted. A failed check returns from this helper only, not from the test, so callers
        // make it their last step.
        QSignalSpy insercoes(m_editor.get(), &frmCadLoginDetalhe::inserirLogin);
        QSignalSpy fechado(m_editor.get(), &QDialog::rejected);
        RespondedorDialogos respondedor;
        // The answer is prepared before the click because the message box runs its own event loop
        // inside click(), and the next line waits until it closes.
        respondedor.responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        m_editor->btnSalvar->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, texto);
        // focusWidget() names the child that would get the focus, so this works although the
        // editor is not shown here.
        QCOMPARE(m_editor->focusWidget(), static_cast<QWidget *>(campo));
        QCOMPARE(insercoes.count(), 0);
        QCOMPARE(fechado.count(), 0);
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_editor = std::make_unique<frmCadLoginDetalhe>(nullptr, m_conf.get());
    }

    void cleanup()
    {
        // The editor holds a raw pointer to the configuration, so it goes first; the database is
        // closed while its owner still exists.
        m_editor.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    // Login and e-mail lose their outer spaces, the name also its repeated inner ones, and the
    // password goes out exactly as typed.
    void todasAsCaixasMarcadas()
    {
        QSignalSpy insercoes(m_editor.get(), &frmCadLoginDetalhe::inserirLogin);
        m_editor->ledtLogin->setText(QStringLiteral(" ana "));
        m_editor->ledtNome->setText(QStringLiteral("  Ana   Maria "));
        m_editor->ledtEmail->setText(QStringLiteral(" a@b.com "));
        m_editor->ledtSenha->setText(QStringLiteral(" x "));
        m_editor->btnSelecionarVisualizar->click();
        m_editor->btnSelecionarComandos->click();
        // Neither button touches this box: select-all leaves it unchecked and deselect-all leaves
        // it checked. It must be set by hand for its bit to reach the command mask expected below.
        QVERIFY(!m_editor->chkComSetTempoAnaliseSatelital->isChecked());
        m_editor->chkComSetTempoAnaliseSatelital->setChecked(true);
        m_editor->btnDesselecionarComandos->click();
        QVERIFY(m_editor->chkComSetTempoAnaliseSatelital->isChecked());
        m_editor->btnSelecionarComandos->click();
        m_editor->btnSalvar->click();
        QCOMPARE(insercoes.count(), 1);
        const QList<QVariant> a = insercoes.at(0);
        QCOMPARE(a.at(0).toString(), QStringLiteral("ana"));
        QCOMPARE(a.at(1).toString(), QStringLiteral("Ana Maria"));
        QCOMPARE(a.at(2).toString(), QStringLiteral("a@b.com"));
        QCOMPARE(a.at(3).toString(), QStringLiteral(" x "));
        // Bits 0 to 32 are set, 33 in all, one for each of the 33 boxes that
        // colunasConformeATela() counts on this tab.
        QCOMPARE(a.at(4).value<uint64_t>(), uint64_t(0x1FFFFFFFFULL));
        // This is bits 0 to 23 without bit 12 (0x1000), which no box carries; the editing test
        // below relies on that gap.
        QCOMPARE(a.at(5).value<uint64_t>(), uint64_t(0xFFEFFF));
        QCOMPARE(a.at(6).value<uint64_t>(), uint64_t(0));
    }

    // An inner space is refused, while the outer spaces of " ana " above are simply dropped.
    void loginComEspacoInterno()
    {
        m_editor->ledtLogin->setText(QStringLiteral("jo se"));
        m_editor->ledtNome->setText(QStringLiteral("José"));
        m_editor->ledtSenha->setText(QStringLiteral("x"));
        verificarRecusa(QStringLiteral("Login inválido"), m_editor->ledtLogin);
    }

    // The name is empty too, but the helper accepts exactly one box, so checking stops at the
    // login.
    void loginENomeVaziosSoAcusamOLogin()
    {
        m_editor->ledtSenha->setText(QStringLiteral("x"));
        verificarRecusa(QStringLiteral("Login inválido"), m_editor->ledtLogin);
    }

    void nomeVazio()
    {
        m_editor->ledtLogin->setText(QStringLiteral("jose"));
        m_editor->ledtNome->setText(QStringLiteral("   "));
        m_editor->ledtSenha->setText(QStringLiteral("x"));
        verificarRecusa(QStringLiteral("Nome inválido"), m_editor->ledtNome);
    }

    // A blank password is refused even though spaces around a real one are kept.
    void senhaDeEspacos()
    {
        m_editor->ledtLogin->setText(QStringLiteral("jose"));
        m_editor->ledtNome->setText(QStringLiteral("José"));
        m_editor->ledtSenha->setText(QStringLiteral("   "));
        verificarRecusa(QStringLiteral("Senha inválida!"), m_editor->ledtSenha);
    }

    void sequenciasDependemDaCaixaDeSequencias()
    {
        // The add and remove boxes start disabled because the box that governs them is unchecked;
        // unchecking it later both clears and disables them.
        QVERIFY(!m_editor->chkVisJanCadAddSequenciaMacroKb70->isEnabled());
        m_editor->btnSelecionarVisualizar->click();
        QVERIFY(m_editor->chkVisJanCadAddSequenciaMacroKb70->isChecked());
        QVERIFY(m_editor->chkVisJanCadRemSequenciaMacroKb70->isEnabled());
        m_editor->chkVisJanCadSequenciaMacroKb70->setChecked(false);
        QVERIFY(!m_editor->chkVisJanCadAddSequenciaMacroKb70->isChecked());
        QVERIFY(!m_editor->chkVisJanCadRemSequenciaMacroKb70->isEnabled());
    }

    // Editing shows the stored masks, keeps the stored special mask and drops bits that no
    // box carries.
    void edicaoCarregaESalvaAsMascaras()
    {
        // Bit 40 lies above the tab's highest bit, 32, so saving must drop it.
        const uint64_t visualizacao = PermVisualizacao::JanCadLogin
                                      | PermVisualizacao::JanCadAddSequenciaMacroKb70
                                      | (uint64_t(1) << 40);
        // 0x1000 is the gap inside the command mask and bit 30 lies above its highest bit, 23;
        // only SetOdometro may come back.
        const uint64_t comandos = PermComando::SetOdometro | 0x1000 | (uint64_t(1) << 30);
        m_conf->insLogin(4, QStringLiteral("bia"), QStringLiteral("Bia"), QStringLiteral("b@c"),
                         QStringLiteral("segredo"), visualizacao, comandos, 0xA);
        QSignalSpy atualizacoes(m_editor.get(), &frmCadLoginDetalhe::atualizarLogin);
        // The timer fires inside exec()'s event loop, once the stored login is in the form; the
        // click on save then lets exec() return.
        QTimer::singleShot(0, m_editor.get(), [this] {
            QVERIFY(m_editor->ledtLogin->isReadOnly());
            QCOMPARE(m_editor->ledtLogin->text(), QStringLiteral("bia"));
            QVERIFY(m_editor->chkVisJanCadLogin->isChecked());
            QVERIFY(m_editor->chkVisJanCadAddSequenciaMacroKb70->isChecked());
            // The governing box is not in the stored mask, so this one is checked yet disabled.
            // Its bit is still expected on saving, so the mask follows the check and not the
            // enabled state.
            QVERIFY(!m_editor->chkVisJanCadAddSequenciaMacroKb70->isEnabled());
            QVERIFY(m_editor->chkComSetOdometro->isChecked());
            m_editor->btnSalvar->click();
        });
        m_editor->exec(4, true);
        QCOMPARE(atualizacoes.count(), 1);
        const QList<QVariant> a = atualizacoes.at(0);
        QCOMPARE(a.at(0).value<uint32_t>(), 4u);
        QCOMPARE(a.at(3).toString(), QStringLiteral("segredo"));
        QCOMPARE(a.at(4).value<uint64_t>(),
                 PermVisualizacao::JanCadLogin | PermVisualizacao::JanCadAddSequenciaMacroKb70);
        QCOMPARE(a.at(5).value<uint64_t>(), PermComando::SetOdometro);
        QCOMPARE(a.at(6).value<uint64_t>(), uint64_t(0xA));

        // A new login right after starts from a clean form.
        QTimer::singleShot(0, m_editor.get(), [this] {
            QVERIFY(!m_editor->ledtLogin->isReadOnly());
            QVERIFY(m_editor->ledtLogin->text().isEmpty());
            QVERIFY(!m_editor->chkVisJanCadLogin->isChecked());
            QVERIFY(m_editor->btnSalvar->isEnabled());
            m_editor->reject();
        });
        m_editor->exec(0, false);
    }

    void loginPorEmailNaoCriaLogins()
    {
        // The editor already exists at this point, so the setting has to be read when it opens,
        // not when it is built.
        m_conf->setLoginEmail(true);
        QTimer::singleShot(0, m_editor.get(), [this] {
            QVERIFY(!m_editor->btnSalvar->isEnabled());
            QVERIFY(m_editor->ledtSenha->isReadOnly());
            m_editor->reject();
        });
        m_editor->exec();
    }

    void colunasConformeATela_data()
    {
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("colunas");
        QTest::newRow("larga") << 4000 << 3;
        QTest::newRow("estreita") << 400 << 2;
        QTest::newRow("larga de novo") << 4000 << 3;
    }

    // The permissions stand in the form's three columns where they fit, in two where they do
    // not, in the same order and under the row of the tab's buttons; what was checked stays.
    void colunasConformeATela()
    {
        QFETCH(int, largura);
        QFETCH(int, colunas);
        const QList<QCheckBox *> ordem = caixasEmOrdem(m_editor->gridVis);
        QCOMPARE(ordem.size(), 33);
        const QList<QCheckBox *> ordemComandos = caixasEmOrdem(m_editor->gridCom);
        m_editor->chkVisJanCadRota->setChecked(true);
        // Each row starts with a new editor, so the narrow layout is made here first; the wide fit
        // then has to bring the boxes back from two columns to three.
        if (QByteArray(QTest::currentDataTag()) == "larga de novo")
            m_editor->caberEm(QRect(0, 0, 400, 768));
        m_editor->caberEm(QRect(0, 0, largura, 768));
        QCOMPARE(m_editor->colunasPermissoes(), colunas);
        for (QGridLayout *grade : {m_editor->gridVis, m_editor->gridCom}) {
            int linha = 0, coluna = 0, linhas = 0, larguras = 0;
            for (int i = 0; i < grade->count(); ++i) {
                grade->getItemPosition(i, &linha, &coluna, &linhas, &larguras);
                // The nested layout is the button row: it must stay in row 0 and span exactly the
                // columns in use.
                if (grade->itemAt(i)->layout()) {
                    QCOMPARE(linha, 0);
                    QCOMPARE(larguras, colunas);
                } else if (grade->itemAt(i)->widget()) {
                    QVERIFY(linha > 0);
                    QVERIFY(coluna < colunas);
                }
            }
        }
        QCOMPARE(caixasEmOrdem(m_editor->gridVis), ordem);
        QCOMPARE(caixasEmOrdem(m_editor->gridCom), ordemComandos);
        QVERIFY(m_editor->chkVisJanCadRota->isChecked());
    }

private:
    // The check boxes of a tab, row by row.
    static QList<QCheckBox *> caixasEmOrdem(QGridLayout *grade)
    {
        // The map sorts by row and then column, so its values come out in reading order whatever
        // the item order in the grid. Two boxes in one cell would replace each other and lower the
        // count.
        QMap<QPair<int, int>, QCheckBox *> lugares;
        for (int i = 0; i < grade->count(); ++i) {
            int linha = 0, coluna = 0, linhas = 0, larguras = 0;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &larguras);
            if (auto *caixa = qobject_cast<QCheckBox *>(grade->itemAt(i)->widget()))
                lugares.insert(qMakePair(linha, coluna), caixa);
        }
        return lugares.values();
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmCadLoginDetalhe> m_editor;
};

VELTO_REGISTRAR_TESTE(TesteCadastroLoginDetalhe)
#include "tst_cadlogindetalhe.moc"
