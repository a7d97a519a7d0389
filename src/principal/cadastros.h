#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;
struct QMetaObject;
class cliConf;
class comandos;
class frmMain;
class tcpClient;

// The register windows of the "&Cadastro" menu, one row each: all that the main window does
// with one (its entry, its place in the menu, its making, its opening, its stored size, its
// requests and answers and its closing when a session ends) is read from its row. A new register
// is a new row; docs/architecture.md lists what else it may need.
namespace cadastros {

// The equipment lines of a session's vehicles. A row shows its entry when the session has a
// vehicle of any line it names; a row that names none shows it in every session.
enum Linha : unsigned {
    TodasAsLinhas = 0,
    Krv = 1u << 0,
    // KRV410, KRV360, KRV520 and HZL745.
    Qzt = 1u << 1,
    PnqCarga = 1u << 2,
    Dlx = 1u << 3,
    Motos = 1u << 4,
    Quirandela = 1u << 5,
    BramolixLight = 1u << 6,
    KorvanCaminhoneiro = 1u << 7,
    TecladoPwx7 = 1u << 8,
};

// What else the session must be for the entry to show.
enum Condicao : unsigned {
    Sempre = 0,
    // Not a managing company's login.
    SemGerenciadora = 1u << 0,
    // The view permission of the area-drawing page.
    ComAreaOnline = 1u << 1,
    // Not in configuration mode.
    ForaDoModoConfiguracao = 1u << 2,
};

// Where the entry goes: "&Cadastro" itself, or one of the sub-menus a session makes in it. A
// menu of every register at once ran past a 1024x768 screen's edge in two columns; grouped by
// theme, each menu fits.
enum class Lugar {
    Cadastro,
    Alertas,
    AcoesEmbarcadas,
    Teclados,
    PontosEAreas,
    Motoristas,
    Rotograma,
    JornadaConfiguracoes,
    JornadaAdministracao,
    // Among the driving-time reports, placed with them once the session's reports are in.
    JornadaRelatorios,
};

// A register window's first size until the operator gives it one.
constexpr QSize TAMANHO_PEQUENO(300, 200);
// No size of its own: the window takes its tables' when they fill.
constexpr QSize TAMANHO_CONTEUDO;

// What an entry's opening reaches: the window the row made (null where the row makes one
// afresh at each opening), the main window and the session model.
struct Abertura
{
    QWidget *janela;
    frmMain *principal;
    cliConf *conf;
};

// What a register window's requests and answers run to besides the window: the main connection
// its requests go out on, and the dispatcher whose answers reach it. A null end leaves out the
// wires that need it.
struct Pontas
{
    tcpClient *conexao;
    comandos *despachante;
};

// One request or answer of a register window: a signal and the slot (or signal) it reaches,
// each a member of the window, of the connection (tcpClient, QAbstractSocket) or of the
// dispatcher (comandos), which tells which object it is.
class Fio
{
public:
    // Made only where the table is (cadastros.cpp).
    template <class Sinal, class Slot>
    Fio(Sinal sinal, Slot slot);
    // The dispatcher's refusal of one of the window's own requests calls its member acao; a
    // refusal of anything else is none of its business.
    template <class Janela>
    static Fio recusa(void (Janela::*acao)(), std::initializer_list<uint16_t> codigos);

    // Connects the two ends when both are there; says whether it did.
    bool ligar(QWidget *janela, const Pontas &pontas) const;
    // Undoes that connection; says how many times it was made.
    int desligar(QWidget *janela, const Pontas &pontas) const;
    // "Class::signal -> Class", as the tests name the wire.
    const QString &descricao() const { return m_descricao; }

private:
    Fio() = default;

    std::function<bool(QWidget *, const Pontas &)> m_ligar;
    std::function<int(QWidget *, const Pontas &)> m_desligar;
    QString m_descricao;
};

struct Cadastro
{
    // The entry: its object name (comum/nomesacoes.h), its picture under ":/main/imagens/",
    // and its text, key and status tip in frmMain's translation context (null: none).
    const char *acao;
    const char *icone;
    const char *texto;
    const char *atalho;
    const char *dica;
    // Linha bits; the entry shows when the session has any of them (or the row names none).
    unsigned linhas;
    // Condicao bits, all of which must hold.
    unsigned condicoes;
    Lugar lugar;
    // The settings group that keeps the window's size and position (null: none), and its size
    // while the group holds none.
    const char *grupoTamanho;
    QSize tamanho;
    // The window's class, and the function that makes it with the main window as parent, once,
    // as the main window is made; both null where the entry makes a window afresh at each
    // opening.
    const QMetaObject *classe;
    QWidget *(*criar)(QWidget *principal, cliConf *conf);
    void (*abrir)(const Abertura &abertura);
    // Empties and closes the window when a session ends; null where it stays as it is.
    void (*encerrar)(QWidget *janela);
    // The window's requests to the main connection and the dispatcher's answers that reach it,
    // wired as the main window is made (frmMain::ligarRespostas tells in what order).
    std::vector<Fio> ligacoes;
};

// Every row, in the order the windows are made and closed.
const std::vector<Cadastro> &tabela();

// Wires what the row of the window's class names, the wires whose ends are given.
void ligar(QWidget *janela, const Pontas &pontas);

// A sub-menu of "&Cadastro" that gathers the entries of one theme, made when the session has an
// entry for it: its place, its picture and its title in frmMain's translation context. The
// driving-time sub-menus are made apart, as they hold sub-menus of their own.
struct Submenu
{
    Lugar lugar;
    const char *icone;
    const char *titulo;
};

const std::vector<Submenu> &submenus();

} // namespace cadastros
