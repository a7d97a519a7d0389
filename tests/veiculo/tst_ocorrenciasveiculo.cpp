/*
 * Builds a real vehicle window over a session store and checks it from outside, through its tab
 * captions and the requests it emits. Each test creates its own Janela, puts occurrences in the
 * store and then calls mostrarVeiculo, which loads them. Loading emits requests of its own, so
 * tests that check a later action clear the recorded list first. The action goes through a panel
 * or a window method, and the list is then compared, usually in exact order.
 */
#include "suporte/executor.h"

#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"
#include "veiculo/frmveiculo.h"
#include "veiculo/sframeevento.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr uint32_t VEICULO = 5;
constexpr uint64_t PERMISSAO_OCORRENCIAS = 0x20;

// The item ends up in the configuration text, so 51 gives "51 = 1". The id doubles as the seconds
// of the timestamp, padded to two digits: id 7 gives "10:00:07". A higher id is thus a later
// occurrence, and ids must stay below 60 for the time to be valid.
dadosOcorrencia ocorrencia(uint64_t id, uint32_t veioid, uint32_t codigo, int item)
{
    const QString conf = QStringLiteral("%1 = 1").arg(item);
    return dadosOcorrencia(id, veioid, conf, conf, QString(),
                           QStringLiteral("2026-05-01 10:00:%1").arg(id, 2, 10, QLatin1Char('0')),
                           QString(), QString(), codigo, QString(), QString(), 0);
}

} // namespace

// The vehicle window's occurrence tabs: what it loads into its three panels and the requests
// that the panels' answers become.
class TstOcorrenciasVeiculo : public QObject
{
    Q_OBJECT

    struct Janela
    {
        Janela()
        {
            // Set before any load, because without this bit mostrarVeiculo shows and requests
            // nothing; semPermissao overrides it with 0.
            sessao.conf.setPermVisualizacao(PERMISSAO_OCORRENCIAS);
            // Names the items 50 to 59, which covers the ones the tests use, so that a
            // configuration such as "51 = 1" can be described as "Item 51".
            for (uint16_t codigo = 50; codigo < 60; ++codigo)
                sessao.conf.insAtuador(
                    dadosAtuador(codigo, QStringLiteral("Item %1").arg(codigo), 1, 0));
            sessao.conf.insVeiculo(fabricarVeiculo(VEICULO));
            // The second vehicle exists so that its occurrences are refused for belonging to
            // another vehicle, not for belonging to an unknown one.
            sessao.conf.insVeiculo(fabricarVeiculo(VEICULO + 1));
            // Requests in the order they leave, as "code id letter" and "405".
            QObject::connect(
                &janela, &frmVeiculo::atualizarOcorrencias, &janela,
                [this](QObject *, uint64_t id, uint32_t, uint32_t, uint8_t letra, QString) {
                    // QChar turns the numeric status into its letter; without it 'V' would be
                    // recorded as 86.
                    pedidos << QStringLiteral("37 %1 %2").arg(id).arg(QChar(letra));
                });
            QObject::connect(&janela, &frmVeiculo::getOcoPendVeiooid, &janela,
                             [this](QObject *, uint32_t veioid) {
                                 pedidos << QStringLiteral("405 %1").arg(veioid);
                             });
        }

        sFrameEvento *painel(const char *nome)
        {
            // The name must be the object name of a panel in the window, since callers use the
            // result without testing it.
            return janela.findChild<sFrameEvento *>(QLatin1String(nome));
        }

        QString legenda(const char *aba)
        {
            // The caption is looked up through the page's object name, so the tests do not depend
            // on the order of the tabs.
            auto *abas = janela.findChild<QTabWidget *>();
            return abas->tabText(abas->indexOf(janela.findChild<QWidget *>(QLatin1String(aba))));
        }

