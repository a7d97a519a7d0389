/*
 * Builds a dialog with one tab for entering a group and one for leaving it, and edits the caller's
 * acoesEmbarcadas record through it. The constructor creates the widgets, connects the slots,
 * fills the message lists and then calls carregar(), which copies the record into the widgets.
 * Nothing goes back to the record until on_btnSalvar_clicked(), so cancelling leaves it untouched.
 * The four preview buttons pass their tab's message and speed lists to reproduzir(), and the
 * player's state in turn enables or disables those buttons.
 */
#include "rotograma/frmitensanaliserotograma.h"

#include "comum/acoesembarcadas.h"
#include "comum/sdebug.h"
#include "rotograma/barrasalvar.h"
#include "rotograma/previaaudio.h"
#include "widgets/valorguardado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The speeds offered run from 5 to 5 * 20 = 100.
constexpr int PASSO_VELOCIDADE = 5;
constexpr int VELOCIDADES = 20;
constexpr int TEMPO_MAXIMO = 60;

// Names a widget and hands it back with its own type, so creating, naming and storing it fit in
// one expression. The slots are connected by hand in the constructor and do not depend on these
// names.
template <typename T>
T *com(T *widget, const char *nome)
{
    widget->setObjectName(QLatin1String(nome));
    return widget;
}

QComboBox *listaVelocidades(QWidget *pai, const char *nome)
{
    auto *c = com(new QComboBox(pai), nome);
    // Each speed goes in above the one before, so the list reads from 100 down to 5. The item data
    // holds the number that valor() reads back.
    for (int i = 1; i <= VELOCIDADES; ++i)
        c->insertItem(0, QString::number(i * PASSO_VELOCIDADE), i * PASSO_VELOCIDADE);
    return c;
}

// A stored value that no item carries is kept as an item of its own, marked, so that saving
// writes it back unchanged (true then); 0, none, shows no item and is saved as 0.
bool escolher(QComboBox *lista, uint32_t valor)
{
    // When no item carries 0, findData() gives -1 and the list is left blank, which valor() turns
    // back into 0.
    if (valor == 0) {
        lista->setCurrentIndex(lista->findData(valor, Qt::UserRole));
        return false;
    }
    return ValorGuardado::selecionarOuManter(lista, valor, QString::number(valor));
}

// Reads the number in the item's data, not its text, so a kept item that is marked on screen still
// gives its plain value.
uint32_t valor(const QComboBox *lista)
{
    return lista->currentIndex() < 0 ? 0 : lista->currentData().toUInt();
}

// A free function has no tr() of its own; calling the class's keeps the text in that window's
// translation context.
QPushButton *botaoReproduzir(QWidget *pai, const char *nome)
{
    return com(new QPushButton(QIcon(QStringLiteral(":/main/imagens/211.png")),
                               frmItensAnaliseRotograma::tr("Reproduzir"), pai),
               nome);
}

} // namespace

