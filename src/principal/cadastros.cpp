/*
 * Describes the program's register windows in one static table and turns the signal and slot pairs
 * of each row into Qt connections. A row carries the menu data, the functions that make, show and
 * close its window, and a list of wires (Fio); a wire keeps member pointers only, and ponta finds
 * the objects they belong to when the wire is made or undone. ligar looks a window's row up by its
 * meta-object and makes its wires, so the window must already exist, and the dispatcher and the
 * connection must be in Pontas by then. The table and the submenu list are built at their first
 * use and stay constant afterwards.
 */
#include "principal/cadastros.h"

#include "acoes/frmcadacaoembarcada.h"
#include "acoes/frmcadacaoembarcadadetalhekrv410.h"
#include "acoes/frmcadacaoembarcadakrv410.h"
#include "acoes/frmcadlayoutacaoembarcadakrv410.h"
#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "alertas/frmcadevento.h"
#include "alertas/frmcadeventobramolixlight.h"
#include "alertas/frmcadeventodlx.h"
#include "alertas/frmcadeventokorvancaminhoneiro.h"
#include "alertas/frmcadeventokrv410.h"
#include "alertas/frmcadeventomotos.h"
#include "alertas/frmcadeventoquirandela.h"
#include "alertas/frmcadgrupocomando.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadgrupoareasqzt.h"
#include "areas/frmcadsequenciapontos.h"
#include "areas/frmconfiggrupoareasqzt.h"
#include "areas/frmlayoutareasqzt.h"
#include "comum/nomesacoes.h"
#include "jornada/frmcadgrpmotorista.h"
#include "jornada/frmcadgrupoferiado.h"
#include "jornada/frmcadgrupotdparametros.h"
#include "jornada/frmcadjustificativatempodirecao.h"
#include "jornada/frmcadtipomacrokb70.h"
#include "jornada/frmregrasxmotgrupo.h"
#include "jornada/frmregrasxmotoristas.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/frmrotinasagendadas.h"
#include "motoristas/frmcadmotorista.h"
#include "motoristas/frmembarquemultiplosmotoristas.h"
#include "pontos/frmcadgrupo.h"
#include "pontos/frmcadrotaembarcada.h"
#include "pontos/frmconfiggrupoponto.h"
#include "pontos/frmlayoutponto.h"
#include "principal/frmmain.h"
#include "principal/frmsenha.h"
#include "protocolo/comandos.h"
#include "protocolo/tcpclient.h"
#include "rotograma/frmcadfrase.h"
#include "rotograma/frmrotogramafalado.h"
#include "sessao/cliconf.h"
#include "teclado/frmcadlayoutavl.h"
#include "teclado/frmcadlayoutmacro.h"
#include "teclado/frmcadlayoutmacrokb70.h"
#include "teclado/frmcadlayoutteclado.h"
#include "teclado/frmcadmacrokb70.h"
#include "teclado/frmcadsequenciamacrokb70.h"
#include "teclado/frmcadtecladopwx7.h"

#include <QMessageBox>
#include <QMetaMethod>
#include <QVector>

#include <type_traits>

// The registers table.

