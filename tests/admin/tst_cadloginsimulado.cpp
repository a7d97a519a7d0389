/*
 * Runs the login register against a simulated server, with its requests and answers wired to the
 * client as separate steps. The server is started once for the class, while the client and the
 * form are made anew for each test. A vehicle and a vehicle group are granted, saved and looked up
 * again after the same form is closed and reopened.
 */
#include "admin/frmcadlogin.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QTest>

#include <memory>

// The login register against the simulated server: what a save grants shows at the next
// opening.
class TesteCadastroLoginSimulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    bool carregado() const
    {
        // Three logins, both controls enabled and at least one group row mean that the answers
        // have filled the form.
        return m_cadastro->lstwLogins->count() == 3 && m_cadastro->lstwLogins->isEnabled()
               && m_cadastro->btnAtualizar->isEnabled()
               && m_cadastro->lstGrpVeicPerm->topLevelItemCount() > 0;
    }

    // The requests of this opening are all out once the vehicle lists are asked for.
    bool pediuVeiculosDesde(int antes) const
    {
        for (int i = antes; i < m_conf->quantidadeComandos(); ++i)
            if (m_conf->getComando(uint16_t(i)).nrComando == Comando::GetAssociacaoLoginVeiculo)
                return true;
        return false;
    }

    void abrir()
    {
        // The command count is taken before show(), so only requests of this opening count.
        // Without it, content left from the previous opening could pass for a finished load.
        const int antes = m_conf->quantidadeComandos();
        m_cadastro->show();
        QTRY_VERIFY_WITH_TIMEOUT(pediuVeiculosDesde(antes) && carregado(), ESPERA_MS);
        QCOMPARE(m_cadastro->lstwLogins->currentItem()->data(Qt::UserRole).toUInt(), 1u);
    }

private slots:
    void initTestCase()
    {
        iniciarServidor();
        // Fourteen vehicles: the vehicle groups hold the fleet's own, eight in the first.
        QVERIFY(m_servidor->comando({{"cmd", "frota"}, {"veiculos", 14}}));
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        // The permissions are set before the form is built, and the form is wired before anything
        // opens it.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLogin
                                    | PermVisualizacao::JanCadDirecionamentoVeiculo);
        m_cadastro = std::make_unique<frmCadLogin>(nullptr, m_conf.get());
        ligacoes::pedidos(m_cadastro.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_cadastro.get());
    }

    void cleanup()
    {
        // The form goes before the client it is connected to.
        m_cadastro.reset();
        encerrarCliente();
    }

    void salvarConcedeVeiculoEGrupo()
    {
        abrir();
        // Every group row got its vehicles, each under its own group.
        const QTreeWidgetItem *frota = m_cadastro->lstGrpVeicPerm->topLevelItem(0);
        // The fourteen vehicles split into 8 and 6 across the two groups already granted; the
        // group not yet granted has none.
        QCOMPARE(frota->childCount(), 8);
        QCOMPARE(m_cadastro->lstGrpVeicPerm->topLevelItem(1)->childCount(), 6);
        QCOMPARE(m_cadastro->lstGrpVeicNaoPerm->topLevelItemCount(), 1);
        QCOMPARE(m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0)->childCount(), 0);

        QVERIFY(m_cadastro->lstwVeicNaoPerm->count() > 0);
        QListWidgetItem *veiculo = m_cadastro->lstwVeicNaoPerm->item(0);
        const QString texto = veiculo->text();
        veiculo->setSelected(true);
        m_cadastro->btnSelecionar->click();
        m_cadastro->lstGrpVeicNaoPerm->setCurrentItem(
            m_cadastro->lstGrpVeicNaoPerm->topLevelItem(0));
        m_cadastro->btnGrpSelecionar->click();
        // Packets are counted from here, so the two that the click sends are found at antes and
        // antes + 1, vehicles first and groups second.
        const int antes = m_servidor->pacotes().size();
        m_cadastro->btnAtualizar->click();
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        QCOMPARE(m_servidor->pacotes().at(antes).value("codigo").toInt(),
                 int(Comando::AssociarLoginVeiculos));
        QCOMPARE(m_servidor->pacotes().at(antes + 1).value("codigo").toInt(),
                 int(Comando::AssociarGruposVeiculosLogin));
        // The form is closed only once the button reads this again, so that the reopening does not
        // overlap the save.
        QTRY_COMPARE_WITH_TIMEOUT(m_cadastro->btnAtualizar->text(), QStringLiteral("Atualizar"),
                                  ESPERA_MS);

        m_cadastro->close();
        abrir();
        QCOMPARE(m_cadastro->lstwVeicPerm->count(), 1);
        QCOMPARE(m_cadastro->lstwVeicPerm->item(0)->text(), texto);
        // The two groups granted before plus the one just moved make 3, which leaves the other
        // list empty.
        QCOMPARE(m_cadastro->lstGrpVeicPerm->topLevelItemCount(), 3);
        QCOMPARE(m_cadastro->lstGrpVeicNaoPerm->topLevelItemCount(), 0);
    }

private:
    std::unique_ptr<frmCadLogin> m_cadastro;
};

VELTO_REGISTRAR_TESTE(TesteCadastroLoginSimulado)
#include "tst_cadloginsimulado.moc"
