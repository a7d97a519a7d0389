#pragma once

#include "dados/dadosveiculo.h"
#include "ui_frmenviarformulariokb70.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QVBoxLayout;
class cliConf;
class dadosMacroKb70;

// One field of the form: its kind, its input widget (owned by the dialog) and whether the
// operator must fill it in.
struct stCampoFormulario
{
    uint8_t tipo = 0;
    QWidget *widget = nullptr;
    bool obrigatorio = false;
};

// The form built from one KB70 macro for the operator to fill in, and the message text that
// the filled form becomes for the vehicle's terminal. It never talks to the server: the main
// window feeds it, runs it and sends what it composes.
class frmEnviarFormularioKB70 : public QDialog, public Ui::dlgEnviarFormularioKB70
{
    Q_OBJECT

public:
    // Kinds of field, as the form groups the macro's field kinds.
    enum Tipo : uint8_t {
        Decimal = 0,
        Numerico = 1,
        Texto = 2,
        Selecao = 3,
        Checagem = 4,
        Data = 5,
        Hora = 6
    };

    frmEnviarFormularioKB70(QWidget *parent, cliConf *conf);

    void setDados(uint32_t mttdoid, const QList<QStringList> &macros, uint32_t veioid);
    void carregarMacro(const dadosMacroKb70 &macro);
    QString criarMensagem() const;
    uint32_t getMacroResposta() const { return m_macroResposta; }
    QList<QStringList> getMacrosLayout() const { return m_macros; }

    static QString normalizarCampos(const QString &linha);
    static QString formatarTamanhoCampo(int tamanho);

private slots:
    void on_btnOk_clicked();
    void on_cmbResposta_currentIndexChanged(int indice);

private:
    void processarMacro(const QString &macro);
    void processarLinhaMacro(const QString &linha);
    void carregarMacrosResposta(const QList<QStringList> &macros);
    QWidget *criarCampo(QChar letra, int tamanho, stCampoFormulario &campo);

    cliConf *m_conf;
    dadosVeiculo m_veiculo;
    uint32_t m_mttdoid = 0;
    uint32_t m_macroResposta = 0;
    QList<stCampoFormulario> m_campos;
    QList<QStringList> m_macros;
    QStringList m_idsResposta;
    QVBoxLayout *m_linhas = nullptr;
};
