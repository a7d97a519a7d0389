/*
 * Drives the driver register window through its signals and answer slots, with a seeded store
 * standing where a server would be. For each test, init builds the session, the window and a
 * recorder, which turns the window's request signals into commands of the same session and keeps
 * their tickets. A test then acts on the window, looks up the ticket of the request it caused and
 * calls the matching answer slot with it. The driver editor runs modally inside such calls, so the
 * helper that operates it must exist before the call that opens it. The same holds for the helper
 * that answers message boxes.
 */
#include "motoristas/lojamotoristas.h"

#include "comum/comando.h"
#include "motoristas/fotomotorista.h"
#include "motoristas/frmcadmotorista.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// A single bit (bit 21), so init can grant this view alone and semPermissao can grant everything
// but it with the complement.
constexpr uint64_t VER_MOTORISTAS = 0x200000;

// What the window asked, in order, each under the ticket the connection would have taken.
class Pedidos : public QObject
{
public:
    // Must be built before the window is shown, because showing it already sends requests. The
    // connections use this object as context, so they end with it.
    Pedidos(frmCadMotorista &janela, cliConf &conf)
        : m_conf(conf)
    {
        connect(&janela, &frmCadMotorista::getFiliais, this,
                [this](QObject *s) { anotar("getFiliais", Comando::GetFiliais, {}, s); });
        connect(&janela, &frmCadMotorista::getGrupoMotoristas, this, [this](QObject *s) {
            anotar("getGrupoMotoristas", Comando::GetGrupoMotoristas, {}, s);
        });
        connect(&janela, &frmCadMotorista::getListaMotoristas, this, [this](QObject *s) {
            anotar("getListaMotoristas", Comando::GetListaMotoristas, {}, s);
        });
        connect(&janela, &frmCadMotorista::getMotoristas, this,
                [this](QObject *s) { anotar("getMotoristas", Comando::GetMotoristas, {}, s); });
        connect(&janela, &frmCadMotorista::getDetalheMotorista, this,
                [this](QObject *s, uint32_t id) {
                    anotar("getDetalheMotorista", Comando::GetDetalheMotorista, id, s);
                });
        connect(&janela, &frmCadMotorista::excluirCadastroMotorista, this,
                [this](QObject *s, uint32_t id) {
                    anotar("excluirCadastroMotorista", Comando::ExcluirCadastroMotorista, id, s);
                });
        connect(&janela, &frmCadMotorista::exibirSenhaMotorista, this,
                [this](QObject *s, uint32_t id) {
                    anotar("exibirSenhaMotorista", Comando::ExibirSenhaMotorista, id, s);
                });
        // The handler takes the first 18 arguments of the signal, and Qt drops the rest.
        // Parameters are matched by position: 11 is the branch, 14 the login, 16 the photo size
        // and 17 the photo bytes.
        connect(&janela, &frmCadMotorista::inserirAtualizarMotorista, this,
                [this](QObject *s, uint32_t id, QString, uint8_t, QString, uint8_t, QString,
                       QString, QString, QString, QString, uint32_t filial, uint32_t, uint64_t,
                       uint32_t login, uint32_t, uint32_t tamanho, QByteArray foto) {
                    anotar("inserirAtualizarMotorista", Comando::InserirAtualizarMotorista, id, s);
                    gravados.append({id, filial, login, tamanho, foto});
                });
    }

    // The parts of a save that the tests compare. An id of 0 means a new driver, while an edit
    // carries the existing id.
    struct Gravado
    {
        uint32_t id;
        uint32_t filial;
        uint32_t login;
        uint32_t tamanho;
        QByteArray foto;
    };

    // Parallel to tickets: entry i of both lists describes the same request, so they must grow and
    // be cleared together.
    QStringList nomes;
    QList<uint16_t> tickets;
    // Gets one entry per save, not per request, so its positions don't match those of nomes.
    QList<Gravado> gravados;

