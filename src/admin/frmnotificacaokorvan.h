#pragma once

#include "dados/notificacaokorvan.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <memory>

class FrameNotificacaoKorvan;
class cliConf;
class tcpClient;
namespace Ui {
class frmNotificacaoKorvan;
}

// The operator notifications: the current ones, grouped by type, concluded one by one or
// all together; and a search of the history by period and plate.
class frmNotificacaoKorvan : public QDialog
{
    Q_OBJECT

public:
    frmNotificacaoKorvan(QWidget *parent, cliConf *conf, tcpClient *conexao);
    ~frmNotificacaoKorvan() override;

    FrameNotificacaoKorvan *frameAtuais() const { return m_atuais; }
    FrameNotificacaoKorvan *frameHistorico() const { return m_historico; }

signals:
    // A change of the number of current notifications: added rows, or 0xFFFFFFFF for one
    // row taken away.
    void atualizarNotificacoes(uint32_t);

public slots:
    void insereNotificacaoKorvan(notificacaoKorvan notificacao);
    void insereNotificacoesKorvan(QList<notificacaoKorvan> notificacoes);
    void removeNotificacaoKorvan(notificacaoKorvan notificacao);
    void getNotificacaoKorvanOk(notificacaoKorvan notificacao);
    void clearNotificacoes();
    void show();

private slots:
    void on_pushOk_clicked();

private:
    std::unique_ptr<Ui::frmNotificacaoKorvan> m_ui;
    FrameNotificacaoKorvan *m_atuais = nullptr;
    FrameNotificacaoKorvan *m_historico = nullptr;
    tcpClient *m_alvo = nullptr;
};
