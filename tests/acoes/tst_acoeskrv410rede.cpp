/*
 * Walks the list and editor windows through one edit and compares in hex what the client sends
 * along the way. init connects the client before mounting the windows on it, and cleanup undoes
 * this in reverse. The steps depend on each other: the two bytes after the command number count
 * the requests, from 0 at the opening to 11 at the last list request, so a request added early
 * shifts the bytes expected later, and a reply has to quote the number of its request.
 */
#include "acoes/janelasligadas.h"
#include "protocolo/clienteloopback.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QMetaObject>

// The list of KRV410 actions and its editor wired as the main window wires them, against a
// loopback peer: the bytes of the opening, of a row's detail and of a save.
class TesteAcoesKrv410Rede : public QObject, private ClienteLoopback
{
    Q_OBJECT

private:
    JanelasAcoesLigadas m_janelas;
    frmCadAcaoEmbarcadaDetalheKRV410 *m_editor = nullptr;
    frmCadAcaoEmbarcadaKRV410 *m_lista = nullptr;

    // What the client sent since the last check is exactly that.
    void enviado(const QByteArray &esperado)
    {
        // On a mismatch QCOMPARE returns from this helper alone, so the calling test still goes on
        // to its later steps.
        QCOMPARE(comoHexa(m_par->receber(esperado.size())), comoHexa(esperado));
        m_par->tomar();
    }

    static QByteArray nomesGrupos()
    {
        QByteArrayList nomes;
        for (int i = 0; i < 15; ++i)
            nomes << "G" + QByteArray::number(i);
        return nomes.join("@|@");
    }

private slots:
    void init()
    {
        iniciarCliente();
        m_janelas.montar(m_conf.get(), m_cliente, m_comandos.get());
        m_editor = m_janelas.editor.get();
        m_lista = m_janelas.lista.get();
    }

    void cleanup()
    {
        m_janelas.desmontar();
        encerrarCliente();
    }

    void aberturaDetalheESalvar()
    {
        m_lista->show();
        // Eight requests go out before a reply is given. In the first, A8 00 is command 168 with
        // the low byte first, 00 00 the request number, and the rest one field with id 0 and
        // length 0.
        const QByteArray abertura = hexa("43 A8 00 00 00 01 00 00 00"   // 168
                                         "43 3D 01 01 00 01 00 00 00"   // 317
                                         "43 BE 00 02 00 01 00 00 00"   // 190
                                         "43 29 00 03 00 01 00 00 00"   // 41
                                         "43 B8 00 04 00 01 00 00 00"   // 184
                                         "43 8A 00 05 00 01 00 00 00"   // 138
                                         "43 6B 01 06 00 01 00 00 00"   // 363
                                         "43 D2 00 07 00 01 00 00 00"); // 210
        enviado(abertura);

        entregar(resposta(168, 0, lista({{{U(0, 6), s(1, "Alfa")}}})));
        QVERIFY(m_lista->isVisible());
        m_lista->lstwAcoes->setCurrentRow(0);
        // One field with id 0, four bytes long, holding 6, the id of the selected row.
        const QByteArray detalhe = hexa("43 A9 00 08 00 01 00 04 00 06 00 00 00");
        enviado(detalhe);
        QVERIFY(!m_lista->btnEditar->isEnabled());
        entregar(resposta(169, 8,
                          lista({{{U(0, 6), s(1, "Alfa"), u(2, 0), s(3, "556 @ 2 0"),
                                   s(4, "621 K 1 0"), H(5, 65535)}}})));
        QVERIFY(m_lista->btnEditar->isEnabled());

        // The peer answers the editor's request for the point-group names from its loop.
        RespondedorDialogos respondedor;
        // Set up before the click, which opens the editor and returns only after it has closed.
        m_janelas.salvarAoCarregar(this, &respondedor, [this] {
            enviado(hexa("43 B6 00 09 00 01 00 00 00"));
            m_par->escrever(resposta(182, 9, bloco({s(0, nomesGrupos())})));
            QTRY_COMPARE(m_editor->layoutModulos->count(), 1);
        });
        const QString titulo = QStringLiteral("Cadastro de Ações Embarcadas - QZT Alfa");
        m_lista->btnEditar->click();
        QCOMPARE(respondedor.pendentes(), 0);
        QCOMPARE(respondedor.vistos().value(0).titulo, titulo);
        QCOMPARE(m_editor->cmbItemOperacao->currentIndex(), 2);

        // Six fields, each an id byte, a two-byte length and the value: 01 04 00 is field 1 with
        // the four letters of Alfa. Field 5 carries the same 65535 that the detail brought.
        const QByteArray salvar = hexa("43 A6 00 0A 00 06 00 04 00 06 00 00 00 01 04 00 41 6C 66 61"
                                       " 02 01 00 00"
                                       " 03 09 00 35 35 36 20 40 20 32 20 30"
                                       " 04 09 00 36 32 31 20 4B 20 31 20 30"
                                       " 05 02 00 FF FF");
        enviado(salvar);
        entregar(resposta(166, 10, bloco({U(0, 6)})));
        const QByteArray lista = hexa("43 A8 00 0B 00 01 00 00 00");
        enviado(lista);
    }
};

VELTO_REGISTRAR_TESTE(TesteAcoesKrv410Rede)
#include "tst_acoeskrv410rede.moc"
