/*
 * Drives the settings dialog over a loopback client: clicks turn into request bytes that are
 * compared with hex written by hand, and hand-built answers change what the dialog shows. init()
 * makes the client, then the dialog, then the wiring between them. Each test calls abrir() first,
 * which uses up tickets 0 to 2, so the first request a test causes carries ticket 3. Tickets count
 * up with the requests, so an added or reordered request changes the expected bytes of those after
 * it.
 */
#include "admin/frameiprestricao.h"
#include "admin/frmconfig.h"
#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "protocolo/escritorrespostas.h"
#include "suporte/executor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The settings dialog wired to a main connection as the main window wires it: the bytes of
// its requests and the answers written by hand.
class TesteConfigLoopback : public QObject, private ClienteLoopback
{
    Q_OBJECT

private:
    void esperar(const QByteArray &esperado)
    {
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        m_par->tomar();
    }

    // Logged on as the login: the two profile requests and the expiry request leave under
    // tickets 0, 1 and 2, and the dialog shows with the expiry answer.
    void abrir(const QString &login)
    {
        m_conf->setLogin(login);
        m_dialogo->logon();
        // exec() returns 0 at once instead of blocking until the dialog closes, which lets the
        // test go on and feed the answers.
        QCOMPARE(m_dialogo->exec(), 0);
        // A request is the byte 43, the command and the ticket as little-endian 16-bit numbers, a
        // field count, then an id byte, a 16-bit length and the data for each field. 74 01 is
        // command 372, and 01 00 00 00 is one field with id 0 and length zero.
        esperar(hexa("43 74 01 00 00 01 00 00 00"
                     " 43 74 01 01 00 01 00 00 00"
                     " 43 7D 00 02 00 01 00 00 00"));
        QVERIFY(!m_dialogo->isVisible());
        entregar(resposta(Comando::GetConfTempoExp, 2, bloco({U(0, 30), U(1, 1440), u(2, 1)})));
        QVERIFY(m_dialogo->isVisible());
        QCOMPARE(m_dialogo->cmbTempoExpGprs->currentText(), QStringLiteral("30 minutos"));
        entregar(resposta(Comando::GetPerfilRestricao, 1,
                          lista({{{U(0, 1), s(1, "Centro")}, {U(0, 2), s(1, "Filial")}}})));
        QCOMPARE(m_dialogo->cbPerfil->count(), 3);
    }

    // The row must exist: itemAt() returns null past the end of the layout, and its result is used
    // at once.
    FrameIpRestricao *linha(int i) const
    {
        return qobject_cast<FrameIpRestricao *>(
            m_dialogo->scrollAreaIP->layout()->itemAt(i)->widget());
    }

private slots:
    void init()
    {
        iniciarCliente();
        m_dialogo = std::make_unique<frmConfig>(nullptr, m_conf.get(), qApp, nullptr,
                                                QStringLiteral("4.32.0"));
        ligacoes::pedidos(m_dialogo.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_dialogo.get());
    }

    void cleanup()
    {
        // The dialog goes first because it holds a plain pointer to m_conf and is wired to the
        // client that is shut down next.
        m_dialogo.reset();
        encerrarCliente();
    }

    // As the administrator, without an e-mail login: the expiry times and the whole special
    // mask leave, the traceability record does not.
    void confirmarComoAdministrador()
    {
        // The mask starts with bits 0, 1, 2 and 60. The three unchecked boxes clear 7, the checked
        // one sets 8, and bit 60 must come back untouched: 0x1000000000000008, sent low byte
        // first.
        m_conf->setPermEspecial(0x1000000000000007ull);
        abrir(QStringLiteral("kwo"));
        m_dialogo->chkAnalisarAlertaItemCondicao->setChecked(false);
        m_dialogo->chkAnalisarAlertaItemAcao->setChecked(false);
        m_dialogo->chkAnalisarAcaoItemCondicao->setChecked(false);
        m_dialogo->chkAnalisarAcaoItemAcao->setChecked(true);
        m_dialogo->btnOk->click();
        esperar(hexa("43 7E 00 03 00 03 00 04 00 1E 00 00 00 01 04 00 A0 05 00 00 02 01 00 01"
                     " 43 03 01 04 00 01 00 08 00 08 00 00 00 00 00 00 10"));
    }

