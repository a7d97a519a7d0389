/*
 * Drives the editor without a server: the fixture opens it with an action's texts, the tests set
 * its widgets, and the generated condition and action texts are compared. Each element is four
 * parts, a code, a letter, a value and a last number, and elements are separated by blanks. The
 * rows write theirs first, then the fixed widgets in a set order. Macros arrive later than the
 * layout that holds them, so a loaded macro stays pending until chegamMacrosDoLayout7 delivers the
 * list. A box that a step will raise needs its answer registered first, because it blocks its
 * caller.
 */
#include "acoes/editoracaoteste.h"
#include "acoes/frmbuscar.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTime>

// The KRV410 action editor: its rows, the condition and action texts it writes and reads back,
// and the checks of its save.
class TesteEditorAcaoKrv410 : public QObject, private EditorAcaoTeste
{
    Q_OBJECT

private:
    // Saves with the name given; true when the editor accepted.
    bool salvar(const QString &nome = QStringLiteral("Alfa"))
    {
        // The spy has to exist before the click to see the signal. The name is always overwritten
        // here, so a test that loaded an action saves it under this name and not the loaded one.
        QSignalSpy aceito(m_editor.get(), &QDialog::accepted);
        m_editor->ledtNome->setText(nome);
        m_editor->btnSalvar->click();
        return aceito.count() == 1;
    }

    // Saves expecting one information box with that text; nothing accepted.
    void salvarRecusado(const QString &aviso, const QString &nome = QStringLiteral("Alfa"))
    {
        // The zero pending answers prove that the box really appeared; without that check a save
        // that failed silently would pass as a refusal.
        RespondedorDialogos respondedor;
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("OK"));
        QVERIFY(!salvar(nome));
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).texto, aviso);
    }

