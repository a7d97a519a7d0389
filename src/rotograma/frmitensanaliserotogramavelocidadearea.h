#pragma once

#include "comum/areaseta.h"
#include "comum/mapintstr.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWebEngineView;
class PreviaAudio;
class cliConf;

// The speeds, waits and messages of the arrows of an area with road-direction rules, beside
// the area on the service's arrow page. It edits the caller's arrows and accepts; values it
// cannot show are kept as they were.
class frmItensAnaliseRotogramaVelocidadeArea : public QDialog
{
    Q_OBJECT

public:
    frmItensAnaliseRotogramaVelocidadeArea(QWidget *parent, cliConf *conf);

    void setSetas(QList<areaSeta> *lista) { setas = lista; }
    void setArea(uint32_t id, int32_t tipo)
    {
        idArea = id;
        tipoArea = tipo;
    }
    void setUrl(const QString &endereco) { url = endereco; }
    void setMensagens(MapIntStr *entrada, MapIntStr *saida)
    {
        mensagensEntrada = entrada;
        mensagensSaida = saida;
    }
    void montarJanela();

    // The first run of digits of a text; 0 without digits or beyond the integer range.
    static int extrairNumero(const QString &texto);
    // The scripts the page runs once loaded.
    QStringList scriptsCarga() const;
    PreviaAudio *previa() const { return m_previa; }

public slots:
    void executaAudio();
    void on_btnSalvar_clicked();
    void loadFinished(bool ok);
    void on_tabWidget_3_currentChanged(int index);
    void on_tabWidget_2_currentChanged(int index);

private:
    QPushButton *criarBotaoSeta(QWidget *pai, uint32_t idSeta);
    QLineEdit *criarCampoAngulo(QWidget *pai, double angulo);
    QLineEdit *criarCampoEspera(QWidget *pai, uint32_t espera);
    QComboBox *criarComboVelocidade(QWidget *pai, uint32_t velocidade);
    QPushButton *criarBotaoAudio(QWidget *pai, uint32_t idSeta, bool seco);
    QComboBox *criarComboAudio(QWidget *pai, const MapIntStr *mensagens, uint32_t audio);
    QLabel *criarRotulo(QWidget *pai, const QString &texto);
    void montarGrade(QGridLayout *grade, const QList<const areaSeta *> &lista, bool seco,
                     const MapIntStr *mensagens);
    void sincronizarAbas(int index);
    void copiarAbas(bool paraSeco, char sentido);
    static bool sentidoValido(const areaSeta &seta);
    static uint32_t idDaMensagem(const MapIntStr *mensagens, const QString &texto, bool *achou);

    QList<areaSeta> *setas = nullptr;
    QMap<uint32_t, QLineEdit *> mapaEsperaSeco;
    QMap<uint32_t, QLineEdit *> mapaEsperaChuva;
    QMap<uint32_t, QComboBox *> mapaAudioSeco;
    QMap<uint32_t, QComboBox *> mapaAudioChuva;
    QMap<uint32_t, QComboBox *> mapaVelocidadeSeco;
    QMap<uint32_t, QComboBox *> mapaVelocidadeChuva;
    MapIntStr *mensagensEntrada = nullptr;
    MapIntStr *mensagensSaida = nullptr;
    QString url;
    [[maybe_unused]] cliConf *m_conf;
    uint32_t idArea = 0;
    int32_t tipoArea = 0;
    PreviaAudio *m_previa;
    QWebEngineView *m_wvAreasOnline;
    QTabWidget *m_tabWidget;
    QTabWidget *m_tabWidget3;
    QTabWidget *m_tabWidget2;
    QGridLayout *m_gridEntrarSeco;
    QGridLayout *m_gridEntrarChuva;
    QGridLayout *m_gridSairSeco;
    QGridLayout *m_gridSairChuva;
    // Shown while an arrow holds a speed or message the lists do not offer.
    QLabel *m_lblNaoOferecidos = nullptr;
};
