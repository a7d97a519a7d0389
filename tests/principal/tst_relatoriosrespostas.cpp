#include "comum/comando.h"
#include "monitor/tabelamonitor.h"
#include "principal/frmmain.h"
#include "principal/objetosjanela.h"
#include "principal/relatoriohtml.h"
#include "principal/semlogin.h"
#include "protocolo/comandos.h"
#include "sessao/cliconf.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

// A report window as the operator saw it before closing it.
struct Visto
{
    QString titulo;
    QString texto;
    QString botao;
    bool temPai = false;
    QSize tamanho;
    // Whether the view scrolled sideways to show its table.
    bool deLado = false;
};

// Closes the next report window with its only button once it is shown.
class LeitorRelatorio : public QObject
{
public:
    LeitorRelatorio(const QSize &redimensionar = {})
        : m_redimensionar(redimensionar)
    {
        connect(&m_timer, &QTimer::timeout, this, &LeitorRelatorio::verificar);
        m_timer.start(5);
    }

    QList<Visto> vistos;

private:
    void verificar()
    {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *dialogo = qobject_cast<QDialog *>(janela);
            if (!dialogo || !dialogo->isVisible()
                || dialogo->objectName() != QLatin1String("janelaRelatorio"))
                continue;
            if (m_redimensionar.isValid())
                dialogo->resize(m_redimensionar);
            auto *botao = dialogo->findChild<QPushButton *>();
            const auto *texto = dialogo->findChild<QTextBrowser *>();
            vistos.append({dialogo->windowTitle(), texto->toPlainText(), botao->text(),
                           dialogo->parentWidget() != nullptr, dialogo->size(),
                           texto->horizontalScrollBar()->maximum() > 0});
            botao->click();
            return;
        }
    }

    QSize m_redimensionar;
    QTimer m_timer;
};

int contar(const QString &texto, const QString &parte)
{
    return texto.count(parte);
}

} // namespace

// The small reports the grid asks for, built as HTML tables and shown in windows of their own.
class TesteRelatoriosRespostas : public QObject
{
    Q_OBJECT

private slots:
    // Rows alternate line2, line1, line2; ignition "1" is "Sim"; server texts are escaped.
    void panicoTesteAlternaClasses()
    {
        cliConf conf;
        const QList<QStringList> linhas = {
            {QStringLiteral("<Cli>"), QStringLiteral("AAA"), QString(), QStringLiteral("10"),
             QStringLiteral("1"), QStringLiteral("SP"), QStringLiteral("Santos"),
             QStringLiteral("Rua & A")},
            {QStringLiteral("B"), QStringLiteral("BBB"), QString(), QStringLiteral("0"),
             QStringLiteral("0"), QStringLiteral("RJ"), QStringLiteral("Rio"), QStringLiteral("B")},
            {QStringLiteral("C"), QStringLiteral("CCC"), QString(), QString(), QString(), QString(),
             QString(), QString()},
        };
        const QString html = relatorioHtml::panicoTeste(conf, linhas);
        const QRegularExpression classe(QStringLiteral("<tr class=\"fonte (line\\d)\">"));
        QStringList classes;
        for (auto it = classe.globalMatch(html); it.hasNext();)
            classes.append(it.next().captured(1));
        QCOMPARE(classes, (QStringList{QStringLiteral("line2"), QStringLiteral("line1"),
                                       QStringLiteral("line2")}));
        QVERIFY(html.contains(QStringLiteral("<td>&lt;Cli&gt;</td>")));
        QVERIFY(html.contains(QStringLiteral("Rua &amp; A")));
        QCOMPARE(contar(html, QStringLiteral("<td align=\"center\">Sim</td>")), 1);
        QCOMPARE(contar(html, QStringLiteral("<td align=\"center\">Não</td>")), 2);
        QVERIFY(html.endsWith(QStringLiteral("</table></html>")));
        QVERIFY(!html.contains(QStringLiteral("Não há nenhum")));
    }

    void panicoTesteVazio()
    {
        cliConf conf;
        const QString html = relatorioHtml::panicoTeste(conf, {});
        QVERIFY(html.contains(QStringLiteral("<tr><td rowspan=\"8\" class=\"fonte\">Não há "
                                             "nenhum veículo em teste de pânico.</td></tr>")));
    }

