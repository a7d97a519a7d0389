/*
 * Calls the command slots of a tabelaMonitor and checks which dialogs they open and which request
 * signals they emit. A command blocks inside its dialog's own event loop, so each test first
 * queues its answers or a callback, then calls the slot, and reads the signal spies and the
 * recorded dialog texts once the slot has returned. The grid and the dialog responder are shared
 * members rebuilt around each test, data rows included, so permissions, vehicles and seen dialogs
 * do not carry over. Large families of similar commands are tables of rows run by one test body,
 * and commands with value dialogs have tests of their own.
 */
#include "monitor/gradeteste.h"
#include "monitor/janelaaberta.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <functional>

namespace {

// The exact title of the question for output, inhibit, safe-mode and pause commands. The block
// questions put the plate in front of it, and the dry-block refusal writes "Comando" with a
// capital C, so those tests spell out their own titles.
const QString ENVIO = QStringLiteral("Envio de comando");
// Title of the box that refuses a command for lack of permission; the tests answer it with its OK
// button.
const QString RESTRICAO = QStringLiteral("Restrição");
// The common refusal text. The odometer command words its refusal differently, so
// hodometroSemPermissao does not use this constant.
const QString NEGADA = QStringLiteral("Permissão negada!");

// Every bit the grid's commands test, and then some.
constexpr uint64_t TODAS = 0xFFFFFFFFull;

// Slots are called by name at run time, so a renamed slot is not caught by the compiler: it shows
// as a failed QVERIFY in invocar.
const char *const SLOTS_SAIDAS[] = {"cmdSireneOn",
                                    "cmdSireneOff",
                                    "cmdBloqueioMasterOn",
                                    "cmdBloqueioMasterOff",
                                    "cmdBloqueioFreioCarretaOn",
                                    "cmdBloqueioFreioCarretaOff",
                                    "cmdTrava5RodaOn",
                                    "cmdTrava5RodaOff",
                                    "cmdTravaBauOn",
                                    "cmdTravaBauOff",
                                    "cmdTravaBauLateralOn",
                                    "cmdTravaBauLateralOff",
                                    "cmdTravaBauTraseiroOn",
                                    "cmdTravaBauTraseiroOff",
                                    "cmdBuzzerOn",
                                    "cmdBuzzerOff",
                                    "cmdBuzzer2On",
                                    "cmdBuzzer2Off",
                                    "cmdPiscaOn",
                                    "cmdPiscaOff"};

// The position's date as the server writes it: its own wall clock, so many seconds ago.
QString dataServidor(int segundosAtras)
{
    // The subtraction is done in UTC and the result is then written as São Paulo wall time with no
    // offset in the text. With the zone at UTC-3, 310 seconds before 17:07:20 UTC is 17:02:10 UTC,
    // which comes out as 14:02:10.
    return QDateTime::currentDateTimeUtc()
        .addSecs(-segundosAtras)
        .toTimeZone(QTimeZone("America/Sao_Paulo"))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// The grid's commands for the vehicle of its current row: permission, the question, the
// value dialogs and the request each one emits.
class TesteComandosGrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<Grade> g;
    // Declared after the grid, so that if cleanup has not emptied them the responder is still
    // destroyed first.
    std::unique_ptr<RespondedorDialogos> r;

    // Adds a vehicle with a chosen equipment model and block type, which Grade::veiculo does not
    // offer. The record goes to the store and to the grid, as there, but the current row stays as
    // it was: a test that wants to command this vehicle must call selecionar afterwards.
    void veiculo(uint32_t veioid, const QString &placa, uint8_t modelo = 0, uint8_t mpba = 0)
    {
        Equipamento e = Grade::comPlaca(placa);
        e.modelo = modelo;
        e.mpba = mpba;
        dadosVeiculo v = fabricarVeiculo(veioid, e);
        g->sessao.conf.insVeiculo(v);
        g->tabela->insVeiculo(v);
    }

    // Makes the vehicle's row current, which is how a command learns its target. The row is looked
    // up at each call because sorting and new positions move rows, so a row number must not be
    // kept between steps.
    void selecionar(uint32_t veioid)
    {
        g->tabela->setCurrentCell(g->tabela->buscarLinhaVeiculo(veioid), tabelaMonitor::ColPlaca);
    }

    // Runs a slot by name and returns only when it has finished, with the dialogs it opened
    // already closed, since grid and test share a thread. A failed QVERIFY here returns from this
    // helper alone; the calling test goes on to its next line.
    void invocar(const char *slot) { QVERIFY(QMetaObject::invokeMethod(g->tabela.get(), slot)); }

    // Queues an action for the next event loop to run, so it has to be called before the command
    // that opens the dialog. The leading :: is needed because this member hides the free function
    // of the same name.
    void enquantoAberto(std::function<void(QWidget *)> acao) { ::enquantoAberto(this, acao); }

    // Answers the dialog titled 'titulo' after 'preparar' has set its fields.
    void preencher(const QString &titulo, const QString &botao,
                   std::function<void(QWidget *)> preparar)
    {
        // The lambda runs after preencher has returned, from inside the command's dialog, so it
        // copies what it needs instead of holding references. The title is compared before the
        // fields are touched, so a wrong dialog is reported as such and not as a missing widget.
        enquantoAberto([this, titulo, botao, preparar](QWidget *dialogo) {
            QVERIFY(dialogo);
            QCOMPARE(dialogo->windowTitle(), titulo);
            preparar(dialogo);
            r->responder(titulo, botao);
        });
    }

    // Text of the latest dialog the responder recorded, or an empty string when it has seen none,
    // so that a comparison fails cleanly instead of reading the last element of an empty list.
    QString ultimoTexto() const
    {
        return r->vistos().isEmpty() ? QString() : r->vistos().last().texto;
    }

private slots:
    // Qt Test calls this before each test function and again before each of its data rows.
    void init()
    {
        // The grid comes first, the responder second; cleanup undoes them the other way round.
        g = std::make_unique<Grade>();
        r = std::make_unique<RespondedorDialogos>();
        // Permissions start wide open, so a test about a refusal takes away just the bit it is
        // about.
        g->sessao.conf.setPermComando(TODAS);
        // The operator's zone is the one dataServidor writes in, so a position's date appears in a
        // question unchanged. bloqueioNaZonaDoOperador replaces this setting to see the
        // conversion.
        g->sessao.conf.setTimeZone(QTimeZone("America/Sao_Paulo"));
        // Plate ABC1234 sorts before XYZ9876, so a descending sort by plate swaps the two rows;
        // veiculoCapturadoAntesDaPergunta relies on that.
        veiculo(7, QStringLiteral("ABC1234"));
        veiculo(8, QStringLiteral("XYZ9876"));
        // Vehicle 7 is the default target, and tests that don't select another expect 7 as the
        // second argument of the request.
        selecionar(7);
    }

    void cleanup()
    {
        // The responder goes before the grid, the reverse of init.
        r.reset();
        g.reset();
    }

    void saidasSemPermissao_data()
    {
        // One row per output slot, named after it, so a failure report says which command broke.
        QTest::addColumn<QString>("slot");
        for (const char *slot : SLOTS_SAIDAS)
            QTest::newRow(slot) << QString::fromLatin1(slot);
    }

    // Without the outputs' bit every output command, on and off alike, is refused before
    // anything is asked, and nothing goes out.
    void saidasSemPermissao()
    {
        // The answer to the refusal is queued before the slot runs, because the slot does not
        // return until its box is closed.
        QFETCH(QString, slot);
        // Clears bit 0x10 alone: 0xFFFFFFFF becomes 0xFFFFFFEF, so a slot that tested some other
        // bit would get past the refusal and fail here.
        g->sessao.conf.setPermComando(TODAS & ~0x10ull);
        QSignalSpy atuador(g->tabela.get(), &tabelaMonitor::setAtuador);
        r->responder(RESTRICAO, QStringLiteral("OK"));
        invocar(slot.toLatin1().constData());
        // No answer left over means the refusal box did open, and a single recorded dialog means
        // the command's own question did not.
        QCOMPARE(r->pendentes(), 0);
        QCOMPARE(r->vistos().size(), 1);
        QCOMPARE(r->vistos().at(0).texto, NEGADA);
        QCOMPARE(atuador.count(), 0);
    }

    // One row per command slot of the three families (20 output, 32 inhibit, 52 safe-mode
    // slots): its question, request, code and state.
    void comandosDaTabela_data()
    {
        // The sinal column holds only the signal's bare name; comandosDaTabela adds the parameter
        // list, which differs between families.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<uint64_t>("bit");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<QString>("sinal");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("estado");
        // Adds one row and uses the slot name as the row's name, which keeps the 104 rows
        // distinguishable in a report.
        const auto linha = [](const QString &slot, uint64_t bit, const QString &pergunta,
                              const char *sinal, int codigo, int estado) {
            QTest::newRow(qPrintable(slot))
                << slot << bit << pergunta << QString::fromLatin1(sinal) << codigo << estado;
        };
        // The opening words shared by the questions of all three families; the tables hold only
        // what follows them.
        const QString certeza = QStringLiteral("Tem certeza que deseja ");
        struct Par
        {
            // The middle part of two slot names; pares puts "cmd" in front and a suffix behind.
            const char *nome;
            // Sent as the request's third argument, the same for both slots of the pair.
            int codigo;
            // End of the question for the slot that sends state 1. For sensors that is the
            // inhibiting one, so "liga" there means the inhibition is on, not the sensor.
            const char *liga;
            // End of the question for the slot that sends state 0.
            const char *desliga;
        };
        // Outputs: slots <name>On / <name>Off.
        const Par saidas[] = {
            {"Sirene", 240, "ativar sirene?", "desativar sirene?"},
            {"BloqueioMaster", 197, "ativar o bloqueio master?", "desativar o bloqueio master?"},
            {"BloqueioFreioCarreta", 228, "ativar bloqueio de freio da Carreta?",
             "desativar bloqueio de freio da Carreta?"},
            {"Trava5Roda", 245, "destravar quinta roda?", "desativar trava de quinta roda?"},
            {"TravaBau", 252, "ativar trava baú?", "desativar trava baú?"},
            {"TravaBauLateral", 253, "ativar trava baú lateral?", "desativar trava baú lateral?"},
            {"TravaBauTraseiro", 254, "ativar trava baú traseiro?",
             "desativar trava baú traseiro?"},
            {"Buzzer", 232, "ativar buzzer?", "desativar buzzer?"},
            {"Buzzer2", 211, "ativar buzzer 2?", "desativar buzzer 2?"},
            {"Pisca", 233, "ativar Pisca?", "desativar Pisca?"}};
        // Each pair: slots cmd<name><liga> (state 1) and cmd<name><desliga> (state 0).
        const auto pares
            = [&linha, &certeza](const auto &lista, const char *liga, const char *desliga,
                                 uint64_t bit, const char *sinal) {
                  // The list arrives by reference to the array, which keeps its length, so one
                  // lambda loops over both the ten outputs and the fifteen sensors.
                  for (const Par &p : lista) {
                      // For Sirene with suffix "On" this gives cmdSireneOn, bit 0x10, "Tem certeza
                      // que deseja ativar sirene?", signal setAtuador, code 240, state 1; with
                      // "Off" it gives cmdSireneOff, the other question and state 0.
                      const QString nome = QStringLiteral("cmd") + QLatin1String(p.nome);
                      linha(nome + QLatin1String(liga), bit, certeza + QString::fromUtf8(p.liga),
                            sinal, p.codigo, 1);
                      // The question endings hold accented letters in UTF-8, hence fromUtf8; the
                      // slot names are plain ASCII and can go through QLatin1String.
                      linha(nome + QLatin1String(desliga), bit,
                            certeza + QString::fromUtf8(p.desliga), sinal, p.codigo, 0);
                  }
              };
        // Ten pairs, so twenty output rows.
        pares(saidas, "On", "Off", 0x10, "setAtuador");
        // These two slots have the verb in the middle of their names and don't fit the prefix and
        // suffix pattern, so they are written out. They use code 0 for all sensors, whereas the
        // safe-mode rows for all outputs and all inputs use 1.
        linha(QStringLiteral("cmdInibirTodosSensores"), 0x800,
              certeza + QStringLiteral("inibir todos os sensores?"), "setSensorInibicao", 0, 1);
        linha(QStringLiteral("cmdDesinibirTodosSensores"), 0x800,
              certeza + QStringLiteral("desinibir todos os sensores?"), "setSensorInibicao", 0, 0);
        // Sensors: slots <name>Inib / <name>Desinib.
        const Par sensores[] = {
            {"ViolacaoPainel", 231, "inibir violação de painel?", "desinibir violação de painel?"},
            {"SensorCapo", 243, "inibir sensor de capô?", "desinibir sensor de capô?"},
            {"BracoArticulado", 242, "inibir sensor de braço articulado descarga?",
             "desinibir sensor de braço articulado descarga?"},
            {"Desengate", 241, "inibir desengate?", "desinibir desengate?"},
            {"DesengateBitrem", 196, "inibir desengate bitrem?", "desinibir desengate bitrem?"},
            {"DesengateCarreta", 227, "inibir desengate de carreta?",
             "desinibir desengate de carreta?"},
            {"SensorViolacao", 229, "inibir sensor violação?", "desinibir sensor violação?"},
            {"SensorPortas", 246, "inibir sensor portas?", "desinibir sensor portas?"},
            {"SensorPortaMotorista", 247, "inibir sensor porta motorista?",
             "desinibir sensor porta motorista?"},
            {"SensorPortaCarona", 248, "inibir sensor porta carona?",
             "desinibir sensor porta carona?"},
            {"SensorBau", 249, "inibir sensor baú?", "desinibir sensor baú?"},
            {"SensorBauLateral", 250, "inibir sensor baú lateral?",
             "desinibir sensor baú lateral?"},
            {"SensorBauTraseiro", 251, "inibir sensor bau traseiro?",
             "desinibir sensor baú traseiro?"},
            {"SensorJanelas", 207, "inibir sensor janelas?", "desinibir sensor janelas?"},
            {"SensorTampaCombustivel", 206, "inibir sensor tampa combustí\u00advel?",
             "desinibir tampa combustí\u00advel?"}};
        // Fifteen pairs plus the two rows above make the 32 inhibit rows.
        pares(sensores, "Inib", "Desinib", 0x800, "setSensorInibicao");
        // Safe mode: slots <name>ModoSeguroOn / Off, "ativar"/"desativar" + subject.
        struct Seguro
        {
            // Joined as in Par, but the suffixes are ModoSeguroOn and ModoSeguroOff.
            const char *nome;
            int codigo;
            // The words between the verb and "em modo seguro?". One text serves both slots because
            // only the verb changes.
            const char *assunto;
            // Kept per entry, unlike in the other two families, because outputs and inputs emit
            // different signals here.
            const char *sinal;
        };
        // The codes are those of the output and sensor tables above; only the signal tells the two
        // groups apart. The entries for all outputs and all inputs share code 1, so a mix-up
        // between them would be visible only in the signal.
        const Seguro seguros[] = {
            {"Sirene", 240, "sirene", "setModoSeguroSaida"},
            {"BloqueioFreioCarreta", 228, "bloqueio de freio da carreta", "setModoSeguroSaida"},
            {"Trava5Roda", 245, "quinta roda", "setModoSeguroSaida"},
            {"TravaBau", 252, "trava baú", "setModoSeguroSaida"},
            {"TravaBauLateral", 253, "trava baú lateral", "setModoSeguroSaida"},
            {"TravaBauTraseiro", 254, "trava baú traseiro", "setModoSeguroSaida"},
            {"Buzzer", 232, "buzzer", "setModoSeguroSaida"},
            {"Pisca", 233, "pisca", "setModoSeguroSaida"},
            {"TodasSaidas", 1, "todas as saí\u00addas", "setModoSeguroSaida"},
            {"ViolacaoPainel", 231, "violação de painel", "setModoSeguroEntrada"},
            {"SensorCapo", 243, "sensor de capô", "setModoSeguroEntrada"},
            {"BracoArticulado", 242, "sensor de braço articulado descarga", "setModoSeguroEntrada"},
            {"Desengate", 241, "desengate", "setModoSeguroEntrada"},
            {"DesengateBitrem", 196, "desengate bitrem", "setModoSeguroEntrada"},
            {"DesengateCarreta", 227, "desengate de carreta", "setModoSeguroEntrada"},
            {"SensorViolacao", 229, "sensor violação", "setModoSeguroEntrada"},
            {"SensorPortas", 246, "sensor portas", "setModoSeguroEntrada"},
            {"SensorPortaMotorista", 247, "sensor porta motorista", "setModoSeguroEntrada"},
            {"SensorPortaCarona", 248, "sensor porta carona", "setModoSeguroEntrada"},
            {"SensorBau", 249, "sensor baú", "setModoSeguroEntrada"},
            {"SensorBauLateral", 250, "sensor baú lateral", "setModoSeguroEntrada"},
            {"SensorBauTraseiro", 251, "sensor baú traseiro", "setModoSeguroEntrada"},
            {"SensorJanelas", 207, "sensor janelas", "setModoSeguroEntrada"},
            {"SensorTampaCombustivel", 206, "sensor tampa combustível", "setModoSeguroEntrada"},
            {"TodasEntradas", 1, "todas as entradas", "setModoSeguroEntrada"}};
        // Twenty-five entries give fifty rows, and the two for the master block below complete the
        // 52.
        for (const Seguro &p : seguros) {
            const QString nome = QStringLiteral("cmd") + QLatin1String(p.nome);
            // For Sirene this is "sirene em modo seguro?", so the full question reads "Tem certeza
            // que deseja ativar sirene em modo seguro?".
            const QString assunto
                = QString::fromUtf8(p.assunto) + QStringLiteral(" em modo seguro?");
            linha(nome + QStringLiteral("ModoSeguroOn"), 0x8000,
                  certeza + QStringLiteral("ativar ") + assunto, p.sinal, p.codigo, 1);
            linha(nome + QStringLiteral("ModoSeguroOff"), 0x8000,
                  certeza + QStringLiteral("desativar ") + assunto, p.sinal, p.codigo, 0);
        }
        // The master block's question puts "o modo seguro do" before the subject instead of "em
        // modo seguro" after it, so it can't come from the table; its bit and signal are those of
        // the other outputs.
        linha(QStringLiteral("cmdBloqueioMasterModoSeguroOn"), 0x8000,
              certeza + QStringLiteral("ativar o modo seguro do bloqueio master?"),
              "setModoSeguroSaida", 197, 1);
        linha(QStringLiteral("cmdBloqueioMasterModoSeguroOff"), 0x8000,
              certeza + QStringLiteral("desativar o modo seguro do bloqueio master?"),
              "setModoSeguroSaida", 197, 0);
    }

    // Each command asks its own question and sends its request, code and state; without its
    // family's bit (the others all set) it is refused.
    void comandosDaTabela()
    {
        // Runs the same slot three times: refused, answered No, answered Yes. The spy lives
        // through all three, so its count has to stay at 0 until the last one.
        QFETCH(QString, slot);
        QFETCH(uint64_t, bit);
        QFETCH(QString, pergunta);
        QFETCH(QString, sinal);
        QFETCH(int, codigo);
        QFETCH(int, estado);
        // The code travels as uint16_t in setSensorInibicao and as uint8_t in the other signals.
        // The signature must match the declared one exactly or the spy finds no signal;
        // normalizing it puts it in the form the meta-object stores.
        const QByteArray assinatura = QMetaObject::normalizedSignature(
            qPrintable(sinal + "(QObject*,uint32_t,"
                       + (sinal == "setSensorInibicao" ? QStringLiteral("uint16_t")
                                                       : QStringLiteral("uint8_t"))
                       + ",uint8_t)"));
        // The "2" is the prefix that Qt's SIGNAL macro puts before a signature, and QSignalSpy
        // expects it when it is given a string.
        QSignalSpy espiao(g->tabela.get(), QByteArray("2" + assinatura).constData());
        // A spy on an unknown signal would count 0 for ever, and the two checks for "nothing sent"
        // below would then pass without testing anything.
        QVERIFY(espiao.isValid());

        // First pass: every bit but the family's own is set, so the refusal can only come from the
        // missing one.
        g->sessao.conf.setPermComando(TODAS & ~bit);
        r->responder(RESTRICAO, QStringLiteral("OK"));
        invocar(slot.toLatin1().constData());
        // One dialog, the refusal; the question must not have opened as well.
        QCOMPARE(r->vistos().size(), 1);
        QCOMPARE(espiao.count(), 0);

        // Second and third passes: the family's bit is the only one set, which shows that the
        // command needs no other permission.
        g->sessao.conf.setPermComando(bit);
        r->responder(ENVIO, QStringLiteral("&Não"));
        invocar(slot.toLatin1().constData());
        // The comparison is exact, down to soft hyphens and accents: the rear-door sensor, for
        // example, is asked about as "bau" when inhibited and "baú" when released. A change to a
        // question's text has to be repeated in the tables.
        QCOMPARE(ultimoTexto(), pergunta);
        // Answering No must leave the request unsent.
        QCOMPARE(espiao.count(), 0);

        // The same question again, this time confirmed; exactly one request may result.
        r->responder(ENVIO, QStringLiteral("&Sim"));
        invocar(slot.toLatin1().constData());
        QCOMPARE(espiao.count(), 1);
        const QList<QVariant> args = espiao.at(0);
        // The first argument is the grid itself, as the object that made the request.
        QCOMPARE(args.at(0).value<QObject *>(), static_cast<QObject *>(g->tabela.get()));
        QCOMPARE(args.at(1).value<uint32_t>(), 7u);
        // toInt reads the code whether the signal carries it in one byte or in two.
        QCOMPARE(args.at(2).toInt(), codigo);
        QCOMPARE(args.at(3).toInt(), estado);
    }

    // Rows move under an open question: the vehicle that was asked about is the one that gets
    // the command, and the question names it where it has a place for the plate.
    void veiculoCapturadoAntesDaPergunta()
    {
        // Two commands are tried, one through the ordinary question and one whose question also
        // names the plate.
        QSignalSpy atuador(g->tabela.get(), &tabelaMonitor::setAtuador);
        QSignalSpy alarme(g->tabela.get(), &tabelaMonitor::resetarEstadoAlarme);
        // Reverses the order of the rows and then makes vehicle 8 current, so both the old row
        // number and the current row now lead to the wrong vehicle. A command that looked up its
        // target after the answer would send 8 instead of 7.
        const auto mover = [this](QWidget *) {
            g->tabela->sortByColumn(tabelaMonitor::ColPlaca, Qt::DescendingOrder);
            selecionar(8);
        };
        // The rows are moved first and the answer queued afterwards, so the command resumes in a
        // grid that has already changed.
        enquantoAberto([this, mover](QWidget *w) {
            mover(w);
            r->responder(ENVIO, QStringLiteral("&Sim"));
        });
        g->tabela->cmdSireneOn();
        QCOMPARE(atuador.count(), 1);
        QCOMPARE(atuador.at(0).at(1).value<uint32_t>(), 7u);

        // The first half left vehicle 8 current, so 7 has to be selected again before the second
        // command.
        selecionar(7);
        // The alarm question carries the grid's window title, so the test gives the window one
        // that the responder can look for.
        g->tabela->setWindowTitle(QStringLiteral("Monitor"));
        enquantoAberto([this, mover](QWidget *w) {
            mover(w);
            r->responder(QStringLiteral("Monitor"), QStringLiteral("&Sim"));
        });
        g->tabela->cmdResetEstadoAlarme();
        // The plate is that of the vehicle asked about, although vehicle 8 is current by the time
        // the text is checked.
        QCOMPARE(ultimoTexto(), QString::fromUtf8("Deseja mesmo resetar o alarme limpando o perfil "
                                                  "de segurança para o veí\u00adculo ABC1234?"));
        QCOMPARE(alarme.count(), 1);
        QCOMPARE(alarme.at(0).at(1).value<uint32_t>(), 7u);
    }

    // A vehicle that leaves the grid while the question is open gets nothing.
    void veiculoRemovidoDuranteAPergunta()
    {
        // The pause stands here for a command that asks and then sends.
        QSignalSpy pausa(g->tabela.get(), &tabelaMonitor::pausarGprs);
        enquantoAberto([this](QWidget *) {
            // Removed before the Yes is queued, so the command gets its confirmation for a vehicle
            // the grid no longer has.
            g->tabela->removerVeiculo(7);
            r->responder(ENVIO, QStringLiteral("&Sim"));
        });
        g->tabela->cmdPausarGprs();
        // The question did open, once; the missing request is therefore due to the removal and not
        // to a refusal before asking.
        QCOMPARE(r->vistos().size(), 1);
        QCOMPARE(pausa.count(), 0);
    }

    void semVeiculoNadaAcontece_data()
    {
        // A sample from each table family plus commands with value dialogs, pick lists or no
        // question at all.
        QTest::addColumn<QString>("slot");
        for (const char *slot : {"cmdSireneOn",
                                 "cmdInibirTodosSensores",
                                 "cmdTodasSaidasModoSeguroOn",
                                 "cmdBloqueioOn",
                                 "cmdBloqueioOff",
                                 "cmdPausarGprs",
                                 "cmdMascaramentoEntradas",
                                 "cmdCancelarComando",
                                 "cmdPanicoTeste",
                                 "cmdPausaAutomaticaAtivar",
                                 "cmdTempoEnvioPosicoes",
                                 "cmdTempoParado",
                                 "cmdVelMax",
                                 "cmdTempoReportSatelital",
                                 "cmdFimOperacao",
                                 "cmdAtiAnaliseRef",
                                 "cmdDisparoAudioQzt",
                                 "cmdTrocarRotaVeiculoOperacao",
                                 "cmdBloqueioGradualOn",
                                 "cmdAjusteFusoHorarioKB70",
                                 "cmdAjusteHorimetro",
                                 "cmdAjusteHodometro",
                                 "cmdSetarSenhaCoacao",
                                 "cmdResetEstadoAlarme",
                                 "cmdUndoEstadoAlarme",
                                 "cmdPanicoOff"})
            QTest::newRow(slot) << QString::fromLatin1(slot);
    }

    // With no vehicle in the current row no command asks anything or sends anything (vehicle
    // 0 never goes out); "Desativar Pânico" does nothing even with a vehicle.
    void semVeiculoNadaAcontece()
    {
        // Spies on a whole group of signals rather than one, so a request sent through the wrong
        // signal is noticed too.
        QFETCH(QString, slot);
        // QSignalSpy can't be copied and QList needs copyable elements, hence the shared pointers.
        QList<std::shared_ptr<QSignalSpy>> espioes;
        const QMetaObject *meta = g->tabela->metaObject();
        // Starting at methodOffset leaves out the signals inherited from Qt's classes, which could
        // fire for reasons unrelated to a command.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            // Picks signals shaped like a request: the emitting object first and at least one more
            // argument, such as the vehicle.
            if (m.methodType() == QMetaMethod::Signal && m.parameterCount() >= 2
                && m.parameterType(0) == QMetaType::QObjectStar)
                espioes.append(std::make_shared<QSignalSpy>(g->tabela.get(), m));
        }
        // cmdPanicoOff keeps vehicle 7 current, to show that it does nothing even then; for the
        // others the current row is cleared.
        if (slot != QLatin1String("cmdPanicoOff"))
            g->tabela->setCurrentCell(-1, -1);
        // Whatever opens is recorded and closed, so that the test fails rather than waits.
        bool verificado = false;
        QString aberto;
        // If a dialog opens, this runs inside its loop. If none does, it runs in the wait below
        // with a null widget, which qobject_cast turns into null, so the title stays empty.
        enquantoAberto([&verificado, &aberto](QWidget *w) {
            verificado = true;
            if (auto *d = qobject_cast<QDialog *>(w)) {
                aberto = d->windowTitle();
                // Closes the dialog with the result a rejection gives, so that the slot can
                // return.
                d->done(0);
            }
        });
        invocar(slot.toLatin1().constData());
        // Keeps events running until the queued probe has fired. Without the wait the title could
        // be checked too early, and the probe, which holds references to locals of this function,
        // could run after they are gone.
        QTRY_VERIFY(verificado);
        // A title here names the dialog that opened when none should have.
        QCOMPARE(aberto, QString());
        for (const auto &e : espioes)
            QCOMPARE(e->count(), 0);
    }

