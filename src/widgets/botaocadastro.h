#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button of a register's window: named, captioned, with an icon of the program's
// images (a file name under ":/main/imagens/"; none when icone is null), and never the
// default button, so that Enter in a field does not press it.
QPushButton *novoBotaoCadastro(QWidget *pai, const char *nome, const QString &texto,
                               const char *icone = nullptr);
