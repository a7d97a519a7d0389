#include "areas/frmcadareaonline.h"

#include "areas/frmcadareajaembarcada.h"
#include "areas/frmimpareainconsistencias.h"
#include "areas/frmimpareamodelo.h"
#include "areas/itemdatahora.h"
#include "areas/verificacaoimportacao.h"
#include "comum/arquivoescolhido.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/limitesrequisicao.h"
#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/embarqueaguarde.h"

#include "ui_frmcadareaonline.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace {

const QString TIPO_AREA = QStringLiteral("AREA");
const QString TIPO_QZT = QStringLiteral("AREA QZT");
const QString TIPO_CIRCULAR = QStringLiteral("CIRCULAR");
constexpr int COLUNA_NOME = 1;
constexpr int COLUNA_TIPO = 2;
constexpr int COLUNA_CLASSE = 3;
constexpr int COLUNA_REGRA = 4;
constexpr int COLUNA_DATA = 5;
constexpr int COLUNAS = 6;
// Rows of a kind read in a step.
constexpr int PARTE_LEITURA = 4096;
// A list request the server never answers must not leave the register covered for good.
constexpr int TEMPO_LIMITE_RECARGA_MS = ESPERA_RESPOSTA_MS;

eTipoArea tipoDoTexto(const QString &texto)
{
    if (texto == TIPO_CIRCULAR)
        return AREA_CIRCULAR;
    if (texto == TIPO_QZT)
        return AREA_QZT;
    if (texto == TIPO_AREA)
        return AREA_POLIGONO;
    return AREA_SEM_TIPO;
}

// Lets a long list go a few elements a step, in what the turns of 'turnos' leave
// (CargaEmTurnos::descartar): 50,000 areas read before, freed in one go, held the loop
// 70-120 ms.
template <typename Lista>
void descartarEmTurnos(Lista &lista, CargaEmTurnos &turnos)
{
    if (lista.isEmpty())
        return;
    auto velha = std::make_shared<Lista>();
    velha->swap(lista);
    turnos.descartar([velha] {
        for (int n = 0; n < CargaEmTurnos::ITENS_POR_PASSO && !velha->isEmpty(); ++n)
            velha->removeLast();
        return velha->isEmpty();
    });
}

// A class cell sorts by the place its text takes among the classes, worked out once per list:
// compared by their texts, each comparison collated both, and a list of 150,000 rows sorted by
// its class held the loop for seconds.
class ItemClasse : public QTableWidgetItem
{
public:
    ItemClasse(const QString &texto, int ordem)
        : QTableWidgetItem(texto)
        , m_ordem(ordem)
    {}

    bool operator<(const QTableWidgetItem &outro) const override
    {
        if (const auto *classe = dynamic_cast<const ItemClasse *>(&outro))
            return m_ordem < classe->m_ordem;
        return QTableWidgetItem::operator<(outro);
    }

private:
    int m_ordem;
};

} // namespace

