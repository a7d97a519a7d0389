/*
 * Walks and edits the tree of macros of one layout, a screen at a time, straight in the local
 * store. A bound key takes two entries: one under the shown macro at the key's position, naming
 * the target, and one under the target at position 255 with its shortcut, default next macro and
 * send flag. lttdoidAtual and mttdoidatual tell which screen is shown and must be right before the
 * store is read or written. An Ir key saves the screen, pushes it on lstmttd and loads the target;
 * Back pops it. carregarMacro rebuilds the widgets from the store.
 */
#include "teclado/frmcadlayoutmacrokb70.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/linhalista.h"
#include "widgets/perguntasimnao.h"
#include "widgets/textosimples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The keypad of the KB70 macro-layout register: one macro's screen at a time, its keys bound
// to further macros, the roots of the layout and each macro's own properties.

namespace {

// Where a macro's own properties are kept among the entries of its screen.
constexpr uint8_t POSICAO_NO = 255;
// Keys 0 to 6 can be bound and have an Ir key beside them; 7 to 9 start with fixed captions and
// stay disabled.
constexpr int TECLAS_LIGAVEIS = 7;
// A new hidden root is chosen as if through a key past the last one.
constexpr int POSICAO_NOVA_RAIZ = 11;
// The type of an entry tells a plain macro from the main root and from a hidden root, both of
// which appear in the roots list.
constexpr uint8_t TIPO_MACRO = 0;
constexpr uint8_t TIPO_PRINCIPAL = 1;
constexpr uint8_t TIPO_OCULTA = 2;
// Columns of a row of lstMacros. They are read with value(), so a row too short gives an empty
// string, which converts to 0.
constexpr int COLUNA_ID = 0;
constexpr int COLUNA_NOME = 1;
constexpr int COLUNA_SEQUENCIA = 5;
constexpr uint32_t ATALHO_MAXIMO = 255;
constexpr int TAMANHO_TITULO = 3;

bool daSequencia(const QStringList &macro)
{
    return macro.value(COLUNA_SEQUENCIA).toUInt() != 0;
}

bool ehRaiz(uint8_t tipo)
{
    return tipo == TIPO_PRINCIPAL || tipo == TIPO_OCULTA;
}

} // namespace

// Puts the keys in the state of a screen with nothing bound: F keys follow the lock and Ir keys
// are off until carregarMenus finds a target for them. The & makes the digit the key's mnemonic,
// and the macro dialog strips it again.
void frmCadLayoutMacroKb70::reiniciarTeclas()
{
    for (int n = 0; n < TECLAS_LIGAVEIS; ++n) {
        teclaF(n)->setText(QStringLiteral("F&") + QString::number(n));
        teclaF(n)->setEnabled(!travado);
        teclaIr(n)->setEnabled(false);
    }
    teclaF(7)->setText(tr("SRV"));
    teclaF(8)->setText(tr("MSG"));
    teclaF(9)->setText(tr("TXT"));
    for (int n = TECLAS_LIGAVEIS; n < NUM_TECLAS_F; ++n)
        teclaF(n)->setEnabled(false);
}

