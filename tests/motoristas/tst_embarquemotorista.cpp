/*
 * Drives the single-vehicle loading window through its named widgets and checks what it shows and
 * which signals it sends. Before each test a new session gets the window's permission and three
 * vehicles, and four of the window's signals are wired to lists of tickets, loads and removals in
 * place of a server. Showing the window sends two requests; the tests answer the second by hand
 * with three drivers, then click buttons and compare the table, the list to load and the recorded
 * signals. Dialogue answers are queued before the click that raises the dialogue.
 */
#include "comum/comando.h"
#include "comum/permissoes.h"
#include "motoristas/frmembarquemotorista.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QString TITULO = QStringLiteral("Embarque de Motoristas");

// One row of a driver answer, where position matters: the name is read back from column 1 and the
// type sits at index 4. Id 2 gives "2" first and "502" in the ninth place.
QStringList motorista(uint32_t id, const QString &nome, const QString &tipo)
{
    return {QString::number(id),
            nome,
            QStringLiteral("B"),
            QStringLiteral("2020-01-01"),
            tipo,
            QString(),
            QStringLiteral("Matriz"),
            QStringLiteral("4"),
            QString::number(500 + id),
            QStringLiteral("0"),
            QString(),
            QString(),
            QString()};
}

dadosVeiculo veiculo(uint32_t id, const QString &placa, uint8_t modelo)
{
    return dadosVeiculo(id, 4, placa, QStringLiteral("Modelo"), QStringLiteral("Cor"), QString(), 0,
                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                        modelo, 0, 0, 0, 0, QStringLiteral("2020-01-01 00:00:00"), 0, false);
}

} // namespace

// The single-vehicle driver loading: drivers move one by one into the list to load, a search
// never offers one already moved, and nothing is sent without a vehicle.
class TesteEmbarqueMotorista : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;
    // Declared after the session because it is given a pointer into it: members are destroyed in
    // reverse order, so the window goes first.
    std::unique_ptr<frmEmbarqueMotorista> m_janela;
    // Tickets in the order the window asked; abrir() takes index 1 as the one for the drivers.
    QList<uint16_t> m_pedidos;
    QList<QPair<uint32_t, QList<uint32_t>>> m_cargas;
    QList<uint32_t> m_remocoes;

    template <typename T>
    T *campo(const char *nome) const
    {
        return m_janela->findChild<T *>(QString::fromLatin1(nome));
    }
    QStringList nomesNaTabela() const
    {
        QStringList n;
        auto *t = campo<QTableWidget>("tbwMotoristas");
        for (int l = 0; l < t->rowCount(); ++l)
            n.append(t->item(l, 1)->text());
        return n;
    }
    void clicar(const char *nome) { campo<QAbstractButton>(nome)->click(); }
    // findItems() looks in every column, so the name must match exactly one cell. On a mismatch
    // QCOMPARE returns from this helper before first() can run on an empty list.
    void adicionar(const QString &nome)
    {
        auto *t = campo<QTableWidget>("tbwMotoristas");
        const auto achados = t->findItems(nome, Qt::MatchExactly);
        QCOMPARE(achados.size(), 1);
        t->setCurrentItem(achados.first());
        clicar("btnAdicionar");
    }

    // Answers the driver request under its own ticket. The filter request at index 0 stays
    // unanswered, so tests start with the types the window already has.
    void abrir()
    {
        m_janela->show();
        QCOMPARE(m_pedidos.size(), 2);
        m_janela->getMotoristasOk(
            m_pedidos.at(1), {motorista(1, QStringLiteral("Ana"), QStringLiteral("Agregado")),
                              motorista(2, QStringLiteral("Bia"), QStringLiteral("Terceiro")),
                              motorista(3, QStringLiteral("Caio"), QStringLiteral("Funcionário"))});
    }

