/*
 * Lays out the save and cancel pair for a dialog; cancel is already wired, while the click on save
 * is left to the caller.
 */
#include "rotograma/barrasalvar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *montarBarraSalvar(QDialog *dialogo, QPushButton *&salvar)
{
    // The run-time class name picks the translation context, so the texts must be translated under
    // each dialog's own class.
    const char *contexto = dialogo->metaObject()->className();
    auto *barra = new QHBoxLayout;
    salvar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")),
                             QCoreApplication::translate(contexto, "Salvar"), dialogo);
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto *fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")),
                                   QCoreApplication::translate(contexto, "Cancelar"), dialogo);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    for (QPushButton *b : {salvar, fechar}) {
        QFont f = b->font();
        f.setPointSize(9);
        b->setFont(f);
        // Otherwise Enter in a field could press one of them, as QDialog makes its buttons
        // auto-default.
        b->setAutoDefault(false);
    }
    barra->addStretch();
    barra->addWidget(salvar);
    barra->addWidget(fechar);
    QObject::connect(fechar, &QPushButton::clicked, dialogo, &QDialog::reject);
    return barra;
}
