#include "areas/frmcadgrupoareasqzt.h"
#include "comum/comando.h"
#include "dados/dadosareaqzt.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/focoantesedepois.h"
#include "suporte/idslista.h"
#include "suporte/respondedordialogos.h"
#include "suporte/simuladorservidor.h"
#include "widgets/dicatextosimples.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

dadosVeiculo veiculo(uint32_t veioid, const QString &placa, uint8_t modelo)
{
    return dadosVeiculo(veioid, 1, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                        QStringLiteral("Descr"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(), QString(),
                        QString(), QString(), QString(), modelo, 0, 0, 0, 0,
                        QStringLiteral("2024-01-01 00:00:00"), 0, false);
}

} // namespace

// The QZT area-group register against the simulated server: requests checked on the wire.
class TesteGrupoAreasQzt : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        m_conf->setPermVisualizacao(~uint64_t(0));
        // Listed by plate; only models 1, 8, 13 and 22 hold QZT groups.
        const uint8_t modelos[] = {15, 1, 18, 8, 13, 22};
        const char *placas[] = {"AAA0015", "BBB0001", "CCC0018", "DDD0008", "EEE0013", "FFF0022"};
        for (uint32_t i = 0; i < std::size(modelos); ++i)
            m_conf->insVeiculo(veiculo(10 + i, QLatin1String(placas[i]), modelos[i]));
        m_janela = std::make_unique<frmCadGrupoAreasQZT>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_janela.reset();
        encerrarCliente();
        encerrarServidor();
    }

    void semPermissao()
    {
        m_conf->setPermVisualizacao(~uint64_t(0x40000));
        m_respondedor->responder(u("Restrição de acesso"), QStringLiteral("OK"));
        const int antes = m_servidor->pacotes().size();
        m_janela->show();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Permissão negada!"));
        QVERIFY(!m_janela->isVisible());
        marcarFimDoEnvio();
        QCOMPARE(m_servidor->pacotes().size(), antes + 1);
    }

    // Opening asks for the areas, then the groups; the box offers only the models that hold
    // QZT groups, in the store's order.
    void abrir()
    {
        const int antes = m_servidor->pacotes().size();
        abrirJanela();
        QCOMPARE(codigos(antes).mid(0, 2),
                 (QList<int>{Comando::GetAreasQzt, Comando::GetGrupoAreasQzt}));
        const QJsonObject grupos = pacotesDe(Comando::GetGrupoAreasQzt, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(grupos),
                 cabecalhoDe(Comando::GetGrupoAreasQzt, grupos) + hexa("01 00 00 00"));
        QCOMPARE(grupo()->count(), 1);
        QCOMPARE(grupo()->item(0)->text(), u("Região metropolitana"));
        QCOMPARE(grupo()->item(0)->data(Qt::UserRole).toUInt(), 50u);
        QStringList placas;
        for (int i = 0; i < veiculos()->count(); ++i)
            placas << veiculos()->itemText(i);
        QCOMPARE(placas,
                 (QStringList{u("Selecione..."), "BBB0001", "DDD0008", "EEE0013", "FFF0022"}));
        QCOMPARE(veiculos()->itemData(2).toUInt(), 13u);
        QVERIFY(botao("btnEmbarcar")->isVisible());
    }

    // The groups arrive with none current, whether the window took the focus before they came
    // or after: the list given the focus once it holds rows made its first one current, and so
    // asked for its areas, while an empty list given the focus stayed without one. A window of
    // its own, answered here, so that the order is the test's.
    void gruposChegamSemAtual_data() { focoAntesEDepois::casos(); }

    void gruposChegamSemAtual()
    {
        QFETCH(bool, focoAntes);
        frmCadGrupoAreasQZT janela(nullptr, m_conf.get());
        auto *grupos = janela.findChild<QListWidget *>(QStringLiteral("lstwGrupoAreasQzt"));
        QSignalSpy areas(&janela, &frmCadGrupoAreasQZT::getAreasQztGrupo);
        janela.show();
        QVERIFY(focoAntesEDepois::carregar(&janela, grupos, focoAntes, [this, &janela] {
            janela.getGrupoAreasQztOk(
                m_conf->novoComando(Comando::GetGrupoAreasQzt, QVariant(), &janela), {50, 51},
                {u("Norte"), u("Sul")});
        }));
        QCOMPARE(grupos->count(), 2);
        QCOMPARE(grupos->currentItem(), nullptr);
        QCOMPARE(areas.count(), 0);
        QVERIFY(janela.findChild<QLineEdit *>(QStringLiteral("ledtNome"))->text().isEmpty());
        QCOMPARE(janela.findChild<QListWidget *>(QStringLiteral("lstwAreaQztFora"))->count(), 0);
    }

    void modoConfiguracao()
    {
        m_conf->setLoginAdministrador(true);
        abrirJanela();
        QVERIFY(!botao("btnEmbarcar")->isVisible());
        QVERIFY(!botao("btnDesembarcar")->isVisible());
        QVERIFY(!veiculos()->isVisible());
    }

    // A group becoming current asks for its areas (195 with its id) and moves them inside in
    // the order received; the rest stay outside with their descriptions as tooltips.
    void areasDoGrupo()
    {
        abrirJanela();
        const int antes = m_servidor->pacotes().size();
        grupo()->setCurrentRow(0);
        QCOMPARE(nome()->text(), u("Região metropolitana"));
        QTRY_COMPARE_WITH_TIMEOUT(dentro()->count(), 2, ESPERA_MS);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        const QJsonObject pedido = pacotesDe(Comando::GetAreasQztGrupo, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 cabecalhoDe(Comando::GetAreasQztGrupo, pedido) + hexa("01 00 04 00") + le32(50));
        QCOMPARE(textos(dentro()), (QStringList{"Garagem Central", "Doca 4"}));
        QCOMPARE(textos(fora()), (QStringList{"Posto Anhanguera km 26"}));
        QCOMPARE(dentro()->item(0)->toolTip(), dicaTextoSimples(u("Pátio da matriz")));
        // Made when asked for, never stored with the entry: a list of thousands of areas made
        // the HTML of every tip as it was filled.
        for (QListWidget *lista : {fora(), dentro()})
            for (int linha = 0; linha < lista->count(); ++linha)
                QVERIFY(!lista->item(linha)->QListWidgetItem::data(Qt::ToolTipRole).isValid());
    }

    // Each member takes its area out of the list outside, the first of its id still there; one
    // left with none (a repeat, an id no stored area has) is left out. Given as indices into
    // the stored areas, -1 for an unknown id.
    void membrosSeparados_data()
    {
        QTest::addColumn<QList<int>>("recebidos");
        QTest::addColumn<QList<int>>("dentroEsperado");
        QTest::addColumn<QList<int>>("foraEsperado");
        QTest::newRow("nenhum") << QList<int>{} << QList<int>{} << QList<int>{0, 1, 2};
        QTest::newRow("do último ao primeiro")
            << QList<int>{2, 1, 0} << QList<int>{2, 1, 0} << QList<int>{};
        QTest::newRow("repetido e desconhecido")
            << QList<int>{1, -1, 1, 2, 1} << QList<int>{1, 2} << QList<int>{0};
    }
    void membrosSeparados()
    {
        QFETCH(QList<int>, recebidos);
        QFETCH(QList<int>, dentroEsperado);
        QFETCH(QList<int>, foraEsperado);
        abrirJanela();
        QList<uint32_t> guardadas;
        for (const dadosAreaQzt &a : m_conf->getAreasQzt())
            guardadas << a.getAreqztoid();
        QCOMPARE(guardadas.size(), 3);
        const auto ids = [&guardadas](const QList<int> &indices) {
            QList<uint32_t> lista;
            for (const int i : indices)
                lista << (i < 0 ? 999999u : guardadas.at(i));
            return lista;
        };
        // The server's own answer to the choice first: come after the list below (a loaded
        // machine), it took the list's place.
        grupo()->setCurrentRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(dentro()->count(), 2, ESPERA_MS);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        m_janela->getAreasQztGrupoOk(
            m_conf->novoComando(Comando::GetAreasQztGrupo, QVariantList{50u}, m_janela.get()),
            ids(recebidos), {}, {});
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(idsDaLista(dentro()), ids(dentroEsperado));
        QCOMPARE(idsDaLista(fora()), ids(foraEsperado));
    }

    // An answer for a group that is no longer current changes nothing: the group id travels
    // with the request.
    void respostaAtrasada()
    {
        abrirJanela();
        grupo()->setCurrentRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(dentro()->count(), 2, ESPERA_MS);
        const uint16_t atrasado
            = m_conf->novoComando(Comando::GetAreasQztGrupo, QVariantList{50u}, m_janela.get());
        botao("btnAdicionar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(grupo()->currentItem()->text(), QStringLiteral("*novaAreaQZT"));
        QCOMPARE(dentro()->count(), 0);
        QCOMPARE(fora()->count(), 3);
        m_janela->getAreasQztGrupoOk(atrasado, {100, 101}, {}, {});
        QCOMPARE(dentro()->count(), 0);
        QCOMPARE(fora()->count(), 3);
        // An answer for the current group, asked by someone else, is not ours either.
        grupo()->setCurrentRow(0);
        const uint16_t alheio
            = m_conf->novoComando(Comando::GetAreasQztGrupo, QVariantList{50u}, m_cliente.data());
        m_janela->getAreasQztGrupoOk(alheio, {102}, {}, {});
        QTRY_COMPARE_WITH_TIMEOUT(dentro()->count(), 2, ESPERA_MS);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(fora()->count(), 1);
    }

    // A new group: areas moved in, saved with 194 "Usx" (id 0, name, the ids top to bottom);
    // the answer reloads the list, which then holds the new group.
    void salvarNovoGrupo()
    {
        abrirJanela();
        botao("btnAdicionar")->click();
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(grupo()->count(), 2);
        nome()->setText(QStringLiteral("  Rota   Sul "));
        fora()->item(2)->setSelected(true);
        fora()->item(0)->setSelected(true);
        botao("btnAreaAdi")->click();
        QCOMPARE(textos(dentro()), (QStringList{"Posto Anhanguera km 26", "Doca 4"}));
        dentro()->item(1)->setSelected(true);
        botao("btnAreaExc")->click();
        fora()->item(1)->setSelected(true);
        botao("btnAreaAdi")->click();
        QCOMPARE(textos(dentro()), (QStringList{"Posto Anhanguera km 26", "Doca 4"}));
        const int antes = m_servidor->pacotes().size();
        botao("btnSalvar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::GetGrupoAreasQzt, antes).size(), 1, ESPERA_MS);
        const QJsonObject pedido = pacotesDe(Comando::InserirGrupoAreasQzt, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 cabecalhoDe(Comando::InserirGrupoAreasQzt, pedido) + hexa("03 00 04 00") + le32(0)
                     + hexa("01 08 00") + QByteArray("Rota Sul")
                     + hexa("02 16 00 01 00 02 00 02 00") + hexa("01 00 04 00") + le32(102)
                     + hexa("01 00 04 00") + le32(101));
        QTRY_COMPARE_WITH_TIMEOUT(textos(grupo()),
                                  (QStringList{u("Região metropolitana"), "Rota Sul"}), ESPERA_MS);
        QCOMPARE(nome()->text(), QString());
    }

    void salvarRecusado_data()
    {
        QTest::addColumn<QString>("nomeGrupo");
        QTest::addColumn<int>("areas");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("blank name") << QStringLiteral("   ") << 1 << QStringLiteral("Erro")
                                    << u("Nome para grupo de áreas QZT inválido!");
        QTest::newRow("no area") << QStringLiteral("G") << 0 << QStringLiteral("Erro")
                                 << u("Insira ao menos uma área QZT no grupo!");
        QTest::newRow("801 areas")
            << QStringLiteral("G") << 801 << u("Cadastro de Grupo de áreas QZT embarcadas")
            << u("Número máximo de áreas QZT: 800\nRemova algumas áreas QZT.");
    }

    void salvarRecusado()
    {
        QFETCH(QString, nomeGrupo);
        QFETCH(int, areas);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        abrirJanela();
        botao("btnAdicionar")->click();
        nome()->setText(nomeGrupo);
        for (int i = 0; i < areas; ++i)
            dentro()->addItem(QString::number(i));
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(titulo, QStringLiteral("OK"));
        botao("btnSalvar")->click();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, texto);
        marcarFimDoEnvio();
        QCOMPARE(pacotesDe(Comando::InserirGrupoAreasQzt, antes).size(), 0);
    }

    // 800 areas inside still go.
    void salvarOitocentas()
    {
        abrirJanela();
        grupo()->setCurrentRow(0);
        QTRY_COMPARE_WITH_TIMEOUT(dentro()->count(), 2, ESPERA_MS);
        QSignalSpy salvo(m_janela.get(), &frmCadGrupoAreasQZT::inserirGrupoAreasQzt);
        for (int i = 2; i < 800; ++i) {
            auto *item = new QListWidgetItem(QString::number(i), dentro());
            item->setData(Qt::UserRole, 1000 + i);
        }
        botao("btnSalvar")->click();
        QCOMPARE(salvo.count(), 1);
        QCOMPARE(salvo.at(0).at(1).toUInt(), 50u);
        QCOMPARE(salvo.at(0).at(3).value<QList<uint32_t>>().size(), 800);
    }

    // A saved group is deleted on the server (196) and its row goes at once; a row never saved
    // goes without a request.
    void excluir()
    {
        abrirJanela();
        botao("btnAdicionar")->click();
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Tem certeza que deseja excluir este Grupo de áreas QZT?"));
        QCOMPARE(grupo()->count(), 1);
        marcarFimDoEnvio();
        QCOMPARE(pacotesDe(Comando::ExcluirGrupoAreasQzt, antes).size(), 0);
        grupo()->setCurrentRow(0);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        botao("btnExcluir")->click();
        QCOMPARE(grupo()->count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::ExcluirGrupoAreasQzt, antes).size(), 1,
                                  ESPERA_MS);
        const QJsonObject pedido = pacotesDe(Comando::ExcluirGrupoAreasQzt, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 cabecalhoDe(Comando::ExcluirGrupoAreasQzt, pedido) + hexa("01 00 04 00")
                     + le32(50));
    }

    // Embarking needs a vehicle and a group and sends 197 with the vehicle first; disembarking
    // needs only the vehicle (198).
    void embarcar()
    {
        abrirJanela();
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("OK"));
        botao("btnEmbarcar")->click();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("Veí\u00adculo deve ser selecionado para a embarcação"));
        veiculos()->setCurrentIndex(2);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("OK"));
        botao("btnEmbarcar")->click();
        QCOMPARE(m_respondedor->vistos().at(1).texto,
                 u("É necessario selecionar um grupo de áreas QZT!"));
        grupo()->setCurrentRow(0);
        const int antes = m_servidor->pacotes().size();
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        botao("btnEmbarcar")->click();
        QCOMPARE(m_respondedor->vistos().at(2).texto,
                 u("Tem certeza que deseja embarcar as áreas QZT do grupo \"Região metropolitana\" "
                   "no veículo DDD0008?"));
        // The group chosen above asks for its areas too: the acceptance waited for is the
        // embarking's.
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(aceito.cbegin(), aceito.cend(),
                                             [](const QList<QVariant> &a) {
                                                 return a.at(0).toUInt()
                                                        == Comando::EmbarcarGrupoAreasQzt;
                                             }),
                                 ESPERA_MS);
        const QJsonObject pedido = pacotesDe(Comando::EmbarcarGrupoAreasQzt, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(pedido),
                 cabecalhoDe(Comando::EmbarcarGrupoAreasQzt, pedido) + hexa("02 00 04 00")
                     + le32(13) + hexa("01 04 00") + le32(50));
        QVERIFY(botao("btnEmbarcar")->isEnabled());

        veiculos()->setCurrentIndex(0);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("OK"));
        botao("btnDesembarcar")->click();
        QCOMPARE(m_respondedor->vistos().at(3).texto,
                 u("Veí\u00adculo deve ser selecionado para a desembarcação"));
        veiculos()->setCurrentIndex(4);
        m_respondedor->responder(m_janela->windowTitle(), QStringLiteral("&Sim"));
        botao("btnDesembarcar")->click();
        QCOMPARE(m_respondedor->vistos().at(4).texto,
                 u("Tem certeza que deseja desembarcar as áreas QZT do veículo FFF0022?"));
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::DesembarcarGrupoAreasQZT, antes).size(), 1,
                                  ESPERA_MS);
        const QJsonObject fim = pacotesDe(Comando::DesembarcarGrupoAreasQZT, antes).at(0);
        QCOMPARE(simuladorServidor::bytesDe(fim),
                 cabecalhoDe(Comando::DesembarcarGrupoAreasQZT, fim) + hexa("01 00 04 00")
                     + le32(15));
    }