private slots:
    void init() { iniciarEditor(); }
    void cleanup() { encerrarEditor(); }

    void formularioEConstrutor()
    {
        QCOMPARE(m_editor->size(), QSize(1242, 762));
        QCOMPARE(m_editor->cmbItemTravaBauLateral->itemText(2),
                 QStringLiteral("Foro de modo seguro"));
        // The speed limit stops at 255 while the intervals and the activation time go up to 65535;
        // a loaded value above the maximum is cut to it, as the 300 in idaEVoltaDaAcao_data shows.
        QCOMPARE(m_editor->spnAcaoMaximaUrbana->maximum(), 255);
        QCOMPARE(m_editor->spnAcaoIgnicaoDesligadaSatelital->maximum(), 65535);
        QCOMPARE(m_editor->spnTempoAtivacao->maximum(), 65535);
        QVERIFY(!m_editor->fraItemTelemetria->isEnabled());
        QVERIFY(!m_editor->tbtnItemCercaRota->isEnabled());
        QVERIFY(m_editor->ledtItemArea->isReadOnly());
        m_editor->limpar();
        QCOMPARE(m_editor->tbwItens->indexOf(m_editor->tabTelemetria), -1);
        // The position in this combo is not the value written: index 1 holds 2, index 2 holds 3
        // and index 3 holds 1. Code that writes the index instead of the item data would store
        // another analysis.
        QCOMPARE(m_editor->cmbItemGrupoPontos->itemData(1).toInt(), 2);
    }

    void validadorDoNome()
    {
        // Blanks, digits, parentheses and some signs pass, while accented letters cannot be typed.
        // The validator acts on typing only: setText goes past it, which is why the save checks
        // the name again.
        QString texto = QStringLiteral("Porta (1)!_-");
        int pos = 0;
        QCOMPARE(m_editor->ledtNome->validator()->validate(texto, pos), QValidator::Acceptable);
        texto = QStringLiteral("ação");
        QCOMPARE(m_editor->ledtNome->validator()->validate(texto, pos), QValidator::Invalid);
    }

    void quinzeGruposDaoUmaLinhaDeCada()
    {
        abrir();
        QCOMPARE(m_editor->layoutModulos->count(), 1);
        QCOMPARE(m_editor->layoutAtuacao->count(), 1);
        QCOMPARE(linha(m_editor->layoutModulos, 0)->cboEvento->currentText(),
                 QStringLiteral("Nenhuma"));
        // Each entry pairs the position of a name in the reply, as text, with the name itself, so
        // the last of fifteen is 14 with G14.
        QCOMPARE(m_editor->gruposPonto.size(), 15);
        QCOMPARE(m_editor->gruposPonto.at(14), (QStringList{"14", "G14"}));
        // The actuation rows offer the actuators only.
        QCOMPARE(linha(m_editor->layoutAtuacao, 0)->cboEvento->findData("800"), -1);
    }

    // One name short of fifteen makes the whole list unusable: no group is kept, not even the
    // fourteen that came. The rows are still built, so the rest of the action can be edited.
    void quatorzeGruposAvisamECarregamMesmoAssim()
    {
        RespondedorDialogos respondedor;
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("OK"));
        abrir(false, 0, 14);
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Erro na recepção dos nomes dos grupos!"));
        QVERIFY(m_editor->gruposPonto.isEmpty());
        QCOMPARE(m_editor->layoutModulos->count(), 1);
    }

    void respostaDeOutroSolicitanteIgnorada()
    {
        // limpar leaves the editor without rows, and the reply to its own request is what brings
        // them. The ticket below names another object as the requester, so a count still at 0
        // shows that the reply was dropped.
        m_editor->limpar();
        QObject outro;
        m_editor->getConfigGrupoPontoOk(
            m_conf->novoComando(Comando::GetConfigGrupoPonto, QVariant(), &outro), nomesGrupos(15));
        QCOMPARE(m_editor->layoutModulos->count(), 0);
    }

    void maisEMenosNasLinhas()
    {
        abrir();
        auto *primeira = linha(m_editor->layoutModulos, 0);
        // The last row left cannot be removed, so there is always one to fill in or to press plus
        // on. New rows go after the existing ones, and the two row lists grow independently.
        primeira->btnRem->click();
        QCOMPARE(m_editor->layoutModulos->count(), 1);
        primeira->btnAdd->click();
        primeira->btnAdd->click();
        QCOMPARE(m_editor->layoutModulos->count(), 3);
        QCOMPARE(linha(m_editor->layoutModulos, 0), primeira);
        linha(m_editor->layoutAtuacao, 0)->btnAdd->click();
        QCOMPARE(m_editor->layoutAtuacao->count(), 2);
    }

    void exemploDaCondicao()
    {
        abrir();
        m_editor->cmbItemOperacao->setCurrentIndex(3);
        m_editor->rbtnItemLogin->setChecked(true);
        m_editor->spnItemHorimetro->setValue(12);
        // The odometer is written in tenths, so 35.7 becomes 357, and the times in minutes since
        // midnight: 8:30 is 8 * 60 + 30 = 510 and 18:00 is 1080.
        m_editor->dspntemOdometro->setValue(35.7);
        m_editor->tedtItemHorarioInicial->setTime(QTime(8, 30));
        m_editor->tedtItemHorarioFinal->setTime(QTime(18, 0));
        // A row left at its empty choice still yields one blank. The save trims it, so the stored
        // text starts directly with 556.
        QCOMPARE(m_editor->gerarItens(m_editor->layoutModulos), QStringLiteral(" "));
        QCOMPARE(m_editor->gerarItensFixos(),
                 QStringLiteral("556 @ 3 0 558 K 1 0 565 U 12 0 566 U 357 0 567 U 510 0 "
                                "568 U 1080 0 "));
        // A save needs at least one action besides the condition, so this supplies the simplest
        // one. In the result the first text is the id, 0 for a new action, and the third the
        // activation time.
        m_editor->chkAcaoLogoff->setChecked(true);
        QVERIFY(salvar());
        QCOMPARE(m_editor->getRetorno(),
                 (QStringList{"0", "Alfa", "0",
                              "556 @ 3 0 558 K 1 0 565 U 12 0 566 U 357 0 567 U 510 0 568 U "
                              "1080 0",
                              "621 K 1 0"}));
    }

    void linhasDeModuloVemAntes()
    {
        abrir();
        // For this event the states count from 1, so list index 2 is written as 3. The door event
        // below counts from 0 and writes index 1 as 1.
        escolher(linha(m_editor->layoutModulos, 0), VALIDADE, 2);
        m_editor->adicionarItemModulo();
        escolher(linha(m_editor->layoutModulos, 1), PORTA, 1);
        // The last number tells whether the row is mandatory. A row starts at 1, so index 0 has to
        // be chosen to get the 0 in 801 E 1 0.
        linha(m_editor->layoutModulos, 1)->getCboObrigatorio()->setCurrentIndex(0);
        m_editor->cmbItemDesengate->setCurrentIndex(2);
        QCOMPARE(condicao(), QStringLiteral("800 G 3 1 801 E 1 0 571 Z 2 0"));
    }

    void grupoDePontos()
    {
        abrir();
        // A group's value is the layout and the group joined by a comma, here 4,9, while the 3
        // before it is the item data of index 2.
        m_editor->cmbItemGrupoPontos->setCurrentIndex(2); // data 3
        m_editor->idLayoutGrupoPontos = 4;
        m_editor->idGrupoPontos = 9;
        m_editor->ledtItemGrupoPontos->setText(QStringLiteral("G9"));
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("555 r 3 4,9 "));
    }

    void grupoDePontosSemLayoutVoltaComZero()
    {
        // The loaded value has a group but no layout. The group's name is still found among the
        // names received, and the missing layout is written as 0, turning 9 into 0,9.
        abrirAcao(QStringLiteral("555 r 3 9"), QStringLiteral("621 K 1 0"));
        QCOMPARE(m_editor->ledtItemGrupoPontos->text(), QStringLiteral("G9"));
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("555 r 3 0,9 "));
        m_editor->limpar();
        // A second reply, with no action to load, must not bring back a layout from the action
        // opened before.
        m_editor->getConfigGrupoPontoOk(ticketDoEditor(Comando::GetConfigGrupoPonto),
                                        nomesGrupos(15));
        QCOMPARE(m_editor->idLayoutGrupoPontos, 0);
    }

    void idaEVoltaDaCondicao_data()
    {
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<QString>("gerado");
        QTest::newRow("odômetro") << "566 U 357 0"
                                  << "566 U 357 0";
        QTest::newRow("23:59") << "567 U 1439 0"
                               << "567 U 1439 0";
        // A radio button loaded with 0 is left unchecked, and an unchecked one writes nothing, so
        // the element disappears instead of coming back as 0.
        QTest::newRow("rádio com 0 fica desmarcado") << "558 K 0 0"
                                                     << "";
        // The radio buttons exclude each other, so checking 559 unchecks 558 and one element is
        // left.
        QTest::newRow("o último rádio vale") << "558 K 1 0 559 K 1 0"
                                             << "559 K 1 0";
        // The fixed elements are written in the editor's own order, whatever order they were
        // loaded in, so 571 moves behind 556.
        QTest::newRow("ordem canônica") << "571 Z 1 0 556 @ 1 0"
                                        << "556 @ 1 0 571 Z 1 0";
        // Nothing comes out here because the fixed widgets do not hold an unknown code. A row
        // keeps it, as the same text shows in naoOferecidoVoltaComoVeio_data.
        QTest::newRow("código fora das tabelas") << "999 Z 1 0"
                                                 << "";
        QTest::newRow("área que a loja não tem volta como veio") << "553 r 1 12"
                                                                 << "553 r 1 12";
        QTest::newRow("operação fora da lista volta como veio") << "556 @ 9 0"
                                                                << "556 @ 9 0";
        // 3000000000 is above 2147483647, the largest signed 32-bit number, so a signed conversion
        // on the way in or out would lose the id.
        QTest::newRow("motorista acima de 2^31") << "557 m 3000000000 0"
                                                 << "557 m 3000000000 0";
        // The macro list of layout 7 has not been delivered in this test, so 33 can only come from
        // the pending id. Without it, a save made before the reply would drop the element.
        QTest::newRow("macro ainda não chegou") << "537 m 33 7"
                                                << "537 m 33 7";
    }

    void idaEVoltaDaCondicao()
    {
        QFETCH(QString, carregado);
        QFETCH(QString, gerado);
        abrirAcao(carregado, QStringLiteral("621 K 1 0"));
        QCOMPARE(m_editor->gerarItensFixos().simplified(), gerado);
    }

    // A stored element the editor's lists do not offer is kept in its row or combo, marked,
    // the operator told, and saved as it came.
    void naoOferecidoVoltaComoVeio_data()
    {
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("marca"); // the combo, or the row ("modulo", "atuacao")
        // Valid texts for the side that a case does not examine, so that the warning can come only
        // from the odd element on the other side.
        const QString item = QStringLiteral("556 @ 1 0");
        const QString acao = QStringLiteral("621 K 1 0");
        QTest::newRow("item de código que a linha não tem") << "999 E 1 0" << acao << "modulo";
        QTest::newRow("código fora das tabelas") << "999 Z 1 0" << acao << "modulo";
        QTest::newRow("estado além da lista") << "800 G 4 1" << acao << "modulo";
        // This event's states start at 1, so 0 has no entry; taking 0 - 1 as a list index would
        // give -1, the same as no choice.
        QTest::newRow("estado 0 contado de 1") << "800 G 0 1" << acao << "modulo";
        QTest::newRow("obrigatoriedade além da lista") << "801 E 1 2" << acao << "modulo";
        QTest::newRow("letra de outro tipo") << "800 E 1 1" << acao << "modulo";
        QTest::newRow("ação de código que a linha não tem") << item << "999 S 1 1"
                                                            << "atuacao";
        // An actuation row writes 1 as its last number, so a stored 0 cannot be expressed by the
        // row and has to be kept as text.
        QTest::newRow("ação não obrigatória") << item << "701 S 1 0"
                                              << "atuacao";
        QTest::newRow("ação além da lista") << item << "701 S 2 1"
                                            << "atuacao";
        // The last number of 618 selects the kind of limit, 1 for urban and 2 for highway. 7
        // matches no widget, so a row holds the element.
        QTest::newRow("seletor desconhecido") << item << "618 v 80 7"
                                              << "atuacao";
        QTest::newRow("operação além da lista") << "556 @ 9 0" << acao << "cmbItemOperacao";
        QTest::newRow("operação 0") << "556 @ 0 0" << acao << "cmbItemOperacao";
        QTest::newRow("motorista que a lista não tem")
            << "557 m 77 0" << acao << "cmbItemIdentificacao";
        QTest::newRow("análise de área além da lista") << "553 r 7 12" << acao << "cmbItemArea";
        QTest::newRow("layout de item que a lista não tem")
            << "537 m 33 3" << acao << "cmbItemLayout";
        QTest::newRow("layout de ação que a lista não tem") << item << "605 m 34 3"
                                                            << "cmbAcaoLayout";
        QTest::newRow("áudio que a lista não tem") << item << "615 a 9 0"
                                                   << "cmbAcaoDispararAudio";
        // Either half of a 617 element can be the one not offered: the control comes first, the
        // camera second, and the mark goes on the combo concerned.
        QTest::newRow("controle de imagem além da lista") << item << "617 f 99 1"
                                                          << "cmbAcaoControleImagem";
        QTest::newRow("câmera além da lista") << item << "617 f 2 99"
                                              << "cmbAcaoCameras";
    }

    void naoOferecidoVoltaComoVeio()
    {
        QFETCH(QString, condicao);
        QFETCH(QString, acao);
        QFETCH(QString, marca);
        QSignalSpy pedido(m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70);
        abrirAcao(condicao, acao);
        // A layout the list lacks is not asked for.
        QCOMPARE(pedido.count(), 0);
        // this-> is needed because the local texts of the same name hide the methods.
        QCOMPARE(this->condicao(), condicao);
        QCOMPARE(this->acao(), acao);

        const auto *aviso = m_editor->findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"));
        QVERIFY(aviso);
        // The editor is not necessarily on screen here, and isVisible would then be false for its
        // children. isVisibleTo asks only whether the label would show along with the editor.
        QVERIFY(aviso->isVisibleTo(m_editor.get()));
        const QComboBox *combo = nullptr;
        // The marker names either one of the two row lists, where the first row is examined, or
        // the object name of a fixed combo.
        const bool naLinha = marca == QLatin1String("modulo") || marca == QLatin1String("atuacao");
        if (naLinha) {
            auto *l = linha(marca == QLatin1String("modulo") ? m_editor->layoutModulos
                                                             : m_editor->layoutAtuacao,
                            0);
            QVERIFY(l->guardado());
            // A kept row hides its parameter combo, since the stored state has no entry there that
            // could be shown.
            QVERIFY(!l->cboParametro1->isVisibleTo(l));
            combo = l->cboEvento;
        } else {
            combo = m_editor->findChild<QComboBox *>(marca);
        }
        QVERIFY(combo->currentText().endsWith(
            QStringLiteral("(não oferecido aqui: mantido como está)")));
        // The action was opened for a change, so the save asks for confirmation, which needs its
        // answer ready.
        RespondedorDialogos respondedor;
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("Sim"));
        QVERIFY(salvar());
        // The first three texts are the id, the name and the time; what matters here is that the
        // last two equal the loaded ones.
        QCOMPARE(m_editor->getRetorno().mid(3), (QStringList{condicao, acao}));

        // The next action opened shows none of it; the rows go with the action.
        m_editor->limpar();
        QVERIFY(!aviso->isVisibleTo(m_editor.get()));
        // In the row cases combo belonged to a row that limpar has just taken away, so it may be
        // read again only when it is a fixed combo.
        if (!naLinha)
            QCOMPARE(combo->findText(QStringLiteral("(não oferecido aqui: mantido como está)"),
                                     Qt::MatchEndsWith),
                     -1);
    }

    void naoOferecidoTrocadoPeloOperador()
    {
        abrirAcao(QStringLiteral("999 E 1 0 556 @ 9 0"), QStringLiteral("605 m 34 3"));
        // Choosing an offered event releases the kept text, so 999 E 1 0 is replaced by 801 E 1 1.
        // The same holds for the combos below: an operator's choice wins over what was kept.
        escolher(linha(m_editor->layoutModulos, 0), PORTA, 1);
        m_editor->cmbItemOperacao->setCurrentIndex(2);
        m_editor->cmbAcaoLayout->setCurrentIndex(1);
        // The macro combo has nothing to choose from until the list of the newly chosen layout
        // arrives, so this has to come before the macro's index is set.
        chegamMacrosDoLayout7();
        m_editor->cmbAcaoMacro->setCurrentIndex(1);
        QCOMPARE(condicao(), QStringLiteral("801 E 1 1 556 @ 2 0"));
        QCOMPARE(acao(), QStringLiteral("605 m 33 7"));
    }

    void areaQueALojaNaoTemMarcada()
    {
        abrirAcao(QStringLiteral("553 r 1 12"), QStringLiteral("621 K 1 0"));
        // The store has no name for area 12, so the field shows the id itself followed by the
        // mark.
        QCOMPARE(m_editor->ledtItemArea->text(),
                 QStringLiteral("12 (não oferecido aqui: mantido como está)"));
        const auto *aviso = m_editor->findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"));
        QVERIFY(aviso && aviso->isVisibleTo(m_editor.get()));
    }

    void macroQueOLayoutNaoTemMaisVoltaComoVeio()
    {
        abrirAcao(QStringLiteral("537 m 99 7"), QStringLiteral("621 K 1 0"));
        // Until now 99 was merely pending. Once the list has come without it, it gets a marked
        // entry of its own instead of being lost, while 33 stays at index 1 and can replace it.
        chegamMacrosDoLayout7();
        QVERIFY(m_editor->cmbItemMacro->currentText().endsWith(
            QStringLiteral("(não oferecido aqui: mantido como está)")));
        const auto *aviso = m_editor->findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"));
        QVERIFY(aviso && aviso->isVisibleTo(m_editor.get()));
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("537 m 99 7 "));
        m_editor->cmbItemMacro->setCurrentIndex(1);
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("537 m 33 7 "));
    }

    void areaAcimaDe2a31()
    {
        // The area is stored before the action is opened so that its name can be found. Its id is
        // above 2147483647, which checks that lookup, idArea and the written text all stay
        // unsigned.
        m_conf->inserirAreaQzt(3000000001u, QStringLiteral("Doca"), {}, 0, 0, 1, 1, {}, {}, false,
                               0);
        abrirAcao(QStringLiteral("553 r 2 3000000001"), QStringLiteral("621 K 1 0"));
        QCOMPARE(m_editor->idArea, 3000000001u);
        QCOMPARE(m_editor->cmbItemArea->currentIndex(), 2);
        QCOMPARE(m_editor->ledtItemArea->text(), QStringLiteral("Doca"));
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("553 r 2 3000000001 "));
    }

    void macroCarregadaEscolhidaQuandoChega()
    {
        QSignalSpy pedido(m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70);
        abrirAcao(QStringLiteral("537 m 33 7"), QStringLiteral("605 m 34 7"));
        // The item and the action each ask for the macros of their own layout, even though both
        // use layout 7.
        QCOMPARE(pedido.count(), 2);
        QCOMPARE(pedido.at(0).at(1).toUInt(), 7u);
        chegamMacrosDoLayout7();
        QCOMPARE(m_editor->cmbItemMacro->currentText(), QStringLiteral("Chegada"));
        QCOMPARE(m_editor->cmbAcaoMacro->currentText(), QStringLiteral("Saída"));
        // The pending ids go back to 0 once the combos hold the macros; left set, they could
        // select an old macro when a later list arrives.
        QCOMPARE(m_editor->idMacroItem, 0u);
        QCOMPARE(m_editor->idMacroAcao, 0u);
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("537 m 33 7 "));
        QCOMPARE(m_editor->gerarAcoesFixas(), QStringLiteral("605 m 34 7 "));
    }

    void outroLayoutNaoLevaAMacroPendente()
    {
        m_conf->insLayoutKb70(8, QStringLiteral("Coletas"), 0);
        abrirAcao(QStringLiteral("537 m 33 7"), QStringLiteral("621 K 1 0"));
        // Macro 33 was pending for layout 7. Under another layout it would form a pair that was
        // never stored, so it is dropped, and without a macro the element is not written.
        m_editor->cmbItemLayout->setCurrentIndex(m_editor->cmbItemLayout->findText("Coletas"));
        QCOMPARE(m_editor->gerarItensFixos(), QString());
    }

    void escolhaDeLayoutPreservaMacroDoOutroLado()
    {
        abrir();
        m_editor->cmbAcaoLayout->setCurrentIndex(1);
        chegamMacrosDoLayout7();
        m_editor->cmbAcaoMacro->setCurrentIndex(2);
        // Both sides use layout 7, so the reply to the item's request also concerns the action's
        // combo, where the macro already chosen must survive the refill.
        m_editor->cmbItemLayout->setCurrentIndex(1);
        chegamMacrosDoLayout7();
        QCOMPARE(m_editor->cmbAcaoMacro->currentText(), QStringLiteral("Saída"));
        QSignalSpy pedido(m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getDetalheLayoutKb70);
        // The empty layout has nothing to ask for: no request goes out and the macro combo keeps
        // just its empty entry.
        m_editor->cmbItemLayout->setCurrentIndex(0);
        QCOMPARE(pedido.count(), 0);
        QCOMPARE(m_editor->cmbItemMacro->count(), 1);
    }

    void soMacrosDoMenuPrincipal()
    {
        // Each macro fails on a single point: 35 has a blank name, 36 has 1 where the others have
        // 2, and 34 has 3 where the others have 255. None may be listed, so only the empty entry
        // remains.
        m_conf->insMacroKb70(35, QStringLiteral("   "), {}, {}, 0, 0, 0);
        m_conf->insMacroKb70(36, QStringLiteral("Retorno"), {}, {}, 0, 0, 0);
        m_conf->insLayoutKb70Menu(7, 35, QString(), 255, 0, 0, 2, 0, 0);
        m_conf->insLayoutKb70Menu(7, 36, QString(), 255, 0, 0, 1, 0, 0);
        m_conf->insLayoutKb70Menu(7, 34, QString(), 3, 0, 0, 2, 0, 0);
        abrir();
        m_editor->cmbItemLayout->setCurrentIndex(1);
        m_editor->getDetalheLayoutKb70Ok(ticketDoEditor(Comando::GetDetalheLayoutKb70));
        QCOMPARE(m_editor->cmbItemMacro->count(), 1);
        QCOMPARE(m_editor->cmbItemMacro->currentIndex(), 0);
    }

    void escolhaDeLugar()
    {
        m_conf->inserirAreaQzt(12, QStringLiteral("Doca"), {}, 0, 0, 1, 1, {}, {}, false, 0);
        abrirAcao(QStringLiteral("553 r 2 12"), QStringLiteral("621 K 1 0"));
        RespondedorDialogos respondedor;
        // Cancelling the search must leave both the name and the id of the place as loaded.
        respondedor.responder(QStringLiteral("Formulário de busca"), QStringLiteral("Cancelar"));
        m_editor->tbtnItemArea->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(m_editor->ledtItemArea->text(), QStringLiteral("Doca"));
        QCOMPARE(m_editor->idArea, 12u);
        // Choosing the empty analysis clears the text but leaves idArea at 12. Whether the element
        // is written therefore depends on the combo and not on the id.
        m_editor->cmbItemArea->setCurrentIndex(0);
        QVERIFY(m_editor->ledtItemArea->text().isEmpty());
        QCOMPARE(m_editor->idArea, 12u);
        QCOMPARE(m_editor->gerarItensFixos(), QString());
    }

    void grupoZeroEscolhidoNaBusca()
    {
        m_conf->insLayoutGrupoPonto({21}, {QStringLiteral("Rota A")});
        abrir();
        // The click further down blocks in the search dialog, so this is queued beforehand and
        // runs inside the dialog's own event loop, where the dialog is the active modal widget.
        QMetaObject::invokeMethod(
            this,
            [] {
                auto *busca = qobject_cast<frmBuscar *>(QApplication::activeModalWidget());
                QVERIFY(busca);
                busca->cmbLayoutGrupoPontos->setCurrentIndex(1);
                busca->lstwRespostas->setCurrentRow(0);
                busca->btnOk->click();
            },
            Qt::QueuedConnection);
        // Starts from another id, so that the 0 checked afterwards must come from the search.
        // Group 0 is a valid choice and has to be written, as in 21,0.
        m_editor->idGrupoPontos = 5;
        m_editor->tbtnItemGrupoPontos->click();
        QCOMPARE(m_editor->idGrupoPontos, 0u);
        QCOMPARE(m_editor->idLayoutGrupoPontos, 21);
        QCOMPARE(m_editor->ledtItemGrupoPontos->text(), QStringLiteral("G0"));
        m_editor->cmbItemGrupoPontos->setCurrentIndex(3); // data 1
        QCOMPARE(m_editor->gerarItensFixos(), QStringLiteral("555 r 1 21,0 "));
    }

    void exemploDaAcao()
    {
        abrir();
        escolher(linha(m_editor->layoutAtuacao, 0), SIRENE, 1);
        m_editor->spnAcaoMaximaUrbana->setValue(80);
        m_editor->chkAcaoLogoff->setChecked(true);
        QCOMPARE(acao(), QStringLiteral("701 S 1 1 618 v 80 1 621 K 1 0"));

        // Loading the generated text into a cleared editor must give the same text again, with the
        // siren back in a single row and the other two in their fixed widgets.
        m_editor->limpar();
        QVERIFY(m_editor->carregarAcoes(QStringLiteral("701 S 1 1 618 v 80 1 621 K 1 0")));
        QCOMPARE(m_editor->layoutAtuacao->count(), 1);
        QCOMPARE(acao(), QStringLiteral("701 S 1 1 618 v 80 1 621 K 1 0"));
    }

    void idaEVoltaDaAcao_data()
    {
        QTest::addColumn<QString>("carregado");
        QTest::addColumn<QString>("gerado");
        QTest::newRow("espaços") << "  624   K 1 0  "
                                 << "624 K 1 0";
        QTest::newRow("seletor 7 ignorado") << "618 v 80 7"
                                            << "";
        // The highway limit's widget stops at 255, so a stored 300 is reduced when loaded and
        // written as 255.
        QTest::newRow("rodoviária limitada a 255") << "618 v 300 2"
                                                   << "618 v 255 2";
        // On loading, a fixed interval goes by its code and not by its letter; on writing, the
        // editor puts its own letter, so x becomes #.
        QTest::newRow("letra errada") << "619 x 30 3"
                                      << "619 # 30 3";
        QTest::newRow("imagem") << "617 f 2 3 649 U 5 0"
                                << "617 f 2 3 649 U 5 0";
        // As with the condition, the order written is fixed: 623 comes before 615 although it was
        // loaded after it.
        QTest::newRow("áudio e posição") << "615 a 5 0 623 p 2 0"
                                         << "623 p 2 0 615 a 5 0";
        QTest::newRow("layout desconhecido volta como veio") << "605 m 7 3"
                                                             << "605 m 7 3";
    }

    void idaEVoltaDaAcao()
    {
        QFETCH(QString, carregado);
        QFETCH(QString, gerado);
        abrir();
        // abrir has already built an empty row, so the editor is cleared to load into the state
        // that a new opening would give.
        m_editor->limpar();
        QVERIFY(m_editor->carregarAcoes(carregado));
        QCOMPARE(m_editor->gerarAcoesFixas().simplified(), gerado);
    }

    void imagemSemCamera()
    {
        abrir();
        m_editor->cmbAcaoControleImagem->setCurrentIndex(2);
        QVERIFY(m_editor->cmbAcaoCameras->isEnabled());
        // A control without a camera is still an action; the camera is written as 0.
        QCOMPARE(m_editor->gerarAcoesFixas(), QStringLiteral("617 f 2 0 "));
        m_editor->cmbAcaoCameras->setCurrentIndex(3);
        m_editor->spnAcaoIntervaloImagens->setValue(4);
        // Turning the control off resets and disables what depends on it, so no old camera or
        // interval can slip into the text of a later choice.
        m_editor->cmbAcaoControleImagem->setCurrentIndex(0);
        QCOMPARE(m_editor->cmbAcaoCameras->currentIndex(), 0);
        QCOMPARE(m_editor->spnAcaoIntervaloImagens->value(), 0);
        QVERIFY(!m_editor->spnAcaoIntervaloImagens->isEnabled());
    }

    void linhaQueNaoEDeSaidaNaoDeixaFragmento()
    {
        abrir();
        // This event is in the list but yields no action. Its row must add neither an element nor
        // a stray blank in front of the limit.
        escolher(linha(m_editor->layoutAtuacao, 0), DESEMBARCAR, 1);
        m_editor->spnAcaoMaximaUrbana->setValue(80);
        QCOMPARE(acao(), QStringLiteral("618 v 80 1"));
    }

    void textoMalFormadoAvisaERecusaOSalvar()
    {
        RespondedorDialogos respondedor;
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("OK"));
        // The element has three parts instead of four. The whole load is given up, so the
        // operation combo stays at its empty choice.
        abrirAcao(QStringLiteral("556 @ 1"), QStringLiteral("621 K 1 0"));
        QCOMPARE(
            respondedor.vistos().value(0).texto,
            QStringLiteral("Esta ação embarcada não pôde ser carregada e não pode ser alterada!"));
        QCOMPARE(m_editor->cmbItemOperacao->currentIndex(), 0);
        // Even a valid choice made afterwards does not lift the block: a save would replace the
        // stored action with one that was never fully read.
        m_editor->cmbItemOperacao->setCurrentIndex(1);
        salvarRecusado(
            QStringLiteral("Esta ação embarcada não pôde ser carregada e não pode ser alterada!"));
    }

    void acaoQueALojaNaoTemNaoESalva()
    {
        RespondedorDialogos respondedor;
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("OK"));
        abrir(true, 99);
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(m_editor->layoutModulos->count(), 1);
        // An action and an item are chosen so that the refusal can come only from the failed load
        // and not from an empty condition or action text.
        m_editor->chkAcaoLogoff->setChecked(true);
        m_editor->cmbItemOperacao->setCurrentIndex(1);
        salvarRecusado(
            QStringLiteral("Esta ação embarcada não pôde ser carregada e não pode ser alterada!"));
    }

    void mensagensDoSalvar_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("gprs");
        QTest::addColumn<int>("satelital");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("aviso");
        // An interval of 5 would be refused too, so this case also fixes the order: the name is
        // checked before the intervals.
        QTest::newRow("nome em branco")
            << "   " << 5 << 0 << 0 << "é neccessário digitar um nome para a ação!";
        QTest::newRow("GPRS 9") << "A" << 9 << 0 << 0
                                << "O valor de ignição ligada GPRS deve ser maior ou igual a 10 "
                                   "segundos!";
        // The GPRS interval of 10 is just accepted, which lets the save get as far as the
        // satellite check, where 899 is one short. An interval of 0 passes in the later cases.
        QTest::newRow("satelital 899") << "A" << 10 << 899 << 0
                                       << "O valor de ignição desligada satelital deve ser "
                                          "maior ou igual a 900 segundos!";
        // The satellite interval of 900 is just accepted. The time of 5 then clashes with the
        // layout chosen in the test body, although no macro has been delivered or picked.
        QTest::newRow("macro com tempo") << "A" << 0 << 900 << 5
                                         << "Ações Embarcadas associadas a macro devem ter "
                                            "tempo de ativação igual a 0!";
        QTest::newRow("nome acima de 511") << QString(512, 'a') << 0 << 0 << 0
                                           << "O nome, os itens de análise e as ações devem ter "
                                              "no máximo 511 caracteres cada, todos do alfabeto "
                                              "latino!";
        // The euro sign is not part of Latin-1, so this short name is refused by the same check as
        // one of 512 letters.
        QTest::newRow("nome fora do latin-1")
            << QStringLiteral("Caf\u20ac") << 0 << 0 << 0
            << "O nome, os itens de análise e as ações devem ter no máximo 511 caracteres cada, "
               "todos do alfabeto latino!";
    }

    void mensagensDoSalvar()
    {
        QFETCH(QString, nome);
        QFETCH(int, gprs);
        QFETCH(int, satelital);
        QFETCH(int, tempo);
        QFETCH(QString, aviso);
        abrir();
        m_editor->spnAcaoIgnicaoLigadaGprs->setValue(gprs);
        m_editor->spnAcaoIgnicaoDesligadaSatelital->setValue(satelital);
        m_editor->spnTempoAtivacao->setValue(tempo);
        // Layout, operation and logoff are set in all cases, so the condition and action are not
        // empty and the case's own values decide which message appears.
        m_editor->cmbItemLayout->setCurrentIndex(1);
        m_editor->cmbItemOperacao->setCurrentIndex(1);
        m_editor->chkAcaoLogoff->setChecked(true);
        salvarRecusado(aviso, nome);
        // The refused interval sits on the second actions tab, and the editor brings that tab
        // forward so the operator sees the field.
        if (gprs == 9)
            QCOMPARE(m_editor->tbwAcoes->currentIndex(), 1);
    }

    void condicaoAcimaDe511Recusada()
    {
        abrir();
        escolher(linha(m_editor->layoutModulos, 0), VALIDADE, 0);
        // The first row exists already, so 51 are added. 52 elements of 9 characters with 51
        // blanks between them make 519, above the limit of 511.
        for (int i = 1; i < 52; ++i) {
            m_editor->adicionarItemModulo(QStringLiteral("800 G 1 1"));
        }
        m_editor->chkAcaoLogoff->setChecked(true);
        QCOMPARE(condicao().size(), 52 * 10 - 1);
        salvarRecusado(QStringLiteral("O nome, os itens de análise e as ações devem ter no máximo "
                                      "511 caracteres cada, todos do alfabeto latino!"));
        // One row fewer gives 51 * 10 - 1 = 509 characters, which fits, and the same editor can
        // then save.
        m_editor->removerItemModulo(linha(m_editor->layoutModulos, 51));
        QVERIFY(salvar());
        QCOMPARE(m_editor->getRetorno().value(3).size(), 51 * 10 - 1);
    }

    void limitesDosIntervalosPassam()
    {
        abrir();
        // The last number of each 619 element tells the intervals apart: 1 and 2 are GPRS with the
        // ignition on and off, 3 and 4 satellite with it on and off. Together they count as
        // actions, so no other is needed.
        m_editor->spnAcaoIgnicaoLigadaGprs->setValue(10);
        m_editor->spnAcaoIgnicaoDesligadaGprs->setValue(10);
        m_editor->spnAcaoIgnicaoLigadaSatelital->setValue(300);
        m_editor->spnAcaoIgnicaoDesligadaSatelital->setValue(900);
        m_editor->cmbItemOperacao->setCurrentIndex(1);
        QVERIFY(salvar());
        QCOMPARE(m_editor->getRetorno().value(4),
                 QStringLiteral("619 # 10 1 619 # 10 2 619 # 300 3 619 # 900 4"));
    }

    void semItensOuAcoesNaoSalva()
    {
        abrir();
        // An action without a condition is not enough; both texts have to be filled.
        m_editor->chkAcaoLogoff->setChecked(true);
        salvarRecusado(QStringLiteral(
            "Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
    }

    void alterarPerguntaAntes()
    {
        abrirAcao(QStringLiteral("556 @ 1 0"), QStringLiteral("621 K 1 0"));
        RespondedorDialogos respondedor;
        // A refusal of the question only stops this save. The editor stays as it was, and the
        // second attempt, which asks again, can succeed.
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("Não"));
        QVERIFY(!salvar());
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Tem certeza que deseja alterar esta ação embarcada?"));
        respondedor.responder(m_editor->windowTitle(), QStringLiteral("Sim"));
        QVERIFY(salvar(QStringLiteral("  Alfa  ")));
        // The id 6 of the opened action is returned, so the change goes to that action, and the
        // name keeps its outer blanks.
        QCOMPARE(m_editor->getRetorno(),
                 (QStringList{"6", "  Alfa  ", "0", "556 @ 1 0", "621 K 1 0"}));
    }

    void aberturaEsqueceMacrosPendentes()
    {
        // Set by hand to stand for a macro left pending by an earlier opening. If exec kept them,
        // the next action opened could receive a macro that is not its own.
        m_editor->idMacroItem = 33;
        m_editor->idLayoutAcao = 7;
        QSignalSpy pedido(m_editor.get(), &frmCadAcaoEmbarcadaDetalheKRV410::getConfigGrupoPonto);
        RespondedorDialogos respondedor;
        // The title ends after QZT and a blank because no name has been set for this editor.
        respondedor.responder(QStringLiteral("Cadastro de Ações Embarcadas - QZT "), QString());
        QCOMPARE(m_editor->exec(), int(QDialog::Rejected));
        QCOMPARE(pedido.count(), 1);
        QCOMPARE(m_editor->idMacroItem, 0u);
        QCOMPARE(m_editor->idLayoutAcao, 0u);
    }
};

VELTO_REGISTRAR_TESTE(TesteEditorAcaoKrv410)
#include "tst_editoracaokrv410.moc"
