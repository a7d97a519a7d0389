#pragma once

#include <QString>

#include <cstdint>

class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The widgets every alert register shows, with their names, captions and layout: the rule
// list and its buttons, the vehicles without and with the rule chosen, and the rows of the
// rule open.
struct CamposRegra
{
    // Builds them on the register's window, titled as given.
    void criarCamposRegra(QDialog *janela, const QString &titulo);
    // The rows of an open rule, or the list and the vehicles.
    void mostrarRegra(bool aberta);
    // Tells the operator, under the rule open, whether it holds an element this register does
    // not offer.
    void avisarNaoOferecidos(bool avisar);
    // The id of the rule chosen in the list; 0 when none is, or it is not saved yet.
    uint32_t regraEscolhida() const;

    QLabel *lblListaEventos = nullptr;
    QListWidget *lstwEventos = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnEditar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnFechar = nullptr;
    QFrame *fraVeiculos = nullptr;
    QLabel *lblVeiculosFora = nullptr;
    QListWidget *lstwVeiculosFora = nullptr;
    QPushButton *btnIncluirVeiculos = nullptr;
    QPushButton *btnRetirarVeiculos = nullptr;
    QPushButton *btnAtualizar = nullptr;
    QLabel *lblVeiculosDentro = nullptr;
    QListWidget *lstwVeiculosDentro = nullptr;
    // Shown while the rule open holds an element this register does not offer.
    QLabel *lblNaoOferecidos = nullptr;
    QLabel *lblEventos = nullptr;
    QScrollArea *scrEventos = nullptr;
    QFrame *fraEventos = nullptr;
    QVBoxLayout *layEventos = nullptr;
    QLabel *lblAcoes = nullptr;
    QScrollArea *scrAcoes = nullptr;
    QFrame *fraAcoes = nullptr;
    QVBoxLayout *layAcoes = nullptr;
};
