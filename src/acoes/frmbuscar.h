#pragma once

#include "ui_frmbuscar.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class CargaEmTurnos;
class QRegExp;
class cliConf;

// Picks by name what an analysis item of a KRV410 embedded action refers to: a QZT area, a
// reference point or a point group of a point-group layout. It reads the local store only.
class frmBuscar : public QDialog, public Ui::dlgBuscar
{
    Q_OBJECT

public:
    enum Tipo : uint8_t { AreasQzt = 0, PontosReferencia = 1, GruposPonto = 2, CercasRota = 3 };

    frmBuscar(QWidget *parent, cliConf *conf, uint8_t tipo);

    void setConfigGrupoPonto(const QList<QStringList> &grupos);
    void setLayoutGrupoPontos(int32_t layout);

    uint32_t getId() const { return id; }
    QString getNome() const { return nome; }
    int32_t getLayoutGrupoPontos() const { return layoutGrupoPontos; }

public slots:
    int exec() override;

private slots:
    void on_btnBuscar_clicked();
    void on_btnOk_clicked();
    void on_cmbLayoutGrupoPontos_currentIndexChanged(int index);

private:
    void preencher();
    void listarGrupos(const QRegExp *filtro);
    // The QZT areas or reference points whose name 'filtro' finds (all without one).
    void listar(const QRegExp *filtro);

    cliConf *conf = nullptr;
    uint8_t tipo = AreasQzt;
    uint32_t id = 0;
    int32_t layoutGrupoPontos = 0;
    QString nome;
    QList<QStringList> gruposPonto;
    CargaEmTurnos *m_carga = nullptr;
};
