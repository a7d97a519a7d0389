/*
 * Checks the shared widgets through Qt Test: what they show, the signals they emit and the sizes
 * they take. QTest calls the private slots in the order they are declared, and runs a slot with a
 * matching `_data` slot once for each row that slot adds. Each test builds its own widgets on the
 * stack or under a stack parent, so no state passes from one to the next. Signal spies are
 * attached after the setup that could emit, which makes their counts cover just the action under
 * test. Where a result may arrive through the event loop, the test retries with a QTRY macro
 * instead of comparing once.
 */
#include "suporte/executor.h"

#include "widgets/dicatextosimples.h"
#include "widgets/larguratexto.h"
#include "widgets/scheckbox.h"
#include "widgets/scheckcoluna.h"
#include "widgets/scomboevento.h"
#include "widgets/sdockwidget.h"
#include "widgets/sframeicones.h"
#include "widgets/stoolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

namespace {

// The icon and caption labels of an icon frame, in the order they were added.
struct ItemIcone
{
    QLabel *icone;
    QLabel *legenda;
};

// Pairs the frame's direct child labels two by two in child order, so it relies on the frame
// creating each icon label just before its caption. Results index items by insertion order: at(0)
// is the first item accepted.
QList<ItemIcone> itensDe(const SFrameIcones &frame)
{
    const auto rotulos = frame.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QList<ItemIcone> itens;
    // A last label without a partner is left out: three labels give one pair, and none or one give
    // an empty list.
    for (int i = 0; i + 1 < rotulos.size(); i += 2)
        itens.append(ItemIcone{rotulos.at(i), rotulos.at(i + 1)});
    return itens;
}

// A solid 8x8 pixmap, so that comparing images tells two items apart by colour alone. QPixmap
// needs the GUI application to exist already.
QPixmap pixmapCor(Qt::GlobalColor cor)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(cor);
    return pixmap;
}

// An unscoped enum, so its values convert to int and travel in an int test column without being
// registered as a meta-type.
enum Interacao { CliqueMouse, DuploClique, TeclaEspaco, Atalho };

} // namespace

// QTest finds the tests through the meta-object, which is why they are private slots. A data slot
// must carry its test's exact name plus `_data`, or the test's QFETCH calls find no columns.
class TstWidgetsCompartilhados : public QObject
{
    Q_OBJECT

private slots:
    void toolBarVisivel_data();
    void toolBarVisivel();
    void toolBarFixaMenuEContexto();
    void dockFechadoPeloBotao();
    void listasDeDocasNaoAlarganAJanela();
    void listaMostraAsEntradasSemRolarDeLado_data();
    void listaMostraAsEntradasSemRolarDeLado();
    void caixaMostraAsEntradasInteiras();
    void maisLargaMedeCadaTextoUmaVez_data();
    void maisLargaMedeCadaTextoUmaVez();
    void checkColunaIdentificaSe();
    void checkColunaEstreitaAbrevia_data();
    void checkColunaEstreitaAbrevia();
    void comboEventoDicaDaEscolha();
    void checkBoxSomenteLeitura_data();
    void checkBoxSomenteLeitura();
    void frameIconesDisposicao_data();
    void frameIconesDisposicao();
    void frameIconesModoExibicao_data();
    void frameIconesModoExibicao();
    void frameIconesItens();
    void frameIconesLimpar();
};

// A bar built with fixo set stays visible when asked to hide, and its signal must then carry true,
// the state in force, not the false that was asked for.
void TstWidgetsCompartilhados::toolBarVisivel_data()
{
    QTest::addColumn<bool>("fixo");
    QTest::addColumn<bool>("pedido");
    QTest::addColumn<bool>("aplicado");
    QTest::newRow("livre oculta") << false << false << false;
    QTest::newRow("livre exibe") << false << true << true;
    QTest::newRow("fixa recusa ocultar") << true << false << true;
    QTest::newRow("fixa exibe") << true << true << true;
}

