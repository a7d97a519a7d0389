#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QMetaObject>

// The list of KRV410 actions and its editor against the simulated server: a changed action
// comes back from the server with what was saved.
class TesteAcoesKrv410Simulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    std::unique_ptr<frmCadAcaoEmbarcadaDetalheKRV410> m_editor;
    std::unique_ptr<frmCadAcaoEmbarcadaKRV410> m_lista;
    RespondedorDialogos *m_respondedor = nullptr;

    // Selects the row and waits until its detail has come.
    void escolherLinha(int linha)
    {
        m_lista->lstwAcoes->setCurrentRow(linha);
        QTRY_VERIFY_WITH_TIMEOUT(m_lista->btnEditar->isEnabled(), 10000);
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadAcaoEmbarcadaKRV410);
        m_editor = std::make_unique<frmCadAcaoEmbarcadaDetalheKRV410>(nullptr, m_conf.get(), 0,
                                                                      QString(), false);
        m_lista
            = std::make_unique<frmCadAcaoEmbarcadaKRV410>(nullptr, m_conf.get(), m_editor.get());
        ligacoes::pedidos(m_lista.get(), m_cliente);
        ligacoes::pedidos(m_editor.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_lista.get());
        ligacoes::respostas(m_comandos.get(), m_editor.get());
    }

    void cleanup()
    {
        m_lista.reset();
        m_editor.reset();
        encerrarCliente();
    }

    void alterarTempoVoltaDoServidor()
    {
        m_lista->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_lista->isVisible(), 10000);
        QCOMPARE(m_lista->lstwAcoes->count(), 4);
        QCOMPARE(m_lista->lstwAcoes->item(2)->text(),
                 QStringLiteral("Aviso de excesso de velocidade"));
        escolherLinha(2);

        // Once the editor shows the stored rule, the time is changed and the rule saved.
        connect(
            m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto, this, [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        QTRY_COMPARE_WITH_TIMEOUT(m_editor->layoutModulos->count(), 1, 10000);
                        QCOMPARE(m_editor->spnItemHorimetro->value(), 12);
                        QCOMPARE(m_editor->spnAcaoMaximaRodoviaria->value(), 90);
                        m_editor->spnTempoAtivacao->setValue(20);
                        m_respondedor->responder(m_editor->windowTitle(), QStringLiteral("Sim"));
                        QMetaObject::invokeMethod(m_editor->btnSalvar, "click",
                                                  Qt::QueuedConnection);
                    },
                    Qt::QueuedConnection);
            });
        RespondedorDialogos respondedor;
        m_respondedor = &respondedor;
        m_lista->btnEditar->click();
        QCOMPARE(respondedor.pendentes(), 0);

        // The save makes the list come again, and the row's detail brings the new time.
        QTRY_VERIFY_WITH_TIMEOUT(!m_lista->btnEditar->isEnabled(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_lista->lstwAcoes->count(), 4, 10000);
        escolherLinha(2);
        QCOMPARE(m_conf->getAcaoEmbarcadaKRV410(3),
                 (QStringList{"3", "Aviso de excesso de velocidade", "20", "556 @ 3 0 565 U 12 0",
                              "618 v 90 2"}));
    }
};

VELTO_REGISTRAR_TESTE(TesteAcoesKrv410Simulado)
#include "tst_acoeskrv410simulado.moc"
