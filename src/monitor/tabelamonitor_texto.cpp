// Family: text, chat and image commands.

#include "monitor/tabelamonitor.h"

#include "comum/grausminutossegundos.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/frmpontoreferencia.h"
#include "sessao/cliconf.h"
#include "teclado/frmtextolivrekb70.h"
#include "widgets/textopermitido.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The keypad terminal takes a longer free text; the TRAKON terminal a shorter KB70 text.
constexpr uint16_t TERMINAL_TECLADO = 235;
// Both terminal numbers are matched against the serial devices of the target vehicle, and the
// result picks one of the text limits below.
constexpr uint16_t TERMINAL_TRAKON = 202;
constexpr int LIMITE_TECLADO_LONGO = 160;
constexpr int LIMITE_TECLADO = 125;
constexpr int LIMITE_KB70_TRAKON = 230;
constexpr int LIMITE_KB70 = 900;

// Every camera at once is 5, after the four single cameras.
constexpr uint8_t TODAS_CAMERAS = 5;
// The destination travels in the last argument of requisitarImagem: cmdGravarImagem passes the
// module, cmdRequisitarImagem passes GPRS.
constexpr uint8_t DESTINO_MODULO = 0;
constexpr uint8_t DESTINO_GPRS = 1;

} // namespace

// Builds the text dialog by hand and emits textoLivreTeclado only when it is accepted. Without the
// permission, without a target row or on cancel it ends silently and emits nothing.
void tabelaMonitor::cmdTextoLivreTeclado()
{
    VELTO_LOG(SDebug::Metodos, "cmdTextoLivreTeclado()\n");
    if (!permissaoComando(PermComando::TextoLivre))
        return;
    // The target is resolved before the dialog opens. exec() runs its own event loop, so the grid
    // may change meanwhile; the kept veioid does not.
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    // This one answer sets both the length limit and the tooltip, 160 or 125, so the two must
    // change together with the constants.
    const bool longo = conf->temDispositivoSerial(alvo->veioid, TERMINAL_TECLADO);

    // The dialog lives on the stack and owns the widgets created with it as parent. They stay
    // readable after exec() and are deleted when the method returns.
    QDialog dialogo(this);
    dialogo.setWindowTitle(tr("Texto Livre"));
    auto *texto = new QLineEdit(&dialogo);
    texto->setObjectName(QStringLiteral("txtTexto"));
    texto->setMaxLength(longo ? LIMITE_TECLADO_LONGO : LIMITE_TECLADO);
    texto->setToolTip(longo ? tr("Máximo de 160 caracteres") : tr("Máximo de 125 caracteres"));
    texto->setValidator(textoPermitido::validador(texto));
    auto *contador = new QLabel(tr("Caracteres: %1").arg(0), &dialogo);
    contador->setObjectName(QStringLiteral("lblCaracteres"));
    // The member lends the counter label to code outside this method while the dialog is open. It
    // must be set before typing can fire textChanged.
    rotuloCaracteres = contador;
    connect(texto, &QLineEdit::textChanged, this, &tabelaMonitor::textoLivreAlterado);

    auto *linhaTexto = new QHBoxLayout;
    linhaTexto->addWidget(new QLabel(tr("Texto"), &dialogo));
    linhaTexto->addWidget(texto);
    // linhaOkCancelar fills this pointer, so the row has to be built before the Enter key is
    // connected to the button.
    QPushButton *ok = nullptr;
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addLayout(linhaTexto);
    layout->addWidget(contador);
    layout->addLayout(linhaOkCancelar(&dialogo, &ok));
    // Enter acts as a click on OK. QLineEdit holds back returnPressed while its validator does not
    // accept the text.
    connect(texto, &QLineEdit::returnPressed, ok, &QPushButton::click);

    const int resultado = dialogo.exec();
    // The label dies with the dialog, so the member is cleared before either way out; otherwise it
    // would point to a deleted widget.
    rotuloCaracteres = nullptr;
    if (resultado != QDialog::Accepted)
        return;
    // The text goes to the vehicle it was written for.
    emit textoLivreTeclado(this, alvo->veioid, texto->text());
}

// Follows the same steps as cmdTextoLivreTeclado and ends in the same signal, but leaves the input
// to frmTextoLivreKB70, which receives the limit: 230 for a vehicle with terminal 202, 900 for the
// others.
void tabelaMonitor::cmdTextoLivreKB70()
{
    VELTO_LOG(SDebug::Metodos, "cmdTextoLivreKB70()\n");
    if (!permissaoComando(PermComando::TextoLivre))
        return;
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const bool trakon = conf->temDispositivoSerial(alvo->veioid, TERMINAL_TRAKON);
    frmTextoLivreKB70 dialogo(this, trakon ? LIMITE_KB70_TRAKON : LIMITE_KB70);
    if (dialogo.exec() == QDialog::Accepted)
        emit textoLivreTeclado(this, alvo->veioid, dialogo.getTexto());
}

