/*
 * Edits the alert rules of one device line with its own row type, reading and writing each rule as
 * text made of space-separated triples. Catalogue entries fill the combos of the condition and
 * action rows; on saving, the rows are turned back into triples and sent by signal as an insertion
 * or an update. Each save, deletion or association is followed by recarregar, which drops this
 * line's stored data and asks for it again, and the session model's signal then refills the list.
 * The answer with the vehicle links closes the reload and the wait that an association starts.
 */
#include "alertas/frmcadeventokrv410.h"

#include "alertas/codigoscatalogo.h"
#include "alertas/listasregra.h"
#include "alertas/sframeeventoitemqzt.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/valorguardado.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

using namespace codigoCatalogo;

constexpr int CONTEXTO_CONDICAO = 0;
constexpr int CONTEXTO_ACAO = 1;
constexpr quint8 OPCAO_LINHA = 3;
constexpr uint8_t MASCARA_LINHA = 2;
// Has the bit of MASCARA_LINHA and the first one as well, so groups read with it also offer
// entries marked only 1.
constexpr uint8_t MASCARA_AMPLA = 3;
constexpr int MENSAGENS_KB70 = 2;
constexpr int SENSORES_REPETIDOS = 3;

// Catalogue groups (character code of the type letter) and the mask each is read with.
constexpr QPair<uint8_t, uint8_t> GRUPOS_CONDICAO_INICIO[]
    = {{'E', MASCARA_LINHA}, {'S', MASCARA_LINHA}, {'O', MASCARA_LINHA}, {'<', MASCARA_LINHA},
       {'I', MASCARA_LINHA}, {'c', MASCARA_LINHA}, {'F', MASCARA_AMPLA}};
constexpr uint8_t GRUPO_AREA = 'r';
constexpr uint8_t GRUPO_PONTO = 'p';
constexpr uint8_t GRUPO_MENSAGEM = 'M';
constexpr uint8_t GRUPO_COMPARACAO = 'R';
constexpr uint8_t GRUPO_SENSOR = '2';
constexpr uint8_t GRUPOS_ACAO[] = {'E', 'S', 'A', 'y', 'T', 'i'};

const QString P1_ACAO_534 = QStringLiteral("121");
const QString P1_ACAO_536 = QStringLiteral("84");

const QSet<uint16_t> &excluidosCondicao()
{
    static const QSet<uint16_t> codigos{219, 220, 519, 520, 539, 541, 552, 554,
                                        555, 623, 673, 674, 675, 680, 681, 1003};
    return codigos;
}

const QSet<uint16_t> &excluidosAcao()
{
    static const QSet<uint16_t> codigos{219, 220, 517, 529, 536, 541};
    return codigos;
}

bool codigoSensor(const QString &codigo)
{
    const uint16_t c = codigo.toUShort();
    return c == CODIGO_SENSOR_1 || c == CODIGO_SENSOR_2;
}

// A space separates the parts of a rule, so one inside a value would split it: "Zona Sul" is
// written as "Zona^Sul".
QString semBrancos(QString texto)
{
    return texto.replace(QLatin1Char(' '), QLatin1Char('^'));
}

QList<sFrameEventoItemQzt *> linhasDe(const QVBoxLayout *layout)
{
    return sFrameEventoItemAbstract::linhasDe<sFrameEventoItemQzt>(layout);
}