    // Searches from the end, so a repeated request gives its newest ticket. The request must have
    // been made since the last limpar: an absent name gives index -1, which is outside what at()
    // accepts.
    uint16_t ultimo(const char *nome) const
    {
        return tickets.at(nomes.lastIndexOf(QLatin1String(nome)));
    }
    // Leaves gravados alone; only the two parallel lists start again.
    void limpar()
    {
        nomes.clear();
        tickets.clear();
    }

private:
    // Registers the request under the requester that the signal carried. The tests rely on this to
    // tell the window's own answers from those to commands registered with another requester.
    void anotar(const char *nome, int codigo, const QVariant &guardado, QObject *solicitante)
    {
        nomes.append(QLatin1String(nome));
        tickets.append(m_conf.novoComando(codigo, guardado, solicitante));
    }

    // Owned by the session, which therefore has to outlive this object.
    cliConf &m_conf;
};

// Returns the row texts in display order. The filter hides rows instead of removing them, so its
// test has to ask for the visible ones only.
QStringList itens(const QListWidget *lista, bool soVisiveis = false)
{
    QStringList saida;
    for (int i = 0; i < lista->count(); ++i)
        if (!soVisiveis || !lista->item(i)->isHidden())
            saida << lista->item(i)->text();
    return saida;
}

// Matches the text as displayed, not as answered: the generic driver would be "*Coringa da Frota".
// A failed QVERIFY returns from this helper only, with the failure recorded for the running test.
void selecionar(frmCadMotorista &janela, const QString &texto)
{
    const auto achados = janela.lstwMotoristas->findItems(texto, Qt::MatchExactly);
    QVERIFY(!achados.isEmpty());
    janela.lstwMotoristas->setCurrentItem(achados.first());
}

// Columns are id, name, a date that puts the driver among the inactive, and "1" for a generic
// driver. The rows are out of name order and one has surplus spaces, which lista expects to be
// sorted and collapsed. Drivers 9 and 11 are not in the seeded store, so what the window lists
// comes from this answer.
const QList<QStringList> LINHAS{
    {"7", "Ana Souza", "", "0"},
    {"9", "  Coringa   da   Frota ", "", "1"},
    {"8", "Bruno Lima", "2024-01-01", "0"},
    {"11", "Beatriz Souza Reis", "", "0"},
};

// The driver register: what it asks, how it lists, and what its buttons send.
class TesteCadastroMotoristas : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;
    // Works on the session's store through a plain pointer, so it must be destroyed before the
    // session.
    std::unique_ptr<frmCadMotorista> m_janela;
    std::unique_ptr<Pedidos> m_pedidos;

    // Opens the window and answers its list.
    void abrirComLista(const QList<QStringList> &linhas = LINHAS)
    {
        // Showing sends the list request whose ticket the next line looks up.
        m_janela->show();
        m_janela->getListaMotoristasOk(linhas, m_pedidos->ultimo("getListaMotoristas"));
        // Laid in over turns of the event loop: read once the last row is in.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        // Forgets the requests made by opening, so a test compares just what its own actions send.
        // Tickets from opening can't be looked up after this.
        m_pedidos->limpar();
    }

    // The detail answer of Ana to the window's last detail request.
    void responderDetalhe(const QPixmap &foto = QPixmap())
    {
        // Needs a click on edit or duplicate first, since that sends the detail request. The
        // editor runs inside this call, which returns once it has closed. The branch is 1, and
        // 4321 is the password that senha expects to see.
        m_janela->getDetalheMotoristaOk(
            m_pedidos->ultimo("getDetalheMotorista"), QStringLiteral("Ana Souza"),
            QStringLiteral("F"), QStringLiteral("2020-01-02"), QStringLiteral("F"), CPF_VALIDO,
            QStringLiteral("D"), QStringLiteral("2030-05-06"), QString(), QString(), 1, 5, 0xabc,
            1234, 4321, foto, false, 1, QString());
    }

