#pragma once

#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "alertas/sframeeventoitemacaoqzt.h"
#include "comum/comando.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A store with what the KRV410 action editor chooses from, and the editor itself, opened as
// the list window opens it but without its modal loop.
class EditorAcaoTeste
{
protected:
    static constexpr uint16_t VALIDADE = 800;  // G, a module item counted from 1
    static constexpr uint16_t PORTA = 801;     // E
    static constexpr uint16_t SIRENE = 701;    // S, an actuator
    static constexpr uint16_t DESEMBARCAR = 0; // S, an actuator whose row is not of kind S
    static constexpr uint32_t MOTORISTA_ALTO = 3000000000u;

    static QStringList nomesGrupos(int n)
    {
        QStringList nomes;
        for (int i = 0; i < n; ++i)
            nomes << QStringLiteral("G%1").arg(i);
        return nomes;
    }

    void iniciarEditor()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
        m_conf->insAtuador(dadosAtuador(VALIDADE, QStringLiteral("Validade"), 'G', 2));
        m_conf->insAtuador(dadosAtuador(PORTA, QStringLiteral("Porta"), 'E', 2));
        m_conf->insAtuador(dadosAtuador(SIRENE, QStringLiteral("Sirene"), 'S', 2));
        m_conf->insAtuador(dadosAtuador(DESEMBARCAR, QStringLiteral("Desembarcar"), 'S', 2));
        m_conf->insMotorista(MOTORISTA_ALTO, QStringLiteral("ANA"), {}, {}, {}, {}, {}, 1, 0, 0, {},
                             {}, {});
        m_conf->insMotorista(12, QStringLiteral("BETO"), {}, {}, {}, {}, {}, 1, 0, 0, {}, {}, {});
        m_conf->insLayoutKb70(7, QStringLiteral("Entregas"), 0);
        m_conf->insMacroKb70(33, QStringLiteral("Chegada"), {}, {}, 0, 0, 0);
        m_conf->insMacroKb70(34, QStringLiteral("Saída"), {}, {}, 0, 0, 0);
        m_conf->insAudioQzt(5, QStringLiteral("Alerta"));
        m_editor = std::make_unique<frmCadAcaoEmbarcadaDetalheKRV410>(nullptr, m_conf.get(), 0,
                                                                      QString(), false);
    }

    void encerrarEditor()
    {
        m_editor.reset();
        m_conf->finalizarBd();
        m_conf.reset();
    }

    uint16_t ticketDoEditor(int codigo)
    {
        return m_conf->novoComando(codigo, QVariant(), m_editor.get());
    }

    // The opening without its modal loop: reset, then the point-group names, which load the
    // stored action when one is edited.
    void abrir(bool edicao = false, uint32_t aemoid = 0, int grupos = 15)
    {
        m_editor->setAemoid(aemoid);
        m_editor->setEdicao(edicao);
        m_editor->limpar();
        m_editor->getConfigGrupoPontoOk(ticketDoEditor(Comando::GetConfigGrupoPonto),
                                        nomesGrupos(grupos));
    }

    void abrirAcao(const QString &condicao, const QString &acao)
    {
        m_conf->insAcaoEmbarcadaKRV410(0, 6, QStringLiteral("Alfa"), 0, condicao, acao);
        abrir(true, 6);
    }

    // The macros of layout 7 as its detail answer leaves them in the store.
    void chegamMacrosDoLayout7()
    {
        m_conf->insLayoutKb70Menu(7, 33, QStringLiteral("Chegada"), 255, 0, 0, 2, 0, 0);
        m_conf->insLayoutKb70Menu(7, 34, QStringLiteral("Saída"), 255, 0, 0, 2, 0, 0);
        m_editor->getDetalheLayoutKb70Ok(ticketDoEditor(Comando::GetDetalheLayoutKb70));
    }

    sFrameEventoItemAcaoQzt *linha(QLayout *layout, int i) const
    {
        return qobject_cast<sFrameEventoItemAcaoQzt *>(layout->itemAt(i)->widget());
    }

    static void escolher(sFrameEventoItemAcaoQzt *l, uint16_t codigo, int estado)
    {
        const int i = l->cboEvento->findData(QString::number(codigo));
        QVERIFY(i >= 0);
        l->cboEvento->setCurrentIndex(i);
        l->cboEventoAtivado(i);
        l->cboParametro1->setCurrentIndex(estado);
    }

    QString condicao() const
    {
        return (m_editor->gerarItens(m_editor->layoutModulos) + m_editor->gerarItensFixos())
            .simplified();
    }

    QString acao() const
    {
        return (m_editor->gerarAcoes(m_editor->layoutAtuacao) + m_editor->gerarAcoesFixas())
            .simplified();
    }

    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmCadAcaoEmbarcadaDetalheKRV410> m_editor;
};
