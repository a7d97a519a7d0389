/*
 * Opens the search dialog over a small store and compares its rows, its boxes and the choice it
 * returns. init fills a new store for each test, and cleanup closes it once the test's dialog, a
 * local given a plain pointer to it, is gone. Rows load over several turns of the event loop, so a
 * test waits for the load to finish before it reads or searches. Point groups differ: the caller
 * hands them in, and their rows show only once a layout is chosen.
 */
#include "acoes/frmbuscar.h"
#include "sessao/cliconf.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The search dialog of the KRV410 action editor: what each kind lists, the search as a
// case-insensitive pattern, and what Ok hands back.
class TesteBuscar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cliConf> m_conf;

    // Keeps the order shown, so comparing its result checks the sorting as well.
    static QStringList textos(const QListWidget *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->count(); ++i)
            t << lista->item(i)->text();
        return t;
    }

    static QList<QStringList> grupos()
    {
        // Id 0 is a real group, so a 0 from getId does not by itself mean that nothing was chosen.
        return {{"0", "PONTO PARADA"}, {"1", "Checagem"}, {"2", "Doca abc"}};
    }

    // Presses Buscar with that text and answers the box it may raise.
    static QString buscar(frmBuscar &busca, const QString &texto)
    {
        // The answer is registered before the click because the box blocks it. When no box
        // appears, value(0) gives a default entry, so an empty result means that the search was
        // accepted.
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("OK"));
        busca.ledtBuscar->setText(texto);
        busca.btnBuscar->click();
        // The rows found come over turns.
        if (!QTest::qWaitFor([&busca] { return cargaConcluida(&busca); }))
            return QStringLiteral("a busca não terminou");
        return respondedor.vistos().value(0).texto;
    }

private slots:
    void init()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        for (const auto &[id, nome] : std::initializer_list<std::pair<uint32_t, const char *>>{
                 {3, "abc Norte"}, {4, "Zona  ABC"}, {5, "Porto"}}) {
            m_conf->inserirAreaQzt(id, QString::fromUtf8(nome), {}, 0, 0, 1, 1, {}, {}, false, 0);
        }
        m_conf->insPontoReferencia(
            dadosPontoReferencia(8, 0, QStringLiteral("Portaria"), {}, 1, 1, 2, 2, {}, 0, {}, 0));
        m_conf->insLayoutGrupoPonto({21, 22}, {QStringLiteral("Rota A"), QStringLiteral("Rota B")});
    }

    void cleanup()
    {
        m_conf->finalizarBd();
        m_conf.reset();
    }

    void areasListadasEBuscadas()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::AreasQzt);
        QTRY_VERIFY(cargaConcluida(&busca));
        QCOMPARE(busca.windowTitle(), QStringLiteral("Formulário de busca"));
        // The areas go in with ids 3, 4 and 5, but the rows are sorted by name without regard to
        // case: in plain character order Porto would come before abc Norte.
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"abc Norte", "Porto", "Zona  ABC"}));
        QCOMPARE(buscar(busca, QStringLiteral("abc")), QString());
        // A row found by a search has its repeated blanks joined, so the name stored with two
        // blanks shows here with one.
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"abc Norte", "Zona ABC"}));
        QCOMPARE(buscar(busca, QStringLiteral("^abc")), QString());
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"abc Norte"}));
        QCOMPARE(buscar(busca, QStringLiteral("p.rto")), QString());
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"Porto"}));
        // An unclosed parenthesis is not a valid pattern; it raises no box and finds nothing.
        QCOMPARE(buscar(busca, QStringLiteral("(abc")), QString());
        QVERIFY(textos(busca.lstwRespostas).isEmpty());
    }

    void textoEmBrancoRecusado()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::PontosReferencia);
        QTRY_VERIFY(cargaConcluida(&busca));
        QCOMPARE(buscar(busca, QStringLiteral("   ")),
                 QStringLiteral("é necessário digitar um texto!"));
        // A refused search leaves the rows as they were.
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"Portaria"}));
    }

    void okDevolveALinha()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::AreasQzt);
        QTRY_VERIFY(cargaConcluida(&busca));
        QSignalSpy aceito(&busca, &QDialog::accepted);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("OK"));
        busca.btnOk->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("é necessário selecionar um item da lista!"));
        QCOMPARE(aceito.count(), 0);
        // Row 2 is the third name in sorted order, the area with id 4, and its name is returned
        // with both blanks.
        busca.lstwRespostas->setCurrentRow(2);
        busca.btnOk->click();
        QCOMPARE(aceito.count(), 1);
        QCOMPARE(busca.getId(), 4u);
        QCOMPARE(busca.getNome(), QStringLiteral("Zona  ABC"));
    }

    void gruposPedemUmLayout()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::GruposPonto);
        QTRY_VERIFY(cargaConcluida(&busca));
        busca.setConfigGrupoPonto(grupos());
        busca.setLayoutGrupoPontos(0);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("Cancelar"));
        QCOMPARE(busca.exec(), int(QDialog::Rejected));
        QCOMPARE(busca.cmbLayoutGrupoPontos->currentIndex(), 0);
        QCOMPARE(busca.lstwRespostas->count(), 0);
        // exec hid the dialog when it ended, so it is shown again before the search.
        busca.show();
        QCOMPARE(buscar(busca, QStringLiteral("doca")),
                 QStringLiteral("é necessário selecionar um layout de grupo de pontos!"));
        // Index 0 is the empty choice, so index 2 is the second layout, 22.
        busca.cmbLayoutGrupoPontos->setCurrentIndex(2);
        QCOMPARE(busca.getLayoutGrupoPontos(), 22);
        QCOMPARE(busca.lstwRespostas->count(), 3);
        QCOMPARE(buscar(busca, QStringLiteral("DOCA")), QString());
        QCOMPARE(textos(busca.lstwRespostas), (QStringList{"Doca abc"}));
        // Going back to the empty choice clears the rows, but the last real layout is still the
        // one returned.
        busca.cmbLayoutGrupoPontos->setCurrentIndex(0);
        QCOMPARE(busca.lstwRespostas->count(), 0);
        QCOMPARE(busca.getLayoutGrupoPontos(), 22);
    }

    void layoutLembradoListaTudo()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::GruposPonto);
        QTRY_VERIFY(cargaConcluida(&busca));
        busca.setConfigGrupoPonto(grupos());
        busca.setLayoutGrupoPontos(21);
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("Cancelar"));
        busca.exec();
        QCOMPARE(busca.cmbLayoutGrupoPontos->currentText(), QStringLiteral("Rota A"));
        QCOMPARE(busca.lstwRespostas->count(), 3);
        busca.lstwRespostas->setCurrentRow(0);
        busca.btnOk->click();
        QCOMPARE(busca.getId(), 0u);
        QCOMPARE(busca.getNome(), QStringLiteral("PONTO PARADA"));
        QCOMPARE(busca.getLayoutGrupoPontos(), 21);
    }

    void layoutSoNoTipoDosGrupos()
    {
        frmBuscar busca(nullptr, m_conf.get(), frmBuscar::PontosReferencia);
        QTRY_VERIFY(cargaConcluida(&busca));
        RespondedorDialogos respondedor;
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("Cancelar"));
        busca.exec();
        // isHidden asks whether the widget itself was hidden; isVisible would be false here in
        // either case, since the dialog has closed.
        QVERIFY(busca.cmbLayoutGrupoPontos->isHidden());
        QVERIFY(busca.lblLayoutGrupoPontos->isHidden());
    }
};

VELTO_REGISTRAR_TESTE(TesteBuscar)
#include "tst_buscar.moc"
