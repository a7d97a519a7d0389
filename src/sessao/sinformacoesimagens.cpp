/*
 * Builds the record of one camera image from the given values and ties its lifetime to the parent;
 * the picture stays null and the loaded flag false until the setters run.
 */
#include "sessao/sinformacoesimagens.h"

SInformacoesImagens::SInformacoesImagens(QObject *parent, const QString &nome, uint32_t id,
                                         bool imagemOk, uint8_t resolucao, uint8_t camera,
                                         const QStringList &entradas, const QStringList &saidas,
                                         const QStringList &dadosPosicao)
    : QObject(parent)
    , m_nome(nome)
    , m_id(id)
    , m_imagemOk(imagemOk)
    , m_resolucao(resolucao)
    , m_camera(camera)
    , m_entradas(entradas)
    , m_saidas(saidas)
    , m_dadosPosicao(dadosPosicao)
{}
