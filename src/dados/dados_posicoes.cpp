#include "dados.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

namespace {
// One statement for both operations: an insert that turns into an update of every other
// column when the vehicle already has a row. The update takes the new values through
// "excluded." rather than naming each placeholder a second time: the effect is the same, and
// each value is bound once, by position, which keeps the bulk load close to SQLite's own pace.
const QString SQL_UPSERT_POSICAO = QStringLiteral(
    "INSERT INTO veiculo_posicao(veipveioid, veipdata, veipvelocidade, veipignicao, "
    "veipbloqueio, veipbateria, veiplatitude, veiplongitude, veipestado, veipmunicipio, veiprua, "
    "veipbairro, veipnumero, veipsatelite, veipmemoria, veipporenome, sensor1, sensor2, sensor3, "
    "sensor4, sensor5, sensor6, sensor7, sensor8, sensor9, sensor10, sensor11, sensor12, "
    "atuador1, atuador2, atuador3, atuador4, atuador5, atuador6, atuador7, atuador8, gps, "
    "veiphodometro, veiphorimetro, veiprpm, veiptemperatura1, veiptemperatura2, "
    "veiptemperatura3, veippontoreferencia_cod, veippontoreferencia_dist, "
    "veippontoreferencia_graus, veipmotoristalogin, veipGps2, veipBateria2, veippais, tempDig1, "
    "tempDig2, tempDig3, umidDig1, umidDig2, umidDig3) VALUES (:veipveioid, :veipdata, "
    ":veipvelocidade, :veipignicao, :veipbloqueio, :veipbateria, :veiplatitude, :veiplongitude, "
    ":veipestado, :veipmunicipio, :veiprua, :veipbairro, :veipnumero, :veipsatelite, "
    ":veipmemoria, :veipporenome, :sensor1, :sensor2, :sensor3, :sensor4, :sensor5, :sensor6, "
    ":sensor7, :sensor8, :sensor9, :sensor10, :sensor11, :sensor12, :atuador1, :atuador2, "
    ":atuador3, :atuador4, :atuador5, :atuador6, :atuador7, :atuador8, :gps, :veiphodometro, "
    ":veiphorimetro, :veiprpm, :veiptemperatura1, :veiptemperatura2, :veiptemperatura3, "
    ":veippontoreferencia_cod, :veippontoreferencia_dist, :veippontoreferencia_graus, "
    ":veipmotoristalogin, :veipGps2, :veipBateria2, :veippais, :tempDig1, :tempDig2, :tempDig3, "
    ":umidDig1, :umidDig2, :umidDig3) ON CONFLICT(veipveioid) DO UPDATE SET "
    "veipdata=excluded.veipdata, veipvelocidade=excluded.veipvelocidade, "
    "veipignicao=excluded.veipignicao, veipbloqueio=excluded.veipbloqueio, "
    "veipbateria=excluded.veipbateria, veiplatitude=excluded.veiplatitude, "
    "veiplongitude=excluded.veiplongitude, veipestado=excluded.veipestado, "
    "veipmunicipio=excluded.veipmunicipio, veiprua=excluded.veiprua, "
    "veipbairro=excluded.veipbairro, veipnumero=excluded.veipnumero, "
    "veipsatelite=excluded.veipsatelite, veipmemoria=excluded.veipmemoria, "
    "veipporenome=excluded.veipporenome, sensor1=excluded.sensor1, sensor2=excluded.sensor2, "
    "sensor3=excluded.sensor3, sensor4=excluded.sensor4, sensor5=excluded.sensor5, "
    "sensor6=excluded.sensor6, sensor7=excluded.sensor7, sensor8=excluded.sensor8, "
    "sensor9=excluded.sensor9, sensor10=excluded.sensor10, sensor11=excluded.sensor11, "
    "sensor12=excluded.sensor12, atuador1=excluded.atuador1, atuador2=excluded.atuador2, "
    "atuador3=excluded.atuador3, atuador4=excluded.atuador4, atuador5=excluded.atuador5, "
    "atuador6=excluded.atuador6, atuador7=excluded.atuador7, atuador8=excluded.atuador8, "
    "gps=excluded.gps, veiphodometro=excluded.veiphodometro, "
    "veiphorimetro=excluded.veiphorimetro, veiprpm=excluded.veiprpm, "
    "veiptemperatura1=excluded.veiptemperatura1, veiptemperatura2=excluded.veiptemperatura2, "
    "veiptemperatura3=excluded.veiptemperatura3, "
    "veippontoreferencia_cod=excluded.veippontoreferencia_cod, "
    "veippontoreferencia_dist=excluded.veippontoreferencia_dist, "
    "veippontoreferencia_graus=excluded.veippontoreferencia_graus, "
    "veipmotoristalogin=excluded.veipmotoristalogin, veipGps2=excluded.veipGps2, "
    "veipBateria2=excluded.veipBateria2, veippais=excluded.veippais, tempDig1=excluded.tempDig1, "
    "tempDig2=excluded.tempDig2, tempDig3=excluded.tempDig3, umidDig1=excluded.umidDig1, "
    "umidDig2=excluded.umidDig2, umidDig3=excluded.umidDig3;");

const char *const ERRO_POSICAO =
    QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");

constexpr int NUM_VALORES_POSICAO = 56;
constexpr int TEMPERATURA_SEM_LEITURA = -125;

QVariant texto(const QString &valor)
{
    return valor.isNull() ? QVariant(QStringLiteral("")) : QVariant(valor);
}

// The server sends tenths of the unit; the store keeps the value with one decimal.
QVariant hodometro(const QString &valor)
{
    return QString::number(valor.toDouble() / 10.0, 'f', 1);
}

// -125 stands for a probe without a reading and is stored as an empty text.
QVariant temperatura(const QString &valor)
{
    bool ok = false;
    const int numero = valor.toInt(&ok, 10);
    return (ok && numero == TEMPERATURA_SEM_LEITURA) ? QVariant(QStringLiteral("")) : texto(valor);
}

} // namespace