    void bloqueio_data()
    {
        // An empty texto means the command is refused outright, "detalhe" means the question that
        // lists speed, ignition and date, and other values are the exact question.
        QTest::addColumn<int>("velocidade");
        QTest::addColumn<int>("idade");
        QTest::addColumn<int>("mpba");
        QTest::addColumn<QString>("texto");
        const QString detalhe = QStringLiteral("detalhe");
        // Block types 0 and 2 are both refused at 6 km/h with a ten-second-old position, while
        // type 1 below still gets a question.
        QTest::newRow("6 km/h, recente, seco") << 6 << 10 << 0 << QString();
        QTest::newRow("6 km/h, recente, mpba 2") << 6 << 10 << 2 << QString();
        // 5 km/h does not count as moving and 6 does, so these rows sit on both sides of the speed
        // limit.
        QTest::newRow("5 km/h, recente") << 5 << 10 << 0 << detalhe;
        QTest::newRow("6 km/h, recente, progressivo")
            << 6 << 10 << 1
            << QString::fromUtf8("O veículo encontra-se em movimento. Deseja realmente enviar o "
                                 "comando de bloqueio progressivo para o equipamento?");
        // A standing vehicle with a position 310 seconds old gets a warning that no movement was
        // detected, since the reading is too old to rely on.
        QTest::newRow("parado, antiga")
            << 0 << 310 << 0
            << QString::fromUtf8("Não foi detectado o veículo em movimento. Deseja realmente "
                                 "enviar o comando de bloqueio para o equipamento?");
        // Half the validity from its end: the grid reads the clock when asked, and a case that a
        // loaded machine stretches by seconds must not cross it.
        QTest::newRow("parado, na metade da validade") << 0 << 150 << 0 << detalhe;
        // The same speed and block type as the refused first row, but an old position does not
        // prove that the vehicle is moving now, so the question is asked.
        QTest::newRow("em movimento, antiga") << 6 << 310 << 0 << detalhe;
    }

