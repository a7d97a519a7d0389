#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The right-aligned "Salvar" and "Cancelar" of the spoken-guide dialogs; "Cancelar" rejects.
// Returns the row, with 'salvar' set to its save button.
QHBoxLayout *montarBarraSalvar(QDialog *dialogo, QPushButton *&salvar);
