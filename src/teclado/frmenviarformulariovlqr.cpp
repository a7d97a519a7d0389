#include "teclado/frmenviarformulariovlqr.h"

#include "comum/sdebug.h"
#include "widgets/textosimples.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Puts the elements in screen order; among equal places the earlier one stays first.
void ordenar(QList<frmEnviarFormularioVLQR::Elemento> &elementos)
{
    std::stable_sort(
        elementos.begin(), elementos.end(),
        [](const frmEnviarFormularioVLQR::Elemento &a, const frmEnviarFormularioVLQR::Elemento &b) {
            return a.chave() < b.chave();
        });
}

} // namespace

frmEnviarFormularioVLQR::frmEnviarFormularioVLQR(const QString &placa, const QString &nome,
                                                 const QString &macro, QWidget *parent,
                                                 const QDateTime &relogio)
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
    , m_relogio(relogio)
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
    montar(elementos);
}

// A widget only where the operator can type: the texts between two fields of a line make one
// label, and lines with nothing to type one label between them, so a macro of 30,000 texts
// costs a few labels, not one each. A field the driver cannot see has no widget: it still
// keeps its place, empty, in the message.
void frmEnviarFormularioVLQR::montar(const QList<Elemento> &elementos)
{
    // The elements of each line, in the order of their places.
    QMap<int, QList<const Elemento *>> porLinha;
    for (const Elemento &e : elementos)
        porLinha[e.linha].append(&e);
    QStringList textoCorrido;
    const auto fecharTexto = [&] {
        if (textoCorrido.isEmpty())
            return;
        auto *linha = new QHBoxLayout;
        linha->addWidget(rotulo(textoCorrido.join(QLatin1Char('\n'))));
        m_layout->addLayout(linha);
        textoCorrido.clear();
    };
    for (const QList<const Elemento *> &linha : qAsConst(porLinha)) {
        const bool soTexto = std::all_of(linha.begin(), linha.end(),
                                         [](const Elemento *e) { return !editavel(*e); });
        if (soTexto) {
            QString texto;
            for (const Elemento *e : linha) {
                if (e->tipo == QLatin1String("L"))
                    texto += e->texto;
                else
                    adicionarCampo(*e, nullptr);
            }
            textoCorrido << texto;
            continue;
        }
        fecharTexto();
        auto *caixa = new QHBoxLayout;
        m_layout->addLayout(caixa);
        QString texto;
        for (const Elemento *e : linha) {
            if (e->tipo == QLatin1String("L")) {
                texto += e->texto;
                continue;
            }
            if (editavel(*e) && !texto.isEmpty()) {
                caixa->addWidget(rotulo(texto));
                texto.clear();
            }
            adicionarCampo(*e, caixa);
        }
        if (!texto.isEmpty())
            caixa->addWidget(rotulo(texto));
    }
    fecharTexto();
}

QLabel *frmEnviarFormularioVLQR::rotulo(const QString &texto)
{
    auto *l = new QLabel(textoSimples(texto), this);
    l->setTextFormat(Qt::PlainText);
    return l;
}

bool frmEnviarFormularioVLQR::editavel(const Elemento &e)
{
    const QChar letra = e.tipo.isEmpty() ? QLatin1Char('C') : e.tipo.at(0);
    return letra != QLatin1Char('L')
           && (e.largura != 0 || letra == QLatin1Char('D') || letra == QLatin1Char('H'));
}

void frmEnviarFormularioVLQR::adicionarCampo(const Elemento &e, QHBoxLayout *linha)
{
    const QChar letra = e.tipo.isEmpty() ? QLatin1Char('C') : e.tipo.at(0);
    Campo campo{letra, nullptr, nullptr};
    if (linha && editavel(e)) {
        if (letra == QLatin1Char('D')) {
            campo.entrada = new QDateEdit(m_relogio.date(), this);
        } else if (letra == QLatin1Char('H')) {
            campo.entrada = new QTimeEdit(m_relogio.time(), this);
        } else {
            auto *edicao = new QLineEdit(this);
            edicao->setMaxLength(e.largura);
            campo.entrada = edicao;
        }
        campo.emBranco = new QCheckBox(this);
        campo.emBranco->setToolTip(tr("Em branco  "));
        connect(campo.emBranco, &QCheckBox::toggled, campo.entrada, &QWidget::setDisabled);
        connect(m_chkMotorista, &QCheckBox::toggled, campo.emBranco, &QCheckBox::setChecked);
        linha->addWidget(campo.entrada);
        linha->addWidget(campo.emBranco);
    }
    m_campos << campo;
}

// The types whose value the message carries.
bool frmEnviarFormularioVLQR::temValor(QChar tipo)
{
    return tipo == QLatin1Char('C') || tipo == QLatin1Char('N') || tipo == QLatin1Char('D')
           || tipo == QLatin1Char('H');
}

QString frmEnviarFormularioVLQR::valor(const Campo &c)
{
    if (!c.entrada || (c.emBranco && c.emBranco->isChecked()))
        return QString();
    if (c.tipo == QLatin1Char('D'))
        return static_cast<QDateEdit *>(c.entrada)->date().toString(QStringLiteral("dd/MM/yy"));
    if (c.tipo == QLatin1Char('H'))
        return static_cast<QTimeEdit *>(c.entrada)->time().toString(QStringLiteral("hh:mm"));
    return static_cast<QLineEdit *>(c.entrada)->text();
}

void frmEnviarFormularioVLQR::btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnOk_clicked()\n");
    m_mensagem = QString::asprintf("%02d%02d01:", m_pagina, m_posicao) + m_nome + QLatin1Char(':');
    for (const Campo &c : qAsConst(m_campos))
        if (temValor(c.tipo))
            m_mensagem += valor(c) + QLatin1Char('|');
    accept();
}

#include "moc_frmenviarformulariovlqr.cpp"
