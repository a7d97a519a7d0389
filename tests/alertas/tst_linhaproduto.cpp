/*
 * Drives the standard event register through a subclass that gives it another title, equipment
 * type and catalogue codes, and that records load, reload and insert requests as text. The test
 * stores two events, shows the register, adds a row and saves it, then compares the recorded
 * requests. Since the recorded load goes nowhere, the test delivers its answer by hand.
 */
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/frmcadevento.h"
#include "alertas/sframeeventoitem.h"
#include "sessao/sessaocomloja.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace tst_linhaproduto {

namespace {

// A register of another device line, as the line editors build on the standard one: its
// title, equipment type, catalogue mask and codes, and requests of its own.
class RegistroLinha : public frmCadEvento
{
public:
    RegistroLinha(cliConf *conf)
        : frmCadEvento(nullptr, conf,
                       Linha{QStringLiteral("Alertas da linha"), 4, 4, {catalogo::OUTRA_LINHA}})
    {}

    QStringList pedidos;

protected:
    void pedirCarga() override { pedidos << QStringLiteral("carga"); }
    void pedirRecarga() override { pedidos << QStringLiteral("recarga"); }
    void pedirInsercao(const QString &c, const QString &a) override
    {
        // The separator stays even when the second text is empty, so a save without it is recorded
        // as "inserir 700 E 1 / ".
        pedidos << QStringLiteral("inserir ") + c + QStringLiteral(" / ") + a;
    }
};

} // namespace

// The standard register as the base of the other device lines' registers.
class TstLinhaProduto : public QObject
{
    Q_OBJECT

private slots:
    void linhaUsaSeuTipoCatalogoEPedidos()
    {
        SessaoComLoja sessao;
        cliConf &conf = sessao.conf;
        preencherCatalogo(conf);
        conf.setPermVisualizacao(0x2);
        conf.insEvento(41, QStringLiteral("700 E 1"), QString(), QStringLiteral("ana"), 4,
                       QStringLiteral("America/Sao_Paulo"));
        conf.insEvento(42, QStringLiteral("501 E 1"), QString(), QStringLiteral("bia"), 1,
                       QStringLiteral("America/Sao_Paulo"));
        RegistroLinha registro(&conf);
        QCOMPARE(registro.windowTitle(), QStringLiteral("Alertas da linha"));
        // Spies on the base class's own request signal: showing the register must reach the
        // override, which records "carga", and leave this count at 0.
        QSignalSpy padrao(&registro, &frmCadEvento::getEventosEntidade);
        registro.show();
        QCOMPARE(registro.pedidos, QStringList{"carga"});
        QCOMPARE(padrao.count(), 0);
        // The override sent nothing, so the answer is called here; it makes the register fill its
        // list from the events in conf, and event 42 must be left out.
        registro.getAssociacaoEventoVeiculoOk(0);
        auto *lista = registro.findChild<QListWidget *>(QStringLiteral("lstwEventos"));
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->item(0)->data(Qt::UserRole).toUInt(), 41u);

        registro.findChild<QPushButton *>(QStringLiteral("btnAdicionar"))->click();
        const QList<sFrameEventoItem *> linhas = sFrameEventoItem::linhasDe(
            registro.findChild<QFrame *>(QStringLiteral("fraEventos"))->layout());
        QCOMPARE(linhas.size(), 1);
        QCOMPARE(linhas.at(0)->cboEvento->count(), 1);
        QCOMPARE(linhas.at(0)->cboEvento->itemData(0).toString(), QStringLiteral("700"));
        // This choice becomes part of the saved text: code 700 with index 1 is inserted as "700 E
        // 1".
        linhas.at(0)->cboParametro1->setCurrentIndex(1);
        registro.findChild<QPushButton *>(QStringLiteral("btnSalvar"))->click();
        // Comparing the whole list also checks order and repeats: one load, one insert, then a
        // reload that comes without an answer to the insert.
        QCOMPARE(registro.pedidos, (QStringList{"carga", "inserir 700 E 1 / ", "recarga"}));
        registro.close();
        conf.finalizarBd();
    }
};

VELTO_REGISTRAR_TESTE(TstLinhaProduto)

} // namespace tst_linhaproduto

#include "tst_linhaproduto.moc"
