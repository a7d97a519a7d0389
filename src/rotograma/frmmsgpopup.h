#pragma once

#include <QDialog>
#include <QStringList>

// The warning after an accepted embark of a layout with road-direction groups: the groups
// that were not embarked and the vehicles whose equipment cannot take them.
class frmMsgPopup : public QDialog
{
    Q_OBJECT

public:
    // 'quantidadeGrupos' is the number of groups of the embarked layout.
    frmMsgPopup(QWidget *editor, int quantidadeGrupos, const QStringList &gruposSentidoVia,
                const QStringList &placasIncompativeis);

    static QString mensagem(int quantidadeGrupos);

public slots:
    void on_btnFechar_clicked();
};
