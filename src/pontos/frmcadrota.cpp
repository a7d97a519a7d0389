/*
 * Lists the server's routes, passes the operator's choice on as signals, and imports routes from
 * KML files. The list is requested on opening and filled when the answer with this window's ticket
 * arrives. An import goes from the file chooser to a background reader and then back to
 * importacaoLida, which either draws a single route on the map or queues several for sending, one
 * per step. Sending fills a shared report that is shown once the queue ends. Reading and sending
 * both count as an import under way, which keeps the import buttons off; hiding the window cancels
 * the reading only.
 */
#include "pontos/frmcadrota.h"

#include "comum/arquivoescolhido.h"
#include "comum/cargaemturnos.h"
#include "comum/filtroxml.h"
#include "comum/limitesrequisicao.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "pontos/cadastrolista.h"
#include "pontos/cargalistacadastro.h"
#include "sessao/cliconf.h"
#include "widgets/janelaguardada.h"
#include "widgets/linhalista.h"
#include "widgets/lugarlista.h"
#include "widgets/perguntasimnao.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStringRef>
#include <QVBoxLayout>

#include <utility>

namespace {

// Positions of the fields in a route row as the session keeps it. The columns not named here are
// not shown in the list.
constexpr int COLUNA_ID = 0;
constexpr int COLUNA_NOME = 1;
constexpr int COLUNA_RAIO = 2;
constexpr int COLUNA_LOGIN = 5;
// The spin box in raioDasRotas() is confined to these two values, so a radius taken from it needs
// no further check. The lower one is also the starting value.
constexpr int RAIO_MINIMO = 100;
constexpr int RAIO_MAXIMO = 10000;
constexpr int LARGURA_AJUDA = 850;
// Turns the byte limit into the MB figure of the size message: 1024 * 1024 is 1048576, so a limit
// of 20971520 bytes would read as 20.
constexpr int BYTES_POR_MIB = 1024 * 1024;

// The default file chooser, opened in the program's own directory. A cancelled dialog gives an
// empty string, which importarArquivo() relies on. As a free function it has no tr() of its own
// and borrows the one of the class, so the texts stay in that translation context.
QString escolherPeloDialogo(QWidget *pai)
{
    return QFileDialog::getOpenFileName(
        pai, frmCadRota::tr("Escolha o arquivo"), QCoreApplication::applicationDirPath(),
        frmCadRota::tr("Arquivos KML (*.kml);;Todos os Arquivos (*)"));
}

} // namespace