// Shows one macro's screen. The initial macro, or none, has no parent and no properties to edit,
// so Back, Clear, the send box and the next-macro box are off there, while a new layout can be
// added only from there.
void frmCadLayoutMacroKb70::carregarMacro(dadosMacroKb70 macro)
{
    reiniciarTeclas();
    const bool comum = macro.getMttdoid() != 0 && macro.getMttdoid() != idMacroInicial();
    btnLimparMacro->setEnabled(comum);
    btnBack->setEnabled(comum);
    chkEnviarTela->setEnabled(comum);
    if (!comum)
        chkEnviarTela->setChecked(false);
    btnAdicionar->setEnabled(!comum);
    cmbProximaMacro->setEnabled(comum);

    btnbloquearedicao->setText(travado ? tr("Desbloquear") : tr("Bloquear"));
    btnbloquearedicao->setIcon(travado ? iconeDesbloquear : iconeBloquear);
    gpboxactions->setEnabled(!travado);
    for (QWidget *w :
         std::initializer_list<QWidget *>{groupBox_2, groupBox, btnExcluir, btnSalvar, ledtNome,
                                          btnEsc, ledtAtalho, lblAtalho, lblProximaMacro})
        w->setEnabled(!travado);

    // Has to be set before the calls below: the store lookup and carregarProximaMacro both work on
    // the macro in this field.
    mttdoidatual = macro.getMttdoid();
    txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    txtMacroFinal->setPlainText(macro.getMacro());
    // A macro name that contains tags is shown letter by letter instead of being rendered as rich
    // text.
    lblNomeMacroAtual->setTextFormat(Qt::PlainText);
    lblNomeMacroAtual->setText(textoSimples(macro.getNome()));

    const dadosLayoutKb70Menu no
        = m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, POSICAO_NO);
    chkEnviarTela->setChecked(no.getEnviar() == 1);
    ledtAtalho->clear();
    // A hidden root passes the test for an ordinary macro above, yet it hangs from no key, so
    // there is nothing to go back to or to clear.
    if (ehRaiz(no.getTipo())) {
        btnLimparMacro->setEnabled(false);
        btnBack->setEnabled(false);
    }
    if (no.getAtalho() != 0)
        ledtAtalho->setText(QString::number(no.getAtalho()));

    carregarProximaMacro();
    carregarMenus(m_conf->getLayoutKb70(lttdoidAtual), macro.getMttdoid());
    // The node decides the choice, not what the box had before. "Nenhuma" carries no data and
    // reads as 0, so a node without a next macro lands on it, and so does one whose next macro is
    // no longer offered.
    cmbProximaMacro->setCurrentIndex(0);
    for (int i = 0; i < cmbProximaMacro->count(); ++i) {
        if (cmbProximaMacro->itemData(i).toUInt() == no.getProxDefault()) {
            cmbProximaMacro->setCurrentIndex(i);
            break;
        }
    }
}

// The shortcuts in use are those of the other macros: the shown macro may keep its own.
void frmCadLayoutMacroKb70::carregarMenus(dadosLayoutKb70 layout, uint32_t mttdoid)
{
    // With no entries it returns at once and leaves the keys, mttdoidatual and the shortcut list
    // untouched.
    const QList<dadosLayoutKb70Menu> menus = layout.getMenus();
    if (menus.isEmpty())
        return;
    mttdoidatual = mttdoid;
    reiniciarTeclas();
    lstAtalhos.clear();
    for (const dadosLayoutKb70Menu &e : menus) {
        const bool proprio = e.getMttdoid() == mttdoid;
        // For shown macro 12 with shortcut 5 and another macro 30 with shortcut 9, the list
        // becomes just 9: typing 9 is refused and 5 is accepted. Zero means no shortcut and is not
        // collected.
        if (e.getAtalho() != 0 && !lstAtalhos.contains(e.getAtalho())
            && !(proprio && e.getPos() == POSICAO_NO))
            lstAtalhos.append(e.getAtalho());
        // Drops the properties at position 255 as well, which keeps the index into the F keys in
        // range.
        if (!proprio || e.getTipo() != TIPO_MACRO || e.getPos() >= NUM_TECLAS_F)
            continue;
        teclaF(e.getPos())->setText(e.getNome());
        // Positions 7 to 9 have no Ir key: teclaIr(7) would ask for index 17 of an array of 17 and
        // throw.
        if (e.getPos() < TECLAS_LIGAVEIS)
            teclaIr(e.getPos())->setEnabled(!travado);
        // A macro that still has keys bound on its own screen cannot be cleared; those keys must
        // be cleared first.
        btnLimparMacro->setEnabled(false);
    }
}

// The first named main root goes in ahead of the hidden ones, which is why row 0 cannot be
// removed. Selecting row 0 at the end runs on_lstwRaizes_currentRowChanged, so filling this list
// also loads a screen.
void frmCadLayoutMacroKb70::preencherLstwRaizes(const QList<dadosLayoutKb70Menu> &menus)
{
    lstwRaizes->clear();
    for (const dadosLayoutKb70Menu &e : menus) {
        if (e.getTipo() == TIPO_PRINCIPAL && !e.getNome().simplified().isEmpty()) {
            lstwRaizes->addItem(e.getNome());
            break;
        }
    }
    for (const dadosLayoutKb70Menu &e : menus) {
        if (e.getTipo() == TIPO_OCULTA && !e.getNome().simplified().isEmpty())
            lstwRaizes->addItem(e.getNome());
    }
    lstwRaizes->setCurrentRow(0);
}

// Roots are found by name, so names must stay unique in a layout; with two alike the last entry
// would win. 0 means no root has that name.
uint32_t frmCadLayoutMacroKb70::macroDaRaiz(const QString &nome)
{
    uint32_t macro = 0;
    for (const dadosLayoutKb70Menu &e : m_conf->getLayoutKb70(lttdoidAtual).getMenus()) {
        if (e.getTipo() != TIPO_MACRO && e.getNome() == nome)
            macro = e.getMttdoid();
    }
    return macro;
}

