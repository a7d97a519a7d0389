#pragma once

#include "dados/dadosveiculo.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class QPushButton;
class QTextEdit;
class cliConf;

// The stored positions of one vehicle as a table, with the buttons to see them on the map,
// print them and close.
class frmRelatorioPosicoes : public QDialog
{
    Q_OBJECT

public:
    frmRelatorioPosicoes(QWidget *parent, cliConf *conf);

    QPushButton *botaoMapa() const { return m_botaoMapa; }
    const QString &htmlRelatorio() const { return m_html; }
    QTextEdit *visualizacao() const { return m_texto; }

public slots:
    void iniciaRelatorioPosicoes(QObject *solicitante, uint32_t, QString, QString, uint16_t);
    void gerarRelatorioPosicoes();
    void criarCabecalho(const QStringList &cabecalho);
    void imprimir();

private:
    QString linhaDados(const QStringList &linha) const;

    cliConf *m_conf;
    dadosVeiculo m_veiculo;
    QTextEdit *m_texto;
    QPushButton *m_botaoMapa;
    QPushButton *m_botaoImprimir;
    QPushButton *m_botaoFechar;
    QString m_html;
};
