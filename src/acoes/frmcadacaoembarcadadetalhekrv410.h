#pragma once

#include "ui_frmcadacaoembarcadadetalhekrv410.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class cliConf;
class QAbstractButton;
class QComboBox;
class QFrame;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

// The editor of one embedded action of the KRV410 line: a name, an activation time, the
// analysis items the device checks (the condition text) and what it does when they hold (the
// action text). Both texts are runs of four-field elements: code, type letter, value, fourth.
class frmCadAcaoEmbarcadaDetalheKRV410 : public QDialog, public Ui::dlgCadAcaoEmbarcadaDetalheKRV410
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaDetalheKRV410(QWidget *parent, cliConf *conf, uint32_t aemoid,
                                     const QString &nome, bool edicao);

    void setAemoid(uint32_t id) { aemoid = id; }
    void setNome(const QString &texto) { nome = texto; }
    void setEdicao(bool valor) { edicao = valor; }
    QStringList getRetorno() const { return retorno; }

    // One element: code, letter, value, then the fourth field, led by "prefix," when the
    // prefix is not -1; a blank after each field. Values are unsigned 32-bit numbers.
    static QString montarElemento(int32_t codigo, const QString &letra, int64_t valor,
                                  int64_t quarto, int64_t prefixo = -1);

    QString gerarItensFixos() const;
    QString gerarItens(QLayout *layout);
    QString gerarAcoesFixas() const;
    QString gerarAcoes(QLayout *layout);
    // False when the text is not a run of four-field elements: nothing of it was loaded.
    bool carregarItens(const QString &aemcondicao);
    bool carregarAcoes(const QString &aemacao);

    void limpar();
    void carregarDados();
    void preencherCombos();

    QScrollArea *scrollModulos = nullptr;
    QFrame *fraModulos = nullptr;
    QVBoxLayout *layoutModulos = nullptr;
    QScrollArea *scrollAtuacao = nullptr;
    QFrame *fraAtuacao = nullptr;
    QVBoxLayout *layoutAtuacao = nullptr;

    // What the search dialog picked, and the terminal layouts and macros still awaited.
    uint32_t idArea = 0;
    uint32_t idPonto = 0;
    uint32_t idGrupoPontos = 0;
    int32_t idLayoutGrupoPontos = 0;
    uint32_t idCercaRota = 0;
    uint32_t idLayoutItem = 0;
    uint32_t idMacroItem = 0;
    uint32_t idLayoutAcao = 0;
    uint32_t idMacroAcao = 0;
    QList<QStringList> gruposPonto;

signals:
    void getDetalheLayoutKb70(QObject *solicitante, uint32_t layout);
    void getConfigGrupoPonto(QObject *solicitante);

public slots:
    int exec() override;
    void getDetalheLayoutKb70Ok(uint16_t ticket);
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList nomes);
    void adicionarItemModulo(const QString &elemento);
    void adicionarItemModulo();
    void adicionarItemAtuacao(const QString &elemento);
    void adicionarItemAtuacao();
    void removerItemModulo(QWidget *linha);
    void removerItemAtuacao(QWidget *linha);

private slots:
    void on_btnSalvar_clicked();
    void on_tbtnItemArea_clicked();
    void on_tbtnItemPontos_clicked();
    void on_tbtnItemGrupoPontos_clicked();
    void on_tbtnItemCercaRota_clicked();
    void on_cmbAcaoControleImagem_currentIndexChanged(int i);
    void on_cmbItemLayout_currentIndexChanged(int i);
    void on_cmbAcaoLayout_currentIndexChanged(int i);
    void on_cmbItemArea_currentIndexChanged(int i);
    void on_cmbItemPontos_currentIndexChanged(int i);
    void on_cmbItemGrupoPontos_currentIndexChanged(int i);
    void on_cmbItemCercaRota_currentIndexChanged(int i);

private:
    // The kinds of fixed widget an element can stand for.
    enum class Tipo {
        Posicao,
        Marcado,
        Numero,
        Odometro,
        Horario,
        DadoCombo,
        Macro,
        Lugar,
        Seletor,
        Imagem
    };
    struct ItemFixo
    {
        int32_t codigo;
        const char *letra;
        Tipo tipo;
        QWidget *widget;
        int seletor; // the fourth field that picks this widget among those of one code
    };

    void montarJanela();
    void montarValidador();
    void montarTabelas();
    void limparLayout(QLayout *layout);
    void adicionarLinha(QFrame *pai, QVBoxLayout *layout, int contexto,
                        const QList<uint8_t> &grupos, const QList<int> &excluidos,
                        const QString &elemento);
    QString gerarLinhas(QLayout *layout, bool acoes);
    bool paraElementos(const QString &texto, const char *registro,
                       const std::function<void(const QStringList &)> &elemento);
    // False when no fixed widget takes that element.
    bool carregarItem(uint32_t codigo, uint32_t valor, uint32_t quarto, const QString &elemento);
    bool carregarAcao(uint32_t codigo, uint32_t valor, uint32_t quarto, const QString &elemento);
    void carregarFixo(const ItemFixo &item, uint32_t valor, uint32_t quarto,
                      const QString &elemento);
    void carregarMacro(QComboBox *layouts, QComboBox *macros, uint32_t valor, uint32_t quarto,
                       const QString &elemento);
    void carregarLugar(QComboBox *estado, QLineEdit *campo, const QString &nome, uint32_t valor,
                       uint32_t id, const QString &elemento);
    // A stored value the combo does not list is kept in it, marked, and the operator told.
    void manter(QComboBox *combo, const QString &descricao, const QVariant &dado,
                const QString &elemento);
    QString nomeMacro(uint32_t macro) const;
    // Every kept item of the fixed widgets, for the next action loaded.
    void descartarGuardados();
    QString elementoFixo(const ItemFixo &item) const;
    QString elementoMacro(int32_t codigo, const QComboBox *layout, const QComboBox *macro,
                          uint32_t pendente, uint32_t layoutPendente) const;
    QString elementoLugar(int32_t codigo) const;
    void preencherMacros(QComboBox *macros, uint32_t &idLayout, uint32_t &idMacro);
    void escolherLayout(int i, QComboBox *layouts, QComboBox *macros, uint32_t &idLayout,
                        const QComboBox *outrasMacros, uint32_t &outraMacroPendente);
    std::optional<uint32_t> buscar(uint8_t tipo, QLineEdit *campo);
    bool intervaloValido(QSpinBox *campo, int minimo, const QString &texto);
    bool textosCabem() const;
    void avisar(const QString &texto);

    cliConf *conf = nullptr;
    QStringList retorno;
    uint32_t aemoid = 0;
    QString nome;
    bool edicao = false;
    // The layouts a loaded rule chose its macros in: a macro still awaited is written back
    // while its layout stays chosen, so that saving before the macros arrive keeps it.
    uint32_t layoutMacroItemCarregado = 0;
    uint32_t layoutMacroAcaoCarregado = 0;
    // A stored rule that could not be read must not be overwritten by what little was shown.
    bool falhaCarga = false;
    // Shown while the action open holds an element this register does not offer.
    QLabel *lblNaoOferecidos = nullptr;
    std::vector<ItemFixo> itensFixos;
    std::vector<ItemFixo> acoesFixas;
};
