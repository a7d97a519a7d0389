/*
 * Puts input rules on the name and centre fields of a form, and resets or reads the centre. The
 * fields are found by object name and kept in Campos as plain pointers, which the other functions
 * use without a null test, so the form must outlive them. Name, minutes and seconds get
 * validators, which refuse a key before it enters the text; degrees get none here and are
 * corrected after each edit by guardarGraus.
 */
#include "widgets/camposretangulo.h"

#include "widgets/larguratexto.h"
#include "widgets/textopermitido.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int LIMITE_LATITUDE = 90;
constexpr int LIMITE_LONGITUDE = 180;

// Whole minutes: a number past the range is refused outright, not left as unfinished input
// that the field would keep.
class ValidadorMinutos : public QIntValidator
{
public:
    explicit ValidadorMinutos(QObject *pai)
        : QIntValidator(0, 59, pai)
    {}

    State validate(QString &texto, int &pos) const override
    {
        const State estado = QIntValidator::validate(texto, pos);
        bool numero = false;
        const int valor = texto.toInt(&numero);
        // "75" has as many digits as 59, so the base class can leave it Intermediate; being a
        // number above 59, it turns Invalid here. An empty text is no number and keeps the base
        // class's answer, so the field can still be emptied.
        return estado == Intermediate && numero && (valor < bottom() || valor > top()) ? Invalid
                                                                                       : estado;
    }
};

void guardarAoDigitar(QLineEdit *campo, int limite)
{
    // textEdited comes from the operator's edits and not from setText or clear, so the corrections
    // in guardarGraus do not set it off again.
    QObject::connect(campo, &QLineEdit::textEdited, campo,
                     [campo, limite] { camposRetangulo::guardarGraus(campo, -limite, limite); });
}

} // namespace

namespace camposRetangulo {

Campos doFormulario(const QWidget *editor)
{
    const auto campo = [editor](const char *nome) {
        auto *c = editor->findChild<QLineEdit *>(QLatin1String(nome));
        // The object names in the form must match these exactly; in a debug build a renamed field
        // stops here with its name.
        Q_ASSERT_X(c, "camposRetangulo::doFormulario", nome);
        return c;
    };
    Campos c;
    c.nome = campo("ledtNome");
    c.latGraus = campo("ledtLatCentralGrau");
    c.latMinutos = campo("ledtLatCentralMinuto");
    c.latSegundos = campo("ledtLatCentralSegundo");
    c.longGraus = campo("ledtLongCentralGrau");
    c.longMinutos = campo("ledtLongCentralMinuto");
    c.longSegundos = campo("ledtLongCentralSegundo");
    return c;
}

void instalarRegras(const Campos &campos)
{
    campos.nome->setValidator(textoPermitido::validador(campos.nome));
    for (QLineEdit *minutos : {campos.latMinutos, campos.longMinutos})
        minutos->setValidator(new ValidadorMinutos(minutos));
    // The whole text must match: "7", "41.8" and "59.99" pass, while "60" is refused because the
    // first of two digits goes no higher than 5.
    for (QLineEdit *segundos : {campos.latSegundos, campos.longSegundos})
        // "{0,1}" and "{0,2}": this regular-expression engine reads "{,n}" as plain text.
        segundos->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("([0-5]{0,1}[0-9]{1}(\\.[0-9]{0,2}){0,1})")),
            segundos));
    guardarAoDigitar(campos.latGraus, LIMITE_LATITUDE);
    guardarAoDigitar(campos.longGraus, LIMITE_LONGITUDE);
    // Each field as wide as the longest value it takes: a form's row shares its width alike,
    // and a second's two decimals read "41.8" where the degrees need three characters.
    const struct
    {
        QLineEdit *campo;
        const char *maisLongo;
    } larguras[]
        = {{campos.latGraus, "-90"},   {campos.latMinutos, "59"},  {campos.latSegundos, "59.99"},
           {campos.longGraus, "-180"}, {campos.longMinutos, "59"}, {campos.longSegundos, "59.99"}};
    for (const auto &l : larguras)
        larguraTexto::acomodarCampo(l.campo, QLatin1String(l.maisLongo));
}

// The name is left as it is. "-00" reads as the integer 0, so it lies within the bounds of both
// degree fields.
void limparCentro(const Campos &campos)
{
    for (QLineEdit *graus : {campos.latGraus, campos.longGraus})
        graus->setText(QStringLiteral("-00"));
    for (QLineEdit *minutos : {campos.latMinutos, campos.longMinutos})
        minutos->setText(QStringLiteral("00"));
    for (QLineEdit *segundos : {campos.latSegundos, campos.longSegundos})
        segundos->setText(QStringLiteral("0.00"));
}

QStringList centro(const Campos &campos)
{
    // The list has six entries in a fixed order; a field left empty gives an empty string and does
    // not shift the others.
    return {campos.latGraus->text(),  campos.latMinutos->text(),  campos.latSegundos->text(),
            campos.longGraus->text(), campos.longMinutos->text(), campos.longSegundos->text()};
}

void guardarGraus(QLineEdit *campo, int minimo, int maximo)
{
    bool inteiro = false;
    const int valor = campo->text().toInt(&inteiro, 10);
    if (inteiro) {
        // With bounds of -90 and 90, "95" becomes "90" and "-120" becomes "-90". A value in range
        // is not rewritten, so "-0" keeps its sign while more digits are typed.
        if (valor < minimo)
            campo->setText(QString::number(minimo));
        else if (valor > maximo)
            campo->setText(QString::number(maximo));
        return;
    }
    // Text such as "4a" or "12.5" ends here, and so does a number too large for an int: it is
    // cleared, not set to the bound.
    if (!campo->text().isEmpty() && campo->text().trimmed() != QLatin1String("-"))
        campo->clear();
}

} // namespace camposRetangulo
