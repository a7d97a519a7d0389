#include "suporte/executor.h"

#include "comum/dadosrotas.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmregrasxmotoristas.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "pontos/frmcadrotaembarcada.h"
#include "protocolo/tcpclient.h"
#include "suporte/pulsolaco.h"
#include "suporte/widgetsnaarea.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int LIMITE_LISTA = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
// Generous bounds, for a loaded machine and the sanitizers (the goals are a second to open and
// a tenth of a second per turn of the event loop); a widget per row took 98 s and 54 s here, at
// 20,000 groups. What holds the loop longest now is reading the groups from the store.
constexpr qint64 MAIOR_PAUSA_MS = 5000;
constexpr qint64 ABERTURA_MS = 60000;

QList<stRelatoriosGerados> relatorios(int quantidade)
{
    static const char STATUS[] = {'A', 'G', 'E', 'S'};
    QList<stRelatoriosGerados> lista;
    lista.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        stRelatoriosGerados r;
        r.id = i + 1;
        r.status = STATUS[i % 4];
        r.nome = QStringLiteral("Relatório %1").arg(i);
        r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(i + 1);
        r.grupoMotorista = i % 3 == 0 ? 0 : 21;
        r.dataInicial = QDate(2025, 2, 1);
        r.dataFinal = QDate(2025, 2, 28);
        r.dataProcessamento = QDate(2025, 1, 1).addDays(i % 365);
        lista.append(r);
    }
    return lista;
}

} // namespace

// The windows that list what the server sent, at the largest list one answer carries: each
// opens within a bound, keeps the event loop turning while it fills, and makes no widget per
// row (a label or a combo box per row took minutes and gigabytes at these sizes).
class TstListasNoLimite : public QObject, private BancadaJornada
{
    Q_OBJECT

private slots:
    void init() { iniciar(); }
    void cleanup() { encerrarCliente(); }

