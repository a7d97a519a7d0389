#pragma once

#include "comum/strotinaagendada.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <utility>
#include <vector>

class cliConf;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

// The editor of one scheduled routine: what it generates, when, for whom and with which
// journey. It writes into the caller's record only when a save is accepted.
class frmEditarRotinaTD : public QDialog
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
    void montarFormulario();
    QWidget *montarAbaAgendados();
    QWidget *montarAbaJornada();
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

    QTabWidget *tabWidget = nullptr;
    QLineEdit *leNome = nullptr;
    QLabel *lb_cliente = nullptr;
    QComboBox *cb_cliente = nullptr;
    QComboBox *cbMotoGrupos = nullptr;
    QCheckBox *cbAnaCSV = nullptr;
    QCheckBox *cbAnaPDF = nullptr;
    QCheckBox *cbConCSV = nullptr;
    QCheckBox *cbConPDF = nullptr;
    QCheckBox *cbEventoCSV = nullptr;
    QCheckBox *cbEventoPDF = nullptr;
    QCheckBox *cbEventoPorMotorista = nullptr;
    QCheckBox *cbDetalhadoCSV = nullptr;
    QCheckBox *cbDetalhadoPDF = nullptr;
    QComboBox *cbDiaProc = nullptr;
    QComboBox *cbDiaIni = nullptr;
    QComboBox *cbDiaFim = nullptr;
    QLabel *lbDataProc = nullptr;
    QLabel *lbDataIni = nullptr;
    QLabel *lbDataFim = nullptr;
    QCheckBox *cbGerarAjustes = nullptr;
    QComboBox *cbFeriados = nullptr;
    QTableWidget *twJornadaDiaria = nullptr;

    QCheckBox *cb_csv_ana = nullptr;
    QCheckBox *cb_pdf_ana = nullptr;
    QCheckBox *cb_espera_total_ana = nullptr;
    QCheckBox *cb_hr_noturna_ana = nullptr;
    QCheckBox *cb_hr_trab_semana_ana = nullptr;
    QCheckBox *cb_descanso_dia_anterior = nullptr;
    QCheckBox *cb_feriados_e_dsr_noturnos = nullptr;
    QCheckBox *cb_hr_noturna_reduzida_ana = nullptr;
    QCheckBox *cb_hr_dirigida_semana_ana = nullptr;
    QCheckBox *cb_houve_troca_turno = nullptr;
    QCheckBox *cb_total_hr_extras_diurnas = nullptr;
    QCheckBox *cb_refeicao_nao_apontada = nullptr;
    QCheckBox *cb_descanso_semanal_ana = nullptr;
    QCheckBox *cb_total_descanso = nullptr;
    QCheckBox *cb_total_hr_extras_noturnas = nullptr;
    QCheckBox *cb_csv_cons = nullptr;
    QCheckBox *cb_pdf_cons = nullptr;
    QCheckBox *cb_assinatura_obrigatoria = nullptr;
    QCheckBox *cb_cpf = nullptr;
    QCheckBox *cb_razao_social = nullptr;
};
