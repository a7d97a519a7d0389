#pragma once

// What one request can carry. The request builders refuse more and send nothing, so a window
// checks these before it asks, to tell the operator what was not sent.

// Points of one route: the server keeps no more.
constexpr int MAX_PONTOS_ROTA = 100000;

// Ids of one request's list (vehicles, groups, logins): eight bytes each in the array, which
// shares its 64 KiB packet with the request's own id.
constexpr int MAX_ITENS_LISTA = 8189;