// The dialog keeps the acoesGrupo pointer, so the record must live at least as long as the dialog.
// A null record is accepted: the window opens with its initial values and saving writes nothing.
frmItensAnaliseRotograma::frmItensAnaliseRotograma(cliConf *, QWidget *parent,
                                                   const QString &nomeGrupo,
                                                   acoesEmbarcadas *acoesGrupo,
                                                   MapIntStr *audiosEntrar, MapIntStr *audiosSair)
    : QDialog(parent)
    , acoes(acoesGrupo)
    , m_previa(new PreviaAudio(this))
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmItensAnaliseRotograma"));
    setWindowTitle(tr("Itens de Análise Grupo %1").arg(nomeGrupo));

    auto *geral = new QVBoxLayout(this);
    m_tabWidget = com(new QTabWidget(this), "tabWidget");
    geral->addWidget(m_tabWidget);

    // Entering.
    auto *entrar = com(new QWidget(m_tabWidget), "tabAoEntrar");
    auto *gradeEntrar = new QGridLayout(entrar);
    m_gbLimiteVelocidadeEntrada
        = com(new QGroupBox(tr("Limite de Velocidade"), entrar), "gbLimiteVelocidadeEntrada");
    // Unchecking a checkable group box disables what is inside it but does not change the values
    // there, so the chosen speeds survive switching the limit off and on.
    m_gbLimiteVelocidadeEntrada->setCheckable(true);
    m_cbVelEntradaSeco = listaVelocidades(m_gbLimiteVelocidadeEntrada, "cbVelEntradaSeco");
    m_cbVelEntradaChuva = listaVelocidades(m_gbLimiteVelocidadeEntrada, "cbVelEntradaChuva");
    m_sbTempoAtivar = com(new QSpinBox(m_gbLimiteVelocidadeEntrada), "sbTempoAtivar");
    m_sbTempoAtivar->setRange(0, TEMPO_MAXIMO);
    // This value is seen only when there is no record, since carregar() replaces it otherwise.
    m_sbTempoAtivar->setValue(10);
    auto *limiteEntrar = new QGridLayout(m_gbLimiteVelocidadeEntrada);
    // Puts a caption, a field and a unit side by side in one row of either limit grid.
    const auto linha = [](QGridLayout *g, int l, QWidget *w1, QWidget *w2, QWidget *w3) {
        g->addWidget(w1, l, 0);
        g->addWidget(w2, l, 1);
        g->addWidget(w3, l, 2);
    };
    QWidget *pai = m_gbLimiteVelocidadeEntrada;
    linha(limiteEntrar, 0, com(new QLabel(tr("Trecho seco"), pai), "label"), m_cbVelEntradaSeco,
          com(new QLabel(tr("km/h"), pai), "label_2"));
    linha(limiteEntrar, 1, com(new QLabel(tr("Trecho com chuva"), pai), "label_3"),
          m_cbVelEntradaChuva, com(new QLabel(tr("km/h"), pai), "label_4"));
    linha(limiteEntrar, 2, com(new QLabel(tr("Alterar limite após"), pai), "label_5"),
          m_sbTempoAtivar, com(new QLabel(tr("(segundos dentro do grupo)"), pai), "label_6"));
    m_gbAudioTrechoEntrada
        = com(new QGroupBox(tr("Áudio de trecho"), entrar), "gbAudioTrechoEntrada");
    m_gbAudioTrechoEntrada->setCheckable(true);
    m_cbAudioEntrar = com(new QComboBox(m_gbAudioTrechoEntrada), "cbAudioEntrar");
    (new QVBoxLayout(m_gbAudioTrechoEntrada))->addWidget(m_cbAudioEntrar);
    auto *previaEntrar = com(new QGroupBox(tr("Prévia da Reprodução"), entrar), "groupBox_2");
    m_btnReproduzirEntrarSeco = botaoReproduzir(previaEntrar, "btnReproduzirEntrarSeco");
    m_btnReproduzirEntrarChuva = botaoReproduzir(previaEntrar, "btnReproduzirEntrarChuva");
    auto *gradePreviaEntrar = new QGridLayout(previaEntrar);
    gradePreviaEntrar->addWidget(com(new QLabel(tr("Trecho seco"), previaEntrar), "label_10"), 0,
                                 0);
    gradePreviaEntrar->addWidget(m_btnReproduzirEntrarSeco, 0, 1);
    gradePreviaEntrar->addWidget(com(new QLabel(tr("Trecho com chuva"), previaEntrar), "label_9"),
                                 1, 0);
    gradePreviaEntrar->addWidget(m_btnReproduzirEntrarChuva, 1, 1);
    gradeEntrar->addWidget(m_gbLimiteVelocidadeEntrada, 0, 0, 2, 1);
    gradeEntrar->addWidget(m_gbAudioTrechoEntrada, 0, 1);
    gradeEntrar->addWidget(previaEntrar, 1, 1);
    m_tabWidget->addTab(entrar, tr("Ao Entrar"));

    // Leaving.
    auto *sair = com(new QWidget(m_tabWidget), "tabAoSair");
    auto *gradeSair = new QGridLayout(sair);
    m_gbLimiteVelocidadeSaida
        = com(new QGroupBox(tr("Limite de Velocidade"), sair), "gbLimiteVelocidadeSaida");
    m_gbLimiteVelocidadeSaida->setCheckable(true);
    // From here on pai is the leaving box, so the widgets below get that one as parent.
    pai = m_gbLimiteVelocidadeSaida;
    m_cbVelSaidaSeco = listaVelocidades(pai, "cbVelSaidaSeco");
    m_cbVelSaidaChuva = listaVelocidades(pai, "cbVelSaidaChuva");
    m_cbRestaurarConfPadrao
        = com(new QCheckBox(tr("Restaurar configuração padrão"), pai), "cbRestaurarConfPadrao");
    auto *limiteSair = new QGridLayout(pai);
    linha(limiteSair, 0, com(new QLabel(tr("Trecho seco"), pai), "label_19"), m_cbVelSaidaSeco,
          com(new QLabel(tr("km/h"), pai), "label_20"));
    linha(limiteSair, 1, com(new QLabel(tr("Trecho com chuva"), pai), "label_21"),
          m_cbVelSaidaChuva, com(new QLabel(tr("km/h"), pai), "label_23"));
    limiteSair->addWidget(m_cbRestaurarConfPadrao, 2, 0, 1, 3);
    m_gbAudioTrechoSaida = com(new QGroupBox(tr("Áudio de trecho"), sair), "gbAudioTrechoSaida");
    m_gbAudioTrechoSaida->setCheckable(true);
    m_cbAudioSair = com(new QComboBox(m_gbAudioTrechoSaida), "cbAudioSair");
    (new QVBoxLayout(m_gbAudioTrechoSaida))->addWidget(m_cbAudioSair);
    auto *previaSair = com(new QGroupBox(tr("Prévia da Reprodução"), sair), "groupBox");
    m_btnReproduzirSairSeco = botaoReproduzir(previaSair, "btnReproduzirSairSeco");
    m_btnReproduzirSairChuva = botaoReproduzir(previaSair, "btnReproduzirSairChuva");
    auto *gradePreviaSair = new QGridLayout(previaSair);
    gradePreviaSair->addWidget(com(new QLabel(tr("Trecho seco"), previaSair), "label_18"), 0, 0);
    gradePreviaSair->addWidget(m_btnReproduzirSairSeco, 0, 1);
    gradePreviaSair->addWidget(com(new QLabel(tr("Trecho com chuva"), previaSair), "label_13"), 1,
                               0);
    gradePreviaSair->addWidget(m_btnReproduzirSairChuva, 1, 1);
    gradeSair->addWidget(m_gbLimiteVelocidadeSaida, 0, 0, 2, 1);
    gradeSair->addWidget(m_gbAudioTrechoSaida, 0, 1);
    gradeSair->addWidget(previaSair, 1, 1);
    m_tabWidget->addTab(sair, tr("Ao Sair"));
    m_tabWidget->setCurrentIndex(0);
    // The label must exist before carregar(), which shows or hides it.
    m_lblNaoOferecidos = ValorGuardado::criarAviso(this);
    geral->addWidget(m_lblNaoOferecidos);

    // montarBarraSalvar() has to put the save button into this variable, as the first connect()
    // below uses it.
    QPushButton *salvar = nullptr;
    geral->addLayout(montarBarraSalvar(this, salvar));
    // The two texts stay in this window's own translations.
    (void)QT_TR_NOOP("Salvar");
    (void)QT_TR_NOOP("Cancelar");

    connect(salvar, &QPushButton::clicked, this, &frmItensAnaliseRotograma::on_btnSalvar_clicked);
    connect(m_btnReproduzirEntrarSeco, &QPushButton::clicked, this,
            &frmItensAnaliseRotograma::on_btnReproduzirEntrarSeco_clicked);
    connect(m_btnReproduzirEntrarChuva, &QPushButton::clicked, this,
            &frmItensAnaliseRotograma::on_btnReproduzirEntrarChuva_clicked);
    connect(m_btnReproduzirSairSeco, &QPushButton::clicked, this,
            &frmItensAnaliseRotograma::on_btnReproduzirSairSeco_clicked);
    connect(m_btnReproduzirSairChuva, &QPushButton::clicked, this,
            &frmItensAnaliseRotograma::on_btnReproduzirSairChuva_clicked);
    connect(m_cbRestaurarConfPadrao, &QCheckBox::toggled, this,
            &frmItensAnaliseRotograma::on_cbRestaurarConfPadrao_toggled);
    connect(m_gbAudioTrechoEntrada, &QGroupBox::toggled, this,
            &frmItensAnaliseRotograma::on_gbAudioTrechoEntrada_toggled);
    connect(m_previa, &PreviaAudio::estadoMudou, this,
            &frmItensAnaliseRotograma::audioStateChanged);

    // The message lists are filled before the record is loaded. In an empty list escolher() would
    // find no stored message and would treat each as one that is not offered.
    PreviaAudio::preencherMensagens(m_cbAudioEntrar, audiosEntrar);
    PreviaAudio::preencherMensagens(m_cbAudioSair, audiosSair);
    carregar();
}

