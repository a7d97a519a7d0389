/*
 * Runs the upload form from file choice to the bytes that reach a simulated server. The file
 * picker is replaced by a function that returns a fixed path, and the message boxes are answered
 * by responders set up before each click. Two helpers carry most tests: one chooses a file and
 * returns the complaint, the other confirms the upload and returns the packet. Each test starts
 * with a new client, three vehicles and a new form, while the temporary folder is shared by all of
 * them.
 */
#include "suporte/executor.h"

#include "areas/frmcadsequenciapontos.h"
#include "comum/arquivoescolhido.h"
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "sessao/sessaocomloja.h"
#include "suporte/respondedordialogos.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

// The point-sequence upload: the size limits of the file, the questions, and the request with
// the file's bytes after it, against the simulated server.
class TstSequenciaPontos : public QObject, private ClienteSimulado
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<frmCadSequenciaPontos> m_j;

    // Gives the full path, or an empty string if the file cannot be opened. An existing file of
    // that name is overwritten, and the contents are flushed when f goes out of scope, before the
    // caller uses the path.
    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(nome));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(bytes);
        return f.fileName();
    }

    // Chooses the file; returns the text of the box it raised, empty when none.
    QString escolher(const QString &caminho, bool caixa)
    {
        // The path is captured by value because the form keeps this function after the call has
        // returned.
        m_j->setSeletorArquivo([caminho](QWidget *) { return caminho; });
        RespondedorDialogos r;
        // The answer is prepared only when a box is expected.
        if (caixa)
            r.responder(m_j->windowTitle(), u("OK"));
        m_j->tbtnArquivo->click();
        return r.vistos().isEmpty() ? QString() : r.vistos().at(0).texto;
    }

    // Answers the question with "Sim" and the acceptance with "OK", then returns the packet. Any
    // mismatch or timeout gives an empty object, which callers must check, since the QtTest macros
    // cannot be used in a function that returns a value.
    QJsonObject enviar(const QString &pergunta)
    {
        // Keeps the search below to packets of this upload; a test that sends twice would
        // otherwise find its first one again.
        const int antes = m_servidor->pacotes().size();
        RespondedorDialogos r;
        r.responder(m_j->windowTitle(), u("Sim"));
        r.responder(m_j->windowTitle(), u("OK"));
        m_j->btnEmbarcar->click();
        // With no box seen, value(0) is a default entry, so the comparison fails cleanly instead
        // of reading past the end.
        if (r.vistos().value(0).texto != pergunta) {
            qWarning("%s", qPrintable(r.vistos().value(0).texto));
            return {};
        }
        // The acceptance comes back as a box of its own.
        if (!QTest::qWaitFor([&r] { return r.pendentes() == 0; }, ESPERA_MS))
            return {};
        if (r.vistos().value(1).texto
            != u("Sequência de pontos de referência embarcado com sucesso!"))
            return {};
        return m_servidor->esperarPacote(Comando::EmbarcarSequenciaPontosQzt, antes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Lets lists of this type travel through queued signals, which need the type registered by
        // name.
        qRegisterMetaType<QList<uint32_t>>();
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        conectarCliente();
        m_conf->setPermVisualizacao(PermVisualizacao::JanCadSequenciaPontosRef);
        // One structure is reused for the three vehicles. The model decides which question is
        // asked: 8 gets the ordinary one and 18 the warning that only an upload will take place.
        Equipamento e;
        e.modelo = 8;
        e.placa = u("KBA-0001");
        m_conf->insVeiculo(fabricarVeiculo(11, e));
        e.modelo = 18;
        e.placa = u("TRK-0002");
        m_conf->insVeiculo(fabricarVeiculo(12, e));
        e.modelo = 0;
        e.placa = u("AAA-0003");
        m_conf->insVeiculo(fabricarVeiculo(13, e));
        // Built after the permission and the vehicles are in the configuration it receives.
        m_j = std::make_unique<frmCadSequenciaPontos>(nullptr, m_conf.get());
        ligacoes::pedidos(m_j.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_j.get());
    }

    void cleanup()
    {
        m_j.reset();
        encerrarCliente();
    }

    void semPermissao()
    {
        // Takes back the permission given in init(); the form already exists, so the refusal has
        // to come from showing it.
        m_conf->setPermVisualizacao(0);
        RespondedorDialogos r;
        r.responder(u("Restrição"), u("OK"));
        m_j->show();
        QCOMPARE(r.vistos().value(0).texto, u("Permissão negada!"));
        QVERIFY(!m_j->isVisible());
    }

    void tamanhos()
    {
        m_j->show();
        // 524288 bytes, or 512 * 1024, is the largest size accepted; the next file has one byte
        // more and is refused.
        QCOMPARE(escolher(arquivo(u("max.csv"), QByteArray(524288, 'a')), false), QString());
        QCOMPARE(m_j->ledtArquivo->text(), m_dir.filePath(u("max.csv")));
        QCOMPARE(escolher(arquivo(u("grande.csv"), QByteArray(524289, 'a')), true),
                 u("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!"));
        // The refusal also clears the path left by the file accepted before it.
        QVERIFY(m_j->ledtArquivo->text().isEmpty());
        QCOMPARE(escolher(arquivo(u("vazio.csv"), QByteArray()), true),
                 u("O arquivo selecionado é vazio!"));
        // A folder is no file to read: said so, as for a FIFO or a device.
        QCOMPARE(escolher(m_dir.path(), true), arquivoEscolhido::textoNaoRegular(m_dir.path()));
        QVERIFY(m_j->ledtArquivo->text().isEmpty());
        // A path that does not exist raises no box, unlike the folder above.
        QCOMPARE(escolher(m_dir.filePath(u("nao-existe.csv")), false), QString());

        // Nothing loaded: nothing leaves.
        RespondedorDialogos r;
        r.responder(m_j->windowTitle(), u("OK"));
        // With a vehicle chosen, the missing file alone is what brings up the message.
        m_j->cmbVeiculoEmbarcar->setCurrentIndex(1);
        m_j->btnEmbarcar->click();
        QCOMPARE(r.vistos().value(0).texto,
                 u("Você deve selecionar um arquivo e um veí\u00adculo para embarcar a sequência "
                   "de pontos!"));
    }

    void somenteUpload()
    {
        m_j->show();
        QCOMPARE(m_j->cmbVeiculoEmbarcar->count(), 3);
        QCOMPARE(m_j->cmbVeiculoEmbarcar->itemText(2), u("TRK-0002"));
        QVERIFY(escolher(arquivo(u("max.csv"), QByteArray(524288, 'p')), false).isEmpty());
        // Clicked rather than set, so that handlers of the click run as they would for a user.
        m_j->chbSomenteUpload->click();
        QCOMPARE(m_j->btnEmbarcar->text(), u("&Upload"));
        QVERIFY(m_j->label->isHidden());
        QVERIFY(!m_j->cmbVeiculoEmbarcar->isEnabled());
        const QJsonObject p = enviar(
            u("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?"));
        QVERIFY(!p.isEmpty());
        // The first 27 bytes come before the file: 5 up to the ticket and 22 of fields. Vehicle
        // and layout are zero here, and the size 524288, or 0x80000, is written low byte first as
        // 00 00 08 00.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p).left(27)),
                 comoHexa(hexa("43 DD 00") + le16(uint16_t(p.value("ticket").toInt()))
                          + hexa("03 00 04 00 00 00 00 00 01 04 00 00 00 08 00 02 04 00 00 00 "
                                 "00 00")));
        // Comparing all that is left also shows that nothing follows the file's bytes.
        QCOMPARE(simuladorServidor::bytesDe(p).mid(27), QByteArray(524288, 'p'));
        // Sent, the form is empty again.
        QVERIFY(m_j->ledtArquivo->text().isEmpty());
        QCOMPARE(m_j->btnEmbarcar->text(), u("&Embarcar"));
    }

    void embarcarComLayout()
    {
        m_j->show();
        // The ticket is registered to the form, so this reply is accepted and "Norte" joins the
        // list with id 7.
        m_j->getLayoutsGrupoPontoOk(
            m_conf->novoComando(Comando::GetLayoutsGrupoPonto, QVariant(), m_j.get()), {u("Norte")},
            {7});
        // Owner of the second ticket. That reply must be ignored, so the list stays at two rows
        // and "X" is not added.
        QObject outro;
        m_j->getLayoutsGrupoPontoOk(
            m_conf->novoComando(Comando::GetLayoutsGrupoPonto, QVariant(), &outro), {u("X")}, {9});
        QCOMPARE(m_j->cmbLayoutPontos->count(), 2);
        QVERIFY(escolher(arquivo(u("p.csv"), QByteArray("1;2;3\n")), false).isEmpty());
        m_j->cmbLayoutPontos->setCurrentIndex(1);
        m_j->cmbVeiculoEmbarcar->setCurrentIndex(2);
        QJsonObject p = enviar(u("Tem certeza que deseja realizar o upload destes pontos de "
                                 "referência do arquivo.\nATENÇÃO: Para o veí\u00adculo TRK-0002 "
                                 "NÃO será realizado o embarque, apenas o upload dos pontos. "
                                 "Para realizar o embarque deve ser utilizado o menu \"Layout "
                                 "de Pontos\" "));
        QVERIFY(!p.isEmpty());
        // Skips the first five bytes, which end with the ticket. Vehicle 12 is 0C, the six bytes
        // of "1;2;3\n" give the size 06, and layout 7 follows. The vehicle is sent even though the
        // question says it will get no embark.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p).mid(5)),
                 comoHexa(hexa("03 00 04 00 0C 00 00 00 01 04 00 06 00 00 00 02 04 00 07 00 00 "
                               "00")
                          + "1;2;3\n"));

        // Chosen again because a successful upload empties the form. The layout is not chosen
        // again, so the second packet carries 0 where the first had 7.
        QVERIFY(escolher(arquivo(u("p.csv"), QByteArray("1;2;3\n")), false).isEmpty());
        m_j->cmbVeiculoEmbarcar->setCurrentIndex(1);
        p = enviar(u("Tem certeza que deseja embarcar os pontos de referência do arquivo no "
                     "veí\u00adculo  KBA-0001?"));
        QVERIFY(!p.isEmpty());
        // Covers just the 22 bytes of fields, with vehicle 11 as 0B; the file's contents were
        // compared in the first upload.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(p).mid(5, 22)),
                 comoHexa(hexa("03 00 04 00 0B 00 00 00 01 04 00 06 00 00 00 02 04 00 00 00 00 "
                               "00")));
    }
};

VELTO_REGISTRAR_TESTE(TstSequenciaPontos)
#include "tst_sequenciapontos.moc"
