// Vehicle window: texts of the equipment and of the measured values.
#include "veiculo/formatacaoveiculo.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace {

// The value a digital probe sends when it is not fitted.
constexpr double SONDA_AUSENTE = -125.0;

// The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the
// text comes back untranslated.
QString traduzir(const char *texto)
{
    return QCoreApplication::translate("frmVeiculo", texto);
}

// Both forms start from the same literal, so the grid's plain text and the window's translated one
// cannot drift apart.
QString rotuloSonda(const char *texto, bool traduzido)
{
    return traduzido ? traduzir(texto) : QString::fromLatin1(texto);
}

// Models 1, 8 and 13 share one board; the equipment class tells the product apart.
QString nomePorClasse(uint8_t classe)
{
    switch (classe) {
    case 107:
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "BRAMOLIX LIGHT"));
    case 108:
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "BRAMOLIX LIGHT SAT"));
    case 116:
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "KORVAN CAMINHONEIRO"));
    case 117:
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "KORVAN CAMINHONEIRO VENDAS"));
    // Classes not listed end here, so the models of the shared board always have a name.
    default:
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "QZT"));
    }
}

// Gives the marked literal untranslated, or null for a model without a name; nomeModeloEquipamento
// translates it. Models 1, 8 and 13 are missing because they are named by class before this is
// called.
const char *nomePorModelo(uint8_t modelo)
{
    switch (modelo) {
    case 0:
        return QT_TRANSLATE_NOOP("frmVeiculo", "Carga");
    case 2:
        return QT_TRANSLATE_NOOP("frmVeiculo", "W8027");
    case 3:
        return QT_TRANSLATE_NOOP("frmVeiculo", "DLX");
    case 4:
        return QT_TRANSLATE_NOOP("frmVeiculo", "FRW-270");
    case 5:
        return QT_TRANSLATE_NOOP("frmVeiculo", "FRW-230");
    case 6:
        return QT_TRANSLATE_NOOP("frmVeiculo", "DLX QB");
    case 9:
        return QT_TRANSLATE_NOOP("frmVeiculo", "FRW 250");
    case 10:
        return QT_TRANSLATE_NOOP("frmVeiculo", "V5T");
    case 11:
        return QT_TRANSLATE_NOOP("frmVeiculo", "FRW 250A");
    case 12:
        return QT_TRANSLATE_NOOP("frmVeiculo", "DLX Evolution");
    case 14:
        return QT_TRANSLATE_NOOP("frmVeiculo", "PNQ350");
    case 15:
    case 18:
        return QT_TRANSLATE_NOOP("frmVeiculo", "TraKON");
    case 16:
        return QT_TRANSLATE_NOOP("frmVeiculo", "FRW-230N");
    case 17:
        return QT_TRANSLATE_NOOP("frmVeiculo", "GV 615");
    case 20:
        return QT_TRANSLATE_NOOP("frmVeiculo", "BQX5160");
    case 22:
        return QT_TRANSLATE_NOOP("frmVeiculo", "HZL745");
    case 24:
        return QT_TRANSLATE_NOOP("frmVeiculo", "HZL295");
    default:
        return nullptr;
    }
}

} // namespace

QString nomeModeloEquipamento(uint8_t modelo, uint8_t classe)
{
    if (classe == 106 || classe == 162)
        return traduzir(QT_TRANSLATE_NOOP("frmVeiculo", "CARRETA"));
    // Model 8 with class 107 reads "BRAMOLIX LIGHT", and with class 0 "QZT". Model 7, which has no
    // case, ends below with an empty text.
    if (modelo == 1 || modelo == 8 || modelo == 13)
        return nomePorClasse(classe);
    const char *nome = nomePorModelo(modelo);
    return nome ? traduzir(nome) : QString();
}

QString textoHorimetro(uint32_t minutos)
{
    // 125 minutes leave 5, and (125 - 5) / 60 gives 2: "2 h 5 m". The minutes are not padded.
    const uint32_t resto = minutos % 60u;
    const uint32_t horas = (minutos - resto) / 60u;
    // Built at its size: the grid keeps one for each vehicle, and a text grown by appends is
    // left with room to spare.
    return QString::number(horas) % QLatin1String(" h ") % QString::number(resto)
           % QLatin1String(" m");
}

QString textoTemperaturaDigital(double valor, bool traduzidos)
{
    // Has to come before the range test, since -125 lies below -40 and would read "ERROR". The
    // value has an exact binary form, so the equality holds.
    if (valor == SONDA_AUSENTE)
        return rotuloSonda(QT_TRANSLATE_NOOP("frmVeiculo", "N/A"), traduzidos);
    // The limits themselves are valid: 200 gives "200.00" and 200.01 gives "ERROR".
    if (valor < -40.0 || valor > 200.0)
        return rotuloSonda(QT_TRANSLATE_NOOP("frmVeiculo", "ERROR"), traduzidos);
    return QString::number(valor, 'f', 2);
}

QString textoUmidadeDigital(double valor, bool traduzidos)
{
    if (valor == SONDA_AUSENTE)
        return rotuloSonda(QT_TRANSLATE_NOOP("frmVeiculo", "N/A"), traduzidos);
    // The lower limit is excluded and the upper one is not: 0 gives "ERROR", 0.1 gives "0.1" and
    // 100 gives "100.0". The absent value is below 0, so it is tested first here too.
    if (valor <= 0.0 || valor > 100.0)
        return rotuloSonda(QT_TRANSLATE_NOOP("frmVeiculo", "ERROR"), traduzidos);
    return QString::number(valor, 'f', 1);
}
