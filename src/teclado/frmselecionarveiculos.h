#pragma once

#include "comum/stveiculolista.h"
#include "ui_frmselecionarveiculos.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class CargaEmTurnos;
class LinhasOrdenadas;
class cliConf;

// The modal choice of the vehicles into which another window embarks a configuration, or from
// which it removes one. It never talks to the server: after a confirmation it only signals, and
// the owner reads the chosen ids and sends its own request.
class frmSelecionarVeiculos : public QDialog, public Ui::dlgSelecionarVeiculos
{
    Q_OBJECT

public:
    // Offers the vehicles of one family of equipment models (0 or 1), narrowed by the keyboard
    // types on a serial port; a service item not 0 offers every vehicle that holds it instead.
    frmSelecionarVeiculos(QWidget *parent, cliConf *conf, const QString &descricao,
                          int modeloEquipamento, uint16_t tiposTeclado, uint32_t itemServico);
    // Offers the vehicles of the accepted equipment models that hold the service item.
    frmSelecionarVeiculos(QWidget *parent, cliConf *conf, const QString &descricao,
                          const QList<int> &modelosAceitos, uint16_t tiposTeclado,
                          uint32_t itemServico);

    QList<uint32_t> getVeiculosSelecionados() const;
    void habilitarBotoes(bool habilitar);
    void ocultarFiltroIgnicao();
    void setValidacaoFiltros(int tamanhoMaximo, const QString &padrao);
    void carregarVeiculos();

signals:
    void embarcar();
    void desembarcar();

public slots:
    void show();

    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnDeselecionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

private:
    void iniciar();
    void resetar();
    bool admitido(const stVeiculoLista &veiculo) const;
    bool tecladoAdmitido(const stVeiculoLista &veiculo) const;
    bool oferecido(const stVeiculoLista &veiculo) const;
    // The offered vehicles' rows, by their index among them.
    std::shared_ptr<LinhasOrdenadas> linhasOrdenadas();
    bool confirmar(const QString &texto, Qt::TextFormat formato = Qt::PlainText);

    // In the order read, which is the ids'; the list sorts their rows.
    QVector<stVeiculoLista> m_veiculosOferecidos;
    QList<uint32_t> m_veiculosSelecionados;
    QList<int> m_modelosAceitos;
    cliConf *m_conf = nullptr;
    int m_modeloEquipamento = 0;
    uint16_t m_tiposTeclado = 0;
    QString m_descricao;
    uint32_t m_itemServico = 0;
    CargaEmTurnos *m_carga = nullptr;
};
