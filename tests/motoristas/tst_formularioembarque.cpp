/*
 * Tests the driver-loading window without a server. Each test gets a new session holding two
 * clients and eight vehicles, and a window whose driver request is caught by a lambda that
 * registers a command and keeps its id. The tests then hand the window an answer carrying that id,
 * which is what makes it appear, and work its combos, tables and buttons. The filter rules are
 * also tested directly through the static filtrarMotoristas(), with no window shown.
 */
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/idiomasteste.h"
#include "suporte/respondedordialogos.h"
#include "suporte/textoscortados.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

Q_DECLARE_METATYPE(QDate)

namespace {

using Filtro = frmEmbarqueMultiplosMotoristas::FiltroMotoristas;

// A driver row as the store lists it.
QStringList motorista(uint32_t id, const QString &nome, uint32_t cliente,
                      const QString &admissao = QStringLiteral("2020-01-01"),
                      const QString &carteira = QStringLiteral("B"),
                      const QString &tipo = QStringLiteral("Funcionario"),
                      const QString &inativo = QString())
{
    // The window and its filter read these fields by position, so the order matters: 1 is the
    // name, 2 the licence, 3 the hire date, 4 the type, 6 the branch and 7 the client id. Any text
    // in field 10 marks the driver as inactive and keeps the row out of the list.
    return {QString::number(id),
            nome,
            carteira,
            admissao,
            tipo,
            QString(),
            QStringLiteral("Matriz"),
            QString::number(cliente),
            QString::number(500 + id),
            QStringLiteral("0"),
            inativo,
            QString(),
            QString()};
}

// The model number goes in twice: as text in the model's name, and as the number by which the
// window decides whether to offer the vehicle.
dadosVeiculo veiculo(uint32_t id, uint32_t cliente, const QString &placa, uint8_t modelo)
{
    return dadosVeiculo(id, cliente, placa, QStringLiteral("Modelo %1").arg(modelo),
                        QStringLiteral("Cor"), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                        QString(), QString(), QString(), QString(), modelo, 0, 0, 0, 0,
                        QStringLiteral("2020-01-01 00:00:00"), 0, false);
}

QStringList nomes(const QList<QStringList> &linhas)
{
    // Takes the name from each row, in order; value(1) gives an empty string for a row that is too
    // short.
    QStringList n;
    for (const QStringList &l : linhas)
        n.append(l.value(1));
    return n;
}

} // namespace

