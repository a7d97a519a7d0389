#include "teclado/frmmacro.h"

#include "comum/cargaemturnos.h"
#include "comum/sdebug.h"
#include "teclado/textoterminal.h"
#include "widgets/disposicaoemturnos.h"
#include "widgets/textopermitido.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVector>

#include <array>
#include <memory>

namespace {

constexpr int LIMITE = 174;
constexpr int MAX_LINHAS = 10;
const QString PREENCHIMENTO = QStringLiteral("0000C000");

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
    , m_tela(new QTimer(this))
    , m_carga(new CargaEmTurnos(this))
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
    // The preview is written anew at every change: nothing in it to undo. It is written in a
    // turn of its own, after the text's other work: laying out the screen of a long stored
    // macro costs about as much as the editor's own text.
    txtMacroFinal->document()->setUndoRedoEnabled(false);
    m_tela->setSingleShot(true);
    m_tela->setInterval(0);
    connect(m_tela, &QTimer::timeout, this, [this] { mostrarTela(txtMacroEnt->toPlainText()); });
    lblMacroVLQR->hide();
    ledtNome->setValidator(textoPermitido::validador(ledtNome));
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
    m_tela->start();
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

namespace {

// The screen's look: Courier one size up, each field in the colour of its type.
QTextCharFormat formatoTela(const QColor &cor = QColor())
{
    QTextCharFormat formato;
    formato.setFontFamily(QStringLiteral("Courier"));
    formato.setProperty(QTextFormat::FontSizeAdjustment, 1);
    if (cor.isValid())
        formato.setForeground(cor);
    return formato;
}

// A run of the screen in one format, on a line of its own when it follows a line break.
struct Trecho
{
    bool novaLinha = false;
    QString texto;
    QColor cor;
};

// The runs of a piece of the screen: after a line break inside a field, plain text again.
void juntarTela(QVector<Trecho> &trechos, const QString &texto, const QColor &cor = QColor())
{
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i)
        trechos.append({i > 0, linhas.at(i), i == 0 ? cor : QColor()});
}

// One piece of the text after a '[': the field up to its ']' (when there is one) as the
// terminal shows it, two blanks after it, then the rest as it is.
void juntarPedaco(QVector<Trecho> &trechos, const QString &pedaco)
{
    const int fim = pedaco.indexOf(QLatin1Char(']'));
    if (fim < 0) {
        juntarTela(trechos, pedaco);
        return;
    }
    const QString campo = pedaco.left(fim);
    if (!campo.isEmpty()) {
        // A blank inside a text or number field widens its mark by six, as the screen has
        // always shown it.
        const int largura = campo.size() + 5 * campo.count(QChar::Nbsp);
        const QChar letra = campo.at(0);
        QColor cor;
        QString mostrado = campo;
        switch (letra.toLatin1()) {
        case 'C':
        case 'c':
            cor = Qt::red;
            mostrado = QString(largura, letra);
            break;
        case 'N':
        case 'n':
            cor = Qt::blue;
            mostrado = QString(largura, letra);
            break;
        case 'D':
        case 'd':
            cor = QColor(QStringLiteral("gray"));
            mostrado = letra == QLatin1Char('D') ? QStringLiteral("DD/DD/DD")
                                                 : QStringLiteral("dd/dd/dd");
            break;
        case 'H':
        case 'h':
            cor = QColor(QStringLiteral("green"));
            mostrado
                = letra == QLatin1Char('H') ? QStringLiteral("HH:HH") : QStringLiteral("hh:hh");
            break;
        default:
            break;
        }
        juntarTela(trechos, mostrado + QString(2, QChar::Nbsp), cor);
    }
    juntarTela(trechos, pedaco.mid(fim + 1));
}

// Runs written into the preview in one edit, laid out once.
constexpr int TRECHOS_POR_EDICAO = 16;

} // namespace

// Written into the preview's document run by run (the same screen built as HTML and parsed
// again held the event loop 300 ms for a stored macro of 20,000 lines), each of the
// terminal's lines a paragraph of its own, a few at a time over turns of the event loop: the
// screen as one paragraph of as many lines was laid out whole at once (50-60 of the 70-107 ms
// its turn took at 20,000 lines).
void frmMacro::mostrarTela(const QString &texto)
{
    QString tela = texto;
    tela.remove(QLatin1Char('*')).remove(QLatin1Char('|'));
    tela.replace(QLatin1Char(' '), QChar::Nbsp);
    auto trechos = std::make_shared<QVector<Trecho>>();
    const QStringList pedacos = tela.split(QLatin1Char('['));
    if (pedacos.size() == 1) {
        juntarTela(*trechos, tela);
    } else {
        for (const QString &pedaco : pedacos)
            juntarPedaco(*trechos, pedaco);
    }
    QTextDocument *documento = txtMacroFinal->document();
    documento->clear();
    auto cursor = std::make_shared<QTextCursor>(documento);
    const int edicoes = (trechos->size() + TRECHOS_POR_EDICAO - 1) / TRECHOS_POR_EDICAO;
    const auto escrever = [trechos, cursor](int edicao) {
        const int fim = qMin(trechos->size(), (edicao + 1) * TRECHOS_POR_EDICAO);
        cursor->beginEditBlock();
        for (int i = edicao * TRECHOS_POR_EDICAO; i < fim; ++i) {
            const Trecho &t = trechos->at(i);
            if (t.novaLinha)
                cursor->insertBlock(QTextBlockFormat(), QTextCharFormat());
            if (!t.texto.isEmpty())
                cursor->insertText(t.texto, formatoTela(t.cor));
        }
        cursor->endEditBlock();
    };
    // The editor's text set whole (a stored macro, a paste, the terminal's rules) is laid out
    // first, in the same turns: left to Qt, its last lazy steps held the loop about 55 ms at
    // 20,000 lines, and over 200 ms at 100,000.
    m_carga->iniciar({disporEmTurnos(txtMacroEnt->document()),
                      CargaEmTurnos::porItens(edicoes, escrever), disporEmTurnos(documento)});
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

    // A line with no field (most of a long stored macro) is cut into no pieces.
    QString descritores;
    descritores.reserve(linhas.size() * PREENCHIMENTO.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas.at(i);
        if (!linha.contains(QLatin1Char('['))) {
            descritores += PREENCHIMENTO;
            continue;
        }
        const QStringList pecas = linha.split(QLatin1Char('['));
        int p = 0;
        for (const QString &peca : pecas) {
            const int k = qMax(0, peca.indexOf(QLatin1Char(']')));
            p = qMax(0, linha.indexOf(QLatin1Char('[') + peca, p));
            descritores += trataMacroCampo(peca, i, p);
            p += k;
        }
    }

    QString textos;
    textos.reserve(limpo.size() + linhas.size());
    for (const QString &linha : linhas) {
        if (!linha.contains(QLatin1Char(']'))) {
            textos += linha;
        } else {
            const QStringList pecas = linha.split(QLatin1Char(']'));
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
    m_carga->cancelar();
    txtMacroFinal->clear();
    ledtNome->clear();
    lblMacroVLQR->clear();
    reject();
}

#include "moc_frmmacro.cpp"
