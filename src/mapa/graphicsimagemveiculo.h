#pragma once

#include "mapa/graphicsimagemitem.h"
#include "mapa/resumoposicaoveiculo.h"

#include <cstdint>

// A vehicle's icon at its last position; its ponto name holds the tool-tip text.
class graphicsImagemVeiculo : public graphicsImagemItem
{
public:
    explicit graphicsImagemVeiculo(const QPixmap &pixmap);
    ~graphicsImagemVeiculo() override = default;

    int type() const override { return tiposMapa::ImagemVeiculo; }
    void setOculto(bool oculto) { m_oculto = oculto; }
    bool isOculto() const { return m_oculto; }

    uint32_t m_veioid = 0;
    uint8_t m_corIcone = 0;
    // What the text shows of the last position; the text is built from it only when someone
    // reads it, so a live position costs a move, not a text.
    resumoPosicaoVeiculo m_posicao;
    bool m_textoPendente = false;

private:
    bool m_oculto = false;
};
