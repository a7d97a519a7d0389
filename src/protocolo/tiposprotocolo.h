#pragma once

// Registers the fixed-width integer names and the list types that the protocol's signals
// carry, so that queued connections and QSignalSpy can hold their arguments.
class tiposProtocolo
{
public:
    static void registrar();
};