// Binds the 56 values in the order of the statement's column list.
void dados::vincularPosicao(QSqlQuery &query, const dadosVeiculo_posicao &p) const
{
    static const QVector<QString> nomes = marcadores(SQL_UPSERT_POSICAO);
    int i = 0;
    query.bindValue(nomes[i++], p.getVeioid());
    query.bindValue(nomes[i++], texto(p.getData()));
    query.bindValue(nomes[i++], int(p.getVelocidade()));
    query.bindValue(nomes[i++], int(p.getIgnicao()));
    query.bindValue(nomes[i++], int(p.getBloqueio()));
    query.bindValue(nomes[i++], int(p.getBateria()));
    query.bindValue(nomes[i++], p.getLatitude());
    query.bindValue(nomes[i++], p.getLongitude());
    query.bindValue(nomes[i++], texto(p.getEstado()));
    query.bindValue(nomes[i++], texto(p.getMunicipio()));
    query.bindValue(nomes[i++], texto(p.getRua()));
    query.bindValue(nomes[i++], texto(p.getBairro()));
    query.bindValue(nomes[i++], int(p.getNumero()));
    query.bindValue(nomes[i++], int(p.getSatelite()));
    query.bindValue(nomes[i++], int(p.getMemoria()));
    query.bindValue(nomes[i++], texto(p.getPoreNome()));
    // Inputs and outputs are signed: a value with all 16 bits set is -1.
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_SENSORES; ++n)
        query.bindValue(nomes[i++], int(p.getSensor(n)));
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_ATUADORES; ++n)
        query.bindValue(nomes[i++], int(p.getAtuador(n)));
    query.bindValue(nomes[i++], int(p.getGps()));
    query.bindValue(nomes[i++], hodometro(p.getHodometro()));
    query.bindValue(nomes[i++], p.getHorimetro());
    query.bindValue(nomes[i++], texto(p.getRpm()));
    query.bindValue(nomes[i++], temperatura(p.getTemperatura1()));
    query.bindValue(nomes[i++], temperatura(p.getTemperatura2()));
    query.bindValue(nomes[i++], temperatura(p.getTemperatura3()));
    query.bindValue(nomes[i++], p.getPontoReferenciaCod());
    query.bindValue(nomes[i++], p.getPontoReferenciaDist());
    query.bindValue(nomes[i++], int(p.getPontoReferenciaGraus()));
    query.bindValue(nomes[i++], p.getMotoristaLogin());
    query.bindValue(nomes[i++], texto(p.getGps2()));
    query.bindValue(nomes[i++], texto(p.getBateria2()));
    query.bindValue(nomes[i++], texto(p.getPais()));
    query.bindValue(nomes[i++], p.getTempDig1());
    query.bindValue(nomes[i++], p.getTempDig2());
    query.bindValue(nomes[i++], p.getTempDig3());
    query.bindValue(nomes[i++], p.getUmidDig1());
    query.bindValue(nomes[i++], p.getUmidDig2());
    query.bindValue(nomes[i++], p.getUmidDig3());
    Q_ASSERT(i == NUM_VALORES_POSICAO);
}

void dados::insVeiculo_posicao(const dadosVeiculo_posicao &posicao)
{
    QSqlQuery *query = consultaPreparada(m_insVeiculoPosicao, SQL_UPSERT_POSICAO, ERRO_POSICAO);
    if (!query)
        return;
    vincularPosicao(*query, posicao);
    executar(*query, ERRO_POSICAO);
}

// A record that fails is reported and the load goes on: stopping would drop the positions
// of every later vehicle of the list.
void dados::insVeiculo_posicao_carga_inicial(const QList<dadosVeiculo_posicao> &posicoes)
{
    if (posicoes.isEmpty())
        return;
    QSqlQuery *query = consultaPreparada(m_insVeiculoPosicao, SQL_UPSERT_POSICAO, ERRO_POSICAO);
    if (!query)
        return;
    for (const dadosVeiculo_posicao &posicao : posicoes) {
        vincularPosicao(*query, posicao);
        executar(*query, ERRO_POSICAO);
    }
}
