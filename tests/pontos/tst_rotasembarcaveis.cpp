/*
 * Exercises the route register, and the dialog that sends a route to vehicles, through a real
 * client connected to a simulated server. Each test starts with a fresh register, whose requests
 * go out through the client and whose answers come back through the command object; the tests then
 * check the grid, the message boxes and the bytes the server recorded. Lists are laid in over
 * several turns of the event loop, so a test must wait for the load to finish before it reads
 * rows. Replies to message boxes are queued before the action that opens them, since the boxes are
 * modal. The later cases build the sending dialog on its own and connect it to the register where
 * a round trip is needed.
 */
#include "comum/comando.h"
#include "comum/dadosrotas.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmembarquerota.h"
#include "pontos/veiculosrota.h"
#include "principal/frmmain_ligacoes.h"
#include "protocolo/bytes.h"
#include "protocolo/clientesimulado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/contadoralocacoes.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/linhasporturno.h"
#include "suporte/respondedordialogos.h"
#include "suporte/widgetsnaarea.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QValidator>

#include <memory>

namespace {

// Titles by which the queued replies find their box: this one heads the questions, the next one
// most of the notices.
const QString REGISTRO = QString::fromUtf8("Cadastro de Rota Embarcável");
const QString AVISO = QString::fromUtf8("Rota Embarcável");

// Builds the five bytes that open a request: the letter C, then the code and the ticket, each with
// its low byte first. A ticket of 0x0102 is written as 02 01.
QByteArray cabecalho(int codigo, uint16_t ticket)
{
    QByteArray b("C");
    b.append(char(codigo & 0xFF)).append(char(codigo >> 8));
    b.append(char(ticket & 0xFF)).append(char(ticket >> 8));
    return b;
}

} // namespace

// The embeddable-route register and its sending dialog against the simulated server, which
// starts with "Entrega Centro" (id 1, 250 m, reaction 0x13, path drawn) and "Coleta Zona Sul"
// (id 2, 1500 m, reaction 0x01, no path).
class TesteRotasEmbarcaveis : public QObject, private ClienteSimulado
{
    Q_OBJECT

private:
    std::unique_ptr<frmCadRotaEmbarcada> m_registro;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
    // Counts the route lists received, so that a wait can tell a new answer from one that had
    // already come.
    int m_listas = 0;

    QTableView *grade() const
    {
        return m_registro->findChild<QTableView *>("lstwLayoutsCadRotaEmbarcada");
    }
    int linhas() const { return grade()->model()->rowCount(); }
    // Reads straight from the model, so cells in hidden columns and filtered-out rows can be
    // checked as well.
    QVariant celula(int linha, int coluna, int papel = Qt::DisplayRole) const
    {
        return grade()->model()->index(linha, coluna).data(papel);
    }
    // Finds a widget of the register by object name, as a push button unless another type is
    // given. It returns null when the name or the type does not match.
    template <typename T = QPushButton>
    T *filho(const char *nome) const
    {
        return m_registro->findChild<T *>(QLatin1String(nome));
    }

    // The argument desde is a position in the server's packet record. Tests take the record's size
    // before acting and pass it here, which leaves out requests sent earlier, such as those of the
    // opening list.
    QList<QJsonObject> pacotesDe(int codigo, int desde) const
    {
        return pacotesDoCodigo(*m_servidor, codigo, desde);
    }

    static QByteArray bytes(const QJsonObject &pacote)
    {
        return simuladorServidor::bytesDe(pacote);
    }
    static uint16_t ticket(const QJsonObject &pacote)
    {
        return uint16_t(pacote.value(QStringLiteral("ticket")).toInt());
    }

    // Shows the register and waits for its list.
    void exibir()
    {
        // Taken before the request goes out; otherwise an answer to an earlier request could end
        // the wait.
        const int antes = m_listas;
        m_registro->exibir();
        QTRY_VERIFY_WITH_TIMEOUT(m_listas > antes, ESPERA_MS);
        // Laid in over several turns: wait for the last row.
        QTRY_VERIFY(cargaConcluida(m_registro.get()));
    }

    QStringList nomes() const
    {
        QStringList lista;
        for (int i = 0; i < linhas(); ++i)
            lista << celula(i, frmCadRotaEmbarcada::ColRota).toString();
        return lista;
    }

    // Gives the first row with that name, or -1 when there is none. Filtered-out rows count too.
    int linhaDe(const QString &nome) const
    {
        for (int i = 0; i < linhas(); ++i)
            if (celula(i, frmCadRotaEmbarcada::ColRota).toString() == nome)
                return i;
        return -1;
    }

