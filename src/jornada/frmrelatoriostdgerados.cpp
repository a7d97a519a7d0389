#include "jornada/frmrelatoriostdgerados.h"

#include "comum/cargaemturnos.h"
#include "comum/enderecoweb.h"
#include "comum/ordemlocal.h"
#include "comum/sdebug.h"
#include "dados/dadoscliente.h"
#include "jornada/modelorelatoriosgerados.h"
#include "sessao/cliconf.h"
#include "widgets/delegadolink.h"
#include "widgets/tamanhotabela.h"

#include <QDesktopServices>
#include <QHash>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using Modelo = ModeloRelatoriosGerados;
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

} // namespace

// A day as the grid shows it, and as its hidden column sorts it ("yyyyMMdd").
struct frmRelatoriosTDgerados::Dia
{
    QString texto;
    QString ordem;
};

// Beside each row read, the numbers of its texts in the orders it is sorted by.
struct frmRelatoriosTDgerados::Numeros
{
    int grupo = 0;
    int cliente = 0;
    int periodo = 0;
    int nome = 0;
};

struct frmRelatoriosTDgerados::Carga
{
    QList<stRelatoriosGerados> lista;
    bool gerenciadora = false;
    QVector<Modelo::Linha> linhas;
    QVector<Numeros> numeros;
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
    OrdemColunas ordem{Modelo::QUANTIDADE_COLUNAS};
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
    // A cell's text is given when the grid paints it, not held by an item per cell: thousands
    // of reports cost their rows alone.
    m_modelo = new Modelo({tr("Data Para Ordenacao"), tr("Data Processamento"), tr("Status"),
                           tr("Cliente"), tr("Grupo de Motoristas"), tr("Período"),
                           tr("Nome Relatório / Download")},
                          this);
    twRelatorios->setModel(m_modelo);
    twRelatorios->setColumnHidden(Modelo::ColOrdem, true);
    // A generated report's link is painted, not a label per row.
    auto *link = new DelegadoLink(Modelo::ColOrdem, Modelo::PAPEL_NOME, Modelo::PAPEL_ENDERECO,
                                  twRelatorios);
    twRelatorios->setItemDelegateForColumn(Modelo::ColNome, link);
    connect(link, &DelegadoLink::linkAtivado, this, &frmRelatoriosTDgerados::abrirLink);
    connect(twRelatorios->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmRelatoriosTDgerados::celulaAtualMudou);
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
    // The reset drops the current cell without a word: emptying the grid is no download.
    m_modelo->esvaziar();
    twRelatorios->setColumnHidden(Modelo::ColCliente, !gerenciadora);
    m_carga = std::make_unique<Carga>();
    m_carga->lista = lista;
    m_carga->gerenciadora = gerenciadora;
    m_carga->status = {{'A', tr("Agendado")},
                       {'E', tr("Erro")},
                       {'G', tr("Gerado")},
                       {'S', tr("Sem dados no período")}};
    m_carga->linhas.reserve(lista.size());
    m_carga->numeros.reserve(lista.size());
    // Read, sorted before the grid sees a row, then shown a block of rows at a time, over as
    // many turns of the event loop as it takes.
    const int quantidade = lista.size();
    Carga *c = m_carga.get();
    m_turnos->iniciar(
        {CargaEmTurnos::porItens(quantidade, [this, c](int i) { montarLinha(c->lista.at(i)); }),
         CargaEmTurnos::deUmaVez([c] {
             c->lista.clear();
             c->ordem.fixar();
             c->chaves.reserve(size_t(c->linhas.size()));
         }),
         CargaEmTurnos::porItens(quantidade, [this, c](int i) { c->chaves.push_back(chave(i)); }),
         CargaEmTurnos::deUmaVez([this, c] {
             ordenar();
             QVector<int> ordem;
             ordem.reserve(int(c->chaves.size()));
             for (const Chave &k : c->chaves)
                 ordem.append(k.indice);
             m_modelo->carregar(std::move(c->linhas), std::move(ordem));
         }),
         // 50,000 rows given to the grid at once held the loop 100 ms: a step's worth at a
         // time, so that a turn shows a block at most. The columns take the first rows' texts,
         // the rows in view, as soon as they are shown, and the window their width: at the
         // form's 150 pixels a period, a Spanish title and a group's name read cut.
         [this, primeiro = true]() mutable {
             const int antes = m_modelo->rowCount();
             const bool todas = m_modelo->mostrarMais(CargaEmTurnos::ITENS_POR_PASSO);
             CargaEmTurnos::contarItens(m_modelo->rowCount() - antes);
             if (primeiro)
                 tamanhoTabela::acomodarAoVisivel(this, {twRelatorios});
             primeiro = false;
             return todas;
         }});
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

void frmRelatoriosTDgerados::montarLinha(const stRelatoriosGerados &r)
{
    Carga &c = *m_carga;
    Modelo::Linha l;
    Numeros n;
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
        grupo
            = c.grupos.insert(r.grupoMotorista, {nome, c.ordem.adicionar(Modelo::ColGrupo, nome)});
    }
    l.grupo = grupo->texto;
    n.grupo = grupo->chave;
    const auto dias = qMakePair(r.dataInicial.toJulianDay(), r.dataFinal.toJulianDay());
    auto periodo = c.periodos.find(dias);
    if (periodo == c.periodos.end()) {
        // Copies: the second day may grow the hash the first lives in.
        const QString inicio = dia(r.dataInicial).texto;
        const QString fim = dia(r.dataFinal).texto;
        const QString texto = tr("%1 até %2").arg(inicio, fim);
        periodo = c.periodos.insert(dias, {texto, c.ordem.adicionar(Modelo::ColPeriodo, texto)});
    }
    l.periodo = periodo->texto;
    n.periodo = periodo->chave;
    l.nome = r.nome;
    // The address is encoded once here: the link opens exactly the address the server sent.
    if (r.status == 'G')
        l.endereco = QUrl(r.url).toString(QUrl::FullyEncoded);
    if (c.gerenciadora) {
        auto cliente = c.clientes.find(r.cliente);
        if (cliente == c.clientes.end()) {
            const QString nome = conf->getCliente(uint32_t(r.cliente)).getNome();
            cliente
                = c.clientes.insert(r.cliente, {nome, c.ordem.adicionar(Modelo::ColCliente, nome)});
        }
        l.cliente = cliente->texto;
        n.cliente = cliente->chave;
    }
    // A link comes after every name (a grid's sort had no text of its cell to go by).
    n.nome = l.endereco.isEmpty() ? c.ordem.adicionar(Modelo::ColNome, l.nome) : -1;
    c.linhas.append(l);
    c.numeros.append(n);
}

