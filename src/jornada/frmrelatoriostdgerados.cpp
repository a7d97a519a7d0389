#include "jornada/frmrelatoriostdgerados.h"

#include "comum/cargaemturnos.h"
#include "comum/enderecoweb.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "dados/dadoscliente.h"
#include "sessao/cliconf.h"
#include "widgets/delegadolink.h"
#include "widgets/itemdica.h"

#include <QDesktopServices>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {

enum Coluna {
    ColOrdem = 0,
    ColProcessamento,
    ColStatus,
    ColCliente,
    ColGrupo,
    ColPeriodo,
    ColNome,
    QUANTIDADE_COLUNAS
};

// The report's id rides on the hidden sort-key item, and so do a generated report's name and
// address, which the link column paints: never inside HTML.
constexpr int PAPEL_ID = Qt::UserRole;
constexpr int PAPEL_NOME = Qt::UserRole + 1;
constexpr int PAPEL_ENDERECO = Qt::UserRole + 2;
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

QTableWidgetItem *itemComDica(const QString &texto)
{
    return new ItemDica(texto);
}

} // namespace

// One row as the grid shows it, its texts made once and, beside them, the numbers of its texts
// in the orders it is sorted by.
struct frmRelatoriosTDgerados::Linha
{
    QString processamento;
    QString ordem;
    QString status;
    QString cliente;
    QString grupo;
    QString periodo;
    QString nome;
    QString endereco;
    uint32_t id = 0;
    int grupoChave = 0;
    int clienteChave = 0;
    int periodoChave = 0;
    int nomeChave = 0;
};

struct frmRelatoriosTDgerados::Carga
{
    QList<stRelatoriosGerados> lista;
    bool gerenciadora = false;
    QVector<Linha> linhas;
    // The store is asked once per group and client, and a date written once, not per report.
    QHash<int32_t, QString> grupos;
    QHash<int32_t, QString> clientes;
    QHash<qint64, QString> datas;
    OrdemColunas ordem{QUANTIDADE_COLUNAS};
    // The rows' keys, in the grid's order once sorted.
    std::vector<Chave> chaves;
};

frmRelatoriosTDgerados::~frmRelatoriosTDgerados() = default;

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    twRelatorios->setColumnHidden(ColOrdem, true);
    for (int c = 0; c < QUANTIDADE_COLUNAS; ++c)
        cabecalhos.append(twRelatorios->horizontalHeaderItem(c)->text());
    // A generated report's link is painted, not a label per row: thousands of reports cost
    // no widget each.
    m_delegadoLink = new DelegadoLink(ColOrdem, PAPEL_NOME, PAPEL_ENDERECO, twRelatorios);
    twRelatorios->setItemDelegateForColumn(ColNome, m_delegadoLink);
    connect(m_delegadoLink, &DelegadoLink::linkAtivado, this, &frmRelatoriosTDgerados::abrirLink);
    m_turnos = new CargaEmTurnos(this);
    connect(m_turnos, &CargaEmTurnos::concluida, this, [this] { m_carga.reset(); });
}

void frmRelatoriosTDgerados::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getGrupoMotoristas(this);
    emit getRelatoriosTDgerados(this);
    QDialog::show();
}

// Every list answer refills the grid, whoever asked for it.
void frmRelatoriosTDgerados::getRelatoriosTDgeradosOK(uint16_t,
                                                      const QList<stRelatoriosGerados> &lista)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    carregarRelatorios(lista);
}