// A condition row as the line stores it.
QString textoCondicao(const sFrameEventoItemQzt &linha)
{
    // A row that holds a stored triple gives it back unchanged instead of rebuilding it from the
    // widgets.
    if (linha.guardado())
        return linha.triplaGuardada();
    const QString codigo = linha.cboEvento->currentData().toString();
    const QString v = linha.cboParametro1->currentData().toString();
    const QString textoP1 = linha.cboParametro1->currentText();
    // Only the "<" group and the sensor entries write their operator; the other
    // comparisons ("R", "2") write their group letter.
    QString p1;
    if (v.startsWith(QLatin1Char('<')) || codigoSensor(codigo))
        p1 = textoP1;
    else if (v.startsWith(QLatin1Char('r')) || v.startsWith(QLatin1Char('p')))
        p1 = linha.cboParametro2->currentData().toString().left(1);
    else
        p1 = v;
    // The first source that applies wins: the typed value, the third combo, the name and id of an
    // area or point, the message text, and last the position in the first combo. For data "r 57"
    // with the text "Zona Sul" the result is "Zona^Sul,57"; for "p 57" it is "57,Zona^Sul". By
    // position, the first entry gives 0, or 1 for CODIGO_SO_LIGAR. isVisibleTo is used because it
    // also answers correctly while the dialog itself is still hidden, when isVisible would be
    // false.
    QString p2;
    if (linha.txtValor->isVisibleTo(&linha))
        p2 = semBrancos(linha.txtValor->text());
    else if (linha.cboParametro3->isVisibleTo(&linha))
        p2 = linha.cboParametro3->currentText();
    else if (v.startsWith(QLatin1Char('r')))
        p2 = semBrancos(textoP1) + QLatin1Char(',') + v.mid(2);
    else if (v.startsWith(QLatin1Char('p')))
        p2 = v.mid(2) + QLatin1Char(',') + semBrancos(textoP1);
    else if (v.startsWith(QLatin1Char('M')))
        p2 = semBrancos(textoP1);
    else
        p2 = QString::number(linha.cboParametro1->currentIndex()
                             + (codigo.toUShort() == CODIGO_SO_LIGAR ? 1 : 0));
    // The three entries of a sensor share one code, so the sensor's number travels in the value:
    // 40 on sensor 2 becomes "40|2". Zero means no sensor and adds nothing.
    if (const int sensor = linha.sensorEscolhido())
        p2 += QLatin1Char('|') + QString::number(sensor);
    // Code, operator and value, in this order: code 900 with "<" and 80 gives "900 < 80".
    return codigo + QLatin1Char(' ') + p1 + QLatin1Char(' ') + p2;
}

// An action row as the line stores it, empty for "Nenhuma"; a value the row shows is added to
// the values, when asked for, for the check of their least.
QString textoAcao(const sFrameEventoItemQzt &linha, QList<QPair<int, int>> *valores = nullptr)
{
    if (linha.guardado())
        return linha.triplaGuardada();
    const QString codigo = linha.cboEvento->currentData().toString();
    // The "Nenhuma" item has this code; the empty text lets montarDescricaoAcao leave the row out.
    if (codigo == QLatin1String("-1"))
        return QString();
    const uint16_t numero = codigo.toUShort();
    const QString v = linha.cboParametro1->currentData().toString();
    QString resto;
    // These two kinds write a fixed middle part and the chosen id as a plain number; data that is
    // not a number is written as 0.
    if (numero == CODIGO_GRUPO_COMANDO) {
        resto = P1_ACAO_534 + QLatin1Char(' ') + QString::number(v.toUInt());
    } else if (numero == CODIGO_ACAO_EMBARCADA) {
        resto = P1_ACAO_536 + QLatin1Char(' ') + QString::number(v.toUInt());
    } else if (numero == CODIGO_CAMERA) {
        // The two choices fill the third and the last place of the list: 2 and 5 give "i
        // 0,1,2,1,1,5".
        resto = QStringLiteral("i 0,1,") + v + QStringLiteral(",1,1,")
                + linha.cboParametro2->currentData().toString();
    } else if (linha.txtValor->isVisibleTo(&linha)) {
        // Only the save passes a list. When a row is merely compared with its stored text, no
        // value is collected for the check. Text that is not a whole number is collected as 0.
        if (valores)
            valores->append({numero, linha.txtValor->text().trimmed().toInt()});
        resto = v + QLatin1Char(' ') + semBrancos(linha.txtValor->text().trimmed());
    } else {
        // Without a typed value the position in the first combo is written, counted from 1 for
        // CODIGO_SO_LIGAR and from 0 for the others.
        resto = v + QLatin1Char(' ')
                + QString::number(linha.cboParametro1->currentIndex()
                                  + (numero == CODIGO_SO_LIGAR ? 1 : 0));
    }
    return codigo + QLatin1Char(' ') + resto;
}

