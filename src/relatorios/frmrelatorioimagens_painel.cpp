// The camera-image report: its filters and its information panel.
#include "comum/sdebug.h"
#include "relatorios/frmrelatorioimagens.h"
#include "sessao/cliconf.h"
#include "sessao/fusohorario.h"
#include "sessao/sinformacoesimagens.h"
#include "widgets/documentohtmlseguro.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Positions in the dadosPosicao list, whose order is date, ignition, speed, state, city, then the
// reference point's id, distance and angle, so 6 and 7 are its last two entries.
constexpr int TEXTO_DISTANCIA = 6;
constexpr int TEXTO_ANGULO = 7;
// Highest camera number a record may carry to pass filtrarCameras(). Its bit, 1 << (5 - 1) = 16,
// is MASCARA_TODAS, so the two constants must change together.
constexpr int CAMERA_TODAS = 5;
constexpr int MASCARA_TODAS = 16;

// Needed for text that goes into the panel's HTML: a "<" in a city's name becomes "&lt;" and is
// shown instead of being read as a tag.
QString escapado(const QString &texto)
{
    return texto.toHtmlEscaped();
}

} // namespace

// --- filters

void frmRelatorioImagens::habilitarControlesFiltro(bool habilitar)
{
    for (QCheckBox *c : chkCam)
        c->setEnabled(habilitar);
    chkComImagem->setEnabled(habilitar);
    chkSemImagem->setEnabled(habilitar);
    btnFiltrar->setEnabled(habilitar);
    btnLimparFiltro->setEnabled(habilitar);
}

void frmRelatorioImagens::desabilitarFiltros()
{
    habilitarControlesFiltro(false);
}

void frmRelatorioImagens::habilitarFiltros()
{
    habilitarControlesFiltro(true);
}

// Keeps boxes 1 to 4 and the fifth box exclusive. With 1 to 3 ticked, ticking 4 makes all four
// true, so they are cleared and the fifth is ticked instead; any other click, even one that
// unticks, clears the fifth.
void frmRelatorioImagens::cameraClicada(bool checked)
{
    bool todas = checked;
    for (int i = 0; i < 4; ++i)
        todas = todas && chkCam[i]->isChecked();
    if (todas) {
        // setChecked() does not emit clicked(), so these changes do not re-enter the click slots.
        for (int i = 0; i < 4; ++i)
            chkCam[i]->setChecked(false);
        chkCam[4]->setChecked(true);
    } else if (chkCam[4]->isChecked()) {
        chkCam[4]->setChecked(false);
    }
}

void frmRelatorioImagens::on_chkCam1_clicked(bool checked)
{
    cameraClicada(checked);
}

void frmRelatorioImagens::on_chkCam2_clicked(bool checked)
{
    cameraClicada(checked);
}

void frmRelatorioImagens::on_chkCam3_clicked(bool checked)
{
    cameraClicada(checked);
}

void frmRelatorioImagens::on_chkCam4_clicked(bool checked)
{
    cameraClicada(checked);
}

void frmRelatorioImagens::on_chkCam5_clicked(bool checked)
{
    if (checked)
        for (int i = 0; i < 4; ++i)
            chkCam[i]->setChecked(false);
}

// At most one of the two image boxes stays ticked, though both may be off.
void frmRelatorioImagens::on_chkComImagem_clicked(bool checked)
{
    if (checked && chkSemImagem->isChecked())
        chkSemImagem->setChecked(false);
    // The cameras are ignored by on_btnFiltrar_clicked() while an image box is ticked, hence
    // disabled. Their ticks are kept and count again once it is unticked.
    for (QCheckBox *c : chkCam)
        c->setEnabled(!chkComImagem->isChecked());
}

void frmRelatorioImagens::on_chkSemImagem_clicked(bool checked)
{
    if (checked && chkComImagem->isChecked())
        chkComImagem->setChecked(false);
    for (QCheckBox *c : chkCam)
        c->setEnabled(!chkSemImagem->isChecked());
}

// Shows whatever listaFiltrada holds, so callers must fill that list first.
void frmRelatorioImagens::montarTabela()
{
    tblwArquivos->setRowCount(0);
    for (const SInformacoesImagens *registro : qAsConst(listaFiltrada))
        adicionarLinha(registro);
}

// Undoes any filter by copying listaCompleta over both working lists. The lists hold pointers, so
// the copies share the same records.
void frmRelatorioImagens::restaurarLista()
{
    listaImagens = listaCompleta;
    listaFiltrada = listaImagens;
    montarTabela();
    // Without rows there is no cell (0, 0) to select.
    if (listaFiltrada.isEmpty())
        return;
    tblwArquivos->setCurrentCell(0, 0);
    filtroAtivo = false;
    btnSalvarRecuperar->setEnabled(true);
    // Setting the current cell from code is not a click, so the signal is emitted by hand.
    emit signalCellClicked(0, 0);
}

