/*
 * Turns one row of an embedded action into four space-separated fields and back.
 * cboEventoAtivado() looks up the type letter of the chosen code in cliConf and refills the
 * parameter boxes; for state types, an entry's data is the letter to write and its position is the
 * state. texto() reads both back, and carregar() selects them again from stored text, so the order
 * in which entries are added is part of the stored format. An element that texto() could not
 * reproduce is marked while loading, so that its own fields can be kept instead.
 */
#include "alertas/sframeeventoitemacaoqzt.h"

#include "alertas/codigoscatalogo.h"
#include "alertas/sframeeventoitem.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/textosimples.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace codigoCatalogo;

constexpr uint16_t CODIGO_VERIFICAR = 541;
// Fields in one element: texto() joins this many, and carregar() accepts only multiples of it.
constexpr int CAMPOS = 4;
constexpr int MENSAGEM = 77;

// The types whose stored state counts from 1.
bool estadoDeUm(const QString &tipo)
{
    // texto() adds 1 to the box position for these letters and carregar() takes it off again. Both
    // must use this same test, or a rule would move by one state when loaded and saved.
    return tipo.startsWith(QLatin1Char('G')) || tipo.startsWith(QLatin1Char('H'))
           || tipo.startsWith(QLatin1Char('J')) || tipo.startsWith(QLatin1Char('R'));
}

} // namespace

sFrameEventoItemAcaoQzt::sFrameEventoItemAcaoQzt(QWidget *parent, cliConf *conf, int contexto,
                                                 quint8 opcao)
    : sFrameEventoItemAbstract(parent, conf, contexto, opcao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    criarWidgetsComuns();
    cboObrigatorio = new QComboBox(this);
    cboObrigatorio->setObjectName(QStringLiteral("cboObrigatorio"));
    cboObrigatorio->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboObrigatorio->addItem(tr("Não obrigatório"));
    cboObrigatorio->addItem(tr("Obrigatório"));
    // The position doubles as the stored flag, 0 or 1, so these two entries must keep their order;
    // a new row starts as mandatory.
    cboObrigatorio->setCurrentIndex(1);
    cboObrigatorio->setVisible(contexto == 2 || contexto == 4 || contexto == 6);
    dispor({cboParametro1, cboParametro2, txtValor, cboParametro3, cboObrigatorio});
    // Outside the read-only look the row never shows a free value.
    if (contexto != 7) {
        txtValor->hide();
        cboParametro3->hide();
    }

    connect(btnRem, &QPushButton::clicked, this, &sFrameEventoItemAcaoQzt::btnRemClicked);
}

void sFrameEventoItemAcaoQzt::btnRemClicked()
{
    // The row only announces the request and does not remove itself. A context that is neither
    // condition nor action emits nothing.
    if (sFrameEventoItem::contextoCondicao(contexto))
        emit removerItemEvento(this);
    else if (sFrameEventoItem::contextoAcao(contexto))
        emit removerItemAcao(this);
}

QString sFrameEventoItemAcaoQzt::texto() const
{
    // A kept element is returned as stored, since its parameter boxes are cleared and hidden and
    // could not supply the fields.
    if (guardado())
        return triplaGuardada();
    const QString tipo = cboParametro1->currentData().toString();
    const int estado = cboParametro1->currentIndex() + (estadoDeUm(tipo) ? 1 : 0);
    const int obrigatorio
        = sFrameEventoItem::contextoAcao(contexto) ? 1 : cboObrigatorio->currentIndex();
    return QStringList{cboEvento->currentData().toString(), tipo, QString::number(estado),
                       QString::number(obrigatorio)}
        .join(QLatin1Char(' '));
}

