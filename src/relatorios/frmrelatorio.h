#pragma once

#include <QByteArray>
#include <QVariantList>
#include <QWidget>

#include <cstdint>

class cliConf;
class comandos;

// The window of a report downloaded as HTML. It owns the report's content for as long as it
// lives; the caller sizes and shows it.
// Only its construction and the signal by which the main window relays its notices are
// here; the window itself comes with its own subsystem.
class frmRelatorio : public QWidget
{
    Q_OBJECT

public:
    frmRelatorio(QByteArray conteudo, QWidget *parent, cliConf *conf, uint32_t relatorio);

    // Lets the dispatcher open this window for each HTML report it receives, its notices
    // relayed through the dispatcher's own.
    static void instalarEm(comandos *despachante);

    const QByteArray &conteudo() const { return m_conteudo; }
    uint32_t relatorio() const { return m_relatorio; }

signals:
    void novoEvento(uint16_t tipo, QVariantList lista);

private:
    QByteArray m_conteudo;
    uint32_t m_relatorio;
};
