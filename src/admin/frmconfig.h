#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>

class QApplication;
class QMainWindow;
class cliConf;

// The settings dialog.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmConfig : public QDialog
{
    Q_OBJECT

public:
    frmConfig(QWidget *parent, cliConf *conf, QApplication *app, QMainWindow *janelaPrincipal,
              const QString &versao);

    // Called by the main window when a session starts or ends.
    void logon();
    void logoff();
    void setTempoUpdateGoogle(const QTime &tempo) { m_tempoUpdateGoogle = tempo; }
    QTime getTempoUpdateGoogle() const { return m_tempoUpdateGoogle; }
    void setAjustarColunas(bool ajustar) { m_ajustarColunas = ajustar; }
    bool getAjustarColunas() const { return m_ajustarColunas; }
    void setAjustarLinhas(bool ajustar) { m_ajustarLinhas = ajustar; }
    bool getAjustarLinhas() const { return m_ajustarLinhas; }

signals:
    void getConfTempoExp(QObject *solicitante);
    void setConfTempoExp(QObject *solicitante, uint32_t, uint32_t, uint8_t);
    void setPermissaoEspecial(QObject *solicitante, uint64_t);
    void enviarRastreabilidade(QObject *solicitante, uint32_t, QString);
    void getPerfilRestricao(QObject *solicitante);
    void getIpsRestricao(QObject *solicitante, uint32_t);
    void getLoginsRestricao(QObject *solicitante, uint32_t);
    void insertUpdatePerfilRestracaoIP(QObject *solicitante, uint32_t, QString, QList<QString>);
    void setLoginsRestricao(QObject *solicitante, uint32_t, QList<uint32_t>);
    void removePerfilRestricao(QObject *solicitante, uint32_t);
    void signalExibirEscolhaReiniciarVeltoIdioma(char);
    void signalProxyAlterado();
    void ajustarTamColunas(bool);
    void ajustarTamLinhas(bool);
    void signalEnviarUserConfigs();
    void repintarTabela();
    void keepCLicked(bool);

public slots:
    void getConfTempoExpOk(uint16_t ticket, uint32_t, uint32_t, uint8_t);
    void getPerfilRestricaoOk(int16_t, QList<QStringList>);
    void getIpsRestricaoOk(int16_t, QList<QStringList>);
    void getLoginsRestricaoOk(int16_t, QList<QStringList>);
    void tratarLookAndFeel(uint16_t ticket);
    void setLookAndFeel(uint16_t ticket);
    int exec() override;

private:
    QTime m_tempoUpdateGoogle{0, 1, 0};
    bool m_ajustarColunas = false;
    bool m_ajustarLinhas = false;
};
