/*
 * Builds the modal dialogs that ask the operator for a number or for a pick from a list. Both
 * questions take the same path: create the dialog, make its fields, let dispor lay them out with
 * the buttons, run it, and read the widgets only after acceptance. An empty optional means no
 * answer, so callers must test it before using a value.
 */
#include "monitor/dialogocomando.h"

#include "widgets/janelaguardada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dialogoComando {

namespace {

// Free functions have no tr(), so the context is named here. QT_TRANSLATE_NOOP at the callers only
// marks the literal for extraction; the lookup happens in this call.
QString traduzir(const char *texto)
{
    return QCoreApplication::translate("tabelaMonitor", texto);
}

QDialog *novoDialogo(QWidget *pai, const QString &titulo, const QString &dica)
{
    auto *dialogo = new QDialog(pai);
    dialogo->setWindowTitle(titulo);
    if (!dica.isEmpty())
        dialogo->setToolTip(dica);
    return dialogo;
}

// The form's rows; the dialog owns every widget.
struct Campos
{
    QLabel *rotulo;
    QWidget *campo;
    // These two stay null when the question does not use them, so they are tested before each use.
    QComboBox *lista = nullptr;
    QCheckBox *desativar = nullptr;
};

// Call it once per dialog, since a widget holds a single top-level layout. The OK and cancel
// buttons are created here too, which lets each arrangement place them its own way.
void dispor(QDialog *dialogo, const Campos &c, Disposicao disposicao)
{
    switch (disposicao) {
    case Disposicao::Linha: {
        auto *linha = new QHBoxLayout(dialogo);
        linha->addWidget(c.rotulo);
        linha->addWidget(c.campo);
        if (c.lista)
            linha->addWidget(c.lista);
        linha->addWidget(botaoOk(dialogo));
        linha->addWidget(botaoCancelar(dialogo));
        break;
    }
    case Disposicao::Grade: {
        auto *grade = new QGridLayout(dialogo);
        grade->addWidget(c.rotulo, 0, 0);
        grade->addWidget(c.campo, 0, 1);
        if (c.desativar)
            grade->addWidget(c.desativar, 1, 1);
        // The buttons keep to row 2 even without the check box; row 1 is then just empty.
        grade->addWidget(botaoOk(dialogo), 2, 0);
        grade->addWidget(botaoCancelar(dialogo), 2, 1);
        break;
    }
    case Disposicao::Coluna: {
        auto *coluna = new QVBoxLayout(dialogo);
        auto *primeira = new QHBoxLayout;
        primeira->addWidget(c.rotulo);
        primeira->addWidget(c.campo);
        if (c.lista)
            primeira->addWidget(c.lista);
        primeira->addStretch();
        coluna->addLayout(primeira);
        if (c.desativar)
            coluna->addWidget(c.desativar);
        coluna->addLayout(linhaBotoes(dialogo));
        break;
    }
    }
}

} // namespace

QPushButton *botaoOk(QDialog *dialogo)
{
    auto *botao = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")),
                                  traduzir(QT_TRANSLATE_NOOP("tabelaMonitor", "&Ok")), dialogo);
    QObject::connect(botao, &QPushButton::clicked, dialogo, &QDialog::accept);
    return botao;
}

QPushButton *botaoCancelar(QDialog *dialogo)
{
    auto *botao
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                          traduzir(QT_TRANSLATE_NOOP("tabelaMonitor", "&Cancelar")), dialogo);
    QObject::connect(botao, &QPushButton::clicked, dialogo, &QDialog::reject);
    return botao;
}

// The layout comes back without a parent: the caller must add it to another layout, which takes it
// over. The buttons already belong to the dialog.
QHBoxLayout *linhaBotoes(QDialog *dialogo)
{
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(botaoOk(dialogo));
    linha->addWidget(botaoCancelar(dialogo));
    linha->addStretch();
    return linha;
}

std::optional<RespostaValor> pedirValor(QWidget *pai, const PedidoValor &pedido)
{
    QDialog *dialogo = novoDialogo(pai, pedido.titulo, pedido.dica);
    // Built for this question only: gone when it is answered, or with its parent before.
    const JanelaGuardada<QDialog> dono(dialogo);
    if (!pedido.icone.isEmpty())
        dialogo->setWindowIcon(QIcon(pedido.icone));

    auto *valor = new QSpinBox(dialogo);
    // The range goes first because setValue clamps to the current one. A new QSpinBox spans 0 to
    // 99, so an initial 200 meant for a range of 1 to 300 would end up as 99.
    valor->setRange(pedido.minimo, pedido.maximo);
    valor->setValue(pedido.inicial);
    // The spin box's inner editor is its QLineEdit child; made read-only, it refuses typing while
    // the arrows still step the value.
    if (pedido.somenteSetas)
        valor->findChild<QLineEdit *>()->setReadOnly(true);

    Campos campos{new QLabel(pedido.rotulo, dialogo), valor};
    if (!pedido.itens.isEmpty()) {
        campos.lista = new QComboBox(dialogo);
        campos.lista->addItems(pedido.itens);
        campos.lista->setCurrentIndex(0);
        campos.lista->setEnabled(!pedido.itensFixos);
    }
    if (pedido.comDesativar) {
        campos.desativar
            = new QCheckBox(traduzir(QT_TRANSLATE_NOOP("tabelaMonitor", "Desativar")), dialogo);
        // clicked carries the new checked state, so ticking disables the field and unticking
        // enables it again.
        QObject::connect(campos.desativar, &QCheckBox::clicked, valor, &QWidget::setDisabled);
        // A fixed list is left out: it is already disabled, and unticking the box would enable it.
        if (campos.lista && !pedido.itensFixos)
            QObject::connect(campos.desativar, &QCheckBox::clicked, campos.lista,
                             &QWidget::setDisabled);
    }
    dispor(dialogo, campos, pedido.disposicao);

    // exec runs an event loop of its own, during which the parent may be destroyed and take the
    // dialog with it. The guard is tested before any widget is read.
    if (dialogo->exec() != QDialog::Accepted || !dono)
        return std::nullopt;
    RespostaValor resposta;
    resposta.valor = valor->value();
    // The number is filled in even when the box is ticked, so the caller has to look at desativado
    // before using it.
    resposta.desativado = campos.desativar && campos.desativar->isChecked();
    resposta.item = campos.lista ? campos.lista->currentIndex() : 0;
    return resposta;
}

// Here the combo box is itself the main field, so both optional members of Campos stay null. The
// index is read before the guard, a local, goes out of scope.
std::optional<int> escolher(QWidget *pai, const QString &titulo, const QString &rotulo,
                            const QStringList &itens, Disposicao disposicao, const QString &dica)
{
    const JanelaGuardada<QDialog> dialogo(novoDialogo(pai, titulo, dica));
    auto *lista = new QComboBox(dialogo.get());
    lista->addItems(itens);
    dispor(dialogo.get(), Campos{new QLabel(rotulo, dialogo.get()), lista}, disposicao);
    if (dialogo->exec() != QDialog::Accepted || !dialogo)
        return std::nullopt;
    return lista->currentIndex();
}

} // namespace dialogoComando
