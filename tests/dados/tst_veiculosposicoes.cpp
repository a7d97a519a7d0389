/*
 * Checks what reaches the SQLite tables when clients, vehicles, last positions and KB70 layouts
 * are written through m_bd. Records come from the fabrica helpers, or from full constructor calls
 * where a test needs special values; auxiliar then reads the columns with plain SQL, so the result
 * does not pass through the store's own reads. The tests fix three kinds of rule: a second write
 * with the same id replaces the row, some values are changed on the way in, and a refused row
 * leaves the others alone. Failures show up as text in getErro, which the tests read after the
 * writes.
 */
#include "comum/sdebug.h"
#include "dados/auxiliardados.h"
#include "dados/fabricaregistros.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

// Writes of clients, vehicles, last positions and KB70 layouts, read back column by column.
class TesteVeiculosPosicoes : public TesteLoja
{
    Q_OBJECT

private slots:
    void clienteTrocaAspasSomenteDoNome();
    void clienteMesmoIdSubstitui();
    void remClienteNaoMexeNosVeiculos();

    void veiculoGravaCadaColuna();
    void veiculoMesmoIdSubstituiTudo();
    void veiculoVideoEDataCriacao_data();
    void veiculoVideoEDataCriacao();
    void textosComAspasGuardadosSemMudanca();
    void remVeiculoERemTodosMantemPosicoes();
    void atuCorIconeMudaSoACor();
    void idInexistenteNaoDeixaErro();

    void posicaoGravaCadaColuna();
    void posicaoTransformacoes_data();
    void posicaoTransformacoes();
    void entradasESaidasComSinal();
    void duasPosicoesDeixamUmaLinha();
    void posicaoQueFalhaMantemALinhaAnterior();
    void cargaInicialVaziaNaoFazNada();
    void cargaInicialContinuaAposFalha();
    void cargaInicialNumaTransacao();
    void gravacoesDepoisDosIndices();

    void layoutKb70NomeiaColunas();
};

// The store changes an apostrophe in the client's name to a space, so D'Ávila is kept as D Ávila.
// The other two texts keep their apostrophes, and the one that looks like SQL must be stored as
// plain text.
void TesteVeiculosPosicoes::clienteTrocaAspasSomenteDoNome()
{
    m_bd->insCliente(dadosCliente(12, QStringLiteral("D'Ávila Transportes"),
                                  QStringLiteral("(11) 5555-'0'"),
                                  QStringLiteral("Rua 'A', 10'); delete from cliente; --")));
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas = auxiliar::linhas(*m_bd, QStringLiteral("select * from cliente"));
    QCOMPARE(linhas.size(), 1);
    // The row is compared as a whole in table order: id, name and the two remaining texts as they
    // were passed in.
    QCOMPARE(
        linhas.first(),
        (QVariantList{12, QStringLiteral("D Ávila Transportes"), QStringLiteral("(11) 5555-'0'"),
                      QStringLiteral("Rua 'A', 10'); delete from cliente; --")}));
}

// Client 2 goes in between the two writes of client 1, so the count of 2 shows that the second
// write replaced its own row and left no extra one. Every field of client 1 must be the new one,
// including the last, which was empty before.
void TesteVeiculosPosicoes::clienteMesmoIdSubstitui()
{
    m_bd->insCliente(dadosCliente(1, QStringLiteral("Antigo"), QStringLiteral("1"), QString()));
    m_bd->insCliente(dadosCliente(2, QStringLiteral("Outro"), QString(), QString()));
    m_bd->insCliente(
        dadosCliente(1, QStringLiteral("Novo"), QStringLiteral("2"), QStringLiteral("Endereço")));
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas
        = auxiliar::linhas(*m_bd, QStringLiteral("select * from cliente order by clioid"));
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(linhas.first(), (QVariantList{1, QStringLiteral("Novo"), QStringLiteral("2"),
                                           QStringLiteral("Endereço")}));
}

// Removing a client does not cascade. The test rests on the factory giving vehicle 1 the client
// 901, as it gives 905 to vehicle 5 in veiculoGravaCadaColuna.
void TesteVeiculosPosicoes::remClienteNaoMexeNosVeiculos()
{
    m_bd->insCliente(dadosCliente(901, QStringLiteral("Dono"), QString(), QString()));
    m_bd->insVeiculo(fabrica::veiculo(1));
    m_bd->remCliente(901);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("cliente")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo")), 1);
}

