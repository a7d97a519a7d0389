#pragma once

#include "mapa/graphicsimagemitem.h"

#include <cstdint>

// A vehicle's icon at its last position; its ponto name holds the tool-tip text.
class graphicsImagemVeiculo : public graphicsImagemItem
{
public:
    graphicsImagemVeiculo(const QImage &imagem, QGraphicsScene *cena);
    ~graphicsImagemVeiculo() override = default;

    int type() const override { return tiposMapa::ImagemVeiculo; }
    void setOculto(bool oculto) { m_oculto = oculto; }
    bool isOculto() const { return m_oculto; }

    uint32_t m_veioid = 0;
    uint8_t m_corIcone = 0;

private:
    bool m_oculto = false;
};
