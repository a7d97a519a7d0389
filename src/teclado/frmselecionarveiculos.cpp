/*
 * Lets the operator pick the vehicles for an embark or a disembark. The fleet is read and laid in
 * by steps that m_carga runs over turns of the event loop, and m_veiculosOferecidos keeps the
 * vehicles that may be offered. Filters rebuild the left list from that store without reading the
 * fleet again, while selecting moves rows to the right list and their ids to
 * m_veiculosSelecionados. Slots that need the whole fleet finish the running load first, and a new
 * load cancels the old one. The commands themselves are left to whoever receives embarcar and
 * desembarcar.
 */
#include "teclado/frmselecionarveiculos.h"

#include "comum/cargaemturnos.h"
#include "comum/emconjunto.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "sessao/veiculosemturnos.h"
#include "widgets/linhalista.h"
#include "widgets/linhasordenadas.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>

#include <memory>

namespace {

// Classes of the equipment that can take a configuration of the accepted models.
const QSet<int> classesModelosAceitos
    = {100, 101, 134, 135, 140, 141, 142, 143, 144, 145, 172, 173};

// Accessory codes of the driver terminals on a serial port, by keyboard-type bit.
struct TecladoSerial
{
    uint16_t bit;
    uint8_t codigo;
};
// A bit of m_tiposTeclado asks for the accessory code beside it.
const TecladoSerial teclados[] = {{0x1, 0xEE}, {0x2, 0xEB}, {0x4, 0xE0}};

// The small picture of the settings action, inline in the embark confirmation.
QString iconeConfiguracao()
{
    // The picture is written as PNG into memory and embedded as base64, so the message text needs
    // no file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QIcon(QStringLiteral(":/main/imagens/configurar.png")).pixmap(13, 13).save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" alt=\"icone\"/>")
        .arg(QString::fromLatin1(png.toBase64()));
}

// An empty filter lets everything through; otherwise any part of the field may match, in either
// case.
bool contem(const QString &campo, const QString &filtro)
{
    return filtro.isEmpty() || campo.contains(filtro, Qt::CaseInsensitive);
}

// Used by the load and by the filter, so that a vehicle reads the same in both.
QString textoLinha(const stVeiculoLista &veiculo)
{
    return veiculo.placa + QLatin1String(" - ") + veiculo.modeloMarca + QLatin1String(" - ")
           + veiculo.grupo;
}

} // namespace

// Offers vehicles by equipment model and keyboard. m_modelosAceitos stays empty, which sends
// oferecido past its first rule.
frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget *parent, cliConf *conf,
                                             const QString &descricao, int modeloEquipamento,
                                             uint16_t tiposTeclado, uint32_t itemServico)
    : QDialog(parent)
    , m_conf(conf)
    , m_modeloEquipamento(modeloEquipamento)
    , m_tiposTeclado(tiposTeclado)
    , m_descricao(descricao)
    , m_itemServico(itemServico)
{
    iniciar();
}

// Offers vehicles by a list of accepted models. If the list is not empty, keyboard types and
// service item play no part in oferecido.
frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget *parent, cliConf *conf,
                                             const QString &descricao,
                                             const QList<int> &modelosAceitos,
                                             uint16_t tiposTeclado, uint32_t itemServico)
    : QDialog(parent)
    , m_modelosAceitos(modelosAceitos)
    , m_conf(conf)
    , m_tiposTeclado(tiposTeclado)
    , m_descricao(descricao)
    , m_itemServico(itemServico)
{
    iniciar();
}

void frmSelecionarVeiculos::iniciar()
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    // Must exist before resetar, which starts the first load through it.
    m_carga = new CargaEmTurnos(this);
    setupUi(this);
    // Every row one line high: a fleet at its largest is laid out without measuring each.
    for (QListWidget *lista : {lstwVeiculos, lstwVeiculosSelecionados})
        lista->setUniformItemSizes(true);
    setWindowTitle(tr("Embarque de %1").arg(m_descricao));
    // Modal when shown. Not through setModal(), whose mark reads as a dialog inside exec().
    setWindowModality(Qt::ApplicationModal);
    resetar();
}

// Back to the opening state: filters, selection and offered vehicles are dropped and the fleet is
// read anew. The right list and m_veiculosSelecionados are cleared together because they must hold
// the same vehicles.
void frmSelecionarVeiculos::resetar()
{
    cmbIgnicao->setCurrentIndex(0);
    for (QLineEdit *campo : {ledtCliente, ledtFrota, ledtGrupo, ledtModelo, ledtPlaca})
        campo->clear();
    lstwVeiculosSelecionados->clear();
    m_veiculosSelecionados.clear();
    m_veiculosOferecidos.clear();
    carregarVeiculos();
}