    // The block reads speed, the age of the position in the server's zone and the block type
    // before asking; a dry block is refused to a vehicle that is known to move.
    void bloqueio()
    {
        // Adds a vehicle of its own, number 9, because the block type is part of the vehicle's
        // record and the ones from init have type 0.
        QFETCH(int, velocidade);
        QFETCH(int, idade);
        QFETCH(int, mpba);
        QFETCH(QString, texto);
        veiculo(9, QStringLiteral("BLQ0001"), 0, uint8_t(mpba));
        Posicao p;
        p.veioid = 9;
        p.velocidade = uint8_t(velocidade);
        p.ignicao = 1;
        // Kept in p.data and reused for the expected text: computing it a second time could land
        // on the next second.
        p.data = dataServidor(idade);
        g->posicao(p);
        // Selected after the position is applied, because applying it may move the row.
        selecionar(9);
        QSignalSpy bloquear(g->tabela.get(), &tabelaMonitor::bloquear);

        // The refused case: a notice with only an OK button, and no question after it.
        if (texto.isEmpty()) {
            r->responder(QStringLiteral("Envio de Comando"), QStringLiteral("OK"));
            g->tabela->cmdBloqueioOn();
            QCOMPARE(ultimoTexto(),
                     QString::fromUtf8("Não é possí\u00advel enviar um comando de bloqueio para um "
                                       "veí\u00adculo em movimento com bloqueio do tipo seco "
                                       "(blockpower)!"));
            QCOMPARE(bloquear.count(), 0);
            return;
        }
        // Turns the marker into the full question. For the 5 km/h row the speed line reads
        // "Velocidade: 5km/h". The date is expected as written because operator and server share a
        // zone here.
        if (texto == QLatin1String("detalhe"))
            texto = QString::fromUtf8("Tem certeza que deseja bloquear este veículo?\n\n"
                                      "Velocidade: %1km/h\nIgnição: Ligada\n"
                                      "Data da última posição: %2")
                        .arg(velocidade)
                        .arg(p.data);
        // The block question names the vehicle in its title, so the plate given above is part of
        // what the responder looks for.
        const QString titulo = QStringLiteral("BLQ0001 - Envio de comando");
        // No comes first: the count must still be 0 after it, so the single request counted at the
        // end belongs to the Yes.
        r->responder(titulo, QStringLiteral("&Não"));
        g->tabela->cmdBloqueioOn();
        QCOMPARE(ultimoTexto(), texto);
        QCOMPARE(bloquear.count(), 0);
        r->responder(titulo, QStringLiteral("&Sim"));
        g->tabela->cmdBloqueioOn();
        QCOMPARE(bloquear.count(), 1);
        QCOMPARE(bloquear.at(0).at(1).value<uint32_t>(), 9u);
    }

