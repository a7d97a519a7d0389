/*
 * Plays the server's part by hand: the test asks the main window for vehicle 7, reads the last
 * command the session recorded, then passes an empty device list back under that command's ticket.
 * The vehicle window must stay hidden until that answer, so request, ticket and answer keep this
 * order.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "veiculo/frmveiculo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The main window opens its one vehicle window from the answer to the inhibited-device
// request that the session model sends in its own name.
class TstAberturaVeiculo : public QObject
{
    Q_OBJECT

private slots:
    void pelaJanelaPrincipal()
    {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        // Relative paths used by the session and the main window resolve inside the temporary
        // folder, so the switch comes before both are built.
        QDir::setCurrent(pasta.path());
        cliConf conf;
        SemLogin semLogin;
        frmMain principal(&conf, qApp);
        auto *janela = principal.findChild<frmVeiculo *>();
        QVERIFY(janela);
        Equipamento e;
        e.placa = QStringLiteral("DEF-5678");
        conf.insVeiculo(fabricarVeiculo(7, e));

        principal.mostrarVeiculo(7u);
        QVERIFY(conf.quantidadeComandos() > 0);
        // Count minus one is the newest entry; the check above rules out an empty list, where the
        // index would wrap to 65535.
        const stComando pedido = conf.getComando(uint16_t(conf.quantidadeComandos() - 1));
        QCOMPARE(pedido.nrComando, int(Comando::GetDispositivosInibidos));
        QCOMPARE(pedido.solicitante, static_cast<QObject *>(&conf));
        QVERIFY(!janela->isVisible());

        conf.getDispositivosInibidosOk(pedido.ticket, {});
        QVERIFY(janela->isVisible());
        QCOMPARE(janela->windowTitle(), QStringLiteral("DEF-5678"));
        QCOMPARE(janela->getVeioid(), 7u);

        // Vehicle id 0 leaves the window closed.
        janela->hide();
        principal.mostrarVeiculo(0u, QList<uint32_t>());
        QVERIFY(!janela->isVisible());
    }
};

VELTO_REGISTRAR_TESTE(TstAberturaVeiculo)
#include "tst_aberturaveiculo.moc"
