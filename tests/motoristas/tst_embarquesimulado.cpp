/*
 * Runs the driver-loading window end to end against a simulator that is started once for the
 * class, with a new client connection for each test. The test does the wiring itself: the window's
 * request signals go to tcpClient, and the replies come back from comandos to the window's slots.
 * It then works the window as an operator would, and asks the server again to see whether the load
 * was stored.
 */
#include "comum/permissoes.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "protocolo/clientesimulado.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The driver-loading window against the simulated server: the drivers it lists come from the
// server, and a load it sends shows in the vehicle's loaded drivers.
class TesteEmbarqueSimulado : public QObject, protected ClienteSimulado
{
    Q_OBJECT

    static dadosVeiculo veiculo(uint32_t id, uint32_t cliente, const QString &placa)
    {
        // The 1 after the run of empty strings is the model number, which decides whether the
        // window offers the vehicle's plate at all.
        return dadosVeiculo(id, cliente, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                            QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                            QString(), QString(), 1, 0, 0, 0, 0,
                            QStringLiteral("2020-01-01 00:00:00"), 0, false);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void init() { conectarCliente(); }
    void cleanup() { encerrarCliente(); }

    void cargaAdicionandoChegaAoVeiculo()
    {
        // The permission has to be set before show(), because without it the window refuses to
        // open. Client 2 and vehicle 501 go into the configuration so that the combo and the plate
        // table have something to offer.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadEmbarqueMotorista);
        m_conf->insCliente(2, QStringLiteral("Cliente Dois"), QString(), QString());
        m_conf->insVeiculo(veiculo(501, 2, QStringLiteral("SIM-0501")));
        frmEmbarqueMultiplosMotoristas janela(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        auto *k = m_comandos.get();
        connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristas, c,
                &tcpClient::getMotoristas);
        connect(&janela, &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, c,
                &tcpClient::getMotoristasEmbarcados);
        connect(&janela, &frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, c,
                &tcpClient::associarMotoristasVeiculo);
        connect(k, &comandos::getMotoristasOk, &janela,
                &frmEmbarqueMultiplosMotoristas::getMotoristasOk);
        connect(k, &comandos::getMotoristasEmbarcadosOk, &janela,
                &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk);
        connect(k, &comandos::comandoAceitoEmbarqueMotoristaMultiplo, &janela,
                &frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo);
        janela.show();
        // show() only starts the request for drivers. The window appears once the server's answer
        // arrives, hence the polling.
        QTRY_VERIFY(janela.isVisible());

        auto *cliente = janela.findChild<QComboBox *>(QStringLiteral("cbCliente"));
        const int indice = cliente->findData(2u);
        // Entry 0 means no client and findData() gives -1 for a missing one, so only a positive
        // index is a real client.
        QVERIFY(indice > 0);
        cliente->setCurrentIndex(indice);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test emits it itself.
        emit cliente->activated(indice);
        auto *motoristas = janela.findChild<QTableWidget *>(QStringLiteral("tbwMotoristas"));
        auto *placas = janela.findChild<QTableWidget *>(QStringLiteral("tbwPlaca"));
        QVERIFY(motoristas->rowCount() > 0);
        QCOMPARE(placas->rowCount(), 1);
        const uint32_t motorista = motoristas->item(0, 0)->text().toUInt();
        motoristas->selectRow(0);
        placas->selectRow(0);

        // The answer to the confirmation and the spy must both be in place before the click, or
        // the dialog would find no answer and a quick reply could go uncounted.
        RespondedorDialogos resp;
        resp.responder(QStringLiteral("Embarque de Motoristas"), QStringLiteral("&Sim"));
        QSignalSpy resultados(k, &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
        janela.findChild<QPushButton *>(QStringLiteral("btnEmbarcarAdicionando"))->click();
        QTRY_COMPARE(resultados.count(), 1);
        QVERIFY(!janela.findChild<QLabel *>(QStringLiteral("label_alert"))->text().isEmpty());

        QSignalSpy embarcados(k, &comandos::getMotoristasEmbarcadosOk);
        // Asks the server afresh instead of reading the window, so the check covers what was
        // stored. Argument 1 of the reply holds the ids of the drivers loaded in vehicle 501.
        c->getMotoristasEmbarcados(this, 501);
        QTRY_COMPARE(embarcados.count(), 1);
        QVERIFY(embarcados.first().at(1).value<QList<uint32_t>>().contains(motorista));
    }
};

VELTO_REGISTRAR_TESTE(TesteEmbarqueSimulado)
#include "tst_embarquesimulado.moc"
