#include "pontos/frmcadrota.h"

#include "comum/limitesrequisicao.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "pontos/cadastrolista.h"
#include "sessao/cliconf.h"
#include "widgets/janelaguardada.h"
#include "widgets/linhalista.h"
#include "widgets/lugarlista.h"
#include "widgets/perguntasimnao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace {

constexpr int COLUNA_ID = 0;
constexpr int COLUNA_NOME = 1;
constexpr int COLUNA_RAIO = 2;
constexpr int COLUNA_LOGIN = 5;
constexpr int RAIO_MINIMO = 100;
constexpr int RAIO_MAXIMO = 10000;
constexpr int LARGURA_AJUDA = 850;
constexpr int BYTES_POR_MIB = 1024 * 1024;

const QLatin1String KML("kml");
const QLatin1String PASTA("Folder");
const QLatin1String NOME("name");
const QLatin1String COORDENADAS("coordinates");

bool inicio(const QXmlStreamReader &leitor, QLatin1String nome)
{
    return leitor.isStartElement() && leitor.name() == nome;
}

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
    , m_seletorArquivo(escolherPeloDialogo)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowTitle(tr("Cadastro de Rotas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_rota.png")));
    m_edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    m_lstRotas->setObjectName(QStringLiteral("lstRotas"));

    QVBoxLayout *direita = cadastroLista::montar(this, tr("Lista de rotas:"), tr("Filtro:"),
                                                 m_edtFiltro, m_lstRotas);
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

    connect(m_conf, &cliConf::carregaRotas, this, &frmCadRota::carregaRotas);
    connect(m_edtFiltro, &QLineEdit::textChanged, this, &frmCadRota::edtFiltro_textChanged);
    connect(this, &QDialog::finished, this, &frmCadRota::janela_finished);
}

frmCadRota::~frmCadRota()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
}

void frmCadRota::setSeletorArquivo(std::function<QString(QWidget *)> seletor)
{
    m_seletorArquivo = std::move(seletor);
}

void frmCadRota::show()
{
    VELTO_LOG(SDebug::Metodos, "show()\n");
    if ((m_conf->getPermVisualizacao() & PermVisualizacao::JanCadRota) == 0) {
        QMessageBox::critical(nullptr, tr("Restrição"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    // The answer empties the local table itself; emptying it here would leave every window
    // without routes when the request is refused or lost.
    emit getRotas(this);
    setEnabled(false);
    QDialog::show();
}

void frmCadRota::getRotasOk(uint16_t ticket)
{
    VELTO_LOG(SDebug::Metodos, "getRotasOk()\n");
    if (m_conf->getComando(ticket).solicitante != this)
        return;
    carregaRotas();
    setEnabled(true);
}

void frmCadRota::limpar()
{
    VELTO_LOG(SDebug::Metodos, "limpar()\n");
    m_lstRotas->clear();
}

void frmCadRota::carregaRotas()
{
    VELTO_LOG(SDebug::Metodos, "carregaRotas()\n");
    const LugarLista lugar(m_lstRotas);
    limpar();
    const QList<QStringList> linhas = m_conf->getRotas();
    // The first row holds the column names.
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList &r = linhas.at(i);
        auto *item = new QListWidgetItem(
            tr("%1: %2 Raio: %3 metros")
                .arg(r.value(COLUNA_LOGIN), r.value(COLUNA_NOME), r.value(COLUNA_RAIO)));
        item->setData(Qt::UserRole, r.value(COLUNA_ID));
        m_lstRotas->addItem(item);
    }
    lugar.restaurar(m_lstRotas, [this] { edtFiltro_textChanged(m_edtFiltro->text()); });
}

void frmCadRota::edtFiltro_textChanged(QString texto)
{
    cadastroLista::filtrar(m_lstRotas, texto);
}

void frmCadRota::janela_finished(int)
{
    m_edtFiltro->clear();
}

void frmCadRota::adicionar()
{
    VELTO_LOG(SDebug::Metodos, "adicionar()\n");
    hide();
    emit adicionarRota();
}

void frmCadRota::abrirRotaAtual(bool editar)
{
    const QListWidgetItem *atual = m_lstRotas->currentItem();
    if (!atual)
        return;
    hide();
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
    emit excluirRota(this, id);
    delete m_lstRotas->takeItem(linhaLista::reencontrar(m_lstRotas, id, linha));
}

// --- KML import

void frmCadRota::erroImportacao(const QString &texto)
{
    QMessageBox::critical(this, tr("Erro na importação"), texto, QMessageBox::Ok);
}

bool frmCadRota::erroXml(const QXmlStreamReader &leitor)
{
    if (!leitor.hasError())
        return false;
    VELTO_LOG(SDebug::Testes, "KML parsing error: %s\n", qPrintable(leitor.errorString()));
    erroImportacao(tr("Erro ao ler arquivo KML: %1").arg(leitor.errorString()));
    return true;
}

bool frmCadRota::lerArquivo(QByteArray &conteudo)
{
    const QString nome = m_seletorArquivo(this);
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erroImportacao(tr("Erro ao ler arquivo: %1").arg(nome));
        return false;
    }
    // Read one byte past the limit, so that a file that grew after the size check is caught.
    if (arquivo.size() > MAX_BYTES_KML
        || (conteudo = arquivo.read(MAX_BYTES_KML + 1)).size() > MAX_BYTES_KML) {
        conteudo.clear();
        erroImportacao(tr("Arquivo %1 maior que o limite de %2 MB.")
                           .arg(nome)
                           .arg(MAX_BYTES_KML / BYTES_POR_MIB));
        return false;
    }
    return true;
}

bool frmCadRota::isValidKMLFile(QXmlStreamReader &leitor, bool pastas)
{
    bool kml = false;
    bool pasta = false;
    bool nome = false;
    bool coordenadas = false;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!leitor.isStartElement())
            continue;
        kml = kml || leitor.name() == KML;
        pasta = pasta || leitor.name() == PASTA;
        nome = nome || leitor.name() == NOME;
        coordenadas = coordenadas || leitor.name() == COORDENADAS;
    }
    return kml && coordenadas && (!pastas || (pasta && nome));
}

