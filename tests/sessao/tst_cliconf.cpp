/*
 * Exercises the state a session model keeps in memory, above all its table of request tickets,
 * along with the language and user settings. A request takes a ticket and stays pending until
 * retirarComando frees it; the tests drive the table through its 65536 tickets to see what happens
 * at the wrap, around pending requests and when nothing is free. Smaller tests cover login values,
 * reference points, the video token and images. The user settings are one shared instance, so what
 * a test writes there outlives it.
 */
#include "comum/comando.h"
#include "comum/stidioma.h"
#include "sessao/cliconf.h"
#include "sessao/ticketpedido.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"
#include "suporte/ticketsnavolta.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {
// A ticket found, or -1.
int comoInt(std::optional<uint16_t> ticket)
{
    // Tickets run from 0 to 65535, so once widened to int none of them can be mistaken for -1.
    return ticket ? int(*ticket) : -1;
}
} // namespace

class TesteCliConf : public QObject
{
    Q_OBJECT

private slots:
    void ticketsSequenciais()
    {
        cliConf conf;
        QObject a, b;
        // The first ticket is 0, a valid one, so a caller cannot read 0 as a failure.
        QCOMPARE(conf.novoComando(Comando::GetGrupoComando, QVariantList{1000}, &a), uint16_t(0));
        QCOMPARE(conf.novoComando(Comando::GetGrupoComando, QVariantList{2000}, &b), uint16_t(1));
        const stComando primeiro = conf.getComando(0);
        QCOMPARE(primeiro.nrComando, int32_t(Comando::GetGrupoComando));
        QCOMPARE(primeiro.solicitante, &a);
        QCOMPARE(primeiro.parametros.toList().value(0).toInt(), 1000);
        QCOMPARE(conf.getComando(1).solicitante, &b);
        QCOMPARE(conf.getComando(1).ticket, uint16_t(1));
    }

    void ticketForaDaTabelaDaRegistroPadrao()
    {
        cliConf conf;
        QObject a;
        conf.novoComando(Comando::GetVeiculos, QVariant(), &a);
        // Ticket 1 is the first one not yet given out and 0xFFFF the last of the table; 40000
        // would turn negative in a signed 16-bit index.
        for (uint16_t ticket : {uint16_t(1), uint16_t(0xFFFF), uint16_t(40000)}) {
            const stComando c = conf.getComando(ticket);
            QCOMPARE(c.nrComando, 0);
            // The default record carries ticket 0, which is also the ticket of the real request
            // above, so this field cannot tell the two apart.
            QCOMPARE(c.ticket, uint16_t(0));
            QVERIFY(!c.parametros.isValid());
            QCOMPARE(c.solicitante, nullptr);
        }
    }

    // Past a whole round of tickets, a request still waiting keeps its ticket and its record:
    // the tickets go on round the table past it, and its answer still finds it.
    void pendentesGuardamOTicketNaVolta_data()
    {
        QTest::addColumn<QList<uint16_t>>("pendentes");
        QTest::newRow("um de cedo") << QList<uint16_t>{5};
        QTest::newRow("um perto da volta") << QList<uint16_t>{65530};
        QTest::newRow("cedo e perto da volta") << QList<uint16_t>{5, 65530};
        // Both ends of the table are held, so the wrap has to skip two tickets in a row: 65534 is
        // followed by 1.
        QTest::newRow("o primeiro e o último") << QList<uint16_t>{0, 65535};
        QTest::newRow("vizinhos") << QList<uint16_t>{7, 8, 9};
    }

