/*
 * Runs the online area register against a simulated server and checks both ends: what the table
 * shows, and the bytes that the requests put on the wire. For each test, init builds a client, the
 * register and the spoken-guide editor and wires them together, because a reload passes through
 * both windows before it ends. Windows opened by the register itself are handled by event filters
 * on the application, which act when a window is shown and leave the rest to its event loop. The
 * server runs for the whole test case, so counts that must grow are read before the action that
 * raises them.
 */
#include "areas/cadastroareasteste.h"
#include "areas/frmcadareajaembarcada.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadareaonlinewebframe.h"
#include "comum/comando.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/clientesimulado.h"
#include "rotograma/frmrotogramafalado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"
#include "suporte/scriptpagina.h"
#include "widgets/embarqueaguarde.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <QtEndian>

#include <functional>
#include <memory>

namespace {

QString u(const char *texto)
{
    // The accented labels are UTF-8 in the source; read as Latin-1, each accented letter would
    // turn into two characters.
    return QString::fromUtf8(texto);
}

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    // The value is cut to its low 16 bits and written low byte first: 258 gives 02 01.
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    // Low byte first whatever the machine's own order: 150 gives 96 00 00 00.
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

QByteArray real(double v)
{
    QByteArray b(8, 0);
    // A coordinate travels as the eight bytes of its double, so the tests can compare it bit for
    // bit, without a tolerance.
    qToLittleEndian<double>(v, b.data());
    return b;
}

// One parameter as the block writes it: id, 16-bit length, the value.
QByteArray param(int id, const QByteArray &valor)
{
    // For example, param(5, le32(150)) gives 05, then the length 04 00, then 96 00 00 00. An empty
    // value leaves just the id and a zero length.
    return QByteArray(1, char(id)) + le16(valor.size()) + valor;
}

// Closes every map window as soon as it shows, as the operator would, and counts them.
class FechadorMapa : public QObject
{
public:
    // A filter on the application also sees windows the test has no pointer to, such as those the
    // register creates for itself.
    FechadorMapa() { qApp->installEventFilter(this); }
    ~FechadorMapa() override { qApp->removeEventFilter(this); }
    int fechados = 0;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *janela = qobject_cast<frmCadAreaOnlineWebFrame *>(objeto)) {
                ++fechados;
                // The call is queued because Show arrives while the dialog is still opening;
                // rejecting it there would come before exec has started the loop that reject is
                // meant to end.
                QMetaObject::invokeMethod(janela, &QDialog::reject, Qt::QueuedConnection);
            }
        // The event must go on to its window; returning true would swallow it.
        return false;
    }
};

// Holds each map window open while a step runs, then the step closes it.
class MapaSegurado : public QObject
{
public:
    // The step receives the dialog and must close it itself, or the dialog's loop goes on running.
    explicit MapaSegurado(std::function<void(QDialog *)> passo)
        : m_passo(std::move(passo))
    {
        qApp->installEventFilter(this);
    }
    ~MapaSegurado() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The step runs from the event loop once the window is up, and is dropped if the window is
        // destroyed first. Another Show of the same window schedules the step again, so a step
        // must be ready for a second call.
        if (evento->type() == QEvent::Show)
            if (auto *janela = qobject_cast<frmCadAreaOnlineWebFrame *>(objeto))
                QTimer::singleShot(0, janela, [this, janela] { m_passo(janela); });
        return false;
    }

private:
    std::function<void(QDialog *)> m_passo;
};

// Answers the copy dialog with the name it proposes, keeping the proposal.
class NomeadorCopia : public QObject
{
public:
    NomeadorCopia() { qApp->installEventFilter(this); }
    ~NomeadorCopia() override { qApp->removeEventFilter(this); }
    // Stays empty until a copy dialog is shown, so comparing it also proves that the dialog came
    // up.
    QString proposta;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *dialogo = qobject_cast<FrmCadAreaJaEmbarcada *>(objeto)) {
                // The name is read at Show, before the click, so the dialog must have filled the
                // field while it was being built.
                proposta
                    = dialogo->findChild<QLineEdit *>(QStringLiteral("lnNovoNomeDaArea"))->text();
                auto *salvar = dialogo->findChild<QPushButton *>(QStringLiteral("pbSalvar"));
                // Queued so that the save is pressed with the dialog's own loop running, as an
                // operator's click would be.
                QMetaObject::invokeMethod(salvar, &QPushButton::click, Qt::QueuedConnection);
            }
        return false;
    }
};

} // namespace