void TstWidgetsCompartilhados::toolBarVisivel()
{
    QFETCH(bool, fixo);
    QFETCH(bool, pedido);
    QFETCH(bool, aplicado);
    QMainWindow janela;
    auto *barra = new sToolBar(QStringLiteral("Ferramentas"), &janela, fixo);
    janela.addToolBar(barra);
    janela.show();
    // Attached after show(), so the bar's first appearance is not counted. The "livre exibe" row
    // asks a visible bar to show itself and still expects one signal: each request is answered,
    // even when nothing changes.
    QSignalSpy spy(barra, &sToolBar::visible);
    barra->setVisible(pedido);
    QCOMPARE(barra->isVisible(), aplicado);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), aplicado);
}

void TstWidgetsCompartilhados::toolBarFixaMenuEContexto()
{
    // The main window's pattern: menu action toggles the bar, the bar checks the action.
    QMainWindow janela;
    auto *barra = new sToolBar(QStringLiteral("Ferramentas"), &janela, true);
    janela.addToolBar(barra);
    QAction acao(QStringLiteral("Ferramentas"));
    acao.setCheckable(true);
    acao.setChecked(true);
    // Connected to triggered, which setChecked() does not emit, so the bar's answer can correct
    // the action without calling setVisible again. With toggled the two connections would feed
    // each other.
    connect(&acao, &QAction::triggered, barra, &sToolBar::setVisible);
    connect(barra, &sToolBar::visible, &acao, &QAction::setChecked);
    janela.show();

    // The trigger unchecks the action and asks the bar to hide; the fixed bar stays, emits
    // visible(true), and that checks the action again. Without the answer the menu would show an
    // unchecked entry for a visible bar.
    acao.trigger();
    QVERIFY(barra->isVisible());
    QVERIFY(acao.isChecked());

    // The tool bar's own context-menu entry closes it.
    QSignalSpy spy(barra, &sToolBar::visible);
    // This path does not go through acao, so the refusal has to come from the bar itself, and it
    // too must be announced once, with true.
    barra->toggleViewAction()->trigger();
    QVERIFY(barra->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
}

void TstWidgetsCompartilhados::dockFechadoPeloBotao()
{
    QMainWindow janela;
    auto *dock = new sDockWidget(QStringLiteral("Eventos"), &janela);
    dock->setWidget(new QLabel(QStringLiteral("conteúdo")));
    janela.addDockWidget(Qt::LeftDockWidgetArea, dock);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));

    // Qt gives its own title bar button this object name. The check that follows stops the test if
    // the name is not found, before the pointer is used.
    auto *fechar = dock->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
    QVERIFY(fechar);
    // Attached once the window is exposed, so that the signals of the first showing stay out of
    // the counts. Closing must then give one false, and reopening through the dock's own action
    // one true.
    QSignalSpy spy(dock, &sDockWidget::visible);
    fechar->click();
    QVERIFY(!dock->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);

    dock->toggleViewAction()->trigger();
    QVERIFY(dock->isVisible());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

// The box starts checked, so two clicks report Unchecked and then Checked, each time with the box
// itself as the first argument. One slot serving many boxes can thus tell which one changed.
void TstWidgetsCompartilhados::checkColunaIdentificaSe()
{
    sCheckColuna caixa(QStringLiteral("Placa"));
    QVERIFY(caixa.isChecked());
    QSignalSpy spy(&caixa, &sCheckColuna::statusAlterado);
    // Queued as well: the pointer type is known to the meta-type system.
    QList<QPair<sCheckColuna *, int>> enfileirados;
    // A queued call runs when the event loop does, so the list is still empty right after the
    // clicks and is awaited below with QTRY_COMPARE. The direct spy already has both entries by
    // then.
    connect(
        &caixa, &sCheckColuna::statusAlterado, this,
        [&enfileirados](sCheckColuna *item, int estado) {
            enfileirados.append({item, estado});
        },
        Qt::QueuedConnection);

    caixa.click();
    caixa.click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<sCheckColuna *>(), &caixa);
    QCOMPARE(spy.at(0).at(1).toInt(), int(Qt::Unchecked));
    QCOMPARE(spy.at(1).at(0).value<sCheckColuna *>(), &caixa);
    QCOMPARE(spy.at(1).at(1).toInt(), int(Qt::Checked));
    QTRY_COMPARE(enfileirados.size(), 2);
    QCOMPARE(enfileirados.at(0).first, &caixa);
    // The 2 is the int value of Qt::Checked, the state after the second click.
    QCOMPARE(enfileirados.at(1).second, 2);
}

