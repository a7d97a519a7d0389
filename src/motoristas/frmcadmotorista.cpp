/*
 * Runs the driver register dialog. Requests go out as signals that carry this window, and the
 * answers come back to slots that first check by ticket that this window asked. Opening asks for
 * the list, and the answer to it lays the rows in over turns of the event loop and brings the
 * dialog up. Editing and duplicating share one path: ask for the details, build a record from the
 * answer, run the editor on it, send the result and ask for the list again. The flag duplicando
 * carries the difference between the two from the button to the answer.
 */
#include "motoristas/frmcadmotorista.h"

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/ordemlocal.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/stmotorista.h"
#include "comum/trecholegivel.h"
#include "motoristas/fotomotorista.h"
#include "motoristas/frmmotorista.h"
#include "sessao/cliconf.h"
#include "widgets/janelaguardada.h"
#include "widgets/linhalista.h"
#include "widgets/lugarlista.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVector>

#include <memory>

namespace {

// The details answer brings mototp_mot and mototp_chave as text, while the save signal takes each
// as one byte. An empty text gives 0, and so does a first character outside Latin-1.
uint8_t primeiraLetra(const QString &texto)
{
    return texto.isEmpty() ? 0 : uint8_t(texto.at(0).toLatin1());
}

// A row too short to have field 3, or one with no number there, counts as not generic: value()
// gives an empty string and toInt() turns it into 0.
bool generico(const QStringList &linha)
{
    return linha.value(3).toInt() != 0;
}

// The filter matches at the start or the end of the text, not in the middle: "ab" keeps "Abc" and
// "cab" but hides "cabc". An empty filter hides nothing.
bool oculto(const QString &texto, const QString &filtro)
{
    return !texto.startsWith(filtro, Qt::CaseInsensitive)
           && !texto.endsWith(filtro, Qt::CaseInsensitive);
}

} // namespace

frmCadMotorista::frmCadMotorista(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
    , m_carga(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    // Every row one line high: a list at its largest is laid out without measuring each.
    lstwMotoristas->setUniformItemSizes(true);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    ledFiltroNome->clear();
}

frmCadMotorista::~frmCadMotorista() = default;

// Compares the requester recorded for the ticket with this window. The slots that also need the
// command's number or parameters fetch the whole record themselves.
bool frmCadMotorista::doMeuPedido(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

// The window shows itself when the list arrives.
void frmCadMotorista::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Tested before any request goes out: without this bit no list is asked for, and as the list's
    // answer is what opens the dialog, it stays closed.
    if (!(conf->getPermVisualizacao() & PermVisualizacao::JanCadMotorista)) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"),
                              QMessageBox::Ok);
        return;
    }
    if (conf->isLoginGerenciadora()) {
        btnDuplicar->setVisible(true);
        btnDuplicar->setToolTip(QStringLiteral(
            "Cadastra um motorista com base nos dados do motorista selecionado.\n Necessário "
            "vincular a um cliente diferente do motorista de origem!"));
    }
    // Cancelled before the list is emptied, or a load still under way could go on adding its old
    // rows to the emptied list.
    m_carga->cancelar();
    linhaLista::esvaziar(lstwMotoristas, *m_carga);
    // Set before the list is asked for, because getListaMotoristasOk reads these buttons to choose
    // the rows. The window thus opens on the active drivers.
    rbAtivo->setChecked(true);
    rbInativo->setChecked(false);
    emit getFiliais(this);
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
    // A duplicate still marked from an earlier use does not carry over into the reopened window.
    duplicando = false;
}

