/*
 * Drives a vehicle's picture search as signals sent out and slots that take the answers back by
 * ticket. setInformacoes sets the vehicle before a search; on_btnBuscar_clicked empties the view
 * and asks for the positions, and parser turns the answer into records and table rows. The current
 * row is then displayed by tblwArquivos_clicked, which asks for a picture not yet loaded. Row n of
 * the table stands for entry n of listaImagens, so the two must change together. Pending requests
 * remember their record, so a late answer reaches its own row even after the selection has moved.
 */
#include "relatorios/frmrelatorioimagens.h"

#include "comum/arquivoescolhido.h"
#include "comum/comando.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "relatorios/listaimagens.h"
#include "sessao/cliconf.h"
#include "sessao/relogiosessao.h"
#include "sessao/sinformacoesimagens.h"
#include "sessao/ticketpedido.h"
#include "widgets/documentohtmlseguro.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Also the form in which nomeArquivoProposto parses a record's name back into a date, so changing
// it affects the proposed file names as well as the texts shown.
const QString FORMATO_TELA = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString FORMATO_SERVIDOR = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString ICONE_SALVAR = QStringLiteral(":/main/imagens/salvar.png");
// The refusal text in on_btnBuscar_clicked spells out 90 by itself, so the constant and that text
// have to change together.
constexpr int QTDE_MAXIMA_BUSCA = 90;
constexpr int QTDE_MAXIMA_CAIXA = 60;
constexpr uint8_t CAMERA_TODAS = 5;
// Index, in a record's position data, of the text that holds the reference point's number.
constexpr int TEXTO_PONTO = 5;

} // namespace

frmRelatorioImagens::frmRelatorioImagens(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::frmRelatorioImagens()\n");
    // Has to come first: it creates the widgets used below and connects the on_<widget>_<signal>
    // slots by their names.
    setupUi(this);
    // The information panel shows the server's texts as HTML; it reads no local file.
    documentoHtmlSeguro::instalar(tedtInformacao);
    // The boxes are numbered from 1 and the array from 0, so camera n is chkCam[n - 1].
    chkCam[0] = chkCam1;
    chkCam[1] = chkCam2;
    chkCam[2] = chkCam3;
    chkCam[3] = chkCam4;
    chkCam[4] = chkCam5;
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    desabilitarFiltros();
    tblwArquivos->setColumnWidth(0, 155);
    tblwArquivos->setColumnWidth(1, 25);
    tblwArquivos->setColumnWidth(2, 200);
    spbQtde->setRange(1, QTDE_MAXIMA_CAIXA);
    connect(this, &QDialog::rejected, this, &frmRelatorioImagens::limparLista);
    // tblwArquivos_clicked lacks the on_ prefix that setupUi connects by name, so it is connected
    // here; selecionarPrimeira reaches it through this signal.
    connect(this, &frmRelatorioImagens::signalCellClicked, this,
            &frmRelatorioImagens::tblwArquivos_clicked);
}

frmRelatorioImagens::~frmRelatorioImagens()
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::~frmRelatorioImagens()\n");
}

void frmRelatorioImagens::setInformacoes(uint32_t veioid)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::setInformacoes()\n");
    m_veioid = veioid;
    m_veiculo = m_conf->getVeiculo(veioid);
    setWindowTitle(tr("Relatório de imagens - %1").arg(m_veiculo.getPlaca()));
}

// Empties only what is on screen. The record lists are left alone, so a caller starting afresh
// clears them too, or rows and records stop matching.
void frmRelatorioImagens::limparVisao()
{
    tblwArquivos->setRowCount(0);
    lblImagem->clear();
    tedtInformacao->clear();
    btnAnterior->setEnabled(false);
    btnPosterior->setEnabled(false);
    btnSalvarRecuperar->setEnabled(false);
}