// The online area register against the simulated server: its reload, copies and imports,
// with the requests checked on the wire.
class TesteAreaOnlineSimulada : public QObject,
                                protected ClienteSimulado,
                                protected CadastroAreasTeste
{
    Q_OBJECT

private:
    // Lives beside the register, because a reload needs both windows, and is freed before the
    // client in cleanup.
    std::unique_ptr<frmRotogramaFalado> m_rotograma;

    QList<QJsonObject> pacotesDe(int codigo) const
    {
        // The result is a copy that does not grow as packets arrive, so a wait has to call this
        // method again on each try, as the QTRY macros do. The packets keep the server's order,
        // which makes last() the newest.
        QList<QJsonObject> achados;
        for (const QJsonObject &p : m_servidor->pacotes())
            if (p.value(QStringLiteral("tipo")).toString() == QLatin1String("C")
                && p.value(QStringLiteral("codigo")).toInt() == codigo)
                achados.append(p);
        return achados;
    }

    QList<int> codigosEnviados() const
    {
        // Keeps the order of the requests across different codes, which pacotesDe cannot show.
        QList<int> codigos;
        for (const QJsonObject &p : m_servidor->pacotes())
            if (p.value(QStringLiteral("tipo")).toString() == QLatin1String("C"))
                codigos.append(p.value(QStringLiteral("codigo")).toInt());
        return codigos;
    }

    QByteArray cabecalho(int codigo, const QJsonObject &pacote) const
    {
        // Five bytes: the letter, the code and the ticket. The ticket is taken from the packet
        // itself, since the client numbers its commands as it runs; the comparison therefore
        // checks its place and not its value.
        return QByteArray("C") + le16(codigo)
               + le16(pacote.value(QStringLiteral("ticket")).toInt());
    }

    // Opens the register and waits for the end of its reload.
    void recarregar()
    {
        // The reload ends with the spoken-guide editor's, whose last request is the links'.
        const int antes = pacotesDe(Comando::GetPontosAreasRotograma).size();
        // The count above must be read before this call. Read afterwards, it could already include
        // the new request, and the wait for one more would run out.
        m_registro->exibir();
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::GetPontosAreasRotograma).size(), antes + 1,
                                  ESPERA_MS);
        // The last request has been sent by now, but its answer may still be on the way; the wait
        // window closes when the reload is over.
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
        // The rows come over turns.
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
    }

