#pragma once

#include "pontos/modelorotasembarcadas.h"
#include "widgets/lugarlista.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

class CargaEmTurnos;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class cliConf;
struct DadosMapa;
struct DadosRotas;

// The register of embeddable routes: lists the routes the server keeps, adds and deletes
// them, has their path drawn on the routing service and sends them to vehicles. A route is
// never edited: its values live in the grid's hidden columns and are written back as they are.
class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcada(QWidget *parent, cliConf *conf);

    // The grid's columns.
    enum Coluna {
        ColId,
        ColMapa,
        ColRota,
        ColTolerancia,
        ColReacao,
        ColEmbarque,
        ColDisponivel,
        ColClioid,
        ColGeroid,
        NumColunas
    };

    // Reaction bits of a route.
    static constexpr uint8_t REACAO_ALERTA = 0x01;
    static constexpr uint8_t REACAO_BUZZER = 0x02;
    static constexpr uint8_t REACAO_SIRENE = 0x08;
    static constexpr uint8_t REACAO_BLOQUEIO = 0x10;
    static constexpr int TOLERANCIA_MINIMA = 200;
    static constexpr int TOLERANCIA_MAXIMA = 9999;
    // The name travels in a 512-byte field with its terminator.
    static constexpr int MAX_BYTES_NOME = 511;

    // The routing-service environment of a server host name: 0 production, 1 homologation,
    // 2 development.
    static int ambienteDoServidor(const QString &servidor);
    // The name as it goes on the wire: Latin-1, cut to what the field holds.
    static QByteArray nomeParaEnvio(const QString &nome);

signals:
    void getRotasEmbarcadas(QObject *solicitante, uint32_t);
    void delRotasEmbarcadas(QObject *solicitante, uint32_t);
    void setRotasEmbarcadas(QObject *solicitante, uint32_t, char *, uint32_t, uint8_t, uint8_t);
    void embarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void desembarcarRota(QObject *solicitante, uint32_t, const QList<uint32_t> &);
    void embarqueOK();

public slots:
    void getRotasEmbarcadasOk(QList<DadosRotas> *);
    void delRotasEmbarcadasOk(uint32_t &);
    void setRotasEmbarcadasOk(uint32_t &);
    void embarcarRotaOk(uint32_t &);
    void desembarcarRotaOk(uint32_t &);
    void exibir();

    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnAbrirMapa_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnFechar_clicked();
    void on_lstwLayoutsCadRotaEmbarcada_clicked(QModelIndex index);
    void on_edtNome_textChanged(QString texto);

private:
    void carregarGrade();
    void mostrarAte(int linha);
    void listaCarregada();
    bool passaFiltro(const QString &nome, const QString &filtro) const;
    void exibirRotasEmbarcadas();
    void montaGridRotasEmbarcadas();
    void limpaObjetos(bool flg);
    void habilitaObjetos();
    void desabilitaObjetos();
    bool ConsisteObjetos();
    bool ValidaNomeRota();
    void TratarReacao(uint8_t &reacao) const;
    void MontarReacao(uint8_t reacao);
    bool AtualizaBD(bool AssociaMapa);
    void CarregaDadosMapa(DadosMapa &DadosMP) const;
    void ChamadaMapa();
    void mostrarLinha(int linha);
    bool umaLinhaSelecionada();
    QString texto(int linha, Coluna coluna) const;
    int linhaAtual() const;
    uint32_t numero(int linha, Coluna coluna) const;
    void perguntarTrajeto();
    void voltarAoLugar();
    void informar(const QString &texto);

    cliConf *m_conf;
    QLineEdit *m_edtNome;
    QTableView *m_grade;
    ModeloRotasEmbarcadas *m_modelo = nullptr;
    // The routes answered since the grid was last emptied, in the order they came.
    QVector<ModeloRotasEmbarcadas::Rota> m_rotas;
    CargaEmTurnos *m_carga;
    QPushButton *m_btnAdicionar;
    QPushButton *m_btnSalvar;
    QPushButton *m_btnExcluir;
    QPushButton *m_btnAbrirMapa;
    QPushButton *m_btnFechar;
    QPushButton *m_btnEmbarcar;
    QLineEdit *m_edtCadNome;
    QLineEdit *m_lineEditTolerancia;
    QCheckBox *m_checkBoxBloqueio;
    QCheckBox *m_checkBoxSirene;
    QCheckBox *m_checkBoxBuzzer;
    QCheckBox *m_checkBoxAlerta;
    QList<int> m_linhasSelecionadas;
    bool m_adicionando = false;
    // A new route sent and not yet answered: its name, and whether the server accepted it.
    QString m_inclusaoPendente;
    bool m_inclusaoAceita = false;
    // Where the operator stood when the grid was last emptied, until the list is back.
    std::optional<LugarLista> m_lugar;
};
