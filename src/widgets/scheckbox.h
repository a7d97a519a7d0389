#pragma once

#include <QCheckBox>

#include <cstdint>

// A check box that can be made read-only: it then still shows its state and can be set by
// code, but ignores the mouse and the keyboard.
class SCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit SCheckBox(const QString &texto, QWidget *parent = nullptr);

    // Only the lowest bit counts.
    void setSomenteLeitura(int32_t somenteLeitura) { m_somenteLeitura = somenteLeitura; }
    bool isSomenteLeitura() const { return m_somenteLeitura & 1; }
    QString nomeClasse() const { return m_nomeClasse; }

signals:
    void statusAlterado(int estado);

public slots:
    void alterado(int estado);

protected:
    bool event(QEvent *evento) override;

private:
    static bool isEventoDeUsuario(const QEvent *evento);

    QString m_nomeClasse;
    int32_t m_somenteLeitura = 0;
};
