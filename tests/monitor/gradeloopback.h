#pragma once

#include "monitor/tabelamonitor.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "sessao/sessaocomloja.h"

#include <QLineEdit>

#include <memory>
#include <vector>

// One request as it went out: its code, its ticket and its parameters by id.
struct PacoteEnviado
{
    char tipo = 0;
    int codigo = -1;
    uint16_t ticket = 0;
    QList<QByteArray> parametros;
};

// A grid on a session whose main connection goes to a loopback peer: the grid's requests are
// wired to the connection as the main window wires them, so a test reads them on the wire.
class GradeLoopback : protected ClienteLoopback
{
protected:
    void iniciarGrade()
    {
        iniciarCliente();
        m_conf->setPermComando(~uint64_t(0));
        for (int i = 0; i < tabelaMonitor::QuantidadeColunas; ++i) {
            m_caixas.push_back(std::make_unique<QLineEdit>());
            m_filtros.append(m_caixas.back().get());
        }
        m_grade = std::make_unique<tabelaMonitor>(nullptr, m_conf.get(), &m_filtros);
        tabelaMonitor *g = m_grade.get();
        tcpClient *c = m_cliente.data();
        QObject::connect(g, &tabelaMonitor::getMotoristasEmbarcados, c,
                         &tcpClient::getMotoristasEmbarcados);
        QObject::connect(g, &tabelaMonitor::getGrupo, c, &tcpClient::getGrupo);
        QObject::connect(g, &tabelaMonitor::getRotas, c, &tcpClient::getRotas);
        QObject::connect(g, &tabelaMonitor::getSequenciaMacroKb70, c,
                         &tcpClient::getSequenciaMacroKb70);
        QObject::connect(g, &tabelaMonitor::iniOperacao, c, &tcpClient::iniOperacao);
        QObject::connect(g, &tabelaMonitor::iniOperacaoDlx, c, &tcpClient::iniOperacaoDlx);
        QObject::connect(g, &tabelaMonitor::iniOperacaoSequenciamentoMacroKb70, c,
                         &tcpClient::iniOperacaoSequenciamentoMacroKb70);
        QObject::connect(g, &tabelaMonitor::requisitarImagem, c, &tcpClient::requisitarImagem);
        // The loopback connection stands for the temporary one the main window opens.
        QObject::connect(g, &tabelaMonitor::report, c, &tcpClient::report);
    }

    void encerrarGrade()
    {
        m_grade.reset();
        m_caixas.clear();
        m_filtros.clear();
        encerrarCliente();
    }

    void veiculo(uint32_t veioid, Equipamento e)
    {
        dadosVeiculo vei = fabricarVeiculo(veioid, e);
        m_conf->insVeiculo(vei);
        m_grade->insVeiculo(vei);
    }

    void selecionar(uint32_t veioid)
    {
        m_grade->setCurrentCell(m_grade->buscarLinhaVeiculo(veioid), tabelaMonitor::ColPlaca);
    }

    // Reads n whole packets from the wire.
    QList<PacoteEnviado> pacotes(int n)
    {
        QList<PacoteEnviado> lidos;
        int posicao = 0;
        QByteArray dados;
        const bool completo = QTest::qWaitFor(
            [&] {
                dados += m_par->tomar();
                lidos.clear();
                posicao = 0;
                while (lidos.size() < n) {
                    PacoteEnviado p;
                    if (!lerPacote(dados, &posicao, &p))
                        return false;
                    lidos.append(p);
                }
                return true;
            },
            ESPERA_MS);
        Q_UNUSED(completo)
        m_sobra = dados.mid(posicao);
        return lidos;
    }

    // True when nothing more comes within a short wait.
    bool nadaMais() { return m_sobra.isEmpty() && m_par->receber(1, 200).isEmpty(); }

    std::unique_ptr<tabelaMonitor> m_grade;

private:
    static uint16_t le16(const QByteArray &b, int i)
    {
        return uint16_t(uint8_t(b.at(i)) | uint8_t(b.at(i + 1)) << 8);
    }

    // A request packet: type, code, ticket, the parameter count, then each parameter as its
    // id, its 16-bit length and its bytes; an attach packet is 23 bytes long.
    static bool lerPacote(const QByteArray &b, int *posicao, PacoteEnviado *p)
    {
        int i = *posicao;
        if (b.size() < i + 5)
            return false;
        p->tipo = b.at(i);
        p->codigo = le16(b, i + 1);
        p->ticket = le16(b, i + 3);
        if (p->tipo == 'R') {
            if (b.size() < i + 23)
                return false;
            *posicao = i + 23;
            return true;
        }
        if (b.size() < i + 6)
            return false;
        const int quantidade = uint8_t(b.at(i + 5));
        i += 6;
        for (int k = 0; k < quantidade; ++k) {
            if (b.size() < i + 3)
                return false;
            const int tamanho = le16(b, i + 1);
            if (b.size() < i + 3 + tamanho)
                return false;
            p->parametros.append(b.mid(i + 3, tamanho));
            i += 3 + tamanho;
        }
        *posicao = i;
        return true;
    }

    QList<QLineEdit *> m_filtros;
    std::vector<std::unique_ptr<QLineEdit>> m_caixas;
    QByteArray m_sobra;
};
