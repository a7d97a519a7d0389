#pragma once

#include "areas/frmcadareaonlinewebframe.h"
#include "areas/importacaoareas.h"
#include "areas/verificacaoimportacao.h"
#include "comum/gruposrotograma.h"
#include "comum/ponto.h"
#include "dados/dadosareacircular.h"
#include "dados/dadosareaqzt.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class CargaEmTurnos;
class cliConf;
class EmbarqueAguarde;
class FrmCadAreaJaEmbarcada;
class QTableWidgetItem;
struct rotogramaEmbarque;

namespace Ui {
class FrmCadAreaOnline;
}

// The register of polygon, QZT and circular areas, drawn and edited on the online map.
class FrmCadAreaOnline : public QDialog
{
    Q_OBJECT

public:
    FrmCadAreaOnline(QWidget *parent, cliConf *conf);
    ~FrmCadAreaOnline() override;

    // Called by the main window when a session ends.
    void fecharJanelas();

    // Reads the chosen import file and hands its records on (checks, then upload or dialog).
    void importarArquivo(const QString &caminho);
    // Starts the checks, off the event loop; importacaoVerificada goes on when they are done.
    void processarImportacao(const QByteArray &conteudo, const QString &caminho);
    bool verificarInconsistencias(QList<stAreaImportacao> &lista);

    // How long a reload may wait for its lists before the wait dialog gives up.
    void setTempoLimiteRecarga(int ms) { m_tempoLimite.setInterval(ms); }

signals:
    void getPontosArea(QObject *solicitante, uint32_t);
    void getRotogramaEmbarque(QObject *solicitante, uint32_t);
    void getAreasQzt(QObject *solicitante);
    void getAreas(QObject *solicitante);
    void excluirAreaQzt(QObject *solicitante, uint32_t);
    void excluirArea(QObject *solicitante, uint32_t);
    void excluirAreaCircular(QObject *solicitante, uint32_t);
    void inserirAtualizarAreaCircular(QObject *solicitante, uint32_t, QString, QString, double,
                                      double, uint32_t, bool, uint32_t);
    void inserirAtualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double,
                                 double, double, bool, uint32_t);
    void inserirAtualizarAreaComDescricao(QObject *solicitante, uint32_t, QString, QString,
                                          QList<ponto>, bool, uint32_t);
    void getAreaCircular(QObject *solicitante);
    void autenticacaoAreaOnline(QObject *solicitante);
    void novoEvento(uint16_t, QVariantList);
    void updateDadosRotograma();

public slots:
    void getPontosAreaOk(uint16_t ticket, uint32_t, QList<double>, QList<double>);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &);
    void getAreasQztOk(uint16_t ticket);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void autenticacaoAreaOnlineOk(uint16_t ticket, uint32_t, QString, QString);
    // A refused request of this register: a refused map authentication frees the buttons
    // that wait for it.
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString);
    void atualizaAreaGrupos(GruposRotograma &);
    void exibir();
    void incrementarProgresso();
    void criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo);
    void atualizarAreaCircular(QObject *solicitante, uint32_t, QString, QString, double, double,
                               uint32_t, bool, uint32_t);
    void atualizarAreaQzt(QObject *solicitante, uint32_t, QString, QString, double, double, double,
                          double, bool, uint32_t);
    void atualizarAreaComDescricao(QObject *solicitante, uint32_t, QString, QString, QList<ponto>,
                                   bool, uint32_t);
    void gerarEvento(uint16_t comando, QVariantList lstDados);
    void salvarAreas(QList<stAreaImportacao> &lArea);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnFechar_clicked();
    void on_btnSelecionarTudo_clicked();
    void on_btnFiltrar_clicked();
    void on_btnRemoverFiltro_clicked();
    void on_btnExcluir_clicked();
    void on_btnImportarArea_clicked();
    void on_btnCopiar_clicked();

private:
    bool proprio(uint16_t ticket) const;
    void importacaoVerificada(const VerificacaoImportacao::Resultado &resultado);
    // A row of the list, told as its kind's answer comes and laid in over the turns that follow.
    struct LinhaArea
    {
        uint32_t id = 0;
        QString login;
        QString nome;
        QString tipo;
        bool preCerca = false;
        bool regra = false;
        QString data;
    };
    void esvaziarLista();
    void lerTipo(eTipoArea tipo, bool ultimo);
    void continuarLista();
    bool removerAntigas();
    bool lerParte();
    void ordenarLinhas();
    bool assentarLinhas();
    void assentarLinha();
    void terminarLista();
    void listaCompleta();
    void ocultarLinhas(std::function<bool(int)> oculta);
    void encerrarEspera();
    QList<int> linhasSelecionadas() const;
    frmCadAreaOnlineWebFrame::Areas areaDaLinha(int linha) const;
    QString getNomeArea(uint32_t id, const QString &tipo) const;
    void exibirAreasImportadas();
    void avisar(const QString &texto);

    QList<frmCadAreaOnlineWebFrame::Areas> areasMapa;
    EmbarqueAguarde *aguarde;
    bool aguardandoMapa = false;
    QPointer<frmCadAreaOnlineWebFrame> webFrame;
    QList<stAreaImportacao> areasImportadas;
    bool fechadoNoLogoff = false;
    int contadorProgresso = 0;
    QString nomeNovaArea;
    cliConf *m_conf;
    std::unique_ptr<Ui::FrmCadAreaOnline> ui;
    QList<stAreaImportacao> listaImportacao;
    VerificacaoImportacao *m_verificacao;
    QString m_caminhoImportacao;
    QList<dadosAreaQzt> areasQzt;
    QList<dadosAreaCircular> areasCirculares;
    QList<QStringList> linhasAreas;
    QList<double> latitudes;
    QList<double> longitudes;
    FrmCadAreaJaEmbarcada *janelaCopia;
    QTimer m_tempoLimite;
    // The reload's rows, laid into the list in turns of the event loop: three answers list up
    // to 50,000 areas each, and a list of them filled in one call held the loop for seconds.
    CargaEmTurnos *m_carga;
    // The kinds whose answers came and are still to be read, and the rows read of the first.
    QList<eTipoArea> m_aLer;
    // Rows of the list before, still to take out.
    int m_antigas = 0;
    int m_lidas = 0;
    QVector<LinhaArea> m_linhas;
    int m_proximaLinha = 0;
    // The rows are to be laid in: the last kind has come, or the wait gave up on it.
    bool m_ultimasLinhas = false;
    // The last kind has come: what waits for the whole list follows it, once (m_aConcluir).
    bool m_cadeiaCompleta = false;
    bool m_aConcluir = false;
    // Rows were laid in before the last ones were ordered: the list is sorted at the end.
    bool m_ordemPerdida = false;
    // Where the pre-fence class sorts against the risk class (-1, 0 or 1), as their texts do.
    int m_ordemPreCerca = 0;
};
