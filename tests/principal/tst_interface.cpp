/*
 * Compares the signals and slots that moc recorded for frmMain with two written lists, so that a
 * renamed, added, removed or retyped one fails here. It reads the static meta-object, and no
 * window is created. metodos() collects the signatures of one kind, and the two cases differ in
 * strictness: signals must match in order, slots only as a sorted list. Connections made with
 * SIGNAL() and SLOT() look methods up by these same texts at run time, where the compiler cannot
 * report a mismatch.
 */
#include "principal/frmmain.h"
#include "suporte/executor.h"

#include <QMetaMethod>
#include <QTest>

namespace {

// Returns the signatures of one method type in the order of the meta-object. Access is not looked
// at, so private slots are listed with public ones. A method marked Q_INVOKABLE has the type
// Method and would appear in neither list.
QStringList metodos(QMetaMethod::MethodType tipo)
{
    QStringList assinaturas;
    const QMetaObject &meta = frmMain::staticMetaObject;
    // Starting at methodOffset() leaves out what is inherited from QObject, QWidget and the other
    // bases, such as destroyed() or close(). Starting at 0 would tie the lists to the Qt version
    // in use.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod metodo = meta.method(i);
        // methodSignature() gives the normalized form: no return type, no parameter names, no
        // spaces, and a const reference reduced to its type, so const QString & reads QString.
        // Typedefs stay as the header writes them: changing uint32_t to quint32 changes the text
        // even though the type is the same.
        if (metodo.methodType() == tipo)
            assinaturas.append(QString::fromLatin1(metodo.methodSignature()));
    }
    return assinaturas;
}

} // namespace

// The main window's declared interface: its signals in declaration order and its slots, the
// ones with a default argument counted with and without it.
class TesteInterfaceFrmMain : public QObject
{
    Q_OBJECT

private slots:
    // moc numbers signals in the order of declaration, so moving one in the header fails this case
    // even when its signature is untouched.
    void sinaisDeclarados()
    {
        // A signal with a default argument is recorded twice, the full form first and the
        // shortened one right after it, as triggered(QAction*) and triggered() show. Long
        // signatures are split into adjacent literals, which the compiler joins: "uint8_" and
        // "t,QString)" make one uint8_t.
        const QStringList esperados = {
            QStringLiteral("filtrar(QString)"),
            QStringLiteral("filtrarColunas()"),
            QStringLiteral("enviarFormularioVLQR(QObject*,uint32_t,uint32_t,QString)"),
            QStringLiteral("enviarFormularioAvl(QObject*,uint32_t,uint8_t)"),
            QStringLiteral("getMacroKb70Atual(QObject*,uint32_t,uint32_t)"),
            QStringLiteral(
                "enviarFormularioMacroKb70(QObject*,uint32_t,uint32_t,uint32_t,QString)"),
            QStringLiteral("abreLayoutEmbarcado(QList<QStringList>,dadosVeiculo)"),
            QStringLiteral("sgnKeepAlive(QObject*)"),
            QStringLiteral("logDesconexao(QObject*,QString,QString,uint32_t,uint32_t,QString,uint8_"
                           "t,QString)"),
            QStringLiteral("registraLogout(QObject*)"),
            QStringLiteral("clearNotificacoes()"),
            QStringLiteral("signalEnviarUserConfigs()"),
            QStringLiteral("signalWriteSettings()"),
            QStringLiteral("signalExibirEscolhaReiniciarVeltoIdioma(char)"),
            QStringLiteral("acertarFiltroColunas()"),
            QStringLiteral("closeLoadScreen()"),
            QStringLiteral("triggered(QAction*)"),
            QStringLiteral("triggered()"),
        };
        // QCOMPARE on string lists reports the first index that differs, or the two sizes, which
        // points to the signal that moved or changed.
        QCOMPARE(metodos(QMetaMethod::Signal), esperados);
    }

