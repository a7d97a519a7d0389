#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds ("novo"), renames ("editar") or deletes ("excluir") one driver group. Its requests
// travel through the session model's relays.
class frmCadGrupoEdit : public QDialog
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
    void montarFormulario();
    void preencherClientes();
    int32_t clienteDoGrupo() const;

    cliConf *m_conf;
    QString tipo;
    int32_t idCliente = 0;
    int32_t idGrupo = 0;
    QString nomeGrupo;
    QDateTime dataHora;

    QLabel *m_lbCliente = nullptr;
    QComboBox *m_cbClientes = nullptr;
    QLineEdit *m_ledGrupo = nullptr;
    QPushButton *m_btnSalvar = nullptr;
    QPushButton *m_btnCancelar = nullptr;
};