        // Declared before the window, which receives a pointer to its store: members are built in
        // this order and destroyed in reverse, so the store outlives the window.
        SessaoComLoja sessao;
        frmVeiculo janela{nullptr, &sessao.conf};
        QStringList pedidos;
    };

private slots:
    // Alerts are marked as not viewed per group; free texts and macros are not.
    void carga()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 7, 51));
        // Same code and item as id 1, so the two form one group and the request goes out for id 2,
        // the later one.
        j.sessao.conf.insOcorrencia(ocorrencia(2, VEICULO, 7, 51));
        j.sessao.conf.insOcorrencia(ocorrencia(3, VEICULO, 9, 52));
        j.sessao.conf.insOcorrencia(ocorrencia(4, VEICULO, 2, 53));
        j.sessao.conf.insOcorrencia(ocorrencia(5, VEICULO, 3, 54));
        j.sessao.conf.insOcorrencia(ocorrencia(6, VEICULO, 1, 55));
        // Belongs to the other vehicle, so it must appear neither in the requests nor in the
        // captions, whose 3 + 1 + 2 add up to the six occurrences above.
        j.sessao.conf.insOcorrencia(ocorrencia(7, VEICULO + 1, 7, 51));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        // The order in which the groups are requested is not part of what is checked here.
        j.pedidos.sort();
        QCOMPARE(j.pedidos, (QStringList{QStringLiteral("37 2 V"), QStringLiteral("37 3 V"),
                                         QStringLiteral("37 6 V")}));
        QCOMPARE(j.legenda("tabAlertas"), QStringLiteral("Alertas (3)"));
        QCOMPARE(j.legenda("tabTextoLivre"), QStringLiteral("Texto livre (1)"));
        QCOMPARE(j.legenda("tabMacros"), QStringLiteral("Macros (2)"));

        // A new occurrence of another vehicle, or while the window is hidden, sends nothing.
        j.pedidos.clear();
        j.janela.insOcorrencia(ocorrencia(8, VEICULO + 1, 7, 56));
        QCOMPARE(j.pedidos, QStringList());
        j.janela.show();
        // Handed to the window but not to the store. Three requests follow, as many as in the
        // first load.
        j.janela.insOcorrencia(ocorrencia(8, VEICULO, 7, 56));
        QCOMPARE(j.pedidos.size(), 3);
    }

    void semPermissao()
    {
        Janela j;
        j.sessao.conf.setPermVisualizacao(0);
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 7, 51));
        // Taken before the load, so the comparison needs no assumption about the initial caption.
        const QString antes = j.legenda("tabAlertas");
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        QCOMPARE(j.pedidos, QStringList());
        QCOMPARE(j.legenda("tabAlertas"), antes);
    }

    // Every group is concluded, then the server is asked once for more.
    void concluirTodas()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 7, 51));
        j.sessao.conf.insOcorrencia(ocorrencia(2, VEICULO, 8 + 1, 52));
        j.sessao.conf.insOcorrencia(ocorrencia(3, VEICULO, 10, 53));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        j.pedidos.clear();
        RespondedorDialogos respondedor;
        // The answer is matched by dialog title and button text, and has to be registered before
        // the call that opens the dialog.
        respondedor.responder(QString::fromUtf8("Concluir todas as ocorrências"),
                              QStringLiteral("&Sim"));
        j.painel("frameAlertas")->concluirTodasOcorrencias();
        // Three groups give three "C" requests, and the single 405 makes four.
        QCOMPARE(j.pedidos.size(), 4);
        // The order among the three conclusions is left open, so they are joined and the letters
        // counted; only the 405 has a fixed place, at the end.
        QCOMPARE(j.pedidos.mid(0, 3).join(QLatin1Char(',')).count(QStringLiteral(" C")), 3);
        QCOMPARE(j.pedidos.last(), QStringLiteral("405 5"));

        // Not confirmed: nothing.
        j.pedidos.clear();
        respondedor.responder(QString::fromUtf8("Concluir todas as ocorrências"),
                              QStringLiteral("&Não"));
        j.painel("frameAlertas")->concluirTodasOcorrencias();
        QCOMPARE(j.pedidos, QStringList());
    }

    // The last alert concluded asks for more; an expired command is concluded with "O".
    void concluirUltimoAlerta()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 4, 51));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        j.pedidos.clear();
        sFrameEvento *alertas = j.painel("frameAlertas");
        auto *arvore = alertas->findChild<QTreeWidget *>(QStringLiteral("treeEvento"));
        // The button acts on the current item. In the alert tree an occurrence sits on the third
        // level, while concluirMacro finds it on the second.
        arvore->setCurrentItem(arvore->topLevelItem(0)->child(0)->child(0));
        alertas->btnConcluir_clicked();
        QCOMPARE(j.pedidos, (QStringList{QStringLiteral("37 1 O"), QStringLiteral("405 5")}));
    }

    void concluirMacro()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 3, 51));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        j.pedidos.clear();
        sFrameEvento *macros = j.painel("frameMacros");
        auto *arvore = macros->findChild<QTreeWidget *>(QStringLiteral("treeEvento"));
        arvore->setCurrentItem(arvore->topLevelItem(0)->child(0));
        RespondedorDialogos respondedor;
        // The viewer is titled with the readable text of the event configuration.
        const QString titulo = j.sessao.conf.montarDescricaoAcoes(
            j.sessao.conf.getOcorrencia(1).getEventoConf(), false, false);
        // Guards the next step: a title without the item's name would mean the description was not
        // built, and the answer would be registered for the wrong dialog.
        QVERIFY(titulo.startsWith(QStringLiteral("Item 51")));
        respondedor.responder(titulo, QStringLiteral("&Concluir"));
        macros->btnConcluir_clicked();
        // Opening the viewer reports "I", the button in it reports "O", and as no macro is left
        // the 405 follows.
        QCOMPARE(j.pedidos, (QStringList{QStringLiteral("37 1 I"), QStringLiteral("37 1 O"),
                                         QStringLiteral("405 5")}));
    }

    // What the store announces reaches a visible window showing that vehicle only.
    void avisosDaLoja()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 7, 51));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        j.pedidos.clear();
        j.janela.insOcorrenciasCargaInicial({ocorrencia(9, VEICULO + 1, 7, 51)});
        QCOMPARE(j.pedidos, QStringList());
        j.janela.insOcorrenciasCargaInicial({ocorrencia(9, VEICULO + 1, 7, 51),
                                             ocorrencia(1, VEICULO, 7, 51),
                                             ocorrencia(2, VEICULO, 7, 52)});
        // Id 2 was announced but is not in the store, and gets no request. The announcement only
        // triggers a reload, which reads the store and finds id 1.
        QCOMPARE(j.pedidos, QStringList{QStringLiteral("37 1 V")});

        j.pedidos.clear();
        j.sessao.conf.insOcorrencia(ocorrencia(2, VEICULO, 2, 52));
        dadosOcorrencia nova = j.sessao.conf.getOcorrencia(2);
        j.janela.atualizarOcorrencia(nova);
        QCOMPARE(j.legenda("tabTextoLivre"), QStringLiteral("Texto livre (1)"));
        QCOMPARE(j.pedidos, QStringList());

        // The stored answer to a request for pending occurrences reloads, visible or not.
        j.janela.hide();
        // Stored while the window is hidden, so the next announcement must leave the caption at 1
        // even though the store now holds two free texts.
        j.sessao.conf.insOcorrencia(ocorrencia(3, VEICULO, 2, 53));
        j.janela.atualizarOcorrencia(nova);
        QCOMPARE(j.legenda("tabTextoLivre"), QStringLiteral("Texto livre (1)"));
        j.janela.requestUpdateOccurrences();
        QCOMPARE(j.legenda("tabTextoLivre"), QStringLiteral("Texto livre (2)"));
        // The list was still empty before hiding, so this one entry comes from the reload, which
        // marks the alert again.
        QCOMPARE(j.pedidos, QStringList{QStringLiteral("37 1 V")});
    }

    // Concluding the last free text asks for more; viewing it does not.
    void ultimoTextoLivre()
    {
        Janela j;
        j.sessao.conf.insOcorrencia(ocorrencia(1, VEICULO, 2, 51));
        j.janela.mostrarVeiculo(VEICULO, {}, true);
        j.pedidos.clear();
        dadosOcorrencia texto = j.sessao.conf.getOcorrencia(1);
        j.janela.atualizarOcorrenciaStatus(texto, 'I');
        // Status 'O' concludes the only free text, so this call accounts for the last two entries,
        // "37 1 O" and the 405.
        j.janela.atualizarOcorrenciaStatus(texto, 'O');
        QCOMPARE(j.pedidos, (QStringList{QStringLiteral("37 1 I"), QStringLiteral("37 1 O"),
                                         QStringLiteral("405 5")}));

        QSignalSpy pontos(&j.janela, &frmVeiculo::inserirPontoRefEvento);
        j.janela.inserirPontoReferenciaEvento(1, QStringLiteral("Base"), 60, 70);
        QCOMPARE(pontos.count(), 1);
        // Argument 2 of the signal carries the name and argument 4 the last number of the call.
        QCOMPARE(pontos.at(0).at(2).toString(), QStringLiteral("Base"));
        QCOMPARE(pontos.at(0).at(4).toUInt(), 70u);
    }
};

// The .moc file is included below because a class with Q_OBJECT defined in a .cpp needs its
// generated code compiled in the same unit.
VELTO_REGISTRAR_TESTE(TstOcorrenciasVeiculo)
#include "tst_ocorrenciasveiculo.moc"