// The order the grid's five stable sorts gave (by name, period, client for a managing
// company, group, then processing day newest first), in one stable sort: the day decides
// first, then the group, the client, the period, and last the name, where a link comes after
// every name. The keys alone are sorted, numbers all; the rows stay where they were read.
frmRelatoriosTDgerados::Chave frmRelatoriosTDgerados::chave(int indice) const
{
    const Carga &c = *m_carga;
    const QString &dia = c.linhas.at(indice).ordem;
    const Numeros &n = c.numeros.at(indice);
    return {dia.isEmpty() ? -1 : dia.toInt(),
            c.ordem.lugar(Modelo::ColGrupo, n.grupo),
            c.gerenciadora ? c.ordem.lugar(Modelo::ColCliente, n.cliente) : 0,
            c.ordem.lugar(Modelo::ColPeriodo, n.periodo),
            n.nome < 0 ? std::numeric_limits<int>::max() : c.ordem.lugar(Modelo::ColNome, n.nome),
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
void frmRelatoriosTDgerados::celulaAtualMudou(const QModelIndex &atual)
{
    if (atual.column() != Modelo::ColNome)
        return;
    const Modelo::Linha &l = m_modelo->linha(atual.row());
    if (!l.endereco.isEmpty() && l.id != 0)
        emit logDtDownload(this, l.id);
}

void frmRelatoriosTDgerados::on_btnFechar_clicked()
{
    reject();
}

#include "moc_frmrelatoriostdgerados.cpp"
