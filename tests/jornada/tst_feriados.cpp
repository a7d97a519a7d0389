/*
 * Tests the holiday list window and its editor from both ends: what their tables show, and which
 * packets the client sends. init stores two tables and three holidays, connects the window to the
 * client, shows it and consumes the two list requests this causes, so the first packet a test
 * reads is its own. Server answers are played by the tests, which call the window's OK methods
 * with a ticket. Message boxes are answered in advance through m_resp, and cleanup requires that
 * no answer is left over.
 */
#include "suporte/executor.h"

#include "comum/comando.h"
#include "jornada/bancadajornada.h"
#include "jornada/frmcadferiados.h"
#include "jornada/frmcadgrupoferiado.h"
#include "suporte/cargaconcluida.h"
#include "suporte/focoantesedepois.h"
#include "suporte/respondedordialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The holiday tables: the list shows the stored tables, the editor checks every holiday, and
// the whole table goes to the server in one request once the editor is accepted.
class TstFeriados : public QObject, private BancadaJornada
{
    Q_OBJECT

    std::unique_ptr<frmCadGrupoFeriado> m_janela;
    std::unique_ptr<RespondedorDialogos> m_resp;

    using Elemento = QMap<uint8_t, QByteArray>;

    // The elements of an array parameter: tag, count length, count, then one block each.
    static QList<Elemento> elementos(const QByteArray &array)
    {
        QList<Elemento> lidos;
        // The count sits in bytes 4 and 5, low byte first, and the first block starts at 6. The
        // casts matter: char may be signed, and a byte from 0x80 up would otherwise spread its
        // sign over the upper bits.
        int pos = 6;
        const int quantidade = uint8_t(array.at(4)) | uint8_t(array.at(5)) << 8;
        for (int e = 0; e < quantidade && pos < array.size(); ++e) {
            // A block opens with its number of parameters. Each of them is an id byte, a two-byte
            // length with the low byte first, and the value, so a date of ten characters moves pos
            // on by 3 + 10 = 13. The lengths are taken as sent, so the array must be complete.
            const int parametros = uint8_t(array.at(pos++));
            Elemento el;
            for (int i = 0; i < parametros; ++i) {
                const uint8_t id = uint8_t(array.at(pos));
                const int tamanho = uint8_t(array.at(pos + 1)) | uint8_t(array.at(pos + 2)) << 8;
                el.insert(id, array.mid(pos + 3, tamanho));
                pos += 3 + tamanho;
            }
            lidos.append(el);
        }
        return lidos;
    }

    static uint32_t numero(const QByteArray &v)
    {
        // The low byte comes first, so the loop starts from the last one: 2C 01 gives 1, then 1 *
        // 256 + 44 = 300. An empty value gives 0.
        uint32_t n = 0;
        for (int i = v.size() - 1; i >= 0; --i)
            n = (n << 8) | uint8_t(v.at(i));
        return n;
    }

    QTableWidget *grupos() { return m_janela->findChild<QTableWidget *>("twGrupos"); }
    static QTableWidget *feriados(QWidget *editor)
    {
        return editor->findChild<QTableWidget *>("twFeriados");
    }
    static void clicar(QWidget *janela, const char *nome)
    {
        QTest::mouseClick(janela->findChild<QPushButton *>(QString::fromLatin1(nome)),
                          Qt::LeftButton);
    }
    static QStringList coluna(QTableWidget *t, int c)
    {
        QStringList textos;
        // A cell that was never set has no item; it counts as empty text, so the list keeps one
        // entry per row.
        for (int l = 0; l < t->rowCount(); ++l)
            textos.append(t->item(l, c) ? t->item(l, c)->text() : QString());
        return textos;
    }

    void selecionar(const QString &nome)
    {
        const auto achados = grupos()->findItems(nome, Qt::MatchExactly);
        // QCOMPARE leaves the function on a mismatch, so first() is not reached with an empty
        // list.
        QCOMPARE(achados.size(), 1);
        grupos()->setCurrentItem(achados.first());
    }

    // The list requests that a showing or a confirmation sends.
    void verificarRecarga()
    {
        // The order is part of the check: the tables are asked for first, then their holidays.
        const QList<Pacote> p = pacotes(2);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p.at(0).codigo, uint16_t(Comando::GetGruposFeriados));
        QCOMPARE(p.at(1).codigo, uint16_t(Comando::GetFeriados));
    }

