/*
 * Exercises the dialog that edits an acoesEmbarcadas record in place, through the pointer it is
 * given, and the audio preview it offers. Most tests build a record with acoesDeTeste, open the
 * dialog without showing it, operate widgets found by object name, and compare the record after
 * the save or close button is clicked. The preview tests rely on process-wide state that
 * initTestCase prepares and cleanupTestCase undoes: generated files in the data folder, the
 * current directory and the default locale. One test also starts the simulated server, to check
 * the bytes in which a saved record is sent.
 */
#include "comum/acoesembarcadas.h"
#include "comum/comando.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "rotograma/frmitensanaliserotograma.h"
#include "rotograma/previaaudio.h"
#include "suporte/caminhos.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMediaPlaylist>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// A baseline the dialog can represent in full: the speeds are multiples of 5 up to 100, the delay
// fits the spin box, message 12 is in m_entrar and message 7 in m_sair. Tests change just the
// field they are about.
acoesEmbarcadas acoesDeTeste()
{
    acoesEmbarcadas a;
    a.velEntradaSeco = 60;
    a.velEntradaChuva = 40;
    a.velSaidaChuva = 50;
    a.velSaidaSeco = 70;
    a.restaurarPadrao = 0;
    a.tempoAtivacao = 15;
    a.audioEntrada = 12;
    a.audioSaida = 7;
    a.limiteEntradaLigado = 1;
    a.limiteSaidaLigado = 1;
    a.complemento = 1;
    return a;
}

// Builds one field of the request: the id in a byte, the length 4 in two bytes and the value in
// four, both with the low byte first. u32(1, 60) gives 01 04 00 3C 00 00 00.
QByteArray u32(int id, uint32_t v)
{
    QByteArray b(1, char(id));
    b.append(hexa("04 00"));
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

// The preview files as the demo makes them (scripts/audios_demo.py), in one locale.
bool gerarAudiosDemo(const QString &pasta, const QString &locale)
{
    // execute waits for the script and returns its exit code, or a negative number when it can't
    // start or crashes, so comparing with 0 covers these failures too.
    return QProcess::execute(
               QStringLiteral(VELTO_PYTHON),
               {QStringLiteral(VELTO_DIR_FONTES "/scripts/audios_demo.py"), pasta, locale})
           == 0;
}

// The files of the folder 'de' copied into the folder 'para', made for them.
bool copiarArquivos(const QString &de, const QString &para)
{
    if (!QDir().mkpath(para))
        return false;
    // Just the files directly in the folder are copied, not subfolders. QFile::copy does not
    // overwrite, so a name already present in the destination makes the whole copy fail.
    const QStringList nomes = QDir(de).entryList(QDir::Files);
    for (const QString &nome : nomes)
        if (!QFile::copy(de + QLatin1Char('/') + nome, para + QLatin1Char('/') + nome))
            return false;
    // An empty or absent source folder counts as failure; otherwise the tests would run without
    // the planted files and prove nothing about them.
    return !nomes.isEmpty();
}

} // namespace

