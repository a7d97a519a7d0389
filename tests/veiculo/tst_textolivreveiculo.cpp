/*
 * Types, pastes and sends free text in the vehicle window, then checks the editor, the counter,
 * the notifications and the bytes that arrive at the other end of a loopback connection. Each test
 * starts with abrir, which registers a vehicle whose keyboard code sets the text limits and
 * connects the window to the client. From there enviar takes the text from the button through the
 * window's signal to the socket, where it is compared with pedidoTexto. After each test the window
 * is destroyed before the client is shut down.
 */
#include "suporte/executor.h"

#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "sessao/sessaocomloja.h"
#include "suporte/gravadornotificacoes.h"
#include "veiculo/frmveiculo.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

// Also appears in the expected request as the bytes 09 00 00 00, so changing it means changing
// pedidoTexto.
constexpr uint32_t VEICULO = 9;
const QString PLACA = QStringLiteral("TXT-0009");

} // namespace

// The free text to the driver terminal: the limits of the vehicle's terminal while typing,
// and the bytes that leave for the server; the panic-test state of the vehicle shown.
class TstTextoLivreVeiculo : public QObject, public ClienteLoopback
{
    Q_OBJECT

    std::unique_ptr<frmVeiculo> m_janela;
    // Belongs to the window and is valid only until m_janela is reset; abrir looks it up again for
    // each test.
    QTextEdit *m_editor = nullptr;

    // The keyboard code picks the rules: 224 breaks lines at 40 characters and allows 23 of them,
    // 202 accepts at least 200 characters, and 0 stops at 125.
    void abrir(uint8_t teclado)
    {
        iniciarCliente();
        Equipamento e;
        e.serial1 = teclado;
        e.placa = PLACA;
        // The vehicle goes into the store first, because the window is given only its id.
        m_conf->insVeiculo(fabricarVeiculo(VEICULO, e));
        m_janela = std::make_unique<frmVeiculo>(nullptr, m_conf.get());
        m_janela->mostrarVeiculo(VEICULO, {}, true);
        m_editor = m_janela->findChild<QTextEdit *>(QStringLiteral("txtTextoLivre"));
        QVERIFY(m_editor);
        // This connection carries the text from the window to the client, which writes it to the
        // socket.
        connect(m_janela.get(), &frmVeiculo::textoLivreTeclado, m_cliente.data(),
                &tcpClient::textoLivreTeclado);
    }

    QString contador() const
    {
        return m_janela->findChild<QLabel *>(QStringLiteral("lblCaracteres"))->text();
    }

    void enviar()
    {
        m_janela->findChild<QPushButton *>(QStringLiteral("btnEnviarTextoLivre"))->click();
    }

    // Request 11 as it must reach the server: the vehicle, then the text's bytes.
    QByteArray pedidoTexto(uint16_t ticket, const QByteArray &texto) const
    {
        QByteArray esperado = hexa("43 0B 00");
        // Ticket and length are both sent low byte first: a ticket of 258 becomes 02 01, and a
        // text of 10 bytes has the length 0A 00.
        esperado += char(ticket & 0xFF);
        esperado += char(ticket >> 8);
        esperado += hexa("02 00 04 00 09 00 00 00 01");
        esperado += char(texto.size() & 0xFF);
        esperado += char(texto.size() >> 8);
        return esperado + texto;
    }

private slots:
    void cleanup()
    {
        // The window was given a plain pointer to the store, so it is destroyed while the client
        // side is still up.
        m_janela.reset();
        encerrarCliente();
    }

