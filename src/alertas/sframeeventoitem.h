#pragma once

#include "alertas/sframeeventoitemabstract.h"

class QLayout;
class QValidator;

// The row of the standard device lines: its parameter widgets follow the type letter of the
// catalogue entry chosen in cboEvento.
class sFrameEventoItem : public sFrameEventoItemAbstract
{
    Q_OBJECT

public:
    sFrameEventoItem(QWidget *parent, cliConf *conf, int contexto, quint8 opcao);

    void setFusoHorario(const QString &fuso) { fusoHorario = fuso; }
    QString getFusoHorario() const { return fusoHorario; }

    // Once the owner has filled the catalogue: the operator's choice rebuilds the parameters,
    // and the row starts on its first entry, then on the stored triple when one is given (a
    // code the catalogue lacks leaves it on the first entry).
    void iniciar(const QString &texto);

    // Whether the free value is part of the row (it may be hidden for the entry chosen).
    bool valorVisivel() const;
    // False while the free value is shown and holds something its entry does not take
    // ("7:", "", "-"): nothing may be written from the row then.
    bool valorAceitavel() const;

    // The row as one triple "code p1 p2" of a condition list, and of an action list (empty
    // for "Nenhuma"). A blank inside a field is written as "^".
    QString textoCondicao() const;
    // How an action's comparison names its operator: by the operator shown, or by the letter
    // of its catalogue group ("<" whichever operator is shown), as the command groups keep it.
    enum class Operador { Mostrado, Letra };
    QString textoAcao(Operador operador = Operador::Mostrado) const;
    // The code of the catalogue entry chosen.
    int codigo() const;

    // The rows of this kind a layout holds, in order, and their removal, the last first.
    static QList<sFrameEventoItem *> linhasDe(const QLayout *layout)
    {
        return sFrameEventoItemAbstract::linhasDe<sFrameEventoItem>(layout);
    }
    static void descartarTodas(QLayout *layout)
    {
        sFrameEventoItemAbstract::descartarTodas<sFrameEventoItem>(layout);
    }

    // The captions of the off and on entries of a two-state element in a row of this
    // context. An action row on an inhibit element, or on the entry without an element,
    // offers inhibiting and then counts as an inhibit element ('E').
    struct RotulosEstado
    {
        QString desligado;
        QString ligado;
    };
    static RotulosEstado rotulosEstado(int contexto, char &tipo, bool semElemento);

signals:
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);

public slots:
    void cboEventoAtivado(int index, QString p1 = QString(), QString p2 = QString()) override;
    void carregar(QString texto) override;
    void btnRemClicked() override;
    void cboLayoutPWX7_Changed(int index);

private:
    void montarLigaDesliga(const QString &dado, const QString &desligado, const QString &ligado,
                           const QString &p2, bool restaurar);
    void montarComparacao(uint16_t codigo, char tipo, const QString &p1, const QString &p2,
                          bool restaurar);
    void montarAreas(const QString &p1, const QString &p2, bool restaurar);
    void montarPontos(const QString &p1, const QString &p2, bool restaurar);
    void montarMensagens(uint16_t codigo, const QString &p2, bool restaurar);
    void montarMacroPWX7(const QString &p2);
    void montarGruposComando(const QString &p2, bool restaurar);
    void montarAcoesEmbarcadas(const QString &p2, bool restaurar);
    void montarCameras();
    void preencherMacrosPWX7(int idLayout);

    QString fusoHorario;
};
