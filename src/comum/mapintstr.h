#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

// Ids to names: the spoken-guide layouts, and the audio messages spoken on entering or on
// leaving a group.
using MapIntStr = QMap<uint32_t, QString>;
