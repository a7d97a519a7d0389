#pragma once

#include "ui_frmcadsequenciapontos.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>

class cliConf;

// The upload of a file of reference points to the server, alone or into a vehicle with a
// point-group layout. The file is sent as it is; only its size is checked.
class frmCadSequenciaPontos : public QDialog, public Ui::dlgSequenciaPontos
{
    Q_OBJECT

public:
    static constexpr qint64 TAMANHO_MAXIMO = 524288;

    frmCadSequenciaPontos(QWidget *parent, cliConf *conf);

    void limpar();

    // Replaces the open-file dialog (tests).
    void setSeletorArquivo(std::function<QString(QWidget *)> seletor);

signals:
    void embarcarSequenciaPontosQzt(QObject *solicitante, uint32_t, QByteArray, uint32_t);
    void getLayoutsGrupoPonto(QObject *solicitante);

public slots:
    void embarcarSequenciaPontosQztOk(uint16_t ticket);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList, QList<uint32_t>);
    void show();

    void on_tbtnArquivo_clicked();
    void on_btnEmbarcar_clicked();
    void on_chbSomenteUpload_clicked(bool marcado);

private:
    bool ehResposta(uint16_t ticket, int32_t codigo) const;

    cliConf *m_conf;
    QByteArray m_arquivo;
    std::function<QString(QWidget *)> m_seletor;
};
