#pragma once

#include <QObject>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs and message boxes that the code under test opens in nested event
// loops. Each expected dialog is queued with its window title and the text of the button to
// press (the '&' of mnemonics may be left out); an empty button text rejects the dialog.
// The texts of the answered dialogs are kept so a test can check what was asked. A step given
// with an answer runs while its dialog is open, before the button is pressed, so a test can
// make things happen behind an open question.
class RespondedorDialogos : public QObject
{
    Q_OBJECT

public:
    struct Resposta
    {
        QString titulo;
        QString botao;
        std::function<void()> durante;
    };

    struct DialogoVisto
    {
        QString titulo;
        QString texto;
        QString classe;
        // How a message box shows its text.
        Qt::TextFormat formato = Qt::AutoText;
    };

    explicit RespondedorDialogos(QObject *parent = nullptr);
    ~RespondedorDialogos() override;

    void responder(const QString &titulo, const QString &botao, std::function<void()> durante = {});
    int pendentes() const { return m_respostas.size(); }
    const QList<DialogoVisto> &vistos() const { return m_vistos; }

private:
    void verificar();
    bool responderA(QWidget *janela);

    QQueue<Resposta> m_respostas;
    QList<DialogoVisto> m_vistos;
    QTimer m_timer;
    bool m_ocupado = false;
};