void frmCadMotorista::getListaMotoristasOk(QList<QStringList> linhas, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!doMeuPedido(ticket))
        return;
    // A list still being laid in keeps the place taken before it, unless the operator has
    // chosen an entry since.
    const LugarLista lugar(lstwMotoristas);
    // Runs before the list is emptied below, which would lose the current entry. When a second
    // answer arrives with the rows half in and none chosen, the list has no place worth keeping,
    // so the older m_lugar stays.
    if (!m_carga->emAndamento() || lugar.temAtual() || !m_lugar)
        m_lugar = lugar;
    m_carga->cancelar();
    linhaLista::esvaziar(lstwMotoristas, *m_carga);
    // In the list's sort order (Qt's, the locale's, equal names as they came), found before a
    // row goes in: the list's own sort collated both names of every pair it compared, 0.5 s for
    // 50,000 drivers. Laid in over turns of the event loop (in one go, 229-296 ms), the rows
    // before let go over them too.
    struct Carga
    {
        // The rows stay here as the server sent them; mostradas and indices only point at them,
        // directly or through one another.
        QList<QStringList> linhas;
        QVector<int> mostradas;
        QStringList nomes;
        ListaOrdemLocal ordem;
        // Positions in nomes and mostradas, in sorted order. If rows 0, 2 and 3 pass the state
        // filter with the names C, A and B, mostradas is {0, 2, 3} and indices is {1, 2, 0}: the
        // first entry laid in is nomes[1], "A", from linhas[2].
        QVector<int> indices;
    };
    // Shared by the lambdas below, because the steps run after this method has returned and its
    // locals are gone.
    auto carga = std::make_shared<Carga>();
    carga->linhas = std::move(linhas);
    const int quantidade = carga->linhas.size();
    carga->ordem.reservar(quantidade);
    // Read once for the whole load, so that a click on a radio button while the rows come in
    // cannot mix active and inactive drivers in one list.
    const bool soInativos = rbInativo->isChecked();
    const bool soAtivos = rbAtivo->isChecked();
    const QString dicaGenerico = tr("Motorista Genérico");
    m_carga->iniciar(
        {CargaEmTurnos::porItens(quantidade,
                                 [carga, soInativos, soAtivos](int i) {
                                     const QStringList &linha = carga->linhas.at(i);
                                     const bool inativo = !linha.value(2).isEmpty();
                                     // A filled field 2 marks an inactive driver. With rbInativo
                                     // checked the active rows are dropped, with rbAtivo checked
                                     // the inactive ones, and with neither checked no row is.
                                     if (soInativos ? !inativo : (soAtivos && inativo))
                                         return;
                                     const QString nome = linha.value(1).simplified();
                                     // mostradas, nomes and ordem grow together, one entry a row
                                     // shown, so that one index fits all three. Adding to one of
                                     // them alone would pair names with the wrong drivers.
                                     carga->mostradas.append(i);
                                     carga->nomes.append(
                                         generico(linha) ? QStringLiteral("*") + nome : nome);
                                     carga->ordem.adicionar(carga->nomes.last());
                                 }),
         CargaEmTurnos::deUmaVez([carga] { carga->indices = carga->ordem.indicesOrdenados(); }),
         CargaEmTurnos::porItens([carga] { return carga->indices.size(); },
                                 [this, carga, dicaGenerico](int n) {
                                     // This step's count is given as a function and not as a
                                     // number, because indices is still empty when the load is set
                                     // up and is filled by the sorting step before.
                                     const int i = carga->indices.at(n);
                                     const QStringList &linha
                                         = carga->linhas.at(carga->mostradas.at(i));
                                     QListWidgetItem *item
                                         = linhaLista::nova(carga->nomes.at(i), linha.value(0));
                                     if (generico(linha))
                                         item->setToolTip(dicaGenerico);
                                     lstwMotoristas->addItem(item);
                                     // The filter typed meanwhile hides it as it comes.
                                     if (oculto(item->text(), ledFiltroNome->text()))
                                         item->setHidden(true);
                                 }),
         CargaEmTurnos::deUmaVez([this] {
             // An entry the operator chose while the rows came in outweighs the old place. The
             // rows were filtered as they came: a pass over all of them again cost the turn
             // 20 ms.
             const LugarLista escolhido(lstwMotoristas);
             (escolhido.temAtual() ? escolhido : *m_lugar).restaurar(lstwMotoristas, nullptr);
             // The kept place is spent once the rows are in; the next answer takes a new one.
             m_lugar.reset();
         })});
    // The base class's show, since this class's own would ask for the list again and its answer
    // would lead back here without end.
    QDialog::show();
    emit getMotoristas(this);
}

// Asks for the list a second time: editar already did so right after sending, but only now has the
// server confirmed the save.
void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (doMeuPedido(ticket))
        emit getListaMotoristas(this);
}