    void pendentesGuardamOTicketNaVolta()
    {
        QFETCH(QList<uint16_t>, pendentes);
        cliConf conf;
        QObject janela;
        // Counts accepted requests, to be compared with the model's own count, which answering a
        // request must not lower.
        qint64 feitos = 0;
        // The first round gives out the tickets in order. Those listed stay pending, with their
        // own number as parameter so that the record can be recognised later; the rest are
        // answered at once.
        for (int ticket = 0; ticket < cliConf::TICKETS; ++ticket, ++feitos) {
            if (pendentes.contains(uint16_t(ticket))) {
                QCOMPARE(conf.novoComando(Comando::GetGrupoComando, QVariantList{ticket}, &janela),
                         uint16_t(ticket));
            } else {
                QCOMPARE(conf.novoComando(CODIGO_ENCHIMENTO, QVariant(), nullptr),
                         uint16_t(ticket));
                conf.retirarComando(uint16_t(ticket));
            }
        }
        // Two more rounds, each request answered before the next: each takes the next ticket
        // that no pending request holds.
        uint16_t esperado = 0;
        for (int i = 0; i < 2 * cliConf::TICKETS; ++i, ++feitos) {
            // With 7, 8 and 9 pending, the ticket expected after 6 is 10. The 16-bit counter goes
            // from 65535 to 0 by itself, as the tickets do.
            while (pendentes.contains(esperado))
                ++esperado;
            bool aceito = false;
            const uint16_t ticket
                = conf.novoComando(Comando::Bloquear, QVariantList{i}, nullptr, &aceito);
            QVERIFY(aceito);
            QCOMPARE(ticket, esperado);
            QCOMPARE(conf.ultimoTicket(), ticket);
            // Answering before the next request keeps the table free except for the listed
            // tickets, so the expected ticket depends on nothing else.
            conf.retirarComando(ticket);
            ++esperado;
        }
        // Three rounds of 65536 make 196608 accepted requests: the count goes on past the size of
        // the table, while the tickets repeat.
        QCOMPARE(conf.quantidadeComandos(), feitos);
        for (const uint16_t ticket : pendentes) {
            QVERIFY(conf.comandoPendente(ticket, Comando::GetGrupoComando));
            const stComando registro = conf.getComando(ticket);
            QCOMPARE(registro.ticket, ticket);
            QCOMPARE(registro.solicitante, &janela);
            QCOMPARE(registro.parametros.toList().value(0).toInt(), int(ticket));
        }
        // Answered, they are free again: the next round takes them.
        for (const uint16_t ticket : pendentes)
            conf.retirarComando(ticket);
        // None of these requests is answered, so a full round must hand out 65536 different
        // tickets. A ticket still held or given twice would leave the set smaller.
        QSet<uint16_t> tickets;
        for (int i = 0; i < cliConf::TICKETS; ++i)
            tickets.insert(conf.novoComando(Comando::Bloquear, QVariant(), nullptr));
        QCOMPARE(tickets.size(), cliConf::TICKETS);
    }

    // Every ticket waiting for its answer: a new request is refused, nothing of the pending ones
    // given up, and the first refusal of a run is told apart from the rest.
    void todosPendentesRecusamONovo_data()
    {
        QTest::addColumn<int>("respondido");
        QTest::newRow("o primeiro respondido") << 0;
        QTest::newRow("um do meio respondido") << 40000;
        QTest::newRow("o último respondido") << 65535;
    }

