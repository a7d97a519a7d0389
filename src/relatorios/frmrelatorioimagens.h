#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <cstdint>

class cliConf;

// The camera-image report of one vehicle.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRelatorioImagens : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void setInformacoes(uint32_t veioid);

signals:
    void getUltimaImagem(QObject *solicitante, uint32_t, uint32_t);
    void getListaPosImagem(QObject *solicitante, uint32_t, QString, QString, uint32_t);
    void getPontoReferencia(QObject *solicitante, uint32_t);
    void requisitarImagem(QObject *solicitante, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t,
                          uint8_t, uint8_t);

public slots:
    void getUltimaImagemOk(uint16_t ticket, QString, QPixmap);
    void getListaPosImagemOk(uint16_t ticket, QString);
    void getPontoReferenciaOk(uint16_t ticket, QString);
    void requisistarImagemOk(uint16_t ticket, uint8_t, uint32_t);
    void show();
};
