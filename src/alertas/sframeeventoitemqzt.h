#pragma once

#include "alertas/sframeeventoitemabstract.h"

class QValidator;

// A condition or action row of the KRV410 line's rules: decimal sensor values, temperature
// ranges, on-board points and the line's embedded-action layouts.
class sFrameEventoItemQzt : public sFrameEventoItemAbstract
{
    Q_OBJECT

public:
    sFrameEventoItemQzt(QWidget *parent, cliConf *conf, int contexto, quint8 opcao);

    void setFusoHorario(const QString &fuso) { fusoHorario = fuso; }
    QString getFusoHorario() const { return fusoHorario; }
    // The sensor the chosen entry stands for (1 to 3), 0 when it is not a sensor entry.
    int sensorEscolhido() const;

signals:
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);

public slots:
    void cboEventoAtivado(int index, QString p1 = QString(), QString p2 = QString()) override;
    void carregar(QString texto) override;
    void btnRemClicked() override;

private:
    void montarEstados(const QString &dado, const QStringList &textos, const QString &p2,
                       bool restaurar, int deslocamento = 0);
    void montarComparacao(uint16_t codigo, char tipo, const QString &p1, const QString &p2,
                          bool restaurar);
    void montarLista(const QString &prefixo, const QList<QStringList> &linhas, int primeira);
    void montarDentroFora(const QString &fora, const QString &dentro, const QString &p1,
                          bool restaurar);
    void carregarSensor(int indice, const QString &p1, const QString &p2);

    QString fusoHorario;
    QValidator *m_validadorTemperatura = nullptr;
    QValidator *m_validadorDuasCasas = nullptr;
    QValidator *m_validadorUmaCasa = nullptr;
};
