#include "teclado/frmenviarformulariovlqr.h"

#include "comum/sdebug.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// One element of the form before its widgets exist.
struct Elemento
{
    QString tipo;
    int largura;
    int obrigatorio;
    int linha;
    int posicao;
    QString texto;

    int chave() const { return linha * 100 + posicao; }
};

// Puts the elements in screen order; among equal places the earlier one stays first.
void ordenar(QList<Elemento> &elementos)
{
    std::stable_sort(elementos.begin(), elementos.end(),
                     [](const Elemento &a, const Elemento &b) { return a.chave() < b.chave(); });
}

} // namespace

frmEnviarFormularioVLQR::frmEnviarFormularioVLQR(const QString &placa, const QString &nome,
                                                 const QString &macro, QWidget *parent)
    : QDialog(parent)
    , m_btnEnviar(
          new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Enviar"), this))
    , m_btnCancelar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                    tr("&Cancelar"), this))
    , m_chkMotorista(new QCheckBox(tr("Para solicitar o preenchimento por parte do motorista, a "
                                      "check box deverá estar marcada."),
                                   this))
    , m_layout(new QVBoxLayout(this))
    , m_nome(nome)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(placa + QStringLiteral(" - ") + nome);
    m_btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    m_btnEnviar->setDefault(true);
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_chkMotorista->setObjectName(QStringLiteral("chkMotorista"));
    connect(m_btnEnviar, &QPushButton::clicked, this, &frmEnviarFormularioVLQR::btnOk_clicked);
    connect(m_btnCancelar, &QPushButton::clicked, this, &frmEnviarFormularioVLQR::reject);
    processarMacro(macro);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnEnviar);
    botoes->addStretch();
    botoes->addWidget(m_btnCancelar);
    botoes->addStretch();
    m_layout->addWidget(m_chkMotorista);
    m_layout->addLayout(botoes);
}

void frmEnviarFormularioVLQR::processarMacro(const QString &macro)
{
    m_pagina = macro.left(2).toInt();
    m_posicao = macro.mid(2, 2).toInt();
    const QString resto = macro.section(QLatin1Char(':'), 2);
    const QStringList partes = resto.split(QLatin1Char('['));
    const QString parteTexto = partes.value(0);
    const QString bloco = partes.value(1);

    QList<Elemento> elementos;
    if (bloco.isEmpty()) {
        QString texto = parteTexto;
        texto.replace(QLatin1Char('|'), QLatin1Char('\n'));
        elementos << Elemento{QStringLiteral("L"), 0, 0, 0, 0, texto};
    } else {
        // A descriptor names its line in two digits: only the first hundred lines hold
        // fields, each with its descriptors in the block's order, sorted out in one pass.
        std::array<QStringList, 100> descritores;
        for (int d = 0; d < (bloco.size() - 1) / 8; ++d) {
            const QString descritor = bloco.mid(d * 8, 8);
            const int linha = descritor.left(2).toInt();
            if (linha >= 0 && linha < int(descritores.size()))
                descritores[linha] << descritor;
        }
        const QStringList linhas = parteTexto.split(QLatin1Char('|'));
        for (int i = 0; i < linhas.size(); ++i) {
            const QString &linha = linhas.at(i);
            const QStringList pedacos = linha.split(QLatin1Char('*'));
            int p = 0;
            for (int j = 0; j < pedacos.size(); ++j) {
                elementos << Elemento{QStringLiteral("L"), 0, 0, i, p, pedacos.at(j)};
                p = qMax(0, linha.indexOf(QLatin1Char('*'), p + 1) + 1 + 2 * j);
            }
            if (i >= int(descritores.size()))
                continue;
            for (const QString &d : qAsConst(descritores[i]))
                elementos << Elemento{d.mid(4, 1), d.mid(5, 2).toInt(), d.mid(7, 1).toInt(),
                                      i,           d.mid(2, 2).toInt(), QString()};
        }
        ordenar(elementos);
    }
    for (const Elemento &e : qAsConst(elementos))
        adicionarCampo(e.tipo, e.largura, e.obrigatorio, e.linha, e.posicao, e.texto);
}

void frmEnviarFormularioVLQR::adicionarCampo(const QString &tipo, int largura, int, int linha, int,
                                             const QString &texto)
{
    const QChar letra = tipo.isEmpty() ? QLatin1Char('C') : tipo.at(0);
    QWidget *entrada = nullptr;
    QCheckBox *emBranco = nullptr;
    if (letra == QLatin1Char('L')) {
        entrada = new QLabel(texto, this);
    } else {
        if (letra == QLatin1Char('D')) {
            entrada = new QDateEdit(QDate::currentDate(), this);
        } else if (letra == QLatin1Char('H')) {
            entrada = new QTimeEdit(QTime::currentTime(), this);
        } else {
            auto *edicao = new QLineEdit(this);
            edicao->setMaxLength(largura);
            entrada = edicao;
        }
        emBranco = new QCheckBox(this);
        emBranco->setToolTip(tr("Em branco  "));
        connect(emBranco, &QCheckBox::toggled, entrada, &QWidget::setDisabled);
        connect(m_chkMotorista, &QCheckBox::toggled, emBranco, &QCheckBox::setChecked);
        if (largura == 0 && letra != QLatin1Char('D') && letra != QLatin1Char('H')) {
            entrada->hide();
            emBranco->hide();
        }
    }
    m_tipos += letra;
    m_widgets << entrada;
    if (emBranco) {
        m_tipos += QLatin1Char('L');
        m_widgets << emBranco;
    }
    auto *item = m_layout->itemAt(linha);
    m_linhaAtual = item ? qobject_cast<QHBoxLayout *>(item->layout()) : nullptr;
    if (!m_linhaAtual) {
        m_linhaAtual = new QHBoxLayout;
        m_layout->addLayout(m_linhaAtual);
    }
    m_linhaAtual->addWidget(entrada);
    if (emBranco)
        m_linhaAtual->addWidget(emBranco);
}

void frmEnviarFormularioVLQR::btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnOk_clicked()\n");
    m_mensagem = QString::asprintf("%02d%02d01:", m_pagina, m_posicao) + m_nome + QLatin1Char(':');
    for (int i = 0; i < m_widgets.size(); ++i) {
        const QChar letra = m_tipos.at(i);
        if (letra == QLatin1Char('L'))
            continue;
        const auto *emBranco = qobject_cast<QCheckBox *>(m_widgets.value(i + 1));
        const bool vazio = emBranco && emBranco->isChecked();
        QString valor;
        if (letra == QLatin1Char('C') || letra == QLatin1Char('N'))
            valor = static_cast<QLineEdit *>(m_widgets.at(i))->text();
        else if (letra == QLatin1Char('D'))
            valor = static_cast<QDateEdit *>(m_widgets.at(i))
                        ->date()
                        .toString(QStringLiteral("dd/MM/yy"));
        else if (letra == QLatin1Char('H'))
            valor = static_cast<QTimeEdit *>(m_widgets.at(i))
                        ->time()
                        .toString(QStringLiteral("hh:mm"));
        else
            continue;
        m_mensagem += (vazio ? QString() : valor) + QLatin1Char('|');
    }
    accept();
}

#include "moc_frmenviarformulariovlqr.cpp"
