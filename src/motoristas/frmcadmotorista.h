#pragma once

#include "ui_frmcadmotorista.h"
#include "widgets/lugarlista.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CargaEmTurnos;
class cliConf;
struct stMotorista;

// The driver register: lists the customer's drivers as the server sends them, filters them
// by name and state, and adds, edits, duplicates and deletes them through the driver editor
// and the server. It also shows a driver's password once the server has allowed it.
class frmCadMotorista : public QDialog, public Ui::dlgCadMotorista
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget *parent, cliConf *conf);
    ~frmCadMotorista() override;

    void mostrarSenhaMotorista();

signals:
    void getFiliais(QObject *solicitante);
    void getMotoristas(QObject *solicitante);
    void getGrupoMotoristas(QObject *solicitante);
    void getListaMotoristas(QObject *solicitante);
    void inserirAtualizarMotorista(QObject *solicitante, uint32_t, QString, uint8_t, QString,
                                   uint8_t, QString, QString, QString, QString, QString, uint32_t,
                                   uint32_t, uint64_t, uint32_t, uint32_t, uint32_t, QByteArray,
                                   uint8_t, uint32_t, uint32_t);
    void getDetalheMotorista(QObject *solicitante, uint32_t);
    void excluirCadastroMotorista(QObject *solicitante, uint32_t);
    void exibirSenhaMotorista(QObject *solicitante, uint32_t);

public slots:
    void show();
    void getListaMotoristasOk(QList<QStringList> linhas, uint16_t ticket);
    void inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t ticket);
    void getDetalheMotoristaOk(uint16_t ticket, QString motonome, QString mototp_mot,
                               QString motodt_contratacao, QString mototp_chave, QString motochave,
                               QString mototp_cnh, QString motodt_cnhvenc, QString motofone,
                               QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                               uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                               QPixmap motofoto, bool motoGenerico, uint32_t motopaisid,
                               QString dt_invalidacao);
    void exibirSenhaMotoristaEditado(uint32_t motooid);
    // The server's acceptance of a delete: only then does the driver leave the store.
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_ledFiltroNome_textChanged(const QString &filtro);
    void on_rbAtivo_clicked();
    void on_rbInativo_clicked();
    void on_btnDuplicar_clicked();

private:
    bool doMeuPedido(uint16_t ticket) const;
    bool escolherMotorista(const QString &texto);
    uint32_t idAtual() const;
    void editar(stMotorista &motorista, bool duplicar);
    bool enviar(const stMotorista &motorista);

    cliConf *conf;
    uint32_t motoristaEscolhido = 0;
    uint32_t senhaExibida = 0;
    QString nomeExibido;
    bool duplicando = false;
    CargaEmTurnos *m_carga = nullptr;
    // Where the operator stood when the list being laid in was asked for.
    std::optional<LugarLista> m_lugar;
};
