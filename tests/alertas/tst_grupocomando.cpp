/*
 * Runs the command-group register against the server through the same wiring the main window uses.
 * init seeds the server with groups 5 and 6 and the store with a catalogue and three vehicles;
 * abrir shows the register and waits until its list is laid in. A group's configuration is text
 * made of triples, code, letter and value, parted by single blanks: triple 533 drives the
 * start-of-operation box and the others become action rows. The tests edit those rows or load a
 * text into them, then compare what is saved with what was stored.
 */
#include "suporte/espera.h"
#include "suporte/executor.h"

#include "alertas/catalogoteste.h"
#include "alertas/clientealertas.h"
#include "alertas/frmcadgrupocomando.h"
#include "alertas/sframeeventoitem.h"
#include "principal/frmmain_ligacoes.h"
#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_grupocomando {

namespace {
const QString TITULO = QStringLiteral("Cadastro de Grupo de Comandos");
}

// The command-group register against the simulated server: the list, a new group from the
// default configuration, saving, deleting and applying a group to a vehicle.
class TstGrupoComando : public QObject, public ClienteAlertas
{
    Q_OBJECT

    std::unique_ptr<frmCadGrupoComando> m_janela;

    // Looks a widget up by type and object name; a name or type that does not match gives null,
    // which the callers use unchecked.
    template <typename T>
    T *filho(const char *nome)
    {
        return m_janela->findChild<T *>(QLatin1String(nome));
    }
    QListWidget *lista() { return filho<QListWidget>("lstwGrupoComando"); }
    // The rows are read from the layout at each call, so the result follows rows added or removed
    // since the last one.
    QList<sFrameEventoItem *> linhas()
    {
        return sFrameEventoItem::linhasDe(filho<QFrame>("fraAcoes")->layout());
    }
    // The register opened and its list loaded.
    void abrir()
    {
        // The spy stands before show, which is what sends the request.
        QSignalSpy lista(m_comandos.get(), &comandos::getGrupoComandoOk);
        m_janela->show();
        QVERIFY(lista.wait(ESPERA_MS));
        // Laid in over turns: usable once the last group is in.
        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_janela.get()), ESPERA_MS);
        QVERIFY(m_janela->isEnabled());
    }

    // Index of the first row with this code, or -1. A row resting on "Nenhuma" has code -1 and so
    // never matches a 16-bit code.
    int linhaDoCodigo(uint16_t codigo)
    {
        const QList<sFrameEventoItem *> atuais = linhas();
        for (int i = 0; i < atuais.size(); ++i)
            if (atuais.at(i)->codigo() == codigo)
                return i;
        return -1;
    }

