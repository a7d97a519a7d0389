/*
 * Drives the editing of a KB70 macro, plain text in which bracketed markers stand for fields. A
 * change of the input starts a pass that cleans or wraps the text, or else draws it as HTML in the
 * preview, whose length is then held against the limit. Ok checks the macro and closes the dialog;
 * gravar then walks the same text and hands the field records to cliConf. conteudo builds the
 * blank screen those records refer to, so it and tratarMacro must count positions alike. The first
 * letter after the bracket picks the field type, and its case tells mandatory from optional.
 */
#include "teclado/frmmacrokb70.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "teclado/textoterminal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The line and character limits apply while typing and again on Ok; the field limit is checked on
// Ok.
constexpr int MAX_LINHAS = 24;
constexpr int MAX_CARACTERES = 900;
constexpr int MAX_CAMPOS = 30;
constexpr int MAX_NOME = 30;
// Carries the logout choice inside a macro's text. Loading takes it out and shows it as the check
// box instead.
const QString MARCA_LOGOUT = QStringLiteral("[especial]L");

// Types passed to insMacroKb70Campo. They need 16 bits, since login and logout (256 and 257) do
// not fit in a byte.
constexpr uint16_t TIPO_SENHA = 32;
constexpr uint16_t TIPO_NUMERICO = 33;
constexpr uint16_t TIPO_TEXTO = 34;
constexpr uint16_t TIPO_OCULTO = 35;
constexpr uint16_t TIPO_DATA = 36;
constexpr uint16_t TIPO_HORA = 37;
constexpr uint16_t TIPO_CHECAGEM = 38;
constexpr uint16_t TIPO_SELECAO = 39;
constexpr uint16_t TIPO_DECIMAL = 41;
constexpr uint16_t TIPO_LOGIN = 256;
constexpr uint16_t TIPO_LOGOUT = 257;

// True for the letters of the two fields that keep their delimiters on the screen, e and r in
// either case. tratarMacro adds a position for each delimiter that conteudo draws.
bool marcaMeio(QChar c)
{
    const QChar m = c.toLower();
    return m == QLatin1Char('e') || m == QLatin1Char('r');
}

// Leaves the tag open: whoever uses it must add the closing tag.
QString fonte(const QString &face)
{
    return QStringLiteral("<FONT FACE=\"%1\" SIZE=\"+1\">").arg(face);
}

} // namespace

// setupUi connects the on_ slots by name, so setText and setPlainText below already run the text
// pass and fill the preview.
frmMacroKb70::frmMacroKb70(QWidget *parent, cliConf *conf, uint32_t mttdoid, const QString &nome,
                           const QString &macro)
    : QDialog(parent)
    , m_conf(conf)
    , m_mttdoid(mttdoid)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    ligarMarcadores();
    setWindowTitle(tr("Cadastro de Macro KB70"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_kb70.png")));
    resize(365, 520);
    // The button is not offered, but an [O] marker already in the text is still drawn and
    // recorded.
    btnOculto->hide();
    ledtNome->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("([A-Z]*[a-z]*[0-9]* *_*)*")), ledtNome));
    ledtNome->setText(nome);
    // Setting the limit after the text also cuts a longer name down to 30 characters.
    ledtNome->setMaxLength(MAX_NOME);
    QString texto = macro;
    removerMarcaLogout(texto);
    tedtMacroEntrada->setPlainText(texto);
}

