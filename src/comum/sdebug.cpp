/*
 * Turns printf-style calls into lines of the form "(line) method | text" and sends them to a file,
 * the screen or both, as the bits of one mask ask. iniciaDebug sets the mask and the path and
 * empties the file; vlog writes to the file only while m_file is set, so that call comes first. A
 * heading with the source file is printed when it differs from the previous call's, a state shared
 * by all callers. Qt's own messages join the log once encaminharMensagensQt has run, while
 * imprimir goes straight to stderr, whatever the mask.
 */
#include "comum/sdebug.h"

#include "comum/arquivoprivado.h"

#include <QFile>
#include <QTextStream>

#include <cstring>
#include <vector>

namespace {

// Source file of the previous call; the header line is printed when it changes.
QByteArray g_arquivoAnterior;

// Expands a printf format into a buffer sized to the result.
QByteArray expandir(const char *formato, va_list args)
{
    va_list copia;
    // vsnprintf uses up the list it is given, so each pass works on a copy and args stays good for
    // the second.
    va_copy(copia, args);
    char pequeno[512];
    const int n = std::vsnprintf(pequeno, sizeof pequeno, formato, copia);
    va_end(copia);
    if (n < 0)
        return QByteArray();
    // n leaves out the terminating null: 511 characters still fit, 512 take a second pass into a
    // buffer of 513.
    if (static_cast<size_t>(n) < sizeof pequeno)
        return QByteArray(pequeno, n);
    std::vector<char> grande(static_cast<size_t>(n) + 1);
    va_copy(copia, args);
    std::vsnprintf(grande.data(), grande.size(), formato, copia);
    va_end(copia);
    return QByteArray(grande.data(), n);
}

// "src/sessao/cliconf.cpp" is shown as "src\sessao\cliconf", the form every log reader knows.
QByteArray nomeExibido(const QByteArray &arquivo)
{
    QByteArray nome = arquivo;
    const int barra = nome.lastIndexOf('/');
    const int ponto = nome.lastIndexOf('.');
    // The dot must come after the last slash: in "lib.d/main" it belongs to the folder and nothing
    // is cut.
    if (ponto > barra && ponto > 0)
        nome.truncate(ponto);
    nome.replace('/', '\\');
    return nome;
}

} // namespace

SDebug::SDebug(QObject *parent)
    : QObject(parent)
{}

SDebug::~SDebug()
{
    // The stream goes first, as its destructor may still flush into the file.
    delete m_stream;
    delete m_file;
}

namespace {
// The index of the '(' that opens the parameter list closed by the ')' at 'fim'.
int aberturaParametros(const QByteArray &s, int fim)
{
    // Counting from the end passes over nested pairs: in "f(void (*)(int))" the depth returns to
    // zero only at the bracket after f.
    int profundidade = 0;
    for (int i = fim; i >= 0; --i) {
        if (s.at(i) == ')')
            ++profundidade;
        else if (s.at(i) == '(' && --profundidade == 0)
            return i;
    }
    return -1;
}

// The start of the qualified name that ends before 'fim': after the return type's last blank
// outside template brackets.
int inicioNome(const QByteArray &s, int fim)
{
    // Read backwards, '>' opens a template list and '<' closes it, so the blank in "A<int,
    // int>::b" does not end the name.
    int profundidade = 0;
    for (int i = fim - 1; i >= 0; --i) {
        const char c = s.at(i);
        if (c == '>')
            ++profundidade;
        else if (c == '<')
            --profundidade;
        else if ((c == ' ' || c == '*' || c == '&') && profundidade == 0)
            return i + 1;
    }
    return 0;
}
} // namespace

// Cuts a compiler's signature down to the qualified name: in "void SDebug::vlog(const char *,
// int)" the name starts at 5 and the bracket is at 17, which leaves "SDebug::vlog".
QByteArray SDebug::nomeMetodo(const char *assinatura)
{
    QByteArray s(assinatura ? assinatura : "");
    // The enclosing function of a lambda names the line.
    for (const char *marca : {"::<lambda", "::(anonymous class)", "::(lambda"}) {
        const int i = s.indexOf(marca);
        if (i >= 0)
            s.truncate(i);
    }
    // The template bindings go before the search for the last ')', since a bound type may hold
    // brackets of its own.
    const int with = s.indexOf(" [with ");
    if (with >= 0)
        s.truncate(with);
    // Left in, the blank inside "(anonymous namespace)" would be taken by inicioNome for the end
    // of the return type.
    s.replace("(anonymous namespace)::", "");
    s.replace("{anonymous}::", "");
    // Whatever follows the last ')', such as const, drops out; a name without brackets is returned
    // as it came.
    const int fecha = s.lastIndexOf(')');
    if (fecha < 0)
        return s.trimmed();
    const int abre = aberturaParametros(s, fecha);
    if (abre <= 0)
        return s.trimmed();
    const int inicio = inicioNome(s, abre);
    return s.mid(inicio, abre - inicio);
}

SDebug &SDebug::instancia()
{
    static SDebug logger;
    return logger;
}

