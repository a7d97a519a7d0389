#pragma once

#include "ui_frmareaqzt.h"
#include "widgets/camposretangulo.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class cliConf;

// The dialog in which the operator names a rectangular QZT area and checks its corners before
// the map window sends it. The corners follow the centre and the size: every change of either
// recomputes all four at once.
class frmAreaQzt : public QDialog, public Ui::dlgAreaQzt
{
    Q_OBJECT

public:
    frmAreaQzt(QWidget *parent, cliConf *conf);

    // Where the four corners shown come from. Each edit keeps one: the caller's corners as
    // they were drawn, or the four recomputed together from the centre and the size.
    enum class OrigemCantos { Calculados, DoChamador };

    void limpar();

    QString getNome() const;
    void setNome(const QString &nome);
    QString getDescricao() const;
    void setDescricao(const QString &descricao);

    double getLatSupEsq() const;
    double getLongSupEsq() const;
    double getLatInfDir() const;
    double getLongInfDir() const;
    void setLatSupEsq(double v);
    void setLongSupEsq(double v);
    void setLatInfDir(double v);
    void setLongInfDir(double v);
    OrigemCantos origemCantos() const { return m_origemCantos; }

    void setLatCentralGrau(const QString &v);
    void setLatCentralMinuto(const QString &v);
    void setLatCentralSegundo(const QString &v);
    void setLongCentralGrau(const QString &v);
    void setLongCentralMinuto(const QString &v);
    void setLongCentralSegundo(const QString &v);
    // Degree, minute and second of the centre's latitude, then of its longitude.
    QStringList centro() const;

    void setAltura(int altura);
    void setLargura(int largura);
    int altura() const;
    int largura() const;
    // The smallest width x height accepted, in square metres.
    void setAreaMinima(double areaMinima) { m_areaMinima = areaMinima; }
    double areaMinima() const { return m_areaMinima; }

public slots:
    void on_btnOk_clicked();
    void leAreaQztDescricao_textChanged();
    void on_ledtLatCentralGrau_textChanged(QString);
    void on_ledtLatCentralMinuto_textChanged(QString);
    void on_ledtLatCentralSegundo_textChanged(QString);
    void on_ledtLongCentralGrau_textChanged(QString);
    void on_ledtLongCentralMinuto_textChanged(QString);
    void on_ledtLongCentralSegundo_textChanged(QString);
    void on_spbAltura_valueChanged(QString);
    void on_spbLargura_valueChanged(QString);

private:
    camposRetangulo::Campos campos() const;
    void recalcularCantos();
    void escreverCanto(QLineEdit *campo, double v);
    void falha(const QString &texto);
    static double lerCanto(const QLineEdit *campo);

    double m_areaMinima = 0.0;
    OrigemCantos m_origemCantos = OrigemCantos::Calculados;
};