// The group actions dialog: what it loads, what it saves (and what it leaves as stored), and
// its audio preview from the installation's files, never from the current directory's.
class TesteAcoesGrupo : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    // Two ids share the text "Curva perigosa", so that ordering and selection have to tell them
    // apart by id. Id 0 stands for no message and must not be offered, and 10001 is the phrase
    // used to test a message without preview.
    MapIntStr m_entrar{{0, "Nenhuma"},
                       {7, "Zona escolar"},
                       {12, "Curva perigosa"},
                       {3, "Curva perigosa"},
                       {10001, "Frase do cliente"}};
    // Message 12 is left out on purpose: it is valid on entry but unknown on exit, a case
    // valorForaDaLista uses.
    MapIntStr m_sair{{7, "Zona escolar"}, {9, "Fim do trecho"}};
    // The current directory, where another account planted preview files of its own.
    QTemporaryDir m_dir;
    QString m_diretorioAnterior;
    // The installation's files, in the data folder.
    QString m_audios;
    std::unique_ptr<RespondedorDialogos> m_respondedor;

    // Finds a descendant by both type and object name, so the strings passed by the tests must
    // match the names the dialog gives its widgets. The result is null when nothing matches.
    template <typename T>
    static T *filho(QWidget *janela, const char *nome)
    {
        return janela->findChild<T *>(QLatin1String(nome));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_audios = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                   + QStringLiteral("/audios");
        QVERIFY(gerarAudiosDemo(m_audios, QStringLiteral("pt_BR")));
        // The same files, copied: the demo's files spoken twice took seconds a run.
        QVERIFY(copiarArquivos(m_audios + QStringLiteral("/pt_BR"),
                               m_dir.filePath(QStringLiteral("audios/pt_BR"))));
        // The directory is saved before the change, so that cleanupTestCase can leave m_dir before
        // its destructor deletes it.
        m_diretorioAnterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Matches the locale the files were generated in: the preview paths expected below go
        // through a pt_BR folder.
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_diretorioAnterior);
        QLocale::setDefault(QLocale::c());
        QDir(m_audios).removeRecursively();
    }

    // A new responder for each test means that vistos() starts empty, which the counts of messages
    // seen rely on.
    void init() { m_respondedor = std::make_unique<RespondedorDialogos>(); }
    void cleanup() { m_respondedor.reset(); }

    void listasDoFormulario()
    {
        acoesEmbarcadas a = acoesDeTeste();
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("Serra"), &a, &m_entrar,
                                         &m_sair);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Itens de Análise Grupo Serra"));
        auto *seco = filho<QComboBox>(&dialogo, "cbVelEntradaSeco");
        // Speeds run downwards from 100 to 5 in steps of 5, which makes 20 items: 100 - 19 * 5 = 5
        // at index 19.
        QCOMPARE(seco->count(), 20);
        QCOMPARE(seco->itemText(0), QStringLiteral("100"));
        QCOMPARE(seco->itemData(19).toInt(), 5);
        QCOMPARE(seco->currentText(), QStringLiteral("60"));
        auto *entrar = filho<QComboBox>(&dialogo, "cbAudioEntrar");
        QStringList textos;
        QList<uint32_t> ids;
        for (int i = 0; i < entrar->count(); ++i) {
            textos << entrar->itemText(i);
            ids << entrar->itemData(i).toUInt();
        }
        // Items are sorted by text, and equal texts by id, so 3 comes before 12. The entry with id
        // 0, "Nenhuma", is absent.
        QCOMPARE(textos, (QStringList{"Curva perigosa", "Curva perigosa", "Frase do cliente",
                                      "Zona escolar"}));
        QCOMPARE(ids, (QList<uint32_t>{3, 12, 10001, 7}));
        // The stored message is selected by id. A search by its text would stop at the first
        // "Curva perigosa", which is 3.
        QCOMPARE(entrar->currentData().toUInt(), 12u);
    }

    // Opening and saving without a touch writes back what was stored: a delay beyond the spin
    // box's range is shown and saved as 60, a speed of 0 shows no item and is saved as 0.
    void salvarSemMudarNada()
    {
        acoesEmbarcadas a = acoesDeTeste();
        a.velEntradaChuva = 0;
        a.tempoAtivacao = 90;
        a.audioSaida = 0;
        a.limiteSaidaLigado = 0;
        a.restaurarPadrao = 1;
        // Copied before the dialog receives the record, with the delay as the one expected
        // difference, so that the memcmp at the end also catches a change in a field no widget
        // check mentions.
        acoesEmbarcadas esperado = a;
        esperado.tempoAtivacao = 60;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        QCOMPARE(filho<QSpinBox>(&dialogo, "sbTempoAtivar")->value(), 60);
        QVERIFY(!filho<QGroupBox>(&dialogo, "gbLimiteVelocidadeSaida")->isChecked());
        QVERIFY(!filho<QGroupBox>(&dialogo, "gbAudioTrechoSaida")->isChecked());
        // Nothing disables this list directly: a checkable QGroupBox disables its children while
        // unchecked, and limiteSaidaLigado is 0.
        QVERIFY(!filho<QComboBox>(&dialogo, "cbVelSaidaSeco")->isEnabled());
        QCOMPARE(filho<QComboBox>(&dialogo, "cbVelEntradaChuva")->currentIndex(), -1);
        QVERIFY(filho<QGroupBox>(&dialogo, "gbAudioTrechoEntrada")->isChecked());
        // The dialog is never shown, so isVisible() would be false in either case. isVisibleTo
        // tells whether the label would appear along with the dialog.
        QVERIFY(!filho<QLabel>(&dialogo, "lblNaoOferecidos")->isVisibleTo(&dialogo));
        filho<QPushButton>(&dialogo, "btnSalvar")->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(std::memcmp(&a, &esperado, sizeof a), 0);
    }

    void valorForaDaLista_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<uint32_t>("valor");
        // 63 and 33 fall between the steps of 5, 120 lies above the highest speed, 999 is in
        // neither message map, and 12 exists just among the entry messages.
        QTest::newRow("velocidade de entrada no seco") << "cbVelEntradaSeco" << 63u;
        QTest::newRow("velocidade de saída com chuva") << "cbVelSaidaChuva" << 33u;
        QTest::newRow("velocidade acima da lista") << "cbVelSaidaSeco" << 120u;
        QTest::newRow("mensagem de entrada") << "cbAudioEntrar" << 999u;
        QTest::newRow("mensagem de saída") << "cbAudioSair" << 12u;
    }

    // A speed or message that no list item carries is saved as stored (before, as 0), shown
    // marked and the operator told; one picked instead is saved as picked.
    void valorForaDaLista()
    {
        QFETCH(QString, lista);
        QFETCH(uint32_t, valor);
        // Maps each list's object name to the field it edits, so one test body serves speeds and
        // messages alike. A new data row needs its list here too: value() returns a null member
        // pointer for an unknown name, which must not be dereferenced.
        const QHash<QString, uint32_t acoesEmbarcadas::*> campos{
            {QStringLiteral("cbVelEntradaSeco"), &acoesEmbarcadas::velEntradaSeco},
            {QStringLiteral("cbVelSaidaChuva"), &acoesEmbarcadas::velSaidaChuva},
            {QStringLiteral("cbVelSaidaSeco"), &acoesEmbarcadas::velSaidaSeco},
            {QStringLiteral("cbAudioEntrar"), &acoesEmbarcadas::audioEntrada},
            {QStringLiteral("cbAudioSair"), &acoesEmbarcadas::audioSaida}};
        acoesEmbarcadas a = acoesDeTeste();
        a.*campos.value(lista) = valor;
        const acoesEmbarcadas antes = a;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        auto *caixa = dialogo.findChild<QComboBox *>(lista);
        QCOMPARE(caixa->currentText(),
                 QStringLiteral("%1 (não oferecido aqui: mantido como está)").arg(valor));
        QVERIFY(filho<QLabel>(&dialogo, "lblNaoOferecidos")->isVisibleTo(&dialogo));
        filho<QPushButton>(&dialogo, "btnSalvar")->click();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(std::memcmp(&a, &antes, sizeof a), 0);

        // A second dialog opens on the same record, which still holds the value outside the list,
        // to show that picking an item replaces it.
        frmItensAnaliseRotograma outro(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                       &m_sair);
        auto *escolha = outro.findChild<QComboBox *>(lista);
        escolha->setCurrentIndex(1);
        filho<QPushButton>(&outro, "btnSalvar")->click();
        // The expected value is read from the item picked, not written as a constant, because the
        // lists hold different speeds and messages.
        QCOMPARE(a.*campos.value(lista), escolha->itemData(1).toUInt());
    }

    // What the operator changes is what is saved; the road-direction flag is not the dialog's.
    void salvarMudancas()
    {
        acoesEmbarcadas a = acoesDeTeste();
        a.tempoAtivacao = 90;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        filho<QSpinBox>(&dialogo, "sbTempoAtivar")->setValue(30);
        filho<QComboBox>(&dialogo, "cbVelSaidaSeco")->setCurrentText(QStringLiteral("20"));
        // Unticking the two group boxes has different effects, checked below. For audio, the
        // message id itself becomes 0; for the speed limit, just limiteEntradaLigado becomes 0 and
        // the stored speed of 60 stays.
        filho<QGroupBox>(&dialogo, "gbAudioTrechoEntrada")->setChecked(false);
        filho<QGroupBox>(&dialogo, "gbLimiteVelocidadeEntrada")->setChecked(false);
        filho<QCheckBox>(&dialogo, "cbRestaurarConfPadrao")->setChecked(true);
        filho<QPushButton>(&dialogo, "btnSalvar")->click();
        QCOMPARE(a.tempoAtivacao, 30u);
        QCOMPARE(a.velSaidaSeco, 20u);
        QCOMPARE(a.audioEntrada, 0u);
        QCOMPARE(a.limiteEntradaLigado, 0u);
        QCOMPARE(a.velEntradaSeco, 60u);
        QCOMPARE(int(a.restaurarPadrao), 1);
        QCOMPARE(a.complemento, 1u);
    }

    void cancelarNaoMuda()
    {
        acoesEmbarcadas a = acoesDeTeste();
        const acoesEmbarcadas antes = a;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        // Changes a value first, since closing an untouched dialog would not show that edits are
        // discarded.
        filho<QSpinBox>(&dialogo, "sbTempoAtivar")->setValue(3);
        filho<QPushButton>(&dialogo, "btnFechar")->click();
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        QCOMPARE(std::memcmp(&a, &antes, sizeof a), 0);
    }

    void caixaDeAudioEscolheAPrimeira()
    {
        acoesEmbarcadas a = acoesDeTeste();
        a.audioEntrada = 0;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        auto *caixa = filho<QGroupBox>(&dialogo, "gbAudioTrechoEntrada");
        QVERIFY(!caixa->isChecked());
        QCOMPARE(filho<QComboBox>(&dialogo, "cbAudioEntrar")->currentIndex(), -1);
        caixa->setChecked(true);
        // Ticking the box with no message selected picks the first item in the sorted list, id 3,
        // so a ticked box does not stay without a message.
        QCOMPARE(filho<QComboBox>(&dialogo, "cbAudioEntrar")->currentData().toUInt(), 3u);
    }

    // The saved record goes out in the order the server reads it.
    void pedidoDasAcoes()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        acoesEmbarcadas a = acoesDeTeste();
        a.restaurarPadrao = 1;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        filho<QPushButton>(&dialogo, "btnSalvar")->click();
        // Packets received while connecting are already in the list, so the request is the one at
        // this index once the count has grown.
        const int antes = m_servidor->pacotes().size();
        m_cliente->setAcoesRotograma(&dialogo, 1, a);
        QVERIFY(m_servidor->esperarPacotes(antes + 1));
        const QJsonObject pacote = m_servidor->pacotes().at(antes);
        QCOMPARE(pacote.value("codigo").toInt(), int(Comando::SetAcoesRotograma));
        // The comparison leaves out the packet's first five bytes. What follows is 0B, the number
        // of fields (ids 0 to 0A, eleven in all), then the fields in ascending id. Field 0 carries
        // the 1 passed to setAcoesRotograma, and the last one, restaurarPadrao, has length 1
        // instead of 4.
        QCOMPARE(comoHexa(simuladorServidor::bytesDe(pacote).mid(5)),
                 comoHexa(hexa("0B") + u32(0, 1) + u32(1, 60) + u32(2, 40) + u32(3, 15) + u32(4, 12)
                          + u32(5, 1) + u32(6, 70) + u32(7, 50) + u32(8, 7) + u32(9, 1)
                          + hexa("0A 01 00 01")));
        encerrarCliente();
        encerrarServidor();
    }

    void arquivosDaPrevia()
    {
        QCOMPARE(PreviaAudio::pastaAudios(), m_audios);
        const QString base = m_audios + QStringLiteral("/pt_BR/");
        // The message comes before the speed, and a zero leaves its file out: (0, 80) gives just
        // v_80.mp3 and (0, 0) an empty list.
        QCOMPARE(PreviaAudio::montarListaAudios(12, 60),
                 (QStringList{base + "12.mp3", base + "v_60.mp3"}));
        QCOMPARE(PreviaAudio::montarListaAudios(0, 80), QStringList{base + "v_80.mp3"});
        QCOMPARE(PreviaAudio::montarListaAudios(0, 0), QStringList());
    }

    // Message 3 then 60 km/h, from the demo's files in the current directory; the buttons
    // wait for the end.
    void previaTocaMensagemEVelocidade()
    {
        acoesEmbarcadas a = acoesDeTeste();
        a.audioEntrada = 3;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        auto *botao = filho<QPushButton>(&dialogo, "btnReproduzirEntrarSeco");
        bool desabilitadoTocando = false;
        bool tocou = false;
        // Connected before the click, since playback may start and change state during it. The
        // button is sampled inside the handler because by the time the test looks again the
        // playback could be over.
        connect(dialogo.previa(), &PreviaAudio::estadoMudou, &dialogo,
                [&](QMediaPlayer::State estado) {
                    if (estado == QMediaPlayer::PlayingState) {
                        tocou = true;
                        desabilitadoTocando = !botao->isEnabled();
                    }
                });
        botao->click();
        QMediaPlayer *player = dialogo.previa()->player();
        QVERIFY(player);
        // The expected files are those of the data folder, although the current directory holds
        // copies under the same relative path. Both sides are made canonical so that symbolic
        // links don't matter, and canonicalFilePath is empty for a missing file, so the comparison
        // also proves that the file exists.
        const QString base = QDir(m_audios).canonicalPath() + QStringLiteral("/pt_BR/");
        QMediaPlaylist *lista = player->playlist();
        QCOMPARE(lista->mediaCount(), 2);
        QCOMPARE(QFileInfo(lista->media(0).request().url().toLocalFile()).canonicalFilePath(),
                 base + "3.mp3");
        QCOMPARE(QFileInfo(lista->media(1).request().url().toLocalFile()).canonicalFilePath(),
                 base + "v_60.mp3");
        QTRY_VERIFY_WITH_TIMEOUT(tocou, ESPERA_MS);
        QVERIFY(desabilitadoTocando);
        // The buttons are checked after the player has stopped by itself, at the end of the
        // playlist and without an error.
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::StoppedState, ESPERA_MS);
        QCOMPARE(player->error(), QMediaPlayer::NoError);
        QVERIFY(botao->isEnabled());

        // A second preview takes the same player's place.
        filho<QPushButton>(&dialogo, "btnReproduzirEntrarChuva")->click();
        // The same pointer and a single QMediaPlayer child show that repeated previews reuse the
        // player instead of adding one per click.
        QCOMPARE(dialogo.previa()->player(), player);
        QCOMPARE(dialogo.findChildren<QMediaPlayer *>().size(), 1);
        player->stop();
    }

    // A file missing from the installation plays as nothing, with no message; the buttons
    // come back with the player's stop.
    void previaSemArquivo()
    {
        acoesEmbarcadas a = acoesDeTeste();
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        auto *botao = filho<QPushButton>(&dialogo, "btnReproduzirSairSeco");
        botao->click();
        QMediaPlayer *player = dialogo.previa()->player();
        QVERIFY(player);
        // The path is compared as it stands, because a canonical path would be empty for a file
        // that doesn't exist. Message 7 is the first item, ahead of the speed.
        QCOMPARE(player->playlist()->media(0).request().url().toLocalFile(),
                 m_audios + QStringLiteral("/pt_BR/7.mp3"));
        QTRY_COMPARE_WITH_TIMEOUT(player->state(), QMediaPlayer::StoppedState, ESPERA_MS);
        QTRY_VERIFY(botao->isEnabled());
        QVERIFY(m_respondedor->vistos().isEmpty());
    }

    void fraseNaoTemPrevia()
    {
        acoesEmbarcadas a = acoesDeTeste();
        a.audioEntrada = 10001;
        frmItensAnaliseRotograma dialogo(nullptr, nullptr, QStringLiteral("G"), &a, &m_entrar,
                                         &m_sair);
        // The answer is registered before the click, which returns only after the message box has
        // been closed.
        m_respondedor->responder(QStringLiteral("Frase"), QStringLiteral("OK"));
        filho<QPushButton>(&dialogo, "btnReproduzirEntrarSeco")->click();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QVERIFY(m_respondedor->vistos().at(0).texto.startsWith(
            QStringLiteral("A vocalização de frase personalizada")));
        // No player has been created even after the click, so the phrase is turned down before any
        // playback is set up.
        QVERIFY(!dialogo.previa()->player());
    }
};

VELTO_REGISTRAR_TESTE(TesteAcoesGrupo)

#include "tst_acoesgrupo.moc"
