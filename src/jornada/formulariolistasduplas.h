#pragma once

#include <QString>

class QComboBox;
class QDialog;
class QListWidget;
class QPushButton;

// The form shared by the two windows that move items between two filtered lists: a combo and
// a list on each side, and the two arrow buttons between the lists.
struct formularioListasDuplas
{
    struct Nomes
    {
        const char *comboEsquerda;
        const char *comboDireita;
        const char *listaEsquerda;
        const char *listaDireita;
        const char *paraDireita;
        const char *paraEsquerda;
    };

    QComboBox *comboEsquerda = nullptr;
    QComboBox *comboDireita = nullptr;
    QListWidget *listaEsquerda = nullptr;
    QListWidget *listaDireita = nullptr;
    QPushButton *paraDireita = nullptr;
    QPushButton *paraEsquerda = nullptr;

    static formularioListasDuplas montar(QDialog *janela, const Nomes &nomes,
                                         const QString &rotuloEsquerda,
                                         const QString &rotuloDireita);
};
