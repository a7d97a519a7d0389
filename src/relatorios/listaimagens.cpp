#include "relatorios/listaimagens.h"

#include "comum/sdebug.h"

#include <QDateTime>
#include <QDomDocument>

namespace {

QString valor(const QDomElement &linha, const QString &nome,
              const QString &atributo = QStringLiteral("val"))
{
    return linha.firstChildElement(nome).attribute(atributo);
}

// The first child whatever its name, then every following sibling of the given name.
QStringList valoresLista(const QDomElement &linha, const QString &lista, const QString &item)
{
    QStringList valores;
    QDomElement elemento = linha.firstChildElement(lista).firstChildElement();
    if (elemento.isNull())
        return valores;
    valores.append(elemento.attribute(QStringLiteral("val")));
    for (elemento = elemento.nextSiblingElement(item); !elemento.isNull();
         elemento = elemento.nextSiblingElement(item))
        valores.append(elemento.attribute(QStringLiteral("val")));
    return valores;
}

PosicaoImagem lerLinha(const QDomElement &linha)
{
    PosicaoImagem posicao;
    const QDateTime data = QDateTime::fromString(valor(linha, QStringLiteral("data")),
                                                 QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    posicao.nome
        = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
    posicao.id = valor(linha, QStringLiteral("imagemref")).toUInt();
    posicao.imagemOk = valor(linha, QStringLiteral("imagemok")).toInt() == 1 ? 1 : 0;
    posicao.resolucao = static_cast<uint8_t>(valor(linha, QStringLiteral("resolucao")).toUInt());
    posicao.camera = static_cast<uint8_t>(valor(linha, QStringLiteral("cameras")).toUInt());
    posicao.entradas = valoresLista(linha, QStringLiteral("entradas"), QStringLiteral("entrada"));
    posicao.saidas = valoresLista(linha, QStringLiteral("saidas"), QStringLiteral("saida"));
    const QString ponto = QStringLiteral("ponto_ref");
    posicao.dadosPosicao = QStringList{posicao.nome,
                                       valor(linha, QStringLiteral("ignicao")),
                                       valor(linha, QStringLiteral("velocidade")),
                                       valor(linha, QStringLiteral("uf")),
                                       valor(linha, QStringLiteral("cidade")),
                                       valor(linha, ponto, QStringLiteral("id")),
                                       valor(linha, ponto, QStringLiteral("distancia")),
                                       valor(linha, ponto, QStringLiteral("angulo"))};
    return posicao;
}

} // namespace

ListaImagens lerListaImagens(const QString &xml)
{
    ListaImagens lista;
    const int inicio = xml.indexOf(QLatin1Char('<'));
    const QString texto = inicio > 0 ? xml.mid(inicio) : xml;
    if (texto.isEmpty()) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "retorno vazio!");
        return lista;
    }
    QDomDocument documento;
    if (!documento.setContent(texto, false)) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "Erro de parser no xml");
        lista.xmlInvalido = true;
        documento.clear();
    }
    const QDomElement raiz = documento.documentElement();
    lista.totalRegistros = raiz.firstChildElement().attribute(QStringLiteral("val")).toInt();
    lista.situacao = ListaImagens::Lida;
    if (lista.totalRegistros == 0)
        return lista;
    QDomElement linha = raiz.firstChildElement(QStringLiteral("linha"));
    if (linha.isNull()) {
        VELTO_LOG(SDebug::Metodos, "%s\n", "Erro no comando XML");
        lista.situacao = ListaImagens::SemLinhas;
        return lista;
    }
    for (; !linha.isNull(); linha = linha.nextSiblingElement(QStringLiteral("linha")))
        lista.linhas.append(lerLinha(linha));
    return lista;
}
