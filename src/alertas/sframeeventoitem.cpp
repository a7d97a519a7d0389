/*
 * Turns one condition or action of an alert rule into a row of combos and a value field, and turns
 * the row back into its text triple. Choosing a catalogue entry empties the parameters and
 * rebuilds them by the type letter of its code. The data put in those items is what textoCondicao
 * and textoAcao later read, so builders and writers must change together. A restore runs the same
 * rebuild with the stored fields passed in, and a lookup without a match marks the row. The owner
 * fills the catalogue first, then calls iniciar, then reads the text.
 */
#include "alertas/sframeeventoitem.h"

#include "alertas/codigoscatalogo.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/textosimples.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Codes whose parameters are not those of their type letter.
using namespace codigoCatalogo;

// Rows of the store lists read here (the first row of areas and points is the header).
constexpr int AREA_ID = 0;
constexpr int AREA_NOME = 1;
constexpr int PONTO_ID_EMBARCADO = 1;
constexpr int PONTO_NOME = 2;
constexpr int PONTO_JA_EMBARCADO = 11;

// Blanks separate the fields of a triple, so a blank inside a field would split it when read back:
// "Posto Norte" is written as "Posto^Norte".
QString comCircunflexos(QString texto)
{
    return texto.replace(QLatin1Char(' '), QLatin1Char('^'));
}

// A line shorter than expected gives an empty string instead of an out-of-range access; coluna
// must not be negative.
QString campo(const QStringList &linha, int coluna)
{
    return coluna < linha.size() ? linha.at(coluna) : QString();
}

} // namespace

// Condition rows return before tipo is touched. In an action row the reference may turn it into
// 'E', and the caller goes on with the changed letter. A context of neither kind gets two empty
// captions.
sFrameEventoItem::RotulosEstado sFrameEventoItem::rotulosEstado(int contexto, char &tipo,
                                                                bool semElemento)
{
    if (contextoCondicao(contexto))
        return {tr("DESATIVADO"), tr("ATIVADO")};
    if (!contextoAcao(contexto))
        return {};
    if (tipo == 'E' || semElemento) {
        tipo = 'E';
        return {tr("DESINIBIR"), tr("INIBIR")};
    }
    return {tr("DESATIVAR"), tr("ATIVAR")};
}

sFrameEventoItem::sFrameEventoItem(QWidget *parent, cliConf *conf, int contexto, quint8 opcao)
    : sFrameEventoItemAbstract(parent, conf, contexto, opcao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    criarWidgetsComuns();
    cboLayoutPWX7 = new QComboBox(this);
    cboLayoutPWX7->setObjectName(QStringLiteral("cboLayoutPWX7"));
    cboMacroPWX7 = new QComboBox(this);
    cboMacroPWX7->setObjectName(QStringLiteral("cboMacroPWX7"));
    lblFusoHorario = new QLabel(this);
    lblFusoHorario->setObjectName(QStringLiteral("lblFusoHorario"));
    for (QComboBox *combo : {cboLayoutPWX7, cboMacroPWX7})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    criarValidadoresComuns();

    dispor({cboParametro1, cboParametro2, txtValor, cboParametro3, lblFusoHorario, cboLayoutPWX7,
            cboMacroPWX7});

    connect(btnRem, &QPushButton::clicked, this, &sFrameEventoItem::btnRemClicked);
    connect(cboLayoutPWX7, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &sFrameEventoItem::cboLayoutPWX7_Changed);
}

void sFrameEventoItem::iniciar(const QString &texto)
{
    // The activated signal comes from a choice by the operator and not from setCurrentIndex, so
    // code that sets the entry must call cboEventoAtivado itself. Each call of iniciar adds
    // another connection.
    connect(cboEvento, QOverload<int>::of(&QComboBox::activated), this,
            [this](int i) { cboEventoAtivado(i); });
    cboEvento->setCurrentIndex(0);
    cboEventoAtivado(0, QString(), QString());
    if (!texto.isEmpty())
        carregar(texto);
}

bool sFrameEventoItem::valorVisivel() const
{
    // isVisibleTo follows the show and hide calls made inside the row, so it answers correctly
    // while the window is still closed; isVisible would be false then, and the value would be left
    // out of the text.
    return txtValor->isVisibleTo(this);
}

bool sFrameEventoItem::valorAceitavel() const
{
    return !valorVisivel() || txtValor->hasAcceptableInput();
}

