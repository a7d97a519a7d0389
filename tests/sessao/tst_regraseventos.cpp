/*
 * Tests how cliConf judges a rule against one vehicle and how it turns rule texts into readable
 * Portuguese. Before each row, init opens a fresh SessaoComLoja and loads a small catalogue,
 * because names and item types are looked up there by id. A verdict row is stored as a vehicle, a
 * rule and service links, then judged, and both the answer and the reason text are compared. A
 * description row goes straight to one of two builders, with flags that change the wording. Both
 * table tests also require that no notification was recorded.
 */
#include "sessao/sessaocomloja.h"
#include "suporte/executor.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

// Lets QVariant hold an Equipamento, which the "equipamento" column and its QFETCH depend on. The
// macro has to stand at global scope, so it cannot move into the anonymous namespace below.
Q_DECLARE_METATYPE(Equipamento)

namespace {
// Compared as a whole string, so it must match the reason cliConf writes letter for letter.
const QString SEM_SERVICO = QStringLiteral("Não possui serviço para o alerta selecionado");
// Each row reuses these two ids, which works because the session is rebuilt for each row. Vehicle
// 2 (VEICULO + 1) serves as the other vehicle that holds restricted items.
constexpr uint32_t REGRA = 5;
constexpr uint32_t VEICULO = 1;

// Takes int so that rows can use plain literals. The cast keeps only 8 bits, so 256 would become
// 0; fields not set here keep the defaults of Equipamento.
Equipamento comSeriais(int serial0, int serial1)
{
    Equipamento e;
    e.serial0 = uint8_t(serial0);
    e.serial1 = uint8_t(serial1);
    return e;
}

Equipamento comModelo(int modelo)
{
    Equipamento e;
    e.modelo = uint8_t(modelo);
    return e;
}
} // namespace

