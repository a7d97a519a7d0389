#pragma once

#include "comum/stfrase.h"
#include "widgets/lugarlista.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CargaEmTurnos;
class QLineEdit;
class QListWidget;
class QRadioButton;
class cliConf;

// The custom phrases of the spoken route guide: lists the active or the inactive ones, adds,
// edits and deletes them. The predefined audio entries of each answer are kept apart, only
// so that no custom phrase takes one of their titles.
class frmCadFrase : public QDialog
{
    Q_OBJECT

public:
    frmCadFrase(QWidget *parent, cliConf *conf);

    // For the editor during a save.
    bool adicionando() const { return m_adicionando; }
    QString tituloGuardado() const { return m_tituloGuardado; }
    // Whether the list holds an item with exactly this title, hidden ones included.
    bool tituloListado(const QString &titulo) const;
    QStringList titulosPredefinidos() const { return m_predefinidos; }

signals:
    void carregaFrases(QObject *solicitante, QString);
    void apagaFrases(QObject *solicitante, int32_t);
    void atualizaFrases(QObject *solicitante, int32_t, QString, QString, QString);

public slots:
    // Tests the operator's right to the spoken route guide and tells whether it is granted;
    // a refusal is shown here. When granted the window asks for the active phrases and shows.
    bool mostra_janela();
    void getFraseOk(uint16_t ticket, QList<stFrase> frases);

    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_btnFechar_clicked();
    void on_btnAdicionar_clicked();
    void on_lndFiltro_textChanged(QString texto);
    void on_rdbAtivos_clicked();
    void on_rdbInativos_clicked();

private:
    QString statusEscolhido() const;
    void recarregar();
    static bool oculto(const QString &titulo, const QString &filtro);

    cliConf *m_conf;
    QLineEdit *m_lndFiltro;
    QRadioButton *m_rdbAtivos;
    QRadioButton *m_rdbInativos;
    QListWidget *m_lstTitFrases;
    QList<stFrase> m_frases;
    QStringList m_predefinidos;
    bool m_adicionando = false;
    QString m_tituloGuardado;
    CargaEmTurnos *m_turnos;
    // The operator's place, put back once the list being laid in is whole.
    std::optional<LugarLista> m_lugar;
};
