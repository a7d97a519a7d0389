#pragma once

#include "dados/dadosveiculo.h"
#include "ui_frmrelatorioimagens.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QCheckBox;
class SInformacoesImagens;
class cliConf;

// The camera-image report of one vehicle: the positions of a period, whether the server holds
// each one's picture, the picture itself, the position's data and the vehicle's equipment.
// A picture missing on the server can be asked of the vehicle; a shown one saved as PNG.
class frmRelatorioImagens : public QDialog, private Ui::dlgRelatorioImagens
{
    Q_OBJECT

public:
    frmRelatorioImagens(QWidget *parent, cliConf *conf);
    ~frmRelatorioImagens() override;

    void setInformacoes(uint32_t veioid);

    // Where a picture of the vehicle is proposed to be saved: the home folder, the plate and
    // the position's date and time.
    QString nomeArquivoProposto(const SInformacoesImagens *registro) const;

    // Stands in for the save-file dialog (title, proposed name, filter): tests choose the file.
    using EscolhaArquivo = std::function<QString(const QString &titulo, const QString &inicial,
                                                 const QString &filtro)>;
    void setEscolhaArquivo(EscolhaArquivo escolha) { m_escolhaArquivo = std::move(escolha); }

signals:
    void getUltimaImagem(QObject *solicitante, uint32_t, uint32_t);
    void getListaPosImagem(QObject *solicitante, uint32_t, QString, QString, uint32_t);
    void getPontoReferencia(QObject *solicitante, uint32_t);
    void requisitarImagem(QObject *solicitante, uint32_t, uint32_t, uint8_t, uint8_t, uint8_t,
                          uint8_t, uint8_t);
    void signalCellClicked(int row, int column);

public slots:
    void getUltimaImagemOk(uint16_t ticket, QString data, QPixmap imagem);
    void getListaPosImagemOk(uint16_t ticket, QString xml);
    void getPontoReferenciaOk(uint16_t ticket, QString porenome);
    void requisistarImagemOk(uint16_t ticket, uint8_t resposta, uint32_t idImagem);
    void show();
    void limparLista();
    void tblwArquivos_clicked(int row, int column);
    void on_btnBuscar_clicked();
    void on_btnSalvarRecuperar_clicked();
    void on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                            int previousColumn);
    void on_btnAnterior_clicked();
    void on_btnPosterior_clicked();
    void on_chkCam1_clicked(bool checked);
    void on_chkCam2_clicked(bool checked);
    void on_chkCam3_clicked(bool checked);
    void on_chkCam4_clicked(bool checked);
    void on_chkCam5_clicked(bool checked);
    void on_chkComImagem_clicked(bool checked);
    void on_chkSemImagem_clicked(bool checked);
    void on_btnFiltrar_clicked();
    void on_btnLimparFiltro_clicked();

private:
    void parser(const QString &xml);
    QString traduz(int codigo);
    void montarTabela();
    void adicionarLinha(const SInformacoesImagens *registro);
    void montarHtml(const QStringList &entradas, const QStringList &saidas,
                    const QStringList &dadosPosicao, const QString &referencia);
    QString textoReferencia(const QStringList &dadosPosicao, const QString &nome) const;
    void desabilitarFiltros();
    void habilitarFiltros();
    void habilitarControlesFiltro(bool habilitar);
    void filtrarComImagem();
    void filtrarSemImagem();
    void filtrarCameras(int mascara);
    void restaurarLista();
    void cameraClicada(bool checked);
    void selecionarPrimeira();
    void limparVisao();
    void pedirImagem(uint32_t id, SInformacoesImagens *registro);
    void botaoSalvar(bool salvar);
    void aviso(const QString &titulo, const QString &texto);
    SInformacoesImagens *registroAtual() const;
    bool meuPedido(uint16_t ticket) const;

    cliConf *m_conf;
    dadosVeiculo m_veiculo;
    uint32_t m_veioid = 0;
    uint16_t linhaPendente = 0;
    int32_t totalRegistros = 0;
    QList<SInformacoesImagens *> listaImagens;
    QList<SInformacoesImagens *> listaCompleta;
    QList<SInformacoesImagens *> listaFiltrada;
    bool filtroAtivo = false;
    // What each pending picture request was for, by ticket: an answer fills the record it was
    // asked for (and those of the same picture) and shows only when that is still the current
    // row's. A capture's follow-up request is for the row the capture was asked for.
    struct PedidoImagem
    {
        uint32_t id = 0;
        SInformacoesImagens *registro = nullptr;
    };
    QHash<uint16_t, PedidoImagem> m_imagensPedidas;
    QHash<uint16_t, SInformacoesImagens *> m_capturasPedidas;
    EscolhaArquivo m_escolhaArquivo;

    QCheckBox *chkCam[5];
};
