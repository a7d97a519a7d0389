#pragma once

#include "dados/dadosveiculo.h"
#include "ui_frmlayoutembarcado.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <cstdint>

class cliConf;
class comandos;
class tcpClient;

// The macros of the KB70 layout embarked in one vehicle, with the status of its last
// loading; the operator picks the macro whose form is to be filled in and sent.
class frmLayoutEmbarcado : public QDialog, public Ui::dlgLayoutEmbarcado
{
    Q_OBJECT

public:
    frmLayoutEmbarcado(QWidget *parent, cliConf *conf);

    void setTitulo(const QString &texto);
    void setDados(const QList<QStringList> &macros, const dadosVeiculo &veiculo,
                  comandos *despachante, tcpClient *conexao);
    void limparLista();
    void adicionarMacro(const QString &texto);
    void setListaMacros(const QStringList &ids);
    void setStatusEmbarque(char status, const QString &data);
    // The rich text that tells the state of a vehicle's last embark: 'C' failed, 'E' done at
    // the date-time, 'P' pending since it, anything else unknown.
    static QString textoStatusEmbarque(char status, const QString &data);
    uint32_t getMacroSelecionada() const { return m_macroSelecionada; }

public slots:
    void abrirFormulario();

private:
    [[maybe_unused]] cliConf *m_conf;
    QStringList m_ids;
    QList<QStringList> m_macros;
    dadosVeiculo m_veiculo;
    comandos *m_comandos = nullptr;
    tcpClient *m_tcpClient = nullptr;
    uint32_t m_macroSelecionada = 0;
};
