/*
 * Asks for the text file of an area import and can write out an example of its format. The chosen
 * path is only kept here: importing accepts the dialog, and the caller then reads the path with
 * getArquivo(). The example is copied from the program's own resources, and a saved copy is
 * announced through novoEvento() with a link to it.
 */
#include "areas/frmimpareamodelo.h"

#include "comum/eventoservidor.h"
#include "comum/sdebug.h"

#include "comum/trecholegivel.h"
#include "ui_frmimpareamodelo.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace {
// A Qt resource path; the copy in salvarModelo() fails unless the file is built into the program
// under this name.
const char MODELO[] = ":/arquivos/Exemplo_Importacao_Areas_Diversas.txt";
}

frmImpAreaModelo::frmImpAreaModelo(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmImpAreaModelo>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui->setupUi(this);
}

frmImpAreaModelo::~frmImpAreaModelo() = default;

void frmImpAreaModelo::setArquivo(const QString &caminho)
{
    m_arquivo = caminho;
    ui->ledtArquivo->setText(caminho);
}

// Cancelling the file dialog gives an empty path, which clears an earlier choice.
void frmImpAreaModelo::on_tbtnArquivo_clicked()
{
    setArquivo(QFileDialog::getOpenFileName(this, tr("Escolha o arquivo"), QDir::homePath(),
                                            tr("Texto TXT (*.txt)")));
}

void frmImpAreaModelo::on_btnImportar_clicked()
{
    // Only an empty path is refused; whether the file can be read is not tested here.
    if (m_arquivo.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("Arquivo não selecionado!"), QMessageBox::Ok);
        return;
    }
    accept();
}

void frmImpAreaModelo::on_btnCancelar_clicked()
{
    reject();
}

void frmImpAreaModelo::on_label_linkActivated(const QString &)
{
    const QString caminho = QFileDialog::getSaveFileName(
        this, tr("Salvar o Modelo de Importação no arquivo"), QDir::homePath(), tr("txt (*.txt)"));
    if (!caminho.isEmpty())
        salvarModelo(caminho);
}

void frmImpAreaModelo::salvarModelo(QString caminho)
{
    // The test minds upper and lower case: areas.TXT becomes areas.TXT.txt.
    if (!caminho.endsWith(QLatin1String(".txt")))
        caminho += QStringLiteral(".txt");
    // The save dialog has already asked whether to replace an existing file.
    if (QFile::exists(caminho))
        QFile::remove(caminho);
    // QFile::copy() does not overwrite, so an old file that could not be removed also ends in this
    // message.
    if (!QFile::copy(QString::fromLatin1(MODELO), caminho)) {
        QMessageBox::critical(
            this, windowTitle(),
            tr("Não foi possível salvar o modelo em %1.").arg(trechoLegivel::de(caminho)),
            QMessageBox::Ok);
        return;
    }
    // The resource copy is read-only; the operator's file must not be.
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner
                                       | QFileDevice::WriteUser);
    const QUrl arquivo = QUrl::fromLocalFile(caminho);
    // Both values go in through one arg() call: in a second call, the %20 of an encoded space
    // would be taken for a place marker. A file named a&b c.txt gets a&amp;b%20c.txt in the link
    // and a&amp;b c.txt as its text.
    const QString link
        = QStringLiteral("<a href=\"%1\">%2</a>")
              .arg(arquivo.toString(QUrl::FullyEncoded).toHtmlEscaped(), caminho.toHtmlEscaped());
    // The file's URL goes along: the box opens this one local file, and no other.
    emit novoEvento(
        EventoServidor::Popup,
        QVariantList{tr("Arquivo salvo"), tr("Arquivo salvo em %1.").arg(link), arquivo});
}

#include "moc_frmimpareamodelo.cpp"