    // The detailed question gives the position's date in the operator's zone, not the
    // server's.
    void bloqueioNaZonaDoOperador()
    {
        // The stored date is still São Paulo time; only the zone it is shown in changes.
        g->sessao.conf.setTimeZone(QTimeZone::utc());
        veiculo(9, QStringLiteral("BLQ0001"));
        Posicao p;
        p.veioid = 9;
        p.velocidade = 6;
        p.ignicao = 1;
        // A fixed date long past: together with 6 km/h it leads to the detailed question, as in
        // the last row of bloqueio_data, without depending on the clock.
        p.data = QStringLiteral("2024-03-03 14:02:10");
        g->posicao(p);
        selecionar(9);
        r->responder(QStringLiteral("BLQ0001 - Envio de comando"), QStringLiteral("&Não"));
        g->tabela->cmdBloqueioOn();
        // 14:02:10 at UTC-3 is 17:02:10 in UTC, three hours later on the same day.
        QCOMPARE(ultimoTexto(),
                 QString::fromUtf8("Tem certeza que deseja bloquear este veículo?\n\n"
                                   "Velocidade: 6km/h\nIgnição: Ligada\n"
                                   "Data da última posição: 2024-03-03 17:02:10"));
    }

    // The panic test names the plate; the automatic pause and the pending-command request
    // ask nothing.
    void panicoTesteEPausa()
    {
        // The panic test runs first and its one dialog stays in the record, which the last check
        // of this test counts on.
        QSignalSpy panico(g->tabela.get(), &tabelaMonitor::insPanicoTeste);
        r->responder(QString::fromUtf8("Pânico teste"), QStringLiteral("&Sim"));
        g->tabela->cmdPanicoTeste();
        // Only the end of the question is compared, the part that carries the plate.
        QVERIFY(ultimoTexto().endsWith(QString::fromUtf8("veí\u00adculo(Placa: ABC1234) ?")));
        QCOMPARE(panico.count(), 1);
        // This request carries the plate as a third argument, besides the vehicle's number.
        QCOMPARE(panico.at(0).at(2).toString(), QStringLiteral("ABC1234"));

        QSignalSpy pausa(g->tabela.get(), &tabelaMonitor::pausaAutomatica);
        QSignalSpy pendentes(g->tabela.get(), &tabelaMonitor::getComandosPendentes);
        // Bit 0x8 alone is enough for the pause and for the pending-command request.
        g->sessao.conf.setPermComando(0x8);
        g->tabela->cmdPausaAutomaticaAtivar();
        g->tabela->cmdPausaAutomaticaDesativar();
        g->tabela->cmdCancelarComando();
        // Both pause slots emit the same signal and differ in its third argument: 1 to activate, 0
        // to deactivate.
        QCOMPARE(pausa.count(), 2);
        QCOMPARE(pausa.at(0).at(2).value<uint32_t>(), 1u);
        QCOMPARE(pausa.at(1).at(2).value<uint32_t>(), 0u);
        // cmdCancelarComando cancels nothing by itself at this point: it asks for the list of
        // pending commands.
        QCOMPARE(pendentes.count(), 1);
        // Still only the panic question: the three later commands opened neither a question nor a
        // refusal.
        QCOMPARE(r->vistos().size(), 1);
    }