// QWidget::show is not virtual, so a call through a base pointer, or exec(), does not pass here
// and keeps the earlier selection.
void frmSelecionarVeiculos::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    resetar();
    // A refused embark reaches no owner, so the buttons an earlier embark disabled would
    // otherwise stay off for good.
    habilitarBotoes(true);
    QDialog::show();
}

// The ids are in the order in which the vehicles were selected.
QList<uint32_t> frmSelecionarVeiculos::getVeiculosSelecionados() const
{
    return m_veiculosSelecionados;
}

void frmSelecionarVeiculos::habilitarBotoes(bool habilitar)
{
    btnEmbarcar->setEnabled(habilitar);
    btnDesembarcar->setEnabled(habilitar);
}

// Equipment model 0 takes vehicles of model 0 except class 24. Equipment model 1 takes the listed
// models except classes 107 and 108, so model 13 passes with class 100 but not with 107. Any other
// value admits no vehicle.
bool frmSelecionarVeiculos::admitido(const stVeiculoLista &veiculo) const
{
    const int modelo = veiculo.modelo;
    const int classe = veiculo.classe;
    switch (m_modeloEquipamento) {
    case 0:
        return modelo == 0 && classe != 24;
    case 1:
        return em(modelo, {1, 8, 13, 15, 18, 22}) && classe != 107 && classe != 108;
    default:
        return false;
    }
}

// One match is enough, on either serial port: with types 0x5, a vehicle with 0xEE or 0xE0 passes.
// With no bit set the answer is false, so the caller tests for 0 first.
bool frmSelecionarVeiculos::tecladoAdmitido(const stVeiculoLista &veiculo) const
{
    for (const TecladoSerial &t : teclados) {
        if ((m_tiposTeclado & t.bit)
            && (veiculo.serial0 == t.codigo || veiculo.serial1 == t.codigo))
            return true;
    }
    return false;
}

// The rules go by precedence: the list of accepted models, then the service item, which admits
// whatever the reading brings, and last the equipment model with its keyboard.
bool frmSelecionarVeiculos::oferecido(const stVeiculoLista &veiculo) const
{
    if (!m_modelosAceitos.isEmpty())
        return m_modelosAceitos.contains(veiculo.modelo)
               && classesModelosAceitos.contains(veiculo.classe);
    if (m_itemServico != 0)
        return true;
    VELTO_LOG(SDebug::Metodos, "VEICULO PLACA  %s\n", veiculo.placa.toLatin1().constData());
    VELTO_LOG(SDebug::Metodos, "VEICULO MODELO %d\n", int(veiculo.modelo));
    VELTO_LOG(SDebug::Metodos, "VEICULO MEQUIP %d\n", m_modeloEquipamento);
    return admitido(veiculo) && (m_tiposTeclado == 0 || tecladoAdmitido(veiculo));
}

// Rows are built from an index into m_veiculosOferecidos, so its entries must stay in place until
// the rows are laid in. The id goes with the row and is read back when the row is selected.
std::shared_ptr<LinhasOrdenadas> frmSelecionarVeiculos::linhasOrdenadas()
{
    return std::make_shared<LinhasOrdenadas>(lstwVeiculos, [this](int i, const QString &texto) {
        return linhaLista::nova(texto,
                                QVariant::fromValue<uint>(m_veiculosOferecidos.at(i).veioid));
    });
}

// The fleet read a part at a time and laid in over turns of the event loop, in the order the
// list keeps (in one turn, 40,000 vehicles held the loop 218-342 ms); the rows before go over
// those turns too.
void frmSelecionarVeiculos::carregarVeiculos()
{
    // Cancelling comes first: a pending step of the old load would otherwise add to the list
    // cleared below or use its indexes.
    m_carga->cancelar();
    linhaLista::esvaziar(lstwVeiculos, *m_carga);
    m_veiculosOferecidos.clear();
    const std::shared_ptr<LinhasOrdenadas> linhas = linhasOrdenadas();
    QVector<CargaEmTurnos::Passo> trechos{
        veiculosEmPartes(m_conf, m_itemServico, [this, linhas](const stVeiculoLista &v) {
            if (!oferecido(v))
                return;
            // The size before the append is the index the vehicle is about to get, 0 for the first
            // one.
            linhas->adicionar(textoLinha(v), m_veiculosOferecidos.size());
            m_veiculosOferecidos.append(v);
        })};
    // The reading steps go before the laying-in steps, which need the rows already gathered.
    m_carga->iniciar(trechos + LinhasOrdenadas::assentar(linhas));
}