// Pairs each button with the marker it inserts: upper case for a mandatory field, lower case for
// an optional one. The letters matter beyond this table, since the preview, the checks and the
// records all read them back from the text.
void frmMacroKb70::ligarMarcadores()
{
    struct Marcador
    {
        QPushButton *botao;
        QString obrigatorio, opcional;
    };
    const QList<Marcador> marcadores = {
        {btnTexto, QStringLiteral("[CCCCCCCCCC]"), QStringLiteral("[cccccccccc]")},
        {btnNumerico, QStringLiteral("[NN]"), QStringLiteral("[nn]")},
        {btnData, QStringLiteral("[DD/DD/DD]"), QStringLiteral("[dd/dd/dd]")},
        {btnHora, QStringLiteral("[HH:HH]"), QStringLiteral("[hh:hh]")},
        {btnDecimal, QStringLiteral("[F,F]"), QStringLiteral("[f,f]")},
        {btnChecagem, QStringLiteral("[E]"), QStringLiteral("[e]")},
        {btnOculto, QStringLiteral("[O]"), QStringLiteral("[o]")},
        {btnSelecao, QStringLiteral("[R]"), QStringLiteral("[r]")},
        {btnLogin, QStringLiteral("[LLLLLL]"), QStringLiteral("[llllll]")},
        {btnSenha, QStringLiteral("[SSSSS]"), QStringLiteral("[sssss]")},
    };
    for (const Marcador &m : marcadores) {
        // The lambda keeps its own copies, because the list is gone when the button is clicked.
        const QString obrigatorio = m.obrigatorio;
        const QString opcional = m.opcional;
        connect(m.botao, &QPushButton::clicked, this,
                [this, obrigatorio, opcional] { inserirMarcador(obrigatorio, opcional); });
    }
}

// Spaces at the ends are dropped and inner runs become one, so this can differ from what the field
// shows.
QString frmMacroKb70::getNome() const
{
    return ledtNome->text().simplified();
}

// The logout mark removed on loading is not put back; the choice has to be read from getLogout.
QString frmMacroKb70::getMacro() const
{
    return tedtMacroEntrada->toPlainText();
}

bool frmMacroKb70::getLogout() const
{
    return chkLogout->isChecked();
}

// Changes the caller's string. setChecked does not emit clicked, so loading a logout macro does
// not bring up the question of on_chkLogout_clicked. Without the mark the box stays as it was.
void frmMacroKb70::removerMarcaLogout(QString &macro)
{
    if (!macro.contains(MARCA_LOGOUT))
        return;
    macro.remove(MARCA_LOGOUT);
    chkLogout->setChecked(true);
}

void frmMacroKb70::carregar(const QString &macro)
{
    definirFontes();
    QString texto = macro;
    removerMarcaLogout(texto);
    tedtMacroEntrada->setPlainText(texto);
}

// setCurrentFont acts on the cursor's format or the selection, not on the whole document, so it is
// repeated around each rendering.
void frmMacroKb70::definirFontes()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    tedtMacroEntrada->setCurrentFont(courier);
    tedtMacroFinal->setCurrentFont(courier);
}

// Text selected in the input is replaced by the marker. The insertion fires textChanged, and the
// focus goes back so that typing can go on.
void frmMacroKb70::inserirMarcador(const QString &obrigatorio, const QString &opcional)
{
    tedtMacroEntrada->textCursor().insertText(chkObrigatorio->isChecked() ? obrigatorio : opcional);
    tedtMacroEntrada->setFocus();
}

// The order matters: the counter measures the preview, which tratarTexto has just written.
void frmMacroKb70::on_tedtMacroEntrada_textChanged()
{
    tratarTexto();
    atualizarContador();
}

void frmMacroKb70::on_ledtNome_textChanged(const QString &)
{
    tratarTexto();
}

// The cursor position is required by the call but has no use here, as there is no editor behind
// the string.
bool frmMacroKb70::eliminarCarcEspeciais(QString &texto)
{
    int cursor = 0;
    return textoTerminal::eliminarCaracteresEspeciais(texto, cursor);
}

