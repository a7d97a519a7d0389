#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class cliConf;
class tcpClient;

// The address search of a map window: asks the server, over a temporary connection, for the
// places of a state, city and street, and centres the map on the one chosen.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT

public:
    frmLocalizarEndereco(QWidget *parent, cliConf *conf);
    ~frmLocalizarEndereco() override;

    // The zoom level the map takes for a chosen place.
    static constexpr uint64_t ZOOM_ENDERECO = 1220;

signals:
    void verMapa(double latitude, double longitude, bool mostrar, uint64_t zoom);
    void report(QObject *solicitante);

public slots:
    void show();
    void reportOk(uint16_t ticket, tcpClient *conexao);
    void getMapaEnderecoOk(uint16_t ticket, QStringList ufs, QStringList cidades, QStringList ruas,
                           QList<uint32_t> numeros, QList<double> longitudes,
                           QList<double> latitudes);
    void getMapaEndereco();
    void btnLimpar_clicked();
    void btnVerMapa_clicked();
    void tbwResultado_criarColunas();
    void tbwResultado_itemDoubleClicked(QTableWidgetItem *item);

private:
    QString m_classe;
    cliConf *m_conf;
    QLineEdit *m_edtUf;
    QLineEdit *m_edtCidade;
    QLineEdit *m_edtRua;
    QTableWidget *m_tbwResultado;
};