    void intervalosPorModelo_data()
    {
        // minimo, maximo and inicial are what the dialog's number field must show when it opens.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("inicial");
        // For model 15 the normal interval starts at 30, while its ignition-off interval goes down
        // to 10 and opens at 600 instead of 120.
        QTest::newRow("normal, 15") << "cmdTempoEnvioPosicoes" << 15 << 30 << 3600 << 120;
        QTest::newRow("ignição, 15")
            << "cmdTempoEnvioPosicoesIgnDesligada" << 15 << 10 << 3600 << 600;
        QTest::newRow("normal, 8") << "cmdTempoEnvioPosicoes" << 8 << 10 << 3600 << 120;
        QTest::newRow("pânico, 22") << "cmdTempoEnvioPosicoesPanico" << 22 << 10 << 3600 << 120;
        // Models 2 and 0 get the range 0 to 255, and for model 2 the ignition-off interval opens
        // at 120 like the normal one.
        QTest::newRow("normal, 2") << "cmdTempoEnvioPosicoes" << 2 << 0 << 255 << 120;
        QTest::newRow("ignição, 2") << "cmdTempoEnvioPosicoesIgnDesligada" << 2 << 0 << 255 << 120;
        QTest::newRow("pânico, 0") << "cmdTempoEnvioPosicoesPanico" << 0 << 0 << 255 << 120;
    }

