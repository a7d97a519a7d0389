/*
 * Checks what tabelaMonitor puts in a row's cells (text, icons and role data) when a position, an
 * occurrence or the vehicle's own configuration reaches it. The tests each build a Grade, add
 * vehicles, change a few fields of a Posicao and hand it over, then read cells back by vehicle
 * number with texto or by row with dado. A vehicle has to be added before its position, because a
 * position never creates a row. The session's conf is the shared state behind the cells, so point
 * names, occurrence videos and login rights are set there before the write that should show them.
 * Signal spies count what the grid asks for and what it tells the map.
 */
#include "monitor/gradeteste.h"
#include "suporte/executor.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <limits>

class TesteConteudoGrade : public QObject
{
    Q_OBJECT

private slots:
    // A free-text satellite report carries no telemetry: its cells say so.
    void relatoSatelitalDeTextoLivre()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        Posicao p;
        // The value 2 is what makes this a free-text report. The digital probe is set as well, to
        // show that its cell keeps a reading while the telemetry cells turn to dashes.
        p.satelite = 2;
        p.tempDig1 = 30.0;
        g.posicao(p);
        // These are logical column indexes: 6 to 9 are speed, ignition, blocking and battery, 19
        // is memory, 24 GPS, 26 to 28 odometer, hour meter and RPM, and 29 to 31 the analogue
        // temperatures. The message names the column that failed, which the loop would otherwise
        // hide.
        for (int coluna : {6, 7, 8, 9, 19, 24, 26, 27, 28, 29, 30, 31})
            QVERIFY2(g.texto(1, coluna) == QStringLiteral("- -"),
                     qPrintable(QString::number(coluna)));
        QCOMPARE(g.texto(1, tabelaMonitor::ColSatelite), QStringLiteral("Sim - TEXTOLIVRE"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColTempDigital1), QStringLiteral("30.00"));
        const QIcon icone = qvariant_cast<QIcon>(
            g.tabela->dado(0, tabelaMonitor::ColDataPosicao, Qt::DecorationRole));
        QVERIFY(!icone.isNull());
        // QIcon has no equality operator, so both icons are drawn at the same size and their
        // images compared.
        QCOMPARE(icone.pixmap(32, 32).toImage(),
                 QIcon(QStringLiteral(":/main/imagens/TxtLivre.png")).pixmap(32, 32).toImage());
        QCOMPARE(g.tabela->dado(0, tabelaMonitor::ColDataPosicao, Qt::UserRole).toUInt(), 1u);

