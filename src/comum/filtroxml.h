#pragma once

#include <QString>
#include <QStringRef>

// Hands the text of an XML document from outside to a QXmlStreamReader a piece at a time,
// looking at its markup first for what the reader does not bound itself:
// - a declaration ("<!" other than a comment or a CDATA section: a document type, where
//   entities are declared). The reader reports a document type only once it has read it whole,
//   the parameter entities it expands on the way included, and then expands each reference to
//   a general entity afresh: a few kilobytes of entities read as hundreds of megabytes. Such a
//   document is refused before the reader sees any of it.
// - an element of more than MAX_ATRIBUTOS attributes: the reader compares each attribute with
//   every other (100,000 attributes, a megabyte, took 33 s). Refused too.
// - a comment, processing instruction or CDATA section longer than TRECHO characters: one that
//   comes in pieces the reader reads again from its start at each (16 MiB took 7-13 s and six
//   times its size). It is handed on cut into several of TRECHO at most, which say the same.
// - a text longer than TRECHO characters, which the reader holds whole, in two bytes a
//   character, however it comes: an empty comment is put in it every TRECHO characters, so that
//   the reader hands it on a piece at a time, and a reader of the text joins the pieces.
// Line breaks, references and surrogate pairs are never cut, so the reader's lines are the
// file's, and what a reader of the document takes from it is the same.
class FiltroXml
{
public:
    static constexpr int MAX_ATRIBUTOS = 64;
    static constexpr int TRECHO = 64 * 1024;

    enum class Recusa { Nenhuma, Declaracao, Atributos };

    // Appends to 'saida' what the reader is to be given for the next piece of the text; false
    // once the text is refused (then nothing of the piece was appended).
    bool passar(const QStringRef &trecho, QString &saida);
    Recusa recusa() const { return m_recusa; }
    // The line (from 1) where the text was refused.
    qint64 linha() const { return m_linha; }

private:
    enum class Estado {
        Texto,
        Referencia,
        Menor,
        Exclamacao,
        ExclamacaoHifen,
        CDataPrefixo,
        Marcacao,
        Aspas,
        // A comment, an instruction or a CDATA section.
        Secao,
    };

    // What to put before the character about to be passed on, if anything.
    QLatin1String corte();
    // A section that ends at 'fechos' of 'fecho' and a '>', cut by putting 'corte' in it.
    void abrirSecao(char16_t fecho, int fechos, QLatin1String corte);
    bool avancar(QChar c);

    Estado m_estado = Estado::Texto;
    Recusa m_recusa = Recusa::Nenhuma;
    // Characters of the text or section since it began or was last cut.
    int m_contagem = 0;
    // Characters of "[CDATA[" matched.
    int m_prefixo = 0;
    int m_atributos = 0;
    QChar m_aspas;
    char16_t m_fecho = 0;
    int m_fechos = 0;
    // Of the section's closing characters, those seen last in a row.
    int m_vistos = 0;
    QLatin1String m_corte;
    qint64 m_linha = 1;
    // The last character was a carriage return, or the first half of a surrogate pair.
    bool m_retorno = false;
    bool m_alto = false;
};
