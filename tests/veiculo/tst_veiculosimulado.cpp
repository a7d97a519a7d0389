/*
 * Drives the vehicle window through its own widgets: each test opens it for one vehicle, fills in
 * a field, clicks a button and waits for the answer to show in the window or in a signal. One
 * server serves the whole run, while client and window are made anew by each test and dropped
 * after it.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/gravadornotificacoes.h"
#include "veiculo/frmveiculo.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

constexpr uint32_t VEICULO = 1234;
const QString SENHA = QStringLiteral("ABCDE-12345-XYZ12");

} // namespace

// The vehicle window's passwords and free text against the simulated server, wired as the
// main window wires them.
class TstVeiculoSimulado : public QObject, public ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmVeiculo> m_janela;

    // The vehicle must be in m_conf before the window is asked to show it, and both directions are
    // wired before that, so nothing the window asks for or is told is lost.
    void abrir(uint8_t teclado, uint8_t modelo)
    {
        conectarCliente();
        Equipamento e;
        e.serial0 = teclado;
        e.modelo = modelo;
        m_conf->insVeiculo(fabricarVeiculo(VEICULO, e));
        m_janela = std::make_unique<frmVeiculo>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        m_janela->mostrarVeiculo(VEICULO, {}, true);
    }

    QString texto(const char *nome) const
    {
        // The result of findChild is used unchecked: the name must be that of a QLineEdit in the
        // window, or this dereferences null.
        return m_janela->findChild<QLineEdit *>(QLatin1String(nome))->text();
    }

    void clicar(const char *nome)
    {
        m_janela->findChild<QPushButton *>(QLatin1String(nome))->click();
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }
    void cleanup()
    {
        // Runs after a failed test too. The window goes first, since it was given a bare pointer
        // to m_conf.
        m_janela.reset();
        encerrarCliente();
    }

    // A KRV410 password is decoded, its counter-password computed, and the default driver's
    // passwords shown.
    void krv410()
    {
        abrir(224, 3);
        m_janela->findChild<QLineEdit *>(QStringLiteral("ledtSenha410"))->setText(SENHA);
        clicar("btnValidarSenha410");
        QTRY_COMPARE(texto("edtLatitudePosicao"), QStringLiteral("-23.55"));
        QCOMPARE(texto("edtLongitudePosicao"), QStringLiteral("-46.63"));
        QVERIFY(texto("edtDataPosicao").startsWith(QStringLiteral("Dia: ")));
        // isHidden() reads the box's own state, so it does not depend on its parents being on
        // screen.
        QVERIFY(!m_janela->findChild<QGroupBox *>(QStringLiteral("grpGeraContraSenhaKRV410"))
                     ->isHidden());

        clicar("btnGerarSenha410");
        // Five, five and five characters with two hyphens make 17, the length of SENHA as well.
        QTRY_COMPARE(texto("ledtContraSenha410").size(), 17);
        auto *motorista = m_janela->findChild<QGroupBox *>(QStringLiteral("grpMotoristaPadrao"));
        QVERIFY(!motorista->isHidden());
        clicar("btnMostrarSenhaMotoPadrao");
        QTRY_VERIFY(!texto("edtLoginMotoristaPadrao").isEmpty());
        QVERIFY(!m_janela->findChild<QTextEdit *>(QStringLiteral("edtSenhaMotoristaPadrao"))
                     ->toPlainText()
                     .isEmpty());
    }

    void pwx7()
    {
        abrir(203, 10);
        m_janela->findChild<QLineEdit *>(QStringLiteral("ledtSenha410"))->setText(SENHA);
        clicar("btnValidarSenha410");
        // Validating is enough here: the counter-password comes without a click on
        // btnGerarSenha410.
        QTRY_VERIFY(!texto("ContraSenhaV5T").isEmpty());
        QCOMPARE(texto("edtLatitudePosicao"), QStringLiteral("-23.55"));
    }

    void textoLivre()
    {
        abrir(224, 3);
        // The spy listens before the click, so an early acceptance is not missed.
        QSignalSpy aceitos(m_comandos.get(), &comandos::comandoAceito);
        m_janela->findChild<QTextEdit *>(QStringLiteral("txtTextoLivre"))
            ->setPlainText(QString::fromUtf8("Olá\nmotorista"));
        clicar("btnEnviarTextoLivre");
        // Other commands may be accepted too, so any signal whose first argument matches will do.
        QTRY_VERIFY(std::any_of(aceitos.cbegin(), aceitos.cend(), [](const QList<QVariant> &a) {
            return a.at(0).toUInt() == Comando::TextoLivreTeclado;
        }));
    }
};

VELTO_REGISTRAR_TESTE(TstVeiculoSimulado)
#include "tst_veiculosimulado.moc"
