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
#include "widgets/linhalista.h"

#include "ui_frmcadareaonline.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSet>
#include <QTableWidget>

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

// The rows go in unsorted, and the list is sorted once they are all in.
void FrmCadAreaOnline::esvaziarLista()
{
    m_carga->cancelar();
    m_linhas.clear();
    m_proximaLinha = 0;
    m_ultimasLinhas = false;
    m_aConcluir = false;
    const int ordem = tr("Pré-cerca").localeAwareCompare(tr("Área de Risco"));
    m_ordemPreCerca = ordem < 0 ? -1 : (ordem > 0 ? 1 : 0);
    ui->listaAreas->setSortingEnabled(false);
    linhaLista::esvaziar(ui->listaAreas, *m_carga);
}

// Each kind's rows follow those told before; a load under way goes on with them. Once the last
// kind has come, the load ends with the sort.
void FrmCadAreaOnline::acrescentarLinhas(QVector<LinhaArea> linhas, bool ultimas)
{
    m_linhas += linhas;
    m_ultimasLinhas = m_ultimasLinhas || ultimas;
    QVector<CargaEmTurnos::Passo> trechos{CargaEmTurnos::porItens(
        int(m_linhas.size()) - m_proximaLinha, [this](int) { assentarLinha(); })};
    if (m_ultimasLinhas)
        trechos.append(CargaEmTurnos::deUmaVez([this] { ordenarLista(); }));
    m_carga->iniciar(std::move(trechos));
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

// By class, the areas of each class in the order their kinds came.
void FrmCadAreaOnline::ordenarLista()
{
    ui->listaAreas->horizontalHeader()->setSortIndicator(COLUNA_CLASSE, Qt::DescendingOrder);
    ui->listaAreas->setSortingEnabled(true);
    m_aConcluir = true;
}

void FrmCadAreaOnline::preencherQzt()
{
    areasQzt = m_conf->getAreasQzt();
    QVector<LinhaArea> linhas;
    linhas.reserve(areasQzt.size());
    for (const dadosAreaQzt &a : qAsConst(areasQzt))
        linhas.append({a.getAreqztoid(), a.getLogin(), a.getNome(), TIPO_QZT, a.getClasse() == 1,
                       a.getRegra(), a.getDtAlteracao()});
    acrescentarLinhas(std::move(linhas), false);
}

void FrmCadAreaOnline::preencherPoligonos()
{
    linhasAreas = m_conf->getAreas();
    QVector<LinhaArea> linhas;
    linhas.reserve(linhasAreas.size());
    for (int i = 1; i < linhasAreas.size(); ++i) {
        const QStringList &l = linhasAreas.at(i);
        if (l.size() < 7)
            continue;
        linhas.append({l.at(0).toUInt(), l.at(3), l.at(1), TIPO_AREA, l.at(6) == QLatin1String("1"),
                       l.at(5) == QLatin1String("1"), l.at(4)});
    }
    acrescentarLinhas(std::move(linhas), false);
    ui->listaAreas->setColumnWidth(1, 330);
    ui->listaAreas->setColumnWidth(2, 80);
    ui->listaAreas->setColumnWidth(3, 100);
    ui->listaAreas->setColumnWidth(4, 150);
}

void FrmCadAreaOnline::preencherCirculares()
{
    areasCirculares = m_conf->getAreasCircular();
    QVector<LinhaArea> linhas;
    linhas.reserve(areasCirculares.size());
    for (const dadosAreaCircular &a : qAsConst(areasCirculares))
        linhas.append({a.getIdArea(), a.getLogin(), a.getNome(), TIPO_CIRCULAR, a.getClasse() == 1,
                       a.getRegra() != 0, a.getDataAlteracao()});
    acrescentarLinhas(std::move(linhas), true);
}

void FrmCadAreaOnline::getAreasQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    preencherQzt();
    emit getAreas(this);
}

void FrmCadAreaOnline::getAreasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    preencherPoligonos();
    emit getAreaCircular(this);
}

void FrmCadAreaOnline::getAreaCircularOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (!proprio(ticket))
        return;
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    preencherCirculares();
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

void FrmCadAreaOnline::encerrarEspera()
{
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

void FrmCadAreaOnline::on_btnFiltrar_clicked()
{
    // On the whole list: the rows still to come of a load under way go in first.
    m_carga->concluir();
    ui->listaAreas->clearSelection();
    ui->listaAreas->setSortingEnabled(false);
    const QString texto = ui->lnFiltro->text();
    for (int linha = 0; linha < ui->listaAreas->rowCount(); ++linha) {
        bool encontrado = false;
        for (int coluna = 0; coluna < COLUNAS && !encontrado; ++coluna) {
            const QTableWidgetItem *item = ui->listaAreas->item(linha, coluna);
            encontrado = item && item->text().contains(texto, Qt::CaseInsensitive);
        }
        ui->listaAreas->setRowHidden(linha, !encontrado);
    }
    ui->listaAreas->setSortingEnabled(true);
}

void FrmCadAreaOnline::on_btnRemoverFiltro_clicked()
{
    m_carga->concluir();
    ui->listaAreas->clearSelection();
    ui->listaAreas->setSortingEnabled(false);
    for (int linha = 0; linha < ui->listaAreas->rowCount(); ++linha)
        ui->listaAreas->setRowHidden(linha, false);
    ui->listaAreas->setSortingEnabled(true);
    ui->lnFiltro->clear();
}

void FrmCadAreaOnline::on_btnSelecionarTudo_clicked()
{
    on_btnRemoverFiltro_clicked();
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
        for (int i = 1; i < linhasAreas.size(); ++i)
            if (linhasAreas.at(i).size() > 1 && linhasAreas.at(i).at(0).toUInt() == id)
                return linhasAreas.at(i).at(1);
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
        for (int i = 1; i < linhasAreas.size(); ++i) {
            const QStringList &l = linhasAreas.at(i);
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