    // Does by hand what a mouse click would: makes the row current, selects it and emits clicked,
    // since setting the selection from code does not raise that signal. A failed QVERIFY here
    // leaves this helper alone, and the calling test runs on.
    void clicar(const QString &nome)
    {
        const int linha = linhaDe(nome);
        QVERIFY(linha >= 0);
        grade()->setCurrentIndex(grade()->model()->index(linha, frmCadRotaEmbarcada::ColRota));
        grade()->selectRow(linha);
        emit grade()->clicked(grade()->model()->index(linha, frmCadRotaEmbarcada::ColRota));
    }

    // Lists the texts of the boxes seen so far in the order they appeared, which lets tests check
    // the sequence of questions and notices.
    QStringList textosVistos() const
    {
        QStringList textos;
        for (const auto &v : m_respondedor->vistos())
            textos << v.texto;
        return textos;
    }

    // Waits for a request to arrive, then for its answer to be handled.
    void esperarPacote(int codigo, int desde)
    {
        // Returns as soon as the server has recorded the request. Tests that depend on the answer
        // go on to wait for its effect, such as the next message box.
        QTRY_VERIFY_WITH_TIMEOUT(!pacotesDe(codigo, desde).isEmpty(), ESPERA_MS);
    }

private slots:
    void init()
    {
        m_conexoes = 0;
        iniciarServidor();
        conectarCliente();
        m_listas = 0;
        // Connected ahead of the register's own handlers, so with direct connections the counter
        // rises just before the register takes the same list. The waits look at the counter
        // between turns of the event loop, when both have run.
        QObject::connect(m_comandos.get(), &comandos::getRotasEmbarcadasOk, m_comandos.get(),
                         [this](QList<DadosRotas> *) { ++m_listas; });
        m_conf->insCliente(1, QStringLiteral("Transportes Lima"), QString(), QString());
        // Of these four vehicles the sending dialog offers only 21 and 22. Vehicle 23 differs from
        // 22 by having 150 in place of 173, and 24 differs from 21 by having 0 in place of 18;
        // either change is enough to keep a vehicle out.
        m_conf->insVeiculo(veiculoDeTeste(21, QStringLiteral("PNQ-1801"), 18, 135));
        m_conf->insVeiculo(
            veiculoDeTeste(22, QStringLiteral("HZL-2201"), 22, 173, 1, QStringLiteral("Sul")));
        m_conf->insVeiculo(veiculoDeTeste(23, QStringLiteral("HZL-2202"), 22, 150));
        m_conf->insVeiculo(veiculoDeTeste(24, QStringLiteral("OUT-0001"), 0, 135));
        m_registro = std::make_unique<frmCadRotaEmbarcada>(nullptr, m_conf.get());
        ligacoes::pedidos(m_registro.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_registro.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        // Takes things down in the reverse order of init: the register works on m_conf and is
        // wired to the client, so it goes before both are closed.
        m_respondedor.reset();
        m_registro.reset();
        encerrarCliente();
        encerrarServidor();
    }

    // How the list fills, as the operator sees it: every route arrives, sorted by name after
    // those shown, over turns of the event loop none of which lays in more than a block of rows
    // (a list at the cap is not whole in the call that brought it), with no widget and no item
    // per cell (nine table items a route held over 100 MiB at the cap); a filter typed before
    // keeps out what it hid, and the window opened again over the full list empties it and puts
    // the operator back on the route they were on.
    void listaChegaEmTurnos_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("reaberta");
        // The cap is read from the client's own constant, so the large rows of this table follow
        // it if it changes.
        const int limite = int(tcpClient::MAX_ELEMENTOS_RESPOSTA);
        QTest::newRow("poucas") << 6 << QString() << false;
        QTest::newRow("no limite") << limite << QString() << false;
        // The filter is in another letter case than the names. It leaves "A rota 000010" to "A
        // rota 000019" visible and hides the rest, the two routes of the server included.
        QTest::newRow("no limite, filtrada") << limite << QStringLiteral("a ROTA 00001") << false;
        QTest::newRow("no limite, reaberta") << limite << QString() << true;
    }

