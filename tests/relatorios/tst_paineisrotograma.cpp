/*
 * Opens reports 49 and 51 with a filter panel in the dialog, works its combo boxes and lists as an
 * operator would, and compares the values sent with the report. The setup fills a small fleet and
 * connects the grid's layout signal to the client, so that opening a panel or choosing a company
 * produces packets the tests can read. The login type is set before the dialog opens, because it
 * decides the first company entry and the first layout request. The server's answer is imitated by
 * emitting the grid's own signal.
 */
#include "relatorios/graderelatorio.h"
#include "rotograma/frmrelalteracoes.h"
#include "suporte/executor.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

// The two filter panels of the spoken-guide reports, alone and inside the report dialog: the
// companies, vehicles and layouts they offer, the layout requests on the wire, their values.
class TestePaineisRotograma : public QObject, private GradeRelatorio
{
    Q_OBJECT

    void frota()
    {
        // Beta goes in before Alfa, yet the tests find Alfa first in the company box, so the box
        // does not follow the order of insertion.
        m_conf->insCliente(20, QStringLiteral("Beta Cargas"), QString(), QString());
        m_conf->insCliente(10, QStringLiteral("Alfa Transportes"), QString(), QString());
        const struct
        {
            uint32_t veioid;
            uint32_t clioid;
            const char *placa;
            bool servico;
        } veiculos[] = {{101, 10, "ALF-0101", true},
                        {102, 10, "ALF-0102", true},
                        {103, 10, "ALF-0103", false},
                        {201, 20, "BET-0201", true}};
        for (const auto &v : veiculos) {
            Equipamento e;
            e.clioid = v.clioid;
            e.placa = QLatin1String(v.placa);
            veiculo(v.veioid, e);
            // Vehicle 103 gets no such entry, and its plate is absent from every list expected
            // below. Without this call a vehicle is not offered.
            if (v.servico)
                m_conf->insObrigacaoFinanceira(v.veioid, 2138, 0, 1);
        }
    }

    static QStringList textos(const QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t.append(lista->item(i)->text());
        return t;
    }

private slots:
    void init()
    {
        iniciarGrade();
        // Without this connection a layout request would stay a signal and pacotes would have
        // nothing to return.
        QObject::connect(m_grade.get(), &tabelaMonitor::getLayoutRotograma, m_cliente.data(),
                         &tcpClient::getLayoutRotograma);
        frota();
        // The code 10000100 stands for the whole panel, which yields three values: company,
        // vehicles and layouts. Tests on report 51 define their own inputs.
        definir(49, QStringLiteral("10000100"));
    }
    void cleanup() { encerrarGrade(); }

