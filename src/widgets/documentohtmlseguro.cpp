#include "widgets/documentohtmlseguro.h"

#include "comum/imagemlimitada.h"
#include "comum/tempocpu.h"
#include "widgets/vocabulariohtml.h"

#include <algorithm>
#include <utility>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <QVector>

namespace {

// What a "data:" URL carries, when it is well formed and within the size.
bool lerDados(const QUrl &nome, QByteArray *bytes)
{
    const QByteArray corpo = nome.path(QUrl::FullyEncoded).toLatin1();
    // Base64 grows by a third: a longer text cannot decode within the size.
    if (corpo.size() > documentoHtmlSeguro::BYTES_MAXIMOS / 3 * 4 + 256)
        return false;
    const int virgula = corpo.indexOf(',');
    if (virgula < 0)
        return false;
    const QByteArray dados = QByteArray::fromPercentEncoding(corpo.mid(virgula + 1));
    *bytes = corpo.left(virgula).endsWith(";base64") ? QByteArray::fromBase64(dados) : dados;
    return bytes->size() <= documentoHtmlSeguro::BYTES_MAXIMOS;
}

// One of the program's own resources, within the size.
bool lerRecurso(const QUrl &nome, QByteArray *bytes)
{
    // ":/x" has no scheme: QUrl keeps it whole as its path (and calls the URL invalid).
    const QString esquema = nome.scheme();
    const QString caminho = esquema.compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0
                                ? QLatin1Char(':') + nome.path()
                                : (esquema.isEmpty() ? nome.path() : QString());
    if (!caminho.startsWith(QLatin1String(":/")))
        return false;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() > documentoHtmlSeguro::BYTES_MAXIMOS)
        return false;
    *bytes = arquivo.readAll();
    return true;
}

// One of the program's own pictures, told from its header: the program's are icons and
// drawings, none larger a side than this.
bool imagemPropriaNaMedida(const QByteArray &bytes)
{
    constexpr int LADO_PROPRIO = 256;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    const QSize tamanho = leitor.size();
    return tamanho.isValid() && tamanho.width() <= LADO_PROPRIO && tamanho.height() <= LADO_PROPRIO;
}

bool naLinhaDaTela()
{
    const auto *aplicacao = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return aplicacao && QThread::currentThread() == aplicacao->thread();
}

// Drawn for a refused picture. Without one, Qt's picture handler would try the name as a
// local file of its own accord.
QImage pontoEmBranco()
{
    QImage ponto(1, 1, QImage::Format_ARGB32);
    ponto.fill(Qt::transparent);
    return ponto;
}

// Whether tables nest in a frame no deeper than the levels given; the walk stops below them,
// so that a page of thousands of nested tables does not take as many calls.
bool aninhamentoAte(const QTextFrame *quadro, int niveis)
{
    const QList<QTextFrame *> filhos = quadro->childFrames();
    return std::all_of(filhos.cbegin(), filhos.cend(), [niveis](const QTextFrame *filho) {
        // Qt gives each picture a frame of its own that holds nothing: not a level, or a
        // picture in a table at the deepest level allowed would count as one more.
        if (filho->firstPosition() > filho->lastPosition() && filho->childFrames().isEmpty())
            return true;
        return niveis > 0 && aninhamentoAte(filho, niveis - 1);
    });
}

// Whether each run without a break opportunity, and each character's combining marks, are
// within what limitadorHtml lets through. Counts the changes of direction on the way:
// 'direcao' carries the last strong direction from one block to the next.
bool corridasCurtas(const QString &texto, int *trocas, limitadorHtml::Direcao *direcao)
{
    int corrida = 0;
    int marcas = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isLowSurrogate())
            continue;
        const uint codigo = c.isHighSurrogate() && i + 1 < texto.size()
                                ? QChar::surrogateToUcs4(c, texto.at(i + 1))
                                : c.unicode();
        *trocas += limitadorHtml::trocaDirecao(codigo, direcao);
        // A mark outside the basic plane is one too: its high surrogate is no mark.
        if (QChar::isMark(codigo)) {
            if (++marcas > limitadorHtml::MARCAS_POR_CARACTERE)
                return false;
        } else if (limitadorHtml::quebraLinha(codigo)) {
            corrida = 0;
            marcas = 0;
        } else {
            if (++corrida > limitadorHtml::CORRIDA_MAXIMA)
                return false;
            marcas = 0;
        }
    }
    return true;
}