namespace cadastros {

namespace {

// The class a member function belongs to.
template <class Membro>
struct DonoDe;

// Takes the class out of a member pointer's type. For an inherited member that is the class
// declaring it, not the one written before the name, so a wire may resolve to a base class of the
// window. The primary template has no definition, so a pointer that does not fit this pattern,
// such as one to a const member function, stops the build instead of choosing a wrong object.
template <class Classe, class Retorno, class... Argumentos>
struct DonoDe<Retorno (Classe::*)(Argumentos...)>
{
    using Tipo = Classe;
};

// The object a member of Classe is called on: the dispatcher, the connection or the window.
template <class Classe>
Classe *ponta(QWidget *janela, const Pontas &pontas)
{
    // The choice is made while compiling, since Classe is known for each wire. An ordinary if
    // would have to compile all three returns for every class, and a comandos pointer does not
    // convert to a window's type. The match on comandos is exact: a class derived from it would
    // fall to one of the later branches.
    if constexpr (std::is_same_v<Classe, comandos>) {
        // Handed on as it is, null included. A wire with an end here is then left unmade by the
        // checks in Fio, not by this function.
        return pontas.despachante;
    } else if constexpr (std::is_base_of_v<QAbstractSocket, Classe>) {
        // is_base_of holds for QAbstractSocket itself as well as for classes derived from it. The
        // wire from QAbstractSocket::errorOccurred in the frmRotogramaFalado row therefore reaches
        // the same connection object as the wires that name tcpClient members.
        return pontas.conexao;
    } else {
        // Every other class is taken to be the window's own. The cast is checked at run time and
        // gives null both for a null window and for a window of another class, whereas a static
        // cast would let a row's wire call a member on the wrong object.
        auto *propria = qobject_cast<Classe *>(janela);
        // A null window passes, since it has no class to disagree with; only a real window of the
        // wrong class stops here. Qt removes this check from builds with QT_NO_DEBUG, and there
        // the same mistake shows only as a null return and a wire that is not made.
        Q_ASSERT_X(propria || !janela, "cadastros::ponta", "a wire names another window's member");
        // May be null, so both lambdas of the Fio constructor and the one of recusa test it before
        // use.
        return propria;
    }
}

// "Class::name" of a signal; the class alone for a slot, which the meta-object does not find
// by its address.
template <class Membro>
QString nomeDe(Membro membro)
{
    // Qt looks the address up among the signals of the class only, so the same call both finds the
    // name and tells a signal from a slot: a slot gives an invalid method rather than an error.
    const QMetaMethod metodo = QMetaMethod::fromSignal(membro);
    // The name comes from the member pointer's type here, so it is the class that declares the
    // slot. A wire from frmCadGrupo::getGrupo to a slot of tcpClient reads "frmCadGrupo::getGrupo
    // -> tcpClient", and two wires from one signal to different slots of one class have the same
    // description.
    if (!metodo.isValid())
        return QLatin1String(DonoDe<Membro>::Tipo::staticMetaObject.className());
    // enclosingMetaObject is the class that declares the signal. A signal inherited from a base
    // class is described under the base's name, even when the table writes the derived one.
    return QLatin1String(metodo.enclosingMetaObject()->className()) + QLatin1String("::")
           + QLatin1String(metodo.name());
}

// QObject::receivers is protected: reached through its member pointer.
struct Receptores : QObject
{
    using QObject::receivers;
};

// How many connections the signal has.
int receptores(const QObject *emissor, const QMetaMethod &sinal)
{
    // QObject::receivers expects the text the SIGNAL macro makes, which is the signature with a
    // code digit before it. For destroyed(QObject*) the string is "2destroyed(QObject*)"; the bare
    // signature would not be recognised as a signal. The array is held in a local so that its data
    // lives through the call on the next line.
    const QByteArray assinatura = QByteArray::number(QSIGNAL_CODE) + sinal.methodSignature();
    // The using-declaration changes the access but not the member's type, which stays a pointer to
    // a member of QObject. It can thus be applied to any emitter, with no cast to Receptores and
    // no Receptores object ever made. Repeated connections to the same slot count once each.
    return (emissor->*(&Receptores::receivers))(assinatura.constData());
}

// Undoes the connections desfazer names; how many there were.
template <class Desfazer>
int desfeitas(const QObject *emissor, const QMetaMethod &sinal, Desfazer desfazer)
{
    // disconnect tells only whether something was removed, not how many, so the number is taken as
    // a difference of two counts. The signal's connections to all its receivers are in both counts
    // and cancel out: with five before and three after, the answer is 2.
    const int antes = receptores(emissor, sinal);
    // Has to stand between the two counts and touch nothing else on this signal. A connection made
    // to the same signal inside the callback would hide one that was removed.
    desfazer();
    // Zero when the callback found nothing to remove, which is a normal result and not an error.
    return antes - receptores(emissor, sinal);
}

} // namespace

// Turns a pair of member pointers of any signature into two callables of one common shape, so that
// wires of different types fit in one list. The types are checked by Qt's connect when the table
// is compiled: a slot whose arguments do not fit the signal stops the build. The template's body
// is in this source file, so new wires of this kind have to be built here, as the table does.
// Nothing is connected by constructing a wire.
template <class Sinal, class Slot>
Fio::Fio(Sinal sinal, Slot slot)
    : m_ligar([sinal, slot](QWidget *janela, const Pontas &pontas) {
        // The ends are looked up at each call and never kept in the wire. One row can therefore
        // serve a window made again later, or another connection object, as long as the caller
        // passes the current ones.
        auto *emissor = ponta<typename DonoDe<Sinal>::Tipo>(janela, pontas);
        // Either side may be the window: a request goes from the window to the connection and an
        // answer from the dispatcher to the window. The same lookup serves both directions because
        // it goes by the class alone.
        auto *receptor = ponta<typename DonoDe<Slot>::Tipo>(janela, pontas);
        // The tests come first because connect is reached only with two real objects; false means
        // either a missing end or a connection Qt did not make. Qt's default connection type is
        // used, which does not look for an existing one: making the wire twice without undoing it
        // runs the slot twice for each emission.
        return emissor && receptor && QObject::connect(emissor, sinal, receptor, slot);
    })
    , m_desligar([sinal, slot](QWidget *janela, const Pontas &pontas) {
        // The same lookup as when connecting, so it must be given the same window and the same
        // Pontas objects. With another connection object in between, the wire of the earlier one
        // is not found and stays.
        auto *emissor = ponta<typename DonoDe<Sinal>::Tipo>(janela, pontas);
        // The receiver narrows the removal to this window or object. Other windows listening to
        // the same dispatcher signal, as several do for getAreasQztOk, keep their connections.
        auto *receptor = ponta<typename DonoDe<Slot>::Tipo>(janela, pontas);
        // With an end missing there is no pair to look for, and null must not reach disconnect: Qt
        // takes a null receiver as any receiver, which would cut off the other listeners too.
        if (!emissor || !receptor)
            return 0;
        // Qt removes every connection between this pair of members at once, so a wire that was
        // made twice gives 2 here and one that was never made gives 0. The signal is turned into a
        // QMetaMethod because receptores needs its signature as text.
        return desfeitas(emissor, QMetaMethod::fromSignal(sinal),
                         [&] { QObject::disconnect(emissor, sinal, receptor, slot); });
    })
    , m_descricao(nomeDe(sinal) + QLatin1String(" -> ") + nomeDe(slot))
{}

// Makes a wire that calls acao when the dispatcher reports a refusal of one of the given commands.
// Windows share the one comandoRecusado signal, so an ordinary wire would tell a window about
// refusals of other windows' requests as well. The action takes no arguments: whichever code
// matched, the same member runs. With an empty list of codes the wire can be made but never calls
// the action.
template <class Janela>
Fio Fio::recusa(void (Janela::*acao)(), std::initializer_list<uint16_t> codigos)
{
    // Starts from an empty wire and fills in its three parts, as the connected end here is a
    // lambda and not a member that the two-pointer constructor could take.
    Fio fio;
    // The codes are copied into a QVector because an initializer_list only refers to an array that
    // is gone once the expression that made the wire ends, while this lambda lives as long as the
    // table. The copy is made once, when the wire is built.
    fio.m_ligar
        = [acao, proprios = QVector<uint16_t>(codigos)](QWidget *janela, const Pontas &pontas) {
              // Janela is deduced from the action's type, so the window passed in has to be of the
              // class that declares the action or of one derived from it.
              auto *propria = ponta<Janela>(janela, pontas);
              // The dispatcher is tested here directly because this wire takes it from Pontas
              // without going through ponta. Without it there is no sender, and the wire reports
              // that it was not made.
              if (!propria || !pontas.despachante)
                  return false;
              // The window is given as the context object, so Qt drops the connection when the
              // window is destroyed and the raw pointer in the lambda is not used after that. The
              // conversion to bool is needed because a lambda without a stated return type must
              // return one type throughout, and the early exit above returns false.
              return bool(QObject::connect(
                  pontas.despachante, &comandos::comandoRecusado, propria,
                  [propria, acao, proprios](uint16_t comando, uint16_t, const QString &) {
                      // The refused command is compared with the wire's own list; the signal's two
                      // other arguments play no part. For frmCadRotaEmbarcada the list holds
                      // EmbarcarRota and DesembarcarRota, so a refused request for the list of
                      // routes passes by and the wait goes on.
                      if (proprios.contains(comando))
                          (propria->*acao)();
                  }));
          };
    // Needs neither the action nor the codes, hence the empty capture: the connection is found by
    // its sender, its signal and the window alone.
    fio.m_desligar = [](QWidget *janela, const Pontas &pontas) {
        // A null window must be stopped here, since disconnect would read it as any receiver and
        // remove the refusal wires of every window.
        if (!janela || !pontas.despachante)
            return 0;
        // Counted on the dispatcher's side, where the connection was made. The other windows'
        // refusal connections are in both counts and leave the difference alone.
        return desfeitas(pontas.despachante, QMetaMethod::fromSignal(&comandos::comandoRecusado),
                         [&] {
                             // A connected lambda has no member pointer to name it by, so the null
                             // slot asks for all connections from this signal to this window. A
                             // plain comandoRecusado wire of the same window would go with it, and
                             // of two refusal wires the first to be undone would take both and the
                             // second report 0. The rows that use recusa have one such wire each
                             // and no plain one.
                             QObject::disconnect(pontas.despachante, &comandos::comandoRecusado,
                                                 janela, nullptr);
                         });
    };
    // Written by hand because nomeDe has no member to describe for a lambda. The codes are not
    // part of the text: for an action declared in frmCadRotaEmbarcada it reads
    // "comandos::comandoRecusado -> frmCadRotaEmbarcada (its own requests)".
    fio.m_descricao = QLatin1String("comandos::comandoRecusado -> ")
                      + QLatin1String(Janela::staticMetaObject.className())
                      + QLatin1String(" (its own requests)");
    // Returned by value into the braces of a row's wire list, where it stands beside the wires
    // built from pairs and is made and undone through the same two calls.
    return fio;
}

// Makes the connection for this window and tells whether it was made. The wire is const and
// remembers nothing, neither the window nor the fact of having been connected, so it is up to the
// caller to make it once per window.
bool Fio::ligar(QWidget *janela, const Pontas &pontas) const
{
    return m_ligar(janela, pontas);
}

// Undoes the connection and gives the number removed: 1 for a wire made once, 0 for one that was
// not there or has an end missing. That makes it usable as a check that a wire existed, at the
// price of removing it.
int Fio::desligar(QWidget *janela, const Pontas &pontas) const
{
    return m_desligar(janela, pontas);
}

namespace {

// Gives each window class a maker of the same signature, so a row can store its address next to
// the class. It fits a class whose constructor takes the main window and the configuration, in
// that order; one that needs more has its own function, as the action list below does. The result
// goes back as a plain QWidget, and the later functions of the row cast it to its class again.
template <class Janela>
QWidget *feita(QWidget *principal, cliConf *conf)
{
    // Nothing here keeps or deletes the window: its life depends on what the constructor does with
    // the main window and on the caller that receives the pointer.
    return new Janela(principal, conf);
}

// The action list opens the one detail editor the main window made before it.
QWidget *feitaAcoesQzt(QWidget *principal, cliConf *conf)
{
    // The editor is looked up by type and among the direct children only, so it has to hang from
    // the main window itself and not from a widget inside it. The lookup happens once, when the
    // list is made. Without such a child findChild gives null, and that is what the constructor
    // receives; making the editor afterwards would not change the pointer already passed.
    return new frmCadAcaoEmbarcadaKRV410(principal, conf,
                                         principal->findChild<frmCadAcaoEmbarcadaDetalheKRV410 *>(
                                             QString(), Qt::FindDirectChildrenOnly));
}

// Shown through the window's own type: several declare a show() of their own that QWidget's
// would bypass.
template <class Janela>
void mostrada(const Abertura &a)
{
    // The cast is not checked, so the window in the Abertura has to be the one made by the same
    // row. The rows keep this by naming one class in the meta-object, the maker and the function
    // that shows it. show() is not virtual in QWidget, which is why the call depends on the
    // pointer's type.
    static_cast<Janela *>(a.janela)->show();
}

// For windows that are opened by their own exibir() instead of show(): frmRotogramaFalado,
// FrmCadAreaOnline, frmCadRotaEmbarcada and frmRegrasXMotGrupo. A row that used mostrada for one
// of them would compile just as well, because they all have a show(), but would leave out whatever
// exibir() does.
template <class Janela>
void exibida(const Abertura &a)
{
    // QWidget has no exibir(), so the class must be restored before the call. As in mostrada, the
    // pointer is trusted to come from the same row, and a null window must not get this far.
    static_cast<Janela *>(a.janela)->exibir();
}

// The window tests the operator's right; it is shown only when the right is granted.
void frasesComPermissao(const Abertura &a)
{
    // The window already exists at this point, whether or not the operator may use it: the right
    // is tested at each opening and not when the window is made.
    auto *frases = static_cast<frmCadFrase *>(a.janela);
    // The result has to be tested before show(). When it is false nothing is shown and this
    // function gives no message of its own.
    if (frases->mostra_janela())
        frases->show();
}

// Opens through mostra_janela() alone. Unlike frasesComPermissao, it does not look at a result and
// calls no show() afterwards, so the two functions are not interchangeable although the member has
// the same name in both classes.
void justificativas(const Abertura &a)
{
    static_cast<FrmCadJustificativaTempoDirecao *>(a.janela)->mostra_janela();
}

// A managing company's login has no driving-time rules of its own.
void regrasSemGerenciadora(const Abertura &a)
{
    // Tested at the moment of opening. The row of this register has the condition Sempre, where
    // its neighbours frmRegrasXMotGrupo and frmRegrasxMotoristas have SemGerenciadora; the refusal
    // for such a login is therefore made here and not left to the row's condition.
    if (a.conf->isLoginGerenciadora()) {
        // Both texts are translated in frmMain's context, the one the table's texts are marked
        // with, so their translations are found there. The box is modal: the function goes on only
        // after the operator has closed it.
        QMessageBox::critical(a.principal, frmMain::tr("Atenção!"),
                              frmMain::tr("Função indisponível para Gerenciadoras"));
        // Leaves before the window is touched, so a register refused here stays exactly as it was.
        return;
    }
    // Shown through its own class for the same reason as in mostrada; that template cannot be used
    // in the row because the login has to be tested first.
    static_cast<frmCadGrupoTDParametros *>(a.janela)->show();
}

// The row for this action has no class and no maker, so the Abertura's window is not used here;
// the main window does the whole opening. For the same reason there are no wires in the row and
// ligar cannot find one for the window that opens.
void vinculoMotoristas(const Abertura &a)
{
    a.principal->abrirJanelaAssociarMotoristas();
}

// Works like vinculoMotoristas: only the main window of the Abertura is read, and the row's empty
// class, maker and closing function match that. Code that walks the table has to test those fields
// for null before using them.
void manutencaoPonto(const Abertura &a)
{
    a.principal->abrirManutecaoPonto();
}

// The closing function for windows that must not keep what was filled in. close() by itself only
// hides a widget unless it is set to be deleted on closing, so lists and fields would still be
// there at the next opening. The class needs a limpar() that can be called with no arguments; a
// row naming one without it does not compile.
template <class Janela>
void limpaEFecha(QWidget *janela)
{
    // limpar() is not a member of QWidget, so the class has to be restored. The cast is unchecked
    // and relies on the row naming the same class in its maker and here.
    auto *propria = static_cast<Janela *>(janela);
    // Comes before close() so that the window is still certain to exist: a widget with the
    // delete-on-close attribute must not be used freely after it has been closed.
    propria->limpar();
    // Called through the window's own type, so a close() declared by the class itself is the one
    // that runs. QWidget sends a close event first, which the window may turn down; the clearing
    // has been done by then in any case.
    propria->close();
}

// For windows that are closed with their contents left alone. It needs no class, so one function
// serves all such rows. This differs from a null closing function in the row, which marks a
// register that is left open as well.
void fecha(QWidget *janela)
{
    // The call goes through QWidget, whose close() is not virtual. The window's closeEvent still
    // runs, since that one is, but a close() redeclared in the class would be passed over.
    janela->close();
}

// Does what limpaEFecha does, except that this window's limpar is given an argument, which the
// template's bare call has no way to pass. Its row therefore names this function directly.
void fechaTecladoPwx7(QWidget *janela)
{
    auto *teclado = static_cast<frmCadTecladoPWX7 *>(janela);
    // The argument is stated here and belongs to the closing only; a change of what the window
    // does when its session ends has to be made here and not in limpaEFecha.
    teclado->limpar(true);
    // Last, so that the window is not touched once it has been asked to close.
    teclado->close();
}

// This window is closed together with the ones it manages itself, which a close() of its own would
// not be sure to reach. No limpar() is called, so what the window holds is its own affair.
void fechaAreaOnline(QWidget *janela)
{
    auto *areas = static_cast<FrmCadAreaOnline *>(janela);
    // Has to run while the window is still there and open: it is a member of the window, and after
    // close() there would be no certainty of having an object to ask.
    areas->fecharJanelas();
    // Closes the register itself; fecharJanelas() is a separate step and this function does not
    // count on it to have done so.
    areas->close();
}

// "Any of the five" device classes of the driving-time registers.
constexpr unsigned QZT_OU_CARGA = Qzt | PnqCarga;

} // namespace

// The rows, built at the first call and shared by all callers through the reference; later calls
// cost nothing, and the language makes the first one run once even with several threads. A null
// shortcut or tip means there is none, and a null closing function leaves the window as it is. The
// texts are only marked for translation, so whoever shows them has to translate them in frmMain's
// context. A class may have one row only, as ligar stops at the first. Qt calls the slots of a
// signal in the order they were connected, which follows the wires' order.
const std::vector<Cadastro> &tabela()
{
    // clang-format off
    static const std::vector<Cadastro> linhas = {
        {NomeAcao::EmbarqueMotoristas, "embarque_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "&Embarque de Motoristas"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+3"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para embarque de motoristas"),
         QZT_OU_CARGA, Sempre, Lugar::Motoristas, nullptr, TAMANHO_PEQUENO,
         &frmEmbarqueMultiplosMotoristas::staticMetaObject, feita<frmEmbarqueMultiplosMotoristas>, mostrada<frmEmbarqueMultiplosMotoristas>,
         limpaEFecha<frmEmbarqueMultiplosMotoristas>,
         {{&frmEmbarqueMultiplosMotoristas::getMotoristas, &tcpClient::getMotoristas},
          {&frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcados, &tcpClient::getMotoristasEmbarcados},
          {&frmEmbarqueMultiplosMotoristas::associarMotoristasVeiculo, &tcpClient::associarMotoristasVeiculo},
          {&frmEmbarqueMultiplosMotoristas::desassociarMotoristasVeiculo, &tcpClient::desassociarMotoristasVeiculo},
          {&comandos::getMotoristasOk, &frmEmbarqueMultiplosMotoristas::getMotoristasOk},
          {&comandos::getMotoristasEmbarcadosOk, &frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk},
          {&comandos::comandoAceitoEmbarqueMotoristaMultiplo, &frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo}}},
        {NomeAcao::AlertasQuirandela, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas &Quirandela"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Quirandela"),
         Quirandela, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoQuirandela::staticMetaObject, feita<frmCadEventoQuirandela>, mostrada<frmCadEventoQuirandela>,
         limpaEFecha<frmCadEventoQuirandela>,
         {{&frmCadEventoQuirandela::inserirEventoQuirandela, &tcpClient::inserirEventoQuirandela},
          {&frmCadEventoQuirandela::atualizarEventoQuirandela, &tcpClient::atualizarEventoQuirandela},
          {&frmCadEventoQuirandela::associarEventoVeiculosQuirandela, &tcpClient::associarEventoVeiculosQuirandela},
          {&frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandela, &tcpClient::getAssociacaoEventoVeiculoQuirandela},
          {&frmCadEventoQuirandela::getEventosEntidadeQuirandela, &tcpClient::getEventosEntidadeQuirandela},
          {&frmCadEventoQuirandela::excluirEventoQuirandela, &tcpClient::excluirEvento},
          {&comandos::getAssociacaoEventoVeiculoQuirandelaOk, &frmCadEventoQuirandela::getAssociacaoEventoVeiculoQuirandelaOk}}},
        {NomeAcao::LayoutMacroPwx7, "cadastro_layout_kb70.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout Macro P&WX7"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de Layout Teclado PWX1"),
         TecladoPwx7, Sempre, Lugar::Teclados, nullptr, TAMANHO_PEQUENO,
         &frmCadTecladoPWX7::staticMetaObject, feita<frmCadTecladoPWX7>, mostrada<frmCadTecladoPWX7>, fechaTecladoPwx7,
         {{&frmCadTecladoPWX7::getLayoutPWX7, &tcpClient::getLayoutPWX7},
          {&frmCadTecladoPWX7::atualizarTecladoPWX7, &tcpClient::atualizarTecladoPWX7},
          {&frmCadTecladoPWX7::getDetalhesLayoutPWX7, &tcpClient::getDetalhesLayoutPWX7},
          {&frmCadTecladoPWX7::excluirLayoutTecladoPWX7, &tcpClient::excluirLayoutTecladoPWX7},
          {&frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7, &tcpClient::buscarVeiculosEmbarcadosPWX7},
          {&frmCadTecladoPWX7::embarcarTecladoPWX7, &tcpClient::embarcarTecladoPWX7},
          {&frmCadTecladoPWX7::desembarcarLayoutPWX7, &tcpClient::desembarcarLayoutPWX7},
          {&comandos::excluirLayoutPWX7Ok, &frmCadTecladoPWX7::excluirLayoutPWX7Ok},
          {&comandos::atualizarTecladoPWX7Ok, &frmCadTecladoPWX7::atualizarTecladoPWX7Ok},
          {&comandos::getLayoutPWX7Ok, &frmCadTecladoPWX7::getLayoutPWX7Ok},
          {&comandos::buscarVeiculosEmbarcadosPWX7Ok, &frmCadTecladoPWX7::buscarVeiculosEmbarcadosPWX7Ok},
          {QOverload<uint16_t, QStringList, QStringList, QStringList>::of(&comandos::getDetalhesLayoutPWX7Ok), &frmCadTecladoPWX7::getDetalhesLayoutPWX7Ok},
          {&comandos::comandoRecusado, &frmCadTecladoPWX7::comandoRecusado}}},
        {NomeAcao::AlertasMotos, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "A&lertas Motos"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Motos"),
         Motos, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoMotos::staticMetaObject, feita<frmCadEventoMotos>, mostrada<frmCadEventoMotos>, limpaEFecha<frmCadEventoMotos>,
         {{&frmCadEventoMotos::inserirEventoMotos, &tcpClient::inserirEventoMotos},
          {&frmCadEventoMotos::atualizarEventoMotos, &tcpClient::atualizarEventoMotos},
          {&frmCadEventoMotos::associarEventoVeiculosMotos, &tcpClient::associarEventoVeiculosMotos},
          {&frmCadEventoMotos::getAssociacaoEventoVeiculoMotos, &tcpClient::getAssociacaoEventoVeiculoMotos},
          {&frmCadEventoMotos::getEventosEntidadeMotos, &tcpClient::getEventosEntidadeMotos},
          {&frmCadEventoMotos::excluirEventoMotos, &tcpClient::excluirEvento},
          {&comandos::getAssociacaoEventoVeiculoMotosOk, &frmCadEventoMotos::getAssociacaoEventoVeiculoMotosOk}}},
        {NomeAcao::GrupoAreasQzt, "grupo_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "&Grupo de áreas QZT embarcadas"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+6"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de áreas QZT embarcadas"),
         Qzt, Sempre, Lugar::PontosEAreas, "janCadGrupoAreasQzt", TAMANHO_PEQUENO,
         &frmCadGrupoAreasQZT::staticMetaObject, feita<frmCadGrupoAreasQZT>, mostrada<frmCadGrupoAreasQZT>,
         limpaEFecha<frmCadGrupoAreasQZT>,
         {{&frmCadGrupoAreasQZT::getAreasQzt, &tcpClient::getAreasQzt},
          {&frmCadGrupoAreasQZT::getGrupoAreasQzt, &tcpClient::getGrupoAreasQzt},
          {&frmCadGrupoAreasQZT::inserirGrupoAreasQzt, &tcpClient::inserirGrupoAreasQzt},
          {&frmCadGrupoAreasQZT::getAreasQztGrupo, &tcpClient::getAreasQztGrupo},
          {&frmCadGrupoAreasQZT::excluirGrupoAreasQzt, &tcpClient::excluirGrupoAreasQzt},
          {&frmCadGrupoAreasQZT::embarcarGrupoAreasQzt, &tcpClient::embarcarGrupoAreasQzt},
          {&frmCadGrupoAreasQZT::desembarcarGrupoAreasQZT, &tcpClient::desembarcarGrupoAreasQZT},
          {&comandos::getGrupoAreasQztOk, &frmCadGrupoAreasQZT::getGrupoAreasQztOk},
          {&comandos::getAreasQztGrupoOk, &frmCadGrupoAreasQZT::getAreasQztGrupoOk},
          {&comandos::inserirGrupoAreasQztOk, &frmCadGrupoAreasQZT::inserirGrupoAreasQztOk}}},
        {NomeAcao::ConfigGrupoPontos, "config_grupo_pontos.png",
         QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de Pontos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+4"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de pontos"),
         Qzt, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmConfigGrupoPonto::staticMetaObject, feita<frmConfigGrupoPonto>, mostrada<frmConfigGrupoPonto>, fecha,
         {{&frmConfigGrupoPonto::getConfigGrupoPonto, &tcpClient::getConfigGrupoPonto},
          {&frmConfigGrupoPonto::insConfigGrupoPonto, &tcpClient::insConfigGrupoPonto},
          {&comandos::getConfigGrupoPontoOk, &frmConfigGrupoPonto::getConfigGrupoPontoOk}}},
        {NomeAcao::ConfigGrupoAreasQzt, "config_grupo_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "Con&figuração de Grupo de áreas QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+0"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de áreas QZT"),
         Qzt, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmConfigGrupoAreasQzt::staticMetaObject, feita<frmConfigGrupoAreasQzt>, mostrada<frmConfigGrupoAreasQzt>, fecha,
         {{&frmConfigGrupoAreasQzt::getConfigGrupoAreasQzt, &tcpClient::getConfigGrupoAreasQzt},
          {&frmConfigGrupoAreasQzt::insConfigGrupoAreasQzt, &tcpClient::insConfigGrupoAreasQzt},
          {&comandos::getConfigGrupoAreasQztOk, &frmConfigGrupoAreasQzt::getConfigGrupoAreasQztOk}}},
        {NomeAcao::LayoutPontos, "layout_pontos.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de &Pontos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+5"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para layout de pontos"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmLayoutPonto::staticMetaObject, feita<frmLayoutPonto>, mostrada<frmLayoutPonto>, limpaEFecha<frmLayoutPonto>,
         {{&frmLayoutPonto::getPontosReferencia, &tcpClient::getPontosReferencia},
          {&frmLayoutPonto::getGrupo, &tcpClient::getGrupo},
          {&frmLayoutPonto::getConfigGrupoPonto, &tcpClient::getConfigGrupoPonto},
          {&frmLayoutPonto::getPontosGrupo, &tcpClient::getPontosGrupo},
          {&frmLayoutPonto::getLayoutsGrupoPonto, &tcpClient::getLayoutsGrupoPonto},
          {&frmLayoutPonto::insLayoutGrupoPonto, &tcpClient::insLayoutGrupoPonto},
          {&frmLayoutPonto::getDetalheLayoutGrupoPonto, &tcpClient::getDetalheLayoutGrupoPonto},
          {&frmLayoutPonto::excluirLayoutGrupoPonto, &tcpClient::excluirLayoutGrupoPonto},
          {&frmLayoutPonto::embarcarLayoutGrupoPonto, &tcpClient::embarcarLayoutGrupoPonto},
          {&frmLayoutPonto::desembarcarLayoutGrupoPonto, &tcpClient::desembarcarLayoutGrupoPonto},
          {&comandos::getGrupoOk, &frmLayoutPonto::getGrupoOk},
          {&comandos::getConfigGrupoPontoOk, &frmLayoutPonto::getConfigGrupoPontoOk},
          {&comandos::getPontosGrupoOk, &frmLayoutPonto::getPontosGrupoOk},
          {&comandos::getLayoutsGrupoPontoOk, &frmLayoutPonto::getLayoutsGrupoPontoOk},
          {&comandos::getDetalheLayoutGrupoPontoOk, &frmLayoutPonto::getDetalheLayoutGrupoPontoOk}}},
        {NomeAcao::Motorista, "cadastro_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "&Motorista"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+7"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de motoristas"),
         QZT_OU_CARGA, Sempre, Lugar::Motoristas, "janCadMotorista", TAMANHO_PEQUENO,
         &frmCadMotorista::staticMetaObject, feita<frmCadMotorista>, mostrada<frmCadMotorista>, fecha,
         {{&frmCadMotorista::getFiliais, &tcpClient::getFiliais},
          {&frmCadMotorista::getMotoristas, &tcpClient::getMotoristas},
          {&frmCadMotorista::getGrupoMotoristas, &tcpClient::getGrupoMotoristas},
          {&frmCadMotorista::getListaMotoristas, &tcpClient::getListaMotoristas},
          {&frmCadMotorista::inserirAtualizarMotorista, &tcpClient::inserirAtualizarMotorista},
          {&frmCadMotorista::getDetalheMotorista, &tcpClient::getDetalheMotorista},
          {&frmCadMotorista::excluirCadastroMotorista, &tcpClient::excluirCadastroMotorista},
          {&frmCadMotorista::exibirSenhaMotorista, &tcpClient::exibirSenhaMotorista},
          {&comandos::getListaMotoristasOk, &frmCadMotorista::getListaMotoristasOk},
          {&comandos::inserirAtualizarMotoristaOk, &frmCadMotorista::inserirAtualizarMotoristaOk},
          {&comandos::getDetalheMotoristaOk, &frmCadMotorista::getDetalheMotoristaOk},
          {&comandos::comandoAceito, &frmCadMotorista::comandoAceito}}},
        {NomeAcao::LayoutAreasQzt, "layout_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "&Layout de Áreas QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para layout de áreas QZT"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmLayoutAreasQzt::staticMetaObject, feita<frmLayoutAreasQzt>, mostrada<frmLayoutAreasQzt>, limpaEFecha<frmLayoutAreasQzt>,
         {{&frmLayoutAreasQzt::getAreasQzt, &tcpClient::getAreasQzt},
          {&frmLayoutAreasQzt::getGrupoAreasQzt, &tcpClient::getGrupoAreasQzt},
          {&frmLayoutAreasQzt::getConfigGrupoAreasQzt, &tcpClient::getConfigGrupoAreasQzt},
          {&frmLayoutAreasQzt::getLayoutsGrupoAreasQzt, &tcpClient::getLayoutsGrupoAreasQzt},
          {&frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQzt, &tcpClient::getDetalheLayoutGrupoAreasQzt},
          {&frmLayoutAreasQzt::excluirLayoutGrupoAreasQzt, &tcpClient::excluirLayoutGrupoAreasQzt},
          {&frmLayoutAreasQzt::insLayoutGrupoAreasQzt, &tcpClient::insLayoutGrupoAreasQzt},
          {&frmLayoutAreasQzt::embarcarLayoutGrupoAreasQzt, &tcpClient::embarcarLayoutGrupoAreasQzt},
          {&frmLayoutAreasQzt::desembarcarLayoutGrupoAreasQzt, &tcpClient::desembarcarLayoutGrupoAreasQzt},
          {&frmLayoutAreasQzt::getAreasQztGrupo, &tcpClient::getAreasQztGrupo},
          {&comandos::getConfigGrupoAreasQztOk, &frmLayoutAreasQzt::getConfigGrupoAreasQztOk},
          {&comandos::getLayoutsGrupoAreasQztOk, &frmLayoutAreasQzt::getLayoutsGrupoAreasQztOk},
          {&comandos::getDetalheLayoutGrupoAreasQztOk, &frmLayoutAreasQzt::getDetalheLayoutGrupoAreasQztOk},
          {&comandos::getGrupoAreasQztOk, &frmLayoutAreasQzt::getGrupoAreasQztOk},
          {&comandos::getAreasQztGrupoOk, &frmLayoutAreasQzt::getAreasQztGrupoOk}}},
        {NomeAcao::AgendamentoMensal, "tempoDirecao_agendar.png",
         QT_TRANSLATE_NOOP("frmMain", "&Agendamento Mensal"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para gerenciar os agendamentos do relatorio do "
                                      "tempo de direção"),
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janRotinasAgendadas",
         TAMANHO_CONTEUDO, &frmRotinasAgendadas::staticMetaObject, feita<frmRotinasAgendadas>, mostrada<frmRotinasAgendadas>, fecha,
         {{&frmRotinasAgendadas::getGrupoMotoristas, &tcpClient::getGrupoMotoristas},
          {&frmRotinasAgendadas::getGruposFeriados, &tcpClient::getGruposFeriados},
          {&frmRotinasAgendadas::inserirAtualizaRotinaAgendada, &tcpClient::inserirAtualizaRotinaAgendada},
          {&comandos::inserirAtualizarRotinaAgendadaOK, &frmRotinasAgendadas::insereAtualizaRotinaAgendadaOK},
          {&frmRotinasAgendadas::getRotinasAgendadasTD, &tcpClient::getRotinasAgendadas},
          {&comandos::getRotinasAgendadasOK, &frmRotinasAgendadas::getRotinasAgendadasTDok}}},
        {NomeAcao::CadastroFeriados, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "Cadastro de &Feriados"), nullptr, nullptr,
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janCadGrupoFeriado",
         TAMANHO_CONTEUDO, &frmCadGrupoFeriado::staticMetaObject, feita<frmCadGrupoFeriado>, mostrada<frmCadGrupoFeriado>, fecha,
         {{&frmCadGrupoFeriado::getFeriados, &tcpClient::getFeriados},
          {&frmCadGrupoFeriado::getGruposFeriados, &tcpClient::getGruposFeriados},
          {&comandos::getFeriadosOk, &frmCadGrupoFeriado::getFeriadosOK},
          {&frmCadGrupoFeriado::insereAtualizaGrupoFeriado, &tcpClient::insereAtualizaGrupoFeriado},
          {&comandos::insereAtualizaGrupoFeriadoOK, &frmCadGrupoFeriado::insereAtualizaGrupoFeriadoOK}}},
        {NomeAcao::RelatoriosGerados, "tempoDirecao_relatorio.png",
         QT_TRANSLATE_NOOP("frmMain", "&Relatórios Gerados"), nullptr, nullptr,
         QZT_OU_CARGA, ForaDoModoConfiguracao, Lugar::JornadaRelatorios, "janRelatoriosTDgerados",
         QSize(897, 352), &frmRelatoriosTDgerados::staticMetaObject, feita<frmRelatoriosTDgerados>, mostrada<frmRelatoriosTDgerados>, fecha,
         {{&frmRelatoriosTDgerados::getRelatoriosTDgerados, &tcpClient::getRelatoriosTDgerados},
          {&frmRelatoriosTDgerados::logDtDownload, &tcpClient::logDtDownload},
          {&comandos::getRelatoriosTDgeradosOK, &frmRelatoriosTDgerados::getRelatoriosTDgeradosOK},
          {&frmRelatoriosTDgerados::getGrupoMotoristas, &tcpClient::getGrupoMotoristas}}},
        {NomeAcao::AcaoEmbarcada, "cadastro_acao_embarcada.png",
         QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+3"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de ações embarcadas"),
         Krv, Sempre, Lugar::AcoesEmbarcadas, "janCadAcaoEmbarcada", TAMANHO_PEQUENO,
         &frmCadAcaoEmbarcada::staticMetaObject, feita<frmCadAcaoEmbarcada>, mostrada<frmCadAcaoEmbarcada>,
         limpaEFecha<frmCadAcaoEmbarcada>,
         {{&frmCadAcaoEmbarcada::getAcaoEmbarcada, &tcpClient::getAcaoEmbarcada},
          {&frmCadAcaoEmbarcada::getDetalhesAcaoEmbarcada, &tcpClient::getDetalhesAcaoEmbarcada},
          {&frmCadAcaoEmbarcada::insAcaoEmbarcada, &tcpClient::insAcaoEmbarcada},
          {&frmCadAcaoEmbarcada::excluirAcaoEmbarcada, &tcpClient::excluirAcaoEmbarcada},
          {&frmCadAcaoEmbarcada::embarcarAcaoEmbarcada, &tcpClient::embarcarAcaoEmbarcada},
          {&frmCadAcaoEmbarcada::desembarcarAcaoEmbarcada, &tcpClient::desembarcarAcaoEmbarcada},
          {&comandos::getAcaoEmbarcadaOk, &frmCadAcaoEmbarcada::getAcaoEmbarcadaOk},
          {&comandos::getAcaoEmbarcadaDetalheOk, &frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk},
          {&comandos::insAcaoEmbarcadaOk, &frmCadAcaoEmbarcada::insAcaoEmbarcadaOk},
          {&comandos::excluirAcaoEmbarcadaOk, &frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk}}},
        {NomeAcao::Alertas, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "&Alertas"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas"),
         Krv, Sempre, Lugar::Alertas, "janCadEvento", TAMANHO_PEQUENO,
         &frmCadEvento::staticMetaObject, feita<frmCadEvento>, mostrada<frmCadEvento>, limpaEFecha<frmCadEvento>,
         {{&frmCadEvento::inserirEvento, &tcpClient::inserirEvento},
          {&frmCadEvento::excluirEvento, &tcpClient::excluirEvento},
          {&frmCadEvento::atualizarEvento, &tcpClient::atualizarEvento},
          {&frmCadEvento::associarEventoVeiculos, &tcpClient::associarEventoVeiculos},
          {&frmCadEvento::getMensagensKB60, &tcpClient::getMensagensKB60},
          {&frmCadEvento::getAreas, &tcpClient::getAreas},
          {&frmCadEvento::getPontosReferencia, &tcpClient::getPontosReferencia},
          {&frmCadEvento::getMensagensVLQR, &tcpClient::getMensagensVLQR},
          {&frmCadEvento::getAssociacaoEventoVeiculo, &tcpClient::getAssociacaoEventoVeiculo},
          {&frmCadEvento::getGrupoComando, &tcpClient::getGrupoComando},
          {&frmCadEvento::getAcaoEmbarcada, &tcpClient::getAcaoEmbarcada},
          {&frmCadEvento::getEventosEntidade, &tcpClient::getEventosEntidade},
          {&comandos::getAssociacaoEventoVeiculoOk, &frmCadEvento::getAssociacaoEventoVeiculoOk}}},
        {NomeAcao::AlertasQzt, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas Q&ZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas QZT"),
         QZT_OU_CARGA, Sempre, Lugar::Alertas, "janCadEventoKRV410", TAMANHO_PEQUENO,
         &frmCadEventoKRV410::staticMetaObject, feita<frmCadEventoKRV410>, mostrada<frmCadEventoKRV410>,
         limpaEFecha<frmCadEventoKRV410>,
         {{&frmCadEventoKRV410::inserirEventoKRV410, &tcpClient::inserirEventoKRV410},
          {&frmCadEventoKRV410::excluirEventoKRV410, &tcpClient::excluirEventoKRV410},
          {&frmCadEventoKRV410::atualizarEventoKRV410, &tcpClient::atualizarEventoKRV410},
          {&frmCadEventoKRV410::associarEventoVeiculosKRV410, &tcpClient::associarEventoVeiculosKRV410},
          {&frmCadEventoKRV410::getMensagensKB70, &tcpClient::getMensagensKB70},
          {&frmCadEventoKRV410::getEventosEntidadeKRV410, &tcpClient::getEventosEntidadeKRV410},
          {&frmCadEventoKRV410::getLayoutAcaoEmbarcadaKRV410, &tcpClient::getLayoutAcaoEmbarcadaKRV410},
          {&frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410, &tcpClient::getAssociacaoEventoVeiculoKRV410},
          {&frmCadEventoKRV410::getPontosReferenciaEmbarcadosQzt, &tcpClient::getPontosReferenciaEmbarcadosQzt},
          {&frmCadEventoKRV410::getAreasKRV410, &tcpClient::getAreas},
          {&frmCadEventoKRV410::getPontosReferenciaKRV410, &tcpClient::getPontosReferencia},
          {&frmCadEventoKRV410::getGrupoComandoKRV410, &tcpClient::getGrupoComando},
          {&comandos::getAssociacaoEventoVeiculoKRV410Ok, &frmCadEventoKRV410::getAssociacaoEventoVeiculoKRV410Ok},
          // A refused links request never brings the answer the wait dialog waits for.
          Fio::recusa(&frmCadEventoKRV410::fecharJanelaAguardeQZT, {Comando::GetAssociacaoEventoVeiculoKRV410})}},
        {NomeAcao::AlertasDlx, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas DLX/PNQ-&350"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas DLX/PNQ-350"),
         Dlx, Sempre, Lugar::Alertas, "janCadEventoDlx", TAMANHO_PEQUENO,
         &frmCadEventoDlx::staticMetaObject, feita<frmCadEventoDlx>, mostrada<frmCadEventoDlx>, limpaEFecha<frmCadEventoDlx>,
         {{&frmCadEventoDlx::inserirEventoDlx, &tcpClient::inserirEventoDlx},
          {&frmCadEventoDlx::atualizarEventoDlx, &tcpClient::atualizarEventoDlx},
          {&frmCadEventoDlx::associarEventoVeiculosDlx, &tcpClient::associarEventoVeiculosDlx},
          {&frmCadEventoDlx::getAssociacaoEventoVeiculoDlx, &tcpClient::getAssociacaoEventoVeiculoDlx},
          {&frmCadEventoDlx::getEventosEntidadeDlx, &tcpClient::getEventosEntidadeDlx},
          {&frmCadEventoDlx::excluirEventoDlx, &tcpClient::excluirEvento},
          {&comandos::getAssociacaoEventoVeiculoDlxOk, &frmCadEventoDlx::getAssociacaoEventoVeiculoDlxOk},
          // A refused links request never brings the answer the wait dialog waits for.
          Fio::recusa(&frmCadEventoDlx::fecharJanelaAguardeDLX, {Comando::GetAssociacaoEventoVeiculoDlx})}},
        {NomeAcao::GrupoPontosEmbarcados, "cadastro_grupo_pontos_embarcados.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupo de po&ntos embarcados"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+4"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de pontos embarcados"),
         Krv | Dlx, Sempre, Lugar::PontosEAreas, "janCadGrupo", TAMANHO_PEQUENO,
         &frmCadGrupo::staticMetaObject, feita<frmCadGrupo>, mostrada<frmCadGrupo>, limpaEFecha<frmCadGrupo>,
         {{&frmCadGrupo::getGrupo, &tcpClient::getGrupo},
          {&frmCadGrupo::getPontosReferencia, &tcpClient::getPontosReferencia},
          {&frmCadGrupo::getPontosGrupo, &tcpClient::getPontosGrupo},
          {&frmCadGrupo::excluirGrupo, &tcpClient::excluirGrupo},
          {&frmCadGrupo::manipularGrupoPontoAlvo, &tcpClient::manipularGrupoPontoAlvo},
          {&frmCadGrupo::embarcarGrupo, &tcpClient::embarcarGrupo},
          {&frmCadGrupo::desembarcarGrupo, &tcpClient::desembarcarGrupo},
          {&frmCadGrupo::embarcarGrupoPontosMulti, &tcpClient::embarcarGrupoPontosMulti},
          {&frmCadGrupo::desembarcarGrupoPontosMulti, &tcpClient::desembarcarGrupoPontosMulti},
          {&comandos::getPontosGrupoOk, &frmCadGrupo::getPontosGrupoOk},
          {&comandos::getGrupoOk, &frmCadGrupo::getGrupoOk},
          {&comandos::inserirGrupoOk, &frmCadGrupo::inserirGrupoOk},
          {&comandos::embarcarGrupoPontosMultiOk, &frmCadGrupo::embarcarGrupoPontosMultiOk},
          {&comandos::desembarcarGrupoPontosMultiOk, &frmCadGrupo::desembarcarGrupoPontosMultiOk}}},
        {NomeAcao::LayoutAvl, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "La&yout AVL"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+5"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout AVL"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutAvl", TAMANHO_PEQUENO,
         &frmCadLayoutAvl::staticMetaObject, feita<frmCadLayoutAvl>, mostrada<frmCadLayoutAvl>, limpaEFecha<frmCadLayoutAvl>,
         {{&frmCadLayoutAvl::insLayoutAvl, &tcpClient::insLayoutAvl},
          {&frmCadLayoutAvl::getLayoutAvl, &tcpClient::getLayoutAvl},
          {&frmCadLayoutAvl::getDetalheLayoutAvl, &tcpClient::getDetalheLayoutAvl},
          {&frmCadLayoutAvl::delLayoutAvl, &tcpClient::delLayoutAvl},
          {&frmCadLayoutAvl::embarcarLayoutAvl, &tcpClient::embarcarLayoutAvl},
          {&frmCadLayoutAvl::desembarcarLayoutAvl, &tcpClient::desembarcarLayoutAvl},
          {&comandos::insLayoutAvlOk, &frmCadLayoutAvl::insLayoutAvlOk},
          {&comandos::getLayoutAvlOk, &frmCadLayoutAvl::getLayoutAvlOk},
          {&comandos::getDetalheLayoutAvlOk, &frmCadLayoutAvl::getDetalheLayoutAvlOk}}},
        {NomeAcao::LayoutMacroVlqr, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout &Macro VLQR"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+7"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de macros VLQR"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutMacro", TAMANHO_PEQUENO,
         &frmCadLayoutMacro::staticMetaObject, feita<frmCadLayoutMacro>, mostrada<frmCadLayoutMacro>, limpaEFecha<frmCadLayoutMacro>,
         {{&frmCadLayoutMacro::insLayoutMacro, &tcpClient::insLayoutMacro},
          {&frmCadLayoutMacro::getLayoutMacro, &tcpClient::getLayoutMacro},
          {&frmCadLayoutMacro::getDetalhesLayoutMacro, &tcpClient::getDetalhesLayoutMacro},
          {&frmCadLayoutMacro::excluirLayoutMacro, &tcpClient::excluirLayoutMacro},
          {&frmCadLayoutMacro::embarcarLayoutMacro, &tcpClient::embarcarLayoutMacro},
          {&frmCadLayoutMacro::desembarcarLayoutMacro, &tcpClient::desembarcarLayoutMacro},
          {&comandos::insLayoutMacroOk, &frmCadLayoutMacro::insLayoutMacroOk},
          {&comandos::getLayoutMacroOk, &frmCadLayoutMacro::getLayoutMacroOk},
          {&comandos::getLayoutMacroDetalheOk, &frmCadLayoutMacro::getLayoutMacroDetalheOk}}},
        {NomeAcao::LayoutTecladoKb60, "cadastro_layout_teclado_kb60.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de Teclado KB&60"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+6"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de layout de teclado"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutTeclado", TAMANHO_PEQUENO,
         &frmCadLayoutTeclado::staticMetaObject, feita<frmCadLayoutTeclado>, mostrada<frmCadLayoutTeclado>,
         limpaEFecha<frmCadLayoutTeclado>,
         {{&frmCadLayoutTeclado::getLayoutTeclado, &tcpClient::getLayoutTeclado},
          {&frmCadLayoutTeclado::excluirLayoutTeclado, &tcpClient::excluirLayoutTeclado},
          {&frmCadLayoutTeclado::getDetalhesLayoutTeclado, &tcpClient::getDetalhesLayoutTeclado},
          {&frmCadLayoutTeclado::atualizarLayoutTeclado, &tcpClient::atualizarLayoutTeclado},
          {&frmCadLayoutTeclado::embarcarLayoutTeclado, &tcpClient::embarcarLayoutTeclado},
          {&comandos::getDetalhesLayoutTecladoOk, &frmCadLayoutTeclado::getDetalhesLayoutTecladoOk},
          {&comandos::getLayoutTecladoOk, &frmCadLayoutTeclado::getLayoutTecladoOk},
          {&comandos::atualizarLayoutTecladoOk, &frmCadLayoutTeclado::atualizarLayoutTecladoOk}}},
        {NomeAcao::Logins, "cadastro_login.png",
         QT_TRANSLATE_NOOP("frmMain", "Log&ins"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+-"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de logins"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, "janCadLogin", TAMANHO_PEQUENO,
         &frmCadLogin::staticMetaObject, feita<frmCadLogin>, mostrada<frmCadLogin>, limpaEFecha<frmCadLogin>,
         {{&frmCadLogin::inserirLogin, &tcpClient::inserirLogin},
          {&frmCadLogin::getLogins, &tcpClient::getLogins},
          {&frmCadLogin::getAssociacaoLoginVeiculo, &tcpClient::getAssociacaoLoginVeiculo},
          {&frmCadLogin::associarLoginVeiculos, &tcpClient::associarLoginVeiculos},
          {&frmCadLogin::atualizarLogin, &tcpClient::atualizarLogin},
          {&frmCadLogin::excluirLogin, &tcpClient::excluirLogin},
          {&frmCadLogin::getVeiculosGerenciadora, &tcpClient::getVeiculosGerenciadora},
          {&frmCadLogin::carregarFilhosGruposVeiculos, &tcpClient::carregarFilhosGruposVeiculos},
          {&frmCadLogin::carregarGrupoVeiculosLogin, &tcpClient::carregarGrupoVeiculosLogin},
          {&frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, &tcpClient::carregarGrupoVeiculosSelecionadosLogin},
          {&frmCadLogin::associarGruposVeiculosLogin, &tcpClient::associarGruposVeiculosLogin},
          {&comandos::getLoginsOk, &frmCadLogin::getLoginsOk},
          {&comandos::getAssociacaoLoginVeiculoOk, &frmCadLogin::getAssociacaoLoginVeiculoOk},
          {&comandos::carregarFilhosGruposVeiculosOk, &frmCadLogin::carregarFilhosGruposVeiculosOk},
          {&comandos::carregarGrupoVeiculosLoginOk, &frmCadLogin::carregarGrupoVeiculosLoginOk},
          {&comandos::carregarGrupoVeiculosSelecionadosLoginOk, &frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk}}},
        {NomeAcao::GrupoComandos, "cadastro_grupo_comando.png",
         QT_TRANSLATE_NOOP("frmMain", "&Grupo de comandos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+0"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de comandos"),
         Krv, Sempre, Lugar::Alertas, "janCadGrupoComando", TAMANHO_PEQUENO,
         &frmCadGrupoComando::staticMetaObject, feita<frmCadGrupoComando>, mostrada<frmCadGrupoComando>,
         limpaEFecha<frmCadGrupoComando>,
         {{&frmCadGrupoComando::inserirGrupoComando, &tcpClient::inserirGrupoComando},
          {&frmCadGrupoComando::getGrupoComando, &tcpClient::getGrupoComando},
          {&frmCadGrupoComando::excluirGrupoComando, &tcpClient::excluirGrupoComando},
          {&frmCadGrupoComando::aplicarGrupoComando, &tcpClient::aplicarGrupoComando},
          {&frmCadGrupoComando::getAcaoEmbarcada, &tcpClient::getAcaoEmbarcada},
          {&comandos::inserirGrupoComandoOk, &frmCadGrupoComando::inserirGrupoComandoOk},
          {&comandos::getGrupoComandoOk, &frmCadGrupoComando::getGrupoComandoOk}}},
        {NomeAcao::MacrosKb70, "cadastro_layout_kb70.png",
         QT_TRANSLATE_NOOP("frmMain", "Macros KB7&0"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+8"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de macros KB70"),
         Qzt, Sempre, Lugar::Teclados, "janCadMacroKb70", TAMANHO_PEQUENO,
         &frmCadMacroKb70::staticMetaObject, feita<frmCadMacroKb70>, mostrada<frmCadMacroKb70>, fecha,
         {{&frmCadMacroKb70::insMacroKb70, &tcpClient::insMacroKb70},
          {&frmCadMacroKb70::getMacroKb70, &tcpClient::getMacroKb70},
          {&frmCadMacroKb70::delMacroKb70, &tcpClient::delMacroKb70},
          {&frmCadMacroKb70::getDetalheMacroKb70, &tcpClient::getDetalheMacroKb70},
          {&comandos::insMacroKb70Ok, &frmCadMacroKb70::insMacroKb70Ok},
          {&comandos::getMacroKb70Ok, &frmCadMacroKb70::getMacroKb70Ok},
          {&comandos::delMacroOk, &frmCadMacroKb70::delMacroOk},
          {&comandos::getDetalheMacroKb70Ok, &frmCadMacroKb70::getDetalheMacroKb70Ok}}},
        {NomeAcao::ConfiguracaoMacro, "tempoDirecaoMacro.png",
         QT_TRANSLATE_NOOP("frmMain", "&Configuração de Macro"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de tempo de direção - macro KB70"),
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janCadTipoMacroKb70",
         TAMANHO_PEQUENO, &frmCadTipoMacroKb70::staticMetaObject, feita<frmCadTipoMacroKb70>, mostrada<frmCadTipoMacroKb70>, fecha,
         {{&frmCadTipoMacroKb70::getMacroKb70, &tcpClient::getMacroKb70},
          {&frmCadTipoMacroKb70::getTiposTempoDirecao, &tcpClient::getTiposTempoDirecao},
          {&frmCadTipoMacroKb70::setTipoTempoDirecaoMacroKb70, &tcpClient::setTipoTempoDirecaoMacroKb70},
          {&frmCadTipoMacroKb70::getSequenciaMacroKb70, &tcpClient::getSequenciaMacroKb70},
          {&comandos::getMacroKb70Ok, &frmCadTipoMacroKb70::getMacroKb70Ok},
          {&comandos::getTiposTempoDirecaoOk, &frmCadTipoMacroKb70::getTiposTempoDirecaoOk},
          {&comandos::comandoAceito, &frmCadTipoMacroKb70::comandoAceito}}},
        {NomeAcao::LayoutMacroKb70, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout Macro KB&70"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+9"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout macro KB70"),
         Qzt, Sempre, Lugar::Teclados, "janCadLayoutMacroKb70", TAMANHO_PEQUENO,
         &frmCadLayoutMacroKb70::staticMetaObject, feita<frmCadLayoutMacroKb70>, mostrada<frmCadLayoutMacroKb70>,
         limpaEFecha<frmCadLayoutMacroKb70>,
         {{&frmCadLayoutMacroKb70::getMotoristasEmbarcados, &tcpClient::getMotoristasEmbarcados},
          {&frmCadLayoutMacroKb70::insLayoutKb70, &tcpClient::insLayoutKb70},
          {&frmCadLayoutMacroKb70::delLayoutKb70, &tcpClient::delLayoutKb70},
          {&frmCadLayoutMacroKb70::blockLayoutKB70, &tcpClient::blockLayoutKB70},
          {&frmCadLayoutMacroKb70::getLayoutKb70, &tcpClient::getLayoutKb70},
          {&frmCadLayoutMacroKb70::getDetalheLayoutKb70, &tcpClient::getDetalheLayoutKb70},
          {&frmCadLayoutMacroKb70::embarcarLayoutKb70, &tcpClient::embarcarLayoutKb70},
          {&frmCadLayoutMacroKb70::desembarcarLayoutKb70, &tcpClient::desembarcarLayoutKb70},
          {&comandos::getMotoristasEmbarcadosOk, &frmCadLayoutMacroKb70::getMotoristasEmbarcadosOk},
          {&comandos::insLayoutKb70Ok, &frmCadLayoutMacroKb70::insLayoutKb70Ok},
          {&comandos::blockLayoutKb70Ok, &frmCadLayoutMacroKb70::blockLayoutKb70Ok},
          {&comandos::getLayoutKb70Ok, &frmCadLayoutMacroKb70::getLayoutKb70Ok},
          {&comandos::getDetalheLayoutKb70Ok, &frmCadLayoutMacroKb70::getDetalheLayoutKb70Ok}}},
        {NomeAcao::AcaoEmbarcadaQzt, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Ação Em&barcada QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro ação embarcada KB70"),
         Qzt, Sempre, Lugar::AcoesEmbarcadas, "janCadAcaoEmbarcadaKRV410", TAMANHO_PEQUENO,
         &frmCadAcaoEmbarcadaKRV410::staticMetaObject, feitaAcoesQzt, mostrada<frmCadAcaoEmbarcadaKRV410>,
         limpaEFecha<frmCadAcaoEmbarcadaKRV410>,
         {{&frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410, &tcpClient::insAcaoEmbarcadaKRV410},
          {&frmCadAcaoEmbarcadaKRV410::excluirAcaoEmbarcadaKRV410, &tcpClient::excluirAcaoEmbarcadaKRV410},
          {&frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410, &tcpClient::getAcaoEmbarcadaKRV410},
          {&frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410, &tcpClient::getAcaoEmbarcadaDetalheKRV410},
          {&frmCadAcaoEmbarcadaKRV410::getMacroKb70, &tcpClient::getMacroKb70},
          {&frmCadAcaoEmbarcadaKRV410::getMotoristas, &tcpClient::getMotoristas},
          {&frmCadAcaoEmbarcadaKRV410::getAreasQzt, &tcpClient::getAreasQzt},
          {&frmCadAcaoEmbarcadaKRV410::getPontosReferencia, &tcpClient::getPontosReferencia},
          {&frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPonto, &tcpClient::getLayoutsGrupoPonto},
          {&frmCadAcaoEmbarcadaKRV410::getLayoutKb70, &tcpClient::getLayoutKb70},
          {&frmCadAcaoEmbarcadaKRV410::getMensagemAudioQzt, &tcpClient::getMensagemAudioQzt},
          {&comandos::insAcaoEmbarcadaKRV410Ok, &frmCadAcaoEmbarcadaKRV410::insAcaoEmbarcadaKRV410Ok},
          {&comandos::getAcaoEmbarcadaKRV410Ok, &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok},
          {&comandos::getAcaoEmbarcadaDetalheKRV410Ok, &frmCadAcaoEmbarcadaKRV410::getAcaoEmbarcadaDetalheKRV410Ok},
          {&comandos::getMacroKb70Ok, &frmCadAcaoEmbarcadaKRV410::getMacroKb70Ok},
          {&comandos::getMotoristasOk, &frmCadAcaoEmbarcadaKRV410::getMotoristasOk},
          {&comandos::getAreasQztOk, &frmCadAcaoEmbarcadaKRV410::getAreasQztOk},
          {&comandos::getLayoutsGrupoPontoOk, &frmCadAcaoEmbarcadaKRV410::getLayoutsGrupoPontoOk},
          {&comandos::getLayoutKb70Ok, &frmCadAcaoEmbarcadaKRV410::getLayoutKb70Ok},
          {&comandos::comandoRecusado, &frmCadAcaoEmbarcadaKRV410::comandoRecusado}}},
        {NomeAcao::LayoutAcaoEmbarcadaQzt, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de Ação &Embarcada QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de ação embarcada KB70"),
         Qzt, Sempre, Lugar::AcoesEmbarcadas, "janCadLayoutAcaoEmbarcadaKRV410", TAMANHO_PEQUENO,
         &frmCadLayoutAcaoEmbarcadaKRV410::staticMetaObject, feita<frmCadLayoutAcaoEmbarcadaKRV410>, mostrada<frmCadLayoutAcaoEmbarcadaKRV410>,
         limpaEFecha<frmCadLayoutAcaoEmbarcadaKRV410>,
         {{&frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcados, &tcpClient::getMotoristasEmbarcados},
          {&frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410, &tcpClient::getAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::embarcarLayoutAcaoEmbarcadaKRV410, &tcpClient::embarcarLayoutAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::desembarcarLayoutAcaoEmbarcadaKRV410, &tcpClient::desembarcarLayoutAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::insLayoutAcaoEmbarcadaKRV410, &tcpClient::insLayoutAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::excluirLayoutAcaoEmbarcadaKRV410, &tcpClient::excluirLayoutAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410, &tcpClient::getLayoutAcaoEmbarcadaKRV410},
          {&frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410, &tcpClient::getLayoutAcaoEmbarcadaDetalheKRV410},
          {&comandos::getMotoristasEmbarcadosOk, &frmCadLayoutAcaoEmbarcadaKRV410::getMotoristasEmbarcadosOk},
          {&comandos::getAcaoEmbarcadaKRV410Ok, &frmCadLayoutAcaoEmbarcadaKRV410::getAcaoEmbarcadaKRV410Ok},
          {&comandos::getLayoutAcaoEmbarcadaKRV410Ok, &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaKRV410Ok},
          {&comandos::getLayoutAcaoEmbarcadaDetalheKRV410Ok, &frmCadLayoutAcaoEmbarcadaKRV410::getLayoutAcaoEmbarcadaDetalheKRV410Ok}}},
        {NomeAcao::SequenciaMacroKb70, "cadastro_macro_kb70_upload.png",
         QT_TRANSLATE_NOOP("frmMain", "&Sequência de macro KB70/TraKON"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+8"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para upload de sequência de macro KB70"),
         QZT_OU_CARGA, Sempre, Lugar::Teclados, "janCadSequenciaMacroKb70", TAMANHO_PEQUENO,
         &frmCadSequenciaMacroKb70::staticMetaObject, feita<frmCadSequenciaMacroKb70>, mostrada<frmCadSequenciaMacroKb70>,
         limpaEFecha<frmCadSequenciaMacroKb70>,
         {{&frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70, &tcpClient::uploadSequenciaMacroKb70},
          {&frmCadSequenciaMacroKb70::getSequenciaMacroKb70, &tcpClient::getSequenciaMacroKb70},
          {&frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70, &tcpClient::getDetalheSequenciaMacroKb70},
          {&frmCadSequenciaMacroKb70::excluirSequenciaMacroKb70, &tcpClient::excluirSequenciaMacroKb70},
          {&frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70, &tcpClient::embarcarSequenciaMacroKb70},
          {&frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70, &tcpClient::desembarcarSequenciaMacroKb70},
          {&comandos::uploadSequenciaMacroKb70Ok, &frmCadSequenciaMacroKb70::uploadSequenciaMacroKb70Ok},
          {&comandos::getSequenciaMacroKb70Ok, &frmCadSequenciaMacroKb70::getSequenciaMacroKb70Ok},
          {&comandos::getDetalheSequenciaMacroKb70Ok, &frmCadSequenciaMacroKb70::getDetalheSequenciaMacroKb70Ok},
          {&comandos::embarcarSequenciaMacroKb70Ok, &frmCadSequenciaMacroKb70::embarcarSequenciaMacroKb70Ok},
          {&comandos::desembarcarSequenciaMacroKb70Ok, &frmCadSequenciaMacroKb70::desembarcarSequenciaMacroKb70Ok}}},
        {NomeAcao::UploadPontosReferencia, "cadastro_ponto_referencia_upload.png",
         QT_TRANSLATE_NOOP("frmMain", "&Upload pontos de referência"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+9"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para upload de pontos de referência"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, "janCadSequenciaPontos", TAMANHO_PEQUENO,
         &frmCadSequenciaPontos::staticMetaObject, feita<frmCadSequenciaPontos>, mostrada<frmCadSequenciaPontos>,
         limpaEFecha<frmCadSequenciaPontos>,
         {{&frmCadSequenciaPontos::embarcarSequenciaPontosQzt, &tcpClient::embarcarSequenciaPontosQzt},
          {&frmCadSequenciaPontos::getLayoutsGrupoPonto, &tcpClient::getLayoutsGrupoPonto},
          {&comandos::embarcarSequenciaPontosQztOk, &frmCadSequenciaPontos::embarcarSequenciaPontosQztOk},
          {&comandos::getLayoutsGrupoPontoOk, &frmCadSequenciaPontos::getLayoutsGrupoPontoOk}}},
        {NomeAcao::AlterarSenha, "password.png",
         QT_TRANSLATE_NOOP("frmMain", "Alterar sen&ha"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+="),
         QT_TRANSLATE_NOOP("frmMain", "Janela para alterar a senha do usuário logado"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, "janSenha", TAMANHO_PEQUENO,
         &frmSenha::staticMetaObject, feita<frmSenha>, mostrada<frmSenha>, fecha,
         {{QOverload<QObject *, QString, QString>::of(&frmSenha::alterarSenha), &tcpClient::alterarSenha}}},
        {NomeAcao::RotogramaFalado, "232.png",
         QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::Rotograma, nullptr, TAMANHO_PEQUENO,
         &frmRotogramaFalado::staticMetaObject, feita<frmRotogramaFalado>, exibida<frmRotogramaFalado>, fecha,
         {{&frmRotogramaFalado::getInfoSemParametro, &tcpClient::getInfoSemParametro},
          {&frmRotogramaFalado::iuLayoutRotograma, &tcpClient::iuLayoutRotograma},
          {&frmRotogramaFalado::iuGrupoRotograma, &tcpClient::iuGrupoRotograma},
          {&frmRotogramaFalado::setAcoesRotograma, &tcpClient::setAcoesRotograma},
          {&frmRotogramaFalado::associarPontoAreaGrupoRotograma, &tcpClient::associarPontoAreaGrupoRotograma},
          {&frmRotogramaFalado::getAreasQzt, &tcpClient::getAreasQzt},
          {&frmRotogramaFalado::getPontosReferencia, &tcpClient::getPontosReferencia},
          {&frmRotogramaFalado::getAreaSetas, &tcpClient::getAreaSetas},
          {&frmRotogramaFalado::getAreas, &tcpClient::getAreas},
          {&frmRotogramaFalado::getAreaCircular, &tcpClient::getAreaCircular},
          {&frmRotogramaFalado::inserirAtualizarSeta, &tcpClient::inserirAtualizarSeta},
          {&frmRotogramaFalado::autenticacaoAreaSetas, &tcpClient::autenticacaoAreaSetas},
          {&frmRotogramaFalado::embarqueRotograma, &tcpClient::embarqueLayoutRotograma},
          // The loading chain goes out on this connection: its loss ends the editor's wait.
          {&QAbstractSocket::errorOccurred, &frmRotogramaFalado::conexaoPerdida},
          {&comandos::iuLayoutRotogramaOk, &frmRotogramaFalado::iuLayoutRotogramaOk},
          {&comandos::getPontosAreasRotogramaOk, &frmRotogramaFalado::getPontosAreasRotogramaOk},
          {&comandos::getAreasQztOk, &frmRotogramaFalado::getAreasQztOk},
          {&comandos::getPontosReferenciaOk, &frmRotogramaFalado::getPontosReferenciaOk},
          {&comandos::comandoAceito, &frmRotogramaFalado::comandoAceito},
          {&comandos::comandoRecusado, &frmRotogramaFalado::comandoRecusado},
          {&comandos::getAreaSetasOK, &frmRotogramaFalado::getAreaSetasOK},
          {&comandos::getAreasOk, &frmRotogramaFalado::getAreasOk},
          {&comandos::getAreaCircularOk, &frmRotogramaFalado::getAreaCircularOk},
          {&comandos::autenticacaoAreaSetasOk, &frmRotogramaFalado::autenticacaoAreaSetasOk},
          {&comandos::getRotogramasOk, &frmRotogramaFalado::ackGetRotogramas},
          {&comandos::getMensagensRotogramasOk, &frmRotogramaFalado::ackGetMensagensRotogramas},
          {&comandos::getGruposRotogramaOk, &frmRotogramaFalado::ackGetGruposRotograma},
          {&comandos::iuGrupoRotogramaOk, &frmRotogramaFalado::iuGrupoOk}}},
        {NomeAcao::DesenharAreaOnline, "desenhar-area-online.png",
         QT_TRANSLATE_NOOP("frmMain", "Desenhar Área &Online"), nullptr, nullptr,
         TodasAsLinhas, ComAreaOnline, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &FrmCadAreaOnline::staticMetaObject, feita<FrmCadAreaOnline>, exibida<FrmCadAreaOnline>, fechaAreaOnline,
         {{&FrmCadAreaOnline::getPontosArea, &tcpClient::getPontosArea},
          {&FrmCadAreaOnline::getRotogramaEmbarque, &tcpClient::getRotogramaEmbarque},
          {&FrmCadAreaOnline::getAreasQzt, &tcpClient::getAreasQzt},
          {&FrmCadAreaOnline::getAreas, &tcpClient::getAreas},
          {&FrmCadAreaOnline::excluirAreaQzt, &tcpClient::excluirAreaQzt},
          {&FrmCadAreaOnline::excluirArea, &tcpClient::excluirArea},
          {&FrmCadAreaOnline::excluirAreaCircular, &tcpClient::excluirAreaCircular},
          {&FrmCadAreaOnline::inserirAtualizarAreaCircular, &tcpClient::inserirAtualizarAreaCircular},
          {&FrmCadAreaOnline::inserirAtualizarAreaQzt, &tcpClient::inserirAtualizarAreaQzt},
          {&FrmCadAreaOnline::inserirAtualizarAreaComDescricao, &tcpClient::inserirAtualizarAreaComDescricao},
          {&FrmCadAreaOnline::getAreaCircular, &tcpClient::getAreaCircular},
          {&FrmCadAreaOnline::autenticacaoAreaOnline, &tcpClient::autenticacaoAreaOnline},
          {&comandos::getPontosAreaOk, &FrmCadAreaOnline::getPontosAreaOk},
          {&comandos::getRotogramaEmbarqueOk, &FrmCadAreaOnline::getRotogramaEmbarqueOk},
          {&comandos::getAreasQztOk, &FrmCadAreaOnline::getAreasQztOk},
          {&comandos::getAreasOk, &FrmCadAreaOnline::getAreasOk},
          {&comandos::getAreaCircularOk, &FrmCadAreaOnline::getAreaCircularOk},
          {&comandos::autenticacaoAreaOnlineOk, &FrmCadAreaOnline::autenticacaoAreaOnlineOk},
          {&comandos::comandoRecusado, &FrmCadAreaOnline::comandoRecusado}}},
        {NomeAcao::RotaEmbarcavel, "RotaEmbarcada/MenuCadRotaEmbarcada.png",
         QT_TRANSLATE_NOOP("frmMain", "Ro&ta Embarcável"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmCadRotaEmbarcada::staticMetaObject, feita<frmCadRotaEmbarcada>, exibida<frmCadRotaEmbarcada>, fecha,
         {{&frmCadRotaEmbarcada::getRotasEmbarcadas, &tcpClient::getRotasEmbarcadas},
          {&frmCadRotaEmbarcada::delRotasEmbarcadas, &tcpClient::delRotasEmbarcadas},
          {&frmCadRotaEmbarcada::setRotasEmbarcadas, &tcpClient::setRotasEmbarcadas},
          {&frmCadRotaEmbarcada::embarcarRota, &tcpClient::embarcarRota},
          {&frmCadRotaEmbarcada::desembarcarRota, &tcpClient::desembarcarRota},
          // A refusal ends the wait only when it refuses one of its own commands.
          Fio::recusa(&frmCadRotaEmbarcada::embarqueOK, {Comando::EmbarcarRota, Comando::DesembarcarRota}),
          {&comandos::getRotasEmbarcadasOk, &frmCadRotaEmbarcada::getRotasEmbarcadasOk},
          {&comandos::delRotasEmbarcadasOk, &frmCadRotaEmbarcada::delRotasEmbarcadasOk},
          // The register asks about drawing a new route only once the server has taken it.
          {&comandos::setRotasEmbarcadasOk, &frmCadRotaEmbarcada::setRotasEmbarcadasOk},
          {&comandos::embarcarRotaOk, &frmCadRotaEmbarcada::embarcarRotaOk},
          {&comandos::desembarcarRotaOk, &frmCadRotaEmbarcada::desembarcarRotaOk}}},
        // Left as they are when a session ends.
        {NomeAcao::GruposVeiculos, "add_grupos_veiculos.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupos &de Veículos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de veiculos"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, nullptr, TAMANHO_PEQUENO,
         &frmCadGrupoVeiculos::staticMetaObject, feita<frmCadGrupoVeiculos>, mostrada<frmCadGrupoVeiculos>, nullptr,
         {{&frmCadGrupoVeiculos::inserirGrupoVeiculos, &tcpClient::inserirGrupoVeiculos},
          {&frmCadGrupoVeiculos::atualizarGrupoVeiculos, &tcpClient::atualizarGrupoVeiculos},
          {&frmCadGrupoVeiculos::checkLoginsAntesDeExcluir, &tcpClient::checkLoginsAntesDeExcluir},
          {&frmCadGrupoVeiculos::excluirGrupoVeiculos, &tcpClient::excluirGrupoVeiculos},
          {&frmCadGrupoVeiculos::associarVeiculosGruposVeiculos, &tcpClient::associarVeiculosGruposVeiculos},
          {&frmCadGrupoVeiculos::carregarGrupoVeiculos, &tcpClient::carregarGrupoVeiculos},
          {&frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos, &tcpClient::carregarVeiculosGruposVeiculos},
          {&frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados, &tcpClient::carregarVeiculosGruposVeiculosSelecionados},
          {&comandos::carregarGrupoVeiculosOk, &frmCadGrupoVeiculos::carregarGrupoVeiculosOk},
          {&comandos::carregarVeiculosGruposVeiculosOk, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk},
          {&comandos::carregarVeiculosGruposVeiculosSelecionadosOk, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk},
          {&comandos::checkloginsOk, &frmCadGrupoVeiculos::checkloginsOk}}},
        {NomeAcao::FrasesPersonalizadas, "editar.png",
         QT_TRANSLATE_NOOP("frmMain", "&Frases Personalizadas"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::Rotograma, nullptr, TAMANHO_PEQUENO,
         &frmCadFrase::staticMetaObject, feita<frmCadFrase>, frasesComPermissao, nullptr,
         {{&frmCadFrase::apagaFrases, &tcpClient::apagaFrases},
          {&frmCadFrase::atualizaFrases, &tcpClient::atualizaFrases}}},
        {NomeAcao::GrupoMotoristas, "cadastro_grupo_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupo &de Motoristas"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro grupo de motoristas"),
         QZT_OU_CARGA, Sempre, Lugar::Motoristas, nullptr, TAMANHO_PEQUENO,
         &frmCadGrpMotorista::staticMetaObject, feita<frmCadGrpMotorista>, mostrada<frmCadGrpMotorista>, nullptr,
         {{&frmCadGrpMotorista::getGrupoMotoristas, &tcpClient::getGrupoMotoristas},
          {&comandos::grupoMotoristaOk, QOverload<uint16_t, uint16_t>::of(&frmCadGrpMotorista::getListaGrpMotoristas)}}},
        {NomeAcao::AlertasBramolixLight, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas Bramoli&x Light"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Bramolix Light"),
         BramolixLight, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoBramolixLight::staticMetaObject, feita<frmCadEventoBramolixLight>, mostrada<frmCadEventoBramolixLight>, nullptr,
         {{&frmCadEventoBramolixLight::inserirEventoBramolixLight, &tcpClient::inserirEventoBramolixLight},
          {&frmCadEventoBramolixLight::atualizarEventoBramolixLight, &tcpClient::atualizarEventoBramolixLight},
          {&frmCadEventoBramolixLight::associarEventoVeiculosBramolixLight, &tcpClient::associarEventoVeiculosBramolixLight},
          {&frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLight, &tcpClient::getAssociacaoEventoVeiculoBramolixLight},
          {&frmCadEventoBramolixLight::getEventosEntidadeBramolixLight, &tcpClient::getEventosEntidadeBramolixLight},
          {&frmCadEventoBramolixLight::excluirEventoBramolixLight, &tcpClient::excluirEvento},
          {&comandos::getAssociacaoEventoVeiculoBramolixLightOk, &frmCadEventoBramolixLight::getAssociacaoEventoVeiculoBramolixLightOk}}},
        {NomeAcao::AlertasKorvanCaminhoneiro, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas &Korvan Caminhoneiro"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Korvan Caminhoneiro"),
         KorvanCaminhoneiro, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoKorvanCaminhoneiro::staticMetaObject, feita<frmCadEventoKorvanCaminhoneiro>, mostrada<frmCadEventoKorvanCaminhoneiro>,
         nullptr,
         {{&frmCadEventoKorvanCaminhoneiro::getLayoutPWX7, &tcpClient::getLayoutPWX7},
          {&frmCadEventoKorvanCaminhoneiro::getDetalhesLayoutPWX7, &tcpClient::getDetalhesLayoutPWX7},
          {&frmCadEventoKorvanCaminhoneiro::getMensagensKB70, &tcpClient::getMensagensKB70},
          {&frmCadEventoKorvanCaminhoneiro::inserirEventoKorvanCaminhoneiro, &tcpClient::inserirEventoKorvanCaminhoneiro},
          {&frmCadEventoKorvanCaminhoneiro::atualizarEventoKorvanCaminhoneiro, &tcpClient::atualizarEventoKorvanCaminhoneiro},
          {&frmCadEventoKorvanCaminhoneiro::associarEventoVeiculosKorvanCaminhoneiro, &tcpClient::associarEventoVeiculosKorvanCaminhoneiro},
          {&frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiro, &tcpClient::getAssociacaoEventoVeiculoKorvanCaminhoneiro},
          {&frmCadEventoKorvanCaminhoneiro::getEventosEntidadeKorvanCaminhoneiro, &tcpClient::getEventosEntidadeKorvanCaminhoneiro},
          {&frmCadEventoKorvanCaminhoneiro::excluirEventoKorvanCaminhoneiro, &tcpClient::excluirEvento},
          {&comandos::getLayoutPWX7Ok, &frmCadEventoKorvanCaminhoneiro::getLayoutPWX7Ok},
          {&comandos::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk, &frmCadEventoKorvanCaminhoneiro::getAssociacaoEventoVeiculoKorvanCaminhoneiroOk}}},
        {NomeAcao::VinculoRegrasGrupos, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Vinculo de Regras a Grupos"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmRegrasXMotGrupo::staticMetaObject, feita<frmRegrasXMotGrupo>, exibida<frmRegrasXMotGrupo>, nullptr,
         {{&frmRegrasXMotGrupo::getRegrasTD, &tcpClient::getTDRegras},
          {&comandos::getRegrasTDOk, &frmRegrasXMotGrupo::getRegrasTDOk},
          {&frmRegrasXMotGrupo::carregarGrupoVeiculosRegra1, &tcpClient::carregarGrupoVeiculosRegra1},
          {&comandos::carregarGrupoVeiculosRegra1Ok, &frmRegrasXMotGrupo::carregarGrupoRegra1Ok},
          {&frmRegrasXMotGrupo::carregarGrupoVeiculosRegra2, &tcpClient::carregarGrupoVeiculosRegra2},
          {&comandos::carregarGrupoVeiculosRegra2Ok, &frmRegrasXMotGrupo::carregarGrupoRegra2Ok},
          {&frmRegrasXMotGrupo::insertGrupoRegra, &tcpClient::insertGrupoRegra},
          {&comandos::insertGrupoRegraOk, &frmRegrasXMotGrupo::insertGrupoRegraOk}}},
        {NomeAcao::MotoristasXRegras, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Motoristas x regras"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmRegrasxMotoristas::staticMetaObject, feita<frmRegrasxMotoristas>, mostrada<frmRegrasxMotoristas>, nullptr, {}},
        {NomeAcao::Regras, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Regras"), nullptr, nullptr,
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmCadGrupoTDParametros::staticMetaObject, feita<frmCadGrupoTDParametros>, regrasSemGerenciadora, nullptr,
         {{&frmCadGrupoTDParametros::getRegrasTempoDirecao, &tcpClient::getTempoDirecaoRegras},
          {&comandos::getRegrasTempoDirecaoOk, &frmCadGrupoTDParametros::getRegrasTempoDirecaoOk},
          {&frmCadGrupoTDParametros::inserirRegraTempoDirecao, &tcpClient::insereRegraTempoDirecao},
          {&frmCadGrupoTDParametros::updateRegraTempoDirecao, &tcpClient::alteraRegraTempoDirecao},
          // A deletion is an insert-or-update request with the delete operation.
          {&frmCadGrupoTDParametros::delRegraTempoDirecao, &tcpClient::insereRegraTempoDirecao},
          {&frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtiva, &tcpClient::alteraRegraTempoDirecaoAtiva},
          {&comandos::inserirAtualizarRegraTempoDirecaoOK, &frmCadGrupoTDParametros::insereAtualizaRegraTempoDirecaoOK},
          {&comandos::atualizarRegraTempoDirecaoOK, &frmCadGrupoTDParametros::atualizaRegraTempoDirecaoOK},
          {&comandos::alterarRegraTempoDirecaoAtivaOK, &frmCadGrupoTDParametros::alteraRegraTempoDirecaoAtivaOK}}},
        {NomeAcao::Justificativas, "justificativa_add.gif",
         QT_TRANSLATE_NOOP("frmMain", "Justificativas"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaAdministracao, nullptr, TAMANHO_PEQUENO,
         &FrmCadJustificativaTempoDirecao::staticMetaObject, feita<FrmCadJustificativaTempoDirecao>, justificativas, nullptr,
         {{&FrmCadJustificativaTempoDirecao::apagaJustificativas, &tcpClient::apagaJustificativas},
          {&FrmCadJustificativaTempoDirecao::atualizaJustificativas, &tcpClient::atualizaJustificativas}}},
        // Made afresh at each opening, and gone when they close.
        {NomeAcao::VinculoMotoristasGrupo, "cadastro_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "&Vínculo Motoristas Grupo"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para associar motoristas a grupo de motoristas"),
         QZT_OU_CARGA, SemGerenciadora, Lugar::Motoristas, nullptr, TAMANHO_PEQUENO,
         nullptr, nullptr, vinculoMotoristas, nullptr, {}},
        {NomeAcao::ManutencaoPonto, "time.gif",
         QT_TRANSLATE_NOOP("frmMain", "Manutenção de Ponto"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaAdministracao, nullptr, TAMANHO_PEQUENO,
         nullptr, nullptr, manutencaoPonto, nullptr, {}},
    };
    // clang-format on
    return linhas;
}

// Makes the wires of a window that has just been created. The window must not be null, as its
// meta-object is read at once. It is meant to run once per window: nothing here checks for earlier
// connections, and a second run would have requests sent twice and answers handled twice. A new
// register needs only a row in the table, with no change here.
void ligar(QWidget *janela, const Pontas &pontas)
{
    // A plain search from the top is enough, as it runs once for each window made and the table is
    // short. The rows with no class do no harm: a real window's meta-object is never null, so they
    // match nothing.
    for (const Cadastro &linha : tabela()) {
        // Meta-objects are compared by address, which means the exact class. A window derived from
        // a register's class does not take over its row, and a class that lacks Q_OBJECT reports
        // the meta-object of its base and misses its own row too.
        if (linha.classe != janela->metaObject())
            continue;
        // The wires are independent and each is tried whatever became of the one before. With the
        // dispatcher present and no connection, for example, the answers are wired and the
        // requests are not.
        for (const Fio &fio : linha.ligacoes)
            fio.ligar(janela, pontas);
        // Reaching a row counts as success even when its list is empty: frmRegrasxMotoristas has
        // no wires and leaves here without a warning. The exit also keeps a second row of the same
        // class from being wired.
        return;
    }
    // Only logged, so the window still opens, but none of its requests leave and no answer comes
    // in through the table. frmCadAcaoEmbarcadaDetalheKRV410, which has no row of its own, would
    // end here if it were passed in.
    qWarning("cadastros::ligar: %s has no row", janela->metaObject()->className());
}

// Gives the places that appear as submenus with an icon and a text of their own. It is not the
// full set of places used in the table: Lugar::Cadastro and the three Jornada places have rows
// there but no entry here, so a caller that looks a place up has to allow for not finding it. A
// row given one of the six places below needs no change here.
const std::vector<Submenu> &submenus()
{
    // A vector keeps the entries in the order written, which a caller walking the list sees. As in
    // the table, the texts are marked but not translated, and the ampersand stands before the
    // letter Qt uses as the menu's access key; two entries sharing a letter in one menu would make
    // that key ambiguous.
    static const std::vector<Submenu> lista = {
        {Lugar::Alertas, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "&Alertas e comandos")},
        {Lugar::AcoesEmbarcadas, "cadastro_acao_embarcada.png",
         QT_TRANSLATE_NOOP("frmMain", "Ações em&barcadas")},
        {Lugar::Teclados, "cadastro_layout_teclado_kb60.png",
         QT_TRANSLATE_NOOP("frmMain", "&Teclados e macros")},
        {Lugar::PontosEAreas, "layout_pontos.png", QT_TRANSLATE_NOOP("frmMain", "&Pontos e áreas")},
        {Lugar::Motoristas, "cadastro_motorista.png", QT_TRANSLATE_NOOP("frmMain", "&Motoristas")},
        {Lugar::Rotograma, "211.png", QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado")},
    };
    // The reference stays valid until the program ends its static objects, so callers may keep
    // pointers to the entries; the const keeps them from altering what the others see.
    return lista;
}

} // namespace cadastros