frmCadRota::frmCadRota(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_classe(QStringLiteral("frmCadRota"))
    , m_conf(conf)
    , m_edtFiltro(new QLineEdit(this))
    , m_lstRotas(new QListWidget(this))
    , m_cargaLista(new CargaListaCadastro(m_lstRotas, m_edtFiltro, this))
    , m_seletorArquivo(escolherPeloDialogo)
    , m_importacao(new ImportacaoKml(this))
    , m_envio(new CargaEmTurnos(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de Rotas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_rota.png")));
    m_edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    m_lstRotas->setObjectName(QStringLiteral("lstRotas"));

    QVBoxLayout *direita = cadastroLista::montar(this, tr("Lista de rotas:"), tr("Filtro:"),
                                                 m_edtFiltro, m_lstRotas);
    // The slot is taken as auto so that members of this class and QDialog::reject both fit. The
    // names given to the two import buttons are looked up again in mostrarImportando() and must
    // stay the same in both places.
    const auto botao
        = [this, direita](const char *nome, const QString &texto, const QString &icone, auto slot) {
              connect(cadastroLista::botao(this, direita, nome, texto, icone),
                      &QPushButton::clicked, this, slot);
          };
    botao("btnAdicionar", tr("&Adicionar"), QStringLiteral(":/main/imagens/adicionar.png"),
          &frmCadRota::adicionar);
    botao("btnEditar", tr("&Editar"), QStringLiteral(":/main/imagens/editar.png"),
          &frmCadRota::editar);
    botao("btnExibir", tr("Exi&bir no mapa"), QStringLiteral(":/main/imagens/mapa_exibir.png"),
          &frmCadRota::exibir);
    botao("btnRemover", tr("&Remover rotas do mapa"),
          QStringLiteral(":/main/imagens/mapa_remover.png"), &frmCadRota::remover);
    botao("btnExcluir", tr("E&xcluir"), QStringLiteral(":/main/imagens/excluir.png"),
          &frmCadRota::excluir);
    botao("btnFechar", tr("&Fechar"), QStringLiteral(":/main/imagens/fechar.png"),
          &QDialog::reject);
    botao("btnImportar", tr("&Importar e plotar..."), QString(), &frmCadRota::importar);
    botao("btnImportarVarias", tr("Importar &várias..."), QString(), &frmCadRota::importarVarias);
    botao("btnAjuda", tr("A&juda"), QString(), &frmCadRota::ajuda);
    direita->addStretch();

    // Fires for any reload announced by the session, so the list also follows requests made by
    // other windows.
    connect(m_conf, &cliConf::carregaRotas, this, &frmCadRota::carregaRotas);
    connect(m_edtFiltro, &QLineEdit::textChanged, this, &frmCadRota::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadRota::janela_finished);
    // The import is joined up by these two connections: the first takes over when the file has
    // been read, the second when the last queued route has been handled.
    connect(m_importacao, &ImportacaoKml::lida, this, &frmCadRota::importacaoLida);
    connect(m_envio, &CargaEmTurnos::concluida, this, &frmCadRota::relatarEnvio);
}

frmCadRota::~frmCadRota()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

// Replaces the file dialog with another way to pick a file. The function receives this window and
// must return an empty string for no choice. It must hold a target, since calling an empty
// std::function throws.
void frmCadRota::setSeletorArquivo(std::function<QString(QWidget *)> seletor)
{
    m_seletorArquivo = std::move(seletor);
}

void frmCadRota::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    // The permissions are a bit mask; without the bit of this window neither the request nor the
    // window comes up.
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadRota) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The answer empties the local table itself; emptying it here would leave every window
    // without routes when the request is refused or lost.
    emit getRotas(this);
    // The window comes up disabled and getRotasOk() enables it, so the operator does not act on
    // rows about to be replaced.
    setEnabled(false);
    QDialog::show();
}

void frmCadRota::getRotasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getRotasOk()\n");
    // Answers to other windows' requests arrive here too. Only the one whose ticket leads back to
    // this object may end the wait.
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    carregaRotas();
    setEnabled(true);
}

void frmCadRota::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    m_cargaLista->limpar();
}

void frmCadRota::carregaRotas()
{
    VELTO_LOG(SDebug::Metodos, "carregaRotas()\n");
    // The first row holds the column names.
    m_cargaLista->carregar<QStringList>(
        [this] { return m_conf->getRotas(); },
        [](const QStringList &r) {
            // The three texts go into one arg() call, which substitutes in a single pass, so a
            // "%2" inside a route name stays as it is. value() gives an empty string for a column
            // that a short row lacks. The id is kept as text, and "57" becomes 57 through toUInt()
            // when it is used.
            return CargaListaCadastro::Linha{
                tr("%1: %2 Raio: %3 metros")
                    .arg(r.value(COLUNA_LOGIN), r.value(COLUNA_NOME), r.value(COLUNA_RAIO)),
                r.value(COLUNA_ID)};
        },
        1);
}

void frmCadRota::edtFiltro_textChanged(QString texto)
{
    cadastroLista::filtrar(m_lstRotas, texto);
}

void frmCadRota::janela_finished(int)
{
    // Clearing a field with text in it emits textChanged and so shows all rows again. A plain
    // hide() does not emit finished, so after editar() or exibir() the filter is kept.
    m_edtFiltro->clear();
}

void frmCadRota::adicionar()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    hide();
    emit adicionarRota();
}