void frmRelatorioImagens::show()
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::show()\n");
    limparLista();
    limparVisao();
    const QDateTime agora = relogioDaSessao(*m_conf);
    // Both ends get the same instant, and on_btnBuscar_clicked refuses an end that is not later
    // than the start, so the operator has to change the period before a first search.
    dtedtInicio->setDateTime(agora);
    dtedtFim->setDateTime(agora);
    QDialog::show();
}

// Drops the pointers without deleting the records. m_imagensPedidas and m_capturasPedidas may
// still point at them, and an answer arriving after a delete would write into freed memory.
void frmRelatorioImagens::limparLista()
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::limparLista()\n");
    listaImagens.clear();
}

// Each request signal carries this dialog as its requester, so a ticket whose command names
// another object belongs to someone else and its answer is ignored.
bool frmRelatorioImagens::meuPedido(uint16_t ticket) const
{
    return m_conf->getComando(ticket).solicitante == this;
}

void frmRelatorioImagens::aviso(const QString &titulo, const QString &texto)
{
    QMessageBox::information(this, titulo, texto, QMessageBox::Ok);
}

void frmRelatorioImagens::on_btnBuscar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::on_btnBuscar_clicked()\n");
    const QDateTime inicio = dtedtInicio->dateTime();
    const QDateTime fim = dtedtFim->dateTime();
    if (fim <= inicio) {
        aviso(tr("Erro de preenchimento"),
              tr("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        return;
    }
    if (spbQtde->value() < 1) {
        aviso(tr("Erro de preenchimento"), tr("A quantidade de imagens tem que ser de no mí\u00AD"
                                              "nimo 1.\nTente novamente!"));
        return;
    }
    if (spbQtde->value() > QTDE_MAXIMA_BUSCA) {
        aviso(tr("Erro de preenchimento"),
              tr("A quantidade de imagens pode ser no máximo 90.\nTente novamente!"));
        return;
    }
    const QString pergunta
        = QStringLiteral("Tem certeza que deseja efetuar esta busca\nData Inicio: ")
          + inicio.toString(FORMATO_TELA) + QStringLiteral("\nData Final: ")
          + fim.toString(FORMATO_TELA) + QStringLiteral("\nQuantidade: ") + spbQtde->text();
    // This form of question() returns the index of the button pressed: 0 is "Sim", and anything
    // else gives up the search.
    if (QMessageBox::question(this, tr("Busca de Imagens"), pergunta, tr("&Sim"), tr("&Não"),
                              QString(), 0, -1)
        != 0)
        return;
    // Everything from the previous search goes before the request does: parser appends to
    // listaImagens, so old entries left here would shift the new records away from their rows.
    listaImagens.clear();
    listaFiltrada.clear();
    filtroAtivo = false;
    desabilitarFiltros();
    limparVisao();
    emit getListaPosImagem(this, m_veioid, inicio.toString(FORMATO_SERVIDOR),
                           fim.toString(FORMATO_SERVIDOR), uint32_t(spbQtde->value()));
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t ticket, QString xml)
{
    if (meuPedido(ticket))
        parser(xml);
}

QString frmRelatorioImagens::traduz(int codigo)
{
    return m_conf->getAtuador(uint16_t(codigo)).getDescricao();
}

void frmRelatorioImagens::adicionarLinha(const SInformacoesImagens *registro)
{
    // The count before the insertion is the new row's index: with 3 rows present (0 to 2), the
    // record goes to row 3.
    const int linha = tblwArquivos->rowCount();
    tblwArquivos->insertRow(linha);
    tblwArquivos->setItem(linha, 0, new QTableWidgetItem(registro->getNome()));
    tblwArquivos->setItem(
        linha, 1,
        new QTableWidgetItem(QIcon(registro->getImagemOk()
                                       ? QStringLiteral(":/main/imagens/imgok.png")
                                       : QStringLiteral(":/main/imagens/imgnok.png")),
                             QString()));
    QString sensores;
    // toInt() gives 0 for text that is not a number, so empty, zero and negative codes are all
    // skipped. Codes "3", "0", "7" give the descriptions of 3 and 7, each followed by "; ".
    for (const QString &codigo : registro->getEntradas())
        if (codigo.toInt() > 0)
            sensores += traduz(codigo.toInt()) + QStringLiteral("; ");
    tblwArquivos->setItem(linha, 2, new QTableWidgetItem(sensores));
}

void frmRelatorioImagens::parser(const QString &xml)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::parser()\n");
    const ListaImagens lista = lerListaImagens(xml);
    // An empty answer changes nothing: the table, the total and listaCompleta stay as they were.
    if (lista.situacao == ListaImagens::Vazia)
        return;
    tblwArquivos->setRowCount(0);
    totalRegistros = lista.totalRegistros;
    if (totalRegistros == 0) {
        aviso(tr("Resposta da busca"),
              tr("Não há registros no período pesquisado.\nTente novamente!"));
    } else {
        if (lista.situacao == ListaImagens::SemLinhas)
            return;
        for (const PosicaoImagem &p : lista.linhas) {
            auto *registro
                = new SInformacoesImagens(this, p.nome, p.id, p.imagemOk != 0, p.resolucao,
                                          p.camera, p.entradas, p.saidas, p.dadosPosicao);
            // Record and row are added in the same step, which keeps list index and row number
            // equal for registroAtual and tblwArquivos_clicked.
            listaImagens.append(registro);
            adicionarLinha(registro);
        }
        // Selection comes after the loop, once row 0 and its record both exist. A negative total
        // would still list its rows, but select none and leave the filters as they are.
        if (totalRegistros > 0) {
            selecionarPrimeira();
            btnSalvarRecuperar->setEnabled(true);
            habilitarFiltros();
        }
    }
    // Copies the pointers, not the records: a picture stored later through one list is seen
    // through the other.
    listaCompleta = listaImagens;
}