int sFrameEventoItem::codigo() const
{
    return cboEvento->currentData().toInt();
}

QString sFrameEventoItem::textoCondicao() const
{
    // A kept element has its parameters cleared and hidden, so its text cannot be composed from
    // them.
    if (guardado())
        return triplaGuardada();
    // The data shows which builder filled the combo. "<" or "R" is a comparison, and p1 is the
    // operator shown. "r,12" or "p,7" is an area or a point, and p1 is the letter from the second
    // parameter, lower case for outside and upper case for inside.
    const QString v = cboParametro1->currentData().toString();
    QString p1 = v;
    if (v.startsWith(QLatin1Char('<')) || v == QLatin1String("R"))
        p1 = cboParametro1->currentText();
    else if (v.startsWith(QLatin1Char('r')) || v.startsWith(QLatin1Char('p')))
        p1 = cboParametro2->currentData().toString().left(1);

    QString p2;
    if (valorVisivel()) {
        p2 = comCircunflexos(txtValor->text());
    } else if (v.startsWith(QLatin1Char('r'))) {
        // Areas are stored name first and points id first: "r,12" named Doca Sul gives
        // "Doca^Sul,12", while "p,7" named Posto Norte gives "7,Posto^Norte". montarAreas and
        // montarPontos rely on this order.
        p2 = comCircunflexos(cboParametro1->currentText()) + QLatin1Char(',') + v.mid(2);
    } else if (v.startsWith(QLatin1Char('p'))) {
        VELTO_LOG(SDebug::Metodos, "%s\n", v.toLatin1().constData());
        p2 = v.mid(2) + QLatin1Char(',') + comCircunflexos(cboParametro1->currentText());
    } else if (v.startsWith(QLatin1Char('M')) && codigo() == CODIGO_MACRO_PWX7) {
        // The macro's data is itself a pair, so layout 3 with macro "7&2" is written as "3&7&2",
        // the three parts montarMacroPWX7 expects.
        p2 = cboLayoutPWX7->currentData().toString() + QLatin1Char('&')
             + cboMacroPWX7->currentData().toString();
    } else if (v.startsWith(QLatin1Char('M'))) {
        p2 = comCircunflexos(cboParametro1->currentText());
    } else {
        // Both entries of a two-state element carry the same data, so the index holds the state, 0
        // for off and 1 for on. The order of the entries in montarLigaDesliga is therefore part of
        // the stored format.
        p2 = QString::number(cboParametro1->currentIndex());
    }
    return cboEvento->currentData().toString() + QLatin1Char(' ') + p1 + QLatin1Char(' ') + p2;
}

QString sFrameEventoItem::textoAcao(Operador operador) const
{
    if (guardado())
        return triplaGuardada();
    const int cod = codigo();
    if (cod == -1)
        return QString();
    const QVariant v = cboParametro1->currentData();
    QString p1 = v.toString();
    QString p2;
    // Group and embedded-action entries carry the character code of their letter as p1.
    if (cod == CODIGO_GRUPO_COMANDO || cod == CODIGO_ACAO_EMBARCADA) {
        // The letter is written as its number, 121 for 'y' and 84 for 'T', so the Desembarcar
        // entry, whose data is 0, gives "84 0" after the code.
        p1 = QString::number(cod == CODIGO_GRUPO_COMANDO ? 'y' : 'T');
        p2 = QString::number(v.toString().toUInt());
    } else {
        const bool comparacao = p1 == QLatin1String("<") || p1 == QLatin1String("R");
        if (comparacao && operador == Operador::Mostrado)
            p1 = cboParametro1->currentText();
        if (valorVisivel())
            p2 = comCircunflexos(txtValor->text().trimmed());
        else if (cod == CODIGO_CAMERA)
            p2 = cboParametro2->currentData().toString();
        else
            p2 = QString::number(cboParametro1->currentIndex());
    }
    return cboEvento->currentData().toString() + QLatin1Char(' ') + p1 + QLatin1Char(' ') + p2;
}