    void listaChegaEmTurnos()
    {
        QFETCH(int, quantidade);
        QFETCH(QString, filtro);
        QFETCH(bool, reaberta);
        exibir();
        const QStringList doServidor{QStringLiteral("Coleta Zona Sul"),
                                     QStringLiteral("Entrega Centro")};
        QCOMPARE(nomes(), doServidor);
        // Typed before the new routes arrive, so the filter has to be applied to rows as they are
        // laid in, not just when its text changes.
        filho<QLineEdit>("edtNome")->setText(filtro);
        QList<DadosRotas> rotas;
        QStringList esperados;
        for (int i = 0; i < quantidade; ++i) {
            DadosRotas r;
            // Ids start at 100 to stay clear of 1 and 2, which the server's own routes use.
            r.idRota = uint32_t(100 + i);
            // Names arrive in falling order while the expected list is built in rising order. With
            // 6 routes the first to arrive is "A rota 000006" and it must end up sixth, so a grid
            // that kept the order of arrival would fail.
            qsnprintf(r.rtenome, sizeof r.rtenome, "A rota %06d", quantidade - i);
            r.rtedisponivel = uint8_t(i % 2);
            rotas.append(r);
            esperados.prepend(QString::fromLatin1(r.rtenome));
        }
        // The new list is added to the two rows already shown rather than replacing them. "A rota"
        // sorts before "Coleta" and "Entrega", so those two close the list.
        esperados += doServidor;

        // Both observers must exist before the list is handed over, or the first block of rows and
        // its allocations would be missed.
        LinhasPorTurno porTurno(grade()->model());
        const ContadorAlocacoes alocacoes;
        m_registro->getRotasEmbarcadasOk(&rotas);
        const bool inteiraNaChamada = linhas() == esperados.size();
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_registro.get()), ESPERA_MS);
        // Read before nomes() and the comparisons below, which allocate strings of their own and
        // would be counted as part of the load.
        const qint64 alocadas = alocacoes.quantas();
        qInfo("%d rotas: %d turnos com linhas, no máximo %d num turno, %lld alocações", quantidade,
              porTurno.turnosComLinhas(), porTurno.maiorTurno(), alocadas);
        QCOMPARE(nomes(), esperados);
        QVERIFY2(porTurno.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(porTurno.maiorTurno())));
        QCOMPARE(widgetsNaArea(grade()), 0);
        // A short list may fit in one block and be whole at once, so spreading over turns and the
        // cost per route are checked for large lists only. The limit is four allocations a route,
        // 4000 for 1000 routes; one item for each of nine cells would go well beyond it.
        if (quantidade >= 1000) {
            QVERIFY(!inteiraNaChamada);
            QVERIFY(porTurno.turnosComLinhas() > 1);
            QVERIFY2(alocadas <= 4 * qint64(quantidade), qPrintable(QString::number(alocadas)));
        }
        // A row is hidden exactly when there is a filter and its name does not contain it,
        // ignoring case. Filtered rows stay in the model, which is why the comparison of names
        // above still expects all of them.
        for (int linha = 0; linha < linhas(); ++linha)
            QCOMPARE(grade()->isRowHidden(linha),
                     !filtro.isEmpty()
                         && !esperados.at(linha).contains(filtro, Qt::CaseInsensitive));
        if (!reaberta)
            return;

        clicar(QStringLiteral("Entrega Centro"));
        const int listasAntes = m_listas;
        // Attached to the model after exibir() has emptied the grid, so it sees the rows of the
        // new list coming in and not the old ones going out.
        LinhasPorTurno porTurnoReaberta;
        m_registro->exibir();
        // The grid is emptied within the call itself, before the server has had a chance to
        // answer.
        QCOMPARE(linhas(), 0);
        porTurnoReaberta.observar(grade()->model());
        QTRY_VERIFY_WITH_TIMEOUT(m_listas > listasAntes, ESPERA_MS);
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_registro.get()), ESPERA_MS);
        QVERIFY2(porTurnoReaberta.maiorTurno() <= CargaEmTurnos::LINHAS_POR_BLOCO,
                 qPrintable(QString::number(porTurnoReaberta.maiorTurno())));
        QCOMPARE(nomes(), doServidor);
        // "Entrega Centro" sorts second, hence row 1. Current cell, selection and name field must
        // agree, because the buttons and the form rely on the route being fully restored.
        QCOMPARE(grade()->currentIndex().row(), 1);
        QCOMPARE(grade()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(filho<QLineEdit>("edtCadNome")->text(), QStringLiteral("Entrega Centro"));
    }

    // The list is asked with id 0 and shown sorted by name; only the map and name columns show.
    void listaOrdenada()
    {
        const int antes = m_servidor->pacotes().size();
        exibir();
        const QList<QJsonObject> pedidos = pacotesDe(Comando::GetRotasEmbarcadas, antes);
        QCOMPARE(pedidos.size(), 1);
        // One field follows the header: number 0, length 4, and the id 0 in four bytes.
        QCOMPARE(bytes(pedidos.at(0)), cabecalho(Comando::GetRotasEmbarcadas, ticket(pedidos.at(0)))
                                           + hexa("01 00 04 00 00 00 00 00"));
        QCOMPARE(linhas(), 2);
        QCOMPARE(celula(0, frmCadRotaEmbarcada::ColRota).toString(),
                 QStringLiteral("Coleta Zona Sul"));
        QCOMPARE(celula(1, frmCadRotaEmbarcada::ColRota).toString(),
                 QStringLiteral("Entrega Centro"));
        // The other columns are hidden but filled, as the two id columns checked below show.
        for (int c = 0; c < frmCadRotaEmbarcada::NumColunas; ++c)
            QCOMPARE(grade()->isColumnHidden(c),
                     c != frmCadRotaEmbarcada::ColMapa && c != frmCadRotaEmbarcada::ColRota);
        // The mark of a route with a path is the cell's picture, not a widget.
        QVERIFY(celula(0, frmCadRotaEmbarcada::ColMapa, Qt::DecorationRole).isNull());
        QCOMPARE(
            celula(1, frmCadRotaEmbarcada::ColMapa, Qt::DecorationRole).value<QPixmap>().toImage(),
            QPixmap(QStringLiteral(":/main/imagens/ativado.png")).toImage());
        QVERIFY(!grade()->indexWidget(grade()->model()->index(1, frmCadRotaEmbarcada::ColMapa)));
        QCOMPARE(celula(1, frmCadRotaEmbarcada::ColGeroid).toString(), QStringLiteral("12"));
        QCOMPARE(celula(1, frmCadRotaEmbarcada::ColClioid).toString(), QStringLiteral("1"));
        // With no route chosen there is nothing to delete, save or send, so the three buttons
        // start disabled.
        QVERIFY(!filho("btnExcluir")->isEnabled());
        QVERIFY(!filho("btnSalvar")->isEnabled());
        QVERIFY(!filho("btnEmbarcar")->isEnabled());
        QVERIFY(filho<QCheckBox>("checkBoxAlerta")->isChecked());
    }

    // Reaction 0x13 ticks Bloqueio, Alerta audivel and Report de Violação; a route without a
    // path cannot be sent.
    void cliqueMostraARota()
    {
        exibir();
        clicar(QStringLiteral("Entrega Centro"));
        // 0x13 is made of the bits 0x10, 0x02 and 0x01, which gives the three ticked boxes. The
        // siren's bit is not among them.
        QVERIFY(filho<QCheckBox>("checkBoxBloqueio")->isChecked());
        QVERIFY(!filho<QCheckBox>("checkBoxSirene")->isChecked());
        QVERIFY(filho<QCheckBox>("checkBoxBuzzer")->isChecked());
        QVERIFY(filho<QCheckBox>("checkBoxAlerta")->isChecked());
        QCOMPARE(filho<QLineEdit>("lineEditTolerancia")->text(), QStringLiteral("250"));
        QCOMPARE(filho<QLineEdit>("edtCadNome")->text(), QStringLiteral("Entrega Centro"));
        QVERIFY(filho("btnEmbarcar")->isEnabled());
        QVERIFY(filho("btnExcluir")->isEnabled());
        QVERIFY(!filho<QLineEdit>("edtCadNome")->isEnabled());
        // Going from one route to the other shows that the click clears what the previous route
        // had set, not just adds ticks.
        clicar(QStringLiteral("Coleta Zona Sul"));
        QVERIFY(!filho("btnEmbarcar")->isEnabled());
        QVERIFY(!filho<QCheckBox>("checkBoxBloqueio")->isChecked());
    }

    void validadores()
    {
        exibir();
        filho("btnAdicionar")->click();
        auto *tolerancia = filho<QLineEdit>("lineEditTolerancia");
        QTest::keyClicks(tolerancia, QStringLiteral("12345"));
        // The fifth digit is dropped, so no value above 9999 can be typed.
        QCOMPARE(tolerancia->text(), QStringLiteral("1234"));
        for (const char *campo : {"edtCadNome", "edtNome"}) {
            const QValidator *validador = filho<QLineEdit>(campo)->validator();
            QVERIFY(validador);
            // An accented letter, a comma and a slash are each Invalid rather than Intermediate,
            // and a line edit refuses a key press that would lead to an Invalid text.
            for (const char *texto : {"Rota \xC3\xA9", "Rota,1", "Rota/1"}) {
                // The validator takes its text and position by non-const reference, so each check
                // needs variables of its own.
                QString t = QString::fromUtf8(texto);
                int posicao = 0;
                QCOMPARE(validador->validate(t, posicao), QValidator::Invalid);
            }
            QString t = QStringLiteral("Rota (1)-A_b!?*.");
            int posicao = 0;
            QCOMPARE(validador->validate(t, posicao), QValidator::Acceptable);
        }
    }

    void consistencia_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<bool>("bloqueio");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem nome") << ""
                                  << "300" << true << "Informe o nome da Rota!";
        QTest::newRow("nome em branco") << "   "
                                        << "300" << true << "Informe o nome da Rota!";
        QTest::newRow("sem tolerancia") << "Norte"
                                        << "" << true << QString::fromUtf8("Informe a Tolerância!");
        // The highest value still refused; the inclusion test below saves a route with 200, the
        // lowest one allowed.
        QTest::newRow("199")
            << "Norte"
            << "199" << true
            << QString::fromUtf8("Valores permitidos para Tolerância entre 200(mts) e 9999(mts)!");
        QTest::newRow("sem reacao")
            << "Norte"
            << "300" << false
            << QString::fromUtf8(
                   "Selecione uma das opções(Bloqueio/Sirene/Alerta audivel/Report de Violação !");
    }

    void consistencia()
    {
        QFETCH(QString, nome);
        QFETCH(QString, tolerancia);
        QFETCH(bool, bloqueio);
        exibir();
        const int antes = m_servidor->pacotes().size();
        filho("btnAdicionar")->click();
        QCOMPARE(filho("btnExcluir")->text(), QStringLiteral("Cancelar"));
        // Setting the text from code skips the field's validator, so blank and out-of-range values
        // reach the checks that run on saving.
        filho<QLineEdit>("edtCadNome")->setText(nome);
        filho<QLineEdit>("lineEditTolerancia")->setText(tolerancia);
        filho<QCheckBox>("checkBoxBloqueio")->setChecked(bloqueio);
        // The alert box is ticked by default and would count as a reaction, so the case without
        // one needs it cleared.
        filho<QCheckBox>("checkBoxAlerta")->setChecked(false);
        // Two replies are needed because the confirmation is asked first and the data is checked
        // after "Sim". The notice then stops the save before anything is sent.
        m_respondedor->responder(REGISTRO, "Sim");
        m_respondedor->responder(AVISO, "OK");
        filho("btnSalvar")->click();
        QCOMPARE(textosVistos().size(), 2);
        QCOMPARE(textosVistos().at(0), QStringLiteral("Confirma os dados?"));
        QTEST(textosVistos().value(1), "mensagem");
        QVERIFY(pacotesDe(Comando::SetRotasEmbarcadas, antes).isEmpty());
    }

    // The new route goes out with id 0 and map flag 0; the question about its path waits for
    // the server's answer and the list that shows it.
    void inclusaoEsperaAResposta()
    {
        exibir();
        const int antes = m_servidor->pacotes().size();
        filho("btnAdicionar")->click();
        // The outer spaces are trimmed and the inner run is reduced to one, so the packet below
        // carries "Rota Norte", 10 bytes (0A 00).
        filho<QLineEdit>("edtCadNome")->setText(QStringLiteral("  Rota   Norte "));
        filho<QLineEdit>("lineEditTolerancia")->setText(QStringLiteral("200"));
        filho<QCheckBox>("checkBoxSirene")->setChecked(true);
        m_respondedor->responder(REGISTRO, "Sim");
        filho("btnSalvar")->click();
        // Checked right after the click, before the event loop has run again: the save has been
        // confirmed, but success must not be announced yet.
        QCOMPARE(textosVistos(), QStringList{"Confirma os dados?"});
        m_respondedor->responder(REGISTRO, QString::fromUtf8("Não"));
        esperarPacote(Comando::SetRotasEmbarcadas, antes);
        const QJsonObject gravar = pacotesDe(Comando::SetRotasEmbarcadas, antes).at(0);
        // Five fields follow the header: id 0, the name, tolerance C8, which is 200, the reaction,
        // and the map flag. Reaction 09 joins 0x08 for the siren ticked above with 0x01 for the
        // alert that is on by default. Both sides are compared as hex text so that a mismatch can
        // be read.
        QCOMPARE(comoHexa(bytes(gravar)),
                 comoHexa(cabecalho(Comando::SetRotasEmbarcadas, ticket(gravar))
                          + hexa("05 00 04 00 00 00 00 00 01 0A 00") + "Rota Norte"
                          + hexa("02 04 00 C8 00 00 00 03 01 00 09 04 01 00 00")));
        QTRY_COMPARE_WITH_TIMEOUT(textosVistos().size(), 2, ESPERA_MS);
        QCOMPARE(textosVistos().at(1),
                 QString::fromUtf8("Inclusão efetuada com sucesso! Deseja cadastrar o trajeto?"));
        QVERIFY(linhaDe(QStringLiteral("Rota Norte")) >= 0);
    }

    // A refused save asks nothing.
    void inclusaoRecusada()
    {
        // From here on the server refuses each save with this text, while other requests, such as
        // the list, are answered as usual.
        QVERIFY(m_servidor->regra(Comando::SetRotasEmbarcadas,
                                  {{"tipo", "recusar"}, {"texto", "Ocupado"}}));
        exibir();
        filho("btnAdicionar")->click();
        filho<QLineEdit>("edtCadNome")->setText(QStringLiteral("Rota Norte"));
        filho<QLineEdit>("lineEditTolerancia")->setText(QStringLiteral("300"));
        m_respondedor->responder(REGISTRO, "Sim");
        const int antes = m_listas;
        QSignalSpy recusado(m_comandos.get(), &comandos::comandoRecusado);
        filho("btnSalvar")->click();
        // The list is loaded again after a refusal too, so its arrival marks the point by which
        // the success question would have been due.
        QTRY_VERIFY_WITH_TIMEOUT(m_listas > antes, ESPERA_MS);
        QCOMPARE(recusado.count(), 1);
        // Gives a question that was left for a later turn the chance to show up before the texts
        // are compared.
        QCoreApplication::processEvents();
        QCOMPARE(textosVistos(), QStringList{"Confirma os dados?"});
    }

    void nomeJaUsado()
    {
        exibir();
        const int antes = m_servidor->pacotes().size();
        filho("btnAdicionar")->click();
        filho<QLineEdit>("edtCadNome")->setText(QStringLiteral("Entrega Centro"));
        filho<QLineEdit>("lineEditTolerancia")->setText(QStringLiteral("300"));
        m_respondedor->responder(REGISTRO, "Sim");
        m_respondedor->responder(QString::fromUtf8("Atenção"), "OK");
        filho("btnSalvar")->click();
        // The name is compared with the routes already loaded, so the duplicate is caught without
        // asking the server. The list must therefore be in place before the save.
        QCOMPARE(textosVistos().value(1), QString::fromUtf8("Nome Entrega Centro já utilizado!"));
        QVERIFY(pacotesDe(Comando::SetRotasEmbarcadas, antes).isEmpty());
    }

    void nomeCortadoNoCampo()
    {
        const QByteArray nome = frmCadRotaEmbarcada::nomeParaEnvio(QString(600, QLatin1Char('A')));
        // The encoded name is cut at 511 bytes, so 600 letters lose 89. The text goes out in
        // Latin-1, where é is the single byte E9.
        QCOMPARE(nome.size(), 511);
        QCOMPARE(frmCadRotaEmbarcada::nomeParaEnvio(QString::fromUtf8("Sé")), QByteArray("S\xE9"));
    }

    void exclusao()
    {
        exibir();
        const int antes = m_servidor->pacotes().size();
        clicar(QStringLiteral("Coleta Zona Sul"));
        // The question comes up at once and the notice after the server's answer. Queuing both
        // replies beforehand means neither box is left open.
        m_respondedor->responder(REGISTRO, "Sim");
        m_respondedor->responder(AVISO, "OK");
        filho("btnExcluir")->click();
        QCOMPARE(textosVistos().value(0),
                 QStringLiteral("Deseja realmente excluir a rota (Coleta Zona Sul) selecionada?"));
        QTRY_COMPARE_WITH_TIMEOUT(textosVistos().size(), 2, ESPERA_MS);
        QCOMPARE(textosVistos().at(1), QString::fromUtf8("Exclusão efetuada com sucesso!"));
        const QList<QJsonObject> excluir = pacotesDe(Comando::DelRotasEmbarcadas, antes);
        QCOMPARE(excluir.size(), 1);
        // The single field carries id 2, the route that was clicked, with its low byte first.
        QCOMPARE(bytes(excluir.at(0)), cabecalho(Comando::DelRotasEmbarcadas, ticket(excluir.at(0)))
                                           + hexa("01 00 04 00 02 00 00 00"));
    }

    // A reload puts the operator back on the route they were on, shown as a click shows it:
    // Excluir asks about that route, not "Selecione uma Rota!".
    void recargaVoltaARota()
    {
        exibir();
        clicar(QStringLiteral("Coleta Zona Sul"));
        // The filter still matches the clicked route, so its row stays visible after the reload;
        // the filter text itself must survive as well.
        filho<QLineEdit>("edtNome")->setText(QStringLiteral("Col"));
        exibir();
        QCOMPARE(filho<QLineEdit>("edtNome")->text(), QStringLiteral("Col"));
        QCOMPARE(filho<QLineEdit>("edtCadNome")->text(), QStringLiteral("Coleta Zona Sul"));
        QVERIFY(filho("btnExcluir")->isEnabled());
        m_respondedor->responder(REGISTRO, QString::fromUtf8("Não"));
        filho("btnExcluir")->click();
        QCOMPARE(textosVistos(),
                 QStringList{"Deseja realmente excluir a rota (Coleta Zona Sul) selecionada?"});
    }

    void duasLinhasSelecionadas()
    {
        exibir();
        // Multiple selection is switched on here because the three actions need exactly one
        // selected route, and this is how two come to be selected.
        grade()->setSelectionMode(QAbstractItemView::MultiSelection);
        grade()->selectRow(0);
        grade()->selectRow(1);
        for (const char *botao : {"btnAbrirMapa", "btnEmbarcar", "btnExcluir"}) {
            // Enabled by hand so that the click reaches the handler, whose own check of the
            // selection is what is being tried.
            filho(botao)->setEnabled(true);
            m_respondedor->responder(AVISO, "OK");
            filho(botao)->click();
        }
        QCOMPARE(textosVistos(), (QStringList{"Selecione uma Rota!", "Selecione uma Rota!",
                                              "Selecione uma Rota!"}));
    }

    void ambientes()
    {
        QCOMPARE(
            frmCadRotaEmbarcada::ambienteDoServidor(QStringLiteral("servidor.rutaplena.com.br")),
            0);
        // The two known names give 0 and 1, and others give 2. The comparison respects letter
        // case, so the first name written in capitals gives 2, as a bare IP address does.
        QCOMPARE(
            frmCadRotaEmbarcada::ambienteDoServidor(QStringLiteral("homologacao.rutaplena.com.br")),
            1);
        QCOMPARE(
            frmCadRotaEmbarcada::ambienteDoServidor(QStringLiteral("SERVIDOR.rutaplena.com.br")),
            2);
        QCOMPARE(frmCadRotaEmbarcada::ambienteDoServidor(QStringLiteral("127.0.0.1")), 2);
    }

    // --- the sending dialog

    // The first list and every filtered one hold only the devices that can take a route.
    void listaDeCompativeis()
    {
        // The id, name, tolerance and reactions are handed over by the caller. The flags begin
        // with blocking and siren, so true and false here must show up as one ticked and one clear
        // box at the end.
        frmEmbarqueRota envio(nullptr, m_conf.get(), 1, QStringLiteral("Entrega Centro"),
                              QStringLiteral("250"), true, false, true, true);
        QTRY_VERIFY(cargaConcluida(&envio));
        auto *lista = envio.findChild<QListWidget *>("lstwVeiculos");
        // Takes the text up to the first space as the plate: "HZL-2201 - Volvo FH - Sul" gives
        // "HZL-2201".
        const auto placas = [lista] {
            QStringList p;
            for (int i = 0; i < lista->count(); ++i)
                p << lista->item(i)->text().section(QLatin1Char(' '), 0, 0);
            return p;
        };
        QCOMPARE(placas(), (QStringList{"HZL-2201", "PNQ-1801"}));
        QCOMPARE(lista->item(0)->text(), QStringLiteral("HZL-2201 - Volvo FH - Sul"));
        QCOMPARE(lista->item(0)->data(Qt::UserRole).toUInt(), 22u);
        // Filtering with all fields empty rebuilds the list and must apply the same compatibility
        // rule as the first load.
        envio.findChild<QToolButton *>("btnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(&envio));
        QCOMPARE(placas(), (QStringList{"HZL-2201", "PNQ-1801"}));
        // The plate is trimmed and matched in part, ignoring case. HZL-2202 fits the text too, yet
        // it stays out because it cannot take a route.
        envio.findChild<QLineEdit *>("ledtPlaca")->setText(QStringLiteral("  hzl "));
        envio.findChild<QToolButton *>("btnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(&envio));
        QCOMPARE(placas(), QStringList{"HZL-2201"});
        // The filters work together, so a plate left in its field would still narrow the next
        // search by client and group.
        envio.findChild<QLineEdit *>("ledtPlaca")->clear();
        envio.findChild<QLineEdit *>("ledtCliente")->setText(QStringLiteral("LIMA"));
        envio.findChild<QLineEdit *>("ledtGrupo")->setText(QStringLiteral("grupo"));
        envio.findChild<QToolButton *>("btnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(&envio));
        QCOMPARE(placas(), QStringList{"PNQ-1801"});
        QVERIFY(envio.findChild<QCheckBox *>("checkBoxBloqueio")->isChecked());
        QVERIFY(!envio.findChild<QCheckBox *>("checkBoxSirene")->isChecked());
        QCOMPARE(envio.findChild<QLineEdit *>("lineEditTolerancia")->text(), QStringLiteral("250"));
    }

    // Embark sends the vehicles in the order chosen; the answer, relayed by the register,
    // gives the buttons back.
    void embarqueNaOrdemEscolhida()
    {
        frmEmbarqueRota envio(nullptr, m_conf.get(), 1, QStringLiteral("Entrega Centro"),
                              QStringLiteral("250"), true, false, true, true);
        QTRY_VERIFY(cargaConcluida(&envio));
        // These two connections close the loop: the dialog asks, the register sends the request,
        // and the register passes the answer back to the dialog.
        QObject::connect(&envio, &frmEmbarqueRota::embarcar, m_registro.get(),
                         &frmCadRotaEmbarcada::embarcarRota);
        QObject::connect(m_registro.get(), &frmCadRotaEmbarcada::embarqueOK, &envio,
                         &frmEmbarqueRota::retornoEmbarque);
        auto *lista = envio.findChild<QListWidget *>("lstwVeiculos");
        auto *escolhidos = envio.findChild<QListWidget *>("lstwVeiculosSelecionados");
        auto *embarcar = envio.findChild<QPushButton *>("btnEmbarcar");
        auto *desembarcar = envio.findChild<QPushButton *>("btnDesembarcar");
        QVERIFY(!embarcar->isEnabled());
        // Choosing takes the item out of the left list, so row 1 is taken first and row 0 keeps
        // its place. This picks vehicle 21 and then 22, the opposite of the order shown.
        for (const int linha : {1, 0}) {
            lista->setCurrentRow(linha);
            envio.findChild<QPushButton *>("btnSelecionar")->click();
        }
        QCOMPARE(envio.getVeiculosSelecionados(), (QList<uint32_t>{21, 22}));
        QCOMPARE(escolhidos->count(), 2);
        QVERIFY(embarcar->isEnabled() && desembarcar->isEnabled());
        const int antes = m_servidor->pacotes().size();
        embarcar->click();
        QCOMPARE(embarcar->text(), QStringLiteral("Enviando..."));
        // Both buttons are locked while the answer is pending, which keeps a second request from
        // going out in the meantime.
        QVERIFY(!embarcar->isEnabled() && !desembarcar->isEnabled());
        m_respondedor->responder(AVISO, "OK");
        QTRY_COMPARE_WITH_TIMEOUT(textosVistos(),
                                  QStringList{"Comando para embarque de rota enviado com sucesso!"},
                                  ESPERA_MS);
        QCOMPARE(embarcar->text(), QStringLiteral("Embarcar"));
        QCOMPARE(desembarcar->text(), QStringLiteral("Desembarcar"));
        QVERIFY(embarcar->isEnabled());
        const QList<QJsonObject> pedidos = pacotesDe(Comando::EmbarcarRota, antes);
        QCOMPARE(pedidos.size(), 1);
        // Field 0 holds route id 1. Field 1 is 0x16, or 22, bytes long: six bytes that open the
        // list, then two entries of eight bytes with the ids 0x15 (21) and 0x16 (22), in the order
        // they were chosen.
        QCOMPARE(comoHexa(bytes(pedidos.at(0))),
                 comoHexa(cabecalho(Comando::EmbarcarRota, ticket(pedidos.at(0)))
                          + hexa("02 00 04 00 01 00 00 00 01 16 00 01 00 02 00 02 00"
                                 " 01 00 04 00 15 00 00 00 01 00 04 00 16 00 00 00")));
    }

    // Choosing a vehicle already chosen drops its item; clearing leaves nothing to send.
    void escolhaRepetidaELimpar()
    {
        frmEmbarqueRota envio(nullptr, m_conf.get(), 1, QStringLiteral("Entrega Centro"),
                              QStringLiteral("250"), true, false, true, true);
        QTRY_VERIFY(cargaConcluida(&envio));
        auto *lista = envio.findChild<QListWidget *>("lstwVeiculos");
        auto *escolhidos = envio.findChild<QListWidget *>("lstwVeiculosSelecionados");
        lista->setCurrentRow(0);
        envio.findChild<QPushButton *>("btnSelecionar")->click();
        // Filtering rebuilds the left list without regard to what is already chosen, so the
        // vehicle picked above appears there again and the count is back to 2.
        envio.findChild<QToolButton *>("btnFiltrar")->click();
        QTRY_VERIFY(cargaConcluida(&envio));
        QCOMPARE(lista->count(), 2);
        lista->setCurrentRow(0);
        envio.findChild<QPushButton *>("btnSelecionar")->click();
        QCOMPARE(lista->count(), 1);
        QCOMPARE(escolhidos->count(), 1);
        QCOMPARE(envio.getVeiculosSelecionados().size(), 1);
        escolhidos->setCurrentRow(0);
        // Returns the vehicle to the left list. With nothing chosen, the send button locks again.
        envio.findChild<QPushButton *>("btnDeselecionar")->click();
        QCOMPARE(lista->count(), 2);
        QVERIFY(!envio.findChild<QPushButton *>("btnEmbarcar")->isEnabled());

        lista->setCurrentRow(0);
        envio.findChild<QPushButton *>("btnSelecionar")->click();
        QVERIFY(envio.findChild<QPushButton *>("btnEmbarcar")->isEnabled());
        QSignalSpy emitido(&envio, &frmEmbarqueRota::embarcar);
        envio.findChild<QToolButton *>("btnLimpar")->click();
        QCOMPARE(escolhidos->count(), 0);
        QVERIFY(!envio.findChild<QPushButton *>("btnEmbarcar")->isEnabled());
        QVERIFY(!envio.findChild<QPushButton *>("btnDesembarcar")->isEnabled());
        // Qt ignores click() on a disabled button, so this shows that after clearing no request
        // can leave through it.
        envio.findChild<QPushButton *>("btnEmbarcar")->click();
        QCOMPARE(emitido.count(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TesteRotasEmbarcaveis)

#include "tst_rotasembarcaveis.moc"