// falta counts pixels below the box's full size hint: 0 leaves the name on one line, 10 forces the
// break and 120 is too narrow even for two lines. The row with -1 sets the width from the wider
// line instead, the narrowest at which both lines fit.
void TstWidgetsCompartilhados::checkColunaEstreitaAbrevia_data()
{
    QTest::addColumn<int>("falta"); // pixels short of the whole name
    QTest::addColumn<QString>("visto");
    const QString nome = QStringLiteral("Ponto de referência embarcado");
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("inteira") << 0 << nome;
    QTest::newRow("quase") << 10 << QStringLiteral("Ponto de referência\nembarcado");
    QTest::newRow("duas linhas justas") << -1 << QStringLiteral("Ponto de referência\nembarcado");
    // The ellipsis alone marks the row as elided. Where the text is cut depends on the font, so
    // the test works out the full string itself.
    QTest::newRow("estreita") << 120 << ellipsis;
}

// A column's box narrower than its name, as a narrow column chooser lays it out, shows the name
// on two lines broken at a space, a line taller, while both lines fit, and elided below that,
// the whole name in its tool tip; its text, and the name its state change reports, stay whole.
// Whole, it shows the name as any check box does, without a tip.
void TstWidgetsCompartilhados::checkColunaEstreitaAbrevia()
{
    QFETCH(int, falta);
    QFETCH(QString, visto);
    QWidget janela;
    auto *caixa = new sCheckColuna(QStringLiteral("Ponto de referência embarcado"), &janela);
    const int umaLinha = caixa->sizeHint().height();
    // What the box needs besides its text, such as the indicator and its gap. If the hint is 200
    // pixels and the name takes 170, this is 30, and a first line of 110 gives a width of 140 for
    // the -1 row.
    const int semNome
        = caixa->sizeHint().width() - caixa->fontMetrics().horizontalAdvance(caixa->text());
    // -1: just the width of the wider line of two.
    const int largura
        = falta >= 0
              ? caixa->sizeHint().width() - falta
              : semNome
                    + caixa->fontMetrics().horizontalAdvance(QStringLiteral("Ponto de referência"));
    // A layout must be able to make the box this narrow; a larger minimum would mean the widths
    // tested here never occur in use.
    QVERIFY(caixa->minimumSizeHint().width() < largura);
    const bool elidida = visto.endsWith(QChar(0x2026));
    const bool duasLinhas = visto.contains(QLatin1Char('\n'));
    // Breaking the name adds one line spacing to the height. The elided name goes back to the
    // height of a single line.
    QCOMPARE(caixa->heightForWidth(largura),
             duasLinhas ? umaLinha + caixa->fontMetrics().lineSpacing() : umaLinha);
    caixa->setGeometry(0, 0, largura, caixa->heightForWidth(largura));
    janela.resize(caixa->size());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCOMPARE(caixa->text(), QStringLiteral("Ponto de referência embarcado"));
    // The two-line form has no tip, since the whole name is still readable there.
    QCOMPARE(caixa->toolTip(), elidida ? caixa->text() : QString());
    // Painted as a check box of the name as it is seen.
    QCheckBox igual(&janela);
    igual.setChecked(true);
    // The style decides how much of the box is left for the label, so the elided text is cut to
    // that rectangle and not to the full width of the box.
    const QRect rotulo = [&] {
        QStyleOptionButton opcao;
        opcao.initFrom(caixa);
        opcao.rect = caixa->rect();
        return caixa->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, caixa);
    }();
    igual.setText(
        elidida ? caixa->fontMetrics().elidedText(caixa->text(), Qt::ElideRight, rotulo.width())
                : visto);
    // elidedText returns the text unchanged when it fits, so this confirms that the width chosen
    // for the row really forces, or avoids, a cut.
    QVERIFY(igual.text().endsWith(QChar(0x2026)) == elidida);
    QCOMPARE(caixa->textoVisto(largura), igual.text());
    // Same geometry, parent and checked state, so the two images can differ only in how the name
    // is drawn. grab() renders the plain box although it was never shown.
    igual.setGeometry(caixa->geometry());
    QCOMPARE(caixa->grab().toImage(), igual.grab().toImage());
}

