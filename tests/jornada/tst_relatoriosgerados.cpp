#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "widgets/dicatextosimples.h"

#include "widgets/delegadolink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QUrl>

// The generated reports: status, group and period of each, newest processing day first, and a
// link for a generated one that logs the download when the operator moves onto it.
class TstRelatoriosGerados : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmRelatoriosTDgerados> m_janela;
    QList<QUrl> m_abertos;

    QTableWidget *tabela() { return m_janela->findChild<QTableWidget *>("twRelatorios"); }

    static stRelatoriosGerados relatorio(int32_t id, char status, const QString &nome,
                                         int32_t grupo, const QDate &processamento,
                                         int32_t cliente = 0)
    {
        stRelatoriosGerados r;
        r.id = id;
        r.status = status;
        r.nome = nome;
        r.grupoMotorista = grupo;
        r.dataProcessamento = processamento;
        r.dataInicial = QDate(2025, 2, 1);
        r.dataFinal = QDate(2025, 2, 28);
        r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1&nome=a b\"<x>").arg(id);
        r.cliente = cliente;
        return r;
    }

    QList<stRelatoriosGerados> lista()
    {
        return {relatorio(1, 'A', QStringLiteral("Agendado"), 0, QDate(2025, 3, 5)),
                relatorio(2, 'G', QStringLiteral("Frota <Sul> & cia"), 21, QDate(2025, 3, 5)),
                relatorio(3, 'E', QStringLiteral("Falhou"), 22, QDate(2025, 4, 5)),
                relatorio(4, 'S', QStringLiteral("Vazio"), 21, QDate(2025, 2, 5)),
                relatorio(5, 'X', QStringLiteral("Estranho"), 0, QDate(2025, 1, 5))};
    }

    QStringList coluna(int c)
    {
        QStringList textos;
        for (int l = 0; l < tabela()->rowCount(); ++l)
            textos.append(tabela()->item(l, c) ? tabela()->item(l, c)->text() : QString());
        return textos;
    }

    // The window lays a long answer in over several turns of the event loop: a slow machine
    // (the sanitizers) may leave even five rows for the next turn.
    void responder(const QList<stRelatoriosGerados> &relatorios, uint16_t id = 0)
    {
        m_janela->getRelatoriosTDgeradosOK(id, relatorios);
        QTRY_VERIFY(carregada(relatorios.size()));
    }

    bool carregada(int linhas)
    {
        if (tabela()->rowCount() != linhas)
            return false;
        for (int l = 0; l < linhas; ++l)
            if (!tabela()->item(l, 1))
                return false;
        return true;
    }

    // A generated report's cell holds no item: the column paints its link.
    int linhaDoLink()
    {
        for (int l = 0; l < tabela()->rowCount(); ++l)
            if (!tabela()->item(l, 6))
                return l;
        return -1;
    }

public slots:
    void abrirUrl(const QUrl &url) { m_abertos.append(url); }

