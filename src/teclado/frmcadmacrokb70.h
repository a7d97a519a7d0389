#pragma once

#include <QDialog>

#include <cstdint>

#include "ui_frmcadmacrokb70.h"

class cliConf;

// The register of the KB70 macros the server keeps for the client: it lists them, creates,
// edits and deletes them; the macro itself is edited in frmMacroKb70.
class frmCadMacroKb70 : public QDialog, public Ui::dlgCadMacroKb70
{
    Q_OBJECT

public:
    frmCadMacroKb70(QWidget *parent, cliConf *conf);

    // Runs the editor for that macro (0 for a new one); true when it was accepted.
    bool criarMacro(uint32_t id);

signals:
    void insMacroKb70(QObject *solicitante, uint32_t);
    void getMacroKb70(QObject *solicitante);
    void delMacroKb70(QObject *solicitante, uint32_t);
    void getDetalheMacroKb70(QObject *solicitante, uint32_t);

public slots:
    void insMacroKb70Ok(uint16_t ticket, uint32_t);
    void getMacroKb70Ok(uint16_t ticket);
    void delMacroOk(uint16_t ticket);
    void getDetalheMacroKb70Ok(uint16_t ticket);
    void show();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    bool meu(uint16_t ticket) const;
    uint32_t idAtual() const;

    cliConf *m_conf;
    // The macro a save's answer named, current again once the list comes back.
    uint32_t m_idGravado = 0;
};
