/*
 * Drives the layout window against a loopback client and checks both what it shows and the bytes
 * it sends. Each test gets a new window from init(). Server answers are handed straight to the
 * window's ...Ok methods, while save and embark run through the client and come back as packets
 * compared byte by byte. Other requests are counted with signal spies, and dialogs are answered by
 * replies queued beforehand.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "comum/permissoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmcadlayoutteclado.h"
#include "teclado/registroloopback.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString JANELA = QStringLiteral("Cadastro de Layout de Teclados");

// One text parameter as it travels: its id, its 16-bit length, its Latin-1 bytes.
QByteArray texto(int id, const QByteArray &bytes)
{
    // The length goes low byte first, so 5 bytes under id 1 start 01 05 00 and 300 bytes would
    // give 2C 01. Two bytes cap a text at 65535.
    QByteArray r;
    r += char(id);
    r += char(bytes.size() & 0xFF);
    r += char(bytes.size() >> 8);
    return r + bytes;
}

} // namespace

// The KB60 keyboard-layout register: the trip messages and presets a layout starts with, the
// detail, and the requests that leave for the server.
class TstCadLayoutTeclado : public QObject, public RegistroLoopback<frmCadLayoutTeclado>
{
    Q_OBJECT

    QListWidget *lista() const { return w<QListWidget>(QStringLiteral("lstwLayouts")); }
    // Field numbers start at 1: "ledtMensagem" with 15 finds ledtMensagem15.
    QLineEdit *campo(const char *prefixo, int i) const
    {
        return w<QLineEdit>(QLatin1String(prefixo) + QString::number(i));
    }

private slots:
    // Qt Test runs this before every test function, so no list or dialog state carries over.
    // Vehicle id 6 returns as 06 00 00 00 in the embark packet, and its plate in the confirmation
    // text.
    void init()
    {
        iniciarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutKb60);
        Equipamento e;
        e.serial1 = 235;
        e.placa = QStringLiteral("KBS-0006");
        m_conf->insVeiculo(fabricarVeiculo(6, e));
        m_j = std::make_unique<frmCadLayoutTeclado>(nullptr, m_conf.get());
        connect(m_j.get(), &frmCadLayoutTeclado::atualizarLayoutTeclado, m_cliente.data(),
                &tcpClient::atualizarLayoutTeclado);
        connect(m_j.get(), &frmCadLayoutTeclado::embarcarLayoutTeclado, m_cliente.data(),
                &tcpClient::embarcarLayoutTeclado);
    }

    void cleanup() { encerrar(); }

    void abertura()
    {
        QSignalSpy pedido(m_j.get(), &frmCadLayoutTeclado::getLayoutTeclado);
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutAvl);
        // The reply must be queued before show(), because the refusal dialog is raised and
        // answered inside that call.
        RespondedorDialogos r;
        r.responder(u("Restrição"), QStringLiteral("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(pedido.count(), 0);
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutKb60);
        m_conf->setLoginAdministrador(true);
        m_j->show();
        QCOMPARE(pedido.count(), 1);
        // isHidden() reports an explicit hide of the widget itself, so the check does not depend
        // on the window being on screen.
        QVERIFY(w<QComboBox>(QStringLiteral("cmbVeiculos"))->isHidden());
        QVERIFY(w<QPushButton>(QStringLiteral("btnEmbarcar"))->isHidden());
        QVERIFY(w<QPushButton>(QStringLiteral("btnDesembarcar"))->isHidden());
        QCOMPARE(campo("ledtPreconfigurada", 2)->text(), QStringLiteral("ACIDENTE COM VEICULOS"));
        QVERIFY(campo("ledtPreconfigurada", 2)->isReadOnly());
    }

    // A new layout saved at once sends its 36 texts: the trip messages, empty messages and
    // defects, and the upper-case presets.
    void novoSalvoDeImediato()
    {
        m_j->show();
        m_j->getLayoutTecladoOk(meu(Comando::GetLayoutTeclado), {3}, {QStringLiteral("Frota")});
        clicar("btnAdicionar");
        QCOMPARE(w<QLineEdit>(QStringLiteral("ledtNome"))->text(), QStringLiteral("*novo"));
        m_par->tomar();
        clicar("btnSalvar");
        // After 43 come the command 34 00 and the count 25, which is 37: the layout id plus 36
        // texts. Parameter 0 has length 4 and value 0, as the layout has no server id yet.
        QByteArray esperado = hexa("43 34 00 25 00 04 00 00 00 00 00") + texto(1, "*novo")
                              + texto(2, "INICIO DE VIAGEM") + texto(3, "FIM DE VIAGEM")
                              + texto(4, "REINICIO DE VIAGEM") + texto(5, "PERNOITE");
        // Ids 6 to 31 are 26 empty texts, sent with length 0 rather than left out. With 15
        // messages, four of them filled, and 15 defects, that is 11 + 15.
        for (int id = 6; id <= 31; ++id)
            esperado += texto(id, QByteArray());
        esperado += texto(32, "ACIDENTE NA VIA") + texto(33, "ACIDENTE COM VEICULOS")
                    + texto(34, "CONFIRMAR PEDIDO DE COMUNICACAO") + texto(35, "ACEITAR MENSAGEM")
                    + texto(36, "REJEITAR MENSAGEM");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::AtualizarLayoutTeclado)),
                 comoHexa(esperado));
    }

    void detalheEEmbarque()
    {
        QSignalSpy detalhe(m_j.get(), &frmCadLayoutTeclado::getDetalhesLayoutTeclado);
        QSignalSpy excluir(m_j.get(), &frmCadLayoutTeclado::excluirLayoutTeclado);
        m_j->show();
        m_j->getLayoutTecladoOk(meu(Comando::GetLayoutTeclado), {3, 4},
                                {QStringLiteral("Frota"), QStringLiteral("Rural")});
        lista()->setCurrentRow(0);
        QCOMPARE(detalhe.count(), 1);
        QCOMPARE(detalhe.at(0).at(1).toUInt(), 3u);
        QStringList mensagens, defeitos, pre;
        for (int i = 1; i <= 15; ++i) {
            // The leading space is deliberate: the field must show " m15" exactly, so trimming
            // would fail the test.
            mensagens << QStringLiteral(" m%1").arg(i);
            defeitos << QStringLiteral("d%1").arg(i);
        }
        for (int i = 1; i <= 5; ++i)
            pre << QStringLiteral("P%1").arg(i);
        m_j->getDetalhesLayoutTecladoOk(meu(Comando::GetDetalhesLayoutTeclado),
                                        QStringLiteral("Frota"), mensagens, defeitos, pre);
        QCOMPARE(campo("ledtMensagem", 15)->text(), QStringLiteral(" m15"));
        QCOMPARE(campo("ledtDefeito", 1)->text(), QStringLiteral("d1"));
        QCOMPARE(campo("ledtPreconfigurada", 5)->text(), QStringLiteral("P5"));

        RespondedorDialogos r;
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(0).texto,
                 u("Você deve selecionar um layout e um veículo para embarcar!"));
        // Index 1 is the vehicle from init(). The embark tried before this choice had a layout but
        // no vehicle, and ended at the warning.
        w<QComboBox>(QStringLiteral("cmbVeiculos"))->setCurrentIndex(1);
        m_par->tomar();
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnEmbarcar");
        // The soft hyphen (U+00AD) inside "veículo" is part of the compared text. It is invisible
        // in most editors, and removing it on one side only breaks the match.
        QCOMPARE(r.vistos().value(1).texto,
                 u("Tem certeza que deseja embarcar o layout \"Frota\" no veí\u00ADculo "
                   "KBS-0006?"));
        // Two parameters follow the command 38 00: parameter 0 is vehicle 6 and parameter 1 is
        // layout 3, each four bytes long, low byte first.
        const QByteArray esperado = hexa("43 38 00 02 00 04 00 06 00 00 00 01 04 00 03 00 00 00");
        QCOMPARE(comoHexa(pacote(esperado.size(), Comando::EmbarcarLayoutTeclado)),
                 comoHexa(esperado));

        // The unsaved entry is neither embarked nor deleted on the server.
        clicar("btnAdicionar");
        r.responder(JANELA, QStringLiteral("OK"));
        clicar("btnEmbarcar");
        QCOMPARE(r.vistos().value(2).texto, QStringLiteral("Salve o layout antes."));
        r.responder(JANELA, QStringLiteral("Sim"));
        clicar("btnExcluir");
        QCOMPARE(r.pendentes(), 0);
        QCOMPARE(r.vistos().value(3).texto, u("Tem certeza que deseja excluir este Layout?"));
        QCOMPARE(excluir.count(), 0);
        // Only the local row went, which leaves Frota and Rural.
        QCOMPARE(lista()->count(), 2);
    }
};

VELTO_REGISTRAR_TESTE(TstCadLayoutTeclado)
#include "tst_cadlayoutteclado.moc"
