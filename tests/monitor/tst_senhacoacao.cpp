/*
 * Exercises the duress-password dialog without showing it, by filling the field and calling the OK
 * handler directly. A `RespondedorDialogos` is told beforehand which button to press in the
 * message box, and keeps the texts it saw. A refused entry is cleared, while a declined
 * confirmation keeps what was typed.
 */
#include "monitor/frmsetarsenhacoacao.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QValidator>

// The duress-password dialog accepts only a non-zero number, confirmed for the plate.
class TesteSenhaCoacao : public QObject
{
    Q_OBJECT

    const QString titulo = QString::fromUtf8("Setar senha de coação");

private slots:
    void formulario()
    {
        SessaoComLoja sessao;
        frmSetarSenhaCoacao dialogo(nullptr, &sessao.conf);
        QCOMPARE(dialogo.objectName(), QStringLiteral("dlgSetarSenhaCoacao"));
        QCOMPARE(dialogo.windowTitle(), titulo);
        QCOMPARE(dialogo.lbSenhaCoacao->text(), QString::fromUtf8("Senha não pode ser zero!"));
        QCOMPARE(dialogo.lbSenhaCoacao->styleSheet(), QStringLiteral("color: rgb(255, 85, 0);"));
        QCOMPARE(dialogo.ledtSenhaCoacao->text(), QString());
        QCOMPARE(dialogo.ledtSenhaCoacao->maxLength(), 5);
        const QValidator *validador = dialogo.ledtSenhaCoacao->validator();
        QVERIFY(validador);
        // `validate()` takes the text and the position by non-const reference, so both must be
        // variables.
        int pos = 0;
        QString letras = QStringLiteral("12a");
        QCOMPARE(validador->validate(letras, pos), QValidator::Invalid);
        // The validator lets a comma through, so "1,5" can be typed and it is the OK handler that
        // has to refuse it.
        QString virgula = QStringLiteral("1,5");
        QCOMPARE(validador->validate(virgula, pos), QValidator::Acceptable);
    }

    // `depois` is the field's text after the refusal, empty in each row: the rejected entry is
    // wiped, not left for correction.
    void recusas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("depois");
        QTest::newRow("vazio") << "" << QString::fromUtf8("Você deve informar uma senha de coação!")
                               << "";
        // Not empty, so it gets past the first check, and is refused for its value, however many
        // zeros are typed.
        QTest::newRow("zeros") << "000" << QString::fromUtf8("Senha de coação não pode ser zero!")
                               << "";
        QTest::newRow("vírgula") << "1,5" << QString::fromUtf8("Senha de coação não pode ser zero!")
                                 << "";
    }

    // Each refusal is a box; the dialog stays open for a new attempt.
    void recusas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, aviso);
        QFETCH(QString, depois);
        SessaoComLoja sessao;
        frmSetarSenhaCoacao dialogo(nullptr, &sessao.conf);
        RespondedorDialogos r;
        dialogo.ledtSenhaCoacao->setText(texto);
        // Must come before the click: the box appears inside the handler, which waits for an
        // answer.
        r.responder(titulo, QStringLiteral("OK"));
        dialogo.on_btnOk_clicked();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, aviso);
        QCOMPARE(dialogo.ledtSenhaCoacao->text(), depois);
        // `Rejected` is also the result of a dialog nobody has closed yet, so this shows that the
        // handler did not accept.
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
    }

    // "&Não" leaves the dialog open with the text; "&Sim" accepts it.
    void confirmacao()
    {
        SessaoComLoja sessao;
        frmSetarSenhaCoacao dialogo(nullptr, &sessao.conf);
        // The plate is set before the click because the question quotes it.
        dialogo.setPlaca(QStringLiteral("ABC1234"));
        RespondedorDialogos r;
        dialogo.ledtSenhaCoacao->setText(QStringLiteral("4321"));
        // The button is named with its mnemonic "&", as in the box.
        r.responder(titulo, QStringLiteral("&Não"));
        dialogo.on_btnOk_clicked();
        QCOMPARE(r.vistos().at(0).texto,
                 QString::fromUtf8("Deseja mesmo setar a senha de coação para o veículo placa "
                                   "ABC1234?"));
        QCOMPARE(dialogo.result(), int(QDialog::Rejected));
        QCOMPARE(dialogo.getSenhaCoacao(), QStringLiteral("4321"));
        // The second attempt uses the same dialog without retyping, so it relies on "4321" having
        // outlived the "&Não".
        r.responder(titulo, QStringLiteral("&Sim"));
        dialogo.on_btnOk_clicked();
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
    }
};

VELTO_REGISTRAR_TESTE(TesteSenhaCoacao)
#include "tst_senhacoacao.moc"
