#include "motoristas/embarquemotoristas.h"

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
QList<uint32_t> ordenada(QList<uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

bool EmbarqueMotoristas::embarqueJaEnviado(const QList<uint32_t> &veiculos,
                                           const QList<uint32_t> &motoristas, int tipo) const
{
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
    const Pendente pendente = it.value();
    m_pendentes.erase(it);
    for (const uint32_t motorista : pendente.motoristas) {
        if (pendente.remover)
            lista.removeOne(motorista);
        else if (!lista.contains(motorista))
            lista.append(motorista);
    }
    return lista;
}

QString EmbarqueMotoristas::textoResultado(const QString &atual, uint32_t tipo)
{
    bool l0 = atual.contains(L0) || atual.contains(L1);
    bool l1 = atual.contains(L1);
    bool l2 = atual.contains(L2);
    if (tipo == 0)
        l0 = true;
    else if (tipo == 1)
        l0 = l1 = true;
    else if (tipo == 2)
        l2 = true;
    const QString quebra = QStringLiteral("<br/>");
    QString texto;
    if (l0)
        texto += L0 + quebra;
    if (l1)
        texto += L1 + quebra;
    if (l2)
        texto += L2 + quebra;
    return texto;
}

QString EmbarqueMotoristas::textoComMensagem(const QString &atual, const QString &mensagem)
{
    if (atual.contains(mensagem))
        return atual;
    return atual.isEmpty() ? mensagem : atual + QStringLiteral("<br/>") + mensagem;
}
