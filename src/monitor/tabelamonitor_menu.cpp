// Family: the grid's context menu, built per vehicle from the function menu.

#include "monitor/tabelamonitor.h"

#include "comum/sdebug.h"
#include "monitor/smenudefuncoes.h"
#include "sessao/cliconf.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>

namespace {

bool contemOcteto(std::initializer_list<uint8_t> valores, uint8_t valor)
{
    return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

// Looks in both serial bytes, so a code counts whichever of the two ports carries it: serial0 = 0
// with serial1 = 203 matches {203}.
bool naSerial(const dadosVeiculo &v, std::initializer_list<uint8_t> codigos)
{
    return contemOcteto(codigos, v.getSerial0()) || contemOcteto(codigos, v.getSerial1());
}

// Adds the entries in the order listed, each with 0 as its second argument, so the order of a list
// matters to its caller.
void adicionar(sMenuDeFuncoes &menu, std::initializer_list<uint8_t> tipos)
{
    for (const uint8_t tipo : tipos)
        menu.addComandoOutros(tipo, 0);
}

// The operation entry that fits the vehicle's state: end it when running, else start one.
bool adicionarOperacao(sMenuDeFuncoes &menu, const dadosVeiculo &v)
{
    const bool emOperacao = v.getOperacao() != 0;
    menu.addComandoOutros(emOperacao ? 12 : 11, 0);
    return emOperacao;
}

// Indexes run from 1, not 0. Entries 28 and 29 go in between the actuators and the sensors, so the
// three steps can't be merged or swapped without reordering the menu.
void adicionarAtuadores(sMenuDeFuncoes &menu, const dadosVeiculo &v)
{
    for (int i = 1; i <= dadosVeiculo::NUM_ATUADORES; ++i)
        menu.addComandoAtuador(v.getAtuador(i));
    adicionar(menu, {28, 29});
    for (int i = 1; i <= dadosVeiculo::NUM_SENSORES; ++i)
        menu.addComandoAtuador(v.getSensor(i));
}

// Models that colocarCaminhoCompleto gives the safe mode submenus and a set of further entries.
// Being at namespace scope, the list keeps its values alive for the whole run.
const std::initializer_list<uint8_t> MODELOS_COMPLETOS = {1, 8, 13, 15, 18, 22};

} // namespace

// The deleter of menuFuncoes. It is defined here because the full definition of sMenuDeFuncoes is
// included, so the delete runs the real destructor.
void tabelaMonitor::ApagarMenuFuncoes::operator()(sMenuDeFuncoes *menu) const
{
    delete menu;
}

// Stores the vehicle before the base class handles the press, so contextMenuEvent can still name
// it if the rows move in between.
void tabelaMonitor::mousePressEvent(QMouseEvent *evento)
{
    veiculoPressionado = veiculoDaLinha(indexAt(evento->pos()).row());
    QTableView::mousePressEvent(evento);
}

void tabelaMonitor::contextMenuEvent(QContextMenuEvent *evento)
{
    // Rows keep moving while the menu is open: a report goes to the vehicle read here, the one
    // the right button was pressed on; pressed where no row is (below the last one), the
    // current row's.
    const bool sobreLinhas
        = evento->reason() == QContextMenuEvent::Mouse
          && viewport()->rect().contains(viewport()->mapFromGlobal(evento->globalPos()));
    // The stored press counts only when the mouse opened the menu over the viewport. A menu opened
    // from the keyboard would otherwise take the vehicle of some earlier click.
    const uint32_t pressionado = sobreLinhas ? veiculoPressionado : 0;
    const uint32_t veioid = pressionado != 0 ? pressionado : veiculoDaLinha(currentRow());
    if (veioid == 0) {
        evento->ignore();
        return;
    }
    sMenuDeFuncoes *menu = montarMenuFuncoes(veioid);
    QAction *escolhida = menu->exec(evento->globalPos());
    // exec() gives null when the menu closes without a choice. Only an action whose data is a
    // positive number opens a report, and that number is the one logged.
    if (escolhida && escolhida->data().toInt() > 0) {
        VELTO_LOG(SDebug::Metodos, "relatorio %d do veiculo %u\n", escolhida->data().toInt(),
                  veioid);
        montarJanRelatorio(escolhida, veioid);
    }
    evento->accept();
}

// Builds the menu from a copy of the vehicle's data, or from a default vehicle when there is no
// conf. The pointer returned belongs to menuFuncoes and stays valid only until the next call, so
// callers must not delete it.
sMenuDeFuncoes *tabelaMonitor::montarMenuFuncoes(uint32_t veioid)
{
    const dadosVeiculo v = conf ? conf->getVeiculo(veioid) : dadosVeiculo();
    const uint8_t m = v.getEquipModelo();
    const uint8_t c = v.getEquipClasse();
    const bool bloqueio = v.getPortaBloqueio() == 1 || v.getMpba() == 1;
    // True when the vehicle has blocking or at least one nonzero actuator slot; removerMenuAtuacao
    // receives it after the entries are in place.
    bool temSaidas = bloqueio;
    for (int i = 1; i <= dadosVeiculo::NUM_ATUADORES; ++i)
        temSaidas = temSaidas || v.getAtuador(i) != 0;

    // The previous menu goes before the new one is built.
    menuFuncoes.reset();
    menuFuncoes.reset(new sMenuDeFuncoes(v.getPlaca(), this, conf, m, c, veioid));
    sMenuDeFuncoes &menu = *menuFuncoes;

    // Model 24 takes this fixed list alone: no entry 9 and neither of the two paths.
    if (m == 24) {
        adicionar(menu, {17, 54, 48, 61, 32, 33});
    } else {
        menu.addComandoOutros(9, 0);
        if (sMenuDeFuncoes::perfil(m, c) == sMenuDeFuncoes::Perfil::Completo)
            colocarCaminhoCompleto(menu, v, bloqueio);
        else
            colocarCaminhoReduzido(menu, v, bloqueio);
    }
    menu.removerMenuAtuacao(temSaidas);
    return &menu;
}

// Entries go in by model, class, serial bytes and state, and the order of the calls is the order
// of insertion. Model 10, class 0, idle, with no blocking, satellite or matching serial code, gets
// 11, the actuators and sensors around 28 and 29, then 32, 33, 17, 53, 62, 48, 54, 27, 59 and 61.
void tabelaMonitor::colocarCaminhoCompleto(sMenuDeFuncoes &menu, const dadosVeiculo &v,
                                           bool bloqueio)
{
    const uint8_t m = v.getEquipModelo();
    const uint8_t c = v.getEquipClasse();
    const bool modeloCompleto = contemOcteto(MODELOS_COMPLETOS, m);
    const bool satelital = v.getSatelital() != 0;

    // Class 34 doesn't get entry 1 even with blocking. The second argument carries the Mpba value
    // here, while the reduced path passes 0.
    if (c != 34 && bloqueio)
        menu.addComandoOutros(1, v.getMpba());
    const bool emOperacao = adicionarOperacao(menu, v);
    adicionarAtuadores(menu, v);
    if (modeloCompleto) {
        if (m == 1)
            adicionar(menu, {46});
        if (!sMenuDeFuncoes::classeLeve(c))
            adicionar(menu, {55});
        colocarModoSeguro(menu, v);
    }
    if (naSerial(v, {235, 236, 239, 238, 203}))
        adicionar(menu, {5});
    if (naSerial(v, {224}))
        adicionar(menu, {47});
    if (naSerial(v, {202}))
        adicionar(menu, {64});
    // Model 0 gets entry 6 without 42, and model 10 gets neither.
    if (m != 10) {
        adicionar(menu, {6});
        if (m != 0)
            adicionar(menu, {42});
    }
    adicionar(menu, {32, 33});
    if (c != 116 && c != 117 && m != 10)
        adicionar(menu, {34, 35, 36, 37});
    if (naSerial(v, {235, 238}))
        adicionar(menu, {15});
    if (satelital && naSerial(v, {235}))
        adicionar(menu, {38});
    if (naSerial(v, {203}))
        adicionar(menu, {63});
    if (c != 130)
        adicionar(menu, {17});
    // Models 15 and 18 stop at 51 and 52; the other complete models outside the light classes,
    // such as 8, also get 49 and 50.
    if (modeloCompleto && !sMenuDeFuncoes::classeLeve(c)) {
        adicionar(menu, {51, 52});
        if (m != 15 && m != 18)
            adicionar(menu, {49, 50});
    }
    if (contemOcteto({0, 6, 12, 14}, m))
        adicionar(menu, {20, 21});
    if (contemOcteto({1, 8, 13, 22}, m))
        adicionar(menu, {45});
    adicionar(menu, {53});
    if (m == 10)
        adicionar(menu, {62});
    adicionar(menu, {48, 54, 27});
    if (satelital && c != 130)
        adicionar(menu, {31});
    if (modeloCompleto) {
        if (m != 15 && m != 18)
            adicionar(menu, {39});
        adicionar(menu, {56});
        if (m == 1) {
            // The submenu is created and registered before its entries 40 and 41 are added.
            menu.setMenuImagens(menu.addMenu(tr("Imagens")));
            adicionar(menu, {40, 41});
        }
        if (!sMenuDeFuncoes::classeLeve(c))
            adicionar(menu, {57, 58});
    }
    if (emOperacao && m != 10)
        adicionar(menu, {60});
    adicionar(menu, {59, 61});
}

void tabelaMonitor::colocarCaminhoReduzido(sMenuDeFuncoes &menu, const dadosVeiculo &v,
                                           bool bloqueio)
{
    const uint8_t m = v.getEquipModelo();
    const uint8_t c = v.getEquipClasse();

    // This case returns early because its list already holds 32 to 37, 59 and 61, which the common
    // tail would add a second time. Model 19 with class 180 enters here, but model 6 with class
    // 180 doesn't.
    if ((contemOcteto({6, 14}, m) && contemOcteto({177, 179}, c))
        || (contemOcteto({19, 23, 25}, m) && contemOcteto({177, 179, 180}, c))) {
        if (bloqueio)
            menu.addComandoOutros(1, 0);
        adicionar(menu, {27, 6, 17, 32, 33, 34, 35, 36, 37, 59, 61});
        return;
    }
    // The first match wins: class 103 on model 20 takes the second branch and so gets no entry 54.
    // A vehicle that fits none of them gets just the tail.
    if ((c == 41 || c == 47) && contemOcteto({3, 6, 12, 14}, m)) {
        if (bloqueio)
            menu.addComandoOutros(1, 0);
        adicionarOperacao(menu, v);
        adicionarAtuadores(menu, v);
        adicionar(menu, {27, 6, 17});
    } else if (c == 103 || c == 106 || c == 162) {
        adicionar(menu, {17, 27});
        adicionarOperacao(menu, v);
    } else if (m == 20 || m == 26) {
        adicionar(menu, {17, 27, 54});
        adicionarOperacao(menu, v);
    }
    adicionar(menu, {32, 33, 34, 35, 36, 37, 59, 61});
}

// Each submenu is registered before the commands meant for safe mode are added. Light classes get
// the actuators' submenu alone, and their sensors are left out.
void tabelaMonitor::colocarModoSeguro(sMenuDeFuncoes &menu, const dadosVeiculo &v)
{
    QMenu *comandos = menu.getMenuComandos();
    menu.setMenuModoSeguroAtuadores(comandos->addMenu(tr("Modo Seguro Atuadores")));
    if (!sMenuDeFuncoes::classeLeve(v.getEquipClasse())) {
        menu.setMenuModoSeguroSensores(comandos->addMenu(tr("Modo Seguro Sensores")));
        for (int i = 1; i <= dadosVeiculo::NUM_SENSORES; ++i)
            menu.addComandoModoSeguro(v.getSensor(i));
    }
    for (int i = 1; i <= dadosVeiculo::NUM_ATUADORES; ++i)
        menu.addComandoModoSeguro(v.getAtuador(i));
}
