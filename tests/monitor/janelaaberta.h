#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs 'acao' inside the next modal loop, with the modal window then open (or none), before
// any dialog is answered: what a live update or the operator's typing does while a question
// or a dialog is open. Answers are queued by the action itself, after it has done its part.
inline void enquantoAberto(QObject *contexto, std::function<void(QWidget *)> acao)
{
    QTimer::singleShot(0, contexto, [acao] { acao(QApplication::activeModalWidget()); });
}
