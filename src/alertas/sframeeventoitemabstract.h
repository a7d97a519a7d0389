#pragma once

#include <QFrame>
#include <QLayout>
#include <QList>
#include <QString>

#include <cstdint>

class cliConf;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;
class QVariant;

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

    // Whether a row of this context is a condition, or an action.
    static bool contextoCondicao(int contexto);
    static bool contextoAcao(int contexto);

    // A stored element that the row cannot show with its own choices (a code its catalogue
    // lacks, or a choice its lists no longer hold) is kept, when the owner asks for it, as an
    // item of its own, marked as not offered (ValorGuardado): the row writes it back unchanged
    // until the operator picks another. Otherwise the row falls back to what it can show.
    void setManterNaoOferecidos(bool manter) { m_manterNaoOferecidos = manter; }
    // Whether the current item is such an element, and the stored triple it writes back.
    bool guardado() const;
    QString triplaGuardada() const;
    // Once a stored triple is restored: when what the owner writes from the row is not that
    // triple byte for byte, the row keeps the triple instead, as above, so that a rule saved
    // untouched goes out as it came.
    void conferirEscrita(const QString &tripla, const QString &escrita, const QString &fuso);

    // The rows of a kind that a layout holds, in order.
    template <typename Linha = sFrameEventoItemAbstract>
    static QList<Linha *> linhasDe(const QLayout *layout)
    {
        QList<Linha *> linhas;
        for (int i = 0; i < layout->count(); ++i)
            if (auto *linha = qobject_cast<Linha *>(layout->itemAt(i)->widget()))
                linhas.append(linha);
        return linhas;
    }
    // Takes a row out of its layout at once and deletes it once control is back in the event
    // loop: it may be inside its own signal, or under a message box's loop.
    static void descartar(QLayout *layout, QWidget *linha);
    // Every row of that kind in the layout, the last first.
    template <typename Linha = sFrameEventoItemAbstract>
    static void descartarTodas(QLayout *layout)
    {
        const QList<Linha *> linhas = linhasDe<Linha>(layout);
        for (int i = linhas.size() - 1; i >= 0; --i)
            descartar(layout, linhas.at(i));
    }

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
    // included); without one the combo stays as it was and the restoring row is marked as
    // not restored.
    void selecionarPorDado(QComboBox *combo, const QString &dado);
    void selecionarPorTexto(QComboBox *combo, const QString &texto);
    // Makes current the item at the stored index; an index the combo lacks marks the row.
    void selecionarIndice(QComboBox *combo, const QString &indice);

    // Restoring a stored triple: the row starts it, each part that finds no choice to show it
    // marks it, and the row then keeps the stored triple when it may (true then).
    void iniciarRestauracao() { m_naoRestaurado = false; }
    void marcarNaoRestaurado() { m_naoRestaurado = true; }
    bool manterSeNaoRestaurado(const QString &tripla, const QString &fuso);
    // A stored piece that is not three fields ("501 E", "501 E 1 9", a doubled blank) is kept
    // as it is when the owner asks for it (true then).
    bool manterSeMalFormada(const QString &texto, const QString &fuso);
    // The letter an output's on and off entries write: "O", or the stored one when it is the
    // other letter outputs are stored under ("S"), so that the row writes back what it read.
    static QString letraSaida(const QString &p1, bool restaurar);
    // Keeps the stored triple as a current item of its own, when the owner asked for it
    // (true then).
    bool manterGuardado(const QString &tripla, const QString &fuso);
    // Whether the catalogue item at the index is a kept element; its row shows no parameter.
    bool guardadoEm(int index) const;
    // How a kept element is shown: as the rule list shows it.
    virtual QString descricaoGuardada(const QString &tripla, const QString &fuso) const;
    // The time-zone label of a time element: "(UTC offset) zone name".
    void mostrarFuso(const QString &fuso);
    // The driver-keypad messages of the keypad a message code writes to (KB60, VLQR or KB70),
    // offered in the first parameter with the given data; nothing for any other code.
    void oferecerMensagensTeclado(uint16_t codigo, const QVariant &dado);

    // Codes whose rows every kind of condition row draws alike.
    static constexpr uint16_t CODIGO_TEXTO_1 = 513;
    static constexpr uint16_t CODIGO_TEXTO_2 = 514;
    // Stored texts carry '^' for each blank.
    static QString comBrancos(QString texto);

    // The value validators of the condition rows: integer, time of day and free text.
    void criarValidadoresComuns();
    void mostrarValor(QValidator *validador);
    // An equality ('A' or 'I'): "=" and the value, text for the two text codes; false for any
    // other comparison, which each kind of row lays out itself.
    bool montarIgualdade(uint16_t codigo, char tipo, const QString &p2, bool restaurar);

    QValidator *m_validadorInteiro = nullptr;
    QValidator *m_validadorHora = nullptr;
    QValidator *m_validadorTexto = nullptr;

private:
    bool m_manterNaoOferecidos = false;
    bool m_naoRestaurado = false;
};
