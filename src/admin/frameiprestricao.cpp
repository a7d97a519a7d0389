/*
 * Provides one editable row for an IPv4 address, with its add and remove buttons. The validator
 * limits typing and also decides isValido, while removal is only announced by a signal that
 * carries the row itself.
 */
#include "admin/frameiprestricao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>

namespace {

// Four numbers without leading zeros; the first and the last cannot be 0.
QRegExp expressaoEndereco()
{
    // The alternatives cover 1-9, 10-99, 100-199 and 200-255: 249 fits the last one, 256 fits
    // none. meio differs only in also taking 0.
    const QString extremo
        = QStringLiteral("([1-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");
    const QString meio = QStringLiteral("([0-9]|([1-9][0-9])|(1[0-9][0-9])|2([0-4][0-9]|5[0-5]))");
    const QString ponto = QStringLiteral("\\.");
    return QRegExp(QStringLiteral("^") + extremo + ponto + meio + ponto + meio + ponto + extremo
                       + QStringLiteral("$"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

QPushButton *botaoPequeno(const QString &texto, QWidget *pai)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setFixedSize(20, 20);
    return botao;
}

} // namespace

FrameIpRestricao::FrameIpRestricao(QWidget *parent)
    : QFrame(parent)
{
    lblIp = new QLabel(tr("IP:"), this);
    lineEditIp = new QLineEdit(this);
    btnAdd = botaoPequeno(QStringLiteral("+"), this);
    btnRem = botaoPequeno(QStringLiteral("-"), this);
    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(lblIp);
    m_layout->addWidget(lineEditIp);
    m_layout->addWidget(btnAdd);
    m_layout->addWidget(btnRem);
    m_validador = new QRegExpValidator(expressaoEndereco(), this);
    lineEditIp->setValidator(m_validador);
    // Only the remove button is wired here; btnAdd is public, so the holder of the rows can
    // connect it.
    connect(btnRem, &QPushButton::clicked, this, &FrameIpRestricao::btnRemClicked);
}

FrameIpRestricao::~FrameIpRestricao() = default;

bool FrameIpRestricao::isValido() const
{
    // validate takes both arguments by non-const reference, hence the local copies. A partial
    // "10.0." is Intermediate, so it is not accepted.
    QString texto = lineEditIp->text();
    int posicao = 0;
    return m_validador->validate(texto, posicao) == QValidator::Acceptable;
}

void FrameIpRestricao::btnRemClicked()
{
    emit removerIpRestricao(this);
}

#include "moc_frameiprestricao.cpp"
