#pragma once

#include "ui_frmcadacaoembarcadakrv410.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <optional>

class cliConf;
class frmCadAcaoEmbarcadaDetalheKRV410;

// The list of the embedded actions of the KRV410 line; adding and editing open the one
// detail editor it is given, and opening the list also loads everything that editor and its
// search dialog choose from.
class frmCadAcaoEmbarcadaKRV410 : public QDialog, public Ui::dlgCadAcaoEmbarcadaKRV410
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaKRV410(QWidget *parent, cliConf *conf,
                              frmCadAcaoEmbarcadaDetalheKRV410 *detalhe);

signals:
    void insAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid, QString aemnome,
                                uint16_t aemtempo, QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaKRV410(QObject *solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaKRV410(QObject *solicitante);
    void getAcaoEmbarcadaDetalheKRV410(QObject *solicitante, uint32_t aemoid);
    void getMacroKb70(QObject *solicitante);
    void getMotoristas(QObject *solicitante);
    void getAreasQzt(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getLayoutsGrupoPonto(QObject *solicitante);
    void getLayoutKb70(QObject *solicitante);
    void getMensagemAudioQzt(QObject *solicitante);

public slots:
    void insAcaoEmbarcadaKRV410Ok(uint16_t ticket, uint32_t aemoid);
    void getAcaoEmbarcadaKRV410Ok(uint16_t ticket);
    void getAcaoEmbarcadaDetalheKRV410Ok(uint16_t ticket);
    void getMacroKb70Ok(uint16_t ticket);
    void getMotoristasOk(uint16_t ticket, QList<QStringList> infoMotoristas);
    void getAreasQztOk(uint16_t ticket);
    void getLayoutsGrupoPontoOk(uint16_t ticket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getLayoutKb70Ok(uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString texto);
    void show();
    void limpar();

public:
    // Run when the window finishes: the editor is emptied and closed with it. Not a slot, so
    // that the form's connection by name does not look for a widget called "close".
    void on_close();
    // How long the row's detail is awaited before "Editar" is given back.
    void setEsperaDetalhe(int milissegundos) { m_esperaDetalhe.setInterval(milissegundos); }

private slots:
    void on_lstwAcoes_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    bool solicitadoPorMim(uint16_t ticket) const;
    // The editor's result, when it saved: exactly five texts.
    std::optional<QStringList> editar(uint32_t aemoid, const QString &nome, bool edicao);
    void enviar(uint32_t aemoid, const QStringList &retorno);
    void pedirDetalhe();
    void detalheNaoVeio();

    cliConf *conf = nullptr;
    uint32_t aemoidAtual = 0;
    frmCadAcaoEmbarcadaDetalheKRV410 *detalhe = nullptr;
    // The current row's detail has arrived: the editor can show what the server keeps.
    bool m_detalhePronto = false;
    QTimer m_esperaDetalhe;
};