// Shared by editar() and exibir(), which differ just in the flag sent along with the request. It
// works on the current row and does nothing when there is none.
void frmCadRota::abrirRotaAtual(bool editar)
{
    const QListWidgetItem *atual = m_lstRotas->currentItem();
    if (!atual)
        return;
    hide();
    // The points held locally belong to the route opened before; they go before the request so
    // that they cannot mix with those of the new one.
    m_conf->limparPontosRota();
    emit getPontosRota(this, atual->data(Qt::UserRole).toUInt(), editar);
}

void frmCadRota::editar()
{
    VELTO_LOG(SDebug::Metodos, "editar()\n");
    abrirRotaAtual(true);
}

void frmCadRota::exibir()
{
    VELTO_LOG(SDebug::Metodos, "exibir()\n");
    abrirRotaAtual(false);
}

void frmCadRota::remover()
{
    VELTO_LOG(SDebug::Metodos, "remover()\n");
    // Hiding also goes through hideEvent(), so an import still being read is called off here as
    // well. The signal carries no id: the current row plays no part.
    hide();
    emit removerRota();
}

void frmCadRota::excluir()
{
    VELTO_LOG(SDebug::Metodos, "excluir()\n");
    const QListWidgetItem *atual = m_lstRotas->currentItem();
    if (!atual)
        return;
    // Taken before the question, whose loop may reload the list.
    const uint32_t id = atual->data(Qt::UserRole).toUInt();
    const int linha = m_lstRotas->row(atual);
    // No answer, and nothing more here, when the session ended under the question.
    if (!perguntarSimNao(this, windowTitle(), tr("Tem certeza que deseja excluir esta rota?")))
        return;
    // From here on only the copied id and row number are used, since the item pointer may have
    // died while the question was open.
    emit excluirRota(this, id);
    // A reload may have moved the route, so its row is looked up again, for instance from row 4 to
    // row 6. takeItem() hands over ownership, hence the delete; for a row out of range it returns
    // null, and deleting null does nothing.
    delete m_lstRotas->takeItem(linhaLista::reencontrar(m_lstRotas, id, linha));
}

// --- KML import

void frmCadRota::erroImportacao(const QString &texto)
{
    QMessageBox::critical(this, tr("Erro na importação"), texto, QMessageBox::Ok);
}

// Every text from the file is cut to a readable length: a box quoting a coordinate or a name of
// megabytes held the event loop for most of a minute.
QString frmCadRota::textoAviso(const ImportacaoKml::Aviso &aviso)
{
    // What these two texts hold depends on the kind of failure: a file name, a route name, a
    // parser message, a point count, or the longitude and latitude as written in the file.
    const QString primeiro = trechoLegivel::de(aviso.primeiro);
    const QString segundo = trechoLegivel::de(aviso.segundo);
    // There is no default branch; a value that matches no case falls through to the empty string
    // at the end.
    switch (aviso.falha) {
    case ImportacaoKml::Falha::Abertura:
        return tr("Erro ao ler arquivo: %1").arg(primeiro);
    case ImportacaoKml::Falha::NaoRegular:
        return arquivoEscolhido::textoNaoRegular(aviso.primeiro);
    case ImportacaoKml::Falha::Tamanho:
        return tr("Arquivo %1 maior que o limite de %2 MB.")
            .arg(primeiro)
            .arg(MAX_BYTES_KML / BYTES_POR_MIB);
    case ImportacaoKml::Falha::Invalido:
        return tr("Arquivo KML inválido!");
    case ImportacaoKml::Falha::TipoDocumento:
        return tr("O arquivo declara um tipo de documento (<!DOCTYPE>), que um arquivo KML não "
                  "usa: nada foi importado.");
    case ImportacaoKml::Falha::Aninhamento:
        return tr("Na linha %1 o arquivo passa de %2 elementos um dentro do outro: nada foi "
                  "importado.")
            .arg(aviso.linha)
            .arg(ImportacaoKml::MAX_NIVEIS);
    case ImportacaoKml::Falha::Atributos:
        return tr("Na linha %1 o arquivo tem um elemento de mais de %2 atributos: nada foi "
                  "importado.")
            .arg(aviso.linha)
            .arg(FiltroXml::MAX_ATRIBUTOS);
    case ImportacaoKml::Falha::Conversao:
        VELTO_LOG(SDebug::Testes, "Falha ao converter a coordenada: %s, %s\n", qPrintable(primeiro),
                  qPrintable(segundo));
        // All the texts go into one arg() call, so a percent sign with a digit quoted from the
        // file is not taken for a placeholder. The line number is made a string first because this
        // form of arg() takes strings only.
        return tr("Falha ao converter a coordenada da linha %1: %2, %3")
            .arg(QString::number(aviso.linha), primeiro, segundo);
    case ImportacaoKml::Falha::ForaDaFaixa:
        return tr("Coordenada fora do globo na linha %1: %2, %3 (a longitude vai de -180 a 180 e "
                  "a latitude de -90 a 90).")
            .arg(QString::number(aviso.linha), primeiro, segundo);
    case ImportacaoKml::Falha::SemCoordenada:
        return tr("Rota sem nenhuma coordenada.");
    case ImportacaoKml::Falha::RotaSemCoordenada:
        return tr("Rota %1 sem nenhuma coordenada.").arg(primeiro);
    case ImportacaoKml::Falha::Xml:
        VELTO_LOG(SDebug::Testes, "KML parsing error: %s\n", qPrintable(primeiro));
        return tr("Erro ao ler arquivo KML na linha %1: %2")
            .arg(QString::number(aviso.linha), primeiro);
    case ImportacaoKml::Falha::PontosDemais:
        // The number of points arrives already as text, so it is inserted without conversion.
        return tr("A rota tem %1 pontos, mais que os %2 que o servidor aceita: nada foi "
                  "importado.")
            .arg(primeiro)
            .arg(MAX_PONTOS_ROTA);
    }
    return QString();
}