// The catalogue item of that code, not a stored element kept beside it; -1 when none.
int entradaDoCatalogo(const QComboBox *combo, const QString &dado)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toString() == dado
            && combo->itemData(i, ValorGuardado::PAPEL).isNull())
            return i;
    return -1;
}

void removerEntrada(QComboBox *combo, const QString &dado)
{
    // An absent entry is no error. When the removed entry was the current one the combo moves to
    // another, so the caller has to refresh the row's widgets.
    const int i = entradaDoCatalogo(combo, dado);
    if (i >= 0)
        combo->removeItem(i);
}

} // namespace

frmCadEventoKRV410::frmCadEventoKRV410(QWidget *parent, cliConf *conf)
    : RegistroRegra(parent, conf, tr("Cadastro de Alertas - QZT"))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadEventoKRV410::salvar);
    // recarregar only sends requests; the list is refilled when the session model emits this
    // signal.
    connect(conf, &cliConf::carregaEventos, this, &frmCadEventoKRV410::carregaEventos);
    connect(lstwEventos, &QListWidget::currentItemChanged, this,
            &frmCadEventoKRV410::eventoSelecionado);
    limpar();
}

// --- catalogues

QList<frmCadEventoKRV410::ItemCatalogo> frmCadEventoKRV410::catalogoCondicao()
{
    QList<ItemCatalogo> itens;
    auto ler = [&](uint8_t grupo, uint8_t mascara) {
        for (const QStringList &entrada : conf->getAtuadores(grupo, mascara)) {
            const QString codigo = entrada.value(0);
            if (excluidosCondicao().contains(codigo.toUShort()))
                continue;
            // An entry named "Porta" becomes "Porta 1", "Porta 2" and "Porta 3", all with the same
            // code. Only the text tells them apart, so code that looks up a row's entry must
            // compare the text too.
            if (codigoSensor(codigo)) {
                // One entry for each of the equipment's sensors.
                for (int n = 1; n <= SENSORES_REPETIDOS; ++n)
                    itens.append(
                        {entrada.value(1) + QLatin1Char(' ') + QString::number(n), codigo});
            } else {
                itens.append({entrada.value(1), codigo});
            }
        }
    };
    for (const auto &grupo : GRUPOS_CONDICAO_INICIO)
        ler(grupo.first, grupo.second);
    // The areas' list begins with its header row; the line's own on-board points have none,
    // and their conditions wait for two of them.
    if (conf->getAreas().size() > 1)
        ler(GRUPO_AREA, MASCARA_LINHA);
    if (conf->getPontosReferenciaEmbarcadosQzt().size() >= 2)
        ler(GRUPO_PONTO, MASCARA_AMPLA);
    if (conf->getMensagensTeclado(MENSAGENS_KB70).size() >= 2)
        ler(GRUPO_MENSAGEM, MASCARA_LINHA);
    ler(GRUPO_COMPARACAO, MASCARA_LINHA);
    ler(GRUPO_SENSOR, MASCARA_AMPLA);
    return itens;
}

QList<frmCadEventoKRV410::ItemCatalogo> frmCadEventoKRV410::catalogoAcao()
{
    // The action combo is not sorted, unlike the condition combo, so "Nenhuma" stays at index 0,
    // which is what a new action row selects.
    QList<ItemCatalogo> itens{{tr("Nenhuma"), QStringLiteral("-1")},
                              {tr("Todos os sensores"), QStringLiteral("0")}};
    for (const uint8_t grupo : GRUPOS_ACAO)
        for (const QStringList &entrada : conf->getAtuadores(grupo, MASCARA_LINHA))
            if (!excluidosAcao().contains(entrada.value(0).toUShort()))
                itens.append({entrada.value(1), entrada.value(0)});
    return itens;
}

// --- opening and reloads

void frmCadEventoKRV410::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Nothing is requested unless abrirRegistro returns true.
    if (abrirRegistro(!conf->getLoginAdministrador()))
        recarregar(Recarga::Abertura);
}