private slots:
    // Qt Test runs this before each test function. The signals are connected before show(), which
    // is when the requests go out.
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        cliConf &conf = m_sessao->conf;
        conf.setPermVisualizacao(PermVisualizacao::JanCadEmbarqueMotorista);
        conf.insVeiculo(veiculo(21, QStringLiteral("AAA-1"), 1));
        conf.insVeiculo(veiculo(22, QStringLiteral("BBB-2"), 13));
        conf.insVeiculo(veiculo(23, QStringLiteral("CCC-3"), 8));
        m_janela = std::make_unique<frmEmbarqueMotorista>(nullptr, &conf);
        m_pedidos.clear();
        m_cargas.clear();
        m_remocoes.clear();
        connect(m_janela.get(), &frmEmbarqueMotorista::getFiltrosMotorista, this,
                [this, &conf](QObject *s) {
                    m_pedidos.append(conf.novoComando(Comando::GetFiltrosMotorista, {}, s));
                });
        connect(m_janela.get(), &frmEmbarqueMotorista::getMotoristas, this,
                [this, &conf](QObject *s) {
                    m_pedidos.append(conf.novoComando(Comando::GetMotoristas, {}, s));
                });
        connect(m_janela.get(), &frmEmbarqueMotorista::associarMotoristasVeiculo, this,
                [this](QObject *, uint32_t v, QList<uint32_t> ids) {
                    m_cargas.append({v, ids});
                });
        connect(m_janela.get(), &frmEmbarqueMotorista::desassociarMotoristasVeiculo, this,
                [this](QObject *, uint32_t v) { m_remocoes.append(v); });
    }

    void cleanup()
    {
        m_janela.reset();
        m_sessao.reset();
    }

    // The permission is taken away after the window is built, so this proves the check happens at
    // show().
    void semPermissaoNadaPede()
    {
        m_sessao->conf.setPermVisualizacao(0);
        RespondedorDialogos r;
        r.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(r.vistos().value(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(m_pedidos.isEmpty());
        QVERIFY(!m_janela->isVisible());
    }

    // The count of 3 is one leading entry plus the plates of models 1 and 8; BBB-2, of model 13,
    // is left out.
    void veiculosDosModelosUmEOito()
    {
        abrir();
        QVERIFY(m_janela->isVisible());
        auto *veiculos = campo<QComboBox>("cbVeiculos");
        QCOMPARE(veiculos->count(), 3);
        QCOMPARE(veiculos->itemText(1), QStringLiteral("AAA-1"));
        QCOMPARE(veiculos->itemText(2), QStringLiteral("CCC-3"));
        QCOMPARE(nomesNaTabela(), (QStringList{"Ana", "Bia", "Caio"}));
    }

    // Clearing the search leaves the list to load alone, so with Bia and Ana moved the table holds
    // just Caio. Clearing the list brings the three back in their first order.
    void listaParaEmbarcarEPesquisa()
    {
        abrir();
        adicionar(QStringLiteral("Bia"));
        QCOMPARE(nomesNaTabela(), (QStringList{"Ana", "Caio"}));
        QCOMPARE(campo<QListWidget>("lswMotoristas")->item(0)->data(Qt::UserRole).toUInt(), 2u);
        // A search never offers a driver already in the list.
        clicar("btnPesquisar");
        QCOMPARE(nomesNaTabela(), (QStringList{"Ana", "Caio"}));
        adicionar(QStringLiteral("Ana"));
        clicar("btnLimpar");
        QCOMPARE(nomesNaTabela(), QStringList{"Caio"});
        clicar("btnLimparLista");
        QCOMPARE(nomesNaTabela(), (QStringList{"Ana", "Bia", "Caio"}));
        QCOMPARE(campo<QListWidget>("lswMotoristas")->count(), 0);
    }

    void tipoDoServidor()
    {
        abrir();
        auto *tipo = campo<QComboBox>("cbTipoMotorista");
        tipo->setCurrentIndex(tipo->findData(QStringLiteral("Funcionário")));
        clicar("btnPesquisar");
        QCOMPARE(nomesNaTabela(), QStringList{"Caio"});
        // Another window's filter answer still refills the types, with the server's words.
        m_janela->getFiltrosMotoristaOk(0, {QStringLiteral("Agregado"), QStringLiteral("Terceiro")},
                                        {QStringLiteral("Senha")});
        // Two types from the server plus the leading entry make 3, so index 2 is "Terceiro", which
        // is Bia's type.
        QCOMPARE(tipo->count(), 3);
        tipo->setCurrentIndex(2);
        clicar("btnLimpar");
        tipo->setCurrentIndex(2);
        clicar("btnPesquisar");
        QCOMPARE(nomesNaTabela(), QStringList{"Bia"});
    }

    void embarcarPerguntaEEnvia()
    {
        abrir();
        {
            // The block ends this responder before the next one is made, so its dialogue does not
            // shift the indexes used below.
            RespondedorDialogos r;
            r.responder(TITULO, QStringLiteral("OK"));
            clicar("btnEmbarcar");
            // The comparison is exact and includes the soft hyphen U+00AD, which is normally
            // invisible on screen.
            QCOMPARE(r.vistos().value(0).texto,
                     QStringLiteral("Selecione pelo menos um motorista e um veí\u00adculo para "
                                    "embarcar!"));
        }
        adicionar(QStringLiteral("Caio"));
        auto *veiculos = campo<QComboBox>("cbVeiculos");
        veiculos->setCurrentIndex(veiculos->findData(23u));
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("&Não"));
        clicar("btnEmbarcar");
        QVERIFY(m_cargas.isEmpty());
        r.responder(TITULO, QStringLiteral("&Sim"));
        clicar("btnEmbarcar");
        // Index 1 is the question answered yes; index 0 was the one answered no, which sent
        // nothing.
        QCOMPARE(
            r.vistos().value(1).texto,
            QStringLiteral("Tem certeza que deseja embarcar o(s) motorista(s) no veí\u00adculo "
                           "placa CCC-3?"));
        QCOMPARE(m_cargas.size(), 1);
        QCOMPARE(m_cargas.first().first, 23u);
        QCOMPARE(m_cargas.first().second, QList<uint32_t>{3});
    }

    // One button, three outcomes: a notice without a vehicle, a refused question that sends
    // nothing, and an accepted one that records vehicle 21 once.
    void desembarcarSemVeiculoRecusaEComVeiculoPergunta()
    {
        abrir();
        RespondedorDialogos r;
        r.responder(TITULO, QStringLiteral("OK"));
        clicar("btnDesembarcar");
        QVERIFY(m_remocoes.isEmpty());
        auto *veiculos = campo<QComboBox>("cbVeiculos");
        veiculos->setCurrentIndex(veiculos->findData(21u));
        r.responder(TITULO, QStringLiteral("&Não"));
        clicar("btnDesembarcar");
        QVERIFY(m_remocoes.isEmpty());
        r.responder(TITULO, QStringLiteral("&Sim"));
        clicar("btnDesembarcar");
        QCOMPARE(m_remocoes, QList<uint32_t>{21});
    }
};

// The class with Q_OBJECT lives in a .cpp, so the .moc include below has to bring in its generated
// code.
VELTO_REGISTRAR_TESTE(TesteEmbarqueMotorista)
#include "tst_embarquemotorista.moc"
