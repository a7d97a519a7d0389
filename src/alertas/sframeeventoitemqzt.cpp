/*
 * Builds one condition or action row and fills it from a stored text of code, operator or letter,
 * and value. carregar() finds the entry with that code and hands the rest to cboEventoAtivado(),
 * which chooses the widgets, their entries and the input check from the catalogue's type letter.
 * Sensor and camera entries are translated before that, because their stored value can pack
 * several facts into one field. What the row cannot show again is marked along the way, and the
 * last step of carregar() receives the whole text so that it can be kept.
 */
#include "alertas/sframeeventoitemqzt.h"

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
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

using namespace codigoCatalogo;

// Start of an inclusive range: codes 221 to 223 with type '<' accept only the temperatures of
// m_validadorTemperatura.
constexpr uint16_t CODIGO_TEMPERATURA_PRIMEIRO = 221;
constexpr uint16_t CODIGO_TEMPERATURA_ULTIMO = 223;
constexpr int MENSAGENS_KB70 = 2;
constexpr int SENSORES = 3;

// Text that is not a number gives 0, the same as an entry whose data is "0".
uint16_t codigoDe(const QVariant &dado)
{
    return static_cast<uint16_t>(dado.toString().toUInt());
}

} // namespace

sFrameEventoItemQzt::sFrameEventoItemQzt(QWidget *parent, cliConf *conf, int contexto, quint8 opcao)
    : sFrameEventoItemAbstract(parent, conf, contexto, opcao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    criarWidgetsComuns();
    lblFusoHorario = new QLabel(this);
    lblFusoHorario->setObjectName(QStringLiteral("lblFusoHorario"));

    // The row is the parent of these validators, so Qt deletes them with it.
    auto padrao = [this](const char *expressao) {
        return new QRegularExpressionValidator(QRegularExpression(QLatin1String(expressao)), this);
    };
    criarValidadoresComuns();
    // The validator must match the whole input: whole numbers from -40 to 40 pass and 41 does not.
    // The next two put no limit on the whole part and allow up to two decimals (3.25) or one
    // (3.2).
    m_validadorTemperatura = padrao("-?([0-9]|[1-3][0-9]|40)");
    m_validadorDuasCasas = padrao("^-?\\d+(\\.\\d{1,2})?$");
    m_validadorUmaCasa = padrao("^-?\\d+(\\.\\d)?$");

    dispor({cboParametro1, cboParametro2, txtValor, cboParametro3, lblFusoHorario});

    connect(btnRem, &QPushButton::clicked, this, &sFrameEventoItemQzt::btnRemClicked);
}

void sFrameEventoItemQzt::btnRemClicked()
{
    // Only a signal is emitted; the row stays until its receiver acts on it.
    if (sFrameEventoItem::contextoCondicao(contexto))
        emit removerItemEvento(this);
    else if (sFrameEventoItem::contextoAcao(contexto))
        emit removerItemAcao(this);
}

