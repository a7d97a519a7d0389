#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "dados/dadosmacrokb70.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadmacrokb70.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString EDITOR = QStringLiteral("Cadastro de Macro KB70");
const QString MACRO_LOGOUT = QStringLiteral("Data [DD/DD/DD]\nHora [hh:hh] [E][especial]L");

} // namespace

// The KB70 macro register: which macros it lists, what it stores and sends after the editor,
// and what a cancelled editor or a deletion leaves behind.
class TstCadMacroKb70 : public QObject
{
    Q_OBJECT

    struct Janela
    {
        SessaoComLoja s;
        frmCadMacroKb70 j{nullptr, &s.conf};
        QListWidget *lista = j.findChild<QListWidget *>(QStringLiteral("lstwLista"));
        QSignalSpy ins{&j, &frmCadMacroKb70::insMacroKb70};
        QSignalSpy lista_{&j, &frmCadMacroKb70::getMacroKb70};
        QSignalSpy det{&j, &frmCadMacroKb70::getDetalheMacroKb70};
        QSignalSpy del{&j, &frmCadMacroKb70::delMacroKb70};

        void clicar(const char *nome) { j.findChild<QPushButton *>(QLatin1String(nome))->click(); }
        void carregar()
        {
            j.getMacroKb70Ok(s.conf.novoComando(Comando::GetMacroKb70, QVariant(), &j));
        }
        QStringList nomes() const
        {
            QStringList r;
            for (int i = 0; i < lista->count(); ++i)
                r << lista->item(i)->text();
            return r;
        }
    };