bool frmCadRota::isValidKMLFile(QXmlStreamReader &leitor, bool pastas)
{
    return ImportacaoKml::valido(leitor, pastas);
}

QList<ponto> frmCadRota::processCoordinates(QStringList linhas)
{
    QList<ponto> pontos;
    for (int i = 0; i < linhas.size(); ++i) {
        double longitude = 0;
        double latitude = 0;
        QStringList partes;
        // The QStringRef only points into the string of the list, which therefore must not change
        // inside the loop.
        const ImportacaoKml::Coordenada lida
            = ImportacaoKml::converter(QStringRef(&linhas.at(i)), longitude, latitude, &partes);
        switch (lida) {
        case ImportacaoKml::Coordenada::Nenhuma:
            break;
        case ImportacaoKml::Coordenada::Falha:
        case ImportacaoKml::Coordenada::ForaDaFaixa:
            // value() instead of at(), because a broken coordinate may have fewer than two parts;
            // a missing one is shown empty. The index counts from 0 and the message from 1, hence
            // i + 1.
            erroImportacao(textoAviso({lida == ImportacaoKml::Coordenada::Falha
                                           ? ImportacaoKml::Falha::Conversao
                                           : ImportacaoKml::Falha::ForaDaFaixa,
                                       partes.value(0), partes.value(1), i + 1}));
            return {};
        case ImportacaoKml::Coordenada::Ponto:
            pontos.append(ponto(longitude, latitude));
            break;
        }
    }
    return pontos;
}

// The file is read and parsed on the worker; the register goes on meanwhile, and closing it
// calls the read off.
void frmCadRota::importarArquivo(ImportacaoKml::Modo modo)
{
    // The chooser blocks here, but the reading does not: the result comes later through
    // importacaoLida().
    const QString nome = m_seletorArquivo(this);
    // A cancelled dialog names no file, which cannot be opened: told at once, as the dialog
    // returns. The session may have ended while it ran, and nothing is then left to read for.
    if (nome.isEmpty()) {
        erroImportacao(textoAviso({ImportacaoKml::Falha::Abertura, nome, QString()}));
        return;
    }
    m_importacao->iniciar(nome, modo);
    // Called after the start, because it takes the state of the buttons from the reader itself.
    mostrarImportando();
}

// Calls off the reading only. Routes already queued for sending go on, and while they do the
// import buttons stay off.
void frmCadRota::cancelarImportacao()
{
    m_importacao->cancelar();
    mostrarImportando();
}

