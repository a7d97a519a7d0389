#pragma once

#include <QDateTime>
#include <QDialog>

class cliConf;

// The time-clock maintenance of one driver over one period.
class frmManutencaoPonto : public QDialog
{
    Q_OBJECT

public:
    frmManutencaoPonto(QWidget *parent, uint32_t motorista, const QDateTime &inicio,
                       const QDateTime &fim, const QString &nomeMotorista, cliConf *conf);

    uint32_t motorista() const { return m_motorista; }
    QDateTime inicio() const { return m_inicio; }
    QDateTime fim() const { return m_fim; }
    QString nomeMotorista() const { return m_nomeMotorista; }

private:
    uint32_t m_motorista = 0;
    QDateTime m_inicio;
    QDateTime m_fim;
    QString m_nomeMotorista;
};