void frmSelecionarVeiculos::on_btnFiltrar_clicked()
{
    // The filter is of the whole fleet.
    m_carga->concluir();
    struct Filtro
    {
        QString placa, cliente, frota, grupo, modelo;
        int ignicao = 0;
        // Read once for the whole list: a position read a vehicle made 40,000 statements.
        QHash<uint32_t, uint8_t> ignicoes;
        // A client's name read once, however many vehicles it has: a read per vehicle made
        // 50,000 statements for a fleet at the cap.
        QHash<uint32_t, QString> clientes;
    };
    // Shared with the steps, which may run after this slot has returned. The fields are read once,
    // so later typing does not change a filter under way.
    auto filtro = std::make_shared<Filtro>();
    filtro->placa = ledtPlaca->text().simplified();
    filtro->cliente = ledtCliente->text().simplified();
    filtro->frota = ledtFrota->text().simplified();
    filtro->grupo = ledtGrupo->text().simplified();
    filtro->modelo = ledtModelo->text().simplified();
    filtro->ignicao = cmbIgnicao->currentIndex();
    if (filtro->ignicao != 0)
        filtro->ignicoes = m_conf->getIgnicoesVeiculos();

    m_carga->cancelar();
    linhaLista::esvaziar(lstwVeiculos, *m_carga);
    const std::shared_ptr<LinhasOrdenadas> linhas = linhasOrdenadas();
    // Goes over the offered vehicles, not the rows on show, so a wider filter brings back what a
    // narrower one hid. Vehicles already selected can therefore appear on the left again.
    QVector<CargaEmTurnos::Passo> trechos{
        CargaEmTurnos::porItens(m_veiculosOferecidos.size(), [this, filtro, linhas](int i) {
            const stVeiculoLista &v = m_veiculosOferecidos.at(i);
            bool passa = contem(v.placa, filtro->placa) && contem(v.frota, filtro->frota)
                         && contem(v.grupo, filtro->grupo) && contem(v.modeloMarca, filtro->modelo);
            if (passa && filtro->ignicao != 0) {
                // A vehicle without a reading counts as state 0: choice 1 rejects it and choice 2
                // keeps it. Choice 2 rejects state 1, and any other state passes both.
                const uint8_t estado = filtro->ignicoes.value(v.veioid, 0);
                passa = !((filtro->ignicao == 1 && estado == 0)
                          || (filtro->ignicao == 2 && estado == 1));
            }
            // Tested last, so that clients are read just for vehicles that passed the other
            // filters.
            if (passa && !filtro->cliente.isEmpty()) {
                auto nome = filtro->clientes.constFind(v.clioid);
                if (nome == filtro->clientes.constEnd())
                    nome
                        = filtro->clientes.insert(v.clioid, m_conf->getCliente(v.clioid).getNome());
                passa = contem(nome.value(), filtro->cliente);
            }
            if (passa)
                linhas->adicionar(textoLinha(v), i);
        })};
    m_carga->iniciar(trechos + LinhasOrdenadas::assentar(linhas));
}

// Empties the filters and reads the fleet again; the vehicles already selected stay.
void frmSelecionarVeiculos::on_btnLimpar_clicked()
{
    cmbIgnicao->setCurrentIndex(0);
    for (QLineEdit *campo : {ledtCliente, ledtFrota, ledtGrupo, ledtModelo, ledtPlaca})
        campo->clear();
    carregarVeiculos();
}

void frmSelecionarVeiculos::on_btnSelecionar_clicked()
{
    // The operator's choice is of the whole list.
    m_carga->concluir();
    const QList<QListWidgetItem *> escolhidos = lstwVeiculos->selectedItems();
    for (QListWidgetItem *escolhido : escolhidos) {
        // takeItem hands the row over to this code, so it must be either added to the other list
        // or deleted.
        QListWidgetItem *item = lstwVeiculos->takeItem(lstwVeiculos->row(escolhido));
        const uint32_t veioid = item->data(Qt::UserRole).toUInt();
        // A filter or a reload can list a selected vehicle again. The extra row is dropped, and
        // the id stays in the selection once.
        if (m_veiculosSelecionados.contains(veioid)) {
            delete item;
            continue;
        }
        item->setSelected(false);
        lstwVeiculosSelecionados->addItem(item);
        m_veiculosSelecionados.append(veioid);
    }
}

