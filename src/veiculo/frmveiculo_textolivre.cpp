// Family: the vehicle window's free text to the driver terminal and its panic-test state.
#include "veiculo/frmveiculo.h"

#include "comum/linhascortadas.h"
#include "comum/notificador.h"
#include "sessao/cliconf.h"

#include <QLabel>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The terminal of the KRV410 keyboard shows at most 23 lines of 40 characters.
constexpr int MAXIMO_LINHAS = 23;
constexpr int MAXIMO_COLUNAS = 40;

// What the terminals take as a line break.
constexpr QChar QUEBRA_TERMINAL(0x01);

constexpr uint8_t PANICO_TESTE_LIGADO = 1;

} // namespace

void frmVeiculo::textoLivreChanged()
{
    if (temSerial(TecladoKrv410)) {
        const QStringList linhas = txtTextoLivre->toPlainText().split(QLatin1Char('\n'));
        if (linhas.size() > MAXIMO_LINHAS) {
            Notificador::informacao(tr("Erro de preenchimento"),
                                    tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente "
                                       "ela esta com %1.\nTente novamente!")
                                        .arg(linhas.size()));
            return;
        }
        quebrarLinhasTextoLivre();
    }

    const QString texto = txtTextoLivre->toPlainText();
    if (texto.size() <= limiteCaracteres) {
        qtdCaracteres = static_cast<uint16_t>(texto.size());
        lblCaracteres->setText(tr("Caracteres: %1").arg(texto.size()));
        ultimoTextoLivre = texto;
        return;
    }
    // A text kept under another vehicle's larger limit must not come back over this one.
    if (ultimoTextoLivre.size() > limiteCaracteres)
        ultimoTextoLivre.truncate(limiteCaracteres);
    txtTextoLivre->setPlainText(ultimoTextoLivre);
    mensagem(tr("Limite de %1 caracteres excedido!").arg(limiteCaracteres));
}

// Cuts every line after its 40th character, the whole text at once. The text is put back as
// plain text: the operator's "<b>" is text for the driver, not formatting.
void frmVeiculo::quebrarLinhasTextoLivre()
{
    QString texto = txtTextoLivre->toPlainText();
    int posicao = txtTextoLivre->textCursor().position();
    if (!cortarLinhas(texto, MAXIMO_COLUNAS, posicao))
        return;
    txtTextoLivre->setPlainText(texto);
    QTextCursor cursor = txtTextoLivre->textCursor();
    cursor.setPosition(qMin(posicao, txtTextoLivre->document()->characterCount() - 1));
    txtTextoLivre->setTextCursor(cursor);
}

void frmVeiculo::cmdTextoLivreTeclado()
{
    QString texto = txtTextoLivre->toPlainText();
    if (temSerial(TecladoKrv410) || temSerial(TecladoTrakon)) {
        texto.remove(QLatin1Char('\r'));
        texto.replace(QLatin1Char('\n'), QUEBRA_TERMINAL);
    }
    if (texto.trimmed().isEmpty())
        mensagem(tr("Deve ser digitado um texto para envio!"));
    else if (veioid != 0)
        emit textoLivreTeclado(this, veioid, texto);
    txtTextoLivre->clear();
    txtTextoLivre->setFocus();
}

void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t veiculo, uint8_t estado)
{
    if (veiculo == 0 || veiculo != veioid)
        return;
    lblPixmapPanicoTeste->setPixmap(QPixmap(estado == PANICO_TESTE_LIGADO
                                                ? QStringLiteral(":/main/imagens/ativado.png")
                                                : QStringLiteral(":/main/imagens/desativado.png")));
}
