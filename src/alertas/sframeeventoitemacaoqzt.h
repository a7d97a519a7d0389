#pragma once

#include "alertas/sframeeventoitemabstract.h"

class QComboBox;

// A row of a KRV410 embedded action: an analysis item (a condition the device checks by
// itself, which may be mandatory) or an actuation. Its stored form has four fields: code,
// type, state and mandatory flag.
class sFrameEventoItemAcaoQzt : public sFrameEventoItemAbstract
{
    Q_OBJECT

public:
    sFrameEventoItemAcaoQzt(QWidget *parent, cliConf *conf, int contexto, quint8 opcao);

    QComboBox *getCboObrigatorio() const { return cboObrigatorio; }

    // The row's four fields; an actuation is always mandatory. A stored element the row does
    // not offer (kept when the owner asks for it) comes back as it was.
    QString texto() const;

signals:
    void removerItemEvento(QWidget *item);
    void removerItemAcao(QWidget *item);

public slots:
    void cboEventoAtivado(int index, QString p1 = QString(), QString p2 = QString()) override;
    void carregar(QString texto) override;
    void btnRemClicked() override;

protected:
    // A kept element is shown by its catalogue name, when there is one, and its four fields.
    QString descricaoGuardada(const QString &tripla, const QString &fuso) const override;

private:
    void montarEstados(const QString &dado, const QStringList &textos, const QString &p2,
                       bool restaurar);
    void montarComparacao(char tipo, const QString &p1, const QString &p2, bool restaurar);
    void montarMensagens(uint16_t codigo, const QString &p2, bool restaurar);
    void montarPorId(const QList<QStringList> &linhas, int primeira, const QString &p2,
                     bool restaurar);
    void montarDentroFora(const QString &fora, const QString &dentro, const QString &p1,
                          bool restaurar);

    QComboBox *cboObrigatorio = nullptr;
};