void frmCadRota::hideEvent(QHideEvent *evento)
{
    // A spontaneous event comes from the window system, as when the window is minimised, and the
    // import goes on. One caused by the program, such as closing the dialog or a hide() in this
    // class, ends the reading.
    if (!evento->spontaneous())
        cancelarImportacao();
    QDialog::hideEvent(evento);
}

// Brings the import buttons and the cursor into line with importando(). It keeps no state of its
// own, so it can be called at any time and has to be called after each start or end of a phase.
void frmCadRota::mostrarImportando()
{
    const bool importando = this->importando();
    // The buttons are not kept as members but found by object name; a name that is not found is
    // passed over.
    for (const char *nome : {"btnImportar", "btnImportarVarias"})
        if (auto *botao = findChild<QPushButton *>(QLatin1String(nome)))
            botao->setEnabled(!importando);
    if (importando)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

bool frmCadRota::importando() const
{
    // Both phases count: the file being read and the routes being sent. Testing just the reader
    // would let a second import start during the sending and reset the report the first is still
    // filling.
    return m_importacao->emAndamento() || m_envio->emAndamento();
}

void frmCadRota::importacaoLida(const ImportacaoKml::Resultado &resultado)
{
    mostrarImportando();
    // Each warning gets its own box, and a single one is enough to stop the import: nothing is
    // plotted or sent, even if other routes were read well.
    for (const ImportacaoKml::Aviso &aviso : resultado.avisos)
        erroImportacao(textoAviso(aviso));
    if (!resultado.avisos.isEmpty())
        return;
    // value(0) gives a default route instead of failing when the list is empty.
    if (resultado.modo == ImportacaoKml::UmaRota)
        plotar(resultado.rotas.value(0).pontos());
    else
        enviarRotas(resultado);
}

void frmCadRota::plotar(const QList<ponto> &pontos)
{
    // The register leaves the screen before the route is drawn. The reading has already delivered
    // its result, so the cancelling done by hideEvent() loses nothing.
    hide();
    emit criarRotaPontos(pontos);
    QMessageBox::information(this, windowTitle(), tr("Rota importada com sucesso!"));
}

// One import at a time: its buttons are off meanwhile.
void frmCadRota::importar()
{
    VELTO_LOG(SDebug::Metodos, "importar()\n");
    // The slot checks for itself and does not rely on the button being disabled.
    if (!importando())
        importarArquivo(ImportacaoKml::UmaRota);
}

// Asks for the radius that all routes of one import will share. It returns false, leaving raio
// untouched, when the operator cancels or the dialog was destroyed while open.
bool frmCadRota::raioDasRotas(int &raio)
{
    // Gone with this register if the session ends while it runs.
    const JanelaGuardada<QDialog> dialogo(new QDialog(this));
    dialogo->setWindowTitle(tr("Raio das rotas"));
    auto *grade = new QGridLayout(dialogo.get());
    auto *rotulo = new QLabel(tr("&Raio das rotas"), dialogo.get());
    auto *valor = new QSpinBox(dialogo.get());
    valor->setObjectName(QStringLiteral("spbRaio"));
    valor->setRange(RAIO_MINIMO, RAIO_MAXIMO);
    valor->setValue(RAIO_MINIMO);
    valor->setSingleStep(1);
    rotulo->setBuddy(valor);
    auto *ok
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), dialogo.get());
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), dialogo.get());
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(valor, 0, 1);
    grade->addWidget(ok, 1, 0);
    grade->addWidget(cancelar, 1, 1);
    connect(ok, &QPushButton::clicked, dialogo.get(), &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, dialogo.get(), &QDialog::reject);
    // The second test is for a dialog deleted together with its parent during exec(). The spin box
    // is its child, so valor may be read only after both tests have passed.
    if (dialogo->exec() != QDialog::Accepted || !dialogo)
        return false;
    raio = valor->value();
    return true;
}