FrmCadAreaOnline::FrmCadAreaOnline(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , ui(std::make_unique<Ui::FrmCadAreaOnline>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui->setupUi(this);
    aguarde = new EmbarqueAguarde(this);
    janelaCopia = new FrmCadAreaJaEmbarcada(this);
    m_verificacao = new VerificacaoImportacao(this, m_conf);
    connect(m_verificacao, &VerificacaoImportacao::concluida, this,
            &FrmCadAreaOnline::importacaoVerificada);
    m_tempoLimite.setSingleShot(true);
    m_tempoLimite.setInterval(TEMPO_LIMITE_RECARGA_MS);
    connect(&m_tempoLimite, &QTimer::timeout, this, &FrmCadAreaOnline::encerrarEspera);
    m_carga = new CargaEmTurnos(this);
    connect(m_carga, &CargaEmTurnos::concluida, this, &FrmCadAreaOnline::listaCompleta);
    esvaziarLista();
}

FrmCadAreaOnline::~FrmCadAreaOnline() = default;

bool FrmCadAreaOnline::proprio(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

void FrmCadAreaOnline::exibir()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    fechadoNoLogoff = false;
    esvaziarLista();
    ui->lnFiltro->clear();
    show();
    aguarde->setWindowFlags(Qt::SplashScreen);
    aguarde->open();
    m_tempoLimite.start();
    emit getAreasQzt(this);
}

void FrmCadAreaOnline::esvaziarLista()
{
    m_carga->cancelar();
    m_aLer.clear();
    m_lidas = 0;
    descartarEmTurnos(m_linhas, *m_carga);
    m_proximaLinha = 0;
    m_ultimasLinhas = false;
    m_cadeiaCompleta = false;
    m_ordemPerdida = false;
    m_aConcluir = false;
    const int ordem = tr("Pré-cerca").localeAwareCompare(tr("Área de Risco"));
    m_ordemPreCerca = ordem < 0 ? -1 : (ordem > 0 ? 1 : 0);
    // The old rows go a block a step, from the end, before the new ones are laid in: 100,000
    // rows taken out at once held the loop 110-130 ms.
    ui->listaAreas->clearSelection();
    m_antigas = ui->listaAreas->rowCount();
    if (m_antigas > 0)
        m_carga->iniciar({[this] { return removerAntigas(); }});
}

// Each kind is read a part a step, its rows told after those before; a load under way goes on
// with them, as its progress is kept here.
void FrmCadAreaOnline::lerTipo(eTipoArea tipo, bool ultimo)
{
    m_aLer.append(tipo);
    if (ultimo) {
        m_ultimasLinhas = true;
        m_cadeiaCompleta = true;
    }
    continuarLista();
}

// Once the last kind has come, or the wait gave up on it, the rows are laid in, in their order
// by class.
void FrmCadAreaOnline::continuarLista()
{
    QVector<CargaEmTurnos::Passo> trechos{[this] { return removerAntigas(); },
                                          [this] { return lerParte(); }};
    if (m_ultimasLinhas)
        trechos << CargaEmTurnos::deUmaVez([this] { ordenarLinhas(); }) << [this] {
            return assentarLinhas();
        } << CargaEmTurnos::deUmaVez([this] { terminarLista(); });
    m_carga->iniciar(std::move(trechos));
}

bool FrmCadAreaOnline::removerAntigas()
{
    const int quantas = qMin(m_antigas, CargaEmTurnos::LINHAS_POR_BLOCO);
    if (quantas > 0)
        ui->listaAreas->model()->removeRows(ui->listaAreas->rowCount() - quantas, quantas);
    m_antigas -= quantas;
    return m_antigas == 0;
}

// In the store's order, PARTE_LEITURA rows a step: a kind read whole held the loop 130-320 ms
// at 50,000 areas.
bool FrmCadAreaOnline::lerParte()
{
    if (m_aLer.isEmpty())
        return true;
    const eTipoArea tipo = m_aLer.first();
    int lidas = 0;
    if (tipo == AREA_QZT) {
        if (m_lidas == 0)
            descartarEmTurnos(areasQzt, *m_carga);
        const QList<dadosAreaQzt> parte = m_conf->getAreasQzt(m_lidas, PARTE_LEITURA);
        for (const dadosAreaQzt &a : parte)
            m_linhas.append({a.getAreqztoid(), a.getLogin(), a.getNome(), TIPO_QZT,
                             a.getClasse() == 1, a.getRegra(), a.getDtAlteracao()});
        areasQzt += parte;
        lidas = parte.size();
    } else if (tipo == AREA_POLIGONO) {
        if (m_lidas == 0)
            descartarEmTurnos(linhasAreas, *m_carga);
        const QList<QStringList> parte = m_conf->getAreas(m_lidas, PARTE_LEITURA);
        for (const QStringList &l : parte)
            if (l.size() >= 7)
                m_linhas.append({l.at(0).toUInt(), l.at(3), l.at(1), TIPO_AREA,
                                 l.at(6) == QLatin1String("1"), l.at(5) == QLatin1String("1"),
                                 l.at(4)});
        linhasAreas += parte;
        lidas = parte.size();
    } else {
        if (m_lidas == 0)
            descartarEmTurnos(areasCirculares, *m_carga);
        const QList<dadosAreaCircular> parte = m_conf->getAreasCircular(m_lidas, PARTE_LEITURA);
        for (const dadosAreaCircular &a : parte)
            m_linhas.append({a.getIdArea(), a.getLogin(), a.getNome(), TIPO_CIRCULAR,
                             a.getClasse() == 1, a.getRegra() != 0, a.getDataAlteracao()});
        areasCirculares += parte;
        lidas = parte.size();
    }
    m_lidas += lidas;
    if (lidas < PARTE_LEITURA) {
        m_aLer.removeFirst();
        m_lidas = 0;
    }
    return m_aLer.isEmpty();
}

bool FrmCadAreaOnline::assentarLinhas()
{
    const int fim = qMin(int(m_linhas.size()), m_proximaLinha + CargaEmTurnos::ITENS_POR_PASSO);
    CargaEmTurnos::contarItens(fim - m_proximaLinha);
    while (m_proximaLinha < fim)
        assentarLinha();
    return m_proximaLinha >= m_linhas.size();
}

void FrmCadAreaOnline::assentarLinha()
{
    const int linha = m_proximaLinha++;
    const LinhaArea &l = m_linhas.at(linha);
    CargaEmTurnos::crescerPorBlocos(*ui->listaAreas, linha, int(m_linhas.size()));
    const auto celula = [&](int coluna, QTableWidgetItem *item) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setData(Qt::UserRole, l.id);
        ui->listaAreas->setItem(linha, coluna, item);
    };
    celula(0, new QTableWidgetItem(l.login));
    celula(COLUNA_NOME, new QTableWidgetItem(l.nome));
    celula(COLUNA_TIPO, new QTableWidgetItem(l.tipo));
    celula(COLUNA_CLASSE, l.preCerca ? new ItemClasse(tr("Pré-cerca"), m_ordemPreCerca)
                                     : new ItemClasse(tr("Área de Risco"), 0));
    celula(COLUNA_REGRA, new QTableWidgetItem(l.regra ? tr("(Sentido da Via)") : QString()));
    auto *data = new ItemDataHora(l.data, *m_conf);
    data->setFlags(data->flags() & ~Qt::ItemIsEditable);
    ui->listaAreas->setItem(linha, COLUNA_DATA, data);
}

