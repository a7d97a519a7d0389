#pragma once

#include "ui_frmselecaolistwidget.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// A modal choice of any number of named entries, each with its id in the user role.
class frmSelecaoListWidget : public QDialog, public Ui::dlgSelecaoListWidget
{
    Q_OBJECT

public:
    explicit frmSelecaoListWidget(QWidget *parent);

    // Entry i gets nomes[i] and ids[i]; only as many entries as both lists hold.
    void preencherLista(const QStringList &nomes, const QList<uint32_t> &ids,
                        const QString &titulo);
    QList<QListWidgetItem *> getItensSelecionados() const;
};