// One pass over the input. Too many lines end it with a message and the old preview; a text that
// needed cleaning or wrapping is put back corrected and the pass ends there; any other text is
// rendered.
void frmMacroKb70::tratarTexto()
{
    definirFontes();
    QString texto = tedtMacroEntrada->toPlainText();
    const int linhas = texto.split(QLatin1Char('\n')).size();
    if (linhas > MAX_LINHAS) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("Número máximo de linhas igual a:%1.\nAgora a macro está com "
                                 "%2 linhas")
                                  .arg(MAX_LINHAS)
                                  .arg(linhas));
        return;
    }
    int cursor = tedtMacroEntrada->textCursor().position();
    // If the cleaning changed something, the wrapping is not tried in this pass. The cursor
    // position goes along with the text, so that the replacement can place it.
    if (textoTerminal::eliminarCaracteresEspeciais(texto, cursor)
        || textoTerminal::quebrarLinhas(texto, cursor)) {
        textoTerminal::substituirTexto(tedtMacroEntrada, texto, cursor);
        return;
    }
    // The signs * and | take no place on the screen, here as in conteudo. Spaces become
    // non-breaking because HTML would merge a run of them and shift the columns.
    QString html = texto;
    html.remove(QLatin1Char('*')).remove(QLatin1Char('|'));
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QStringList partes = html.split(QLatin1Char('['));
    QString tela = fonte(QStringLiteral("Courier"));
    if (partes.size() == 1) {
        tela += html;
    } else {
        // The first part is what precedes the first bracket. Without a closing bracket it comes
        // back unchanged.
        for (const QString &parte : partes)
            tela += tratarTextoCampo(parte);
    }
    // A line break closes the font tag in force and opens a Courier one, so the tags stay paired
    // whether the line ended in plain text or after a field.
    tela.replace(QLatin1Char('\n'),
                 QStringLiteral("</FONT><BR>") + fonte(QStringLiteral("Courier")));
    tela += QStringLiteral("</FONT>");
    tedtMacroFinal->setHtml(tela);
    definirFontes();
}

// Takes one piece of the text after a split at the opening bracket, such as "NN] km": the field is
// "NN" and the tail " km". An unclosed piece is returned whole, and an empty field leaves just its
// tail.
QString frmMacroKb70::tratarTextoCampo(const QString &parte) const
{
    const int fim = parte.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return parte;
    const QString campo = parte.left(fim);
    const QString cauda = parte.mid(fim + 1);
    if (campo.isEmpty())
        return cauda;
    const QChar letra = campo.at(0);
    const int largura = campo.size();
    QString cor;
    QString mostrado;
    switch (letra.toLatin1()) {
    case 'C':
    case 'c':
        cor = QStringLiteral("red");
        mostrado = QString(largura, letra);
        break;
    case 'N':
    case 'n':
        cor = QStringLiteral("blue");
        mostrado = QString(largura, letra);
        break;
    case 'D':
    case 'd':
        cor = QStringLiteral("gray");
        // Date and time have a fixed shape, whatever was typed between the brackets.
        mostrado
            = letra == QLatin1Char('D') ? QStringLiteral("DD/DD/DD") : QStringLiteral("dd/dd/dd");
        break;
    case 'H':
    case 'h':
        cor = QStringLiteral("green");
        mostrado = letra == QLatin1Char('H') ? QStringLiteral("HH:HH") : QStringLiteral("hh:hh");
        break;
    case 'F':
    case 'f': {
        cor = QStringLiteral("blue");
        mostrado = QString(largura, letra);
        // The run of letters has the marker's full width, comma included, and the comma is then
        // put back in its place: "FF,FF" becomes "FFFFF" and again "FF,FF".
        const int virgula = campo.indexOf(QLatin1Char(','));
        if (virgula >= 0)
            mostrado[virgula] = QLatin1Char(',');
        break;
    }
    case 'E':
    case 'e':
        cor = QStringLiteral("gray");
        mostrado = QLatin1Char('[') + letra + QLatin1Char(']');
        break;
    case 'R':
    case 'r':
        cor = QStringLiteral("gray");
        mostrado = QLatin1Char('(') + letra + QLatin1Char(')');
        break;
    case 'S':
    case 's':
        cor = QStringLiteral("red");
        mostrado = QString(5, letra);
        break;
    case 'L':
    case 'l':
        cor = QStringLiteral("red");
        mostrado = QString(7, letra);
        break;
    case 'O':
        cor = QStringLiteral("black");
        mostrado = letra;
        break;
    case 'o':
        cor = QStringLiteral("black");
        mostrado = QString(largura, letra);
        break;
    default:
        // An unknown letter is shown as typed, with no colour.
        mostrado = campo;
        break;
    }
    // Closes the font the caller left open, draws the field, and leaves a new font open for the
    // tail. The next field, line break or end of the text closes that one.
    const QString mono = fonte(QStringLiteral("DejaVu Sans Mono"));
    return QStringLiteral("</FONT>") + mono + QStringLiteral("<tr bgcolor='") + cor
           + QStringLiteral("'><FONT color='") + cor
           + QStringLiteral("' FACE=\"DejaVu Sans Mono\" SIZE=\"+1\">") + mostrado
           + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + mono + cauda;
}

