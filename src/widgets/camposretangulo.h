#pragma once

#include <QStringList>

class QLineEdit;
class QWidget;

// The typed fields of a rectangle the map draws, as the QZT-area and reference-point editors
// take them: its name and its centre in degrees, minutes and seconds. Only what the operator
// types is guarded; text set by the program is taken as it is.
namespace camposRetangulo {

struct Campos
{
    QLineEdit *nome = nullptr;
    QLineEdit *latGraus = nullptr;
    QLineEdit *latMinutos = nullptr;
    QLineEdit *latSegundos = nullptr;
    QLineEdit *longGraus = nullptr;
    QLineEdit *longMinutos = nullptr;
    QLineEdit *longSegundos = nullptr;
};

// The fields of an editor's form, which names them ledtNome, ledtLatCentralGrau,
// ledtLatCentralMinuto, ledtLatCentralSegundo and the same for the longitude.
Campos doFormulario(const QWidget *editor);

// The name in unaccented letters, digits, blanks and ! ? * . ( ) - _; minutes from 0 to 59
// and seconds from 0 to 59.99, a number past them refused while typing; the latitude degrees
// guarded within -90 and 90, the longitude degrees within -180 and 180; each field at least as
// wide as the longest value it takes.
void instalarRegras(const Campos &campos);

// The centre a new rectangle starts from: "-00" degrees, "00" minutes and "0.00" seconds.
void limparCentro(const Campos &campos);
// Degree, minute and second of the latitude, then of the longitude, as typed.
QStringList centro(const Campos &campos);

// On each edit by the operator: an integer past the bounds becomes the bound; any other text
// is cleared unless it is empty or, trimmed, a lone "-" (where a negative value starts).
void guardarGraus(QLineEdit *campo, int minimo, int maximo);

} // namespace camposRetangulo
