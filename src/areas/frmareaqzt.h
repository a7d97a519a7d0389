#pragma once

#include <QDialog>
#include <QStringList>

class cliConf;

// The avoidance-area (QZT) editor of a map window.
// Only its construction, the signals and slots by which the main window wires it and the
// fields the map fills and reads are here; the window itself comes with its own subsystem.
class frmAreaQzt : public QDialog
{
    Q_OBJECT

public:
    frmAreaQzt(QWidget *parent, cliConf *conf);

    // A new area: called by the main window when a session starts or ends, and by the map
    // before a save.
    void limpar();

    void setNome(const QString &nome) { m_nome = nome; }
    QString getNome() const { return m_nome.simplified(); }
    void setDescricao(const QString &descricao) { m_descricao = descricao; }
    QString getDescricao() const { return m_descricao.trimmed(); }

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
    void setLargura(int largura) { m_largura = largura; }
    int altura() const { return m_altura; }
    int largura() const { return m_largura; }
    // The smallest width x height the editor accepts, in square metres.
    void setAreaMinima(double areaMinima) { m_areaMinima = areaMinima; }
    double areaMinima() const { return m_areaMinima; }

private:
    static QString seisCasas(double v) { return QString::number(v, 'f', 6); }

    QString m_nome;
    QString m_descricao;
    QString m_latSupEsq;
    QString m_latInfDir;
    QString m_longSupEsq;
    QString m_longInfDir;
    QStringList m_centro;
    int m_altura = 0;
    int m_largura = 0;
    double m_areaMinima = 0.0;
};