    // The reporting intervals take their range from the vehicle's equipment model.
    void intervalosPorModelo()
    {
        QFETCH(QString, slot);
        QFETCH(int, modelo);
        QFETCH(int, minimo);
        QFETCH(int, maximo);
        QFETCH(int, inicial);
        veiculo(9, QStringLiteral("INT0001"), uint8_t(modelo));
        selecionar(9);
        // -1 lies outside all the expected ranges, so a dialog that did not open shows up as a
        // mismatch.
        int visto[3] = {-1, -1, -1};
        // The field is read here but compared after the slot returns, so a wrong range doesn't
        // leave the lambda before the dialog has its answer.
        enquantoAberto([this, &visto](QWidget *d) {
            auto *valor = d->findChild<QSpinBox *>();
            visto[0] = valor->minimum();
            visto[1] = valor->maximum();
            visto[2] = valor->value();
            // The lower limit differs from the opening value in every row, so the request proves
            // that the field's content is sent and not the default.
            valor->setValue(valor->minimum());
            // The title is taken from the dialog itself, since the three slots need not share one.
            r->responder(d->windowTitle(), QStringLiteral("&Ok"));
        });
        QSignalSpy tempo(g->tabela.get(), &tabelaMonitor::tempoEnvioPosicoes);
        QSignalSpy ignicao(g->tabela.get(), &tabelaMonitor::tempoEnvioPosicoesIgnDesligada);
        QSignalSpy panico(g->tabela.get(), &tabelaMonitor::tempoEnvioPosicoesPanico);
        invocar(slot.toLatin1().constData());
        QCOMPARE(visto[0], minimo);
        QCOMPARE(visto[1], maximo);
        QCOMPARE(visto[2], inicial);
        // One request in total over the three signals, so no slot sends two.
        QCOMPARE(tempo.count() + ignicao.count() + panico.count(), 1);
        // Whichever signal fired must carry the number as typed, without conversion: 30 in the
        // field is 30 in the request.
        for (QSignalSpy *s : {&tempo, &ignicao, &panico}) {
            if (s->count() == 1)
                QCOMPARE(s->at(0).at(2).toInt(), minimo);
        }
    }

    // The maximum speed travels in one byte: 255 is the most the dialog admits. "Desativar"
    // sends the switch-off request whatever the field shows.
    void velocidadeMaxima()
    {
        // Three runs of the same dialog: a value, the switch-off box, and no confirmation.
        QSignalSpy velMax(g->tabela.get(), &tabelaMonitor::velMax);
        QSignalSpy velMaxDel(g->tabela.get(), &tabelaMonitor::velMaxDel);
        const QString titulo = QString::fromUtf8("Velocidade máxima");
        preencher(titulo, QStringLiteral("&Ok"), [](QWidget *d) {
            auto *valor = d->findChild<QSpinBox *>();
            QCOMPARE(valor->maximum(), 255);
            // The spin box limits what it is given, so 256 becomes 255 and fits the byte.
            valor->setValue(256);
        });
        g->tabela->cmdVelMax();
        QCOMPARE(velMax.count(), 1);
        QCOMPARE(velMax.at(0).at(2).toInt(), 255);

        preencher(titulo, QStringLiteral("&Ok"),
                  [](QWidget *d) { d->findChild<QCheckBox *>()->click(); });
        g->tabela->cmdVelMax();
        QCOMPARE(velMaxDel.count(), 1);
        // Still 1 from the first run: switching off replaces the speed request and does not come
        // in addition to it.
        QCOMPARE(velMax.count(), 1);

        // With no button named, the dialog ends without Ok and nothing more may be sent.
        preencher(titulo, QString(), [](QWidget *) {});
        g->tabela->cmdVelMax();
        // One speed request and one switch-off request from the earlier runs, and none from the
        // last.
        QCOMPARE(velMax.count() + velMaxDel.count(), 2);
    }