    // A managing company's login opens on the empty entry: every vehicle with the service,
    // the layouts of every client asked (1, 0), company "0". Choosing a client asks for its
    // layouts (0, id); the answer lists them by id; two vehicles give "a;b".
    void embarqueGerenciadora()
    {
        m_conf->setLoginGerenciadora(true);
        QStringList placasIniciais;
        QStringList placasAlfa;
        QStringList layouts;
        QList<PacoteEnviado> pedidos;
        RoteiroDialogos roteiro;
        roteiro.depois(
            nome(49), aceitar([&](QDialog *d) {
                // The opening request is collected before the company changes, so the first packet
                // belongs to the opening and the second to the choice.
                pedidos += pacotes(1);
                auto *empresa = d->findChild<QComboBox *>(QStringLiteral("comboBox_usuario"));
                auto *veiculos = d->findChild<QListWidget *>(QStringLiteral("listWidget_veiculos"));
                placasIniciais = textos(veiculos);
                // Index 0 is the empty entry, which makes Alfa index 1.
                empresa->setCurrentIndex(1);
                pedidos += pacotes(1);
                placasAlfa = textos(veiculos);
                // The higher id comes first here, while the list is expected to show "Litoral" (3)
                // before "Serra" (7).
                MapIntStr mapa{{7, QStringLiteral("Serra")}, {3, QStringLiteral("Litoral")}};
                // The layouts are read straight after the signal, so the panel has to fill its
                // list during the emission.
                emit m_grade->getLayoutRotogramaOK(mapa);
                auto *lista = d->findChild<QListWidget *>(QStringLiteral("listWidget_layouts"));
                layouts = textos(lista);
                // The second item is "Serra", which is sent as its id, 7.
                lista->item(1)->setSelected(true);
                // The second vehicle is selected before the first, and the value expected is
                // "102;101": the ids are not sorted before they are joined.
                veiculos->item(1)->setSelected(true);
                veiculos->item(0)->setSelected(true);
            }));
        abrir(49);
        QVERIFY(roteiro.concluido());
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.at(0).codigo, int(Comando::GetLayoutRotograma));
        // The parameters are four-byte integers with the low byte first: 01 00 00 00 is 1, and 0A
        // 00 00 00 below is 10.
        QCOMPARE(comoHexa(pedidos.at(0).parametros.value(0)), comoHexa(hexa("01 00 00 00")));
        QCOMPARE(comoHexa(pedidos.at(0).parametros.value(1)), comoHexa(hexa("00 00 00 00")));
        QCOMPARE(comoHexa(pedidos.at(1).parametros.value(0)), comoHexa(hexa("00 00 00 00")));
        QCOMPARE(comoHexa(pedidos.at(1).parametros.value(1)), comoHexa(hexa("0A 00 00 00")));
        QCOMPARE(placasIniciais, (QStringList{"ALF-0101", "ALF-0102", "BET-0201"}));
        QCOMPARE(placasAlfa, (QStringList{"ALF-0101", "ALF-0102"}));
        QCOMPARE(layouts, (QStringList{"Litoral", "Serra"}));
        QCOMPARE(valores(relatorioEnviado()), (QStringList{"10", "102;101", "7"}));
    }

    // A customer's login opens on its first client and asks for its layouts; while that
    // first entry is current the company value is "0".
    void embarqueCliente()
    {
        m_conf->setLoginGerenciadora(false);
        QStringList placas;
        QList<PacoteEnviado> pedidos;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(49), aceitar([&](QDialog *d) {
                           // A single request is expected, sent by the opening itself, as nothing
                           // is chosen in this dialog.
                           pedidos += pacotes(1);
                           placas = textos(
                               d->findChild<QListWidget *>(QStringLiteral("listWidget_veiculos")));
                       }));
        abrir(49);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(comoHexa(pedidos.at(0).parametros.value(0)), comoHexa(hexa("00 00 00 00")));
        // The layout request names client 10, although the report sends "0" for the same entry.
        QCOMPARE(comoHexa(pedidos.at(0).parametros.value(1)), comoHexa(hexa("0A 00 00 00")));
        QCOMPARE(placas, (QStringList{"ALF-0101", "ALF-0102"}));
        // Nothing is selected in either list, so both values are empty but keep their places.
        QCOMPARE(valores(relatorioEnviado()), (QStringList{"0", QString(), QString()}));
    }

    // With no client and a customer's login nothing is asked and the company is empty.
    void semClientes()
    {
        // The setup has already added the fleet, so the grid is started again to get a
        // configuration without clients. The connection and the report definition have to be
        // repeated for the new grid.
        encerrarGrade();
        iniciarGrade();
        QObject::connect(m_grade.get(), &tabelaMonitor::getLayoutRotograma, m_cliente.data(),
                         &tcpClient::getLayoutRotograma);
        definir(49, QStringLiteral("10000100"));
        // Counts the signal itself, so a request is noticed even if it never becomes a packet.
        QSignalSpy layouts(m_grade.get(), &tabelaMonitor::getLayoutRotograma);
        RoteiroDialogos roteiro;
        roteiro.depois(nome(49), aceitar());
        abrir(49);
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(valores(relatorioEnviado()), (QStringList{QString(), QString(), QString()}));
    }

    // Report 51 with dates and the panel: sixteen vehicles chosen are refused before the
    // layouts are looked at, and the dialog comes back.
    void dezesseisVeiculos()
    {
        m_conf->setLoginGerenciadora(true);
        // Thirteen more vehicles join 101, 102 and 201, which makes 16, one over the limit; 103 is
        // not offered and does not count.
        for (uint32_t id = 301; id <= 313; ++id) {
            Equipamento e;
            e.clioid = 10;
            e.placa = QStringLiteral("EXT-%1").arg(id);
            veiculo(id, e);
            m_conf->insObrigacaoFinanceira(id, 2138, 0, 1);
        }
        // The two dates come first, so the panel's vehicles are the fourth value, the place where
        // report 51 looks for them.
        definir(51, QStringLiteral("06000100,06000200,10000300"));
        int selecionados = 0;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(51), aceitar([&](QDialog *d) {
                           auto *veiculos
                               = d->findChild<QListWidget *>(QStringLiteral("listWidget_veiculos"));
                           for (int i = 0; i < veiculos->count(); ++i)
                               veiculos->item(i)->setSelected(true);
                           // Counted while the dialog is open. The check for 16 below shows that
                           // the list took a multiple selection, without which the limit would not
                           // be reached.
                           selecionados = veiculos->selectedItems().size();
                       }));
        // The first step closes the refusal, the second cancels the dialog that returns under the
        // same title.
        roteiro.clicar(nome(51), QStringLiteral("OK")).depois(nome(51), cancelar());
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        abrir(51);
        QVERIFY(roteiro.concluido());
        QCOMPARE(selecionados, 16);
        QCOMPARE(roteiro.textos(),
                 QStringList{QStringLiteral("Não foi possí\u00ADvel gerar o relatório. \nLimite de "
                                            "veiculos é 15.")});
        QCOMPARE(pedidos.count(), 0);
    }

    // Both numbers are positions in the combo boxes. A managing login has an extra first entry, so
    // Beta is position 2 there and position 1 for a customer.
    void alteracoes_data()
    {
        QTest::addColumn<bool>("gerenciadora");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("registro");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("gerenciadora, sem mudança") << true << 0 << 0 << QStringList{"0", "0"};
        QTest::newRow("gerenciadora, Beta, setas") << true << 2 << 17 << QStringList{"20", "17"};
        // The first entry is a real client here, but its value is still "0", as in the panel of
        // report 49.
        QTest::newRow("cliente, primeira empresa") << false << 0 << 0 << QStringList{"0", "0"};
        QTest::newRow("cliente, segunda empresa") << false << 1 << 3 << QStringList{"20", "3"};
    }

    // The change-log panel: the company, then the kind of change, "0" to "17".
    void alteracoes()
    {
        QFETCH(bool, gerenciadora);
        QFETCH(int, empresa);
        QFETCH(int, registro);
        QFETCH(QStringList, esperados);
        m_conf->setLoginGerenciadora(gerenciadora);
        // The code 11000100 brings the change-log panel, which yields two values.
        definir(51, QStringLiteral("11000100"));
        QStringList tipos;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(51), aceitar([&](QDialog *d) {
                           auto *caixa
                               = d->findChild<QComboBox *>(QStringLiteral("comboBox_registro"));
                           // The kinds are copied out while the dialog exists and compared after
                           // it has closed.
                           for (int i = 0; i < caixa->count(); ++i)
                               tipos.append(caixa->itemText(i));
                           caixa->setCurrentIndex(registro);
                           d->findChild<QComboBox *>(QStringLiteral("comboBox_empresa"))
                               ->setCurrentIndex(empresa);
                       }));
        abrir(51);
        // Eighteen entries give positions 0 to 17, and the position is the value sent: the last
        // one, "Exclusão de setas", is the "17" of the second row.
        QCOMPARE(tipos.size(), 18);
        QCOMPARE(tipos.first(), QStringLiteral("Todos"));
        QCOMPARE(tipos.last(), QStringLiteral("Exclusão de setas"));
        QCOMPARE(valores(relatorioEnviado()), esperados);
    }
};

VELTO_REGISTRAR_TESTE(TestePaineisRotograma)
#include "tst_paineisrotograma.moc"
