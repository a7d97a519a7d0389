#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QLabel;
class QListWidget;
class cliConf;

// The embedded actions a KRV410 vehicle holds and the state of the last embark of its
// action layout; one action's detail, as the server renders it, opens in a popup.
class frmRelatorioAcaoEmbarcadaQzt : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioAcaoEmbarcadaQzt(QWidget *parent, cliConf *conf);

    void limpar();
    void setVeioid(uint32_t veioid) { m_veioid = veioid; }
    uint32_t getVeioid() const { return m_veioid; }
    // One entry per action: a text, the action's id in decimal, the text shown.
    void setAcoesEmbarcadas(const QList<QStringList> &acoes);
    void setStatusEmbarque(char status, const QString &dataHora);

signals:
    void getAcaoEmbarcadaAtualKRV410(QObject *solicitante, uint32_t, uint32_t);

public slots:
    // Empties the window as it closes; the title bar's close button only hides it.
    bool close();
    void getAcaoEmbarcadaAtualKRV410Ok(uint16_t ticket, QString html);
    void on_btnOk_clicked();

private:
    uint32_t m_veioid = 0;
    cliConf *m_conf;
    QListWidget *lstwAcoesEmbarcadas;
    QLabel *lblStatusEmbarqueAcoesQZT;
};