void frmCadEventoKRV410::recarregar(Recarga motivo)
{
    // Only this line's rules and links are dropped: the other lines' registers may be open
    // and keep theirs.
    const bool comRegras = motivo == Recarga::Gravacao || motivo == Recarga::Exclusao;
    // The loop works on this local list, so removing rules from the store does not disturb it.
    const QList<QStringList> regras = conf->getEventos(TIPO_KRV410);
    // The first row holds the column names.
    for (int i = 1; i < regras.size(); ++i) {
        const uint32_t eveoid = regras.at(i).value(0).toUInt();
        // Links are dropped on every reload, but the rules themselves only after a save or a
        // deletion; on opening or after an association they stay in the store until the answer
        // comes.
        conf->remEvento_veiculo(eveoid);
        if (comRegras)
            conf->remEvento(eveoid);
    }
    emit getMensagensKB70(conf);
    emit getAreasKRV410(this);
    // The on-board points are requested at most once per reload: before the reference points after
    // a save, after them on opening, and not at all after a deletion or an association.
    if (motivo == Recarga::Gravacao)
        emit getPontosReferenciaEmbarcadosQzt(this);
    emit getPontosReferenciaKRV410(this);
    if (motivo == Recarga::Abertura)
        emit getPontosReferenciaEmbarcadosQzt(this);
    emit getGrupoComandoKRV410(this, conf->getGrupoComandoUltimo());
    emit getLayoutAcaoEmbarcadaKRV410(this);
    emit getEventosEntidadeKRV410(this);
    // Its answer ends the reload.
    emit getAssociacaoEventoVeiculoKRV410(this);
}

void frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok(uint16_t)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Ends the reload first and then the wait that associar may have started.
    associacaoRecarregada();
    fecharJanelaAguardeQZT();
}

void frmCadEventoKRV410::carregaEventos()
{
    listasRegra::preencherRegras(lstwEventos, conf, TIPO_KRV410);
}

void frmCadEventoKRV410::eventoSelecionado(QListWidgetItem *current, QListWidgetItem *)
{
    mostrarVeiculosDaRegra(current, TIPO_KRV410);
}

// --- rows

sFrameEventoItemQzt *frmCadEventoKRV410::novaLinha(QFrame *pai, QVBoxLayout *layout, int contexto,
                                                   const QList<ItemCatalogo> &catalogo)
{
    // The row gets the frame as its parent, so Qt deletes it with the frame if it was not
    // discarded before.
    auto *item = new sFrameEventoItemQzt(pai, conf, contexto, OPCAO_LINHA);
    item->setManterNaoOferecidos(true);
    layout->addWidget(item);
    for (const ItemCatalogo &entrada : catalogo)
        item->cboEvento->addItem(entrada.first, entrada.second);
    // The activated signal comes only from a choice by the operator, not from setCurrentIndex.
    // Code that selects an entry must therefore call cboEventoAtivado itself, as the methods that
    // add rows do.
    connect(item->cboEvento, QOverload<int>::of(&QComboBox::activated), item,
            [item](int i) { item->cboEventoAtivado(i); });
    return item;
}

void frmCadEventoKRV410::adicionarItemEvento()
{
    adicionarItemEvento(QString());
}

