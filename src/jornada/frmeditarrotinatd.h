#pragma once

#include "comum/strotinaagendada.h"
#include "ui_frmeditarrotinatd.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <utility>
#include <vector>

class QLabel;
class cliConf;

// The editor of one scheduled routine: what it generates, when, for whom and with which
// journey. It writes into the caller's record only when a save is accepted.
class frmEditarRotinaTD : public QDialog, public Ui::frmEditarRotinaTD
{
    Q_OBJECT

public:
    frmEditarRotinaTD(QWidget *parent, cliConf *conf, stRotinaAgendada *rotina,
                      QList<stRotinaAgendada> *rotinas);

    // The dates of the next report: when it is processed and the period it covers. A day of
    // 0 is an empty choice, -1 none; a date that cannot be formed stays invalid.
    struct Datas
    {
        QDate processamento;
        QDate inicio;
        QDate fim;
    };
    static Datas calcularDatas(const QDate &hoje, int diaProcessamento, int diaInicio, int diaFim);

private slots:
    void on_btnSave_clicked();
    void on_btnCancell_clicked();
    void on_twJornadaDiaria_itemChanged(QTableWidgetItem *item);
    void on_cbDiaProc_currentIndexChanged(int indice);
    void on_cbDiaIni_currentIndexChanged(int indice);
    void on_cbDiaFim_currentIndexChanged(int indice);
    void on_cbEventoPDF_stateChanged(int);
    void on_cbEventoCSV_stateChanged(int);
    void on_cbEventoPorMotorista_stateChanged(int);
    void on_rb_marcar_todos_clicked();
    void on_rb_desmarcar_todos_clicked();
    void cb_cliente_alterado(int indice);

private:
    void carregarCombos();
    void carregarRotina();
    void atualizarDatas();
    void diaAlterado(const QComboBox *combo, int indice);
    void habilitarPorMotorista();
    void atualizarTotal();
    void adicionarGrupos(const QList<QStringList> &linhas);
    QList<QCheckBox *> colunasOpcionais() const;
    std::vector<std::pair<int, QCheckBox *>> caixasOpcoes() const;
    bool verificarFormulario();
    void gravarRotina();
    void gravarOpcoesJornada();
    void limparOpcoesJornada();
    QString relatorioRepetido(const stRotinaAgendada &outra) const;

    stRotinaAgendada *rotina = nullptr;
    QList<stRotinaAgendada> *rotinas = nullptr;
    cliConf *conf = nullptr;
    // Shown while the routine holds a value the form does not list.
    QLabel *lblNaoOferecidos = nullptr;
};