// Each choice starts from a blank row, because a parameter left over from the previous entry would
// be read into the text. Callers make index the current entry first: the caption comes from the
// current entry, the type from index.
void sFrameEventoItem::cboEventoAtivado(int index, QString p1, QString p2)
{
    VELTO_LOG(SDebug::Metodos, "cboEventoAtivado()\n");
    lblEvento->setTextFormat(Qt::PlainText);
    lblEvento->setText(textoSimples(cboEvento->currentText()));

    cboParametro1->clear();
    cboParametro2->clear();
    cboParametro2->hide();
    txtValor->clear();
    txtValor->setValidator(nullptr);
    txtValor->hide();
    cboParametro3->clear();
    cboParametro3->hide();
    cboParametro1->show();
    lblFusoHorario->hide();
    cboLayoutPWX7->hide();
    cboMacroPWX7->hide();

    mostrarFuso(fusoHorario);
    if (guardadoEm(index)) {
        cboParametro1->hide();
        return;
    }

    const uint16_t codigo = static_cast<uint16_t>(cboEvento->itemData(index).toUInt());
    char tipo = static_cast<char>(conf->getAtuador(codigo).getTipo());

    // This call may change tipo, so it has to come before the switch.
    const auto [desligado, ligado]
        = rotulosEstado(contexto, tipo, cboEvento->itemData(index).toInt() == 0);

    const bool restaurar = !p2.isEmpty();
    switch (tipo) {
    case 'E':
    case 'L':
        montarLigaDesliga(QStringLiteral("E"), desligado, ligado, p2, restaurar);
        break;
    case 'O':
    case 'S':
        montarLigaDesliga(letraSaida(p1, restaurar), desligado, ligado, p2, restaurar);
        if (codigo == CODIGO_SEMPRE_LIGADO_1 || codigo == CODIGO_SEMPRE_LIGADO_2) {
            // Set after the restore so that it wins over a stored state: the choice is hidden and
            // a condition is written with index 1, the on entry.
            cboParametro1->setCurrentIndex(1);
            cboParametro1->hide();
        }
        break;
    case 'n':
    case 'N':
        montarLigaDesliga(QString(QLatin1Char(tipo)), desligado, ligado, p2, restaurar);
        break;
    case 'c':
        montarLigaDesliga(QStringLiteral("c"), tr("FORA"), tr("DENTRO"), p2, restaurar);
        break;
    case '<':
    case 'R':
    case 'A':
    case 'I':
        montarComparacao(codigo, tipo, p1, p2, restaurar);
        break;
    case 'r':
        montarAreas(p1, p2, restaurar);
        break;
    case 'p':
        montarPontos(p1, p2, restaurar);
        break;
    case 'M':
        if (codigo == CODIGO_MACRO_PWX7)
            montarMacroPWX7(p2);
        else
            montarMensagens(codigo, p2, restaurar);
        break;
    case 'y':
        montarGruposComando(p2, restaurar);
        break;
    case 'T':
        montarAcoesEmbarcadas(p2, restaurar);
        break;
    case 'i':
        // No stored fields are passed: carregar turns them into indexes and selects them once
        // these lists are filled.
        montarCameras();
        break;
    default:
        break;
    }
}

void sFrameEventoItem::montarLigaDesliga(const QString &dado, const QString &desligado,
                                         const QString &ligado, const QString &p2, bool restaurar)
{
    cboParametro1->addItem(desligado, dado);
    cboParametro1->addItem(ligado, dado);
    if (restaurar)
        selecionarIndice(cboParametro1, p2);
}

void sFrameEventoItem::montarComparacao(uint16_t codigo, char tipo, const QString &p1,
                                        const QString &p2, bool restaurar)
{
    if (montarIgualdade(codigo, tipo, p2, restaurar))
        return;
    const QString dado = QString(QLatin1Char(tipo));
    cboParametro1->addItem(QStringLiteral(">"), dado);
    // An 'R' element gets both operators whatever its code. A '<' element with CODIGO_SO_MAIOR
    // offers ">" alone, so a stored "<" finds no entry below and marks the row.
    if (tipo == 'R' || codigo != CODIGO_SO_MAIOR)
        cboParametro1->addItem(QStringLiteral("<"), dado);
    if (tipo == '<' && codigo == CODIGO_HORARIO) {
        mostrarValor(m_validadorHora);
        lblFusoHorario->show();
    } else {
        mostrarValor(m_validadorInteiro);
    }
    if (!restaurar)
        return;
    const int i = cboParametro1->findText(p1, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        cboParametro1->setCurrentIndex(i);
        txtValor->setText(comBrancos(p2));
    } else {
        marcarNaoRestaurado();
    }
}

