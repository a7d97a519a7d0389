#pragma once

#include <QHash>
#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class cliConf;

// The function menu of one vehicle, opened by the monitoring grid on a right click. It sends
// nothing itself: its entries reach the grid's command slots, and a report entry carries the
// report id for the grid to open after the menu closes. The grid places the entries that suit
// the vehicle's equipment with the add operations.
class sMenuDeFuncoes : public QMenu
{
    Q_OBJECT

public:
    sMenuDeFuncoes(const QString &titulo, QWidget *parent, cliConf *conf, uint8_t equipModelo,
                   uint8_t equipClasse, uint32_t veioid);
    ~sMenuDeFuncoes() override;

    void addComandoOutros(uint8_t tipo, uint8_t mpba);
    void addComandoAtuador(uint8_t atgoid);
    void addComandoModoSeguro(uint8_t atgoid);
    void removerMenuAtuacao(bool temAtuadores);

    QMenu *getMenuComandos() const { return menuComandos; }
    void setMenuModoSeguroAtuadores(QMenu *menu) { menuModoSeguroAtuadores = menu; }
    void setMenuModoSeguroSensores(QMenu *menu) { menuModoSeguroSensores = menu; }
    void setMenuImagens(QMenu *menu) { menuImagens = menu; }

    const QList<QAction *> &getAcoesRelatorios() const { return acoesRelatorios; }

    // One row of the report catalogue as the menu uses it. Rows that do not hold their eight
    // fields give nothing; an id or menu flag that is not a number reads as 0.
    struct LinhaRelatorio
    {
        uint32_t reloid = 0;
        QString reloidTexto;
        QString relnome;
        QString relicone;
        uint32_t relmenu = 0;
    };
    static std::optional<LinhaRelatorio> lerLinhaRelatorio(const QStringList &linha);

    // The device profile: which sub-menus and action sets the equipment has. The grid offers
    // the full command set to exactly the vehicles of the full profile.
    enum class Perfil { Completo, Inibicao, Saidas, Nenhum };
    static Perfil perfil(uint8_t equipModelo, uint8_t equipClasse);
    // Classes without input safe mode, with fewer reports and information entries.
    static bool classeLeve(uint8_t equipClasse);

private:
    struct Par
    {
        QAction *ligar = nullptr;
        QAction *desligar = nullptr;
    };

    void criarAcoesComandos();
    void criarAcoesAtuacao();
    void criarAcoesInibicao();
    void criarAcoesModoSeguro();
    void criarAcoesRelatorios();
    void criarAcoesRelatoriosModoConfiguracao();
    void criarAcoesCatalogo(bool modoConfiguracao);
    void conectarAcoes();

    QAction *novaAcao(const char *texto, const QString &icone, QObject *dono);
    template <typename Tabela>
    void criarPares(const Tabela &tabela, QHash<uint8_t, Par> &acoes);
    template <typename Tabela>
    void conectarPares(const Tabela &tabela, const QHash<uint8_t, Par> &acoes);
    QMenu *menuDe(int destino) const;
    void colocar(QMenu *menu, const Par &par);
    bool relatorioOferecido(const LinhaRelatorio &linha, bool modoConfiguracao);
    bool relatorioModelosCompletos(uint32_t reloid);
    bool temDispositivoRelatorio53();

    QMenu *menuComandos = nullptr;
    QMenu *menuRelatorios = nullptr;
    QMenu *menuInformacoes = nullptr;
    QMenu *menuImagens = nullptr;
    QMenu *menuAtuacao = nullptr;
    QMenu *menuInibicao = nullptr;
    QMenu *menuModoSeguroAtuadores = nullptr;
    QMenu *menuModoSeguroSensores = nullptr;
    QMenu *menuPausaAutomatica = nullptr;
    bool temMenuAtuacao = false;

    // The actions, one slot per row of the tables in the source file (null where the
    // vehicle's profile does not build them).
    QList<std::array<QAction *, 2>> acoesComandos;
    std::array<QAction *, 2> acoesPausa{};
    QAction *acaoTestePanico = nullptr;
    QHash<uint8_t, Par> acoesSaidas;
    QHash<uint8_t, Par> acoesInibicao;
    QHash<uint8_t, Par> acoesModoSeguroSaidas;
    QHash<uint8_t, Par> acoesModoSeguroEntradas;
    Par todasSaidas;
    Par todasEntradas;

    cliConf *conf = nullptr;
    QList<QAction *> acoesRelatorios;
    QString tipoClasse;
    bool todasSaidasAdicionadas = false;
    bool todasEntradasAdicionadas = false;
    uint8_t equipModelo = 0;
    uint8_t equipClasse = 0;
    uint32_t veioid = 0;
    Perfil perfilVeiculo = Perfil::Nenhum;
};
