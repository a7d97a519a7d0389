#pragma once

#include "dados/dadospontoreferencia.h"

#include <QDialog>
#include <QList>

#include <cstdint>

class CargaListaCadastro;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class cliConf;

// The reference-point register of a map window: lists the points on the server, asks the
// map to add, edit, show or hide them, and deletes them.
class frmCadPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmCadPontoReferencia(QWidget *parent, cliConf *conf);
    ~frmCadPontoReferencia() override;

signals:
    void adicionarPontoReferencia();
    void excluirPontoReferencia(QObject *solicitante, uint32_t);
    void exibirPontoReferencia(QList<uint32_t>);
    void removerPontoReferencia(QList<uint32_t>);
    void getPontosReferencia(QObject *solicitante);
    void editar_ponto_referencia(dadosPontoReferencia &);

public slots:
    void limpar();
    void show();
    void getPontosReferenciaOk(uint16_t ticket);
    void adicionar();
    void exibir();
    void remover();
    void btnSelTodos_clicked();
    void excluir();
    void carregaPontosReferencia();
    void editar();
    void edtFiltro_textChanged(QString texto);
    void janela_finished(int);

private:
    QList<uint32_t> idsSelecionados() const;
    static uint32_t idDe(const QListWidgetItem *item);

    QString m_classe;
    cliConf *m_conf;
    QLineEdit *m_edtFiltro;
    QListWidget *m_lstPontos;
    CargaListaCadastro *m_carga;
};
