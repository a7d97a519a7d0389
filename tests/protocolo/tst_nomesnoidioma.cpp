#include "comum/comando.h"
#include "comum/stidioma.h"
#include "protocolo/clientesimulado.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/espera.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace tst_nomesnoidioma {

// A name in use is refused as the operator sees it. The demo server keeps its own names in
// Portuguese and shows them in the operator's language: in es_AR its area "Aeroporto" shows
// as "Aeropuerto", and a second area of that name was accepted beside it.
class TesteNomesNoIdioma : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        iniciarServidor();
        // The operator's language is a session's: the server keeps it with a fleet.
        QVERIFY(m_servidor->comando({{"cmd", "frota"}, {"veiculos", 3}}));
    }

    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        QVERIFY(m_servidor->comando({{"cmd", "comandos"}, {"limpar", true}}));
        m_idiomaAntes = UserConfigs::instancia().getIdioma();
        conectarCliente();
    }

    void cleanup()
    {
        // The language stored at the server goes back to the system's.
        if (m_cliente)
            guardarIdioma(stIdioma(1, QString(), QString()));
        UserConfigs::instancia().setIdioma(m_idiomaAntes);
        encerrarCliente();
    }

    void areaComoOOperadorVe_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("nome");
        // Whether the register shows an area of that name, and whether the server refuses it.
        QTest::addColumn<bool>("mostrado");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("es_AR como se vê") << 3 << "es_AR"
                                          << "Aeropuerto" << true << true;
        QTest::newRow("es_AR outra como se vê") << 3 << "es_AR"
                                                << "Zona Este" << true << true;
        QTest::newRow("es_AR como guardada") << 3 << "es_AR"
                                             << "Aeroporto" << false << true;
        QTest::newRow("en_GB como se vê") << 4 << "en_GB"
                                          << "Airport" << true << true;
        QTest::newRow("pt_BR") << 2 << "pt_BR"
                               << "Aeroporto" << true << true;
        QTest::newRow("es_AR nome novo") << 3 << "es_AR"
                                         << "Aeropuerto Sur" << false << false;
        QTest::newRow("pt_BR nome de outro idioma") << 2 << "pt_BR"
                                                    << "Aeropuerto" << false << false;
    }

    void areaComoOOperadorVe()
    {
        QFETCH(int, idioma);
        QFETCH(QString, locale);
        QFETCH(QString, nome);
        QFETCH(bool, mostrado);
        QFETCH(bool, recusado);
        QVERIFY(guardarIdioma(stIdioma(uint16_t(idioma), locale, locale)));

        QSignalSpy areas(m_comandos.get(), &comandos::getAreasOk);
        m_cliente->getAreas(this);
        QVERIFY(areas.wait(ESPERA_MS));
        const QList<QStringList> linhas = m_conf->getAreas().mid(1);
        QCOMPARE(std::any_of(linhas.begin(), linhas.end(),
                             [&nome](const QStringList &l) { return l.value(1) == nome; }),
                 mostrado);

        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        QSignalSpy recusa(m_comandos.get(), &comandos::comandoRecusado);
        const QList<ponto> triangulo{ponto(-46.5, -23.25), ponto(-46.75, -23.5),
                                     ponto(-46.6, -23.1)};
        m_cliente->inserirArea(this, nome, triangulo, false, 0);
        QVERIFY(QTest::qWaitFor([&] { return aceito.count() + recusa.count() == 1; }, ESPERA_MS));
        QCOMPARE(recusa.count(), recusado ? 1 : 0);
        if (recusado)
            QCOMPARE(recusa.at(0).at(0).value<uint16_t>(), uint16_t(Comando::InserirArea));
    }

private:
    // The operator's language, stored at the server as the client stores it.
    bool guardarIdioma(const stIdioma &idioma)
    {
        UserConfigs::instancia().setIdioma(idioma);
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        m_cliente->setUserConfigs(this);
        return aceito.wait(ESPERA_MS);
    }

    stIdioma m_idiomaAntes;
};

VELTO_REGISTRAR_TESTE(TesteNomesNoIdioma)

} // namespace tst_nomesnoidioma

#include "tst_nomesnoidioma.moc"
