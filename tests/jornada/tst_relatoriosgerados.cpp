#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "widgets/dicatextosimples.h"

#include <QDesktopServices>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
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

    int linhaDoLink()
    {
        for (int l = 0; l < tabela()->rowCount(); ++l)
            if (tabela()->cellWidget(l, 6))
                return l;
        return -1;
    }

    static QString ancora(const QString &html)
    {
        QTextDocument documento;
        documento.setHtml(html);
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isAnchor())
                    return f.fragment().charFormat().anchorHref();
        return QString();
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
        m_janela->getRelatoriosTDgeradosOK(4321, lista());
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

    void linkEscapadoAbreAEnderecoExato()
    {
        m_janela->getRelatoriosTDgeradosOK(0, lista());
        auto *rotulo = qobject_cast<QLabel *>(tabela()->cellWidget(linhaDoLink(), 6));
        QVERIFY(rotulo);
        const QString html = rotulo->text();
        QVERIFY(html.contains(QStringLiteral("<span>Frota &lt;Sul&gt; &amp; cia</span>")));
        QVERIFY(!html.contains(QStringLiteral("id_relatorio")));
        const QRegularExpressionMatch href
            = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(html);
        QVERIFY(href.hasMatch());
        QVERIFY(!href.captured(1).contains(QLatin1Char('<')));
        QVERIFY(!href.captured(1).contains(QLatin1Char(' ')));
        // The link as the label hands it over once its HTML is read.
        emit rotulo->linkActivated(ancora(html));
        QCOMPARE(m_abertos.size(), 1);
        QCOMPARE(m_abertos.first(),
                 QUrl(QStringLiteral("https://relatorios.exemplo/baixar?id=2&nome=a b\"<x>")));
        // Opening the link is not what logs the download.
        QVERIFY(nadaMais());
    }

    void chegarAoLinkRegistraODownloadACadaVez()
    {
        m_janela->getRelatoriosTDgeradosOK(0, lista());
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
        m_janela->getRelatoriosTDgeradosOK(0, r);
        tabela()->setCurrentCell(linhaDoLink(), 6);
        QVERIFY(nadaMais());
    }

    void gerenciadoraVeClienteEOrdenaPorEle()
    {
        m_conf->setLoginGerenciadora(true);
        m_conf->insCliente(2, QStringLiteral("Beta Cargas"), QString(), QString());
        m_janela->getRelatoriosTDgeradosOK(
            0, {relatorio(7, 'A', QStringLiteral("b"), 21, QDate(2025, 3, 5), 2),
                relatorio(8, 'A', QStringLiteral("a"), 21, QDate(2025, 3, 5), 1)});
        QVERIFY(!tabela()->isColumnHidden(3));
        QCOMPARE(coluna(3), (QStringList{"Beta Cargas", "Transportes Alfa"}));
        m_conf->setLoginGerenciadora(false);
    }
};

VELTO_REGISTRAR_TESTE(TstRelatoriosGerados)
#include "tst_relatoriosgerados.moc"
