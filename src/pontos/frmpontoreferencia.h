#pragma once

#include <QDialog>
#include <QStringList>

class cliConf;

// The reference-point editor of a map window.
// Only its construction, the signals and slots by which the main window wires it and the
// fields the map fills and reads are here; the window itself comes with its own subsystem.
class frmPontoReferencia : public QDialog
{
    Q_OBJECT

public:
    frmPontoReferencia(QWidget *parent, cliConf *conf);

    // Called by the main window when a session starts or ends, and by the map before a save.
    void limpar();

    // One alert action of three words; an empty text leaves the entry at its first choice.
    void adicionarItemAcao(const QString &acao);
    const QStringList &itensAcao() const { return m_itensAcao; }
    // The action text composed from the entries when the operator confirms.
    QString getAcao() const;

    void setNome(const QString &nome) { m_nome = nome; }
    QString getNome() const { return m_nome.simplified(); }
    void setDescricao(const QString &descricao) { m_descricao = descricao; }
    QString getDescricao() const { return m_descricao.trimmed(); }
    void setEmbarcavel(bool embarcavel) { m_embarcavel = embarcavel; }
    bool getEmbarcavel() const { return m_embarcavel; }

    void setLatSupEsq(double v) { m_latSupEsq = seisCasas(v); }
    void setLatInfDir(double v) { m_latInfDir = seisCasas(v); }
    void setLongSupEsq(double v) { m_longSupEsq = seisCasas(v); }
    void setLongInfDir(double v) { m_longInfDir = seisCasas(v); }
    double getLatSupEsq() const { return m_latSupEsq.toDouble(); }
    double getLatInfDir() const { return m_latInfDir.toDouble(); }
    double getLongSupEsq() const { return m_longSupEsq.toDouble(); }
    double getLongInfDir() const { return m_longInfDir.toDouble(); }

    void setLatCentralGrau(const QString &v) { m_centro[0] = v; }
    void setLatCentralMinuto(const QString &v) { m_centro[1] = v; }
    void setLatCentralSegundo(const QString &v) { m_centro[2] = v; }
    void setLongCentralGrau(const QString &v) { m_centro[3] = v; }
    void setLongCentralMinuto(const QString &v) { m_centro[4] = v; }
    void setLongCentralSegundo(const QString &v) { m_centro[5] = v; }
    // Degree, minute and second of the centre's latitude, then of its longitude.
    QStringList centro() const { return m_centro; }

    void setAltura(int altura) { m_altura = altura; }
    // The width shown holds a margin of 8 per cent.
    void setLargura(int largura) { m_largura = largura + largura * 8 / 100; }
    int altura() const { return m_altura; }
    int largura() const { return m_largura; }

private:
    static QString seisCasas(double v) { return QString::number(v, 'f', 6); }

    QStringList m_itensAcao;
    QString m_nome;
    QString m_descricao;
    bool m_embarcavel = false;
    QString m_latSupEsq;
    QString m_latInfDir;
    QString m_longSupEsq;
    QString m_longInfDir;
    QStringList m_centro;
    int m_altura = 0;
    int m_largura = 0;
};