// Counts the simulated screen, not the typed text, so the two spaces drawn after a field count
// too: "[NN]" gives 2 letters and 2 spaces, 4 characters.
void frmMacroKb70::atualizarContador()
{
    const int caracteres = tedtMacroFinal->toPlainText().size();
    if (caracteres <= MAX_CARACTERES) {
        m_contador = caracteres;
        lblContador->setText(tr("Caracteres: %1").arg(caracteres));
        m_ultimoAceito = tedtMacroEntrada->toPlainText();
        return;
    }
    // Goes back to the last text within the limit. This fires textChanged again, so preview and
    // counter are right before the warning appears.
    tedtMacroEntrada->setPlainText(m_ultimoAceito);
    textoTerminal::avisarLimiteCaracteres(this, MAX_CARACTERES);
}

// Runs on the user's click, not on setChecked. Any way out of the question other than Sim counts
// as a refusal.
void frmMacroKb70::on_chkLogout_clicked(bool marcado)
{
    if (!marcado)
        return;
    QMessageBox pergunta(QMessageBox::Question, windowTitle(),
                         tr("Tem certeza que deseja transformar esta macro em uma macro de "
                            "logout?"),
                         QMessageBox::NoButton, this);
    QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() == sim) {
        // append starts a new paragraph, so the control character goes at the end on a line of its
        // own.
        tedtMacroEntrada->append(QString(QChar(0x0001)));
        tedtMacroEntrada->setFocus();
        return;
    }
    chkLogout->setChecked(false);
    QString texto = tedtMacroEntrada->toPlainText();
    if (texto.contains(QChar(0x0001)))
        tedtMacroEntrada->setPlainText(texto.remove(QChar(0x0001)));
}

// Counts closed brackets holding nothing but word characters, colons, commas and slashes; "[]"
// counts as well, "[a b]" does not. Exactly 30 fields pass and 31 are refused.
bool frmMacroKb70::contarCampos()
{
    static const QRegExp campo(QStringLiteral("(\\[(\\w|\\:|\\,|\\/)*\\])"));
    const QString texto = tedtMacroEntrada->toPlainText();
    int campos = 0;
    for (int pos = campo.indexIn(texto); pos >= 0;
         pos = campo.indexIn(texto, pos + campo.matchedLength()))
        ++campos;
    if (campos <= MAX_CAMPOS)
        return true;
    QMessageBox::information(this, windowTitle(),
                             tr("Limite de %1 campos excedido!").arg(MAX_CAMPOS));
    return false;
}

void frmMacroKb70::on_btnOk_clicked()
{
    // Allows gravar to write one logout record for this Ok. The flag starts as true, so none is
    // written before Ok has been pressed.
    m_logoutGravado = false;
    if (contarCampos() && verificarMacro())
        accept();
}