void frmCadEventoKRV410::adicionarItemEvento(QString texto)
{
    // An empty text means a new row asked for by the operator, and only that is held to the limit.
    // Rows of a stored rule are loaded whatever the length, or part of the rule would be missing
    // from the editor.
    if (texto.isEmpty() && !verificarLimiteEventos()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Identificamos um número elevado de alertas.Remova um ou mais "
                                    "alertas antes de salvar as alterações."));
        return;
    }
    sFrameEventoItemQzt *item
        = novaLinha(fraEventos, layEventos, CONTEXTO_CONDICAO, catalogoCondicao());
    // Sorted before anything is selected, so index 0 below is the first entry by text.
    item->cboEvento->model()->sort(0);
    item->setFusoHorario(fusoHorario);
    connect(item->btnAdd, &QPushButton::clicked, this,
            QOverload<>::of(&frmCadEventoKRV410::adicionarItemEvento));
    connect(item, &sFrameEventoItemQzt::removerItemEvento, this,
            &frmCadEventoKRV410::removerItemEvento);
    if (texto.isEmpty()) {
        item->cboEvento->setCurrentIndex(0);
        item->cboEventoAtivado(0, QString(), QString());
    } else {
        item->carregar(texto);
        // Compares the stored triple with what the row would write now, so it has to come after
        // carregar has set the widgets.
        item->conferirEscrita(texto, textoCondicao(*item), fusoHorario);
    }
    const QList<sFrameEventoItemQzt *> linhas = linhasDe(layEventos);
    if (linhas.size() < 2)
        return;
    // A single-condition entry: offered only while the rule has one condition.
    const QString unica = QString::number(CODIGO_SO_MAIOR);
    // Checking these two rows is enough. With the second row, both the new and the first lose the
    // entry; from the third on, only the new row can still have it, since the others lost it
    // earlier.
    for (sFrameEventoItemQzt *linha : {item, linhas.first()}) {
        const bool escolhida
            = !linha->guardado() && linha->cboEvento->currentData().toString() == unica;
        // Read before the removal, which makes the combo show another entry and would change the
        // text.
        const QString escrita = escolhida ? textoCondicao(*linha) : QString();
        removerEntrada(linha->cboEvento, unica);
        // The row that had it chosen now shows another entry: its widgets must follow. A
        // stored rule that holds it beside other conditions keeps it as it came.
        if (escolhida) {
            linha->cboEventoAtivado(linha->cboEvento->currentIndex(), QString(), QString());
            if (!texto.isEmpty())
                linha->conferirEscrita(escrita, textoCondicao(*linha), fusoHorario);
        }
    }
}

void frmCadEventoKRV410::adicionarItemAcao()
{
    adicionarItemAcao(QString());
}

void frmCadEventoKRV410::adicionarItemAcao(QString texto)
{
    sFrameEventoItemQzt *item = novaLinha(fraAcoes, layAcoes, CONTEXTO_ACAO, catalogoAcao());
    connect(item->btnAdd, &QPushButton::clicked, this,
            QOverload<>::of(&frmCadEventoKRV410::adicionarItemAcao));
    connect(item, &sFrameEventoItemQzt::removerItemAcao, this,
            &frmCadEventoKRV410::removerItemAcao);
    if (texto.isEmpty()) {
        item->cboEvento->setCurrentIndex(0);
        item->cboEventoAtivado(0, QString(), QString());
    } else {
        item->carregar(texto);
        item->conferirEscrita(texto, textoAcao(*item), fusoHorario);
    }
}

