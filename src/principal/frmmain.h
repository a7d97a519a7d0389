#pragma once

#include <QMainWindow>

class QAction;
class QApplication;
class cliConf;

// The main window. It owns every window and connection of a session; start-up builds one
// per pass of its restart loop and deletes it when the event loop ends.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int CODIGO_REINICIAR = 55000;

    frmMain(cliConf *conf, QApplication *app, QWidget *parent = nullptr,
            Qt::WindowFlags flags = Qt::WindowFlags());
    ~frmMain() override;

    static QString tituloJanela();

public slots:
    void habilitarChat(bool habilitar);
    void slotExibirEscolhaReiniciarVeltoIdioma(char origem);

signals:
    void signalWriteSettings();
    void signalEnviarUserConfigs();
    void signalExibirEscolhaReiniciarVeltoIdioma(char origem);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool confirmarSaida();
    void aplicarConfiguracaoUsuario();

    cliConf *m_conf;
    QApplication *m_app;
    QAction *m_acaoChat = nullptr;
};
