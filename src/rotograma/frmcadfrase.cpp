/*
 * Shows the custom phrases in a filtered list and sends the operator's changes out as signals. A
 * request leaves with this window as its requester, and the answer comes back to getFraseOk, which
 * splits the predefined titles from the custom phrases and refills the list over several turns of
 * the event loop. The split answer is complete at once while the list may still be filling, so
 * lookups of titles and texts go to the stored phrases. After a save or a delete the list is asked
 * for again instead of being patched in place.
 */
#include "rotograma/frmcadfrase.h"

#include "comum/cargaemturnos.h"
#include "comum/ordemlocal.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "rotograma/frmcadfrasepopup.h"
#include "sessao/cliconf.h"
#include "widgets/botaocadastro.h"
#include "widgets/linhalista.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Active and inactive are the values sent with a request and compared on editing; the third only
// sorts an answer's entries into m_predefinidos.
const QString ATIVO = QStringLiteral("A");
const QString INATIVO = QStringLiteral("I");
const QString PREDEFINIDO = QStringLiteral("P");

} // namespace

frmCadFrase::frmCadFrase(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_lndFiltro(new QLineEdit(this))
    , m_rdbAtivos(new QRadioButton(tr("Ativos"), this))
    , m_rdbInativos(new QRadioButton(tr("Inativos"), this))
    , m_lstTitFrases(new QListWidget(this))
    , m_turnos(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmCadFrase"));
    setWindowTitle(tr("Frases Personalizadas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/justificativa_add.gif")));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(580, 420);

    m_lndFiltro->setObjectName(QStringLiteral("lndFiltro"));
    m_rdbAtivos->setObjectName(QStringLiteral("rdbAtivos"));
    m_rdbInativos->setObjectName(QStringLiteral("rdbInativos"));
    m_rdbAtivos->setChecked(true);
    m_lstTitFrases->setObjectName(QStringLiteral("lstTitFrases"));
    m_lstTitFrases->setSortingEnabled(true);
    m_lstTitFrases->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row and reuse the size, which counts with many thousands of
    // phrases.
    m_lstTitFrases->setUniformItemSizes(true);

    auto *geral = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    auto *cabecalho = new QLabel(
        QStringLiteral("<b>%1</b>").arg(tr("Lista de títulos das frases personalizadas")), this);
    cabecalho->setObjectName(QStringLiteral("label"));
    esquerda->addWidget(cabecalho);
    auto *linhaFiltro = new QHBoxLayout;
    auto *rotuloFiltro = new QLabel(tr("Filtro"), this);
    rotuloFiltro->setObjectName(QStringLiteral("label_2"));
    linhaFiltro->addWidget(rotuloFiltro);
    linhaFiltro->addWidget(m_lndFiltro);
    linhaFiltro->addWidget(m_rdbAtivos);
    linhaFiltro->addWidget(m_rdbInativos);
    esquerda->addLayout(linhaFiltro);
    esquerda->addWidget(m_lstTitFrases);
    geral->addLayout(esquerda, 1);

    auto *direita = new QVBoxLayout;
    QPushButton *adicionar
        = novoBotaoCadastro(this, "btnAdicionar", tr("   Adicionar  "), "adicionar.png");
    QPushButton *editar
        = novoBotaoCadastro(this, "btnEditar", tr("      Editar      "), "editar.png");
    QPushButton *excluir
        = novoBotaoCadastro(this, "btnExcluir", tr("      Excluir     "), "excluir.png");
    QPushButton *fechar
        = novoBotaoCadastro(this, "btnFechar", tr("      Fechar     "), "fechar.png");
    for (QPushButton *b : {adicionar, editar, excluir, fechar})
        direita->addWidget(b);
    direita->addStretch();
    geral->addLayout(direita);

    // These links are made by hand. Calling QMetaObject::connectSlotsByName() as well would run
    // slots such as on_lndFiltro_textChanged twice, since the object names fit the pattern.
    connect(adicionar, &QPushButton::clicked, this, &frmCadFrase::on_btnAdicionar_clicked);
    connect(editar, &QPushButton::clicked, this, &frmCadFrase::on_btnEditar_clicked);
    connect(excluir, &QPushButton::clicked, this, &frmCadFrase::on_btnExcluir_clicked);
    connect(fechar, &QPushButton::clicked, this, &frmCadFrase::on_btnFechar_clicked);
    connect(m_lndFiltro, &QLineEdit::textChanged, this, &frmCadFrase::on_lndFiltro_textChanged);
    // The clicked signal is not sent by setChecked(), so the reset in mostra_janela causes no
    // extra request.
    connect(m_rdbAtivos, &QRadioButton::clicked, this, &frmCadFrase::on_rdbAtivos_clicked);
    connect(m_rdbInativos, &QRadioButton::clicked, this, &frmCadFrase::on_rdbInativos_clicked);
    if (m_conf) {
        connect(m_conf, &cliConf::getFraseOk, this, &frmCadFrase::getFraseOk);
        connect(this, &frmCadFrase::carregaFrases, m_conf, &cliConf::carregaFrases);
    }
}

