#pragma once

#include "comum/gruposrotograma.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;
class cliConf;
class frmSelecionarVeiculos;

// Embarking a spoken-guide layout into vehicles for the guide's editor: the vehicle picker, the
// check for empty groups, and what the editor tells the operator once the server accepts.
class EmbarqueLayoutRotograma : public QObject
{
    Q_OBJECT

public:
    static constexpr uint16_t EMBARCAR = 382;
    static constexpr uint16_t DESEMBARCAR = 383;
    static constexpr uint32_t ITEM_SERVICO = 2138;
    static constexpr uint8_t MODELO_COMPATIVEL = 22;

    EmbarqueLayoutRotograma(QWidget *editor, cliConf *conf);

    // Runs the picker for the layout; 'validar' is asked before each embark.
    void abrirSeletor(uint32_t idLayout, const std::function<bool()> &validar);
    frmSelecionarVeiculos *seletorVeiculos() const;

    // False, after telling the operator, when a group of the layout holds nothing.
    static bool validarGruposLayout(QWidget *editor, const GruposRotograma &grupos,
                                    uint32_t idLayout);

    // An accepted command of whoever sent it: the groups are those of the layout shown.
    void comandoAceito(uint16_t comando, const QList<uint32_t> &idsGrupos,
                       const GruposRotograma &grupos);

    QStringList gruposSentidoVia;
    QStringList placasIncompativeis;

signals:
    void embarqueRotograma(uint16_t comando, uint32_t idLayout, QList<uint32_t> veiculos);

private:
    void pedir(uint16_t comando, uint32_t idLayout);

    QWidget *m_editor;
    cliConf *m_conf;
    QPointer<frmSelecionarVeiculos> m_seletor;
    // The plates of the last embark's vehicles whose equipment cannot take road-direction
    // groups, kept for an acceptance that comes after the picker has closed.
    QStringList m_placasDoEmbarque;
};