private slots:
    void initTestCase() { iniciarServidor(); }
    void cleanupTestCase() { encerrarServidor(); }

    void init()
    {
        // Group 5 has three triples, of which 533 is the box, so it shows two rows; group 6 has
        // the box alone. A group saved later gets the next number, 7.
        QVERIFY(m_servidor->comando(
            {{"cmd", "comandos"},
             {"limpar", true},
             {"grupos", simuladorServidor::listaDeListas(
                            {QJsonArray{5, "Noturno", "533 y 0 509 O 1 536 84 0"},
                             QJsonArray{6, "Diurno", "533 y 1"}})}}));
        conectarCliente();
        preencherCatalogo(*m_conf);
        // The permission the register needs to open; another test replaces it to be refused.
        m_conf->setPermVisualizacao(0x800);
        // Three vehicles, each copied from the first: one fits, one differs only in its class and
        // one only in its model.
        Equipamento comum;
        comum.modelo = 0;
        comum.placa = QStringLiteral("AAA-1111");
        m_conf->insVeiculo(fabricarVeiculo(1234, comum));
        Equipamento classe24 = comum;
        classe24.classe = 24;
        classe24.placa = QStringLiteral("BBB-2222");
        m_conf->insVeiculo(fabricarVeiculo(1235, classe24));
        Equipamento outroModelo = comum;
        outroModelo.modelo = 3;
        outroModelo.placa = QStringLiteral("CCC-3333");
        m_conf->insVeiculo(fabricarVeiculo(1236, outroModelo));
        m_janela = std::make_unique<frmCadGrupoComando>(nullptr, m_conf.get());
        ligacoes::pedidos(m_janela.get(), m_cliente.data());
        ligacoes::respostas(m_comandos.get(), m_janela.get());
    }

    void cleanup()
    {
        // The window goes first, as it still points into the store and the client.
        m_janela.reset();
        encerrarCliente();
    }

    // Without the permission the register shows one message, stays hidden and asks the server for
    // nothing.
    void semPermissaoNadaEnviado()
    {
        m_conf->setPermVisualizacao(0x2);
        const int antes = recebidos();
        RespondedorDialogos respondedor;
        // The answer is queued beforehand because the box blocks inside show until it is closed.
        respondedor.responder(QStringLiteral("Restrição"), QStringLiteral("OK"));
        m_janela->show();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(respondedor.vistos().at(0).texto, QStringLiteral("Permissão negada!"));
        QVERIFY(!m_janela->isVisible());
        // A request sent would be on the wire by the time a later one is answered.
        m_cliente->getGrupoComando(this, 0);
        QTRY_COMPARE_WITH_TIMEOUT(recebidos(), antes + 1, ESPERA_MS);
        // Only the test's own request, 129, came in after the count was taken.
        QCOMPARE(codigosDesde(antes), QList<int>{129});
    }

    // Opening asks for the actions and the groups, in that order, and leaves no group selected.
    void aberturaCarregaAcoesEGrupos()
    {
        const int antes = recebidos();
        abrir();
        QCOMPARE(codigosDesde(antes), (QList<int>{88, 129}));
        QCOMPARE(blocoDe(ultimo(129)), QStringLiteral("01 00 04 00 00 00 00 00"));
        QCOMPARE(lista()->count(), 2);
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("Noturno"));
        QCOMPARE(lista()->currentItem(), nullptr);
        // Only model-0 vehicles of a class other than 24 are offered.
        auto *veiculos = filho<QComboBox>("cboVeiculos");
        // One entry at index 0 that is no vehicle, then the one that fits.
        QCOMPARE(veiculos->count(), 2);
        QCOMPARE(veiculos->itemText(1), QStringLiteral("AAA-1111"));

        lista()->setCurrentRow(0);
        QCOMPARE(filho<QLineEdit>("txtNome")->text(), QStringLiteral("Noturno"));
        QVERIFY(!filho<QCheckBox>("chkInicioOperacao")->isChecked());
        // "533 y 0 509 O 1 536 84 0" splits into three triples; 533 unticks the box and leaves 509
        // and 536 as rows 0 and 1.
        QCOMPARE(linhas().size(), 2);
        QCOMPARE(linhas().at(1)->cboParametro1->currentText(), QStringLiteral("Desembarcar"));
        QCOMPARE(linhas().at(0)->cboParametro1->currentText(), QStringLiteral("ATIVAR"));
    }

    // A new group starts from the default configuration, is saved with number 0, and comes back
    // from the server with a number of its own.
    void novoGrupoDoPadraoESalvo()
    {
        abrir();
        filho<QPushButton>("btnAdicionar")->click();
        QCOMPARE(lista()->currentItem()->text(), QStringLiteral("*novo"));
        QVERIFY(filho<QCheckBox>("chkInicioOperacao")->isChecked());
        // One row per default action; 530 is not in this catalogue and stays on "Nenhuma".
        QCOMPARE(linhas().size(), 8);
        QCOMPARE(linhas().at(0)->cboParametro1->currentText(), QStringLiteral("Desembarcar"));
        QCOMPARE(linhas().at(1)->txtValor->text(), QStringLiteral("120"));
        QCOMPARE(linhas().at(3)->codigo(), -1);
        const int velocidade = linhaDoCodigo(catalogo::VELOCIDADE);
        QCOMPARE(linhas().at(velocidade)->cboParametro1->currentText(), QStringLiteral("<"));
        QCOMPARE(linhas().at(velocidade)->txtValor->text(), QStringLiteral("60"));
        // The last default triple, 529, is not put back: its row rests on "Nenhuma".
        QCOMPARE(linhaDoCodigo(catalogo::SATELITAL_529), -1);
        QCOMPARE(linhas().at(7)->codigo(), -1);

        // A comparison is written with its letter "<", also while ">" is shown.
        linhas().at(velocidade)->cboParametro1->setCurrentIndex(0);
        filho<QLineEdit>("txtNome")->setText(QStringLiteral("  Grupo   novo "));
        // Both spies are set before the click: the save is answered first, and the list is then
        // asked for again.
        QSignalSpy salvo(m_comandos.get(), &comandos::inserirGrupoComandoOk);
        QSignalSpy recarregado(m_comandos.get(), &comandos::getGrupoComandoOk);
        filho<QPushButton>("btnSalvar")->click();
        QVERIFY(salvo.wait(ESPERA_MS));
        // Eight rows, less the two on "Nenhuma" at 3 and 7, leave six triples, written in row
        // order after the one for the box. Rows without an action add nothing to the text.
        const QString configuracao
            = QStringLiteral("533 y 1 536 84 0 515 I 120 509 O 0 521 O 0 502 < 60 528 I 30");
        // Field 0 is the group number, 0 for a new one, field 1 the name with its outer blanks cut
        // and inner runs made one, and field 2 the configuration.
        QCOMPARE(blocoDe(ultimo(127)), QStringLiteral("03 00 04 00 00 00 00 00 01 ")
                                           + hexTexto(QStringLiteral("Grupo novo"))
                                           + QStringLiteral(" 02 ") + hexTexto(configuracao));
        QVERIFY(recarregado.wait(ESPERA_MS));
        // Laid in over turns: how many the first turn holds depends on the machine.
        QTRY_VERIFY(cargaConcluida(m_janela.get()));
        QCOMPARE(lista()->count(), 3);
        // The reloaded list has no current group, so no rows are shown.
        QCOMPARE(linhas().size(), 0);
        QCOMPARE(m_conf->getGrupoComando(7).value(2), configuracao);
    }

    // Three pieces are enough to set the box. With no other action a single row remains, and a
    // loose piece after the triple, as in "533 y 1 509", does not undo the box.
    void tresCamposMarcamOInicioDeOperacao()
    {
        abrir();
        auto *inicio = filho<QCheckBox>("chkInicioOperacao");
        inicio->setChecked(true);
        m_janela->carregarItemAcao(QStringLiteral("533 y 0"));
        QVERIFY(!inicio->isChecked());
        QCOMPARE(linhas().size(), 1);
        m_janela->carregarItemAcao(QStringLiteral("533 y 1 509"));
        QVERIFY(inicio->isChecked());
        QCOMPARE(linhas().size(), 1);
    }

    // A stored group's action its rows do not offer is kept, marked, the operator told, and
    // sent back as it came; the default of a new group keeps none.
    void acaoNaoOferecidaVoltaComoVeio()
    {
        abrir();
        // Group 5 is made current so that the save writes the text loaded below into it.
        lista()->setCurrentRow(0);
        const QString configuracao = QStringLiteral("533 y 0 509 O 1 530 I 60 529 I 15");
        m_janela->carregarItemAcao(configuracao);
        auto *aviso = filho<QLabel>("lblNaoOferecidos");
        QVERIFY(aviso);
        QVERIFY(aviso->isVisibleTo(m_janela.get()));
        // Four triples less the one for the box: 509 is offered, while 530 and 529 are the two
        // kept rows.
        QCOMPARE(linhas().size(), 3);
        QVERIFY(!linhas().at(0)->guardado());
        for (int i : {1, 2}) {
            QVERIFY(linhas().at(i)->guardado());
            QVERIFY(linhas().at(i)->cboEvento->currentText().endsWith(
                QStringLiteral("(não oferecido aqui: mantido como está)")));
        }
        QSignalSpy salvo(m_comandos.get(), &comandos::inserirGrupoComandoOk);
        QSignalSpy recarregado(m_comandos.get(), &comandos::getGrupoComandoOk);
        filho<QPushButton>("btnSalvar")->click();
        QVERIFY(salvo.wait(ESPERA_MS));
        QVERIFY(recarregado.wait(ESPERA_MS));
        QCOMPARE(m_conf->getGrupoComando(5).value(2), configuracao);

        QTRY_VERIFY_WITH_TIMEOUT(cargaConcluida(m_janela.get()), ESPERA_MS);
        // The default holds 530 and 529 too, but for a new group they are not kept, so the notice
        // goes away.
        filho<QPushButton>("btnAdicionar")->click();
        QVERIFY(!aviso->isVisibleTo(m_janela.get()));
        for (const sFrameEventoItem *l : linhas())
            QVERIFY(!l->guardado());
    }

    // A stored group opened and saved untouched is sent as it came: an output under "S" keeps
    // its letter, and a piece the rows cannot write back as stored is kept, each its own row,
    // marked, and told.
    void grupoGuardadoSaiComoVeio_data()
    {
        // Each case gives the text to load, the rows it should make, not counting 533, and how
        // many of them are kept as they came.
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("marcadas");
        QTest::newRow("saída sob S") << "533 y 1 240 S 1 240 S 0" << 2 << 0;
        // 501 E 1 makes an ordinary row and the 9 left over a kept one: two rows, one marked.
        QTest::newRow("campo além de três") << "533 y 0 501 E 1 9" << 2 << 1;
        QTest::newRow("dois campos") << "533 y 0 501 E" << 1 << 1;
        QTest::newRow("um campo") << "533 y 0 abc" << 1 << 1;
        // The doubled blank would be lost if the row were written out again, so the piece stays
        // whole in one kept row.
        QTest::newRow("branco dobrado") << "533 y 0 501  E 1" << 1 << 1;
        QTest::newRow("letra que o elemento não tem") << "533 y 0 501 Z 1" << 1 << 1;
        QTest::newRow("igualdade sob outra letra") << "533 y 0 513 X texto" << 1 << 1;
        QTest::newRow("grupo sob outro número") << "533 y 0 534 999 5" << 1 << 1;
        // Written from a row the state would come out as 1 and not 01, so the piece is kept.
        QTest::newRow("estado com zero à esquerda") << "533 y 0 501 E 01" << 1 << 1;
        QTest::newRow("branco no fim") << "533 y 0 501 E " << 1 << 1;
    }
    void grupoGuardadoSaiComoVeio()
    {
        QFETCH(QString, configuracao);
        QFETCH(int, linhas);
        QFETCH(int, marcadas);
        abrir();
        // The element goes into the catalogue before the text is loaded, since the rows are built
        // against what the store holds then.
        m_conf->insAtuador(dadosAtuador(catalogo::SIRENE, QStringLiteral("Sirene"), 'S', 1));
        lista()->setCurrentRow(0);
        m_janela->carregarItemAcao(configuracao);
        // The local number hides the method of the same name, hence this->.
        QCOMPARE(this->linhas().size(), linhas);
        int vistas = 0;
        for (const sFrameEventoItem *l : this->linhas())
            vistas += l->guardado() ? 1 : 0;
        QCOMPARE(vistas, marcadas);
        QCOMPARE(filho<QLabel>("lblNaoOferecidos")->isVisibleTo(m_janela.get()), marcadas > 0);
        if (marcadas == 0)
            QCOMPARE(this->linhas().at(0)->cboParametro1->currentText(), QStringLiteral("ATIVAR"));
        // The window's own signal is watched, so the text is compared as it leaves the register;
        // it is the signal's fourth argument.
        QSignalSpy enviado(m_janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        filho<QPushButton>("btnSalvar")->click();
        QCOMPARE(enviado.count(), 1);
        QCOMPARE(enviado.at(0).at(3).toString(), configuracao);
    }

    // Removing the only row leaves one row in place, and a value that is no number stops the save
    // with a message before any request.
    void ultimaLinhaFicaEValorInvalidoRecusado()
    {
        abrir();
        lista()->setCurrentRow(1);
        QCOMPARE(linhas().size(), 1);
        linhas().at(0)->btnRem->click();
        QCOMPARE(linhas().size(), 1);

        filho<QPushButton>("btnAdicionar")->click();
        const int tempo = linhaDoCodigo(catalogo::TEMPO_ENVIO);
        linhas().at(tempo)->txtValor->setText(QStringLiteral("-"));
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        QSignalSpy pedido(m_janela.get(), &frmCadGrupoComando::inserirGrupoComando);
        filho<QPushButton>("btnSalvar")->click();
        QCOMPARE(respondedor.vistos().size(), 1);
        QCOMPARE(pedido.count(), 0);
    }

    // A group not yet saved has nothing on the server to act on: applying is refused with a
    // message, and deleting just drops it from the list, back to the two stored ones.
    void novoNaoEhAplicadoNemExcluido()
    {
        abrir();
        filho<QPushButton>("btnAdicionar")->click();
        filho<QComboBox>("cboVeiculos")->setCurrentIndex(1);
        QSignalSpy aplicar(m_janela.get(), &frmCadGrupoComando::aplicarGrupoComando);
        QSignalSpy excluir(m_janela.get(), &frmCadGrupoComando::excluirGrupoComando);
        RespondedorDialogos respondedor;
        // Only the refusal to apply needs an answer; deleting opens no box here.
        respondedor.responder(TITULO, QStringLiteral("OK"));
        filho<QPushButton>("btnAplicar")->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("é necessario selecionar um grupo de comandos!"));
        filho<QPushButton>("btnExcluir")->click();
        QCOMPARE(aplicar.count(), 0);
        QCOMPARE(excluir.count(), 0);
        QCOMPARE(lista()->count(), 2);
    }

    // Applying needs a vehicle and a yes, in that order; deleting needs only the yes.
    void aplicarEExcluir()
    {
        abrir();
        lista()->setCurrentRow(0);
        RespondedorDialogos respondedor;
        respondedor.responder(TITULO, QStringLiteral("OK"));
        filho<QPushButton>("btnAplicar")->click();
        QCOMPARE(respondedor.vistos().value(0).texto,
                 QStringLiteral("Ve\u00ed\u00adculo deve ser selecionado!"));

        filho<QComboBox>("cboVeiculos")->setCurrentIndex(1);
        // Answers are used in the order queued: the first click gets the no, the second the yes.
        respondedor.responder(TITULO, QStringLiteral("&Não"));
        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        QSignalSpy aceito(m_comandos.get(), &comandos::comandoAceito);
        filho<QPushButton>("btnAplicar")->click();
        filho<QPushButton>("btnAplicar")->click();
        QVERIFY(aceito.wait(ESPERA_MS));
        QCOMPARE(respondedor.vistos().value(1).texto,
                 QStringLiteral("Tem certeza que deseja aplicar \"Noturno\" no ve\u00ed\u00adculo "
                                "AAA-1111?"));
        // Field 0 is vehicle 1234 = 0x04D2 and field 1 is group 5.
        QCOMPARE(blocoDe(ultimo(130)),
                 QStringLiteral("02 00 04 00 D2 04 00 00 01 04 00 05 00 00 00"));
        // Counted from the first packet of the session: the click answered with no sent nothing.
        QCOMPARE(codigosDesde(0).count(130), 1);

        respondedor.responder(TITULO, QStringLiteral("&Sim"));
        filho<QPushButton>("btnExcluir")->click();
        // The same spy serves again, as wait returns on the next emission after it is called.
        QVERIFY(aceito.wait(ESPERA_MS));
        QCOMPARE(blocoDe(ultimo(128)), QStringLiteral("01 00 04 00 05 00 00 00"));
        QCOMPARE(lista()->count(), 1);
        QCOMPARE(lista()->item(0)->text(), QStringLiteral("Diurno"));
    }
};

VELTO_REGISTRAR_TESTE(TstGrupoComando)

} // namespace tst_grupocomando

#include "tst_grupocomando.moc"