    static int campos(cliConf &conf, uint32_t id)
    {
        return conf.getMacroKb70(id).getCampos().size();
    }

private slots:
    void listaSemMacrosDeSequencia()
    {
        Janela w;
        w.s.conf.insMacroKb70(1, QStringLiteral("A"), QString(), QString(), 0, 0, 0);
        w.s.conf.insMacroKb70(2, QStringLiteral("B"), QString(), QString(), 0, 0, 5);
        w.s.conf.insMacroKb70(3, QStringLiteral("C"), QString(), QString(), 0, 0, 0);
        QVERIFY(w.s.executar(QStringLiteral("UPDATE macro_teclado_kb70 SET mttdsqmoid = NULL "
                                            "WHERE mttdoid = 3")));
        // An answer to someone else's request leaves the list alone.
        w.j.getMacroKb70Ok(w.s.conf.novoComando(Comando::GetMacroKb70, QVariant(), this));
        QCOMPARE(w.lista->count(), 0);
        w.carregar();
        QCOMPARE(w.nomes(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QCOMPARE(w.lista->currentRow(), 0);
    }

    void semPermissaoNaoAbre()
    {
        Janela w;
        w.s.conf.setPermVisualizacao(~PermVisualizacao::JanCadMacroKb70);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        w.j.show();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!w.j.isVisible());
        QCOMPARE(w.lista_.count(), 0);
        w.s.conf.setPermVisualizacao(PermVisualizacao::JanCadMacroKb70);
        w.j.show();
        QCOMPARE(w.lista_.count(), 1);
    }

    void novoCanceladoSomeSemEnviar()
    {
        Janela w;
        RespondedorDialogos r;
        r.responder(EDITOR, QString());
        w.clicar("btnAdicionar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(w.lista->count(), 0);
        QCOMPARE(w.ins.count(), 0);
    }

    // A new macro goes under id 0 with the logout marker at the end; the save answer reloads.
    void novoAceitoComLogout()
    {
        Janela w;
        w.s.conf.insMacroKb70(0, QStringLiteral("Saida"), QString(), MACRO_LOGOUT, 0, 0, 0);
        RespondedorDialogos r;
        r.responder(EDITOR, QStringLiteral("Ok"));
        w.clicar("btnAdicionar");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(w.nomes(), QStringList{QStringLiteral("*novo")});
        QCOMPARE(w.ins.count(), 1);
        QCOMPARE(w.ins.at(0).at(1).toUInt(), 0u);
        QCOMPARE(w.s.conf.getMacroKb70(0).getMacro(), MACRO_LOGOUT);
        QCOMPARE(campos(w.s.conf, 0), 4);
        w.j.insMacroKb70Ok(w.s.conf.novoComando(Comando::InsMacroKb70, 0u, &w.j), 77);
        QCOMPARE(w.lista_.count(), 1);
    }

    // After a save the list comes again with the saved macro still current, so that the next
    // Delete acts on it: an edited macro by its own id, a new one by the id the server gave.
    void gravacaoMantemAMacroAtual_data()
    {
        QTest::addColumn<bool>("nova");
        QTest::newRow("edited") << false;
        QTest::newRow("new") << true;
    }

    void gravacaoMantemAMacroAtual()
    {
        QFETCH(bool, nova);
        Janela w;
        // Id 0 holds what the editor of a new macro opens with.
        for (uint32_t id : {0u, 4u, 5u, 6u})
            w.s.conf.insMacroKb70(id, QStringLiteral("M%1").arg(id), QString(), MACRO_LOGOUT, 0, 0,
                                  0);
        w.carregar();
        RespondedorDialogos r;
        r.responder(EDITOR, QStringLiteral("Ok"));
        uint32_t esperado = 5;
        if (nova) {
            w.clicar("btnAdicionar");
            // The server stores it under a new id, which the list then holds.
            w.s.conf.insMacroKb70(8, QStringLiteral("M8"), QString(), MACRO_LOGOUT, 0, 0, 0);
            esperado = 8;
        } else {
            w.lista->setCurrentRow(1);
            w.j.getDetalheMacroKb70Ok(w.s.conf.novoComando(Comando::GetDetalheMacroKb70, 5u, &w.j));
        }
        QCOMPARE(r.pendentes(), 0);
        w.j.insMacroKb70Ok(w.s.conf.novoComando(Comando::InsMacroKb70, 0u, &w.j), esperado);
        w.carregar();
        QVERIFY(w.lista->currentItem());
        QCOMPARE(w.lista->currentItem()->data(Qt::UserRole).toUInt(), esperado);
    }

    // Editing a stored macro asks for its detail; the answer opens the editor on that macro.
    // A second acceptance replaces the fields instead of adding to them; a cancel keeps them.
    void edicaoSubstituiOuMantemCampos()
    {
        Janela w;
        w.s.conf.insMacroKb70(9, QStringLiteral("Saida"), QString(), MACRO_LOGOUT, 0, 0, 0);
        w.carregar();
        w.clicar("btnEditar");
        QCOMPARE(w.det.count(), 1);
        QCOMPARE(w.det.at(0).at(1).toUInt(), 9u);
        const auto detalhe = [&] {
            w.j.getDetalheMacroKb70Ok(w.s.conf.novoComando(Comando::GetDetalheMacroKb70, 9u, &w.j));
        };
        RespondedorDialogos r;
        r.responder(EDITOR, QStringLiteral("Ok"));
        detalhe();
        r.responder(EDITOR, QStringLiteral("Ok"));
        detalhe();
        QCOMPARE(w.ins.count(), 2);
        QCOMPARE(w.ins.at(1).at(1).toUInt(), 9u);
        QCOMPARE(campos(w.s.conf, 9), 4);
        r.responder(EDITOR, QString());
        detalhe();
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(w.ins.count(), 2);
        QCOMPARE(campos(w.s.conf, 9), 4);
        QCOMPARE(w.s.conf.getMacroKb70(9).getMacro(), MACRO_LOGOUT);
    }

    void exclusao()
    {
        Janela w;
        // Without a current row neither button does anything.
        w.clicar("btnEditar");
        w.clicar("btnExcluir");
        QCOMPARE(w.det.count() + w.del.count(), 0);

        w.s.conf.insMacroKb70(4, QStringLiteral("A"), QString(), QString(), 0, 0, 0);
        w.s.conf.insMacroKb70(6, QStringLiteral("B"), QString(), QString(), 0, 0, 0);
        w.carregar();
        RespondedorDialogos r;
        r.responder(QStringLiteral("Excluir macro"), QStringLiteral("Não"));
        w.clicar("btnExcluir");
        QCOMPARE(w.del.count(), 0);
        w.lista->setCurrentRow(1);
        r.responder(QStringLiteral("Excluir macro"), QStringLiteral("Sim"));
        w.clicar("btnExcluir");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().at(1).texto,
                 QStringLiteral("Tem certeza que deseja excluir esta macro?"));
        QCOMPARE(w.del.count(), 1);
        QCOMPARE(w.del.at(0).at(1).toUInt(), 6u);
        QCOMPARE(w.lista->count(), 2);
        w.j.delMacroOk(w.s.conf.novoComando(Comando::DelMacroKb70, 6u, &w.j));
        QCOMPARE(w.nomes(), QStringList{QStringLiteral("A")});

        // A "*novo" row is asked about but never sent.
        new QListWidgetItem(QStringLiteral("*novo"), w.lista);
        w.lista->item(1)->setData(Qt::UserRole, QStringLiteral("0"));
        w.lista->setCurrentRow(1);
        r.responder(QStringLiteral("Excluir macro"), QStringLiteral("Sim"));
        w.clicar("btnExcluir");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(w.del.count(), 1);
    }
};

VELTO_REGISTRAR_TESTE(TstCadMacroKb70)
#include "tst_cadmacrokb70.moc"
