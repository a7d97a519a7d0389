#include "dados/fabricaregistros.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "suporte/executor.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The login's first positions come in some 250 chunks at 40,000 vehicles, each announced as
// one list to the grid, the vehicle window and the map: a window that iterated the shared list
// as a modifiable one copied every position of it, a copy the login paid for and threw away.
class TesteCargaSemCopia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(m_conf.iniciarBd(), QString());
        SemLogin semLogin;
        m_janela = std::make_unique<frmMain>(&m_conf, qApp);
        QVERIFY(m_janela->construida());
    }

    void cleanupTestCase()
    {
        m_janela.reset();
        m_conf.finalizarBd();
    }

    void primeirasPosicoesLidasSemCopia()
    {
        for (uint32_t veioid = 1; veioid <= 3; ++veioid)
            m_conf.insVeiculo(fabrica::veiculo(veioid));
        QList<dadosVeiculo_posicao> lista;
        for (uint32_t veioid = 1; veioid <= 3; ++veioid)
            lista.append(fabrica::posicao(veioid));
        const QList<dadosVeiculo_posicao> doServidor = lista;

        emit m_conf.insVeiculo_posicao_carga_inicial(lista);

        QVERIFY(lista.isSharedWith(doServidor));
    }

private:
    cliConf m_conf;
    std::unique_ptr<frmMain> m_janela;
};

VELTO_REGISTRAR_TESTE(TesteCargaSemCopia)
#include "tst_cargasemcopia.moc"
