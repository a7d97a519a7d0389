#include "comum/comando.h"
#include "comum/stidioma.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "suporte/executor.h"

#include <QSignalSpy>
#include <QTest>

class TesteCliConf : public QObject
{
    Q_OBJECT

private slots:
    void ticketsSequenciais()
    {
        cliConf conf;
        QObject a, b;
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
        for (uint16_t ticket : {uint16_t(1), uint16_t(0xFFFF), uint16_t(40000)}) {
            const stComando c = conf.getComando(ticket);
            QCOMPARE(c.nrComando, 0);
            QCOMPARE(c.ticket, uint16_t(0));
            QVERIFY(!c.parametros.isValid());
            QCOMPARE(c.solicitante, nullptr);
        }
    }

    void tabelaZeradaApos65535Pedidos()
    {
        cliConf conf;
        QObject a;
        for (int i = 0; i < 0xFFFF; ++i)
            QCOMPARE(conf.novoComando(Comando::Login, QVariant(), &a), uint16_t(i));
        QCOMPARE(conf.getComando(0xFFFE).ticket, uint16_t(0xFFFE));
        QCOMPARE(conf.novoComando(Comando::Bloquear, QVariant(), &a), uint16_t(0));
        QCOMPARE(conf.quantidadeComandos(), 1);
        QCOMPARE(conf.getComando(0xFFFE).solicitante, nullptr);
        QCOMPARE(conf.getComando(0).nrComando, int32_t(Comando::Bloquear));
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
        conf.setNaoCarregarOcorrencias(true);
        QVERIFY(!conf.getCarregarOcorrencias());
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

        const uint8_t token[cliConf::TAMANHO_TOKEN]
            = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFF};
        conf.setToken(token);
        QCOMPARE(conf.getToken().toHex(), QByteArray("0102030405060708090a0b0c0d0e0fff"));
        conf.setPermVisualizacao(1);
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
        QVERIFY(!conf.temNomePontoReferencia(7));
        QCOMPARE(conf.getNomePontoReferencia(7), QString());

        conf.setNomePontoReferencia(7, QStringLiteral("Posto"));
        conf.setNomePontoReferencia(8, QString());
        QVERIFY(!conf.nomesPontosReferenciaVazios());
        QCOMPARE(conf.getNomePontoReferencia(7), QStringLiteral("Posto"));
        // A point known without a name is not a point never heard of.
        QVERIFY(conf.temNomePontoReferencia(8));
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
        QVERIFY(conf.marcarPontoReferenciaSolicitado(9));
        QVERIFY(conf.pontoReferenciaSolicitado(9));
        QVERIFY(!conf.marcarPontoReferenciaSolicitado(9));
        QVERIFY(!conf.pontoReferenciaSolicitado(10));

        conf.limparPontosReferenciaSolicitados();
        QVERIFY(!conf.pontoReferenciaSolicitado(9));
        QVERIFY(conf.marcarPontoReferenciaSolicitado(9));
    }

    void expiracaoDoTokenDeVideo()
    {
        cliConf conf;
        QSignalSpy atualizado(&conf, &cliConf::sigVideoTokenAtualizado);
        QVERIFY(conf.videoTokenExpirado());
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 3600,
                           QStringLiteral("https://v"));
        QCOMPARE(atualizado.count(), 1);
        QVERIFY(!conf.videoTokenExpirado());
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 0, QString());
        QVERIFY(conf.videoTokenExpirado());
        // 999999999 is still a duration; 1000000000 on is an absolute second, long past.
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 999999999, QString());
        QVERIFY(!conf.videoTokenExpirado());
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), 1000000000, QString());
        QVERIFY(conf.videoTokenExpirado());
        const auto futuro = static_cast<int32_t>(QDateTime::currentSecsSinceEpoch() + 600);
        conf.setVideoToken(QStringLiteral("abc"), QStringLiteral("Bearer"), futuro, QString());
        QVERIFY(!conf.videoTokenExpirado());
        conf.setVideoToken(QString(), QStringLiteral("Bearer"), futuro, QString());
        QVERIFY(conf.videoTokenExpirado());
    }

    void cacheDeImagens()
    {
        cliConf conf;
        QPixmap vermelho(4, 4), azul(8, 8);
        vermelho.fill(Qt::red);
        azul.fill(Qt::blue);
        QVERIFY(conf.getVeiImagem(7).isNull());
        QVERIFY(conf.getVeiImagemData(7).isEmpty());
        conf.setVeiImagem(7, vermelho, QStringLiteral("2024-01-01 10:00:00"));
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
        QSignalSpy logins(&conf, qOverload<QObject *>(&cliConf::getLogins));
        conf.getDispositivosInibidos(42);
        conf.emit_carregarGrupoVeiculos(&janela);
        conf.emit_getLogins(&janela);
        QCOMPARE(inibidos.value(0).value(0).value<QObject *>(), &conf);
        QCOMPARE(inibidos.value(0).value(1).value<uint32_t>(), 42u);
        QCOMPARE(grupos.value(0).value(1).value<uint64_t>(), 1ull);
        QCOMPARE(logins.value(0).value(0).value<QObject *>(), &janela);
    }

    void gruposDePontoTraduzidos()
    {
        QCOMPARE(cliConf::traduzirGrupoPonto(QStringLiteral("OUTRO")), QStringLiteral("OUTRO"));
        QCOMPARE(cliConf::traduzirGrupoPonto(QStringLiteral("PONTO DE CHECAGEM")),
                 QStringLiteral("PONTO DE CHECAGEM"));
    }

    void idiomaParaOServidor()
    {
        QCOMPARE(stIdioma(3, "es_AR", "Espanhol").getIdServidor(QLocale(QStringLiteral("en_US"))),
                 uint16_t(3));
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("en_US"))), uint16_t(4));
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("es_MX"))), uint16_t(3));
        QCOMPARE(stIdioma(1, "", "").getIdServidor(QLocale(QStringLiteral("de_DE"))), uint16_t(2));
        QCOMPARE(stIdioma().getId(), uint16_t(0));
    }

    void configuracaoDoUsuarioUnica()
    {
        UserConfigs::instancia().setIdioma(stIdioma(4, "en_GB", "English"));
        UserConfigs::instancia().idioma().setId(1);
        UserConfigs::instancia().setTimeZone(QStringLiteral("America/Sao_Paulo"));
        QCOMPARE(UserConfigs::instancia().getIdioma().getId(), uint16_t(1));
        QCOMPARE(UserConfigs::instancia().getIdioma().getLocale(), QStringLiteral("en_GB"));
        QCOMPARE(UserConfigs::instancia().getTimeZone(), QStringLiteral("America/Sao_Paulo"));
    }
};

VELTO_REGISTRAR_TESTE(TesteCliConf)
#include "tst_cliconf.moc"
