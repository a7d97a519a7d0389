/*
 * Holds the registration data of one vehicle, as a value meant to be copied into lists and caches.
 * The long constructor fills it and the getters read it; there are no setters. Inputs and outputs
 * live in two fixed arrays that can be read either by a getter for each number or by
 * getSensor(numero) and getAtuador(numero). The creation date is stored as a number and becomes a
 * QDateTime only when getDtCriacao() is called.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <array>
#include <cstdint>

// One vehicle (table veiculo).
class dadosVeiculo
{
public:
    // Sets both the array size and the upper limit accepted by getSensor(). Raising it also calls
    // for more constructor arguments and initializers, since the elements without one would be 0.
    static constexpr int NUM_SENSORES = 12;
    static constexpr int NUM_ATUADORES = 8;
    // Marks a missing creation date. It lies far below any number a parsed date can produce, so it
    // does not collide with a real one; 0 would not be as clear, because it is a valid count.
    static constexpr int64_t SEM_DATA = INT64_MIN;

    // Every number is 0, the video flag is false and the creation date is missing, so
    // getDtCriacao() returns a null date-time.
    dadosVeiculo() = default;
    // The video flag comes last, after veiEquipClasseNova, unlike the table, which keeps
    // veivideovigilancia between veiCorIcone and veidtcriacao. The creation date is parsed
    // from "yyyy-MM-dd HH:mm:ss"; any other text gives a null date-time.
    dadosVeiculo(uint32_t veioid, uint32_t veiclioid, const QString &veiplaca,
                 const QString &veimodelo_marca, const QString &veicor, const QString &veidescricao,
                 uint8_t porta_panico, uint8_t porta_bloqueio, uint8_t veiserial0,
                 uint8_t veiserial1, uint8_t veisensor1, uint8_t veisensor2, uint8_t veisensor3,
                 uint8_t veisensor4, uint8_t veisensor5, uint8_t veisensor6, uint8_t veisensor7,
                 uint8_t veisensor8, uint8_t veisensor9, uint8_t veisensor10, uint8_t veisensor11,
                 uint8_t veisensor12, uint8_t veiatuador1, uint8_t veiatuador2, uint8_t veiatuador3,
                 uint8_t veiatuador4, uint8_t veiatuador5, uint8_t veiatuador6, uint8_t veiatuador7,
                 uint8_t veiatuador8, uint8_t veisatelital, uint8_t veioperacao,
                 const QString &veirota, const QString &veinota1, const QString &veinota2,
                 const QString &veidescr1, const QString &veidescr2, const QString &veifrota,
                 const QString &veigrupo, uint8_t veiEquipModelo, uint8_t veicameras,
                 uint8_t veiEquipClasse, uint8_t mpba, uint8_t veiCorIcone,
                 const QString &veidtcriacao, uint32_t veiEquipClasseNova, bool veivideovigilancia);

    QString nomeClasse() const { return m_classe; }
    uint32_t getVeioid() const { return m_veioid; }
    uint32_t getClioid() const { return m_veiclioid; }
    QString getPlaca() const { return m_veiplaca; }
    QString getModeloMarca() const { return m_veimodelo_marca; }
    QString getCor() const { return m_veicor; }
    QString getDescricao() const { return m_veidescricao; }
    uint8_t getPortaPanico() const { return m_porta_panico; }
    uint8_t getPortaBloqueio() const { return m_porta_bloqueio; }
    uint8_t getSerial0() const { return m_veiserial0; }
    uint8_t getSerial1() const { return m_veiserial1; }
    // The fixed getters skip the range check because their index is a constant; getSensor1() reads
    // the same element as getSensor(1).
    uint8_t getSensor1() const { return m_veisensor[0]; }
    uint8_t getSensor2() const { return m_veisensor[1]; }
    uint8_t getSensor3() const { return m_veisensor[2]; }
    uint8_t getSensor4() const { return m_veisensor[3]; }
    uint8_t getSensor5() const { return m_veisensor[4]; }
    uint8_t getSensor6() const { return m_veisensor[5]; }
    uint8_t getSensor7() const { return m_veisensor[6]; }
    uint8_t getSensor8() const { return m_veisensor[7]; }
    uint8_t getSensor9() const { return m_veisensor[8]; }
    uint8_t getSensor10() const { return m_veisensor[9]; }
    uint8_t getSensor11() const { return m_veisensor[10]; }
    uint8_t getSensor12() const { return m_veisensor[11]; }
    // Outputs follow the same shift by one, up to getAtuador8() at index 7.
    uint8_t getAtuador1() const { return m_veiatuador[0]; }
    uint8_t getAtuador2() const { return m_veiatuador[1]; }
    uint8_t getAtuador3() const { return m_veiatuador[2]; }
    uint8_t getAtuador4() const { return m_veiatuador[3]; }
    uint8_t getAtuador5() const { return m_veiatuador[4]; }
    uint8_t getAtuador6() const { return m_veiatuador[5]; }
    uint8_t getAtuador7() const { return m_veiatuador[6]; }
    uint8_t getAtuador8() const { return m_veiatuador[7]; }
    // Type code of input or output 1 to 12 (or 8); 0 outside that range.
    uint8_t getSensor(int numero) const;
    // Its limit is NUM_ATUADORES, so 9 to 12 are valid for getSensor() but give 0 here.
    uint8_t getAtuador(int numero) const;
    uint8_t getSatelital() const { return m_veisatelital; }
    uint8_t getOperacao() const { return m_veioperacao; }
    QString getRota() const { return m_veirota; }
    QString getNota1() const { return m_veinota1; }
    QString getNota2() const { return m_veinota2; }
    QString getDescr1() const { return m_veidescr1; }
    QString getDescr2() const { return m_veidescr2; }
    QString getFrota() const { return m_veifrota; }
    QString getGrupo() const { return m_veigrupo; }
    uint8_t getEquipModelo() const { return m_veiEquipModelo; }
    uint8_t getCameras() const { return m_veicameras; }
    // An 8-bit value, separate from the 32-bit getEquipClasseNova(); neither is computed from the
    // other.
    uint8_t getEquipClasse() const { return m_veiEquipClasse; }
    uint8_t getMpba() const { return m_mpba; }
    uint8_t getCorIcone() const { return m_veiCorIcone; }
    bool getVideovigilancia() const { return m_veivideovigilancia; }
    // Builds a new QDateTime on each call, so code that sorts or compares many vehicles does
    // better to keep the result than to ask again.
    QDateTime getDtCriacao() const;
    uint32_t getEquipClasseNova() const { return m_veiEquipClasseNova; }

private:
    // Each object carries its own class name, initialized from a literal whose text is stored in
    // the program, so no text is allocated for each vehicle.
    QString m_classe = QStringLiteral("dadosVeiculo");
    uint32_t m_veioid = 0;
    uint32_t m_veiclioid = 0;
    QString m_veiplaca;
    QString m_veimodelo_marca;
    QString m_veicor;
    QString m_veidescricao;
    uint8_t m_porta_panico = 0;
    uint8_t m_porta_bloqueio = 0;
    uint8_t m_veiserial0 = 0;
    uint8_t m_veiserial1 = 0;
    // The empty braces set all elements to 0; without them a default-built vehicle would hold
    // indeterminate codes.
    std::array<uint8_t, NUM_SENSORES> m_veisensor{};
    std::array<uint8_t, NUM_ATUADORES> m_veiatuador{};
    uint8_t m_veisatelital = 0;
    uint8_t m_veioperacao = 0;
    QString m_veirota;
    QString m_veinota1;
    QString m_veinota2;
    QString m_veidescr1;
    QString m_veidescr2;
    QString m_veifrota;
    QString m_veigrupo;
    uint8_t m_veiEquipModelo = 0;
    uint8_t m_veicameras = 0;
    uint8_t m_veiEquipClasse = 0;
    uint8_t m_mpba = 0;
    uint8_t m_veiCorIcone = 0;
    bool m_veivideovigilancia = false;
    // The creation's wall-clock time, in seconds from the Julian day count's start, or
    // SEM_DATA: a date-time in a zone holds a block of its own, 48 bytes for each vehicle of
    // the session's cache and of every list.
    int64_t m_veidtcriacao = SEM_DATA;
    // Declared after the creation date, the same order as in the constructor's initializer list,
    // because members are initialized in the order of declaration.
    uint32_t m_veiEquipClasseNova = 0;
};

// Allows a vehicle to travel inside a QVariant, for example as item data in a Qt model.
Q_DECLARE_METATYPE(dadosVeiculo)