// The driver-loading window: what it offers, how it narrows the drivers down, and how the
// client and the plate lead each other.
class TesteFormularioEmbarque : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;
    // Holds a pointer to the session's configuration, so it is declared after the session and is
    // destroyed before it.
    std::unique_ptr<frmEmbarqueMultiplosMotoristas> m_janela;
    // Ids of the driver requests made so far. An answer has to carry one of them for the window to
    // accept it.
    QList<uint16_t> m_pedidos;

    template <typename T>
    T *campo(const char *nome) const
    {
        // Widgets are found by object name, so renaming one in the form breaks these tests at run
        // time, not at compile time.
        return m_janela->findChild<T *>(QString::fromLatin1(nome));
    }
    QStringList coluna(const char *tabela, int c) const
    {
        // A cell without an item becomes an empty string, so the list has one entry per row and
        // also serves to count rows.
        QStringList textos;
        auto *t = campo<QTableWidget>(tabela);
        for (int l = 0; l < t->rowCount(); ++l)
            textos.append(t->item(l, c) ? t->item(l, c)->text() : QString());
        return textos;
    }
    // Chooses an entry as a user would. An invalid QVariant picks entry 0, the one for no choice.
    // activated() is emitted by hand because setCurrentIndex() does not emit it.
    void ativar(const char *combo, const QVariant &dado)
    {
        auto *c = campo<QComboBox>(combo);
        const int i = dado.isValid() ? c->findData(dado) : 0;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    // Opens the window and answers its driver request.
    void abrir()
    {
        // The request leaves during show() itself, so its id is already recorded on the next line.
        // Exactly one is expected, so m_pedidos must be empty before this is called.
        m_janela->show();
        QCOMPARE(m_pedidos.size(), 1);
        // Carla and Davi belong to client 4, Bruno to 5 and Ana to 1. Edu is inactive, so the
        // window lists four of these five.
        m_janela->getMotoristasOk(
            m_pedidos.first(),
            {motorista(1, QStringLiteral("Carla"), 4), motorista(2, QStringLiteral("Bruno"), 5),
             motorista(3, QStringLiteral("Ana"), 1), motorista(4, QStringLiteral("Davi"), 4),
             motorista(5, QStringLiteral("Edu"), 4, QString(), QStringLiteral("B"),
                       QStringLiteral("Agregado"), QStringLiteral("2024-01-01"))});
        // The box of plates is given its vehicles over turns.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
    }

private slots:
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        cliConf &conf = m_sessao->conf;
        conf.setPermVisualizacao(PermVisualizacao::JanCadEmbarqueMotorista);
        conf.insCliente(4, QStringLiteral("Delta"), QString(), QString());
        conf.insCliente(5, QStringLiteral("Épsilon"), QString(), QString());
        // Ids run from 10 to 17 in the order of the models: M01 is 10, M02 is 11, M08 is 12, M13
        // is 13 and so on up to M30, which is 17. M08 alone belongs to client 5; the others belong
        // to client 4.
        uint32_t id = 10;
        for (const uint8_t modelo : {1, 2, 8, 13, 15, 18, 22, 30})
            conf.insVeiculo(veiculo(id++, modelo == 8 ? 5 : 4,
                                    QStringLiteral("M%1").arg(modelo, 2, 10, QLatin1Char('0')),
                                    modelo));
        m_janela = std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, &conf);
        m_pedidos.clear();
        // Stands in for the network client: it registers the command for the requesting window and
        // keeps the id, and the test supplies the answer later.
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::getMotoristas, this,
                [this, &conf](QObject *s) {
                    m_pedidos.append(conf.novoComando(Comando::GetMotoristas, QVariant(), s));
                });
    }

    void cleanup()
    {
        // The window goes first because it still points into the session's configuration.
        m_janela.reset();
        m_sessao.reset();
    }

    void semPermissaoNaoPede()
    {
        // The refusal comes up as a dialog during show(), so its answer has to be set up
        // beforehand. No request may go out and the window must stay hidden.
        m_sessao->conf.setPermVisualizacao(0);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(m_pedidos.isEmpty());
        QVERIFY(!m_janela->isVisible());
    }

    void abreComAResposta()
    {
        m_janela->show();
        QVERIFY(!m_janela->isVisible());
        // Another window's answer is not this one's.
        m_janela->getMotoristasOk(
            m_sessao->conf.novoComando(Comando::GetMotoristas, QVariant(), this),
            {motorista(9, QStringLiteral("Zé"), 4)});
        QVERIFY(!m_janela->isVisible());
        // abrir() calls show() again, which sends a second request. The first one is dropped here
        // so that abrir() counts just its own.
        m_pedidos.clear();
        abrir();
        QVERIFY(m_janela->isVisible());
        // The rows keep the order of the answer, not sorted by name, and Edu is left out as
        // inactive.
        QCOMPARE(coluna("tbwMotoristas", 1), (QStringList{"Carla", "Bruno", "Ana", "Davi"}));
        // The row carries client id 4; the table shows the client's name instead.
        QCOMPARE(coluna("tbwMotoristas", 7).value(0), QStringLiteral("Delta"));
        // With no client chosen, one driver at a time can be selected and no plates are listed.
        QCOMPARE(campo<QTableWidget>("tbwMotoristas")->selectionMode(),
                 QAbstractItemView::SingleSelection);
        QCOMPARE(campo<QTableWidget>("tbwPlaca")->rowCount(), 0);
        // Only the models whose terminals take drivers are offered.
        QStringList placas;
        // Entry 0 is the one for no plate, so the loop starts at 1. Of the eight vehicles, M02 and
        // M30 are left out.
        auto *combo = campo<QComboBox>("cbPlaca");
        for (int i = 1; i < combo->count(); ++i)
            placas.append(combo->itemText(i));
        QCOMPARE(placas, (QStringList{"M01", "M08", "M13", "M15", "M18", "M22"}));
        // One entry for no limit plus the twelve hire-time ranges that the filter numbers 1 to 12.
        QCOMPARE(campo<QComboBox>("cbTempoContratacao")->count(), 13);
    }

    // At the form's size (790 x 422) both tables show eight rows, a long driver name reads
    // whole, and the hire-time caption is in the window's font, as its neighbours are.
    void tabelasComEspaco()
    {
        // The window from init() is replaced by one built while the translation is installed, so
        // that its texts come out in that language. The new window has no connections yet, so the
        // request has to be wired again before show().
        auto traducao = std::make_unique<TraducaoInstalada>(QStringLiteral("pt_BR"));
        QVERIFY(traducao->carregada());
        m_janela = std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, &m_sessao->conf);
        traducao.reset();
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::getMotoristas, this,
                [this](QObject *s) {
                    m_pedidos.append(
                        m_sessao->conf.novoComando(Comando::GetMotoristas, QVariant(), s));
                });
        const QString longo = QString::fromUtf8("Valéria Vasconcelos Magalhães");
        m_janela->resize(790, 422);
        m_janela->show();
        m_janela->getMotoristasOk(m_pedidos.last(), {motorista(1, longo, 4)});
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        for (const char *nome : {"tbwMotoristas", "tbwPlaca"}) {
            const auto *tabela = campo<QTableWidget>(nome);
            // Integer division counts whole rows only: a viewport of 250 pixels with rows of 30
            // gives 8, and the part of a ninth is dropped.
            const int linhas
                = tabela->viewport()->height() / tabela->verticalHeader()->defaultSectionSize();
            QVERIFY2(linhas >= 8, qPrintable(QStringLiteral("%1: %2").arg(nome).arg(linhas)));
        }
        const auto *motoristas = campo<QTableWidget>("tbwMotoristas");
        QVERIFY(motoristas->columnWidth(1) > motoristas->fontMetrics().horizontalAdvance(longo));
        const auto *legenda = campo<QLabel>("label_8");
        // A font size written into the label's rich text would override the window's font.
        QVERIFY2(!legenda->text().contains(QStringLiteral("font-size")),
                 qPrintable(legenda->text()));
        QCOMPARE(campo<QTableWidget>("tbwPlaca")->horizontalHeaderItem(3)->text(),
                 QString::fromUtf8("Relatório"));
    }

    void tabelasInteiras_data() { linhasDeIdioma(); }

    // A client's drivers and vehicles, in each language: every title and cell of both tables
    // reads whole, the window as wide as its tables where the screen has the room.
    void tabelasInteiras()
    {
        QFETCH(QString, idioma);
        auto traducao = std::make_unique<TraducaoInstalada>(idioma);
        QVERIFY(traducao->carregada());
        m_janela = std::make_unique<frmEmbarqueMultiplosMotoristas>(nullptr, &m_sessao->conf);
        connect(m_janela.get(), &frmEmbarqueMultiplosMotoristas::getMotoristas, this,
                [this](QObject *s) {
                    m_pedidos.append(
                        m_sessao->conf.novoComando(Comando::GetMotoristas, QVariant(), s));
                });
        m_janela->show();
        m_janela->getMotoristasOk(
            m_pedidos.last(),
            {motorista(1, QString::fromUtf8("Valéria Vasconcelos Magalhães"), 4),
             motorista(2, QStringLiteral("Bruno"), 4, QStringLiteral("2019-05-02"),
                       QStringLiteral("AE"), QStringLiteral("Agregado"))});
        // The client is chosen while the translation is still installed, so whatever is translated
        // as the tables fill is in the language under test.
        ativar("cbCliente", 4u);
        traducao.reset();
        QVERIFY(QTest::qWaitForWindowExposed(m_janela.get()));
        // Client 4 has seven vehicles; without M02 and M30 five remain.
        QCOMPARE(campo<QTableWidget>("tbwPlaca")->rowCount(), 5);
        // The cut texts are joined into one string, so a failure names them instead of only
        // counting them.
        QTRY_COMPARE(tabelasCortadas(m_janela.get()).join(QStringLiteral("; ")), QString());
    }

    void clienteTrazOsMotoristasDoClienteUm()
    {
        abrir();
        ativar("cbCliente", 4u);
        // Drivers of client 1 are listed along with those of the chosen client: Ana (client 1)
        // joins Carla and Davi (client 4), while Bruno (client 5) drops out.
        QCOMPARE(coluna("tbwMotoristas", 1), (QStringList{"Carla", "Ana", "Davi"}));
        // Choosing a client allows several drivers to be selected at once.
        QCOMPARE(campo<QTableWidget>("tbwMotoristas")->selectionMode(),
                 QAbstractItemView::MultiSelection);
        QCOMPARE(coluna("tbwPlaca", 1), (QStringList{"M01", "M13", "M15", "M18", "M22"}));
        // The combo's data is the vehicle id. Id 13 is the vehicle with plate M13, and choosing it
        // narrows the table to that one row.
        ativar("cbPlaca", 13u);
        QCOMPARE(coluna("tbwPlaca", 1), QStringList{"M13"});
        ativar("cbPlaca", QVariant());
        QCOMPARE(campo<QTableWidget>("tbwPlaca")->rowCount(), 5);
        // Going back to no client restores all four drivers and empties the plate table.
        ativar("cbCliente", QVariant());
        QCOMPARE(coluna("tbwMotoristas", 1).size(), 4);
        QCOMPARE(campo<QTableWidget>("tbwPlaca")->rowCount(), 0);
    }

    void placaSemClienteEscolheOCliente()
    {
        abrir();
        // Vehicle 12 is M08, the one vehicle of client 5, so the client combo has to move to
        // Épsilon by itself.
        ativar("cbPlaca", 12u);
        QCOMPARE(campo<QComboBox>("cbCliente")->currentText(), QStringLiteral("Épsilon"));
        QCOMPARE(coluna("tbwPlaca", 1), QStringList{"M08"});
        // The plate combo returns to its empty entry although the table holds just the chosen
        // plate.
        QCOMPARE(campo<QComboBox>("cbPlaca")->currentIndex(), 0);
        QCOMPARE(coluna("tbwMotoristas", 1), (QStringList{"Bruno", "Ana"}));
    }

    void cliqueNoMotoristaEscolheOCliente()
    {
        abrir();
        auto *t = campo<QTableWidget>("tbwMotoristas");
        // Row 1 of the full list is Bruno, of client 5. visualRect() is in viewport coordinates,
        // so the click goes to the viewport and not to the table.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, 1)).center());
        QCOMPARE(campo<QComboBox>("cbCliente")->currentText(), QStringLiteral("Épsilon"));
        // With a client chosen a click changes nothing.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, 1)).center());
        QCOMPARE(campo<QComboBox>("cbCliente")->currentText(), QStringLiteral("Épsilon"));
    }

    void relatorioDoVeiculo()
    {
        abrir();
        ativar("cbCliente", 4u);
        QSignalSpy relatorios(
            m_janela.get(), &frmEmbarqueMultiplosMotoristas::recuperaRelatorioMotoristasEmbarcados);
        auto *t = campo<QTableWidget>("tbwPlaca");
        // The column is widened before the cell's position is worked out, so that the click lands
        // inside it. Row 1 of client 4's plates is M13, whose id 13 the signal must carry.
        t->setColumnWidth(3, 100);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, 3)).center());
        QCOMPARE(relatorios.size(), 1);
        QCOMPARE(relatorios.first().at(0).toUInt(), 13u);
        // No widget per row.
        QVERIFY(!t->cellWidget(1, 3));
    }

    void pesquisarELimpar()
    {
        abrir();
        // The search trims the text, ignores case and matches any part of the name: "  an "
        // becomes "an", which is found in Ana but not in Carla, Bruno or Davi.
        campo<QLineEdit>("edtNome")->setText(QStringLiteral("  an "));
        QTest::mouseClick(campo<QToolButton>("btnPesquisar"), Qt::LeftButton);
        QCOMPARE(coluna("tbwMotoristas", 1), QStringList{"Ana"});
        QTest::mouseClick(campo<QToolButton>("btnLimpar"), Qt::LeftButton);
        QCOMPARE(coluna("tbwMotoristas", 1).size(), 4);
        QVERIFY(campo<QLineEdit>("edtNome")->text().isEmpty());
    }

    // --- the filters

    void tempoDeContratacao_data()
    {
        QTest::addColumn<QString>("admissao");
        QTest::addColumn<QList<int>>("passam");
        // A fixed last day of a month makes the date arithmetic meet short months: three months
        // before 31 May 2025 is 28 February, as February has no 31st.
        const QDate hoje(2025, 5, 31);
        const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
        // Neighbouring ranges share their limit, so a driver hired exactly three months ago passes
        // both 1 and 2, and one hired exactly five years ago passes both 11 and 12.
        QTest::newRow("exatamente 3 meses") << dia(hoje.addMonths(-3)) << QList<int>{1, 2};
        QTest::newRow("exatamente 5 anos") << dia(hoje.addYears(-5)) << QList<int>{11, 12};
        // A hire date that is empty or cannot be read passes range 12 and no other, while a future
        // date passes none.
        QTest::newRow("vazia") << QString() << QList<int>{12};
        QTest::newRow("malformada") << QStringLiteral("31/01/2020") << QList<int>{12};
        QTest::newRow("futura") << dia(hoje.addDays(1)) << QList<int>{};
        QTest::newRow("hoje") << dia(hoje) << QList<int>{1};
        QTest::newRow("2 anos e meio") << dia(hoje.addMonths(-30)) << QList<int>{9};
    }

    void tempoDeContratacao()
    {
        QFETCH(QString, admissao);
        QFETCH(QList<int>, passam);
        QList<int> aceitos;
        // Runs one driver through each range in turn; a result that is not empty means the range
        // accepted the hire date. The day is passed in, so the outcome does not depend on when the
        // test runs.
        for (int indice = 1; indice <= 12; ++indice) {
            Filtro f;
            f.tempoContratacao = indice;
            if (!frmEmbarqueMultiplosMotoristas::filtrarMotoristas(
                     {motorista(1, QStringLiteral("X"), 4, admissao)}, f, QDate(2025, 5, 31))
                     .isEmpty())
                aceitos.append(indice);
        }
        QCOMPARE(aceitos, passam);
    }

    void filtrosDeTexto()
    {
        const QList<QStringList> linhas{
            motorista(1, QStringLiteral("Ana Lima"), 4, QString(), QStringLiteral("AB")),
            motorista(2, QStringLiteral("Bruno"), 4, QString(), QStringLiteral("A"),
                      QStringLiteral("Terceiro")),
            motorista(3, QStringLiteral("Mariana"), 4, QString(), QStringLiteral(" A "))};
        // The licence is compared whole after trimming: "A" accepts "A" and " A " but not "AB".
        // The hire-time range is left at its default, which does not filter, so the empty hire
        // dates do no harm.
        Filtro carteira;
        carteira.carteira = QStringLiteral("A");
        QCOMPARE(nomes(frmEmbarqueMultiplosMotoristas::filtrarMotoristas(linhas, carteira,
                                                                         QDate::currentDate())),
                 (QStringList{"Bruno", "Mariana"}));
        // Name and branch match on any part, ignoring case, and both must hold. Every row has the
        // branch Matriz, so the name decides: "ANA" is in Ana Lima and in Mariana.
        Filtro nome;
        nome.nome = QStringLiteral("ANA");
        nome.filial = QStringLiteral("matr");
        QCOMPARE(nomes(frmEmbarqueMultiplosMotoristas::filtrarMotoristas(linhas, nome,
                                                                         QDate::currentDate())),
                 (QStringList{"Ana Lima", "Mariana"}));
    }

    // The type is compared by its key, whatever language the combo shows.
    void tipoPelaChaveNaoPeloTexto()
    {
        abrir();
        auto *tipo = campo<QComboBox>("cbTipoMotorista");
        const int funcionario = tipo->findData(QStringLiteral("Funcionario"));
        QVERIFY(funcionario > 0);
        // Changes only the text shown; the entry's data stays "Funcionario". A filter that
        // compared the text would find nobody here. The four listed drivers are all of that type,
        // so all must remain, and "Terceiro" must give none.
        tipo->setItemText(funcionario, QStringLiteral("Employee"));
        tipo->setCurrentIndex(funcionario);
        QTest::mouseClick(campo<QToolButton>("btnPesquisar"), Qt::LeftButton);
        QCOMPARE(coluna("tbwMotoristas", 1).size(), 4);
        tipo->setCurrentIndex(tipo->findData(QStringLiteral("Terceiro")));
        QTest::mouseClick(campo<QToolButton>("btnPesquisar"), Qt::LeftButton);
        QCOMPARE(coluna("tbwMotoristas", 1).size(), 0);
    }
};

// The .moc file is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same file.
VELTO_REGISTRAR_TESTE(TesteFormularioEmbarque)
#include "tst_formularioembarque.moc"