// Whether each table's spans are within the table: no cell spans more columns than the
// widest row has cells, nor rows that no cell begins in.
bool extensoesDentroDasTabelas(const QTextFrame *quadro)
{
    const QList<QTextFrame *> filhos = quadro->childFrames();
    for (const QTextFrame *filho : filhos) {
        if (const auto *tabela = qobject_cast<const QTextTable *>(filho)) {
            int maiorLinha = 0;
            int maiorExtensao = 0;
            int linhasVazias = 0;
            for (int linha = 0; linha < tabela->rows(); ++linha) {
                int naLinha = 0;
                for (int coluna = 0; coluna < tabela->columns(); ++coluna) {
                    const QTextTableCell celula = tabela->cellAt(linha, coluna);
                    if (celula.row() != linha || celula.column() != coluna)
                        continue;
                    ++naLinha;
                    maiorExtensao = std::max(maiorExtensao, celula.columnSpan());
                }
                maiorLinha = std::max(maiorLinha, naLinha);
                linhasVazias += naLinha == 0;
            }
            if (maiorExtensao > maiorLinha || linhasVazias > 0)
                return false;
        }
        if (!extensoesDentroDasTabelas(filho))
            return false;
    }
    return true;
}

// What the document's formats ask of its height, in pixels, without laying it out: margins,
// paddings, borders and fixed heights of its frames, blocks, lines and pictures. Qt's own
// margins (a paragraph's, a heading's) are within a few dozen pixels a block.
qreal alturaPedida(const QTextFrame *quadro)
{
    const QTextFrameFormat formato = quadro->frameFormat();
    qreal altura = std::abs(formato.topMargin()) + std::abs(formato.bottomMargin())
                   + 2 * (formato.padding() + formato.border());
    if (formato.height().type() == QTextLength::FixedLength)
        altura += formato.height().rawValue();
    const QList<QTextFrame *> filhos = quadro->childFrames();
    for (const QTextFrame *filho : filhos)
        altura += alturaPedida(filho);
    return altura;
}

qreal alturaPedida(const QTextBlock &bloco)
{
    const QTextBlockFormat formato = bloco.blockFormat();
    qreal altura = std::abs(formato.topMargin()) + std::abs(formato.bottomMargin());
    if (formato.lineHeightType() == QTextBlockFormat::FixedHeight
        || formato.lineHeightType() == QTextBlockFormat::MinimumHeight)
        altura += formato.lineHeight();
    for (auto fragmento = bloco.begin(); !fragmento.atEnd(); ++fragmento) {
        const QTextCharFormat caractere = fragmento.fragment().charFormat();
        if (caractere.isImageFormat())
            altura += std::max<qreal>(0, caractere.toImageFormat().height());
    }
    return altura;
}

// Pictures of a block, and whether its fonts are within the largest.
int imagens(const QTextBlock &bloco, bool *fontesNaMedida)
{
    int quantas = 0;
    for (auto fragmento = bloco.begin(); !fragmento.atEnd(); ++fragmento) {
        const QTextCharFormat formato = fragmento.fragment().charFormat();
        if (formato.isImageFormat())
            quantas += fragmento.fragment().length();
        const QFont fonte = formato.font();
        if (fonte.pixelSize() > limitadorHtml::FONTE_MAXIMA_PX
            || fonte.pointSizeF() > limitadorHtml::FONTE_MAXIMA_PX * 3 / 4)
            *fontesNaMedida = false;
    }
    return quantas;
}