    // The 41st character of a line moves to a new line with the cursor after it; what the
    // operator typed stays text, tags included.
    void quebraDeLinha()
    {
        abrir(224);
        // Three characters of tag and 37 of x fill the line to exactly 40, the longest that stays
        // unbroken.
        const QString linha = QStringLiteral("<b>") + QString(37, QLatin1Char('x'));
        QTest::keyClicks(m_editor, linha);
        QCOMPARE(m_editor->toPlainText(), linha);
        QTest::keyClicks(m_editor, QStringLiteral("y"));
        QCOMPARE(m_editor->toPlainText(), linha + QStringLiteral("\ny"));
        // 40 characters, the inserted break and the y put the cursor at 42. The counter includes
        // the break as well.
        QCOMPARE(m_editor->textCursor().position(), 42);
        QCOMPARE(contador(), QStringLiteral("Caracteres: 42"));

        // A pasted line of 85 characters is cut every 40.
        m_editor->clear();
        m_editor->setPlainText(QString(85, QLatin1Char('z')));
        const QStringList linhas = m_editor->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas.at(0).size(), 40);
        QCOMPARE(linhas.at(1).size(), 40);
        QCOMPARE(linhas.at(2).size(), 5);
    }

    void maisDe23Linhas()
    {
        abrir(224);
        GravadorNotificacoes gravador;
        // This accepted text is the one that must return when the next is refused.
        m_editor->setPlainText(QStringLiteral("a\nb"));
        QCOMPARE(contador(), QStringLiteral("Caracteres: 3"));
        QStringList linhas;
        for (int i = 0; i < 24; ++i)
            linhas << QStringLiteral("l");
        m_editor->setPlainText(linhas.join(QLatin1Char('\n')));
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, QStringLiteral("Erro de preenchimento"));
        QCOMPARE(gravador.vistas().at(0).texto,
                 QString::fromUtf8("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela "
                                   "esta com 24.\nTente novamente!"));
        // The count of 3 is that of "a\nb": too many lines bring back the previous text whole
        // instead of cutting the new one.
        QCOMPARE(contador(), QStringLiteral("Caracteres: 3"));
    }

    void limiteDeCaracteres()
    {
        abrir(0);
        GravadorNotificacoes gravador;
        const QString cheio(125, QLatin1Char('c'));
        // The limit is inclusive: 125 characters pass without a notification, and the 126th brings
        // one.
        m_editor->setPlainText(cheio);
        QCOMPARE(gravador.quantidade(), 0);
        QCOMPARE(contador(), QStringLiteral("Caracteres: 125"));
        m_editor->setPlainText(cheio + QStringLiteral("d"));
        QCOMPARE(m_editor->toPlainText(), cheio);
        QCOMPARE(gravador.quantidade(), 1);
        QCOMPARE(gravador.vistas().at(0).titulo, PLACA);
        QCOMPARE(gravador.vistas().at(0).texto,
                 QStringLiteral("Limite de 125 caracteres excedido!"));
    }

    // A text kept under a larger limit is cut to the smaller one instead of coming back over it.
    void limiteMenorDeOutroVeiculo()
    {
        abrir(202);
        GravadorNotificacoes gravador;
        // Accepted without a notification under keyboard 202, so these 200 characters become the
        // kept text.
        m_editor->setPlainText(QString(200, QLatin1Char('c')));
        Equipamento outro;
        m_conf->insVeiculo(fabricarVeiculo(VEICULO + 1, outro));
        m_janela->mostrarVeiculo(VEICULO + 1, {}, false);
        // One character over what was kept, now under the second vehicle's limit of 125. The
        // refusal falls back to the kept 200 and cuts them to 125; the single notification counted
        // below comes from this step.
        m_editor->setPlainText(QString(201, QLatin1Char('c')));
        QCOMPARE(m_editor->toPlainText(), QString(125, QLatin1Char('c')));
        QCOMPARE(gravador.quantidade(), 1);
    }

    // Each line end reaches the terminal as byte 01.
    void quebrasNoFio()
    {
        abrir(224);
        m_editor->setPlainText(QString::fromUtf8("Olá\r\nmundo\n"));
        // The next request's ticket equals the number of commands already stored, so it is read
        // before sending adds another.
        const uint16_t ticket = uint16_t(m_conf->quantidadeComandos());
        enviar();
        // The pair \r\n counts as one line end and the á is the single byte E1, so the text takes
        // 3 + 1 + 5 + 1 = 10 bytes.
        const QByteArray esperado = pedidoTexto(ticket, QByteArray("Ol\xE1\x01mundo\x01", 10));
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        QCOMPARE(m_editor->toPlainText(), QString());
        QCOMPARE(contador(), QStringLiteral("Caracteres: 0"));
    }

    void somenteBrancos_data()
    {
        QTest::addColumn<int>("teclado");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("sem teclado") << 0 << false;
        QTest::newRow("teclado 224") << 224 << true;
        QTest::newRow("teclado 202") << 202 << true;
    }

    // Line breaks become a character that is not white space on the terminals that take them.
    void somenteBrancos()
    {
        QFETCH(int, teclado);
        QFETCH(bool, enviado);
        abrir(uint8_t(teclado));
        GravadorNotificacoes gravador;
        // Watching the signal also covers the refused case, where no request arrives to be read.
        QSignalSpy pedidos(m_janela.get(), &frmVeiculo::textoLivreTeclado);
        m_editor->setPlainText(QStringLiteral("  \n "));
        const uint16_t ticket = uint16_t(m_conf->quantidadeComandos());
        enviar();
        // The editor is emptied in both cases, even when the text is refused.
        QCOMPARE(m_editor->toPlainText(), QString());
        QCOMPARE(pedidos.count(), enviado ? 1 : 0);
        if (!enviado) {
            QCOMPARE(gravador.quantidade(), 1);
            QCOMPARE(gravador.vistas().at(0).texto,
                     QStringLiteral("Deve ser digitado um texto para envio!"));
            return;
        }
        const QByteArray esperado = pedidoTexto(ticket, QByteArray("  \x01 ", 4));
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
    }

    // State 1 shows the active picture and state 2 the inactive one, but only for the vehicle on
    // display.
    void panicoTeste()
    {
        abrir(0);
        auto *icone = m_janela->findChild<QLabel *>(QStringLiteral("lblPixmapPanicoTeste"));
        // The pictures are compared as QImage, which compares pixels; QPixmap has no equality
        // operator.
        const QImage ativado = QPixmap(QStringLiteral(":/main/imagens/ativado.png")).toImage();
        const QImage desativado
            = QPixmap(QStringLiteral(":/main/imagens/desativado.png")).toImage();
        m_janela->slot_estadoVeiculoPanicoTeste(VEICULO, 1);
        QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), ativado);
        // State 2 would switch the picture if the vehicle's id were ignored, so an unchanged
        // picture proves that the id is checked.
        m_janela->slot_estadoVeiculoPanicoTeste(VEICULO + 1, 2);
        QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), ativado);
        m_janela->slot_estadoVeiculoPanicoTeste(VEICULO, 2);
        QCOMPARE(icone->pixmap(Qt::ReturnByValue).toImage(), desativado);
    }
};

VELTO_REGISTRAR_TESTE(TstTextoLivreVeiculo)
#include "tst_textolivreveiculo.moc"
