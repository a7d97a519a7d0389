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

// A day as the grid shows it, and as its hidden column sorts it ("yyyyMMdd").
struct frmRelatoriosTDgerados::Dia
{
    QString texto;
    QString ordem;
};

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
    // A text with its number in its column's order.
    struct Texto
    {
        QString texto;
        int chave = 0;
    };
    // The store is asked once per group and client, and a day or a period written and
    // numbered once, not per report: reports share a few of each.
    QHash<int32_t, Texto> grupos;
    QHash<int32_t, Texto> clientes;
    QHash<qint64, Dia> dias;
    QHash<QPair<qint64, qint64>, Texto> periodos;
    // Each status's text, translated once a load.
    QHash<char, QString> status;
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
    m_carga->status = {{'A', tr("Agendado")},
                       {'E', tr("Erro")},
                       {'G', tr("Gerado")},
                       {'S', tr("Sem dados no período")}};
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

const frmRelatoriosTDgerados::Dia &frmRelatoriosTDgerados::dia(const QDate &data)
{
    QHash<qint64, Dia> &dias = m_carga->dias;
    const qint64 juliano = data.isValid() ? data.toJulianDay() : std::numeric_limits<qint64>::min();
    auto it = dias.find(juliano);
    if (it == dias.end()) {
        Dia d;
        d.texto = data.toString(FORMATO_DATA);
        if (!d.texto.isEmpty())
            d.ordem = d.texto.mid(6, 4) + d.texto.mid(3, 2) + d.texto.left(2);
        it = dias.insert(juliano, d);
    }
    return it.value();
}

frmRelatoriosTDgerados::Linha frmRelatoriosTDgerados::montarLinha(const stRelatoriosGerados &r)
{
    Carga &c = *m_carga;
    Linha l;
    const Dia &processamento = dia(r.dataProcessamento);
    l.processamento = processamento.texto;
    l.ordem = processamento.ordem;
    l.id = uint32_t(r.id);
    l.status = c.status.value(r.status);
    auto grupo = c.grupos.find(r.grupoMotorista);
    if (grupo == c.grupos.end()) {
        const QString nome = r.grupoMotorista == 0
                                 ? tr("Todos os Motoristas")
                                 : conf->getNomeGrupoMotorista(r.grupoMotorista, 1);
        grupo = c.grupos.insert(r.grupoMotorista, {nome, c.ordem.adicionar(ColGrupo, nome)});
    }
    l.grupo = grupo->texto;
    l.grupoChave = grupo->chave;
    const auto dias = qMakePair(r.dataInicial.toJulianDay(), r.dataFinal.toJulianDay());
    auto periodo = c.periodos.find(dias);
    if (periodo == c.periodos.end()) {
        // Copies: the second day may grow the hash the first lives in.
        const QString inicio = dia(r.dataInicial).texto;
        const QString fim = dia(r.dataFinal).texto;
        const QString texto = tr("%1 até %2").arg(inicio, fim);
        periodo = c.periodos.insert(dias, {texto, c.ordem.adicionar(ColPeriodo, texto)});
    }
    l.periodo = periodo->texto;
    l.periodoChave = periodo->chave;
    l.nome = r.nome;
    // The address is encoded once here: the link opens exactly the address the server sent.
    if (r.status == 'G')
        l.endereco = QUrl(r.url).toString(QUrl::FullyEncoded);
    if (c.gerenciadora) {
        auto cliente = c.clientes.find(r.cliente);
        if (cliente == c.clientes.end()) {
            const QString nome = conf->getCliente(uint32_t(r.cliente)).getNome();
            cliente = c.clientes.insert(r.cliente, {nome, c.ordem.adicionar(ColCliente, nome)});
        }
        l.cliente = cliente->texto;
        l.clienteChave = cliente->chave;
    }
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
