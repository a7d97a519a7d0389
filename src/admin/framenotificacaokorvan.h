#pragma once

#include "dados/notificacaokorvan.h"

#include <QFrame>
#include <QList>

#include <cstdint>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cliConf;

// One tab of the operator notifications: a tree of notifications grouped by type under a
// row with the group's total. Mode 0 holds the current notifications and concludes them;
// mode 1 searches the history by period and plate.
class FrameNotificacaoKorvan : public QFrame
{
    Q_OBJECT

public:
    enum Modo { Atuais = 0, Historico = 1 };

    // The controls are laid out on the host page, so they fill its tab.
    FrameNotificacaoKorvan(QWidget *pagina, cliConf *conf, int modo);

    QTreeWidget *treeNotificacao = nullptr;
    QPushButton *btnConcluirTodos = nullptr;
    QPushButton *btnConcluir = nullptr;
    QDateTimeEdit *dtInicio = nullptr;
    QDateTimeEdit *dtFim = nullptr;
    QLineEdit *ledtPlaca = nullptr;
    QPushButton *btnPesquisar = nullptr;

    // The text of a group row's total.
    static QString textoTotal(int quantidade);

signals:
    void getNotificacaoKorvan(QObject *solicitante, QString dtIni, QString dtFim, QString placa);
    void concluirNotificacoes(QObject *solicitante, uint32_t id);

public slots:
    void insereNotificacaoKorvan(const notificacaoKorvan &notificacao);
    void insereNotificacoesKorvan(const QList<notificacaoKorvan> &notificacoes);
    // True when a row was taken away.
    bool removeNotificacaoKorvan(const notificacaoKorvan &notificacao);
    void clearNotificacoes();
    void show();
    void concluirTodasNotificacoes();
    void concluirNotificao();
    void treeNotificacao_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void getNotificacaoKorvan();

private:
    void montarAtuais(QWidget *pagina);
    void montarHistorico(QWidget *pagina);
    void insereItemNotificacao(const notificacaoKorvan &notificacao, bool ajustar);
    void concluirGrupo(QTreeWidgetItem *grupo);
    static QString traduzir(const QString &texto);

    cliConf *m_conf;
    int m_modo;
};