void frmCadLayoutMacroKb70::on_lstwRaizes_currentRowChanged(int linha)
{
    btnRemoverRaiz->setEnabled(linha > 0);
    if (linha < 0 || linha >= lstwRaizes->count())
        return;
    // The screen being left is saved while mttdoidatual still points to it. After a removal that
    // screen may belong to the removed root, so it is skipped once.
    if (!raizRemovida)
        salvarMacro();
    reiniciarTeclas();
    // Read before carregarMacro, which enables or disables the widgets by it.
    travado = m_conf->getLayoutKb70(lttdoidAtual).getTravado() != 0;
    const uint32_t raiz = macroDaRaiz(lstwRaizes->item(linha)->text());
    if (raiz != 0)
        mttdoidatual = raiz;
    carregarMacro(m_conf->getMacroKb70(mttdoidatual));
    // Writes the node back as the widgets now show it, so a default next macro that is no longer
    // offered is stored as none.
    salvarMacro();
    raizRemovida = false;
}

uint32_t frmCadLayoutMacroKb70::proximaEscolhida() const
{
    return cmbProximaMacro->currentIndex() >= 0 ? cmbProximaMacro->currentData().toUInt() : 0;
}

// A shortcut beyond the terminal's range is not kept: the node keeps the one it had, and the
// save refuses the field's text.
void frmCadLayoutMacroKb70::salvarMacro()
{
    if (mttdoidatual == 0)
        return;
    const dadosLayoutKb70Menu no
        = m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, POSICAO_NO);
    // A macro without its own entry gets none here: saving updates a node and does not create one.
    if (no.getMttdoid() != mttdoidatual)
        return;
    const uint32_t digitado = ledtAtalho->text().simplified().toUInt();
    // The check is made on the 32-bit number, before narrowing: 65540 cut to 16 bits would be 4
    // and pass for a valid shortcut.
    const uint16_t atalho = digitado > ATALHO_MAXIMO ? no.getAtalho() : uint16_t(digitado);
    const uint32_t proxima = proximaEscolhida();
    const bool enviar = chkEnviarTela->isChecked();
    if (mttdoidatual == idMacroInicial())
        chkEnviarTela->setChecked(false);
    // Name and type are handed back as they were, so a root stays a root under the same name.
    m_conf->insLayoutKb70Menu(lttdoidAtual, mttdoidatual, no.getNome(), POSICAO_NO, 0, atalho,
                              no.getTipo(), proxima, enviar ? 1 : 0);
}

// Returns -1 to stop the save and 0 to let it go on, also when there was nothing to write. A main
// root matches neither branch below, so its node is left as it is.
int frmCadLayoutMacroKb70::guardaPropriedadesMacroAtual()
{
    const QString texto = ledtAtalho->text().simplified();
    if (lttdoidAtual == 0)
        return 0;
    const uint32_t atalho = texto.toUInt();
    if (atalho > ATALHO_MAXIMO) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Atalho inválido. Escolha entre 0 e 255."));
        ledtAtalho->setFocus();
        return -1;
    }
    const uint32_t proxima = proximaEscolhida();
    const dadosLayoutKb70Menu no
        = m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, POSICAO_NO);
    if (no.getMttdoid() != mttdoidatual || mttdoidatual == 0)
        return 0;
    const uint8_t enviar = chkEnviarTela->isChecked() ? 1 : 0;
    if (no.getTipo() == TIPO_MACRO) {
        if (!no.getNome().isEmpty())
            m_conf->insLayoutKb70Menu(lttdoidAtual, mttdoidatual, no.getNome(),
                                      uint8_t(no.getMttdoidProx() & 0xFF), 0, 0, TIPO_MACRO, 0, 0);
        m_conf->insLayoutKb70Menu(lttdoidAtual, mttdoidatual, QString(), POSICAO_NO, 0,
                                  uint16_t(atalho), TIPO_MACRO, proxima, enviar);
    } else if (no.getTipo() == TIPO_OCULTA) {
        m_conf->insLayoutKb70Menu(lttdoidAtual, mttdoidatual, no.getNome(), POSICAO_NO, 0,
                                  uint16_t(atalho), TIPO_OCULTA, proxima, enviar);
    }
    return 0;
}

