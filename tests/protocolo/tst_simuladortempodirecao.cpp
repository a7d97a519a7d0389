#include "suporte/executor.h"

#include <QObject>
#include <QTest>

class TesteSimuladorTempoDirecao : public QObject
{
    Q_OBJECT
};

VELTO_REGISTRAR_TESTE(TesteSimuladorTempoDirecao)
#include "tst_simuladortempodirecao.moc"
