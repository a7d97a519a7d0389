#include "areas/frmcadareajaembarcada.h"

#include "comum/sdebug.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmCadAreaJaEmbarcada::FrmCadAreaJaEmbarcada(QWidget *parent)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("FrmCadAreaJaEmbarcada"));
    resize(400, 172);
    setWindowTitle(tr("Copiar área"));
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_nome = new QLineEdit(this);
    m_nome->setObjectName(QStringLiteral("lnNovoNomeDaArea"));
    m_erro = new QLabel(this);
    m_erro->setObjectName(QStringLiteral("label_erro"));
    m_erro->setMaximumHeight(25);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_salvar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("Salvar"), this);
    m_salvar->setObjectName(QStringLiteral("pbSalvar"));
    m_cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                 tr("Cancelar"), this);
    m_cancelar->setObjectName(QStringLiteral("pbCancelar"));
    botoes->addWidget(m_salvar);
    botoes->addWidget(m_cancelar);
    layout->addWidget(m_label);
    layout->addWidget(m_nome);
    layout->addWidget(m_erro);
    layout->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
    limpar();
}

void FrmCadAreaJaEmbarcada::limpar()
{
    m_label->setText(tr("Digite o nome da nova área:"));
    m_cancelar->setVisible(true);
    m_salvar->setVisible(true);
    m_nome->setVisible(true);
    m_nome->clear();
    on_lnNovoNomeDaArea_textChanged(m_nome->text());
}

QString FrmCadAreaJaEmbarcada::proporNome(const QString &nome)
{
    if (!nome.contains(QLatin1Char('_')))
        return nome + QStringLiteral("_1");
    QStringList partes = nome.split(QLatin1Char('_'));
    bool ok = false;
    const int numero = partes.last().toInt(&ok);
    if (!ok)
        return QString();
    partes.removeLast();
    return partes.join(QLatin1Char('_')) + QLatin1Char('_') + QString::number(qint64(numero) + 1);
}

void FrmCadAreaJaEmbarcada::iniciar(QString &nome, const QSet<QString> &nomes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    limpar();
    nomesExistentes = nomes;
    nomeDestino = &nome;
    // exec() shows it; a show here would let exec() start on an already visible dialog.
    m_nome->setText(proporNome(nome));
}

void FrmCadAreaJaEmbarcada::on_lnNovoNomeDaArea_textChanged(const QString &texto)
{
    if (nomesExistentes.contains(texto)) {
        m_erro->setText(QStringLiteral("<html><head/><body><p><span style=\" font-style:italic; "
                                       "color:#d90000;\">")
                        + tr("Esse nome de área já existe").toHtmlEscaped()
                        + QStringLiteral("</span></p></body></html>"));
        m_salvar->setEnabled(false);
        return;
    }
    m_erro->clear();
    // A blank name would create an area nobody can find again.
    m_salvar->setEnabled(!texto.trimmed().isEmpty());
    novoNome = texto;
}

void FrmCadAreaJaEmbarcada::on_pbSalvar_clicked()
{
    if (novoNome.trimmed().isEmpty())
        return;
    if (nomeDestino)
        *nomeDestino = novoNome;
    accept();
}

void FrmCadAreaJaEmbarcada::on_pbCancelar_clicked()
{
    limpar();
    reject();
}

#include "moc_frmcadareajaembarcada.cpp"