// Collects the shown screen's keys that lead to a macro, then the hidden roots of the whole
// layout. The next-macro box offers what is found here, while the macro dialog uses the same list
// to leave macros out.
QList<dadosLayoutKb70Menu> frmCadLayoutMacroKb70::getMenusProxima()
{
    lstMenusProxima.clear();
    for (int p = 0; p < NUM_TECLAS_F; ++p) {
        const dadosLayoutKb70Menu e
            = m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, uint8_t(p));
        if (e.getMttdoidProx() != 0)
            lstMenusProxima.append(e);
    }
    for (const dadosLayoutKb70Menu &e : m_conf->getLayoutKb70(lttdoidAtual).getMenus()) {
        if (e.getTipo() == TIPO_OCULTA)
            lstMenusProxima.append(e);
    }
    return lstMenusProxima;
}

// Rebuilds the box and keeps the choice if it is still offered. With key 2 bound to macro 31 and a
// hidden root 40, it offers "Nenhuma", 31 and 40. Index 0 is "Nenhuma", so real choices start at
// 1.
void frmCadLayoutMacroKb70::carregarProximaMacro()
{
    uint32_t lembrada = 0;
    if (cmbProximaMacro->currentIndex() > 0)
        lembrada = cmbProximaMacro->currentData().toUInt();
    cmbProximaMacro->clear();
    cmbProximaMacro->addItem(tr("Nenhuma"));
    const QList<dadosLayoutKb70Menu> candidatas = getMenusProxima();
    for (const QStringList &macro : qAsConst(lstMacros)) {
        const uint32_t id = macro.value(COLUNA_ID).toUInt();
        const bool oferecida
            = std::any_of(candidatas.begin(), candidatas.end(), [id](const auto &e) {
                  return e.getMttdoidProx() == id
                         || (e.getTipo() == TIPO_OCULTA && e.getMttdoid() == id);
              });
        if (oferecida)
            cmbProximaMacro->addItem(macro.value(COLUNA_NOME), id);
    }
    cmbProximaMacro->setCurrentIndex(0);
    if (lembrada == 0)
        return;
    const int indice = cmbProximaMacro->findData(lembrada);
    if (indice >= 1)
        cmbProximaMacro->setCurrentIndex(indice);
}

void frmCadLayoutMacroKb70::selecionaMacro(int posicao)
{
    if (!lstwLayoutMacroKb70->currentItem())
        return;
    lttdoidAtual = idLayoutAtual();
    const dadosLayoutKb70Menu tecla
        = mttdoidatual == 0
              ? dadosLayoutKb70Menu()
              : m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, uint8_t(posicao));
    if (!tecla.getNome().simplified().isEmpty())
        teclaF(posicao)->setText(tecla.getNome());
    escolherMacro(posicao, tecla, getMenusProxima(), lttdoidAtual);
    // Runs after a cancelled dialog too, and redraws the keys from what the store holds.
    carregarMacro(m_conf->getMacroKb70(mttdoidatual));
}

