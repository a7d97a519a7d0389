#include "jornada/frmregrasxmotoristas.h"

#include "comum/sdebug.h"
#include "sessao/cliconf.h"

#include <QComboBox>

frmRegrasxMotoristas::frmRegrasxMotoristas(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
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
    twRegras->clear();
    twRegras->setColumnCount(2);
    twRegras->setHorizontalHeaderLabels({tr("Grupo de Motoristas"), tr("Regra")});
    twRegras->setColumnWidth(0, 300);
    twRegras->setColumnWidth(1, 200);
    const QList<QStringList> linhas = m_conf->getGrupoMotorista().mid(1);
    twRegras->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        twRegras->setItem(i, 0, new QTableWidgetItem(linhas.at(i).value(1)));
        twRegras->setCellWidget(i, 1, new QComboBox(twRegras));
    }
    twRegras->sortItems(0, Qt::AscendingOrder);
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
