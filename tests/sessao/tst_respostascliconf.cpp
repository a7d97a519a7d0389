/*
 * Checks that cliConf applies an answer only when its ticket leads back to a matching request. A
 * test records a request with novoComando, receives a ticket and passes it to the answer slot,
 * which works from the code, parameters and requester kept under that ticket. The rule slots share
 * the table casosRegra, which is run with valid parameters, with another request's ticket and with
 * broken parameters. init stores rule 8 linked to vehicle 100, and verificarIntacta compares
 * against exactly that state, so the two must change together. The remaining tests apply the same
 * idea to routes, areas, keyboard messages, inhibited devices and drivers.
 */
#include "comum/comando.h"
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {
// Groups the slots by effect. The value selects the parameters to record and the result
// regraAceita expects.
enum class Tipo { Inserir, Atualizar, Excluir, Associar };

struct CasoRegra
{
    const char *nome;
    // Command code the request is recorded under. One slot can serve several codes, and the result
    // may depend on which one it was.
    int32_t codigo;
    Tipo tipo;
    // Equipment type the rule must have afterwards. It is 0 for Excluir and Associar, where it is
    // not compared.
    uint8_t tpEquipamento;
    // Hides the difference between slots that take a new rule id and slots that take only the
    // ticket, so one test body can call them all.
    std::function<void(cliConf &, uint16_t)> slot;
};

// Insert slots receive the id of the new rule along with the ticket. It is fixed at 20, the id
// regraAceita reads back.
std::function<void(cliConf &, uint16_t)> insercao(void (cliConf::*slot)(uint32_t, uint16_t))
{
    return [slot](cliConf &c, uint16_t ticket) { (c.*slot)(20, ticket); };
}

// For updates, removals and links the rule id travels in the recorded parameters, so the slot
// needs nothing but the ticket.
std::function<void(cliConf &, uint16_t)> resposta(void (cliConf::*slot)(uint16_t))
{
    return [slot](cliConf &c, uint16_t ticket) { (c.*slot)(ticket); };
}

// Every code whose answer reaches each rule slot, as the main window wires them.
const QList<CasoRegra> &casosRegra()
{
    // The list is static because the tests keep references to its elements. The code decides the
    // stored type where a slot is shared: atualizarEventoOk gives type 1 under 19 but type 2 under
    // 149, and inserirEventoDlxOk gives 4 under 275 but 7 under 281.
    static const QList<CasoRegra> casos{
        {"inserirEventoOk 17", 17, Tipo::Inserir, 1, insercao(&cliConf::inserirEventoOk)},
        {"inserirEventoDlxOk 275", 275, Tipo::Inserir, 4, insercao(&cliConf::inserirEventoDlxOk)},
        {"inserirEventoDlxOk 281", 281, Tipo::Inserir, 7, insercao(&cliConf::inserirEventoDlxOk)},
        {"inserirEventoMotosOk 281", 281, Tipo::Inserir, 7,
         insercao(&cliConf::inserirEventoMotosOk)},
        {"inserirEventoQuirandelaOk 324", 324, Tipo::Inserir, 8,
         insercao(&cliConf::inserirEventoQuirandelaOk)},
        {"inserirEventoBramolixLightOk 330", 330, Tipo::Inserir, 9,
         insercao(&cliConf::inserirEventoBramolixLightOk)},
        {"inserirEventoKorvanCaminhoneiroOk 339", 339, Tipo::Inserir, 10,
         insercao(&cliConf::inserirEventoKorvanCaminhoneiroOk)},
        {"atualizarEventoOk 19", 19, Tipo::Atualizar, 1, resposta(&cliConf::atualizarEventoOk)},
        {"atualizarEventoOk 149", 149, Tipo::Atualizar, 2, resposta(&cliConf::atualizarEventoOk)},
        {"atualizarEventoDlxOk 277", 277, Tipo::Atualizar, 4,
         resposta(&cliConf::atualizarEventoDlxOk)},
        {"atualizarEventoDlxOk 283", 283, Tipo::Atualizar, 7,
         resposta(&cliConf::atualizarEventoDlxOk)},
        {"atualizarEventoMotosOk 283", 283, Tipo::Atualizar, 7,
         resposta(&cliConf::atualizarEventoMotosOk)},
        {"atualizarEventoQuirandelaOk 326", 326, Tipo::Atualizar, 8,
         resposta(&cliConf::atualizarEventoQuirandelaOk)},
        {"atualizarEventoBramolixLightOk 332", 332, Tipo::Atualizar, 9,
         resposta(&cliConf::atualizarEventoBramolixLightOk)},
        {"atualizarEventoKorvanCaminhoneiroOk 341", 341, Tipo::Atualizar, 10,
         resposta(&cliConf::atualizarEventoKorvanCaminhoneiroOk)},
        {"excluirEventoOk 18", 18, Tipo::Excluir, 0, resposta(&cliConf::excluirEventoOk)},
        {"excluirEventoDlxOk 276", 276, Tipo::Excluir, 0, resposta(&cliConf::excluirEventoDlxOk)},
        {"excluirEventoDlxOk 340", 340, Tipo::Excluir, 0, resposta(&cliConf::excluirEventoDlxOk)},
        {"associarEventoVeiculoOk 20", 20, Tipo::Associar, 0,
         resposta(&cliConf::associarEventoVeiculoOk)},
        {"associarEventoVeiculoDlxOk 278", 278, Tipo::Associar, 0,
         resposta(&cliConf::associarEventoVeiculoDlxOk)},
        {"associarEventoVeiculoDlxOk 333", 333, Tipo::Associar, 0,
         resposta(&cliConf::associarEventoVeiculoDlxOk)},
        {"associarEventoVeiculoQuirandelaOk 327", 327, Tipo::Associar, 0,
         resposta(&cliConf::associarEventoVeiculoQuirandelaOk)},
    };
    return casos;
}

// The order matters: an insert starts with conditions and actions, while the others start with the
// rule id, here the 8 that init stores.
QVariantList parametrosValidos(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Inserir:
        // The third value must not end up as the login: regraAceita expects "operador", the login
        // of the session.
        return {"12 E 1", "13 S 0", "outro"};
    case Tipo::Atualizar:
        return {8, "12 E 1", "13 S 0"};
    case Tipo::Excluir:
        return {8};
    case Tipo::Associar:
        // Vehicle ids may arrive as a number or as numeric text, so both forms are mixed; they are
        // read back as "101" and "102".
        return {8, 101, "102"};
    }
    return {};
}