// Like the other two filters, reads listaImagens and rewrites only listaFiltrada; the table is
// unchanged until montarTabela() runs.
void frmRelatorioImagens::filtrarComImagem()
{
    listaFiltrada.clear();
    for (SInformacoesImagens *r : qAsConst(listaImagens))
        if (r->getImagemOk())
            listaFiltrada.append(r);
}

void frmRelatorioImagens::filtrarSemImagem()
{
    listaFiltrada.clear();
    for (SInformacoesImagens *r : qAsConst(listaImagens))
        if (!r->getImagemOk())
            listaFiltrada.append(r);
}

// Bit n - 1 of the mask stands for camera n: mask 5 (binary 101) keeps cameras 1 and 3. A mask of
// 0 keeps nothing.
void frmRelatorioImagens::filtrarCameras(int mascara)
{
    listaFiltrada.clear();
    for (SInformacoesImagens *r : qAsConst(listaImagens)) {
        const int camera = r->getCamera();
        // The range test comes before the shift, since camera 0 would shift by -1, which is
        // undefined.
        if (camera >= 1 && camera <= CAMERA_TODAS && (mascara & (1 << (camera - 1))) != 0)
            listaFiltrada.append(r);
    }
}

void frmRelatorioImagens::on_btnFiltrar_clicked()
{
    // Starts again from the complete list, so a second filter does not narrow the result of the
    // first.
    restaurarLista();
    if (chkComImagem->isChecked()) {
        filtrarComImagem();
    } else if (chkSemImagem->isChecked()) {
        filtrarSemImagem();
    } else {
        // Boxes 1 and 3 give 1 + 4 = 5. With no box ticked the mask stays 0 and the result is
        // empty.
        int mascara = 0;
        for (int i = 0; i < 4; ++i)
            if (chkCam[i]->isChecked())
                mascara += 1 << i;
        if (chkCam[4]->isChecked())
            mascara = MASCARA_TODAS;
        filtrarCameras(mascara);
    }
    montarTabela();
    // Done after filtering, which reads listaImagens. getPontoReferenciaOk() looks its row up in
    // this list, so it has to match the rows shown.
    listaImagens = listaFiltrada;
    filtroAtivo = true;
    // No record is left to select, so the image, the text and the buttons of the previous one are
    // reset here.
    if (listaFiltrada.isEmpty()) {
        lblImagem->clear();
        btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        btnSalvarRecuperar->setText(tr("&Salvar"));
        btnAnterior->setEnabled(false);
        btnPosterior->setEnabled(false);
        btnSalvarRecuperar->setEnabled(false);
        tedtInformacao->clear();
        return;
    }
    selecionarPrimeira();
}

void frmRelatorioImagens::on_btnLimparFiltro_clicked()
{
    // Ticks that were never applied with the filter button are left as they are.
    if (!filtroAtivo)
        return;
    restaurarLista();
    chkComImagem->setChecked(false);
    chkSemImagem->setChecked(false);
    // Unticking the image boxes from code does not run their click slots, so the cameras are
    // enabled again here.
    for (QCheckBox *c : chkCam) {
        c->setChecked(false);
        c->setEnabled(true);
    }
}

// --- information panel

QString frmRelatorioImagens::textoReferencia(const QStringList &dadosPosicao,
                                             const QString &nome) const
{
    // The distance is divided by 1000 and shown with two decimals: 1530 gives "1.53 km". A missing
    // entry reads as 0. Passing the three texts to one arg() call keeps a "%1" inside the name
    // from being replaced.
    return tr("%1 km %2 de %3")
        .arg(QString::number(dadosPosicao.value(TEXTO_DISTANCIA).toInt() / 1000.0, 'f', 2),
             grausParaDirecao(dadosPosicao.value(TEXTO_ANGULO).toUInt()), nome);
}

// Receives a reference point's name, stores it in m_conf and rebuilds the panel with it.
void frmRelatorioImagens::getPontoReferenciaOk(uint16_t ticket, QString porenome)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::getPontoReferenciaOk()\n");
    if (!meuPedido(ticket))
        return;
    // The list may have changed since the request; value() gives null for a row that is no longer
    // there.
    const SInformacoesImagens *r = listaImagens.value(linhaPendente, nullptr);
    if (!r)
        return;
    // The answer carries no id, so it is taken from the parameters of the command kept under this
    // ticket.
    const uint32_t id = m_conf->getComando(ticket).parametros.toUInt();
    // Only the name is known here: a point stored with its corners and action keeps them.
    if (m_conf->getPontoReferencia(id).getPoreoid() != id)
        m_conf->insPontoReferencia(dadosPontoReferencia(id, 0, porenome, QString(), 0, 0, 0, 0,
                                                        QString(), 0, QString(), 0));
    if (!m_conf->temNomePontoReferencia(int32_t(id)))
        m_conf->setNomePontoReferencia(int32_t(id), porenome);
    montarHtml(r->getEntradas(), r->getSaidas(), r->getDadosPosicao(),
               textoReferencia(r->getDadosPosicao(), porenome));
}

