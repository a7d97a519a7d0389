#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class QFile;
class QTcpServer;
class QWidget;
class cliConf;
class dadosCliente;
class dadosVeiculo;
class dadosVeiculo_posicao;

// The local KML feed that Google Earth polls on 127.0.0.1: every connection receives at once
// one KML document with a placemark per vehicle at its last position, also written to
// "veiculos.kml" in the working folder. It is never shown; the main window keeps one for the
// whole run and asks it to listen again at each login.
class miniServidor : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t MODO_PORTA_CONFIGURADA = 1;
    static constexpr const char *NOME_ARQUIVO = "veiculos.kml";
    static constexpr const char *NOME_ICONE = "caminhao_laranja_24px.png";

    miniServidor(QWidget *parent, cliConf *conf);

    // Listens as the settings say, unless it already does so; false, after telling the
    // operator, when the port cannot be had. A failed feed reports port 0.
    bool escutar();
    uint16_t getPorta() const { return m_porta; }
    void setPorta(uint16_t porta) { m_porta = porta; }

    QString montarKml();
    static bool gravarIcone(const QString &pasta);
    // The HTTP answer around a document.
    static QByteArray resposta(const QString &documento);
    // A CDATA section holding any text: "]]>" inside it is split across two sections.
    static QString secaoCdata(const QString &texto);
    // A coordinate with the decimals it needs, to about a centimetre.
    static QString numeroCoordenada(double valor);

public slots:
    void tratarConexao();

private:
    QString descricao(const dadosVeiculo &veiculo, const dadosCliente &cliente,
                      const dadosVeiculo_posicao &posicao, int alertas) const;

    uint16_t m_porta = 0;
    cliConf *m_conf;
    QTcpServer *m_servidor;
    QFile *m_arquivo;
};
