#include "alertas/sframeeventoitem.h"
#include "comum/comando.h"
#include "monitor/acaodialogo.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/gradeloopback.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

// The start of an operation: the drivers loaded, then the groups, routes and macro sequences,
// then the dialog whose confirmation sends one of the three start requests.
class TesteInicioOperacao : public QObject, private GradeLoopback
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarGrade();
        m_conf->insRota(31, QStringLiteral("Rota Norte"), 100, 1, 2, QStringLiteral("op"));
        m_conf->insSequenciaMacroKb70(41, QStringLiteral("Sequência A"));
    }

    void cleanup() { encerrarGrade(); }

    // 222 for the chosen vehicle, then 46, 26 and 261 once the drivers are known; only the
    // answer to the last opens the dialog.
    void sequenciaDePedidos()
    {
        Equipamento e;
        e.modelo = 8;
        e.classe = 2;
        e.placa = QStringLiteral("KBX-0008");
        veiculo(8, e);
        selecionar(8);
        m_grade->cmdIniOperacao();
        const QList<PacoteEnviado> motoristas = pacotes(1);
        QCOMPARE(motoristas.value(0).codigo, int(Comando::GetMotoristasEmbarcados));
        QCOMPARE(comoHexa(motoristas.value(0).parametros.value(0)), comoHexa(hexa("08 00 00 00")));

        m_grade->getMotoristasEmbarcadosOk(motoristas.at(0).ticket, {5}, {QStringLiteral("Ana")},
                                           {55}, {QString()}, {QString()}, 'E', QString());
        const QList<PacoteEnviado> listas = pacotes(3);
        QCOMPARE(listas.size(), 3);
        QCOMPARE(listas.at(0).codigo, int(Comando::GetGrupo));
        QCOMPARE(listas.at(1).codigo, int(Comando::GetRotas));
        QCOMPARE(listas.at(2).codigo, int(Comando::GetSequenciaMacroKb70));

        // Model 8, class 2: route and macro sequence only; the start names both.
        const QString titulo = QStringLiteral("KBX-0008 - Iní\u00ADcio de operação");
        AcaoDialogo acao(titulo, [](QDialog *d) {
            QVERIFY(d->findChild<QComboBox *>(QStringLiteral("cboRota"))->isVisibleTo(d));
            QVERIFY(d->findChild<QComboBox *>(QStringLiteral("cboSequencia"))->isVisibleTo(d));
            QVERIFY(!d->findChild<QComboBox *>(QStringLiteral("cboGrupo"))->isVisibleTo(d));
            QVERIFY(!d->findChild<QScrollArea *>(QStringLiteral("areaRegras"))->isVisibleTo(d));
            auto *rotas = d->findChild<QComboBox *>(QStringLiteral("cboRota"));
            QCOMPARE(rotas->count(), 2); // "Nenhuma" and the route, never the column names
            rotas->setCurrentIndex(1);
            d->findChild<QComboBox *>(QStringLiteral("cboSequencia"))->setCurrentIndex(1);
            d->accept();
        });
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        m_grade->getGrupoOk(listas.at(0).ticket, {}, {}, {});
        m_grade->getRotasOk(listas.at(1).ticket);
        QVERIFY(!acao.executada());
        m_grade->getSequenciaMacroKb70Ok(listas.at(2).ticket);
        QVERIFY(acao.executada());
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja iniciar operação?"));

        const QList<PacoteEnviado> inicio = pacotes(1);
        QCOMPARE(inicio.value(0).codigo, int(Comando::IniOperacaoSequenciamentoMacroKb70));
        QCOMPARE(comoHexa(inicio.value(0).parametros.value(0)), comoHexa(hexa("08 00 00 00")));
        QCOMPARE(comoHexa(inicio.value(0).parametros.value(1)), comoHexa(hexa("1F 00 00 00")));
        QCOMPARE(comoHexa(inicio.value(0).parametros.value(2)), comoHexa(hexa("29 00 00 00")));
        QVERIFY(nadaMais());
    }

    // Model 5 with the satellite flag and output 240: the rule rows in their order, and the
    // rules text built from them.
    void regrasDoInicio()
    {
        Equipamento e;
        e.modelo = 5;
        e.classe = 2;
        e.satelital = 1;
        e.saidas[3] = 240;
        e.placa = QStringLiteral("REG-0005");
        veiculo(5, e);
        selecionar(5);
        const QList<PacoteEnviado> listas = chegarAoDialogo();

        QList<int> codigos;
        AcaoDialogo acao(QStringLiteral("REG-0005 - Iní\u00ADcio de operação"),
                         [&codigos](QDialog *d) {
                             const auto linhas = d->findChildren<sFrameEventoItem *>();
                             for (sFrameEventoItem *linha : linhas)
                                 codigos.append(linha->cboEvento->currentData().toInt());
                             // The value the row's second selector holds goes in the text.
                             linhas.at(0)->cboParametro1->addItem(QStringLiteral("x"), 7);
                             linhas.at(1)->txtValor->setText(QStringLiteral(" duas palavras "));
                             d->accept();
                         });
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        m_grade->getSequenciaMacroKb70Ok(listas.at(2).ticket);
        QVERIFY(acao.executada());
        QCOMPARE(codigos, (QList<int>{515, 509, 530, 521, 502, 528, 529, 240}));

        const PacoteEnviado inicio = pacotes(1).value(0);
        QCOMPARE(inicio.codigo, int(Comando::IniOperacao));
        const QString regras = QString::fromLatin1(inicio.parametros.value(3));
        QVERIFY2(regras.startsWith(QStringLiteral("515 7 120 509  duas^palavras 530 ")),
                 qPrintable(regras));
    }

    // Model 14 with class 41 hides the rules: the start goes out without them.
    void regrasOcultasNaoVao()
    {
        Equipamento e;
        e.modelo = 14;
        e.classe = 41;
        e.placa = QStringLiteral("DLX-0014");
        veiculo(14, e);
        selecionar(14);
        const QList<PacoteEnviado> listas = chegarAoDialogo();
        AcaoDialogo acao(QStringLiteral("DLX-0014 - Iní\u00ADcio de operação"), [](QDialog *d) {
            QVERIFY(!d->findChild<QScrollArea *>(QStringLiteral("areaRegras"))->isVisibleTo(d));
            QVERIFY(!d->findChild<QComboBox *>(QStringLiteral("cboSequencia"))->isVisibleTo(d));
            d->accept();
        });
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Envio de comando"), QStringLiteral("&Sim"));
        m_grade->getSequenciaMacroKb70Ok(listas.at(2).ticket);
        QVERIFY(acao.executada());
        const PacoteEnviado inicio = pacotes(1).value(0);
        QCOMPARE(inicio.codigo, int(Comando::IniOperacao));
        QCOMPARE(inicio.parametros.value(3), QByteArray());
    }

    // Serial device 224 without a loaded driver: the notice, and nothing more is asked.
    void semMotoristaEmbarcado()
    {
        Equipamento e;
        e.modelo = 5;
        e.serial1 = 224;
        e.placa = QStringLiteral("MOT-0224");
        veiculo(224, e);
        selecionar(224);
        m_grade->cmdIniOperacao();
        const PacoteEnviado motoristas = pacotes(1).value(0);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Atenção!"), QStringLiteral("OK"));
        m_grade->getMotoristasEmbarcadosOk(motoristas.ticket, {}, {}, {}, {}, {}, 0, QString());
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 QStringLiteral("Para Iní\u00ADcio de Operação é necessário embarcar motorista."));
        QVERIFY(nadaMais());
    }

    // The drivers answer is matched by its ticket: a report asked for while a start is pending
    // opens the report, and the start goes on with its own answer.
    void respostaPeloTicket()
    {
        Equipamento e;
        e.placa = QStringLiteral("TKT-0001");
        veiculo(1, e);
        selecionar(1);
        m_grade->cmdIniOperacao();
        m_grade->recuperaRelatorioMotoristasEmbarcados(1);
        const QList<PacoteEnviado> pedidos = pacotes(2);
        QCOMPARE(pedidos.size(), 2);

        m_grade->getMotoristasEmbarcadosOk(pedidos.at(1).ticket, {}, {}, {}, {}, {}, 'P',
                                           QStringLiteral("2024-05-06 07:08"));
        QVERIFY(m_grade->findChild<frmRelatorioMotoristasEmbarcados *>());
        QVERIFY(nadaMais());

        m_grade->getMotoristasEmbarcadosOk(pedidos.at(0).ticket, {}, {}, {}, {}, {}, 0, QString());
        QCOMPARE(m_grade->findChildren<frmRelatorioMotoristasEmbarcados *>().size(), 1);
        QCOMPARE(pacotes(3).value(2).codigo, int(Comando::GetSequenciaMacroKb70));
    }

    // The dialog belongs to the vehicle chosen: another row current when the answer comes
    // changes nothing; an answer of another requester opens nothing.
    void veiculoGuardadoComOPedido()
    {
        Equipamento a;
        a.placa = QStringLiteral("AAA-0001");
        veiculo(1, a);
        Equipamento b;
        b.placa = QStringLiteral("BBB-0002");
        veiculo(2, b);
        selecionar(1);
        const QList<PacoteEnviado> listas = chegarAoDialogo();
        selecionar(2);

        const uint16_t alheio
            = m_conf->novoComando(Comando::GetSequenciaMacroKb70, QVariant(), m_conf.get());
        AcaoDialogo nenhum(QStringLiteral("BBB-0002 - Iní\u00ADcio de operação"),
                           [](QDialog *d) { d->reject(); });
        AcaoDialogo acao(QStringLiteral("AAA-0001 - Iní\u00ADcio de operação"),
                         [](QDialog *d) { d->reject(); });
        m_grade->getSequenciaMacroKb70Ok(alheio);
        QVERIFY(!acao.executada());
        m_grade->getSequenciaMacroKb70Ok(listas.at(2).ticket);
        QVERIFY(acao.executada());
        QVERIFY(!nenhum.executada());
        QVERIFY(nadaMais());
    }

private:
    // Runs the start up to the three list requests, the drivers answer carrying one driver.
    QList<PacoteEnviado> chegarAoDialogo()
    {
        m_grade->cmdIniOperacao();
        const PacoteEnviado motoristas = pacotes(1).value(0);
        m_grade->getMotoristasEmbarcadosOk(motoristas.ticket, {9}, {QStringLiteral("Rui")}, {99},
                                           {QString()}, {QString()}, 'E', QString());
        const QList<PacoteEnviado> listas = pacotes(3);
        m_grade->getGrupoOk(listas.value(0).ticket, {71, 72},
                            {QStringLiteral("Alvo"), QStringLiteral("Comum")}, {1, 0});
        m_grade->getRotasOk(listas.value(1).ticket);
        return listas;
    }
};

VELTO_REGISTRAR_TESTE(TesteInicioOperacao)
#include "tst_inioperacao.moc"
