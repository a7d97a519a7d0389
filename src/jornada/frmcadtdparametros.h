#pragma once

#include "comum/sttempodirecaoregra.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Types or only shows one driving-time rule; durations as "hh:mm", kept as minutes. The caller
// sends the rule itself once the editor is accepted.
class frmCadTDParametros : public QDialog
{
    Q_OBJECT

public:
    frmCadTDParametros(QWidget *parent, stTempoDirecaoRegra *regra, QStringList nomes);

    static int horaParaMinutos(const QString &texto);
    static QString minutosParaHora(int minutos);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();
    void onTextChanged(const QString &texto);
    void on_chkDescsRefeicao_clicked(bool marcado);
    void on_chkHabTrocaTurno_clicked(bool marcado);

private:
    void montarFormulario();
    void configurarCampoHora(QLineEdit *campo);
    void carregarRegra();
    bool validarCampos();
    void recusar(const QString &texto, QWidget *campo);

    stTempoDirecaoRegra *m_regra;
    QStringList m_nomes;
    QString m_nomeAnterior;

    QLineEdit *m_edtNome = nullptr;
    QLineEdit *m_edtJornada = nullptr;
    QLineEdit *m_edtDescansoAnterior = nullptr;
    QLineEdit *m_edtConducaoDiaria = nullptr;
    QLineEdit *m_edtParadas = nullptr;
    QLineEdit *m_edtConducaoContinua = nullptr;
    QLineEdit *m_edtJornadasSemana = nullptr;
    QLineEdit *m_edtDescansoSemana = nullptr;
    QLineEdit *m_edtTrocaJornada = nullptr;
    QLineEdit *m_edtAlmoco = nullptr;
    QLineEdit *m_edtHrsTrabSemana = nullptr;
    QLineEdit *m_edtHrsDirSemana = nullptr;
    QCheckBox *m_chkDescsRefeicao = nullptr;
    QLineEdit *m_edtLimJornada = nullptr;
    QCheckBox *m_chkHabTrocaTurno = nullptr;
    QLineEdit *m_edtTrocaTurno = nullptr;
    QLineEdit *m_editHrExPermTbt = nullptr;
    QCheckBox *m_chkHabTempoEspera = nullptr;
    QPushButton *m_btnSalvar = nullptr;
    QPushButton *m_btnCancelar = nullptr;
};