// Rebuilds the row for the entry at index, which must already be the current one because the label
// is read from it. p1 is the stored operator or letter and p2 the stored value; an empty p2 means
// that there is nothing to restore.
void sFrameEventoItemQzt::cboEventoAtivado(int index, QString p1, QString p2)
{
    VELTO_LOG(SDebug::Metodos, "cboEventoAtivado()\n");
    lblEvento->setTextFormat(Qt::PlainText);
    lblEvento->setText(textoSimples(cboEvento->currentText()));
    cboParametro1->clear();
    cboParametro2->clear();
    txtValor->clear();
    // A validator left from the previous entry would go on restricting what can be typed for the
    // new one.
    txtValor->setValidator(nullptr);
    cboParametro3->clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{cboParametro2, txtValor, cboParametro3, lblFusoHorario})
        w->hide();
    cboParametro1->show();

    // Stands before the return for kept entries, so it runs for them as well.
    mostrarFuso(fusoHorario);
    if (guardadoEm(index)) {
        cboParametro1->hide();
        return;
    }

    const uint16_t codigo = codigoDe(cboEvento->itemData(index));
    char tipo = static_cast<char>(conf->getAtuador(codigo).getTipo());
    btnAdd->setVisible(codigo != CODIGO_SO_MAIOR);

    // The off label comes first in the lists below, which makes position 0 off and position 1 on.
    const auto [desligado, ligado] = sFrameEventoItem::rotulosEstado(
        contexto, tipo, cboEvento->itemData(index).toString() == QLatin1String("0"));

    const bool restaurar = !p2.isEmpty();
    switch (tipo) {
    case 'E':
    case 'L':
        montarEstados(QStringLiteral("E"), {desligado, ligado}, p2, restaurar);
        break;
    case 'O':
    case 'S':
        if (codigo == CODIGO_SO_LIGAR) {
            // Only "on" is offered, and the stored index counts from 1.
            montarEstados(letraSaida(p1, restaurar), {ligado}, p2, restaurar, 1);
            break;
        }
        montarEstados(letraSaida(p1, restaurar), {desligado, ligado}, p2, restaurar);
        // Position 1 is selected after montarEstados(), so it wins over whatever p2 asked for, and
        // hiding the box keeps the user from changing it.
        if (codigo == CODIGO_SEMPRE_LIGADO_1 || codigo == CODIGO_SEMPRE_LIGADO_2) {
            cboParametro1->setCurrentIndex(1);
            cboParametro1->hide();
        }
        break;
    case 'N':
    case 'n':
        montarEstados(QString(QLatin1Char(tipo)), {desligado, ligado}, p2, restaurar);
        break;
    case 'c':
        montarEstados(QStringLiteral("c"), {tr("FORA"), tr("DENTRO")}, p2, restaurar);
        break;
    case 'F':
        // The entry has no text to show, but gives the box the data F.
        cboParametro1->addItem(QString(), QStringLiteral("F"));
        break;
    case 'A':
    case 'I':
    case '<':
    case '2':
    case 'R':
        montarComparacao(codigo, tipo, p1, p2, restaurar);
        break;
    case 'M':
        // These messages share the data M, so a stored one can be told apart only by its text.
        if (codigo == CODIGO_MENSAGEM_KB70)
            for (const QString &mensagem : conf->getMensagensTeclado(MENSAGENS_KB70))
                cboParametro1->addItem(mensagem, QStringLiteral("M"));
        if (restaurar)
            selecionarPorTexto(cboParametro1, comBrancos(p2));
        break;
    case 'T':
        cboParametro1->addItem(tr("Desembarcar"), 0);
        montarLista(QString(), conf->getLayoutAcaoEmbarcadaKRV410(), 0);
        if (restaurar)
            selecionarPorDado(cboParametro1, p2);
        break;
    case 'y':
        montarLista(QString(), conf->getGrupoComando(), 0);
        if (restaurar)
            selecionarPorDado(cboParametro1, p2);
        break;
    case 'i':
        // carregar() selects both boxes by position, so "all cameras" must stay at 0, camera n at
        // n, and immediate sending at 0. The data differs from the position here: "all cameras"
        // carries 5.
        cboParametro1->addItem(tr("Todas as câmeras"), QStringLiteral("5"));
        for (int i = 1; i <= 4; ++i)
            cboParametro1->addItem(tr("Câmera %1").arg(i), QString::number(i));
        cboParametro2->addItem(tr("Enviar imediatamente"), QStringLiteral("1"));
        cboParametro2->addItem(tr("Não enviar imediatamente"), QStringLiteral("0"));
        cboParametro2->show();
        break;
    case 'p':
        VELTO_LOG(SDebug::Metodos, "popula combo com pontos embarcados\n");
        montarLista(QStringLiteral("p,"), conf->getPontosReferenciaEmbarcadosQzt(), 0);
        montarDentroFora(QStringLiteral("p"), QStringLiteral("P"), p1, restaurar);
        // The entries' data is "p," plus the id, so only the part of p2 before its first comma is
        // used: "17,x" looks for "p,17".
        if (restaurar)
            selecionarPorDado(cboParametro1,
                              QStringLiteral("p,") + p2.section(QLatin1Char(','), 0, 0));
        break;
    case 'r': {
        // The first row of the areas holds the column names.
        montarLista(QStringLiteral("r,"), conf->getAreas(), 1);
        montarDentroFora(QStringLiteral("r"), QStringLiteral("R"), p1, restaurar);
        // The id follows the last comma, and the comma is kept with it: "3,12" leaves ",12" and
        // looks for "r,12", the form montarLista() gave the entries.
        const int virgula = p2.lastIndexOf(QLatin1Char(','));
        if (restaurar)
            selecionarPorDado(cboParametro1,
                              QStringLiteral("r") + (virgula < 0 ? p2 : p2.mid(virgula)));
        break;
    }
    default:
        break;
    }
}

