/*
 * Lists macro texts and turns the row the operator picks into a numeric id. The caller fills the
 * visible rows and the ids through separate calls, in the same order, since only the row number
 * links them. A valid pick stores the id and closes the dialog with accept, after which
 * getMacroSelecionada returns it; cancelling leaves the id as it was.
 */
#include "teclado/frmlayoutembarcado.h"

#include "comum/sdebug.h"
#include "widgets/textosimples.h"

#include <QMessageBox>
#include <QPushButton>

frmLayoutEmbarcado::frmLayoutEmbarcado(QWidget *parent, cliConf *conf)
    : QDialog(parent)
    , m_conf(conf)
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setupUi(this);
    connect(btnCancelar, &QPushButton::clicked, this, &frmLayoutEmbarcado::reject);
    connect(btnAbrir, &QPushButton::clicked, this, &frmLayoutEmbarcado::abrirFormulario);
}

void frmLayoutEmbarcado::setTitulo(const QString &texto)
{
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setText(textoSimples(texto));
}

void frmLayoutEmbarcado::setDados(const QList<QStringList> &macros, const dadosVeiculo &veiculo,
                                  comandos *despachante, tcpClient *conexao)
{
    m_macros = macros;
    m_veiculo = veiculo;
    m_comandos = despachante;
    m_tcpClient = conexao;
}

void frmLayoutEmbarcado::limparLista()
{
    lstwMacros->clear();
}

void frmLayoutEmbarcado::adicionarMacro(const QString &texto)
{
    lstwMacros->addItem(texto);
}

// Entry i must belong to row i of the list; limparLista empties only the rows, not these ids.
void frmLayoutEmbarcado::setListaMacros(const QStringList &ids)
{
    m_ids = ids;
}

QString frmLayoutEmbarcado::textoStatusEmbarque(char status, const QString &data)
{
    QString texto;
    switch (status) {
    case 'C':
        texto = QStringLiteral("<font color='red'>")
                + tr("Falha no embarque/desembarque. Por favor, realize a operação novamente.")
                + QStringLiteral("</font>");
        break;
    // The date is placed among tags, so it is escaped: a '<' in it stays a character.
    case 'E':
        texto = QStringLiteral("<font color='green'>")
                + tr("Executado em %1").arg(data.toHtmlEscaped()) + QStringLiteral("</font>");
        break;
    case 'P':
        texto = tr("Pendente desde %1").arg(data.toHtmlEscaped());
        break;
    default:
        texto = tr("Não há dados disponíveis sobre o status do último embarque");
        break;
    }
    return texto;
}

void frmLayoutEmbarcado::setStatusEmbarque(char status, const QString &data)
{
    lblStatusEmbarqueLayout->setText(textoStatusEmbarque(status, data));
}

void frmLayoutEmbarcado::abrirFormulario()
{
    // The row is -1 when none is current; with three ids, row 3 is refused too, and the dialog
    // stays open.
    const int linha = lstwMacros->currentRow();
    if (linha < 0 || linha >= m_ids.size()) {
        QMessageBox::information(this, tr("Item não selecionado"),
                                 tr("é necessário selecionar um item da lista!"));
        return;
    }
    // An id that is not a number becomes 0, the value held before any pick.
    m_macroSelecionada = m_ids.at(linha).toUInt();
    VELTO_LOG(SDebug::Metodos, "mttdoid=%d\n", int(m_macroSelecionada));
    accept();
}

#include "moc_frmlayoutembarcado.cpp"
