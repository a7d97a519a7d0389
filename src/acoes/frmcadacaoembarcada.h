#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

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
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

// The embedded-action register of the vehicles of equipment model 0: an action has a name and
// four rule slots, each with an activation time (or switched off) and rows of alerts and of
// actions. Actions are kept on the server and sent to one vehicle at a time.
class frmCadAcaoEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcada(QWidget *parent, cliConf *conf);

    static constexpr int QUANTIDADE_MACROS = 4;
    // The time that marks a switched-off slot.
    static constexpr int TEMPO_DESATIVADO = 255;

signals:
    void getAcaoEmbarcada(QObject *solicitante);
    void getDetalhesAcaoEmbarcada(QObject *solicitante, uint32_t);
    void insAcaoEmbarcada(QObject *solicitante, uint32_t, QString, int, QString, QString, int,
                          QString, QString, int, QString, QString, int, QString, QString);
    void excluirAcaoEmbarcada(QObject *solicitante, uint32_t);
    void embarcarAcaoEmbarcada(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarAcaoEmbarcada(QObject *solicitante, uint32_t);

public slots:
    void show();
    // Called by the main window when a session starts or ends.
    void limpar();

    void adicionarItemEventoMacro1(const QString &eveevento = QString());
    void adicionarItemAcaoMacro1(const QString &eveacao = QString());
    void removerItemEventoMacro1(QWidget *w);
    void removerItemAcaoMacro1(QWidget *w);
    void adicionarItemEventoMacro2(const QString &eveevento = QString());
    void adicionarItemAcaoMacro2(const QString &eveacao = QString());
    void removerItemEventoMacro2(QWidget *w);
    void removerItemAcaoMacro2(QWidget *w);
    void adicionarItemEventoMacro3(const QString &eveevento = QString());
    void adicionarItemAcaoMacro3(const QString &eveacao = QString());
    void removerItemEventoMacro3(QWidget *w);
    void removerItemAcaoMacro3(QWidget *w);
    void adicionarItemEventoMacro4(const QString &eveevento = QString());
    void adicionarItemAcaoMacro4(const QString &eveacao = QString());
    void removerItemEventoMacro4(QWidget *w);
    void removerItemAcaoMacro4(QWidget *w);

    void getAcaoEmbarcadaOk(uint16_t ticket);
    void getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1, QString condicao1,
                                   QString acao1, int tempo2, QString condicao2, QString acao2,
                                   int tempo3, QString condicao3, QString acao3, int tempo4,
                                   QString condicao4, QString acao4);
    void insAcaoEmbarcadaOk(uint16_t ticket, uint32_t acemoid);
    void excluirAcaoEmbarcadaOk(uint16_t ticket);

    void btnAdicionar_clicked();
    void btnFechar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnEmbarcar_clicked();
    void btnDesembarcar_clicked();
    void acaoEmbarcadaSelecionada(QListWidgetItem *current, QListWidgetItem *previous);
    void chkDesativarMacro1_clicked(bool checked);
    void chkDesativarMacro2_clicked(bool checked);
    void chkDesativarMacro3_clicked(bool checked);
    void chkDesativarMacro4_clicked(bool checked);

    // A slot's conditions and actions as the server keeps them; rows left on "Selecione..."
    // are not written.
    QString getCondicao(QVBoxLayout *layout);
    QString getAcao(QVBoxLayout *layout);

private:
    // The widgets of one rule slot.
    struct Macro
    {
        QLabel *lblTempoAtivacao = nullptr;
        QSpinBox *spnTempoAtivacao = nullptr;
        QCheckBox *chkDesativar = nullptr;
        QLabel *lblEventos = nullptr;
        QLabel *lblAcoes = nullptr;
        QScrollArea *scrEventos = nullptr;
        QScrollArea *scrAcoes = nullptr;
        QFrame *fraMacro = nullptr;
        QFrame *fraEventos = nullptr;
        QFrame *fraAcoes = nullptr;
        QVBoxLayout *vblEventos = nullptr;
        QVBoxLayout *vblAcoes = nullptr;
    };

    bool ehMeu(uint16_t ticket) const;
    void criarWidgets();
    void adicionarLinha(int macro, bool condicao, const QString &texto);
    void removerLinha(QVBoxLayout *layout, QWidget *linha);
    void desativarMacro(int macro, bool desativado);
    void carregarTexto(int macro, bool condicao, const QString &texto);
    // The rows a slot's text writes, counted.
    QString escreverAcao(QVBoxLayout *layout, int *escritas);
    uint32_t acaoAtual() const;

    cliConf *conf = nullptr;
    QPushButton *btnFechar = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;
    QPushButton *btnEmbarcar = nullptr;
    QPushButton *btnDesembarcar = nullptr;
    QComboBox *cboVeiculos = nullptr;
    QListWidget *lstwAcaoEmbarcada = nullptr;
    QLabel *lblAcaoEmbarcada = nullptr;
    QLabel *lblNome = nullptr;
    QFrame *fraAcaoEmbarcada = nullptr;
    QLineEdit *ledtNome = nullptr;
    QTabWidget *tbwMacros = nullptr;
    std::array<Macro, QUANTIDADE_MACROS> m_macros;
};