// The rows still to lay in ordered as a sort of the list by its class would leave them (the
// header's order, descending): the areas of each class in the order their kinds came. The list
// sorts by a column no row fills while they go in, so that its sorting is on and no row laid in
// is looked for among the others; a sort of the list itself at the end held the loop 220 ms at
// 100,000 rows.
void FrmCadAreaOnline::ordenarLinhas()
{
    if (m_proximaLinha > 0)
        m_ordemPerdida = true;
    if (m_ordemPreCerca != 0)
        std::stable_partition(
            m_linhas.begin() + m_proximaLinha, m_linhas.end(),
            [this](const LinhaArea &l) { return l.preCerca == (m_ordemPreCerca > 0); });
    ui->listaAreas->horizontalHeader()->setSortIndicator(COLUNAS, Qt::DescendingOrder);
    ui->listaAreas->setSortingEnabled(true);
}

// The header shows the order the rows are in, without sorting them again; rows laid in after
// others (an answer past the end of the reload) are sorted with them.
void FrmCadAreaOnline::terminarLista()
{
    QHeaderView *cabecalho = ui->listaAreas->horizontalHeader();
    if (m_ordemPerdida) {
        cabecalho->setSortIndicator(COLUNA_CLASSE, Qt::DescendingOrder);
    } else {
        const QSignalBlocker calado(cabecalho);
        cabecalho->setSortIndicator(COLUNA_CLASSE, Qt::DescendingOrder);
    }
    m_ordemPerdida = false;
    m_aConcluir = m_cadeiaCompleta;
    m_cadeiaCompleta = false;
}

