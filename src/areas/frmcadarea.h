#pragma once

#include "widgets/lugarlista.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <optional>

class CargaEmTurnos;
class QLineEdit;
class QListWidget;
class cliConf;

// The polygon-area register of a map window: lists the areas on the server, asks the map to
// draw a new one or to show or hide chosen ones, and deletes areas.
class frmCadArea : public QDialog
{
    Q_OBJECT

public:
    frmCadArea(QWidget *parent, cliConf *conf);
    ~frmCadArea() override;

signals:
    void adicionarArea();
    void excluirArea(QObject *solicitante, uint32_t);
    void exibirArea(QList<uint32_t>);
    void removerArea(QList<uint32_t>);
    void getAreas(QObject *solicitante);

public slots:
    void show();
    void getAreasOk(uint16_t ticket);
    void limpar();
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaAreas();
    void edtFiltro_textChanged(QString texto);
    void janela_finished(int);

private:
    cliConf *m_conf;
    QLineEdit *m_edtFiltro;
    QListWidget *m_lstAreas;
    CargaEmTurnos *m_carga;
    // The operator's place before the list under way began to be laid in.
    std::optional<LugarLista> m_lugar;
};
