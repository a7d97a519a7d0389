/*
 * Carries one occurrence from the code that reads it to the code that shows it, as a value filled
 * in one step. Dates stay as text, exactly as received, and are not parsed or checked. The video
 * id and the video status are stored independently, so a reader has to look at the status before
 * relying on the id.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// One occurrence raised for a vehicle (table ocorrencia).
class dadosOcorrencia
{
public:
    dadosOcorrencia() = default;
    // Several strings follow one another here, so a swapped pair compiles without a warning: the
    // configured event comes before the event, and the occurrence date before the viewer's login
    // and the viewing date.
    dadosOcorrencia(uint64_t ocooid, uint32_t ocoveioid, const QString &ocoeventoconf,
                    const QString &ocoevento, const QString &ocoacao,
                    const QString &ocodt_ocorrencia, const QString &ocologinvisualizador,
                    const QString &ocodt_visualizado, uint32_t ocoeveoid,
                    const QString &ocotextomacro, const QString &ocovideoid,
                    uint32_t ocovideostatus)
        : m_ocooid(ocooid)
        , m_ocoveioid(ocoveioid)
        , m_ocoeventoconf(ocoeventoconf)
        , m_ocoevento(ocoevento)
        , m_ocoacao(ocoacao)
        , m_ocodt_ocorrencia(ocodt_ocorrencia)
        , m_ocologinvisualizador(ocologinvisualizador)
        , m_ocodt_visualizado(ocodt_visualizado)
        , m_ocoeveoid(ocoeveoid)
        , m_ocotextomacro(ocotextomacro)
        , m_ocovideoid(ocovideoid)
        , m_ocovideostatus(ocovideostatus)
    {}

    QString nomeClasse() const { return m_classe; }
    // This id is 64 bits wide, unlike the vehicle and event ids; storing it in a uint32_t would
    // cut off values above 4294967295.
    uint64_t getOcooid() const { return m_ocooid; }
    uint32_t getVeioid() const { return m_ocoveioid; }
    QString getEventoConf() const { return m_ocoeventoconf; }
    QString getEvento() const { return m_ocoevento; }
    QString getAcao() const { return m_ocoacao; }
    QString getDtOcorrencia() const { return m_ocodt_ocorrencia; }
    QString getLoginVisualizador() const { return m_ocologinvisualizador; }
    QString getDtVisualizado() const { return m_ocodt_visualizado; }
    // The occurrence's kind (4: a command that expired).
    uint32_t getEveoid() const { return m_ocoeveoid; }
    QString getTextoMacro() const { return m_ocotextomacro; }
    QString getVideoId() const { return m_ocovideoid; }
    // 4 available, 3 and 5 unavailable, 0 to 2 not ready yet.
    uint32_t getVideoStatus() const { return m_ocovideostatus; }

private:
    QString m_classe = QStringLiteral("dadosOcorrencia");
    uint64_t m_ocooid = 0;
    uint32_t m_ocoveioid = 0;
    QString m_ocoeventoconf;
    QString m_ocoevento;
    QString m_ocoacao;
    QString m_ocodt_ocorrencia;
    QString m_ocologinvisualizador;
    QString m_ocodt_visualizado;
    uint32_t m_ocoeveoid = 0;
    QString m_ocotextomacro;
    QString m_ocovideoid;
    // The initial 0 falls in the not ready range, so a default-built occurrence does not report an
    // available video.
    uint32_t m_ocovideostatus = 0;
};

Q_DECLARE_METATYPE(dadosOcorrencia)