void FrmCadAreaOnline::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    lerTipo(AREA_QZT, false);
    emit getAreas(this);
}

void FrmCadAreaOnline::getAreasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    lerTipo(AREA_POLIGONO, false);
    ui->listaAreas->setColumnWidth(1, 330);
    ui->listaAreas->setColumnWidth(2, 80);
    ui->listaAreas->setColumnWidth(3, 100);
    ui->listaAreas->setColumnWidth(4, 150);
    emit getAreaCircular(this);
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    lerTipo(AREA_CIRCULAR, true);
}

// What waited for the whole list: the imported areas shown on the map, a copy opened in it.
void FrmCadAreaOnline::listaCompleta()
{
    if (!m_aConcluir)
        return;
    m_aConcluir = false;
    if (!areasImportadas.isEmpty()) {
        const auto resposta = QMessageBox::question(
            this, tr("Áreas Importadas"), tr("Deseja exibir todas as áreas no Mapa Online?"),
            tr("&Sim"), tr("&Não"));
        if (resposta == 0)
            exibirAreasImportadas();
        areasImportadas.clear();
    }
    contadorProgresso = 0;
    if (!nomeNovaArea.isEmpty()) {
        for (int linha = 0; linha < ui->listaAreas->rowCount(); ++linha) {
            if (ui->listaAreas->item(linha, COLUNA_NOME)->text() == nomeNovaArea) {
                areasMapa = {areaDaLinha(linha)};
                emit autenticacaoAreaOnline(this);
                break;
            }
        }
        nomeNovaArea.clear();
    }
    emit updateDadosRotograma();
}

void FrmCadAreaOnline::atualizaAreaGrupos(GruposRotograma &)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    encerrarEspera();
}

// Rows told and not laid in (a list refused or never answered) are laid in now.
void FrmCadAreaOnline::encerrarEspera()
{
    if (!m_ultimasLinhas && (!m_aLer.isEmpty() || !m_linhas.isEmpty())) {
        m_ultimasLinhas = true;
        continuarLista();
    }
    m_tempoLimite.stop();
    aguarde->setPodeFechar(true);
    aguarde->close();
    aguarde->setProgressoVisivel(false);
}

void FrmCadAreaOnline::getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &)
{
    // Nothing here asks for the embarked guides; the slot only completes the main window's wiring.
}

frmCadAreaOnlineWebFrame::Areas FrmCadAreaOnline::areaDaLinha(int linha) const
{
    const QTableWidgetItem *item = ui->listaAreas->item(linha, COLUNA_TIPO);
    frmCadAreaOnlineWebFrame::Areas area;
    area.id = item->data(Qt::UserRole).toInt();
    area.tipo = item->text();
    return area;
}

QList<int> FrmCadAreaOnline::linhasSelecionadas() const
{
    QList<int> linhas;
    for (const QModelIndex &indice : ui->listaAreas->selectionModel()->selectedRows())
        linhas.append(indice.row());
    return linhas;
}

void FrmCadAreaOnline::avisar(const QString &texto)
{
    QMessageBox::warning(this, windowTitle(), texto, QMessageBox::Ok);
}

