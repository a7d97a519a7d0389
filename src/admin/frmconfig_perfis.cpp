// The settings dialog's IP access profiles: the profiles, their allowed addresses and the
// logins bound to each.
#include "admin/frameiprestricao.h"
#include "admin/frmconfig.h"
#include "admin/qdtable.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

// Looks the ticket up in the commands conf keeps and accepts the reply when this dialog made the
// request. The three reply slots of the profiles call it first, so an answer to another window's
// request leaves the combo, addresses and logins alone.
bool frmConfig::respostaMinha(int16_t ticket) const
{
    return conf->getComando(uint16_t(ticket)).solicitante == this;
}

// --- states of the section

void frmConfig::definirBotoes(AcaoBotao a, AcaoBotao b)
{
    const auto legenda = [](AcaoBotao acao) {
        switch (acao) {
        case AcaoBotao::Novo:
            return tr("Novo");
        case AcaoBotao::Salvar:
            return tr("Salvar");
        case AcaoBotao::Excluir:
            return tr("Excluir");
        case AcaoBotao::Editar:
            return tr("Editar");
        case AcaoBotao::Cancelar:
            return tr("Cancelar");
        case AcaoBotao::Nenhuma:
            break;
        }
        return QString();
    };
    acaoA = a;
    pushButtonA->setText(legenda(a));
    // With Nenhuma for b, button B keeps its former action and caption. Mode 0 depends on this and
    // hides the button; the modes that show it again set both first.
    if (b != AcaoBotao::Nenhuma) {
        acaoB = b;
        pushButtonB->setText(legenda(b));
    }
}

void frmConfig::mostrarEdicao(bool mostrar)
{
    labelNomePerfil->setVisible(mostrar);
    lineEditNomePerfil->setVisible(mostrar);
    scrollArea->setVisible(mostrar);
}

void frmConfig::mostrarLogins(bool mostrar)
{
    lblLogin->setVisible(mostrar);
    frameVincular->setVisible(mostrar);
    tblLogins->setVisible(mostrar);
}

void frmConfig::setModoPerfil(int modo)
{
    // The mode being left is kept because modes 3 (after saving) and 5 (after cancelling) are only
    // passed through: they choose where to go from it. The modes that stay are 0 for no profile
    // chosen, 1 for a new one, 2 for editing and 4 for a chosen one.
    modoPerfilAnterior = modoPerfil;
    modoPerfil = modo;
    switch (modo) {
    case 0:
        emit getPerfilRestricao(this);
        perfilEscolhido = 0;
        definirBotoes(AcaoBotao::Novo, AcaoBotao::Nenhuma);
        pushButtonB->hide();
        // Clearing the table drops its header labels along with the cells, so they are set again
        // below.
        tblLogins->clear();
        tblLogins->setRowCount(0);
        definirCabecalhoLogins();
        // Setting the index from code does not raise activated, so on_cbPerfil_activated does not
        // run and start mode 0 again.
        cbPerfil->setCurrentIndex(0);
        cbPerfil->setEnabled(true);
        mostrarLogins(false);
        mostrarEdicao(false);
        lineEditNomePerfil->clear();
        widgetSpacer->show();
        ips_permitidos->hide();
        break;
    // Editing only adds the name to what mode 1 sets up, then falls through. The combo's data are
    // the ids as text, so id 7 is searched as "7"; a result of -1 (not listed) or 0 (the prompt
    // entry) falls back to the current text.
    case 2: {
        // The chosen profile's name, also when a profile list has reset the combo since.
        const int item = cbPerfil->findData(QString::number(perfilEscolhido));
        lineEditNomePerfil->setText(item > 0 ? cbPerfil->itemText(item) : cbPerfil->currentText());
    }
        Q_FALLTHROUGH();
    case 1:
        definirBotoes(AcaoBotao::Salvar, AcaoBotao::Cancelar);
        mostrarEdicao(true);
        ips_permitidos->show();
        pushButtonB->show();
        // The combo is locked while a profile is edited, so the operator cannot change
        // perfilEscolhido before saving.
        cbPerfil->setEnabled(false);
        mostrarLogins(false);
        widgetSpacer->show();
        break;
    case 3:
    case 5:
        lineEditNomePerfil->clear();
        cbPerfil->setEnabled(true);
        mostrarEdicao(false);
        widgetSpacer->show();
        // Saving an edit goes 4, 2, 3 and back to 4, with the profile still chosen; cancelling a
        // new one goes 0, 1, 5 and back to 0, which asks for the profile list again.
        if (modoPerfilAnterior == 2)
            setModoPerfil(4);
        else if (modoPerfilAnterior == 1)
            setModoPerfil(0);
        break;
    case 4:
        definirBotoes(AcaoBotao::Excluir, AcaoBotao::Editar);
        pushButtonB->show();
        ips_permitidos->hide();
        mostrarEdicao(false);
        mostrarLogins(true);
        widgetSpacer->hide();
        break;
    default:
        break;
    }
}