// Stops at the first problem, shows it and returns false. The general checks come first, then each
// line is taken field by field.
bool frmMacroKb70::verificarMacro()
{
    auto erro = [this](const QString &texto) {
        QMessageBox::critical(this, tr("Erro"), texto);
        return false;
    };
    const QString nome = ledtNome->text();
    if (nome.isEmpty())
        return erro(tr("A macro não pode ficar sem tí\u00AD"
                       "tulo!"));
    const QString macro = tedtMacroEntrada->toPlainText();
    const QString recusa = textoTerminal::verificarMacro(nome, macro, MAX_CARACTERES, MAX_LINHAS);
    if (!recusa.isEmpty())
        return erro(recusa);
    const QStringList linhas = macro.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas.at(i);
        const QString numero = QString::number(i + 1);
        const QString colunas = textoTerminal::verificarColunas(linha, i + 1);
        if (!colunas.isEmpty())
            return erro(colunas);
        const QStringList partes = linha.split(QLatin1Char('['));
        // Part 0 lies before the first bracket and holds no field. The closing bracket must be on
        // the same line, and finding it also guarantees that at(0) exists.
        for (int j = 1; j < partes.size(); ++j) {
            const QString &parte = partes.at(j);
            const int fim = parte.indexOf(QLatin1Char(']'));
            if (fim < 0)
                return erro(textoTerminal::campoSemFecho(i + 1));
            const QChar letra = parte.at(0).toLower();
            const QChar segunda = parte.size() > 1 ? parte.at(1) : QChar();
            // Check and selection fields are exactly one letter long, so the bracket must follow
            // at once.
            if (letra == QLatin1Char('e') && segunda != QLatin1Char(']'))
                return erro(tr("Campo checagem mal formado na linha %1.").arg(numero));
            if (letra == QLatin1Char('r') && segunda != QLatin1Char(']'))
                return erro(tr("Campo seleção mal formado na linha %1.").arg(numero));
            if (letra != QLatin1Char('f'))
                continue;
            const int virgula = parte.indexOf(QLatin1Char(','));
            if (virgula < 0)
                return erro(tr("Campo decimal deve ter ví\u00AD"
                               "rgula."));
            const QChar apos = parte.size() > virgula + 1 ? parte.at(virgula + 1) : QChar();
            if (apos.toLower() != QLatin1Char('f'))
                return erro(tr("Campo decimal inválido."));
            // These limits come from the single byte of calcularCampoDecimal: 5 bits before the
            // comma (up to 31) and 3 bits after it (up to 7). In "FFF,FF]" the comma is at 3 and
            // the bracket at 6, which leaves 2 decimals.
            if (virgula > 31 || fim - virgula - 1 > 7)
                return erro(tr("Campo decimal inválido, ele comporta no máximo 31 caracteres "
                               "antes da ví\u00AD"
                               "rgula, e 7 depois."));
        }
    }
    // Catches a name made of spaces alone, which the isEmpty test above lets through.
    if (nome.simplified().isEmpty())
        return erro(tr("Nome inválido!"));
    return true;
}

// Blanks the fields and keeps the rest: "AB[NN]C" becomes "AB", two spaces and "C", while "[E]"
// becomes "[ ]" and "[R]" becomes "( )". Other fields lose their brackets.
QString frmMacroKb70::conteudo() const
{
    const QString texto = tedtMacroEntrada->toPlainText();
    QString tela;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('*') || c == QLatin1Char('|') || c == QLatin1Char('\r'))
            continue;
        if (c != QLatin1Char('[')) {
            tela += c;
            continue;
        }
        const QChar proxima = i + 1 < texto.size() ? texto.at(i + 1).toLower() : QChar();
        if (proxima == QLatin1Char('e'))
            tela += QLatin1Char('[');
        else if (proxima == QLatin1Char('r'))
            tela += QLatin1Char('(');
        int j = i + 1;
        while (j < texto.size() && texto.at(j) != QLatin1Char(']')) {
            tela += QLatin1Char(' ');
            ++j;
        }
        // The closing sign follows the field's last letter, and tratarMacro tests the same letter.
        // An unclosed or empty field gets none.
        if (j < texto.size() && j > i + 1) {
            const QChar antes = texto.at(j - 1).toLower();
            if (antes == QLatin1Char('e'))
                tela += QLatin1Char(']');
            else if (antes == QLatin1Char('r'))
                tela += QLatin1Char(')');
        }
        // Leaves i on the closing bracket, which the loop then steps over. For an unclosed field
        // this ends the loop.
        i = j;
    }
    return tela;
}

