/*
 * Shows the drivers aboard one vehicle in a read-only table, with the state of the last boarding
 * above it. The constructor sets up the four columns once; mostrarMotoristas can then be called
 * again and again, each call replacing the texts and rows and showing the window maximized. The
 * drivers arrive as parallel lists in which position i is one driver, and the id list sets the
 * number of rows.
 */
#include "monitor/frmrelatoriomotoristasembarcados.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"
#include "widgets/textosimples.h"

namespace {

// Widths in pixels, by column: id, name, login and who boarded the driver. The count must match
// the four columns set in the constructor.
constexpr int LARGURAS[] = {50, 250, 150, 500};

} // namespace

frmRelatorioMotoristasEmbarcados::frmRelatorioMotoristasEmbarcados(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioMotoristasEmbarcados()\n");
    setupUi(this);
    tblwMotoristas->setColumnCount(4);
    for (int i = 0; i < 4; ++i)
        tblwMotoristas->setColumnWidth(i, LARGURAS[i]);
}

void frmRelatorioMotoristasEmbarcados::mostrarMotoristas(
    uint32_t veioid, const QList<uint32_t> &ids, const QStringList &nomes,
    const QList<uint32_t> &logins, const QStringList &clientes, const QStringList &gerenciadoras,
    char status, const QString &dataStatus)
{
    const QStringList cabecalho{tr("Id"), tr("Nome"), tr("Login"), tr("Embarcado por")};
    // Without a configuration the plate is left empty and the rest is still shown.
    const QString placa = conf ? conf->getVeiculo(veioid).getPlaca() : QString();
    // Plain format keeps characters in the plate from being read as markup.
    lblMotoristas->setTextFormat(Qt::PlainText);
    lblMotoristas->setText(tr("Motoristas embarcados no veí\u00AD"
                              "culo %1:")
                               .arg(textoSimples(placa)));

    // The date comes from the server; it is shown as text, never as markup.
    switch (status) {
    // Only the font tags are markup here, as the translated text is escaped. Where a date follows,
    // escaping leaves %1 intact, so arg still finds its place afterwards.
    case 'C':
        lblStatusEmbarque->setText(
            QStringLiteral("<font color='red'>")
            + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
                  .toHtmlEscaped()
            + QStringLiteral("</font>"));
        break;
    case 'E':
        lblStatusEmbarque->setText(
            QStringLiteral("<font color='green'>")
            + tr("Executado em %1").toHtmlEscaped().arg(dataStatus.toHtmlEscaped())
            + QStringLiteral("</font>"));
        break;
    case 'P':
        lblStatusEmbarque->setText(
            tr("Pendente desde %1").toHtmlEscaped().arg(dataStatus.toHtmlEscaped()));
        break;
    default:
        lblStatusEmbarque->setText(
            tr("Não há dados disponíveis sobre o status do último embarque").toHtmlEscaped());
        break;
    }

    // Old cells are cleared first because the loop does not set every cell. If a row had a login
    // before and has none now, the old number would otherwise stay beside the new name.
    tblwMotoristas->clearContents();
    tblwMotoristas->setRowCount(ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        tblwMotoristas->setItem(i, 0, new QTableWidgetItem(QString::number(ids.at(i))));
        // value(i) gives an empty string past the end of a list, so a short name list leaves a
        // blank cell.
        tblwMotoristas->setItem(i, 1, new QTableWidgetItem(nomes.value(i)));
        // A missing login leaves the cell empty; value(i) would give 0 and show it as if it were a
        // login.
        if (i < logins.size())
            tblwMotoristas->setItem(i, 2, new QTableWidgetItem(QString::number(logins.at(i))));
        // The client wins when both names are present, and with neither the cell stays empty.
        // at(i) is within range, since a non-empty value(i) proves that the position exists.
        if (!clientes.value(i).isEmpty()) {
            tblwMotoristas->setItem(i, 3,
                                    new QTableWidgetItem(tr("(Cliente) %1").arg(clientes.at(i))));
        } else if (!gerenciadoras.value(i).isEmpty()) {
            tblwMotoristas->setItem(
                i, 3, new QTableWidgetItem(tr("(Gerenciadora) %1").arg(gerenciadoras.at(i))));
        }
    }
    // The id stays in the table as column 0 but out of sight, so the other columns keep their
    // numbers.
    tblwMotoristas->setColumnHidden(0, true);
    tblwMotoristas->setHorizontalHeaderLabels(cabecalho);
    tblwMotoristas->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblwMotoristas->setSelectionMode(QAbstractItemView::SingleSelection);
    tblwMotoristas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showMaximized();
}
