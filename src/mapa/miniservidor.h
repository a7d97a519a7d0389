#pragma once

#include <QObject>

#include <cstdint>

class QWidget;
class cliConf;

// The local KML feed that Google Earth polls on 127.0.0.1.
// Only its construction and the port the main window hands to Google Earth are here; the
// feed itself comes with its own subsystem.
class miniServidor : public QObject
{
    Q_OBJECT

public:
    miniServidor(QWidget *parent, cliConf *conf);

    // The port the feed listens on.
    uint16_t getPorta() const { return m_porta; }

private:
    uint16_t m_porta;
};
