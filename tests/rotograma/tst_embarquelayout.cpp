/*
 * Exercises the sending of a spoken-guide layout to vehicles, from the empty-group check through
 * the vehicle picker to the notice shown on acceptance. init() builds a fresh configuration with
 * three vehicles and a map of three groups, and cleanup() takes it down again. abrirSeletor blocks
 * while the picker is open, so the tests queue their clicks first and read the results after it
 * returns. comandoAceito is called by hand in place of a server's answer.
 */
#include "comum/gruporotograma.h"
#include "rotograma/embarquelayoutrotograma.h"
#include "sessao/cliconf.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmselecionarveiculos.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

dadosVeiculo veiculo(uint32_t veioid, const QString &placa, uint8_t modelo)
{
    return dadosVeiculo(veioid, 1, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"),
                        QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, QString(), QString(), QString(), QString(), QString(),
                        QStringLiteral("Frota"), QStringLiteral("Grupo"), modelo, 0, 141, 0, 0,
                        QStringLiteral("2024-01-02 03:04:05"), 0, false);
}

// One default key is enough to make a group non-empty, as the checks here care whether there is an
// item and not which one. complemento at 1 marks the road direction.
grupoRotograma grupo(uint32_t id, uint32_t layout, const QString &nome, bool vazio, bool sentidoVia)
{
    grupoRotograma g;
    g.id = id;
    g.idLayout = layout;
    g.nome = nome;
    if (!vazio)
        g.pontos.append(chaveItemRotograma{});
    g.acoes.complemento = sentidoVia ? 1 : 0;
    return g;
}

void escolher(QListWidget *lista, const QString &placa)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->text().startsWith(placa))
            lista->setCurrentRow(i);
}

} // namespace