void sFrameEventoItem::montarAreas(const QString &p1, const QString &p2, bool restaurar)
{
    const QList<QStringList> areas = conf->getAreas();
    for (int i = 1; i < areas.size(); ++i)
        cboParametro1->addItem(campo(areas.at(i), AREA_NOME),
                               QStringLiteral("r,") + campo(areas.at(i), AREA_ID));
    cboParametro2->addItem(tr("FORA"), QStringLiteral("r"));
    cboParametro2->addItem(tr("DENTRO"), QStringLiteral("R"));
    cboParametro2->show();
    if (!restaurar)
        return;
    if (p1 == QLatin1String("R"))
        cboParametro2->setCurrentIndex(1);
    // The id follows the last comma, since the name before it may hold commas: "Doca,A,12" gives
    // ",12" and so the data "r,12". Without a comma "12" becomes "r12", which no entry carries,
    // and the row is marked.
    const int virgula = p2.lastIndexOf(QLatin1Char(','));
    selecionarPorDado(cboParametro1, QStringLiteral("r") + (virgula < 0 ? p2 : p2.mid(virgula)));
}

void sFrameEventoItem::montarPontos(const QString &p1, const QString &p2, bool restaurar)
{
    VELTO_LOG(SDebug::Metodos, "popula combo com pontos embarcados\n");
    const QList<QStringList> pontos = conf->getPontosReferenciaEmb();
    for (int i = 1; i < pontos.size(); ++i) {
        const QStringList &ponto = pontos.at(i);
        if (campo(ponto, PONTO_JA_EMBARCADO).toInt() == 0)
            continue;
        cboParametro1->addItem(campo(ponto, PONTO_NOME),
                               QStringLiteral("p,") + campo(ponto, PONTO_ID_EMBARCADO));
    }
    cboParametro2->addItem(tr("FORA"), QStringLiteral("p"));
    cboParametro2->addItem(tr("DENTRO"), QStringLiteral("P"));
    cboParametro2->show();
    if (!restaurar)
        return;
    if (p1 == QLatin1String("P"))
        cboParametro2->setCurrentIndex(1);
    // The id alone selects the point; a name changed since then shows up when conferirEscrita
    // compares the whole triple.
    selecionarPorDado(cboParametro1, QStringLiteral("p,") + p2.section(QLatin1Char(','), 0, 0));
}

void sFrameEventoItem::montarMensagens(uint16_t codigo, const QString &p2, bool restaurar)
{
    oferecerMensagensTeclado(codigo, QStringLiteral("M"));
    if (restaurar)
        selecionarPorTexto(cboParametro1, comBrancos(p2));
}

void sFrameEventoItem::montarMacroPWX7(const QString &p2)
{
    // The hidden entry carries "M" so that textoCondicao writes that letter as p1 and reaches its
    // macro branch.
    cboParametro1->addItem(QString(), QStringLiteral("M"));
    cboParametro1->hide();
    cboLayoutPWX7->show();
    cboMacroPWX7->show();
    cboLayoutPWX7->clear();
    // The first layout added to the emptied combo becomes current, and its signal fills the
    // macros, so a fresh choice can return below without filling them.
    for (const QStringList &layout : conf->getLayoutMacroPWX7())
        cboLayoutPWX7->addItem(comBrancos(campo(layout, 1)), campo(layout, 0));
    if (p2.isEmpty())
        return;
    const QStringList partes = p2.split(QLatin1Char('&'));
    int escolhido = -1;
    if (partes.size() >= 3)
        for (int i = 0; i < cboLayoutPWX7->count(); ++i)
            if (cboLayoutPWX7->itemData(i).toString() == partes.at(0))
                escolhido = i;
    // Fewer than three parts, or a layout no longer listed, falls back to the first layout and
    // marks the row.
    if (escolhido < 0) {
        marcarNaoRestaurado();
        escolhido = 0;
    }
    cboLayoutPWX7->setCurrentIndex(escolhido);
    // setCurrentIndex emits nothing when the index was already current, so the macros are filled
    // explicitly. A second fill adds no duplicates because preencherMacrosPWX7 clears the combo
    // first.
    preencherMacrosPWX7(cboLayoutPWX7->itemData(escolhido).toInt());
    if (partes.size() < 3)
        return;
    const QString macro = partes.at(1) + QLatin1Char('&') + partes.at(2);
    int selecionada = -1;
    for (int i = 0; i < cboMacroPWX7->count(); ++i)
        if (cboMacroPWX7->itemData(i).toString() == macro)
            selecionada = i;
    if (selecionada < 0) {
        marcarNaoRestaurado();
        selecionada = 0;
    }
    cboMacroPWX7->setCurrentIndex(selecionada);
}