// The lines of a coordinates element, when it is a path (more than one line).
bool frmCadRota::linhasCaminho(QXmlStreamReader &leitor, QStringList &linhas)
{
    QString texto = leitor.readElementText();
    texto.remove(QLatin1Char(' '));
    linhas = texto.trimmed().split(QLatin1Char('\n'));
    return linhas.size() > 1;
}

QList<ponto> frmCadRota::processCoordinates(QStringList linhas)
{
    QList<ponto> pontos;
    for (const QString &linha : linhas) {
        const QStringList partes = linha.split(QLatin1Char(','));
        if (partes.size() < 2)
            continue;
        bool longitudeOk = false;
        bool latitudeOk = false;
        const double longitude = partes.at(0).toDouble(&longitudeOk);
        const double latitude = partes.at(1).toDouble(&latitudeOk);
        if (!longitudeOk || !latitudeOk) {
            VELTO_LOG(SDebug::Testes, "Falha ao converter a coordenada: %s, %s\n",
                      qPrintable(partes.at(0)), qPrintable(partes.at(1)));
            erroImportacao(
                tr("Falha ao converter a coordenada: %1, %2").arg(partes.at(0), partes.at(1)));
            return {};
        }
        pontos.append(ponto(longitude, latitude));
    }
    return pontos;
}

void frmCadRota::importar()
{
    VELTO_LOG(SDebug::Metodos, "importar()\n");
    QByteArray conteudo;
    if (!lerArquivo(conteudo))
        return;
    QXmlStreamReader validade(conteudo);
    if (!isValidKMLFile(validade, false)) {
        erroImportacao(tr("Arquivo KML inválido!"));
        return;
    }
    QXmlStreamReader leitor(conteudo);
    QList<ponto> pontos;
    while (!leitor.atEnd() && pontos.isEmpty()) {
        leitor.readNext();
        QStringList linhas;
        if (!inicio(leitor, COORDENADAS) || !linhasCaminho(leitor, linhas))
            continue;
        pontos = processCoordinates(linhas);
        if (pontos.isEmpty()) {
            erroImportacao(tr("Rota sem nenhuma coordenada."));
            return;
        }
    }
    if (erroXml(leitor))
        return;
    if (pontos.isEmpty()) {
        erroImportacao(tr("Rota sem nenhuma coordenada."));
        return;
    }
    hide();
    emit criarRotaPontos(pontos);
    QMessageBox::information(this, windowTitle(), tr("Rota importada com sucesso!"));
}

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
    if (dialogo->exec() != QDialog::Accepted || !dialogo)
        return false;
    raio = valor->value();
    return true;
}

