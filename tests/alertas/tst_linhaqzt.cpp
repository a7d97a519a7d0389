/*
 * Checks the event row of one device line: how a stored text such as "56 > 12.5|2" becomes choices
 * in the row's boxes, and how choosing an event changes the parameters, value limits and buttons
 * on offer. A new session is made for each test, and linha builds a row on it with the event box
 * filled by hand. The tests then work the row through carregar, which reads a text, or escolher,
 * which stands for the operator's choice. Rows point to the session's conf, so they must be gone
 * before cleanup drops the session.
 */
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/sframeeventoitemqzt.h"
#include "sessao/sessaocomloja.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tst_linhaqzt {

namespace {
// The character beside each code is the type that init stores with its catalogue entry.
constexpr uint16_t SENSOR_56 = 56;    // 2
constexpr uint16_t SENSOR_57 = 57;    // 2
constexpr uint16_t TEMPERATURA = 221; // <
constexpr uint16_t SO_LIGAR = 245;    // O
constexpr uint16_t SEM_VALOR = 804;   // F
} // namespace

// The rows of the KRV410 line's rules: decimal sensor values by sensor, temperature limits,
// the "on"-only entries and the cameras.
class TstLinhaQzt : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessaoComLoja> m_sessao;

    // Builds a row with the ignition chosen. The tests use contexto 0 for a condition and 1 for an
    // action, and the same event can offer different parameter texts in each.
    std::unique_ptr<sFrameEventoItemQzt> linha(int contexto)
    {
        auto item = std::make_unique<sFrameEventoItemQzt>(nullptr, &m_sessao->conf, contexto, 3);
        cliConf &conf = m_sessao->conf;
        for (const uint16_t codigo : {catalogo::IGNICAO, SENSOR_56, SENSOR_57}) {
            const QString descricao = conf.getAtuador(codigo).getDescricao();
            // A sensor takes three entries with the same code as data, told apart by the number
            // ending their text. The ignition is index 0, sensor 56 fills 1 to 3 and sensor 57
            // fills 4 to 6.
            const int vezes = codigo == catalogo::IGNICAO ? 1 : 3;
            for (int n = 1; n <= vezes; ++n)
                item->cboEvento->addItem(vezes == 1 ? descricao
                                                    : descricao + QStringLiteral(" %1").arg(n),
                                         QString::number(codigo));
        }
        for (const uint16_t codigo : {TEMPERATURA, SO_LIGAR, SEM_VALOR, catalogo::CAMERA,
                                      catalogo::SEMPRE_LIGADO, catalogo::SO_MAIOR})
            item->cboEvento->addItem(conf.getAtuador(codigo).getDescricao(),
                                     QString::number(codigo));
        item->cboEvento->setCurrentIndex(0);
        // Changing the index from code does not emit the box's activated signal, which Qt keeps
        // for the user's own choice, so the slot is called directly.
        item->cboEventoAtivado(0);
        return item;
    }

    static void escolher(sFrameEventoItemQzt *item, uint16_t codigo)
    {
        // Finds the first entry with the code, so a sensor would come out as its number 1. A code
        // missing from the box gives -1, which clears the choice.
        const int i = item->cboEvento->findData(QString::number(codigo));
        item->cboEvento->setCurrentIndex(i);
        item->cboEventoAtivado(i);
    }

    static bool aceita(QLineEdit *campo, const QString &texto)
    {
        // setText puts in text that the validator would stop at the keyboard, so refused values
        // can be tried too. A value that is merely incomplete also counts as not accepted. The
        // text stays in the field.
        campo->setText(texto);
        return campo->hasAcceptableInput();
    }

