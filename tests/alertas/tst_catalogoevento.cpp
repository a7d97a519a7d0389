/*
 * Checks two registers directly on a local store, with no server or client behind them. The first
 * test opens the alert register twice over the same store, before and after the catalogue is
 * filled, and compares the codes its first condition row offers. The second shows the
 * command-group register in configuration mode and looks at what is hidden. Each test closes the
 * store's database itself as its last step.
 */
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/frmcadevento.h"
#include "alertas/frmcadgrupocomando.h"
#include "alertas/sframeeventoitem.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace tst_catalogoevento {

// What the condition rows of the alert register offer, by what the store holds, and what
// configuration mode hides in the registers.
class TstCatalogoEvento : public QObject
{
    Q_OBJECT

    static QStringList codigosCondicao(frmCadEvento &janela)
    {
        // A new record gives the register its first condition row, and the row's combo is filled
        // from the store as it stands now. limpar then drops the record, so the next call starts
        // from an empty register and sees later changes to the store.
        janela.adicionar();
        // The first row must exist: value(0) of an empty list is a null pointer.
        const QList<sFrameEventoItem *> linhas = sFrameEventoItem::linhasDe(
            janela.findChild<QFrame *>(QStringLiteral("fraEventos"))->layout());
        QStringList codigos;
        for (int i = 0; i < linhas.value(0)->cboEvento->count(); ++i)
            codigos << linhas.value(0)->cboEvento->itemData(i).toString();
        janela.limpar();
        return codigos;
    }

private slots:
    void areasPontosEMensagensConformeALoja()
    {
        SessaoComLoja sessao;
        cliConf &conf = sessao.conf;
        conf.insAtuador(dadosAtuador(catalogo::IGNICAO, QStringLiteral("Ignição"), 'E', 1));
        conf.insAtuador(dadosAtuador(catalogo::AREA, QStringLiteral("Área"), 'r', 1));
        conf.insAtuador(dadosAtuador(catalogo::PONTO, QStringLiteral("Ponto"), 'p', 1));
        conf.insAtuador(dadosAtuador(catalogo::MENSAGEM_KB60, QStringLiteral("KB60"), 'M', 1));
        conf.insAtuador(dadosAtuador(catalogo::MENSAGEM_VLQR, QStringLiteral("VLQR"), 'M', 1));
        // The answer is handed to the store directly, under a command made for it, and leaves the
        // list with a single message.
        conf.getMensagensKB60Ok(conf.novoComando(Comando::GetMensagensKB60, QVariant(), &conf),
                                {QStringLiteral("Uma")});
        frmCadEvento janela(nullptr, &conf);
        // Five elements are in the store but only one is offered: the area, the point and the
        // messages are held back, one message being too few.
        QCOMPARE(codigosCondicao(janela), QStringList{"501"});

        preencherCatalogo(conf);
        const QStringList codigos = codigosCondicao(janela);
        for (const char *codigo : {"522", "523"})
            QVERIFY2(codigos.contains(QLatin1String(codigo)), codigo);
        // The first two message entries, by description, once each list has two messages.
        QVERIFY(codigos.contains(QStringLiteral("673")));
        QVERIFY(codigos.contains(QStringLiteral("508")));
        // These codes must stay out even with the catalogue full.
        QVERIFY(!codigos.contains(QStringLiteral("531")));
        QVERIFY(!codigos.contains(QStringLiteral("219")));
        QVERIFY(!codigos.contains(QStringLiteral("700")));
        conf.finalizarBd();
    }

    void modoConfiguracaoEscondeAplicar()
    {
        SessaoComLoja sessao;
        sessao.conf.setPermVisualizacao(0x800);
        sessao.conf.setLoginAdministrador(true);
        // Declared after the session, so it is destroyed first and its pointer to the store stays
        // valid until then.
        frmCadGrupoComando janela(nullptr, &sessao.conf);
        janela.show();
        // A child counts as visible only while its window is, so this must hold for the two checks
        // on hidden children to mean anything.
        QVERIFY(janela.isVisible());
        // Nothing answers the requests of the opening here, and the window stays disabled.
        QVERIFY(!janela.isEnabled());
        QVERIFY(!janela.findChild<QComboBox *>(QStringLiteral("cboVeiculos"))->isVisible());
        QVERIFY(!janela.findChild<QPushButton *>(QStringLiteral("btnAplicar"))->isVisible());
        janela.close();
        sessao.conf.finalizarBd();
    }
};

VELTO_REGISTRAR_TESTE(TstCatalogoEvento)

} // namespace tst_catalogoevento

#include "tst_catalogoevento.moc"