void TesteVeiculosPosicoes::veiculoGravaCadaColuna()
{
    m_bd->insVeiculo(fabrica::veiculo(5));
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas = auxiliar::linhas(*m_bd, QStringLiteral("select * from veiculo"));
    QCOMPARE(linhas.size(), 1);

    // In the table's column order, where the video flag stands before the creation date.
    QVariantList esperado{5,
                          905,
                          QStringLiteral("ABC-1234"),
                          QStringLiteral("Modelo/Marca"),
                          QStringLiteral("Cor"),
                          QStringLiteral("Descrição")};
    // These 26 columns hold their own position as value, column 7 holding 7 and column 32 holding
    // 32, so two columns swapped in the insert show up as a mismatch.
    for (int i = 7; i <= 32; ++i)
        esperado << i;
    // The seven texts fill columns 33 to 39, and the numbers 40 to 44 match their positions again.
    // Then come the video flag as 1, the creation date, and 47000. That last value is above 32767,
    // so a signed 16-bit step would store it as -18536.
    esperado << QStringLiteral("Rota") << QStringLiteral("Nota 1") << QStringLiteral("Nota 2")
             << QStringLiteral("Descr 1") << QStringLiteral("Descr 2") << QStringLiteral("Frota")
             << QStringLiteral("Grupo") << 40 << 41 << 42 << 43 << 44 << 1
             << QStringLiteral("2024-02-29 13:05:09") << 47000;
    // 6 + 26 + 15 values make 47. This check catches a slip in the list itself before it is
    // compared with the row.
    QCOMPARE(esperado.size(), 47);
    QCOMPARE(linhas.first(), esperado);
}

void TesteVeiculosPosicoes::veiculoMesmoIdSubstituiTudo()
{
    m_bd->insVeiculo(fabrica::veiculo(5));
    // The colour is the first argument and the vehicle id the second. The row now holds 99, a
    // value that did not come from insVeiculo, and the next insert has to overwrite it too.
    m_bd->atuCorIcone(99, 5);
    // Same id 5 with almost everything empty or zero. The icon colour is 3 and video is off, so
    // anything left from the first record, or the 99 set above, would be seen.
    const dadosVeiculo novo(5, 77, QStringLiteral("NOVA"), QString(), QString(), QString(), 0, 0, 0,
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            QString(), QString(), QString(), QString(), QString(), QString(),
                            QString(), 0, 0, 0, 0, 3, QString(), 0, false);
    m_bd->insVeiculo(novo);
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas
        = auxiliar::linhas(*m_bd, QStringLiteral("select veiclioid, veiplaca, veicor, veiCorIcone, "
                                                 "veivideovigilancia, veidtcriacao from veiculo"));
    QCOMPARE(linhas.size(), 1);
    // The colour is the 3 of the new record, not 99: an insert does not preserve a colour set
    // earlier through atuCorIcone. A caller that wants to keep it must pass it in the record.
    QCOMPARE(linhas.first(), (QVariantList{77, QStringLiteral("NOVA"), QStringLiteral(""), 3, 0,
                                           QStringLiteral("")}));
}

// The creation date is kept when it has the form year-month-day hour:minute:second. The row
// "29-02-2024 13:05", in another order and without seconds, ends as an empty text, the same as an
// empty date, and no error is raised. The flag is stored as 1 or 0 whatever the date.
void TesteVeiculosPosicoes::veiculoVideoEDataCriacao_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<QString>("criacao");
    QTest::addColumn<int>("videoGravado");
    QTest::addColumn<QString>("criacaoGravada");

    QTest::newRow("com video") << true << "2024-02-29 13:05:09" << 1 << "2024-02-29 13:05:09";
    QTest::newRow("sem video") << false << "2023-12-31 23:59:59" << 0 << "2023-12-31 23:59:59";
    QTest::newRow("data em outro formato") << true << "29-02-2024 13:05" << 1 << "";
    QTest::newRow("data vazia") << false << "" << 0 << "";
}

