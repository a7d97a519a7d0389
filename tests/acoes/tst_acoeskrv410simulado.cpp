#include "acoes/janelasligadas.h"
#include "protocolo/clientesimulado.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QMetaObject>

// The list of KRV410 actions and its editor against the simulated server: a changed action
// comes back from the server with what was saved.
class TesteAcoesKrv410Simulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    JanelasAcoesLigadas m_janelas;
    frmCadAcaoEmbarcadaDetalheKRV410 *m_editor = nullptr;
    frmCadAcaoEmbarcadaKRV410 *m_lista = nullptr;

    // Selects the row and waits until its detail has come.
    void escolherLinha(int linha)
    {
        m_lista->lstwAcoes->setCurrentRow(linha);
        QTRY_VERIFY_WITH_TIMEOUT(m_lista->btnEditar->isEnabled(), ESPERA_MS);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_janelas.montar(m_conf.get(), m_cliente, m_comandos.get());
        m_editor = m_janelas.editor.get();
        m_lista = m_janelas.lista.get();
    }

    void cleanup()
    {
        m_janelas.desmontar();
        encerrarCliente();
    }

    void alterarTempoVoltaDoServidor()
    {
        m_lista->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_lista->isVisible(), ESPERA_MS);
        QCOMPARE(m_lista->lstwAcoes->count(), 4);
        QCOMPARE(m_lista->lstwAcoes->item(2)->text(),
                 QStringLiteral("Aviso de excesso de velocidade"));
        escolherLinha(2);

        // Once the editor shows the stored rule, the time is changed and the rule saved.
        RespondedorDialogos respondedor;
        m_janelas.salvarAoCarregar(this, &respondedor, [this] {
            QTRY_COMPARE_WITH_TIMEOUT(m_editor->layoutModulos->count(), 1, ESPERA_MS);
            QCOMPARE(m_editor->spnItemHorimetro->value(), 12);
            QCOMPARE(m_editor->spnAcaoMaximaRodoviaria->value(), 90);
            m_editor->spnTempoAtivacao->setValue(20);
        });
        m_lista->btnEditar->click();
        QCOMPARE(respondedor.pendentes(), 0);

        // The save makes the list come again, and the row's detail brings the new time.
        QTRY_VERIFY_WITH_TIMEOUT(!m_lista->btnEditar->isEnabled(), ESPERA_MS);
        QTRY_COMPARE_WITH_TIMEOUT(m_lista->lstwAcoes->count(), 4, ESPERA_MS);
        escolherLinha(2);
        QCOMPARE(m_conf->getAcaoEmbarcadaKRV410(3),
                 (QStringList{"3", "Aviso de excesso de velocidade", "20", "556 @ 3 0 565 U 12 0",
                              "618 v 90 2"}));
    }
};

VELTO_REGISTRAR_TESTE(TesteAcoesKrv410Simulado)
#include "tst_acoeskrv410simulado.moc"