void frmCadRota::importarVarias()
{
    VELTO_LOG(SDebug::Metodos, "importarVarias()\n");
    // The order matters: with an import under way the radius is not asked for, since the answer
    // would overwrite the stored one. After false nothing of this object is touched, because it
    // may be gone.
    if (importando() || !raioDasRotas(m_raioImportacao))
        return;
    importarArquivo(ImportacaoKml::VariasRotas);
}

// One route a step: a route at the cap makes a request of some 50 MB.
void frmCadRota::enviarRotas(const ImportacaoKml::Resultado &resultado)
{
    // The report starts afresh before the queue does, since the steps write into it. What the
    // reader left out is copied now, because the result is not kept until relatarEnvio() runs.
    m_relato = RelatoEnvio();
    m_relato.deFora = resultado.deFora;
    m_relato.nomesDeFora = resultado.nomesDeFora;
    // Set by raioDasRotas() just before the file was chosen and within 100 to 10000, so the
    // conversion loses nothing.
    const auto raio = uint32_t(m_raioImportacao);
    QVector<CargaEmTurnos::Passo> passos;
    // Each step captures its own copy of the route and the radius: it may run after this method
    // has returned, when the references to the result no longer hold.
    for (const ImportacaoKml::Rota &rota : resultado.rotas)
        passos.append(CargaEmTurnos::deUmaVez([this, rota, raio] { enviarRota(rota, raio); }));
    m_envio->iniciar(passos);
    // Now it is the sending that keeps the buttons off, until relatarEnvio() calls this again.
    mostrarImportando();
}

// A route the request cannot carry is not asked for: the operator learns which.
void frmCadRota::enviarRota(const ImportacaoKml::Rota &rota, uint32_t raio)
{
    if (!rota.cabe()) {
        // Kept for the final report with its size, for example "Centro (12000 pontos)". The other
        // routes of the import are still sent.
        m_relato.grandes.append(tr("%1 (%2 pontos)").arg(rota.nome).arg(rota.total));
        return;
    }
    // Every point is registered with a radius of its own: the route's.
    QList<ponto> pontos = rota.pontos();
    for (ponto &p : pontos)
        p.setRaio(raio);
    emit inserirRota(this, rota.nome, raio, pontos, true);
    // Counts requests sent, not answers received; relatarEnvio() speaks of data sent for the same
    // reason.
    ++m_relato.enviadas;
    VELTO_LOG(SDebug::Testes, "Inserindo rota: %s\n", qPrintable(rota.nome));
    // The casts are for %d, which expects an int; the radius is at most 10000 and fits.
    VELTO_LOG(SDebug::Testes, "Rota com %d coordenadas e raio %d\n", int(pontos.size()), int(raio));
}

// Ends an import of several routes with up to three boxes: something was sent, some routes were
// too large, some were beyond the limit of routes. With none sent the first box is left out.
void frmCadRota::relatarEnvio()
{
    mostrarImportando();
    // Taken out and reset in one go before the first box opens. The boxes run an event loop, and
    // the texts below must not change if the member does meanwhile.
    const RelatoEnvio relato = std::exchange(m_relato, RelatoEnvio());
    if (relato.enviadas > 0)
        QMessageBox::information(this, windowTitle(), tr("Informações enviadas ao servidor!"));
    const QString linha(QLatin1Char('\n'));
    // The limit goes in first and the route names last, so a percent sign in a name is not taken
    // for a placeholder.
    if (!relato.grandes.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("Rotas não enviadas, por terem mais de %1 pontos:\n%2")
                                 .arg(MAX_PONTOS_ROTA)
                                 .arg(trechoLegivel::lista(relato.grandes, linha)));
    if (relato.deFora > 0) {
        QString nomes = trechoLegivel::lista(relato.nomesDeFora, linha);
        // The count can be higher than the number of names held. With 12 left out and 10 names,
        // the list ends in "… e mais 2".
        if (relato.deFora > relato.nomesDeFora.size())
            nomes += linha + tr("… e mais %1").arg(relato.deFora - relato.nomesDeFora.size());
        QMessageBox::warning(this, windowTitle(),
                             tr("Uma importação envia no máximo %1 rotas; ficaram de fora as "
                                "rotas destas pastas:\n%2")
                                 .arg(ImportacaoKml::MAX_ROTAS)
                                 .arg(nomes));
    }
}

