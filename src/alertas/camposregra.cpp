/*
 * Builds the widgets shared by the alert registers and switches them between two states, the rule
 * list and an open rule. criarCamposRegra must run first, because the other methods dereference
 * the pointers it fills. The vehicle block and the rule's rows sit in the same column, and
 * mostrarRegra shows one while it hides the other. The struct owns no widget: they belong to the
 * window through their Qt parents, so the pointers are good only while that window lives.
 */
#include "alertas/camposregra.h"

#include "widgets/larguratexto.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The registers share these captions, under the standard register's context.
QString traduzir(const char *texto)
{
    // The callers wrap each text in QT_TRANSLATE_NOOP because lupdate cannot collect a text passed
    // through a variable. The context named there must equal the one here, or the lookup finds
    // nothing and returns the source text.
    return QCoreApplication::translate("frmCadEvento", texto);
}

} // namespace

void CamposRegra::criarCamposRegra(QDialog *janela, const QString &titulo)
{
    janela->setWindowTitle(titulo);
    janela->setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_evento.png")));
    // The new flags are joined to those the window already has, so it keeps its kind.
    // setWindowFlags hides a visible window, so this belongs before it is shown.
    janela->setWindowFlags(janela->windowFlags() | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint);

    // Hands the widget back with its own type, so that each one is created, named and stored in
    // one expression.
    auto nomear = [](auto *w, const char *nome) {
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    // A null icon leaves the button with its text alone, as with the three buttons between the
    // vehicle lists.
    auto botao = [&](const char *nome, const QString &texto, const char *icone, QWidget *pai) {
        auto *b = new QPushButton(texto, pai);
        if (icone)
            b->setIcon(QIcon(QLatin1String(icone)));
        return nomear(b, nome);
    };

    lblListaEventos = nomear(
        new QLabel(traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Lista de alertas:")), janela),
        "lblListaEventos");
    lstwEventos = nomear(new QListWidget(janela), "lstwEventos");
    // One rule at a time, since regraEscolhida reads a single current row; the vehicle lists
    // accept several picks.
    lstwEventos->setSelectionMode(QAbstractItemView::SingleSelection);
    btnAdicionar = botao("btnAdicionar", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&Adicionar")),
                         ":/main/imagens/adicionar.png", janela);
    btnEditar = botao("btnEditar", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&Editar")),
                      ":/main/imagens/editar.png", janela);
    btnExcluir = botao("btnExcluir", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "E&xcluir")),
                       ":/main/imagens/excluir.png", janela);
    btnSalvar = botao("btnSalvar", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&Salvar")),
                      ":/main/imagens/salvar.png", janela);
    btnFechar = botao("btnFechar", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&Fechar")),
                      ":/main/imagens/fechar.png", janela);

    fraVeiculos = nomear(new QFrame(janela), "fraVeiculos");
    // The soft hyphen U+00AD is part of the lookup key: a translation entry without it does not
    // match.
    lblVeiculosFora
        = nomear(new QLabel(traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00AD"
                                                                       "culos sem o alerta:")),
                            fraVeiculos),
                 "lblVeiculosFora");
    lstwVeiculosFora = nomear(new QListWidget(fraVeiculos), "lstwVeiculosFora");
    lstwVeiculosFora->setSelectionMode(QAbstractItemView::MultiSelection);
    // The ampersand is not drawn; it makes the character after it the shortcut, so the button
    // reads >>.
    btnIncluirVeiculos
        = botao("btnIncluirVeiculos", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&>>")), nullptr,
                fraVeiculos);
    btnRetirarVeiculos
        = botao("btnRetirarVeiculos", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&<<")), nullptr,
                fraVeiculos);
    btnAtualizar = botao("btnAtualizar", traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "A&tualizar")),
                         nullptr, fraVeiculos);
    lblVeiculosDentro
        = nomear(new QLabel(traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Veí\u00AD"
                                                                       "culos com o alerta:")),
                            fraVeiculos),
                 "lblVeiculosDentro");
    lstwVeiculosDentro = nomear(new QListWidget(fraVeiculos), "lstwVeiculosDentro");
    lstwVeiculosDentro->setSelectionMode(QAbstractItemView::MultiSelection);
    larguraTexto::acomodarLinhas(lstwVeiculosFora);
    larguraTexto::acomodarLinhas(lstwVeiculosDentro);

    lblNaoOferecidos = nomear(
        new QLabel(traduzir(QT_TRANSLATE_NOOP(
                       "frmCadEvento",
                       "Este alerta tem condições ou ações que este cadastro não oferece: elas "
                       "aparecem marcadas e são salvas como estão, a menos que outra seja "
                       "escolhida.")),
                   janela),
        "lblNaoOferecidos");
    lblNaoOferecidos->setTextFormat(Qt::PlainText);
    lblNaoOferecidos->setWordWrap(true);
    // Starts hidden, and mostrarRegra hides it again when a rule is closed.
    lblNaoOferecidos->hide();
    lblEventos = nomear(new QLabel(traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Alertas:")), janela),
                        "lblEventos");
    scrEventos = nomear(new QScrollArea(janela), "scrEventos");
    scrEventos->setWidgetResizable(true);
    // Created without a parent because setWidget gives the frame to the scroll area, which then
    // owns it. Its layout is put in before that call, as QScrollArea requires; the same holds for
    // the actions frame.
    fraEventos = nomear(new QFrame, "fraEventos");
    layEventos = new QVBoxLayout(fraEventos);
    scrEventos->setWidget(fraEventos);
    lblAcoes = nomear(new QLabel(traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "Ações:")), janela),
                      "lblAcoes");
    scrAcoes = nomear(new QScrollArea(janela), "scrAcoes");
    scrAcoes->setWidgetResizable(true);
    fraAcoes = nomear(new QFrame, "fraAcoes");
    layAcoes = new QVBoxLayout(fraAcoes);
    scrAcoes->setWidget(fraAcoes);

    // The columns start without a parent: addLayout gives each one to the layout that takes it, so
    // none has to be deleted by hand.
    auto *colunaLista = new QVBoxLayout;
    colunaLista->addWidget(lblListaEventos);
    colunaLista->addWidget(lstwEventos);
    auto *colunaBotoes = new QVBoxLayout;
    for (QWidget *w : {btnAdicionar, btnEditar, btnExcluir, btnSalvar, btnFechar})
        colunaBotoes->addWidget(w);
    colunaBotoes->addStretch();
    auto *topo = new QHBoxLayout;
    topo->addLayout(colunaLista);
    topo->addLayout(colunaBotoes);

    auto *colunaFora = new QVBoxLayout;
    colunaFora->addWidget(lblVeiculosFora);
    colunaFora->addWidget(lstwVeiculosFora);
    auto *colunaMover = new QVBoxLayout;
    // A stretch above and another below keep the three buttons at mid-height between the lists;
    // the column at the top has only one below, which keeps its buttons up.
    colunaMover->addStretch();
    for (QWidget *w : {btnIncluirVeiculos, btnRetirarVeiculos, btnAtualizar})
        colunaMover->addWidget(w);
    colunaMover->addStretch();
    auto *colunaDentro = new QVBoxLayout;
    colunaDentro->addWidget(lblVeiculosDentro);
    colunaDentro->addWidget(lstwVeiculosDentro);
    auto *layVeiculos = new QHBoxLayout(fraVeiculos);
    layVeiculos->addLayout(colunaFora);
    layVeiculos->addLayout(colunaMover);
    layVeiculos->addLayout(colunaDentro);

    // One line under the rule list: the vehicles and the rule's editor show in turn below it.
    auto *separador = new QFrame(janela);
    separador->setFrameShape(QFrame::HLine);
    separador->setFrameShadow(QFrame::Sunken);
    auto *principal = new QVBoxLayout(janela);
    principal->addLayout(topo);
    principal->addWidget(separador);
    principal->addWidget(fraVeiculos);
    // The element type is spelled out because labels and scroll areas have different pointer
    // types, from which a plain braced list cannot be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{lblNaoOferecidos, lblEventos, scrEventos,
                                                       lblAcoes, scrAcoes})
        principal->addWidget(w);
}

