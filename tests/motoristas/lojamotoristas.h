#pragma once

#include "motoristas/frmmotorista.h"
#include "sessao/cliconf.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// A valid CPF (its check digits hold) and the store every driver test starts from: two
// customers, their branches and driver groups, and two drivers of customer 10.
inline const QString CPF_VALIDO = QStringLiteral("52998224725");

inline void semearLoja(cliConf &conf)
{
    conf.insFilial(1, QStringLiteral("Matriz"), 10);
    conf.insFilial(2, QStringLiteral("Filial Sul"), 10);
    conf.insFilial(3, QStringLiteral("Outra"), 20);
    conf.insGrupoMotorista(5, QStringLiteral("Grupo A"), 10, 0);
    conf.insGrupoMotorista(6, QStringLiteral("Grupo B"), 20, 0);
    conf.insMotorista(7, QStringLiteral("Ana Souza"), QStringLiteral("D"),
                      QStringLiteral("2020-01-02"), QStringLiteral("Funcionário"),
                      QStringLiteral("F"), QStringLiteral("Matriz"), 10, 1234, 0, QString(),
                      QStringLiteral("F"), CPF_VALIDO);
    conf.insMotorista(8, QStringLiteral("Bruno Lima"), QStringLiteral("B"),
                      QStringLiteral("2021-03-04"), QStringLiteral("Agregado"), QStringLiteral("A"),
                      QStringLiteral("Outra"), 20, 4321, 0, QString(), QStringLiteral("R"),
                      QStringLiteral("998877"));
}

// Acts on the driver editor once its modal run has started: the tests fill it and press its
// buttons as the operator would.
class OperadorEditor : public QObject
{
public:
    using Acao = std::function<void(frmMotorista &)>;

    explicit OperadorEditor(Acao acao)
        : m_acao(std::move(acao))
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *editor = qobject_cast<frmMotorista *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            m_timer.stop();
            ++m_execucoes;
            m_acao(*editor);
        });
        m_timer.start();
    }

    int execucoes() const { return m_execucoes; }

private:
    Acao m_acao;
    QTimer m_timer;
    int m_execucoes = 0;
};

// Fills a new driver of branch 1 with a valid CPF, the least a save needs.
inline void preencherValido(frmMotorista &e)
{
    e.ledNome->setText(QStringLiteral("Carla Dias"));
    e.cmbTpFunc->setCurrentIndex(3);
    e.cmbPais->setCurrentIndex(1);
    e.cmbTpDocBr->setCurrentIndex(2);
    e.ledNumDocBr->setText(QStringLiteral("390.533.447-05"));
    e.cmbFilial->setCurrentIndex(e.cmbFilial->findData(QStringLiteral("1")));
    e.ledtLogin->setText(QStringLiteral("555"));
    e.ledtSenha->setText(QStringLiteral("2468"));
    e.ledtConfSenha->setText(QStringLiteral("2468"));
}