void sFrameEventoItemQzt::montarEstados(const QString &dado, const QStringList &textos,
                                        const QString &p2, bool restaurar, int deslocamento)
{
    for (const QString &texto : textos)
        cboParametro1->addItem(texto, dado);
    bool numero = false;
    // deslocamento is the number the stored states start from: with 1, a stored "1" selects
    // position 0. Text that is not a number is passed on unchanged, because its failed conversion
    // would otherwise look like a real position.
    const int indice = p2.toInt(&numero) - deslocamento;
    if (restaurar)
        selecionarIndice(cboParametro1, numero ? QString::number(indice) : p2);
}

void sFrameEventoItemQzt::montarComparacao(uint16_t codigo, char tipo, const QString &p1,
                                           const QString &p2, bool restaurar)
{
    // When montarIgualdade() reports the entry as handled, ">" and "<" must not be added after it.
    if (montarIgualdade(codigo, tipo, p2, restaurar))
        return;
    const QString dado = QString(QLatin1Char(tipo));
    cboParametro1->addItem(QStringLiteral(">"), dado);
    cboParametro1->addItem(QStringLiteral("<"), dado);
    // The check depends on the code as well as the type: a type '<' entry may hold a time, a
    // temperature or a plain whole number. Only the time shows the time zone label.
    if (tipo == '2') {
        mostrarValor(codigo == CODIGO_SENSOR_1 ? m_validadorDuasCasas : m_validadorUmaCasa);
    } else if (tipo == '<' && codigo == CODIGO_HORARIO) {
        mostrarValor(m_validadorHora);
        lblFusoHorario->show();
    } else if (tipo == '<' && codigo >= CODIGO_TEMPERATURA_PRIMEIRO
               && codigo <= CODIGO_TEMPERATURA_ULTIMO) {
        mostrarValor(m_validadorTemperatura);
    } else {
        mostrarValor(m_validadorInteiro);
    }
    if (!restaurar)
        return;
    // The register writes the operator only for "<" and the sensor entries; the other
    // comparisons write their group letter, which both operators carry. Either comes back
    // with its value, so that a rule saved untouched goes out as it came.
    const int i = cboParametro1->findText(p1, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With the group letter neither branch applies, so the first operator stays selected and the
    // value is still filled in. Any other unknown p1 marks the row and leaves the value empty.
    if (i >= 0) {
        cboParametro1->setCurrentIndex(i);
    } else if (p1 != dado) {
        marcarNaoRestaurado();
        return;
    }
    txtValor->setText(comBrancos(p2));
}

void sFrameEventoItemQzt::montarLista(const QString &prefixo, const QList<QStringList> &linhas,
                                      int primeira)
{
    // The prefix becomes part of the data, so a lookup has to add it too: prefix "p," and id 17
    // give "p,17". Missing columns read as empty strings.
    for (int i = primeira; i < linhas.size(); ++i)
        cboParametro1->addItem(linhas.at(i).value(1), prefixo + linhas.at(i).value(0));
}

void sFrameEventoItemQzt::montarDentroFora(const QString &fora, const QString &dentro,
                                           const QString &p1, bool restaurar)
{
    cboParametro2->addItem(tr("FORA"), fora);
    cboParametro2->addItem(tr("DENTRO"), dentro);
    cboParametro2->show();
    if (restaurar && p1 == dentro)
        cboParametro2->setCurrentIndex(1);
}

void sFrameEventoItemQzt::carregar(QString texto)
{
    iniciarRestauracao();
    if (manterSeMalFormada(texto, fusoHorario))
        return;
    const QStringList campos = texto.split(QLatin1Char(' '));
    // The three fields read below must exist; further ones are not read here.
    if (campos.size() < 3) {
        VELTO_LOG(SDebug::Metodos, "Evento ou ação mal formada: %s\n",
                  texto.toLatin1().constData());
        return;
    }
    const auto codigo = static_cast<uint16_t>(campos.at(0).toUInt());
    QString p1 = campos.at(1);
    QString p2 = campos.at(2);
    // Tested before the search, so this code is not matched with an entry. If manterGuardado()
    // declines the text, the row falls back to the first entry with nothing restored.
    if (codigo == CODIGO_DESCARTADO) {
        if (manterGuardado(texto, fusoHorario))
            return;
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0, QString(), QString());
        return;
    }
    int indice = -1;
    for (int i = 0; i < cboEvento->count(); ++i) {
        // Entries for kept texts are passed over. For a sensor code this finds just the first of
        // its entries, and carregarSensor() then looks for the right one.
        if (codigoDe(cboEvento->itemData(i)) == codigo && !guardadoEm(i)) {
            indice = i;
            break;
        }
    }
    if (indice < 0) {
        manterGuardado(texto, fusoHorario);
        return;
    }
    if (codigo == CODIGO_SENSOR_1 || codigo == CODIGO_SENSOR_2) {
        carregarSensor(indice, p1, p2);
    } else if (codigo == CODIGO_CAMERA) {
        // The equipment's own list: camera and flag are its third and sixth values.
        const QStringList lista = p2.split(QLatin1Char(','));
        // A list "0,0,3,0,0,1" gives camera 3 and flag 1. With fewer than six values, the two
        // stored fields are taken as camera and flag directly.
        if (lista.size() >= 6) {
            p1 = lista.at(2);
            p2 = lista.at(5);
        }
        // From here on p1 and p2 are box positions. Camera 5 moves to position 0, and the flag is
        // turned round because immediate sending, data 1, is listed first.
        if (p1 == QLatin1String("5"))
            p1 = QStringLiteral("0");
        p2 = p2 == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        cboEvento->setCurrentIndex(indice);
        cboEventoAtivado(indice, p1, p2);
        // cboEventoAtivado() fills the two camera boxes without selecting anything, so the choice
        // has to follow it.
        selecionarIndice(cboParametro1, p1);
        selecionarIndice(cboParametro2, p2);
    } else {
        cboEvento->setCurrentIndex(indice);
        cboEventoAtivado(indice, p1, p2);
    }
    // Comes last, after the steps that may have marked the row as not restored.
    manterSeNaoRestaurado(texto, fusoHorario);
}

