#pragma once

#include "ui_frmmotorista.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLabel;
class cliConf;
struct stMotorista;

// The modal editor of one driver. It fills its form from the caller's record, checks what the
// operator typed and writes it back into the same record before it accepts; the caller sends
// the record. It never talks to the server, and reads the store only through the session.
class frmMotorista : public QDialog, public Ui::dlgMotorista
{
    Q_OBJECT

public:
    frmMotorista(QWidget *parent, cliConf *conf, stMotorista *motorista, bool duplicar);
    ~frmMotorista() override;

    // Shows the picture of the file, when it is a JPEG within the size a photo may have.
    void abrirFoto(const QString &arquivo);
    // The two check digits of a CPF over the first eleven characters, which must be digits.
    static bool validarCpf(const QString &numero);

signals:
    void exibirSenha(uint32_t motooid);

public slots:
    void on_btnSalvar_clicked();
    void on_btnLoadImagem_clicked();
    void on_btnSenhaMotorista_clicked();
    void on_chbMotoristaGenerico_clicked(bool marcado);
    void on_checkInativacao_clicked();
    void on_cmbPais_currentIndexChanged(int indice);
    void on_cmbTpDocBr_currentIndexChanged(int indice);
    void on_cmbFilial_currentIndexChanged(int indice);
    void on_ledtSenha_textChanged(const QString &texto);
    void on_ledtConfSenha_textChanged(const QString &texto);
    void on_ledNome_textChanged(const QString &texto);
    void on_cmbTpFunc_currentIndexChanged(int indice);
    void on_cmbCatCnhBr_currentIndexChanged(int indice);
    void on_ledNumDocBr_textChanged(const QString &texto);
    void on_ledNumDocAr_textChanged(const QString &texto);
    void on_ledCategoriaAr_textChanged(const QString &texto);
    void on_ledtLogin_textChanged(const QString &texto);

private:
    void carregarDados();
    void configurarMotoristaGenerico();
    void manterGrupo();
    void manterCategoriaCnh();
    void exibirDocumentosPais(uint32_t pais);
    void limparDocumentosBr();
    void limparLicencaBr();
    void limparDocumentosAr();
    void preencherCombo(QComboBox *combo, const QList<QStringList> &linhas, int colunaId,
                        int colunaNome);
    void ajustarTamanho();
    bool validarSenha(const QString &texto);
    bool validarCampos();
    bool conferirConflitos();

    void definirValidadores();
    void adicionarItensFixos();
    void mostrarLicencaBr(bool mostrar);
    static void marcar(QWidget *campo, bool obrigatorio);
    void manterAlturas();
    static uint32_t idDoItem(const QComboBox *combo);
    bool recusar(const QString &titulo, const QString &texto, QWidget *foco);

    cliConf *conf;
    stMotorista *motorista;
    bool duplicar;
    const uint32_t idBrasil = 1;
    const uint32_t idArgentina = 2;
    // Set while the generic option itself clears the branch, so that the branch switch
    // leaves the option as the operator just set it.
    bool aplicandoGenerico = false;
    // Shown while the driver open holds a value the form does not list.
    QLabel *lblNaoOferecidos = nullptr;
};
