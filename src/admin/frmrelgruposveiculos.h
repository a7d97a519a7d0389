#pragma once

#include "comum/stentradaveiculo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstdint>
#include <memory>

class CargaEmTurnos;
class cliConf;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class FrmRelGruposVeiculos;
}

// The selector of logins, vehicle groups or vehicles that report dialogs embed.
class FrmRelGruposVeiculos : public QWidget
{
    Q_OBJECT

public:
    FrmRelGruposVeiculos(QWidget *parent, cliConf *conf, int maximo);
    ~FrmRelGruposVeiculos() override;

    QString getTipoSelecao() const;
    QString getSelecionados() const;

    QComboBox *comboBox = nullptr;
    QCheckBox *cbTodos = nullptr;
    QListWidget *listWidget = nullptr;
    QLabel *labelMaxItensSell = nullptr;

public slots:
    void getLoginsOk(uint16_t ticket);
    void carregarGrupoVeiculosOk(uint16_t ticket, QList<QStringList> grupos);

private slots:
    void on_cbTodos_toggled(bool marcado);
    void on_listWidget_itemSelectionChanged();
    void on_comboBox_currentIndexChanged(int indice);

private:
    void adicionarItem(const QString &texto, const QVariant &id);

    std::unique_ptr<Ui::FrmRelGruposVeiculos> m_ui;
    int maximo = 0;
    cliConf *conf = nullptr;
    QVector<stEntradaVeiculo> veiculos;
    QList<QStringList> logins;
    QList<QStringList> grupos;
    // The selected entries in the order the operator picked them: the widget reports its
    // selection in list order, and both the id text and the undoing of an excess selection
    // must follow the operator's order.
    QList<QListWidgetItem *> ordemSelecao;
    CargaEmTurnos *m_carga = nullptr;
};