void frmCadMotorista::getDetalheMotoristaOk(
    uint16_t ticket, QString motonome, QString mototp_mot, QString motodt_contratacao,
    QString mototp_chave, QString motochave, QString mototp_cnh, QString motodt_cnhvenc,
    QString motofone, QString motocel, uint32_t motofilioid, uint32_t motomogroid,
    uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha, QPixmap motofoto,
    bool motoGenerico, uint32_t motopaisid, QString dt_invalidacao)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The full record of the request is needed: its number tells this answer from those to the
    // window's other requests, and its parameter holds the driver's id, which the answer does not
    // bring.
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::GetDetalheMotorista)
        return;
    // Taken before editar clears the member, so that the record and the editor agree on whether
    // this is a copy.
    const bool duplicar = duplicando;
    // Kept for mostrarSenhaMotorista, which shows them without asking the server for the details
    // again.
    nomeExibido = motonome;
    senhaExibida = motosenha;

    stMotorista motorista;
    // A copy goes out with id 0 instead of the source driver's, so that saving it does not name
    // the source's record.
    motorista.motooid = duplicar ? 0 : pedido.parametros.toUInt();
    motorista.motonome = motonome;
    motorista.mototp_mot = primeiraLetra(mototp_mot);
    motorista.motodt_contratacao = motodt_contratacao;
    motorista.mototp_chave = primeiraLetra(mototp_chave);
    motorista.motochave = motochave;
    motorista.mototp_cnh = mototp_cnh;
    motorista.motodt_cnhvenc = motodt_cnhvenc;
    motorista.motofone = motofone;
    motorista.motocel = motocel;
    motorista.motofilioid = duplicar ? 0 : motofilioid;
    motorista.motomogroid = motomogroid;
    motorista.motochaveirooid = motochaveirooid;
    motorista.motologin = motologin;
    motorista.motosenha = motosenha;
    motorista.motofoto = motofoto;
    motorista.motoGenerico = motoGenerico ? 1 : 0;
    motorista.motopaisid = motopaisid;
    motorista.dt_invalidacao = dt_invalidacao;
    editar(motorista, duplicar);
}

// Runs the editor on the record and sends what it saved. The editor runs in a nested loop,
// so the window may hear other answers meanwhile; the record belongs to the caller.
void frmCadMotorista::editar(stMotorista &motorista, bool duplicar)
{
    const JanelaGuardada<frmMotorista> editor(new frmMotorista(this, conf, &motorista, duplicar));
    // The editor has its copy of the choice by now, so the mark is dropped and the next details
    // answer opens a plain edit unless a duplicate is asked for again.
    duplicando = false;
    connect(editor.get(), &frmMotorista::exibirSenha, this,
            &frmCadMotorista::exibirSenhaMotoristaEditado);
    const int resultado = editor->exec();
    // The editor can be destroyed while its loop runs. As a child of this window it may have gone
    // together with it, so no member is touched on this way out.
    if (!editor)
        return;
    // enviar gives false when the photo cannot be made small enough. Nothing was sent then, so the
    // list has no reason to change.
    if (resultado == QDialog::Accepted && enviar(motorista))
        emit getListaMotoristas(this);
}

bool frmCadMotorista::enviar(const stMotorista &m)
{
    QByteArray foto;
    // A null photo counts as success and leaves foto empty, so a driver without a photo is sent
    // with size 0 and no bytes.
    if (!fotoMotorista::codificar(m.motofoto, foto)) {
        QMessageBox::critical(nullptr, tr("Tamanho da foto"),
                              tr("A foto não coube no cadastro nem com qualidade menor. Escolha "
                                 "uma foto menor e salve de novo."),
                              QMessageBox::Ok);
        return false;
    }
    // The order must follow the signal's declaration exactly: its parameters have no names there
    // and many neighbours share a type, so two swapped fields would still compile.
    emit inserirAtualizarMotorista(
        this, m.motooid, m.motonome, m.mototp_mot, m.motodt_contratacao, m.mototp_chave,
        m.motochave, m.mototp_cnh, m.motodt_cnhvenc, m.motofone, m.motocel, m.motofilioid,
        m.motomogroid, m.motochaveirooid, m.motologin, m.motosenha, uint32_t(foto.size()), foto,
        m.motoGenerico, m.motopaisid, m.inativacao);
    return true;
}

