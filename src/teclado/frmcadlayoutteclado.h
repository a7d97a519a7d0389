#pragma once

#include "teclado/frmcadlayoutbase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLineEdit;

// The keyboard layouts of the KB60 driver keypad: a name, 15 messages, 15 defect messages
// and 5 preset messages beside the pictures of their fixed functions.
class frmCadLayoutTeclado : public frmCadLayoutBase
{
    Q_OBJECT

public:
    static constexpr int NUM_MENSAGENS = 15;
    static constexpr int NUM_PRECONFIGURADAS = 5;

    frmCadLayoutTeclado(QWidget *parent, cliConf *conf);

signals:
    void getLayoutTeclado(QObject *solicitante);
    void excluirLayoutTeclado(QObject *solicitante, uint32_t);
    void getDetalhesLayoutTeclado(QObject *solicitante, uint32_t);
    void atualizarLayoutTeclado(QObject *solicitante, uint32_t, QString, QStringList, QStringList,
                                QStringList);
    void embarcarLayoutTeclado(QObject *solicitante, uint32_t, uint32_t);

public slots:
    // Called by the main window when a session ends, and before each layout is shown.
    void limpar();
    void getDetalhesLayoutTecladoOk(uint16_t ticket, QString, QStringList, QStringList,
                                    QStringList);
    void getLayoutTecladoOk(uint16_t ticket, QList<uint32_t>, QStringList);
    void atualizarLayoutTecladoOk(uint16_t ticket, uint32_t);
    void show();
    void adicionar();
    void editar();
    void salvar();
    void excluir();
    void layoutSelecionado(QListWidgetItem *atual, QListWidgetItem *);
    void embarcar();

private:
    QStringList textos(const QLineEdit *const *campos, int quantidade) const;
    // Every message field as wide as its text, which it shows from its start.
    void mostrarTextosInteiros();

    std::array<QLineEdit *, NUM_MENSAGENS> m_mensagens{};
    std::array<QLineEdit *, NUM_MENSAGENS> m_defeitos{};
    std::array<QLineEdit *, NUM_PRECONFIGURADAS> m_preconfiguradas{};
};
