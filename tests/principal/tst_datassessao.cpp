/*
 * Checks whose clock a date comes from once the session's zone sits on another calendar day than
 * the machine's. A table pairs each window, opened through a callback, with its date editors and
 * their distance in days, and the first test runs one row per entry. The second test presses the
 * save button of a group editor and reads the stamp from the signal that cliConf emits. Both set
 * the zone on the session before building the window, and both read the clock before and after
 * building it, so that a day or minute turning over in between does not fail them.
 */
#include "admin/frmlog.h"
#include "comum/stmotorista.h"
#include "dados/dadosmacrokb70.h"
#include "jornada/frmcadausencia.h"
#include "jornada/frmcadgrupoedit.h"
#include "jornada/frmfiltroajustetempodirecao.h"
#include "jornada/frmfiltrocadausencia.h"
#include "jornada/frmupdatesponto.h"
#include "motoristas/frmmotorista.h"
#include "principal/zonaoutrodia.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmenviarformulariokb70.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace datassessao {

// A default date a window offers: the editor that shows it, and its distance in days from the
// session's today.
struct Padrao
{
    // The editor's object name, looked up with findChild once the window is open.
    QString editor;
    // Added with addDays: 0 is the session's today, -7 the same weekday a week earlier.
    int dias;
};

// A window under test: opened as the operator opens it, and the dates it offers then.
struct Janela
{
    // The caller owns the window returned and must destroy it before the cliConf whose address it
    // was given.
    std::function<std::unique_ptr<QWidget>(cliConf &)> abrir;
    QList<Padrao> padroes;
};

// Built afresh on each call. The key serves both as the name of the test row and as the way back
// to the entry, so it must be unique: a second insert under the same key would replace the first.
QMap<QString, Janela> janelas()
{
    QMap<QString, Janela> j;
    j.insert(QStringLiteral("log"),
             {[](cliConf &conf) {
                  auto log = std::make_unique<frmLog>(nullptr, &conf);
                  // The dates are read after mostrar, so the row covers what the log offers once
                  // shown, not just once constructed.
                  log->mostrar(nullptr);
                  return std::unique_ptr<QWidget>(std::move(log));
              },
              {{QStringLiteral("dtedtDataInicial"), -1}, {QStringLiteral("dtedtDataFinal"), 0}}});
    j.insert(QStringLiteral("filtro de ausências"),
             {[](cliConf &conf) { return std::make_unique<frmFiltroCadAusencia>(nullptr, &conf); },
              {{QStringLiteral("dtInicio"), -7}, {QStringLiteral("dtFinal"), 0}}});
    j.insert(QStringLiteral("nova ausência"),
             {[](cliConf &conf) {
                  // Both dates handed in are 1 January 2020, far from the expected -7 and 0, so
                  // the row fails if the window shows them instead of its own defaults.
                  return std::make_unique<frmCadAusencia>(nullptr, &conf, 0, QString(), 1, 0,
                                                          QDate(2020, 1, 1), QDate(2020, 1, 1));
              },
              {{QStringLiteral("dtInicial"), -7}, {QStringLiteral("dtFinal"), 0}}});
    j.insert(QStringLiteral("novo ponto"), {[](cliConf &conf) {
                                                // The date-times passed are null, so the expected
                                                // today has to come from the window itself.
                                                return std::make_unique<frmUpdatesPonto>(
                                                    nullptr, frmUpdatesPonto::Adicionar, 7, &conf,
                                                    QDateTime(), 0, 0, QString(), 0, QDateTime(),
                                                    QDateTime(), nullptr, nullptr, nullptr);
                                            },
                                            {{QStringLiteral("dtData"), 0}}});
    j.insert(QStringLiteral("filtro da manutenção de ponto"),
             {[](cliConf &conf) {
                  return std::make_unique<frmFiltroAjusteTempoDirecao>(nullptr, &conf);
              },
              {{QStringLiteral("dtDataInicio"), -7}, {QStringLiteral("dtDataFim"), 0}}});
    j.insert(QStringLiteral("relatório de imagens"),
             {[](cliConf &conf) {
                  auto imagens = std::make_unique<frmRelatorioImagens>(nullptr, &conf);
                  imagens->show();
                  return std::unique_ptr<QWidget>(std::move(imagens));
              },
              {{QStringLiteral("dtedtInicio"), 0}, {QStringLiteral("dtedtFim"), 0}}});
    j.insert(QStringLiteral("novo motorista"),
             {[](cliConf &conf) {
                  // Static because the window receives its address and outlives this lambda; a
                  // plain local would leave it dangling. The assignment below clears whatever an
                  // earlier opening left in it.
                  static stMotorista novo;
                  novo = stMotorista();
                  return std::make_unique<frmMotorista>(nullptr, &conf, &novo, false);
              },
              {{QStringLiteral("dedtDtContratacao"), 0},
               {QStringLiteral("dedtVencCnhBr"), 0},
               {QStringLiteral("dedtVencCnhAr"), 0}}});
    j.insert(QStringLiteral("formulário KB70"),
             {[](cliConf &conf) {
                  auto formulario = std::make_unique<frmEnviarFormularioKB70>(nullptr, &conf);
                  formulario->carregarMacro(dadosMacroKb70(7, QStringLiteral("Carga"), QString(),
                                                           QStringLiteral("[dd/dd/dd]"), 0));
                  // The form creates its date editor from the macro's mask, so the test gives it a
                  // name here for the common lookup by name to find.
                  formulario->findChild<QDateEdit *>()->setObjectName(QStringLiteral("data"));
                  return std::unique_ptr<QWidget>(std::move(formulario));
              },
              {{QStringLiteral("data"), 0}}});
    return j;
}

} // namespace datassessao