// --- profile list, addresses and logins

void frmConfig::getPerfilRestricaoOk(int16_t ticket, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!respostaMinha(ticket))
        return;
    // The prompt takes index 0, so the first profile is at index 1. Column 0 of a row is the id,
    // kept as item data, and column 1 the name shown.
    cbPerfil->clear();
    cbPerfil->addItem(tr("Selecione..."));
    for (const QStringList &linha : qAsConst(linhas))
        cbPerfil->addItem(linha.value(1), linha.value(0));
}

void frmConfig::on_cbPerfil_activated(int indice)
{
    if (indice == 0) {
        setModoPerfil(0);
        return;
    }
    // The id must be stored before the logins arrive, because carregarLoginsRestricao compares
    // each login's profile with it.
    perfilEscolhido = cbPerfil->itemData(indice).toUInt();
    emit getIpsRestricao(this, perfilEscolhido);
    emit getLoginsRestricao(this, perfilEscolhido);
    setModoPerfil(4);
}

FrameIpRestricao *frmConfig::adicionarIpRestricao()
{
    // The new row goes to the end whichever row's button asked for it, and is returned so that a
    // caller can fill in its address.
    auto *linha = new FrameIpRestricao(scrollAreaIP);
    layoutIps->addWidget(linha);
    connect(linha->btnAdd, &QPushButton::clicked, this, &frmConfig::adicionarIpRestricao);
    connect(linha, &FrameIpRestricao::removerIpRestricao, this, &frmConfig::removerIpRestricao);
    return linha;
}

void frmConfig::removerIpRestricao(QWidget *linha)
{
    // The last row stays, since the rows carry the button that adds others. A row already taken
    // out of the layout has index -1 and is ignored.
    if (layoutIps->count() <= 1 || layoutIps->indexOf(linha) < 0)
        return;
    // Out of the layout, the row no longer counts when addresses are validated or listed, even
    // though the object lives a little longer.
    layoutIps->removeWidget(linha);
    linha->hide();
    // Called from the row's own button: it goes once that click is over.
    linha->deleteLater();
}

void frmConfig::limparIpsRestricao()
{
    while (layoutIps->count() > 0) {
        QLayoutItem *item = layoutIps->takeAt(layoutIps->count() - 1);
        // takeAt hands over the layout item, and deleting that item does not delete its widget, so
        // both are deleted here.
        delete item->widget();
        delete item;
    }
}

QList<QString> frmConfig::listarIpsRestricao() const
{
    QList<QString> enderecos;
    for (int i = 0; i < layoutIps->count(); ++i) {
        const auto *linha = qobject_cast<FrameIpRestricao *>(layoutIps->itemAt(i)->widget());
        if (linha && !linha->lineEditIp->text().isEmpty())
            enderecos.append(linha->lineEditIp->text());
    }
    return enderecos;
}

void frmConfig::getIpsRestricaoOk(int16_t ticket, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!respostaMinha(ticket))
        return;
    // The reply replaces the rows on screen. An empty reply leaves none, and validarIpsRestricao
    // then adds a blank one when it is called.
    limparIpsRestricao();
    for (const QStringList &linha : qAsConst(linhas))
        adicionarIpRestricao()->lineEditIp->setText(linha.value(1));
}

void frmConfig::definirCabecalhoLogins()
{
    tblLogins->setHorizontalHeaderLabels({tr("logoid"), tr("Login"), tr("Nome"), tr("peroid")});
}

void frmConfig::getLoginsRestricaoOk(int16_t ticket, QList<QStringList> linhas)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!respostaMinha(ticket))
        return;
    carregarLoginsRestricao(linhas);
}

void frmConfig::carregarLoginsRestricao(const QList<QStringList> &linhas)
{
    tblLogins->clear();
    tblLogins->clearSelection();
    tblLogins->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList &linha = linhas.at(i);
        for (int coluna = 0; coluna < NUM_COLUNAS_LOGIN; ++coluna)
            tblLogins->setItem(i, coluna, new QTableWidgetItem(linha.value(coluna)));
        // Marked are the logins of the chosen profile; a login bound to another profile is
        // not, or binding would move it here.
        bool ok = false;
        // With profile 7 chosen, a login whose peroid is "7" is selected, while "3", "0" and an
        // empty text are not.
        const uint32_t perfil = linha.value(ColPeroid).toUInt(&ok);
        if (ok && perfil != 0 && perfil == perfilEscolhido)
            tblLogins->selectRow(i);
    }
    definirCabecalhoLogins();
}

QList<uint32_t> frmConfig::listarLoginsSelecionados() const
{
    QList<int> linhas;
    for (const QModelIndex &indice : tblLogins->selectionModel()->selectedRows(ColLogin))
        linhas.append(indice.row());
    // The selection model does not promise table order, so rows picked as 5 then 2 are sorted and
    // their ids go out as 2, 5.
    std::sort(linhas.begin(), linhas.end());
    QList<uint32_t> ids;
    for (const int linha : qAsConst(linhas))
        ids.append(tblLogins->item(linha, ColLogoid)->text().toUInt());
    return ids;
}

