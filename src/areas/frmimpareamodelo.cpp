#include "areas/frmimpareamodelo.h"

#include "comum/eventoservidor.h"
#include "comum/sdebug.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {
const char MODELO[] = ":/arquivos/Exemplo_Importacao_Areas_Diversas.txt";
}

frmImpAreaModelo::frmImpAreaModelo(QWidget *parent)
    : QDialog(parent)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmImpAreaModelo"));
    setWindowTitle(tr("Importar Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia_upload.png")));
    resize(544, 159);
    auto *layout = new QGridLayout(this);
    auto *rotulo = new QLabel(
        tr("<html><head/><body><p>Faça o download do <a href=\"on_myLabel_linkActivated\"><span "
           "style=\" text-decoration: underline; color:#007af4;\">modelo de arquivo de "
           "áreas</span></a> para importação.</p></body></html>"),
        this);
    rotulo->setObjectName(QStringLiteral("label"));
    rotulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(rotulo, 0, 0, 1, 3);
    auto *lblArquivo = new QLabel(tr("Arquivo:"), this);
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    m_campo = new QLineEdit(this);
    m_campo->setObjectName(QStringLiteral("ledtArquivo"));
    m_campo->setReadOnly(true);
    m_campo->setMinimumWidth(320);
    auto *tbtn = new QToolButton(this);
    tbtn->setObjectName(QStringLiteral("tbtnArquivo"));
    tbtn->setText(QStringLiteral("..."));
    layout->addWidget(lblArquivo, 1, 0);
    layout->addWidget(m_campo, 1, 1);
    layout->addWidget(tbtn, 1, 2);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    auto *importar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/importar-area.png")),
                                     tr("&Importar Área"), this);
    importar->setObjectName(QStringLiteral("btnImportar"));
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")),
                                     tr("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(importar);
    botoes->addWidget(cancelar);
    layout->addLayout(botoes, 2, 0, 1, 3);
    QMetaObject::connectSlotsByName(this);
}

void frmImpAreaModelo::setArquivo(const QString &caminho)
{
    m_arquivo = caminho;
    m_campo->setText(caminho);
}

void frmImpAreaModelo::on_tbtnArquivo_clicked()
{
    setArquivo(QFileDialog::getOpenFileName(this, tr("Escolha o arquivo"), QDir::homePath(),
                                            tr("Texto TXT (*.txt)")));
}

void frmImpAreaModelo::on_btnImportar_clicked()
{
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
    if (!caminho.endsWith(QLatin1String(".txt")))
        caminho += QStringLiteral(".txt");
    // The save dialog has already asked whether to replace an existing file.
    if (QFile::exists(caminho))
        QFile::remove(caminho);
    if (!QFile::copy(QString::fromLatin1(MODELO), caminho)) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Não foi possível salvar o modelo em %1.").arg(caminho),
                              QMessageBox::Ok);
        return;
    }
    // The resource copy is read-only; the operator's file must not be.
    QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::WriteOwner
                                       | QFileDevice::WriteUser);
    const QString link
        = QStringLiteral("<a href=\"%1\">%2</a>")
              .arg(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                   caminho.toHtmlEscaped());
    emit novoEvento(
        EventoServidor::Popup,
        QVariantList{tr("Arquivo salvo"), tr("Arquivo salvo em ") + link + QLatin1Char('.')});
}

#include "moc_frmimpareamodelo.cpp"