void frmCadRota::ajuda()
{
    VELTO_LOG(SDebug::Metodos, "ajuda()\n");
    // The template holds the placeholders %1 to %13, filled below in two rounds. It has no other
    // percent sign followed by a digit, which arg() would take for a placeholder.
    const QString modelo
        = tr("<html><head><style>"
             "body { font-family: Arial, sans-serif; font-weight: normal; margin: 10px; }"
             "h1 { font-size: 18px; font-weight: bold; margin-bottom: 10px; }"
             "p { margin: 5px 0; }"
             "a { color: #0074C2; text-decoration: none; }"
             "a:hover { text-decoration: underline; }"
             ".nota { color: red; }"
             ".passo { line-height: 0.5; }"
             "</style></head><body>"
             "<h1>%1</h1><p>%2</p>"
             "<p class=\"passo\">1. %3 <a href=\"https://www.google.com/mymaps\">"
             "https://www.google.com/mymaps</a></p>"
             "<p class=\"passo\">2. %4</p><p class=\"passo\">3. %5</p><p class=\"passo\">4. %6</p>"
             "<p class=\"passo\">5. %7</p><p class=\"passo\">6. %8</p><p class=\"passo\">7. %9</p>"
             "<p class=\"passo\">8. %10</p><p>9. %11</p><p>%12</p><p class=\"nota\">%13</p>"
             "</body></html>");
    // The order is that of the placeholders: entry 0 goes to %1 and entry 12 to %13. Adding or
    // removing a text means changing the template and both arg() calls.
    const QStringList textos{
        tr("Instruções para criar um arquivo KML no Google My Maps"),
        tr("O Google My Maps é uma ferramenta poderosa para criar mapas personalizados. Siga as "
           "etapas abaixo para criar um arquivo KML:"),
        tr("Acesse o Google My Maps em"),
        tr("Logue na sua conta Google, ou crie uma caso não tenha."),
        tr("Clique em 'Criar um novo mapa' ou selecione um mapa existente."),
        tr("Adicione a(s) rota(s) desejada(s)."),
        tr("No navegador, clique nos três pontos verticais no canto superior esquerdo do mapa e "
           "selecione 'Exportar para KML/KMZ'."),
        tr("Selecione a opção mapa inteiro caso desejar exportar múltiplas rotas, ou selecione "
           "apenas a rota desejada."),
        tr("Selecione a opção 'Exportar como KML em vez de KMZ. Nem todos os ícones são "
           "compatíveis.'."),
        tr("Clique em 'Download'."),
        tr("Salve o arquivo KML no seu computador."),
        tr("Seu arquivo KML agora está pronto para ser importado no VELTO."),
        tr("Caso possua mais de uma rota, utilizar a opção 'importar várias', se não, utilizar a "
           "opção 'importar e plotar'.")};
    // One arg() call takes at most nine strings. The first fills the nine lowest numbers and
    // leaves %10 to %13, which the second fills with entries 9 to 12. The first nine texts,
    // translations included, must therefore hold no placeholder of their own.
    const QString texto
        = modelo
              .arg(textos.at(0), textos.at(1), textos.at(2), textos.at(3), textos.at(4),
                   textos.at(5), textos.at(6), textos.at(7), textos.at(8))
              .arg(textos.at(9), textos.at(10), textos.at(11), textos.at(12));
    QMessageBox caixa(QMessageBox::Information, tr("Criar arquivo KML"), texto, QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    caixa.setTextFormat(Qt::RichText);
    // A message box sets its own width, so an empty item 850 pixels wide is added in a new bottom
    // row across all columns to widen it. If the layout is not a grid, the box simply keeps its
    // usual width.
    if (auto *grade = qobject_cast<QGridLayout *>(caixa.layout()))
        grade->addItem(
            new QSpacerItem(LARGURA_AJUDA, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grade->rowCount(), 0, 1, grade->columnCount());
    caixa.exec();
}

#include "moc_frmcadrota.cpp"