        // An ordinary position on the same row has to overwrite the dashes and take the icon away,
        // or the row would go on showing the state of the earlier report.
        p.satelite = 0;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColVelocidade), QStringLiteral("60 km/h"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColSatelite), QStringLiteral("Não"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColBateria), QStringLiteral("12.5 V"));
        QVERIFY(qvariant_cast<QIcon>(
                    g.tabela->dado(0, tabelaMonitor::ColDataPosicao, Qt::DecorationRole))
                    .isNull());
    }

    void formatos_data()
    {
        // The raw value travels as a QVariant because the fields differ in type: unsigned minutes,
        // text for the odometer and the analogue temperature, and double for the digital probes.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("esperado");
        // The hour meter counts minutes: 125 is 2 whole hours and 5 minutes left over. The next
        // two rows stand on either side of the hour, 59 and 60.
        QTest::newRow("horas") << "horimetro" << QVariant(125u) << 27 << "2 h 5 m";
        QTest::newRow("59 min") << "horimetro" << QVariant(59u) << 27 << "0 h 59 m";
        QTest::newRow("60 min") << "horimetro" << QVariant(60u) << 27 << "1 h 0 m";
        // The odometer shows one decimal, so 12.34 reads 12.3 km. A reading of 0.9 is not zero,
        // yet it shows dashes as a missing one does.
        QTest::newRow("odometro") << "hodometro" << QVariant("12.34") << 26 << "12.3 km";
        QTest::newRow("odometro zero") << "hodometro" << QVariant("0.9") << 26 << "- -";
        // -125 means that no probe is there. It also lies below the lowest valid reading, so it
        // has to be told apart before the range is judged. The range takes in both of its ends,
        // -40 and 200, while -40.01 is already an error.
        QTest::newRow("sonda ausente") << "tempDig1" << QVariant(-125.0) << 32 << "N/A";
        QTest::newRow("abaixo") << "tempDig1" << QVariant(-40.01) << 32 << "ERROR";
        QTest::newRow("limite") << "tempDig1" << QVariant(-40.0) << 32 << "-40.00";
        QTest::newRow("teto") << "tempDig1" << QVariant(200.0) << 32 << "200.00";
        // Humidity treats its ends differently from temperature: 0 is refused as an error, while
        // 100 is a valid reading.
        QTest::newRow("umidade zero") << "umidDig1" << QVariant(0.0) << 35 << "ERROR";
        QTest::newRow("umidade cheia") << "umidDig1" << QVariant(100.0) << 35 << "100.0";
        // The analogue probe arrives as text. The absent mark and a blank text both leave the cell
        // empty, not N/A as for a digital probe, and spaces around a number are trimmed.
        QTest::newRow("analogica ausente") << "temperatura1" << QVariant("-125") << 29 << "";
        QTest::newRow("analogica branca") << "temperatura1" << QVariant("   ") << 29 << "";
        QTest::newRow("analogica") << "temperatura1" << QVariant(" 18 ") << 29 << "18";
    }

    void formatos()
    {
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(int, coluna);
        QFETCH(QString, esperado);
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        Posicao p;
        // The last branch takes any other name as temperatura1, so a data row for a new field
        // needs a branch of its own here; without one its value would land in the temperature
        // unnoticed.
        if (campo == QLatin1String("horimetro"))
            p.horimetro = valor.toUInt();
        else if (campo == QLatin1String("hodometro"))
            p.hodometro = valor.toString();
        else if (campo == QLatin1String("tempDig1"))
            p.tempDig1 = valor.toDouble();
        else if (campo == QLatin1String("umidDig1"))
            p.umidDig1 = valor.toDouble();
        else
            p.temperatura1 = valor.toString();
        g.posicao(p);
        QCOMPARE(g.texto(1, coluna), esperado);
    }

    void pontoDeReferenciaConhecido()
    {
        Grade g;
        g.sessao.conf.insPontoReferencia(dadosPontoReferencia(12, 0, QStringLiteral("Posto Sul"),
                                                              QString(), -23.5, -46.6, -23.5, -46.6,
                                                              QString(), 0, QString(), 0));
        g.veiculo(1, QStringLiteral("AAA-0001"));
        QSignalSpy pedidos(g.tabela.get(), &tabelaMonitor::getPontoReferencia);
        Posicao p;
        // The point is stored under 12 and the position carries -12: the name is found by the code
        // without its sign, while the cell's user role keeps the signed code. 1250 metres read as
        // 1.25 km, and 45 degrees as NE.
        p.pontoCodigo = -12;
        p.pontoDistancia = 1250;
        p.pontoGraus = 45;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColPontoProximo),
                 QStringLiteral("1.25 km ao NE de Posto Sul"));
        QCOMPARE(g.tabela->dado(0, tabelaMonitor::ColPontoProximo, Qt::UserRole).toInt(), -12);
        QCOMPARE(pedidos.size(), 0);

        // Code 0 means no point. The two ways of writing a row differ here: a live position leaves
        // the cell empty, while atualizarLinhaPosicao writes dashes for the same record.
        p.pontoCodigo = 0;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColPontoProximo), QString());
        g.tabela->atualizarLinhaPosicao(1, p.registro());
        QCOMPARE(g.texto(1, tabelaMonitor::ColPontoProximo), QStringLiteral("- -"));
    }

    // A point the grid cannot name is asked of the server once per login.
    void pontoDeReferenciaDesconhecido()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        QSignalSpy pedidos(g.tabela.get(), &tabelaMonitor::getPontoReferencia);
        Posicao p;
        // 33 from one vehicle and -33 from another are the same point, so the second position asks
        // nothing more, and the request carries the code without a sign.
        p.pontoCodigo = 33;
        g.posicao(p);
        p.veioid = 2;
        p.pontoCodigo = -33;
        g.posicao(p);
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.at(0).at(1).toUInt(), 33u);

        // Clearing the grid also forgets which points were asked for, so the same code is asked
        // again afterwards. The rows are gone too, hence the vehicle is added anew before its
        // position.
        g.tabela->limpar();
        g.veiculo(1, QStringLiteral("AAA-0001"));
        p.veioid = 1;
        g.posicao(p);
        QCOMPARE(pedidos.size(), 2);

        // The most negative code has no positive twin: it names no point, and nothing is
        // asked (negating it overflowed, and asked for point 2147483648).
        g.sessao.conf.setNomePontoReferencia(std::numeric_limits<int32_t>::min(),
                                             QStringLiteral("Nenhum"));
        p.pontoCodigo = std::numeric_limits<int32_t>::min();
        g.posicao(p);
        QCOMPARE(pedidos.size(), 2);
        QVERIFY(!g.texto(1, tabelaMonitor::ColPontoProximo).contains(QStringLiteral("Nenhum")));
    }

    // With a text filter in force a position judges its own row only, and tells the map
    // about its vehicle once.
    void posicaoComFiltroDeTexto()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        g.veiculo(3, QStringLiteral("CCC-0003"));
        // The filter ignores case: "aaa" keeps the plate AAA-0001 and hides the other two
        // vehicles. The spy is created after it, so the signals counted below come from positions
        // alone.
        g.tabela->filtrar(QStringLiteral("aaa"));
        QSignalSpy mapa(g.tabela.get(), &tabelaMonitor::setVeiculoHidden);

        Posicao p;
        p.veioid = 2;
        // The street now holds the filter's text, which brings vehicle 2 into the grid. The
        // signal's second argument says whether the vehicle is hidden, so false here means shown.
        p.rua = QStringLiteral("Rua AAA");
        g.posicao(p);
        QCOMPARE(mapa.size(), 1);
        QCOMPARE(mapa.at(0), (QVariantList{2u, false}));
        QVERIFY(g.tabela->buscarLinhaVeiculo(2) >= 0);

        p.rua = QStringLiteral("Rua Sem");
        g.posicao(p);
        QCOMPARE(mapa.size(), 2);
        QCOMPARE(mapa.at(1), (QVariantList{2u, true}));
        QVERIFY(g.tabela->buscarLinhaVeiculo(2) < 0);
        QVERIFY(g.tabela->buscarLinhaVeiculo(1) >= 0);
        QVERIFY(g.tabela->buscarLinhaVeiculo(3) < 0);

        // A vehicle without a row gets none, and nothing reaches the map.
        p.veioid = 9;
        g.posicao(p);
        QVERIFY(!g.tabela->contemVeiculo(9));
        // The vehicles are still three although the filter leaves one row: a filtered vehicle has
        // no row number, but the grid keeps it.
        QCOMPARE(g.tabela->veiculos().size(), size_t(3));
        QCOMPARE(mapa.size(), 2);
    }

    void motoristaPorLogin()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        Posicao p;
        // No driver is registered in this test, so login 4321 has no name to show. The cell stays
        // empty, as it does for login 0, and does not fall back to the number.
        p.motoristaLogin = 4321;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColMotorista), QString());
        p.motoristaLogin = 0;
        g.posicao(p);
        QCOMPARE(g.texto(1, tabelaMonitor::ColMotorista), QString());
    }

    void cargaInicialEmLote()
    {
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        Posicao a;
        Posicao b;
        b.veioid = 2;
        b.horimetro = 61;
        // Vehicle 5 was never added. The batch has to pass over its position and still write those
        // of the other two.
        Posicao semLinha;
        semLinha.veioid = 5;
        QList<dadosVeiculo_posicao> lista{a.registro(), b.registro(), semLinha.registro()};
        QSignalSpy pedidos(g.tabela.get(), &tabelaMonitor::getPontoReferencia);
        g.tabela->insVeiculo_posicao_carga_inicial(lista);
        QCOMPARE(g.texto(2, tabelaMonitor::ColHorimetro), QStringLiteral("1 h 1 m"));
        QCOMPARE(g.texto(1, tabelaMonitor::ColVelocidade), QStringLiteral("60 km/h"));
        // The batch has to end with painting, sorting and signals all switched on; any of them
        // left off would leave the grid stale once the load is over.
        QVERIFY(g.tabela->updatesEnabled());
        QVERIFY(g.tabela->isSortingEnabled());
        QVERIFY(!g.tabela->signalsBlocked());
    }

    // The video cell shows the newest occurrence video once the login let the icons in.
    void celulaDeVideo_data()
    {
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("icone");
        QTest::addColumn<QString>("dica");
        // Only state 4 has something to open, an address built from the video's code 77. States 5
        // and 1 show an icon and a hint without an address. A state the grid does not know, 7
        // here, shows neither, though the cell still holds its number.
        QTest::newRow("disponivel") << 4 << "videoevento://77" << true << "Disponível";
        QTest::newRow("indisponivel") << 5 << "" << true << "Vídeo indisponível";
        QTest::newRow("carregando") << 1 << "" << true << "Carregando...";
        QTest::newRow("desconhecido") << 7 << "" << false << "";
    }

    void celulaDeVideo()
    {
        QFETCH(int, estado);
        QFETCH(QString, endereco);
        QFETCH(bool, icone);
        QFETCH(QString, dica);
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        // The video is attached by the occurrence's code, 5, so the occurrence goes in first. It
        // belongs to vehicle 1, whose row is read below.
        g.sessao.conf.insOcorrencia(
            dadosOcorrencia(5, 1, QStringLiteral("conf"), QStringLiteral("evento"),
                            QStringLiteral("acao"), QStringLiteral("2024-03-04 05:06:07"),
                            QString(), QString(), 7, QString(), QString(), 0));
        g.sessao.conf.atuOcorrenciaVideo(5, QStringLiteral("77"), uint32_t(estado));
        Posicao p;
        g.tabela->atualizarLinhaPosicao(1, p.registro());
        // Before the login lets the icons in, the cell shows nothing and holds nothing.
        for (int papel : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::ToolTipRole),
                          int(Qt::UserRole), Qt::UserRole + 1})
            QVERIFY(!g.tabela->dado(0, tabelaMonitor::ColVideo, papel).isValid());

        // The row is written again so that its video cell is filled with the icons now let in.
        g.sessao.conf.setVideoIconesAplicados(true);
        g.tabela->atualizarLinhaPosicao(1, p.registro());
        const auto video
            = [&](int papel) { return g.tabela->dado(0, tabelaMonitor::ColVideo, papel); };
        QCOMPARE(video(Qt::UserRole).toString(), endereco);
        // The address and the state sit in separate roles, so the state can be read even when
        // there is no address.
        QCOMPARE(video(Qt::UserRole + 1).toInt(), estado);
        QCOMPARE(!qvariant_cast<QIcon>(video(Qt::DecorationRole)).isNull(), icone);
        QCOMPARE(video(Qt::ToolTipRole).toString(), dica);
    }

    // A double click on a row asks for its vehicle's inhibited devices, on an empty cell, which
    // has no item, as on any other; the video cell only opens a video, when it has one.
    void duploCliquePedeOVeiculo_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("esperados");
        QTest::newRow("placa") << int(tabelaMonitor::ColPlaca) << 1;
        QTest::newRow("rua") << int(tabelaMonitor::ColRua) << 1;
        QTest::newRow("nota vazia") << int(tabelaMonitor::ColNota1) << 1;
        QTest::newRow("descrição vazia") << int(tabelaMonitor::ColDescricao2) << 1;
        QTest::newRow("vídeo vazio") << int(tabelaMonitor::ColVideo) << 0;
    }

    void duploCliquePedeOVeiculo()
    {
        QFETCH(int, coluna);
        QFETCH(int, esperados);
        Grade g;
        g.veiculo(1, QStringLiteral("AAA-0001"));
        g.veiculo(2, QStringLiteral("BBB-0002"));
        Posicao p;
        p.veioid = 2;
        g.posicao(p);
        // The request leaves through the session's conf, not the grid, so that is where the spy
        // listens. Vehicle 2 is on the second row, which would expose a handler that always took
        // the first.
        QSignalSpy pedidos(&g.sessao.conf, &cliConf::sigGetDispositivosInibidos);

        // The view's own double click, as the mouse gives it, with the row made current.
        const int linha = g.tabela->buscarLinhaVeiculo(2);
        // The index comes from the model, which has one for each cell, including those without an
        // item.
        const QModelIndex indice = g.tabela->model()->index(linha, coluna);
        g.tabela->setCurrentIndex(indice);
        emit g.tabela->doubleClicked(indice);
        QCOMPARE(pedidos.size(), esperados);
        // When no request is expected the list is empty, and reading its first entry would fail.
        if (esperados > 0)
            QCOMPARE(pedidos.at(0).at(1).toUInt(), 2u);
    }

    void linhaDeConfiguracao()
    {
        Grade g;
        // The row's cells depend on the login's rights at the time the vehicle is added. For an
        // administrator four of them hold no value at all, which isValid tells apart from an empty
        // text; vehicle 2, added after the change, gets the defaults.
        g.sessao.conf.setLoginAdministrador(true);
        g.veiculo(1, QStringLiteral("AAA-0001"));
        for (int coluna : {tabelaMonitor::ColOperacao, tabelaMonitor::ColAlertas,
                           tabelaMonitor::ColMacro, tabelaMonitor::ColVideo})
            QVERIFY(!g.tabela->dado(0, coluna, Qt::DisplayRole).isValid());
        QCOMPARE(g.texto(1, tabelaMonitor::ColFrota), QStringLiteral("Frota"));
        g.sessao.conf.setLoginAdministrador(false);
        g.veiculo(2, QStringLiteral("BBB-0002"));
        QCOMPARE(g.texto(2, tabelaMonitor::ColAlertas), QStringLiteral("0"));
        QCOMPARE(g.texto(2, tabelaMonitor::ColOperacao), QStringLiteral("Não"));
    }
};

// The moc file is included below because this Q_OBJECT class is declared in a .cpp file. Qt Test
// finds the private slots through that code and pairs each test with the slot of the same name
// ending in _data.
VELTO_REGISTRAR_TESTE(TesteConteudoGrade)
#include "tst_conteudograde.moc"
