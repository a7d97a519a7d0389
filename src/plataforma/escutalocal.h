#pragma once

#include <QtGlobal>

class QTcpServer;

// A listener on this machine's loopback address with the longest queue of connections the
// system allows. Another account that keeps its connections reconnecting fills a short queue
// (Qt's is 50) before the program can take them, and the kernel then drops the user's own;
// each of its connections holds at most one place, so a long queue keeps room for them.
class EscutaLocal
{
public:
    // Listens on 127.0.0.1 at 'porta' (0: any free port); false when the port cannot be had.
    static bool escutar(QTcpServer *servidor, quint16 porta);
};