void TesteVeiculosPosicoes::veiculoVideoEDataCriacao()
{
    QFETCH(bool, video);
    QFETCH(QString, criacao);
    QFETCH(int, videoGravado);
    QFETCH(QString, criacaoGravada);

    m_bd->insVeiculo(fabrica::veiculo(8, QStringLiteral("P"), criacao, video));
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas = auxiliar::linhas(
        *m_bd, QStringLiteral("select veivideovigilancia, veidtcriacao, typeof(veidtcriacao), "
                              "veiEquipClasseNova from veiculo"));
    QCOMPARE(linhas.size(), 1);
    // typeof must give text in the rows without a valid date as well, so the column holds an empty
    // string and not NULL. The 47000 shows that the field after the date still lands in its own
    // column.
    QCOMPARE(linhas.first(),
             (QVariantList{videoGravado, criacaoGravada, QStringLiteral("text"), 47000}));
}

void TesteVeiculosPosicoes::textosComAspasGuardadosSemMudanca()
{
    // The plate mixes single and double quotes, which a value pasted into SQL would have to
    // escape.
    const QString placa = QStringLiteral("A'B-1\"2");
    const QString hostil = QStringLiteral("x'); drop table veiculo; --");
    // The group text "%1 :veioid ?" looks like a QString::arg marker, a named placeholder and a
    // positional one. It must stay as it is, so stored values may not go through a further round
    // of substitution.
    dadosVeiculo veiculo(3, 1, placa, hostil, QStringLiteral("'"), QStringLiteral("\\'"), 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         hostil, hostil, QString(), QString(), QString(), QString(),
                         QStringLiteral("%1 :veioid ?"), 0, 0, 0, 0, 0, QString(), 0, false);
    m_bd->insVeiculo(veiculo);
    auto posicao = fabrica::posicao(3, QStringLiteral("10"), QStringLiteral("'; --"), hostil);
    m_bd->insVeiculo_posicao(posicao);
    QCOMPARE(m_bd->getErro(), QString());

    // Unlike the client's name, these texts keep their apostrophes.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veiplaca, veimodelo_marca, veicor, "
                                                    "veidescricao, veirota, veigrupo from "
                                                    "veiculo")),
             (QList<QVariantList>{{placa, hostil, QStringLiteral("'"), QStringLiteral("\\'"),
                                   hostil, QStringLiteral("%1 :veioid ?")}}));
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veiptemperatura1, veippais from "
                                                    "veiculo_posicao")),
             (QList<QVariantList>{{QStringLiteral("'; --"), hostil}}));
}

// Positions outlive their vehicles. Removing vehicle 2 leaves its neighbours 1 and 3, and clearing
// the whole vehicle table still leaves three position rows.
void TesteVeiculosPosicoes::remVeiculoERemTodosMantemPosicoes()
{
    for (uint32_t id : {1u, 2u, 3u}) {
        m_bd->insVeiculo(fabrica::veiculo(id));
        m_bd->insVeiculo_posicao(fabrica::posicao(id));
    }
    m_bd->remVeiculo(2);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veioid from veiculo order by 1")),
             (QList<QVariantList>{{1}, {3}}));

    m_bd->remTodosVeiculos();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo")), 0);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo_posicao")), 3);
}

void TesteVeiculosPosicoes::atuCorIconeMudaSoACor()
{
    m_bd->insVeiculo(fabrica::veiculo(1));
    m_bd->insVeiculo(fabrica::veiculo(2));
    // With the arguments swapped, the call would look for vehicle 255 and change nothing, leaving
    // 44 in both rows. Vehicle 1 keeps the factory's 44, and the plates stay the same.
    m_bd->atuCorIcone(255, 2);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veioid, veiCorIcone, veiplaca from "
                                                    "veiculo order by 1")),
             (QList<QVariantList>{{1, 44, QStringLiteral("ABC-1234")},
                                  {2, 255, QStringLiteral("ABC-1234")}}));
}

// A delete or update that matches no row is not an error in SQL, and the store reports none. The
// vehicle that does exist must keep its colour 44.
void TesteVeiculosPosicoes::idInexistenteNaoDeixaErro()
{
    m_bd->insVeiculo(fabrica::veiculo(1));
    m_bd->remVeiculo(999);
    m_bd->remCliente(999);
    m_bd->atuCorIcone(3, 999);
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select veiCorIcone from veiculo")).toInt(), 44);
}

