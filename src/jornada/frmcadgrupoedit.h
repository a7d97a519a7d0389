/*
 * Declares a modal form with one save slot, whose mode decides which request signal goes out with
 * the fields kept here.
 */
#pragma once

#include "ui_frmcadgrupoedit.h"
#include <QDateTime>

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// Adds ("novo"), renames ("editar") or deletes ("excluir") one driver group. Its requests
// travel through the session model's relays.
class frmCadGrupoEdit : public QDialog, public Ui::frmCadGrupoEdit
{
    Q_OBJECT

public:
    frmCadGrupoEdit(QWidget *parent, cliConf *conf, int idGrupo, const QString &nome,
                    const QString &modo);

    bool validarCampos();

signals:
    void salvarEditarGrupoMotorista(QObject *solicitante, int32_t idcliente, int32_t idgrupo,
                                    QString descricao, QDateTime data);
    void excluirGrupoMotorista(QObject *solicitante, int32_t idcliente, int32_t grupo,
                               QDateTime data);
    void getMotoristaGrupo(QObject *solicitante, int32_t idgrupo, int32_t idcliente);

private slots:
    void on_btnSalvar_clicked();

private:
    void preencherClientes();
    int32_t clienteDoGrupo() const;
    QDateTime relogioDoServidor() const;

    cliConf *m_conf;
    // Holds one of the three modes once the constructor has run, whatever word came in.
    QString tipo;
    // Stays 0 until resolved: in the constructor for a deletion, at the click otherwise.
    int32_t idCliente = 0;
    int32_t idGrupo = 0;
    QString nomeGrupo;
    // Wall-clock time in the server's zone, set at opening.
    QDateTime dataHora;
};