// Row 0 becomes current (which displays it) and is displayed once more, as every rebuild of
// the list does.
void frmRelatorioImagens::selecionarPrimeira()
{
    tblwArquivos->setCurrentCell(0, 0);
    emit signalCellClicked(0, 0);
}

SInformacoesImagens *frmRelatorioImagens::registroAtual() const
{
    // With no current cell the row is -1, and value() then gives null instead of reading outside
    // the list; callers have to check for it.
    return listaImagens.value(tblwArquivos->currentRow(), nullptr);
}

// Changes only the button's look. What a click does is decided in on_btnSalvarRecuperar_clicked,
// by whether the row's picture is loaded.
void frmRelatorioImagens::botaoSalvar(bool salvar)
{
    btnSalvarRecuperar->setIcon(salvar ? QIcon(ICONE_SALVAR) : QIcon());
    btnSalvarRecuperar->setText(salvar ? tr("&Salvar") : tr("Requisitar Imagem"));
}

void frmRelatorioImagens::pedirImagem(uint32_t id, SInformacoesImagens *registro)
{
    // The command count is taken before the signal goes out, so that ticketDoPedido can tell the
    // command this request added from those already there. Read after the emit, it would include
    // the new one. Without a ticket nothing is recorded, and getUltimaImagemOk drops an answer it
    // has no entry for.
    const qint64 antes = m_conf->quantidadeComandos();
    emit getUltimaImagem(this, m_veioid, id);
    if (const auto ticket = ticketDoPedido(m_conf, antes, Comando::GetUltimaImagem, this))
        m_imagensPedidas.insert(*ticket, PedidoImagem{id, registro});
}

