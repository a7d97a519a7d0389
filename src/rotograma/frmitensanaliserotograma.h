#pragma once

#include "comum/mapintstr.h"

#include <QDialog>
#include <QMediaPlayer>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class PreviaAudio;
class cliConf;
struct acoesEmbarcadas;

// The on-board actions of one spoken-guide group: speed limits on entering and leaving, the
// delay before the entering limits apply, the audio messages, and their preview. It edits the
// caller's record and accepts; values it cannot show are kept as they were.
class frmItensAnaliseRotograma : public QDialog
{
    Q_OBJECT

public:
    frmItensAnaliseRotograma(cliConf *conf, QWidget *parent, const QString &nomeGrupo,
                             acoesEmbarcadas *acoes, MapIntStr *audiosEntrar,
                             MapIntStr *audiosSair);

    PreviaAudio *previa() const { return m_previa; }

public slots:
    void on_btnSalvar_clicked();
    void on_btnReproduzirEntrarSeco_clicked();
    void on_btnReproduzirEntrarChuva_clicked();
    void audioStateChanged(QMediaPlayer::State estado);
    void on_btnReproduzirSairSeco_clicked();
    void on_btnReproduzirSairChuva_clicked();
    void on_cbRestaurarConfPadrao_toggled(bool checked);
    void on_gbAudioTrechoEntrada_toggled(bool checked);

private:
    void carregar();
    void reproduzir(QComboBox *mensagens, QGroupBox *caixaAudio, QComboBox *velocidades,
                    bool comVelocidade);

    acoesEmbarcadas *acoes;
    PreviaAudio *m_previa;
    QTabWidget *m_tabWidget;
    QGroupBox *m_gbLimiteVelocidadeEntrada;
    QComboBox *m_cbVelEntradaSeco;
    QComboBox *m_cbVelEntradaChuva;
    QSpinBox *m_sbTempoAtivar;
    QGroupBox *m_gbAudioTrechoEntrada;
    QComboBox *m_cbAudioEntrar;
    QPushButton *m_btnReproduzirEntrarSeco;
    QPushButton *m_btnReproduzirEntrarChuva;
    QGroupBox *m_gbLimiteVelocidadeSaida;
    QComboBox *m_cbVelSaidaSeco;
    QComboBox *m_cbVelSaidaChuva;
    QCheckBox *m_cbRestaurarConfPadrao;
    QGroupBox *m_gbAudioTrechoSaida;
    QComboBox *m_cbAudioSair;
    QPushButton *m_btnReproduzirSairSeco;
    QPushButton *m_btnReproduzirSairChuva;
    // Shown while the group holds a speed or message the lists do not offer.
    QLabel *m_lblNaoOferecidos = nullptr;
};
