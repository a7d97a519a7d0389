#include "alertas/sframeeventoitem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int LADO_BOTAO = 20;
}

sFrameEventoItem::sFrameEventoItem(QWidget *parent, cliConf *conf, int contexto, uint8_t flag)
    : QFrame(parent)
    , m_cboEvento(new QComboBox(this))
    , m_cboValor(new QComboBox(this))
    , m_cboValor2(new QComboBox(this))
    , m_txtValor(new QLineEdit(this))
    , m_btnAdicionar(new QPushButton(QStringLiteral("+"), this))
    , m_btnRemover(new QPushButton(QStringLiteral("-"), this))
{
    // The catalogue that fills a row by its context comes with the rule editors.
    Q_UNUSED(conf)
    Q_UNUSED(contexto)
    Q_UNUSED(flag)
    m_btnAdicionar->setFixedSize(LADO_BOTAO, LADO_BOTAO);
    m_btnRemover->setFixedSize(LADO_BOTAO, LADO_BOTAO);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cboEvento);
    layout->addWidget(m_cboValor);
    layout->addWidget(m_cboValor2);
    layout->addWidget(m_txtValor);
    layout->addWidget(m_btnAdicionar);
    layout->addWidget(m_btnRemover);
}

void sFrameEventoItem::cboEventoAtivado(int index, QString p1, QString p2)
{
    Q_UNUSED(p1)
    Q_UNUSED(p2)
    m_cboEvento->setCurrentIndex(index);
}
