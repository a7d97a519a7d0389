#pragma once

#include "ui_frmlog.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>

class QAction;
class QComboBox;
class cliConf;
class tcpClient;

// The server log viewer: the filters of one of five server logs for a period. The request
// goes out on a temporary connection the main window opens; the report comes back through
// the report window.
class frmLog : public QDialog, public Ui::dlgLog
{
    Q_OBJECT

public:
    frmLog(QWidget *parent, cliConf *conf);

    uint32_t tipoLog() const { return m_tipoLog; }

signals:
    void getLogins(QObject *solicitante);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void report(QObject *solicitante);

public slots:
    void mostrar(QAction *acao);
    void reject() override;
    void getLoginsOk(uint16_t ticket);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient *conexao);

private slots:
    void on_btnOk_clicked();

private:
    void iniciarCombo(QComboBox *combo);
    QString filtro(const QComboBox *combo) const;

    cliConf *m_conf;
    uint32_t m_tipoLog = 0;
    QString m_tipos;
    QStringList m_valores;
    uint8_t m_formato = 1;
};
