#include "teclado/frmmacro.h"

#include "comum/sdebug.h"
#include "teclado/textoterminal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

#include <array>

namespace {

constexpr int LIMITE = 174;
constexpr int MAX_LINHAS = 10;
const QString PREENCHIMENTO = QStringLiteral("0000C000");
const QString FONTE = QStringLiteral("<FONT FACE=\"Courier\" SIZE=\"+1\">");

QString cabecalho(int pagina, int posicao, const QString &nome)
{
    return QString::asprintf("%02d%02d01:", pagina, posicao) + nome + QLatin1Char(':');
}

} // namespace

frmMacro::frmMacro(const QString &macro, const QString &nome, int pagina, int posicao,
                   QWidget *parent)
    : QDialog(parent)
    , m_pagina(pagina)
    , m_posicao(posicao)
    , m_ultimoNome(nome)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Nothing is stored until the first pass of the text processing.
    lblMacroVLQR->clear();
    setWindowTitle(tr("Cadastro de Macro VLQR"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/macro_vlqr.png")));
    resize(365, 520);
    ledtNome->setText(nome);
    for (QTextEdit *editor : {txtMacroEnt, txtMacroFinal}) {
        editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        editor->setLineWrapMode(QTextEdit::FixedColumnWidth);
        editor->setLineWrapColumnOrWidth(1000);
    }
    txtMacroFinal->setReadOnly(true);
    lblMacroVLQR->hide();
    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), ledtNome));
    connect(txtMacroEnt, &QTextEdit::textChanged, this, qOverload<>(&frmMacro::trataTexto));
    connect(ledtNome, &QLineEdit::textChanged, this,
            qOverload<const QString &>(&frmMacro::trataTexto));
    if (!macro.isEmpty())
        carregarMacro(macro);
}

QString frmMacro::getNome() const
{
    return ledtNome->text();
}

QString frmMacro::getMacro() const
{
    return lblMacroVLQR->text();
}

void frmMacro::definirFontes()
{
    const QFont courier(QStringLiteral("Courier"), 10);
    txtMacroEnt->setCurrentFont(courier);
    txtMacroFinal->setCurrentFont(courier);
}

void frmMacro::trataTexto(const QString &)
{
    trataTexto();
}

bool frmMacro::filtrarCaracteres()
{
    QString texto = txtMacroEnt->toPlainText();
    int cursor = txtMacroEnt->textCursor().position();
    if (!textoTerminal::eliminarCaracteresEspeciais(texto, cursor))
        return false;
    textoTerminal::substituirTexto(txtMacroEnt, texto, cursor);
    return true;
}

void frmMacro::trataTexto()
{
    definirFontes();
    if (filtrarCaracteres())
        return;
    QString texto = txtMacroEnt->toPlainText();
    int cursor = txtMacroEnt->textCursor().position();
    if (textoTerminal::quebrarLinhas(texto, cursor)) {
        textoTerminal::substituirTexto(txtMacroEnt, texto, cursor);
        return;
    }
    QString simulado = texto;
    simulado.remove(QLatin1Char('*')).remove(QLatin1Char('|'));
    simulado.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    const QStringList partes = simulado.split(QLatin1Char('['));
    QString html = FONTE;
    if (partes.size() == 1) {
        html += simulado;
    } else {
        for (const QString &parte : partes)
            html += trataTextoCampo(parte);
    }
    html.replace(QLatin1Char('\n'), QStringLiteral("</FONT><BR>") + FONTE);
    html += QStringLiteral("</FONT>");
    txtMacroFinal->setHtml(html);
    trataMacro();
    definirFontes();

    m_contador = contarCaracteres(ledtNome->text().size());
    if (m_contador <= LIMITE) {
        lblContador->setText(tr("Caracteres: %1").arg(m_contador));
        m_ultimoAceito = texto;
        return;
    }
    // A name that alone passes the limit cannot be mended by the text: the text stays.
    if (texto != m_ultimoAceito)
        txtMacroEnt->setPlainText(m_ultimoAceito);
    avisarLimite();
}

void frmMacro::avisarLimite()
{
    textoTerminal::avisarLimiteCaracteres(this, LIMITE);
}

