#pragma once

#include <QFrame>
#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class cliConf;

// One condition-or-action row of the rule editors: a condition selector, a second and a third
// selector, a value field and the buttons that add and remove rows.
// Only its construction, its widgets and the slot by which the grid sets a row up are here;
// the row itself comes with its own subsystem.
class sFrameEventoItem : public QFrame
{
    Q_OBJECT

public:
    sFrameEventoItem(QWidget *parent, cliConf *conf, int contexto, uint8_t flag);

    QComboBox *seletorCondicao() const { return m_cboEvento; }
    QComboBox *seletorValor() const { return m_cboValor; }
    QComboBox *seletorValor2() const { return m_cboValor2; }
    QLineEdit *campoValor() const { return m_txtValor; }
    QPushButton *botaoAdicionar() const { return m_btnAdicionar; }
    QPushButton *botaoRemover() const { return m_btnRemover; }

signals:
    void removerItemAcao(QWidget *linha);

public slots:
    virtual void cboEventoAtivado(int index, QString p1, QString p2);
    void cboEventoAtivado(int index) { cboEventoAtivado(index, QString(), QString()); }
    // A row written as "code first-parameter second-parameter".
    virtual void carregar(QString texto);

private:
    QComboBox *m_cboEvento;
    QComboBox *m_cboValor;
    QComboBox *m_cboValor2;
    QLineEdit *m_txtValor;
    QPushButton *m_btnAdicionar;
    QPushButton *m_btnRemover;
};
