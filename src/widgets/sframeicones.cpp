/*
 * Builds an item from two child labels, places them in the grid by orientation, then hides one of
 * them where the display mode asks for it. Both labels go into m_itens, which is what limpar() and
 * the destructor delete from. The constructor creates the grid first because adding and deleting
 * items both use it.
 */
#include "widgets/sframeicones.h"

#include "comum/sdebug.h"
#include "widgets/dicatextosimples.h"
#include "widgets/textosimples.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const char ICONE_PADRAO[] = ":/main/imagens/0.png";
}

SFrameIcones::SFrameIcones(QWidget *parent, int32_t orientacao, int32_t modoExibicao)
    : QFrame(parent)
    , m_nomeClasse(QStringLiteral("SFrameIcones"))
    , m_orientacao(orientacao)
    , m_modoExibicao(modoExibicao)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    criarGrade();
}

SFrameIcones::~SFrameIcones()
{
    VELTO_LOG(SDebug::Metodos, "> Destruindo objeto\n");
    apagarItens();
}

void SFrameIcones::criarGrade()
{
    // Passing the frame installs the grid as its layout; a widget holds only one, so an earlier
    // grid has to be deleted first.
    m_grade = new QGridLayout(this);
    m_grade->setContentsMargins(1, 1, 1, 1);
}

void SFrameIcones::addItem(const QString &texto, QPixmap icone)
{
    VELTO_LOG(SDebug::Metodos, "> addItem() %s\n", qPrintable(texto));
    if (texto.isEmpty())
        return;
    if (icone.isNull())
        icone = QPixmap(QString::fromLatin1(ICONE_PADRAO));

    auto *rotuloIcone = new QLabel(this);
    rotuloIcone->setPixmap(icone);
    rotuloIcone->setToolTip(dicaTextoSimples(texto));
    // A name from outside: shown as it is, bounded.
    auto *legenda = new QLabel(textoSimples(texto), this);
    legenda->setTextFormat(Qt::PlainText);

    if (m_orientacao == 0)
        adicionarEmColuna(rotuloIcone, legenda);
    else
        adicionarEmLinha(rotuloIcone, legenda);

    if (m_modoExibicao == 0)
        legenda->hide();
    else if (m_modoExibicao == 1)
        rotuloIcone->hide();

    m_itens << rotuloIcone << legenda;
}

void SFrameIcones::adicionarEmColuna(QLabel *icone, QLabel *legenda)
{
    // An empty grid already reports one column, so columnCount() alone would start at column 1 and
    // leave column 0 blank.
    const int coluna = m_grade->count() ? m_grade->columnCount() : 0;
    m_grade->addWidget(icone, 0, coluna);
    m_grade->addWidget(legenda, 1, coluna);
}

void SFrameIcones::adicionarEmLinha(QLabel *icone, QLabel *legenda)
{
    const int linha = m_grade->count() ? m_grade->rowCount() : 0;
    auto *caixa = new QHBoxLayout;
    caixa->addWidget(icone);
    caixa->addWidget(legenda);
    caixa->addStretch();
    m_grade->addLayout(caixa, linha, 0);
}

void SFrameIcones::limpar()
{
    VELTO_LOG(SDebug::Metodos, "> limpar()\n");
    // Needs the old grid alive, since the labels are taken out of it.
    apagarItens();
    // A grid never shrinks its row and column counts, and the per-row boxes would be left
    // behind empty: start again from a fresh grid so new items begin at the first cell.
    delete m_grade;
    criarGrade();
}

void SFrameIcones::apagarItens()
{
    for (const QPointer<QLabel> &item : qAsConst(m_itens)) {
        // The guarded pointer reads null if the label was destroyed elsewhere, which avoids
        // deleting it twice.
        if (item) {
            m_grade->removeWidget(item);
            delete item.data();
        }
    }
    m_itens.clear();
}
