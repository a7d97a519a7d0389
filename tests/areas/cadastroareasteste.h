#pragma once

#include "areas/frmcadareaonline.h"
#include "widgets/embarqueaguarde.h"

#include <QPushButton>
#include <QTableWidget>

#include <memory>

// The online area register under test, with the ways a test reads its list and presses its
// buttons.
class CadastroAreasTeste
{
protected:
    QTableWidget *lista() const
    {
        return m_registro->findChild<QTableWidget *>(QStringLiteral("listaAreas"));
    }

    EmbarqueAguarde *aguarde() const { return m_registro->findChild<EmbarqueAguarde *>(); }

    void clicar(const char *nome)
    {
        m_registro->findChild<QPushButton *>(QLatin1String(nome))->click();
    }

    // The row of the area of that name, -1 when none.
    int linhaDe(const QString &nome) const
    {
        for (int i = 0; i < lista()->rowCount(); ++i)
            if (lista()->item(i, 1)->text() == nome)
                return i;
        return -1;
    }

    std::unique_ptr<FrmCadAreaOnline> m_registro;
};
