/*
 * Lists one vehicle's pending commands in a table and turns the operator's choice into a
 * cancelarComando signal. getComandosPendentesOk starts each round: it notes the vehicle in
 * m_veioid, refills the table and shows the dialog. Command and login ids ride as Qt::UserRole
 * data on their cells, so btnCancelar_clicked finds them in whatever row sorting has put them. The
 * click itself removes nothing; the row goes when cancelarComandoOk brings the command's id back.
 */
#include "alertas/frmcancelarcomando.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// These positions must follow the order of the titles in limpar, or cells land under the wrong
// heading.
constexpr int COLUNA_LOGIN = 0;
constexpr int COLUNA_COMANDO = 1;
constexpr int COLUNA_PARAMETROS = 2;
constexpr int COLUNA_DATA = 3;

} // namespace

frmCancelarComando::frmCancelarComando(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cancelar Comando"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    m_tabela = new QTableWidget(this);
    m_tabela->setObjectName(QStringLiteral("tblComandos"));
    m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabela->setSortingEnabled(true);

    m_btnCancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar_comando.png")),
                                    tr("&Cancelar comando"), this);
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_btnFechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                  tr("&Fechar"), this);
    m_btnFechar->setObjectName(QStringLiteral("btnFechar"));
    m_btnFechar->setDefault(true);

    m_layout = new QGridLayout(this);
    m_layout->addWidget(m_tabela, 0, 0, 1, 2);
    m_layout->addWidget(m_btnCancelar, 1, 0);
    m_layout->addWidget(m_btnFechar, 1, 1);

    limpar();
    connect(m_btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancelar, &QPushButton::clicked, this, &frmCancelarComando::btnCancelar_clicked);
}

// Drops the columns as well as the rows and builds the headings again. m_veioid keeps its value,
// but with no rows btnCancelar_clicked returns before using it.
void frmCancelarComando::limpar()
{
    m_tabela->clearContents();
    m_tabela->setRowCount(0);
    m_tabela->setColumnCount(0);
    m_cabecalho = QStringList{tr("Login"), tr("Comando"), tr("Parâmetros"), tr("Data de Envio")};
    for (int i = 0; i < m_cabecalho.size(); ++i) {
        m_tabela->insertColumn(i);
        m_tabela->setHorizontalHeaderItem(i, new QTableWidgetItem(m_cabecalho.at(i)));
    }
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
}

// The ticket leads back to the request, whose parameter text is the vehicle id; text that is not a
// number gives 0.
void frmCancelarComando::getComandosPendentesOk(uint16_t ticket, QList<uint64_t> comandos,
                                                QList<uint32_t> logins, QStringList nomesLogin,
                                                QStringList descricoes, QStringList datas,
                                                QStringList parametros)
{
    VELTO_LOG(SDebug::Metodos, "getComandosPendentesOk()\n");
    // The grid asked, and only this dialog hears the answer: no requester to compare.
    m_veioid = m_conf->getComando(ticket).parametros.toUInt();
    setWindowTitle(tr("Cancelar Comando - %1").arg(m_conf->getVeiculo(m_veioid).getPlaca()));

    limpar();
    // With sorting on, filling a cell of the sort column could move the row at once, and the next
    // setItem(i, ...) would write into another one.
    m_tabela->setSortingEnabled(false);
    // The lists come from one answer and are parallel; a short one is read as empty cells
    // rather than past its end.
    auto texto = [](const QStringList &lista, int i) {
        return i < lista.size() ? lista.at(i) : QString();
    };
    // The command ids set the number of rows: with three ids and two dates, the third row gets a
    // blank date.
    for (int i = 0; i < comandos.size(); ++i) {
        m_tabela->insertRow(i);
        auto *login = new QTableWidgetItem(texto(nomesLogin, i));
        login->setData(Qt::UserRole, i < logins.size() ? logins.at(i) : 0u);
        m_tabela->setItem(i, COLUNA_LOGIN, login);
        auto *comando = new QTableWidgetItem(texto(descricoes, i));
        // The explicit qulonglong keeps all 64 bits of the id and matches the toULongLong() that
        // reads it back.
        comando->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(comandos.at(i)));
        m_tabela->setItem(i, COLUNA_COMANDO, comando);
        m_tabela->setItem(i, COLUNA_PARAMETROS, new QTableWidgetItem(texto(parametros, i)));
        m_tabela->setItem(i, COLUNA_DATA, new QTableWidgetItem(texto(datas, i)));
    }
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
    // Switching sorting on sorts at once, so row 0 is selected only afterwards, when it is the row
    // shown on top.
    m_tabela->setSortingEnabled(true);
    m_tabela->selectRow(0);
    show();
}

void frmCancelarComando::btnCancelar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnCancelar_clicked\n");
    const int linha = m_tabela->currentRow();
    // currentRow() is -1 when no cell is current, as in an empty table.
    if (linha < 0 || !m_tabela->item(linha, COLUNA_COMANDO) || !m_tabela->item(linha, COLUNA_LOGIN))
        return;
    const uint64_t comando
        = m_tabela->item(linha, COLUNA_COMANDO)->data(Qt::UserRole).toULongLong();
    const uint32_t logoid = m_tabela->item(linha, COLUNA_LOGIN)->data(Qt::UserRole).toUInt();
    emit cancelarComando(this, comando, logoid, m_veioid);
}

// Searches by command id because sorting or a newer answer may have moved the row since the
// request. An id no longer listed removes nothing.
void frmCancelarComando::cancelarComandoOk(uint16_t, uint64_t comando)
{
    VELTO_LOG(SDebug::Metodos, "cancelarComandoOk()\n");
    for (int i = 0; i < m_tabela->rowCount(); ++i) {
        const QTableWidgetItem *item = m_tabela->item(i, COLUNA_COMANDO);
        if (item && item->data(Qt::UserRole).toULongLong() == comando) {
            m_tabela->removeRow(i);
            return;
        }
    }
    m_tabela->resizeColumnsToContents();
    m_tabela->resizeRowsToContents();
}

#include "moc_frmcancelarcomando.cpp"
