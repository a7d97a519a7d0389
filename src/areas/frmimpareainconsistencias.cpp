#include "areas/frmimpareainconsistencias.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace importacaoAreas;

namespace {

QTableWidget *novaTabela(QWidget *pai, const char *nome)
{
    auto *tabela = new QTableWidget(0, 5, pai);
    tabela->setObjectName(QLatin1String(nome));
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setShowGrid(true);
    tabela->setWordWrap(true);
    tabela->horizontalHeader()->setStretchLastSection(true);
    tabela->setHorizontalHeaderLabels({QString(), frmImpAreaInconsistencias::tr("Linha do arquivo"),
                                       frmImpAreaInconsistencias::tr("Tipo"),
                                       frmImpAreaInconsistencias::tr("Nome da Área"),
                                       frmImpAreaInconsistencias::tr("Inconsistência")});
    return tabela;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const QString &texto, const char *icone)
{
    auto *botao = new QPushButton(texto, pai);
    botao->setObjectName(QLatin1String(nome));
    if (icone)
        botao->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    botao->setAutoDefault(false);
    return botao;
}

} // namespace

frmImpAreaInconsistencias::frmImpAreaInconsistencias(QWidget *parent, cliConf *conf,
                                                     QList<stAreaImportacao> *lista,
                                                     const QString &caminho)
    : QDialog(parent)
    , m_lista(lista)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setObjectName(QStringLiteral("frmImpAreaInconsistencias"));
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar-area-online.png")));
    resize(818, 480);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Verifique as inconsistências encontradas e faça as correções "
                                    "necessárias antes de continuar."),
                                 this));
    auto *meio = new QHBoxLayout;
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("tabInconsistencias"));
    m_tabelaNome = novaTabela(this, "listaAreas");
    m_tabelaLayout = novaTabela(this, "listaAreas_2");
    m_abas->addTab(m_tabelaNome, tr("Inconsistências no Nome"));
    m_abas->addTab(m_tabelaLayout, tr("Inconsistências no Layout"));
    meio->addWidget(m_abas);
    auto *botoes = new QVBoxLayout;
    m_excluir = novoBotao(this, "btnExcluir", tr("Excluir"), "excluir.png");
    m_concluir = novoBotao(this, "btnConcluir", tr("Concluir"), "importar-area.png");
    m_substituir = novoBotao(this, "btnSubstituir", tr("Substituir"), "replace.png");
    m_selecionarTudo = novoBotao(this, "btnSelecionarTudo", tr("Selecionar Todos"), nullptr);
    m_renomear = novoBotao(this, "btnRenomear", tr("Renomear"), "editar.png");
    for (QPushButton *b : {m_excluir, m_concluir, m_substituir, m_selecionarTudo, m_renomear})
        botoes->addWidget(b);
    botoes->addStretch();
    meio->addLayout(botoes);
    layout->addLayout(meio);
    auto *rodape = new QHBoxLayout;
    auto *rotulo = new QLabel(tr("Arquivo:"), this);
    rotulo->setObjectName(QStringLiteral("label_2"));
    auto *arquivo = new QLineEdit(caminho, this);
    arquivo->setObjectName(QStringLiteral("ledtArquivo"));
    arquivo->setReadOnly(true);
    rodape->addWidget(rotulo);
    rodape->addWidget(arquivo);
    layout->addLayout(rodape);

    m_concluir->setEnabled(false);
    m_excluir->setEnabled(false);
    m_renomear->setEnabled(false);
    m_substituir->setEnabled(false);
    m_selecionarTudo->setEnabled(true);
    // Connected once: every fill would otherwise add one more call per change.
    connect(m_tabelaNome, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
    connect(m_tabelaLayout, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
    QMetaObject::connectSlotsByName(this);
    carregarInconsistencias();
}

frmImpAreaInconsistencias::~frmImpAreaInconsistencias()
{
    if (m_lista)
        m_lista->clear();
}

QString frmImpAreaInconsistencias::semAspas(const QString &texto)
{
    return QString(texto).remove(QLatin1Char('"'));
}

QTableWidgetItem *frmImpAreaInconsistencias::criarItem(const QString &texto, bool editavel)
{
    auto *item = new QTableWidgetItem(texto);
    if (!editavel)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString frmImpAreaInconsistencias::textoInconsistencias(uint16_t f)
{
    QString texto;
    if (f & NomeLongo)
        texto += tr("Nome da área ultrapassa o limite de 255 caracteres. Favor corrigir.");
    if (f & NomeForaPadrao)
        texto += tr("Nome fora do padrao [a-z][A-Z][0-9][!?*.()-_ ].");
    if (f & QztSemDuasCoordenadas)
        texto += tr("Área QZT deve conter duas latitude/longitude. Favor corrigir.");
    if (f & RaioForaFaixa)
        texto += tr("Área com o raio fora do range [1m a 65km]. Favor corrigir.");
    if (f & PoligonoPoucasCoordenadas)
        texto += tr("Área Poligonal deve conter pelo menos 3 referência de latitude/longitude. "
                    "Favor corrigir.");
    if (f & TextoVazio)
        texto += tr("Erro na descrição ou nome da área. Favor corrigir.");
    if (f & LinhaForaPadrao)
        texto += tr("Área fora do padrão. Favor corrigir.");
    if (f & TextoSemAspas)
        texto += tr("Texto(s) sem aspas. Favor corrigir.");
    if (f & TextoComAspas)
        texto += tr("Texto(s) com aspas no conteúdo. Favor corrigir.");
    if (f & CoordenadaMalFormada)
        texto += tr("Casas decimais das coordenadas das áreas sem separação de ponto. Favor "
                    "corrigir.");
    if (f & QztCoordenadasIguais)
        texto += tr("Latitude/Longitude idênticas. Favor corrigir.");
    if (f & PoligonoPontoRepetido)
        texto += tr("Latitude/Longitude idênticas. Favor corrigir.");
    if (f & LatitudeForaFaixa)
        texto += tr("Latitude de área fora do range de -85 a +85. Favor corrigir.");
    if (f & LongitudeForaFaixa)
        texto += tr("Longitude da área fora do range de -180  a +180. Favor corrigir.");
    return texto;
}

void frmImpAreaInconsistencias::adicionarLinha(QTableWidget *tabela, const stAreaImportacao &r,
                                               bool editavel, const QString &texto)
{
    const int linha = tabela->rowCount();
    tabela->insertRow(linha);
    auto *marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    marca->setCheckState(Qt::Unchecked);
    tabela->setItem(linha, 0, marca);
    auto *numero = criarItem(QString::number(qulonglong(r.linha) + 1), false);
    numero->setData(Qt::UserRole, r.linha);
    tabela->setItem(linha, 1, numero);
    tabela->setItem(linha, 2, criarItem(siglaTipo(r.tipo), false));
    tabela->setItem(linha, 3, criarItem(semAspas(r.nome), editavel));
    tabela->setItem(linha, 4, criarItem(texto, false));
    (tabela == m_tabelaNome ? m_marcasNome : m_marcasLayout).append(Qt::Unchecked);
}

void frmImpAreaInconsistencias::carregarInconsistencias()
{
    QSignalBlocker bloqueioNome(m_tabelaNome);
    QSignalBlocker bloqueioLayout(m_tabelaLayout);
    for (QTableWidget *t : {m_tabelaNome, m_tabelaLayout}) {
        t->setSortingEnabled(false);
        t->setRowCount(0);
    }
    m_marcasNome.clear();
    m_marcasLayout.clear();
    AreasExistentes existentes(m_conf);
    for (stAreaImportacao &r : *m_lista) {
        if (r.inconsistencias != 0) {
            const bool nome = r.inconsistencias & NomesInvalidos;
            adicionarLinha(nome ? m_tabelaNome : m_tabelaLayout, r, nome,
                           textoInconsistencias(r.inconsistencias));
            continue;
        }
        if (r.tipo == AREA_SEM_TIPO || r.substituir)
            continue;
        for (uint32_t id : existentes.ids(r.tipo, semAspas(r.nome))) {
            adicionarLinha(m_tabelaNome, r, true, tr("Nome já existente"));
            r.idAreaExistente = id;
        }
    }
    const bool vazias = m_tabelaNome->rowCount() == 0 && m_tabelaLayout->rowCount() == 0;
    if (vazias && m_alterado) {
        m_excluir->setEnabled(false);
        m_renomear->setEnabled(false);
        m_selecionarTudo->setEnabled(false);
        m_substituir->setEnabled(false);
        m_concluir->setEnabled(true);
    }
    for (QTableWidget *t : {m_tabelaNome, m_tabelaLayout})
        t->resizeColumnToContents(0);
    m_abas->setTabEnabled(0, m_tabelaNome->rowCount() > 0);
    m_abas->setTabEnabled(1, m_tabelaLayout->rowCount() > 0);
    m_abas->setCurrentIndex(m_tabelaNome->rowCount() > 0 ? 0 : 1);
    for (QTableWidget *t : {m_tabelaNome, m_tabelaLayout}) {
        t->setSortingEnabled(true);
        t->resizeColumnToContents(1);
    }
}

QList<int> frmImpAreaInconsistencias::linhasMarcadas(QTableWidget *tabela) const
{
    const QList<int> &marcas = tabela == m_tabelaNome ? m_marcasNome : m_marcasLayout;
    QList<int> linhas;
    for (int i = 0; i < marcas.size() && i < tabela->rowCount(); ++i)
        if (marcas.at(i) == Qt::Checked)
            linhas.append(i);
    return linhas;
}

QTableWidget *frmImpAreaInconsistencias::tabelaAtual() const
{
    return m_abas->currentIndex() == 0 ? m_tabelaNome : m_tabelaLayout;
}

uint32_t frmImpAreaInconsistencias::linhaDe(QTableWidget *tabela, int linha)
{
    return tabela->item(linha, 1)->data(Qt::UserRole).toUInt();
}

void frmImpAreaInconsistencias::tableitemchanged(QTableWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (QTableWidget *t : {m_tabelaNome, m_tabelaLayout}) {
        QList<int> &marcas = t == m_tabelaNome ? m_marcasNome : m_marcasLayout;
        marcas.clear();
        for (int i = 0; i < t->rowCount(); ++i)
            marcas.append(t->item(i, 0) ? int(t->item(i, 0)->checkState()) : 0);
    }
    if (m_abas->currentIndex() == 0) {
        const bool marcado = !linhasMarcadas(m_tabelaNome).isEmpty();
        m_excluir->setEnabled(marcado);
        m_renomear->setEnabled(marcado);
        m_substituir->setEnabled(marcado);
    } else {
        m_excluir->setEnabled(!linhasMarcadas(m_tabelaLayout).isEmpty());
    }
}

void frmImpAreaInconsistencias::on_tabInconsistencias_currentChanged(int indice)
{
    m_substituir->setVisible(indice == 0);
    m_renomear->setVisible(indice == 0);
    m_excluir->setEnabled(!linhasMarcadas(tabelaAtual()).isEmpty());
}

void frmImpAreaInconsistencias::on_btnSelecionarTudo_clicked()
{
    QTableWidget *tabela = tabelaAtual();
    for (int i = 0; i < tabela->rowCount(); ++i)
        tabela->item(i, 0)->setCheckState(Qt::Checked);
}

void frmImpAreaInconsistencias::on_btnSubstituir_clicked()
{
    if (m_abas->currentIndex() != 0)
        return;
    const QList<int> linhas = linhasMarcadas(m_tabelaNome);
    if (linhas.isEmpty())
        return;
    for (int linha : linhas) {
        const uint32_t numero = linhaDe(m_tabelaNome, linha);
        for (stAreaImportacao &r : *m_lista)
            if (r.linha == numero)
                r.substituir = true;
    }
    m_alterado = true;
    carregarInconsistencias();
}

void frmImpAreaInconsistencias::on_btnRenomear_clicked()
{
    if (m_abas->currentIndex() != 0)
        return;
    bool renomeou = false;
    for (int linha : linhasMarcadas(m_tabelaNome)) {
        const QString novo = m_tabelaNome->item(linha, 3)->text();
        const uint32_t numero = linhaDe(m_tabelaNome, linha);
        QTableWidgetItem *aviso = m_tabelaNome->item(linha, 4);
        if (!nomeNoPadrao(novo)) {
            aviso->setText(textoInconsistencias(NomeForaPadrao));
            break;
        }
        bool usado = false;
        for (const stAreaImportacao &r : qAsConst(*m_lista))
            if (r.linha != numero && semAspas(r.nome) == semAspas(novo))
                usado = true;
        if (usado) {
            aviso->setText(tr("Nome já existente"));
            continue;
        }
        if (novo.size() > 255) {
            aviso->setText(textoInconsistencias(NomeLongo));
            continue;
        }
        for (stAreaImportacao &r : *m_lista)
            if (r.linha == numero && r.nome != novo) {
                r.nome = novo;
                r.idAreaExistente = 0;
                r.inconsistencias &= uint16_t(~NomesInvalidos);
                renomeou = true;
            }
    }
    if (renomeou) {
        m_alterado = true;
        carregarInconsistencias();
    }
}

void frmImpAreaInconsistencias::on_btnExcluir_clicked()
{
    QTableWidget *tabela = tabelaAtual();
    const QList<int> linhas = linhasMarcadas(tabela);
    for (int i = linhas.size() - 1; i >= 0; --i) {
        const uint32_t numero = linhaDe(tabela, linhas.at(i));
        for (int r = 0; r < m_lista->size(); ++r)
            if (m_lista->at(r).linha == numero) {
                m_lista->removeAt(r);
                m_alterado = true;
                break;
            }
    }
    if (m_alterado)
        carregarInconsistencias();
}

void frmImpAreaInconsistencias::on_btnConcluir_clicked()
{
    emit salvarAreas(*m_lista);
    close();
}

#include "moc_frmimpareainconsistencias.cpp"
