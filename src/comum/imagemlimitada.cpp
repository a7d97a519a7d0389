#include "comum/imagemlimitada.h"

#include <QBuffer>
#include <QImageReader>

ImagemLimitada::Resultado ImagemLimitada::ler(QIODevice *origem, const QSize &maximo,
                                              const QByteArray &formato)
{
    Resultado resultado;
    QImageReader leitor(origem, formato);
    resultado.tamanho = leitor.size();
    if (!resultado.tamanho.isValid() || resultado.tamanho.isEmpty())
        return resultado;
    if (resultado.tamanho.width() > maximo.width()
        || resultado.tamanho.height() > maximo.height()) {
        resultado.falha = Falha::GrandeDemais;
        return resultado;
    }
    resultado.imagem = leitor.read();
    resultado.falha = resultado.imagem.isNull() ? Falha::Ilegivel : Falha::Nenhuma;
    return resultado;
}

ImagemLimitada::Resultado ImagemLimitada::ler(const QByteArray &bytes, const QSize &maximo)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ler(&buffer, maximo);
}

QString ImagemLimitada::textoGrandeDemais(const QSize &tamanho, const QSize &maximo)
{
    return tr("A imagem tem %1 x %2 pixels, mais do que os %3 x %4 aceitos para ela. Ela não "
              "foi aberta.")
        .arg(tamanho.width())
        .arg(tamanho.height())
        .arg(maximo.width())
        .arg(maximo.height());
}
