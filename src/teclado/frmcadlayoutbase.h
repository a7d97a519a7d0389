#pragma once

#include "comum/stentradaveiculo.h"
#include "widgets/botaocadastro.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class cliConf;

// What the terminal-layout registers share: the layout list with its unsaved "*novo" entry,
// the action buttons, the vehicle choice, the name, and the questions and refusals around
// deleting, embarking and disembarking. Each register adds its own fields under the name.
class frmCadLayoutBase : public QDialog
{
    Q_OBJECT

protected:
    // The objects of the shared part are named: lstwLayouts, btnAdicionar, btnExcluir,
    // btnSalvar, btnFechar, cmbVeiculos, btnEmbarcar, btnDesembarcar, ledtNome.
    frmCadLayoutBase(QWidget *parent, cliConf *conf, const QString &rotuloLista,
                     bool comDesembarque);

    // The shared part's widgets when a register's Designer form holds them.
    struct Widgets
    {
        QListWidget *lista = nullptr;
        QPushButton *adicionar = nullptr;
        QPushButton *excluir = nullptr;
        QPushButton *salvar = nullptr;
        QPushButton *fechar = nullptr;
        QComboBox *veiculos = nullptr;
        QPushButton *embarcar = nullptr;
        QPushButton *desembarcar = nullptr;
        QLineEdit *nome = nullptr;
    };
    // Builds nothing: the register sets up its form and hands the widgets to adotar().
    frmCadLayoutBase(QWidget *parent, cliConf *conf, bool comDesembarque);
    void adotar(const Widgets &widgets);

    // The box that refuses a window to an operator without its view bit; false then.
    bool permitido(uint64_t bitVisualizacao);
    // In configuration mode nothing is sent to vehicles.
    void aplicarModoConfiguracao();
    // The vehicles that carry the register's terminal.
    void preencherVeiculos(TerminalLayout terminal);

    bool meu(uint16_t ticket) const;
    uint32_t idAtual() const;
    uint32_t veiculoAtual() const;
    void adicionarLinha(const QString &texto, uint32_t id);
    void adicionarNovo(const QString &texto);
    // Refills the list with one entry per layout: "rotulo: nome", or the name alone when no
    // labels are given.
    void preencherLista(const QList<uint32_t> &ids, const QStringList &nomes,
                        const QStringList &rotulos = QStringList());
    // The name an entry's text holds: what stands two characters after its first ":" (an
    // entry without ":" loses its first character).
    static QString nomeDaEntrada(const QListWidgetItem *item);
    // The name simplified; empty after the "Nome inválido!" box.
    QString nomeValidado();

    // Deleting the current entry after the question. An unsaved entry leaves the list
    // without a request: true and the id only for a stored one.
    bool confirmarExclusao(const QString &titulo, const QString &pergunta, uint32_t &id);
    // Embarking the current entry into the chosen vehicle: true after "&Sim". The question
    // is one translated text with the entry as %1 and the plate as %2.
    bool confirmarEmbarque(const QString &semEscolha, const QString &titulo,
                           const QString &pergunta);
    // Disembarking from the chosen vehicle: true after "&Sim"; the question holds the plate
    // as %1.
    bool confirmarDesembarque(const QString &semVeiculo, const QString &titulo,
                              const QString &pergunta);

    // The flow of the registers that clear their fields before each layout is shown (the AVL
    // and the keypad layouts). Each register names how it clears and its own requests, which
    // emit its own signals with itself as requester.
    struct Passos
    {
        std::function<void()> limpar;
        std::function<void()> pedirLista;
        std::function<void(uint32_t id)> pedirDetalhe;
    };
    void definirPassos(const Passos &passos);
    // Refused without the view bit; else cleared, the list asked for and the vehicles listed
    // (asked for only once the window may open).
    void abrirCadastro(uint64_t bitVisualizacao, TerminalLayout terminal);
    // The steps run from the register's answer slots; each acts only on the register's own
    // request.
    void listaRecebida(uint16_t ticket, const QList<uint32_t> &ids, const QStringList &nomes,
                       const QStringList &rotulos = QStringList());
    // A stored entry asks for its detail; the unsaved one shows its text as the name.
    void entradaEscolhida(const QListWidgetItem *atual);
    // True when the detail answers this register: the name is shown, the fields are the
    // register's.
    bool detalheRecebido(uint16_t ticket, const QString &nome);
    // After a save the fields are cleared and the list asked for again.
    void gravacaoConfirmada(uint16_t ticket);
    // Cleared fields and the unsaved entry chosen.
    void novaEntrada(const QString &texto);

    cliConf *m_conf;
    QListWidget *lstwLayouts = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnFechar = nullptr;
    QComboBox *cmbVeiculos = nullptr;
    QPushButton *btnEmbarcar = nullptr;
    QPushButton *btnDesembarcar = nullptr;
    QLineEdit *ledtNome = nullptr;
    // Where each register built on the shared layout lays out its own fields.
    QVBoxLayout *corpo = nullptr;

private:
    bool respondeAMim(uint16_t ticket) const;

    bool m_comDesembarque;
    Passos m_passos;
};
