#pragma once

#include <QString>

#include <cstdint>

// One map source: which server renders the picture, its host and picture format, and the
// viewport a picture is asked for. The map window keeps its viewport in the current one.
class sMapaServidor
{
public:
    // The record's own kind numbers.
    enum Tipo : int { Portal = 0, ServidorPrincipal = 1, MapServer = 2 };
    // The numbers the settings store for the same sources ("tipoServidorMapa").
    enum TipoConfiguracao : uint32_t {
        ConfServidorPrincipal = 0,
        ConfMapServer = 1,
        ConfPortal = 2
    };
    enum Formato : int { Gif = 0, Png = 1, Jpg = 2 };

    // The one place where the settings' numbering meets the record's.
    static Tipo tipoDaConfiguracao(uint32_t tipoConfiguracao);
    static uint32_t configuracaoDoTipo(Tipo tipo);

    sMapaServidor(const QString &host, int formato, int tipo);
    ~sMapaServidor();
    sMapaServidor(const sMapaServidor &) = delete;
    sMapaServidor &operator=(const sMapaServidor &) = delete;

    void setHost(const QString &host) { m_host = host; }
    QString getHost() const { return m_host; }
    int getTipo() const { return m_tipo; }
    QString nomeObjeto() const { return m_nomeObjeto; }
    QString getFormatoTexto() const { return m_formatoTexto; }

    QString getUrl();
    QString getUrlGeocodificacao(const QString &texto) const;

    // The viewport.
    double m_cx = 0.0;
    double m_cy = 0.0;
    uint64_t m_z = 0;
    int m_h = 0;
    int m_w = 0;
    int m_n = 0;
    QString m_p1;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    QString m_rt1;
    QString m_e1;

private:
    QString m_formatoTexto;
    QString m_nomeObjeto;
    QString m_host;
    QString m_url;
    [[maybe_unused]] int m_formato;
    int m_tipo;
};
