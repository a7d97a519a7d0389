/*
 * Keeps what a driver load must remember until its answers are in, as three separate pieces of
 * state. The last load (vehicles, drivers, kind) is recorded so that a repeat can be recognised.
 * Pending additions and removals wait under their ticket until mesclar takes them out and applies
 * them to the drivers already loaded. Results and server messages gather in flags and lists that
 * avisos turns into rich text. A new result drops the messages but keeps the earlier flags, which
 * limparAvisos alone lowers.
 */
#include "motoristas/embarquemotoristas.h"

#include "comum/trecholegivel.h"

#include <algorithm>

// The result lines are written as the server's operators know them, in every language.
const QString EmbarqueMotoristas::L0 = QStringLiteral("- Comando enviado com sucesso.");
const QString EmbarqueMotoristas::L1 = QStringLiteral(
    "- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário "
    "(Consulte o relatório).");
const QString EmbarqueMotoristas::L2 = QStringLiteral(
    "<font color=\"red\">- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - "
    "Existe o mesmo login já embarcado por outro usuário (Consulte o relatório).</font>");

namespace {
// Takes the list by value, so the sort works on a copy and the caller's order stays as it was.
QList<uint32_t> ordenada(QList<uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

bool EmbarqueMotoristas::embarqueJaEnviado(const QList<uint32_t> &veiculos,
                                           const QList<uint32_t> &motoristas, int tipo) const
{
    // With both remembered lists empty there is no earlier load to match, so even a call with
    // empty lists gets false.
    if (m_veiculosUltimo.isEmpty() && m_motoristasUltimo.isEmpty())
        return false;
    return ordenada(m_veiculosUltimo) == ordenada(veiculos)
           && ordenada(m_motoristasUltimo) == ordenada(motoristas) && m_tipoUltimo == tipo;
}

void EmbarqueMotoristas::registrarUltimoEmbarque(const QList<uint32_t> &veiculos,
                                                 const QList<uint32_t> &motoristas, int tipo)
{
    m_veiculosUltimo = veiculos;
    m_motoristasUltimo = motoristas;
    m_tipoUltimo = tipo;
}

void EmbarqueMotoristas::esquecerUltimoEmbarque()
{
    m_veiculosUltimo.clear();
    m_motoristasUltimo.clear();
    m_tipoUltimo = Nenhum;
}

void EmbarqueMotoristas::aguardarAdicao(uint16_t ticket, const QList<uint32_t> &motoristas)
{
    // Inserting under a ticket already waiting replaces its entry, so a ticket stands for one
    // change at a time.
    m_pendentes.insert(ticket, Pendente{false, motoristas});
}

void EmbarqueMotoristas::aguardarRemocao(uint16_t ticket, const QList<uint32_t> &motoristas)
{
    m_pendentes.insert(ticket, Pendente{true, motoristas});
}

QList<uint32_t> EmbarqueMotoristas::mesclar(uint16_t ticket, const QList<uint32_t> &embarcados)
{
    QList<uint32_t> lista = embarcados;
    const auto it = m_pendentes.constFind(ticket);
    if (it == m_pendentes.constEnd())
        return lista;
    // Copied before the erase, which invalidates the iterator. With the entry gone, a second
    // answer to the same ticket gets its list back unchanged.
    const Pendente pendente = it.value();
    m_pendentes.erase(it);
    for (const uint32_t motorista : pendente.motoristas) {
        // With drivers 4 and 9 loaded and 9 and 12 pending, an addition gives 4, 9, 12 and a
        // removal gives 4: a driver already loaded is not added twice, and an absent one is passed
        // over.
        if (pendente.remover)
            lista.removeOne(motorista);
        else if (!lista.contains(motorista))
            lista.append(motorista);
    }
    return lista;
}

QString EmbarqueMotoristas::avisos() const
{
    const QString quebra = QStringLiteral("<br/>");
    QString texto;
    if (m_l0)
        texto += L0 + quebra;
    if (m_l1)
        texto += L1 + quebra;
    if (m_l2)
        texto += L2 + quebra;
    if (m_mensagens.isEmpty())
        return texto;
    QStringList partes;
    partes.reserve(m_mensagens.size() + 1);
    // Escaped because the label is rich text and a message is plain: its "<" must show as a
    // character. The result lines go in as they are, since L2 carries its own font tag.
    for (const QString &mensagem : m_mensagens)
        partes.append(trechoLegivel::de(mensagem).toHtmlEscaped());
    if (m_outrasMensagens > 0)
        partes.append(trechoLegivel::mais(m_outrasMensagens).toHtmlEscaped());
    // The result lines already end in a break, so this extra one leaves a blank line before the
    // messages.
    return (texto.isEmpty() ? texto : texto + quebra) + partes.join(quebra);
}

void EmbarqueMotoristas::anotarResultado(uint32_t tipo)
{
    // Flags are only raised here, so the results of several vehicles add up: 0 and then 2 shows
    // both L0 and L2. Another value raises no flag but still clears the messages.
    if (tipo == 0) {
        m_l0 = true;
    } else if (tipo == 1) {
        m_l0 = true;
        m_l1 = true;
    } else if (tipo == 2) {
        m_l2 = true;
    }
    m_mensagens.clear();
    m_outrasMensagens = 0;
    m_mensagensVistas.clear();
}

void EmbarqueMotoristas::anotarMensagem(const QString &mensagem)
{
    // The set also holds the messages that were only counted, so a repeat of one of those does not
    // raise the count again.
    if (m_mensagensVistas.contains(qHash(mensagem)))
        return;
    m_mensagensVistas.insert(qHash(mensagem));
    if (m_mensagens.size() < trechoLegivel::ITENS)
        m_mensagens.append(mensagem);
    else
        ++m_outrasMensagens;
}

void EmbarqueMotoristas::limparAvisos()
{
    m_l0 = m_l1 = m_l2 = false;
    m_mensagens.clear();
    m_outrasMensagens = 0;
    m_mensagensVistas.clear();
}