void FrmCadAreaOnline::on_btnAdicionar_clicked()
{
    if (aguardandoMapa)
        return;
    aguardandoMapa = true;
    areasMapa.clear();
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnEditar_clicked()
{
    // A map is already asked for or open: a second click opens no second one.
    if (aguardandoMapa || webFrame)
        return;
    // On the whole list: the rows still to come of a load under way go in first.
    m_carga->concluir();
    areasMapa.clear();
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        avisar(tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    bool comRegra = false;
    for (int linha : linhas) {
        areasMapa.append(areaDaLinha(linha));
        if (!ui->listaAreas->item(linha, COLUNA_REGRA)->text().isEmpty())
            comRegra = true;
    }
    if (linhas.size() > 1 && comRegra) {
        avisar(tr("Só é permitido editar uma área com sentido da via por vez"));
        return;
    }
    aguardandoMapa = true;
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::on_btnFechar_clicked()
{
    close();
}

// Every row of the whole list (a load under way lays the rest in first, and its list ends
// sorted), a few a step with the list's updates off: each row hidden or shown with them on
// placed every row again, and 100,000 rows took 3.4 s; all at once, 150,000 rows held the loop
// over 100 ms. Only the rows that change are touched, a block a turn at most.
void FrmCadAreaOnline::ocultarLinhas(std::function<bool(int)> oculta)
{
    m_carga->concluir();
    ui->listaAreas->clearSelection();
    m_carga->iniciar({[this, oculta = std::move(oculta), linha = 0]() mutable {
        const int fim = qMin(ui->listaAreas->rowCount(), linha + CargaEmTurnos::ITENS_POR_PASSO);
        int mudadas = 0;
        ui->listaAreas->setUpdatesEnabled(false);
        for (; linha < fim; ++linha) {
            const bool ocultar = oculta(linha);
            if (ui->listaAreas->isRowHidden(linha) != ocultar) {
                ui->listaAreas->setRowHidden(linha, ocultar);
                ++mudadas;
            }
        }
        ui->listaAreas->setUpdatesEnabled(true);
        CargaEmTurnos::contarItens(mudadas);
        return linha >= ui->listaAreas->rowCount();
    }});
}

void FrmCadAreaOnline::on_btnFiltrar_clicked()
{
    ocultarLinhas([this, texto = ui->lnFiltro->text()](int linha) {
        for (int coluna = 0; coluna < COLUNAS; ++coluna) {
            const QTableWidgetItem *item = ui->listaAreas->item(linha, coluna);
            if (item && item->text().contains(texto, Qt::CaseInsensitive))
                return false;
        }
        return true;
    });
}

void FrmCadAreaOnline::on_btnRemoverFiltro_clicked()
{
    ocultarLinhas([](int) { return false; });
    ui->lnFiltro->clear();
}

void FrmCadAreaOnline::on_btnSelecionarTudo_clicked()
{
    on_btnRemoverFiltro_clicked();
    m_carga->concluir();
    ui->listaAreas->selectAll();
}

void FrmCadAreaOnline::on_btnExcluir_clicked()
{
    // On the whole list: the rows still to come of a load under way go in first.
    m_carga->concluir();
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        avisar(tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    const int resposta = QMessageBox::question(
        this, windowTitle(), tr("Deseja realmente excluir as áreas selecionadas?"), tr("&Sim"),
        tr("&Não"));
    if (resposta == 0) {
        for (int linha : linhas) {
            const frmCadAreaOnlineWebFrame::Areas area = areaDaLinha(linha);
            if (area.tipo == TIPO_AREA)
                emit excluirArea(this, uint32_t(area.id));
            else if (area.tipo == TIPO_QZT)
                emit excluirAreaQzt(this, uint32_t(area.id));
            else if (area.tipo == TIPO_CIRCULAR)
                emit excluirAreaCircular(this, uint32_t(area.id));
        }
    }
    exibir();
}

QString FrmCadAreaOnline::getNomeArea(uint32_t id, const QString &tipo) const
{
    if (tipo == TIPO_QZT) {
        for (const dadosAreaQzt &a : areasQzt)
            if (a.getAreqztoid() == id)
                return a.getNome();
    } else if (tipo == TIPO_CIRCULAR) {
        for (const dadosAreaCircular &a : areasCirculares)
            if (a.getIdArea() == id)
                return a.getNome();
    } else if (tipo == TIPO_AREA) {
        for (const QStringList &l : linhasAreas)
            if (l.size() > 1 && l.at(0).toUInt() == id)
                return l.at(1);
    }
    return QString();
}

void FrmCadAreaOnline::on_btnCopiar_clicked()
{
    // On the whole list: the rows still to come of a load under way go in first.
    m_carga->concluir();
    const QList<int> linhas = linhasSelecionadas();
    if (linhas.isEmpty()) {
        avisar(tr("Necessário selecionar pelo menos uma área."));
        return;
    }
    if (linhas.size() > 1) {
        avisar(tr("Para copiar é necessário selecionar apenas uma área."));
        return;
    }
    const frmCadAreaOnlineWebFrame::Areas area = areaDaLinha(linhas.first());
    QString nome = getNomeArea(uint32_t(area.id), area.tipo);
    QSet<QString> nomes;
    for (int linha = 0; linha < ui->listaAreas->rowCount(); ++linha)
        nomes.insert(ui->listaAreas->item(linha, COLUNA_NOME)->text());
    janelaCopia->iniciar(nome, nomes);
    if (janelaCopia->exec() != QDialog::Accepted)
        return;
    nomeNovaArea = nome;
    switch (tipoDoTexto(area.tipo)) {
    case AREA_CIRCULAR:
        criaCopiaArea(nome, uint32_t(area.id), AREA_CIRCULAR);
        break;
    case AREA_QZT:
        criaCopiaArea(nome, uint32_t(area.id), AREA_QZT);
        break;
    case AREA_POLIGONO:
        emit getPontosArea(this, uint32_t(area.id));
        break;
    default:
        break;
    }
}

void FrmCadAreaOnline::getPontosAreaOk(uint16_t ticket, uint32_t areoid, QList<double> lstlatitudes,
                                       QList<double> lstlongitudes)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    latitudes = lstlatitudes;
    longitudes = lstlongitudes;
    if (!nomeNovaArea.isEmpty())
        criaCopiaArea(nomeNovaArea, areoid, AREA_POLIGONO);
}

void FrmCadAreaOnline::criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (tipo == AREA_CIRCULAR) {
        for (const dadosAreaCircular &a : qAsConst(areasCirculares))
            if (a.getIdArea() == idArea) {
                atualizarAreaCircular(this, 0, areaNome, a.getDescricao(), a.getLatitude(),
                                      a.getLongitude(), uint32_t(a.getRaio()), false,
                                      a.getClasse());
                break;
            }
    } else if (tipo == AREA_QZT) {
        for (const dadosAreaQzt &a : qAsConst(areasQzt))
            if (a.getAreqztoid() == idArea) {
                atualizarAreaQzt(this, 0, areaNome, a.getDescricao(), a.getLatitude1(),
                                 a.getLongitude1(), a.getLatitude2(), a.getLongitude2(), false,
                                 a.getClasse());
                break;
            }
    } else if (tipo == AREA_POLIGONO) {
        for (const QStringList &l : qAsConst(linhasAreas)) {
            if (l.size() < 7 || l.at(0).toUInt() != idArea)
                continue;
            if (latitudes.size() == longitudes.size()) {
                // The vertex answer keeps latitudes and longitudes apart; each pair goes back
                // with its latitude as the latitude, whatever order the wire uses.
                QList<ponto> vertices;
                for (int v = 0; v < latitudes.size(); ++v)
                    vertices.append(ponto(longitudes.at(v), latitudes.at(v)));
                atualizarAreaComDescricao(this, 0, areaNome, QString(), vertices, false,
                                          l.at(6).toUInt());
            }
            break;
        }
    }
    exibir();
}

void FrmCadAreaOnline::atualizarAreaCircular(QObject *solicitante, uint32_t id, QString nome,
                                             QString descricao, double latitude, double longitude,
                                             uint32_t raio, bool regra, uint32_t classe)
{
    emit inserirAtualizarAreaCircular(solicitante, id, nome, descricao, latitude, longitude, raio,
                                      regra, classe);
}

void FrmCadAreaOnline::atualizarAreaQzt(QObject *, uint32_t id, QString nome, QString descricao,
                                        double latitude1, double longitude1, double latitude2,
                                        double longitude2, bool regra, uint32_t classe)
{
    emit inserirAtualizarAreaQzt(this, id, nome, descricao, latitude1, longitude1, latitude2,
                                 longitude2, regra, classe);
}

void FrmCadAreaOnline::atualizarAreaComDescricao(QObject *solicitante, uint32_t id, QString nome,
                                                 QString descricao, QList<ponto> vertices,
                                                 bool regra, uint32_t classe)
{
    emit inserirAtualizarAreaComDescricao(solicitante, id, nome, descricao, vertices, regra,
                                          classe);
}

void FrmCadAreaOnline::gerarEvento(uint16_t comando, QVariantList lstDados)
{
    emit novoEvento(comando, lstDados);
}

void FrmCadAreaOnline::autenticacaoAreaOnlineOk(uint16_t ticket, uint32_t login, QString chave,
                                                QString url)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    // One map editor at a time: a second answer (a double click on "Editar") finds it open.
    if (webFrame) {
        VELTO_LOG(SDebug::Metodos, "editor do mapa já aberto\n");
        return;
    }
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    webFrame = new frmCadAreaOnlineWebFrame(nullptr, areasMapa, login, chave, url);
    webFrame->exec();
    delete webFrame.data();
    webFrame = nullptr;
    aguardandoMapa = false;
    if (!fechadoNoLogoff)
        exibir();
}

void FrmCadAreaOnline::comandoRecusado(uint16_t comando, uint16_t ticket, QString)
{
    if (comando == Comando::AutenticacaoAreaOnline && proprio(ticket))
        aguardandoMapa = false;
}

// Each row looked up once among the imported names: an import of 50,000 areas against a list
// of as many rows, each row against each area, made billions of comparisons.
void FrmCadAreaOnline::exibirAreasImportadas()
{
    QSet<QPair<int, QString>> importadas;
    importadas.reserve(areasImportadas.size());
    for (const stAreaImportacao &importada : qAsConst(areasImportadas))
        importadas.insert({int(importada.tipo), importada.nome});
    areasMapa.clear();
    for (int linha = 0; linha < ui->listaAreas->rowCount(); ++linha) {
        const frmCadAreaOnlineWebFrame::Areas area = areaDaLinha(linha);
        const QString nome = ui->listaAreas->item(linha, COLUNA_NOME)->text();
        if (importadas.contains({int(tipoDoTexto(area.tipo)), nome}))
            areasMapa.append(area);
    }
    emit autenticacaoAreaOnline(this);
}

void FrmCadAreaOnline::fecharJanelas()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (webFrame) {
        fechadoNoLogoff = true;
        webFrame->close();
    }
    m_verificacao->cancelar();
    encerrarEspera();
}

