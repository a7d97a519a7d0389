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

// The registers table.

namespace cadastros {

namespace {

template <class Janela>
QWidget *feita(QWidget *principal, cliConf *conf)
{
    return new Janela(principal, conf);
}

// The action list opens the one detail editor the main window made before it.
QWidget *feitaAcoesQzt(QWidget *principal, cliConf *conf)
{
    return new frmCadAcaoEmbarcadaKRV410(principal, conf,
                                         principal->findChild<frmCadAcaoEmbarcadaDetalheKRV410 *>(
                                             QString(), Qt::FindDirectChildrenOnly));
}

// Shown through the window's own type: several declare a show() of their own that QWidget's
// would bypass.
template <class Janela>
void mostrada(const Abertura &a)
{
    static_cast<Janela *>(a.janela)->show();
}

template <class Janela>
void exibida(const Abertura &a)
{
    static_cast<Janela *>(a.janela)->exibir();
}

// The window tests the operator's right; it is shown only when the right is granted.
void frasesComPermissao(const Abertura &a)
{
    auto *frases = static_cast<frmCadFrase *>(a.janela);
    if (frases->mostra_janela())
        frases->show();
}

void justificativas(const Abertura &a)
{
    static_cast<FrmCadJustificativaTempoDirecao *>(a.janela)->mostra_janela();
}

// A managing company's login has no driving-time rules of its own.
void regrasSemGerenciadora(const Abertura &a)
{
    if (a.conf->isLoginGerenciadora()) {
        QMessageBox::critical(a.principal, frmMain::tr("Atenção!"),
                              frmMain::tr("Função indisponível para Gerenciadoras"));
        return;
    }
    static_cast<frmCadGrupoTDParametros *>(a.janela)->show();
}

void vinculoMotoristas(const Abertura &a)
{
    a.principal->abrirJanelaAssociarMotoristas();
}

void manutencaoPonto(const Abertura &a)
{
    a.principal->abrirManutecaoPonto();
}

template <class Janela>
void limpaEFecha(QWidget *janela)
{
    auto *propria = static_cast<Janela *>(janela);
    propria->limpar();
    propria->close();
}

void fecha(QWidget *janela)
{
    janela->close();
}

void fechaTecladoPwx7(QWidget *janela)
{
    auto *teclado = static_cast<frmCadTecladoPWX7 *>(janela);
    teclado->limpar(true);
    teclado->close();
}

void fechaAreaOnline(QWidget *janela)
{
    auto *areas = static_cast<FrmCadAreaOnline *>(janela);
    areas->fecharJanelas();
    areas->close();
}

// "Any of the five" device classes of the driving-time registers.
constexpr unsigned QZT_OU_CARGA = Qzt | PnqCarga;

} // namespace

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
         limpaEFecha<frmEmbarqueMultiplosMotoristas>},
        {NomeAcao::AlertasQuirandela, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas &Quirandela"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Quirandela"),
         Quirandela, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoQuirandela::staticMetaObject, feita<frmCadEventoQuirandela>, mostrada<frmCadEventoQuirandela>,
         limpaEFecha<frmCadEventoQuirandela>},
        {NomeAcao::LayoutMacroPwx7, "cadastro_layout_kb70.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout Macro P&WX7"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de Layout Teclado PWX1"),
         TecladoPwx7, Sempre, Lugar::Teclados, nullptr, TAMANHO_PEQUENO,
         &frmCadTecladoPWX7::staticMetaObject, feita<frmCadTecladoPWX7>, mostrada<frmCadTecladoPWX7>, fechaTecladoPwx7},
        {NomeAcao::AlertasMotos, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "A&lertas Motos"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Motos"),
         Motos, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoMotos::staticMetaObject, feita<frmCadEventoMotos>, mostrada<frmCadEventoMotos>, limpaEFecha<frmCadEventoMotos>},
        {NomeAcao::GrupoAreasQzt, "grupo_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "&Grupo de áreas QZT embarcadas"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+6"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de áreas QZT embarcadas"),
         Qzt, Sempre, Lugar::PontosEAreas, "janCadGrupoAreasQzt", TAMANHO_PEQUENO,
         &frmCadGrupoAreasQZT::staticMetaObject, feita<frmCadGrupoAreasQZT>, mostrada<frmCadGrupoAreasQZT>,
         limpaEFecha<frmCadGrupoAreasQZT>},
        {NomeAcao::ConfigGrupoPontos, "config_grupo_pontos.png",
         QT_TRANSLATE_NOOP("frmMain", "&Configuração de Grupo de Pontos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+4"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de pontos"),
         Qzt, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmConfigGrupoPonto::staticMetaObject, feita<frmConfigGrupoPonto>, mostrada<frmConfigGrupoPonto>, fecha},
        {NomeAcao::ConfigGrupoAreasQzt, "config_grupo_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "Con&figuração de Grupo de áreas QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+0"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de grupos de áreas QZT"),
         Qzt, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmConfigGrupoAreasQzt::staticMetaObject, feita<frmConfigGrupoAreasQzt>, mostrada<frmConfigGrupoAreasQzt>, fecha},
        {NomeAcao::LayoutPontos, "layout_pontos.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de &Pontos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+5"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para layout de pontos"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmLayoutPonto::staticMetaObject, feita<frmLayoutPonto>, mostrada<frmLayoutPonto>, limpaEFecha<frmLayoutPonto>},
        {NomeAcao::Motorista, "cadastro_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "&Motorista"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+7"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de motoristas"),
         QZT_OU_CARGA, Sempre, Lugar::Motoristas, "janCadMotorista", TAMANHO_PEQUENO,
         &frmCadMotorista::staticMetaObject, feita<frmCadMotorista>, mostrada<frmCadMotorista>, fecha},
        {NomeAcao::LayoutAreasQzt, "layout_areas_qzt.png",
         QT_TRANSLATE_NOOP("frmMain", "&Layout de Áreas QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para layout de áreas QZT"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmLayoutAreasQzt::staticMetaObject, feita<frmLayoutAreasQzt>, mostrada<frmLayoutAreasQzt>, limpaEFecha<frmLayoutAreasQzt>},
        {NomeAcao::AgendamentoMensal, "tempoDirecao_agendar.png",
         QT_TRANSLATE_NOOP("frmMain", "&Agendamento Mensal"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para gerenciar os agendamentos do relatorio do "
                                      "tempo de direção"),
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janRotinasAgendadas",
         TAMANHO_CONTEUDO, &frmRotinasAgendadas::staticMetaObject, feita<frmRotinasAgendadas>, mostrada<frmRotinasAgendadas>, fecha},
        {NomeAcao::CadastroFeriados, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "Cadastro de &Feriados"), nullptr, nullptr,
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janCadGrupoFeriado",
         TAMANHO_CONTEUDO, &frmCadGrupoFeriado::staticMetaObject, feita<frmCadGrupoFeriado>, mostrada<frmCadGrupoFeriado>, fecha},
        {NomeAcao::RelatoriosGerados, "tempoDirecao_relatorio.png",
         QT_TRANSLATE_NOOP("frmMain", "&Relatórios Gerados"), nullptr, nullptr,
         QZT_OU_CARGA, ForaDoModoConfiguracao, Lugar::JornadaRelatorios, "janRelatoriosTDgerados",
         QSize(897, 352), &frmRelatoriosTDgerados::staticMetaObject, feita<frmRelatoriosTDgerados>, mostrada<frmRelatoriosTDgerados>, fecha},
        {NomeAcao::AcaoEmbarcada, "cadastro_acao_embarcada.png",
         QT_TRANSLATE_NOOP("frmMain", "&Ação Embarcada"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+3"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de ações embarcadas"),
         Krv, Sempre, Lugar::AcoesEmbarcadas, "janCadAcaoEmbarcada", TAMANHO_PEQUENO,
         &frmCadAcaoEmbarcada::staticMetaObject, feita<frmCadAcaoEmbarcada>, mostrada<frmCadAcaoEmbarcada>,
         limpaEFecha<frmCadAcaoEmbarcada>},
        {NomeAcao::Alertas, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "&Alertas"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas"),
         Krv, Sempre, Lugar::Alertas, "janCadEvento", TAMANHO_PEQUENO,
         &frmCadEvento::staticMetaObject, feita<frmCadEvento>, mostrada<frmCadEvento>, limpaEFecha<frmCadEvento>},
        {NomeAcao::AlertasQzt, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas Q&ZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas QZT"),
         QZT_OU_CARGA, Sempre, Lugar::Alertas, "janCadEventoKRV410", TAMANHO_PEQUENO,
         &frmCadEventoKRV410::staticMetaObject, feita<frmCadEventoKRV410>, mostrada<frmCadEventoKRV410>,
         limpaEFecha<frmCadEventoKRV410>},
        {NomeAcao::AlertasDlx, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas DLX/PNQ-&350"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas DLX/PNQ-350"),
         Dlx, Sempre, Lugar::Alertas, "janCadEventoDlx", TAMANHO_PEQUENO,
         &frmCadEventoDlx::staticMetaObject, feita<frmCadEventoDlx>, mostrada<frmCadEventoDlx>, limpaEFecha<frmCadEventoDlx>},
        {NomeAcao::GrupoPontosEmbarcados, "cadastro_grupo_pontos_embarcados.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupo de po&ntos embarcados"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+4"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupo de pontos embarcados"),
         Krv | Dlx, Sempre, Lugar::PontosEAreas, "janCadGrupo", TAMANHO_PEQUENO,
         &frmCadGrupo::staticMetaObject, feita<frmCadGrupo>, mostrada<frmCadGrupo>, limpaEFecha<frmCadGrupo>},
        {NomeAcao::LayoutAvl, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "La&yout AVL"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+5"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout AVL"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutAvl", TAMANHO_PEQUENO,
         &frmCadLayoutAvl::staticMetaObject, feita<frmCadLayoutAvl>, mostrada<frmCadLayoutAvl>, limpaEFecha<frmCadLayoutAvl>},
        {NomeAcao::LayoutMacroVlqr, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout &Macro VLQR"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+7"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de macros VLQR"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutMacro", TAMANHO_PEQUENO,
         &frmCadLayoutMacro::staticMetaObject, feita<frmCadLayoutMacro>, mostrada<frmCadLayoutMacro>, limpaEFecha<frmCadLayoutMacro>},
        {NomeAcao::LayoutTecladoKb60, "cadastro_layout_teclado_kb60.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de Teclado KB&60"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+6"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de layout de teclado"),
         Krv, Sempre, Lugar::Teclados, "janCadLayoutTeclado", TAMANHO_PEQUENO,
         &frmCadLayoutTeclado::staticMetaObject, feita<frmCadLayoutTeclado>, mostrada<frmCadLayoutTeclado>,
         limpaEFecha<frmCadLayoutTeclado>},
        {NomeAcao::Logins, "cadastro_login.png",
         QT_TRANSLATE_NOOP("frmMain", "Log&ins"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+-"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de logins"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, "janCadLogin", TAMANHO_PEQUENO,
         &frmCadLogin::staticMetaObject, feita<frmCadLogin>, mostrada<frmCadLogin>, limpaEFecha<frmCadLogin>},
        {NomeAcao::GrupoComandos, "cadastro_grupo_comando.png",
         QT_TRANSLATE_NOOP("frmMain", "&Grupo de comandos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+0"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de comandos"),
         Krv, Sempre, Lugar::Alertas, "janCadGrupoComando", TAMANHO_PEQUENO,
         &frmCadGrupoComando::staticMetaObject, feita<frmCadGrupoComando>, mostrada<frmCadGrupoComando>,
         limpaEFecha<frmCadGrupoComando>},
        {NomeAcao::MacrosKb70, "cadastro_layout_kb70.png",
         QT_TRANSLATE_NOOP("frmMain", "Macros KB7&0"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+8"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de macros KB70"),
         Qzt, Sempre, Lugar::Teclados, "janCadMacroKb70", TAMANHO_PEQUENO,
         &frmCadMacroKb70::staticMetaObject, feita<frmCadMacroKb70>, mostrada<frmCadMacroKb70>, fecha},
        {NomeAcao::ConfiguracaoMacro, "tempoDirecaoMacro.png",
         QT_TRANSLATE_NOOP("frmMain", "&Configuração de Macro"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para configuração de tempo de direção - macro KB70"),
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, "janCadTipoMacroKb70",
         TAMANHO_PEQUENO, &frmCadTipoMacroKb70::staticMetaObject, feita<frmCadTipoMacroKb70>, mostrada<frmCadTipoMacroKb70>, fecha},
        {NomeAcao::LayoutMacroKb70, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout Macro KB&70"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+9"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout macro KB70"),
         Qzt, Sempre, Lugar::Teclados, "janCadLayoutMacroKb70", TAMANHO_PEQUENO,
         &frmCadLayoutMacroKb70::staticMetaObject, feita<frmCadLayoutMacroKb70>, mostrada<frmCadLayoutMacroKb70>,
         limpaEFecha<frmCadLayoutMacroKb70>},
        {NomeAcao::AcaoEmbarcadaQzt, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Ação Em&barcada QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+1"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro ação embarcada KB70"),
         Qzt, Sempre, Lugar::AcoesEmbarcadas, "janCadAcaoEmbarcadaKRV410", TAMANHO_PEQUENO,
         &frmCadAcaoEmbarcadaKRV410::staticMetaObject, feitaAcoesQzt, mostrada<frmCadAcaoEmbarcadaKRV410>,
         limpaEFecha<frmCadAcaoEmbarcadaKRV410>},
        {NomeAcao::LayoutAcaoEmbarcadaQzt, "cadastro_layout_macro.png",
         QT_TRANSLATE_NOOP("frmMain", "Layout de Ação &Embarcada QZT"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro layout de ação embarcada KB70"),
         Qzt, Sempre, Lugar::AcoesEmbarcadas, "janCadLayoutAcaoEmbarcadaKRV410", TAMANHO_PEQUENO,
         &frmCadLayoutAcaoEmbarcadaKRV410::staticMetaObject, feita<frmCadLayoutAcaoEmbarcadaKRV410>, mostrada<frmCadLayoutAcaoEmbarcadaKRV410>,
         limpaEFecha<frmCadLayoutAcaoEmbarcadaKRV410>},
        {NomeAcao::SequenciaMacroKb70, "cadastro_macro_kb70_upload.png",
         QT_TRANSLATE_NOOP("frmMain", "&Sequência de macro KB70/TraKON"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+8"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para upload de sequência de macro KB70"),
         QZT_OU_CARGA, Sempre, Lugar::Teclados, "janCadSequenciaMacroKb70", TAMANHO_PEQUENO,
         &frmCadSequenciaMacroKb70::staticMetaObject, feita<frmCadSequenciaMacroKb70>, mostrada<frmCadSequenciaMacroKb70>,
         limpaEFecha<frmCadSequenciaMacroKb70>},
        {NomeAcao::UploadPontosReferencia, "cadastro_ponto_referencia_upload.png",
         QT_TRANSLATE_NOOP("frmMain", "&Upload pontos de referência"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+Shift+9"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para upload de pontos de referência"),
         QZT_OU_CARGA, Sempre, Lugar::PontosEAreas, "janCadSequenciaPontos", TAMANHO_PEQUENO,
         &frmCadSequenciaPontos::staticMetaObject, feita<frmCadSequenciaPontos>, mostrada<frmCadSequenciaPontos>,
         limpaEFecha<frmCadSequenciaPontos>},
        {NomeAcao::AlterarSenha, "password.png",
         QT_TRANSLATE_NOOP("frmMain", "Alterar sen&ha"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+="),
         QT_TRANSLATE_NOOP("frmMain", "Janela para alterar a senha do usuário logado"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, "janSenha", TAMANHO_PEQUENO,
         &frmSenha::staticMetaObject, feita<frmSenha>, mostrada<frmSenha>, fecha},
        {NomeAcao::RotogramaFalado, "232.png",
         QT_TRANSLATE_NOOP("frmMain", "&Rotograma Falado"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::Rotograma, nullptr, TAMANHO_PEQUENO,
         &frmRotogramaFalado::staticMetaObject, feita<frmRotogramaFalado>, exibida<frmRotogramaFalado>, fecha},
        {NomeAcao::DesenharAreaOnline, "desenhar-area-online.png",
         QT_TRANSLATE_NOOP("frmMain", "Desenhar Área &Online"), nullptr, nullptr,
         TodasAsLinhas, ComAreaOnline, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &FrmCadAreaOnline::staticMetaObject, feita<FrmCadAreaOnline>, exibida<FrmCadAreaOnline>, fechaAreaOnline},
        {NomeAcao::RotaEmbarcavel, "RotaEmbarcada/MenuCadRotaEmbarcada.png",
         QT_TRANSLATE_NOOP("frmMain", "Ro&ta Embarcável"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::PontosEAreas, nullptr, TAMANHO_PEQUENO,
         &frmCadRotaEmbarcada::staticMetaObject, feita<frmCadRotaEmbarcada>, exibida<frmCadRotaEmbarcada>, fecha},
        // Left as they are when a session ends.
        {NomeAcao::GruposVeiculos, "add_grupos_veiculos.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupos &de Veículos"),
         QT_TRANSLATE_NOOP("frmMain", "Ctrl+alt+2"),
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de grupos de veiculos"),
         TodasAsLinhas, Sempre, Lugar::Cadastro, nullptr, TAMANHO_PEQUENO,
         &frmCadGrupoVeiculos::staticMetaObject, feita<frmCadGrupoVeiculos>, mostrada<frmCadGrupoVeiculos>, nullptr},
        {NomeAcao::FrasesPersonalizadas, "editar.png",
         QT_TRANSLATE_NOOP("frmMain", "&Frases Personalizadas"), nullptr, nullptr,
         TodasAsLinhas, Sempre, Lugar::Rotograma, nullptr, TAMANHO_PEQUENO,
         &frmCadFrase::staticMetaObject, feita<frmCadFrase>, frasesComPermissao, nullptr},
        {NomeAcao::GrupoMotoristas, "cadastro_grupo_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "Grupo &de Motoristas"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro grupo de motoristas"),
         QZT_OU_CARGA, Sempre, Lugar::Motoristas, nullptr, TAMANHO_PEQUENO,
         &frmCadGrpMotorista::staticMetaObject, feita<frmCadGrpMotorista>, mostrada<frmCadGrpMotorista>, nullptr},
        {NomeAcao::AlertasBramolixLight, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas Bramoli&x Light"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Bramolix Light"),
         BramolixLight, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoBramolixLight::staticMetaObject, feita<frmCadEventoBramolixLight>, mostrada<frmCadEventoBramolixLight>, nullptr},
        {NomeAcao::AlertasKorvanCaminhoneiro, "cadastro_evento.png",
         QT_TRANSLATE_NOOP("frmMain", "Alertas &Korvan Caminhoneiro"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para cadastro de alertas Korvan Caminhoneiro"),
         KorvanCaminhoneiro, Sempre, Lugar::Alertas, nullptr, TAMANHO_PEQUENO,
         &frmCadEventoKorvanCaminhoneiro::staticMetaObject, feita<frmCadEventoKorvanCaminhoneiro>, mostrada<frmCadEventoKorvanCaminhoneiro>,
         nullptr},
        {NomeAcao::VinculoRegrasGrupos, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Vinculo de Regras a Grupos"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmRegrasXMotGrupo::staticMetaObject, feita<frmRegrasXMotGrupo>, exibida<frmRegrasXMotGrupo>, nullptr},
        {NomeAcao::MotoristasXRegras, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Motoristas x regras"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmRegrasxMotoristas::staticMetaObject, feita<frmRegrasxMotoristas>, mostrada<frmRegrasxMotoristas>, nullptr},
        {NomeAcao::Regras, "tempoDirecao_feriado.png",
         QT_TRANSLATE_NOOP("frmMain", "&Regras"), nullptr, nullptr,
         QZT_OU_CARGA, Sempre, Lugar::JornadaConfiguracoes, nullptr, TAMANHO_PEQUENO,
         &frmCadGrupoTDParametros::staticMetaObject, feita<frmCadGrupoTDParametros>, regrasSemGerenciadora, nullptr},
        {NomeAcao::Justificativas, "justificativa_add.gif",
         QT_TRANSLATE_NOOP("frmMain", "Justificativas"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaAdministracao, nullptr, TAMANHO_PEQUENO,
         &FrmCadJustificativaTempoDirecao::staticMetaObject, feita<FrmCadJustificativaTempoDirecao>, justificativas, nullptr},
        // Made afresh at each opening, and gone when they close.
        {NomeAcao::VinculoMotoristasGrupo, "cadastro_motorista.png",
         QT_TRANSLATE_NOOP("frmMain", "&Vínculo Motoristas Grupo"), nullptr,
         QT_TRANSLATE_NOOP("frmMain", "Janela para associar motoristas a grupo de motoristas"),
         QZT_OU_CARGA, SemGerenciadora, Lugar::Motoristas, nullptr, TAMANHO_PEQUENO,
         nullptr, nullptr, vinculoMotoristas, nullptr},
        {NomeAcao::ManutencaoPonto, "time.gif",
         QT_TRANSLATE_NOOP("frmMain", "Manutenção de Ponto"), nullptr, nullptr,
         QZT_OU_CARGA, SemGerenciadora, Lugar::JornadaAdministracao, nullptr, TAMANHO_PEQUENO,
         nullptr, nullptr, manutencaoPonto, nullptr},
    };
    // clang-format on
    return linhas;
}

const std::vector<Submenu> &submenus()
{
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
    return lista;
}

} // namespace cadastros
