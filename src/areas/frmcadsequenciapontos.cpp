/*
 * Loads a CSV file into memory and emits its bytes for upload, with a vehicle and a layout or with
 * neither. limpar() puts the form in its starting state and asks for the layouts, whose answer
 * fills the layout box; show() adds the vehicles after it. The path field and m_arquivo are set
 * and cleared together, so the text shown names the bytes that will be sent. The upload-only box
 * disables both combo boxes, and on_btnEmbarcar_clicked() reads that disabled state to know which
 * kind of sending is wanted.
 */
#include "areas/frmcadsequenciapontos.h"

#include "comum/arquivoescolhido.h"
#include "comum/comando.h"
#include "comum/modelosequipamento.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "sessao/cliconf.h"
#include "widgets/caixaveiculos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

frmCadSequenciaPontos::frmCadSequenciaPontos(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Set before any click can reach on_tbtnArquivo_clicked(), which calls it unchecked: an empty
    // std::function would throw there. A replacement must likewise return a path, or an empty
    // string for a cancelled choice.
    m_seletor = [](QWidget *pai) {
        return QFileDialog::getOpenFileName(pai, tr("Escolha o arquivo"),
                                            QCoreApplication::applicationDirPath(),
                                            tr("Texto CSV (*.csv)"));
    };
    limpar();
}

void frmCadSequenciaPontos::setSeletorArquivo(std::function<QString(QWidget *)> seletor)
{
    m_seletor = std::move(seletor);
}

// Checks the command as well as the requester, because this window makes two kinds of request and
// an answer to one must not be taken for the other.
bool frmCadSequenciaPontos::ehResposta(uint16_t ticket, int32_t codigo) const
{
    const stComando pedido = m_conf->getComando(ticket);
    return pedido.solicitante == this && pedido.nrComando == codigo;
}

void frmCadSequenciaPontos::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    ledtArquivo->clear();
    m_arquivo.clear();
    // The placeholder has to be row 0 before the layouts arrive: they are appended after it, and
    // row 0 is read as no layout chosen.
    cmbLayoutPontos->clear();
    cmbLayoutPontos->addItem(tr("Selecione..."));
    emit getLayoutsGrupoPonto(this);
    cmbVeiculoEmbarcar->setCurrentIndex(0);
    cmbLayoutPontos->setCurrentIndex(0);
    // Called as a plain method so that the check mark, the button text and the enabled state of
    // both boxes are reset together.
    on_chbSomenteUpload_clicked(false);
}

void frmCadSequenciaPontos::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadSequenciaPontosRef) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    limpar();
    // Read as the window opens, not as it is made with the main window: those with the KB70
    // terminal first, then the Trakon ones.
    CaixaVeiculos::preencher(cmbVeiculoEmbarcar, tr("Selecione..."),
                             m_conf->getEntradasVeiculos(modelosKb70())
                                 + m_conf->getEntradasVeiculos(modelosTrakon()));
    cmbVeiculoEmbarcar->setCurrentIndex(0);
    QDialog::show();
}

// Names and ids are paired by position, up to the shorter list. Rows are appended, so this relies
// on limpar() having emptied the box when it made the request.
void frmCadSequenciaPontos::getLayoutsGrupoPontoOk(uint16_t ticket, QStringList nomes,
                                                   QList<uint32_t> ids)
{
    VELTO_LOG(SDebug::Metodos, "getLayoutsGrupoPontoOk()\n");
    if (!ehResposta(ticket, Comando::GetLayoutsGrupoPonto))
        return;
    const int n = std::min(nomes.size(), ids.size());
    for (int i = 0; i < n; ++i)
        cmbLayoutPontos->addItem(nomes.at(i), QVariant::fromValue<uint>(ids.at(i)));
}

void frmCadSequenciaPontos::on_tbtnArquivo_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_tbtnArquivo_clicked()\n");
    // An empty path, as when the choice is cancelled, or a path that no longer exists leaves the
    // file loaded earlier in place.
    const QString caminho = m_seletor(this);
    if (caminho.isEmpty() || !QFileInfo::exists(caminho))
        return;
    // From here on the earlier file is gone, even if the new one fails. A failed choice leaves the
    // form with no file, never with the old bytes under a new name.
    m_arquivo.clear();
    ledtArquivo->clear();
    QByteArray conteudo;
    // A file that cannot be read would otherwise leave its name in the form with nothing
    // loaded, and the operator would learn of it only when sending.
    QString erro;
    // The limit of 524288 bytes (512 x 1024) is handed to the reader. An empty file is read
    // without failure and refused here, since m_arquivo being empty means no file is loaded.
    switch (arquivoEscolhido::ler(caminho, TAMANHO_MAXIMO, conteudo)) {
    case arquivoEscolhido::Falha::Nenhuma:
        if (conteudo.isEmpty())
            erro = tr("O arquivo selecionado é vazio!");
        break;
    case arquivoEscolhido::Falha::NaoRegular:
        erro = arquivoEscolhido::textoNaoRegular(caminho);
        break;
    case arquivoEscolhido::Falha::Tamanho:
        erro = tr("O arquivo selecionado excede o tamanho máximo de \"%1\" bytes!")
                   .arg(TAMANHO_MAXIMO);
        break;
    case arquivoEscolhido::Falha::Abertura:
    case arquivoEscolhido::Falha::Leitura:
        erro = tr("Não foi possível abrir o arquivo selecionado!");
        break;
    }
    if (!erro.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), erro);
        return;
    }
    m_arquivo = conteudo;
    ledtArquivo->setText(QFileInfo(caminho).absoluteFilePath());
}

