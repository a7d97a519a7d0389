#include "comum/comando.h"
#include "protocolo/chicotelogin.h"
#include "sessao/userconfigs.h"
#include "suporte/espera.h"
#include "suporte/executor.h"
#include "suporte/simuladorservidor.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_frotademo {

// The simulated server as the demo runs it: a fleet, the lists a session loads, and live
// traffic once the events connection has logged in.
class TesteFrotaDemo : public QObject
{
    Q_OBJECT

private slots:
    void posicoesAoVivoDepoisDoLogin()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("8"),
                                  QStringLiteral("--taxa"), QStringLiteral("40")}));
        chicoteLogin chicote(servidor.porta());
        QSignalSpy posicoes(&chicote.conf, &cliConf::sigInsVeiculo_posicao);
        QSignalSpy inesperada(chicote.eventos.get(), &tcpClient::novoEvento);
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        QCOMPARE(chicote.contar("veiculo"), 8);
        QTRY_VERIFY_WITH_TIMEOUT(posicoes.count() >= 5, ESPERA_MS);
        // Every live event was read and acknowledged, none refused.
        QCOMPARE(inesperada.count(), 0);
        // The server records what it receives on its own time: wait for the acknowledgements.
        const auto confirmados = [&servidor] {
            int n = 0;
            for (const QJsonObject &p : servidor.pacotes())
                n += p.value("tipo").toString() == QLatin1String("A")
                     && p.value("codigo").toInt() == 5;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(confirmados() >= 5, ESPERA_MS);
        const dadosVeiculo_posicao ultima = posicoes.last().at(0).value<dadosVeiculo_posicao>();
        QVERIFY(qAbs(ultima.getLatitude() + 23.55) < 0.3);
        QVERIFY(qAbs(ultima.getLongitude() + 46.63) < 0.3);
        QCOMPARE(ultima.getMunicipio(), QStringLiteral("São Paulo"));
    }

    // The lists a session loads at login and once it is complete come from the fleet in
    // several chunks each, and all of them reach the store.
    void cadastrosDaSessaoEmVariosChunks()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("8")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        QSignalSpy rotas(chicote.cmd.get(), &comandos::getRotasOk);
        QSignalSpy areas(chicote.cmd.get(), &comandos::getAreasOk);
        QSignalSpy acoes(chicote.cmd.get(), &comandos::getAcaoEmbarcadaOk);
        QSignalSpy macros(chicote.cmd.get(), &comandos::getMacroKb70Ok);
        QSignalSpy motoristas(chicote.cmd.get(), &comandos::getMotoristasOk);
        QSignalSpy kb60(chicote.cmd.get(), &comandos::getMensagensKB60Ok);
        QSignalSpy inesperada(chicote.principal.get(), &tcpClient::novoEvento);
        tcpClient *principal = chicote.principal.get();
        principal->getRotas(this);
        principal->getAreas(this);
        principal->getAcaoEmbarcada(this);
        principal->getMacroKb70(this);
        principal->getMotoristas(this);
        principal->getMensagensKB60(this);
        QTRY_COMPARE_WITH_TIMEOUT(kb60.count(), 1, ESPERA_MS);
        QCOMPARE(inesperada.count(), 0);
        QCOMPARE(rotas.count() + areas.count() + acoes.count() + macros.count(), 4);
        // Fleet of 8: 3 routes two to a chunk, the server's 5 demo areas three to a chunk, 6
        // actions and 6 macros four to a chunk, 104 reference points fifty to a chunk, 8
        // drivers four to a chunk.
        QCOMPARE(chicote.contar(QStringLiteral("rota")), 3);
        QCOMPARE(chicote.contar(QStringLiteral("area")), 5);
        QCOMPARE(chicote.contar(QStringLiteral("acao_embarcada")), 6);
        QCOMPARE(chicote.contar(QStringLiteral("macro_teclado_kb70")), 6);
        QCOMPARE(chicote.contar(QStringLiteral("ponto_referencia")), 104);
        QCOMPARE(motoristas.count(), 1);
        QCOMPARE(motoristas.at(0).at(1).value<QList<QStringList>>().size(), 8);
        QCOMPARE(kb60.at(0).at(1).toStringList().value(0), QStringLiteral("Iniciando viagem"));
    }

    // The drivers logged into the fleet's terminals are drivers of the server: the name
    // lookup the vehicle window makes for each is answered, never refused.
    void motoristasDasPosicoesSaoDoServidor()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("20")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        QSignalSpy nomes(chicote.cmd.get(), &comandos::getMotoristaOk);
        QSignalSpy recusas(chicote.cmd.get(), &comandos::comandoRecusado);
        int pedidos = 0;
        for (uint32_t veioid = 1; veioid <= 20; ++veioid) {
            const uint32_t login = chicote.conf.getVeiculo_posicao(veioid).getMotoristaLogin();
            if (login == 0)
                continue;
            chicote.principal->getMotorista(this, veioid, login);
            ++pedidos;
        }
        QVERIFY(pedidos >= 5);
        QTRY_COMPARE_WITH_TIMEOUT(nomes.count() + recusas.count(), pedidos, ESPERA_MS);
        QCOMPARE(recusas.count(), 0);
        for (const QList<QVariant> &nome : nomes)
            QVERIFY(!nome.at(1).toString().isEmpty());
    }

    // The last positions read as each vehicle's equipment reports them: a satellite state
    // only from satellite equipment, each input and output as its device's code (negative
    // while off), the battery in volts in both its fields, neither engine turns nor speed
    // with the ignition off.
    void posicoesConformeOEquipamento()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("24")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        int satelitais = 0;
        for (uint32_t veioid = 1; veioid <= 24; ++veioid) {
            const dadosVeiculo veiculo = chicote.conf.getVeiculo(veioid);
            const dadosVeiculo_posicao posicao = chicote.conf.getVeiculo_posicao(veioid);
            const QByteArray nome = QByteArray::number(veioid);
            QVERIFY2((posicao.getSatelite() != 0) == (veiculo.getSatelital() != 0), nome);
            satelitais += posicao.getSatelite() != 0;
            for (int k = 1; k <= 12; ++k)
                QVERIFY2(qAbs(posicao.getSensor(k)) == veiculo.getSensor(k), nome);
            for (int k = 1; k <= 8; ++k)
                QVERIFY2(qAbs(posicao.getAtuador(k)) == veiculo.getAtuador(k), nome);
            QVERIFY2(posicao.getBateria() >= 9 && posicao.getBateria() <= 30, nome);
            QVERIFY2(int(posicao.getBateria2().toDouble()) == posicao.getBateria(), nome);
            if (posicao.getIgnicao() == 0) {
                QVERIFY2(posicao.getRpm() == QLatin1String("0"), nome);
                QVERIFY2(posicao.getVelocidade() == 0, nome);
            }
        }
        // The satellite AVL line's vehicles at least.
        QVERIFY(satelitais >= 2);
    }

    // An English-speaking operator reads the server's own texts in English: the commands the
    // pending list names, the messages written around a name or a number, the route guide's
    // audio messages, the driver register's types.
    void textosDoServidorNoIdiomaDoOperador()
    {
        QTemporaryDir pasta;
        QFile preferencias(pasta.filePath(QStringLiteral("preferencias.json")));
        QVERIFY(preferencias.open(QIODevice::WriteOnly));
        preferencias.write("{\"idioma\": 4, \"fuso\": \"\"}");
        preferencias.close();
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3"),
                                  QStringLiteral("--preferencias"), preferencias.fileName()}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        tcpClient *principal = chicote.principal.get();
        comandos *cmd = chicote.cmd.get();

        QSignalSpy pendentes(cmd, &comandos::getComandosPendentesOk);
        principal->tempoEnvioPosicoes(this, 1, 60);
        principal->getComandosPendentes(this, 1);
        QVERIFY(pendentes.wait(ESPERA_MS));
        QCOMPARE(pendentes.at(0).at(4).toStringList(),
                 QStringList{QStringLiteral("Position reporting interval")});

        QSignalSpy pagina(cmd,
                          qOverload<uint16_t, QString>(&comandos::getAcaoEmbarcadaAtualKRV410Ok));
        principal->getAcaoEmbarcadaAtualKRV410(this, 1, 99);
        QVERIFY(pagina.wait(ESPERA_MS));
        QCOMPARE(pagina.at(0).at(1).toString(), QStringLiteral("<p>No such action 99.</p>"));

        QSignalSpy removido(cmd, &comandos::desembarcarGrupoPontosMultiOk);
        principal->desembarcarGrupoPontosMulti(this, {1, 2});
        QVERIFY(removido.wait(ESPERA_MS));
        const QString removidos = removido.at(0).at(1).toString();
        QVERIFY2(removidos.startsWith(QStringLiteral("Group removed from "))
                     && removidos.endsWith(QStringLiteral(" of 2 vehicle(s).")),
                 qPrintable(removidos));

        MapIntStr entrada;
        int mensagens = 0;
        connect(cmd, &comandos::getMensagensRotogramasOk, this, [&](MapIntStr &lidas, MapIntStr &) {
            entrada = lidas;
            ++mensagens;
        });
        principal->getInfoSemParametro(this, Comando::GetMensagensRotogramas);
        QTRY_COMPARE_WITH_TIMEOUT(mensagens, 1, ESPERA_MS);
        QCOMPARE(entrada.value(1), QStringLiteral("Caution: dangerous bend"));

        QSignalSpy filtros(cmd, &comandos::getFiltrosMotoristaOk);
        principal->getFiltrosMotorista(this);
        QVERIFY(filtros.wait(ESPERA_MS));
        QCOMPARE(filtros.at(0).at(1).toStringList(),
                 (QStringList{QStringLiteral("Employee"), QStringLiteral("Owner-driver"),
                              QStringLiteral("Contractor")}));
    }

    // What the operator saves is credited to the login of the session that saved it, as the
    // server credits it: a reference point, an area and an alert rule saved by "demo".
    void cadastrosCreditadosAoLoginDaSessao()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        tcpClient *principal = chicote.principal.get();
        QSignalSpy pontoNovo(chicote.cmd.get(), &comandos::inserirPontoReferenciaOk);
        QSignalSpy area(chicote.cmd.get(), &comandos::inserirAreaOk);
        QSignalSpy regra(chicote.cmd.get(), &comandos::inserirEventoOk);
        QSignalSpy pontos(chicote.cmd.get(), &comandos::getPontosReferenciaOk);
        principal->inserirPontoReferencia(this, QStringLiteral("Doca nova"), QString(), -23.55,
                                          -46.63, -23.56, -46.62, QString(), 0);
        principal->inserirArea(
            this, QStringLiteral("Pátio novo"),
            {ponto(-46.63, -23.55), ponto(-46.62, -23.55), ponto(-46.62, -23.56)}, false, 0);
        principal->inserirEvento(this, QStringLiteral("246 E 1"), QStringLiteral("240 S 1"));
        // Answers leave in the order of the requests: the last list read, all are.
        principal->getEventosEntidade(this);
        principal->getAreas(this);
        principal->getPontosReferencia(this);
        QTRY_COMPARE_WITH_TIMEOUT(pontos.count(), 1, ESPERA_MS);
        QCOMPARE(pontoNovo.count() + area.count() + regra.count(), 3);
        const QList<std::pair<QString, QString>> autores{
            {QStringLiteral("select porelogin from ponto_referencia where poreoid = %1"),
             pontoNovo.at(0).at(0).toString()},
            {QStringLiteral("select arelogin from area where areoid = %1"),
             area.at(0).at(0).toString()},
            {QStringLiteral("select evelogin from evento where eveoid = %1"),
             regra.at(0).at(0).toString()}};
        for (const auto &[consulta, ident] : autores)
            QCOMPARE(chicote.valor(consulta.arg(ident.toUInt())).toString(),
                     QStringLiteral("demo"));
    }

    // An immobiliser command the server accepted is carried out by the vehicle: its position,
    // sent to the operators at once, reports it immobilised (and released after a release),
    // and the command leaves the pending list.
    void bloqueioAceitoChegaAoVeiculo()
    {
        simuladorServidor servidor;
        std::unique_ptr<chicoteLogin> sessao;
        entrarComEventos(servidor, sessao);
        if (QTest::currentTestFailed())
            return;
        chicoteLogin &chicote = *sessao;
        QCOMPARE(int(chicote.conf.getVeiculo_posicao(1).getBloqueio()), 0);
        QSignalSpy aceito(chicote.cmd.get(), &comandos::comandoAceito);
        QSignalSpy recusa(chicote.cmd.get(), &comandos::comandoRecusado);
        chicote.principal->bloquear(this, 1);
        QTRY_VERIFY_WITH_TIMEOUT(chicote.conf.getVeiculo_posicao(1).getBloqueio() == 1, ESPERA_MS);
        QSignalSpy pendentes(chicote.cmd.get(), &comandos::getComandosPendentesOk);
        chicote.principal->getComandosPendentes(this, 1);
        QVERIFY(pendentes.wait(ESPERA_MS));
        QCOMPARE(pendentes.at(0).at(4).toStringList(), QStringList());
        chicote.principal->desbloquear(this, 1);
        QTRY_VERIFY_WITH_TIMEOUT(chicote.conf.getVeiculo_posicao(1).getBloqueio() == 0, ESPERA_MS);
        QCOMPARE(aceito.count(), 2);
        QCOMPARE(recusa.count(), 0);
    }

    // The monitoring centre's pop-ups that name an hour name one still to come on the
    // operator's clock, within the next shift (a shift change announced at 21:10 is not the
    // one of 18h): on the clock of the session's zone, which its login names, whether it is
    // the server's own or another (the machine's, which the tests run in UTC).
    void popupsAnunciamHorasPorVir_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::newRow("servidor") << QByteArrayLiteral("America/Sao_Paulo");
        QTest::newRow("maquina") << QTimeZone::systemTimeZoneId();
        QTest::newRow("UTC") << QByteArrayLiteral("UTC");
        QTest::newRow("Tóquio") << QByteArrayLiteral("Asia/Tokyo");
    }

    void popupsAnunciamHorasPorVir()
    {
        QFETCH(QByteArray, zona);
        simuladorServidor servidor;
        std::unique_ptr<chicoteLogin> sessao;
        entrarComEventos(servidor, sessao, zona);
        if (QTest::currentTestFailed())
            return;
        chicoteLogin &chicote = *sessao;
        QSignalSpy eventos(chicote.cmd.get(), &comandos::novoEvento);
        constexpr int popups = 4;
        // The server's moment is named, not read from the clock twice: a shift change due on the
        // hour between its reading and the test's would fall outside the window checked.
        const QDateTime momento(QDate(2026, 3, 10), QTime(21, 10), Qt::UTC);
        for (int i = 0; i < popups; ++i)
            QVERIFY(servidor.comando(
                {{"cmd", "evento"}, {"tipo", "popup"}, {"agora", momento.toString(Qt::ISODate)}}));
        QTRY_COMPARE_WITH_TIMEOUT(eventos.count(), popups, ESPERA_MS);
        const QTime agora = momento.toTimeZone(chicote.conf.getTimeZone()).time();
        const QRegularExpression hora(QStringLiteral("\\b(\\d{1,2})(?::(\\d{2})|h)"));
        int comHora = 0;
        for (const QList<QVariant> &evento : qAsConst(eventos)) {
            const QString texto = evento.at(1).toList().value(1).toString();
            const QRegularExpressionMatch achada = hora.match(texto);
            if (!achada.hasMatch())
                continue;
            ++comHora;
            const int anunciada = achada.captured(1).toInt() * 60 + achada.captured(2).toInt();
            const int faltam
                = (anunciada - (agora.hour() * 60 + agora.minute()) + 24 * 60) % (24 * 60);
            QVERIFY2(faltam > 0 && faltam <= 8 * 60, qPrintable(texto));
        }
        QCOMPARE(comHora, 2);
    }

    // The demo's own names of areas, area groups and vehicle groups come in the operator's
    // language, all of them: none stays in Portuguese for an operator in English.
    void nomesDaDemoNoIdiomaDoOperador()
    {
        QStringList portugues;
        QStringList ingles;
        lerNomesDaDemo(1, portugues);
        lerNomesDaDemo(4, ingles);
        QCOMPARE(ingles.size(), portugues.size());
        QVERIFY(portugues.size() >= 10);
        for (int i = 0; i < portugues.size(); ++i)
            QVERIFY2(ingles.at(i) != portugues.at(i), qPrintable(portugues.at(i)));
    }

    // The position report of a period gone by holds positions of that period, up to its
    // end, as the server keeps its vehicles' history.
    void relatorioDePosicoesDoPeriodo()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        // The period as the grid sends it, in the server's time: yesterday's morning.
        const QDateTime agora = simuladorServidor::agora();
        const QDateTime inicio(agora.date().addDays(-1), QTime(8, 0), Qt::UTC);
        const QDateTime fim(agora.date().addDays(-1), QTime(9, 0), Qt::UTC);
        const QString formato = QStringLiteral("yyyy-MM-dd hh:mm");
        chicote.conf.limparRelatorioPosicoes();
        QSignalSpy aceito(chicote.cmd.get(), &comandos::comandoAceito);
        chicote.principal->relatorioPosicoes(this, 1, inicio.toString(formato),
                                             fim.toString(formato), 20);
        QTRY_COMPARE_WITH_TIMEOUT(aceito.count(), 1, ESPERA_MS);
        const QList<QStringList> linhas = chicote.conf.getRelatorioPosicoes();
        QCOMPARE(linhas.size(), 1 + 20);
        for (int i = 1; i < linhas.size(); ++i) {
            QDateTime data = QDateTime::fromString(linhas.at(i).value(0),
                                                   QStringLiteral("dd-MM-yyyy hh:mm:ss"));
            data.setTimeSpec(Qt::UTC);
            QVERIFY2(data >= inicio && data <= fim, qPrintable(linhas.at(i).value(0)));
        }
    }

    // The language and time zone the operator sets are what the next login's user settings
    // say, also from a server started afresh on the same preferences file.
    void preferenciasDoOperadorSobrevivemAoServidor()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("preferencias.json"));
        UserConfigs &usuario = UserConfigs::instancia();
        const stIdioma idiomaAntes = usuario.getIdioma();
        const QString fusoAntes = usuario.getTimeZone();
        const QList<std::pair<int, QString>> esperados{{1, QString()},
                                                       {4, QStringLiteral("America/Manaus")}};
        for (const auto &[idioma, fuso] : esperados) {
            simuladorServidor servidor;
            QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3"),
                                      QStringLiteral("--preferencias"), arquivo}));
            chicoteLogin chicote(servidor.porta());
            QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
            QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
            QSignalSpy configuracoes(chicote.cmd.get(), &comandos::tratarConfiguracoesLogin);
            chicote.principal->getUserConfigs(this);
            QTRY_COMPARE(configuracoes.count(), 1);
            QCOMPARE(int(configuracoes.at(0).at(0).value<uint16_t>()), idioma);
            QCOMPARE(configuracoes.at(0).at(1).toString(), fuso);

            usuario.setIdioma(stIdioma(4, QStringLiteral("en_GB"), QStringLiteral("English")));
            usuario.setTimeZone(QStringLiteral("America/Manaus"));
            QSignalSpy aceito(chicote.cmd.get(), &comandos::comandoAceito);
            chicote.principal->setUserConfigs(this);
            QTRY_COMPARE(aceito.count(), 1);
        }
        usuario.setIdioma(idiomaAntes);
        usuario.setTimeZone(fusoAntes);
    }

    // A fleet whose driver list takes more chunks than one byte numbers (four drivers a
    // chunk, counted in 32 bits): the chunk ids run past 254 and start again, and every
    // driver arrives.
    void listaDeMaisDe255Chunks()
    {
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("1100"),
                                  QStringLiteral("--ocorrencias"), QStringLiteral("10")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado || chicote.cancelado, ESPERA_MS);
        QVERIFY(chicote.finalizado);
        QSignalSpy motoristas(chicote.cmd.get(), &comandos::getMotoristasOk);
        QSignalSpy inesperada(chicote.principal.get(), &tcpClient::novoEvento);
        chicote.principal->getMotoristas(this);
        QTRY_COMPARE_WITH_TIMEOUT(motoristas.count(), 1, ESPERA_MS);
        QCOMPARE(inesperada.count(), 0);
        const auto lista = motoristas.at(0).at(1).value<QList<QStringList>>();
        QCOMPARE(lista.size(), 1100);
        // A dispatcher tells the drivers apart by their names, each a first name and two
        // different surnames.
        QSet<QString> nomes;
        for (const QStringList &motorista : lista) {
            const QString nome = motorista.value(1);
            const QStringList partes = nome.split(QLatin1Char(' '));
            QVERIFY2(partes.size() == 3 && partes.at(1) != partes.at(2), qPrintable(nome));
            QVERIFY2(!nomes.contains(nome), qPrintable(nome));
            nomes.insert(nome);
        }
    }

    // The largest fleet one login carries: its last positions nearly fill the 255 chunks of
    // 64 KiB a list counted in one byte holds. The whole fleet reaches the store, and the
    // registrations a session loads next, which do not grow with the fleet without bound,
    // fit their answers.
    void frotaNoLimiteDoProtocolo()
    {
        constexpr int veiculos = 40000;
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QString::number(veiculos),
                                  QStringLiteral("--ocorrencias"), QStringLiteral("100")}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado || chicote.cancelado, ESPERA_MS);
        QVERIFY(chicote.finalizado);
        QCOMPARE(chicote.contar(QStringLiteral("veiculo")), veiculos);
        QCOMPARE(chicote.contar(QStringLiteral("veiculo_posicao")), veiculos);
        QCOMPARE(chicote.contar(QStringLiteral("ocorrencia")), 100);

        QSignalSpy pontos(chicote.cmd.get(), &comandos::getPontosReferenciaOk);
        QSignalSpy motoristas(chicote.cmd.get(), &comandos::getMotoristasOk);
        QSignalSpy recusas(chicote.cmd.get(), &comandos::comandoRecusado);
        chicote.principal->getPontosReferencia(this);
        chicote.principal->getMotoristas(this);
        QTRY_VERIFY_WITH_TIMEOUT(pontos.count() + motoristas.count() + recusas.count() >= 2,
                                 ESPERA_MS);
        QCOMPARE(recusas.count(), 0);
        QVERIFY(chicote.contar(QStringLiteral("ponto_referencia")) > 0);
        QVERIFY(!motoristas.at(0).at(1).value<QList<QStringList>>().isEmpty());
    }