// The dates a window offers before the operator picks one are the session's, in its zone:
// "today" and "a week ago" are the operator's days, not the machine's.
class TesteDatasSessao : public QObject
{
    Q_OBJECT

private slots:
    void padraoNoDiaDaSessao_data()
    {
        QTest::addColumn<QString>("nome");
        const auto todas = datassessao::janelas();
        for (auto it = todas.cbegin(); it != todas.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }

    void padraoNoDiaDaSessao()
    {
        QFETCH(QString, nome);
        const datassessao::Janela janela = datassessao::janelas().value(nome);
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        conf.setTimeZone(zonaDeOutroDia());
        const QDate antes = hojeDaSessao(conf);
        // Without this difference the test would prove nothing: a window using the machine's date
        // would pass as well.
        QVERIFY(antes != QDate::currentDate());
        // Declared after conf, so the window is destroyed first and never outlives the session it
        // points to.
        const std::unique_ptr<QWidget> aberta = janela.abrir(conf);
        const QDate depois = hojeDaSessao(conf);
        for (const datassessao::Padrao &padrao : janela.padroes) {
            // QDateEdit derives from QDateTimeEdit, so this one lookup finds editors of either
            // class.
            const auto *editor = aberta->findChild<QDateTimeEdit *>(padrao.editor);
            QVERIFY2(editor, qPrintable(padrao.editor));
            const QDate data = editor->date();
            // Either reading will do, as midnight may pass while the window opens: with antes on
            // the 10th and depois on the 11th, an offset of -7 accepts the 3rd or the 4th.
            QVERIFY2(data == antes.addDays(padrao.dias) || data == depois.addDays(padrao.dias),
                     qPrintable(padrao.editor + QLatin1Char(' ') + data.toString(Qt::ISODate)));
        }
    }

    // A change stamp goes to the server in the server's own zone, whatever the session's.
    void carimboNoRelogioDoServidor_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("grupo de motoristas salvo") << QStringLiteral("novo");
        QTest::newRow("grupo de motoristas excluído") << QStringLiteral("excluir");
    }

    void carimboNoRelogioDoServidor()
    {
        QFETCH(QString, modo);
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        conf.setTimeZone(zonaDeOutroDia());
        const bool salvar = modo == QLatin1String("novo");
        // Both spies are attached before the click, since a spy records only what is emitted after
        // its creation.
        QSignalSpy salvos(&conf, &cliConf::salvarEditarGrupoMotorista);
        QSignalSpy excluidos(&conf, &cliConf::excluirGrupoMotorista);
        const QTimeZone servidor(QByteArrayLiteral("America/Sao_Paulo"));
        // Starts from UTC, so the machine's own zone has no part in the expected value.
        const QDateTime antes = QDateTime::currentDateTimeUtc().toTimeZone(servidor);
        frmCadGrupoEdit editor(nullptr, &conf, salvar ? 0 : 12, QStringLiteral("Carga"), modo);
        const QDateTime depois = QDateTime::currentDateTimeUtc().toTimeZone(servidor);
        RespondedorDialogos respondedor;
        // Only the deletion is given an answer, and it is set up before the click so that it is
        // ready when the question appears.
        if (!salvar)
            respondedor.responder(QStringLiteral("Excluir Grupo de Motorista"),
                                  QStringLiteral("&Sim"));
        editor.findChild<QPushButton *>(QStringLiteral("btnSalvar"))->click();
        // Sending the other signal leaves this spy at zero, and the count below fails.
        QSignalSpy &enviado = salvar ? salvos : excluidos;
        QCOMPARE(enviado.count(), 1);
        // The stamp travels as the signal's last argument.
        const QDateTime carimbo = enviado.at(0).last().toDateTime();
        // The wall clock's fields, to the minute that goes out.
        const auto minuto
            = [](const QDateTime &d) { return d.toString(QStringLiteral("yyyy-MM-dd hh:mm")); };
        // Compared as text on purpose: QDateTime's equality compares instants, so 12:00 in one
        // zone would equal 15:00 in a zone three hours ahead, and a stamp in the wrong zone would
        // pass.
        const QString visto = minuto(carimbo);
        QVERIFY2(visto == minuto(antes) || visto == minuto(depois),
                 qPrintable(visto + QLatin1String(" / ") + minuto(antes)));
    }
};

VELTO_REGISTRAR_TESTE(TesteDatasSessao)
#include "tst_datassessao.moc"