    void todosPendentesRecusamONovo()
    {
        QFETCH(int, respondido);
        cliConf conf;
        QObject janela;
        // Nothing is retired here, and the asker stays alive to the end of the test, so no ticket
        // can be reclaimed.
        for (int ticket = 0; ticket < cliConf::TICKETS; ++ticket)
            QCOMPARE(conf.novoComando(Comando::GetGrupoComando, QVariantList{ticket}, &janela),
                     uint16_t(ticket));
        for (const qint64 recusas : {1, 2, 3}) {
            // Starts with the opposite of the expected result, which proves that the call writes
            // the flag even when it refuses.
            bool aceito = true;
            // A refusal returns 0, the same value as a real ticket, so the flag is what tells them
            // apart.
            QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela, &aceito),
                     uint16_t(0));
            QVERIFY(!aceito);
            QCOMPARE(conf.recusasSeguidas(), recusas);
        }
        // Refused requests leave both the count and the last ticket as they were.
        QCOMPARE(conf.quantidadeComandos(), qint64(cliConf::TICKETS));
        QCOMPARE(conf.ultimoTicket(), uint16_t(65535));
        // Ticket 0 matters most here: the refusals returned that number, yet its record must still
        // be the original request.
        for (const int ticket : {0, 1, 40000, 65535}) {
            QVERIFY(conf.comandoPendente(uint16_t(ticket), Comando::GetGrupoComando));
            QCOMPARE(conf.getComando(uint16_t(ticket)).parametros.toList().value(0).toInt(),
                     ticket);
        }
        // One answer frees one ticket: the next request takes it, the one after is refused.
        conf.retirarComando(uint16_t(respondido));
        bool aceito = false;
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela, &aceito),
                 uint16_t(respondido));
        QVERIFY(aceito);
        // An accepted request ends the run of refusals, so the refusal below counts as 1 and not
        // as 4.
        QCOMPARE(conf.recusasSeguidas(), qint64(0));
        QCOMPARE(conf.getComando(uint16_t(respondido)).nrComando, int32_t(Comando::Bloquear));
        conf.novoComando(Comando::Bloquear, QVariant(), &janela, &aceito);
        QVERIFY(!aceito);
        QCOMPARE(conf.recusasSeguidas(), qint64(1));
        // Only the one accepted request was added to the first 65536, giving 65537; the four
        // refusals do not count.
        QCOMPARE(conf.quantidadeComandos(), qint64(cliConf::TICKETS) + 1);
        // A new session starts from ticket 0 with an empty table.
        conf.limparComandos();
        QCOMPARE(conf.quantidadeComandos(), qint64(0));
        QCOMPARE(conf.recusasSeguidas(), qint64(0));
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela, &aceito), uint16_t(0));
        QVERIFY(aceito);
        // Ticket 1 held a pending request until the clearing, so a default record here shows that
        // the records went too, not just the counters.
        QCOMPARE(conf.getComando(1).nrComando, 0);
    }

    // A pending request whose asker is gone gives its ticket up, but only once no answered
    // ticket is left: its late answer would be read as the newer request's.
    void pendenteSemSolicitanteCedeOTicketPorUltimo()
    {
        cliConf conf;
        QObject janela;
        // Held by pointer so that the asker can be destroyed halfway through, while its requests
        // are still pending.
        auto fechada = std::make_unique<QObject>();
        for (int ticket = 0; ticket < cliConf::TICKETS; ++ticket) {
            QObject *quem = ticket == 100 || ticket == 300 ? fechada.get() : &janela;
            conf.novoComando(Comando::GetGrupoComando, QVariant(), quem);
        }
        // A request of no asker has nobody to close: it waits for its answer.
        conf.retirarComando(5);
        // Ticket 5 is pending again, now with a null asker. The model has to keep that apart from
        // an asker that has been destroyed, or it would give this ticket away.
        QCOMPARE(conf.novoComando(CODIGO_ENCHIMENTO, QVariant(), nullptr), uint16_t(5));
        fechada.reset();
        conf.retirarComando(200);
        // The answered ticket 200 goes first, although ticket 100 of the destroyed asker has a
        // lower number.
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela), uint16_t(200));
        // The search goes on from the last ticket given, so after 200 it meets 300 first and
        // reaches 100 after the wrap.
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela), uint16_t(300));
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &janela), uint16_t(100));
        bool aceito = true;
        // The reclaimed tickets are pending for a living window by now, and the one without an
        // asker may not be taken, so the request is refused.
        conf.novoComando(Comando::Bloquear, QVariant(), &janela, &aceito);
        QVERIFY(!aceito);
        QVERIFY(conf.comandoPendente(5, CODIGO_ENCHIMENTO));
    }

    // The ticket a caller's request took, found from the count before its call: before the
    // round, across it, past pending tickets, and none for a refused request.
    void ticketDoPedidoPelaContagem_data()
    {
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QList<uint16_t>>("pendentes");
        QTest::addColumn<int>("esperado");
        // A negative value stands for a new model with two requests made, on tickets 0 and 1, so
        // the request looked for takes 2.
        QTest::newRow("antes da volta") << -1 << QList<uint16_t>{} << 2;
        QTest::newRow("no último ticket") << 65534 << QList<uint16_t>{} << 65535;
        QTest::newRow("na volta") << 65535 << QList<uint16_t>{} << 0;
        // After 65533 the next three tickets are held, so the request lands on 1 and the other
        // window's on 2.
        QTest::newRow("na volta, pendentes no caminho")
            << 65533 << QList<uint16_t>{65534, 65535, 0} << 1;
        // The request takes 11; the pending 12 makes the other window's request jump to 13.
        QTest::newRow("pendentes adiante") << 10 << QList<uint16_t>{12} << 11;
    }

    void ticketDoPedidoPelaContagem()
    {
        QFETCH(int, ultimo);
        QFETCH(QList<uint16_t>, pendentes);
        QFETCH(int, esperado);
        cliConf conf;
        QObject janela, outra;
        if (ultimo < 0) {
            conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela);
            conf.novoComando(Comando::GetGrupoComando, QVariant(), &outra);
        } else {
            // The tickets left pending are for the same command and window as the request looked
            // for, so only the count tells old from new.
            levarTicketsAVolta(conf, uint16_t(ultimo), pendentes, Comando::GetGrupoComando,
                               &janela);
        }
        // Has to be read before the request: the lookup considers what was accepted after this
        // count.
        const qint64 antes = conf.quantidadeComandos();
        // The caller's request, and one of another window made within the same call.
        conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela);
        // This makes the last ticket belong to another window, so returning ultimoTicket would
        // give the wrong answer.
        conf.novoComando(Comando::GetGrupoComando, QVariant(), &outra);
        QCOMPARE(comoInt(ticketDoPedido(&conf, antes, Comando::GetGrupoComando, &janela)),
                 esperado);
        // The command must match as well as the window: this window made no such request after the
        // count.
        QCOMPARE(comoInt(ticketDoPedido(&conf, antes, Comando::Bloquear, &janela)), -1);
        // With the current count as the starting point there is nothing newer to find, although
        // this window's request is still pending.
        QCOMPARE(comoInt(ticketDoPedido(&conf, conf.quantidadeComandos(), Comando::GetGrupoComando,
                                        &outra)),
                 -1);
        // The table emptied within the call: what it holds is newer than the count before.
        const qint64 antesDaLimpeza = conf.quantidadeComandos();
        // Clearing restarts the count, so it ends up below the one saved: in the first row 4 were
        // counted before and 1 afterwards. The lookup must still find ticket 0.
        conf.limparComandos();
        conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela);
        QCOMPARE(comoInt(ticketDoPedido(&conf, antesDaLimpeza, Comando::GetGrupoComando, &janela)),
                 0);
    }

    void ticketDoPedidoRecusado()
    {
        cliConf conf;
        QObject janela;
        for (int ticket = 0; ticket < cliConf::TICKETS; ++ticket)
            conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela);
        const qint64 antes = conf.quantidadeComandos();
        conf.novoComando(Comando::GetGrupoComando, QVariant(), &janela);
        QCOMPARE(conf.quantidadeComandos(), antes);
        // The table is full of requests with this same command and window, yet none is newer than
        // the count, so a refused request does not borrow an older ticket.
        QCOMPARE(comoInt(ticketDoPedido(&conf, antes, Comando::GetGrupoComando, &janela)), -1);
    }

    void portaComoTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("porta");
        QTest::newRow("numero") << "8515" << 8515;
        QTest::newRow("maximo") << "65535" << 65535;
        QTest::newRow("acima") << "65536" << 0;
        QTest::newRow("texto") << "abc" << 0;
        QTest::newRow("vazio") << "" << 0;
    }

    // Text that is not a number within 16 bits sets the port to 0; it does not leave the initial
    // 8515 in place.
    void portaComoTexto()
    {
        QFETCH(QString, texto);
        QFETCH(int, porta);
        cliConf conf;
        conf.setPorta(texto);
        QCOMPARE(int(conf.getPorta()), porta);
    }

    void valoresIniciais()
    {
        cliConf conf;
        QCOMPARE(int(conf.getPorta()), 8515);
        QCOMPARE(conf.getOrdemFiltro(), 1u);
        QVERIFY(conf.getCarregarOcorrencias());
        QVERIFY(conf.getVideoColunaHabilitada());
        QVERIFY(conf.getFeatureToggles().timeZone);
        QVERIFY(!conf.getServidor().isEmpty());
        // The setter has the opposite sense of the getter: passing true turns loading off.
        conf.setNaoCarregarOcorrencias(true);
        QVERIFY(!conf.getCarregarOcorrencias());
        // The value is wider than the field, and the low 32 bits are what remains: 0x1234567890
        // loses its leading 0x12.
        conf.setClasseLocal(0x1234567890ULL);
        QCOMPARE(conf.getClasseLocal(), 0x34567890u);
    }

    void valoresDoLogin()
    {
        cliConf conf;
        QCOMPARE(conf.getToken(), QByteArray(16, '\0'));
        QCOMPARE(conf.getPermVisualizacao(), uint64_t(0));
        QCOMPARE(conf.getPermComando(), uint64_t(0));
        QCOMPARE(conf.getPermEspecial(), uint64_t(0));
        QCOMPARE(conf.getClasseLocal(), 0u);

        // The bytes all differ, so the hexadecimal text below also shows that their order is kept.
        const uint8_t token[cliConf::TAMANHO_TOKEN]
            = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFF};
        conf.setToken(token);
        QCOMPARE(conf.getToken().toHex(), QByteArray("0102030405060708090a0b0c0d0e0fff"));
        conf.setPermVisualizacao(1);
        // All bits set here, and the top bit alone below, show that the masks keep their full 64
        // bits.
        conf.setPermComando(~uint64_t(0));
        conf.setPermEspecial(uint64_t(1) << 63);
        QCOMPARE(conf.getPermVisualizacao(), uint64_t(1));
        QCOMPARE(conf.getPermComando(), ~uint64_t(0));
        QCOMPARE(conf.getPermEspecial(), uint64_t(1) << 63);
    }

    void marcadorEFeatureToggles()
    {
        cliConf conf;
        QCOMPARE(conf.getMarcadorRelatorio(), QString());
        conf.setMarcadorRelatorio(QStringLiteral("m"));
        QCOMPARE(conf.getMarcadorRelatorio(), QStringLiteral("m"));
        conf.setFeatureToggleTimeZone(false);
        QVERIFY(!conf.getFeatureToggles().timeZone);
        conf.setFeatureToggleTimeZone(true);
        QVERIFY(conf.getFeatureToggles().timeZone);
    }

    void nomesDePontosDeReferencia()
    {
        cliConf conf;
        QVERIFY(conf.nomesPontosReferenciaVazios());
        // An unknown point gives an empty name, as a point stored without one does, so this query
        // is what separates the two cases.
        QVERIFY(!conf.temNomePontoReferencia(7));
        QCOMPARE(conf.getNomePontoReferencia(7), QString());

        conf.setNomePontoReferencia(7, QStringLiteral("Posto"));
        conf.setNomePontoReferencia(8, QString());
        QVERIFY(!conf.nomesPontosReferenciaVazios());
        QCOMPARE(conf.getNomePontoReferencia(7), QStringLiteral("Posto"));
        // A point known without a name is not a point never heard of.
        QVERIFY(conf.temNomePontoReferencia(8));
        // Ids are signed, and a negative one is not folded onto its positive counterpart.
        QVERIFY(!conf.temNomePontoReferencia(-7));
        conf.setNomePontoReferencia(7, QStringLiteral("Garagem"));
        QCOMPARE(conf.getNomePontoReferencia(7), QStringLiteral("Garagem"));

        conf.limparNomesPontosReferencia();
        QVERIFY(conf.nomesPontosReferenciaVazios());
        QVERIFY(!conf.temNomePontoReferencia(7));
    }

    void pontoDeReferenciaSolicitadoUmaVez()
    {
        cliConf conf;
        QVERIFY(!conf.pontoReferenciaSolicitado(9));
        // Marking answers true the first time and false after that, so a caller can test and mark
        // in one step and send a single request for each point.
        QVERIFY(conf.marcarPontoReferenciaSolicitado(9));
        QVERIFY(conf.pontoReferenciaSolicitado(9));
        QVERIFY(!conf.marcarPontoReferenciaSolicitado(9));
        QVERIFY(!conf.pontoReferenciaSolicitado(10));

        // Forgetting the marks allows the same points to be asked for again.
        conf.limparPontosReferenciaSolicitados();
        QVERIFY(!conf.pontoReferenciaSolicitado(9));
        QVERIFY(conf.marcarPontoReferenciaSolicitado(9));
    }

    void expiracaoDoTokenDeVideo()
    {
        cliConf conf;
        QSignalSpy atualizado(&conf, &cliConf::sigVideoTokenAtualizado);
        QVERIFY(conf.videoTokenExpirado());
        // A small number is a lifetime in seconds counted from now, here one hour; zero, further
        // down, has expired as soon as it is set.
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 3600,
                           QStringLiteral("https://v"));
        QCOMPARE(atualizado.count(), 1);
        QVERIFY(!conf.videoTokenExpirado());
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 0, QString());
        QVERIFY(conf.videoTokenExpirado());
        // 999999999 is still a duration; 1000000000 on is an absolute second, long past.
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 999999999, QString());
        QVERIFY(!conf.videoTokenExpirado());
        // Read as seconds since 1970, this falls in September 2001, so the token has expired
        // although the number is larger than the one before.
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 1000000000, QString());
        QVERIFY(conf.videoTokenExpirado());
        // Ten minutes ahead as an absolute time. The same value is used again below with an empty
        // token, which counts as expired whatever its time.
        const auto futuro = static_cast<int32_t>(QDateTime::currentSecsSinceEpoch() + 600);
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), futuro, QString());
        QVERIFY(!conf.videoTokenExpirado());
        conf.setVideoToken(QString(), QStringLiteral("Bearer"), futuro, QString());
        QVERIFY(conf.videoTokenExpirado());
    }

    void cacheDeImagens()
    {
        cliConf conf;
        // Different sizes let the test tell which picture was kept without comparing pixels.
        QPixmap vermelho(4, 4), azul(8, 8);
        vermelho.fill(Qt::red);
        azul.fill(Qt::blue);
        QVERIFY(conf.getVeiImagem(7).isNull());
        QVERIFY(conf.getVeiImagemData(7).isEmpty());
        conf.setVeiImagem(7, vermelho, QStringLiteral("2024-01-01 10:00:00"));
        // A second image for the same vehicle replaces both the picture and its date, so the two
        // stay in step.
        conf.setVeiImagem(7, azul, QStringLiteral("2024-01-02 11:00:00"));
        QCOMPARE(conf.getVeiImagem(7).size(), QSize(8, 8));
        QCOMPARE(conf.getVeiImagemData(7), QStringLiteral("2024-01-02 11:00:00"));
        QVERIFY(conf.getVeiImagemData(8).isEmpty());
    }

    void pedidosDoProprioModelo()
    {
        cliConf conf;
        QObject janela;
        QSignalSpy inibidos(&conf, &cliConf::sigGetDispositivosInibidos);
        QSignalSpy grupos(&conf, &cliConf::carregarGrupoVeiculos);
        // The name getLogins is overloaded, so the signal taking just the asker has to be picked
        // out explicitly.
        QSignalSpy logins(&conf, qOverload<QObject *>(&cliConf::getLogins));
        conf.getDispositivosInibidos(42);
        conf.emit_carregarGrupoVeiculos(&janela);
        conf.emit_getLogins(&janela);
        // This call names no asker, so the model passes itself; the other two signals come from
        // calls that are given the window. Reading through value() yields an empty variant if a
        // signal never came, so the comparison fails instead of indexing out of range.
        QCOMPARE(inibidos.value(0).value(0).value<QObject *>(), &conf);
        QCOMPARE(inibidos.value(0).value(1).value<uint32_t>(), 42u);
        // The caller passes nothing but the window; the 1 is filled in by the model.
        QCOMPARE(grupos.value(0).value(1).value<uint64_t>(), 1ull);
        QCOMPARE(logins.value(0).value(0).value<QObject *>(), &janela);
    }

    void gruposDePontoTraduzidos()
    {
        // Both names are expected back unchanged, which holds as long as no active translation
        // replaces them.
        QCOMPARE(cliConf::traduzirGrupoPonto(QStringLiteral("OUTRO")), QStringLiteral("OUTRO"));
        QCOMPARE(cliConf::traduzirGrupoPonto(QStringLiteral("PONTO DE CHECAGEM")),
                 QStringLiteral("PONTO DE CHECAGEM"));
    }

    void idiomaParaOServidor()
    {
        // A language chosen explicitly wins over the locale: id 3 stays 3 although the locale is
        // English.
        QCOMPARE(stIdioma(3, "es_AR", "Espanhol").getIdServidor(QLocale(QStringLiteral("en_US"))),
                 uint16_t(3));
        // With id 1 and no locale text, the locale passed in decides: English gives 4, Spanish 3
        // and German 2. The es_MX case shows that the country need not be the one used for Spanish
        // above.
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("en_US"))), uint16_t(4));
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("es_MX"))), uint16_t(3));
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("de_DE"))), uint16_t(2));
        QCOMPARE(stIdioma().getId(), uint16_t(0));
    }

    void configuracaoDoUsuarioUnica()
    {
        UserConfigs::instancia().setIdioma(stIdioma(4, "en_GB", "English"));
        // Changing the id through idioma() must reach the stored object: the id read back is 1 and
        // no longer 4, while the locale set here is kept. This works only if instancia() returns
        // the same object on each call.
        UserConfigs::instancia().idioma().setId(1);
        UserConfigs::instancia().setTimeZone(QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(UserConfigs::instancia().getIdioma().getId(), uint16_t(1));
        QCOMPARE(UserConfigs::instancia().getIdioma().getLocale(), QStringLiteral("en_GB"));
        QCOMPARE(UserConfigs::instancia().getTimeZone(), QStringLiteral("America/Sao_Paulo"));
    }
};

VELTO_REGISTRAR_TESTE(TesteCliConf)
#include "tst_cliconf.moc"
