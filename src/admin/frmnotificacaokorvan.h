#pragma once

#include "dados/notificacaokorvan.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class cliConf;
class tcpClient;

// The operator notifications.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmNotificacaoKorvan : public QDialog
{
    Q_OBJECT

public:
    frmNotificacaoKorvan(QWidget *parent, cliConf *conf, tcpClient *conexao);

signals:
    void atualizarNotificacoes(uint32_t);

public slots:
    void insereNotificacaoKorvan(notificacaoKorvan);
    void insereNotificacoesKorvan(QList<notificacaoKorvan>);
    void removeNotificacaoKorvan(notificacaoKorvan);
    void getNotificacaoKorvanOk(notificacaoKorvan);
    void clearNotificacoes();
    void show();
};