void sFrameEventoItem::preencherMacrosPWX7(int idLayout)
{
    cboMacroPWX7->clear();
    for (const QStringList &tecla : conf->getDetalheMacroPWX7(idLayout))
        cboMacroPWX7->addItem(comBrancos(campo(tecla, 2)),
                              campo(tecla, 0) + QLatin1Char('&') + campo(tecla, 1));
}

void sFrameEventoItem::cboLayoutPWX7_Changed(int index)
{
    // Emptying the combo reports index -1, which has no layout to look up.
    if (index < 0)
        return;
    preencherMacrosPWX7(cboLayoutPWX7->itemData(index).toInt());
}

void sFrameEventoItem::montarGruposComando(const QString &p2, bool restaurar)
{
    for (const QStringList &grupo : conf->getGrupoComando())
        cboParametro1->addItem(campo(grupo, 1), campo(grupo, 0));
    if (restaurar)
        selecionarPorDado(cboParametro1, p2);
}

void sFrameEventoItem::montarAcoesEmbarcadas(const QString &p2, bool restaurar)
{
    cboParametro1->addItem(tr("Desembarcar"), 0);
    for (const QStringList &acao : conf->getAcaoEmbarcada())
        cboParametro1->addItem(campo(acao, 1), campo(acao, 0));
    if (restaurar)
        selecionarPorDado(cboParametro1, p2);
}

void sFrameEventoItem::montarCameras()
{
    // The order matters to carregar, which uses the stored number as an index: camera 3 sits at
    // index 3, and all the cameras, stored as "5", at index 0.
    cboParametro1->addItem(tr("Todas as câmeras"), QStringLiteral("5"));
    for (int i = 1; i <= 4; ++i)
        cboParametro1->addItem(tr("Câmera %1").arg(i), QString::number(i));
    cboParametro2->addItem(tr("Enviar imediatamente"), QStringLiteral("1"));
    cboParametro2->addItem(tr("Não enviar imediatamente"), QStringLiteral("0"));
    cboParametro2->show();
}

void sFrameEventoItem::carregar(QString texto)
{
    // A mark left by an earlier restore would otherwise make manterSeNaoRestaurado keep this
    // triple too.
    iniciarRestauracao();
    if (manterSeMalFormada(texto, fusoHorario))
        return;
    const QStringList campos = texto.split(QLatin1Char(' '));
    if (campos.size() < 3) {
        VELTO_LOG(SDebug::Metodos, "Evento ou ação mal formada: %s\n",
                  texto.toLatin1().constData());
        return;
    }
    const uint16_t codigo = campos.at(0).toUShort();
    QString p1 = campos.at(1);
    QString p2 = campos.at(2);
    // A stored 529 is not offered again: the row keeps it as it was when its owner asks for
    // that, else falls back to its first entry.
    if (codigo == CODIGO_DESCARTADO) {
        if (manterGuardado(texto, fusoHorario))
            return;
        cboEvento->setCurrentIndex(0);
        cboEventoAtivado(0, QString(), QString());
        return;
    }
    for (int i = 0; i < cboEvento->count(); ++i) {
        if (cboEvento->itemData(i).toInt() != codigo || guardadoEm(i))
            continue;
        cboEvento->setCurrentIndex(i);
        if (codigo == CODIGO_CAMERA) {
            if (p1 == QLatin1String("5"))
                p1 = QStringLiteral("0");
            // The send choice is stored against its position, "1" at index 0 and "0" at index 1,
            // hence the swap. Stored fields "5 0" end as indexes 0 and 1: all the cameras, not
            // sent immediately.
            p2 = p2 == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
            cboEventoAtivado(i, p1, p2);
            selecionarIndice(cboParametro1, p1);
            selecionarIndice(cboParametro2, p2);
        } else {
            cboEventoAtivado(i, p1, p2);
        }
        // Has to follow the selections above, since they are what marks the row.
        manterSeNaoRestaurado(texto, fusoHorario);
        return;
    }
    manterGuardado(texto, fusoHorario);
}

void sFrameEventoItem::btnRemClicked()
{
    // The row does not remove itself but passes itself to the owner, through the signal for its
    // kind. A context of neither kind emits nothing.
    if (contextoCondicao(contexto))
        emit removerItemEvento(this);
    else if (contextoAcao(contexto))
        emit removerItemAcao(this);
}

#include "moc_sframeeventoitem.cpp"
