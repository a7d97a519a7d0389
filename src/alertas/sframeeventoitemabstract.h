#pragma once

#include <QFrame>
#include <QString>

#include <cstdint>

class cliConf;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// One condition or action of a rule, as a row of widgets that the owning editor reads and
// fills itself. The widgets are public so that every editor composes its own rule text; each
// kind of row creates the ones it uses.
class sFrameEventoItemAbstract : public QFrame
{
    Q_OBJECT

public:
    sFrameEventoItemAbstract(QWidget *parent, cliConf *conf, int contexto, quint8 opcao);

    QLabel *lblEvento = nullptr;
    QLabel *lblFusoHorario = nullptr;
    QComboBox *cboEvento = nullptr;
    QComboBox *cboParametro1 = nullptr;
    QComboBox *cboParametro2 = nullptr;
    QComboBox *cboParametro3 = nullptr;
    QLineEdit *txtValor = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnRem = nullptr;
    QComboBox *cboLayoutPWX7 = nullptr;
    QComboBox *cboMacroPWX7 = nullptr;
    cliConf *conf = nullptr;
    int contexto = 0;
    quint8 opcao = 0;

signals:
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);

public slots:
    virtual void cboEventoAtivado(int index, QString p1 = QString(), QString p2 = QString()) = 0;
    virtual void carregar(QString texto) = 0;
    virtual void btnRemClicked() = 0;

protected:
    // The widgets every kind of row has: the catalogue, its label, the parameters, the value
    // and the "+" and "-" buttons.
    void criarWidgetsComuns();
    // One line: the catalogue, the given parameter widgets, the buttons. The read-only
    // context shows the label in place of the catalogue and no buttons.
    void dispor(const QList<QWidget *> &parametros);

    // Makes current the first item with that data (as text), or the text (exact, case
    // included); without one the combo stays as it was.
    static void selecionarPorDado(QComboBox *combo, const QString &dado);
    static void selecionarPorTexto(QComboBox *combo, const QString &texto);
    // The time-zone label of a time element: "(UTC offset) zone name".
    void mostrarFuso(const QString &fuso);
};
