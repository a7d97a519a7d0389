#include "widgets/limitadorhtml.h"

#include "widgets/escritorhtml.h"
#include "widgets/reconstrucaohtml.h"
#include "widgets/vocabulariohtml.h"

#include <algorithm>
#include <cstring>

bool limitadorHtml::trocaDirecao(char32_t codigo, Direcao *direcao)
{
    Direcao nova;
    switch (QChar::direction(codigo)) {
    case QChar::DirL:
        nova = Direcao::Esquerda;
        break;
    case QChar::DirR:
    case QChar::DirAL:
        nova = Direcao::Direita;
        break;
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
    const bool troca = *direcao != Direcao::Nenhuma && nova != *direcao;
    *direcao = nova;
    return troca;
}

bool limitadorHtml::quebraLinha(char32_t codigo)
{
    // A carriage return, a vertical tab and a form feed are spaces to Unicode, but Qt's HTML
    // reader drops them from preformatted text: the run goes on through them.
    return codigo == vocabularioHtml::ESPACO_ZERO
           || (QChar::isSpace(codigo) && codigo != 0xA0 && codigo != 0x2007 && codigo != 0x202F
               && codigo != '\r' && codigo != '\v' && codigo != '\f');
}

bool limitadorHtml::quebraJunto(char32_t codigo)
{
    if (codigo < 0x80) {
        // ASCII letters, digits and the marks Qt keeps within a word ('&', '.', ':', quotes).
        if (vocabularioHtml::ehAlfanumerico(QChar(char16_t(codigo))))
            return false;
        return std::strchr("!$%()+-/?[\\]{|}", int(codigo)) != nullptr;
    }
    // Wide forms of Latin letters and digits break as ideographs do.
    if ((codigo >= 0xFF01 && codigo <= 0xFF60) || (codigo >= 0xFFE0 && codigo <= 0xFFE6))
        return true;
    switch (QChar::category(codigo)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
        return false;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        break;
    default:
        return true;
    }
    switch (QChar::script(codigo)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
    case QChar::Script_TaiLe:
    case QChar::Script_NewTaiLue:
    case QChar::Script_TaiTham:
    case QChar::Script_TaiViet:
    case QChar::Script_Balinese:
    case QChar::Script_Javanese:
    case QChar::Script_Common:
    case QChar::Script_Unknown:
        return true;
    default:
        return false;
    }
}

bool limitadorHtml::imagemPropria(QStringView endereco)
{
    const QStringView nome = endereco.trimmed();
    return nome.startsWith(QLatin1String(":/"))
           || nome.startsWith(QLatin1String("qrc:/"), Qt::CaseInsensitive);
}

QString limitadorHtml::html(QStringView html, const Limites &limites, bool *cortado,
                            Imagens imagens)
{
    ReconstrucaoHtml reconstrucao(html, limites, imagens);
    QString resultado = reconstrucao.resultado();
    if (cortado)
        *cortado = reconstrucao.cortado();
    return resultado;
}

QString limitadorHtml::texto(QStringView texto, int caracteres)
{
    EscritorHtml escritor(caracteres, false);
    QString saida;
    saida.reserve(
        int(std::min<qsizetype>(texto.size(), caracteres + caracteres / CORRIDA_MAXIMA + 2)));
    // Characters that show nothing (controls, marks past a few) are read, but not without end.
    const int leitura = int(std::min<qsizetype>(texto.size(), qsizetype(caracteres) * 16 + 4096));
    // Each line is a block of the label or the tip that shows it; past a few, a space.
    int linhas = caracteres / 8;
    // And so is each change of direction.
    int trocas = caracteres / 8;
    Direcao direcao = Direcao::Nenhuma;
    int i = 0;
    while (i < leitura && !escritor.esgotado()) {
        int unidades;
        char32_t codigo = vocabularioHtml::lerCodigo(texto, i, &unidades);
        // Qt's HTML reader drops a carriage return from a tip's preformatted text: the marks
        // after one go on the character before it, so it is no character here either.
        if (codigo == '\r') {
            i += unidades;
            continue;
        }
        if (codigo == '\n' || codigo == vocabularioHtml::SEPARADOR_LINHAS
            || codigo == vocabularioHtml::SEPARADOR_PARAGRAFOS)
            codigo = linhas-- > 0 ? codigo : ' ';
        if (trocaDirecao(codigo, &direcao) && trocas-- <= 0) {
            escritor.cortar(saida);
            break;
        }
        escritor.acrescentar(codigo, saida);
        i += unidades;
    }
    if (i < texto.size())
        escritor.cortar(saida);
    return saida;
}