private:
    void abrirJanela()
    {
        m_janela->show();
        QTRY_COMPARE_WITH_TIMEOUT(grupo()->count(), 1, ESPERA_MS);
        // The areas are laid in over turns: under the sanitizers the first did not hold them.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

    QList<int> codigos(int desde) const
    {
        QList<int> lista;
        const QList<QJsonObject> todos = m_servidor->pacotes();
        for (int i = desde; i < todos.size(); ++i)
            lista.append(todos.at(i).value(QStringLiteral("codigo")).toInt());
        return lista;
    }

    static QStringList textos(const QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }

    QListWidget *lista(const char *nome) const
    {
        return m_janela->findChild<QListWidget *>(QLatin1String(nome));
    }
    QListWidget *grupo() const { return lista("lstwGrupoAreasQzt"); }
    QListWidget *fora() const { return lista("lstwAreaQztFora"); }
    QListWidget *dentro() const { return lista("lstwAreaQztDentro"); }
    QLineEdit *nome() const { return m_janela->findChild<QLineEdit *>(QStringLiteral("ledtNome")); }
    QComboBox *veiculos() const
    {
        return m_janela->findChild<QComboBox *>(QStringLiteral("cbmVeiculos"));
    }
    QPushButton *botao(const char *nome) const
    {
        return m_janela->findChild<QPushButton *>(QLatin1String(nome));
    }

    std::unique_ptr<frmCadGrupoAreasQZT> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TesteGrupoAreasQzt)
#include "tst_grupoareasqzt.moc"
