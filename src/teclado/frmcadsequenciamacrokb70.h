#pragma once

#include "comum/stentradaveiculo.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>

#include "ui_frmcadsequenciamacrokb70.h"

class QListWidgetItem;
class cliConf;
class frmSelecionarVeiculos;

// The KB70 and TraKON macro sequences the server keeps: listed by name with a filter, the
// chosen one's description and vehicles, uploaded from a file, deleted, and sent into or taken
// out of vehicles through the vehicle picker.
class frmCadSequenciaMacroKb70 : public QDialog, public Ui::dlgCadSequenciaMacroKb70
{
    Q_OBJECT

public:
    frmCadSequenciaMacroKb70(QWidget *parent, cliConf *conf);

    // Empties the window; called by the main window when a session ends. Asks nothing.
    void limpar();

signals:
    void uploadSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>, QByteArray);
    void getSequenciaMacroKb70(QObject *solicitante);
    void getDetalheSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void excluirSequenciaMacroKb70(QObject *solicitante, uint32_t);
    void embarcarSequenciaMacroKb70(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desembarcarSequenciaMacroKb70(QObject *solicitante, QList<uint32_t>);

public slots:
    void uploadSequenciaMacroKb70Ok(uint16_t ticket);
    void getSequenciaMacroKb70Ok(uint16_t ticket);
    void getDetalheSequenciaMacroKb70Ok(uint16_t ticket, uint32_t, QString, QList<uint32_t>);
    void embarcarSequenciaMacroKb70Ok(uint16_t ticket);
    void desembarcarSequenciaMacroKb70Ok(uint16_t ticket);
    void show();
    void uploadSequenciaMacroKb702(QList<uint32_t> veiculos, QByteArray conteudo);
    void embarcar();
    void desembarcar();
    void janela_finished(int);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSelecionarVeiculos_clicked();
    void on_lstwSequenciaMacroKb70_currentItemChanged(QListWidgetItem *atual, QListWidgetItem *);
    void on_edtFiltro_textChanged(const QString &texto);

private:
    bool meu(uint16_t ticket) const;
    uint32_t idAtual() const;
    void recarregar();
    void embarqueRespondido(uint16_t ticket, const QString &texto);

    cliConf *m_conf;
    frmSelecionarVeiculos *m_seletor = nullptr;
    QVector<stEntradaVeiculo> m_veiculos;
    // The sequence current before the list was reloaded, current again once it comes back.
    uint32_t m_idAtual = 0;
};
