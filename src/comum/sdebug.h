#pragma once

#include <QObject>
#include <QString>

#include <cstdarg>
#include <cstdint>
#include <cstdio>

class QFile;
class QTextStream;

// The program's one debug logger. Each call names its source file, method and line and
// carries one category bit; the mask chooses the categories written to the log file and
// whether lines go to the file (bit 32) and/or the screen (bit 64).
class SDebug : public QObject
{
public:
    enum Categoria : uint8_t {
        Metodos = 1,
        Erros = 2,
        BancoDeDados = 4,
        Testes = 8,
        Rede = 16,
        EscreverArquivo = 32,
        EscreverTela = 64
    };

    explicit SDebug(QObject *parent = nullptr);
    ~SDebug() override;

    // The process-wide logger, created on first use and destroyed at exit.
    static SDebug &instancia();

    void iniciaDebug(uint8_t mascara, const QString &arquivo);

    // Cheap when logging is off: the mask test comes before anything else.
    void log(const char *arquivo, const char *metodo, int32_t linha, uint8_t categoria,
             const char *formato, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 6, 7)))
#endif
    {
        if (!(m_mascara & (EscreverArquivo | EscreverTela)))
            return;
        va_list args;
        va_start(args, formato);
        vlog(arquivo, metodo, linha, categoria, formato, args);
        va_end(args);
    }

    SDebug &operator<<(const QString &texto);

    // The "Class::method" of a compiler's function signature (Q_FUNC_INFO): return type,
    // parameters, qualifiers, anonymous namespaces and lambda suffixes taken away. A plain
    // name comes back as it is.
    static QByteArray nomeMetodo(const char *assinatura);

    // Qt's messages (those of Qt itself and qWarning and the like) become log lines: warnings
    // and worse of the category Erros, the rest of Testes, written only as the mask asks. A
    // fatal message is also handed to the handler in place before, which shows it.
    static void encaminharMensagensQt();

    // Console print used by start-up, whatever the mask: the text in the terminal's encoding
    // on stderr, a line break, a flush.
    static void imprimir(const QString &texto);

    uint8_t mascara() const
    {
        return m_mascara;
    }
    QString arquivo() const
    {
        return m_arquivo;
    }

    // Where screen lines go; standard output unless a test redirects it.
    void setSaidaTela(FILE *saida)
    {
        m_saidaTela = saida;
    }

private:
    void vlog(const char *arquivo, const char *metodo, int32_t linha, uint8_t categoria,
              const char *formato, va_list args);
    void escreverArquivo(uint8_t categoria, const QByteArray &linha);

    // Silent until a debug mask asks for lines: nothing reaches the console by default.
    uint8_t m_mascara = 0;
    QString m_arquivo;
    QFile *m_file = nullptr;
    QTextStream *m_stream = nullptr;
    FILE *m_saidaTela = stdout;
};

// Logs through the global logger with this file's project-relative name, the enclosing
// function's name and the line.
#define VELTO_LOG(categoria, ...)                                                                  \
    SDebug::instancia().log(__FILE__, Q_FUNC_INFO, __LINE__, categoria, __VA_ARGS__)

// The same on behalf of a caller whose name a helper was given.
#define VELTO_LOG_EM(metodo, categoria, ...)                                                       \
    SDebug::instancia().log(__FILE__, metodo, __LINE__, categoria, __VA_ARGS__)