void FrmCadAreaOnline::incrementarProgresso()
{
    ++contadorProgresso;
    aguarde->setProgresso(contadorProgresso);
}

// --- import from a text file

void FrmCadAreaOnline::on_btnImportarArea_clicked()
{
    auto *dialogo = new frmImpAreaModelo(nullptr);
    connect(dialogo, &frmImpAreaModelo::novoEvento, this, &FrmCadAreaOnline::gerarEvento);
    const bool aceito = dialogo->exec() == QDialog::Accepted;
    const QString caminho = dialogo->getArquivo();
    delete dialogo;
    if (aceito)
        importarArquivo(caminho);
}

void FrmCadAreaOnline::importarArquivo(const QString &caminho)
{
    if (caminho.isEmpty() || !QFileInfo::exists(caminho))
        return;
    QByteArray conteudo;
    const arquivoEscolhido::Falha falha
        = arquivoEscolhido::ler(caminho, importacaoAreas::TAMANHO_MAXIMO, conteudo);
    QString erro;
    if (falha == arquivoEscolhido::Falha::NaoRegular)
        erro = arquivoEscolhido::textoNaoRegular(caminho);
    else if (falha == arquivoEscolhido::Falha::Tamanho)
        erro = tr("O arquivo selecionado excede o tamanho máximo de \"%1\" bytes!")
                   .arg(importacaoAreas::TAMANHO_MAXIMO);
    else if (falha == arquivoEscolhido::Falha::Nenhuma && conteudo.isEmpty())
        erro = tr("O arquivo selecionado é vazio!");
    if (!erro.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erro, QMessageBox::Ok);
        return;
    }
    // One that cannot be opened or read imports nothing, as an empty one would.
    processarImportacao(conteudo, caminho);
}

