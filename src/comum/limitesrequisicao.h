#pragma once

// What one request can carry, and how long its answer is awaited. The request builders refuse
// more and send nothing, so a window checks these before it asks, to tell the operator what was
// not sent. An answer that lists them may hold as many (tcpClient::maximoElementos).

// Points of one route: as many as a point's index in its route tells apart, for the index
// travels and is stored in 16 bits (a longer route read back would come in a zig-zag).
constexpr int MAX_PONTOS_ROTA = 65536;

// Points of one point group. The members' byte count travels as a signed 32-bit value; a group
// is kept far below it.
constexpr int MAX_PONTOS_GRUPO = 100000;

// How long a window waits for the answer to a request of its own before it gives up and gives
// the operator's work back: the connection's reading limit ends an answer that stopped
// halfway, this one an answer that never began on a connection that stays up.
constexpr int ESPERA_RESPOSTA_MS = 60000;
