#include "comum/comando.h"
#include "monitor/gradeloopback.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

// The grid's answer slots: each acts only on its own request, and the bulky requests go out on
// the temporary connection the main window hands back.
class TesteRespostasGrade : public QObject, private GradeLoopback
{
    Q_OBJECT

private slots:
    void init() { iniciarGrade(); }
    void cleanup() { encerrarGrade(); }

    // The last commands: the attach request, then report 19 with "sss", the period of the
    // last three months in the server's time zone and "10".
    void ultimosComandosNaConexaoTemporaria()
    {
        Equipamento e;
        e.placa = QStringLiteral("CMD-0001");
        veiculo(0x0102, e);
        selecionar(0x0102);
        m_conf->setTimeZone(QTimeZone("Asia/Tokyo"));
        QSignalSpy rastreio(m_conf.get(), &cliConf::enviarRastreabilidade);

        const QDateTime antes = QDateTime::currentDateTimeUtc();
        m_grade->ultimosComandos();
        const PacoteEnviado anexar = pacotes(1).value(0);
        QCOMPARE(anexar.tipo, 'R');
        QCOMPARE(anexar.codigo, int(Comando::Report));
        m_grade->reportOk(anexar.ticket, m_cliente);
        const QDateTime depois = QDateTime::currentDateTimeUtc();

        const PacoteEnviado relatorio = pacotes(1).value(0);
        QCOMPARE(relatorio.tipo, 'C');
        QCOMPARE(relatorio.codigo, int(Comando::GetRelatorio2));
        QCOMPARE(comoHexa(relatorio.parametros.value(0)), comoHexa(hexa("13 00 00 00")));
        QCOMPARE(comoHexa(relatorio.parametros.value(1)), comoHexa(hexa("02 01 00 00")));
        QCOMPARE(comoHexa(relatorio.parametros.value(2)), comoHexa(hexa("01")));
        const QString inicio = QString::fromLatin1(relatorio.parametros.value(3));
        const QString fim = QString::fromLatin1(relatorio.parametros.value(4));
        QVERIFY2(periodoServidor(antes, -3) == inicio || periodoServidor(depois, -3) == inicio,
                 qPrintable(inicio));
        QVERIFY2(periodoServidor(antes, 0) == fim || periodoServidor(depois, 0) == fim,
                 qPrintable(fim));
        QCOMPARE(relatorio.parametros.value(5), QByteArray("10"));
        QCOMPARE(m_conf->getComando(relatorio.ticket).parametros.toList().value(2).toString(),
                 QStringLiteral("sssUsss"));
        QCOMPARE(rastreio.count(), 1);
        QCOMPARE(rastreio.at(0).at(1).toUInt(), 19u);
        QCOMPARE(rastreio.at(0).at(2).toString(), QStringLiteral("EXIBIR"));
    }

    // The last image goes for the vehicle chosen when it was asked for, not the row current
    // when the connection comes back; with no vehicle nothing is asked.
    void ultimaImagemDoVeiculoEscolhido()
    {
        Equipamento a;
        a.placa = QStringLiteral("IMG-0001");
        veiculo(0x51, a);
        Equipamento b;
        b.placa = QStringLiteral("IMG-0002");
        veiculo(0x52, b);
        selecionar(0x51);
        m_grade->reportGetUltimaImagem();
        const PacoteEnviado anexar = pacotes(1).value(0);
        QCOMPARE(anexar.codigo, int(Comando::Report));
        selecionar(0x52);
        m_grade->reportOk(anexar.ticket, m_cliente);
        const PacoteEnviado imagem = pacotes(1).value(0);
        QCOMPARE(imagem.codigo, int(Comando::GetUltimaImagem));
        QCOMPARE(comoHexa(imagem.parametros.value(0)), comoHexa(hexa("51 00 00 00")));
        QCOMPARE(comoHexa(imagem.parametros.value(1)), comoHexa(hexa("00 00 00 00")));
        QCOMPARE(m_conf->getComando(imagem.ticket).parametros.toUInt(), 0x51u);

        m_grade->setCurrentCell(-1, -1);
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        m_grade->reportGetUltimaImagem();
        QCOMPARE(pedidos.count(), 0);
        QVERIFY(nadaMais());
    }

    // Another window's temporary connection, and a ticket of another command, send nothing.
    void conexaoDeOutroSolicitante()
    {
        m_grade->reportGetRelatorio(5, 1, QStringLiteral("s"), {QStringLiteral("x")}, 1);
        const PacoteEnviado anexar = pacotes(1).value(0);
        const uint16_t alheio = m_conf->novoComando(Comando::Report, QVariant(), m_conf.get());
        m_grade->reportOk(alheio, m_cliente);
        const uint16_t outroCodigo
            = m_conf->novoComando(Comando::GetRotas, QVariant(), m_grade.get());
        m_grade->reportOk(outroCodigo, m_cliente);
        QVERIFY(nadaMais());
        m_grade->reportOk(anexar.ticket, m_cliente);
        QCOMPARE(pacotes(1).value(0).codigo, int(Comando::GetRelatorio2));
    }

private:
    // The moment, the months before, in the session's zone, as the server's wall clock.
    QString periodoServidor(const QDateTime &utc, int meses) const
    {
        const QDateTime sessao = utc.toTimeZone(m_conf->getTimeZone()).addMonths(meses);
        const QDateTime servidor = QDateTime(sessao.date(), sessao.time(), m_conf->getTimeZone())
                                       .toTimeZone(QTimeZone("America/Sao_Paulo"));
        return servidor.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
};

VELTO_REGISTRAR_TESTE(TesteRespostasGrade)
#include "tst_respostasgrade.moc"