QString frmCadFrase::statusEscolhido() const
{
    return m_rdbInativos->isChecked() ? INATIVO : ATIVO;
}

void frmCadFrase::recarregar()
{
    // The requester sent here is what getFraseOk compares to recognise its own answer.
    emit carregaFrases(this, statusEscolhido());
}

// Asked of the answer, not of the list, which may still be laid in.
bool frmCadFrase::tituloListado(const QString &titulo) const
{
    // The match is exact and case-sensitive: "Parada" and "parada" are two titles.
    return std::any_of(m_frases.cbegin(), m_frases.cend(),
                       [&titulo](const stFrase &f) { return f.titulo == titulo; });
}

bool frmCadFrase::mostra_janela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // A missing cliConf is refused just like a missing permission.
    if (!m_conf || !(m_conf->getPermVisualizacao() & PermVisualizacao::JanCadRotogramaFalado)) {
        QMessageBox::critical(this, tr("Restrição de acesso"), tr("Permissão negada!"));
        return false;
    }
    // The buttons are set before the reload, which reads the status from them.
    m_rdbAtivos->setChecked(true);
    m_rdbInativos->setChecked(false);
    m_lndFiltro->clear();
    recarregar();
    show();
    return true;
}

void frmCadFrase::getFraseOk(uint16_t ticket, QList<stFrase> frases)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Answers to other requesters arrive through the same signal and must not replace this list.
    if (!m_conf || m_conf->getComando(ticket).solicitante != this)
        return;
    // A list still being laid in keeps the place taken before it, unless the operator has
    // chosen an entry since.
    const LugarLista lugar(m_lstTitFrases);
    if (!m_turnos->emAndamento() || lugar.temAtual() || !m_lugar)
        m_lugar = lugar;
    // The turns still pending index into m_frases with the old count, so they have to stop before
    // it is cleared and refilled below.
    m_turnos->cancelar();
    linhaLista::esvaziar(m_lstTitFrases, *m_turnos);
    m_predefinidos.clear();
    m_frases.clear();
    for (const stFrase &f : qAsConst(frases)) {
        if (f.status == PREDEFINIDO)
            m_predefinidos.append(f.titulo);
        else
            m_frases.append(f);
    }
    // In the order the list's sorted insertion gave (equal titles last come first), with the
    // list unsorted meanwhile (each sorted insertion moved the items after it: 1.1 s for 50,000
    // phrases), and laid in over turns of the event loop (in one go, 578 ms).
    const int quantidade = m_frases.size();
    // What the filling steps hand on: the titles gathered first, then their sorted positions.
    struct Ordem
    {
        ListaOrdemLocal titulos;
        QVector<int> indices;
    };
    // Shared ownership, because the steps run after this method has returned and each one that
    // captures it keeps it alive.
    auto ordem = std::make_shared<Ordem>();
    ordem->titulos.reservar(quantidade);
    m_lstTitFrases->setSortingEnabled(false);
    m_turnos->iniciar(
        {CargaEmTurnos::porItens(quantidade,
                                 [this, ordem, quantidade](int i) {
                                     // Titles go in from last to first: with 3 phrases, positions
                                     // 0, 1 and 2 hold those of m_frases 2, 1 and 0.
                                     ordem->titulos.adicionar(
                                         m_frases.at(quantidade - 1 - i).titulo);
                                 }),
         CargaEmTurnos::deUmaVez([ordem] { ordem->indices = ordem->titulos.indicesOrdenados(); }),
         CargaEmTurnos::porItens(quantidade,
                                 [this, ordem, quantidade](int i) {
                                     // Undoes that reversal: with 3 phrases, a sorted index of 2
                                     // leads to m_frases 0, and an index of 0 to m_frases 2.
                                     const stFrase &f
                                         = m_frases.at(quantidade - 1 - ordem->indices.at(i));
                                     auto *item = new QListWidgetItem(f.titulo);
                                     // Rows follow the sorted order and not that of m_frases, so
                                     // editing and deleting find the phrase by this id.
                                     item->setData(Qt::UserRole, f.id);
                                     m_lstTitFrases->addItem(item);
                                     // The filter typed meanwhile hides it as it comes.
                                     if (oculto(f.titulo, m_lndFiltro->text()))
                                         item->setHidden(true);
                                 }),
         CargaEmTurnos::deUmaVez([this] {
             // Turning sorting on sorts the rows, so it comes before the place is restored.
             // Emptying m_lugar afterwards marks that no place is waiting.
             m_lstTitFrases->setSortingEnabled(true);
             m_lugar->restaurar(m_lstTitFrases, nullptr);
             m_lugar.reset();
         })});
    show();
}