void SDebug::vlog(const char *arquivo, const char *metodo, int32_t linha, uint8_t categoria,
                  const char *formato, va_list args)
{
    const QByteArray origem(arquivo ? arquivo : "");
    QByteArray texto;
    // g_arquivoAnterior starts empty, so the first call that names a file prints a heading.
    if (origem != g_arquivoAnterior) {
        texto += '\n';
        texto += nomeExibido(origem);
        texto += '\n';
    }
    char prefixo[32];
    std::snprintf(prefixo, sizeof prefixo, "(%.4d) ", linha);
    texto += prefixo;
    QByteArray metodoExibido = nomeMetodo(metodo);
    // Short names are padded so that the bars line up; one longer than 35 is kept whole and pushes
    // its bar right.
    if (metodoExibido.size() < 35)
        metodoExibido += QByteArray(35 - metodoExibido.size(), ' ');
    texto += metodoExibido;
    texto += " | ";
    const char *fmt = formato ? formato : "";
    texto += expandir(fmt, args);

    if ((m_mascara & EscreverArquivo) && m_file)
        escreverArquivo(categoria, texto);

    if (m_mascara & EscreverTela) {
        // Written by length, not as a format, since the expanded text may hold a '%' of its own.
        std::fwrite(texto.constData(), 1, static_cast<size_t>(texto.size()), m_saidaTela);
        const size_t tamanho = std::strlen(fmt);
        if (tamanho > 0 && fmt[tamanho - 1] != '\n')
            std::fputc('\n', m_saidaTela);
        std::fflush(m_saidaTela);
    }
    g_arquivoAnterior = origem;
}

void SDebug::escreverArquivo(uint8_t categoria, const QByteArray &linha)
{
    // The category filters the file alone; vlog's screen output does not test it.
    if (!(m_mascara & EscreverArquivo) || !(categoria & m_mascara))
        return;
    delete m_file;
    m_file = new QFile;
    if (!arquivoPrivado::abrir(*m_file, m_arquivo, QIODevice::Append | QIODevice::Text)) {
        // A failed open ends file logging: vlog finds m_file null until iniciaDebug opens a file
        // again.
        delete m_file;
        m_file = nullptr;
        return;
    }
    delete m_stream;
    m_stream = new QTextStream(m_file);
    // Together with fromLatin1, this codec passes each byte of the line through unchanged; UTF-8
    // here would re-encode those above 0x7F.
    m_stream->setCodec("ISO-8859-1");
    *m_stream << QString::fromLatin1(linha);
    if (!linha.isEmpty() && !linha.endsWith('\n'))
        *m_stream << '\n';
    m_stream->flush();
    // Closed after each line, so the text is already with the system if the program dies later.
    m_file->close();
}

void SDebug::iniciaDebug(uint8_t mascara, const QString &arquivo)
{
    // A relative name goes into the user's private folder, not the current directory.
    m_arquivo = arquivoPrivado::resolver(arquivo.trimmed());
    // Set before the first write below, which reads both the mask and the path.
    m_mascara = mascara;

    if ((m_mascara & EscreverArquivo) && !m_arquivo.isEmpty()) {
        delete m_file;
        m_file = new QFile;
        if (arquivoPrivado::abrir(*m_file, m_arquivo, QIODevice::Text | QIODevice::Truncate)) {
            m_file->close();
            escreverArquivo(Metodos, QStringLiteral("In\u00ed\u00ad"
                                                    "cio do debug.\n")
                                         .toLatin1());
        } else {
            delete m_file;
            m_file = nullptr;
        }
    }

    if (m_mascara == 0)
        return;
    *this << QStringLiteral("iniciaDebug( )");
    static const char *const bits[] = {
        "Debug bit  0(1)  ativo: Entrada e sa\u00ed\u00ad"
        "da dos m\u00e9todos e fun\u00e7\u00f5"
        "es",
        "Debug bit  1(2)  ativo: Erros encontrados",
        "Debug bit  2(4)  ativo: Manipula\u00e7\u00e3o de Bancos de Dados",
        "Debug bit  3(8)  ativo: Testes",
        "Debug bit 4(16)  ativo: Comunica\u00e7\u00e3o de rede",
        "Debug bit 5(32)  ativo: Escrever em arquivo",
        "Debug bit 6(64)  ativo: Escrever na tela",
    };
    // A mask of 34 (2 + 32) lists bits 1 and 5.
    for (int bit = 0; bit < 7; ++bit) {
        if (m_mascara & (1u << bit))
            *this << QString::fromUtf8(bits[bit]);
    }
}

SDebug &SDebug::operator<<(const QString &texto)
{
    // The mask serves as the category, so the text passes the file's filter whichever bits are
    // set.
    if (m_mascara != 0)
        log("src\\sdebug", "SDebug::operator <<", __LINE__, m_mascara, " %s\n",
            texto.toLatin1().constData());
    return *this;
}

namespace {

QtMessageHandler g_manipuladorAnterior = nullptr;

void mensagemQt(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    const uint8_t categoria
        = tipo == QtDebugMsg || tipo == QtInfoMsg ? SDebug::Testes : SDebug::Erros;
    const QByteArray origem = contexto.category && std::strcmp(contexto.category, "default") != 0
                                  ? QByteArray(contexto.category)
                                  : QByteArrayLiteral("Qt");
    SDebug::instancia().log(contexto.file ? contexto.file : "qt",
                            contexto.function ? contexto.function : origem.constData(),
                            contexto.line, categoria, "%s\n", qUtf8Printable(texto));
    // Only a fatal message also goes to the handler that was there before.
    if (tipo == QtFatalMsg && g_manipuladorAnterior)
        g_manipuladorAnterior(tipo, contexto, texto);
}

} // namespace

void SDebug::encaminharMensagensQt()
{
    const QtMessageHandler anterior = qInstallMessageHandler(mensagemQt);
    // On a second call the previous handler is mensagemQt itself; storing it would make a fatal
    // message call itself without end.
    if (anterior != mensagemQt)
        g_manipuladorAnterior = anterior;
}

void SDebug::imprimir(const QString &texto)
{
    const QByteArray bytes = texto.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