void frmCadRota::importarVarias()
{
    VELTO_LOG(SDebug::Metodos, "importarVarias()\n");
    int raio = 0;
    if (!raioDasRotas(raio))
        return;
    QByteArray conteudo;
    if (!lerArquivo(conteudo))
        return;
    QXmlStreamReader validade(conteudo);
    if (!isValidKMLFile(validade, true)) {
        erroImportacao(tr("Arquivo KML inválido!"));
        return;
    }
    QXmlStreamReader leitor(conteudo);
    QMap<QString, QList<ponto>> rotas;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (!inicio(leitor, PASTA))
            continue;
        QString nomeRota;
        while (!leitor.atEnd()) {
            leitor.readNext();
            if (leitor.isEndElement() && leitor.name() == PASTA)
                break;
            QStringList linhas;
            if (inicio(leitor, NOME) && nomeRota.isEmpty()) {
                nomeRota = leitor.readElementText();
            } else if (inicio(leitor, COORDENADAS) && linhasCaminho(leitor, linhas)) {
                QList<ponto> pontos = processCoordinates(linhas);
                if (pontos.isEmpty()) {
                    erroImportacao(tr("Rota %1 sem nenhuma coordenada.").arg(nomeRota));
                    return;
                }
                // Every point is registered with a radius of its own: the route's.
                for (ponto &p : pontos)
                    p.setRaio(uint32_t(raio));
                rotas.insert(nomeRota, pontos);
            }
        }
    }
    if (erroXml(leitor))
        return;
    // A route the request cannot carry is not asked for: the operator learns which.
    QStringList grandes;
    int enviadas = 0;
    for (auto r = rotas.cbegin(); r != rotas.cend(); ++r) {
        if (r.value().size() > MAX_PONTOS_ROTA) {
            grandes.append(tr("%1 (%2 pontos)").arg(r.key()).arg(r.value().size()));
            continue;
        }
        emit inserirRota(this, r.key(), uint32_t(raio), r.value(), true);
        ++enviadas;
        VELTO_LOG(SDebug::Testes, "Inserindo rota: %s\n", qPrintable(r.key()));
        VELTO_LOG(SDebug::Testes, "Rota com %d coordenadas e raio %d\n", int(r.value().size()),
                  raio);
    }
    if (enviadas > 0)
        QMessageBox::information(this, windowTitle(), tr("Informações enviadas ao servidor!"));
    if (!grandes.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("Rotas não enviadas, por terem mais de %1 pontos:\n%2")
                                 .arg(MAX_PONTOS_ROTA)
                                 .arg(grandes.join(QLatin1Char('\n'))));
}

void frmCadRota::ajuda()
{
    VELTO_LOG(SDebug::Metodos, "ajuda()\n");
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
    const QString texto
        = modelo
              .arg(textos.at(0), textos.at(1), textos.at(2), textos.at(3), textos.at(4),
                   textos.at(5), textos.at(6), textos.at(7), textos.at(8))
              .arg(textos.at(9), textos.at(10), textos.at(11), textos.at(12));
    QMessageBox caixa(QMessageBox::Information, tr("Criar arquivo KML"), texto, QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    caixa.setTextFormat(Qt::RichText);
    if (auto *grade = qobject_cast<QGridLayout *>(caixa.layout()))
        grade->addItem(
            new QSpacerItem(LARGURA_AJUDA, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
            grade->rowCount(), 0, 1, grade->columnCount());
    caixa.exec();
}

#include "moc_frmcadrota.cpp"