void TstWidgetsCompartilhados::comboEventoDicaDaEscolha()
{
    sComboEvento combo;
    combo.addItems({QStringLiteral("Curto"), QStringLiteral("Uma descrição de regra bem longa")});
    connect(&combo, &QComboBox::textActivated, &combo, &sComboEvento::setToolTip);
    // A key press is used because textActivated comes from the user's choice and not from
    // setCurrentIndex(). The first entry is current after the insertion, so Down picks the second.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.toolTip(), dicaTextoSimples(QStringLiteral("Uma descrição de regra bem longa")));
}

// Twelve rows, each of four interactions under three flag values. The value 2 has its lowest bit
// clear, so the box must behave as it does for 0, while 1 blocks the change.
void TstWidgetsCompartilhados::checkBoxSomenteLeitura_data()
{
    QTest::addColumn<int>("somenteLeitura");
    QTest::addColumn<int>("interacao");
    QTest::addColumn<bool>("muda");
    const QList<QPair<const char *, int>> interacoes{{"clique", CliqueMouse},
                                                     {"duplo clique", DuploClique},
                                                     {"espaço", TeclaEspaco},
                                                     {"atalho", Atalho}};
    for (const auto &[nome, interacao] : interacoes) {
        QTest::addRow("editável, %s", nome) << 0 << interacao << true;
        QTest::addRow("somente leitura, %s", nome) << 1 << interacao << false;
        // Only the lowest bit of the flag counts.
        QTest::addRow("valor 2, %s", nome) << 2 << interacao << true;
    }
}

void TstWidgetsCompartilhados::checkBoxSomenteLeitura()
{
    QFETCH(int, somenteLeitura);
    QFETCH(int, interacao);
    QFETCH(bool, muda);
    QWidget janela;
    auto *caixa = new SCheckBox(QStringLiteral("&Ignição"), &janela);
    caixa->resize(120, 30);
    caixa->setSomenteLeitura(somenteLeitura);
    janela.show();
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    QSignalSpy spy(caixa, &SCheckBox::statusAlterado);

    switch (interacao) {
    case CliqueMouse:
        QTest::mouseClick(caixa, Qt::LeftButton);
        break;
    case DuploClique:
        // A full double click as a user makes it, ending in a single release. An editable box must
        // change once over the whole sequence, not once per press.
        QTest::mousePress(caixa, Qt::LeftButton);
        QTest::mouseDClick(caixa, Qt::LeftButton);
        QTest::mouseRelease(caixa, Qt::LeftButton);
        break;
    case TeclaEspaco:
        QTest::keyClick(caixa, Qt::Key_Space);
        break;
    case Atalho:
        QTest::keyClick(&janela, Qt::Key_I, Qt::AltModifier);
        break;
    }
    if (muda) {
        // A shortcut clicks the box through an animated click, which releases it after a short
        // delay, so the change is awaited.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(Qt::Checked));
    } else {
        // An animated click would still hold the box down at this point. Checking isDown()
        // therefore catches a shortcut that got through without waiting for its delayed release.
        QVERIFY(!caixa->isDown());
        QCOMPARE(spy.count(), 0);
        QVERIFY(!caixa->isChecked());
        // Code still sets it.
        caixa->setChecked(true);
        QCOMPARE(spy.count(), 1);
    }
}

