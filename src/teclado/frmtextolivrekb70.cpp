#include "teclado/frmtextolivrekb70.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int MAX_LINHAS = 23;
}

frmTextoLivreKB70::frmTextoLivreKB70(QWidget *parent, int limite)
    : QDialog(parent)
    , m_limite(limite)
    , m_texto(new QPlainTextEdit(this))
{
    m_texto->setObjectName(QStringLiteral("txtTexto"));
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), this);
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), this);
    connect(ok, &QPushButton::clicked, this, &frmTextoLivreKB70::accept);
    connect(cancelar, &QPushButton::clicked, this, &frmTextoLivreKB70::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_texto);
    layout->addLayout(botoes);
}

QString frmTextoLivreKB70::getTexto() const
{
    QString texto = m_texto->toPlainText();
    texto.remove(QLatin1Char('\r'));
    texto.replace(QLatin1Char('\n'), QChar(0x0001));
    return texto;
}

void frmTextoLivreKB70::accept()
{
    const QString texto = m_texto->toPlainText();
    if (texto.size() > m_limite || texto.count(QLatin1Char('\n')) + 1 > MAX_LINHAS)
        return;
    QDialog::accept();
}