void frmRelatorioImagens::tblwArquivos_clicked(int row, int)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::tblwArquivos_clicked()\n");
    SInformacoesImagens *r = listaImagens.value(row, nullptr);
    if (!r)
        return;
    // Set before the early return below, so the operator can move on while a reference point's
    // name is awaited. With 3 rows, row 0 allows only the next, row 1 both, and row 2 only the
    // previous.
    btnPosterior->setEnabled(row < tblwArquivos->rowCount() - 1);
    btnAnterior->setEnabled(row >= 1);
    const QStringList posicao = r->getDadosPosicao();
    const QString ponto = posicao.value(TEXTO_PONTO);
    // Without the point's name the display stops here: the row is noted in linhaPendente, the name
    // is asked for, and neither the panel nor the picture changes in this call. A position list
    // too short to have the point gives an empty text, which converts to number 0.
    if (!m_conf->temNomePontoReferencia(int32_t(ponto.toUInt()))) {
        linhaPendente = uint16_t(row);
        emit getPontoReferencia(this, uint32_t(ponto.toInt()));
        return;
    }
    montarHtml(r->getEntradas(), r->getSaidas(), posicao,
               textoReferencia(posicao, m_conf->getNomePontoReferencia(int32_t(ponto.toUInt()))));
    // Three cases: a loaded picture is shown at once, one held by the server but not loaded is
    // asked for, and one the server lacks is replaced by a text that points to the request button.
    if (r->getImagemOk()) {
        if (r->getImagemCarregada()) {
            lblImagem->setPixmap(r->getImagem());
        } else {
            // Another row's picture is not left on show while this one's is on its way.
            lblImagem->clear();
            pedirImagem(r->getId(), r);
        }
        botaoSalvar(true);
    } else {
        lblImagem->clear();
        lblImagem->setText(tr("\tImagem não disponí\u00AD"
                              "vel no servidor!\n\tPara ter "
                              "acesso à imagem, clique no botão \"Requisitar Imagem\"!"));
        botaoSalvar(false);
    }
}

void frmRelatorioImagens::on_tblwArquivos_currentCellChanged(int currentRow, int, int, int)
{
    // The row is -1 when no cell is current, as after the table is emptied, and there is nothing
    // to display.
    if (currentRow >= 0)
        tblwArquivos_clicked(currentRow, 0);
}

void frmRelatorioImagens::on_btnAnterior_clicked()
{
    // Moving the current cell is enough: its change signal displays the new row.
    // tblwArquivos_clicked disables this button on row 0 and the other on the last row, which
    // keeps the target inside the table.
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() - 1, 0);
}

void frmRelatorioImagens::on_btnPosterior_clicked()
{
    tblwArquivos->setCurrentCell(tblwArquivos->currentRow() + 1, 0);
}

// The answer fills the records of the picture its own request asked for, and shows only when
// that is still the current row's picture.
void frmRelatorioImagens::getUltimaImagemOk(uint16_t ticket, QString, QPixmap imagem)
{
    if (!meuPedido(ticket)) {
        VELTO_LOG(SDebug::Metodos, "solicitante != Relatorio de imagens\n");
        return;
    }
    VELTO_LOG(SDebug::Metodos, "continuando\n");
    if (!m_imagensPedidas.contains(ticket))
        return;
    // take() removes the entry, so a second answer with the same ticket finds nothing and is
    // dropped above.
    const PedidoImagem pedido = m_imagensPedidas.take(ticket);
    const auto guardar = [&imagem](SInformacoesImagens *registro) {
        registro->setImagem(imagem);
        registro->setImagemCarregada(true);
    };
    // The record is null when a capture's ticket was not on file; the picture can then be placed
    // only by its id.
    if (pedido.registro)
        guardar(pedido.registro);
    // Id 0 matches no record, otherwise every record without an id would receive this picture. A
    // record present in both lists is simply filled twice with the same one.
    if (pedido.id != 0)
        for (SInformacoesImagens *registro : listaCompleta + listaImagens)
            if (registro->getId() == pedido.id)
                guardar(registro);
    // If row 2 asked for id 40 and the operator has since moved to row 5 with id 41, row 2's
    // record is filled but the label keeps row 5's content.
    const SInformacoesImagens *atual = registroAtual();
    if (atual && (atual == pedido.registro || (pedido.id != 0 && atual->getId() == pedido.id)))
        lblImagem->setPixmap(imagem);
}