void frmCadEventoKRV410::removerItemEvento(QWidget *item)
{
    // The last condition row stays, so the editor does not end up without one.
    if (linhasDe(layEventos).size() < 2)
        return;
    sFrameEventoItemAbstract::descartar(layEventos, item);
    const QList<sFrameEventoItemQzt *> linhas = linhasDe(layEventos);
    if (linhas.size() != 1)
        return;
    const QString unica = QString::number(CODIGO_SO_MAIOR);
    QComboBox *combo = linhas.first()->cboEvento;
    // The entry comes back only when a single row is left, and is not added twice if the combo
    // still has it.
    if (entradaDoCatalogo(combo, unica) >= 0)
        return;
    // Code and position are taken before the new entry is added and the combo sorted. A combo with
    // nothing selected has position -1 and is left that way.
    const QString atual = combo->currentData().toString();
    const int indiceAtual = combo->currentIndex();
    combo->addItem(conf->getAtuador(CODIGO_SO_MAIOR).getDescricao(), unica);
    combo->model()->sort(0);
    // Sorting moves the current entry; the row keeps what it shows.
    if (indiceAtual >= 0) {
        for (int i = 0; i < combo->count(); ++i) {
            // The code alone is not enough, because the entries of a sensor share it: a row
            // showing sensor 2 could otherwise jump to sensor 1.
            if (combo->itemData(i).toString() == atual
                && combo->itemText(i) == combo->currentText()) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
}

void frmCadEventoKRV410::removerItemAcao(QWidget *item)
{
    // The last action row stays too; a rule without an action is expressed by choosing "Nenhuma"
    // in it.
    if (linhasDe(layAcoes).size() > 1)
        sFrameEventoItemAbstract::descartar(layAcoes, item);
}

// --- rule texts

QString frmCadEventoKRV410::montarDescricaoEvento() const
{
    QStringList triplas;
    for (const sFrameEventoItemQzt *linha : linhasDe(layEventos))
        triplas.append(textoCondicao(*linha));
    // Triples follow one another with no mark between them, so a reader must count three parts for
    // each: "900 < 80 901 E 1" holds two conditions.
    return triplas.join(QLatin1Char(' '));
}

bool frmCadEventoKRV410::verificarLimiteEventos() const
{
    // The separating spaces count as well, and a text of exactly the limit is already refused.
    return montarDescricaoEvento().size() < LIMITE_CONDICOES;
}

// The flag in the result is true when the values were refused, so the caller must stop on true.
// The text is filled in either case.
QPair<bool, QString> frmCadEventoKRV410::montarDescricaoAcao()
{
    // The rows are read first: a box below runs its own loop.
    QStringList triplas;
    QList<QPair<int, int>> valores;
    for (const sFrameEventoItemQzt *linha : linhasDe(layAcoes)) {
        const QString texto = textoAcao(*linha, &valores);
        // An empty text would leave a double space in the joined list and upset the count of
        // parts.
        if (!texto.isEmpty())
            triplas.append(texto);
    }
    const bool erro = !minimosAceitos(valores);
    return {erro, triplas.join(QLatin1Char(' '))};
}

// --- list and rule states

void frmCadEventoKRV410::salvar()
{
    // The length is checked again here because loaded rows skip the limit and an edited value can
    // lengthen the text after its row was added.
    if (!verificarLimiteEventos()) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Identificamos um número elevado de alertas.Remova um ou mais "
                                 "alertas e tente salvar novamente"));
        return;
    }
    if (linhasDe(layEventos).isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"));
        return;
    }
    const QString condicoes = montarDescricaoEvento();
    // Rows are counted, not text: a single row with "Nenhuma" passes and the rule is sent with an
    // empty action list.
    if (linhasDe(layAcoes).isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    // Taken before the boxes below, whose loops may reload the list.
    const bool atualizacao = editando;
    const uint32_t eveoid = m_eveoidEditado;
    const QPair<bool, QString> acoes = montarDescricaoAcao();
    if (acoes.first)
        return;
    if (atualizacao) {
        // An update without the rule's id would change nothing the operator chose.
        if (eveoid == 0)
            return;
        emit atualizarEventoKRV410(this, eveoid, condicoes, acoes.second);
    } else {
        emit inserirEventoKRV410(this, condicoes, acoes.second);
    }
    // A new rule has no id here yet, so 0 is passed for it.
    guardarRegraGravada(atualizacao ? eveoid : 0);
    // The rows are cleared only now, when both texts have been read from them and sent.
    limpar();
    recarregar(Recarga::Gravacao);
}

void frmCadEventoKRV410::pedirExclusao(uint32_t eveoid)
{
    emit excluirEventoKRV410(this, eveoid);
}

void frmCadEventoKRV410::aposExclusao()
{
    // This reason also drops the rules from the store, so the deleted one does not linger until
    // the new list arrives.
    recarregar(Recarga::Exclusao);
}

// --- vehicles of the rule

void frmCadEventoKRV410::associar(uint32_t eveoid, const QList<uint32_t> &veiculos)
{
    // Marked before anything is sent: an answer that comes before the dialog runs must find
    // the wait to end, and then the dialog does not open at all.
    const bool novaEspera = m_espera.iniciar();
    // Sent ahead of the reload, whose last request asks for the links, so that the change is
    // requested before the links are read again.
    emit associarEventoVeiculosKRV410(this, eveoid, veiculos);
    recarregar(Recarga::Associacao);
    if (novaEspera)
        m_espera.abrir();
}

// --- the wait dialog

void frmCadEventoKRV410::fecharJanelaAguardeQZT()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Reached through the links answer in getAssociacaoEventoVeiculoKRV410Ok, which also comes
    // after reloads that opened no wait.
    m_espera.encerrar();
}

#include "moc_frmcadeventokrv410.cpp"