// Zero puts items in columns, and any other value tried here puts them in rows: 7 must give the
// same result as 1.
void TstWidgetsCompartilhados::frameIconesDisposicao_data()
{
    QTest::addColumn<int>("orientacao");
    QTest::newRow("colunas") << 0;
    QTest::newRow("linhas") << 1;
    QTest::newRow("linhas, outro valor") << 7;
}

void TstWidgetsCompartilhados::frameIconesDisposicao()
{
    QFETCH(int, orientacao);
    SFrameIcones frame(nullptr, orientacao, 2);
    frame.addItem(QStringLiteral("Ignição"), pixmapCor(Qt::red));
    frame.addItem(QStringLiteral("Porta"), pixmapCor(Qt::blue));
    // Showing the frame makes its layout run; before that the labels' geometries say nothing about
    // where items go.
    frame.show();
    const auto itens = itensDe(frame);
    QCOMPARE(itens.size(), 2);
    const QRect a = itens.at(0).icone->geometry();
    const QRect b = itens.at(1).icone->geometry();
    // QRect::bottom() and right() are the last pixel inside, not one past it: an icon 8 pixels
    // high at top 0 has bottom 7. A caption that starts directly below, at 8, passes.
    for (const ItemIcone &item : itens) {
        const QRect icone = item.icone->geometry();
        const QRect legenda = item.legenda->geometry();
        if (orientacao == 0)
            QVERIFY(legenda.top() >= icone.bottom());
        else
            QVERIFY(legenda.left() >= icone.right());
    }
    // In columns the items share a top edge and go rightwards; in rows they share a left edge and
    // go downwards.
    if (orientacao == 0) {
        QCOMPARE(b.top(), a.top());
        QVERIFY(b.left() > a.right());
    } else {
        QCOMPARE(b.left(), a.left());
        QVERIFY(b.top() > a.bottom());
    }
}

void TstWidgetsCompartilhados::frameIconesModoExibicao_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("icone");
    QTest::addColumn<bool>("legenda");
    QTest::newRow("só ícones") << 0 << true << false;
    QTest::newRow("só legendas") << 1 << false << true;
    QTest::newRow("ambos") << 2 << true << true;
}

void TstWidgetsCompartilhados::frameIconesModoExibicao()
{
    QFETCH(int, modo);
    QFETCH(bool, icone);
    QFETCH(bool, legenda);
    SFrameIcones frame(nullptr, 0, modo);
    frame.addItem(QStringLiteral("Ignição"), pixmapCor(Qt::red));
    const auto itens = itensDe(frame);
    QCOMPARE(itens.size(), 1);
    // The frame is never shown, so isVisible() would be false for both labels. isHidden() gives
    // each label's own state, which is what the mode sets.
    QCOMPARE(!itens.at(0).icone->isHidden(), icone);
    QCOMPARE(!itens.at(0).legenda->isHidden(), legenda);
}

void TstWidgetsCompartilhados::frameIconesItens()
{
    SFrameIcones frame;
    // An item with an empty name is refused even though it has a pixmap, and no labels are created
    // for it.
    frame.addItem(QString(), pixmapCor(Qt::red));
    QVERIFY(itensDe(frame).isEmpty());

    frame.addItem(QStringLiteral("Porta"), pixmapCor(Qt::blue));
    // A null pixmap does not refuse the item: the name is kept and the icon comes from the default
    // image.
    frame.addItem(QStringLiteral("Sem ícone"), QPixmap());
    const auto itens = itensDe(frame);
    QCOMPARE(itens.size(), 2);
    // QPixmap has no comparison by content, so both sides are turned into images.
    QCOMPARE(itens.at(0).icone->pixmap(Qt::ReturnByValue).toImage(), pixmapCor(Qt::blue).toImage());
    QCOMPARE(itens.at(0).icone->toolTip(), dicaTextoSimples(QStringLiteral("Porta")));
    QCOMPARE(itens.at(0).legenda->text(), QStringLiteral("Porta"));

    const QPixmap padrao(QStringLiteral(":/main/imagens/0.png"));
    // Guards the next comparison: if the resource failed to load, two null images would compare
    // equal and the test would pass without showing anything.
    QVERIFY(!padrao.isNull());
    QCOMPARE(itens.at(1).icone->pixmap(Qt::ReturnByValue).toImage(), padrao.toImage());
    QCOMPARE(itens.at(1).legenda->text(), QStringLiteral("Sem ícone"));
}