// Builds two tables, the vehicle's equipment and the position's values. The arguments come as
// plain text and are escaped here, so callers must not escape them.
void frmRelatorioImagens::montarHtml(const QStringList &entradas, const QStringList &saidas,
                                     const QStringList &dadosPosicao, const QString &referencia)
{
    VELTO_LOG(SDebug::Metodos, "frmRelatorioImagens::montarHtml()\n");
    m_veiculo = m_conf->getVeiculo(m_veioid);
    // Code 0 is skipped: {3, 0, 7} gives the texts of 3 and 7, each followed by " / ".
    const auto descricoes = [this](std::initializer_list<uint8_t> codigos) {
        QString texto;
        for (const uint8_t codigo : codigos)
            if (codigo != 0)
                texto += escapado(traduz(codigo)) + QStringLiteral(" / ");
        return texto;
    };
    const dadosVeiculo &v = m_veiculo;
    QString acessorios = descricoes({v.getSerial0(), v.getSerial1()});
    if (v.getSatelital() != 0)
        acessorios += QStringLiteral("Satelital / ");
    if (v.getCameras() != 0)
        acessorios += QStringLiteral("Cameras / ");
    const QString sensores
        = descricoes({v.getSensor1(), v.getSensor2(), v.getSensor3(), v.getSensor4(),
                      v.getSensor5(), v.getSensor6(), v.getSensor7(), v.getSensor8(),
                      v.getSensor9(), v.getSensor10(), v.getSensor11(), v.getSensor12()});
    const QString atuadores = descricoes({v.getAtuador1(), v.getAtuador2(), v.getAtuador3(),
                                          v.getAtuador4(), v.getAtuador5(), v.getAtuador6()});
    const QString veiculo
        = QStringLiteral("<table>  <tr> <td><b>ACESSÓRIOS: </b></td><td>") + acessorios
          + QStringLiteral("</td></tr> <tr><td><b>SENSORES: </b></td><td>") + sensores
          + QStringLiteral("</td></tr> <tr><td><b>ATUADORES</b></td><td>") + atuadores
          + QStringLiteral("</td></tr> </table>");
    // Text that is not a number converts to 0 and is skipped like a real 0. The result already
    // holds tags and escaped text, so it must not be escaped again.
    const auto celulaCodigos = [this](const QStringList &codigos) {
        if (codigos.isEmpty())
            return QString();
        QString texto = QStringLiteral("<b>");
        for (const QString &codigo : codigos) {
            texto += QLatin1Char(' ');
            const uint32_t valor = codigo.toUInt();
            if (valor != 0)
                texto += escapado(traduz(int(uint8_t(valor)))) + QLatin1Char(';');
        }
        return texto + QStringLiteral("</b>");
    };
    // Closes one cell and opens the next, which is why the first cell is opened, and the last
    // closed, outside the loop.
    const QString celulaPreta
        = QStringLiteral("</td> <td style='background:black; color:#ffffff'>");
    QString cabecalho
        = QStringLiteral("<table><tr><td style='background:black; color:#ffffff'>Data Posição");
    for (const char *rotulo : {"Sensores Ativados", "Atuadores Ativados", "Ignição", "Velocidade",
                               "UF", "Cidade", "Ponto de Referencia"})
        cabecalho += celulaPreta + QString::fromUtf8(rotulo);
    cabecalho += QStringLiteral("</td></tr><tr><td> ");
    const QString separador = QStringLiteral("</td> <td>");
    // The eight values follow the order of the eight titles above. Entry 5, the point's id, is not
    // shown; entries 6 and 7 arrive already worded in referencia.
    const QString valores
        = escapado(dadosPosicao.value(0)) + separador + celulaCodigos(entradas) + separador
          + celulaCodigos(saidas) + separador
          + (dadosPosicao.value(1).toInt() != 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO"))
          + separador + escapado(dadosPosicao.value(2)) + separador
          + escapado(dadosPosicao.value(3)) + separador + escapado(dadosPosicao.value(4))
          + separador + escapado(referencia) + QStringLiteral("</td></tr>");
    // The server's values, escaped, may still be runs no line can break.
    tedtInformacao->setHtml(
        documentoHtmlSeguro::limitado(veiculo + cabecalho + valores + QStringLiteral("</table>")));
}