int frmMacro::contarCaracteres(int tamanhoNome) const
{
    static const QRegularExpression marcador(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    int total = tamanhoNome;
    auto it = marcador.globalMatch(txtMacroEnt->toPlainText());
    while (it.hasNext())
        total += it.next().capturedLength(1);
    return total;
}

QString frmMacro::trataTextoCampo(const QString &parte) const
{
    const int fim = parte.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return parte;
    const QString campo = parte.left(fim);
    const QString resto = parte.mid(fim + 1);
    if (campo.isEmpty())
        return resto;
    QString cor;
    QString mostrado;
    const QChar letra = campo.at(0);
    switch (letra.toLatin1()) {
    case 'C':
    case 'c':
        cor = QStringLiteral("red");
        mostrado = QString(campo.size(), letra);
        break;
    case 'N':
    case 'n':
        cor = QStringLiteral("blue");
        mostrado = QString(campo.size(), letra);
        break;
    case 'D':
        cor = QStringLiteral("gray");
        mostrado = QStringLiteral("DD/DD/DD");
        break;
    case 'd':
        cor = QStringLiteral("gray");
        mostrado = QStringLiteral("dd/dd/dd");
        break;
    case 'H':
        cor = QStringLiteral("green");
        mostrado = QStringLiteral("HH:HH");
        break;
    case 'h':
        cor = QStringLiteral("green");
        mostrado = QStringLiteral("hh:hh");
        break;
    default:
        mostrado = campo;
        break;
    }
    return QStringLiteral("</FONT>") + FONTE + QStringLiteral("<tr bgcolor='") + cor
           + QStringLiteral("'><FONT color='") + cor
           + QStringLiteral("' FACE=\"Courier\" SIZE=\"+1\">") + mostrado
           + QStringLiteral("&nbsp;&nbsp;</FONT></tr></FONT>") + FONTE + resto;
}

void frmMacro::trataMacro()
{
    lblMacroVLQR->setText(
        armazenar(m_pagina, m_posicao, ledtNome->text(), txtMacroEnt->toPlainText()));
}

QString frmMacro::armazenar(int pagina, int posicao, const QString &nome, const QString &texto)
{
    QString limpo = texto;
    limpo.remove(QLatin1Char('*')).remove(QLatin1Char('|'));
    const QStringList linhas = limpo.split(QLatin1Char('\n'));

    QString descritores;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas.at(i);
        const QStringList pecas = linha.split(QLatin1Char('['));
        if (pecas.size() == 1) {
            descritores += PREENCHIMENTO;
            continue;
        }
        int p = 0;
        for (const QString &peca : pecas) {
            const int k = qMax(0, peca.indexOf(QLatin1Char(']')));
            p = qMax(0, linha.indexOf(QLatin1Char('[') + peca, p));
            descritores += trataMacroCampo(peca, i, p);
            p += k;
        }
    }

    QString textos;
    for (const QString &linha : linhas) {
        const QStringList pecas = linha.split(QLatin1Char(']'));
        if (pecas.size() == 1) {
            textos += linha;
        } else {
            for (int l = 0; l < pecas.size(); ++l) {
                textos += pecas.at(l).section(QLatin1Char('['), 0, 0);
                if (l < pecas.size() - 2)
                    textos += QLatin1Char('*');
            }
        }
        textos += QLatin1Char('|');
    }
    if (descritores.isEmpty())
        descritores = PREENCHIMENTO.repeated(textos.count(QLatin1Char('|')));

    QString armazenada = cabecalho(pagina, posicao, nome) + textos + QLatin1Char('[') + descritores
                         + QLatin1Char(']');
    return armazenada.trimmed().replace(QLatin1Char('\n'), QLatin1Char('|'));
}

QString frmMacro::trataMacroCampo(const QString &parte, int linha, int posicao)
{
    const int fim = parte.indexOf(QLatin1Char(']'));
    if (fim < 0)
        return QString();
    const QString campo = parte.left(fim).trimmed();
    if (campo.isEmpty())
        return QString();
    const QChar letra = campo.at(0);
    const QChar tipo = letra.toUpper();
    int largura = 0;
    if (tipo == QLatin1Char('C') || tipo == QLatin1Char('N'))
        largura = campo.size();
    else if (tipo == QLatin1Char('D'))
        largura = 8;
    else if (tipo == QLatin1Char('H'))
        largura = 5;
    else
        return QString();
    return QString::asprintf("%.2d%.2d%s%.2d%d", linha, posicao, qPrintable(QString(tipo)), largura,
                             letra.isUpper() ? 1 : 0);
}

