#pragma once

#include "teclado/frmcadlayoutbase.h"
#include "ui_frmcadtecladopwx7.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLineEdit;

// The keyboard layouts of the PWX7 driver keyboard: a name and up to four macros on each of
// five keys. Before a stored layout is saved again or deleted, the vehicles that hold it are
// asked for and named in the question.
class frmCadTecladoPWX7 : public frmCadLayoutBase
{
    Q_OBJECT

public:
    static constexpr int NUM_TECLAS = 5;
    static constexpr int NUM_MACROS = 4;

    frmCadTecladoPWX7(QWidget *parent, cliConf *conf);

    // Empties the twenty macros; with tudo also the name and the list.
    void limpar(bool tudo);
    void excluir();
    void atualizar();
    // What a save sends: one "key macro text" line per macro typed, blanks as "^", CR LF
    // between lines.
    QString textoLayout() const;

signals:
    void getLayoutPWX7(QObject *solicitante);
    void atualizarTecladoPWX7(QObject *solicitante, uint32_t, QString, QString);
    void getDetalhesLayoutPWX7(QObject *solicitante, uint32_t, QString);
    void excluirLayoutTecladoPWX7(QObject *solicitante, uint32_t);
    void buscarVeiculosEmbarcadosPWX7(QObject *solicitante, uint32_t);
    void embarcarTecladoPWX7(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarLayoutPWX7(QObject *solicitante, uint32_t);

public slots:
    void excluirLayoutPWX7Ok();
    void atualizarTecladoPWX7Ok(uint32_t);
    void getLayoutPWX7Ok(uint16_t ticket, QList<uint32_t>, QStringList, QStringList);
    void buscarVeiculosEmbarcadosPWX7Ok(QList<uint32_t>, QStringList);
    void getDetalhesLayoutPWX7Ok(uint16_t ticket, QStringList, QStringList, QStringList);
    // A refused request of this window brings no answer: the window comes back to the operator.
    void comandoRecusado(uint16_t comando, uint16_t ticket, QString erro);
    void show();
    void Adicionar_clicked();
    void Fechar_clicked();
    void Salvar_clicked();
    void Excluir_clicked();
    void Embarcar_clicked();
    void Desembarcar_clicked();
    void layoutMacroSelecionada(QListWidgetItem *atual, QListWidgetItem *);

private:
    enum Acao { Nenhuma = 0, AcaoExcluir = 1, AcaoSalvar = 2 };

    QLineEdit *campo(int tecla, int macro) const
    {
        return m_campos.at(size_t(tecla * NUM_MACROS + macro));
    }
    QString detentores() const;

    std::array<QLineEdit *, NUM_TECLAS * NUM_MACROS> m_campos{};
    Ui::frmCadTecladoPWX7 ui;
    uint32_t m_idSalvo = 0;
    QList<uint32_t> m_idsDetentores;
    QStringList m_placasDetentores;
    int m_acaoPendente = Nenhuma;
};