private slots:
    void init()
    {
        m_sessao = std::make_unique<SessaoComLoja>();
        // The catalogue must be complete before linha runs, since the row's event texts are the
        // descriptions stored here.
        preencherCatalogo(m_sessao->conf);
        inserirEntradasQzt(m_sessao->conf, {{SENSOR_56, "Sensor de nível", '2'},
                                            {SENSOR_57, "Sensor de carga", '2'},
                                            {TEMPERATURA, "Temperatura", '<'},
                                            {SO_LIGAR, "Buzina", 'O'},
                                            {SEM_VALOR, "Pânico", 'F'}});
    }

    void cleanup()
    {
        // The store is closed while the session that owns conf still exists.
        m_sessao->conf.finalizarBd();
        m_sessao.reset();
    }

    void sensorPeloNumero()
    {
        auto item = linha(0);
        // The number after the bar picks among the entries sharing code 56: "|2" lands on index 2,
        // "Sensor de nível 2".
        item->carregar(QStringLiteral("56 > 12.5|2"));
        QCOMPARE(item->cboEvento->currentText(), QStringLiteral("Sensor de nível 2"));
        QCOMPARE(item->cboParametro1->currentText(), QStringLiteral(">"));
        // The box shows the comparison sign, while the item's data holds the type character of the
        // catalogue entry.
        QCOMPARE(item->cboParametro1->currentData().toString(), QStringLiteral("2"));
        QCOMPARE(item->txtValor->text(), QStringLiteral("12.5"));
        QVERIFY(aceita(item->txtValor, QStringLiteral("12.55")));
        QVERIFY(!aceita(item->txtValor, QStringLiteral("12.555")));
        item->carregar(QStringLiteral("57 < -3.5|3"));
        QCOMPARE(item->cboEvento->currentText(), QStringLiteral("Sensor de carga 3"));
        QCOMPARE(item->cboParametro1->currentText(), QStringLiteral("<"));
        // Sensor 57 has the same type character as 56, yet it refuses the second decimal, so the
        // limit must follow the sensor chosen and not its type.
        QVERIFY(!aceita(item->txtValor, QStringLiteral("12.55")));
    }

    void sensorComNumeroInvalidoNaoMuda_data()
    {
        // The texts fail in different ways: a sensor number outside 1 to 3, no number at all, a
        // number that is not one, a missing value, and a code the box does not hold.
        QTest::addColumn<QString>("texto");
        QTest::newRow("quatro") << "56 > 12.5|4";
        QTest::newRow("zero") << "56 > 12.5|0";
        QTest::newRow("sem barra") << "56 > 12.5";
        QTest::newRow("nao numero") << "57 > 1|x";
        QTest::newRow("dois campos") << "56 >";
        QTest::newRow("codigo ausente") << "999 > 1";
    }

    void sensorComNumeroInvalidoNaoMuda()
    {
        QFETCH(QString, texto);
        auto item = linha(0);
        // Moved off index 0 first, so that a load which reset this box before finding the text
        // invalid would be noticed.
        item->cboParametro1->setCurrentIndex(1);
        item->carregar(texto);
        QCOMPARE(item->cboEvento->currentIndex(), 0);
        QCOMPARE(item->cboParametro1->currentIndex(), 1);
    }

    void temperaturaEntreLimites()
    {
        auto item = linha(0);
        escolher(item.get(), TEMPERATURA);
        // Both limits are included and the values are whole numbers: 40 and -40 pass, while 41,
        // -41 and 1.5 do not.
        for (const char *v : {"40", "-40", "0", "-7"})
            QVERIFY2(aceita(item->txtValor, QLatin1String(v)), v);
        for (const char *v : {"41", "-41", "400", "1.5"})
            QVERIFY2(!aceita(item->txtValor, QLatin1String(v)), v);
    }

    void soLigarSempreLigadoESemValor()
    {
        auto condicao = linha(0);
        escolher(condicao.get(), SO_LIGAR);
        QCOMPARE(condicao->cboParametro1->count(), 1);
        QCOMPARE(condicao->cboParametro1->itemText(0), QStringLiteral("ATIVADO"));
        // The box has a single item, so the 1 in the text must come out as index 0; used as an
        // index it would point past the end.
        condicao->carregar(QStringLiteral("245 O 1"));
        QCOMPARE(condicao->cboParametro1->currentIndex(), 0);

        auto acao = linha(1);
        escolher(acao.get(), catalogo::SEMPRE_LIGADO);
        // The choice is hidden from the operator but must still be set, at index 1, because it is
        // part of what the row holds.
        QCOMPARE(acao->cboParametro1->currentIndex(), 1);
        // The row itself is not shown, which would make isVisible false in any case; isVisibleTo
        // tells whether the box was hidden on its own account.
        QVERIFY(!acao->cboParametro1->isVisibleTo(acao.get()));
        escolher(acao.get(), SEM_VALOR);
        QCOMPARE(acao->cboParametro1->count(), 1);
        QCOMPARE(acao->cboParametro1->itemData(0).toString(), QStringLiteral("F"));
        // Going back to the ignition must rebuild the box that the previous event had cut down to
        // one item.
        escolher(acao.get(), catalogo::IGNICAO);
        QCOMPARE(acao->cboParametro1->itemText(1), QStringLiteral("INIBIR"));
    }

    void somenteMaiorEscondeMais()
    {
        auto item = linha(0);
        escolher(item.get(), catalogo::SO_MAIOR);
        QVERIFY(!item->btnAdd->isVisibleTo(item.get()));
        QCOMPARE(item->cboParametro1->count(), 2);
        // The same row is used again to check that the hidden button comes back with an event that
        // allows it.
        escolher(item.get(), catalogo::IGNICAO);
        QVERIFY(item->btnAdd->isVisibleTo(item.get()));
    }

    void cameraEDescartado()
    {
        auto item = linha(1);
        // With the camera's code, the first number picks the camera, where 5 stands for all of
        // them, and the second tells whether to send at once.
        item->carregar(QStringLiteral("538 5 0"));
        QCOMPARE(item->cboParametro1->currentText(), QStringLiteral("Todas as câmeras"));
        QCOMPARE(item->cboParametro2->currentText(), QStringLiteral("Não enviar imediatamente"));
        item->carregar(QStringLiteral("538 2 1"));
        QCOMPARE(item->cboParametro1->currentText(), QStringLiteral("Câmera 2"));
        QCOMPARE(item->cboParametro2->currentText(), QStringLiteral("Enviar imediatamente"));
        // The row is on a camera at this point, so index 0 in both boxes shows that the load moved
        // it to the first event and first choice instead of leaving it alone.
        item->carregar(QStringLiteral("529 I 9"));
        QCOMPARE(item->cboEvento->currentIndex(), 0);
        QCOMPARE(item->cboParametro1->currentIndex(), 0);
    }
};

VELTO_REGISTRAR_TESTE(TstLinhaQzt)

} // namespace tst_linhaqzt

#include "tst_linhaqzt.moc"
