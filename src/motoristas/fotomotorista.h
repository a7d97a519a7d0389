#pragma once

#include <QByteArray>
#include <QPixmap>

#include <cstdint>

// The driver's photo as it travels in the save request: JPEG bytes that, with the rest of the
// request, must fit one packet. The text fields of a driver are short, so a photo of up to
// 60 KiB leaves the other fields their room below the 64 KiB a parameter can hold.
namespace fotoMotorista {

constexpr int TAM_MAX_FOTO = 60 * 1024;

// Writes the photo as JPEG at the default quality and, when that is too large, again at lower
// qualities until it fits 'limite'. A null photo gives no bytes and true; false when not even
// the lowest quality fits (the bytes are then left empty).
bool codificar(const QPixmap &foto, QByteArray &saida, int limite = TAM_MAX_FOTO);

} // namespace fotoMotorista