    void rastreioSoParaLoginPorEmail()
    {
        m_conf->setLoginEmail(true);
        abrir(QStringLiteral("ana@exemplo.com"));
        m_dialogo->btnOk->click();
        // The traceability record leaves first with ticket 3, which moves the expiry times to
        // ticket 4.
        esperar(hexa("43 C1 01 03 00 02 00 04 00 65 00 00 00 01 0A 00"
                     " 43 4F 4E 46 49 47 55 52 41 52"
                     " 43 7E 00 04 00 03 00 04 00 1E 00 00 00 01 04 00 A0 05 00 00 02 01 00 01"));
    }

    void novoPerfilEVinculo()
    {
        abrir(QStringLiteral("kwo"));
        m_dialogo->pushButtonA->click();
        m_dialogo->lineEditNomePerfil->setText(QStringLiteral("Matriz"));
        linha(0)->lineEditIp->setText(QStringLiteral("192.168.1.10"));
        linha(0)->btnAdd->click();
        linha(1)->lineEditIp->setText(QStringLiteral("10.0.0.1"));
        // Field 2 of the save is 0x22 = 34 bytes long: 6 of list header ending in the row count, 4
        // + 12 for the first address and 4 + 8 for the second.
        m_dialogo->pushButtonA->click();
        // The save, then the list asked for again.
        esperar(hexa("43 76 01 03 00 03 00 04 00 00 00 00 00 01 06 00 4D 61 74 72 69 7A"
                     " 02 22 00 01 00 02 00 02 00"
                     " 01 00 0C 00 31 39 32 2E 31 36 38 2E 31 2E 31 30"
                     " 01 00 08 00 31 30 2E 30 2E 30 2E 31"
                     " 43 74 01 04 00 01 00 00 00"));
        entregar(resposta(Comando::InsertUpdatePerfilRestracaoIP, 3, bloco({U(0, 1)}))
                 + resposta(Comando::GetPerfilRestricao, 4,
                            lista({{{U(0, 1), s(1, "Centro")},
                                    {U(0, 2), s(1, "Filial")},
                                    {U(0, 3), s(1, "Matriz")}}})));
        QCOMPARE(m_dialogo->cbPerfil->itemText(3), QStringLiteral("Matriz"));

        m_dialogo->cbPerfil->setCurrentIndex(3);
        m_dialogo->on_cbPerfil_activated(3);
        esperar(hexa("43 75 01 05 00 01 00 04 00 03 00 00 00"
                     " 43 73 01 06 00 01 00 04 00 03 00 00 00"));
        entregar(resposta(Comando::GetIpsRestricao, 5,
                          lista({{{U(0, 7), s(1, "192.168.1.10")}, {U(0, 8), s(1, "10.0.0.1")}}}))
                 + resposta(Comando::GetLoginsRestricao, 6,
                            lista({{{U(0, 10), s(1, "ana"), s(2, "Ana"), U(3, 2)},
                                    {U(0, 11), s(1, "bia"), s(2, "Bia"), U(3, 0)}}})));
        QCOMPARE(m_dialogo->findChild<QTableWidget *>(QStringLiteral("tblLogins"))->rowCount(), 2);
        // Bound to another profile, login 10 is not marked: the binding goes out empty.
        m_dialogo->btnVincular->click();
        esperar(hexa("43 77 01 07 00 02 00 04 00 03 00 00 00 01 06 00 01 00 02 00 00 00"));
    }

private:
    std::unique_ptr<frmConfig> m_dialogo;
};

VELTO_REGISTRAR_TESTE(TesteConfigLoopback)
#include "tst_configloopback.moc"
