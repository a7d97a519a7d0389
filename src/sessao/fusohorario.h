#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstdint>

// Time-zone and unit helpers shared by the map, the grid, the vehicle window and the main
// window. The server sends wall-clock times of its own zone; these functions move such
// texts between zones and format offsets, headings and coordinates for display.

// Degrees of arc spanned by a distance on a sphere of radius 6372000 m.
double metrosParaGraus(double metros);

// Compass text ("N", "NE", ... "NO") of a heading, translated in the context "cliConf".
QString grausParaDirecao(uint32_t graus);

// Degrees, minutes and seconds with the hemisphere letter, e.g. 23° 30' 0.00" S.
QString formatarLatitude(double latitude);
QString formatarLongitude(double longitude);

// "-03", "+05:30": sign, hours in two digits, and minutes only when they are not zero.
QString textoDeslocamento(int32_t segundos);

// "UTC" and the zone's offset now; without daylight time the standard offset is shown.
QString textoUtcAtual(const QTimeZone &zona, bool contarHorarioVerao);

// "UTC" and the zone's offset at the given moment.
QString textoUtcNaData(const QDateTime &dataHora, const QTimeZone &zona);

// The zone's offset from UTC in seconds at the UTC moment, as QTimeZone::offsetFromUtc gives
// it; the interval between the zone's transitions around the moment is remembered (a few per
// thread), so that moments inside it cost a comparison.
int deslocamentoNaZona(const QTimeZone &zona, const QDateTime &utc);

// Re-expresses a wall-clock text of the source zone in the target zone, in the same format.
// A text that the format does not read gives an empty text.
QString converterDataHora(const QString &texto, const QString &formato, const QTimeZone &origem,
                          const QTimeZone &destino);

// The current date-time in the zone; a zone without id stands for the machine's zone.
QDateTime dataHoraAtualNaZona(const QTimeZone &zona);

// Milliseconds since the epoch of a wall-clock text of the zone; 0 when the text is unreadable.
int64_t dataHoraParaMsecs(const QString &texto, const QString &formato, const QTimeZone &zona);
// The same of a wall-clock time already read, given as a UTC date-time of the same fields.
int64_t relogioParaMsecs(const QDateTime &relogio, const QTimeZone &zona);

int64_t msecsAtual();

// Compact JSON object with the members os_info and os_arch, sent at login.
QString informacoesSistemaOperacional();
// The same object for given values: the product name is free text and is escaped as JSON.
QString informacoesSistemaOperacional(const QString &produto, const QString &arquitetura);