void CamposRegra::mostrarRegra(bool aberta)
{
    lstwEventos->setEnabled(!aberta);
    btnAdicionar->setEnabled(!aberta);
    btnEditar->setEnabled(!aberta);
    btnSalvar->setEnabled(aberta);
    // This button stays enabled in both states and only changes its caption, so whatever handles
    // its click has to know whether a rule is open.
    btnExcluir->setText(aberta ? traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "&Cancelar"))
                               : traduzir(QT_TRANSLATE_NOOP("frmCadEvento", "E&xcluir")));
    for (QWidget *w : std::initializer_list<QWidget *>{scrEventos, lblEventos, scrAcoes, lblAcoes})
        w->setVisible(aberta);
    fraVeiculos->setVisible(!aberta);
    // Closing a rule clears the notice, but opening one leaves it as it is: the caller sets it
    // through avisarNaoOferecidos.
    if (!aberta)
        avisarNaoOferecidos(false);
}

void CamposRegra::avisarNaoOferecidos(bool avisar)
{
    lblNaoOferecidos->setVisible(avisar);
}

uint32_t CamposRegra::regraEscolhida() const
{
    const QListWidgetItem *atual = lstwEventos->currentItem();
    // An item with nothing under Qt::UserRole returns an invalid QVariant, which converts to 0 and
    // so reads the same as no choice.
    return lstwEventos->currentRow() >= 0 && atual ? atual->data(Qt::UserRole).toUInt() : 0;
}
