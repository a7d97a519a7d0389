#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>

class cliConf;

// The driver list.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmCadMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget *parent, cliConf *conf);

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
    void getListaMotoristasOk(QList<QStringList>, uint16_t);
    void inserirAtualizarMotoristaOk(uint32_t, uint16_t);
    void getDetalheMotoristaOk(uint16_t ticket, QString, QString, QString, QString, QString,
                               QString, QString, QString, QString, uint32_t, uint32_t, uint64_t,
                               uint32_t, uint32_t, QPixmap, bool, uint32_t, QString);
    void show();
    void mostrarSenhaMotorista();
};