void frmRelatoriosTDgerados::carregarRelatorios(const QList<stRelatoriosGerados> &lista)
{
    const bool gerenciadora = conf->isLoginGerenciadora();
    m_turnos->cancelar();
    {
        // Moving onto a cell while the grid is emptied is no download.
        const QSignalBlocker bloqueio(twRelatorios);
        twRelatorios->setRowCount(0);
        twRelatorios->clear();
        twRelatorios->setHorizontalHeaderLabels(cabecalhos);
    }
    twRelatorios->setColumnHidden(ColCliente, !gerenciadora);
    m_carga = std::make_unique<Carga>();
    m_carga->lista = lista;
    m_carga->gerenciadora = gerenciadora;
    m_carga->linhas.reserve(lista.size());
    // Read, sorted before the grid sees a row (the grid's own sorts moved every item, five
    // times), then laid in, over as many turns of the event loop as it takes.
    const int quantidade = lista.size();
    Carga *c = m_carga.get();
    m_turnos->iniciar(
        {CargaEmTurnos::porItens(
             quantidade, [this, c](int i) { c->linhas.append(montarLinha(c->lista.at(i))); }),
         CargaEmTurnos::deUmaVez([c] {
             c->lista.clear();
             c->ordem.fixar();
             c->chaves.reserve(size_t(c->linhas.size()));
         }),
         CargaEmTurnos::porItens(quantidade, [this, c](int i) { c->chaves.push_back(chave(i)); }),
         CargaEmTurnos::deUmaVez([this] { ordenar(); }),
         CargaEmTurnos::porItens(quantidade, [this, c](int i) {
             // The grid grows a block at a time: 50,000 rows at once held the loop 100 ms.
             CargaEmTurnos::crescerPorBlocos(*twRelatorios, i, c->linhas.size());
             preencherLinha(i, c->linhas.at(c->chaves[size_t(i)].indice));
         })});
}

const QString &frmRelatoriosTDgerados::textoData(const QDate &data)
{
    QHash<qint64, QString> &datas = m_carga->datas;
    const qint64 dia = data.isValid() ? data.toJulianDay() : std::numeric_limits<qint64>::min();
    auto it = datas.find(dia);
    if (it == datas.end())
        it = datas.insert(dia, data.toString(FORMATO_DATA));
    return it.value();
}

frmRelatoriosTDgerados::Linha frmRelatoriosTDgerados::montarLinha(const stRelatoriosGerados &r)
{
    Carga &c = *m_carga;
    Linha l;
    l.processamento = textoData(r.dataProcessamento);
    // "yyyyMMdd", the hidden column's sort key, from the day already written.
    if (!l.processamento.isEmpty())
        l.ordem = l.processamento.mid(6, 4) + l.processamento.mid(3, 2) + l.processamento.left(2);
    l.id = uint32_t(r.id);
    switch (r.status) {
    case 'A':
        l.status = tr("Agendado");
        break;
    case 'E':
        l.status = tr("Erro");
        break;
    case 'G':
        l.status = tr("Gerado");
        break;
    case 'S':
        l.status = tr("Sem dados no período");
        break;
    default:
        break;
    }
    if (r.grupoMotorista == 0)
        l.grupo = tr("Todos os Motoristas");
    else if (c.grupos.contains(r.grupoMotorista))
        l.grupo = c.grupos.value(r.grupoMotorista);
    else
        l.grupo = c.grupos[r.grupoMotorista] = conf->getNomeGrupoMotorista(r.grupoMotorista, 1);
    l.periodo = tr("%1 até %2").arg(textoData(r.dataInicial), textoData(r.dataFinal));
    l.nome = r.nome;
    // The address is encoded once here: the link opens exactly the address the server sent.
    if (r.status == 'G')
        l.endereco = QUrl(r.url).toString(QUrl::FullyEncoded);
    if (c.gerenciadora) {
        if (c.clientes.contains(r.cliente))
            l.cliente = c.clientes.value(r.cliente);
        else
            l.cliente = c.clientes[r.cliente] = conf->getCliente(uint32_t(r.cliente)).getNome();
        l.clienteChave = c.ordem.adicionar(ColCliente, l.cliente);
    }
    l.grupoChave = c.ordem.adicionar(ColGrupo, l.grupo);
    l.periodoChave = c.ordem.adicionar(ColPeriodo, l.periodo);
    // A link had no item to sort by: it comes after every name.
    l.nomeChave = l.endereco.isEmpty() ? c.ordem.adicionar(ColNome, l.nome) : -1;
    return l;
}