void frmSelecionarVeiculos::on_btnDeselecionar_clicked()
{
    // A vehicle goes back only where it is not listed yet.
    m_carga->concluir();
    const QList<QListWidgetItem *> escolhidos = lstwVeiculosSelecionados->selectedItems();
    // The row returns to the left list whether or not it fits the current filter. If the vehicle
    // is already there, the row is deleted instead of shown twice.
    for (QListWidgetItem *escolhido : escolhidos) {
        QListWidgetItem *item
            = lstwVeiculosSelecionados->takeItem(lstwVeiculosSelecionados->row(escolhido));
        const uint32_t veioid = item->data(Qt::UserRole).toUInt();
        bool jaOferecido = false;
        for (int i = 0; i < lstwVeiculos->count() && !jaOferecido; ++i)
            jaOferecido = lstwVeiculos->item(i)->data(Qt::UserRole).toUInt() == veioid;
        if (jaOferecido) {
            delete item;
        } else {
            item->setSelected(false);
            lstwVeiculos->addItem(item);
        }
        m_veiculosSelecionados.removeAll(veioid);
    }
}

// Returns true just for Sim, which is also the default button. The caller states the format, so Qt
// does not guess it from the text.
bool frmSelecionarVeiculos::confirmar(const QString &texto, Qt::TextFormat formato)
{
    QMessageBox caixa(QMessageBox::Question, windowTitle(), texto, QMessageBox::NoButton, this);
    caixa.setTextFormat(formato);
    QPushButton *sim = caixa.addButton(tr("&Sim"), QMessageBox::ActionRole);
    caixa.addButton(tr("&Não"), QMessageBox::ActionRole);
    caixa.setDefaultButton(sim);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

void frmSelecionarVeiculos::on_btnEmbarcar_clicked()
{
    if (lstwVeiculosSelecionados->count() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Pelo menos um veí\u00AD"
                                    "culo deve ser selecionado para a embarque!"));
        return;
    }
    // The description is escaped because the message is rich text. The two-argument arg() fills
    // both places in one pass, so a "%1" within the description is left alone.
    const QString texto
        = tr("O comando para embarque expira após o prazo configurado no sistema (caminho: %1 "
             "Configurar sistema > Comandos). <br>Caso não seja executado pelo veículo dentro "
             "deste prazo, o reenvio é necessário.<br><br>Tem certeza que deseja embarcar %2 "
             "para os veí\u00AD"
             "culos selecionados?")
              .arg(iconeConfiguracao(), m_descricao.toHtmlEscaped());
    // The settings icon is drawn in the text.
    if (!confirmar(texto, Qt::RichText))
        return;
    // Done before the signal: a directly connected receiver that enables the buttons again is then
    // not overruled.
    habilitarBotoes(false);
    emit embarcar();
}

// Unlike the embark, this leaves the buttons enabled after the signal.
void frmSelecionarVeiculos::on_btnDesembarcar_clicked()
{
    if (lstwVeiculosSelecionados->count() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Pelo menos um veí\u00AD"
                                    "culo deve ser selecionado para a desembarque!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja desembarcar %1 para os veí\u00AD"
                      "culos "
                      "selecionados?")
                       .arg(trechoLegivel::de(m_descricao))))
        return;
    emit desembarcar();
}

// removeWidget takes a widget out of the layout without hiding it, hence both calls. The model
// filter moves into columns 2 and 3 of the first row. The hidden combo stays at index 0 after a
// reset, which means no ignition filter.
void frmSelecionarVeiculos::ocultarFiltroIgnicao()
{
    labelIgnicao->hide();
    cmbIgnicao->hide();
    gridLayout->removeWidget(labelIgnicao);
    gridLayout->removeWidget(cmbIgnicao);
    gridLayout->removeWidget(labelModelo);
    gridLayout->removeWidget(ledtModelo);
    gridLayout->addWidget(labelModelo, 0, 2);
    gridLayout->addWidget(ledtModelo, 0, 3);
    btnCancelar->setText(tr("Fechar"));
}

void frmSelecionarVeiculos::setValidacaoFiltros(int tamanhoMaximo, const QString &padrao)
{
    // Anchored so that the whole field has to match the pattern, not a part of it.
    const QRegularExpression expressao(QRegularExpression::anchoredPattern(padrao));
    for (QLineEdit *campo : {ledtPlaca, ledtModelo, ledtGrupo, ledtFrota, ledtCliente}) {
        // setValidator takes no ownership; the dialog, as parent, deletes the validators.
        campo->setValidator(new QRegularExpressionValidator(expressao, this));
        campo->setMaxLength(tamanhoMaximo);
    }
}

#include "moc_frmselecionarveiculos.cpp"
