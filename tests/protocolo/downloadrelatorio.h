#pragma once

#include "comum/comando.h"
#include "protocolo/escritorrespostas.h"

#include <QByteArray>

#include <zlib.h>

#include <cstdint>

// Answers of the report download (command 124), written as the server writes them.

inline QByteArray comprimirRelatorio(const QByteArray &conteudo)
{
    uLongf tamanho = compressBound(uLong(conteudo.size()));
    QByteArray saida(int(tamanho), '\0');
    compress(reinterpret_cast<Bytef *>(saida.data()), &tamanho,
             reinterpret_cast<const Bytef *>(conteudo.constData()), uLong(conteudo.size()));
    saida.resize(int(tamanho));
    return saida;
}

// The announced sizes, then the raw bytes as they are.
inline QByteArray downloadRelatorio(uint16_t ticket, uint32_t tamanho, const QByteArray &bruto)
{
    return resposta(Comando::GetRelatorio2, ticket,
                    bloco({U(0, tamanho), U(1, uint32_t(bruto.size()))}) + bruto);
}

inline QByteArray downloadRelatorio(uint16_t ticket, const QByteArray &conteudo)
{
    return downloadRelatorio(ticket, uint32_t(conteudo.size()), comprimirRelatorio(conteudo));
}