void TstWidgetsCompartilhados::frameIconesLimpar()
{
    for (int orientacao : {0, 1}) {
        SFrameIcones frame(nullptr, orientacao, 2);
        frame.addItem(QStringLiteral("Ignição"), pixmapCor(Qt::red));
        frame.addItem(QStringLiteral("Porta"), pixmapCor(Qt::blue));
        frame.show();
        // Where the first icon sits before the frame is emptied, against which the new item's icon
        // is compared. It is a copy, so it outlives the label it was read from.
        const QRect primeiro = itensDe(frame).at(0).icone->geometry();

        frame.limpar();
        // Checked before the event loop runs again, so labels merely scheduled with deleteLater()
        // would still be found here.
        QVERIFY(frame.findChildren<QLabel *>().isEmpty());

        // A new item starts again at the first cell, and no empty rows, columns or row
        // boxes are left behind by the old ones.
        frame.addItem(QStringLiteral("Bateria"), pixmapCor(Qt::green));
        const auto itens = itensDe(frame);
        QCOMPARE(itens.size(), 1);
        const auto *grade = qobject_cast<QGridLayout *>(frame.layout());
        QVERIFY(grade);
        // In columns the icon and the caption are two grid entries, one above the other. In rows
        // the pair sits in one nested box, which counts as a single entry.
        QCOMPARE(grade->count(), orientacao == 0 ? 2 : 1);
        // QGridLayout does not lower its row or column count when items are taken out, so old
        // cells would show here even with nothing in them. Two cells, or one for the row form,
        // mean the grid started afresh.
        QCOMPARE(grade->rowCount() * grade->columnCount(), orientacao == 0 ? 2 : 1);
        // Just the corner is compared, since another caption may give the cell another size. The
        // retry leaves time for the layout to place labels added to a visible frame.
        QTRY_COMPARE(itens.at(0).icone->geometry().topLeft(), primeiro.topLeft());
    }
}

// A list of the window asks for its longest entry's room; a dock's list does not, or a long
// entry of the server's in a summary would widen the whole main window.
void TstWidgetsCompartilhados::listasDeDocasNaoAlarganAJanela()
{
    QMainWindow janela;
    auto *propria = new QListWidget;
    janela.setCentralWidget(propria);
    auto *doca = new QDockWidget(QStringLiteral("Resumo"), &janela);
    auto *daDoca = new QListWidget(doca);
    doca->setWidget(daDoca);
    janela.addDockWidget(Qt::BottomDockWidgetArea, doca);
    // At 120 characters, an average of 2.5 pixels for each W already gives the 300 expected below,
    // so the check hardly depends on the font.
    const QString longo(120, QLatin1Char('W'));
    propria->addItem(longo);
    daDoca->addItem(longo);
    const int antes = daDoca->minimumWidth();

    // Called on the window after both lists are filled, so one pass meets both and has to tell
    // them apart by the dock above one of them.
    larguraTexto::acompanharListas(&janela);

    QVERIFY(propria->minimumWidth() > 300);
    QCOMPARE(daDoca->minimumWidth(), antes);
}