    void abreSemWidgetPorLinha_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("quantidade");
        QTest::newRow("relatórios gerados, poucos") << "relatorios" << 8;
        QTest::newRow("relatórios gerados no limite") << "relatorios" << LIMITE_LISTA;
        QTest::newRow("grupos x regras, poucos") << "regras" << 8;
        QTest::newRow("grupos x regras no limite") << "regras" << LIMITE_LISTA;
        QTest::newRow("rotas embarcáveis, poucas") << "rotas" << 8;
        QTest::newRow("rotas embarcáveis no limite") << "rotas" << LIMITE_LISTA;
        QTest::newRow("rotinas agendadas, poucas") << "rotinas" << 8;
        QTest::newRow("rotinas agendadas no limite") << "rotinas" << LIMITE_LISTA;
        QTest::newRow("tabelas de feriados, poucas") << "feriados" << 8;
        QTest::newRow("tabelas de feriados no limite") << "feriados" << LIMITE_LISTA;
    }

    void abreSemWidgetPorLinha()
    {
        QFETCH(QString, janela);
        QFETCH(int, quantidade);
        m_conf->insGrupoMotorista(21, QStringLiteral("Carga"), 1, 0);
        std::unique_ptr<QDialog> dialogo;
        QTableWidget *tabela = nullptr;
        std::function<void()> abrir;
        if (janela == QLatin1String("relatorios")) {
            auto *j = new frmRelatoriosTDgerados(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            const QList<stRelatoriosGerados> lista = relatorios(quantidade);
            abrir = [j, lista] { j->getRelatoriosTDgeradosOK(0, lista); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twRelatorios"));
        } else if (janela == QLatin1String("rotinas")) {
            auto *j = new frmRotinasAgendadas(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            QList<stRotinaAgendada> rotinas;
            for (int i = 0; i < quantidade; ++i) {
                stRotinaAgendada r;
                r.id = i + 1;
                r.grupoMotorista = i % 2 == 0 ? 0 : 21;
                r.diaInicio = 1 + i % 28;
                r.diaFim = 28;
                r.nome = QStringLiteral("Rotina %1").arg((i * 7919) % quantidade);
                rotinas.append(r);
            }
            abrir = [j, rotinas] { j->getRotinasAgendadasTDok(0, rotinas); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twRotinas"));
        } else if (janela == QLatin1String("feriados")) {
            m_conf->openSqliteTransaction();
            for (int i = 1; i <= quantidade; ++i)
                m_conf->insGrupoFeriado(QString::number(i),
                                        QStringLiteral("Tabela %1").arg((i * 7919) % quantidade));
            m_conf->commitSqliteTransaction();
            auto *j = new frmCadGrupoFeriado(nullptr, m_conf.get());
            dialogo.reset(j);
            j->QDialog::show();
            abrir = [j] { j->getFeriadosOK(0); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twGrupos"));
        } else if (janela == QLatin1String("rotas")) {
            auto *j = new frmCadRotaEmbarcada(nullptr, m_conf.get());
            dialogo.reset(j);
            j->show();
            auto rotas = std::make_shared<QList<DadosRotas>>();
            for (int i = 0; i < quantidade; ++i) {
                DadosRotas r;
                r.idRota = uint32_t(i + 1);
                qsnprintf(r.rtenome, sizeof r.rtenome, "Rota %06d", (i * 7919) % quantidade);
                r.rtedisponivel = uint8_t(i % 2);
                rotas->append(r);
            }
            abrir = [j, rotas] { j->getRotasEmbarcadasOk(rotas.get()); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("lstwLayoutsCadRotaEmbarcada"));
        } else {
            m_conf->openSqliteTransaction();
            for (int i = 1; i < quantidade; ++i)
                m_conf->insGrupoMotorista(uint32_t(100 + i), QStringLiteral("Grupo %1").arg(i), 1,
                                          0);
            m_conf->commitSqliteTransaction();
            auto *j = new frmRegrasxMotoristas(nullptr, m_conf.get());
            dialogo.reset(j);
            abrir = [j] { j->show(); };
            tabela = j->findChild<QTableWidget *>(QStringLiteral("twRegras"));
        }
        QVERIFY(tabela);
        const auto inteira = [&] {
            return tabela->rowCount() == quantidade
                   && tabela->item(quantidade - 1, qMax(0, tabela->columnCount() - 2));
        };
        bool inteiraNaChamada = false;
        const MedidaLaco m = medirLaco(
            [&] {
                abrir();
                inteiraNaChamada = inteira();
            },
            inteira, 2 * ABERTURA_MS);
        qInfo("%s: %d linhas em %lld ms, maior pausa do laço %lld ms", qPrintable(janela),
              quantidade, m.total, m.maiorPausa);
        QCOMPARE(tabela->rowCount(), quantidade);
        QVERIFY2(m.maiorPausa <= MAIOR_PAUSA_MS, qPrintable(QString::number(m.maiorPausa)));
        QVERIFY2(m.total <= ABERTURA_MS, qPrintable(QString::number(m.total)));
        // At the cap, laid in over several turns of the event loop, never whole in the turn
        // that brought it (the routes' sort alone held the loop 650 ms).
        if (quantidade == LIMITE_LISTA)
            QVERIFY(!inteiraNaChamada);
        // Moving through the rows leaves at most the current row's editor.
        tabela->setCurrentCell(0, tabela->columnCount() - 1);
        tabela->setCurrentCell(quantidade - 1, tabela->columnCount() - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(widgetsNaArea(tabela) <= 1, qPrintable(QString::number(widgetsNaArea(tabela))));
        // Filled whole: the last row too.
        QVERIFY(tabela->item(quantidade - 1, janela == QLatin1String("relatorios") ? 1 : 0));
    }
};

VELTO_REGISTRAR_TESTE(TstListasNoLimite)
#include "tst_listasnolimite.moc"
