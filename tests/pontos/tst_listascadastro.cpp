#include "dados/dadospontoreferencia.h"
#include "pontos/cargalistacadastro.h"
#include "pontos/frmcadpontoreferencia.h"
#include "pontos/frmcadrota.h"
#include "sessao/cliconf.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/linhasporturno.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

// The routes' and reference points' registers fill their lists from the store over turns of
// the event loop, a block a turn, however long the list: an answer at its limit laid in one
// call held the loop most of a second.
class TesteListasCadastro : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
    }

    void cleanup()
    {
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void listaEmTurnos_data()
    {
        QTest::addColumn<QString>("cadastro");
        QTest::newRow("rotas") << QStringLiteral("rotas");
        QTest::newRow("pontos") << QStringLiteral("pontos");
    }

    // Filled again over the list the operator stood on, with a filter typed: the rows come a
    // block a turn at most, each hidden as it comes when the filter does not hold it, and the
    // entry the operator was on is current again at the end.
    void listaEmTurnos()
    {
        QFETCH(QString, cadastro);
        // An answer's limit.
        constexpr int QUANTOS = 50000;
        constexpr uint32_t ESCOLHIDO = 777;
        const bool rotas = cadastro == QLatin1String("rotas");
        // One in a thousand is named apart, and the filter hides it: a list view keeps each
        // hidden row as a persistent index, and tens of thousands of them cost it minutes.
        constexpr int APARTE = 1000;
        const QString nome = rotas ? QStringLiteral("ROTA%1") : QStringLiteral("PONTO%1");
        m_conf->openSqliteTransaction();
        for (int i = 1; i <= QUANTOS; ++i) {
            const QString texto = i % APARTE == 0 ? QStringLiteral("OUTRO%1").arg(i) : nome.arg(i);
            if (rotas)
                m_conf->insRota(uint32_t(i), texto, 100, 1, 4, QStringLiteral("op"));
            else
                m_conf->insPontoReferencia(
                    dadosPontoReferencia(uint32_t(i), 0, texto, QString(), -25.0, -49.0, -25.1,
                                         -49.1, QString(), 0, QStringLiteral("op"), 0));
        }
        m_conf->commitSqliteTransaction();
        std::unique_ptr<QDialog> janela;
        if (rotas)
            janela = std::make_unique<frmCadRota>(nullptr, m_conf.get());
        else
            janela = std::make_unique<frmCadPontoReferencia>(nullptr, m_conf.get());
        auto *lista = janela->findChild<QListWidget *>(rotas ? QStringLiteral("lstRotas")
                                                             : QStringLiteral("lstPontos"));
        auto *filtro = janela->findChild<QLineEdit *>(QStringLiteral("edtFiltro"));
        const auto *carga = janela->findChild<CargaListaCadastro *>();
        QVERIFY(lista && filtro && carga);
        const auto carregar = [&] {
            if (rotas)
                QMetaObject::invokeMethod(janela.get(), "carregaRotas", Qt::DirectConnection);
            else
                QMetaObject::invokeMethod(janela.get(), "carregaPontosReferencia",
                                          Qt::DirectConnection);
        };
        carregar();
        QTRY_VERIFY(!carga->emAndamento());
        QCOMPARE(lista->count(), QUANTOS);
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->data(Qt::UserRole).toUInt() == ESCOLHIDO)
                lista->setCurrentRow(i);
        QVERIFY(lista->currentItem());
        filtro->setText(nome.arg(QString()).toLower());

        LinhasPorTurno linhas;
        carregar();
        QVERIFY2(lista->count() < QUANTOS, qPrintable(QString::number(lista->count())));
        // What the call laid in counts as a turn.
        linhas.observar(lista->model());
        QTRY_VERIFY(!carga->emAndamento());
        QCOMPARE(lista->count(), QUANTOS);
        QVERIFY2(linhas.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(linhas.maiorTurno())));
        QVERIFY(linhas.turnosComLinhas() >= QUANTOS / CargaEmTurnos::LINHAS_POR_BLOCO);
        int ocultas = 0;
        for (int i = 0; i < lista->count(); ++i) {
            const QListWidgetItem *item = lista->item(i);
            QCOMPARE(item->isHidden(), item->text().contains(QLatin1String("OUTRO")));
            ocultas += item->isHidden() ? 1 : 0;
        }
        QCOMPARE(ocultas, QUANTOS / APARTE);
        QVERIFY(lista->currentItem());
        QCOMPARE(lista->currentItem()->data(Qt::UserRole).toUInt(), ESCOLHIDO);
    }

private:
    std::unique_ptr<cliConf> m_conf;
};

VELTO_REGISTRAR_TESTE(TesteListasCadastro)
#include "tst_listascadastro.moc"
