#pragma once

#include "comum/sttempodirecaoregra.h"
#include "ui_frmcadtdparametros.h"

#include <QDialog>
#include <QStringList>

// Types or only shows one driving-time rule; durations as "hh:mm", kept as minutes. The caller
// sends the rule itself once the editor is accepted.
class frmCadTDParametros : public QDialog, public Ui::frmCadTDParametros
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
    void configurarCampoHora(QLineEdit *campo);
    void carregarRegra();
    bool validarCampos();
    void recusar(const QString &texto, QWidget *campo);

    stTempoDirecaoRegra *m_regra;
    QStringList m_nomes;
    QString m_nomeAnterior;
};
