#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

#include "ui_frmmacrokb70.h"

class cliConf;

// The editor of one KB70 macro: its name and its text, in which every field is a marker
// between square brackets. It cleans and wraps the text while it is typed, simulates the
// terminal's screen, checks the macro on Ok and, once accepted, gives the screen content and
// writes the field records.
class frmMacroKb70 : public QDialog, public Ui::dlgMacroKb70
{
    Q_OBJECT

public:
    frmMacroKb70(QWidget *parent, cliConf *conf, uint32_t mttdoid, const QString &nome,
                 const QString &macro);

    QString getNome() const;
    QString getMacro() const;
    bool getLogout() const;
    // The screen the terminal shows before the driver fills the fields in.
    QString conteudo() const;
    // Writes the field records of the accepted macro under that id.
    void gravar(uint32_t id);
    void carregar(const QString &macro);

    static bool eliminarCarcEspeciais(QString &texto);
    static uint8_t calcularCampoDecimal(const QString &campo);

private slots:
    void on_tedtMacroEntrada_textChanged();
    void on_ledtNome_textChanged(const QString &texto);
    void on_btnOk_clicked();
    void on_chkLogout_clicked(bool marcado);

private:
    void ligarMarcadores();
    void inserirMarcador(const QString &obrigatorio, const QString &opcional);
    void tratarTexto();
    QString tratarTextoCampo(const QString &parte) const;
    void atualizarContador();
    bool verificarMacro();
    bool contarCampos();
    void tratarMacro(uint32_t id);
    void tratarMacroCampo(const QString &campo, int coluna, uint32_t id);
    void definirFontes();
    void removerMarcaLogout(QString &macro);

    cliConf *m_conf;
    // The records go under the id given to gravar, the one the register stores the macro with.
    [[maybe_unused]] uint32_t m_mttdoid;
    int m_selecao = 0;
    bool m_logoutGravado = true;
    bool m_gravando = false;
    int m_contador = 0;
    QString m_ultimoAceito;
};
