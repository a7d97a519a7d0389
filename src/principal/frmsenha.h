#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class cliConf;

namespace Ui {
class frmSenha;
}

// The change-password dialog of the logged-in operator. It checks the three fields before
// anything is sent; the server's answer reaches the operator through the message panel.
class frmSenha : public QDialog
{
    Q_OBJECT

public:
    frmSenha(QWidget *parent, cliConf *conf);
    ~frmSenha() override;

    // The new password of the last change sent, which the session takes on when the server
    // accepts it.
    QString senhaEnviada() const { return m_senhaEnviada; }

signals:
    void alterarSenha(QObject *solicitante, QString senhaAtual, QString senhaNova);

public slots:
    void show();
    void alterarSenha();

private:
    const QString m_tipo = QStringLiteral("frmSenha");
    cliConf *m_conf;
    std::unique_ptr<Ui::frmSenha> m_ui;
    QString m_senhaEnviada;
};