// Too few, or not what the slot reads as a number.
QList<QVariantList> parametrosInvalidos(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Inserir:
        // No row with a bad number here, since the leading insert parameters are texts; only
        // missing ones can be wrong.
        return {{}, {"12 E 1"}};
    case Tipo::Atualizar:
        // One value short, an id that is not a number, and a null id. The last two have the right
        // count, so only the conversion of the id can reject them.
        return {{8, "12 E 1"}, {"oito", "12 E 1", "13 S 0"}, {QVariant(), "a", "b"}};
    case Tipo::Excluir:
        return {{}, {"oito"}};
    case Tipo::Associar:
        // The rule id is good and only the vehicle is bad. The whole answer must be dropped, or
        // the existing link to 100 would be lost. A list with the rule id alone is missing here
        // because it is valid, as associacaoSoComARegra shows.
        return {{}, {8, "cento e um"}};
    }
    return {};
}

// Builds one driver row, wrapped in a list so that rows can be joined with +. A complete row has
// 13 texts; a smaller textos cuts from the end, so 12 drops the last one.
QList<QStringList> motorista(const QString &id, int textos = 13)
{
    // The "44" at index 8 is the value that motoristas later reads from the motologin column.
    QStringList linha{id,  "Nome " + id, "B", "2020-01-01", "M",   "T",       "Filial",
                      "3", "44",         "0", "",           "CPF", "123" + id};
    return {linha.mid(0, textos)};
}
} // namespace

