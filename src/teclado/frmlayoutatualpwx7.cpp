/*
 * Shows a name and fills a table from three parallel lists, matched by index, in a single pass.
 */
#include "teclado/frmlayoutatualpwx7.h"

#include "ui_frmlayoutatualpwx7.h"
#include "widgets/textosimples.h"

#include <QTableWidget>
#include <algorithm>

frmLayoutAtualPWX7::frmLayoutAtualPWX7(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::frmLayoutAtualPWX7>())
{
    m_ui->setupUi(this);
}

// Defined here, where the Ui class is complete, because the unique_ptr needs the full type to
// delete it.
frmLayoutAtualPWX7::~frmLayoutAtualPWX7() = default;

void frmLayoutAtualPWX7::carregarDados(const QString &nome, const QList<uint32_t> &teclas,
                                       const QList<uint32_t> &macros, const QStringList &textos)
{
    m_ui->lblNomeLayout->setTextFormat(Qt::PlainText);
    m_ui->lblNomeLayout->setText(textoSimples(nome));
    QTableWidget *tabela = m_ui->tblMacros;
    // The shortest list sets the row count, so no at() below runs past an end.
    const int linhas = std::min({teclas.size(), macros.size(), textos.size()});
    for (int i = 0; i < linhas; ++i) {
        tabela->insertRow(i);
        // Key 5 shows as F4; widened to signed first, so key 0 gives F-1 instead of wrapping
        // around.
        tabela->setItem(i, 0,
                        new QTableWidgetItem(QStringLiteral("F%1").arg(qint64(teclas.at(i)) - 1)));
        tabela->setItem(i, 1, new QTableWidgetItem(tr("Macro %1").arg(macros.at(i))));
        tabela->setItem(i, 2, new QTableWidgetItem(textos.at(i)));
    }
    tabela->resizeColumnsToContents();
}

void frmLayoutAtualPWX7::on_btnFechar_clicked()
{
    close();
}