// Rebuilds the parameter boxes for the entry at index. An empty p2 means a fresh choice and leaves
// the first entries selected; otherwise p2 is the stored value to select. carregar() passes the
// type letter as p1 and the state as p2.
void sFrameEventoItemAcaoQzt::cboEventoAtivado(int index, QString p1, QString p2)
{
    VELTO_LOG(SDebug::Metodos, "cboEventoAtivado( %d )\n", index);
    lblEvento->setTextFormat(Qt::PlainText);
    // The label comes from the current entry, not from index, so a caller has to select the entry
    // before calling.
    lblEvento->setText(textoSimples(cboEvento->currentText()));
    // Positions are written out as states, so leftovers from the previous choice would shift the
    // new ones.
    cboParametro1->clear();
    cboParametro2->clear();
    txtValor->clear();
    cboParametro3->clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{cboParametro2, txtValor, cboParametro3, cboObrigatorio})
        w->hide();
    cboParametro1->show();
    if (guardadoEm(index)) {
        cboParametro1->hide();
        return;
    }

    const QString dado = cboEvento->itemData(index).toString();
    bool numero = false;
    const uint codigoLido = dado.toUInt(&numero);
    const auto codigo = static_cast<uint16_t>(numero ? codigoLido : 0);
    char tipo = static_cast<char>(conf->getAtuador(codigo).getTipo());

    QString ligado;
    QString desligado;
    QString terceiro;
    // Conditions get a third label, while for actions it stays empty. Data "0" forces type 'E'
    // only when the context is not a condition, because that test comes second.
    if (sFrameEventoItem::contextoCondicao(contexto)) {
        ligado = tr("Ativar");
        desligado = tr("Desativar");
        terceiro = tr("Inverter estado");
        cboObrigatorio->setVisible(contexto != 0);
    } else if (tipo == 'E' || dado == QLatin1String("0")) {
        ligado = tr("Inibir");
        desligado = tr("Desinibir");
        tipo = 'E';
    } else {
        ligado = tr("Ligado");
        desligado = tr("Desligado");
    }

    const bool restaurar = !p2.isEmpty();
    const QString letra = QString(QLatin1Char(tipo));
    switch (tipo) {
    case 'E':
        if (codigo == CODIGO_VERIFICAR)
            montarEstados(letra, {tr("Não verificar"), tr("Verificar")}, p2, false);
        else
            montarEstados(letra, {desligado, ligado, terceiro}, p2, false);
        break;
    case 'L':
    case 'S': {
        QStringList textos{desligado, ligado};
        if (!terceiro.trimmed().isEmpty())
            textos.append(terceiro);
        // An 'L' entry is written with the letter E, so a stored L differs from the box data and
        // carregar() marks the element.
        montarEstados(tipo == 'L' ? QStringLiteral("E") : letra, textos, p2,
                      restaurar && tipo == 'L');
        break;
    }
    case 'O':
    case 'N':
    case 'n':
        montarEstados(letra, {desligado, ligado, terceiro}, p2, restaurar);
        break;
    case 'G':
        // States of G, H, J and R are stored from 1, so p2 must not be used as a position here.
        // carregar() selects the shifted one afterwards: a stored G 3 becomes position 2,
        // "Violação".
        montarEstados(letra, {tr("Válido"), tr("Inválido"), tr("Violação")}, p2, false);
        break;
    case 'H':
        montarEstados(letra, {tr("Modo satelital"), tr("Falha de comunicação")}, p2, false);
        break;
    case 'J':
        montarEstados(letra, {tr("Conectado"), tr("Desconectou")}, p2, false);
        break;
    case 'R':
        montarEstados(letra,
                      {tr("Abaixo da temp. mí\u00AD"
                          "nima"),
                       tr("Entre o mí\u00AD"
                          "nimo e o máximo"),
                       tr("Acima da temp. máxima")},
                      p2, false);
        break;
    case 'c':
        montarEstados(letra, {tr("Fora"), tr("Dentro")}, p2, restaurar);
        break;
    case 'A':
    case 'I':
    case '<':
        montarComparacao(tipo, p1, p2, restaurar);
        break;
    case 'M':
        montarMensagens(codigo, p2, restaurar);
        break;
    case 'T':
        cboParametro1->addItem(tr("Desembarcar"), 0);
        montarPorId(conf->getAcaoEmbarcada(), 0, p2, restaurar);
        break;
    case 'y':
        montarPorId(conf->getGrupoComando(), 0, p2, restaurar);
        break;
    case 'p':
        VELTO_LOG(SDebug::Metodos, "popula combo com pontos embarcados\n");
        montarPorId(conf->getPontosReferenciaEmbarcadosQzt(), 0, p2, restaurar);
        montarDentroFora(QStringLiteral("p"), QStringLiteral("P"), p1, restaurar);
        break;
    case 'r':
        // The first row of the areas holds the column names.
        montarPorId(conf->getAreas(), 1, p2, restaurar);
        montarDentroFora(QStringLiteral("r"), QStringLiteral("R"), p1, restaurar);
        break;
    default:
        break;
    }
}

void sFrameEventoItemAcaoQzt::montarEstados(const QString &dado, const QStringList &textos,
                                            const QString &p2, bool restaurar)
{
    // The entries share one data value, so only the position tells the states apart. Below, p2 is
    // taken as that position unchanged, which suits only states stored from 0.
    for (const QString &texto : textos)
        cboParametro1->addItem(texto, dado);
    if (restaurar)
        cboParametro1->setCurrentIndex(p2.toInt());
}