void frmCadSequenciaPontos::on_chbSomenteUpload_clicked(bool marcado)
{
    // Needed for the direct call from limpar(); after a real click the box already has this state.
    // setChecked() does not emit clicked(), so the slot does not call itself.
    chbSomenteUpload->setChecked(marcado);
    label->setVisible(!marcado);
    if (marcado) {
        // Going back to row 0 makes both ids 0 when sending, so a vehicle or layout picked before
        // the box was ticked is not sent.
        cmbLayoutPontos->setCurrentIndex(0);
        cmbVeiculoEmbarcar->setCurrentIndex(0);
        btnEmbarcar->setText(tr("&Upload"));
    } else {
        btnEmbarcar->setText(tr("&Embarcar"));
    }
    cmbLayoutPontos->setEnabled(!marcado);
    cmbVeiculoEmbarcar->setEnabled(!marcado);
}

void frmCadSequenciaPontos::on_btnEmbarcar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "on_btnEmbarcar_clicked()\n");
    // 0 stands for no vehicle. The placeholder row gives it, and so does upload-only mode, which
    // puts the box on that row.
    const uint32_t veioid
        = cmbVeiculoEmbarcar->currentIndex() > 0 ? cmbVeiculoEmbarcar->currentData().toUInt() : 0;
    const dadosVeiculo veiculo = m_conf->getVeiculo(veioid);
    // The vehicle is required only while its box is enabled; the file is required in both modes. A
    // missing layout is accepted and goes out as 0.
    if ((cmbVeiculoEmbarcar->isEnabled() && cmbVeiculoEmbarcar->currentIndex() == 0)
        || ledtArquivo->text().simplified().isEmpty() || m_arquivo.isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Você deve selecionar um arquivo e um veí\u00AD"
                                    "culo para embarcar a sequência de pontos!"));
        return;
    }
    QString pergunta;
    const uint8_t modelo = veiculo.getEquipModelo();
    // The three questions differ in text alone: the same signal follows each. For a model accepted
    // by modeloCarga() the operator is told that only the upload takes place, yet the vehicle id
    // is still sent.
    if (cmbVeiculoEmbarcar->isEnabled() && modeloCarga(modelo)) {
        pergunta = tr("Tem certeza que deseja realizar o upload destes pontos de referência do "
                      "arquivo.\nATENÇÃO: Para o veí\u00AD"
                      "culo %1 NÃO será realizado o embarque, apenas o upload dos pontos. Para "
                      "realizar o embarque deve ser utilizado o menu \"Layout de Pontos\" ")
                       .arg(trechoLegivel::de(cmbVeiculoEmbarcar->currentText()));
    } else if (cmbVeiculoEmbarcar->isEnabled()) {
        pergunta = tr("Tem certeza que deseja embarcar os pontos de referência do arquivo no "
                      "veí\u00AD"
                      "culo  %1?")
                       .arg(trechoLegivel::de(cmbVeiculoEmbarcar->currentText()));
    } else {
        pergunta = tr("Tem certeza que deseja fazer o upload dos pontos de referência do arquivo?");
    }
    if (QMessageBox::question(this, windowTitle(), pergunta, tr("&Sim"), tr("&Não"), QString(), 0,
                              -1)
        != 0)
        return;
    const uint32_t layout
        = cmbLayoutPontos->currentIndex() > 0 ? cmbLayoutPontos->currentData().toUInt() : 0;
    emit embarcarSequenciaPontosQzt(this, veioid, m_arquivo, layout);
    // The form is reset as soon as the request is emitted, without waiting for the answer, so a
    // second sending needs the file to be chosen again.
    limpar();
}

// Only tells the operator of the success. The form was already reset when the request went out, so
// there is nothing to clear here.
void frmCadSequenciaPontos::embarcarSequenciaPontosQztOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "embarcarSequenciaPontosQztOk()\n");
    if (ehResposta(ticket, Comando::EmbarcarSequenciaPontosQzt))
        QMessageBox::information(this, windowTitle(),
                                 tr("Sequência de pontos de referência embarcado com sucesso!"));
}

#include "moc_frmcadsequenciapontos.cpp"