void frmMacro::carregarMacro(const QString &armazenada)
{
    m_pagina = armazenada.left(2).toInt();
    m_posicao = armazenada.mid(2, 2).toInt();
    const QString nome = armazenada.section(QLatin1Char(':'), 1, 1);
    QString resto = armazenada.section(QLatin1Char(':'), 2);
    resto.replace(QLatin1Char('*'), QStringLiteral("##"));
    const int colchete = resto.indexOf(QLatin1Char('['));
    const QString parteTexto = colchete < 0 ? resto : resto.left(colchete);
    const QString bloco
        = colchete < 0 ? QString() : resto.mid(colchete + 1).section(QLatin1Char('['), 0, 0);

    QString texto;
    if (bloco.size() < 9) {
        texto = parteTexto;
        texto.replace(QLatin1Char('|'), QLatin1Char('\n'));
    } else {
        // A descriptor names its line in two digits: only the first hundred lines can hold
        // a field, each with its own descriptors in the block's order, found in one pass.
        std::array<QStringList, 100> descritoresDaLinha;
        const int quantos = (bloco.size() - 1) / 8;
        for (int d = 0; d < quantos; ++d) {
            const QString descritor = bloco.mid(d * 8, 8);
            const int linha = descritor.left(2).toInt();
            if (linha >= 0 && linha < int(descritoresDaLinha.size()))
                descritoresDaLinha[linha] << descritor;
        }
        const QStringList linhas = parteTexto.split(QLatin1Char('|'));
        // Where line k starts: after the k-th line break of the text built so far. Fields go
        // in at or after it, so the search goes on from the last start.
        int inicio = 0;
        for (int k = 0; k < linhas.size(); ++k) {
            texto += linhas.at(k);
            if (k > 0)
                inicio = texto.indexOf(QLatin1Char('\n'), inicio) + 1;
            if (k >= int(descritoresDaLinha.size())) {
                texto += QLatin1Char('\n');
                continue;
            }
            int contador = 0;
            for (const QString &d : qAsConst(descritoresDaLinha[k])) {
                const int indice = inicio + d.mid(2, 2).toInt() + 2 * contador++;
                const QString campo
                    = montarCampo(d.mid(4, 1), d.mid(5, 2).toInt(), d.mid(7, 1).toInt());
                if (campo.isEmpty())
                    continue;
                if (indice > texto.size())
                    texto += QString(indice - texto.size(), QLatin1Char(' '));
                texto.insert(indice, campo);
            }
            texto += QLatin1Char('\n');
        }
    }
    texto.remove(QStringLiteral("##"));
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    ledtNome->setText(nome);
    m_ultimoNome = nome;
    // Cleaned and cut into the terminal's lines before the editor sees it, as the editor's
    // first pass would do: a stored line of 60,000 characters laid out whole as one line of
    // the editor held the event loop over half a second.
    int cursor = 0;
    textoTerminal::eliminarCaracteresEspeciais(texto, cursor);
    textoTerminal::quebrarLinhas(texto, cursor);
    txtMacroEnt->setPlainText(texto);
}

QString frmMacro::montarCampo(const QString &tipo, int largura, int obrigatorio)
{
    if (largura == 0 || tipo.isEmpty())
        return QString();
    const bool maiuscula = obrigatorio != 0;
    if (tipo == QLatin1String("D"))
        return maiuscula ? QStringLiteral("[DD/DD/DD]") : QStringLiteral("[dd/dd/dd]");
    if (tipo == QLatin1String("H"))
        return maiuscula ? QStringLiteral("[HH:HH]") : QStringLiteral("[hh:hh]");
    const QChar letra = tipo == QLatin1String("N") ? QLatin1Char('N') : QLatin1Char('C');
    return QLatin1Char('[') + QString(largura, maiuscula ? letra : letra.toLower())
           + QLatin1Char(']');
}

void frmMacro::inserirCampo(const QString &obrigatorio, const QString &opcional)
{
    txtMacroEnt->textCursor().insertText(chkObrig->isChecked() ? obrigatorio : opcional);
    txtMacroEnt->setFocus();
}

void frmMacro::on_btnCampoTex_clicked()
{
    inserirCampo(QStringLiteral("[CCCCCCCCCC]"), QStringLiteral("[cccccccccc]"));
}

void frmMacro::on_btnCampoNum_clicked()
{
    inserirCampo(QStringLiteral("[NN]"), QStringLiteral("[nn]"));
}

void frmMacro::on_btnCampoDat_clicked()
{
    inserirCampo(QStringLiteral("[DD/DD/DD]"), QStringLiteral("[dd/dd/dd]"));
}

void frmMacro::on_btnCampoHor_clicked()
{
    inserirCampo(QStringLiteral("[HH:HH]"), QStringLiteral("[hh:hh]"));
}

void frmMacro::on_ledtNome_textEdited(const QString &nome)
{
    if (contarCaracteres(nome.size()) <= LIMITE) {
        m_ultimoNome = nome;
        return;
    }
    ledtNome->setText(m_ultimoNome);
    avisarLimite();
}

bool frmMacro::verificaMacro()
{
    auto erro = [this](const QString &texto) {
        QMessageBox::critical(this, tr("Erro"), texto);
        return false;
    };
    const QString texto = txtMacroEnt->toPlainText();
    const QString recusa
        = textoTerminal::verificarMacro(ledtNome->text(), texto, LIMITE, MAX_LINHAS);
    if (!recusa.isEmpty())
        return erro(recusa);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString colunas = textoTerminal::verificarColunas(linhas.at(i), i + 1);
        if (!colunas.isEmpty())
            return erro(colunas);
        const QStringList partes = linhas.at(i).split(QLatin1Char('['));
        for (int j = 1; j < partes.size(); ++j) {
            if (!partes.at(j).contains(QLatin1Char(']')))
                return erro(textoTerminal::campoSemFecho(i + 1));
        }
    }
    if (ledtNome->text().simplified().isEmpty())
        return erro(tr("Nome inválido!"));
    return true;
}

void frmMacro::on_btnOk_clicked()
{
    if (verificaMacro())
        accept();
}

void frmMacro::on_btnRemover_clicked()
{
    txtMacroEnt->clear();
    txtMacroFinal->clear();
    ledtNome->clear();
    lblMacroVLQR->clear();
    reject();
}

#include "moc_frmmacro.cpp"
