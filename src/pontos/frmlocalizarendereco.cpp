/*
 * Searches addresses by state, city and street and lists what is found, from where a row can be
 * shown on the map. A search takes two steps: getMapaEndereco checks the fields and emits report,
 * and reportOk receives the connection and sends the query over it. getMapaEnderecoOk then fills
 * the table, and verMapa carries the coordinates of the current row. Both answers are checked
 * against the requester recorded for their ticket, so those meant for other windows are ignored.
 */
#include "pontos/frmlocalizarendereco.h"

#include "comum/sdebug.h"
#include "protocolo/tcpclient.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order is that of the table's columns and must match the header labels in
// tbwResultado_criarColunas. NumColunas stays last, as its value, 5, is the column count.
enum Coluna { ColunaUf, ColunaCidade, ColunaRua, ColunaLongitude, ColunaLatitude, NumColunas };

// The optional value is kept under Qt::UserRole beside the text shown. The coordinates use it: the
// cell shows a formatted text, while the number itself stays available without parsing that text
// back.
QTableWidgetItem *celula(const QString &texto, const QVariant &valor = QVariant())
{
    auto *item = new QTableWidgetItem(texto);
    if (valor.isValid())
        item->setData(Qt::UserRole, valor);
    return item;
}

} // namespace

frmLocalizarEndereco::frmLocalizarEndereco(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_classe(QStringLiteral("frmLocalizarEndereco"))
    , m_conf(conf)
    , m_edtUf(new QLineEdit(this))
    , m_edtCidade(new QLineEdit(this))
    , m_edtRua(new QLineEdit(this))
    , m_tbwResultado(new QTableWidget(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Pesquisar endereço"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")));
    m_edtUf->setObjectName(QStringLiteral("edtUf"));
    m_edtCidade->setObjectName(QStringLiteral("edtCidade"));
    m_edtRua->setObjectName(QStringLiteral("edtRua"));
    m_tbwResultado->setObjectName(QStringLiteral("tbwResultado"));
    m_tbwResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tbwResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tbwResultado->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tbwResultado->setSortingEnabled(true);

    const auto botao = [this](const char *nome, const QString &texto, const char *icone) {
        auto *b = new QPushButton(QIcon(QLatin1String(icone)), texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    QPushButton *pesquisar
        = botao("btnPesquisar", tr("&Pesquisar"), ":/main/imagens/pesquisar_endereco.png");
    QPushButton *limpar = botao("btnLimpar", tr("&Limpar"), ":/main/imagens/filtrar_limpar.png");
    QPushButton *ver = botao("btnVerMapa", tr("&Ver no mapa"), ":/main/imagens/mapa.png");
    QPushButton *fechar = botao("btnFechar", tr("&Fechar"), ":/main/imagens/fechar.png");

    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(tr("UF"), this), 0, 0);
    grade->addWidget(m_edtUf, 0, 1);
    grade->addWidget(new QLabel(tr("Cidade"), this), 0, 2, 1, 2);
    grade->addWidget(m_edtCidade, 0, 4);
    grade->addWidget(new QLabel(tr("Rua"), this), 1, 0);
    grade->addWidget(m_edtRua, 1, 1, 1, 4);
    grade->addWidget(pesquisar, 2, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(limpar, 2, 3, 1, 2, Qt::AlignCenter);
    grade->addWidget(m_tbwResultado, 3, 0, 1, 5);
    grade->addWidget(ver, 4, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(fechar, 4, 3, 1, 2, Qt::AlignCenter);
    // The columns must exist before the first answer arrives, because the cells are placed by
    // column number.
    tbwResultado_criarColunas();

    connect(pesquisar, &QPushButton::clicked, this, &frmLocalizarEndereco::getMapaEndereco);
    connect(limpar, &QPushButton::clicked, this, &frmLocalizarEndereco::btnLimpar_clicked);
    connect(ver, &QPushButton::clicked, this, &frmLocalizarEndereco::btnVerMapa_clicked);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_tbwResultado, &QTableWidget::itemDoubleClicked, this,
            &frmLocalizarEndereco::tbwResultado_itemDoubleClicked);
}

frmLocalizarEndereco::~frmLocalizarEndereco()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

void frmLocalizarEndereco::tbwResultado_criarColunas()
{
    VELTO_LOG(SDebug::Metodos, "tbwResultado_criarColunas()\n");
    m_tbwResultado->setColumnCount(NumColunas);
    m_tbwResultado->setHorizontalHeaderLabels(
        {tr("UF"), tr("Cidade"), tr("Rua"), tr("Longitude"), tr("Latitude")});
    m_tbwResultado->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Opens without the results of the last search but keeps what was typed in the fields.
void frmLocalizarEndereco::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    m_tbwResultado->setRowCount(0);
    QDialog::show();
}

// State and city are required, and spaces alone count as empty. The street may be left out.
// Nothing is searched yet at this point: the signal only asks for the connection.
void frmLocalizarEndereco::getMapaEndereco()
{
    VELTO_LOG(SDebug::Metodos, "getMapaEndereco()\n");
    if (m_edtUf->text().trimmed().isEmpty() || m_edtCidade->text().trimmed().isEmpty()) {
        QMessageBox::critical(this, tr("Erro na consulta"),
                              tr("Os campos UF e Cidade são obrigatórios!"), QMessageBox::Ok);
        return;
    }
    emit report(this);
}

void frmLocalizarEndereco::reportOk(uint16_t ticket, tcpClient *conexao)
{
    VELTO_LOG(SDebug::Metodos, "reportOk()\n");
    // Without a connection the search ends here quietly, and the table stays as it was.
    if (m_conf->getComando(ticket).solicitante != this || !conexao)
        return;
    // The fields are read now: what was typed while the connection was made is searched.
    conexao->getMapaEndereco(this, m_edtUf->text().trimmed(), m_edtCidade->text().trimmed(),
                             m_edtRua->text().trimmed(), 0);
}

void frmLocalizarEndereco::getMapaEnderecoOk(uint16_t ticket, QStringList ufs, QStringList cidades,
                                             QStringList ruas, QList<uint32_t>,
                                             QList<double> longitudes, QList<double> latitudes)
{
    VELTO_LOG(SDebug::Metodos, "getMapaEnderecoOk()\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    m_tbwResultado->setRowCount(0);
    // Sorting is off while the rows go in. With it on, a row could move as soon as a cell is set
    // in the sorted column, and the cells still to come for row i would land in another address.
    m_tbwResultado->setSortingEnabled(false);
    for (int i = 0; i < ufs.size(); ++i) {
        // The number of states sets the number of rows. value() gives 0.0 or an empty text where
        // another list is shorter, so a short answer does not read past the end.
        const double longitude = longitudes.value(i);
        const double latitude = latitudes.value(i);
        m_tbwResultado->insertRow(i);
        m_tbwResultado->setItem(i, ColunaUf, celula(ufs.at(i)));
        m_tbwResultado->setItem(i, ColunaCidade, celula(cidades.value(i)));
        m_tbwResultado->setItem(i, ColunaRua, celula(ruas.value(i)));
        m_tbwResultado->setItem(i, ColunaLongitude,
                                celula(formatarLongitude(longitude), longitude));
        m_tbwResultado->setItem(i, ColunaLatitude, celula(formatarLatitude(latitude), latitude));
    }
    m_tbwResultado->resizeRowsToContents();
    m_tbwResultado->resizeColumnsToContents();
    // Turning sorting back on also orders the new rows by the column the operator had chosen.
    m_tbwResultado->setSortingEnabled(true);
}

// Clears the search fields only; the results stay and can still be shown on the map.
void frmLocalizarEndereco::btnLimpar_clicked()
{
    m_edtUf->clear();
    m_edtCidade->clear();
    m_edtRua->clear();
}

void frmLocalizarEndereco::btnVerMapa_clicked()
{
    VELTO_LOG(SDebug::Metodos, "btnVerMapa_clicked()\n");
    // currentRow is -1 when no row is current, as in an empty table; the button then does nothing.
    const int linha = m_tbwResultado->currentRow();
    if (linha < 0)
        return;
    const QTableWidgetItem *latitude = m_tbwResultado->item(linha, ColunaLatitude);
    if (!latitude) {
        VELTO_LOG(SDebug::Metodos, "item latitude inválido\n");
        return;
    }
    const QTableWidgetItem *longitude = m_tbwResultado->item(linha, ColunaLongitude);
    if (!longitude) {
        VELTO_LOG(SDebug::Metodos, "item longitude inválido\n");
        return;
    }
    // Latitude goes first, although longitude comes first in the table. Both are doubles, so a
    // swap would compile and point to another place.
    emit verMapa(latitude->data(Qt::UserRole).toDouble(), longitude->data(Qt::UserRole).toDouble(),
                 true, ZOOM_ENDERECO);
}

// The cell clicked does not matter: a double click makes its row current, and the row is all that
// the button's handler reads.
void frmLocalizarEndereco::tbwResultado_itemDoubleClicked(QTableWidgetItem *)
{
    btnVerMapa_clicked();
}

#include "moc_frmlocalizarendereco.cpp"