private slots:
    void init()
    {
        // The order matters: the window needs the store, and the recorder needs the window.
        // Nothing is shown yet, so a test can still change permissions or the login kind before
        // the window reads them.
        m_sessao = std::make_unique<SessaoComLoja>();
        semearLoja(m_sessao->conf);
        m_sessao->conf.setPermVisualizacao(VER_MOTORISTAS);
        m_janela = std::make_unique<frmCadMotorista>(nullptr, &m_sessao->conf);
        m_pedidos = std::make_unique<Pedidos>(*m_janela, m_sessao->conf);
    }

    void cleanup()
    {
        // Takes everything down in reverse order of creation. Qt Test also calls this after a
        // failed test, so the next one starts from a fresh store.
        m_pedidos.reset();
        m_janela.reset();
        m_sessao.reset();
    }

    void formulario()
    {
        QCOMPARE(m_janela->objectName(), QStringLiteral("dlgCadMotorista"));
        QCOMPARE(m_janela->windowTitle(), QStringLiteral("Cadastro de Motoristas"));
        QVERIFY(m_janela->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(m_janela->lstwMotoristas->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_janela->btnDuplicar->text(), QStringLiteral("Duplicar"));
    }

    void semPermissao()
    {
        // Grants every bit except the one for drivers, so a refusal can come from that bit alone.
        m_sessao->conf.setPermVisualizacao(~VER_MOTORISTAS);
        RespondedorDialogos r;
        // The answer has to be prepared before show(), because the refusal box opens during that
        // call.
        r.responder(QStringLiteral("Restrição de acesso"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(m_pedidos->nomes.isEmpty());
        QVERIFY(!m_janela->isVisible());
    }

    // Opening asks for branches, groups and the list; the window shows with the list.
    void abrir()
    {
        m_janela->show();
        QCOMPARE(m_pedidos->nomes,
                 (QStringList{"getFiliais", "getGrupoMotoristas", "getListaMotoristas"}));
        // Calling show() has only sent the requests so far; the window stays hidden until its own
        // list answer arrives.
        QVERIFY(!m_janela->isVisible());
        QVERIFY(m_janela->rbAtivo->isChecked());
        QVERIFY(m_janela->btnDuplicar->toolTip().isEmpty());

        // Another window's list answer changes nothing.
        m_janela->getListaMotoristasOk(LINHAS, m_sessao->conf.novoComando(316, {}, this));
        QVERIFY(!m_janela->isVisible());

        // An empty list is still a valid answer: it makes the window visible and is followed by
        // the request for the drivers.
        m_janela->getListaMotoristasOk({}, m_pedidos->ultimo("getListaMotoristas"));
        QVERIFY(m_janela->isVisible());
        QCOMPARE(m_janela->lstwMotoristas->count(), 0);
        QCOMPARE(m_pedidos->nomes.last(), QStringLiteral("getMotoristas"));
    }

    void gerenciadora()
    {
        // Set after the window was built but before it is shown, and it still takes effect. With
        // the ordinary login in abrir the tooltip stays empty.
        m_sessao->conf.setLoginGerenciadora(true);
        m_janela->show();
        QVERIFY(m_janela->btnDuplicar->toolTip().startsWith(
            QStringLiteral("Cadastra um motorista com base")));
    }

    // Names trimmed, generic drivers marked, active and inactive apart, sorted.
    void lista()
    {
        abrirComLista();
        // The asterisk is part of the item text, and it sorts ahead of the letters. Bruno Lima is
        // absent because his row has a date.
        QCOMPARE(itens(m_janela->lstwMotoristas),
                 (QStringList{"*Coringa da Frota", "Ana Souza", "Beatriz Souza Reis"}));
        const QListWidgetItem *generico = m_janela->lstwMotoristas->item(0);
        QCOMPARE(generico->toolTip(), QStringLiteral("Motorista Genérico"));
        QCOMPARE(generico->data(Qt::UserRole).toString(), QStringLiteral("9"));
        QVERIFY(m_janela->lstwMotoristas->item(1)->toolTip().isEmpty());

        // Switching asks for the list again. The same four rows are then answered, so it is the
        // window that separates active from inactive: only the dated row 8 remains.
        m_janela->rbInativo->click();
        QCOMPARE(m_pedidos->nomes, QStringList{"getListaMotoristas"});
        QVERIFY(!m_janela->rbAtivo->isChecked());
        m_janela->getListaMotoristasOk(LINHAS, m_pedidos->ultimo("getListaMotoristas"));
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(itens(m_janela->lstwMotoristas), QStringList{"Bruno Lima"});
    }

    // The filter matches the start or the end of the displayed text and ignores case. "souza"
    // finds Ana Souza but not Beatriz Souza Reis, where it is in the middle. "Coringa" finds
    // nothing, because the displayed name starts with the asterisk, while "*cor" does match.
    void filtro_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("visiveis");
        QTest::newRow("vazio") << ""
                               << QStringList{"*Coringa da Frota", "Ana Souza",
                                              "Beatriz Souza Reis"};
        QTest::newRow("sobrenome no fim") << "souza" << QStringList{"Ana Souza"};
        QTest::newRow("início") << "BEA" << QStringList{"Beatriz Souza Reis"};
        QTest::newRow("palavra do genérico") << "Coringa" << QStringList{};
        QTest::newRow("asterisco e palavra") << "*cor" << QStringList{"*Coringa da Frota"};
        QTest::newRow("meio") << "da" << QStringList{};
    }

    void filtro()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, visiveis);
        abrirComLista();
        // QLineEdit reports no change when the same text is set again. Going through "x", which
        // hides every row, makes the empty case a real change that has to bring all the rows back.
        m_janela->ledFiltroNome->setText(QStringLiteral("x"));
        m_janela->ledFiltroNome->setText(filtro);
        QCOMPARE(itens(m_janela->lstwMotoristas, true), visiveis);
    }

    void semSelecao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("editar") << "btnEditar"
                                << "Motorista deve ser informado para edição!";
        QTest::newRow("excluir") << "btnExcluir"
                                 << "Motorista deve ser informado!";
        QTest::newRow("duplicar") << "btnDuplicar"
                                  << "Motorista deve ser informado para duplicar!";
    }

    void semSelecao()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        abrirComLista();
        RespondedorDialogos r;
        r.responder(QStringLiteral("Motorista não selecionado"), QStringLiteral("OK"));
        // The buttons are found by object name, so the names in the data rows must stay equal to
        // those of the form.
        m_janela->findChild<QPushButton *>(botao)->click();
        // value(0) gives a default entry if no box appeared, so the comparison fails instead of
        // reading past the list.
        QCOMPARE(r.vistos().value(0).texto, texto);
        QVERIFY(m_pedidos->nomes.isEmpty());
    }

    // A save sends the driver and the list at once, and the list again on the answer.
    void adicionar()
    {
        abrirComLista();
        // Has to exist before the click below, which doesn't return until the editor has closed.
        // Its zero-interval timer fires inside the modal loop.
        OperadorEditor operador([](frmMotorista &e) {
            preencherValido(e);
            e.btnSalvar->click();
        });
        m_janela->btnAdicionar->click();
        QCOMPARE(operador.execucoes(), 1);
        QCOMPARE(m_pedidos->nomes,
                 (QStringList{"inserirAtualizarMotorista", "getListaMotoristas"}));
        const Pedidos::Gravado g = m_pedidos->gravados.at(0);
        // Id 0 marks a new driver, and without a photo both the size and the bytes go out empty.
        QCOMPARE(g.id, 0u);
        QCOMPARE(g.filial, 1u);
        QCOMPARE(g.login, 555u);
        QCOMPARE(g.tamanho, 0u);
        QVERIFY(g.foto.isEmpty());
        // The window must not keep a finished editor as a child, or one would pile up with each
        // use.
        QVERIFY(m_janela->findChildren<frmMotorista *>().isEmpty());

        m_janela->inserirAtualizarMotoristaOk(1000, m_pedidos->ultimo("inserirAtualizarMotorista"));
        QCOMPARE(m_pedidos->nomes.size(), 3);
        QCOMPARE(m_pedidos->nomes.last(), QStringLiteral("getListaMotoristas"));
        // Another window's save answer asks nothing.
        m_janela->inserirAtualizarMotoristaOk(1000, m_sessao->conf.novoComando(314, 0u, this));
        // That ticket was registered with the test object as requester, so the count stays at
        // three.
        QCOMPARE(m_pedidos->nomes.size(), 3);
    }

    // A generic driver goes out with its fixed values whatever the form showed before.
    void adicionarGenerico()
    {
        m_sessao->conf.setLoginGerenciadora(true);
        abrirComLista();
        OperadorEditor operador([](frmMotorista &e) {
            // Changed before the generic box is ticked, to show that earlier input doesn't reach
            // the fixed values. Name and password are typed afterwards and go out as typed; the
            // login is left alone and goes out as 999999.
            e.cmbPais->setCurrentIndex(2);
            e.chbMotoristaGenerico->click();
            e.ledNome->setText(QStringLiteral("Coringa"));
            e.ledtSenha->setText(QStringLiteral("77"));
            e.ledtConfSenha->setText(QStringLiteral("77"));
            e.btnSalvar->click();
        });
        // The recorder keeps just five values of a save, while this test also checks others,
        // including positions 18 to 20 that its handler doesn't receive. Position 0 is the
        // requester, so the driver's id is at 1.
        QSignalSpy gravado(m_janela.get(), &frmCadMotorista::inserirAtualizarMotorista);
        m_janela->btnAdicionar->click();
        QCOMPARE(operador.execucoes(), 1);
        QCOMPARE(gravado.count(), 1);
        const QVariantList a = gravado.at(0);
        QCOMPARE(a.at(1).value<uint32_t>(), 0u);
        QCOMPARE(a.at(2).toString(), QStringLiteral("Coringa"));
        QCOMPARE(a.at(3).value<uint8_t>(), uint8_t('A'));
        QCOMPARE(a.at(5).value<uint8_t>(), uint8_t('R'));
        QCOMPARE(a.at(6).toString(), QStringLiteral("00"));
        QCOMPARE(a.at(11).value<uint32_t>(), 0u);
        QCOMPARE(a.at(14).value<uint32_t>(), 999999u);
        QCOMPARE(a.at(15).value<uint32_t>(), 77u);
        QCOMPARE(a.at(18).value<uint8_t>(), uint8_t(1));
        QCOMPARE(a.at(19).value<uint32_t>(), 1u);
        QCOMPARE(a.at(20).value<uint32_t>(), 0u);
    }

    void cancelar()
    {
        abrirComLista();
        OperadorEditor operador([](frmMotorista &e) {
            // The form is filled so that it could be saved; the absence of requests is then due to
            // cancelling and not to a refused form.
            preencherValido(e);
            e.btnCancelar->click();
        });
        m_janela->btnAdicionar->click();
        QCOMPARE(operador.execucoes(), 1);
        QVERIFY(m_pedidos->nomes.isEmpty());
    }

    // Editing keeps the id; the photo goes out as JPEG bytes with their size.
    void editar()
    {
        abrirComLista();
        selecionar(*m_janela, QStringLiteral("Ana Souza"));
        m_janela->btnEditar->click();
        // The click only asks for the details. The editor opens when they are answered, so it is
        // enough to set up the operator before responderDetalhe.
        QCOMPARE(m_pedidos->nomes, QStringList{"getDetalheMotorista"});
        QImage imagem(32, 20, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        OperadorEditor operador([](frmMotorista &e) {
            QCOMPARE(e.ledNome->text(), QStringLiteral("Ana Souza"));
            e.btnSalvar->click();
        });
        responderDetalhe(QPixmap::fromImage(imagem));
        QCOMPARE(operador.execucoes(), 1);
        const Pedidos::Gravado g = m_pedidos->gravados.value(0);
        QCOMPARE(g.id, 7u);
        QCOMPARE(g.filial, 1u);
        QCOMPARE(g.tamanho, uint32_t(g.foto.size()));
        // FF D8 are the two bytes every JPEG stream starts with.
        QVERIFY(g.foto.startsWith("\xFF\xD8"));
        QImage lida;
        QVERIFY(lida.loadFromData(g.foto, "JPG"));
        // JPEG is lossy, so the dimensions are compared and not the pixels.
        QCOMPARE(lida.size(), QSize(32, 20));
    }

    // A duplicate is a new driver in the branch chosen in the editor.
    void duplicar()
    {
        abrirComLista();
        selecionar(*m_janela, QStringLiteral("Ana Souza"));
        m_janela->btnDuplicar->click();
        OperadorEditor operador([](frmMotorista &e) {
            // The detail answer says branch 1, yet the duplicate starts at the first entry of the
            // list: the branch is not carried over and has to be chosen.
            QCOMPARE(e.cmbFilial->currentIndex(), 0);
            e.ledtLogin->setText(QStringLiteral("777"));
            // The branch ids are stored in the combo box as strings, so searching for the number 3
            // would be a different key.
            e.cmbFilial->setCurrentIndex(e.cmbFilial->findData(QStringLiteral("3")));
            e.btnSalvar->click();
        });
        responderDetalhe();
        QCOMPARE(operador.execucoes(), 1);
        const Pedidos::Gravado g = m_pedidos->gravados.value(0);
        // The details were those of driver 7, but the save must not carry that id, or it would
        // overwrite the original.
        QCOMPARE(g.id, 0u);
        QCOMPARE(g.filial, 3u);
        QCOMPARE(g.login, 777u);
    }

    // The driver leaves the store when the server accepts the delete, not before.
    void excluir()
    {
        abrirComLista();
        selecionar(*m_janela, QStringLiteral("Ana Souza"));
        RespondedorDialogos r;
        // Button texts include the mnemonic ampersand, and the prepared answer has to match it.
        r.responder(QStringLiteral("Excluir motorista"), QStringLiteral("&Não"));
        m_janela->btnExcluir->click();
        QVERIFY(m_pedidos->nomes.isEmpty());

        r.responder(QStringLiteral("Excluir motorista"), QStringLiteral("&Sim"));
        m_janela->btnExcluir->click();
        // Index 1 is the second confirmation; the refused one stays at index 0.
        QCOMPARE(r.vistos().at(1).texto,
                 QStringLiteral("Tem certeza que deseja excluir este cadastro de motorista?"));
        QCOMPARE(m_pedidos->nomes, (QStringList{"excluirCadastroMotorista", "getListaMotoristas"}));
        QCOMPARE(m_sessao->conf.getNomeMotorista(7), QStringLiteral("Ana Souza"));

        // Acceptances of other commands or requesters leave it; its own removes it.
        const uint16_t ticket = m_pedidos->ultimo("excluirCadastroMotorista");
        // Two near misses: the right ticket with another command, then the right command with
        // another requester's ticket. Removal needs both to fit.
        m_janela->comandoAceito(Comando::GetListaMotoristas, ticket);
        m_janela->comandoAceito(Comando::ExcluirCadastroMotorista,
                                m_sessao->conf.novoComando(205, 7u, this));
        QCOMPARE(m_sessao->conf.getNomeMotorista(7), QStringLiteral("Ana Souza"));
        m_janela->comandoAceito(Comando::ExcluirCadastroMotorista, ticket);
        QCOMPARE(m_sessao->conf.getNomeMotorista(7), QString());
        QCOMPARE(m_sessao->conf.getNomeMotorista(8), QStringLiteral("Bruno Lima"));
    }

    // The password shown is the one of the detail answer, once the server allows it.
    void senha()
    {
        RespondedorDialogos r;
        // No detail answer has arrived yet, so this must open no box. The responder already exists
        // here, and the single box counted at the end proves it.
        m_janela->mostrarSenhaMotorista();
        abrirComLista();
        selecionar(*m_janela, QStringLiteral("Ana Souza"));
        m_janela->btnEditar->click();
        OperadorEditor operador([](frmMotorista &e) {
            // Typing 9 in the editor must not change what is shown later, which is 4321 from the
            // detail answer.
            e.ledtSenha->setText(QStringLiteral("9"));
            e.btnSenhaMotorista->click();
        });
        responderDetalhe();
        QCOMPARE(operador.execucoes(), 1);
        QCOMPARE(m_pedidos->nomes, (QStringList{"getDetalheMotorista", "exibirSenhaMotorista"}));
        // The password button ends the editor's run without saving.
        QVERIFY(m_pedidos->gravados.isEmpty());

        r.responder(QStringLiteral("Mostrar Senha do motorista"), QStringLiteral("OK"));
        m_janela->mostrarSenhaMotorista();
        QCOMPARE(r.vistos().size(), 1);
        QCOMPARE(r.vistos().at(0).texto,
                 QStringLiteral("O motorista Ana Souza possui a senha 4321"));
    }

    // A photo that stays too large at every quality is refused and nothing goes out.
    void fotoGrandeDemais()
    {
        abrirComLista();
        selecionar(*m_janela, QStringLiteral("Ana Souza"));
        m_janela->btnEditar->click();
        // Random noise hardly compresses, which keeps the JPEG large even at low quality. The
        // fixed seed gives the same picture on each run.
        QImage ruido(1600, 1200, QImage::Format_RGB32);
        QRandomGenerator gerador(45);
        for (int y = 0; y < ruido.height(); ++y) {
            // RGB32 uses one 32-bit word per pixel, so a scan line can be written as quint32
            // values. The top byte is set to FF, as the format expects.
            auto *linha = reinterpret_cast<quint32 *>(ruido.scanLine(y));
            for (int x = 0; x < ruido.width(); ++x)
                linha[x] = gerador.generate() | 0xFF000000u;
        }
        OperadorEditor operador([](frmMotorista &e) { e.btnSalvar->click(); });
        RespondedorDialogos r;
        r.responder(QStringLiteral("Tamanho da foto"), QStringLiteral("OK"));
        responderDetalhe(QPixmap::fromImage(ruido));
        QCOMPARE(r.vistos().size(), 1);
        QVERIFY(m_pedidos->gravados.isEmpty());
        // The refusal stops the whole save: the list request that normally goes with it is missing
        // too.
        QCOMPARE(m_pedidos->nomes, QStringList{"getDetalheMotorista"});
    }

    // Too large at the default quality, a photo is written again smaller.
    void fotoRecodificada()
    {
        QImage ruido(320, 200, QImage::Format_RGB32);
        QRandomGenerator gerador(7);
        for (int y = 0; y < ruido.height(); ++y)
            for (int x = 0; x < ruido.width(); ++x)
                ruido.setPixel(x, y, gerador.generate() | 0xFF000000u);
        QByteArray padrao;
        QBuffer buffer(&padrao);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(ruido.save(&buffer, "JPG"));
        QByteArray saida;
        // The limit is one byte below the size at default quality, so the first attempt just fails
        // and a lower quality must be used. If the default gave 90000 bytes, the limit would be
        // 89999.
        QVERIFY(fotoMotorista::codificar(QPixmap::fromImage(ruido), saida, padrao.size() - 1));
        QVERIFY(saida.size() < padrao.size());
        QImage lida;
        QVERIFY(lida.loadFromData(saida, "JPG"));
        QCOMPARE(lida.size(), QSize(320, 200));
        // The output is already known to be smaller than the default encoding, so either side
        // being true means that it fits the real limit.
        QVERIFY(padrao.size() <= fotoMotorista::TAM_MAX_FOTO
                || saida.size() <= fotoMotorista::TAM_MAX_FOTO);

        // No JPEG fits in 10 bytes. The failure must also empty the output, which still holds the
        // previous result.
        QVERIFY(!fotoMotorista::codificar(QPixmap::fromImage(ruido), saida, 10));
        QVERIFY(saida.isEmpty());
        // A missing photo counts as success with empty output, unlike the failure above, which
        // leaves the same empty output but returns false.
        QVERIFY(fotoMotorista::codificar(QPixmap(), saida));
        QVERIFY(saida.isEmpty());
    }
};

} // namespace

// The test class uses Q_OBJECT inside a source file, so the generated moc code has to be included
// below, after the class is complete.
VELTO_REGISTRAR_TESTE(TesteCadastroMotoristas)
#include "tst_cadastromotoristas.moc"
