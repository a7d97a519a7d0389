#pragma once

#include "comum/cargaemturnos.h"
#include "comum/stveiculolista.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QVector>

#include <cstdint>
#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;

// Sends one embeddable route to chosen vehicles, or takes it out of them. Only the devices
// that can hold a route are offered; the requests go out through the register.
class frmEmbarqueRota : public QDialog
{
    Q_OBJECT

public:
    frmEmbarqueRota(QWidget *parent, cliConf *conf, uint32_t idRota, const QString &nome,
                    const QString &tolerancia, bool bloqueio, bool sirene, bool buzzer,
                    bool alerta);

    // Whether a vehicle's device can hold an embedded route.
    static bool compativel(const stVeiculoLista &veiculo);

signals:
    void embarcar(QObject *solicitante, uint32_t oid, const QList<uint32_t> &lstVeioid);
    void desembarcar(QObject *solicitante, uint32_t oid, const QList<uint32_t> &lstVeioid);

public slots:
    QList<uint32_t> getVeiculosSelecionados();
    void retornoEmbarque();

    void on_btnFechar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnDeselecionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_ledtPlaca_returnPressed();

private:
    void carregarVeiculos();
    CargaEmTurnos::Passo listar(std::function<bool(const stVeiculoLista &)> filtro);
    void atualizarBotoes();
    QListWidgetItem *item(const stVeiculoLista &veiculo) const;
    struct Filtros;
    bool passaFiltros(const stVeiculoLista &veiculo, Filtros &filtros) const;

    cliConf *m_conf;
    uint32_t m_idRota;
    CargaEmTurnos *m_carga;
    // The devices of the route models, by plate.
    QVector<stVeiculoLista> m_candidatos;
    QList<uint32_t> m_escolhidos;
    QLineEdit *m_ledtPlaca;
    QLineEdit *m_ledtGrupo;
    QLineEdit *m_ledtFrota;
    QLineEdit *m_ledtModelo;
    QLineEdit *m_ledtCliente;
    QListWidget *m_lstwVeiculos;
    QListWidget *m_lstwVeiculosSelecionados;
    QPushButton *m_btnSelecionar;
    QPushButton *m_btnDeselecionar;
    QPushButton *m_btnEmbarcar;
    QPushButton *m_btnDesembarcar;
};
