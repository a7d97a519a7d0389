#pragma once

// What one request can carry. The request builders refuse more and send nothing, so a window
// checks these before it asks, to tell the operator what was not sent.

// Points of one route: the server keeps no more.
constexpr int MAX_PONTOS_ROTA = 100000;