    // QZT speeds: "Desativar" sends 255; the cargo models keep the road type at 0.
    void velocidadesQzt()
    {
        // The maximum's request has the speed as third argument and the road type as fourth.
        QSignalSpy maxima(g->tabela.get(), &tabelaMonitor::setVelocidadeMaximaQzt);
        QSignalSpy minima(g->tabela.get(), &tabelaMonitor::setVelocidadeMinimaQzt);
        const QString titulo = QString::fromUtf8("Velocidade máxima");
        preencher(titulo, QStringLiteral("&Ok"), [](QWidget *d) {
            // Index 2 is chosen so that the road type sent can be told from the default 0.
            d->findChild<QComboBox *>()->setCurrentIndex(2);
            d->findChild<QCheckBox *>()->click();
        });
        g->tabela->cmdVelMaxQzt();
        // Unlike cmdVelMax, which has a separate signal for switching off, this command uses the
        // same signal with 255 as the speed.
        QCOMPARE(maxima.at(0).at(2).toInt(), 255);
        QCOMPARE(maxima.at(0).at(3).toInt(), 2);

        // Model 18 is one of those with a fixed road type: its list is disabled, so only the speed
        // can be set.
        veiculo(9, QStringLiteral("QZT0018"), 18);
        selecionar(9);
        preencher(titulo, QStringLiteral("&Ok"), [](QWidget *d) {
            QVERIFY(!d->findChild<QComboBox *>()->isEnabled());
            d->findChild<QSpinBox *>()->setValue(80);
        });
        g->tabela->cmdVelMaxQzt();
        QCOMPARE(maxima.at(1).at(2).toInt(), 80);
        // The disabled list still supplies an argument, and it must be 0.
        QCOMPARE(maxima.at(1).at(3).toInt(), 0);

        // The minimum speed's switch-off box follows the same rule and also sends 255.
        preencher(QString::fromUtf8("Velocidade mí\u00adnima"), QStringLiteral("&Ok"),
                  [](QWidget *d) { d->findChild<QCheckBox *>()->click(); });
        g->tabela->cmdVelMinQzt();
        QCOMPARE(minima.at(0).at(2).toInt(), 255);
    }

    // Defaults accepted as they open: 30 satellite minutes are 1800 s; the first time zone
    // is GMT-12.
    void valoresIniciais()
    {
        // The three dialogs differ in what they do to the number shown: convert it, shift it, or
        // limit it.
        QSignalSpy satelital(g->tabela.get(), &tabelaMonitor::setTempoReportSatelital);
        QSignalSpy fuso(g->tabela.get(), &tabelaMonitor::fusoHorarioPWX7);
        QSignalSpy horimetro(g->tabela.get(), &tabelaMonitor::setHorimetro);
        preencher(QStringLiteral("Intervalo de Posições Satelital"), QStringLiteral("&Ok"),
                  [](QWidget *d) { QCOMPARE(d->findChild<QSpinBox *>()->value(), 30); });
        g->tabela->cmdTempoReportSatelital();
        // Shown in minutes, sent in seconds: 30 × 60 = 1800.
        QCOMPARE(satelital.at(0).at(2).value<uint32_t>(), 1800u);

        preencher(QString::fromUtf8("Ajuste Fuso Horário - PWX7"), QStringLiteral("&Ok"),
                  [](QWidget *d) {
                      // Entry i stands for an offset of i - 12 hours: 0 is -12, 12 is GMT itself
                      // and 24 is +12, which makes 25 entries.
                      auto *lista = d->findChild<QComboBox *>();
                      QCOMPARE(lista->count(), 25);
                      QCOMPARE(lista->itemText(0), QStringLiteral("GMT-12"));
                      QCOMPARE(lista->itemText(12), QStringLiteral("GMT"));
                      QCOMPARE(lista->itemText(24), QStringLiteral("GMT+12"));
                  });
        g->tabela->cmdAjusteFusoHorarioPWX7();
        // The request carries the signed offset, not the position in the list, which would be 0
        // here.
        QCOMPARE(fuso.at(0).at(2).toInt(), -12);

        preencher(QString::fromUtf8("Ajuste do Horí\u00admetro"), QStringLiteral("&Ok"),
                  [](QWidget *d) {
                      auto *valor = d->findChild<QSpinBox *>();
                      // This dialog is given a number above its limit instead of keeping its
                      // default: 6000000 is cut to 5256000, and that is what goes out.
                      valor->setValue(6000000);
                      QCOMPARE(valor->value(), 5256000);
                  });
        g->tabela->cmdAjusteHorimetro();
        QCOMPARE(horimetro.at(0).at(2).value<uint32_t>(), 5256000u);
    }