void frmItensAnaliseRotograma::carregar()
{
    if (!acoes)
        return;
    bool guardados = false;
    // escolher() stands on the left of || so that it runs for each list. The other way round, the
    // first kept value would stop the remaining lists from being set.
    const auto manter = [&guardados](QComboBox *lista, uint32_t valor) {
        guardados = escolher(lista, valor) || guardados;
    };
    manter(m_cbVelEntradaChuva, acoes->velEntradaChuva);
    manter(m_cbVelEntradaSeco, acoes->velEntradaSeco);
    manter(m_cbVelSaidaChuva, acoes->velSaidaChuva);
    manter(m_cbVelSaidaSeco, acoes->velSaidaSeco);
    m_cbRestaurarConfPadrao->setChecked(acoes->restaurarPadrao != 0);
    // setChecked() signals only when the state changes, so the slot is called directly to bring
    // the two speed lists in line in either case.
    on_cbRestaurarConfPadrao_toggled(m_cbRestaurarConfPadrao->isChecked());
    // The limit is applied while the value is still unsigned: 90 becomes 60, and so does
    // 4000000000, which as an int would turn negative and show as 0.
    m_sbTempoAtivar->setValue(int(std::min<uint32_t>(acoes->tempoAtivacao, TEMPO_MAXIMO)));
    m_gbLimiteVelocidadeEntrada->setChecked(acoes->limiteEntradaLigado != 0);
    // The box is set before its message. If turning it on made its slot pick the first message,
    // the next line still puts the stored one in place.
    m_gbAudioTrechoEntrada->setChecked(acoes->audioEntrada != 0);
    manter(m_cbAudioEntrar, acoes->audioEntrada);
    m_gbLimiteVelocidadeSaida->setChecked(acoes->limiteSaidaLigado != 0);
    m_gbAudioTrechoSaida->setChecked(acoes->audioSaida != 0);
    manter(m_cbAudioSair, acoes->audioSaida);
    m_lblNaoOferecidos->setVisible(guardados);
}