// Each row adds one thing that widens an entry beyond the plain width of its text: its own bold
// font, an icon or the list's spacing. Measuring the text in the list's font alone would fall
// short.
void TstWidgetsCompartilhados::listaMostraAsEntradasSemRolarDeLado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("negrito"); // the entry's own font
    QTest::addColumn<bool>("icone");
    QTest::addColumn<int>("espacamento");
    // Entries of the demo fleet's registers, whose widths in the tests' font end in a fraction
    // of a pixel below a half.
    const QString veiculo = QStringLiteral("PED-5375 - Logística Tavares Carvalho Ltda.");
    const QString motorista = QStringLiteral("Conceição Gonçalves Carvalho");
    QTest::newRow("vehicle") << veiculo << false << false << 0;
    QTest::newRow("driver") << motorista << false << false << 0;
    QTest::newRow("bold entry") << motorista << true << false << 0;
    QTest::newRow("icon") << veiculo << false << true << 0;
    QTest::newRow("spacing") << veiculo << false << false << 3;
}

// A list given the width of its longest entry shows it whole, with no sideways scroll bar, beside
// the vertical one that its many entries bring.
void TstWidgetsCompartilhados::listaMostraAsEntradasSemRolarDeLado()
{
    QFETCH(QString, texto);
    QFETCH(bool, negrito);
    QFETCH(bool, icone);
    QFETCH(int, espacamento);
    QWidget janela;
    auto *lista = new QListWidget(&janela);
    lista->setSpacing(espacamento);
    (new QHBoxLayout(&janela))->addWidget(lista);
    // Thirty entries are too many for the window's smallest height, so the vertical bar appears
    // and takes its share of the width.
    for (int i = 0; i < 30; ++i)
        lista->addItem(QStringLiteral("ABC-%1").arg(i));
    auto *longa = new QListWidgetItem(texto);
    if (negrito) {
        QFont fonte = lista->font();
        fonte.setBold(true);
        longa->setFont(fonte);
    }
    if (icone)
        longa->setIcon(pixmapCor(Qt::green));
    // Inserted in the middle with its font and icon already set, so the widest entry is neither
    // the first nor the last.
    lista->insertItem(7, longa);
    // Needs the list already filled, font, icon and spacing included, because all of these count
    // towards the minimum width it sets.
    larguraTexto::acomodarLista(lista, 2000);
    // Shrinks the window to the least its layout allows, leaving the list no spare room. A width
    // even slightly too small then brings the sideways bar, where a larger window would hide the
    // error.
    janela.resize(janela.minimumSizeHint());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    // Lets the list lay out its items and settle its scroll bars before they are read.
    QCoreApplication::processEvents();
    QCOMPARE(lista->width(), lista->minimumWidth());
    QVERIFY(lista->verticalScrollBar()->isVisible());
    QVERIFY2(!lista->horizontalScrollBar()->isVisible(),
             qPrintable(
                 QStringLiteral("%1 pixels hidden").arg(lista->horizontalScrollBar()->maximum())));
}

// A box narrower than its entries drops down a list as wide as the longest, entries added
// after it was followed too, and has its chosen text whole as its tip while it cuts it; chosen
// short, or widened, it has no tip.
void TstWidgetsCompartilhados::caixaMostraAsEntradasInteiras()
{
    QWidget janela;
    auto *caixa = new QComboBox(&janela);
    (new QHBoxLayout(&janela))->addWidget(caixa);
    caixa->addItem(QStringLiteral("Selecione..."));
    // Followed while it holds just the short entry, so the long one added next has to be noticed
    // as a later change.
    larguraTexto::acompanharCaixa(caixa);
    const QString longa = QStringLiteral("Filial Campinas (Mudanças Nogueira Gonçalves)");
    caixa->addItem(longa);
    // Half the width of the long text, so the box is sure to cut it, while the short entry chosen
    // at first is expected to fit.
    caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(longa) / 2);
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const int entradas = caixa->fontMetrics().horizontalAdvance(longa);
    // The list's frame takes its width on both sides, so the text's width alone would not be
    // enough. The value is awaited because it may be updated after the entry is added.
    QTRY_VERIFY2(
        caixa->view()->minimumWidth() >= entradas + caixa->view()->frameWidth() * 2,
        qPrintable(QStringLiteral("%1 of %2").arg(caixa->view()->minimumWidth()).arg(entradas)));
    QCOMPARE(caixa->toolTip(), QString());
    // Reads the tip as a reader would see it, through a document that drops markup and resolves
    // entities. The tip is fetched at each call, so the lambda also works inside a QTRY macro.
    const auto dica = [caixa] {
        QTextDocument documento;
        documento.setHtml(caixa->toolTip());
        return documento.toPlainText();
    };
    caixa->setCurrentIndex(1);
    QCOMPARE(dica(), longa);
    // Twice the text's width leaves ample room for the arrow and margins, so the tip has to go;
    // narrowing the box again below must bring it back. Both changes come from a resize, with the
    // choice untouched.
    caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(longa) * 2);
    QTRY_COMPARE(caixa->toolTip(), QString());
    caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(longa) / 2);
    QTRY_COMPARE(dica(), longa);
    caixa->setCurrentIndex(0);
    QCOMPARE(caixa->toolTip(), QString());
}

