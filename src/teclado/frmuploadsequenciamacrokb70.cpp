/*
 * Reads a chosen file into memory, checks it and, once the user confirms, hands its bytes over in
 * a signal. The path shown and the bytes held are set together and cleared together, and sending
 * needs both. Because the bytes are taken when the file is picked, a later change on disk does not
 * reach the message.
 */
#include "teclado/frmuploadsequenciamacrokb70.h"

#include "comum/arquivoescolhido.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "teclado/validadormcx.h"
#include "ui_frmuploadsequenciamacrokb70.h"
#include "widgets/perguntasimnao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>

namespace {

// The default selector. A cancelled dialog returns an empty string, which on_tbtnArquivo_clicked()
// takes as no choice and keeps the earlier one.
QString escolherPeloDialogo(QWidget *pai)
{
    return QFileDialog::getOpenFileName(
        pai, frmUploadSequenciaMacroKb70::tr("Escolha o arquivo"),
        QCoreApplication::applicationDirPath(),
        frmUploadSequenciaMacroKb70::tr("Arquivos de seq. de macros (*.mcx)"));
}

} // namespace

frmUploadSequenciaMacroKb70::frmUploadSequenciaMacroKb70(QWidget *parent, cliConf *)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::dlgUploadSequenciaMacroKb70>())
    , m_seletor(escolherPeloDialogo)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    m_ui->setupUi(this);
    esvaziar();
}

frmUploadSequenciaMacroKb70::~frmUploadSequenciaMacroKb70() = default;

// The selector must be callable: it is invoked without a test, and an empty std::function throws.
void frmUploadSequenciaMacroKb70::setSeletorArquivo(std::function<QString(QWidget *)> seletor)
{
    m_seletor = std::move(seletor);
}

QString frmUploadSequenciaMacroKb70::arquivo() const
{
    return m_ui->ledtArquivo->text();
}

void frmUploadSequenciaMacroKb70::esvaziar()
{
    m_ui->ledtArquivo->clear();
    m_conteudo.clear();
}

// Hides QWidget::show(), which is not virtual: a direct call through a QWidget pointer opens the
// dialog without clearing the earlier choice.
void frmUploadSequenciaMacroKb70::show()
{
    esvaziar();
    QDialog::show();
}

void frmUploadSequenciaMacroKb70::erro(const QString &texto)
{
    QMessageBox::critical(this, windowTitle(), texto);
}

bool frmUploadSequenciaMacroKb70::mcxAceito(const QByteArray &bytes)
{
    // Bytes that are not JSON, or whose root is not an object, become an empty object here, so the
    // validator judges them too and there is no separate parse error.
    const QJsonObject raiz = QJsonDocument::fromJson(bytes).object();
    const ValidadorMcx validador;
    QString mensagem;
    if (!validador.validar(raiz, &mensagem)) {
        erro(tr("O arquivo contém erros [ %1 ]").arg(mensagem));
        return false;
    }
    if (ValidadorMcx::versao(raiz) < ValidadorMcx::VERSAO_MINIMA) {
        erro(tr("Versão inválida do arquivo MCX, utilize o arquivo .bin"));
        return false;
    }
    return true;
}

void frmUploadSequenciaMacroKb70::on_tbtnArquivo_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    const QString caminho = m_seletor(this);
    if (caminho.isEmpty())
        return;
    // The size is judged before anything is parsed, so an oversized file is never read whole.
    QByteArray bytes;
    const arquivoEscolhido::Falha falha = arquivoEscolhido::ler(caminho, TAMANHO_MAXIMO, bytes);
    if (falha == arquivoEscolhido::Falha::NaoRegular) {
        erro(arquivoEscolhido::textoNaoRegular(caminho));
        return;
    }
    if (falha == arquivoEscolhido::Falha::Abertura || falha == arquivoEscolhido::Falha::Leitura) {
        erro(tr("Erro ao ler o arquivos [ %1]").arg(trechoLegivel::de(caminho)));
        return;
    }
    // Unlike the failures above, which leave an earlier choice in place, an oversized or empty
    // file clears it.
    if (falha == arquivoEscolhido::Falha::Tamanho || bytes.isEmpty()) {
        esvaziar();
        // An empty buffer alone does not prove an empty file, so the message also depends on the
        // read having reported no failure.
        if (bytes.isEmpty() && falha == arquivoEscolhido::Falha::Nenhuma)
            erro(tr("O arquivo selecionado é vazio!"));
        else
            erro(tr("O arquivo selecionado excede o tamanho máximo de \"%1\" bytes!")
                     .arg(TAMANHO_MAXIMO));
        return;
    }
    // Only what follows the last dot counts: "rota.v2.mcx" gives "mcx".
    const bool mcx = QFileInfo(caminho).suffix() == QLatin1String("mcx");
    if (mcx) {
        if (!mcxAceito(bytes))
            return;
        // Added only after the check, since the zero byte is not part of the JSON that mcxAceito()
        // parses.
        bytes.append('\0');
    }
    m_conteudo = bytes;
    m_ui->ledtArquivo->setText(caminho);
}

void frmUploadSequenciaMacroKb70::on_btnOk_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (m_ui->ledtArquivo->text().simplified().isEmpty() || m_conteudo.isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            tr("Você deve selecionar um arquivo para enviar a sequência de macro KB70!"));
        return;
    }
    if (!perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja enviar o arquivo?")))
        return;
    // Nothing in this dialog fills the id list, so it goes out empty. The signal precedes
    // accept(), so directly connected receivers run while the dialog is still open.
    emit uploadSequenciaMacroKb70(QList<uint32_t>(), m_conteudo);
    accept();
}

#include "moc_frmuploadsequenciamacrokb70.cpp"