    void hodometro_data()
    {
        // In enviado, -1 marks a refused text. The column is 64 bits wide so that this mark can't
        // be confused with a 32-bit odometer value.
        QTest::addColumn<int>("modelo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("enviado");
        // The separators are dropped and the decimal kept as the last digit, so "012.345,6" is
        // sent as 123456; for model 0 "100.000" becomes 100000.
        QTest::newRow("modelo 8") << 8 << "012.345,6" << qint64(123456);
        QTest::newRow("modelo 0") << 0 << "100.000" << qint64(100000);
        // Model 3 accepts free text, so letters and an empty field can reach the check for a
        // number.
        QTest::newRow("modelo 3, número") << 3 << "4567" << qint64(4567);
        QTest::newRow("modelo 3, letras") << 3 << "abc" << qint64(-1);
        QTest::newRow("modelo 3, vazio") << 3 << "" << qint64(-1);
        QTest::newRow("modelo 0, vazio") << 0 << "" << qint64(-1);
    }

    // The odometer field follows the model; a text that is not a number is refused rather
    // than sent as a reset to 0.
    void hodometro()
    {
        // Vehicle 9 is added with the row's model, which decides the form of the field.
        QFETCH(int, modelo);
        QFETCH(QString, texto);
        QFETCH(qint64, enviado);
        veiculo(9, QStringLiteral("ODO0001"), uint8_t(modelo));
        selecionar(9);
        QSignalSpy hodometro(g->tabela.get(), &tabelaMonitor::setHodometro);
        const QString titulo = QString::fromUtf8("Ajuste do Odômetro");
        enquantoAberto([this, titulo, modelo, texto, enviado](QWidget *d) {
            QCOMPARE(d->windowTitle(), titulo);
            auto *campo = d->findChild<QLineEdit *>();
            // Only the start of the mask is compared, since a mask may end with a separate part
            // that sets its blank character.
            if (modelo == 8) {
                QVERIFY(campo->inputMask().startsWith(QStringLiteral("000.000,0")));
                QCOMPARE(campo->text(), QStringLiteral("000.000,0"));
            }
            // A label accompanies the field for models 0 and 8 only; model 3 has none.
            QCOMPARE(d->findChild<QLabel *>() != nullptr, modelo == 0 || modelo == 8);
            campo->setText(texto);
            // The mask of model 0 keeps its separator when the digits are gone, so an emptied
            // field reads "." and not "". The command has to treat that as no number as well.
            QCOMPARE(campo->text(), modelo == 0 && texto.isEmpty() ? QStringLiteral(".") : texto);
            r->responder(titulo, QStringLiteral("&Ok"));
            // A refused text opens a second box after the dialog. Its answer is queued now because
            // the test regains control only when both are closed.
            if (enviado < 0)
                r->responder(titulo, QStringLiteral("OK"));
        });
        g->tabela->cmdAjusteHodometro();
        // No request at all: sending 0 for an unreadable text would reset the vehicle's odometer.
        if (enviado < 0) {
            QCOMPARE(hodometro.count(), 0);
            QCOMPARE(ultimoTexto(), QString::fromUtf8("O valor do odômetro deve ser um número. "
                                                      "Nenhum comando foi enviado."));
            return;
        }
        QCOMPARE(hodometro.count(), 1);
        QCOMPARE(hodometro.at(0).at(1).value<uint32_t>(), 9u);
        // Widened to 64 bits to match the column's type; the request itself carries 32.
        QCOMPARE(qint64(hodometro.at(0).at(2).value<uint32_t>()), enviado);
    }

    // The odometer has a refusal text of its own.
    void hodometroSemPermissao()
    {
        // Clears bit 0x10000 alone, leaving 0xFFFEFFFF, so the refusal is tied to the odometer's
        // own permission.
        g->sessao.conf.setPermComando(TODAS & ~0x10000ull);
        r->responder(RESTRICAO, QStringLiteral("OK"));
        g->tabela->cmdAjusteHodometro();
        QCOMPARE(ultimoTexto(),
                 QString::fromUtf8("Permissão negada para determinar valor de Odômetro!"));
    }

    void senhaCoacao_data()
    {
        // 65535 is the largest value 16 bits can hold; 65536 is the first one over, and 99999 is
        // far over with the same number of digits.
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("enviada");
        QTest::newRow("65535") << "65535" << true;
        QTest::newRow("65536") << "65536" << false;
        QTest::newRow("99999") << "99999" << false;
    }

    // The duress password is confirmed in its dialog; above 16 bits the grid
    // refuses it.
    void senhaCoacao()
    {
        // Up to three boxes open in a row: the password dialog, its confirmation under the same
        // title, and a refusal when the number is too large.
        QFETCH(QString, senha);
        QFETCH(bool, enviada);
        QSignalSpy coacao(g->tabela.get(), &tabelaMonitor::setarSenhaCoacao);
        const QString titulo = QString::fromUtf8("Setar senha de coação");
        // The dialog's question opens while the answer to the dialog is being given: a
        // second responder takes it.
        RespondedorDialogos pergunta;
        // The second responder is held by reference, which works because it is a local of this
        // function and the lambda runs while cmdSetarSenhaCoacao is still on the stack.
        enquantoAberto([this, &pergunta, titulo, senha](QWidget *d) {
            d->findChild<QLineEdit *>(QStringLiteral("ledtSenhaCoacao"))->setText(senha);
            r->responder(titulo, QStringLiteral("Ok"));
            pergunta.responder(titulo, QStringLiteral("&Sim"));
            // The refusal comes from the grid once the dialog has been confirmed, so the too-large
            // rows need this third answer.
            if (senha.toUInt() > 65535)
                r->responder(QString::fromUtf8("Atenção!"), QStringLiteral("OK"));
        });
        g->tabela->cmdSetarSenhaCoacao();
        // Both responders must be used up; an answer left over would mean that one of the expected
        // boxes did not open.
        QCOMPARE(r->pendentes(), 0);
        QCOMPARE(pergunta.pendentes(), 0);
        if (!enviada) {
            // The refusal is the last thing the first responder saw, since the confirmation went
            // to the other one.
            QCOMPARE(ultimoTexto(),
                     QString::fromUtf8("O valor máximo para a senha de coação é 65535."));
            QCOMPARE(coacao.count(), 0);
            return;
        }
        QCOMPARE(coacao.count(), 1);
        QCOMPARE(coacao.at(0).at(2).toUInt(), senha.toUInt());
    }

    // The pick dialogs list the store's routes (the column-name row left out) and audio
    // messages; an empty list sends 0.
    void listasDeEscolha()
    {
        // A new store holds no routes, so the list opens empty and can still be confirmed.
        QSignalSpy rota(g->tabela.get(), &tabelaMonitor::trocarRotaVeiculoOperacao);
        QSignalSpy audio(g->tabela.get(), &tabelaMonitor::disparoAudioQzt);
        preencher(QString::fromUtf8("Trocar rota de veículo em operação"), QStringLiteral("&Ok"),
                  [](QWidget *d) { QCOMPARE(d->findChild<QComboBox *>()->count(), 0); });
        g->tabela->cmdTrocarRotaVeiculoOperacao();
        QCOMPARE(rota.count(), 1);
        // With nothing to pick, the request goes out all the same, with 0 as the route.
        QCOMPARE(rota.at(0).at(2).value<uint32_t>(), 0u);

        // The audio command has a permission of its own, bit 0x100000, and without it the command
        // is refused before its list opens.
        g->sessao.conf.setPermComando(TODAS & ~0x100000ull);
        r->responder(RESTRICAO, QStringLiteral("OK"));
        g->tabela->cmdDisparoAudioQzt();
        QCOMPARE(ultimoTexto(), NEGADA);
        QCOMPARE(audio.count(), 0);
    }

    // The gradual block names the plate in its title and shows the position as stored.
    void bloqueioGradual()
    {
        // Gives vehicle 7 a moving position with the ignition off, so the question has to show
        // "12km/h" and "Desligada" and not values left from elsewhere.
        Posicao p;
        p.veioid = 7;
        p.velocidade = 12;
        p.ignicao = 0;
        p.data = QStringLiteral("2024-03-03 14:02:10");
        g->posicao(p);
        QSignalSpy gradual(g->tabela.get(), &tabelaMonitor::bloquearGradual);
        r->responder(QStringLiteral("ABC1234 - Envio de comando"), QStringLiteral("&Sim"));
        g->tabela->cmdBloqueioGradualOn();
        // Although the vehicle moves at 12 km/h with block type 0, the gradual block still asks,
        // where cmdBloqueioOn would refuse a recent position like that.
        QCOMPARE(ultimoTexto(),
                 QString::fromUtf8("Tem certeza que deseja bloquear este veí\u00adculo?\n\n"
                                   "Velocidade: 12km/h\nIgnição: Desligada\n"
                                   "Data da última posição: 2024-03-03 14:02:10"));
        QCOMPARE(gradual.count(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included in this
// same file, after the class, for its slots and signals to be linked.
VELTO_REGISTRAR_TESTE(TesteComandosGrade)
#include "tst_comandosgrade.moc"