private slots:
    void initTestCase()
    {
        // Without a display there is no OpenGL: the browser views draw in software.
        qputenv("QT_QUICK_BACKEND", "software");
        // Started once for all the tests; what changes from one to the next is the client that
        // init connects.
        iniciarServidor();
    }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        // The windows below are built on m_conf and wired to m_cliente and m_comandos, so the
        // client has to be set up first.
        conectarCliente();
        m_registro = std::make_unique<FrmCadAreaOnline>(nullptr, m_conf.get());
        m_rotograma = std::make_unique<frmRotogramaFalado>(nullptr, m_conf.get());
        // The first call carries the register's requests to the client, the second brings the
        // answers back to it.
        ligacoes::pedidos(m_registro.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_registro.get());
        // The register's reload reports back through the spoken-guide editor's own reload.
        ligacoes::pedidos(m_rotograma.get(), m_cliente);
        ligacoes::respostas(m_comandos.get(), m_rotograma.get());
        // These two connections close the circle from register to editor and back. Without them
        // recarregar would wait in vain for the last request or for the wait window to close.
        connect(m_registro.get(), &FrmCadAreaOnline::updateDadosRotograma, m_rotograma.get(),
                &frmRotogramaFalado::updateDadosDeRotograma);
        connect(m_rotograma.get(), &frmRotogramaFalado::atualizaAreasGrupos, m_registro.get(),
                &FrmCadAreaOnline::atualizaAreaGrupos);
        // What the main window does with the accepted saves of an upload.
        FrmCadAreaOnline *registro = m_registro.get();
        cliConf *conf = m_conf.get();
        // The register is the context object, so the connection ends with it and the lambda cannot
        // run on a register that cleanup has freed.
        connect(m_comandos.get(), &comandos::comandoAceito, registro,
                [registro, conf](uint16_t codigo, uint16_t ticket) {
                    // A QZT area save moves the bar just when the command behind its ticket was
                    // asked for by this register; the other two kinds count whoever asked for
                    // them.
                    if (codigo == Comando::InserirAtualizarAreaComDescricao
                        || codigo == Comando::InserirAtualizarAreaCircular
                        || (codigo == Comando::InserirAtualizarAreaQzt
                            && conf->getComando(ticket).solicitante == registro))
                        registro->incrementarProgresso();
                });
    }

    void cleanup()
    {
        // Both windows hold the model's pointer and are wired to the client, so they are destroyed
        // before the client is shut down.
        m_registro.reset();
        m_rotograma.reset();
        encerrarCliente();
    }

    void exibirPedeAsTresListasEmCadeia()
    {
        const int antes = m_servidor->pacotes().size();
        recarregar();
        const QList<int> codigos = codigosEnviados().mid(antes);
        // The order is part of the check: the lists are asked for one after the other, which is
        // also why a refusal in the middle can stop the rest.
        QCOMPARE(codigos.mid(0, 3),
                 (QList<int>{Comando::GetAreasQzt, Comando::GetAreas, Comando::GetAreaCircular}));
        for (int codigo :
             {int(Comando::GetAreasQzt), int(Comando::GetAreas), int(Comando::GetAreaCircular)}) {
            // Four bytes are expected after the header: 01 for the count, 00 for the id and 00 00
            // for the length. Their number is given because a C string would end at the first
            // zero.
            const QJsonObject p = pacotesDe(codigo).last();
            // No parameter: a block of one empty parameter.
            QCOMPARE(simuladorServidor::bytesDe(p),
                     cabecalho(codigo, p) + QByteArray("\x01\x00\x00\x00", 4));
        }
        QStringList cabecalhos;
        for (int c = 0; c < lista()->columnCount(); ++c)
            cabecalhos << lista()->horizontalHeaderItem(c)->text();
        QCOMPARE(cabecalhos, (QStringList{u("Login"), u("Nome da Área"), u("Tipo"), u("Classe"),
                                          u("Regra"), u("Data de Alteração")}));
        QSet<QString> tipos;
        for (int i = 0; i < lista()->rowCount(); ++i)
            tipos.insert(lista()->item(i, 2)->text());
        QCOMPARE(tipos, (QSet<QString>{u("AREA"), u("AREA QZT"), u("CIRCULAR")}));
        // Column 3 is "Classe", the fourth of the headers above.
        QCOMPARE(lista()->horizontalHeader()->sortIndicatorSection(), 3);
        QCOMPARE(lista()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Rows of one class stand together.
        int trocas = 0;
        // Counts the places where neighbouring rows differ in class. Two classes in blocks, as A A
        // B B, give 1; mixed as A B A they give 2 and fail.
        for (int i = 1; i < lista()->rowCount(); ++i)
            trocas += lista()->item(i - 1, 3)->text() != lista()->item(i, 3)->text();
        QVERIFY(trocas <= 1);

        // The operator's own sorting does not survive the next reload.
        lista()->sortByColumn(1, Qt::AscendingOrder);
        recarregar();
        QCOMPARE(lista()->horizontalHeader()->sortIndicatorSection(), 3);
    }

    // A refused list leaves no answer to end the reload: the wait gives up after its time.
    void listaRecusadaFechaEspera()
    {
        // A short limit, so that the test does not have to sit through the register's usual wait.
        m_registro->setTempoLimiteRecarga(300);
        const int circulares = pacotesDe(Comando::GetAreaCircular).size();
        // The refused list is the second of the three, so the first is still answered and the
        // third shows whether the chain went on.
        QVERIFY(
            m_servidor->regra(Comando::GetAreas, {{"tipo", "recusar"}, {"texto", "Sem acesso"}}));
        m_registro->exibir();
        // The wait window must be seen open first; otherwise the later check that it is closed
        // could pass before it had even appeared.
        QTRY_VERIFY(aguarde()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::GetAreas).isEmpty(), false, ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
        // The chain stopped at the refusal.
        QCOMPARE(pacotesDe(Comando::GetAreaCircular).size(), circulares);
    }

    // A double click on "Editar" sends two authentications: the second answer, arriving while
    // the first map editor runs, opens no editor inside it.
    void editarDuasVezesAbreUmMapa()
    {
        // The area goes straight into the model, so the list can be filled without asking the
        // server.
        m_conf->inserirAreaCircular(9, QStringLiteral("Raio"), QStringLiteral("desc"), -23.5,
                                    -46.25, 150.9, QStringLiteral("op"),
                                    QStringLiteral("2024-05-01 10:00:00"), 1, 1);
        // The answer is called by hand, with a ticket that names the register as the one who
        // asked.
        m_registro->getAreaCircularOk(
            m_conf->novoComando(Comando::GetAreaCircular, QVariant(), m_registro.get()));
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
        lista()->selectRow(0);
        QSignalSpy autenticacoes(m_comandos.get(), &comandos::autenticacaoAreaOnlineOk);
        QSet<QDialog *> mapas;
        int abertos = 0;
        MapaSegurado mapa([&](QDialog *janela) {
            // A window may be shown twice (show, then exec): each counts once.
            if (mapas.contains(janela))
                return;
            // Marked before the wait below, which processes events and could let the step for a
            // second Show in.
            mapas.insert(janela);
            ++abertos;
            // Keeps the first editor open while events are processed, so that an answer to the
            // second click has time to arrive in the middle of it.
            QTest::qWait(300);
            janela->reject();
        });
        clicar("btnEditar");
        clicar("btnEditar");
        QTRY_VERIFY_WITH_TIMEOUT(abertos > 0, ESPERA_MS);
        // Gives a second editor time to open late; counting at once could miss it.
        QTest::qWait(500);
        QCOMPARE(abertos, 1);
        // Two clicks must still end in a single accepted authentication.
        QCOMPARE(autenticacoes.count(), 1);
        int restantes = 0;
        // A rejected dialog that is hidden but not destroyed is still a top-level widget, so this
        // also checks that the map window was freed.
        for (QWidget *w : QApplication::topLevelWidgets())
            restantes += qobject_cast<frmCadAreaOnlineWebFrame *>(w) != nullptr;
        QCOMPARE(restantes, 0);
    }

    void copiaCircularTruncaORaio()
    {
        // The radius has a fraction on purpose: 150.9 must leave as 150, cut and not rounded to
        // 151.
        m_conf->inserirAreaCircular(9, QStringLiteral("Raio"), QStringLiteral("desc"), -23.5,
                                    -46.25, 150.9, QStringLiteral("op"),
                                    QStringLiteral("2024-05-01 10:00:00"), 1, 1);
        const uint16_t ticket
            = m_conf->novoComando(Comando::GetAreaCircular, QVariant(), m_registro.get());
        m_registro->getAreaCircularOk(ticket);
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
        QCOMPARE(lista()->rowCount(), 1);
        lista()->selectRow(0);
        // Both filters must exist before the click, because the copy dialog opens and is answered
        // inside it; the proposal is compared right afterwards.
        NomeadorCopia nomeador;
        FechadorMapa fechador;
        clicar("btnCopiar");
        QCOMPARE(nomeador.proposta, QStringLiteral("Raio_1"));
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::InserirAtualizarAreaCircular).size(), 1,
                                  ESPERA_MS);
        const QJsonObject p = pacotesDe(Comando::InserirAtualizarAreaCircular).last();
        // The eight parameters are numbered 0 to 7. The first carries 0 and not the source's 9, so
        // the copy does not go out under the number of the area it came from.
        const QByteArray esperado = cabecalho(Comando::InserirAtualizarAreaCircular, p)
                                    + QByteArray(1, 8) + param(0, le32(0)) + param(1, "Raio_1")
                                    + param(2, "desc") + param(3, real(-23.5))
                                    + param(4, real(-46.25)) + param(5, le32(150))
                                    + param(6, QByteArray(1, 0)) + param(7, le32(1));
        // Compared as spaced hex, so that a failure shows which byte differs.
        QCOMPARE(simuladorServidor::bytesDe(p).toHex(' '), esperado.toHex(' '));
        // The reload finds the copy and opens it on the map.
        QTRY_COMPARE_WITH_TIMEOUT(fechador.fechados, 1, ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
    }

    // The copy of a polygon sends back the source's vertices: asked for again, the copy's
    // vertices are the source's, latitudes as latitudes.
    void copiaPoligonoIdaEVolta()
    {
        recarregar();
        const int linha = linhaDe(QStringLiteral("Aeroporto"));
        QVERIFY(linha >= 0);
        // The area's number is kept as user data on the type column, not in a column of its own.
        const uint32_t origem = lista()->item(linha, 2)->data(Qt::UserRole).toUInt();
        QSignalSpy pontos(m_comandos.get(), &comandos::getPontosAreaOk);
        m_cliente->getPontosArea(m_conf.get(), origem);
        QTRY_COMPARE(pontos.count(), 1);
        const QList<double> latitudes = pontos.at(0).at(2).value<QList<double>>();
        const QList<double> longitudes = pontos.at(0).at(3).value<QList<double>>();
        QVERIFY(latitudes.size() >= 3);
        // The second condition catches swapped lists. With a point near -25, -49, the swapped
        // latitude -49 would still be below -20, but the swapped longitude -25 is not below -40.
        QVERIFY(latitudes.first() < -20 && longitudes.first() < -40);

        // Clears any earlier selection, so the copy acts on this row alone.
        lista()->clearSelection();
        lista()->selectRow(linha);
        NomeadorCopia nomeador;
        FechadorMapa fechador;
        clicar("btnCopiar");
        QCOMPARE(nomeador.proposta, QStringLiteral("Aeroporto_1"));
        QTRY_COMPARE_WITH_TIMEOUT(pacotesDe(Comando::InserirAtualizarAreaComDescricao).size(), 1,
                                  ESPERA_MS);
        QTRY_COMPARE_WITH_TIMEOUT(fechador.fechados, 1, ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
        // The row is looked up by name again after the reload, as rows may have moved; the index
        // found earlier may now belong to another area.
        const int copia = linhaDe(QStringLiteral("Aeroporto_1"));
        QVERIFY(copia >= 0);
        // Emptied so that the count of 1 and the entry at 0 below belong to the copy and not to
        // the source.
        pontos.clear();
        m_cliente->getPontosArea(m_conf.get(),
                                 lista()->item(copia, 2)->data(Qt::UserRole).toUInt());
        QTRY_COMPARE(pontos.count(), 1);
        // Exact equality is meant: the vertices go out and come back as doubles, with no rounding
        // through text.
        QCOMPARE(pontos.at(0).at(2).value<QList<double>>(), latitudes);
        QCOMPARE(pontos.at(0).at(3).value<QList<double>>(), longitudes);
    }

    // The map window opens the page the server serves on the loopback, with the login and key
    // of its answer: the page draws the areas the window hands it, and a polygon drawn and
    // saved on it is the server's, listed by the register once the window closes.
    void mapaNaPaginaDoServidor()
    {
        recarregar();
        const int linha = linhaDe(QStringLiteral("Aeroporto"));
        QVERIFY(linha >= 0);
        const int area = lista()->item(linha, 2)->data(Qt::UserRole).toInt();
        lista()->clearSelection();
        lista()->selectRow(linha);
        // These are filled in by the step and compared after the window closes. A failed check
        // inside the lambda would return from the lambda alone, skip the reject and leave the
        // window open.
        bool vista = false;
        QUrl endereco;
        QString chamadas;
        QVariant desenho;
        QString aviso;
        QString recusa;
        MapaSegurado mapa([&](QDialog *janela) {
            // A window may be shown twice (show, then exec): it is worked once.
            if (vista)
                return;
            // Set before the waits below, since they process events and the step for a second Show
            // may run during them.
            vista = true;
            auto *web = janela->findChild<QWebEngineView *>(QStringLiteral("wvAreasOnline"));
            endereco = web->page()->requestedUrl();
            // The page marks its body when it is ready; the test for the body itself avoids a
            // script error while there is none yet.
            const auto pronta = [web] {
                return resultadoScript(
                           web->page(),
                           QStringLiteral("document.body && document.body.dataset.pronto"))
                           .toString()
                       == QLatin1String("1");
            };
            // A page that does not get ready in time skips the work but is still closed; the texts
            // then stay empty and the comparisons below fail.
            if (QTest::qWaitFor(pronta, ESPERA_MS)) {
                chamadas = chamadasPagina(web->page());
                // Takes the number of polygons and the first label together, to be compared as a
                // list such as 1 and "Aeroporto".
                desenho = resultadoScript(
                    web->page(),
                    QStringLiteral("[document.querySelectorAll('#desenho polygon').length,"
                                   " document.querySelector('#desenho text').textContent]"));
                // Three clicks on the map, a name, and the page's save.
                const auto desenharESalvar = [web](const QString &nome) {
                    // The points are fractions of the drawing's rectangle, so they land inside it
                    // whatever the window's size: 0.2 of a width of 500 is 100 from its left edge.
                    // The name is placed between single quotes in the script, so it must not
                    // contain one.
                    resultadoScript(
                        web->page(),
                        QStringLiteral("var r = document.getElementById('desenho')"
                                       ".getBoundingClientRect();"
                                       "[[0.2, 0.2], [0.4, 0.2], [0.3, 0.4]].forEach(function (f) {"
                                       " document.getElementById('desenho').dispatchEvent("
                                       "  new MouseEvent('click', {bubbles: true,"
                                       "   clientX: r.left + f[0] * r.width,"
                                       "   clientY: r.top + f[1] * r.height})); });"
                                       "document.getElementById('nome').value = '%1';"
                                       "salvar();")
                            .arg(nome));
                };
                // Asks the page again until its notice contains the piece of text. The result of
                // the wait is dropped because the last notice read stays in texto, where the
                // comparison shows it if the time ran out.
                const auto avisoCom = [web](const char *trecho, QString &texto) {
                    (void)QTest::qWaitFor(
                        [&] {
                            texto = resultadoScript(web->page(),
                                                    QStringLiteral("document.getElementById("
                                                                   "'aviso').textContent"))
                                        .toString();
                            return texto.contains(QLatin1String(trecho));
                        },
                        ESPERA_MS);
                };
                desenharESalvar(QStringLiteral("Desenhada"));
                avisoCom("Desenhada", aviso);
                // A name another area has is refused, as the register's own saves are.
                desenharESalvar(QStringLiteral("Aeroporto"));
                // Both saves report in the same element. The earlier notice, "Área salva:
                // Desenhada", does not contain "nome", so this wait cannot stop at it.
                avisoCom("nome", recusa);
            }
            janela->reject();
        });
        clicar("btnEditar");
        // The step runs inside the events this wait processes, so when the wait returns the other
        // values are filled in as well.
        QTRY_VERIFY_WITH_TIMEOUT(!endereco.isEmpty(), ESPERA_MS);
        QCOMPARE(endereco.host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(endereco.path(), QStringLiteral("/mapa"));
        // The area is handed over before the map is started, and the page's record keeps that
        // order.
        QCOMPARE(chamadas, QStringLiteral("add_area(%1)|initMap()").arg(area));
        QCOMPARE(desenho.toList(), (QVariantList{1, QStringLiteral("Aeroporto")}));
        QCOMPARE(aviso, QStringLiteral("Área salva: Desenhada"));
        QCOMPARE(recusa, QStringLiteral("Já existe uma área com esse nome"));
        // The drawn area was saved by the page and not by the register, so it can appear in the
        // list just through the reload that follows the window's closing.
        QTRY_VERIFY_WITH_TIMEOUT(linhaDe(QStringLiteral("Desenhada")) >= 0, ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
        QStringList servidas;
        for (const QJsonObject &pedido : m_servidor->relatos(QStringLiteral("pagina")))
            servidas << QStringLiteral("%1 %2 %3")
                            .arg(pedido.value(QStringLiteral("metodo")).toString(),
                                 pedido.value(QStringLiteral("caminho")).toString())
                            .arg(pedido.value(QStringLiteral("status")).toInt());
        // Looks for each request in whatever order it came. The 409 is HTTP's conflict status,
        // here the answer to the name already taken.
        for (const char *pedido : {"GET /mapa 200", "GET /areas 200", "GET /figura 200",
                                   "POST /areas 200", "POST /areas 409"})
            QVERIFY2(servidas.contains(QLatin1String(pedido)), qPrintable(servidas.join(", ")));
    }

    void importarModeloEnviaTresAreas()
    {
        recarregar();
        QFile modelo(QStringLiteral(":/arquivos/Exemplo_Importacao_Areas_Diversas.txt"));
        QVERIFY(modelo.open(QIODevice::ReadOnly));
        RespondedorDialogos respondedor;
        // The reply must be set up before the import starts, because the question is a dialog that
        // would otherwise hold the test.
        respondedor.responder(u("Áreas Importadas"), u("&Não"));
        m_registro->processarImportacao(modelo.readAll(), QStringLiteral("modelo.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(respondedor.pendentes(), 0, ESPERA_MS);
        QCOMPARE(respondedor.vistos().at(0).texto,
                 u("Deseja exibir todas as áreas no Mapa Online?"));
        QTRY_VERIFY_WITH_TIMEOUT(!aguarde()->isVisible(), ESPERA_MS);
        auto *barra = aguarde()->findChild<QProgressBar *>();
        // The file brings one area of each kind. The bar gets to 3 through the accepted saves
        // counted by the connection made in init, so a kind missing there would leave it short.
        QCOMPARE(barra->maximum(), 3);
        QCOMPARE(barra->value(), 3);

        const QJsonObject cir = pacotesDe(Comando::InserirAtualizarAreaCircular).last();
        // The description is expected in Latin-1, one byte for each accented letter: e7 and e3 for
        // "çã", c1 for "Á". In UTF-8 they would take two bytes each and change the length field
        // too.
        const QByteArray esperadoCir
            = cabecalho(Comando::InserirAtualizarAreaCircular, cir) + QByteArray(1, 8)
              + param(0, le32(0)) + param(1, "CIRAD01")
              + param(2, QByteArray("Descri\xe7\xe3o da \xc1rea Circular de exemplo"))
              + param(3, real(-83.429688)) + param(4, real(-21.289374)) + param(5, le32(90))
              + param(6, QByteArray(1, 0)) + param(7, le32(0));
        QCOMPARE(simuladorServidor::bytesDe(cir).toHex(' '), esperadoCir.toHex(' '));

        const QJsonObject qzt = pacotesDe(Comando::InserirAtualizarAreaQzt).last();
        // Nine parameters, one more than the circular area: two corners fill 3 to 6, latitude
        // before longitude, where the other has a centre and a radius.
        const QByteArray esperadoQzt
            = cabecalho(Comando::InserirAtualizarAreaQzt, qzt) + QByteArray(1, 9)
              + param(0, le32(0)) + param(1, "QZTAD01")
              + param(2, QByteArray("Descri\xe7\xe3o da \xc1rea QZT de exemplo"))
              + param(3, real(-25.379726)) + param(4, real(-49.186273)) + param(5, real(-25.395077))
              + param(6, real(-49.164998)) + param(7, QByteArray(1, 0)) + param(8, le32(0));
        QCOMPARE(simuladorServidor::bytesDe(qzt).toHex(' '), esperadoQzt.toHex(' '));

        // The polygon is checked in pieces: the first two parameters at the start, the last two at
        // the end, and one vertex in between. Inside the vertex, the longitude has its own id 1
        // and length 8 after the latitude's eight bytes, so swapped coordinates would not match.
        const QJsonObject pol = pacotesDe(Comando::InserirAtualizarAreaComDescricao).last();
        const QByteArray bytesPol = simuladorServidor::bytesDe(pol);
        const QByteArray inicioPol = cabecalho(Comando::InserirAtualizarAreaComDescricao, pol)
                                     + QByteArray(1, 6) + param(0, le32(0)) + param(1, "POLAD01");
        QVERIFY(bytesPol.startsWith(inicioPol));
        QVERIFY(bytesPol.endsWith(param(4, QByteArray(1, 0)) + param(5, le32(0))));
        // First vertex, latitude before longitude.
        QVERIFY(
            bytesPol.contains(real(-25.524107) + QByteArray(1, 1) + le16(8) + real(-49.184258)));
    }
};

VELTO_REGISTRAR_TESTE(TesteAreaOnlineSimulada)

#include "tst_areaonlinesimulada.moc"