// The expected widths follow the test's own measure. "Wz" is 10 + 5 = 15, the widest of 30000
// texts that need 3 measures. "iiiiii" is 6 while the shorter "WW" is 20. "WWWWWW" would be 60,
// but the result is held to the limit of 40 after a single measure.
void TstWidgetsCompartilhados::maisLargaMedeCadaTextoUmaVez_data()
{
    QTest::addColumn<QStringList>("distintos");
    QTest::addColumn<int>("vezes"); // each text repeated, the list in turn
    QTest::addColumn<int>("limite");
    QTest::addColumn<int>("medidas");
    QTest::addColumn<int>("largura");
    QTest::newRow("empty") << QStringList() << 1 << 400 << 0 << 0;
    // A form of many short lines: a few measures, not one a line.
    QTest::newRow("repeated") << QStringList{"x", "yy", "Wz"} << 10000 << 400 << 3 << 15;
    // A longer text may be the narrower: length alone spares no measure.
    QTest::newRow("short and wide") << QStringList{"iiiiii", "WW", "ii"} << 2 << 400 << 3 << 20;
    // Once the limit is reached nothing more is measured, the longest having come first.
    QTest::newRow("limit") << QStringList{"x", "WWWWWW", "yy"} << 50 << 40 << 1 << 40;
}

// The widest of a long list's texts, as the measure gives each, each distinct text measured
// once.
void TstWidgetsCompartilhados::maisLargaMedeCadaTextoUmaVez()
{
    QFETCH(QStringList, distintos);
    QFETCH(int, vezes);
    QFETCH(int, limite);
    QFETCH(int, medidas);
    QFETCH(int, largura);
    QVector<QString> textos;
    // The whole list is repeated in turn, so equal texts are never neighbours in the rows with
    // several texts: x, yy, Wz, x and so on. Comparing each text with just the one before it would
    // not save any measure.
    for (int i = 0; i < vezes; ++i)
        for (const QString &texto : qAsConst(distintos))
            textos.append(texto);
    int medidos = 0;
    // 'W' ten pixels, 'i' one, any other five.
    const auto medir = [&medidos](const QString &texto) {
        ++medidos;
        int largura = 0;
        for (const QChar letra : texto)
            largura += letra == QLatin1Char('W') ? 10 : letra == QLatin1Char('i') ? 1 : 5;
        return largura;
    };
    // This call has to come first, since it is what runs the measure and fills the counter
    // compared next.
    QCOMPARE(larguraTexto::maisLarga(textos, medir, limite), largura);
    QCOMPARE(medidos, medidas);
}

// The class is declared in a source file, so the code moc generates for it is included below,
// after the full declaration and under a name that follows this file's own.
VELTO_REGISTRAR_TESTE(TstWidgetsCompartilhados)
#include "tst_widgetscompartilhados.moc"