// Binds a key or, from position 11 on, adds a hidden root. The store is written only after the
// dialog is accepted and its checks pass, so a refusal leaves the layout unchanged.
void frmCadLayoutMacroKb70::escolherMacro(int posicao, const dadosLayoutKb70Menu &tecla,
                                          const QList<dadosLayoutKb70Menu> &candidatas,
                                          uint32_t lttdoid)
{
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("dlgEscolherMacroKb70"));
    dialogo.setWindowTitle(tr("Macro KB70"));
    auto *lista = new QListWidget(&dialogo);
    lista->setObjectName(QStringLiteral("lstwMacros"));
    lista->setUniformItemSizes(true);
    auto *titulo = new QLineEdit(&dialogo);
    titulo->setObjectName(QStringLiteral("ledtTitulo"));
    const bool novaRaiz = posicao >= POSICAO_NOVA_RAIZ;
    if (novaRaiz) {
        titulo->setText(tr("Oculta"));
    } else {
        titulo->setMaxLength(TAMANHO_TITULO);
        // The caption becomes the suggested title: "F&3" gives "F3", within the three characters
        // allowed.
        titulo->setText(teclaF(posicao)->text().remove(QLatin1Char('&')));
    }
    auto *linhaTitulo = new QHBoxLayout;
    linhaTitulo->addWidget(new QLabel(tr("Título: "), &dialogo));
    linhaTitulo->addWidget(titulo);
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), &dialogo);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    auto *coluna = new QVBoxLayout(&dialogo);
    coluna->addWidget(lista);
    coluna->addLayout(linhaTitulo);
    coluna->addLayout(botoes);

    const uint32_t alvo = tecla.getMttdoidProx();
    uint32_t anterior = 0;
    for (const QStringList &macro : qAsConst(lstMacros)) {
        const uint32_t id = macro.value(COLUNA_ID).toUInt();
        const bool ligadaAOutra
            = std::any_of(candidatas.begin(), candidatas.end(),
                          [id](const auto &e) { return e.getMttdoidProx() == id; });
        const bool raizOculta
            = std::any_of(candidatas.begin(), candidatas.end(), [id](const auto &e) {
                  return e.getTipo() == TIPO_OCULTA && e.getMttdoid() == id;
              });
        // With key 0 bound to 21, key 1 to 22 and a hidden root 40, pressing key 0 lists 21,
        // already selected, but not 22 or 40. The macro last entered through an Ir key is left out
        // too, unless it is this key's own target, as are those of a sequence.
        if ((ligadaAOutra && id != alvo) || raizOculta || (id == mttdoidProximo && id != alvo)
            || daSequencia(macro))
            continue;
        QListWidgetItem *item = linhaLista::acrescentar(lista, macro.value(COLUNA_NOME), id);
        if (id == alvo && alvo != 0) {
            lista->setCurrentItem(item);
            anterior = alvo;
        }
    }

    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The index test comes first because a key not bound yet leaves anterior at 0, which would
    // equal the 0 of "Nenhuma". While the key's macro is the screen's next macro, even a new title
    // is refused.
    if (cmbProximaMacro->currentIndex() > 0 && proximaEscolhida() == anterior) {
        QMessageBox::critical(
            nullptr, tr("Erro"),
            tr("Não é possível alterar uma macro que esta sendo usada como próxima macro!"));
        return;
    }
    const QString nome = titulo->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(nullptr, tr("Erro"),
                              tr("Digite o nome da função. (Até três caracteres)"));
        return;
    }
    if (!lista->currentItem()) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Escolha uma macro."));
        return;
    }
    const uint32_t escolhida = lista->currentItem()->data(Qt::UserRole).toUInt();
    if (novaRaiz) {
        if (!lstwRaizes->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            QMessageBox::critical(nullptr, tr("Erro"), tr("Nome da função existente."));
            return;
        }
        m_conf->insLayoutKb70Menu(lttdoid, escolhida, nome, POSICAO_NO, 0, 0, TIPO_OCULTA, 0, 1);
        lstwRaizes->addItem(nome);
        return;
    }
    if (posicao >= TECLAS_LIGAVEIS)
        return;
    teclaF(posicao)->setText(nome);
    teclaIr(posicao)->setEnabled(true);
    // The old target is taken out before the key is bound to the new one; choosing the same macro
    // again skips this.
    if (anterior != 0 && anterior != escolhida)
        m_conf->remLayoutKb70MacroMenu(lttdoid, anterior, posicao, 0);
    // Binding key 2 of screen 10 to macro 31 as "ABC" writes an entry under 10 at position 2
    // leading to 31, then an unnamed one under 31 at 255. Without the second, salvarMacro would
    // find no node for 31 and keep none of its properties.
    m_conf->insLayoutKb70Menu(lttdoid, mttdoidatual, nome, uint8_t(posicao), escolhida, 0,
                              TIPO_MACRO, 0, 0);
    m_conf->insLayoutKb70Menu(lttdoid, escolhida, QString(), POSICAO_NO, 0, 0, TIPO_MACRO, 0, 1);
}

// An Ir key leads somewhere only when the shown screen has an entry at that key.
void frmCadLayoutMacroKb70::irParaMacro(int posicao)
{
    posicaoTecla = uint8_t(posicao);
    if (!lstwLayoutMacroKb70->currentItem() || mttdoidatual == 0)
        return;
    // What was typed on this screen is stored before carregarMacro refills the same widgets for
    // the target.
    salvarMacro();
    const dadosLayoutKb70Menu tecla
        = m_conf->getLayoutKb70Menu(lttdoidAtual, mttdoidatual, uint8_t(posicao));
    VELTO_LOG(SDebug::Metodos, " lttmlttdoid=%d\n", int(tecla.getLttdoid()));
    VELTO_LOG(SDebug::Metodos, " lttmmttdoid=%d\n", int(tecla.getMttdoid()));
    VELTO_LOG(SDebug::Metodos, " lttmmttdoidprox=%d\n", int(tecla.getMttdoidProx()));
    VELTO_LOG(SDebug::Metodos, " lttmnome=%s\n", tecla.getNome().toLatin1().constData());
    VELTO_LOG(SDebug::Metodos, " lttmpos=%d\n", int(tecla.getPos()));
    if (tecla.getMttdoid() != mttdoidatual || tecla.getMttdoidProx() == 0)
        return;
    teclaF(posicao)->setText(tecla.getNome());
    // Pushed while mttdoidatual still names the screen being left. Going from the root through A
    // to B leaves root and A on the stack, and one Back shows A.
    lstmttd.append({m_conf->getMacroKb70(mttdoidatual), uint8_t(posicao)});
    const dadosMacroKb70 alvo = m_conf->getMacroKb70(tecla.getMttdoidProx());
    mttdoidProximo = alvo.getMttdoid();
    carregarMacro(alvo);
}