void frmMacroKb70::gravar(uint32_t id)
{
    m_gravando = true;
    tratarMacro(id);
    m_gravando = false;
}

// Walks the text with p as the position on the screen, counted from 0 across lines. In "AB[NN]C"
// the field is at 2 and p ends at 5; in "A[E]" the field is at 2, because the drawn bracket takes
// position 1.
void frmMacroKb70::tratarMacro(uint32_t id)
{
    m_selecao = 0;
    const QString texto = tedtMacroEntrada->toPlainText();
    int p = 0;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('[')) {
            ++p;
            continue;
        }
        if (i + 1 < texto.size() && marcaMeio(texto.at(i + 1)))
            ++p;
        const int coluna = p;
        // Balanced by the decrement after the field; the marker's brackets themselves take no
        // position.
        ++p;
        QString campo;
        int j = i + 1;
        for (; j < texto.size() && texto.at(j) != QLatin1Char(']'); ++j) {
            ++p;
            if (texto.at(j) != QLatin1Char('['))
                campo += texto.at(j);
        }
        if (j < texto.size() && j > i + 1 && marcaMeio(texto.at(j - 1)))
            ++p;
        tratarMacroCampo(campo, coluna, id);
        --p;
        i = j;
    }
    // Needs m_gravando, the checked box and a fresh Ok. The record goes one past the final
    // position, 6 for "AB[NN]C".
    if (m_gravando && chkLogout->isChecked() && !m_logoutGravado) {
        m_logoutGravado = true;
        // The whole id: the record belongs to the macro whatever its size.
        m_conf->insMacroKb70Campo(id, TIPO_LOGOUT, 0, uint16_t(p + 1), 1);
    }
}

// The first letter alone decides the type, and an unknown one gives no record. funcao depends on
// the type: the width for text and numbers, the packed sizes for decimals, a running number for
// selections, a fixed value for password and login, and 0 for the rest.
void frmMacroKb70::tratarMacroCampo(const QString &campo, int coluna, uint32_t id)
{
    if (campo.isEmpty())
        return;
    const QChar letra = campo.at(0);
    const int largura = campo.size();
    uint16_t tipo = 0;
    uint8_t funcao = 0;
    switch (letra.toLower().toLatin1()) {
    case 'c':
        tipo = TIPO_TEXTO;
        funcao = uint8_t(largura);
        break;
    case 'n':
        tipo = TIPO_NUMERICO;
        funcao = uint8_t(largura);
        break;
    case 'd':
        tipo = TIPO_DATA;
        break;
    case 'h':
        tipo = TIPO_HORA;
        break;
    case 'f':
        tipo = TIPO_DECIMAL;
        funcao = calcularCampoDecimal(campo);
        break;
    case 'e':
        tipo = TIPO_CHECAGEM;
        break;
    case 'r':
        tipo = TIPO_SELECAO;
        // Numbers the selection fields of the macro from 1; tratarMacro resets the count.
        funcao = uint8_t(++m_selecao);
        break;
    case 's':
        tipo = TIPO_SENHA;
        funcao = 5;
        break;
    case 'l':
        tipo = TIPO_LOGIN;
        funcao = 6;
        break;
    case 'o':
        tipo = TIPO_OCULTO;
        break;
    default:
        return;
    }
    if (m_gravando)
        m_conf->insMacroKb70Campo(id, tipo, funcao, uint16_t(coluna), letra.isUpper() ? 1 : 0);
}

// Packs the digits before the comma into the upper 5 bits and those after it into the lower 3.
// "FFF,FF" gives 3 << 3 | 2 = 26, and the largest pair, 31 and 7, gives 255. A missing or leading
// comma gives 0.
uint8_t frmMacroKb70::calcularCampoDecimal(const QString &campo)
{
    QString texto = campo.simplified();
    if (texto.endsWith(QLatin1Char(']')))
        texto.chop(1);
    const int k = texto.indexOf(QLatin1Char(','));
    if (k < 1)
        return 0;
    return uint8_t((k << 3) | (texto.size() - k - 1));
}

#include "moc_frmmacrokb70.cpp"
