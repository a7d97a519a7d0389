#pragma once

#include <QMap>

#include <cstdint>

struct grupoRotograma;

// The groups of every spoken-guide layout, by group id.
using GruposRotograma = QMap<uint32_t, grupoRotograma>;