void FrmCadAreaOnline::processarImportacao(const QByteArray &conteudo, const QString &caminho)
{
    listaImportacao.clear();
    m_caminhoImportacao = caminho;
    m_verificacao->iniciar(conteudo);
}

void FrmCadAreaOnline::importacaoVerificada(const VerificacaoImportacao::Resultado &resultado)
{
    if (resultado.excedeLimite) {
        QMessageBox::critical(
            this, windowTitle(),
            tr("O arquivo selecionado excede o máximo de \"%1\" áreas! Divida-o em arquivos "
               "menores.")
                .arg(importacaoAreas::MAXIMO_REGISTROS),
            QMessageBox::Ok);
        return;
    }
    listaImportacao = resultado.lista;
    if (!resultado.inconsistente) {
        salvarAreas(listaImportacao);
        return;
    }
    auto *dialogo
        = new frmImpAreaInconsistencias(nullptr, m_conf, &listaImportacao, m_caminhoImportacao);
    connect(dialogo, &frmImpAreaInconsistencias::salvarAreas, this, &FrmCadAreaOnline::salvarAreas);
    dialogo->exec();
    delete dialogo;
}

bool FrmCadAreaOnline::verificarInconsistencias(QList<stAreaImportacao> &lista)
{
    return importacaoAreas::verificar(lista, m_conf);
}

