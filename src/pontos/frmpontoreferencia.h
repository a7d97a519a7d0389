#pragma once

#include "ui_frmpontoreferencia.h"
#include "widgets/camposretangulo.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QVBoxLayout;
class cliConf;

// The editor of one reference point: name, description, on-board flag, centre and size of the
// rectangle, and the alert actions that travel with it. It sends and stores nothing: the
// caller fills it, runs it and reads it back.
class frmPontoReferencia : public QDialog, private Ui::dlgPontoReferencia
{
    Q_OBJECT

public:
    frmPontoReferencia(QWidget *parent, cliConf *conf);
    ~frmPontoReferencia() override;

    // The action text built when the operator confirms; read by the caller afterwards.
    QString acao;
    QString getAcao() const { return acao; }

    void limpar();

    QString getNome() const;
    void setNome(const QString &nome);
    QString getDescricao() const;
    void setDescricao(const QString &descricao);
    bool getEmbarcavel() const;
    void setEmbarcavel(bool embarcavel);

    double getLatSupEsq() const;
    double getLatInfDir() const;
    double getLongSupEsq() const;
    double getLongInfDir() const;
    void setLatSupEsq(double v);
    void setLatInfDir(double v);
    void setLongSupEsq(double v);
    void setLongInfDir(double v);

    void setLatCentralGrau(const QString &v);
    void setLatCentralMinuto(const QString &v);
    void setLatCentralSegundo(const QString &v);
    void setLongCentralGrau(const QString &v);
    void setLongCentralMinuto(const QString &v);
    void setLongCentralSegundo(const QString &v);
    // Degree, minute and second of the centre's latitude, then of its longitude.
    QStringList centro() const;

    void setAltura(int altura);
    // The width shown holds a margin of 8 per cent.
    void setLargura(int largura);
    int altura() const;
    int largura() const;

public slots:
    void adicionarItemAcao(QString texto = QString());
    void removerItemAcao(QWidget *linha);
    void tedtDescricao_textChanged();
    void on_ledtLatCentralGrau_textChanged(QString texto);
    void on_ledtLatCentralMinuto_textChanged(QString texto);
    void on_ledtLatCentralSegundo_textChanged(QString texto);
    void on_ledtLongCentralGrau_textChanged(QString texto);
    void on_ledtLongCentralMinuto_textChanged(QString texto);
    void on_ledtLongCentralSegundo_textChanged(QString texto);
    void on_spbLargura_valueChanged(QString texto);
    void on_spbAltura_valueChanged(QString texto);
    void on_btnOk_clicked();

private:
    void montarAreaAcoes();
    camposRetangulo::Campos campos() const;
    void atualizarCantos();
    void montarAcao();
    bool verificarDados();
    void falha(const QString &texto);
    static void escreverCanto(QLineEdit *campo, double v);

    cliConf *m_conf;
    QVBoxLayout *vblDetalhesAcao = nullptr;
};
