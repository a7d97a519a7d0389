/*
 * Holds one vehicle's position row as a plain value: the long constructor fills every field, the
 * default one leaves zeros and empty texts, and const getters read them back. The inputs and
 * outputs sit in two fixed arrays, reached by one getter per number or by getSensor and getAtuador
 * with a number counted from 1. Apart from assignment, only setHodometro, setTemperaturas and
 * zerarReaisSemNumero can alter an object once it is built. The metatype declaration at the end
 * lets whole positions travel inside a QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

// The last known position of one vehicle (table veiculo_posicao). Temperatures and the
// digital probes use -125 for "no reading".
class dadosVeiculo_posicao
{
public:
    // Sizes m_sensor, but the twelve constructor parameters and getSensor1 to getSensor12 are
    // written out by hand, so a change here has to be carried into them too.
    static constexpr int NUM_SENSORES = 12;
    // getAtuador8 reads index 7, the last element at this size; a smaller count would put that
    // read past the end of m_atuador.
    static constexpr int NUM_ATUADORES = 8;

    // The digital probes start at 0.0 here, not at -125, so an object that was never filled does
    // not say "no reading".
    dadosVeiculo_posicao() = default;
    // The 56 values in the table's column order.
    dadosVeiculo_posicao(uint32_t veipveioid, const QString &veipdata, uint8_t veipvelocidade,
                         uint8_t veipignicao, uint8_t veipbloqueio, uint8_t veipbateria,
                         double veiplatitude, double veiplongitude, const QString &veippais,
                         const QString &veipestado, const QString &veipmunicipio,
                         const QString &veiprua, const QString &veipbairro, uint16_t veipnumero,
                         uint8_t veipsatelite, uint8_t veipmemoria, const QString &veipporenome,
                         int16_t sensor1, int16_t sensor2, int16_t sensor3, int16_t sensor4,
                         int16_t sensor5, int16_t sensor6, int16_t sensor7, int16_t sensor8,
                         int16_t sensor9, int16_t sensor10, int16_t sensor11, int16_t sensor12,
                         int16_t atuador1, int16_t atuador2, int16_t atuador3, int16_t atuador4,
                         int16_t atuador5, int16_t atuador6, int16_t atuador7, int16_t atuador8,
                         uint8_t gps, const QString &veiphodometro, uint32_t veiphorimetro,
                         const QString &veiprpm, const QString &veiptemperatura1,
                         const QString &veiptemperatura2, const QString &veiptemperatura3,
                         int32_t veippontoreferencia_cod, uint32_t veippontoreferencia_dist,
                         uint16_t veippontoreferencia_graus, uint32_t veipmotoristalogin,
                         const QString &veipGps2, const QString &veipBateria2, double tempDig1,
                         double tempDig2, double tempDig3, double umidDig1, double umidDig2,
                         double umidDig3);

    // The name is read from a data member, so it is stored in each object instead of being worked
    // out from the type.
    QString nomeClasse() const { return m_classe; }
    uint32_t getVeioid() const { return m_veipveioid; }
    // The moment is handed out as text, without parsing. Returning QString by value is cheap,
    // since its copies share their characters until one of them is changed.
    QString getData() const { return m_veipdata; }
    uint8_t getVelocidade() const { return m_veipvelocidade; }
    uint8_t getIgnicao() const { return m_veipignicao; }
    uint8_t getBloqueio() const { return m_veipbloqueio; }
    uint8_t getBateria() const { return m_veipbateria; }
    double getLatitude() const { return m_veiplatitude; }
    double getLongitude() const { return m_veiplongitude; }
    QString getPais() const { return m_veippais; }
    QString getEstado() const { return m_veipestado; }
    QString getMunicipio() const { return m_veipmunicipio; }
    QString getRua() const { return m_veiprua; }
    QString getBairro() const { return m_veipbairro; }
    uint16_t getNumero() const { return m_veipnumero; }
    uint8_t getSatelite() const { return m_veipsatelite; }
    uint8_t getMemoria() const { return m_veipmemoria; }
    QString getPoreNome() const { return m_veipporenome; }
    // Names count from 1 and the array from 0: input 1 is index 0 and input 12 is index 11.
    int16_t getSensor1() const { return m_sensor[0]; }
    int16_t getSensor2() const { return m_sensor[1]; }
    int16_t getSensor3() const { return m_sensor[2]; }
    int16_t getSensor4() const { return m_sensor[3]; }
    int16_t getSensor5() const { return m_sensor[4]; }
    int16_t getSensor6() const { return m_sensor[5]; }
    int16_t getSensor7() const { return m_sensor[6]; }
    int16_t getSensor8() const { return m_sensor[7]; }
    int16_t getSensor9() const { return m_sensor[8]; }
    int16_t getSensor10() const { return m_sensor[9]; }
    int16_t getSensor11() const { return m_sensor[10]; }
    int16_t getSensor12() const { return m_sensor[11]; }
    int16_t getAtuador1() const { return m_atuador[0]; }
    int16_t getAtuador2() const { return m_atuador[1]; }
    int16_t getAtuador3() const { return m_atuador[2]; }
    int16_t getAtuador4() const { return m_atuador[3]; }
    int16_t getAtuador5() const { return m_atuador[4]; }
    int16_t getAtuador6() const { return m_atuador[5]; }
    int16_t getAtuador7() const { return m_atuador[6]; }
    int16_t getAtuador8() const { return m_atuador[7]; }
    uint8_t getGps() const { return m_gps; }
    QString getHodometro() const { return m_veiphodometro; }
    uint32_t getHorimetro() const { return m_veiphorimetro; }
    QString getRpm() const { return m_veiprpm; }
    QString getTemperatura1() const { return m_veiptemperatura1; }
    QString getTemperatura2() const { return m_veiptemperatura2; }
    QString getTemperatura3() const { return m_veiptemperatura3; }
    // Signed, unlike the distance and the degrees beside it, so a negative code passes through
    // unchanged.
    int32_t getPontoReferenciaCod() const { return m_veippontoreferencia_cod; }
    uint32_t getPontoReferenciaDist() const { return m_veippontoreferencia_dist; }
    uint16_t getPontoReferenciaGraus() const { return m_veippontoreferencia_graus; }
    uint32_t getMotoristaLogin() const { return m_veipmotoristalogin; }
    QString getGps2() const { return m_veipGps2; }
    QString getBateria2() const { return m_veipBateria2; }
    double getTempDig1() const { return m_tempDig1; }
    double getTempDig2() const { return m_tempDig2; }
    double getTempDig3() const { return m_tempDig3; }
    double getUmidDig1() const { return m_umidDig1; }
    double getUmidDig2() const { return m_umidDig2; }
    double getUmidDig3() const { return m_umidDig3; }
    // The store's own forms of the values it keeps otherwise than they come (dados::comoGuardada).
    void setHodometro(const QString &hodometro) { m_veiphodometro = hodometro; }
    // The three texts are replaced together; a caller that changes one must pass the current text
    // of the other two. The digital probes, m_tempDig1 to m_tempDig3, are separate values and stay
    // as they are.
    void setTemperaturas(const QString &t1, const QString &t2, const QString &t3)
    {
        m_veiptemperatura1 = t1;
        m_veiptemperatura2 = t2;
        m_veiptemperatura3 = t3;
    }
    void zerarReaisSemNumero();
    // Every value the same; a value that is not a number equals none.
    bool operator==(const dadosVeiculo_posicao &outra) const;
    // Built on operator== so that the two cannot disagree. By the rule above, an object whose
    // latitude is NaN differs even from a copy of itself, so this returns true for that pair.
    bool operator!=(const dadosVeiculo_posicao &outra) const { return !(*this == outra); }
    // State of input or output 1 to 12 (or 8); 0 outside that range.
    int16_t getSensor(int numero) const;
    // The range ends at 8 here, so 9 to 12 are good numbers for getSensor but yield 0 from this
    // one. A 0 alone does not tell a stored zero from a number out of range.
    int16_t getAtuador(int numero) const;

private:
    // QStringLiteral lays the characters out at compile time, so this member adds no heap
    // allocation to each new position.
    QString m_classe = QStringLiteral("dadosVeiculo_posicao");
    uint32_t m_veipveioid = 0;
    QString m_veipdata;
    // Eight bits hold 0 to 255. A larger number converted to this type wraps: 300 would be kept as
    // 44.
    uint8_t m_veipvelocidade = 0;
    uint8_t m_veipignicao = 0;
    uint8_t m_veipbloqueio = 0;
    uint8_t m_veipbateria = 0;
    double m_veiplatitude = 0.0;
    double m_veiplongitude = 0.0;
    QString m_veippais;
    QString m_veipestado;
    QString m_veipmunicipio;
    QString m_veiprua;
    QString m_veipbairro;
    uint16_t m_veipnumero = 0;
    uint8_t m_veipsatelite = 0;
    uint8_t m_veipmemoria = 0;
    QString m_veipporenome;
    // The empty braces zero all the elements; without them a default-constructed object would hold
    // indeterminate states.
    std::array<int16_t, NUM_SENSORES> m_sensor{};
    std::array<int16_t, NUM_ATUADORES> m_atuador{};
    uint8_t m_gps = 0;
    // Kept as text while the hour meter below is a number, so equality depends on how it is
    // written: "10.0" and "10.00" are different texts. setHodometro can put it into the store's
    // form before a comparison.
    QString m_veiphodometro;
    uint32_t m_veiphorimetro = 0;
    QString m_veiprpm;
    // These three are texts, unlike the digital temperatures further down, which are doubles.
    QString m_veiptemperatura1;
    QString m_veiptemperatura2;
    QString m_veiptemperatura3;
    int32_t m_veippontoreferencia_cod = 0;
    uint32_t m_veippontoreferencia_dist = 0;
    uint16_t m_veippontoreferencia_graus = 0;
    uint32_t m_veipmotoristalogin = 0;
    QString m_veipGps2;
    QString m_veipBateria2;
    // A double can hold NaN, which matters to the comparison operators: one such field is enough
    // to make two positions unequal.
    double m_tempDig1 = 0.0;
    double m_tempDig2 = 0.0;
    double m_tempDig3 = 0.0;
    double m_umidDig1 = 0.0;
    double m_umidDig2 = 0.0;
    double m_umidDig3 = 0.0;
};

// Has to stay at global scope and after the complete class, because the macro specialises a Qt
// template for the finished type.
Q_DECLARE_METATYPE(dadosVeiculo_posicao)