void TesteVeiculosPosicoes::posicaoGravaCadaColuna()
{
    m_bd->insVeiculo_posicao(fabrica::posicao(5));
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas = auxiliar::linhas(*m_bd, QStringLiteral("select * from veiculo_posicao"));
    QCOMPARE(linhas.size(), 1);

    // In the table's column order: the country stands after the longitude.
    QVariantList esperado{5,
                          QStringLiteral("2024-05-06 07:08:09"),
                          3.0,
                          4,
                          5,
                          6,
                          -23.5,
                          -46.25,
                          QStringLiteral("Brasil"),
                          QStringLiteral("SP"),
                          QStringLiteral("São Paulo"),
                          QStringLiteral("Rua"),
                          QStringLiteral("Bairro"),
                          14,
                          15,
                          16,
                          QStringLiteral("Ponto")};
    // Columns 18 to 38 hold their own position as value, so a swap between neighbours is noticed.
    for (int i = 18; i <= 38; ++i)
        esperado << i;
    // These 18 values fill columns 39 to 56. The first is already converted, a reading in tenths
    // written with its decimal, as posicaoTransformacoes tests in detail; the number in column 45
    // is negative to show that the sign is kept.
    esperado << QStringLiteral("12345.6") << 40 << QStringLiteral("41") << QStringLiteral("25")
             << QStringLiteral("-12") << QStringLiteral("44") << -45 << 46 << 47 << 48
             << QStringLiteral("Gps2") << QStringLiteral("Bat2") << 51.5 << 52.5 << 53.5 << 54.5
             << 55.5 << 56.5;
    QCOMPARE(esperado.size(), 56);
    const QVariantList &linha = linhas.first();
    // Values are compared as text, so the real 3.0 and an integer 3 both read as "3" and pass.
    // Going one by one lets the message name the column that differs, counted from 1 as in the
    // table.
    for (int i = 0; i < esperado.size(); ++i) {
        const QString mensagem
            = QStringLiteral("coluna %1: %2").arg(i + 1).arg(linha.at(i).toString());
        QVERIFY2(linha.at(i).toString() == esperado.at(i).toString(), qPrintable(mensagem));
    }
}

// Two rules are laid out here. The odometer arrives as a count of tenths and is stored with one
// decimal: "123456" becomes 12345.6 and "7" becomes 0.7, while empty or non-numeric text becomes
// 0.0. A temperature of "-125" is stored as an empty text; other temperatures pass unchanged, even
// "quente".
void TesteVeiculosPosicoes::posicaoTransformacoes_data()
{
    QTest::addColumn<QString>("hodometro");
    QTest::addColumn<QString>("temperatura");
    QTest::addColumn<QString>("hodometroGravado");
    QTest::addColumn<QString>("temperaturaGravada");

    QTest::newRow("decimos") << "123456"
                             << "-125"
                             << "12345.6"
                             << "";
    QTest::newRow("vazio") << ""
                           << "-12"
                           << "0.0"
                           << "-12";
    QTest::newRow("zero") << "0"
                          << "25"
                          << "0.0"
                          << "25";
    QTest::newRow("quinze") << "15"
                            << "0"
                            << "1.5"
                            << "0";
    QTest::newRow("nao numerico") << "abc"
                                  << "quente"
                                  << "0.0"
                                  << "quente";
    // The -125 rule matches the text and not the number, so "-125.0" is kept.
    QTest::newRow("temperatura com decimal") << "7"
                                             << "-125.0"
                                             << "0.7"
                                             << "-125.0";
}

void TesteVeiculosPosicoes::posicaoTransformacoes()
{
    QFETCH(QString, hodometro);
    QFETCH(QString, temperatura);
    QFETCH(QString, hodometroGravado);
    QFETCH(QString, temperaturaGravada);

    // The same temperature goes into all three sensors, so the rule is checked on each column. The
    // other fields stay empty or zero.
    const dadosVeiculo_posicao p(1, QString(), 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                                 QString(), QString(), 0, 0, 0, QString(), 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, hodometro, 0, QString(),
                                 temperatura, temperatura, temperatura, 0, 0, 0, 0, QString(),
                                 QString(), 0, 0, 0, 0, 0, 0);
    m_bd->insVeiculo_posicao(p);
    QCOMPARE(m_bd->getErro(), QString());
    const auto linhas = auxiliar::linhas(
        *m_bd, QStringLiteral("select veiphodometro, veiptemperatura1, veiptemperatura2, "
                              "veiptemperatura3, typeof(veiptemperatura1) from veiculo_posicao"));
    QCOMPARE(linhas.size(), 1);
    // An emptied temperature must still have type text, so a reader gets an empty string and not
    // NULL.
    QCOMPARE(linhas.first(), (QVariantList{hodometroGravado, temperaturaGravada, temperaturaGravada,
                                           temperaturaGravada, QStringLiteral("text")}));
}

