#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class CargaEmTurnos;
class cliConf;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class sFrameEventoItem;

// The register of command groups: named sets of actions that a rule can trigger or that the
// operator applies to one vehicle.
class frmCadGrupoComando : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoComando(QWidget *parent, cliConf *conf);

    // The configuration a new group starts from.
    static QString configuracaoPadrao();

signals:
    void inserirGrupoComando(QObject *solicitante, uint32_t, QString, QString);
    void getGrupoComando(QObject *solicitante, uint32_t);
    void excluirGrupoComando(QObject *solicitante, uint32_t);
    void aplicarGrupoComando(QObject *solicitante, uint32_t, uint32_t);
    void getAcaoEmbarcada(QObject *solicitante);

public slots:
    // Called by the main window when a session starts or ends.
    void limpar();
    void show();
    void getGrupoComandoOk(uint16_t ticket);
    void inserirGrupoComandoOk(uint16_t ticket, uint32_t);
    // The rows of a group's text; a stored group keeps an action its rows do not offer, the
    // default configuration of a new one does not.
    void carregarItemAcao(QString texto, bool guardado = true);
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnAplicar_clicked();
    void itemSelecionado(QListWidgetItem *current, QListWidgetItem *previous);
    void adicionarItemAcao(QString texto);
    void adicionarItemAcao();
    void removerItemAcao(QWidget *item);

private:
    void criarWidgets();
    void carregarGrupos();
    bool ehSolicitante(uint16_t ticket) const;
    QList<sFrameEventoItem *> linhas() const;
    bool perguntar(const QString &texto);

    cliConf *conf = nullptr;
    CargaEmTurnos *m_carga = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnFechar = nullptr;
    QComboBox *cboVeiculos = nullptr;
    QPushButton *btnAplicar = nullptr;
    QLabel *lblGrupoComando = nullptr;
    QListWidget *lstwGrupoComando = nullptr;
    QFrame *fraGrupoComando = nullptr;
    QLabel *lblNome = nullptr;
    QLineEdit *txtNome = nullptr;
    QCheckBox *chkInicioOperacao = nullptr;
    QLabel *lblConfiguracao = nullptr;
    // Shown while the group open holds an action this register does not offer.
    QLabel *lblNaoOferecidos = nullptr;
    QScrollArea *scrAcoes = nullptr;
    QFrame *fraAcoes = nullptr;
    QVBoxLayout *layAcoes = nullptr;
    bool m_manterNaoOferecidos = false;
};