// Plain text kept plain: the bound drops control characters, which may leave what Qt takes for
// markup ("<b\1>" becomes "<b>"). Qt judges by the first '<' of the first line, or an "&lt;"
// before it; a break of no width after that character leaves the text as it reads.
QString aindaSimples(QString texto)
{
    constexpr QChar ESPACO_ZERO(0x200B);
    for (int vezes = 0; vezes < texto.size() && Qt::mightBeRichText(texto); ++vezes) {
        int i = 0;
        while (
            i < texto.size() && texto.at(i) != QLatin1Char('<') && texto.at(i) != QLatin1Char('\n')
            && !(texto.at(i) == QLatin1Char('&') && texto.midRef(i + 1, 3) == QLatin1String("lt;")))
            ++i;
        if (i >= texto.size() || texto.at(i) == QLatin1Char('\n'))
            break;
        texto.insert(i + 1, ESPACO_ZERO);
    }
    return texto;
}

// The document's text, escaped, without the markup that was too much to lay out.
QString semMarcacao(const QTextDocument &documento, int caracteres)
{
    // Runs of blanks fold as in any HTML, so that no tab grows into eight spaces.
    return Qt::convertFromPlainText(documento.toPlainText().left(caracteres), Qt::WhiteSpaceNormal);
}

} // namespace

documentoHtmlSeguro::documentoHtmlSeguro(QObject *parent, qint64 pixels)
    : QTextDocument(parent)
    , m_formatos(ImagemLimitada::formatosTela())
    , m_pixels(pixels)
    , m_pixelsRestantes(pixels)
{}

// A page's picture, in a format pages use, when its real size is within the limits and the
// pixels the document has left, and it decodes by its deadline.
QImage documentoHtmlSeguro::decodificar(const QByteArray &bytes)
{
    const qint64 pixels = std::min(PIXELS_MAXIMOS, m_pixelsRestantes);
    if (pixels <= 0)
        return QImage();
    const ImagemLimitada::Tipo pagina(QSize(LADO_MAXIMO, LADO_MAXIMO),
                                      ImagemLimitada::Formatos(ImagemLimitada::Formato::Png)
                                          | ImagemLimitada::Formato::Jpeg
                                          | ImagemLimitada::Formato::Gif,
                                      pixels);
    const int restanteMs
        = m_fimImagensNs > 0
              ? int(std::max<qint64>(0, m_fimImagensNs - tempoCpuDaLinhaNs()) / 1000000)
              : ImagemLimitada::PRAZO_MS;
    ImagemLimitada::Resultado lida
        = ImagemLimitada::ler(bytes, pagina, ImagemLimitada::Prazo(restanteMs, m_cancelado));
    if (lida.falha == ImagemLimitada::Falha::Esgotada)
        ++m_esgotadas;
    if (!lida.imagem.isNull())
        m_pixelsRestantes -= qint64(lida.imagem.width()) * lida.imagem.height();
    return ImagemLimitada::paraTela(std::move(lida.imagem), m_formatos);
}

QVariant documentoHtmlSeguro::carregar(int tipo, const QUrl &nome)
{
    QByteArray bytes;
    const bool dados = nome.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
    if (tipo == ImageResource && m_propriasSemDecodificar)
        return !dados && lerRecurso(nome, &bytes) && imagemPropriaNaMedida(bytes)
                   ? QVariant::fromValue(pontoEmBranco())
                   : QVariant();
    if (!(dados ? lerDados(nome, &bytes) : lerRecurso(nome, &bytes)))
        return QVariant();
    if (tipo == ImageResource) {
        const QImage imagem = decodificar(bytes);
        return imagem.isNull() ? QVariant() : QVariant::fromValue(imagem);
    }
    if (tipo == StyleSheetResource)
        return QString::fromUtf8(bytes);
    return bytes;
}

