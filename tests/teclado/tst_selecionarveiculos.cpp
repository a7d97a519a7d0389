/*
 * Exercises the vehicle picker dialog against a session whose store the tests fill themselves, so
 * an expected offer can be read off the vehicles inserted just above it. A test inserts vehicles,
 * builds the dialog on that store, waits for the load to finish and compares the ids held by the
 * dialog's lists. The button slots are called directly, and the message boxes they raise get
 * answers queued beforehand. The offer arrives through the event loop, so a check on it has to
 * follow the wait, after construction and again after filtering or clearing.
 */
#include "suporte/executor.h"

#include "sessao/sessaocomloja.h"
#include "suporte/cargaconcluida.h"
#include "suporte/respondedordialogos.h"
#include "teclado/frmselecionarveiculos.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Decodes as UTF-8 because "Não" takes four bytes: read one byte per character it would come out
// four characters long and match no button text.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Varies just the vehicle id and the ignition value. The rest is fixed filler in the constructor's
// argument order, so two of these records differ in nothing else.
dadosVeiculo_posicao posicaoComIgnicao(uint32_t veioid, uint8_t ignicao)
{
    return dadosVeiculo_posicao(
        veioid, QStringLiteral("2024-05-06 07:08:09"), 3, ignicao, 5, 6, -23.5, -46.25,
        QStringLiteral("Brasil"), QStringLiteral("SP"), QStringLiteral("São Paulo"),
        QStringLiteral("Rua"), QStringLiteral("Bairro"), 14, 15, 16, QStringLiteral("Ponto"), 18,
        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
        QStringLiteral("1"), 40, QStringLiteral("41"), QStringLiteral("25"), QStringLiteral("-12"),
        QStringLiteral("44"), -45, 46, 47, 48, QStringLiteral("Gps2"), QStringLiteral("Bat2"), 51.5,
        52.5, 53.5, 54.5, 55.5, 56.5);
}

// Sorts the ids so that comparisons do not depend on display order. Repeated ids are kept, so a
// vehicle listed twice fails the comparison. Tests that care about order read
// getVeiculosSelecionados() instead.
QList<uint32_t> ids(const QListWidget *lista)
{
    QList<uint32_t> r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->data(Qt::UserRole).toUInt();
    std::sort(r.begin(), r.end());
    return r;
}

// Marks the row but does not move it; the button slot called next does that. An id missing from
// the list marks nothing and raises no error, so a wrong id shows up in a later comparison.
void escolher(QListWidget *lista, uint32_t veioid)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toUInt() == veioid)
            lista->item(i)->setSelected(true);
}

} // namespace

// The vehicle picker: which vehicles each owner is offered, the filters, moving vehicles
// between the lists and the confirmations.
class TstSelecionarVeiculos : public QObject
{
    Q_OBJECT

    void inserir(SessaoComLoja &s, uint32_t veioid, uint8_t modelo, uint8_t classe,
                 const QString &placa = QString(), uint8_t serial0 = 0, uint8_t serial1 = 0)
    {
        // Odd ids belong to client 1 and even ids to client 2, which filtros() relies on when it
        // filters by client. With no plate given, vehicle 12 gets the plate P12.
        Equipamento e;
        e.modelo = modelo;
        e.classe = classe;
        e.serial0 = serial0;
        e.serial1 = serial1;
        e.clioid = veioid % 2 ? 1 : 2;
        e.placa = placa.isEmpty() ? QStringLiteral("P%1").arg(veioid) : placa;
        s.conf.insVeiculo(fabricarVeiculo(veioid, e));
    }

private slots:
    // Runs before the first test, so the list type is known to Qt's meta-type system by the time
    // it is needed.
    void initTestCase() { qRegisterMetaType<QList<uint32_t>>(); }