class TesteRespostasCliConf : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        cliConf &c = m_sessao->conf;
        c.setLogin(QStringLiteral("operador"));
        // The author "antigo" and type 1 differ from what most updates must leave behind, so a
        // slot that forgets to write either of them is noticed.
        c.insEvento(8, "1 E 1", "2 S 0", "antigo", 1, "UTC");
        c.insEvento_veiculo(8, 100);
    }

    void cleanup() { m_sessao.reset(); }

    void regraAceita_data() { casos(); }

    // Runs each slot with parameters it must accept and checks the stored effect, then the number
    // of reload signals.
    void regraAceita()
    {
        QFETCH(int, caso);
        const CasoRegra &c = casosRegra().at(caso);
        cliConf &conf = m_sessao->conf;
        // Has to exist before the slot runs, as a spy counts only what is emitted after its
        // creation.
        QSignalSpy recarga(&conf, &cliConf::carregaEventos);
        QObject janela;

        // novoComando records the request and returns its ticket, which goes straight into the
        // slot. The requester is a plain QObject standing in for a window.
        c.slot(conf, conf.novoComando(c.codigo, parametrosValidos(c.tipo), &janela));

        switch (c.tipo) {
        case Tipo::Inserir: {
            const dadosEvento e = conf.getEvento(20);
            QCOMPARE(e.getEvento(), QStringLiteral("12 E 1"));
            QCOMPARE(e.getAcao(), QStringLiteral("13 S 0"));
            QCOMPARE(e.getLogin(), QStringLiteral("operador"));
            QCOMPARE(e.getTpEquipamento(), c.tpEquipamento);
            // The request carries no time zone, so this is the one the slot fills in by itself.
            QCOMPARE(e.getTimezone(), QStringLiteral("America/Sao_Paulo"));
            break;
        }
        case Tipo::Atualizar: {
            const dadosEvento e = conf.getEvento(8);
            QCOMPARE(e.getEvento(), QStringLiteral("12 E 1"));
            QCOMPARE(e.getAcao(), QStringLiteral("13 S 0"));
            // Rule 8 starts as type 1, so under code 277, for example, the update has to turn it
            // into type 4.
            QCOMPARE(e.getTpEquipamento(), c.tpEquipamento);
            QCOMPARE(e.getLogin(), QStringLiteral("operador"));
            break;
        }
        case Tipo::Excluir:
            // A removed rule is read back as an empty record with id 0. Its vehicle links are left
            // in place, as the next check fixes.
            QCOMPARE(conf.getEvento(8).getEveoid(), 0u);
            QCOMPARE(conf.getEvento_veiculo(8), QStringList{"100"});
            break;
        case Tipo::Associar:
            // The new list replaces the old one; vehicle 100 is no longer linked.
            QCOMPARE(conf.getEvento_veiculo(8), (QStringList{"101", "102"}));
            break;
        }
        // Inserting, updating and removing ask for one reload of the rules, while changing links
        // asks for none.
        QCOMPARE(recarga.size(), c.tipo == Tipo::Associar ? 0 : 1);
    }

    // After the ticket table wraps, a late answer meets another request under its ticket.
    void regraComTicketDeOutroComando_data() { casos(); }

    void regraComTicketDeOutroComando()
    {
        QFETCH(int, caso);
        const CasoRegra &c = casosRegra().at(caso);
        QSignalSpy recarga(&m_sessao->conf, &cliConf::carregaEventos);
        QObject janela;
        // The parameters are valid for the slot, so only the command code under the ticket can
        // make it refuse.
        c.slot(m_sessao->conf, m_sessao->conf.novoComando(Comando::GetGrupoComando,
                                                          parametrosValidos(c.tipo), &janela));
        // A ticket this test never obtained from novoComando; the slot must do nothing with it
        // either.
        c.slot(m_sessao->conf, 4000);
        verificarIntacta();
        QCOMPARE(recarga.size(), 0);
    }

    // A KRV410 rule's update comes back through the generic slot; it must stay a KRV410 rule,
    // listed where the KRV410 editor looks and not in the generic editor's list.
    void atualizacaoKrv410FicaNaSuaLinha()
    {
        cliConf &conf = m_sessao->conf;
        conf.insEvento(55, "c1", "a1", "operador", 2, "UTC");
        QObject janela;
        // The slot is the same one that answers code 19, so code 149 is what tells it to keep type
        // 2.
        conf.atualizarEventoOk(conf.novoComando(149, QVariantList{55, "c2", "a2"}, &janela));
        // Collects the rule ids listed for one type. value(0) yields an empty text for an empty
        // row, where at(0) would be out of range.
        const auto ids = [&conf](int tipo) {
            QStringList lista;
            for (const QStringList &linha : conf.getEventos(tipo))
                lista.append(linha.value(0));
            return lista;
        };
        QVERIFY(ids(2).contains(QStringLiteral("55")));
        QVERIFY(!ids(1).contains(QStringLiteral("55")));
        QCOMPARE(conf.getEvento(55).getEvento(), QStringLiteral("c2"));
        QCOMPARE(int(conf.getEvento(55).getTpEquipamento()), 2);
    }

    void regraComParametrosInvalidos_data() { casos(); }

    void regraComParametrosInvalidos()
    {
        QFETCH(int, caso);
        const CasoRegra &c = casosRegra().at(caso);
        QSignalSpy recarga(&m_sessao->conf, &cliConf::carregaEventos);
        QObject janela;
        // Each broken list gets its own ticket. The state is checked once after the loop, since
        // not one of the calls may change it or ask for a reload.
        for (const QVariantList &parametros : parametrosInvalidos(c.tipo))
            c.slot(m_sessao->conf, m_sessao->conf.novoComando(c.codigo, parametros, &janela));
        verificarIntacta();
        QCOMPARE(recarga.size(), 0);
    }

    // A rule id without vehicles is a valid request that clears the links, so vehicle 100 from
    // init must be gone.
    void associacaoSoComARegra()
    {
        cliConf &conf = m_sessao->conf;
        QObject janela;
        conf.associarEventoVeiculoOk(
            conf.novoComando(Comando::AssociarEventoVeiculos, QVariantList{8}, &janela));
        QVERIFY(conf.getEvento_veiculo(8).isEmpty());
    }

    void rotaEArea_data()
    {
        QTest::addColumn<bool>("rota");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QVariantList>("parametros");
        QTest::addColumn<bool>("guardada");
        // Both lists match what their slot accepts; the refused rows are made by cutting, swapping
        // or mistyping a single thing in them.
        const QVariantList rota{"Rota", 50, 2, 3, "login"};
        const QVariantList area{"Area", 4, "login", "2024-01-02", true, 7};
        QTest::newRow("rota 23") << true << 23 << rota << true;
        QTest::newRow("rota 110") << true << 110 << rota << true;
        QTest::newRow("rota 268") << true << 268 << rota << true;
        QTest::newRow("rota de outro comando") << true << 32 << rota << false;
        QTest::newRow("rota sem o login") << true << 23 << rota.mid(0, 4) << false;
        QTest::newRow("rota com raio em texto")
            << true << 23 << QVariantList{"R", "x", 2, 3, "l"} << false;
        // 70000 does not fit in 16 bits and would shrink to 4464 if narrowed. The row expects a
        // refusal instead of a wrong number being stored.
        QTest::newRow("rota com 70000 veiculos")
            << true << 23 << QVariantList{"R", 5, 70000, 3, "l"} << false;
        QTest::newRow("area 32") << false << 32 << area << true;
        QTest::newRow("area de outro comando") << false << 23 << area << false;
        QTest::newRow("area sem a classe") << false << 32 << area.mid(0, 5) << false;
        QTest::newRow("area sem parametros") << false << 32 << QVariantList{} << false;
    }

    void rotaEArea()
    {
        QFETCH(bool, rota);
        QFETCH(int, codigo);
        QFETCH(QVariantList, parametros);
        QFETCH(bool, guardada);
        cliConf &conf = m_sessao->conf;
        QSignalSpy rotas(&conf, &cliConf::carregaRotas);
        QSignalSpy areas(&conf, &cliConf::carregaAreas);
        QObject janela;
        const uint16_t ticket = conf.novoComando(codigo, parametros, &janela);

        if (rota) {
            // The new id comes with the answer, and the other values come from the ticket.
            conf.inserirRotaOk(30, ticket);
            const QStringList lida = conf.getRota(30);
            if (guardada)
                QCOMPARE(lida, (QStringList{"30", "Rota", "50", "2", "3", "login"}));
            else
                QCOMPARE(lida.value(1), QStringLiteral("[excluído]"));
            QCOMPARE(rotas.size(), guardada ? 1 : 0);
        } else {
            conf.inserirAreaOk(31, ticket);
            const QStringList lida = conf.getArea(31);
            if (guardada)
                QCOMPARE(lida.mid(0, 2), (QStringList{"31", "Area"}));
            else
                QCOMPARE(lida.value(1), QStringLiteral("[excluído]"));
            // The class is read directly from the table. When no row exists the value converts to
            // 0, which is what the refused rows expect.
            QCOMPARE(m_sessao->valor("select areclasse from area where areoid = 31").toInt(),
                     guardada ? 7 : 0);
            QCOMPARE(areas.size(), guardada ? 1 : 0);
        }
    }

    // tipo is both the menttipo value in the table and the index of the slot under test. The last
    // two rows are refused for different reasons: the requester is not the session itself, or the
    // code belongs to another keyboard.
    void mensagensDoTeclado_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("pelaSessao");
        QTest::addColumn<bool>("guardadas");
        QTest::newRow("KB60") << 0 << 79 << true << true;
        QTest::newRow("VLQR") << 1 << 113 << true << true;
        QTest::newRow("KB70") << 2 << 153 << true << true;
        QTest::newRow("KB60 pedido por janela") << 0 << 79 << false << false;
        QTest::newRow("KB70 com ticket de outro comando") << 2 << 79 << true << false;
    }

    void mensagensDoTeclado()
    {
        QFETCH(int, tipo);
        QFETCH(int, codigo);
        QFETCH(bool, pelaSessao);
        QFETCH(bool, guardadas);
        GravadorNotificacoes caixas;
        cliConf &conf = m_sessao->conf;
        // Stores one old message of the tested type and one of another type, 1 when testing 0 and
        // otherwise 0, to show that the replacement stays within its type.
        QVERIFY(m_sessao->executar("insert into mensagem_teclado (mentmensagem, menttipo) "
                                   "values ('velha', ?), ('de outro tipo', ?)",
                                   {tipo, tipo == 0 ? 1 : 0}));
        QObject janela;
        QObject *solicitante = pelaSessao ? static_cast<QObject *>(&conf) : &janela;
        const uint16_t ticket = conf.novoComando(codigo, QVariant(), solicitante);
        const QStringList novas{"Bom dia", "Parado"};

        using Slot = void (cliConf::*)(uint16_t, QStringList);
        // Order must follow tipo: 0 for KB60, 1 for VLQR and 2 for KB70.
        const Slot recebedores[] = {&cliConf::getMensagensKB60Ok, &cliConf::getMensagensVLQROk,
                                    &cliConf::getMensagensKB70Ok};
        (conf.*recebedores[tipo])(ticket, novas);

        // An accepted answer replaces the old messages instead of adding to them, so "velha" has
        // to disappear.
        QCOMPARE(conf.getMensagensTeclado(tipo), guardadas ? novas : QStringList{"velha"});
        QCOMPARE(conf.getMensagensTeclado(tipo == 0 ? 1 : 0), QStringList{"de outro tipo"});
        QCOMPARE(caixas.quantidade(), 0);
    }

    void mensagensParamNaFalhaDaLimpeza()
    {
        GravadorNotificacoes caixas;
        cliConf &conf = m_sessao->conf;
        // Makes any delete on the table fail with a known text, so the step that clears old
        // messages cannot succeed.
        QVERIFY(m_sessao->executar("create trigger nao_apagar before delete on mensagem_teclado "
                                   "begin select raise(fail, 'bloqueado'); end"));
        QVERIFY(m_sessao->executar("insert into mensagem_teclado (mentmensagem, menttipo) "
                                   "values ('velha', 0)"));
        conf.getMensagensKB60Ok(conf.novoComando(Comando::GetMensagensKB60, QVariant(), &conf),
                                {"nova"});
        // Compared before the next check calls first(), because QCOMPARE leaves the function on a
        // mismatch and first() needs a non-empty list.
        QCOMPARE(caixas.titulos(), QStringList{"Erro"});
        QVERIFY2(caixas.vistas().first().texto.contains("bloqueado"),
                 qPrintable(caixas.vistas().first().texto));
        // After the failed clearing, "nova" must not be stored; otherwise old and new messages
        // would be mixed.
        QCOMPARE(conf.getMensagensTeclado(0), QStringList{"velha"});
    }

    void dispositivosInibidos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("pelaSessao");
        QTest::addColumn<QVariant>("parametros");
        QTest::addColumn<bool>("mostrado");
        // The vehicle id is what the request recorded as its parameter. The answer brings only the
        // devices, so without that id, as in the last row, there is nothing to show.
        QTest::newRow("pedido pela sessao") << 131 << true << QVariant(uint32_t(55)) << true;
        QTest::newRow("pedido por janela") << 131 << false << QVariant(uint32_t(55)) << false;
        QTest::newRow("ticket de outro comando") << 129 << true << QVariant(uint32_t(55)) << false;
        QTest::newRow("sem veiculo") << 131 << true << QVariant() << false;
    }

    void dispositivosInibidos()
    {
        QFETCH(int, codigo);
        QFETCH(bool, pelaSessao);
        QFETCH(QVariant, parametros);
        QFETCH(bool, mostrado);
        cliConf &conf = m_sessao->conf;
        QList<QPair<uint32_t, QList<uint32_t>>> mostrados;
        // The slot is called directly on this thread, so the lambda fills the list before the
        // checks below run.
        connect(&conf, &cliConf::sigMostrarVeiculo, this,
                [&](uint32_t veioid, QList<uint32_t> lista) {
                    mostrados.append({veioid, lista});
                });
        QObject janela;
        const uint16_t ticket = conf.novoComando(
            codigo, parametros, pelaSessao ? static_cast<QObject *>(&conf) : &janela);

        conf.getDispositivosInibidosOk(ticket, {56, 204});

        if (mostrado) {
            // The size is checked first, since first() may not be called on an empty list.
            QCOMPARE(mostrados.size(), 1);
            QCOMPARE(mostrados.first().first, 55u);
            QCOMPARE(mostrados.first().second, (QList<uint32_t>{56, 204}));
        } else {
            QVERIFY(mostrados.isEmpty());
        }
    }

    void motoristas()
    {
        GravadorNotificacoes caixas;
        cliConf &conf = m_sessao->conf;
        // An earlier driver that the accepted answer must remove, as the new list replaces the
        // table.
        conf.insMotorista(9, "Velho", "", "", "", "", "", 1, 2, 0, "", "", "");
        QObject janela;

        // Four rows, two of them complete: driver 2 has 12 texts and the last row has none. Both
        // are skipped without a notification and without stopping driver 3, so the count is 2.
        QList<QStringList> linhas = motorista("1") + motorista("2", 12) + motorista("3")
                                    + QList<QStringList>{QStringList()};
        conf.getMotoristasOk(conf.novoComando(Comando::GetMotoristas, QVariant(), &janela), linhas);

        QCOMPARE(m_sessao->contar("motorista"), 2);
        QCOMPARE(conf.getNomeMotorista(1), QStringLiteral("Nome 1"));
        QCOMPARE(conf.getNomeMotorista(3), QStringLiteral("Nome 3"));
        QCOMPARE(m_sessao->valor("select motologin from motorista where motoid = 3").toInt(), 44);
        QCOMPARE(caixas.quantidade(), 0);

        // An answer under a ticket of another request changes nothing; an empty list empties.
        conf.getMotoristasOk(conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela), {});
        QCOMPARE(m_sessao->contar("motorista"), 2);
        conf.getMotoristasOk(conf.novoComando(Comando::GetMotoristas, QVariant(), &janela), {});
        QCOMPARE(m_sessao->contar("motorista"), 0);
    }

private:
    // Each row carries only an index into casosRegra, so CasoRegra, with its std::function, never
    // has to be stored in a QVariant.
    static void casos()
    {
        QTest::addColumn<int>("caso");
        for (int i = 0; i < casosRegra().size(); ++i)
            QTest::newRow(casosRegra().at(i).nome) << i;
    }

    // Confirms that the state left by init is unchanged; the count also reveals a rule 20 inserted
    // by mistake. A failing QCOMPARE returns only from this helper, so the caller still goes on to
    // its own checks.
    void verificarIntacta()
    {
        cliConf &conf = m_sessao->conf;
        QCOMPARE(m_sessao->contar("evento"), 1);
        const dadosEvento e = conf.getEvento(8);
        QCOMPARE(e.getEvento(), QStringLiteral("1 E 1"));
        QCOMPARE(e.getTpEquipamento(), uint8_t(1));
        QCOMPARE(conf.getEvento_veiculo(8), QStringList{"100"});
    }

    std::unique_ptr<SessaoComLoja> m_sessao;
};

VELTO_REGISTRAR_TESTE(TesteRespostasCliConf)
#include "tst_respostascliconf.moc"
