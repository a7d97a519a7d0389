#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One position of the camera-image list as the server describes it.
struct PosicaoImagem
{
    QString nome; // date and time as the operator reads it, dd/MM/yyyy hh:mm:ss
    uint32_t id = 0;
    uint8_t imagemOk = 0;
    uint8_t resolucao = 0;
    uint8_t camera = 0;
    QStringList entradas;
    QStringList saidas;
    // date, ignition, speed, state, city, point id, distance, bearing
    QStringList dadosPosicao;
};

// What the image list holds. The rows come from the "linha" elements; the count only says
// whether there is anything to show.
struct ListaImagens
{
    enum Situacao { Vazia, Lida, SemLinhas };
    Situacao situacao = Vazia;
    bool xmlInvalido = false;
    int totalRegistros = 0;
    QList<PosicaoImagem> linhas;
};

// Reads the server's image-list text: anything before the first '<' is skipped (byte-order
// mark, blank lines); missing or malformed values read as empty text or 0.
ListaImagens lerListaImagens(const QString &xml);
