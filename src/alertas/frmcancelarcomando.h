#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
class QGridLayout;
class QPushButton;
class QTableWidget;

// The commands sent to one vehicle that the server still holds, and the cancelling of one of
// them. The grid asks for the list; the dialog shows itself when the list arrives.
class frmCancelarComando : public QDialog
{
    Q_OBJECT

public:
    frmCancelarComando(QWidget *parent, cliConf *conf);

signals:
    void cancelarComando(QObject *solicitante, uint64_t, uint32_t, uint32_t);

public slots:
    void getComandosPendentesOk(uint16_t ticket, QList<uint64_t> comandos, QList<uint32_t> logins,
                                QStringList nomesLogin, QStringList descricoes, QStringList datas,
                                QStringList parametros);
    void cancelarComandoOk(uint16_t ticket, uint64_t comando);
    void btnCancelar_clicked();
    // Called by the main window when a session starts or ends.
    void limpar();

private:
    QTableWidget *m_tabela = nullptr;
    QPushButton *m_btnFechar = nullptr;
    QPushButton *m_btnCancelar = nullptr;
    QGridLayout *m_layout = nullptr;
    cliConf *m_conf = nullptr;
    QStringList m_cabecalho;
    uint32_t m_veioid = 0;
};