QVariant documentoHtmlSeguro::loadResource(int tipo, const QUrl &nome)
{
    QVariant recurso;
    if (tipo == ImageResource && m_soDecodificadas) {
        const QImage imagem = m_decodificadas.value(nome);
        if (!imagem.isNull())
            recurso = QVariant::fromValue(imagem);
    } else {
        // A picture's short name stands for its address (apelidarImagens); the picture is kept
        // by the former.
        const auto apelido
            = tipo == ImageResource ? m_apelidos.constFind(nome.toString()) : m_apelidos.cend();
        recurso = carregar(tipo, apelido != m_apelidos.cend() ? QUrl(*apelido) : nome);
        if (tipo == ImageResource && recurso.isValid())
            m_decodificadas.insert(nome, recurso.value<QImage>());
    }
    if (!recurso.isValid()) {
        ++m_recusados;
        if (tipo != ImageResource)
            return recurso;
        recurso = QVariant::fromValue(pontoEmBranco());
    }
    // On the GUI thread a picture is kept as the pixmap it is painted as, which Qt would make of
    // it again at every paint; in the screen's format already, the pixmap takes it as it is.
    if (tipo == ImageResource && naLinhaDaTela())
        recurso = QVariant::fromValue(QPixmap::fromImage(recurso.value<QImage>()));
    // Kept, so that a repaint neither decodes nor refuses the same name again.
    addResource(tipo, nome, recurso);
    return recurso;
}

void documentoHtmlSeguro::pedirImagens()
{
    const QVector<QTextFormat> formatos = allFormats();
    for (const QTextFormat &formato : formatos) {
        if (formato.isImageFormat())
            resource(ImageResource, QUrl(formato.toImageFormat().name()));
        if (formato.hasProperty(QTextFormat::BackgroundImageUrl))
            resource(ImageResource, QUrl(formato.stringProperty(QTextFormat::BackgroundImageUrl)));
    }
}

void documentoHtmlSeguro::usarImagens(QHash<QUrl, QImage> imagens)
{
    // The pictures of the page before go with it: a short name is given again on the next.
    clear();
    m_decodificadas = std::move(imagens);
    m_soDecodificadas = true;
}

void documentoHtmlSeguro::setApelidos(QHash<QString, QString> enderecos)
{
    m_apelidos = std::move(enderecos);
}

QString documentoHtmlSeguro::apelidarImagens(const QString &html,
                                             QHash<QString, QString> *enderecos)
{
    QHash<QString, QString> apelidoDe;
    QString saida;
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const int marca = html.indexOf(QLatin1Char('<'), i);
        if (marca < 0 || marca + 1 >= n) {
            saida += html.midRef(i);
            break;
        }
        saida += html.midRef(i, marca + 1 - i);
        i = marca + 1;
        if (!vocabularioHtml::ehLetra(html.at(i)))
            continue;
        // A tag: its attributes up to its end, each value read as Qt's reader reads it.
        while (i < n && html.at(i) != QLatin1Char('>')) {
            const int inicioNome = i;
            while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=')
                   && html.at(i) != QLatin1Char('>'))
                ++i;
            const QStringRef nome = html.midRef(inicioNome, i - inicioNome);
            while (i < n && html.at(i).isSpace())
                ++i;
            if (i >= n || html.at(i) != QLatin1Char('=')) {
                saida += html.midRef(inicioNome, i - inicioNome);
                continue;
            }
            const int antesValor = i;
            ++i;
            while (i < n && html.at(i).isSpace())
                ++i;
            int inicioValor = i;
            int fimValor;
            const QChar aspas = i < n ? html.at(i) : QChar();
            if (aspas == QLatin1Char('"') || aspas == QLatin1Char('\'')) {
                const int fecha = html.indexOf(aspas, i + 1);
                inicioValor = i + 1;
                fimValor = fecha < 0 ? n : fecha;
                i = fecha < 0 ? n : fecha + 1;
            } else {
                while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>'))
                    ++i;
                fimValor = i;
            }
            if (nome.compare(QLatin1String("src"), Qt::CaseInsensitive) != 0
                && nome.compare(QLatin1String("background"), Qt::CaseInsensitive) != 0) {
                saida += html.midRef(inicioNome, i - inicioNome);
                continue;
            }
            const QString endereco
                = vocabularioHtml::decodificar(html.midRef(inicioValor, fimValor - inicioValor));
            QString &apelido = apelidoDe[endereco];
            if (apelido.isEmpty()) {
                apelido = QStringLiteral("imagem:%1").arg(apelidoDe.size() - 1);
                enderecos->insert(apelido, endereco);
            }
            saida += html.midRef(inicioNome, antesValor - inicioNome) + QStringLiteral("=\"")
                     + apelido + QLatin1Char('"');
        }
    }
    return saida;
}