    // Parallel lists of different lengths give as many rows as the shortest.
    void listasDesiguais()
    {
        SessaoComLoja sessao;
        const QString notas = relatorioHtml::notas(
            {QStringLiteral("n1"), QStringLiteral("<n2>")},
            {QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("d3")},
            {QStringLiteral("l1"), QStringLiteral("l2")});
        // The header row and two rows.
        QCOMPARE(contar(notas, QStringLiteral("<tr>")), 3);
        QVERIFY(
            notas.contains(QStringLiteral("<tr><td>d2</td><td>l2</td><td>&lt;n2&gt;</td></tr>")));

        const QString mensagens = relatorioHtml::mensagens(
            {QStringLiteral("d1")}, {QStringLiteral("m1"), QStringLiteral("m2")}, {});
        QCOMPARE(contar(mensagens, QStringLiteral("<tr><td>")), 0);

        Equipamento equipamento;
        equipamento.placa = QStringLiteral("ABC-1234");
        sessao.conf.insVeiculo(fabricarVeiculo(5, equipamento));
        const QString operacao = relatorioHtml::operacao(
            sessao.conf, {5, 6, 7}, {QStringLiteral("li"), QStringLiteral("li2")},
            {QStringLiteral("di"), QStringLiteral("di2")},
            {QStringLiteral("lf"), QStringLiteral("lf2")},
            {QStringLiteral("df"), QStringLiteral("df2")}, {901, 902, 903},
            {QStringLiteral("<Rota>"), QStringLiteral("R2")});
        QCOMPARE(contar(operacao, QStringLiteral("<tr><td>")), 2);
        QVERIFY(operacao.contains(QStringLiteral(
            "<tr><td>ABC-1234</td><td>li</td><td>di</td><td>lf</td><td>df</td><td>&lt;Rota&gt;"
            "</td></tr>")));
        // An unknown vehicle has an empty plate; route ids are never shown.
        QVERIFY(operacao.contains(QStringLiteral("<tr><td></td><td>li2</td>")));
        QVERIFY(!operacao.contains(QStringLiteral("901")));
    }

    // The date is cut to 19 characters, converted and followed by its UTC offset.
    void loginOnlineData()
    {
        cliConf conf;
        conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        const QString html = relatorioHtml::loginOnline(
            conf, {1}, {QStringLiteral("ana")}, {QStringLiteral("10.0.0.1")},
            {QStringLiteral("200.1.1.1")}, {QStringLiteral("02/01/2024 10:00:00.123456")});
        const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
        const QString esperado
            = conf.converterDataHoraDoServidor(QStringLiteral("02/01/2024 10:00:00"), formato)
              + QStringLiteral(" (")
              + conf.getTextoUtcNaData(
                  QDateTime::fromString(QStringLiteral("02/01/2024 10:00:00"), formato))
              + QLatin1Char(')');
        QVERIFY(html.contains(QStringLiteral("<td>ana</td><td>10.0.0.1</td><td>200.1.1.1</td><td>")
                              + esperado.toHtmlEscaped() + QStringLiteral("</td>")));
        QVERIFY(!html.contains(QStringLiteral(".123")));
    }

    void init()
    {
        m_conf = std::make_unique<cliConf>();
        {
            SemLogin semLogin;
            m_janela = std::make_unique<frmMain>(m_conf.get(), qApp);
        }
        m_objetos = std::make_unique<ObjetosJanela>(m_janela.get(), m_conf.get());
    }

    void cleanup()
    {
        m_objetos.reset();
        m_janela.reset();
        m_conf.reset();
    }