// The order the grid's five stable sorts gave (by name, period, client for a managing
// company, group, then processing day newest first), in one stable sort: the day decides
// first, then the group, the client, the period, and last the name, where a link comes after
// every name. The keys alone are sorted, numbers all; the rows stay where they were read.
frmRelatoriosTDgerados::Chave frmRelatoriosTDgerados::chave(int indice) const
{
    const Carga &c = *m_carga;
    const Linha &l = c.linhas.at(indice);
    return {l.ordem.isEmpty() ? -1 : l.ordem.toInt(),
            c.ordem.lugar(ColGrupo, l.grupoChave),
            c.gerenciadora ? c.ordem.lugar(ColCliente, l.clienteChave) : 0,
            c.ordem.lugar(ColPeriodo, l.periodoChave),
            l.nomeChave < 0 ? std::numeric_limits<int>::max() : c.ordem.lugar(ColNome, l.nomeChave),
            indice};
}

void frmRelatoriosTDgerados::ordenar()
{
    // The newest day first.
    std::stable_sort(m_carga->chaves.begin(), m_carga->chaves.end(),
                     [](const Chave &x, const Chave &y) {
                         return std::make_tuple(-x.dia, x.grupo, x.cliente, x.periodo, x.nome)
                                < std::make_tuple(-y.dia, y.grupo, y.cliente, y.periodo, y.nome);
                     });
}

void frmRelatoriosTDgerados::preencherLinha(int linha, const Linha &dados)
{
    twRelatorios->setItem(linha, ColProcessamento, itemComDica(dados.processamento));
    QTableWidgetItem *ordem = itemComDica(dados.ordem);
    ordem->setData(PAPEL_ID, dados.id);
    if (!dados.endereco.isEmpty()) {
        ordem->setData(PAPEL_NOME, dados.nome);
        ordem->setData(PAPEL_ENDERECO, dados.endereco);
    }
    twRelatorios->setItem(linha, ColOrdem, ordem);
    twRelatorios->setItem(linha, ColStatus, itemComDica(dados.status));
    twRelatorios->setItem(linha, ColGrupo, itemComDica(dados.grupo));
    twRelatorios->setItem(linha, ColPeriodo, itemComDica(dados.periodo));
    // A generated report's cell holds no item: the link column paints its link.
    if (dados.endereco.isEmpty())
        twRelatorios->setItem(linha, ColNome, itemComDica(dados.nome));
    if (m_carga->gerenciadora)
        twRelatorios->setItem(linha, ColCliente, new QTableWidgetItem(dados.cliente));
}

// The address comes from the server: the desktop would open whatever it names, a local
// program or file included.
void frmRelatoriosTDgerados::abrirLink(const QString &endereco)
{
    const QUrl url(endereco, QUrl::StrictMode);
    if (!EnderecoWeb::permitido(url)) {
        QMessageBox::warning(this, EnderecoWeb::tituloRecusa(), EnderecoWeb::recusa(url));
        return;
    }
    QDesktopServices::openUrl(url);
}

// Every arrival on a generated report's link tells the server it was downloaded.
void frmRelatoriosTDgerados::on_twRelatorios_currentCellChanged(int currentRow, int currentColumn,
                                                                int, int)
{
    if (currentColumn != ColNome
        || m_delegadoLink->endereco(twRelatorios->model()->index(currentRow, ColNome)).isEmpty())
        return;
    const QTableWidgetItem *ordem = twRelatorios->item(currentRow, ColOrdem);
    bool ok = false;
    const uint32_t id = ordem ? ordem->data(PAPEL_ID).toUInt(&ok) : 0;
    if (ok && id != 0)
        emit logDtDownload(this, id);
}

void frmRelatoriosTDgerados::on_btnFechar_clicked()
{
    reject();
}

#include "moc_frmrelatoriostdgerados.cpp"