    // Slots may be moved freely in the header, since both lists are sorted before they are
    // compared. Duplicates still count, because sorting does not remove them.
    void slotsDeclarados()
    {
        // Grouped by subject for the reader, and not const because it is sorted in place below. An
        // entry is a signature and not a function: cancelarLogin(bool) and cancelarLogin() can
        // come from a single declaration with a default argument, and mostrarVeiculo fills three
        // entries. filtrar() belongs here while filtrar(QString) is among the signals; the method
        // type keeps the two apart.
        QStringList esperados = {
            // login
            QStringLiteral("iniciarSegundaConexao()"),
            QStringLiteral("telaModoAdministrador(bool)"),
            QStringLiteral("tratarConfiguracoesLogin(uint16_t,QString)"),
            QStringLiteral("logar()"),
            QStringLiteral("loginAceito(uint16_t,QString)"),
            QStringLiteral("loginRecusado(QString)"),
            QStringLiteral("iniciarLogin(int)"),
            QStringLiteral("loginProgresso(int,int,QString)"),
            QStringLiteral("cancelarLogin(bool)"),
            QStringLiteral("cancelarLogin()"),
            QStringLiteral("loginErro(QAbstractSocket::SocketError)"),
            QStringLiteral("loginErroRec(QAbstractSocket::SocketError)"),
            QStringLiteral("loginVeiculosOk(QObject*)"),
            QStringLiteral("loginFinalizado(bool)"),
            // settings, proxy and language
            QStringLiteral("slotWriteSettings()"),
            QStringLiteral("slotProxyAlterado()"),
            QStringLiteral(
                "slotWebEngineProxyAuthenticationRequired(QUrl,QAuthenticator*,QString)"),
            QStringLiteral("slotExibirEscolhaReiniciarVeltoIdioma(char)"),
            // filters, docks and pop-ups
            QStringLiteral("processarFiltros()"),
            QStringLiteral("limparFiltros()"),
            QStringLiteral("atualizarOcorrencia(dadosOcorrencia)"),
            QStringLiteral("atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>)"),
            QStringLiteral("atualizarNotificacoes(uint32_t)"),
            QStringLiteral("reconstruirResumoOcorrencias()"),
            QStringLiteral("mostrarPopup()"),
            QStringLiteral("mostrarVeiculoImagem()"),
            QStringLiteral("mostrarVeiculoAlerta()"),
            QStringLiteral("mostrarVeiculoTexto()"),
            QStringLiteral("mostrarVeiculoMacro()"),
            QStringLiteral("mostrarVeiculo(uint32_t)"),
            QStringLiteral("mostrarVeiculo()"),
            QStringLiteral("mostrarVeiculo(uint32_t,QList<uint32_t>)"),
            QStringLiteral("aplicarIconesVideo()"),
            QStringLiteral("novaJanelaMapa()"),
            QStringLiteral("verificarExibicaoRelatorios()"),
            QStringLiteral("verificarExibicaoRelatorios_direcao()"),
            QStringLiteral("checkIfRelatoriosGerados(QAction*)"),
            QStringLiteral("notificarLookAndFeel()"),
            // message panel
            QStringLiteral("comandoRecusado(uint16_t,uint16_t,QString)"),
            QStringLiteral("comandoAceito(uint16_t,uint16_t)"),
            QStringLiteral("comandoAceito_ou_duplicado_msg(uint16_t,uint16_t,QString)"),
            QStringLiteral("novoEvento(uint16_t,QVariantList)"),
            QStringLiteral("comandoComErro(uint16_t,uint16_t,QString)"),
            QStringLiteral("colunaAlterado(sCheckColuna*,int)"),
            QStringLiteral("mensagemNova(QString,bool)"),
            QStringLiteral("mensagemNova(QString)"),
            QStringLiteral("filtrar()"),
            QStringLiteral("progresso(uint16_t,uint16_t,QString)"),
            QStringLiteral("eventoSelecionado(QListWidgetItem*)"),
            // reports and the temporary connection
            QStringLiteral("getNotasOk(uint16_t,QStringList,QStringList,QStringList)"),
            QStringLiteral("relatorioMensagensOk(uint16_t,QStringList,QStringList,QStringList)"),
            QStringLiteral("relatorioOperacaoOk(uint16_t,QList<uint32_t>,QStringList,QStringList,"
                           "QStringList,QStringList,QList<uint32_t>,QStringList)"),
            QStringLiteral(
                "relatorioLoginOnlineOk(uint16_t,QList<uint32_t>,QStringList,QStringList,"
                "QStringList,QStringList)"),
            QStringLiteral("relatorioVeiculosPanicoTeste(uint16_t,QString)"),
            QStringLiteral("report(QObject*)"),
            QStringLiteral("getUltimaImagemOk(uint16_t,QString,QPixmap)"),
            QStringLiteral("chamarGoogleEarth()"),
            QStringLiteral("getRelatorioImagens(uint32_t)"),
            QStringLiteral("slotEnviarUserConfigs()"),
            // current terminal layouts
            QStringLiteral("getLayoutVLQRAtualOk(uint16_t,uint32_t,QString,QString)"),
            QStringLiteral("getLayoutAtualAvlOk(uint16_t,uint32_t,QString,QStringList)"),
            QStringLiteral("getLayoutAtualMacroKb70Ok(uint16_t,uint32_t,QString,QList<QStringList>,"
                           "char,QString)"),
            QStringLiteral("getMacroKb70AtualOk(dadosMacroKb70,uint16_t)"),
            QStringLiteral("abreLayoutEmbarcadoOk(QList<QStringList>,dadosVeiculo)"),
            QStringLiteral(
                "getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t,QList<QStringList>,char,QString)"),
            QStringLiteral("getLayoutPWX7Ok(uint16_t,QList<uint32_t>,QStringList,QStringList)"),
            QStringLiteral("getDetalhesLayoutPWX7Ok(uint16_t,QStringList,QStringList,QStringList,"
                           "QStringList)"),
            QStringLiteral("getLayoutAtualPWX7Ok(uint32_t,QString,QList<uint32_t>,QList<uint32_t>,"
                           "QStringList)"),
            // shutdown, keep-alive and chat
            QStringLiteral("estouroKeep()"),
            QStringLiteral("keepCLicked(bool)"),
            QStringLiteral("habilitaChat(bool)"),
            QStringLiteral("habilitarChat(bool)"),
            // windows opened on demand, about and manual
            QStringLiteral("abrirManutecaoPonto()"),
            QStringLiteral("abrirFiltroCadAusencia()"),
            QStringLiteral("abrirJanelaAssociarMotoristas()"),
            QStringLiteral("sobre()"),
            QStringLiteral("manual()"),
        };
        // Checks the written list alone, before the class is consulted. A new slot needs its entry
        // above and a higher number here, and one with a single default argument raises the number
        // by two.
        QCOMPARE(esperados.size(), 77);
        QStringList declarados = metodos(QMetaMethod::Slot);
        // Both sides use the same case-sensitive order. After sorting, a slot missing from one
        // list shifts what follows it, so the first index reported as different is where to look.
        declarados.sort();
        esperados.sort();
        QCOMPARE(declarados, esperados);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file: its
// generated code has to be compiled where the class is visible.
VELTO_REGISTRAR_TESTE(TesteInterfaceFrmMain)
#include "tst_interface.moc"