    // Only answers that the grid asked for open a window.
    void soPedidosDaGrade()
    {
        comandos *despachante = m_objetos->obj<comandos>();
        const uint16_t outro = m_conf->novoComando(Comando::GetNotas, QVariant(), m_janela.get());
        const uint16_t codigoErrado = m_conf->novoComando(Comando::RelatorioMensagens, QVariant(),
                                                          m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit despachante->getNotasOk(outro, {QStringLiteral("n")}, {QStringLiteral("d")},
                                     {QStringLiteral("l")});
        emit despachante->getNotasOk(codigoErrado, {QStringLiteral("n")}, {QStringLiteral("d")},
                                     {QStringLiteral("l")});
        QVERIFY(leitor.vistos.isEmpty());

        const uint16_t daGrade
            = m_conf->novoComando(Comando::GetNotas, QVariant(), m_objetos->obj<tabelaMonitor>());
        emit despachante->getNotasOk(daGrade, {QStringLiteral("<nota>")}, {QStringLiteral("01/01")},
                                     {QStringLiteral("ana")});
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.titulo, QString::fromUtf8("Últimas notas"));
        QCOMPARE(visto.botao, QStringLiteral("&Sair"));
        QVERIFY(!visto.temPai);
        QVERIFY(visto.texto.contains(QStringLiteral("<nota>")));
    }

    // A plain report opens titled with its name and as wide as its table, which it shows
    // without scrolling sideways.
    void operacaoNomeadaEInteira()
    {
        const uint16_t ticket = m_conf->novoComando(Comando::RelatorioOperacao, QVariant(),
                                                    m_objetos->obj<tabelaMonitor>());
        const QString login = QStringLiteral("op.noite");
        const QString data = QStringLiteral("14/12/2026 10:00:00");
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->relatorioOperacaoOk(
            ticket, {1, 2}, {login, login}, {data, data}, {login, login}, {data, data}, {7, 8},
            {QStringLiteral("Rota Pinheiros"), QStringLiteral("Rua Augusta")});
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.titulo, QString::fromUtf8("Relatório de operação"));
        QVERIFY2(!visto.deLado, qPrintable(QStringLiteral("%1x%2").arg(visto.tamanho.width())
                                               .arg(visto.tamanho.height())));
    }

    void panicoTesteJanela()
    {
        const uint16_t ticket = m_conf->novoComando(Comando::ListVeiculosPanicoTeste, QVariant(),
                                                    m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->sig_relatorioVeiculosPanicoTeste(ticket,
                                                                          QStringLiteral("1,2"));
        QCOMPARE(leitor.vistos.size(), 1);
        const Visto &visto = leitor.vistos.first();
        QCOMPARE(visto.titulo, QStringLiteral("Relatório De Veí\u00AD"
                                              "culos em Teste de Pânico"));
        QCOMPARE(visto.botao, QStringLiteral("&Fechar"));
        QVERIFY(visto.temPai);
        QVERIFY(visto.texto.contains(QStringLiteral("Não há nenhum veículo em teste de pânico.")));
    }

    // The online-logins window opens at the size it had when it was last closed.
    void loginOnlineGuardaTamanho()
    {
        m_conf->setTamJanRelLoginOnline(QSize(500, 400));
        const uint16_t primeiro = m_conf->novoComando(Comando::RelatorioLoginOnline, QVariant(),
                                                      m_objetos->obj<tabelaMonitor>());
        {
            LeitorRelatorio leitor(QSize(640, 480));
            emit m_objetos->obj<comandos>()->relatorioLoginOnlineOk(primeiro, {}, {}, {}, {}, {});
            QCOMPARE(leitor.vistos.size(), 1);
            QCOMPARE(leitor.vistos.first().titulo, QStringLiteral("Relatório de login online"));
        }
        QCOMPARE(m_conf->getTamJanRelLoginOnline(), QSize(640, 480));
        const uint16_t segundo = m_conf->novoComando(Comando::RelatorioLoginOnline, QVariant(),
                                                     m_objetos->obj<tabelaMonitor>());
        LeitorRelatorio leitor;
        emit m_objetos->obj<comandos>()->relatorioLoginOnlineOk(segundo, {}, {}, {}, {}, {});
        QCOMPARE(leitor.vistos.size(), 1);
        QCOMPARE(leitor.vistos.first().tamanho, QSize(640, 480));
    }

private:
    std::unique_ptr<cliConf> m_conf;
    std::unique_ptr<frmMain> m_janela;
    std::unique_ptr<ObjetosJanela> m_objetos;
};

VELTO_REGISTRAR_TESTE(TesteRelatoriosRespostas)
#include "tst_relatoriosrespostas.moc"
