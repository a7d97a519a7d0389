/*
 * Exercises the driver editor frmMotorista over a record in memory and checks its widgets, the
 * boxes it raises and the fields it writes back. Most tests make a SessaoComLoja, often seed its
 * store with semearLoja, build the editor on an stMotorista and then act through setText,
 * simulated keys or direct calls of its slots. A save that goes through leaves result() at
 * Accepted and the new values in the record; a refused one leaves Rejected. RespondedorDialogos
 * closes the message boxes, so the expected title and button have to be queued before the step
 * that raises the box. Table-driven tests take their rows from the slot of the same name ending in
 * _data.
 */
#include "motoristas/lojamotoristas.h"

#include "comum/stmotorista.h"
#include "motoristas/frmmotorista.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/imagemdeclarada.h"
#include "suporte/respondedordialogos.h"
#include "widgets/dicatextosimples.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QValidator>

namespace {

// The same outline exists in two spellings, this one with line feeds and CONTORNO without. Style
// sheets are compared as text, so the two constants cannot be merged while the form sets both.
const QString CONTORNO_INICIAL = QStringLiteral(
    "border-style: outset;\nborder-width: 1px;\nborder-radius: 2px;\nborder-color: red;");
const QString CONTORNO = QStringLiteral(
    "border-style: outset;border-width: 1px;border-radius: 2px;border-color: red;");

QStringList textos(const QComboBox *combo)
{
    QStringList saida;
    for (int i = 0; i < combo->count(); ++i)
        saida << combo->itemText(i);
    return saida;
}

// What a key press leaves in the field.
QString digitar(QLineEdit *campo, const QString &teclas)
{
    // Emptied first, so the result is just what the validator, the length limit or the mask lets
    // through from these keys.
    campo->clear();
    QTest::keyClicks(campo, teclas);
    return campo->text();
}

// Ana Souza as the detail answer brings her, ready to edit.
stMotorista ana()
{
    stMotorista m;
    m.motooid = 7;
    m.motonome = QStringLiteral("Ana Souza");
    m.mototp_mot = 'F';
    m.motodt_contratacao = QStringLiteral("2020-01-02");
    m.mototp_chave = 'F';
    m.motochave = CPF_VALIDO;
    // The spaces belong to the stored value, while the form lists the category as a bare "D".
    m.mototp_cnh = QStringLiteral(" D ");
    m.motodt_cnhvenc = QStringLiteral("2030-05-06");
    m.motofone = QStringLiteral("(11) 3333-4444");
    m.motocel = QStringLiteral("(11) 98888-7777");
    m.motofilioid = 1;
    m.motomogroid = 5;
    // The form shows this number in lower case hexadecimal, as "abc123", and the save turns it
    // back into the number.
    m.motochaveirooid = 0xabc123;
    m.motologin = 1234;
    m.motosenha = 4321;
    // No country stored: the editor opens such a driver as Brasil and the save writes 1.
    m.motopaisid = 0;
    return m;
}

} // namespace