// --- buttons

void frmConfig::novoPerfil()
{
    // Acts on whatever button A currently stands for, not just a new profile. A new one starts
    // with a single blank address row.
    switch (acaoA) {
    case AcaoBotao::Novo:
        limparIpsRestricao();
        adicionarIpRestricao();
        setModoPerfil(1);
        break;
    case AcaoBotao::Salvar:
        salvarPerfil();
        break;
    case AcaoBotao::Excluir:
        excluirPerfil();
        break;
    default:
        break;
    }
}

void frmConfig::excluirPerfil()
{
    QMessageBox caixa(QMessageBox::Question, windowTitle(),
                      tr("Tem certeza que deseja excluir este Perfil? \nTodos os possíveis "
                         "logins vinculados serão removidos deste Perfil."),
                      QMessageBox::NoButton, this);
    QPushButton *nao = caixa.addButton(tr("&Não"), QMessageBox::NoRole);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
    caixa.setDefaultButton(nao);
    caixa.exec();
    // Only an explicit yes deletes; closing the box counts as no, and no is also the default
    // button.
    if (caixa.clickedButton() != sim)
        return;
    // The removal is emitted before the mode changes, because mode 0 sets perfilEscolhido to 0 and
    // asks for a new list.
    emit removePerfilRestricao(this, perfilEscolhido);
    setModoPerfil(0);
}

void frmConfig::editarPerfil()
{
    if (acaoB == AcaoBotao::Editar)
        setModoPerfil(2);
    else if (acaoB == AcaoBotao::Cancelar)
        setModoPerfil(5);
}

void frmConfig::erroPerfil(const QString &texto, QWidget *foco)
{
    QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
    if (foco)
        foco->setFocus();
}

bool frmConfig::validarIpsRestricao()
{
    // With no rows there is nothing to focus, so a blank one is added after the message for the
    // operator to fill in.
    if (layoutIps->count() == 0) {
        erroPerfil(tr("Necessário Preencher Campos Obrigatórios."), nullptr);
        adicionarIpRestricao();
        return false;
    }
    for (int i = 0; i < layoutIps->count(); ++i) {
        auto *linha = qobject_cast<FrameIpRestricao *>(layoutIps->itemAt(i)->widget());
        if (!linha)
            continue;
        // Checking stops at the first bad row and puts the focus there. Empty is tested before
        // isValido so that it gets its own message.
        if (linha->lineEditIp->text().isEmpty()) {
            erroPerfil(tr("Necessário Preencher Campos Obrigatórios."), linha->lineEditIp);
            return false;
        }
        if (!linha->isValido()) {
            erroPerfil(tr("IP inválido."), linha->lineEditIp);
            return false;
        }
    }
    return true;
}

void frmConfig::salvarPerfil()
{
    const QString nome = lineEditNomePerfil->text();
    // Only a new profile is checked for a repeated name, since an edited one would find its own
    // entry. Case is ignored, so "Base" clashes with "BASE", and the prompt at index 0 is compared
    // too.
    if (modoPerfil == 1) {
        for (int i = 0; i < cbPerfil->count(); ++i) {
            if (cbPerfil->itemText(i).toUpper() == nome.toUpper()) {
                erroPerfil(tr("Já existe um perfil com o mesmo nome."), lineEditNomePerfil);
                return;
            }
        }
    }
    if (nome.trimmed().isEmpty()) {
        erroPerfil(tr("Necessário Preencher Campos Obrigatórios."), lineEditNomePerfil);
        return;
    }
    if (!validarIpsRestricao())
        return;
    // A new profile is sent with id 0 whatever the combo shows; an edited one with the id
    // chosen, also when a profile list has refilled the combo meanwhile.
    const uint32_t id = modoPerfil == 1 ? 0 : perfilEscolhido;
    // An edit renames its own entry, because returning to mode 4 does not ask for the list again.
    // A new profile borrows entry 0 until the list requested by mode 0 refills the combo.
    const int item = modoPerfil == 1 ? 0 : cbPerfil->findData(QString::number(id));
    if (item >= 0)
        cbPerfil->setItemText(item, nome);
    emit insertUpdatePerfilRestracaoIP(this, id, nome, listarIpsRestricao());
    // Comes after the emit, so that for a new profile the list request follows the save.
    setModoPerfil(3);
}

void frmConfig::on_btnVincular_clicked()
{
    if (!validarIpsRestricao())
        return;
    // Sends the whole current selection, including the logins marked when the profile was loaded,
    // and not just the changes.
    emit setLoginsRestricao(this, perfilEscolhido, listarLoginsSelecionados());
}