// Embarking a spoken-guide layout: the picker it opens, the empty-group check, and what the
// acceptance shows.
class TesteEmbarqueLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<QDialog> m_editor;
    std::unique_ptr<EmbarqueLayoutRotograma> m_embarque;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    GruposRotograma m_grupos;

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insVeiculo(veiculo(1, QStringLiteral("HZL-2201"), 22));
        m_conf->insVeiculo(veiculo(2, QStringLiteral("PNQ-1801"), 18));
        // Gets no entry from insObrigacaoFinanceira below, so the picker must leave it out: three
        // vehicles are stored and two are offered.
        m_conf->insVeiculo(veiculo(3, QStringLiteral("SEM-0001"), 22));
        m_conf->insObrigacaoFinanceira(1, 2138, 0, 1);
        m_conf->insObrigacaoFinanceira(2, 2138, 0, 1);
        m_editor = std::make_unique<QDialog>();
        m_embarque = std::make_unique<EmbarqueLayoutRotograma>(m_editor.get(), m_conf.get());
        // Drops the parent so that the unique_ptr is the sole owner; as a child, the object could
        // also be deleted by the editor.
        m_embarque->setParent(nullptr);
        m_respondedor = std::make_unique<RespondedorDialogos>();
        m_grupos.clear();
        m_grupos.insert(1, grupo(1, 5, QStringLiteral("Serra"), false, true));
        m_grupos.insert(2, grupo(2, 5, QStringLiteral("Planalto"), false, false));
        m_grupos.insert(3, grupo(3, 6, QStringLiteral("Vazio de outro"), true, false));
    }

    void cleanup()
    {
        // Taken down in the reverse of the order in init(), with the database closed before the
        // cliConf that opened it goes.
        m_respondedor.reset();
        m_embarque.reset();
        m_editor.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void grupoVazio()
    {
        // Group 3 is empty but belongs to layout 6, so layout 5 passes; adding the empty group 4
        // to layout 5 makes the same call fail.
        QVERIFY(EmbarqueLayoutRotograma::validarGruposLayout(m_editor.get(), m_grupos, 5));
        m_grupos.insert(4, grupo(4, 5, QStringLiteral("Vazio"), true, false));
        m_respondedor->responder(QStringLiteral("Erro"), QStringLiteral("OK"));
        QVERIFY(!EmbarqueLayoutRotograma::validarGruposLayout(m_editor.get(), m_grupos, 5));
        QCOMPARE(m_respondedor->vistos().value(0).texto,
                 QString::fromUtf8("Layout de rotograma não pode ter grupo vazio!\nVerificar e "
                                   "realizar um novo embarque!"));
    }

    // The picker offers the guide's vehicles; a confirmed embark asks for the layout with the
    // chosen vehicles, in the order chosen, and a refused check sends nothing.
    void seletorEPedido()
    {
        QSignalSpy pedidos(m_embarque.get(), &EmbarqueLayoutRotograma::embarqueRotograma);
        bool validar = false;
        QString titulo;
        int oferecidos = 0;
        // Queued so that it runs inside the picker's own event loop. The locals captured by
        // reference are still alive then, because abrirSeletor does not return until the picker
        // closes.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                frmSelecionarVeiculos *s = m_embarque->seletorVeiculos();
                if (!s)
                    return;
                titulo = s->windowTitle();
                QTRY_VERIFY(cargaConcluida(s));
                oferecidos = s->lstwVeiculos->count();
                // Vehicle 2 goes in before vehicle 1, against the order of the ids, which is what
                // lets the expected list {2, 1} prove the order chosen.
                escolher(s->lstwVeiculos, QStringLiteral("PNQ-1801"));
                s->on_btnSelecionar_clicked();
                escolher(s->lstwVeiculos, QStringLiteral("HZL-2201"));
                s->on_btnSelecionar_clicked();
                m_respondedor->responder(titulo, QStringLiteral("Sim"));
                s->on_btnEmbarcar_clicked();
                // The lambda given to abrirSeletor reads this variable when the check is made, so
                // flipping it lets the second attempt through.
                validar = true;
                s->habilitarBotoes(true);
                m_respondedor->responder(titulo, QStringLiteral("Sim"));
                s->on_btnEmbarcar_clicked();
                m_respondedor->responder(titulo, QStringLiteral("Sim"));
                s->on_btnDesembarcar_clicked();
                s->reject();
            },
            Qt::QueuedConnection);
        m_embarque->abrirSeletor(5, [&validar] { return validar; });
        QCOMPARE(titulo, QStringLiteral("Embarque de Layout de Rotograma Falado"));
        QCOMPARE(oferecidos, 2);
        QVERIFY(!m_embarque->seletorVeiculos());
        // Three clicks were made with a confirmation ready, but the first met a check returning
        // false, leaving two signals: 382 for embarking and 383 for disembarking.
        QCOMPARE(pedidos.size(), 2);
        QCOMPARE(pedidos.at(0).at(0).value<uint16_t>(), uint16_t(382));
        QCOMPARE(pedidos.at(0).at(1).value<uint32_t>(), 5u);
        QCOMPARE(pedidos.at(0).at(2).value<QList<uint32_t>>(), (QList<uint32_t>{2, 1}));
        QCOMPARE(pedidos.at(1).at(0).value<uint16_t>(), uint16_t(383));
    }

    // A road-direction group embarked on a vehicle of model 18: the warning lists both.
    void aceiteComAviso()
    {
        // comandoAceito takes no vehicles, so an embark has to be sent through the picker first
        // for the warning to have plates to list.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                frmSelecionarVeiculos *s = m_embarque->seletorVeiculos();
                QTRY_VERIFY(cargaConcluida(s));
                escolher(s->lstwVeiculos, QStringLiteral("PNQ-1801"));
                s->on_btnSelecionar_clicked();
                escolher(s->lstwVeiculos, QStringLiteral("HZL-2201"));
                s->on_btnSelecionar_clicked();
                m_respondedor->responder(s->windowTitle(), QStringLiteral("Sim"));
                s->on_btnEmbarcar_clicked();
                s->reject();
            },
            Qt::QueuedConnection);
        m_embarque->abrirSeletor(5, [] { return true; });
        m_respondedor->responder(QStringLiteral("Dialog"), QStringLiteral("Fechar"));
        // Of groups 1 and 2 just Serra has the road direction, and of the two vehicles just
        // PNQ-1801 is model 18, so both lists hold one entry.
        m_embarque->comandoAceito(382, {1, 2}, m_grupos);
        QCOMPARE(m_embarque->gruposSentidoVia, QStringList{"Serra"});
        QCOMPARE(m_embarque->placasIncompativeis, QStringList{"PNQ-1801"});
        QCOMPARE(m_respondedor->vistos().last().classe, QStringLiteral("frmMsgPopup"));
    }

    void aceiteSemAviso_data()
    {
        QTest::addColumn<int>("comando");
        QTest::addColumn<QList<uint32_t>>("grupos");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem sentido da via")
            << 382 << QList<uint32_t>{2}
            << "Comando para Embarque de Layout de Rotograma Falado enviado!";
        // Group 1 has the road direction, yet a disembark shows the plain notice and no warning.
        QTest::newRow("desembarque")
            << 383 << QList<uint32_t>{1, 2}
            << "Comando para Desembarque de Layout de Rotograma Falado enviado!";
    }

    void aceiteSemAviso()
    {
        QFETCH(int, comando);
        QFETCH(QList<uint32_t>, grupos);
        m_respondedor->responder(QStringLiteral("Comando Enviado"), QStringLiteral("OK"));
        m_embarque->comandoAceito(uint16_t(comando), grupos, m_grupos);
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QTEST(m_respondedor->vistos().at(0).texto, "texto");
    }

    void outroComandoNadaMostra()
    {
        // 396 is neither the embark nor the disembark code, so no box may open.
        m_embarque->comandoAceito(396, {1}, m_grupos);
        QVERIFY(m_respondedor->vistos().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TesteEmbarqueLayout)

#include "tst_embarquelayout.moc"
