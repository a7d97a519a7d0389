#pragma once

#include "teclado/frmcadlayoutbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLineEdit;

// The AVL layouts of the driver keypad on satellite vehicles: a name and 64 numbered
// messages, kept by the server and sent into one vehicle at a time.
class frmCadLayoutAvl : public frmCadLayoutBase
{
    Q_OBJECT

public:
    static constexpr int NUM_MENSAGENS = 64;

    frmCadLayoutAvl(QWidget *parent, cliConf *conf);

signals:
    void insLayoutAvl(QObject *solicitante, uint32_t, QString, QStringList);
    void getLayoutAvl(QObject *solicitante);
    void getDetalheLayoutAvl(QObject *solicitante, uint32_t);
    void delLayoutAvl(QObject *solicitante, uint32_t);
    void embarcarLayoutAvl(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutAvl(QObject *solicitante, uint32_t);

public slots:
    // Called by the main window when a session ends, and before each layout is shown.
    void limpar();
    void insLayoutAvlOk(uint16_t ticket, uint32_t);
    void getLayoutAvlOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void getDetalheLayoutAvlOk(uint16_t ticket, QString, QStringList);
    void show();
    void adicionar();
    void editar();
    void salvar();
    void excluir();
    void itemSelecionado(QListWidgetItem *atual, QListWidgetItem *);
    void embarcar();
    void desembarcar();

private:
    std::array<QLineEdit *, NUM_MENSAGENS> m_mensagens{};
};
