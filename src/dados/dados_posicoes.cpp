#include "dados/dados.h"

#include "dados/comandosqlite.h"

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

const char *const ERRO_INSERCAO_POSICAO
    = QT_TRANSLATE_NOOP("dados", "Erro ao inserir dados na tabela veiculo_posicao.\nDetalhes: ");

constexpr int NUM_VALORES_POSICAO = 56;
constexpr int TEMPERATURA_SEM_LEITURA = -125;

// The server sends tenths of the unit; the store keeps the value with one decimal.
QString hodometro(const QString &valor)
{
    return QString::number(valor.toDouble() / 10.0, 'f', 1);
}

// -125 stands for a probe without a reading and is stored as an empty text.
QString temperatura(const QString &valor)
{
    bool ok = false;
    const int numero = valor.toInt(&ok, 10);
    return (ok && numero == TEMPERATURA_SEM_LEITURA) ? QString() : valor;
}

} // namespace

// Binds the 56 values in the order of the statement's column list.
void dados::vincularPosicao(ComandoSqlite &c, const dadosVeiculo_posicao &p) const
{
    c.vincular(int64_t(p.getVeioid()));
    c.vincular(p.getData());
    c.vincular(int64_t(p.getVelocidade()));
    c.vincular(int64_t(p.getIgnicao()));
    c.vincular(int64_t(p.getBloqueio()));
    c.vincular(int64_t(p.getBateria()));
    c.vincular(p.getLatitude());
    c.vincular(p.getLongitude());
    c.vincular(p.getEstado());
    c.vincular(p.getMunicipio());
    c.vincular(p.getRua());
    c.vincular(p.getBairro());
    c.vincular(int64_t(p.getNumero()));
    c.vincular(int64_t(p.getSatelite()));
    c.vincular(int64_t(p.getMemoria()));
    c.vincular(p.getPoreNome());
    // Inputs and outputs are signed: a value with all 16 bits set is -1.
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_SENSORES; ++n)
        c.vincular(int64_t(p.getSensor(n)));
    for (int n = 1; n <= dadosVeiculo_posicao::NUM_ATUADORES; ++n)
        c.vincular(int64_t(p.getAtuador(n)));
    c.vincular(int64_t(p.getGps()));
    c.vincular(hodometro(p.getHodometro()));
    c.vincular(int64_t(p.getHorimetro()));
    c.vincular(p.getRpm());
    c.vincular(temperatura(p.getTemperatura1()));
    c.vincular(temperatura(p.getTemperatura2()));
    c.vincular(temperatura(p.getTemperatura3()));
    c.vincular(int64_t(p.getPontoReferenciaCod()));
    c.vincular(int64_t(p.getPontoReferenciaDist()));
    c.vincular(int64_t(p.getPontoReferenciaGraus()));
    c.vincular(int64_t(p.getMotoristaLogin()));
    c.vincular(p.getGps2());
    c.vincular(p.getBateria2());
    c.vincular(p.getPais());
    c.vincular(p.getTempDig1());
    c.vincular(p.getTempDig2());
    c.vincular(p.getTempDig3());
    c.vincular(p.getUmidDig1());
    c.vincular(p.getUmidDig2());
    c.vincular(p.getUmidDig3());
}

dadosVeiculo_posicao dados::comoGuardada(dadosVeiculo_posicao posicao)
{
    posicao.setHodometro(hodometro(posicao.getHodometro()));
    posicao.setTemperaturas(temperatura(posicao.getTemperatura1()),
                            temperatura(posicao.getTemperatura2()),
                            temperatura(posicao.getTemperatura3()));
    // SQLite keeps a NaN as NULL, which reads back as 0.
    posicao.zerarReaisSemNumero();
    return posicao;
}

void dados::insVeiculo_posicao(const dadosVeiculo_posicao &posicao)
{
    ComandoSqlite *comando
        = comandoPreparado(m_insVeiculoPosicao, SQL_UPSERT_POSICAO, ERRO_INSERCAO_POSICAO);
    if (!comando)
        return;
    vincularPosicao(*comando, posicao);
    executar(*comando, ERRO_INSERCAO_POSICAO);
}

// A record that fails is reported and the load goes on: stopping would drop the positions
// of every later vehicle of the list.
void dados::insVeiculo_posicao_carga_inicial(const QList<dadosVeiculo_posicao> &posicoes)
{
    if (posicoes.isEmpty())
        return;
    ComandoSqlite *comando
        = comandoPreparado(m_insVeiculoPosicao, SQL_UPSERT_POSICAO, ERRO_INSERCAO_POSICAO);
    if (!comando)
        return;
    for (const dadosVeiculo_posicao &posicao : posicoes) {
        vincularPosicao(*comando, posicao);
        executar(*comando, ERRO_INSERCAO_POSICAO);
    }
}
