#pragma once

#include "alertas/sframeeventoitem.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

// An alert register under test, with what the tests reach of it: its widgets by name, its
// rows, and a catalogue entry chosen as the operator chooses it.
template <typename Janela>
class JanelaRegraTeste
{
protected:
    template <typename T>
    T *filho(const char *nome)
    {
        return m_janela->template findChild<T *>(QLatin1String(nome));
    }
    QListWidget *regras() { return filho<QListWidget>("lstwEventos"); }
    // The rows as the server's list shows them: a saved rule's row keeps its mark ('*', open or
    // new) until the reload the save asks for has answered.
    bool regrasRecarregadas(int quantas)
    {
        if (regras()->count() != quantas)
            return false;
        for (int i = 0; i < quantas; ++i)
            if (regras()->item(i)->text().startsWith(QLatin1Char('*')))
                return false;
        return true;
    }
    QPushButton *botao(const char *nome) { return filho<QPushButton>(nome); }
    QList<sFrameEventoItem *> condicoes()
    {
        return sFrameEventoItem::linhasDe(filho<QFrame>("fraEventos")->layout());
    }
    QList<sFrameEventoItem *> acoes()
    {
        return sFrameEventoItem::linhasDe(filho<QFrame>("fraAcoes")->layout());
    }
    static int indice(QComboBox *c, uint16_t codigo)
    {
        return c->findData(QString::number(codigo));
    }

    static void escolher(sFrameEventoItem *linha, uint16_t codigo)
    {
        const int i = indice(linha->cboEvento, codigo);
        QVERIFY(i >= 0);
        linha->cboEvento->setCurrentIndex(i);
        linha->cboEventoAtivado(i);
    }

    std::unique_ptr<Janela> m_janela;
};