void TesteVeiculosPosicoes::entradasESaidasComSinal()
{
    // As 16-bit signed values, all bits set is -1 and the top bit alone is -32768.
    const auto todosBits = static_cast<int16_t>(0xFFFF);
    const auto minimo = static_cast<int16_t>(0x8000);
    const dadosVeiculo_posicao p(1, QString(), 0, 0, 0, 0, 0, 0, QString(), QString(), QString(),
                                 QString(), QString(), 0, 0, 0, QString(), todosBits, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, minimo, 0, 0, 0, 0, 0, 0, 0, todosBits, 0,
                                 QString(), 0, QString(), QString(), QString(), QString(), -1, 0, 0,
                                 0, QString(), QString(), 0, 0, 0, 0, 0, 0);
    m_bd->insVeiculo_posicao(p);
    QCOMPARE(m_bd->getErro(), QString());
    // These columns must keep the sign: an unsigned step on the way would store 65535 for sensor1
    // and atuador8, and 32768 for sensor12.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select sensor1, sensor12, atuador8, "
                                                    "veippontoreferencia_cod from "
                                                    "veiculo_posicao")),
             (QList<QVariantList>{{-1, -32768, -1, -1}}));
}

// Vehicle 9 is written twice with vehicle 8 in between, and each ends with one row. The second
// write goes through the same conversions as a first one: "20" becomes 2.0 and "-125" an empty
// text.
void TesteVeiculosPosicoes::duasPosicoesDeixamUmaLinha()
{
    m_bd->insVeiculo_posicao(
        fabrica::posicao(9, QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("Brasil")));
    m_bd->insVeiculo_posicao(fabrica::posicao(8));
    m_bd->insVeiculo_posicao(fabrica::posicao(9, QStringLiteral("20"), QStringLiteral("-125"),
                                              QStringLiteral("Argentina")));
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veipveioid, veiphodometro, "
                                                    "veiptemperatura1, veippais from "
                                                    "veiculo_posicao order by 1")),
             (QList<QVariantList>{
                 {8, QStringLiteral("12345.6"), QStringLiteral("25"), QStringLiteral("Brasil")},
                 {9, QStringLiteral("2.0"), QStringLiteral(""), QStringLiteral("Argentina")}}));
}

namespace {
// Refuses the positions of one vehicle, as a constraint of the table would.
bool recusarVeiculo(const dados &bd, uint32_t veioid)
{
    // RAISE(ABORT) undoes just the statement that fired the trigger. Earlier rows and an open
    // transaction stay, which cargaInicialContinuaAposFalha depends on.
    return auxiliar::executar(
        bd, QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON veiculo_posicao WHEN "
                           "NEW.veipveioid = %1 BEGIN SELECT RAISE(ABORT, 'posicao recusada'); "
                           "END")
                .arg(veioid));
}

// The fixed head of the message; SQLite's own text follows it, so the tests compare with
// startsWith or count its occurrences.
const QString ERRO_POSICAO
    = QStringLiteral("Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");
} // namespace

void TesteVeiculosPosicoes::posicaoQueFalhaMantemALinhaAnterior()
{
    m_bd->insVeiculo_posicao(fabrica::posicao(3, QStringLiteral("10")));
    // The trigger is set on UPDATE, so the test passes when the second write for vehicle 3 reaches
    // its row as an update. A write that deleted the row and inserted it again would not fire it.
    QVERIFY(auxiliar::executar(*m_bd, QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON "
                                                     "veiculo_posicao BEGIN SELECT "
                                                     "RAISE(ABORT, 'posicao recusada'); END")));
    m_bd->insVeiculo_posicao(fabrica::posicao(3, QStringLiteral("20")));
    const QString erro = m_bd->getErro();
    QVERIFY2(erro.startsWith(ERRO_POSICAO + QStringLiteral("posicao recusada")), qPrintable(erro));
    // The first write's "10" is still there as 1.0: the refused write changed nothing.
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select veiphodometro from veiculo_posicao")),
             QVariant(QStringLiteral("1.0")));
}

// The row written beforehand shows that an empty list is not taken as a request to empty the
// table.
void TesteVeiculosPosicoes::cargaInicialVaziaNaoFazNada()
{
    m_bd->insVeiculo_posicao(fabrica::posicao(1));
    m_bd->insVeiculo_posicao_carga_inicial({});
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo_posicao")), 1);
}

