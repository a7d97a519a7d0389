#pragma once

#include "comum/mapintstr.h"

#include <QMediaPlayer>
#include <QObject>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QMediaPlaylist;

// The audio preview of a spoken-guide window: the message chosen, then the spoken speed,
// from the files of the installation. One player per window: a new preview stops the one
// playing and takes its place, so that clicks neither pile players up nor talk over each
// other.
class PreviaAudio : public QObject
{
    Q_OBJECT

public:
    // Ids above this are custom phrases, which only the tablet speaks.
    static constexpr uint32_t MAIOR_AUDIO_PREVIO = 10000;

    explicit PreviaAudio(QObject *parent);

    // The installation's preview files: the "audios" folder beside the program, else the
    // first "audios" of the data folders (the user's own, then the system's); the one beside
    // the program when there is none. Never the current directory's, which may be anyone's.
    static QString pastaAudios();
    // The files of a message and a speed, under pastaAudios(), in the folder of the
    // application's language; 0 leaves its file out.
    static QStringList montarListaAudios(uint32_t mensagem, uint32_t velocidade);

    // Fills a message list: every message but id 0, by text (equal texts by id), the id as
    // the item's data.
    static void preencherMensagens(QComboBox *lista, const MapIntStr *mensagens);

    // Plays the files one after another, once; an empty list changes nothing.
    void reproduzirAudios(const QStringList &arquivos);

    QMediaPlayer *player() const { return m_player; }
    QStringList arquivosTocando() const { return m_arquivos; }

signals:
    void estadoMudou(QMediaPlayer::State estado);

private:
    QMediaPlayer *m_player = nullptr;
    QMediaPlaylist *m_playlist = nullptr;
    QStringList m_arquivos;
};