void frmCadMotorista::exibirSenhaMotoristaEditado(uint32_t motooid)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // The editor of a copy works on id 0, which is no stored driver to ask a password for.
    if (motooid > 0)
        emit exibirSenhaMotorista(this, motooid);
}

void frmCadMotorista::comandoAceito(uint16_t comando, uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // Acceptances of other commands leave here, before the ticket is looked up.
    if (comando != Comando::ExcluirCadastroMotorista)
        return;
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this || pedido.nrComando != Comando::ExcluirCadastroMotorista)
        return;
    // The id comes from the accepted request itself and not from motoristaEscolhido, which may
    // have moved on to another driver since the delete was sent.
    conf->apagaMotorista(pedido.parametros.toUInt());
}

// --- choosing and the buttons

bool frmCadMotorista::escolherMotorista(const QString &texto)
{
    // The operator's choice is of the whole list.
    m_carga->concluir();
    if (lstwMotoristas->selectedItems().isEmpty()) {
        QMessageBox::critical(nullptr, tr("Motorista não selecionado"), texto, QMessageBox::Ok);
        return false;
    }
    return true;
}

uint32_t frmCadMotorista::idAtual() const
{
    // The current entry's id is in its user role; 0 stands for no current entry.
    const QListWidgetItem *item = lstwMotoristas->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void frmCadMotorista::on_btnAdicionar_clicked()
{
    // Nothing is asked of the server first: the editor starts at once on a default record.
    stMotorista motorista;
    editar(motorista, false);
}

void frmCadMotorista::on_btnEditar_clicked()
{
    if (!escolherMotorista(tr("Motorista deve ser informado para edição!")))
        return;
    motoristaEscolhido = idAtual();
    emit getDetalheMotorista(this, motoristaEscolhido);
}

void frmCadMotorista::on_btnDuplicar_clicked()
{
    if (!escolherMotorista(tr("Motorista deve ser informado para duplicar!")))
        return;
    motoristaEscolhido = idAtual();
    emit getDetalheMotorista(this, motoristaEscolhido);
    // Read in getDetalheMotoristaOk when the details arrive, which is where a copy and an edit
    // part ways.
    duplicando = true;
}

// The driver leaves the local store when the server accepts the delete (comandoAceito), so
// that a refused delete leaves the store as the server keeps it.
void frmCadMotorista::on_btnExcluir_clicked()
{
    if (!escolherMotorista(tr("Motorista deve ser informado!")))
        return;
    QMessageBox pergunta(QMessageBox::Question, tr("Excluir motorista"),
                         tr("Tem certeza que deseja excluir este cadastro de motorista?"),
                         QMessageBox::NoButton, this);
    QPushButton *sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    // With no escape button named, Qt falls back on the single button of the No role, so Escape or
    // closing the box answers "Não".
    pergunta.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    pergunta.exec();
    // Tested against "Sim" and not against "Não", so that whatever else ends the question deletes
    // nothing.
    if (pergunta.clickedButton() != static_cast<QAbstractButton *>(sim))
        return;
    motoristaEscolhido = idAtual();
    emit excluirCadastroMotorista(this, motoristaEscolhido);
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_ledFiltroNome_textChanged(const QString &filtro)
{
    // Rows are hidden and not removed, so a shorter filter brings them back without another
    // request.
    for (int i = 0; i < lstwMotoristas->count(); ++i) {
        QListWidgetItem *item = lstwMotoristas->item(i);
        item->setHidden(oculto(item->text(), filtro));
    }
}

void frmCadMotorista::on_rbAtivo_clicked()
{
    rbInativo->setChecked(false);
    // The rows of the other state were dropped while the list was laid in and are not there to be
    // shown, so a change of state needs a new answer from the server.
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_rbInativo_clicked()
{
    rbAtivo->setChecked(false);
    emit getListaMotoristas(this);
}

void frmCadMotorista::mostrarSenhaMotorista()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // While no driver has been chosen, no details were asked for, and nomeExibido and senhaExibida
    // have nothing to show.
    if (motoristaEscolhido == 0)
        return;
    QMessageBox::about(this, tr("Mostrar Senha do motorista"),
                       tr("O motorista %1 possui a senha %2")
                           .arg(trechoLegivel::de(nomeExibido), QString::number(senhaExibida)));
}

#include "moc_frmcadmotorista.cpp"
