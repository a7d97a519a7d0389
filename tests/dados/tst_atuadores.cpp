/*
 * Checks how the store selects actuators by group and by a bit mask of device families, and how it
 * reads and replaces them by id. Every test starts from the same five rows, inserted by init() on
 * top of the fresh store from TesteLoja. The selection test is driven by a table of group, mask
 * and expected rows.
 */
#include "dados/auxiliardados.h"
#include "dados/lojasemeada.h"
#include "dados/testeloja.h"
#include "suporte/executor.h"

#include <QTest>

// The catalogue of conditions and actions, by group and device-family mask.
class TesteAtuadores : public TesteLoja
{
    Q_OBJECT

private slots:
    void init()
    {
        // This slot takes the place of the base one, so without the call m_bd would still be null
        // at the first insert.
        TesteLoja::init();
        // The last argument is a set of bits: 3 puts an actuator in families 1 and 2 at once.
        m_bd->insAtuador(dadosAtuador(1, QStringLiteral("Porta"), 'E', 1));
        m_bd->insAtuador(dadosAtuador(2, QStringLiteral("Bloqueio"), 'S', 3));
        m_bd->insAtuador(dadosAtuador(3, QStringLiteral("Antena"), 'E', 3));
        m_bd->insAtuador(dadosAtuador(4, QStringLiteral("alarme"), 'E', 4));
        m_bd->insAtuador(dadosAtuador(65535, QStringLiteral("Ignição 'on'"), 'E', 2));
        QCOMPARE(m_bd->getErro(), QString());
    }

    void porGrupoEMascara_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<int>("mascara");
        QTest::addColumn<QList<QStringList>>("esperado");

        // The third text is the group's character code in decimal: 'E' is 69 and 'S' is 83.
        const QStringList antena{"3", "Antena", "69", "3"};
        const QStringList ignicao{"65535", "Ignição 'on'", "69", "2"};
        const QStringList porta{"1", "Porta", "69", "1"};
        const QStringList alarme{"4", "alarme", "69", "4"};
        const QStringList bloqueio{"2", "Bloqueio", "83", "3"};

        // A row matches when it shares a bit with the mask: 3 & 1 and 1 & 1 are not zero, while 2
        // & 1 and 4 & 1 are.
        QTest::newRow("E, máscara 1") << int('E') << 1 << QList<QStringList>{antena, porta};
        QTest::newRow("E, máscara 2") << int('E') << 2 << QList<QStringList>{antena, ignicao};
        QTest::newRow("E, máscara 4") << int('E') << 4 << QList<QStringList>{alarme};
        // Upper case sorts before lower case.
        QTest::newRow("E, todas") << int('E') << 255
                                  << QList<QStringList>{antena, ignicao, porta, alarme};
        // Group 0 selects every group. Mask 3 still leaves out "alarme", since 4 & 3 is 0.
        QTest::newRow("todos os grupos")
            << 0 << 3 << QList<QStringList>{antena, ignicao, porta, bloqueio};
        // A zero mask shares no bit with any row, so unlike group 0 it selects nothing.
        QTest::newRow("máscara 0") << 0 << 0 << QList<QStringList>{};
        QTest::newRow("grupo vazio") << int('c') << 255 << QList<QStringList>{};
    }

    void porGrupoEMascara()
    {
        QFETCH(int, grupo);
        QFETCH(int, mascara);
        QFETCH(QList<QStringList>, esperado);
        QCOMPARE(m_bd->getAtuadores(uint8_t(grupo), uint8_t(mascara)), esperado);
        QCOMPARE(m_bd->getErro(), QString());
    }

    // Inserting id 1 again replaces its row, so the count stays at five and the name, group and
    // mask are all new.
    void mesmoIdSubstitui()
    {
        m_bd->insAtuador(dadosAtuador(1, QStringLiteral("Porta traseira"), 'S', 4));
        QCOMPARE(auxiliar::contar(*m_bd, QStringLiteral("atuador")), 5);
        const dadosAtuador lido = m_bd->getAtuador(1);
        QCOMPARE(lido.getAtuoid(), uint16_t(1));
        QCOMPARE(lido.getDescricao(), QStringLiteral("Porta traseira"));
        QCOMPARE(lido.getTipo(), uint8_t('S'));
        QCOMPARE(lido.getTpEquipamento(), uint8_t(4));
    }

    void porId()
    {
        QCOMPARE(m_bd->getAtuador(65535).getDescricao(), QStringLiteral("Ignição 'on'"));
        // An unknown id gives a record with id 0 and no text, not an error.
        const dadosAtuador ausente = m_bd->getAtuador(9);
        QCOMPARE(ausente.getAtuoid(), uint16_t(0));
        QVERIFY(ausente.getDescricao().isEmpty());
        QCOMPARE(m_bd->getErro(), QString());
    }
};

VELTO_REGISTRAR_TESTE(TesteAtuadores)
#include "tst_atuadores.moc"
