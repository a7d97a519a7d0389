#include "areas/frmimpareainconsistencias.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include "ui_frmimpareainconsistencias.h"

#include <QPushButton>
#include <QTableWidget>

using namespace importacaoAreas;

frmImpAreaInconsistencias::frmImpAreaInconsistencias(QWidget *parent, cliConf *conf,
                                                     QList<stAreaImportacao> *lista,
                                                     const QString &caminho)
    : QDialog(parent)
    , m_lista(lista)
    , m_conf(conf)
    , ui(std::make_unique<Ui::frmImpAreaInconsistencias>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    ui->setupUi(this);
    ui->ledtArquivo->setText(caminho);

    ui->btnConcluir->setEnabled(false);
    ui->btnExcluir->setEnabled(false);
    ui->btnRenomear->setEnabled(false);
    ui->btnSubstituir->setEnabled(false);
    ui->btnSelecionarTudo->setEnabled(true);
    // Connected once: every fill would otherwise add one more call per change.
    connect(ui->listaAreas, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
    connect(ui->listaAreas_2, &QTableWidget::itemChanged, this,
            &frmImpAreaInconsistencias::tableitemchanged);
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
}

void frmImpAreaInconsistencias::carregarInconsistencias()
{
    QSignalBlocker bloqueioNome(ui->listaAreas);
    QSignalBlocker bloqueioLayout(ui->listaAreas_2);
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2}) {
        t->setSortingEnabled(false);
        t->setRowCount(0);
    }
    AreasExistentes existentes(m_conf);
    for (stAreaImportacao &r : *m_lista) {
        if (r.inconsistencias != 0) {
            const bool nome = r.inconsistencias & NomesInvalidos;
            adicionarLinha(nome ? ui->listaAreas : ui->listaAreas_2, r, nome,
                           textoInconsistencias(r.inconsistencias));
            continue;
        }
        if (r.tipo == AREA_SEM_TIPO || r.substituir)
            continue;
        for (uint32_t id : existentes.ids(r.tipo, semAspas(r.nome))) {
            adicionarLinha(ui->listaAreas, r, true, tr("Nome já existente"));
            r.idAreaExistente = id;
        }
    }
    const bool vazias = ui->listaAreas->rowCount() == 0 && ui->listaAreas_2->rowCount() == 0;
    if (vazias && m_alterado) {
        ui->btnExcluir->setEnabled(false);
        ui->btnRenomear->setEnabled(false);
        ui->btnSelecionarTudo->setEnabled(false);
        ui->btnSubstituir->setEnabled(false);
        ui->btnConcluir->setEnabled(true);
    }
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2})
        t->resizeColumnToContents(0);
    ui->tabInconsistencias->setTabEnabled(0, ui->listaAreas->rowCount() > 0);
    ui->tabInconsistencias->setTabEnabled(1, ui->listaAreas_2->rowCount() > 0);
    ui->tabInconsistencias->setCurrentIndex(ui->listaAreas->rowCount() > 0 ? 0 : 1);
    for (QTableWidget *t : {ui->listaAreas, ui->listaAreas_2}) {
        t->setSortingEnabled(true);
        t->resizeColumnToContents(1);
    }
}

// Read from the rows as they stand: a sort moves the ticks with their records.
QList<int> frmImpAreaInconsistencias::linhasMarcadas(QTableWidget *tabela) const
{
    QList<int> linhas;
    for (int i = 0; i < tabela->rowCount(); ++i) {
        const QTableWidgetItem *marca = tabela->item(i, 0);
        if (marca && marca->checkState() == Qt::Checked)
            linhas.append(i);
    }
    return linhas;
}

QTableWidget *frmImpAreaInconsistencias::tabelaAtual() const
{
    return ui->tabInconsistencias->currentIndex() == 0 ? ui->listaAreas : ui->listaAreas_2;
}

uint32_t frmImpAreaInconsistencias::linhaDe(QTableWidget *tabela, int linha)
{
    return tabela->item(linha, 1)->data(Qt::UserRole).toUInt();
}

void frmImpAreaInconsistencias::tableitemchanged(QTableWidgetItem *)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    if (ui->tabInconsistencias->currentIndex() == 0) {
        const bool marcado = !linhasMarcadas(ui->listaAreas).isEmpty();
        ui->btnExcluir->setEnabled(marcado);
        ui->btnRenomear->setEnabled(marcado);
        ui->btnSubstituir->setEnabled(marcado);
    } else {
        ui->btnExcluir->setEnabled(!linhasMarcadas(ui->listaAreas_2).isEmpty());
    }
}

void frmImpAreaInconsistencias::on_tabInconsistencias_currentChanged(int indice)
{
    ui->btnSubstituir->setVisible(indice == 0);
    ui->btnRenomear->setVisible(indice == 0);
    ui->btnExcluir->setEnabled(!linhasMarcadas(tabelaAtual()).isEmpty());
}

void frmImpAreaInconsistencias::on_btnSelecionarTudo_clicked()
{
    QTableWidget *tabela = tabelaAtual();
    for (int i = 0; i < tabela->rowCount(); ++i)
        tabela->item(i, 0)->setCheckState(Qt::Checked);
}

void frmImpAreaInconsistencias::on_btnSubstituir_clicked()
{
    if (ui->tabInconsistencias->currentIndex() != 0)
        return;
    const QList<int> linhas = linhasMarcadas(ui->listaAreas);
    if (linhas.isEmpty())
        return;
    for (int linha : linhas) {
        const uint32_t numero = linhaDe(ui->listaAreas, linha);
        for (stAreaImportacao &r : *m_lista)
            if (r.linha == numero)
                r.substituir = true;
    }
    m_alterado = true;
    carregarInconsistencias();
}

void frmImpAreaInconsistencias::on_btnRenomear_clicked()
{
    if (ui->tabInconsistencias->currentIndex() != 0)
        return;
    // Every ticked record is taken before any note is written: with sorting on, a note moves
    // its row, and row numbers read afterwards would name other records.
    struct Marcado
    {
        uint32_t numero;
        QString novo;
        QTableWidgetItem *aviso;
    };
    QList<Marcado> marcados;
    for (int linha : linhasMarcadas(ui->listaAreas))
        marcados.append({linhaDe(ui->listaAreas, linha), ui->listaAreas->item(linha, 3)->text(),
                         ui->listaAreas->item(linha, 4)});
    bool renomeou = false;
    for (const Marcado &marcado : qAsConst(marcados)) {
        const QString &novo = marcado.novo;
        const uint32_t numero = marcado.numero;
        QTableWidgetItem *aviso = marcado.aviso;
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
