#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "suporte/cargaconcluida.h"
#include "suporte/contadoralocacoes.h"
#include "widgets/dicatextosimples.h"

#include "widgets/delegadolink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTableView>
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

    QTableView *tabela() { return m_janela->findChild<QTableView *>("twRelatorios"); }
    int linhas() { return tabela()->model()->rowCount(); }
    QVariant dado(int linha, int coluna, int papel = Qt::DisplayRole)
    {
        return tabela()->model()->index(linha, coluna).data(papel);
    }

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
        for (int l = 0; l < linhas(); ++l)
            textos.append(dado(l, c).toString());
        return textos;
    }

    // The window lays a long answer in over several turns of the event loop: a slow machine
    // (the sanitizers) may leave even five rows for the next turn.
    void responder(const QList<stRelatoriosGerados> &relatorios, uint16_t id = 0)
    {
        m_janela->getRelatoriosTDgeradosOK(id, relatorios);
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(linhas(), relatorios.size());
    }

    void irPara(int linha, int coluna)
    {
        tabela()->setCurrentIndex(tabela()->model()->index(linha, coluna));
    }

    // A generated report's cell holds no text of its own: the column paints its link.
    int linhaDoLink()
    {
        for (int l = 0; l < linhas(); ++l)
            if (!dado(l, 6).isValid())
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
        QCOMPARE(linhas(), 0);
        QCOMPARE(tabela()->model()->columnCount(), 7);
        QCOMPARE(tabela()->model()->headerData(6, Qt::Horizontal).toString(),
                 QStringLiteral("Nome Relatório / Download"));
    }

    void statusGrupoPeriodoEOrdem()
    {
        // Any answer refills the grid, whoever asked for it.
        responder(lista(), 4321);
        QCOMPARE(linhas(), 5);
        QVERIFY(tabela()->isColumnHidden(3));
        QCOMPARE(coluna(1), (QStringList{"05/04/2025", "05/03/2025", "05/03/2025", "05/02/2025",
                                         "05/01/2025"}));
        QCOMPARE(coluna(2), (QStringList{"Erro", "Gerado", "Agendado",
                                         QStringLiteral("Sem dados no período"), QString()}));
        // Same day: by group name, "Carga" before "Todos os Motoristas".
        QCOMPARE(coluna(4), (QStringList{QStringLiteral("Antigo - Grupo Excluído"), "Carga",
                                         "Todos os Motoristas", "Carga", "Todos os Motoristas"}));
        QCOMPARE(coluna(5).value(0), QStringLiteral("01/02/2025 até 28/02/2025"));
        QCOMPARE(dado(3, 6).toString(), QStringLiteral("Vazio"));
        QCOMPARE(dado(3, 6, Qt::ToolTipRole).toString(), dicaTextoSimples(QStringLiteral("Vazio")));
        QCOMPARE(linhaDoLink(), 1);
        QVERIFY(!dado(1, 6).isValid());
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
        irPara(link, 6);
        Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::LogDtDownload));
        QCOMPARE(p.ids, QList<uint8_t>{0});
        QCOMPARE(p.U(0), 2u);
        irPara(link, 5);
        irPara(link + 1, 6);
        QVERIFY(nadaMais());
        irPara(link, 6);
        p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::LogDtDownload));
        QCOMPARE(p.U(0), 2u);
    }

    void linkComIdZeroNadaRegistra()
    {
        auto r = lista();
        r[1].id = 0;
        responder(r);
        irPara(linhaDoLink(), 6);
        QVERIFY(nadaMais());
    }

    // Thousands of reports cost no item per cell: the grid reads its texts from the window's
    // own rows when it paints them (an item per cell allocated six times a row), in the order
    // the grid's five stable sorts gave: the newest day first (a day that is no date last), then
    // group, client for a managing login, period and name, a link after every name, ties as
    // they came. A block of rows (ties, an empty name, links, a generated report without an
    // address, each status) is sent many times over: each of its rows then comes once per copy.
    void milharesSemItemPorCelulaNaMesmaOrdem_data()
    {
        QTest::addColumn<bool>("gerenciadora");
        // The block's rows, by id, in the order shown; rows that tie share a list.
        QTest::addColumn<QList<QList<int>>>("ordem");
        QTest::newRow("operadora")
            << false << QList<QList<int>>{{8}, {10}, {7}, {4}, {3, 5}, {2, 6}, {1}, {9}};
        // Client "Beta Cargas" before "Transportes Alfa", ahead of the period.
        QTest::newRow("gerenciadora")
            << true << QList<QList<int>>{{8}, {5}, {10}, {7}, {4}, {3}, {2, 6}, {1}, {9}};
    }

    void milharesSemItemPorCelulaNaMesmaOrdem()
    {
        QFETCH(bool, gerenciadora);
        QFETCH(QList<QList<int>>, ordem);
        m_conf->setLoginGerenciadora(gerenciadora);
        m_conf->insCliente(2, QStringLiteral("Beta Cargas"), QString(), QString());
        const QDate abril(2025, 4, 5);
        const QDate marco(2025, 3, 5);
        const QString janeiro = QStringLiteral("01/01/2025 até 31/01/2025");
        QList<stRelatoriosGerados> bloco{
            relatorio(1, 'A', QStringLiteral("Zeta"), 0, marco, 1),
            relatorio(2, 'G', QStringLiteral("Frota <Sul>"), 21, marco, 1),
            relatorio(3, 'E', QStringLiteral("Beta"), 21, marco, 1),
            relatorio(4, 'S', QString(), 21, marco, 1),
            relatorio(5, 'X', QStringLiteral("Beta"), 21, marco, 2),
            relatorio(6, 'G', QStringLiteral("B link"), 21, marco, 1),
            relatorio(7, 'G', QStringLiteral("Sem endereço"), 21, marco, 1),
            relatorio(8, 'A', QStringLiteral("Alfa"), 22, abril, 1),
            relatorio(9, 'E', QStringLiteral("Alfa"), 0, QDate(), 1),
            relatorio(10, 'S', QStringLiteral("Alfa"), 21, marco, 1)};
        bloco[6].url.clear();
        for (const int janeiroId : {7, 10}) {
            bloco[janeiroId - 1].dataInicial = QDate(2025, 1, 1);
            bloco[janeiroId - 1].dataFinal = QDate(2025, 1, 31);
        }
        constexpr int COPIAS = 300;
        constexpr int PASSO_ID = 100;
        QList<stRelatoriosGerados> todos;
        for (int copia = 0; copia < COPIAS; ++copia)
            for (stRelatoriosGerados r : qAsConst(bloco)) {
                r.id += PASSO_ID * copia;
                todos.append(r);
            }
        const int quantidade = todos.size();

        QVERIFY(ContadorAlocacoes::ativo());
        qint64 alocadas = 0;
        {
            const ContadorAlocacoes alocacoes;
            m_janela->getRelatoriosTDgeradosOK(0, todos);
            QTRY_VERIFY(cargaConcluida(m_janela.get()));
            alocadas = alocacoes.quantas();
        }
        qInfo("%d relatórios: %lld alocações", quantidade, alocadas);
        QVERIFY2(alocadas < quantidade, qPrintable(QString::number(alocadas)));
        QCOMPARE(linhas(), quantidade);
        QCOMPARE(tabela()->isColumnHidden(3), !gerenciadora);
        QVERIFY(tabela()->isColumnHidden(0));

        QList<int> esperados;
        for (const QList<int> &empatados : qAsConst(ordem))
            for (int copia = 0; copia < COPIAS; ++copia)
                for (const int id : empatados)
                    esperados << id + PASSO_ID * copia;
        QList<int> vistos;
        for (int l = 0; l < quantidade; ++l)
            vistos << dado(l, 0, Qt::UserRole).toInt();
        QCOMPARE(vistos, esperados);

        const QHash<char, QString> status{{'A', QStringLiteral("Agendado")},
                                          {'E', QStringLiteral("Erro")},
                                          {'G', QStringLiteral("Gerado")},
                                          {'S', QStringLiteral("Sem dados no período")}};
        const auto *delegado = qobject_cast<DelegadoLink *>(tabela()->itemDelegateForColumn(6));
        QVERIFY(delegado);
        int links = 0;
        for (int l = 0; l < quantidade; ++l) {
            const stRelatoriosGerados &r = bloco.at(vistos.at(l) % PASSO_ID - 1);
            const bool link = r.status == 'G' && !r.url.isEmpty();
            links += link;
            const QString processamento
                = r.dataProcessamento.toString(QStringLiteral("dd/MM/yyyy"));
            const QStringList textos{
                processamento.isEmpty() ? QString()
                                        : r.dataProcessamento.toString(QStringLiteral("yyyyMMdd")),
                processamento,
                status.value(r.status),
                gerenciadora ? (r.cliente == 2 ? QStringLiteral("Beta Cargas")
                                               : QStringLiteral("Transportes Alfa"))
                             : QString(),
                r.grupoMotorista == 0    ? QStringLiteral("Todos os Motoristas")
                : r.grupoMotorista == 21 ? QStringLiteral("Carga")
                                         : QStringLiteral("Antigo - Grupo Excluído"),
                r.dataInicial.month() == 1 ? janeiro : QStringLiteral("01/02/2025 até 28/02/2025"),
                r.nome};
            for (int c = 0; c < textos.size(); ++c) {
                const QString onde = QStringLiteral("linha %1, coluna %2").arg(l).arg(c);
                if (c == 6 && link) {
                    // The cell has no text of its own: the column paints the link, its tip the
                    // name as it is.
                    QVERIFY2(!dado(l, c).isValid(), qPrintable(onde));
                    QVERIFY2(!dado(l, c, Qt::ToolTipRole).isValid(), qPrintable(onde));
                    continue;
                }
                QVERIFY2(dado(l, c).toString() == textos.at(c), qPrintable(onde));
                // Each cell's tip is its text as it is; the client's has none.
                const QString dica = c == 3 ? QString() : dicaTextoSimples(textos.at(c));
                QVERIFY2(dado(l, c, Qt::ToolTipRole).toString() == dica, qPrintable(onde));
            }
            const QModelIndex nome = tabela()->model()->index(l, 6);
            QCOMPARE(delegado->endereco(nome),
                     link ? QUrl(r.url).toString(QUrl::FullyEncoded) : QString());
            QCOMPARE(delegado->texto(nome), link ? r.nome : QString());
        }
        QCOMPARE(links, 2 * COPIAS);

        // Arriving on a link's cell, and on that alone, logs its download under its id.
        QSignalSpy baixados(m_janela.get(), &frmRelatoriosTDgerados::logDtDownload);
        const int primeiroLink = int(esperados.indexOf(2));
        const int ultimoLink = int(esperados.lastIndexOf(6 + PASSO_ID * (COPIAS - 1)));
        QVERIFY(primeiroLink >= 0 && ultimoLink > primeiroLink);
        irPara(primeiroLink, 5);
        irPara(primeiroLink - 1, 6);
        irPara(primeiroLink, 6);
        irPara(ultimoLink, 6);
        QCOMPARE(baixados.count(), 2);
        QCOMPARE(baixados.at(0).at(1).value<uint32_t>(), 2u);
        QCOMPARE(baixados.at(1).at(1).value<uint32_t>(), uint32_t(6 + PASSO_ID * (COPIAS - 1)));
        m_conf->setLoginGerenciadora(false);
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