    void ofertaPorModelo_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QList<uint32_t>>("esperados");
        // Vehicles 1 and 2 both have model 0; class 24 keeps the first out and class 25 lets the
        // second in.
        QTest::newRow("modelo 0 sem classe 24") << 0 << QList<uint32_t>{2};
        QTest::newRow("familia 1") << 1 << QList<uint32_t>{10, 11, 12, 13, 14, 15};
        // Vehicle 30 has model 2 and still is not offered: the filter value is not simply compared
        // with the model.
        QTest::newRow("filtro 2 nada") << 2 << QList<uint32_t>{};
    }
    void ofertaPorModelo()
    {
        QFETCH(int, filtro);
        QFETCH(QList<uint32_t>, esperados);
        SessaoComLoja s;
        inserir(s, 1, 0, 24);
        inserir(s, 2, 0, 25);
        const int modelos[] = {1, 8, 13, 15, 18, 22};
        // Builds pairs on the same model. With i = 3, model 15 gives vehicle 13 with class 30,
        // expected under filter 1, and vehicle 23 with class 107, which must stay out, so class
        // alone separates them.
        for (int i = 0; i < 6; ++i) {
            inserir(s, 10 + i, modelos[i], 30);
            inserir(s, 20 + i, modelos[i], i % 2 ? 107 : 108);
        }
        inserir(s, 30, 2, 30);
        frmSelecionarVeiculos d(nullptr, &s.conf, u("grupo de pontos"), filtro, 0, 0);
        // The list fills over turns of the event loop. QTRY_VERIFY keeps the loop running while it
        // waits; a plain check here could see a partial list.
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(d.windowTitle(), u("Embarque de grupo de pontos"));
        QVERIFY(d.isModal());
        QCOMPARE(ids(d.lstwVeiculos), esperados);
    }

    void ofertaPorTecladoEItemDeServico()
    {
        SessaoComLoja s;
        inserir(s, 1, 8, 30, QString(), 0, 0xEB);
        inserir(s, 2, 8, 30, QString(), 0xEE, 0xEE);
        inserir(s, 3, 8, 30, QString(), 0xE0, 0);
        inserir(s, 4, 99, 24, QString(), 0, 0);
        // The fifth argument is a bit mask matched against the serial bytes. With 0x2, vehicle 1
        // passes with 0xEB in the second byte, while vehicles 2 and 3 do not.
        frmSelecionarVeiculos teclado(nullptr, &s.conf, u("x"), 1, 0x2, 0);
        QTRY_VERIFY(cargaConcluida(&teclado));
        QCOMPARE(ids(teclado.lstwVeiculos), (QList<uint32_t>{1}));
        // Bits add up: 0x4 brings in vehicle 3, with 0xE0 in the first byte. Vehicle 2, with 0xEE
        // in both, stays out under either mask.
        frmSelecionarVeiculos dois(nullptr, &s.conf, u("x"), 1, 0x2 | 0x4, 0);
        QTRY_VERIFY(cargaConcluida(&dois));
        QCOMPARE(ids(dois.lstwVeiculos), (QList<uint32_t>{1, 3}));

        // The holders of a service item, whatever their model, class or keyboard.
        s.conf.insObrigacaoFinanceira(2, 77, 0, 1);
        s.conf.insObrigacaoFinanceira(4, 77, 0, 1);
        // Filter 1 and mask 0x2 are still passed, yet vehicle 1, which met both, drops out because
        // it does not hold item 77.
        frmSelecionarVeiculos servico(nullptr, &s.conf, u("x"), 1, 0x2, 77);
        QTRY_VERIFY(cargaConcluida(&servico));
        QCOMPARE(ids(servico.lstwVeiculos), (QList<uint32_t>{2, 4}));
    }

    // With a list of models the service item narrows the offer instead of replacing the other
    // rules. Vehicle 2 holds item 2138 but has class 24, vehicle 3 lacks the item, and vehicle 4
    // holds it with a model outside the list, which leaves vehicle 1.
    void segundaForma()
    {
        SessaoComLoja s;
        inserir(s, 1, 18, 141);
        inserir(s, 2, 18, 24);
        inserir(s, 3, 22, 100);
        inserir(s, 4, 8, 141);
        s.conf.insObrigacaoFinanceira(1, 2138, 0, 1);
        s.conf.insObrigacaoFinanceira(2, 2138, 0, 1);
        s.conf.insObrigacaoFinanceira(4, 2138, 0, 1);
        frmSelecionarVeiculos d(nullptr, &s.conf, u("Layout de Rotograma Falado"),
                                QList<int>{18, 22}, 0, 2138);
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1}));
    }

    void filtros()
    {
        // Declared before the dialog so that it is destroyed after it: the dialog gets a pointer
        // to s.conf and loads from it again on each filtering.
        SessaoComLoja s;
        s.conf.insCliente(1, u("Transportes Ímpar"), QString(), QString());
        s.conf.insCliente(2, u("Par Logística"), QString(), QString());
        inserir(s, 1, 0, 1, u("XABC123"));
        inserir(s, 2, 0, 1, u("A B C-9"));
        inserir(s, 3, 0, 1, u("QWE0000"));
        // Vehicle 5 gets no position record below, to cover the ignition filter for a vehicle that
        // has not reported.
        inserir(s, 5, 0, 1, u("SEMPOS1"));
        s.conf.insVeiculo_posicao(posicaoComIgnicao(1, 1));
        s.conf.insVeiculo_posicao(posicaoComIgnicao(2, 2));
        s.conf.insVeiculo_posicao(posicaoComIgnicao(3, 0));
        frmSelecionarVeiculos d(nullptr, &s.conf, u("x"), 0, 0, 0);
        QTRY_VERIFY(cargaConcluida(&d));
        // Vehicle 2 was inserted second but comes first, so the list does not follow insertion
        // order.
        QCOMPARE(d.lstwVeiculos->item(0)->text(), u("A B C-9 - Modelo - Grupo"));

        // Case is ignored and the text may sit in the middle of the plate, as in XABC123. Spaces
        // in the plate count, so "A B C-9" does not match.
        d.ledtPlaca->setText(u("abc"));
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1}));
        // Outer spaces are dropped and the inner run of three matches the single space in "A B
        // C-9".
        d.ledtPlaca->setText(u("  a   b  "));
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{2}));

        d.ledtPlaca->clear();
        // Index 2 keeps value 0, value 2 and the vehicle with no position; index 1 below keeps
        // values 1 and 2. Vehicle 2 therefore appears under both.
        d.cmbIgnicao->setCurrentIndex(2);
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{2, 3, 5}));
        d.cmbIgnicao->setCurrentIndex(1);
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2}));

        d.cmbIgnicao->setCurrentIndex(0);
        // The lower-case accented letter has to match the capital one in "Transportes Ímpar", so
        // case folding must go beyond ASCII.
        d.ledtCliente->setText(u("ímpar"));
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 3, 5}));
        // The client text is still set. If one matching field were enough, vehicles 1, 3 and 5
        // would remain; filled fields must all match.
        d.ledtModelo->setText(u("outro"));
        d.on_btnFiltrar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), QList<uint32_t>{});

        d.on_btnLimpar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QVERIFY(d.ledtCliente->text().isEmpty());
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2, 3, 5}));
    }

    void selecionarEDeselecionar()
    {
        SessaoComLoja s;
        inserir(s, 1, 0, 1);
        inserir(s, 2, 0, 1);
        inserir(s, 3, 0, 1);
        frmSelecionarVeiculos d(nullptr, &s.conf, u("x"), 0, 0, 0);
        QTRY_VERIFY(cargaConcluida(&d));
        escolher(d.lstwVeiculos, 3);
        d.on_btnSelecionar_clicked();
        escolher(d.lstwVeiculos, 1);
        d.on_btnSelecionar_clicked();
        // The choice is returned in the order it was made, 3 before 1, not sorted by id.
        QCOMPARE(d.getVeiculosSelecionados(), (QList<uint32_t>{3, 1}));

        // Clearing the filters reloads the whole offer, including vehicles already chosen, so 1
        // and 3 are now in both lists.
        d.on_btnLimpar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2, 3}));
        escolher(d.lstwVeiculos, 3);
        // Choosing 3 a second time takes it out of the offer but neither duplicates it among the
        // chosen nor changes its place in the order.
        d.on_btnSelecionar_clicked();
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2}));
        QCOMPARE(ids(d.lstwVeiculosSelecionados), (QList<uint32_t>{1, 3}));
        QCOMPARE(d.getVeiculosSelecionados(), (QList<uint32_t>{3, 1}));

        escolher(d.lstwVeiculosSelecionados, 3);
        d.on_btnDeselecionar_clicked();
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2, 3}));
        QCOMPARE(d.getVeiculosSelecionados(), (QList<uint32_t>{1}));

        // A vehicle offered again after a clearing goes back once.
        d.on_btnLimpar_clicked();
        QTRY_VERIFY(cargaConcluida(&d));
        escolher(d.lstwVeiculosSelecionados, 1);
        d.on_btnDeselecionar_clicked();
        QCOMPARE(ids(d.lstwVeiculos), (QList<uint32_t>{1, 2, 3}));
        QVERIFY(d.getVeiculosSelecionados().isEmpty());
    }

    void embarcarEDesembarcar()
    {
        SessaoComLoja s;
        inserir(s, 1, 0, 1);
        inserir(s, 2, 0, 1);
        frmSelecionarVeiculos d(nullptr, &s.conf, u("grupo de pontos"), 0, 0, 0);
        QTRY_VERIFY(cargaConcluida(&d));
        QSignalSpy embarque(&d, &frmSelecionarVeiculos::embarcar);
        QSignalSpy desembarque(&d, &frmSelecionarVeiculos::desembarcar);
        // The boxes for both actions are expected under this same title, which is why one string
        // serves embark and disembark.
        const QString titulo = d.windowTitle();
        {
            RespondedorDialogos r;
            // Answers are queued before the slots run, one per box and in the order the boxes
            // appear.
            r.responder(titulo, QStringLiteral("OK"));
            r.responder(titulo, QStringLiteral("OK"));
            d.on_btnEmbarcar_clicked();
            d.on_btnDesembarcar_clicked();
            QCOMPARE(r.vistos().size(), 2);
            // The expected text has U+00AD, a soft hyphen, after the accented i. It is invisible
            // in many editors, hence the escapes; without it the comparison fails.
            QCOMPARE(r.vistos().at(0).texto,
                     u("Pelo menos um ve\u00ed\u00adculo deve ser selecionado para a embarque!"));
            QCOMPARE(r.vistos().at(1).texto,
                     u("Pelo menos um ve\u00ed\u00adculo deve ser selecionado para a "
                       "desembarque!"));
        }
        QCOMPARE(embarque.count() + desembarque.count(), 0);

        escolher(d.lstwVeiculos, 2);
        d.on_btnSelecionar_clicked();
        escolher(d.lstwVeiculos, 1);
        d.on_btnSelecionar_clicked();
        {
            RespondedorDialogos r;
            // "Não" must leave the signal unsent and the button usable, so the same click can be
            // repeated and answered "Sim".
            r.responder(titulo, u("Não"));
            r.responder(titulo, u("Sim"));
            d.on_btnEmbarcar_clicked();
            QCOMPARE(embarque.count(), 0);
            QVERIFY(d.btnEmbarcar->isEnabled());
            d.on_btnEmbarcar_clicked();
            QCOMPARE(embarque.count(), 1);
            const QString texto = r.vistos().at(1).texto;
            QVERIFY(texto.contains(u("alt=\"icone\"")));
            QVERIFY(texto.contains(u("data:image/png;base64,")));
            QVERIFY(texto.endsWith(u("Tem certeza que deseja embarcar grupo de pontos para os "
                                     "ve\u00ed\u00adculos selecionados?")));
            QCOMPARE(r.vistos().at(1).formato, Qt::RichText);
        }
        // A confirmed embark turns both buttons off and keeps the choice; habilitarBotoes(true) is
        // what turns them on again here.
        QVERIFY(!d.btnEmbarcar->isEnabled());
        QVERIFY(!d.btnDesembarcar->isEnabled());
        QCOMPARE(d.getVeiculosSelecionados(), (QList<uint32_t>{2, 1}));
        d.habilitarBotoes(true);
        QVERIFY(d.btnEmbarcar->isEnabled());
        QVERIFY(d.btnDesembarcar->isEnabled());
        {
            RespondedorDialogos r;
            r.responder(titulo, u("Sim"));
            d.on_btnDesembarcar_clicked();
            QCOMPARE(r.vistos().at(0).texto,
                     u("Tem certeza que deseja desembarcar grupo de pontos para os "
                       "ve\u00ed\u00adculos selecionados?"));
        }
        QCOMPARE(desembarque.count(), 1);
        // Unlike an embark, a confirmed disembark leaves the embark button on.
        QVERIFY(d.btnEmbarcar->isEnabled());

        // Opening again starts from an empty choice and a fresh offer, with the buttons on
        // even when the server refused the last embark and nobody turned them on.
        d.habilitarBotoes(false);
        d.show();
        QVERIFY(d.btnEmbarcar->isEnabled());
        QVERIFY(d.btnDesembarcar->isEnabled());
        QVERIFY(d.getVeiculosSelecionados().isEmpty());
        // The offer comes in over turns of the event loop, as at the first show.
        QTRY_VERIFY(cargaConcluida(&d));
        QCOMPARE(d.lstwVeiculos->count(), 2);
        d.close();
    }

    void ocultarIgnicaoEValidacao()
    {
        SessaoComLoja s;
        frmSelecionarVeiculos d(nullptr, &s.conf, u("x"), QList<int>{18, 22}, 0, 2138);
        d.ocultarFiltroIgnicao();
        int linha = -1, coluna = -1, a = 0, b = 0;
        // With the ignition filter taken out, the model field is expected at row 0, column 3. The
        // spans are read because the call needs somewhere to put them.
        d.gridLayout->getItemPosition(d.gridLayout->indexOf(d.ledtModelo), &linha, &coluna, &a, &b);
        QCOMPARE(linha, 0);
        QCOMPARE(coluna, 3);
        // Hiding a widget does not take it out of its layout, so both facts are checked.
        // isHidden() is used because isVisible() is false for any child of a window not yet shown.
        QVERIFY(d.gridLayout->indexOf(d.cmbIgnicao) < 0);
        QVERIFY(d.cmbIgnicao->isHidden());
        QCOMPARE(d.btnCancelar->text(), u("Fechar"));

        d.setValidacaoFiltros(20, u("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"));
        for (QLineEdit *campo :
             {d.ledtPlaca, d.ledtModelo, d.ledtGrupo, d.ledtFrota, d.ledtCliente}) {
            QCOMPARE(campo->maxLength(), 20);
            QVERIFY(campo->validator());
            // validate() takes its text by non-const reference, so it needs a variable and not a
            // temporary.
            QString texto = u("abc-1");
            int pos = 0;
            QCOMPARE(campo->validator()->validate(texto, pos), QValidator::Acceptable);
            // "ç" and "ã" fall outside a-z and the listed signs. The pattern can only repeat
            // single allowed characters, so a bad one is Invalid at once, not Intermediate.
            texto = u("ação");
            QCOMPARE(campo->validator()->validate(texto, pos), QValidator::Invalid);
        }
    }
};

// The .moc include that follows holds the meta-object code for a Q_OBJECT class declared in a
// .cpp, and has to come after the class.
VELTO_REGISTRAR_TESTE(TstSelecionarVeiculos)
#include "tst_selecionarveiculos.moc"