void frmCadLayoutMacroKb70::on_btnBack_clicked()
{
    VELTO_LOG(SDebug::Metodos, " >btnBack_clicked() lstmttd.count()=%d\n", int(lstmttd.size()));
    if (lstmttd.isEmpty())
        return;
    carregarMacro(lstmttd.takeLast().macro);
}

void frmCadLayoutMacroKb70::on_btnEsc_clicked()
{
    lstmttd.clear();
    ledtNome->setText(m_conf->getLayoutKb70(lttdoidAtual).getNome());
    carregarMacro(m_conf->getMacroKb70Inicial());
}

// The key to clear is the one the shown screen was entered through, kept with its parent on
// the navigation stack.
void frmCadLayoutMacroKb70::on_btnLimparMacro_clicked()
{
    const QString tecla
        = lstmttd.isEmpty()
              ? teclaF(posicaoTecla)->text()
              : m_conf
                    ->getLayoutKb70Menu(lttdoidAtual, lstmttd.last().macro.getMttdoid(),
                                        lstmttd.last().posicao)
                    .getNome();
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Deseja mesmo excluir este a macro associado ao botão %1?").arg(tecla)))
        return;
    if (lstmttd.isEmpty())
        return;
    // A copy, because the element is destroyed by removeLast before its macro is loaded. The step
    // is popped only after the store has removed the binding, so a failure leaves both the screen
    // and the path as they were.
    const Passo pai = lstmttd.last();
    if (!m_conf->remLayoutKb70MacroMenu(lttdoidAtual, mttdoidatual, pai.posicao,
                                        pai.macro.getMttdoid())) {
        QMessageBox::critical(
            nullptr, tr("Erro"),
            tr("Não foi possível limpar a macro associada ao botão %1").arg(tecla));
        return;
    }
    lstmttd.removeLast();
    carregarMacro(pai.macro);
}

void frmCadLayoutMacroKb70::on_ledtAtalho_editingFinished()
{
    const auto atalho = uint16_t(ledtAtalho->text().simplified().toUInt());
    // lstAtalhos is filled by carregarMenus and holds the other macros' shortcuts. 0 means none,
    // so several macros may have it.
    if (atalho == 0 || !lstAtalhos.contains(atalho))
        return;
    QMessageBox::critical(this, windowTitle(), tr("Atalho existente neste layout."));
    ledtAtalho->clear();
}

void frmCadLayoutMacroKb70::on_btnAdicionarRaiz_clicked()
{
    if (!lstwLayoutMacroKb70->currentItem())
        return;
    lttdoidAtual = idLayoutAtual();
    // The empty entry means no macro is bound yet, so nothing is preselected and no old binding is
    // removed.
    escolherMacro(POSICAO_NOVA_RAIZ, dadosLayoutKb70Menu(), getMenusProxima(), lttdoidAtual);
}

// What goes is the selected root's macro, whichever screen the keypad shows.
void frmCadLayoutMacroKb70::on_btnRemoverRaiz_clicked()
{
    const int linha = lstwRaizes->currentRow();
    if (linha <= 0 || linha >= lstwRaizes->count())
        return;
    if (!perguntarSimNao(this, windowTitle(),
                         tr("Tem certeza que deseja remover a raiz selecionada?")))
        return;
    const uint32_t raiz = macroDaRaiz(lstwRaizes->item(linha)->text());
    if (raiz != 0)
        m_conf->remLayoutKb70MacroMenu(lttdoidAtual, raiz, 0, 0);
    // Set before the row is taken, because takeItem moves the selection at once and the row
    // handler reads the flag, then resets it.
    raizRemovida = true;
    delete lstwRaizes->takeItem(linha);
}