// The register lists each sensor entry once per sensor, appending the number to the
// server's description: the number is the last word, whatever the description holds.
int sFrameEventoItemQzt::sensorEscolhido() const
{
    const uint16_t codigo = codigoDe(cboEvento->currentData());
    if (codigo != CODIGO_SENSOR_1 && codigo != CODIGO_SENSOR_2)
        return 0;
    bool numero = false;
    // An entry text ending in " 2" gives 2. A last word that is not a number, or is outside 1 to
    // 3, gives 0 like an entry that is not a sensor.
    const int sensor = cboEvento->currentText().section(QLatin1Char(' '), -1).toInt(&numero);
    return numero && sensor >= 1 && sensor <= SENSORES ? sensor : 0;
}

// A sensor entry is listed once per sensor, its description ending in the sensor's number;
// the stored value carries that number after a bar. A number the list does not have leaves
// the row as it was.
void sFrameEventoItemQzt::carregarSensor(int indice, const QString &p1, const QString &p2)
{
    const QString valor = p2.section(QLatin1Char('|'), 0, 0);
    bool numero = false;
    // "4.5|2" is value 4.5 of sensor 2. Without the bar the number is missing, so the row is
    // marked and carregar() passes on the whole text.
    const int sensor = p2.section(QLatin1Char('|'), 1, 1).toInt(&numero);
    if (!numero || sensor < 1 || sensor > SENSORES) {
        VELTO_LOG(SDebug::Metodos, "Evento ou ação mal formada: %s\n", p2.toLatin1().constData());
        marcarNaoRestaurado();
        return;
    }
    const uint16_t codigo = codigoDe(cboEvento->itemData(indice));
    // The leading space makes the number a whole word, so sensor 2 does not match a description
    // ending in 12.
    const QString sufixo = QLatin1Char(' ') + QString::number(sensor);
    int escolhido = -1;
    for (int i = 0; i < cboEvento->count(); ++i) {
        if (codigoDe(cboEvento->itemData(i)) == codigo && cboEvento->itemText(i).endsWith(sufixo)) {
            escolhido = i;
            break;
        }
    }
    if (escolhido < 0) {
        marcarNaoRestaurado();
        return;
    }
    cboEvento->setCurrentIndex(escolhido);
    cboEventoAtivado(escolhido, p1, valor);
    // isVisibleTo() tells whether the field is shown within the row even while the row itself is
    // not yet on screen, when isVisible() would be false.
    if (txtValor->isVisibleTo(this))
        txtValor->setText(valor);
    selecionarPorTexto(cboParametro1, p1);
}
