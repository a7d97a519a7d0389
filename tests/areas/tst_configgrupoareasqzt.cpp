/*
 * Opens the group-name window over a connected client and the simulated server, and checks the
 * bytes it sends. One server serves the whole class, while each test gets a fresh connection and
 * window. Opening the window asks for the names, the answer fills the fields, and saving sends one
 * packet with all fifteen. The last test hands answers straight to the window instead, so that it
 * can choose a list of the wrong length.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "areas/frmconfiggrupoareasqzt.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/camposrotulados.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The QZT-area group names: the fixed slots saved as shown, every empty slot under its default
// name, and no save before the names have arrived.
class TstConfigGrupoAreasQzt : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmConfigGrupoAreasQzt> m_j;

    // Records a request in the window's name and returns its number, which
    // getConfigGrupoAreasQztOk takes along with the names. Each answer in the tests gets a ticket
    // of its own.
    uint16_t ticket()
    {
        return m_conf->novoComando(Comando::GetConfigGrupoAreasQzt, {}, m_j.get());
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadConfigGrupoAreasQzt);
        m_j = std::make_unique<frmConfigGrupoAreasQzt>(nullptr, m_conf.get());
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        // The window was built on a bare pointer to m_conf, so it goes before the client session
        // is closed.
        m_j.reset();
        encerrarCliente();
    }

    void semPermissao()
    {
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadConfigGrupoAreasQzt);
        QSignalSpy pedido(m_j.get(), &frmConfigGrupoAreasQzt::getConfigGrupoAreasQzt);
        RespondedorDialogos r;
        // Set up before show(), because the refusal comes up inside that call: the check after it
        // reads the text at once.
        r.responder(u("Restrição de acesso"), u("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QCOMPARE(pedido.count(), 0);
    }

    // Every slot's field is named beside it, the reserved ones too, which stand empty.
    void cadaCampoTemRotulo()
    {
        QCOMPARE(m_j->findChildren<QLineEdit *>().size(), 15);
        QCOMPARE(camposSemRotulo(m_j.get()), QStringList());
    }

    void salvarComNomesPadrao()
    {
        m_j->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_j->isVisible(), ESPERA_MS);
        QCOMPARE(m_j->edtGrpAreas01->text(), u("ÁREA DE RISCO"));
        QCOMPARE(m_j->edtGrpAreas02->text(), u("CENTRO DE CONTROLE E DISTRIBUIÇÃO (CCD)"));
        QVERIFY(m_j->edtGrpAreas04->text().isEmpty());
        QVERIFY(!m_j->edtGrpAreas05->isEnabled());

        const int antes = m_servidor->pacotes().size();
        m_j->btnSalvar->click();
        QVERIFY(!m_j->isVisible());
        const QJsonObject pacote
            = m_servidor->esperarPacote(Comando::InsConfigGrupoAreasQzt, antes);
        // The ticket is read back from the packet, since the test does not choose it; it goes in
        // low byte first, like the length below.
        QByteArray t(2, '\0');
        qToLittleEndian<quint16>(uint16_t(pacote.value("ticket").toInt()), t.data());
        // Latin-1: Á C1, Ç C7, Ã C3.
        QByteArray texto = hexa("C1") + "REA DE RISCO@|@CENTRO DE CONTROLE E DISTRIBUI"
                           + hexa("C7 C3") + "O (CCD)";
        // Slots 3 to 15 go out under default names padded to two digits: 3 gives GrupoAreasQzt03.
        // With the two fixed ones that makes fifteen names and fourteen separators.
        for (int n = 3; n <= 15; ++n)
            texto += "@|@GrupoAreasQzt" + QByteArray::number(n).rightJustified(2, '0');
        QByteArray tamanho(2, '\0');
        qToLittleEndian<quint16>(uint16_t(texto.size()), tamanho.data());
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote)),
                 comoHexa(hexa("43 E3 00") + t + hexa("01 00") + tamanho + texto));
        // The names saved come back at the next opening.
        m_j->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_j->isVisible(), ESPERA_MS);
        QCOMPARE(m_j->edtGrpAreas09->text(), u("GrupoAreasQzt09"));
    }

    void respostaInutilizavelNaoDeixaSalvar()
    {
        QSignalSpy gravar(m_j.get(), &frmConfigGrupoAreasQzt::insConfigGrupoAreasQzt);
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("OK"));
            // Sixteen names for fifteen fields: the list is refused with a message, yet the window
            // opens, its first field under the default name.
            m_j->getConfigGrupoAreasQztOk(ticket(), QVector<QString>(16, u("x")).toList());
            QCOMPARE(r.vistos().value(0).texto,
                     u("Erro na recepção dos nomes dos grupos de áreas!"));
        }
        QVERIFY(m_j->isVisible());
        QCOMPARE(m_j->edtGrpAreas01->text(), u("GrupoAreasQzt01"));
        QVERIFY(!m_j->btnSalvar->isEnabled());
        // Called directly because click() does nothing on a disabled button: the slot itself must
        // refuse to save.
        m_j->on_btnSalvar_clicked();
        QCOMPARE(gravar.count(), 0);

        // Fifteen null names, then one filled in: index 5 is slot 06, so Norte must stand between
        // the defaults of 05 and 07.
        QStringList nomes = QVector<QString>(15).toList();
        nomes[5] = u("Norte");
        m_j->getConfigGrupoAreasQztOk(ticket(), nomes);
        QVERIFY(m_j->btnSalvar->isEnabled());
        m_j->on_btnSalvar_clicked();
        QCOMPARE(gravar.count(), 1);
        QVERIFY(gravar.at(0).at(1).toString().contains(
            u("@|@GrupoAreasQzt05@|@Norte@|@GrupoAreasQzt07@|@")));
    }
};

VELTO_REGISTRAR_TESTE(TstConfigGrupoAreasQzt)
#include "tst_configgrupoareasqzt.moc"
