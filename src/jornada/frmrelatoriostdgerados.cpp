#include "jornada/frmrelatoriostdgerados.h"

#include "comum/enderecoweb.h"
#include "comum/sdebug.h"
#include "dados/dadoscliente.h"
#include "sessao/cliconf.h"
#include "widgets/dicatextosimples.h"
#include "widgets/documentohtmlseguro.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QUrl>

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

// The report's id rides on the hidden sort-key item, never inside the link's HTML.
constexpr int PAPEL_ID = Qt::UserRole;
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");

QTableWidgetItem *itemComDica(const QString &texto)
{
    auto *item = new QTableWidgetItem(texto);
    item->setToolTip(dicaTextoSimples(texto));
    return item;
}

} // namespace

frmRelatoriosTDgerados::frmRelatoriosTDgerados(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    twRelatorios->setColumnHidden(ColOrdem, true);
    for (int c = 0; c < QUANTIDADE_COLUNAS; ++c)
        cabecalhos.append(twRelatorios->horizontalHeaderItem(c)->text());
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
    // Moving onto a cell while the grid is rebuilt is no download.
    const QSignalBlocker bloqueio(twRelatorios);
    twRelatorios->setRowCount(0);
    twRelatorios->clear();
    twRelatorios->setHorizontalHeaderLabels(cabecalhos);
    twRelatorios->setRowCount(lista.size());
    for (int i = 0; i < lista.size(); ++i) {
        const stRelatoriosGerados &r = lista.at(i);
        twRelatorios->setItem(i, ColProcessamento,
                              itemComDica(r.dataProcessamento.toString(FORMATO_DATA)));
        QTableWidgetItem *ordem
            = itemComDica(r.dataProcessamento.toString(QStringLiteral("yyyyMMdd")));
        ordem->setData(PAPEL_ID, r.id);
        twRelatorios->setItem(i, ColOrdem, ordem);
        QString status;
        switch (r.status) {
        case 'A':
            status = tr("Agendado");
            break;
        case 'E':
            status = tr("Erro");
            break;
        case 'G':
            status = tr("Gerado");
            break;
        case 'S':
            status = tr("Sem dados no período");
            break;
        default:
            break;
        }
        twRelatorios->setItem(i, ColStatus, itemComDica(status));
        const QString grupo = r.grupoMotorista != 0
                                  ? conf->getNomeGrupoMotorista(r.grupoMotorista, 1)
                                  : tr("Todos os Motoristas");
        twRelatorios->setItem(i, ColGrupo, itemComDica(grupo));
        twRelatorios->setItem(i, ColPeriodo,
                              itemComDica(r.dataInicial.toString(FORMATO_DATA) + QLatin1Char(' ')
                                          + tr("até") + QLatin1Char(' ')
                                          + r.dataFinal.toString(FORMATO_DATA)));
        if (r.status == 'G')
            colocarLink(i, r);
        else
            twRelatorios->setItem(i, ColNome, itemComDica(r.nome));
        if (gerenciadora)
            twRelatorios->setItem(
                i, ColCliente,
                new QTableWidgetItem(conf->getCliente(uint32_t(r.cliente)).getNome()));
    }
    twRelatorios->setColumnHidden(ColCliente, !gerenciadora);
    twRelatorios->sortItems(ColNome, Qt::AscendingOrder);
    twRelatorios->sortItems(ColPeriodo, Qt::AscendingOrder);
    if (gerenciadora)
        twRelatorios->sortItems(ColCliente, Qt::AscendingOrder);
    twRelatorios->sortItems(ColGrupo, Qt::AscendingOrder);
    twRelatorios->sortItems(ColOrdem, Qt::DescendingOrder);
}

// The address is encoded before it goes into the link, and the name escaped: neither can
// break the HTML, and the link opens exactly the address the server sent.
void frmRelatoriosTDgerados::colocarLink(int linha, const stRelatoriosGerados &relatorio)
{
    const QString endereco = QUrl(relatorio.url).toString(QUrl::FullyEncoded);
    const QString html = documentoHtmlSeguro::textoParaRotulo(
        QStringLiteral("<html><head/><body><p><a href=\"%1\"><span>%2</span></a></p></body></html>")
            .arg(endereco.toHtmlEscaped(), relatorio.nome.toHtmlEscaped()));
    auto *rotulo = new QLabel(html);
    rotulo->setTextFormat(Qt::RichText);
    rotulo->setToolTip(html);
    connect(rotulo, &QLabel::linkActivated, this, &frmRelatoriosTDgerados::abrirLink);
    twRelatorios->setCellWidget(linha, ColNome, rotulo);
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
    if (currentColumn != ColNome || !twRelatorios->cellWidget(currentRow, ColNome))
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
