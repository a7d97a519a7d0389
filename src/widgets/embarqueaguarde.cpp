/*
 * Passes progress values on to the form's bar and puts both reject and closeEvent behind one flag,
 * m_podeFechar, which starts false.
 */
#include "widgets/embarqueaguarde.h"

#include "ui_embarqueaguarde.h"

#include <QCloseEvent>

EmbarqueAguarde::EmbarqueAguarde(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::EmbarqueAguarde>())
{
    ui->setupUi(this);
    // The bar stays hidden until setProgressoVisivel(true).
    ui->pBProgresso->hide();
}

EmbarqueAguarde::~EmbarqueAguarde() = default;

void EmbarqueAguarde::setProgressoVisivel(bool visivel)
{
    ui->pBProgresso->setVisible(visivel);
}

void EmbarqueAguarde::setProgresso(int valor)
{
    ui->pBProgresso->setValue(valor);
}

void EmbarqueAguarde::setProgressoMaximo(int maximo)
{
    ui->pBProgresso->setMaximum(maximo);
}

void EmbarqueAguarde::reject()
{
    if (m_podeFechar)
        QDialog::reject();
}

void EmbarqueAguarde::closeEvent(QCloseEvent *evento)
{
    // Without ignore() the event would go through and the dialog would close.
    if (m_podeFechar)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}
