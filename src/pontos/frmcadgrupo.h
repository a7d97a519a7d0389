/*
 * Declares a dialog that keeps its network side apart from its widgets: the request signals carry
 * the asking object as solicitante, and the slots ending in Ok take the answers with the ticket
 * they came under. Because answers are told apart by ticket, a request and its answer are separate
 * events and the operator can act in between. The group list, the name, the target box and the two
 * point lists are state shared by the slots.
 */
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class CargaEmTurnos;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;
class frmSelecionarVeiculos;

// The register of the reference-point groups that are loaded into vehicles: the server's
// groups, one group's name, target flag and members, and sending a group to several vehicles.
class frmCadGrupo : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupo(QWidget *parent, cliConf *conf);
    ~frmCadGrupo() override;

    static constexpr int MAX_PONTOS = 800;

signals:
    void getGrupo(QObject *solicitante);
    void getPontosReferencia(QObject *solicitante);
    void getPontosGrupo(QObject *solicitante, uint32_t);
    void excluirGrupo(QObject *solicitante, uint32_t);
    void manipularGrupoPontoAlvo(QObject *solicitante, uint32_t, QString, QList<uint32_t>, uint8_t);
    void embarcarGrupo(QObject *solicitante, uint32_t, uint32_t);
    void desembarcarGrupo(QObject *solicitante, uint32_t);
    void embarcarGrupoPontosMulti(QObject *solicitante, uint32_t, QList<uint32_t>);
    void desembarcarGrupoPontosMulti(QObject *solicitante, QList<uint32_t>);

public slots:
    void getPontosGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QStringList, QStringList);
    void getGrupoOk(uint16_t ticket, QList<uint32_t>, QStringList, QList<uint8_t>);
    void inserirGrupoOk(uint16_t ticket, uint32_t);
    void embarcarGrupoPontosMultiOk(uint16_t ticket, QString);
    void desembarcarGrupoPontosMultiOk(uint16_t ticket, QString);
    // Hides QWidget::show, which is not virtual: called through a QWidget or QDialog pointer, the
    // base version runs and this one is bypassed.
    void show();

    void limpar();
    void adicionar();
    void excluir();
    // Has the parameters of QListWidget::currentItemChanged, where current is null once no row is
    // current, as after the list is cleared.
    void grupoSelecionado(QListWidgetItem *current, QListWidgetItem *previous);
    void ponDentro2fora();
    void ponFora2dentro();
    void associarGrupoPontos();
    void embarcar();
    void desembarcar();
    void carregaPontosFora();
    void selecionarVeiculos();

private:
    bool ehResposta(uint16_t ticket, int32_t codigo) const;
    void respostaEmbarque(const QString &mensagem);
    void carregarPontos(const QList<uint32_t> &membros, const QStringList &nomes,
                        const QStringList &descricoes);

    cliConf *m_conf;
    QListWidget *m_lstGrupos;
    QLineEdit *m_edtNome;
    QCheckBox *m_chkAlvo;
    QListWidget *m_lstFora;
    QListWidget *m_lstDentro;
    QPushButton *m_btnEnviar;
    frmSelecionarVeiculos *m_selecionarVeiculos;
    // Lays the point lists in.
    CargaEmTurnos *m_carga;
};
