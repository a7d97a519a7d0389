#include "motoristas/frmmotorista.h"
#include "protocolo/clientesimulado.h"
#include "suporte/executor.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// More drivers than the demo fleet of scripts/executar.sh has: one per vehicle.
constexpr int FROTA = 300;

// Columns of a row of the full driver list.
constexpr int COLUNA_CLIENTE = 7;
constexpr int COLUNA_TIPO_DOCUMENTO = 11;
constexpr int COLUNA_DOCUMENTO = 12;

} // namespace

// The drivers a demo fleet seeds are drivers the operator can edit and save again: every CPF
// passes the driver form's own check, and no two drivers of a client share one.
class TesteMotoristasDemo : public QObject, protected ClienteSimulado
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_servidor = std::make_unique<simuladorServidor>();
        QVERIFY(m_servidor->iniciar(
            {QStringLiteral("--frota"), QString::number(FROTA), QStringLiteral("--controle")}));
        conectarCliente();
    }

    void cleanupTestCase()
    {
        encerrarCliente();
        encerrarServidor();
    }

    void cpfsSemeadosValidos()
    {
        QSignalSpy lista(m_comandos.get(), &comandos::getMotoristasOk);
        m_cliente->getMotoristas(this);
        QVERIFY(lista.wait(ESPERA_MS));
        const auto linhas = lista.at(0).at(1).value<QList<QStringList>>();
        QVERIFY2(linhas.size() >= FROTA, qPrintable(QString::number(linhas.size())));
        QStringList invalidos;
        QStringList repetidos;
        QSet<QString> vistos;
        int cpfs = 0;
        for (const QStringList &linha : linhas) {
            if (linha.value(COLUNA_TIPO_DOCUMENTO) != QLatin1String("F"))
                continue;
            ++cpfs;
            // As the form saves it: every character that is not part of a word taken out.
            const QString numero
                = linha.value(COLUNA_DOCUMENTO).remove(QRegularExpression(QStringLiteral("\\W")));
            if (!frmMotorista::validarCpf(numero))
                invalidos << linha.value(COLUNA_DOCUMENTO);
            const QString chave = linha.value(COLUNA_CLIENTE) + QLatin1Char('/') + numero;
            if (vistos.contains(chave))
                repetidos << chave;
            vistos.insert(chave);
        }
        QVERIFY2(cpfs >= FROTA / 2, qPrintable(QString::number(cpfs)));
        QVERIFY2(invalidos.isEmpty(), qPrintable(QStringLiteral("%1 of %2: %3")
                                                     .arg(invalidos.size())
                                                     .arg(cpfs)
                                                     .arg(invalidos.mid(0, 5).join(", "))));
        QVERIFY2(repetidos.isEmpty(), qPrintable(repetidos.join(", ")));
    }
};

VELTO_REGISTRAR_TESTE(TesteMotoristasDemo)
#include "tst_motoristasdemo.moc"
