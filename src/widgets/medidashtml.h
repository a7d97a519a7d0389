#pragma once

#include "widgets/vocabulariohtml.h"

#include <QString>

// Lengths and fonts of rich text from outside, in pixels: every length turned into pixels with
// the font in force before it is capped, the vertical ones spending the document's height; the
// values of the attributes and style declarations the client keeps.
namespace medidasHtml {

// Attribute values: a picture may be a "data:" URL of a megabyte; anything else is short.
constexpr int IMAGEM_MAXIMA = 1024 * 1024 / 3 * 4 + 256;

// The font a document starts with, in pixels: larger than any desktop's default, so that a
// length in its units is never undercounted.
constexpr int FONTE_BASE = 16;
// Qt measures an 'em' by the font's line height, a little more than its size.
constexpr double LINHA_POR_FONTE = 1.25;

// What a style or an attribute may spend, and the font, white space and line height it leaves
// in force.
struct Contexto
{
    int fonte;     // pixels
    bool preserva; // newlines are kept, and each makes a block
    int *alturaRestante = nullptr;
    // The line height asked ('line-height'): a share of the font's own line, in percent, or
    // pixels; each line is as tall as the larger.
    int proporcaoLinha = 100;
    int linhaFixa = 0;
    // Pixels the blocks' margins, paddings, borders and indents take of a line's width.
    int recuo = 0;
};

// How tall a line is, in pixels, at the font and line height in force.
int alturaLinha(const Contexto &contexto);

// A length in pixels within the largest length and, when vertical, within the height left,
// which it spends.
int limitarPixels(double px, int maximo, int *alturaRestante);

// A style attribute's declarations that the client keeps: known properties with short, plain
// values; lengths in pixels of the font in force, capped, the vertical ones spending the
// document's height; no line that cannot break. The font size comes first: the element's
// other lengths in 'em' are of its own font.
QString estilo(const QString &valor, Contexto *contexto);

// A column or row span as asked, at least 1 and no larger than any table needs.
int extensao(const QString &valor);

// The value the client keeps for an attribute, or empty to drop it.
QString valorPermitido(vocabularioHtml::Valor tipo, const QString &bruto);

// The font inside an element whose own size is relative to its parent's.
int fonteDaMarca(const vocabularioHtml::Marca *marca, int pai);

// The font of a <font size>: 1 to 7, or relative to 3.
int fonteDeTamanho(const QString &valor);

// What Qt's own indent of an element takes of the line's width: a list's, a quotation's.
int recuoDaMarca(const vocabularioHtml::Marca *marca);

} // namespace medidasHtml