bool frmCadFrase::oculto(const QString &titulo, const QString &filtro)
{
    // A title stays when it starts or ends with the filter, in either case of letters. "Parada
    // longa" stays for "par" and for "GA" but is hidden for "ada l"; an empty filter hides
    // nothing.
    return !titulo.startsWith(filtro, Qt::CaseInsensitive)
           && !titulo.endsWith(filtro, Qt::CaseInsensitive);
}

void frmCadFrase::on_lndFiltro_textChanged(QString texto)
{
    // Covers the rows already in the list; those still to come are tested as getFraseOk adds them.
    for (int i = 0; i < m_lstTitFrases->count(); ++i) {
        QListWidgetItem *item = m_lstTitFrases->item(i);
        item->setHidden(oculto(item->text(), texto));
    }
}

void frmCadFrase::on_rdbAtivos_clicked()
{
    emit carregaFrases(this, ATIVO);
}

void frmCadFrase::on_rdbInativos_clicked()
{
    emit carregaFrases(this, INATIVO);
}

void frmCadFrase::on_btnAdicionar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    frmCadFrasePopUp editor(this, m_predefinidos);
    editor.setTitulo(QString());
    // Set before exec(), since the editor asks for it when the operator saves: it allows a new
    // title and turns on the test for duplicates.
    m_adicionando = true;
    if (editor.exec() != QDialog::Accepted)
        return;
    // A new phrase has no id yet, so 0 goes in its place.
    emit atualizaFrases(this, 0, editor.status(), editor.titulo(), editor.frase());
    recarregar();
    // Rows are tested against the filter as they come in, so an empty one leaves the whole
    // reloaded list visible.
    m_lndFiltro->clear();
}

void frmCadFrase::on_btnEditar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QList<QListWidgetItem *> selecionados = m_lstTitFrases->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, tr("Editar Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    m_adicionando = false;
    frmCadFrasePopUp editor(this, m_predefinidos);
    // Copied before the editor runs: an answer arriving during its loop empties the list, and the
    // selected item with it.
    const int32_t id = selecionados.first()->data(Qt::UserRole).toInt();
    for (const stFrase &f : qAsConst(m_frases)) {
        if (f.id != id || f.status == PREDEFINIDO)
            continue;
        editor.setTitulo(f.titulo);
        editor.setFrase(f.frase);
        // The editor compares the typed title with this one at saving, as an edit may not rename
        // the phrase.
        m_tituloGuardado = f.titulo;
        editor.setInativo(f.status == INATIVO);
        break;
    }
    if (editor.exec() != QDialog::Accepted)
        return;
    emit atualizaFrases(this, id, editor.status(), editor.titulo(), editor.frase());
    recarregar();
    m_lndFiltro->clear();
}

void frmCadFrase::on_btnExcluir_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QList<QListWidgetItem *> selecionados = m_lstTitFrases->selectedItems();
    if (selecionados.isEmpty()) {
        QMessageBox::information(this, tr("Excluir Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    const QListWidgetItem *item = selecionados.first();
    // Taken before the question, whose loop may reload the list.
    const int id = item->data(Qt::UserRole).toInt();
    const QString texto
        = tr("Deseja realmente excluir a frase, \"%1\"?").arg(trechoLegivel::de(item->text()));
    // The result is the index of the button: 0 is "Sim", which is also the default, and any other
    // result keeps the phrase. The final -1 ties no button to Escape.
    if (QMessageBox::question(this, tr("Excluir Frase"), texto, tr("&Sim"), tr("&Não"), QString(),
                              0, -1)
        != 0)
        return;
    emit apagaFrases(this, id);
    recarregar();
}

void frmCadFrase::on_btnFechar_clicked()
{
    close();
}

#include "moc_frmcadfrase.cpp"
