#include "alertas/sframeeventoitem.h"

#include "comum/sdebug.h"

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
    connect(m_btnRemover, &QPushButton::clicked, this, [this] { emit removerItemAcao(this); });
}

void sFrameEventoItem::cboEventoAtivado(int index, QString p1, QString p2)
{
    m_cboEvento->setCurrentIndex(index);
    // Until the parameter catalogues come, the first parameter is offered as it was stored.
    m_cboValor->clear();
    if (!p1.isEmpty())
        m_cboValor->addItem(p1, p1);
    m_txtValor->setText(QString(p2).replace(QLatin1Char('^'), QLatin1Char(' ')));
}

void sFrameEventoItem::carregar(QString texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '));
    if (partes.size() < 3) {
        VELTO_LOG(SDebug::Metodos, "Evento ou ação mal formada: %s\n", qPrintable(texto));
        return;
    }
    cboEventoAtivado(m_cboEvento->findData(partes.at(0)), partes.at(1), partes.at(2));
}
