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
    // The characters of text and attribute values the reader went through: no more than the
    // text holds, as nothing in it is expanded (0 when it was refused before reading).
    qint64 caracteresLidos = 0;
};

// Reads the server's image-list text: anything before the first '<' is skipped (byte-order
// mark, blank lines); missing or malformed values read as empty text or 0. A text that does
// not parse, or declares a document type (where entities are declared), or passes a bound of
// what a list holds (one protocol block, eight levels of nesting, 500 rows) reads as invalid:
// a count of 0 and no rows. A value is cut at 256 characters and a position keeps at most 64
// sensors and 64 outputs.
ListaImagens lerListaImagens(const QString &xml);
