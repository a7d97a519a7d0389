#pragma once

#include "comum/comando.h"
#include "sessao/cliconf.h"

#include <QTimeZone>

// Catalogue codes of the tests, with the type letter each is stored under.
namespace catalogo {
constexpr uint16_t IGNICAO = 501;        // E
constexpr uint16_t VELOCIDADE = 502;     // <
constexpr uint16_t SO_MAIOR = 510;       // <
constexpr uint16_t HORARIO = 516;        // <
constexpr uint16_t TEXTO = 513;          // I
constexpr uint16_t TEXTO_2 = 514;        // I
constexpr uint16_t SAIDA = 509;          // O
constexpr uint16_t SAIDA_2 = 521;        // O
constexpr uint16_t TEMPO_ENVIO = 515;    // A
constexpr uint16_t SATELITAL = 528;      // A
constexpr uint16_t SATELITAL_529 = 529;  // A
constexpr uint16_t RESERVADO = 219;      // E
constexpr uint16_t ACAO_517 = 517;       // S
constexpr uint16_t AREA = 522;           // r
constexpr uint16_t PONTO = 523;          // p
constexpr uint16_t MENSAGEM_KB60 = 508;  // M
constexpr uint16_t MENSAGEM_VLQR = 531;  // M
constexpr uint16_t GRUPO = 534;          // y
constexpr uint16_t ACAO_EMBARCADA = 536; // T
constexpr uint16_t CAMERA = 538;         // i
constexpr uint16_t SEMPRE_LIGADO = 652;  // O
constexpr uint16_t CERCA = 524;          // c
constexpr uint16_t MACRO_PWX7 = 673;     // M
constexpr uint16_t OUTRA_LINHA = 700;    // E, of another device line only
constexpr uint16_t SIRENE = 240;         // S, stored by the tests that need an output under "S"
} // namespace catalogo

// A catalogue entry of a device line's tests.
struct EntradaCatalogo
{
    uint16_t codigo;
    const char *descricao;
    char tipo;
};

// Stores the entries with the KRV410 line's equipment mask.
inline void inserirEntradasQzt(cliConf &conf, std::initializer_list<EntradaCatalogo> entradas)
{
    for (const EntradaCatalogo &e : entradas)
        conf.insAtuador(dadosAtuador(e.codigo, QString::fromUtf8(e.descricao),
                                     static_cast<uint8_t>(e.tipo), 2));
}

// Fills a session's store with the catalogue above, a few areas, points, messages, command
// groups and embedded actions, and the session zone of São Paulo.
inline void preencherCatalogo(cliConf &conf, bool comMensagens = true)
{
    using namespace catalogo;
    conf.setTimeZone(QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    const struct
    {
        uint16_t codigo;
        const char *descricao;
        char tipo;
        uint8_t mascara;
    } entradas[] = {
        {IGNICAO, "Ignição", 'E', 1},
        {VELOCIDADE, "Velocidade", '<', 1},
        {SO_MAIOR, "Tempo parado", '<', 1},
        {HORARIO, "Horário", '<', 1},
        {TEXTO, "Texto livre", 'I', 1},
        {TEXTO_2, "Texto dois", 'I', 1},
        {SAIDA, "Saída 1", 'O', 1},
        {SAIDA_2, "Saída 2", 'O', 1},
        {TEMPO_ENVIO, "Tempo de envio", 'A', 1},
        {SATELITAL, "Intervalo satelital", 'A', 1},
        {SATELITAL_529, "Intervalo 529", 'A', 1},
        {RESERVADO, "Reservado", 'E', 1},
        {ACAO_517, "Ação 517", 'S', 1},
        {AREA, "Área", 'r', 1},
        {PONTO, "Ponto", 'p', 1},
        {MENSAGEM_KB60, "Mensagem KB60", 'M', 1},
        {MENSAGEM_VLQR, "Mensagem VLQR", 'M', 1},
        {GRUPO, "Grupo de comandos", 'y', 1},
        {ACAO_EMBARCADA, "Ação embarcada", 'T', 1},
        {CAMERA, "Câmera", 'i', 1},
        {SEMPRE_LIGADO, "Sempre ligado", 'O', 1},
        {CERCA, "Cerca", 'c', 1},
        {MACRO_PWX7, "Macro PWX7", 'M', 1},
        {OUTRA_LINHA, "Outra linha", 'E', 4},
    };
    for (const auto &e : entradas)
        conf.insAtuador(dadosAtuador(e.codigo, QString::fromUtf8(e.descricao),
                                     static_cast<uint8_t>(e.tipo), e.mascara));
    conf.insArea(17, QStringLiteral("Zona Norte"), 4, QStringLiteral("op"),
                 QStringLiteral("2024-01-01 00:00:00"), 0, 0);
    conf.insArea(18, QStringLiteral("Zona Sul"), 4, QStringLiteral("op"),
                 QStringLiteral("2024-01-01 00:00:00"), 0, 0);
    conf.insPontoReferencia(dadosPontoReferencia(3, 17, QStringLiteral("Portaria"), QString(), 1, 1,
                                                 2, 2, QString(), 1, QStringLiteral("op"), 1));
    conf.insPontoReferencia(dadosPontoReferencia(4, 21, QStringLiteral("Pátio Leste"), QString(), 1,
                                                 1, 2, 2, QString(), 1, QStringLiteral("op"), 1));
    conf.insGrupoComando(5, QStringLiteral("Noturno"), QStringLiteral("533 y 0 509 O 1"));
    conf.insGrupoComando(6, QStringLiteral("Diurno"), QStringLiteral("533 y 1"));
    conf.insAcaoEmbarcada(40, QStringLiteral("Aviso"), QStringLiteral("op"));
    if (comMensagens) {
        conf.getMensagensKB60Ok(conf.novoComando(Comando::GetMensagensKB60, QVariant(), &conf),
                                {QStringLiteral("Parada longa"), QStringLiteral("Tudo bem")});
        conf.getMensagensVLQROk(conf.novoComando(Comando::GetMensagensVLQR, QVariant(), &conf),
                                {QStringLiteral("Sim"), QStringLiteral("Não")});
    }
}