private slots:
    void init()
    {
        iniciar();
        m_resp = std::make_unique<RespondedorDialogos>();
        // Neither the tables nor the holidays go in sorted, so the order the tests expect cannot
        // come from the order of insertion.
        m_conf->insGrupoFeriado(QStringLiteral("1"), QStringLiteral("Nacionais"));
        m_conf->insGrupoFeriado(QStringLiteral("2"), QStringLiteral("Estaduais"));
        m_conf->insFeriado(QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("Natal"),
                           QStringLiteral("25/12/2025"));
        m_conf->insFeriado(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("Ano Novo"),
                           QStringLiteral("01/01/2025"));
        m_conf->insFeriado(QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("Carnaval"),
                           QStringLiteral("04/03/2025"));
        m_janela = std::make_unique<frmCadGrupoFeriado>(nullptr, m_conf.get());
        auto *c = m_cliente.data();
        // Connected before show(), because showing is what emits the list requests; connected
        // later, verificarRecarga would find no packets.
        connect(m_janela.get(), &frmCadGrupoFeriado::getGruposFeriados, c,
                &tcpClient::getGruposFeriados);
        connect(m_janela.get(), &frmCadGrupoFeriado::getFeriados, c, &tcpClient::getFeriados);
        connect(m_janela.get(), &frmCadGrupoFeriado::insereAtualizaGrupoFeriado, c,
                &tcpClient::insereAtualizaGrupoFeriado);
        m_janela->show();
        verificarRecarga();
        QVERIFY(nadaMais());
        // Any holiday list fills the tables, also one asked for by another window.
        m_janela->getFeriadosOK(m_conf->novoComando(Comando::GetFeriados, QVariant(), this));
        // Laid in over turns of the event loop: read once the last row is in.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

    void cleanup()
    {
        // A leftover answer means that an expected box never came up. The window is destroyed
        // next, before the client it is connected to is closed.
        QCOMPARE(m_resp->pendentes(), 0);
        m_janela.reset();
        m_resp.reset();
        encerrarCliente();
    }

    void listaPorNomeComOId()
    {
        QCOMPARE(grupos()->horizontalHeaderItem(0)->text(), QStringLiteral("Tabela de Feriados"));
        QCOMPARE(coluna(grupos(), 0), (QStringList{"Estaduais", "Nacionais"}));
        QCOMPARE(grupos()->item(1, 0)->data(Qt::UserRole).toInt(), 1);
    }

    void datasNormalizadasEDescricaoCortada()
    {
        frmCadFeriados editor(nullptr, m_conf.get(), 1, QStringLiteral("Nacionais"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Tabela de Feriados - Nacionais"));
        // Laid in over turns of the event loop: read once the last row is in.
        QTRY_VERIFY(cargaConcluida(&editor));
        QTableWidget *t = feriados(&editor);
        // Ordered by the date text as written, day first.
        QCOMPARE(coluna(t, 0), (QStringList{"01/01/2025", "04/03/2025", "25/12/2025"}));
        QCOMPARE(coluna(t, 1), (QStringList{"Ano Novo", "Carnaval", "Natal"}));
        QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), 10);

        // A new row goes to the end with id 0, while the stored holidays carry their own ids in
        // the user role.
        clicar(&editor, "btnAdicionar");
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->item(3, 0)->data(Qt::UserRole).toInt(), 0);
        t->item(3, 0)->setText(QStringLiteral("5/3/2025"));
        QCOMPARE(t->item(3, 0)->text(), QStringLiteral("05/03/2025"));
        // 31 February does not exist, so the cell is emptied instead of moving on to March. The
        // row is left without a date, which the save further down must refuse.
        t->item(3, 0)->setText(QStringLiteral("31/02/2025"));
        QCOMPARE(t->item(3, 0)->text(), QString());

        const QString longa(51, QLatin1Char('x'));
        // The box comes up inside setText, so its answer is queued first. The 51 characters lose
        // the last one, and putting the cut text back must not raise a second box.
        m_resp->responder(QStringLiteral("Coluna Feriado Inválida"), QStringLiteral("OK"));
        t->item(3, 1)->setText(longa);
        QCOMPARE(t->item(3, 1)->text(), longa.left(50));
        QCOMPARE(m_resp->vistos().size(), 1);
        // The expected text has a soft hyphen, U+00AD, after the accented i. It is hardly visible
        // on screen but counts in the comparison.
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("A Coluna Feriado não pode conter mais que 50 caracteres.\r\nOs "
                                "caracteres excedentes serão excluí\u00addos."));

        m_resp->responder(QStringLiteral("Data Inválida"), QStringLiteral("OK"));
        clicar(&editor, "btnSalvar");
        // Row index 3 is reported as holiday 4, along with the description already cut to 50.
        QCOMPARE(m_resp->vistos().value(1).texto,
                 QStringLiteral("A data do feriado 4 - %1 é inválida, corrija a mesma antes de "
                                "continuar.")
                     .arg(longa.left(50)));
        // Result 0 is QDialog::Rejected: the editor was not accepted, and feriados still holds the
        // three stored holidays although the table shows four rows.
        QCOMPARE(editor.result(), 0);
        QCOMPARE(editor.feriados.size(), 3);
    }

    void nomeVazioERecusadoAntesDasLinhas()
    {
        frmCadFeriados editor(nullptr, m_conf.get(), 0, QString());
        QCOMPARE(editor.windowTitle(),
                 QStringLiteral("Tabela de Feriados - Nova Tabela de Feriados"));
        // The added row has no description, yet the first save complains only of the name. Once
        // that is filled in, the second save gets as far as the row; each save stops at its first
        // box.
        clicar(&editor, "btnAdicionar");
        m_resp->responder(QStringLiteral("Nome Inválido"), QStringLiteral("OK"));
        clicar(&editor, "btnSalvar");
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("O Nome da Tabela de Feriados deve ser preenchido."));
        editor.findChild<QLineEdit *>("leNomeGrupo")->setText(QStringLiteral("Nova"));
        m_resp->responder(QStringLiteral("Descrição Inválida"), QStringLiteral("OK"));
        clicar(&editor, "btnSalvar");
        QCOMPARE(m_resp->vistos().size(), 2);
    }

    void edicaoEnviaATabelaInteira()
    {
        selecionar(QStringLiteral("Nacionais"));
        comDialogo<frmCadFeriados>([this] { clicar(m_janela.get(), "btnEditar"); },
                                   [](frmCadFeriados *e) {
                                       QTRY_VERIFY(cargaConcluida(e));
                                       QTableWidget *t = feriados(e);
                                       // In the order of the date text, row 1 is Carnaval. With it
                                       // gone two rows remain, so the added one is at index 2.
                                       t->setCurrentCell(1, 0);
                                       clicar(e, "btnExcluir");
                                       clicar(e, "btnAdicionar");
                                       t->item(2, 0)->setText(QStringLiteral("7/9/2025"));
                                       t->item(2, 1)->setText(QStringLiteral("Independência"));
                                       clicar(e, "btnSalvar");
                                   });
        const Pacote p = pacote();
        QCOMPARE(p.codigo, uint16_t(Comando::InsereAtualizaGrupoFeriado));
        QCOMPARE(p.ids, (QList<uint8_t>{0, 1, 2, 3}));
        // One byte tells the operation: 2 for a change, and in the tests below 1 for a new table
        // and 3 for a deletion. Parameter 1 is the table's id, 2 its name and 3 the array of
        // holidays.
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x02'));
        QCOMPARE(p.U(1), 1u);
        QCOMPARE(p.s(2), QStringLiteral("Nacionais"));
        const QList<Elemento> e = elementos(p.valores.value(3));
        // A removed holiday is simply left out: the array has the remaining rows in table order,
        // ids 11 and 10, then 0 for the added one. Dates travel year first, so 7/9/2025, typed day
        // first, arrives as 2025-09-07.
        QCOMPARE(e.size(), 3);
        QCOMPARE(numero(e.at(0).value(0)), 11u);
        QCOMPARE(e.at(0).value(2), QByteArray("2025-01-01"));
        QCOMPARE(numero(e.at(1).value(0)), 10u);
        QCOMPARE(numero(e.at(2).value(0)), 0u);
        QCOMPARE(QString::fromLatin1(e.at(2).value(1)), QStringLiteral("Independência"));
        QCOMPARE(e.at(2).value(2), QByteArray("2025-09-07"));
        QVERIFY(nadaMais());

        // An answer to someone else's request is no confirmation here.
        m_janela->insereAtualizaGrupoFeriadoOK(
            m_conf->novoComando(Comando::InsereAtualizaGrupoFeriado, 2, this));
        QVERIFY(nadaMais());
        m_resp->responder(QStringLiteral("OK"), QStringLiteral("OK"));
        // The ticket of the window's own request does confirm: the success box appears and both
        // lists are requested anew.
        m_janela->insereAtualizaGrupoFeriadoOK(p.ticket);
        QCOMPARE(m_resp->vistos().value(0).texto,
                 QStringLiteral("Tabela de Feriados \"Salva\" com Sucesso!"));
        verificarRecarga();
    }

    void novaTabelaVaiComIdZero()
    {
        comDialogo<frmCadFeriados>(
            [this] { clicar(m_janela.get(), "btnAdicionar"); },
            [](frmCadFeriados *e) {
                e->findChild<QLineEdit *>("leNomeGrupo")->setText(QStringLiteral("Municipais"));
                clicar(e, "btnSalvar");
            });
        const Pacote p = pacote();
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x01'));
        QCOMPARE(p.U(1), 0u);
        QCOMPARE(p.s(2), QStringLiteral("Municipais"));
        // A table can be created without holidays; the array parameter is still sent, with a count
        // of 0.
        QCOMPARE(elementos(p.valores.value(3)).size(), 0);
    }

    // The tables come in with none current, whether the window took the focus before they came
    // or after: "Excluir" then asks about none. The table given the focus once it held rows made
    // its first one current. A window of its own, answered here, so that the order is the
    // test's.
    void tabelasChegamSemAtual_data() { focoAntesEDepois::casos(); }

    void tabelasChegamSemAtual()
    {
        QFETCH(bool, focoAntes);
        // This window is not connected to the client, so its own requests send no packets. Its
        // rows come from the getFeriadosOK call in the callback.
        frmCadGrupoFeriado janela(nullptr, m_conf.get());
        auto *tabelas = janela.findChild<QTableWidget *>("twGrupos");
        janela.show();
        QVERIFY(focoAntesEDepois::carregar(&janela, tabelas, focoAntes, [this, &janela] {
            janela.getFeriadosOK(m_conf->novoComando(Comando::GetFeriados, QVariant(), this));
        }));
        QCOMPARE(tabelas->rowCount(), 2);
        QCOMPARE(tabelas->currentRow(), -1);
        clicar(&janela, "btnExcluir");
        QVERIFY(m_resp->vistos().isEmpty());
    }

    void cancelarOuSemSelecaoNadaEnvia()
    {
        // Three ways to send nothing: editing and deleting with no current table, and closing the
        // editor of a new table without saving.
        grupos()->setCurrentItem(nullptr);
        clicar(m_janela.get(), "btnEditar");
        clicar(m_janela.get(), "btnExcluir");
        comDialogo<frmCadFeriados>([this] { clicar(m_janela.get(), "btnAdicionar"); },
                                   [](frmCadFeriados *e) { clicar(e, "btnFechar"); });
        QVERIFY(nadaMais());
    }

    void excluirPerguntaEEnviaSoOId()
    {
        selecionar(QStringLiteral("Estaduais"));
        // The button texts include the mnemonic ampersand. Answering no comes first and must leave
        // the client silent, so the packet read later can only belong to the yes.
        m_resp->responder(QStringLiteral("Excluir"), QStringLiteral("&Não"));
        clicar(m_janela.get(), "btnExcluir");
        QVERIFY(nadaMais());
        m_resp->responder(QStringLiteral("Excluir"), QStringLiteral("&Sim"));
        clicar(m_janela.get(), "btnExcluir");
        QCOMPARE(m_resp->vistos().value(1).texto,
                 QStringLiteral("Deseja excluir a Tabela de Feriados \"Estaduais\"?"));
        const Pacote p = pacote();
        // A deletion is operation 3 with the table's id; the name is empty, and bytes 4 and 5 of
        // the array, its count, are zero.
        QCOMPARE(p.valores.value(0), QByteArray(1, '\x03'));
        QCOMPARE(p.U(1), 2u);
        QCOMPARE(p.s(2), QString());
        QCOMPARE(p.valores.value(3), QByteArray::fromHex("010002000000"));
        m_resp->responder(QStringLiteral("OK"), QStringLiteral("OK"));
        m_janela->insereAtualizaGrupoFeriadoOK(p.ticket);
        // Index 2, because the two questions were seen before it. This text too has a soft hyphen
        // after the accented i.
        QCOMPARE(m_resp->vistos().value(2).texto,
                 QStringLiteral("Tabela de Feriados \"Excluí\u00adda\" com Sucesso!"));
        verificarRecarga();
    }
};

VELTO_REGISTRAR_TESTE(TstFeriados)
#include "tst_feriados.moc"
