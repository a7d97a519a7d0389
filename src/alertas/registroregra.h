#pragma once

#include "alertas/camposregra.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;
class QListWidgetItem;

// What the alert-rule registers of every device line share: the rule open in the rows and its
// states (new, open for editing, cleared), the removal of a rule, and the vehicles moved
// between the two lists and associated with the rule. Each register builds its own rows,
// composes its own rule text and sends through its own commands.
class RegistroRegra : public QDialog, protected CamposRegra
{
    Q_OBJECT

public:
    RegistroRegra(QWidget *parent, cliConf *conf, const QString &titulo);

public slots:
    // Called by the main window when a session starts or ends.
    void limpar();
    void adicionar();
    void editar();
    void fechar();
    void excluir();
    void veiDentro2fora();
    void veiFora2dentro();
    void associarEvento_veiculos();
    // A row of the open rule from its stored triple ("code p1 p2"), empty for a new row; each
    // register builds its own kind of row.
    virtual void adicionarItemEvento(QString texto) = 0;
    virtual void adicionarItemAcao(QString texto) = 0;
    // The rule list read again from the store.
    virtual void carregaEventos() = 0;

protected:
    virtual void pedirExclusao(uint32_t eveoid) = 0;
    // After a removal has cleared the rows.
    virtual void aposExclusao() {}
    // The vehicles of the list "with the rule", for the rule chosen.
    virtual void associar(uint32_t eveoid, const QList<uint32_t> &veiculos) = 0;

    // Opening: refused without the alert registers' view bit (false then); the vehicle lists
    // and their buttons shown or hidden.
    bool abrirRegistro(bool comVeiculos);
    // The vehicles without and with the chosen rule, of the line's equipment type; nothing
    // when no rule is chosen.
    void mostrarVeiculosDaRegra(const QListWidgetItem *regra, uint8_t tpEquipamento);
    // The links read again: the rule list refilled keeping the rule chosen, the vehicle lists
    // emptied until a rule is chosen again, the rows cleared and the window shown.
    void associacaoRecarregada();

    // Whether every action value (code, value) reaches its least value: a sending time of two
    // minutes, a satellite interval of five; a box tells the operator of each that does not.
    bool minimosAceitos(const QList<QPair<int, int>> &valores);
    // A save clears the rows and reloads the list, whose rules come before the vehicles'
    // answer that ends the reload: the rule saved is kept for that answer.
    void guardarRegraGravada(uint32_t eveoid) { m_regraGravada = eveoid; }

    cliConf *conf = nullptr;
    bool editando = false;
    QString fusoHorario;
    // The rule open in the rows: taken when editing starts, so a reload of the list while it
    // is open cannot lose it.
    uint32_t m_eveoidEditado = 0;

private:
    uint32_t m_regraGravada = 0;

    void adicionarTriplas(const QString &texto, bool condicoes);
};