void TesteVeiculosPosicoes::cargaInicialContinuaAposFalha()
{
    QVERIFY(recusarVeiculo(*m_bd, 3));
    QList<dadosVeiculo_posicao> lista;
    for (uint32_t id = 1; id <= 5; ++id)
        lista << fabrica::posicao(id);

    // The initial load is called between an open and a commit made by the caller. One refused row
    // must not end the load or undo the transaction.
    m_bd->openSqliteTransaction();
    m_bd->insVeiculo_posicao_carga_inicial(lista);
    m_bd->commitSqliteTransaction();

    const QString erro = m_bd->getErro();
    QVERIFY2(erro.startsWith(ERRO_POSICAO + QStringLiteral("posicao recusada")), qPrintable(erro));
    // One refusal gives one message, so the rows after vehicle 3 add no errors of their own.
    QCOMPARE(erro.count(ERRO_POSICAO), 1);
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select veipveioid from veiculo_posicao "
                                                    "order by 1")),
             (QList<QVariantList>{{1}, {2}, {4}, {5}}));
}

void TesteVeiculosPosicoes::cargaInicialNumaTransacao()
{
    QList<dadosVeiculo_posicao> lista;
    for (uint32_t id = 1; id <= 200; ++id)
        lista << fabrica::posicao(id, QString::number(id));
    // The list now has 201 entries for 200 vehicles. Vehicle 7 appears twice and the later entry
    // wins: its "5" is stored as 0.5, where the first entry's "7" would have left 0.7.
    lista << fabrica::posicao(7, QStringLiteral("5"));

    m_bd->openSqliteTransaction();
    m_bd->insVeiculo_posicao_carga_inicial(lista);
    m_bd->commitSqliteTransaction();
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo_posicao")), 200);
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select veiphodometro from veiculo_posicao "
                                                   "where veipveioid = 7")),
             QVariant(QStringLiteral("0.5")));
    // The last id of the loop went in with the reading "200", stored as 20.0, so the load ran to
    // its end.
    QCOMPARE(auxiliar::valor(*m_bd, QStringLiteral("select veiphodometro from veiculo_posicao "
                                                   "where veipveioid = 200")),
             QVariant(QStringLiteral("20.0")));
}

// The statements kept prepared across calls must survive the schema change of the indexes.
void TesteVeiculosPosicoes::gravacoesDepoisDosIndices()
{
    // These writes come before criarIndices so that the statements are already in use when the
    // schema changes.
    m_bd->insVeiculo(fabrica::veiculo(1));
    m_bd->insVeiculo_posicao(fabrica::posicao(1));
    m_bd->criarIndices();
    m_bd->insVeiculo(fabrica::veiculo(2));
    // Position 2 is new and position 1 repeats, so after the change both a first write and a
    // replacement are tried, and the table ends with two rows.
    m_bd->insVeiculo_posicao_carga_inicial({fabrica::posicao(2), fabrica::posicao(1)});
    QCOMPARE(m_bd->getErro(), QString());
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo")), 2);
    QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("veiculo_posicao")), 2);
}

// Layout 7 is written twice and the second write wins, with its name and a last value of 0 in
// place of 1. The apostrophes in the name are kept.
void TesteVeiculosPosicoes::layoutKb70NomeiaColunas()
{
    m_bd->insLayoutKb70(7, QStringLiteral("Layout 'A'"), 1);
    m_bd->insLayoutKb70(8, QStringLiteral("B"), 0);
    m_bd->insLayoutKb70(7, QStringLiteral("Layout 'B'"), 0);
    QCOMPARE(m_bd->getErro(), QString());
    // insLayoutKb70 is given no login, so that column must be NULL, and "is null" reads as 1 in
    // both rows.
    QCOMPARE(auxiliar::linhas(*m_bd, QStringLiteral("select lttdoid, lttdnome, lttdlogin is null, "
                                                    "lttdtravado from layout_teclado_kb70 "
                                                    "order by 1")),
             (QList<QVariantList>{{7, QStringLiteral("Layout 'B'"), 1, 0},
                                  {8, QStringLiteral("B"), 1, 0}}));
}

VELTO_REGISTRAR_TESTE(TesteVeiculosPosicoes)
#include "tst_veiculosposicoes.moc"
