#include "jornada/frmregrasxmotoristas.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    resize(626, 494);
    setWindowTitle(tr("Dialog"));
    auto *coluna = new QVBoxLayout(this);
    m_twRegras = new QTableWidget(this);
    m_twRegras->setObjectName(QStringLiteral("twRegras"));
    m_twRegras->setColumnCount(1);
    m_twRegras->setHorizontalHeaderLabels({tr("Grupos de Motoristas x Regras")});
    m_twRegras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_twRegras->horizontalHeader()->setStretchLastSection(true);
    m_twRegras->setStyleSheet(QStringLiteral("QToolTip { color: rgb(0, 0, 0);  }"));
    coluna->addWidget(m_twRegras);
    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addStretch();
    auto *salvar
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("&Salvar"), this);
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     tr("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(salvar);
    botoes->addWidget(cancelar);
    coluna->addLayout(botoes);
    QMetaObject::connectSlotsByName(this);
}

// The two requests are declared for the selectors to come; nobody forwards them yet.
void frmRegrasxMotoristas::show()
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    emit getGrupoMotoristas(this);
    emit getRegrasTempoDirecao(this);
    montarTabela();
    QDialog::show();
}

void frmRegrasxMotoristas::montarTabela()
{
    m_twRegras->clear();
    m_twRegras->setColumnCount(2);
    m_twRegras->setHorizontalHeaderLabels({tr("Grupo de Motoristas"), tr("Regra")});
    m_twRegras->setColumnWidth(0, 300);
    m_twRegras->setColumnWidth(1, 200);
    const QList<QStringList> linhas = m_conf->getGrupoMotorista().mid(1);
    m_twRegras->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        m_twRegras->setItem(i, 0, new QTableWidgetItem(linhas.at(i).value(1)));
        m_twRegras->setCellWidget(i, 1, new QComboBox(m_twRegras));
    }
    m_twRegras->sortItems(0, Qt::AscendingOrder);
}

void frmRegrasxMotoristas::getRegrasTempoDirecaoOk(uint16_t,
                                                   const QList<stTempoDirecaoRegra> &regras)
{
    m_regras = regras;
}

void frmRegrasxMotoristas::on_btnCancelar_clicked()
{
    reject();
}

#include "moc_frmregrasxmotoristas.cpp"