class TesteRegrasEventos : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not just once per test function, so nothing a row
    // stores can reach the next one.
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        cliConf &c = m_sessao->conf;
        // Id, name and type letter of the known items. Ids 1, 529, 777 and 999 are used by rows
        // but left out here, so adding them would change what those rows test.
        const struct
        {
            uint16_t id;
            const char *descricao;
            char tipo;
        } catalogo[] = {
            {12, "Porta", 'E'},    {13, "Sirene", 'S'},      {40, "Saída 40", 'S'},
            {56, "Sensor A", 'E'}, {508, "Macro KB60", 'M'}, {514, "Texto", 'A'},
            {516, "Horário", 'X'}, {528, "Satelital", 'A'},  {531, "Macro VLQR", 'M'},
            {538, "Câmera", 'X'},  {541, "Entrada", 'E'},    {665, "Vídeo", 'O'},
        };
        for (const auto &item : catalogo)
            c.insAtuador(
                dadosAtuador(item.id, QString::fromUtf8(item.descricao), uint8_t(item.tipo), 1));
    }

    // Destroys the session before the next init. Without this, make_unique would build the new
    // session while the old one was still alive.
    void cleanup() { m_sessao.reset(); }

    void verificarEventoVeiculo_data()
    {
        QTest::addColumn<QString>("condicoes");
        QTest::addColumn<QString>("acoes");
        QTest::addColumn<Equipamento>("equipamento");
        QTest::addColumn<QList<int>>("servicos");
        QTest::addColumn<QList<int>>("restritos");
        QTest::addColumn<bool>("eventos");
        QTest::addColumn<bool>("verificarAcoes");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("motivo");
        const Equipamento padrao;
        const QList<int> nenhum;
        // Start value of the reason text. A row that expects it says the call left the reason
        // untouched, which also happens on some refusals.
        const QString semMotivo = QStringLiteral("antes");

        QTest::newRow("regra vazia")
            << ""
            << "" << padrao << nenhum << nenhum << true << true << true << semMotivo;
        // Refused although both flags are false, so the service check for 665 does not depend on
        // them.
        QTest::newRow("665 sem servico, sem verificar")
            << "665 O 1"
            << "" << comModelo(6) << nenhum << nenhum << false << false << false << SEM_SERVICO;
        QTest::newRow("665 com o servico 1119") << "665 O 1"
                                                << "" << comModelo(1) << QList<int>{1119} << nenhum
                                                << false << false << true << semMotivo;
        QTest::newRow("665 com servico e modelo 6") << "665 O 1"
                                                    << "" << comModelo(6) << QList<int>{1120}
                                                    << nenhum << true << false << true << semMotivo;
        // With eventos true a service alone is not enough: model 1 is refused here without a
        // reason, while the row with 1119 accepts model 1 with the flag off.
        QTest::newRow("665 com servico e modelo 1")
            << "665 O 1"
            << "" << comModelo(1) << QList<int>{1118} << nenhum << true << false << false
            << semMotivo;
        QTest::newRow("541 com 224 na serial 1")
            << "541 E 1"
            << "" << comSeriais(0, 224) << nenhum << nenhum << true << false << true << semMotivo;
        QTest::newRow("541 sem 224")
            << "541 E 1"
            << "" << comSeriais(235, 0) << nenhum << nenhum << true << false << false << semMotivo;
        // Same equipment as the row before, now accepted: for 541 the check is switched off by
        // eventos being false.
        QTest::newRow("541 sem 224, sem verificar")
            << "541 E 1"
            << "" << comSeriais(235, 0) << nenhum << nenhum << false << false << true << semMotivo;
        Equipamento sensor12;
        // Index 9 is sensor 10, as the slots count from zero. The rule text holds two triples, "1
        // E 1" and "12 E 1"; item 1 is outside the catalogue and does not block the rule.
        sensor12.sensores[9] = 12;
        QTest::newRow("entrada 12 no sensor 10")
            << "1 E 1 12 E 1"
            << "" << sensor12 << nenhum << nenhum << true << false << true << semMotivo;
        QTest::newRow("entrada 12 ausente")
            << "12 E 1"
            << "" << padrao << nenhum << nenhum << true << false << false << semMotivo;
        QTest::newRow("macro KB60 com 235")
            << "508 M x"
            << "" << comSeriais(235, 0) << nenhum << nenhum << true << false << true << semMotivo;
        QTest::newRow("macro KB60 com 238")
            << "508 M x"
            << "" << comSeriais(238, 0) << nenhum << nenhum << true << false << false << semMotivo;
        QTest::newRow("macro VLQR com 238")
            << "531 M x"
            << "" << comSeriais(0, 238) << nenhum << nenhum << true << false << true << semMotivo;
        QTest::newRow("condicao fora do catalogo")
            << "777 E 1"
            << "" << padrao << nenhum << nenhum << true << false << true << semMotivo;
        // The sensor is fitted, but item 12 is tied to a service of vehicle 2 and vehicle 1 has
        // none, so the refusal carries a reason, unlike the row with the sensor missing.
        QTest::newRow("entrada restrita a outro veiculo")
            << "12 E 1"
            << "" << sensor12 << nenhum << QList<int>{12} << true << false << false << SEM_SERVICO;
        QTest::newRow("entrada restrita, sem verificar")
            << "12 E 1"
            << "" << sensor12 << nenhum << QList<int>{12} << false << false << true << semMotivo;
        Equipamento saida40;
        // Index 7 is output 8. The action rows on outputs keep eventos false, so their verdict
        // turns on verificarAcoes alone.
        saida40.saidas[7] = 40;
        QTest::newRow("saida 40 na saida 8")
            << ""
            << "40 S 1" << saida40 << nenhum << nenhum << false << true << true << semMotivo;
        QTest::newRow("saida 40 ausente")
            << ""
            << "40 S 1" << padrao << nenhum << nenhum << false << true << false << semMotivo;
        QTest::newRow("saida 40 ausente, sem verificar")
            << ""
            << "40 S 1" << padrao << nenhum << nenhum << false << false << true << semMotivo;
        QTest::newRow("texto com terminal 236") << ""
                                                << "514 A x" << comSeriais(0, 236) << nenhum
                                                << nenhum << false << true << true << semMotivo;
        QTest::newRow("texto sem terminal") << ""
                                            << "514 A x" << comSeriais(204, 0) << nenhum << nenhum
                                            << false << true << false << semMotivo;
        Equipamento semSatelite;
        semSatelite.satelital = 0;
        // Both flags are false and the rule is still refused, so the checks for 528 and 529 run
        // regardless of them. Item 529 is refused without being in the catalogue, whereas the
        // unknown 777 is accepted.
        QTest::newRow("528 sem satelite, sem verificar")
            << ""
            << "528 A 1" << semSatelite << nenhum << nenhum << false << false << false << semMotivo;
        Equipamento classe130;
        classe130.classe = 130;
        QTest::newRow("529 na classe 130")
            << ""
            << "529 A 1" << classe130 << nenhum << nenhum << false << false << false << semMotivo;
        QTest::newRow("528 com satelite")
            << ""
            << "528 A 1" << padrao << nenhum << nenhum << true << true << true << semMotivo;
    }

    void verificarEventoVeiculo()
    {
        QFETCH(QString, condicoes);
        QFETCH(QString, acoes);
        QFETCH(Equipamento, equipamento);
        QFETCH(QList<int>, servicos);
        QFETCH(QList<int>, restritos);
        QFETCH(bool, eventos);
        QFETCH(bool, verificarAcoes);
        QFETCH(bool, aceita);
        QFETCH(QString, motivo);
        GravadorNotificacoes caixas;
        cliConf &c = m_sessao->conf;
        c.insVeiculo(fabricarVeiculo(VEICULO, equipamento));
        c.insEvento(REGRA, condicoes, acoes, "login", 1, "America/Sao_Paulo");
        // Services go to the vehicle under test as the second argument, with 9999 as an item id no
        // row uses. The next loop does the reverse: the item id is the third argument and the link
        // belongs to vehicle 2.
        for (const int servico : servicos)
            c.insObrigacaoFinanceira(VEICULO, uint32_t(servico), 9999, 1);
        for (const int atgoid : restritos)
            c.insObrigacaoFinanceira(VEICULO + 1, 1, uint32_t(atgoid), 1);

        // Set before the call so that the comparison can tell an untouched reason from one that
        // was written.
        QString lido = QStringLiteral("antes");
        QCOMPARE(c.verificarEventoVeiculo(VEICULO, REGRA, eventos, verificarAcoes, lido), aceita);
        QCOMPARE(lido, motivo);
        QCOMPARE(caixas.quantidade(), 0);
    }

    // No vehicle or rule is stored here, and the answer is still acceptance with an empty reason,
    // even with both flags on.
    void regraInexistenteAceita()
    {
        QString motivo;
        QVERIFY(m_sessao->conf.verificarEventoVeiculo(VEICULO, 999, true, true, motivo));
        QVERIFY(motivo.isEmpty());
    }

    // Texts come in triples of id, type and value. "12 E 1 13 S 0" splits into item 12 with value
    // 1 and item 13 with value 0, joined by _E_ in the result.
    void descricoes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("acoes");
        QTest::addColumn<bool>("comoComandos");
        QTest::addColumn<bool>("inibicao");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("estados") << "12 E 1 13 S 0" << false << false << false
                                 << "Porta ATIVADO _E_ Sirene DESATIVADO";
        QTest::newRow("comandos") << "12 E 1 13 S 0" << false << true << false
                                  << "Porta INIBIR _E_ Sirene DESATIVAR";
        // inibicao changes only the wording of the input: E 1 becomes INIBIDO, while S 1 remains
        // ATIVADO.
        QTest::newRow("inibicao") << "12 E 1 13 S 1" << false << false << true
                                  << "Porta INIBIDO _E_ Sirene ATIVADO";
        QTest::newRow("todos os sensores")
            << "0 E 1" << false << false << false << "Todos os sensores INIBIR";
        QTest::newRow("todos os sensores, comandos")
            << "0 E 0" << true << true << false << "Todos os sensores DESINIBIR";
        // The double space after the comma is part of the expected text. With just three parts, as
        // in the next row, the third names the camera and the ending becomes "nao enviar
        // imediatamente".
        QTest::newRow("camera de todas") << "538 X 1,2,5,4,0,1" << false << false << false
                                         << "Câmera de todas as cameras,  enviar imediatamente";
        QTest::newRow("camera curta") << "538 X 1,2,3" << false << false << false
                                      << "Câmera de camera 3,  nao enviar imediatamente";
        // Spaces separate the words of a triple, so ^ stands for a space inside a value. It is
        // replaced even when the text is too short to be split, as the "a^b" row shows.
        QTest::newRow("circunflexo") << "12 $ a^b" << false << false << false << "Porta a b";
        QTest::newRow("poucos itens") << "12 E" << false << false << false << "12 E";
        QTest::newRow("poucos itens com circunflexo") << "a^b" << false << false << false << "a b";
        QTest::newRow("sensor com nome") << "56 E 1|Porta^traseira" << false << false << false
                                         << "Sensor A Porta traseira  ATIVADO";
        // The name ends at the comma, and the leading 1 does not decide the state: with ",0,1"
        // behind the name the result is DESATIVADO.
        QTest::newRow("sensor com nome e virgula")
            << "56 E 1|Porta,0,1" << false << false << false << "Sensor A Porta  DESATIVADO";
        QTest::newRow("sensor sem nome")
            << "56 E 0" << false << true << false << "Sensor A  DESINIBIR";
        // An unknown id gives an empty name, which leaves the leading space in the expected text.
        QTest::newRow("fora do catalogo") << "999 E 1" << false << false << false << " ATIVADO";
        QTest::newRow("desembarcar") << "12 T 0" << false << false << false << "Porta Desembarcar";
        QTest::newRow("acao embarcada")
            << "12 T 5" << false << false << false << "Porta Acao Cinco";
        // Action 5 is stored by the test body and 6 is not, hence the [excluído] marker.
        QTest::newRow("acao embarcada ausente")
            << "12 T 6" << false << false << false << "Porta [excluído]";
        QTest::newRow("grupo de comando")
            << "12 y 3" << false << false << false << "Porta Grupo Tres";
        // Type P drops the first part of "a,b,c" and shows the rest, while type r in the next row
        // keeps only the first.
        QTest::newRow("ponto dentro")
            << "12 P a,b,c" << false << false << false << "Porta b,c DENTRO";
        QTest::newRow("rota fora") << "12 r a,b" << false << false << false << "Porta a FORA";
        QTest::newRow("cerca") << "12 c 1" << false << false << false << "Porta DENTRO";
        QTest::newRow("gps invalido") << "12 G 2" << false << false << false << "Porta INVALIDO";
        QTest::newRow("gps desconhecido") << "12 G 7" << false << false << false << "Porta";
        QTest::newRow("menor que") << "12 < 5" << false << false << false << "Porta < 5";
        QTest::newRow("igual") << "12 I 5" << false << false << false << "Porta = 5";
        QTest::newRow("extra") << "12 2 a|b|c" << false << false << false << "Porta b";
        QTest::newRow("sem valor") << "12 F x" << false << false << false << "Porta";
        // An unlisted type keeps its letter and shows the value up to the first bar.
        QTest::newRow("outro tipo") << "12 Q a|b" << false << false << false << "Porta Q a";
        QTest::newRow("horario nas acoes")
            << "516 = 08:00" << true << false << false << "Horário 08:00";
        QTest::newRow("acoes como comandos")
            << "13 S 1" << true << true << false << "Sirene ATIVAR";
    }

    void descricoes()
    {
        QFETCH(QString, texto);
        QFETCH(bool, acoes);
        QFETCH(bool, comoComandos);
        QFETCH(bool, inibicao);
        QFETCH(QString, esperado);
        GravadorNotificacoes caixas;
        cliConf &c = m_sessao->conf;
        c.insAcaoEmbarcada(5, "Acao Cinco", "login");
        c.insGrupoComando(3, "Grupo Tres", "cfg");

        // The event builder takes a time zone as an extra argument. It is left empty here;
        // horarioComFuso covers the case where it is set.
        const QString descricao
            = acoes ? c.montarDescricaoAcoes(texto, comoComandos, inibicao)
                    : c.montarDescricaoEventos(texto, comoComandos, QString(), inibicao);
        QCOMPARE(descricao, esperado);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void horarioComFuso()
    {
        cliConf &c = m_sessao->conf;
        const QString utc = c.getTextoUtc(QTimeZone("America/Sao_Paulo"));
        // Checked first, because an empty text on both sides would let the comparison below pass
        // without proving anything. The expected value is computed rather than written out, as it
        // depends on the zone.
        QVERIFY(!utc.isEmpty());
        QCOMPARE(c.montarDescricaoEventos("516 = 08:00", false, "America/Sao_Paulo", false),
                 "Horário 08:00 (" + utc + ")");
    }

    void existemPontosEmbarcados()
    {
        cliConf &c = m_sessao->conf;
        QVERIFY(!c.existePontosReferenciaEmb());
        c.insPontoReferencia(dadosPontoReferencia(1, 2, "P", "D", 0, 0, 1, 1, "a", 1, "l", 0));
        QVERIFY(c.existePontosReferenciaEmb());
    }

private:
    std::unique_ptr<SessaoComLoja> m_sessao;
};

// The .moc include below supplies the meta-object code of a Q_OBJECT class declared in a .cpp, so
// it has to come after the class.
VELTO_REGISTRAR_TESTE(TesteRegrasEventos)
#include "tst_regraseventos.moc"
