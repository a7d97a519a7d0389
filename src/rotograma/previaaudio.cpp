/*
 * Finds the installed audio files for a message and a speed and plays them in sequence. A window
 * fills its list with preencherMensagens, passes the chosen id and speed to montarListaAudios, and
 * gives the resulting paths to reproduzirAudios, which reuses a single player.
 */
#include "rotograma/previaaudio.h"

#include "sessao/tradutor.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaContent>
#include <QMediaPlaylist>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

PreviaAudio::PreviaAudio(QObject *parent)
    : QObject(parent)
{}

QString PreviaAudio::pastaAudios()
{
    const QString aoLado = QCoreApplication::applicationDirPath() + QStringLiteral("/audios");
    // isDir() also refuses a plain file named "audios", so the search then goes on to the data
    // folders.
    if (QFileInfo(aoLado).isDir())
        return aoLado;
    const QString dados = QStandardPaths::locate(
        QStandardPaths::AppDataLocation, QStringLiteral("audios"), QStandardPaths::LocateDirectory);
    return dados.isEmpty() ? aoLado : dados;
}

// The list's order is the playing order: message 12 with speed 80 gives 12.mp3, then v_80.mp3.
// Existence is not checked here.
QStringList PreviaAudio::montarListaAudios(uint32_t mensagem, uint32_t velocidade)
{
    const QString pasta = Tradutor::normalizarLocale(QLocale(QLocale().name())).name();
    const QString base = pastaAudios();
    QStringList arquivos;
    if (mensagem != 0)
        arquivos << QStringLiteral("%1/%2/%3.mp3").arg(base, pasta).arg(mensagem);
    if (velocidade != 0)
        arquivos << QStringLiteral("%1/%2/v_%3.mp3").arg(base, pasta).arg(velocidade);
    return arquivos;
}

void PreviaAudio::preencherMensagens(QComboBox *lista, const MapIntStr *mensagens)
{
    lista->clear();
    if (!mensagens)
        return;
    QList<QPair<QString, uint32_t>> ordenadas;
    for (auto it = mensagens->constBegin(); it != mensagens->constEnd(); ++it)
        if (it.key() != 0)
            ordenadas.append({it.value(), it.key()});
    QCollator collator;
    // The sort must be stable: messages whose texts compare equal keep the order the map gave
    // them.
    std::stable_sort(ordenadas.begin(), ordenadas.end(), [&collator](const auto &a, const auto &b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto &m : qAsConst(ordenadas))
        lista->addItem(m.first, m.second);
}

void PreviaAudio::reproduzirAudios(const QStringList &arquivos)
{
    if (arquivos.isEmpty())
        return;
    // A file missing from the installation plays as nothing, without a word: the buttons
    // follow the player's state.
    if (!m_player) {
        // The player is created at the first non-empty request, so player() is null until then. It
        // belongs to this object and the playlist to the player.
        m_player = new QMediaPlayer(this);
        m_playlist = new QMediaPlaylist(m_player);
        m_playlist->setPlaybackMode(QMediaPlaylist::Sequential);
        m_player->setPlaylist(m_playlist);
        connect(m_player, &QMediaPlayer::stateChanged, this, &PreviaAudio::estadoMudou);
    }
    // Stopping a running preview emits estadoMudou before m_arquivos changes, so a directly
    // connected listener still reads the old list at that moment.
    m_player->stop();
    m_playlist->clear();
    for (const QString &arquivo : arquivos)
        m_playlist->addMedia(QMediaContent(QUrl::fromLocalFile(arquivo)));
    // Nothing clears this list when playing ends: arquivosTocando() keeps giving the last one
    // requested.
    m_arquivos = arquivos;
    m_playlist->setCurrentIndex(0);
    m_player->setVolume(100);
    m_player->play();
}

#include "moc_previaaudio.cpp"
