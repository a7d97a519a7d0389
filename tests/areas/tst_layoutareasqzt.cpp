/*
 * Tests the window of the QZT-area group layouts through a client connected to a simulated server,
 * from the requests made on opening to the exact bytes of a save. The window's requests go to the
 * client by ligacoes::pedidos, and the answers come back to it from the comandos object by
 * ligacoes::respostas, so both links are made before the window is shown. The server runs for the
 * whole class, while each test gets its own connection and window. Received packets pile up, so a
 * test notes their count before an action and looks only at the later ones.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "areas/frmlayoutareasqzt.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/idslista.h"
#include "suporte/respondedordialogos.h"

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

// The QZT-area group layouts against the simulated server: what the opening asks, the slot
// names as they come, a copied area found in another slot, a save and loading into a vehicle.
class TstLayoutAreasQzt : public QObject, private ClienteSimulado
{
    Q_OBJECT

    std::unique_ptr<frmLayoutAreasQzt> m_j;

    // antes must be read before the action. Read after it, the count could already include the
    // packet wanted, which would then be passed over.
    QJsonObject pacoteApos(int antes, int codigo)
    {
        return m_servidor->esperarPacote(codigo, antes);
    }

private slots:
    void initTestCase()
    {
        // Signals that carry these lists through a queued connection or into a spy need the types
        // registered first.
        qRegisterMetaType<QList<uint32_t>>();
        qRegisterMetaType<QList<uint16_t>>();
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        // Set before the window is shown, as show() is where the permission is checked.
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadLayoutGrupoAreasQzt);
        m_j = std::make_unique<frmLayoutAreasQzt>(nullptr, m_conf.get());
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        // The window goes first, since it was given a raw pointer to m_conf and is linked to the
        // client that ends next.
        m_j.reset();
        encerrarCliente();
    }

    void semPermissao()
    {
        // All the bits except this one, so the refusal can only come from the permission of this
        // window.
        m_conf->setPermVisualizacao(~PermVisualizacao::JanCadLayoutGrupoAreasQzt);
        QSignalSpy pedido(m_j.get(), &frmLayoutAreasQzt::getAreasQzt);
        RespondedorDialogos r;
        r.responder(u("Restrição de acesso"), u("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        // The refusal comes before any data is asked for.
        QCOMPARE(pedido.count(), 0);
    }

    void montarEEmbarcar()
    {
        Equipamento e;
        e.modelo = 1;
        e.classe = 107;
        e.placa = u("AAA-0001");
        // Inserted after init() built the window but before show(), and the box lists both once it
        // is open.
        m_conf->insVeiculo(fabricarVeiculo(1, e));
        e.modelo = 2;
        e.placa = u("AAA-0002");
        m_conf->insVeiculo(fabricarVeiculo(2, e));

        const int inicio = m_servidor->pacotes().size();
        QSignalSpy layouts(m_comandos.get(), &comandos::getLayoutsGrupoAreasQztOk);
        m_j->show();
        // Layouts are the last of the four things asked for, so their answer marks the end of the
        // opening.
        QVERIFY(layouts.wait(ESPERA_MS));
        QVERIFY(!m_servidor->esperarPacote(Comando::GetLayoutsGrupoAreasQzt, inicio).isEmpty());
        QList<int> codigos;
        // Takes the first four packets since inicio, because the order matters here as well as the
        // presence.
        for (const QJsonObject &p : m_servidor->pacotes().mid(inicio, 4))
            codigos << p.value("codigo").toInt();
        QCOMPARE(codigos,
                 (QList<int>{Comando::GetAreasQzt, Comando::GetGrupoAreasQzt,
                             Comando::GetConfigGrupoAreasQzt, Comando::GetLayoutsGrupoAreasQzt}));
        QCOMPARE(m_j->cmbVeiculos->count(), 2);
        QCOMPARE(m_j->tab1to5->itemText(0), u("Garagens"));
        QCOMPARE(m_j->tab1to5->itemText(2), u("Pátios"));

        m_j->btnAdicionar->click();
        m_j->edtNome->setText(u("Zona"));
        // An area of a copied group already in slot 12 moves to the page shown.
        auto *doca = new QListWidgetItem(u("Doca 4"));
        // The lists identify an area by the id under Qt::UserRole, not by its text.
        doca->setData(Qt::UserRole, 101u);
        m_j->lstwAreasQzt3_02->addItem(doca);
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Mover"));
            // Hands over the answer of a copied group without the server. Area 100 is new and goes
            // to the page shown. Area 101 is already in the second list of page 3, which with five
            // slots a page is number 2 * 5 + 2 = 12, and the answer Mover takes it from there.
            m_j->getAreasQztGrupoOk(
                m_conf->novoComando(Comando::GetAreasQztGrupo, QVariant(), m_j.get()), {100, 101},
                {u("Garagem Central"), u("Doca 4")}, {QString(), QString()});
            QCOMPARE(r.vistos().value(0).texto,
                     u("A área qzt Doca 4 já foi encontrada na lista 12!\n Você deseja manter a "
                       "área qzt no grupo ou mover para um novo grupo?"));
        }
        QCOMPARE(idsDaLista(m_j->lstwAreasQzt1_01), (QList<uint32_t>{100, 101}));
        QCOMPARE(m_j->lstwAreasQzt3_02->count(), 0);

        int antes = m_servidor->pacotes().size();
        m_j->btnSalvar->click();
        QJsonObject p = pacoteApos(antes, Comando::InsLayoutGrupoAreasQzt);
        // The ticket is read back from the packet itself, so its value isn't tested. In the fixed
        // part, 5A 6F 6E 61 is the name Zona, and 64 and 65 are the areas 100 and 101, low byte
        // first.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p)),
                 comoHexa(hexa("43 E7 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("03 00 04 00 00 00 00 00 01 04 00 5A 6F 6E 61"
                                 " 02 24 00 01 00 02 00 02 00"
                                 " 02 00 04 00 64 00 00 00 01 04 00 01 00 00 00"
                                 " 02 00 04 00 65 00 00 00 01 04 00 01 00 00 00")));
        QTRY_COMPARE_WITH_TIMEOUT(m_j->lstwAreasQzt1_01->count(), 2, ESPERA_MS);

        // Index 1 is AAA-0001, as the question below shows, although that vehicle was inserted
        // first: the box doesn't follow the order of insertion.
        m_j->cmbVeiculos->setCurrentIndex(1);
        antes = m_servidor->pacotes().size();
        {
            RespondedorDialogos r;
            r.responder(m_j->windowTitle(), u("Sim"));
            m_j->btnEmbarcar->click();
            // Compared character by character: the text has a soft hyphen inside the word for
            // vehicle, written as an escape because an editor may not show it.
            QCOMPARE(r.vistos().value(0).texto,
                     u("Tem certeza que deseja embarcar o layout de grupos de áreas QZT "
                       "\"Zona\"no veí\u00adculo AAA-0001?"));
        }
        p = pacoteApos(antes, Comando::EmbarcarLayoutGrupoAreasQzt);
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p)),
                 comoHexa(hexa("43 E8 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("02 00 04 00 01 00 00 00 01 04 00 01 00 00 00")));
    }

    void nomesInutilizaveis()
    {
        // Replaces the window from init() by one with no links to the client, so the names can
        // only come from the call below.
        m_j = std::make_unique<frmLayoutAreasQzt>(nullptr, m_conf.get());
        RespondedorDialogos r;
        r.responder(m_j->windowTitle(), u("OK"));
        // Fourteen names are refused as a whole: the window tells the operator and keeps its own
        // names, so the sixth slot still reads Grupo 06 and not G.
        m_j->getConfigGrupoAreasQztOk(
            m_conf->novoComando(Comando::GetConfigGrupoAreasQzt, QVariant(), m_j.get()),
            QVector<QString>(14, u("G")).toList());
        QCOMPARE(r.vistos().value(0).texto,
                 u("Erro na recepção dos nomes dos grupos de áreas QZT!"));
        QCOMPARE(m_j->tab6to10->itemText(0), u("Grupo 06"));
    }
};

VELTO_REGISTRAR_TESTE(TstLayoutAreasQzt)
#include "tst_layoutareasqzt.moc"
