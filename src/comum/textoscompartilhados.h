#pragma once

#include <QSet>
#include <QString>

// The texts of one field of a fleet's records (a column of the grid, a place of the map's
// icons), each kept once: a client's name, a town, a model or a state word repeats down a fleet
// of thousands, and a copy of its own in each record cost more memory than the vehicle's values
// themselves. A record holds the field's copy, so that a text is paid for once a field, not
// once a vehicle. A field whose texts keep differing (a date, a coordinate) gains nothing from
// it: once its table is full and most of the texts it saw were new, the table is let go and the
// field is no longer looked up.
class TextosCompartilhados
{
public:
    // Texts a table keeps at most: a country's towns fit, and a full table costs some hundreds
    // of kilobytes, a fraction of what it saves at a large fleet.
    static constexpr int LIMITE = 2048;

    // 'texto' itself, or the equal text this column already keeps.
    QString compartilhar(const QString &texto);
    int quantidade() const { return m_textos.size(); }
    // The column's texts were found to keep differing: nothing is kept or looked up.
    bool desistiu() const { return m_desistiu; }
    // Texts looked up in the table (hashed), since the last limpar.
    int buscas() const { return m_buscas; }
    void limpar();

private:
    QSet<QString> m_textos;
    QString m_ultimo; // the text last kept or found
    int m_buscas = 0;
    int m_repetidos = 0;
    int m_novos = 0;
    bool m_desistiu = false;
};
