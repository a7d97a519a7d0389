/*
 * Drives the settings dialog end to end: its requests go to a simulated server, whose answers fill
 * the widgets. init() connects a client and wires a new dialog to it, and abrir() has to run
 * before a test reads a widget. Since answers arrive later, the checks that depend on them poll
 * for up to ESPERA_MS.
 */
#include "admin/frameiprestricao.h"
#include "admin/frmconfig.h"
#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The settings dialog against the simulated server: its expiry times and a new IP profile.
class TesteConfigSimulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    // exec() is expected to return 0 with the dialog left open, so the wait for visibility comes
    // after it. A second entry in cbPerfil is the sign that the profiles have arrived.
    void abrir()
    {
        QCOMPARE(m_dialogo->exec(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogo->isVisible() && m_dialogo->cbPerfil->count() > 1,
                                 ESPERA_MS);
    }

    // Null past the last row, or when the item is not a restriction frame, so polling code tests
    // it first.
    FrameIpRestricao *linha(int i) const
    {
        QLayoutItem *item = m_dialogo->scrollAreaIP->layout()->itemAt(i);
        return item ? qobject_cast<FrameIpRestricao *>(item->widget()) : nullptr;
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setLogin(QStringLiteral("kwo"));
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, nullptr,
                                                QStringLiteral("4.32.0"));
        ligacoes::pedidos(m_dialogo.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_dialogo.get());
        m_dialogo->logon();
    }

    void cleanup()
    {
        // The dialog was built on m_conf.get(), so it goes before the client is shut down.
        m_dialogo.reset();
        encerrarCliente();
    }

    // A time outside the list goes back as it came, and the server keeps it.
    void expiracaoForaDaListaSobrevive()
    {
        abrir();
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentText(), QStringLiteral("1 hora"));
        // Index -1 means that no entry is selected: this is the time outside the list.
        QCOMPARE(m_dialogo->cmbTempoExpSatelital->currentIndex(), -1);
        const int antes = m_servidor->pacotes().size();
        m_dialogo->btnOk->click();
        QVERIFY(m_servidor->esperarPacotes(antes + 2));
        abrir();
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentText(), QStringLiteral("1 hora"));
        QCOMPARE(m_dialogo->cmbTempoExpSatelital->currentIndex(), -1);
    }

    void novoPerfilApareceNaLista()
    {
        abrir();
        const int perfis = m_dialogo->cbPerfil->count();
        m_dialogo->pushButtonA->click();
        m_dialogo->lineEditNomePerfil->setText(QStringLiteral("Depósito Norte"));
        linha(0)->lineEditIp->setText(QStringLiteral("10.20.30.40"));
        // The same button that opened the new profile now saves it.
        m_dialogo->pushButtonA->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogo->cbPerfil->count(), perfis + 1, ESPERA_MS);
        const int indice = m_dialogo->cbPerfil->findText(QStringLiteral("Depósito Norte"));
        QVERIFY(indice > 0);
        m_dialogo->cbPerfil->setCurrentIndex(indice);
        // setCurrentIndex() does not emit activated(), so the slot is called by hand.
        m_dialogo->on_cbPerfil_activated(indice);
        QTRY_VERIFY_WITH_TIMEOUT(linha(0) && linha(0)->lineEditIp->text() == "10.20.30.40",
                                 ESPERA_MS);
    }

private:
    std::unique_ptr<frmConfig> m_dialogo;
};

VELTO_REGISTRAR_TESTE(TesteConfigSimulado)
#include "tst_configsimulado.moc"