void frmItensAnaliseRotograma::on_btnSalvar_clicked()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (acoes) {
        // Speeds are written even when their box is unchecked, because a flag of its own records
        // whether the limit is on. The numbers are there again if it is switched on later.
        acoes->velEntradaSeco = valor(m_cbVelEntradaSeco);
        acoes->velEntradaChuva = valor(m_cbVelEntradaChuva);
        acoes->velSaidaChuva = valor(m_cbVelSaidaChuva);
        acoes->velSaidaSeco = valor(m_cbVelSaidaSeco);
        acoes->restaurarPadrao = m_cbRestaurarConfPadrao->isChecked() ? 1 : 0;
        // What the box shows: a stored delay beyond its range was shown, and is saved, as
        // the longest the box takes.
        acoes->tempoAtivacao = uint32_t(m_sbTempoAtivar->value());
        acoes->limiteEntradaLigado = m_gbLimiteVelocidadeEntrada->isChecked() ? 1 : 0;
        // Audio has no separate flag, so 0 stands for off. With message 7 chosen and the box
        // unchecked, 0 is saved, and the next opening shows the box unchecked and no message.
        acoes->audioEntrada = m_gbAudioTrechoEntrada->isChecked() ? valor(m_cbAudioEntrar) : 0;
        acoes->limiteSaidaLigado = m_gbLimiteVelocidadeSaida->isChecked() ? 1 : 0;
        acoes->audioSaida = m_gbAudioTrechoSaida->isChecked() ? valor(m_cbAudioSair) : 0;
    }
    accept();
}

