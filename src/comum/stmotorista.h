#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>

#include <cstdint>

// A driver on its way between the driver list, the driver editor and the save request. A
// record for a new driver has id 0, empty texts, zero numbers, no photo and country 0 (the
// editor chooses the country).
struct stMotorista
{
    uint32_t motooid = 0;
    QString motonome;
    // 'A' Agregado, 'T' Terceiro, 'F' Funcionário; 0 when unknown.
    uint8_t mototp_mot = 0;
    QString motodt_contratacao; // "yyyy-MM-dd"
    // 'R' RG, 'F' CPF, 'C' CNH; 0 when unknown.
    uint8_t mototp_chave = 0;
    QString motochave;
    QString mototp_cnh;
    QString motodt_cnhvenc; // "yyyy-MM-dd"
    QString motofone;
    QString motocel;
    uint32_t motofilioid = 0;
    uint32_t motomogroid = 0;
    uint64_t motochaveirooid = 0;
    uint32_t motologin = 0;
    uint32_t motosenha = 0;
    QPixmap motofoto;
    uint8_t motoGenerico = 0;
    // 1 Brasil, 2 Argentina.
    uint32_t motopaisid = 0;
    // Shown in the editor, never sent: the save sends the inactivation action instead.
    QString dt_invalidacao;
    // 0 no change, 1 inactivate, 2 reactivate.
    uint32_t inativacao = 0;
};

Q_DECLARE_METATYPE(stMotorista)