void FrmCadAreaOnline::salvarAreas(QList<stAreaImportacao> &lArea)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    aguarde->setWindowFlags(Qt::SplashScreen);
    aguarde->open();
    aguarde->setProgressoVisivel(true);
    aguarde->setProgresso(0);
    aguarde->setProgressoMaximo(lArea.size());
    const QLocale c = QLocale::c();
    for (const stAreaImportacao &r : qAsConst(lArea)) {
        const QString nome = QString(r.nome).remove(QLatin1Char('"'));
        const QString descricao = QString(r.descricao).remove(QLatin1Char('"'));
        QList<QPair<double, double>> pares;
        for (const QString &coordenada : r.coordenadas) {
            const QStringList partes = coordenada.split(QLatin1Char(','));
            pares.append({c.toDouble(partes.value(0)), c.toDouble(partes.value(1))});
        }
        if (r.tipo == AREA_CIRCULAR && !pares.isEmpty()) {
            atualizarAreaCircular(this, r.idAreaExistente, nome, descricao, pares.at(0).first,
                                  pares.at(0).second, r.raio, false, 0);
        } else if (r.tipo == AREA_QZT && pares.size() >= 2) {
            atualizarAreaQzt(this, r.idAreaExistente, nome, descricao, pares.at(0).first,
                             pares.at(0).second, pares.at(1).first, pares.at(1).second, false, 0);
        } else if (r.tipo == AREA_POLIGONO) {
            QList<ponto> vertices;
            for (const auto &par : qAsConst(pares))
                vertices.append(ponto(par.second, par.first));
            atualizarAreaComDescricao(this, r.idAreaExistente, nome, descricao, vertices, false, 0);
        }
    }
    areasImportadas = listaImportacao;
    for (stAreaImportacao &r : areasImportadas)
        r.nome.remove(QLatin1Char('"'));
    listaImportacao.clear();
    exibir();
}

#include "moc_frmcadareaonline.cpp"
