/*
 * Declares the QZT form of the shared layout dialog: signals for what it asks, slots for the
 * answers, and overrides for what differs from other kinds of item. The constructor wires the
 * signals into the base class, which decides when each is sent. layoutGrupos must stay the first
 * base, since moc needs the QObject side first.
 */
#pragma once

#include "pontos/layoutgrupos.h"
#include "ui_frmlayoutareasqzt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The layouts that assign QZT areas to the fifteen area-group slots of a QZT vehicle.
class frmLayoutAreasQzt : public layoutGrupos, public Ui::dlgLayoutAreasQzt
{
    Q_OBJECT

public:
    frmLayoutAreasQzt(QWidget *parent, cliConf *conf);

signals:
    // Each request carries the form itself, so that the answer can be told apart by its ticket.
    void getAreasQzt(QObject *solicitante);
    void getGrupoAreasQzt(QObject *solicitante);
    void getConfigGrupoAreasQzt(QObject *solicitante);
    void getLayoutsGrupoAreasQzt(QObject *solicitante);
    void getDetalheLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void excluirLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    // Layout id, layout name, area ids and slot numbers, in that order.
    void insLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, QString, QList<uint32_t>,
                                QList<uint16_t>);
    // Vehicle id, then layout id.
    void embarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutGrupoAreasQzt(QObject *solicitante, uint32_t);
    void getAreasQztGrupo(QObject *solicitante, uint32_t);

public slots:
    void getConfigGrupoAreasQztOk(uint16_t ticket, QStringList);
    void getLayoutsGrupoAreasQztOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoAreasQztOk(uint16_t ticket, QStringList, QList<uint32_t>,
                                         QList<uint16_t>);
    void getGrupoAreasQztOk(uint16_t ticket, QList<uint32_t>, QStringList);
    void getAreasQztGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void show();

    // Connected by name in setupUi(): renaming a slot or its widget alone breaks the link at run
    // time, not at compile time.
    void on_btnAdicionarAreaQzt_clicked();
    void on_btnCopiarAreaQzt_clicked();
    void on_btnExcluirAreaQzt_clicked();
    void on_lstwLayoutsAreasQzt_currentRowChanged(int linha);

protected:
    bool veiculoAceito(const stEntradaVeiculo &veiculo) const override;
    QList<Item> itensDisponiveis() override;
    QString legenda(int grupo, const QString &nome) const override;
    QString perguntaEmbarque(const QString &layout, const QString &placa,
                             uint8_t modelo) const override;
    QString perguntaDesembarque(const QString &placa) const override;
    QString perguntaJaEncontrado(const QString &nome, int grupo) const override;
};
