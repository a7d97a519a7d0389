// Family: operation and route commands.

#include "monitor/tabelamonitor.h"

#include "comum/permissoes.h"
#include "monitor/dialogocomando.h"
#include "sessao/cliconf.h"

namespace {

// The route list's first row holds the column names.
constexpr int LINHAS_CABECALHO_ROTAS = 1;

} // namespace

// The signal goes out only when alvoConfirmado gives a target, and it carries that target's
// vehicle rather than reading the current row again.
void tabelaMonitor::cmdFimOperacao()
{
    if (const auto alvo = alvoConfirmado(0, tr("Tem certeza que deseja finalizar operação?")))
        emit fimOperacao(this, alvo->veioid);
}

void tabelaMonitor::cmdAtiAnaliseRef()
{
    if (const auto alvo = alvoConfirmado(0, QString()))
        emit atiAnaliseRef(this, alvo->veioid);
}

void tabelaMonitor::cmdDesAnaliseRef()
{
    if (const auto alvo = alvoConfirmado(0, QString()))
        emit desAnaliseRef(this, alvo->veioid);
}

// Gets the target first, then shows the texts in a dialog and turns the chosen index into the id
// paired with it. Both nullopt returns leave escolhido untouched, so it is meaningful only when a
// target comes back.
std::optional<tabelaMonitor::AlvoComando> tabelaMonitor::alvoEscolhido(
    uint64_t bit, const QString &titulo, const QString &rotulo,
    const QList<QPair<QString, uint32_t>> &itens, uint32_t &escolhido)
{
    const auto alvo = alvoConfirmado(bit, QString());
    if (!alvo)
        return std::nullopt;
    QStringList textos;
    for (const auto &item : itens)
        textos.append(item.first);
    const auto indice = dialogoComando::escolher(this, titulo, rotulo, textos,
                                                 dialogoComando::Disposicao::Coluna);
    // The grid can change while the dialog is open, so the target is checked again before the
    // choice is used.
    if (!indice || !continuaNaGrade(*alvo))
        return std::nullopt;
    // With items {"A", 5} and {"B", 9}, index 1 gives 9; an index outside the list gives 0.
    escolhido = *indice >= 0 && *indice < itens.size() ? itens.at(*indice).second : 0;
    return alvo;
}

void tabelaMonitor::cmdDisparoAudioQzt()
{
    QList<QPair<QString, uint32_t>> audios;
    for (const QStringList &linha : conf->getAudioQzt()) {
        // Column 0 is the id and column 1 the text, so shorter rows are skipped. Pairing them
        // keeps ids and texts aligned despite the gaps.
        if (linha.size() >= 2)
            audios.append({cliConf::traduzir(linha.at(1)), linha.at(0).toUInt()});
    }
    uint32_t mesgoid = 0;
    if (const auto alvo = alvoEscolhido(PermComando::DisparoAudio, tr("Disparo de áudio Qzt"),
                                        tr("áudio"), audios, mesgoid))
        emit disparoAudioQzt(this, alvo->veioid, uint16_t(mesgoid));
}

void tabelaMonitor::cmdTrocarRotaVeiculoOperacao()
{
    const QList<QStringList> linhas = conf->getRotas();
    QList<QPair<QString, uint32_t>> rotas;
    // A list with only the heading row, or an empty one, gives no routes. With a heading and two
    // full rows, dialog index 0 stands for linhas[1].
    for (int i = LINHAS_CABECALHO_ROTAS; i < linhas.size(); ++i) {
        if (linhas.at(i).size() >= 2)
            rotas.append({linhas.at(i).at(1), linhas.at(i).at(0).toUInt()});
    }
    uint32_t rotoid = 0;
    if (const auto alvo
        = alvoEscolhido(0, tr("Trocar rota de veículo em operação"), tr("Rota:"), rotas, rotoid))
        emit trocarRotaVeiculoOperacao(this, alvo->veioid, rotoid);
}
