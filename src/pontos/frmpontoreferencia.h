#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class cliConf;

// The reference-point editor of a map window.
// Only its construction and the signals and slots by which the main window wires it
// are here; the window itself comes with its own subsystem.
class frmPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmPontoReferencia(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends.
    void limpar();

    // One alert-action row; an empty text chooses nothing.
    void adicionarItemAcao(const QString &acao);
    // The centre of the point, in degrees, minutes and seconds; the sign is the degrees'.
    void setLatCentralGrau(const QString &valor) { m_latGrau = valor; }
    void setLatCentralMinuto(const QString &valor) { m_latMinuto = valor; }
    void setLatCentralSegundo(const QString &valor) { m_latSegundo = valor; }
    void setLongCentralGrau(const QString &valor) { m_longGrau = valor; }
    void setLongCentralMinuto(const QString &valor) { m_longMinuto = valor; }
    void setLongCentralSegundo(const QString &valor) { m_longSegundo = valor; }

    QString getNome() const { return m_nome; }
    QString getDescricao() const { return m_descricao; }
    double getLatSupEsq() const { return m_latSupEsq; }
    double getLongSupEsq() const { return m_longSupEsq; }
    double getLatInfDir() const { return m_latInfDir; }
    double getLongInfDir() const { return m_longInfDir; }
    uint8_t getEmbarcavel() const { return m_embarcavel; }

    // The alert actions as the server takes them, built when the editor is accepted.
    QString textoAcao;

private:
    QString m_latGrau, m_latMinuto, m_latSegundo;
    QString m_longGrau, m_longMinuto, m_longSegundo;
    QString m_nome;
    QString m_descricao;
    double m_latSupEsq = 0;
    double m_longSupEsq = 0;
    double m_latInfDir = 0;
    double m_longInfDir = 0;
    uint8_t m_embarcavel = 0;
};
