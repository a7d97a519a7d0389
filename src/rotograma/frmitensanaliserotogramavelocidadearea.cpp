/*
 * Edits the speeds, wait and audio message of each arrow of an area, beside a web view of it. The
 * constructor builds empty tabs; montarJanela() then loads the page and fills four grids, entering
 * and leaving, each for dry and rain. Maps keyed by arrow number lead from an arrow to its
 * widgets. Wait and message are single values shown on both the dry and the rain page, so changing
 * page copies them across. Saving brings the dry page up to date, writes through setas and
 * accepts.
 */
#include "rotograma/frmitensanaliserotogramavelocidadearea.h"

#include "comum/sdebug.h"
#include "rotograma/barrasalvar.h"
#include "rotograma/previaaudio.h"
#include "widgets/paginaweb.h"
#include "widgets/valorguardado.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>
#include <limits>

namespace {

// One height for the cells of every column, so that the widgets of a row line up.
constexpr int ALTURA = 25;
constexpr int PASSO_VELOCIDADE = 5;
constexpr int VELOCIDADES = 20;

template <typename T>
T *com(T *widget, const char *nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

// The page becomes the layout's parent, which is how montarGrade() finds the parent for its
// widgets.
QGridLayout *grade(QWidget *pagina, const char *nome)
{
    auto *g = new QGridLayout(pagina);
    g->setObjectName(QLatin1String(nome));
    return g;
}

} // namespace

frmItensAnaliseRotogramaVelocidadeArea::frmItensAnaliseRotogramaVelocidadeArea(QWidget *parent,
                                                                               cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
    , m_previa(new PreviaAudio(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmItensAnaliseRotogramaVelocidadeArea"));
    setWindowTitle(tr("Velocidades da área"));

    auto *geral = new QHBoxLayout(this);
    m_wvAreasOnline = com(new QWebEngineView(this), "wvAreasOnline");
    PaginaWeb::instalarEm(m_wvAreasOnline);
    m_wvAreasOnline->setMinimumSize(350, 350);
    m_wvAreasOnline->setMaximumSize(700, 800);
    geral->addWidget(m_wvAreasOnline);

    auto *direita = new QVBoxLayout;
    m_tabWidget = com(new QTabWidget(this), "tabWidget");
    m_tabWidget->setMinimumSize(400, 400);
    // Builds one outer tab holding a dry and a rain page. It returns the inner tab widget and
    // gives back the two grids through the last two pointers.
    const auto abas = [this](const char *nomeAba, const QString &titulo, const char *nomeInterno,
                             const char *nomeSeco, const char *gradeSeco, const char *nomeChuva,
                             const char *gradeChuva, QGridLayout **seco, QGridLayout **chuva) {
        auto *aba = com(new QWidget(m_tabWidget), nomeAba);
        auto *interno = com(new QTabWidget(aba), nomeInterno);
        interno->setMinimumSize(400, 400);
        (new QVBoxLayout(aba))->addWidget(interno);
        auto *paginaSeco = com(new QWidget(interno), nomeSeco);
        auto *paginaChuva = com(new QWidget(interno), nomeChuva);
        *seco = grade(paginaSeco, gradeSeco);
        *chuva = grade(paginaChuva, gradeChuva);
        // The order matters: index 0 is taken as the dry page when pages are synchronised and when
        // saving. In the same way, outer index 0 is entering in executaAudio().
        interno->addTab(paginaSeco, tr("No seco"));
        interno->addTab(paginaChuva, tr("Com chuva"));
        m_tabWidget->addTab(aba, titulo);
        return interno;
    };
    m_tabWidget3 = abas("tabAoEntrar", tr("Ao Entrar"), "tabWidget_3", "tabEntrarSeco",
                        "gridLayoutEntrarSeco", "tabEntrarChuva", "gridLayoutEntrarChuva",
                        &m_gridEntrarSeco, &m_gridEntrarChuva);
    m_tabWidget2
        = abas("tabAoSair", tr("Ao Sair"), "tabWidget_2", "tabSairSeco", "gridLayoutSairSeco",
               "tabSairChuva", "gridLayoutSairChuva", &m_gridSairSeco, &m_gridSairChuva);
    direita->addWidget(m_tabWidget);
    // Created before any row, because the speed and message lists show this label while they are
    // being built.
    m_lblNaoOferecidos = ValorGuardado::criarAviso(this);
    direita->addWidget(m_lblNaoOferecidos);

    QPushButton *salvar = nullptr;
    direita->addLayout(montarBarraSalvar(this, salvar));
    geral->addLayout(direita);
    // The two texts stay in this window's own translations.
    (void)QT_TR_NOOP("Salvar");
    (void)QT_TR_NOOP("Cancelar");

    connect(salvar, &QPushButton::clicked, this,
            &frmItensAnaliseRotogramaVelocidadeArea::on_btnSalvar_clicked);
    // Connected once the pages are in place, so that adding them does not start a copy.
    connect(m_tabWidget3, &QTabWidget::currentChanged, this,
            &frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_3_currentChanged);
    connect(m_tabWidget2, &QTabWidget::currentChanged, this,
            &frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_2_currentChanged);
}

// An arrow marked with anything but E or S gets no row, and saving leaves its values as they are.
bool frmItensAnaliseRotogramaVelocidadeArea::sentidoValido(const areaSeta &seta)
{
    return seta.sentido[0] == 'E' || seta.sentido[0] == 'S';
}

// Takes the first run of digits and ignores the rest: "10 seg" gives 10 and "1.5" gives 1. Text
// without digits, or a number too large for int, gives 0.
int frmItensAnaliseRotogramaVelocidadeArea::extrairNumero(const QString &texto)
{
    static const QRegularExpression digitos(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch achado = digitos.match(texto);
    if (!achado.hasMatch())
        return 0;
    bool ok = false;
    const int numero = achado.captured(0).toInt(&ok);
    return ok ? numero : 0;
}

QLabel *frmItensAnaliseRotogramaVelocidadeArea::criarRotulo(QWidget *pai, const QString &texto)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setMaximumWidth(300);
    rotulo->setFixedHeight(ALTURA);
    return rotulo;
}

QPushButton *frmItensAnaliseRotogramaVelocidadeArea::criarBotaoSeta(QWidget *pai, uint32_t idSeta)
{
    auto *botao = new QPushButton(QString::number(idSeta), pai);
    botao->setEnabled(false);
    botao->setMinimumWidth(30);
    botao->setMaximumWidth(35);
    botao->setFixedHeight(ALTURA);
    return botao;
}

// The angle is cut towards zero, not rounded, so 359.9 shows as 359º. The field is disabled and is
// not read back on saving.
QLineEdit *frmItensAnaliseRotogramaVelocidadeArea::criarCampoAngulo(QWidget *pai, double angulo)
{
    auto *campo = new QLineEdit(
        QString::number(static_cast<long long>(std::trunc(angulo))) + QStringLiteral("º"), pai);
    campo->setEnabled(false);
    campo->setMinimumWidth(40);
    campo->setMaximumWidth(55);
    campo->setFixedHeight(ALTURA);
    return campo;
}

// The user can edit this text, unit included. Saving takes its first number, so a translation of
// the unit must not put digits before %1.
QLineEdit *frmItensAnaliseRotogramaVelocidadeArea::criarCampoEspera(QWidget *pai, uint32_t espera)
{
    auto *campo = new QLineEdit(tr("%1 seg").arg(espera), pai);
    campo->setMinimumWidth(40);
    campo->setMaximumWidth(60);
    campo->setFixedHeight(ALTURA);
    return campo;
}

QComboBox *frmItensAnaliseRotogramaVelocidadeArea::criarComboVelocidade(QWidget *pai,
                                                                        uint32_t velocidade)
{
    auto *lista = new QComboBox(pai);
    for (int i = VELOCIDADES; i >= 1; --i)
        lista->addItem(QString::number(i * PASSO_VELOCIDADE), i * PASSO_VELOCIDADE);
    // A stored speed off the list is kept, marked, and saved as stored; 0, none, shows no
    // item and is saved as 0.
    if (velocidade == 0)
        lista->setCurrentIndex(-1);
    else if (ValorGuardado::selecionarOuManter(lista, velocidade, QString::number(velocidade)))
        m_lblNaoOferecidos->show();
    lista->setMinimumWidth(60);
    lista->setMaximumWidth(85);
    lista->setFixedHeight(ALTURA);
    return lista;
}

// The two properties tell executaAudio() which row was clicked, as one slot serves the buttons of
// all four grids.
QPushButton *frmItensAnaliseRotogramaVelocidadeArea::criarBotaoAudio(QWidget *pai, uint32_t idSeta,
                                                                     bool seco)
{
    auto *botao = new QPushButton(QIcon(QStringLiteral(":/main/imagens/211.png")), QString(), pai);
    botao->setFixedSize(30, ALTURA);
    botao->setProperty("idSeta", idSeta);
    botao->setProperty("isSeco", seco);
    connect(botao, &QPushButton::clicked, this,
            &frmItensAnaliseRotogramaVelocidadeArea::executaAudio);
    return botao;
}

QComboBox *frmItensAnaliseRotogramaVelocidadeArea::criarComboAudio(QWidget *pai,
                                                                   const MapIntStr *mensagens,
                                                                   uint32_t audio)
{
    auto *lista = new QComboBox(pai);
    // The list is filled first because the stored message is then looked up by its text.
    PreviaAudio::preencherMensagens(lista, mensagens);
    // A message the list does not hold, or none, which the list does not offer, is kept,
    // marked, and saved as stored: shown as the list's first message, it was saved as that.
    const int indice = audio != 0 && mensagens && mensagens->contains(audio)
                           ? lista->findText(mensagens->value(audio))
                           : -1;
    if (indice >= 0) {
        lista->setCurrentIndex(indice);
    } else {
        const QString dado = QString::number(audio);
        // An arrow without audio gets an entry of its own carrying 0, so the list does not fall
        // back on its first message. The notice is shown in this case too.
        ValorGuardado::manterEm(lista, audio == 0 ? tr("Nenhum áudio") : dado, audio, dado);
        m_lblNaoOferecidos->show();
    }
    lista->setMinimumWidth(80);
    lista->setMaximumWidth(600);
    lista->setFixedHeight(ALTURA);
    return lista;
}

// Fills one page with a header in row 0 and an arrow in each row after it. Entering and leaving
// arrows share the same maps, so a number must be unique across both; a repeated one would replace
// the earlier widgets.
void frmItensAnaliseRotogramaVelocidadeArea::montarGrade(QGridLayout *g,
                                                         const QList<const areaSeta *> &lista,
                                                         bool seco, const MapIntStr *mensagens)
{
    QWidget *pai = g->parentWidget();
    if (lista.isEmpty()) {
        g->addWidget(new QLabel(tr("Nenhuma seta cadastrada"), pai), 0, 0);
        return;
    }
    const QStringList cabecalhos{tr("Seta"),       tr("Ângulo"), tr("Espera"),
                                 tr("Velocidade"), tr("Audio"),  tr("Descrição do audio")};
    for (int c = 0; c < cabecalhos.size(); ++c)
        g->addWidget(criarRotulo(pai, cabecalhos.at(c)), 0, c, Qt::AlignBottom);
    int linha = 1;
    for (const areaSeta *seta : lista) {
        const uint32_t n = seta->numero;
        // Of the arrow's values, 0 is the dry speed, 1 the rain speed, 2 the wait and 3 the
        // message. Only the speed depends on the page.
        QLineEdit *espera = criarCampoEspera(pai, seta->valores[2]);
        QComboBox *velocidade = criarComboVelocidade(pai, seta->valores[seco ? 0 : 1]);
        QComboBox *audio = criarComboAudio(pai, mensagens, seta->valores[3]);
        g->addWidget(criarBotaoSeta(pai, n), linha, 0, Qt::AlignTop);
        g->addWidget(criarCampoAngulo(pai, seta->angulo), linha, 1, Qt::AlignTop);
        g->addWidget(espera, linha, 2, Qt::AlignTop);
        g->addWidget(velocidade, linha, 3, Qt::AlignTop);
        g->addWidget(criarBotaoAudio(pai, n, seco), linha, 4, Qt::AlignTop);
        g->addWidget(audio, linha, 5, Qt::AlignTop);
        (seco ? mapaEsperaSeco : mapaEsperaChuva).insert(n, espera);
        (seco ? mapaVelocidadeSeco : mapaVelocidadeChuva).insert(n, velocidade);
        (seco ? mapaAudioSeco : mapaAudioChuva).insert(n, audio);
        ++linha;
    }
}

// Needs url, setas and the message maps to be set beforehand, and is to be called once: a second
// call would add rows over the old ones and connect loadFinished again. A null setas gives four
// pages with the text for no arrows.
void frmItensAnaliseRotogramaVelocidadeArea::montarJanela()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    m_wvAreasOnline->load(QUrl(url, QUrl::TolerantMode));
    QList<const areaSeta *> entrada;
    QList<const areaSeta *> saida;
    if (setas)
        for (const areaSeta &s : qAsConst(*setas)) {
            if (s.sentido[0] == 'E')
                entrada.append(&s);
            else if (s.sentido[0] == 'S')
                saida.append(&s);
        }
    montarGrade(m_gridEntrarSeco, entrada, true, mensagensEntrada);
    montarGrade(m_gridEntrarChuva, entrada, false, mensagensEntrada);
    montarGrade(m_gridSairSeco, saida, true, mensagensSaida);
    montarGrade(m_gridSairChuva, saida, false, mensagensSaida);
    // Connecting after load() is in time, since loading is asynchronous and its signal comes
    // later, from the event loop.
    connect(m_wvAreasOnline, &QWebEngineView::loadFinished, this,
            &frmItensAnaliseRotogramaVelocidadeArea::loadFinished);
}

QStringList frmItensAnaliseRotogramaVelocidadeArea::scriptsCarga() const
{
    QStringList scripts;
    const char *funcoes[] = {"add_area", "add_area_qzt", "add_circular"};
    // tipoArea is the index into funcoes, and the range test keeps it inside the array. Type 1
    // with area 7 gives "add_area_qzt(7);" and then "initMap();"; any other type gives
    // "initMap();" alone.
    if (tipoArea >= 0 && tipoArea <= 2)
        scripts << QStringLiteral("%1(%2);").arg(QLatin1String(funcoes[tipoArea])).arg(idArea);
    scripts << QStringLiteral("initMap();");
    return scripts;
}

// The functions called belong to the loaded page, so the scripts wait for this signal. They run in
// list order, the area before initMap(), and again after each further load.
void frmItensAnaliseRotogramaVelocidadeArea::loadFinished(bool)
{
    for (const QString &script : scriptsCarga())
        m_wvAreasOnline->page()->runJavaScript(script);
}

// Copies wait and message from the rain page to the dry one, or the other way when paraSeco is
// false. Speeds are left out because each page has its own. A sentido of 0 means both directions.
void frmItensAnaliseRotogramaVelocidadeArea::copiarAbas(bool paraSeco, char sentido)
{
    if (!setas)
        return;
    for (const areaSeta &s : qAsConst(*setas)) {
        if (!sentidoValido(s) || (sentido && s.sentido[0] != sentido))
            continue;
        const uint32_t n = s.numero;
        QLineEdit *esperaDe = (paraSeco ? mapaEsperaChuva : mapaEsperaSeco).value(n);
        QLineEdit *esperaPara = (paraSeco ? mapaEsperaSeco : mapaEsperaChuva).value(n);
        QComboBox *audioDe = (paraSeco ? mapaAudioChuva : mapaAudioSeco).value(n);
        QComboBox *audioPara = (paraSeco ? mapaAudioSeco : mapaAudioChuva).value(n);
        if (esperaDe && esperaPara)
            esperaPara->setText(esperaDe->text());
        // Copying the index is enough, since both lists were built from the same messages and the
        // same stored value and so hold the same items in the same order.
        if (audioDe && audioPara)
            audioPara->setCurrentIndex(audioDe->currentIndex());
    }
}

// The page just opened is the target and the one just left is the source: index 0 copies rain to
// dry, index 1 dry to rain.
void frmItensAnaliseRotogramaVelocidadeArea::sincronizarAbas(int index)
{
    copiarAbas(index == 0, 0);
}

void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_3_currentChanged(int index)
{
    sincronizarAbas(index);
}

void frmItensAnaliseRotogramaVelocidadeArea::on_tabWidget_2_currentChanged(int index)
{
    sincronizarAbas(index);
}

// Finds the key from the text on screen. achou tells a message that was not found from one whose
// key is 0, and if two messages share a text the first one met is returned.
uint32_t frmItensAnaliseRotogramaVelocidadeArea::idDaMensagem(const MapIntStr *mensagens,
                                                              const QString &texto, bool *achou)
{
    *achou = false;
    if (!mensagens || texto.isEmpty())
        return 0;
    for (auto it = mensagens->constBegin(); it != mensagens->constEnd(); ++it)
        if (it.value() == texto) {
            *achou = true;
            return it.key();
        }
    return 0;
}

void frmItensAnaliseRotogramaVelocidadeArea::executaAudio()
{
    // sender() is set only while a signal is being delivered, so a direct call ends here.
    const QObject *botao = sender();
    if (!botao)
        return;
    const uint32_t n = botao->property("idSeta").toUInt();
    const bool seco = botao->property("isSeco").toBool();
    const QComboBox *audio = (seco ? mapaAudioSeco : mapaAudioChuva).value(n);
    // The button does not record the direction, but it can only be clicked on the visible outer
    // tab, whose index therefore tells it.
    const MapIntStr *mensagens
        = m_tabWidget->currentIndex() == 0 ? mensagensEntrada : mensagensSaida;
    bool achou = false;
    const uint32_t mensagem
        = idDaMensagem(mensagens, audio ? audio->currentText() : QString(), &achou);
    if (mensagem > PreviaAudio::MAIOR_AUDIO_PREVIO) {
        QMessageBox::information(this, tr("Frase"),
                                 tr("A vocalização de frase personalizada não está disponível "
                                    "para vocalização prévia, porém a frase será vocalizada "
                                    "normalmente no tablet."));
        return;
    }
    const QComboBox *velocidade = (seco ? mapaVelocidadeSeco : mapaVelocidadeChuva).value(n);
    const uint32_t v = velocidade && velocidade->currentIndex() >= 0
                           ? uint32_t(extrairNumero(velocidade->currentText()))
                           : 0;
    m_previa->reproduzirAudios(PreviaAudio::montarListaAudios(mensagem, v));
}

void frmItensAnaliseRotogramaVelocidadeArea::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    // What was last edited on a "Com chuva" tab counts: it is carried over first.
    if (m_tabWidget3->currentIndex() != 0)
        copiarAbas(true, 'E');
    // Each direction is tested by itself. With entering on its rain page and leaving on its dry
    // one, only the entering arrows are copied, as opening a dry page has already done the copy.
    if (m_tabWidget2->currentIndex() != 0)
        copiarAbas(true, 'S');
    if (setas) {
        for (areaSeta &s : *setas) {
            if (!sentidoValido(s))
                continue;
            const uint32_t n = s.numero;
            const auto numeroDe = [](const QComboBox *lista) {
                // A kept speed is read from the item's data, so it goes back exactly as stored.
                // Other speeds come from the text, and a blank or absent list gives 0.
                if (lista && ValorGuardado::guardadoAtual(lista))
                    return lista->currentData().toUInt();
                return lista && lista->currentIndex() >= 0
                           ? uint32_t(extrairNumero(lista->currentText()))
                           : 0u;
            };
            s.valores[0] = numeroDe(mapaVelocidadeSeco.value(n));
            s.valores[1] = numeroDe(mapaVelocidadeChuva.value(n));
            // Wait and message are read from the dry page alone, which the copies above have
            // brought up to date.
            if (const QLineEdit *espera = mapaEsperaSeco.value(n))
                s.valores[2] = uint32_t(extrairNumero(espera->text()));
            const QComboBox *audio = mapaAudioSeco.value(n);
            if (audio && ValorGuardado::guardadoAtual(audio)) {
                // The text of a kept message need not be in the message map, so its number is
                // taken directly and the lookup below is skipped.
                s.valores[3] = audio->currentData().toUInt();
                continue;
            }
            // If the text matches no message, the stored one stays as it was instead of becoming
            // 0.
            bool achou = false;
            const uint32_t mensagem
                = idDaMensagem(s.sentido[0] == 'E' ? mensagensEntrada : mensagensSaida,
                               audio ? audio->currentText() : QString(), &achou);
            if (achou)
                s.valores[3] = mensagem;
        }
    }
    accept();
}

#include "moc_frmitensanaliserotogramavelocidadearea.cpp"