void documentoHtmlSeguro::limitarImagens(int ms, const std::atomic_bool *cancelado,
                                         const ImagemLimitada::FormatosTela &formatos)
{
    m_fimImagensNs = tempoCpuDaLinhaNs() + qint64(std::max(0, ms)) * 1000000;
    m_cancelado = cancelado;
    m_formatos = formatos;
}

documentoHtmlSeguro *documentoHtmlSeguro::instalar(QTextEdit *editor)
{
    auto *documento = new documentoHtmlSeguro(editor);
    editor->setDocument(documento);
    editor->setWordWrapMode(QUEBRA);
    return documento;
}

QString documentoHtmlSeguro::textoParaRotulo(const QString &texto)
{
    // Nothing past the bound's reading is looked at, so the cost does not grow with the text:
    // Qt's test for rich text reads a first line to its end, and a '<' on it to the next '>'
    // (150 ms for 256 MiB). The bounds are given one character more, only to know that the
    // text goes on; neither reads it.
    const int leitura = LIMITES_ROTULO.leitura;
    const QStringView lido = QStringView(texto).left(leitura + 1);
    if (!Qt::mightBeRichText(
            QString::fromRawData(texto.constData(), std::min<int>(texto.size(), leitura))))
        return aindaSimples(limitadorHtml::texto(lido, LIMITES_ROTULO.caracteres));
    // The label decodes its pictures itself, on the GUI thread, where one of the server's of a
    // few kilobytes costs a tenth of a second and more: the server's are shown as their
    // alternative text, the program's own (small, and trusted) as pictures.
    QString html
        = limitadorHtml::html(lido, LIMITES_ROTULO, nullptr, limitadorHtml::Imagens::Proprias);
    // Still rich text, even when nothing of its markup was kept: its entities are escaped.
    if (!Qt::mightBeRichText(html))
        html = QStringLiteral("<span>") + html + QStringLiteral("</span>");
    // Resources are asked for here, as the label's own loader would, and none is decoded: a
    // picture of the program's own is looked at in its header, any other the bound let through
    // after all is refused.
    documentoHtmlSeguro documento(nullptr, 0);
    documento.m_propriasSemDecodificar = true;
    documento.setHtml(html);
    documento.pedirImagens();
    return documento.recusados() == 0 ? html : semMarcacao(documento, LIMITES_ROTULO.caracteres);
}

QString documentoHtmlSeguro::limitado(const QString &html, const Limites &limites, bool *cortado)
{
    return limitadorHtml::html(html, limites, cortado);
}

bool documentoHtmlSeguro::dentroDosLimites(const QTextDocument &documento, const Limites &limites)
{
    // Besides the text, a break inserted in every run, a separator per block or line break and
    // the ellipsis of a cut.
    const int caracteres = limites.caracteres + limites.caracteres / limitadorHtml::CORRIDA_MAXIMA
                           + limites.blocos * limitadorHtml::ELEMENTOS_POR_BLOCO + 1;
    if (documento.characterCount() - 1 > caracteres || documento.blockCount() > limites.blocos + 1
        || !aninhamentoAte(documento.rootFrame(), limites.tabelasAninhadas))
        return false;
    qreal altura = alturaPedida(documento.rootFrame());
    int quantasImagens = 0;
    int trocas = 0;
    auto direcao = limitadorHtml::Direcao::Nenhuma;
    bool fontesNaMedida = true;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
        if (!corridasCurtas(bloco.text(), &trocas, &direcao))
            return false;
        altura += alturaPedida(bloco) - MARGENS_QT;
        quantasImagens += imagens(bloco, &fontesNaMedida);
    }
    return altura <= limites.altura && quantasImagens <= limites.imagens
           && trocas <= limites.trocasDirecao && fontesNaMedida
           && extensoesDentroDasTabelas(documento.rootFrame());
}

qreal documentoHtmlSeguro::alturaPermitida(const QTextDocument &documento, const Limites &limites)
{
    // Each cell of a table is a block of its own: its padding and border are within the
    // block's share.
    return limites.altura + qreal(MARGENS_QT) * documento.blockCount();
}