// The chat signal carries the plate and not the veioid, so the plate is looked up first.
void tabelaMonitor::cmdChatOnline()
{
    VELTO_LOG(SDebug::Metodos, "cmdChatOnline()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit mostraTelaChatLogin(conf->getVeiculo(alvo->veioid).getPlaca());
}

// The camera chosen in a small dialog: 1 to 4, or 5 for every camera.
uint8_t tabelaMonitor::escolherCamera(const QString &titulo, bool *aceito)
{
    QDialog dialogo(this);
    dialogo.setWindowTitle(titulo);
    auto *cameras = new QComboBox(&dialogo);
    cameras->setObjectName(QStringLiteral("cboCamera"));
    cameras->setToolTip(tr("Selecione a câmera desejada!"));
    // The order of the entries is part of the logic: the index of a single camera is its number,
    // so a new entry must not shift them.
    cameras->addItems(
        {tr("Todas as câmeras"), tr("Câmera 1"), tr("Câmera 2"), tr("Câmera 3"), tr("Câmera 4")});
    auto *linha = new QHBoxLayout(&dialogo);
    linha->addWidget(new QLabel(tr("Câmeras:"), &dialogo));
    linha->addWidget(cameras);
    linha->addLayout(linhaOkCancelar(&dialogo));
    *aceito = dialogo.exec() == QDialog::Accepted;
    const int indice = cameras->currentIndex();
    // Index 3 returns 3. Index 0, the entry for all cameras, returns 5, and so would -1 for no
    // selection. The value counts only when aceito is true, since it is computed on cancel as
    // well.
    return indice >= 1 && indice <= 4 ? uint8_t(indice) : TODAS_CAMERAS;
}

// Shared by the two image commands, which differ only in the dialog title and the destination. The
// vehicle is fixed before the camera is asked for.
void tabelaMonitor::requisitarImagemCamera(const QString &titulo, uint8_t destino)
{
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    bool aceito = false;
    const uint8_t camera = escolherCamera(titulo, &aceito);
    if (aceito)
        emit requisitarImagem(this, alvo->veioid, 0, 1, 1, 1, camera, destino);
}

void tabelaMonitor::cmdRequisitarImagem()
{
    VELTO_LOG(SDebug::Rede, " > cmdRequisitarImagem()\n");
    requisitarImagemCamera(tr("Requisitar Imagem (GPRS)"), DESTINO_GPRS);
}

void tabelaMonitor::cmdGravarImagem()
{
    VELTO_LOG(SDebug::Rede, " > cmdGravarImagem()\n");
    requisitarImagemCamera(tr("Gravar Imagem (Módulo)"), DESTINO_MODULO);
}

void tabelaMonitor::cmdGetUltimaImagem()
{
    VELTO_LOG(SDebug::Metodos, "cmdGetUltimaImagem()\n");
    if (const auto alvo = alvoLinhaAtual())
        emit getUltimaImagem(this, alvo->veioid, 0);
}

// Opens the reference point editor with the position of the current row's vehicle as its centre,
// and emits the new point only if the editor is accepted.
void tabelaMonitor::cmdCriarPontoReferencia()
{
    VELTO_LOG(SDebug::Metodos, "cmdCriarPontoReferencia()\n");
    const auto alvo = alvoLinhaAtual();
    if (!alvo)
        return;
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(alvo->veioid);
    frmPontoReferencia editor(this, conf);
    editor.limpar();
    editor.adicionarItemAcao(QString());
    // The editor takes degrees, minutes and seconds as separate texts, so each coordinate is
    // converted once and handed over in three parts.
    const auto latitude
        = GrausMinutosSegundos::de(pos.getLatitude(), GrausMinutosSegundos::Simples);
    const auto longitude
        = GrausMinutosSegundos::de(pos.getLongitude(), GrausMinutosSegundos::Simples);
    editor.setLatCentralGrau(latitude.textoGraus());
    editor.setLatCentralMinuto(latitude.textoMinutos());
    editor.setLatCentralSegundo(latitude.textoSegundos());
    editor.setLongCentralGrau(longitude.textoGraus());
    editor.setLongCentralMinuto(longitude.textoMinutos());
    editor.setLongCentralSegundo(longitude.textoSegundos());
    if (editor.exec() != QDialog::Accepted)
        return;
    // The centre only prefills the editor. What is sent is the area, as its upper left and lower
    // right corners read back from the editor.
    emit inserirPontoReferencia(this, editor.getNome(), editor.getDescricao(),
                                editor.getLatSupEsq(), editor.getLongSupEsq(),
                                editor.getLatInfDir(), editor.getLongInfDir(), editor.getAcao(),
                                editor.getEmbarcavel());
}