void sFrameEventoItemAcaoQzt::montarComparacao(char tipo, const QString &p1, const QString &p2,
                                               bool restaurar)
{
    // Both operators carry the same data and differ by position: ">" is 0 and "<" is 1. The other
    // types offer equality alone, written as I.
    if (tipo == '<') {
        cboParametro1->addItem(QStringLiteral(">"), QStringLiteral("<"));
        cboParametro1->addItem(QStringLiteral("<"), QStringLiteral("<"));
    } else {
        cboParametro1->addItem(QStringLiteral("="), QStringLiteral("I"));
    }
    txtValor->show();
    if (!restaurar)
        return;
    if (tipo == '<') {
        const int i = cboParametro1->findText(p1, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Leaving before the value is set avoids showing it next to an operator it was not stored
        // with.
        if (i < 0)
            return;
        cboParametro1->setCurrentIndex(i);
    }
    txtValor->setText(comBrancos(p2));
}

void sFrameEventoItemAcaoQzt::montarMensagens(uint16_t codigo, const QString &p2, bool restaurar)
{
    oferecerMensagensTeclado(codigo, MENSAGEM);
    if (restaurar)
        selecionarPorTexto(cboParametro1, comBrancos(p2));
}

// Rows of (id, name) from the given row on, offered by name; a stored id selects its row.
void sFrameEventoItemAcaoQzt::montarPorId(const QList<QStringList> &linhas, int primeira,
                                          const QString &p2, bool restaurar)
{
    // value() gives an empty string for a missing column, so a short row yields an empty name or
    // id instead of an out-of-range access.
    for (int i = primeira; i < linhas.size(); ++i)
        cboParametro1->addItem(linhas.at(i).value(1), linhas.at(i).value(0));
    if (restaurar)
        selecionarPorDado(cboParametro1, p2);
}

void sFrameEventoItemAcaoQzt::montarDentroFora(const QString &fora, const QString &dentro,
                                               const QString &p1, bool restaurar)
{
    cboParametro2->addItem(tr("Fora"), fora);
    cboParametro2->addItem(tr("Dentro"), dentro);
    cboParametro2->show();
    if (restaurar && p1 == dentro)
        cboParametro2->setCurrentIndex(1);
}

QString sFrameEventoItemAcaoQzt::descricaoGuardada(const QString &tripla, const QString &) const
{
    // The first field is the code. "12 E 1 1" becomes the name followed by " (12 E 1 1)", or the
    // fields alone when the name is empty.
    const QString nome
        = conf->getAtuador(static_cast<uint16_t>(tripla.section(QLatin1Char(' '), 0, 0).toUInt()))
              .getDescricao();
    return nome.isEmpty() ? tripla : nome + QStringLiteral(" (") + tripla + QLatin1Char(')');
}

void sFrameEventoItemAcaoQzt::carregar(QString texto)
{
    const QStringList campos = texto.split(QLatin1Char(' '));
    // An empty text splits into one empty field and is refused here, so at(0) to at(3) exist
    // below. Longer multiples pass, but only the first four fields are loaded.
    if (campos.size() % CAMPOS != 0) {
        VELTO_LOG(SDebug::Metodos, "Evento ou ação mal formada: %s\n",
                  texto.toLatin1().constData());
        return;
    }
    const QString elemento = campos.mid(0, CAMPOS).join(QLatin1Char(' '));
    const auto codigo = static_cast<uint16_t>(campos.at(0).toShort());
    const QString tipo = campos.at(1);
    const int estado = campos.at(2).toInt();
    iniciarRestauracao();
    int indice = -1;
    for (int i = 0; i < cboEvento->count(); ++i) {
        // Entries that stand for kept elements are skipped, so the code is matched only with
        // offered ones.
        if (cboEvento->itemData(i).toInt() == int(codigo) && !guardadoEm(i)) {
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        manterGuardado(elemento, QString());
        return;
    }
    // Selecting comes first because cboEventoAtivado() reads the current entry. If code 12 has
    // type R, "12 R 2 1" fills the three temperature ranges and then selects position 2 - 1 = 1,
    // the middle one.
    cboEvento->setCurrentIndex(indice);
    cboEventoAtivado(indice, tipo, QString::number(estado));
    // A state the row lists, under the letter it writes: else the row would send another.
    selecionarIndice(cboParametro1, QString::number(estado - (estadoDeUm(tipo) ? 1 : 0)));
    if (cboParametro1->currentData().toString() != tipo)
        marcarNaoRestaurado();
    // texto() writes 1 for an action whatever was stored, so another flag could not be written
    // back from the boxes.
    if (sFrameEventoItem::contextoAcao(contexto)) {
        if (campos.at(3) != QLatin1String("1"))
            marcarNaoRestaurado();
    } else {
        selecionarIndice(cboObrigatorio, campos.at(3));
    }
    manterSeNaoRestaurado(elemento, QString());
}