private:
    // A session of "demo" on a demo fleet of three vehicles, once its events connection has
    // logged in too: the server then knows where to tell the operators.
    // Logs in, with the session's zone 'zona', and waits for the events connection's login.
    static void entrarComEventos(simuladorServidor &servidor, std::unique_ptr<chicoteLogin> &sessao,
                                 const QByteArray &zona = QByteArrayLiteral("America/Sao_Paulo"))
    {
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3")}));
        sessao = std::make_unique<chicoteLogin>(servidor.porta());
        sessao->conf.setTimeZone(QTimeZone(zona));
        QVERIFY(sessao->iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(sessao->finalizado, ESPERA_MS);
        const auto logins = [&servidor] {
            int n = 0;
            for (const QJsonObject &p : servidor.pacotes())
                n += p.value("tipo").toString() == QLatin1String("L");
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(logins(), 2, ESPERA_MS);
    }

    // The names of the demo's areas (polygons, circles and QZT areas), of its QZT area groups
    // and of its vehicle groups, as a session in the language 'idioma' reads them.
    void lerNomesDaDemo(int idioma, QStringList &nomes)
    {
        QTemporaryDir pasta;
        QFile preferencias(pasta.filePath(QStringLiteral("preferencias.json")));
        QVERIFY(preferencias.open(QIODevice::WriteOnly));
        preferencias.write(QStringLiteral("{\"idioma\": %1, \"fuso\": \"\"}").arg(idioma).toUtf8());
        preferencias.close();
        simuladorServidor servidor;
        QVERIFY(servidor.iniciar({QStringLiteral("--frota"), QStringLiteral("3"),
                                  QStringLiteral("--preferencias"), preferencias.fileName()}));
        chicoteLogin chicote(servidor.porta());
        QVERIFY(chicote.iniciarLogin(QStringLiteral("demo"), QStringLiteral("demo")));
        QTRY_VERIFY_WITH_TIMEOUT(chicote.finalizado, ESPERA_MS);
        QSignalSpy grupos(chicote.cmd.get(), &comandos::carregarGrupoVeiculosOk);
        QSignalSpy gruposAreas(chicote.cmd.get(), &comandos::getGrupoAreasQztOk);
        QSignalSpy areasQzt(chicote.cmd.get(), &comandos::getAreasQztOk);
        tcpClient *principal = chicote.principal.get();
        principal->getAreas(this);
        principal->getAreasQzt(this);
        principal->getGrupoAreasQzt(this);
        principal->carregarGrupoVeiculos(this, 1);
        QTRY_COMPARE_WITH_TIMEOUT(grupos.count(), 1, ESPERA_MS);
        QCOMPARE(gruposAreas.count() + areasQzt.count(), 2);
        for (const QString &consulta :
             {QStringLiteral("select group_concat(arenome, '|') from (select arenome from area "
                             "order by areoid)"),
              QStringLiteral("select group_concat(areqztnome, '|') from (select areqztnome "
                             "from area_qzt order by areqztoid)")})
            nomes << chicote.valor(consulta).toString().split(QLatin1Char('|'));
        nomes << gruposAreas.at(0).at(2).toStringList();
        for (const QStringList &grupo : grupos.at(0).at(1).value<QList<QStringList>>())
            nomes << grupo.value(1);
    }
};

VELTO_REGISTRAR_TESTE(TesteFrotaDemo)

} // namespace tst_frotademo

#include "tst_frotademo.moc"