// Plays what the given widgets show at the moment, saved or not. A message above
// MAIOR_AUDIO_PREVIO has no preview, so the user is told so and the speed is not played either.
void frmItensAnaliseRotograma::reproduzir(QComboBox *mensagens, QGroupBox *caixaAudio,
                                          QComboBox *velocidades, bool comVelocidade)
{
    if (mensagens->currentData().toUInt() > PreviaAudio::MAIOR_AUDIO_PREVIO) {
        QMessageBox::information(this, tr("Frase"),
                                 tr("A vocalização de frase personalizada não está disponível "
                                    "para vocalização prévia, porém a frase será vocalizada "
                                    "normalmente no tablet."));
        return;
    }
    // Each part that is switched off or left blank goes to montarListaAudios() as 0.
    const uint32_t mensagem = caixaAudio->isChecked() ? valor(mensagens) : 0;
    const uint32_t velocidade = comVelocidade ? valor(velocidades) : 0;
    m_previa->reproduzirAudios(PreviaAudio::montarListaAudios(mensagem, velocidade));
}

// The dry and rain buttons of a tab share the message and differ in the speed list they pass.
void frmItensAnaliseRotograma::on_btnReproduzirEntrarSeco_clicked()
{
    reproduzir(m_cbAudioEntrar, m_gbAudioTrechoEntrada, m_cbVelEntradaSeco,
               m_gbLimiteVelocidadeEntrada->isChecked());
}

void frmItensAnaliseRotograma::on_btnReproduzirEntrarChuva_clicked()
{
    reproduzir(m_cbAudioEntrar, m_gbAudioTrechoEntrada, m_cbVelEntradaChuva,
               m_gbLimiteVelocidadeEntrada->isChecked());
}

// Restoring the default configuration takes the place of the leaving speeds, so the preview leaves
// the speed out while that box is checked, just when the speed lists are disabled.
void frmItensAnaliseRotograma::on_btnReproduzirSairSeco_clicked()
{
    reproduzir(m_cbAudioSair, m_gbAudioTrechoSaida, m_cbVelSaidaSeco,
               m_gbLimiteVelocidadeSaida->isChecked() && !m_cbRestaurarConfPadrao->isChecked());
}

void frmItensAnaliseRotograma::on_btnReproduzirSairChuva_clicked()
{
    reproduzir(m_cbAudioSair, m_gbAudioTrechoSaida, m_cbVelSaidaChuva,
               m_gbLimiteVelocidadeSaida->isChecked() && !m_cbRestaurarConfPadrao->isChecked());
}

// The buttons come back only in the stopped state; while playing or paused all four are disabled,
// so a second preview cannot be started from them.
void frmItensAnaliseRotograma::audioStateChanged(QMediaPlayer::State estado)
{
    const bool parado = estado == QMediaPlayer::StoppedState;
    for (QPushButton *b : {m_btnReproduzirEntrarSeco, m_btnReproduzirEntrarChuva,
                           m_btnReproduzirSairSeco, m_btnReproduzirSairChuva})
        b->setEnabled(parado);
}

// The lists are only disabled. Their speeds stay chosen and are still saved.
void frmItensAnaliseRotograma::on_cbRestaurarConfPadrao_toggled(bool checked)
{
    m_cbVelSaidaSeco->setEnabled(!checked);
    m_cbVelSaidaChuva->setEnabled(!checked);
}

// With the list blank, saving would write 0 and the box would open unchecked next time, so turning
// it on picks the first message. A message already chosen is left alone, and an empty list stays
// blank.
void frmItensAnaliseRotograma::on_gbAudioTrechoEntrada_toggled(bool checked)
{
    if (checked && m_cbAudioEntrar->currentIndex() < 0 && m_cbAudioEntrar->count() > 0)
        m_cbAudioEntrar->setCurrentIndex(0);
}

#include "moc_frmitensanaliserotograma.cpp"
