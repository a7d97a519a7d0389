/*
 * Drives the report window through a client connected to a simulated server. init links the
 * window's requests to the client and the answers back to the window; the test works the widgets,
 * waits with a timeout for the result to show, and then compares the bytes of the packets the
 * server recorded. The steps share the server's state, so their order matters: two pictures are
 * taken first, the search lists them, and the capture at the end gets the next id.
 */
#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "relatorios/frmrelatorioimagens.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/simuladorservidor.h"

#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace tst_relatorioimagenssimulado {

namespace {

constexpr uint32_t VEICULO = 5;

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The camera-image report against the simulated server: each request checked on the wire.
class TesteRelatorioImagensSimulado : public QObject, private ClienteSimulado
{
    Q_OBJECT

private slots:
    // The window and its links come after the connection, as they use m_conf, m_cliente and
    // m_comandos, which the base class holds.
    void init()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        m_janela = std::make_unique<frmRelatorioImagens>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_janela.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    // Undoes init backwards, so the window is gone before the client its signals are linked to.
    void cleanup()
    {
        m_respondedor.reset();
        m_janela.reset();
        encerrarCliente();
        encerrarServidor();
    }

    void buscaImagemECaptura()
    {
        // Two pictures taken before the search.
        QSignalSpy tiradas(m_comandos.get(), &comandos::requisistarImagemOk);
        for (int i = 0; i < 2; ++i)
            m_cliente->requisitarImagem(nullptr, VEICULO, 0, 1, 1, 1, 2, 1);
        // The search below has to find both pictures, so it waits for both answers. With the
        // position that has no picture they make the three rows expected.
        QTRY_COMPARE_WITH_TIMEOUT(tiradas.count(), 2, ESPERA_MS);

        m_janela->setInformacoes(VEICULO);
        m_janela->show();
        const QDateTime inicio(QDate(2024, 3, 5), QTime(8, 0));
        m_janela->findChild<QDateTimeEdit *>(QStringLiteral("dtedtInicio"))->setDateTime(inicio);
        // An end one day ahead keeps the pictures just taken inside the period.
        m_janela->findChild<QDateTimeEdit *>(QStringLiteral("dtedtFim"))
            ->setDateTime(QDateTime::currentDateTime().addDays(1));
        m_janela->findChild<QSpinBox *>(QStringLiteral("spbQtde"))->setValue(10);
        // Marks how many packets are recorded so far. pacotesDe looks from there on, so value(0)
        // is the first such packet this step caused.
        int antes = m_servidor->pacotes().size();
        m_respondedor->responder(u("Busca de Imagens"), QStringLiteral("&Sim"));
        botao("btnBuscar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(tabela()->rowCount(), 3, ESPERA_MS);
        const QJsonObject lista = pacotesDe(Comando::GetListaPosImagem, antes).value(0);
        // The end depends on the clock, so the expected bytes take it from the widget.
        const QByteArray fim = m_janela->findChild<QDateTimeEdit *>(QStringLiteral("dtedtFim"))
                                   ->dateTime()
                                   .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                   .toLatin1();
        // After the header comes the number of fields, then for each its index, a two-byte length
        // with the low byte first, and the value. Here there are 4: the vehicle 5 in four bytes,
        // the two dates with length 13 in hex, the 19 characters of 2024-03-05 08:00:00, and the
        // quantity 10 as 0A.
        QCOMPARE(simuladorServidor::bytesDe(lista),
                 cabecalhoDe(Comando::GetListaPosImagem, lista) + hexa("04 00 04 00 05 00 00 00")
                     + hexa("01 13 00") + QByteArray("2024-03-05 08:00:00") + hexa("02 13 00") + fim
                     + hexa("03 04 00 0A 00 00 00"));

        // Row 0's point name is asked for (112), then the panel is built with it.
        QTRY_VERIFY_WITH_TIMEOUT(informacao().contains(QStringLiteral("1.23 km NE de")), ESPERA_MS);
        const QJsonObject ponto = pacotesDe(Comando::GetPontoReferencia, antes).value(0);
        QCOMPARE(simuladorServidor::bytesDe(ponto),
                 cabecalhoDe(Comando::GetPontoReferencia, ponto) + hexa("01 00 04 00 03 00 00 00"));

        // Row 1's picture (144 with its id) arrives and shows.
        antes = m_servidor->pacotes().size();
        // antes was moved up first, as value(0) could otherwise be a picture request made for row
        // 0.
        tabela()->setCurrentCell(1, 0);
        QTRY_VERIFY_WITH_TIMEOUT(temImagem(), ESPERA_MS);
        const QJsonObject imagem = pacotesDe(Comando::GetUltimaImagem, antes).value(0);
        QCOMPARE(simuladorServidor::bytesDe(imagem),
                 cabecalhoDe(Comando::GetUltimaImagem, imagem)
                     + hexa("02 00 04 00 05 00 00 00 01 04 00 02 00 00 00"));
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("linha1.png"));
        m_janela->setEscolhaArquivo(
            [&arquivo](const QString &, const QString &, const QString &) { return arquivo; });
        botao("btnSalvarRecuperar")->click();
        QVERIFY(!QImage(arquivo, "PNG").isNull());

        // The position without a picture asks the vehicle for one (145 with 1, 1, 1, 5, 1);
        // the server takes it at once and the new picture is fetched by the answer's id.
        antes = m_servidor->pacotes().size();
        tabela()->setCurrentCell(2, 0);
        QCOMPARE(botao("btnSalvarRecuperar")->text(), QStringLiteral("Requisitar Imagem"));
        m_respondedor->responder(u("Busca de Imagens"), QStringLiteral("&Sim"));
        botao("btnSalvarRecuperar")->click();
        // Row 2 shows a text in the label, which drops row 1's picture, so this wait ends with the
        // new one.
        QTRY_VERIFY_WITH_TIMEOUT(temImagem(), ESPERA_MS);
        const QJsonObject captura = pacotesDe(Comando::RequisitarImagem, antes).value(0);
        // Field 1, the picture id, goes out as 0 for this position; the five one-byte fields after
        // it are the 1, 1, 1, 5, 1.
        QCOMPARE(simuladorServidor::bytesDe(captura),
                 cabecalhoDe(Comando::RequisitarImagem, captura)
                     + hexa("07 00 04 00 05 00 00 00 01 04 00 00 00 00 00 02 01 00 01 03 01 00 "
                            "01 04 01 00 01 05 01 00 05 06 01 00 01"));
        // Looked for from the same mark as the capture, which leaves out row 1's earlier request.
        // The id 3 follows the two pictures taken at the start.
        const QJsonObject nova = pacotesDe(Comando::GetUltimaImagem, antes).value(0);
        QCOMPARE(simuladorServidor::bytesDe(nova),
                 cabecalhoDe(Comando::GetUltimaImagem, nova)
                     + hexa("02 00 04 00 05 00 00 00 01 04 00 03 00 00 00"));
    }

private:
    bool temImagem() const
    {
        return !m_janela->findChild<QLabel *>(QStringLiteral("lblImagem"))
                    ->pixmap(Qt::ReturnByValue)
                    .isNull();
    }

    QPushButton *botao(const char *nome) const
    {
        return m_janela->findChild<QPushButton *>(QLatin1String(nome));
    }
    QTableWidget *tabela() const
    {
        return m_janela->findChild<QTableWidget *>(QStringLiteral("tblwArquivos"));
    }
    QString informacao() const
    {
        return m_janela->findChild<QTextEdit *>(QStringLiteral("tedtInformacao"))->toPlainText();
    }

    std::unique_ptr<frmRelatorioImagens> m_janela;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

VELTO_REGISTRAR_TESTE(TesteRelatorioImagensSimulado)

} // namespace tst_relatorioimagenssimulado

#include "tst_relatorioimagenssimulado.moc"