// The driver editor: its form, how it fills from a record, what it refuses and what it saves.
class TesteEditorMotorista : public QObject
{
    Q_OBJECT

private slots:
    void formulario()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        // The editor gets the address of the record and writes to it on saving, so the record is
        // declared first and outlives the editor.
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        QCOMPARE(e.objectName(), QStringLiteral("dlgMotorista"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Cadastro Motorista"));
        QCOMPARE(textos(e.cmbTpDocBr), (QStringList{"Selecione...", "RG", "CPF", "CNH"}));
        // The entry's data is the letter kept in the record, 'F' for CPF. Entry 0 carries no data,
        // which tells "Selecione..." apart from a real choice.
        QCOMPARE(e.cmbTpDocBr->itemData(2).toInt(), int('F'));
        QVERIFY(!e.cmbTpDocBr->itemData(0).isValid());
        QCOMPARE(textos(e.cmbTpFunc), (QStringList{"Selecione...", "Agregado", "Terceiro",
                                                   QString::fromUtf8("Funcionário")}));
        QCOMPARE(e.cmbTpFunc->itemData(1).toInt(), int('A'));
        QCOMPARE(textos(e.cmbPais), (QStringList{"Selecione...", "Brasil", "Argentina"}));
        // Here the data is the country's id: 1 is what a save with Brasil writes, 2 what one with
        // Argentina writes.
        QCOMPARE(e.cmbPais->itemData(2).toUInt(), 2u);
        QCOMPARE(textos(e.cmbCatCnhBr),
                 (QStringList{"Selecione...", "A", "AB", "AC", "AD", "AE", "B", "C", "D", "E"}));
        QCOMPARE(textos(e.cmbFilial),
                 (QStringList{"Selecione...", "Filial Sul", "Matriz", "Outra"}));
        // Position and id differ: Matriz stands third, at index 2, but its id is 1. The id is held
        // as text, which is why conflitos looks up "3" as a string.
        QCOMPARE(e.cmbFilial->itemData(2).toString(), QStringLiteral("1"));

        // Limits and validators, as typed.
        QCOMPARE(digitar(e.ledtSenha, "123456"), QStringLiteral("12345"));
        QCOMPARE(e.ledtSenha->echoMode(), QLineEdit::Password);
        // Upper case is refused and lower case hexadecimal accepted, so from a1B2f just the B is
        // lost.
        QCOMPARE(digitar(e.ledtChaveiro, "a1B2f"), QStringLiteral("a12f"));
        QCOMPARE(digitar(e.ledtLogin, "12345678"), QStringLiteral("123456"));
        QCOMPARE(digitar(e.ledNome, QStringLiteral("Jo (1)-_!?.*")),
                 QStringLiteral("Jo (1)-_!?.*"));
        QString acentuado = QString::fromUtf8("José");
        int posicao = 0;
        // validate() takes both arguments by non-const reference, hence the two named variables.
        // Invalid, unlike Intermediate, means that further typing could not make the text
        // acceptable.
        QCOMPARE(e.ledNome->validator()->validate(acentuado, posicao), QValidator::Invalid);
        QCOMPARE(digitar(e.ledNumDocAr, "ab-12"), QStringLiteral("ab12"));
        QCOMPARE(digitar(e.ledCategoriaAr, "ABCDEFG"), QStringLiteral("ABCDE"));
        // text() leaves out the blanks of a mask but keeps its separators, so an empty phone reads
        // "() -" and not "". A test for emptiness has to allow for that.
        QCOMPARE(e.ledtTelefoneBr->text(), QStringLiteral("() -"));
        QCOMPARE(e.ledtTelefoneBr->inputMask(), QStringLiteral("(99) 9999-9999"));

        // Required fields start outlined; the change slots outline again without line feeds.
        QCOMPARE(e.ledNumDocAr->styleSheet(), QString());
        QCOMPARE(e.ledtChaveiro->styleSheet(), QString());
        // Both boxes still stand at "Selecione...", which counts as not filled.
        QCOMPARE(e.cmbPais->styleSheet(), CONTORNO);
        QCOMPARE(e.cmbTpDocBr->styleSheet(), CONTORNO);
    }

    void contornoInicial()
    {
        SessaoComLoja s;
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        QCOMPARE(e.ledNome->styleSheet(), CONTORNO_INICIAL);
        QCOMPARE(e.ledtSenha->styleSheet(), CONTORNO_INICIAL);
        // One character is enough to drop the outline; clearing the field brings it back in the
        // spelling of the change slot, not the initial one.
        e.ledNome->setText(QStringLiteral("X"));
        QCOMPARE(e.ledNome->styleSheet(), QString());
        e.ledNome->clear();
        QCOMPARE(e.ledNome->styleSheet(), CONTORNO);
        e.ledtSenha->setText(QStringLiteral("12"));
        // The confirmation is judged against the password and not just for being empty: "1"
        // against "12" keeps the outline, "12" against "12" removes it.
        e.ledtConfSenha->setText(QStringLiteral("1"));
        QCOMPARE(e.ledtConfSenha->styleSheet(), CONTORNO);
        e.ledtConfSenha->setText(QStringLiteral("12"));
        QCOMPARE(e.ledtConfSenha->styleSheet(), QString());
    }

    // Filling a required field takes its outline away; nothing on the form moves for it, so
    // a click aimed from the earlier look lands where it was aimed.
    void preencherNaoMoveOFormulario()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        e.show();
        // The layout has to have placed the widgets before they are measured, and isVisible() is
        // false for the children of a window that is not shown.
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        const auto posicoes = [&e] {
            QMap<QString, QRect> saida;
            // Positions are taken relative to the editor, because a widget's own position is
            // relative to its parent and would not change if the frame around it moved. Widgets
            // without a name are left out, as the name is the key.
            for (const QWidget *w : e.findChildren<QWidget *>())
                if (w->isVisible() && !w->objectName().isEmpty())
                    saida.insert(w->objectName(), QRect(w->mapTo(&e, QPoint()), w->size()));
            return saida;
        };
        const QMap<QString, QRect> antes = posicoes();
        e.ledNome->setText(QStringLiteral("Ana"));
        e.ledtLogin->setText(QStringLiteral("12"));
        e.ledtSenha->setText(QStringLiteral("34"));
        e.ledtConfSenha->setText(QStringLiteral("34"));
        e.cmbTpFunc->setCurrentIndex(1);
        // Layout changes are carried out by posted events; without this turn the second
        // measurement could read the old positions.
        QApplication::processEvents();
        const QMap<QString, QRect> depois = posicoes();
        // A widget that has disappeared fails too: depois.value() then gives a default QRect,
        // which differs from the one measured. Widgets that newly appear are not compared.
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            QVERIFY2(depois.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(" moved")));
    }

    // The login and the password take digits only, as the terminal does; each says so while
    // empty and in its tip, and a refused key shows that rule beside the field.
    void loginESenhaDizemOQueAceitam_data()
    {
        // The field is given by its object name, which findChild uses to get the widget from the
        // form.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("regra");
        QTest::newRow("login") << "ledtLogin"
                               << QString::fromUtf8(
                                      "O login aceita somente números, até 6 dígitos.");
        QTest::newRow("password") << "ledtSenha"
                                  << QString::fromUtf8(
                                         "A senha aceita somente números, até 5 dígitos.");
        QTest::newRow("confirmation")
            << "ledtConfSenha"
            << QString::fromUtf8("A senha aceita somente números, até 5 dígitos.");
    }

    void loginESenhaDizemOQueAceitam()
    {
        QFETCH(QString, campo);
        QFETCH(QString, regra);
        SessaoComLoja s;
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        auto *linha = e.findChild<QLineEdit *>(campo);
        QVERIFY(linha);
        QCOMPARE(linha->placeholderText(), QString::fromUtf8("Somente números"));
        QCOMPARE(linha->toolTip(), dicaTextoSimples(regra));
        // Any tip on the screen is dismissed first, so that the one awaited below belongs to the
        // refused keys.
        QToolTip::hideText();
        QCOMPARE(digitar(linha, QStringLiteral("helena")), QString());
        // A letter leaves the field empty, so the tip is the operator's sign that the key was
        // refused. The wait allows for a tip that appears a little later.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), dicaTextoSimples(regra));
        // The tip belongs to the application and not to this editor, so it is put away before the
        // next row starts.
        QToolTip::hideText();
    }

    // A new driver: today's dates, no country yet, no inactivation and no password display.
    void novoMotorista()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        // The record holds no dates here, so both fields start from today; the insert packet of a
        // new driver relies on the same rule.
        QCOMPARE(e.dedtDtContratacao->date(), QDate::currentDate());
        QCOMPARE(e.dedtVencCnhAr->date(), QDate::currentDate());
        QVERIFY(!e.checkInativacao->isEnabled());
        QVERIFY(!e.btnSenhaMotorista->isEnabled());
        // A new driver starts without a country, whereas a stored one with country 0 opens as
        // Brasil, as preencherESalvar shows.
        QCOMPARE(e.cmbPais->currentIndex(), 0);
        // isHidden() is asked because the window is not shown in this test: isVisible() would be
        // false for each of these widgets, whatever the form had decided.
        QVERIFY(e.framDocBr->isHidden());
        QVERIFY(e.framDocAr->isHidden());
        QVERIFY(e.chbMotoristaGenerico->isHidden());
        e.cmbPais->setCurrentIndex(1);
        QVERIFY(!e.framDocBr->isHidden());
        // The country alone does not bring up the licence category; it appears once CNH is chosen
        // as the document, a few lines below.
        QVERIFY(e.cmbCatCnhBr->isHidden());
        e.cmbTpDocBr->setCurrentIndex(2);
        QCOMPARE(e.ledNumDocBr->inputMask(), QStringLiteral("000.000.000-00"));
        // With the mask in place an empty CPF reads "..-". The form has to treat that text as
        // empty, or the outline checked next would be missing.
        QCOMPARE(e.ledNumDocBr->text(), QStringLiteral("..-"));
        QCOMPARE(e.ledNumDocBr->styleSheet(), CONTORNO);
        e.cmbTpDocBr->setCurrentIndex(3);
        QVERIFY(!e.cmbCatCnhBr->isHidden());
        // A licence number has no mask, so the one set for the CPF must be taken off when the type
        // changes.
        QCOMPARE(e.ledNumDocBr->inputMask(), QString());
        e.cmbPais->setCurrentIndex(2);
        QVERIFY(e.framDocBr->isHidden());
        QVERIFY(!e.framDocAr->isHidden());
    }

    // An existing driver fills every field; a country of 0 opens and saves as Brasil.
    void preencherESalvar()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        frmMotorista e(nullptr, &s.conf, &m, false);
        QCOMPARE(e.ledNome->text(), QStringLiteral("Ana Souza"));
        // The letter 'F' has two meanings: in mototp_mot it is Funcionário, entry 3 of this box,
        // and in mototp_chave it is CPF, entry 2 of the document box.
        QCOMPARE(e.cmbTpFunc->currentIndex(), 3);
        QCOMPARE(e.cmbPais->currentIndex(), 1);
        QCOMPARE(e.cmbTpDocBr->currentIndex(), 2);
        // The record holds bare digits and the mask adds the dots and the hyphen; the save strips
        // them again, so motochave comes back unchanged.
        QCOMPARE(e.ledNumDocBr->text(), QStringLiteral("529.982.247-25"));
        QCOMPARE(e.cmbFilial->currentText(), QStringLiteral("Matriz"));
        QCOMPARE(e.cmbGrupo->currentText(), QStringLiteral("Grupo A"));
        QCOMPARE(e.ledtChaveiro->text(), QStringLiteral("abc123"));
        QCOMPARE(e.ledtSenha->text(), QStringLiteral("4321"));
        QCOMPARE(e.ledtTelefoneBr->text(), QStringLiteral("(11) 3333-4444"));
        QCOMPARE(e.dedtDtContratacao->date(), QDate(2020, 1, 2));
        QVERIFY(e.btnSenhaMotorista->isEnabled());
        QVERIFY(e.checkInativacao->isEnabled());
        QVERIFY(!e.checkInativacao->isChecked());

        // The slot is called directly and the dialog is not run, so result() is what tells whether
        // the save went through. The seeded store already has an Ana Souza with this login and
        // document, and saving her record again is no clash.
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(m.motopaisid, 1u);
        QCOMPARE(m.motochave, CPF_VALIDO);
        QCOMPARE(m.mototp_chave, uint8_t('F'));
        QCOMPARE(m.motofilioid, 1u);
        QCOMPARE(m.motomogroid, 5u);
        QCOMPARE(m.motochaveirooid, 0xabc123ull);
        QCOMPARE(m.motocel, QStringLiteral("(11) 98888-7777"));
        // 0 means that the save asks for no change of state; inativacao covers the values 1 and 2.
        QCOMPARE(m.inativacao, 0u);
    }

    // Ticking inactivation asks; "&Não" unticks; an inactive driver unticked is reactivated.
    void inativacao()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        frmMotorista e(nullptr, &s.conf, &m, false);
        RespondedorDialogos r;
        // "&Não" has to undo the tick that the click has already made, so the box ends up as it
        // began.
        r.responder(QStringLiteral("Cadastro de Motorista"), QStringLiteral("&Não"));
        e.checkInativacao->click();
        QVERIFY(!e.checkInativacao->isChecked());
        r.responder(QStringLiteral("Cadastro de Motorista"), QStringLiteral("&Sim"));
        e.checkInativacao->click();
        QVERIFY(e.checkInativacao->isChecked());
        QCOMPARE(r.vistos().at(0).texto,
                 QStringLiteral("Deseja realmente Inativar este Motorista?"));
        e.on_btnSalvar_clicked();
        // 1 asks for the driver to be inactivated.
        QCOMPARE(m.inativacao, 1u);

        stMotorista inativa = ana();
        // A stored inactivation date is what opens the form ticked, with that date shown and
        // locked.
        inativa.dt_invalidacao = QStringLiteral("2024-06-07");
        frmMotorista e2(nullptr, &s.conf, &inativa, false);
        QVERIFY(e2.checkInativacao->isChecked());
        QCOMPARE(e2.dtInativacao->date(), QDate(2024, 6, 7));
        QVERIFY(!e2.dtInativacao->isEnabled());
        // No answer is queued for this click: the question belongs to ticking, and taking the tick
        // away goes through without one.
        e2.checkInativacao->click();
        e2.on_btnSalvar_clicked();
        // The request to reactivate is the 2 alone. The old date stays in the record, so the date
        // cannot be used to tell whether the driver is being reactivated.
        QCOMPARE(inativa.inativacao, 2u);
        QCOMPARE(inativa.dt_invalidacao, QStringLiteral("2024-06-07"));
    }

    void recusas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("foco");
        // The texts are UTF-8 literals with accents, so the helper converts each one; passed on as
        // they are, they would depend on an implicit conversion.
        auto linha = [](const char *nome, const char *campo, const char *valor, const char *titulo,
                        const char *texto, const char *foco) {
            QTest::newRow(nome) << QString::fromUtf8(campo) << QString::fromUtf8(valor)
                                << QString::fromUtf8(titulo) << QString::fromUtf8(texto)
                                << QString::fromUtf8(foco);
        };
        // Each row spoils one field of an otherwise valid form, so the box that comes up can be
        // put down to that field. For a combo box the value is the index to select, and "0" is
        // "Selecione...".
        linha("nome vazio", "ledNome", "", "Campo não pode ser nulo",
              "Nome do motorista deve ser informado!", "ledNome");
        linha("sem filial", "cmbFilial", "0", "Campo deve ser informado",
              "Filial deve ser informada!", "cmbFilial");
        // Three zeros are not an empty text but still make login 0, which is refused with the same
        // message.
        linha("login 0", "ledtLogin", "000", "Login deve ser informado",
              "Campo não pode ser nulo ou 0!", "ledtLogin");
        linha("senha vazia", "ledtSenha", "", "Campo não pode ser nulo",
              "Senha deve ser informada!", "ledtSenha");
        linha("confirmação diferente", "ledtConfSenha", "1111", "Senha inválida",
              "Senha de confirmação está diferente de senha informada!", "ledtConfSenha");
        linha("sem tipo", "cmbTpFunc", "0", "Campo deve ser informado",
              "O Tipo de Funcionário deve ser informado!", "cmbTpFunc");
        // Six digits are stopped as an incomplete number, before any check digit is looked at.
        linha("CPF incompleto", "ledNumDocBr", "390533", "Documento inválido",
              "Número do documento deve ser informado corretamente!", "ledNumDocBr");
        // This number is complete but ends in 06 where its check digits are 05, so it fails at the
        // later validation. That box names no field to return to, hence the empty focus.
        linha("CPF errado", "ledNumDocBr", "390.533.447-06", "Falha ao validar motorista",
              "CPF Inválido", "");
    }

    void recusas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(QString, foco);
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        preencherValido(e);
        // The name is tried as a line edit first; when there is none, the field is a combo box and
        // the value is read as an index.
        if (auto *linha = e.findChild<QLineEdit *>(campo))
            linha->setText(valor);
        else
            e.findChild<QComboBox *>(campo)->setCurrentIndex(valor.toInt());
        e.show();
        QApplication::setActiveWindow(&e);
        // The focus is checked after the save, so the window is shown and made active before it.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        RespondedorDialogos r;
        r.responder(titulo, QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        // Exactly one box: the first check that fails ends the save, and the operator is not led
        // through a series of messages.
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, texto);
        // Rejected is also the value a QDialog starts with, so this shows that the save did not
        // accept; the box counted above shows that it ran.
        QCOMPARE(e.result(), int(QDialog::Rejected));
        if (!foco.isEmpty())
            QCOMPARE(e.focusWidget() ? e.focusWidget()->objectName() : QString(), foco);
    }

    void tipoGuardadoSemEntrada_data()
    {
        // True spoils the letter of the document type, false that of the employee type.
        QTest::addColumn<bool>("documento");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("funcionário")
            << false << QStringLiteral("cmbTpFunc")
            << QString::fromUtf8("O Tipo de Funcionário deve ser informado!");
        QTest::newRow("documento") << true << QStringLiteral("cmbTpDocBr")
                                   << QStringLiteral("Tipo do documento deve ser informado!");
    }

    // A stored letter that matches no entry opens the box blank: the save is refused until the
    // operator chooses a type, never sent with type 0.
    void tipoGuardadoSemEntrada()
    {
        QFETCH(bool, documento);
        QFETCH(QString, combo);
        QFETCH(QString, texto);
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        (documento ? m.mototp_chave : m.mototp_mot) = 'Z';
        frmMotorista e(nullptr, &s.conf, &m, false);
        auto *caixa = e.findChild<QComboBox *>(combo);
        // The index is -1, not 0: the box shows nothing at all, not even "Selecione...". A check
        // for index 0 alone would let this record pass.
        QCOMPARE(caixa->currentIndex(), -1);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Campo deve ser informado"), QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, texto);
        QCOMPARE(e.result(), int(QDialog::Rejected));
        // Entry 2 is CPF and entry 3 is Funcionário. Both carry the letter F, so the last two
        // comparisons hold for either row.
        caixa->setCurrentIndex(documento ? 2 : 3);
        // A change of document type masks the number anew.
        e.ledNumDocBr->setText(CPF_VALIDO);
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(m.mototp_chave, uint8_t('F'));
        QCOMPARE(m.mototp_mot, uint8_t('F'));
    }

    void valorNaoListado_data()
    {
        QTest::addColumn<uint32_t>("grupo");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<int>("documento");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("mostrado");
        // Group 6 is known to the store under a name and is shown by it; group 99 is not, so its
        // number stands in for the name.
        QTest::newRow("grupo de outro cliente")
            << 6u << QStringLiteral("D") << int('F') << QStringLiteral("cmbGrupo")
            << QStringLiteral("Grupo B");
        QTest::newRow("grupo que a loja não tem")
            << 99u << QStringLiteral("D") << int('F') << QStringLiteral("cmbGrupo")
            << QStringLiteral("99");
        // With a CPF the category box is hidden, so the operator would not notice a category lost
        // on saving. The next row has the same category with the licence as document, where the
        // box is in use.
        QTest::newRow("categoria oculta, com CPF")
            << 5u << QStringLiteral("ACC") << int('F') << QStringLiteral("cmbCatCnhBr")
            << QStringLiteral("ACC");
        QTest::newRow("categoria da CNH") << 5u << QStringLiteral("ACC") << int('C')
                                          << QStringLiteral("cmbCatCnhBr") << QStringLiteral("ACC");
        // The control row: both values are listed, so nothing is marked and the notice stays
        // hidden.
        QTest::newRow("listados") << 5u << QStringLiteral("D") << int('F') << QString()
                                  << QString();
    }

    // A group or licence category the form does not list is saved as stored (before, a group
    // went out as 0 and a hidden category blank, unseen), shown marked and the operator told;
    // one the operator picks instead is saved as picked.
    void valorNaoListado()
    {
        QFETCH(uint32_t, grupo);
        QFETCH(QString, categoria);
        QFETCH(int, documento);
        QFETCH(QString, combo);
        QFETCH(QString, mostrado);
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        m.motomogroid = grupo;
        m.mototp_cnh = categoria;
        m.mototp_chave = uint8_t(documento);
        frmMotorista e(nullptr, &s.conf, &m, false);
        // The answer queued here is for a box that should not come. If it did, it would be closed
        // and the count of 0 would fail, instead of the test waiting on an open box.
        RespondedorDialogos r;
        // A category the form cannot show was refused with the licence's.
        r.responder(QStringLiteral("Campo deve ser selecionado"), QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().size(), 0);
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // The first save goes out with nothing touched, so the three values must come back as they
        // were stored.
        QCOMPARE(m.motomogroid, grupo);
        QCOMPARE(m.mototp_cnh, categoria);
        QCOMPARE(m.mototp_chave, uint8_t(documento));

        auto *aviso = e.findChild<QLabel *>(QStringLiteral("lblNaoOferecidos"));
        QVERIFY(aviso);
        // isVisibleTo() asks whether the label would show if the editor did, which works although
        // the editor is not shown here.
        QCOMPARE(aviso->isVisibleTo(&e), !combo.isEmpty());
        if (combo.isEmpty())
            return;
        auto *caixa = e.findChild<QComboBox *>(combo);
        QCOMPARE(caixa->currentText(),
                 QStringLiteral("%1 (não oferecido aqui: mantido como está)").arg(mostrado));
        // The same editor is saved a second time, now with a listed entry, to show that keeping
        // the old value does not override a choice. For the category, entry 1 is "A".
        caixa->setCurrentIndex(1);
        e.on_btnSalvar_clicked();
        // A group is kept as a number and a category as text, so the group is turned into text to
        // compare both with the data of the entry.
        QCOMPARE(combo == QLatin1String("cmbGrupo") ? QString::number(m.motomogroid) : m.mototp_cnh,
                 caixa->itemData(1).toString());
    }

    // Above 65535 a password is refused as it is typed and again at the save.
    void senhaAcimaDoLimite()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        preencherValido(e);
        RespondedorDialogos r;
        // Three boxes are expected: one for each of the two setText calls and one for the save.
        for (int i = 0; i < 3; ++i)
            r.responder(QStringLiteral("Valor inválido"), QStringLiteral("OK"));
        // 65536 is the first value above the limit and has just five digits, so the length limit
        // of the field does not stop it.
        e.ledtSenha->setText(QStringLiteral("65536"));
        e.ledtConfSenha->setText(QStringLiteral("65536"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().size(), 3);
        // Index 2 is the box raised by the save, after the two from typing.
        QCOMPARE(r.vistos().at(2).texto, QStringLiteral("Valor máximo para senha: 65.535"));
        QCOMPARE(e.result(), int(QDialog::Rejected));

        // The limit itself is accepted, and the two calls raise no box, which is why no further
        // answers are queued.
        e.ledtSenha->setText(QStringLiteral("65535"));
        e.ledtConfSenha->setText(QStringLiteral("65535"));
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(m.motosenha, 65535u);
    }

    // A stored password beyond the limit raises the box while the form is filled.
    void senhaGuardadaAcimaDoLimite()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        m.motosenha = 70000;
        // The answers are queued before the editor is built, because here the boxes come up inside
        // its constructor.
        RespondedorDialogos r;
        r.responder(QStringLiteral("Valor inválido"), QStringLiteral("OK"));
        r.responder(QStringLiteral("Valor inválido"), QStringLiteral("OK"));
        frmMotorista e(nullptr, &s.conf, &m, false);
        // Two boxes, as with the two setText calls in senhaAcimaDoLimite, since the password and
        // its confirmation are both filled.
        QCOMPARE(r.vistos().size(), 2);
    }

    void conflitos_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("texto");
        // In the seeded store login 1234 and document 529.982.247-25 are Ana Souza's, while
        // 390.533.447-05 and 555 are free. Each row therefore clashes in the login, the document
        // or both, and the message names just what clashes.
        QTest::newRow("login") << "1234"
                               << "390.533.447-05"
                               << "O LOGIN já está em uso pelo motorista Ana Souza";
        QTest::newRow("documento") << "555"
                                   << "529.982.247-25"
                                   << "O DOCUMENTO já está em uso pelo motorista Ana Souza";
        QTest::newRow("ambos") << "1234"
                               << "529.982.247-25"
                               << "O LOGIN e o DOCUMENTO já estão em uso pelo motorista Ana Souza";
    }

    // Another driver of the branch's customer with the login or the document stops the save.
    void conflitos()
    {
        QFETCH(QString, login);
        QFETCH(QString, documento);
        QFETCH(QString, texto);
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        preencherValido(e);
        e.ledtLogin->setText(login);
        e.ledNumDocBr->setText(documento);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Falha ao validar motorista"), QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, texto);
        QCOMPARE(e.result(), int(QDialog::Rejected));

        // The same login at another customer's branch is no clash.
        e.cmbFilial->setCurrentIndex(e.cmbFilial->findData(QStringLiteral("3")));
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
    }

    // A store that cannot say whether the login or the document is taken refuses the save.
    void lojaSemRespostaRecusa()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        preencherValido(e);
        // The store fails once the form is open and filled, so it is the save that meets the
        // failure and not the opening.
        QVERIFY(s.derrubar(QStringLiteral("motorista")));
        RespondedorDialogos r;
        r.responder(QStringLiteral("Falha ao validar motorista"), QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().size(), 1);
        // No answer from the store must not be read as no clash, or a duplicate login could be
        // saved.
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }

    // The generic driver: a managing company's option, saved with fixed values.
    void motoristaGenerico()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        // Set before the editor is built, which decides then whether to offer the option;
        // novoMotorista, without this setting, finds it hidden.
        s.conf.setLoginGerenciadora(true);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        QVERIFY(!e.chbMotoristaGenerico->isHidden());
        QVERIFY(e.chbMotoristaGenerico->isEnabled());
        // A branch is chosen first so that its reset by the option can be seen; otherwise index 0
        // below would prove nothing.
        e.cmbFilial->setCurrentIndex(2);
        e.chbMotoristaGenerico->click();
        QVERIFY(e.chbMotoristaGenerico->isChecked());
        QCOMPARE(e.cmbFilial->currentIndex(), 0);
        QCOMPARE(e.ledtLogin->text(), QStringLiteral("999999"));
        QVERIFY(e.ledtLogin->isReadOnly());
        QVERIFY(!e.cmbPais->isEnabled());
        // Name and password are all that is left to fill in. Country, employee type, document and
        // branch stay untouched, and the save goes through with the fixed values checked below.
        e.ledNome->setText(QStringLiteral("Generico"));
        e.ledtSenha->setText(QStringLiteral("11"));
        e.ledtConfSenha->setText(QStringLiteral("11"));
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QCOMPARE(m.motoGenerico, uint8_t(1));
        QCOMPARE(m.motopaisid, 1u);
        QCOMPARE(m.mototp_mot, uint8_t('A'));
        QCOMPARE(m.mototp_chave, uint8_t('R'));
        QCOMPARE(m.motochave, QStringLiteral("00"));
        QCOMPARE(m.motofilioid, 0u);
        QCOMPARE(m.motologin, 999999u);

        // Named "0", a generic driver goes through every check.
        stMotorista outro;
        frmMotorista e2(nullptr, &s.conf, &outro, false);
        e2.chbMotoristaGenerico->click();
        // With this name the option's shortcut does not apply, so the save stops at the missing
        // employee type, a field the driver above was saved without.
        e2.ledNome->setText(QStringLiteral("0"));
        e2.ledtSenha->setText(QStringLiteral("11"));
        e2.ledtConfSenha->setText(QStringLiteral("11"));
        RespondedorDialogos r;
        r.responder(QStringLiteral("Campo deve ser informado"), QStringLiteral("OK"));
        e2.on_btnSalvar_clicked();
        // value(0) gives a default entry when no box was seen, so the comparison fails in the
        // normal way where at(0) would stop the program.
        QCOMPARE(r.vistos().value(0).texto,
                 QStringLiteral("O Tipo de Funcionário deve ser informado!"));
    }

    // Only one generic driver may exist: the option is then closed with its name.
    void umGenericoSo()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        s.conf.setLoginGerenciadora(true);
        // The driver has to be in the store before the editor is built: the option is already
        // closed, with Coringa in its tip, when the constructor returns.
        s.conf.insMotorista(9, QStringLiteral("Coringa"), QString(), QString(), QString(),
                            QString(), QString(), 0, 999999, 1, QString(), QStringLiteral("R"),
                            QStringLiteral("00"));
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        QVERIFY(!e.chbMotoristaGenerico->isEnabled());
        QCOMPARE(e.chbMotoristaGenerico->toolTip(),
                 dicaTextoSimples(
                     QStringLiteral("Já existe um motorista genérico cadastrado - Coringa")));
    }

    void argentina()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        // The form is first filled as a Brazilian driver and then switched, so the checks at the
        // end also show that the CPF typed before does not reach the record.
        preencherValido(e);
        e.cmbPais->setCurrentIndex(2);
        e.ledNumDocAr->setText(QStringLiteral("AB123"));
        e.ledCategoriaAr->setText(QStringLiteral("B1"));
        // Seven digits, one short of the minimum of eight.
        e.ledtTelefoneAr->setText(QStringLiteral("1234567"));
        RespondedorDialogos r;
        r.responder(QStringLiteral("Número inválido"), QStringLiteral("OK"));
        e.on_btnSalvar_clicked();
        QCOMPARE(r.vistos().value(0).texto,
                 QStringLiteral("Número de telefone deve ter pelo menos 8 digitos!"));
        // An empty phone passes: the minimum length applies to a number that was given, and the
        // phone itself is not required.
        e.ledtTelefoneAr->clear();
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // The Argentine form has no choice of document type; the save writes 'C' for it, the
        // letter that CNH has in the Brazilian form.
        QCOMPARE(m.mototp_chave, uint8_t('C'));
        QCOMPARE(m.motochave, QStringLiteral("AB123"));
        QCOMPARE(m.motopaisid, 2u);
    }

    void cpf_data()
    {
        // Each check digit is ten times a weighted sum, modulo 11, with 10 counted as 0. For
        // 529982247 the weights 10 to 2 sum to 295, and 2950 mod 11 is 2; with that 2 added,
        // weights 11 to 2 sum to 347, and 3470 mod 11 is 5. So 25 is right, and 35 and 26 each
        // spoil one digit.
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        QTest::newRow("válido") << CPF_VALIDO << true;
        QTest::newRow("outro válido") << "39053344705" << true;
        QTest::newRow("primeiro dígito") << "52998224735" << false;
        QTest::newRow("segundo dígito") << "52998224726" << false;
        // Eleven equal digits satisfy the sums: 540 mod 11 and 650 mod 11 are both 1. The function
        // has no special case that refuses them, and this row holds it to that.
        QTest::newRow("repetido") << "11111111111" << true;
        // Ten digits, then a letter in the last place: length and characters matter as well as the
        // sums.
        QTest::newRow("curto") << "5299822472" << false;
        QTest::newRow("letra") << "5299822472a" << false;
    }

    void cpf()
    {
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        QCOMPARE(frmMotorista::validarCpf(numero), valido);
    }

    // The CPF field edits as a masked field does, in a stored driver (filled with a whole
    // number) as in a new one: keys as the operator presses them, "^A" selecting all, "<BS>"
    // a backspace, "<END>" and "<HOME>" the cursor keys, anything else typed as it stands.
    void campoCpfEditavel_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("completo");
        QTest::newRow("selecionar tudo e digitar")
            << false << QStringList{"^A", "39053344705"} << "390.533.447-05" << true;
        QTest::newRow("selecionar tudo e apagar")
            << false << QStringList{"^A", "<BS>"} << "..-" << false;
        // Backspace blanks the last digit and leaves the separators where they are, so the text
        // ends in "-2".
        QTest::newRow("backspace no fim")
            << false << QStringList{"<END>", "<BS>"} << "529.982.247-2" << false;
        QTest::newRow("apagar e redigitar os digitos")
            << false << QStringList{"<END>", "<BS>", "<BS>", "25"} << "529.982.247-25" << true;
        // A masked field overwrites instead of inserting, so nine digits typed from the start
        // replace the first nine and the old 25 stays. The field counts as complete although
        // 390533447 needs 05: completeness says nothing of the check digits, which are the save's
        // concern.
        QTest::newRow("sobrescrever do inicio")
            << false << QStringList{"<HOME>", "390533447"} << "390.533.447-25" << true;
        // The cursor is sent to the start, so that the first digit lands in the first place of the
        // empty mask.
        QTest::newRow("novo, digitado do inicio")
            << true << QStringList{"<HOME>", "52998224725"} << "529.982.247-25" << true;
        QTest::newRow("novo, backspace depois de completo")
            << true << QStringList{"<HOME>", "52998224725", "<BS>"} << "529.982.247-2" << false;
    }

    void campoCpfEditavel()
    {
        QFETCH(bool, novo);
        QFETCH(QStringList, teclas);
        QFETCH(QString, texto);
        QFETCH(bool, completo);
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = novo ? stMotorista() : ana();
        frmMotorista e(nullptr, &s.conf, &m, false);
        // A new driver has no masked field yet: Brasil brings up the document frame and CPF sets
        // the mask. A stored driver has both from the moment the form is filled.
        if (novo) {
            e.cmbPais->setCurrentIndex(1);
            e.cmbTpDocBr->setCurrentIndex(2);
        }
        QLineEdit *campo = e.ledNumDocBr;
        for (const QString &tecla : qAsConst(teclas)) {
            // The tokens are compared whole, so a run of digits falls through to keyClicks and is
            // typed one key at a time.
            if (tecla == QLatin1String("^A"))
                QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
            else if (tecla == QLatin1String("<BS>"))
                QTest::keyClick(campo, Qt::Key_Backspace);
            else if (tecla == QLatin1String("<END>"))
                QTest::keyClick(campo, Qt::Key_End);
            else if (tecla == QLatin1String("<HOME>"))
                QTest::keyClick(campo, Qt::Key_Home);
            else
                QTest::keyClicks(campo, tecla);
        }
        QCOMPARE(campo->text(), texto);
        QCOMPARE(campo->hasAcceptableInput(), completo);
        // Just the empty mask is outlined. A number with a digit missing has no outline, so the
        // absence of one does not mean that the field is complete.
        QCOMPARE(campo->styleSheet(), texto == QLatin1String("..-") ? CONTORNO : QString());
    }

    // A number edited in a stored driver is what the save sends, once its check digits hold.
    void cpfEditadoSalvo()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        frmMotorista e(nullptr, &s.conf, &m, false);
        // Selecting everything first makes the typed digits replace the stored number as a whole.
        QTest::keyClick(e.ledNumDocBr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e.ledNumDocBr, QStringLiteral("39053344705"));
        e.on_btnSalvar_clicked();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // The record gets the bare digits, though the field shows them with dots and a hyphen.
        QCOMPARE(m.motochave, QStringLiteral("39053344705"));
    }

    // A file of a few bytes may declare a picture of gigabytes: its header is refused before
    // anything is decoded (that one's scan data is far too short for its size, so only a
    // check of the declared size tells the operator that the size is what is wrong).
    void foto_data()
    {
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<bool>("declarada");
        QTest::addColumn<QString>("titulo");
        // 320 x 200 is the largest size accepted; the next two rows exceed it by one pixel, each
        // in one direction, so both limits are tested apart.
        QTest::newRow("320x200") << QSize(320, 200) << false << QString();
        QTest::newRow("321x200") << QSize(321, 200) << false << QStringLiteral("Tamanho da foto");
        QTest::newRow("320x201") << QSize(320, 201) << false << QStringLiteral("Tamanho da foto");
        QTest::newRow("declara 40000x40000")
            << QSize(40000, 40000) << true << QStringLiteral("Tamanho da foto");
    }

    void foto()
    {
        QFETCH(QSize, tamanho);
        QFETCH(bool, declarada);
        QFETCH(QString, titulo);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
        if (declarada) {
            // The file object lives in this block alone, so it is closed and its bytes are on the
            // disk before abrirFoto reads the file.
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray bytes = jpegDeclarado(tamanho);
            QVERIFY(!bytes.isEmpty());
            f.write(bytes);
        } else {
            QImage imagem(tamanho, QImage::Format_RGB32);
            imagem.fill(Qt::darkCyan);
            QVERIFY(imagem.save(arquivo, "JPG"));
        }
        SessaoComLoja s;
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        RespondedorDialogos r;
        if (!titulo.isEmpty())
            r.responder(titulo, QStringLiteral("OK"));
        // Created before the photo is opened, so that a message from the decoder would be caught.
        // For the declared size, a complaint about data ending too early would mean that decoding
        // had begun.
        const MensagensQt mensagens;
        e.abrirFoto(arquivo);
        // A refused photo was never decoded: no decoder found its data short.
        if (declarada)
            QCOMPARE(MensagensQt::contendo(QStringLiteral("premature end")), QStringList());
        if (titulo.isEmpty()) {
            // The picture is shown at its own size, not scaled, so the label's pixmap can be
            // compared with the size written.
            QCOMPARE(e.lblImagem->pixmap(Qt::ReturnByValue).size(), tamanho);
        } else {
            QCOMPARE(r.vistos().value(0).texto,
                     QStringLiteral("O tamanho máximo para foto é 320 X 200"));
            // After a refusal the label stays without a picture.
            QVERIFY(e.lblImagem->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    // Only a JPEG is a photo to import: not an icon whose directory claims 16 x 16 around a
    // PNG of 640 x 400, nor a PNG named as a JPEG.
    void fotoIlegivel_data()
    {
        // The contents are written under the name foto.jpg in every row, so the extension cannot
        // be what gets a file refused.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("texto") << QByteArray("nada de imagem");
        QTest::newRow("ícone que mente") << icoQueMente(QSize(640, 400));
        QTest::newRow("PNG") << pngDeclarado(QSize(32, 20));
    }

    void fotoIlegivel()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed by hand because f stays in scope: bytes still in its buffer would be missing when
        // the editor opens the file.
        f.close();
        SessaoComLoja s;
        stMotorista m;
        frmMotorista e(nullptr, &s.conf, &m, false);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Erro ao carregar foto"), QStringLiteral("OK"));
        e.abrirFoto(arquivo);
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Formato não identificado"));
        // A file that cannot be opened is ignored.
        e.abrirFoto(pasta.filePath(QStringLiteral("nao_existe.jpg")));
        // The count is still 1, so the missing file raised no box of its own.
        QCOMPARE(r.vistos().size(), 1);
    }

    // The password display ends the run unsaved and names the driver.
    void mostrarSenha()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        frmMotorista e(nullptr, &s.conf, &m, false);
        QSignalSpy senha(&e, &frmMotorista::exibirSenha);
        // Changed without saving, so that the last check can tell whether the edit leaked into the
        // record.
        e.ledtSenha->setText(QStringLiteral("1"));
        e.on_btnSenhaMotorista_clicked();
        QCOMPARE(senha.count(), 1);
        // The signal carries the driver's id, 7 from ana(), by which the receiver knows whose
        // password to show.
        QCOMPARE(senha.at(0).at(0).value<uint32_t>(), 7u);
        QCOMPARE(e.result(), int(QDialog::Rejected));
        // The record keeps the stored password and not the "1" typed above.
        QCOMPARE(m.motosenha, 4321u);
    }

    // A duplicate lists every branch and starts without one.
    void duplicado()
    {
        SessaoComLoja s;
        semearLoja(s.conf);
        stMotorista m = ana();
        // Id 0 makes this a driver not yet stored, and branch 0 leaves the operator to choose one.
        // The last constructor argument, true here, opens the editor for a duplicate.
        m.motooid = 0;
        m.motofilioid = 0;
        frmMotorista e(nullptr, &s.conf, &m, true);
        // "Selecione..." and the three branches of the seeded store.
        QCOMPARE(e.cmbFilial->count(), 4);
        QCOMPARE(e.cmbFilial->currentIndex(), 0);
        QCOMPARE(e.ledNome->text(), QStringLiteral("Ana Souza"));
        // Password display is closed as for a new driver, even though the record still holds Ana's
        // password.
        QVERIFY(!e.btnSenhaMotorista->isEnabled());
    }
};

VELTO_REGISTRAR_TESTE(TesteEditorMotorista)
#include "tst_editormotorista.moc"