private slots:
    void init()
    {
        iniciar();
        m_conf->insGrupoMotorista(21, QStringLiteral("Carga"), 1, 0);
        m_conf->insGrupoMotorista(22, QStringLiteral("Antigo"), 1, 1);
        m_conf->insCliente(1, QStringLiteral("Transportes Alfa"), QString(), QString());
        m_janela = std::make_unique<frmRelatoriosTDgerados>(nullptr, m_conf.get());
        connect(m_janela.get(), &frmRelatoriosTDgerados::getGrupoMotoristas, m_cliente.data(),
                &tcpClient::getGrupoMotoristas);
        connect(m_janela.get(), &frmRelatoriosTDgerados::getRelatoriosTDgerados, m_cliente.data(),
                &tcpClient::getRelatoriosTDgerados);
        connect(m_janela.get(), &frmRelatoriosTDgerados::logDtDownload, m_cliente.data(),
                &tcpClient::logDtDownload);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "abrirUrl");
        m_abertos.clear();
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        m_janela.reset();
        encerrarCliente();
    }

    void abrirPedeGruposERelatorios()
    {
        m_janela->show();
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetGrupoMotoristas));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetRelatoriosTDgerados));
        QVERIFY(nadaMais());
        QVERIFY(m_janela->isVisible());
        QVERIFY(tabela()->isColumnHidden(0));
    }

    void respostaVaziaDeixaSoOsTitulos()
    {
        m_janela->getRelatoriosTDgeradosOK(0, {});
        QCOMPARE(tabela()->rowCount(), 0);
        QCOMPARE(tabela()->columnCount(), 7);
        QCOMPARE(tabela()->horizontalHeaderItem(6)->text(),
                 QStringLiteral("Nome Relatório / Download"));
    }

    void statusGrupoPeriodoEOrdem()
    {
        // Any answer refills the grid, whoever asked for it.
        responder(lista(), 4321);
        QCOMPARE(tabela()->rowCount(), 5);
        QVERIFY(tabela()->isColumnHidden(3));
        QCOMPARE(coluna(1), (QStringList{"05/04/2025", "05/03/2025", "05/03/2025", "05/02/2025",
                                         "05/01/2025"}));
        QCOMPARE(coluna(2), (QStringList{"Erro", "Gerado", "Agendado",
                                         QStringLiteral("Sem dados no período"), QString()}));
        // Same day: by group name, "Carga" before "Todos os Motoristas".
        QCOMPARE(coluna(4), (QStringList{QStringLiteral("Antigo - Grupo Excluído"), "Carga",
                                         "Todos os Motoristas", "Carga", "Todos os Motoristas"}));
        QCOMPARE(coluna(5).value(0), QStringLiteral("01/02/2025 até 28/02/2025"));
        QCOMPARE(tabela()->item(3, 6)->text(), QStringLiteral("Vazio"));
        QCOMPARE(tabela()->item(3, 6)->toolTip(), dicaTextoSimples(QStringLiteral("Vazio")));
        QCOMPARE(linhaDoLink(), 1);
        QVERIFY(!tabela()->item(1, 6));
    }

    void linkAbreAEnderecoExato()
    {
        m_janela->QDialog::show();
        responder(lista());
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        const QModelIndex celula = tabela()->model()->index(linhaDoLink(), 6);
        // No widget per row: the link is painted in the cell, the name as plain text.
        QVERIFY(!tabela()->indexWidget(celula));
        auto *delegado = qobject_cast<DelegadoLink *>(tabela()->itemDelegate(celula));
        QVERIFY(delegado);
        const QString endereco = delegado->endereco(celula);
        QVERIFY(!endereco.contains(QLatin1Char('<')));
        QVERIFY(!endereco.contains(QLatin1Char(' ')));
        QCOMPARE(delegado->texto(celula), QStringLiteral("Frota <Sul> & cia"));
        // Its tip shows the name as it is, never as markup.
        QHelpEvent dica(QEvent::ToolTip, tabela()->visualRect(celula).center(),
                        tabela()->viewport()->mapToGlobal(tabela()->visualRect(celula).center()));
        QApplication::sendEvent(tabela()->viewport(), &dica);
        QTRY_COMPARE(QToolTip::text(), dicaTextoSimples(QStringLiteral("Frota <Sul> & cia")));
        // A click on the cell opens the link; arriving on the cell is what logs the download,
        // so a second click opens it again and logs nothing more.
        for (int clique = 1; clique <= 2; ++clique) {
            QTest::mouseClick(tabela()->viewport(), Qt::LeftButton, {},
                              tabela()->visualRect(celula).center());
            QCOMPARE(m_abertos.size(), clique);
            QCOMPARE(m_abertos.last(),
                     QUrl(QStringLiteral("https://relatorios.exemplo/baixar?id=2&nome=a b\"<x>")));
            if (clique == 1)
                QCOMPARE(pacote().codigo, uint16_t(Comando::LogDtDownload));
            QVERIFY(nadaMais());
        }
    }

    void chegarAoLinkRegistraODownloadACadaVez()
    {
        responder(lista());
        const int link = linhaDoLink();
        tabela()->setCurrentCell(link, 6);
        Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::LogDtDownload));
        QCOMPARE(p.ids, QList<uint8_t>{0});
        QCOMPARE(p.U(0), 2u);
        tabela()->setCurrentCell(link, 5);
        tabela()->setCurrentCell(link + 1, 6);
        QVERIFY(nadaMais());
        tabela()->setCurrentCell(link, 6);
        p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::LogDtDownload));
        QCOMPARE(p.U(0), 2u);
    }

    void linkComIdZeroNadaRegistra()
    {
        auto r = lista();
        r[1].id = 0;
        responder(r);
        tabela()->setCurrentCell(linhaDoLink(), 6);
        QVERIFY(nadaMais());
    }

    void gerenciadoraVeClienteEOrdenaPorEle()
    {
        m_conf->setLoginGerenciadora(true);
        m_conf->insCliente(2, QStringLiteral("Beta Cargas"), QString(), QString());
        responder({relatorio(7, 'A', QStringLiteral("b"), 21, QDate(2025, 3, 5), 2),
                   relatorio(8, 'A', QStringLiteral("a"), 21, QDate(2025, 3, 5), 1)});
        QVERIFY(!tabela()->isColumnHidden(3));
        QCOMPARE(coluna(3), (QStringList{"Beta Cargas", "Transportes Alfa"}));
        m_conf->setLoginGerenciadora(false);
    }
};

VELTO_REGISTRAR_TESTE(TstRelatoriosGerados)
#include "tst_relatoriosgerados.moc"
