#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The report of the embedded actions of a vehicle.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmRelatorioAcaoEmbarcadaQzt : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaQzt(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

    // The vehicle, the embedded actions and the last embark's status that the window shows.
    void setVeioid(uint32_t veioid) { m_veioid = veioid; }
    uint32_t getVeioid() const { return m_veioid; }
    void setAcoesEmbarcadas(const QList<QStringList> &acoes) { m_acoes = acoes; }
    void setStatusEmbarque(char status, const QString &data)
    {
        m_status = status;
        m_dataStatus = data;
    }

signals:
    void getAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t, uint32_t);

public slots:
    void getAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QString);

private:
    uint32_t m_veioid = 0;
    QList<QStringList> m_acoes;
    char m_status = 'N';
    QString m_dataStatus;
};