QString frmRelatorioImagens::nomeArquivoProposto(const SInformacoesImagens *registro) const
{
    // The date is rewritten without slashes or colons, since a slash would be taken as a folder
    // separator. A name that does not parse gives an empty date, leaving the plate, the hyphen and
    // the extension.
    const QDateTime data = QDateTime::fromString(registro->getNome(), FORMATO_TELA);
    return QDir::home().filePath(m_veiculo.getPlaca() + QLatin1Char('-')
                                 + data.toString(QStringLiteral("yyyyMMdd hhmmss"))
                                 + QStringLiteral(".png"));
}

void frmRelatorioImagens::on_btnSalvarRecuperar_clicked()
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::on_btnSalvarRecuperar_clicked()\n");
    SInformacoesImagens *r = registroAtual();
    if (!r)
        return;
    if (r->getImagemCarregada()) {
        const QString titulo = tr("Salvar Imagem");
        const QString filtro = tr("Imagem PNG (*.png)");
        const QString inicial = nomeArquivoProposto(r);
        const QString arquivo = m_escolhaArquivo
                                    ? m_escolhaArquivo(titulo, inicial, filtro)
                                    : QFileDialog::getSaveFileName(this, titulo, inicial, filtro);
        // An empty name means the operator cancelled the dialog.
        if (arquivo.isEmpty())
            return;
        // The picture's writer opens the name itself: a FIFO there would hold it.
        if (!arquivoEscolhido::destinoComum(arquivo)) {
            QMessageBox::warning(this, windowTitle(), arquivoEscolhido::textoNaoRegular(arquivo),
                                 QMessageBox::Ok);
            return;
        }
        // The row's own picture: the one on show may still be another's.
        if (r->getImagem().isNull() || !r->getImagem().save(arquivo, "PNG"))
            QMessageBox::warning(this, windowTitle(),
                                 tr("Não pode salvar em %1.").arg(trechoLegivel::de(arquivo)),
                                 QMessageBox::Ok);
        // Ends the saving branch whether or not the file was written, so a failed save does not go
        // on to request a new picture.
        return;
    }
    if (QMessageBox::question(this, tr("Busca de Imagens"),
                              tr("Tem certeza que deseja requisitar esta imagem?"), tr("&Sim"),
                              tr("&Não"), QString(), 0, -1)
        != 0)
        return;
    const qint64 antes = m_conf->quantidadeComandos();
    emit requisitarImagem(this, m_veioid, r->getId(), 1, 1, 1, CAMERA_TODAS, 1);
    // The record is kept by ticket because the operator may select another row before the
    // vehicle's answer comes.
    if (const auto ticket = ticketDoPedido(m_conf, antes, Comando::RequisitarImagem, this))
        m_capturasPedidas.insert(*ticket, r);
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t ticket, uint8_t resposta, uint32_t idImagem)
{
    if (!meuPedido(ticket))
        return;
    // Removed for every kind of answer, not only the one that brings a picture. An unknown ticket
    // gives null, which pedirImagem accepts.
    SInformacoesImagens *pedida = m_capturasPedidas.take(ticket);
    switch (resposta) {
    case 0:
        aviso(tr("Resposta da requisição"),
              tr("A imagem foi pedida, mas ainda não está disponí\u00AD"
                 "vel no servidor."));
        break;
    // Second stage of a capture: the answer brings only an id, and the picture itself is asked for
    // with a new ticket. Passing the record along fills the right row even if its own id differs
    // from idImagem.
    case 1:
        // The picture that arrives belongs to the row the capture was asked for.
        pedirImagem(idImagem, pedida);
        break;
    case 2:
        aviso(tr("Resposta da requisição"), tr("Imagem requisitada!"));
        break;
    default:
        aviso(tr("Resposta da requisição"), tr("Resposta desconhecida. Tente novamente!"));
        break;
    }
}

#include "moc_frmrelatorioimagens.cpp"
