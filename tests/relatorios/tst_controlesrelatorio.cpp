#include "relatorios/graderelatorio.h"
#include "suporte/executor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The controls some reports get besides their definition's inputs, and the inputs the grid
// fills from the store: what each offers and what it adds to the request.
class TesteControlesRelatorio : public QObject, private GradeRelatorio
{
    Q_OBJECT

    static QPoint posicao(QDialog *d, QWidget *w)
    {
        auto *grade = qobject_cast<QGridLayout *>(d->layout());
        int linha = -1, coluna = -1, a = 0, l = 0;
        grade->getItemPosition(grade->indexOf(w), &linha, &coluna, &a, &l);
        return QPoint(coluna, linha);
    }

    static QPushButton *botao(QDialog *d, const QString &texto)
    {
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }

    void motorista(uint32_t id, const QString &nome, uint32_t generico)
    {
        m_conf->insMotorista(id, nome, QStringLiteral("B"), QString(), QString(), QString(),
                             QString(), 1, 0, generico, QString(), QString(), QString());
    }

    // The entries of the first choice box of the next dialog of the report, and what it sent.
    QStringList entradasCombo(uint32_t reloid, QStringList *enviados = nullptr)
    {
        QStringList textos;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(reloid), aceitar([&](QDialog *d) {
                           for (QComboBox *c : d->findChildren<QComboBox *>()) {
                               if (c->objectName() == QLatin1String("cbFormato"))
                                   continue;
                               for (int i = 0; i < c->count(); ++i)
                                   textos.append(c->itemText(i));
                               break;
                           }
                       }));
        abrir(reloid);
        const QStringList v = valores(relatorioEnviado());
        if (enviados)
            *enviados = v;
        return textos;
    }

private slots:
    void init() { iniciarGrade(); }
    void cleanup() { encerrarGrade(); }

    // Report 48 for a customer's login, everything left as it starts: twenty values after the
    // parameters, the week text third and the signature "true"; the optional columns stand at
    // row 20 and the buttons below them.
    void relatorio48Padrao()
    {
        definir(48, QStringLiteral("06000100,06000200"));
        QPoint colunas;
        QPoint ok;
        bool ajustesVisivel = false;
        RoteiroDialogos roteiro;
        roteiro.depois(
            nome(48), aceitar([&](QDialog *d) {
                for (QGroupBox *g : d->findChildren<QGroupBox *>())
                    if (g->title() == QStringLiteral("Colunas opcionais do relatório"))
                        colunas = posicao(d, g);
                ok = posicao(d, botao(d, QStringLiteral("&Ok")));
                ajustesVisivel
                    = !d->findChild<QCheckBox *>(QStringLiteral("cbAjustes"))->isHidden();
            }));
        abrir(48);
        QVERIFY(roteiro.concluido());
        QVERIFY(ajustesVisivel);
        QCOMPARE(colunas, QPoint(0, 20));
        QCOMPARE(ok, QPoint(2, 24));
        const QStringList v = valores(relatorioEnviado());
        QCOMPARE(v.size(), 22);
        const QStringList extras = v.mid(2);
        QStringList esperados{"false", "0", "{08:48,08:48,08:48,08:48,08:48,00:00,null}"};
        for (int i = 0; i < 17; ++i)
            esperados.append(QStringLiteral("false"));
        esperados[13] = QStringLiteral("true");
        QCOMPARE(extras, esperados);
    }

    // The three buttons act on the thirteen column boxes: inverted twice they are as they
    // were, all ticked they all go out "true".
    void botoesDasColunas()
    {
        definir(48, QString());
        RoteiroDialogos roteiro;
        bool iguais = false;
        roteiro.depois(nome(48), aceitar([&](QDialog *d) {
                           botao(d, QStringLiteral("Inverter Selecao"))->click();
                           botao(d, QStringLiteral("Inverter Selecao"))->click();
                           int marcadas = 0;
                           for (QCheckBox *c : d->findChildren<QCheckBox *>())
                               marcadas += c->isChecked() ? 1 : 0;
                           iguais = marcadas == 1; // the signature only
                           botao(d, QStringLiteral("Desmarcar Todos"))->click();
                           botao(d, QStringLiteral("Marcar Todos"))->click();
                       }));
        abrir(48);
        QVERIFY(iguais);
        const QStringList v = valores(relatorioEnviado());
        QCOMPARE(v.size(), 20);
        const QList<int> colunas{3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17};
        for (int i : colunas)
            QCOMPARE(v.at(i), QStringLiteral("true"));
        QCOMPARE(v.at(9), QStringLiteral("false"));
    }

    // A managing company's login gets no adjustments box: report 47 sends its parameter
    // values only, the 3rd and the 4th exchanged; report 43 two values after them.
    void loginGerenciadora()
    {
        m_conf->setLoginGerenciadora(true);
        definir(47, QStringLiteral("03000100a,03000200b,03000300c,03000400d"));
        definir(43, QStringLiteral("03000100a"));
        bool semAjustes = false;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(47), aceitar([&](QDialog *d) {
                           semAjustes
                               = !d->findChild<QCheckBox *>(QStringLiteral("cbAjustes"))
                                 && d->findChild<QTableWidget *>(QStringLiteral("tbJornada"));
                       }));
        abrir(47);
        QVERIFY(semAjustes);
        QCOMPARE(valores(relatorioEnviado()), (QStringList{"a", "b", "d", "c"}));
        roteiro.depois(nome(43), aceitar());
        abrir(43);
        QCOMPARE(valores(relatorioEnviado()), (QStringList{"a", "false", "false"}));

        m_conf->setLoginGerenciadora(false);
        roteiro.depois(nome(43), aceitar([](QDialog *d) {
                           d->findChild<QCheckBox *>(QStringLiteral("cbAjustes"))->setChecked(true);
                       }));
        abrir(43);
        QCOMPARE(valores(relatorioEnviado()), (QStringList{"a", "true", "false", "false"}));
    }

    // Report 15 from the main menu (no vehicle): entries 1 to 12 and 18 to 24 of the command
    // filter, sorted by text, "Todos" chosen and sent as "0".
    void filtroDeComandos()
    {
        definir(15, QString());
        QStringList textos;
        QString escolhido;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(15), aceitar([&](QDialog *d) {
                           auto *c = d->findChild<QComboBox *>(QStringLiteral("cbComando"));
                           for (int i = 0; i < c->count(); ++i)
                               textos.append(c->itemText(i));
                           escolhido = c->currentText();
                       }));
        abrir(15);
        QStringList esperados{"Todos",
                              "Inibção e Desinibição de Sensores",
                              "Inibção e Desinibição de Atuadores",
                              "Notas e Descrições",
                              "Bloqueio",
                              "Desbloqueio",
                              "Fim de Operação",
                              "Início de Operação",
                              "Saídas do Modo seguro",
                              "Entradas do Modo seguro",
                              "Texto livre",
                              "Tempo de envio de posições",
                              "Velocidade máxima",
                              "Tempo parado",
                              "Ativar análise de referência",
                              "Desativar análise de referência",
                              "Disparo de áudio QZT",
                              "Ajuste de Horímetro",
                              "Ajuste de Odômetro"};
        std::sort(esperados.begin(), esperados.end());
        QCOMPARE(textos, esperados);
        QCOMPARE(escolhido, QStringLiteral("Todos"));
        QCOMPARE(valores(relatorioEnviado()), QStringList{"0"});

        // A vehicle of model 1 offers its speed commands; the one chosen is sent.
        Equipamento e;
        e.modelo = 1;
        e.placa = QStringLiteral("CMD-0001");
        veiculo(9, e);
        roteiro.depois(nome(15), aceitar([&](QDialog *d) {
                           auto *c = d->findChild<QComboBox *>(QStringLiteral("cbComando"));
                           c->setCurrentIndex(c->findData(208));
                       }));
        abrir(15, 9);
        QCOMPARE(valores(relatorioEnviado()), QStringList{"208"});
    }

    void diaDaJornada_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("celula");
        QTest::addColumn<QString>("total");
        QTest::newRow("8") << "8"
                           << "08:00"
                           << "43:12";
        QTest::newRow("8:5") << "8:5"
                             << "08:05"
                             << "43:17";
        QTest::newRow("24:00") << "24:00"
                               << "00:00"
                               << "35:12";
        QTest::newRow("abc") << "abc"
                             << "00:00"
                             << "35:12";
        QTest::newRow("dsr") << "dsr"
                             << "DSR"
                             << "35:12";
        QTest::newRow("vazio") << ""
                               << "DSR"
                               << "35:12";
    }

    // A Monday cell typed by the operator is made well formed and the week totalled again.
    void diaDaJornada()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, celula);
        QFETCH(QString, total);
        m_conf->setLoginGerenciadora(true);
        definir(50, QString());
        QString lida;
        QString somada;
        QString inicial;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(50), [&](QWidget *janela) {
            auto *t = janela->findChild<QTableWidget *>(QStringLiteral("tbJornada"));
            inicial = t->item(0, 7)->text();
            t->item(0, 0)->setText(digitado);
            lida = t->item(0, 0)->text();
            somada = t->item(0, 7)->text();
            // The total cell written by hand changes nothing else.
            t->item(0, 7)->setText(QStringLiteral("1:00"));
            if (t->item(0, 0)->text() != lida)
                lida.clear();
            static_cast<QDialog *>(janela)->reject();
        });
        abrir(50);
        QCOMPARE(inicial, QStringLiteral("44:00"));
        QCOMPARE(lida, celula);
        QCOMPARE(somada, total);
    }

    // Seven days of 23:59 total 167:53; a Sunday "dsr" goes out as "null".
    void semanaEnviada()
    {
        definir(50, QString());
        QString total;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(50), aceitar([&](QDialog *d) {
                           auto *t = d->findChild<QTableWidget *>(QStringLiteral("tbJornada"));
                           for (int c = 0; c < 7; ++c)
                               t->item(0, c)->setText(QStringLiteral("23:59"));
                           total = t->item(0, 7)->text();
                           t->item(0, 6)->setText(QStringLiteral("dsr"));
                           t->item(0, 5)->setText(QStringLiteral("0"));
                       }));
        roteiro.clicar(QStringLiteral("Não há dados calculados para os parâmetros"),
                       QStringLiteral("Sim"));
        abrir(50);
        QCOMPARE(total, QStringLiteral("167:53"));
        QCOMPARE(valores(relatorioEnviado()),
                 (QStringList{"false", "0", "{23:59,23:59,23:59,23:59,23:59,00:00,null}"}));
    }

    // The drivers box: "Todos" first for report 45 only; generic drivers left out for
    // report 43 only; an option armed by a dialog without a drivers box stays with it.
    void caixaDeMotoristas()
    {
        m_conf->setLoginGerenciadora(true);
        motorista(1, QStringLiteral("Ana"), 0);
        motorista(2, QStringLiteral("Bruno"), 1);
        for (uint32_t r : {45u, 43u, 2u})
            definir(r, QStringLiteral("070001004"));
        definir(50, QString());
        QStringList enviados;
        QCOMPARE(entradasCombo(45, &enviados), (QStringList{"Todos", "Ana", "Bruno"}));
        QCOMPARE(enviados.value(0), QStringLiteral("0"));
        QCOMPARE(entradasCombo(2), (QStringList{"Ana", "Bruno"}));
        QCOMPARE(entradasCombo(43), (QStringList{"Ana"}));
        QCOMPARE(entradasCombo(2, &enviados), (QStringList{"Ana", "Bruno"}));
        QCOMPARE(enviados, QStringList{"1"});

        RoteiroDialogos roteiro;
        roteiro.depois(nome(50), cancelar());
        abrir(50);
        QCOMPARE(entradasCombo(2), (QStringList{"Ana", "Bruno"}));
    }

    // With no driver in the store the dialog does not open: the registry is still loading.
    void semMotoristas()
    {
        definir(45, QStringLiteral("06000100,070002004"));
        QSignalSpy pedidos(m_grade.get(), &tabelaMonitor::report);
        RoteiroDialogos roteiro;
        roteiro.clicar(QStringLiteral("Atenção"), QStringLiteral("OK"));
        abrir(45);
        QVERIFY(roteiro.concluido());
        QCOMPARE(roteiro.textos(),
                 QStringList{QStringLiteral("Carregando cadastro de Motoristas. Tente novamente "
                                            "em alguns instantes!")});
        QCOMPARE(pedidos.count(), 0);
        // The option armed for that dialog does not reach the next one.
        motorista(1, QStringLiteral("Ana"), 0);
        definir(2, QStringLiteral("070001004"));
        QCOMPARE(entradasCombo(2), QStringList{"Ana"});
    }

    void outrasCaixas_data()
    {
        QTest::addColumn<QString>("subtipo");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QString>("valor");
        QTest::newRow("7") << "7" << QStringList() << QString();
        QTest::newRow("9") << "9" << QStringList() << QString();
        QTest::newRow("5 sem veículos") << "5" << QStringList() << QString();
        QTest::newRow("8") << "8" << QStringList{"Todos", "Ativos", "Excluídos"} << "0";
        QTest::newRow("2") << "2" << QStringList{"Antes de uma semana", "Depois de uma semana"}
                           << "0";
        QTest::newRow("3") << "3" << QStringList{"Antes de 1 mês", "Depois de 1 mês"} << "0";
        QTest::newRow("6") << "6" << QStringList{"Selecione um grupo de motoristas", "Leste"}
                           << "0";
    }

    // The fixed and store-filled choice boxes; the header row of the groups never shows.
    void outrasCaixas()
    {
        QFETCH(QString, subtipo);
        QFETCH(QStringList, textos);
        QFETCH(QString, valor);
        m_conf->insGrupoMotorista(4, QStringLiteral("Leste"), 1, 0);
        definir(3, QStringLiteral("07000100") + subtipo);
        QStringList enviados;
        QCOMPARE(entradasCombo(3, &enviados), textos);
        QCOMPARE(enviados, QStringList{valor});
    }

    // The driver list at row 3, column 1 is filtered by the line as the operator types:
    // "jo" hides "Todos" and every name without it, in any case; clearing shows them again.
    void filtroDeMotoristas()
    {
        motorista(1, QStringLiteral("JOANA"), 0);
        motorista(2, QStringLiteral("Bruno"), 0);
        motorista(3, QStringLiteral("Marjorie"), 0);
        definir(8, QStringLiteral("080003013,12000401"));
        QStringList visiveis;
        QStringList depois;
        int altura = 0;
        RoteiroDialogos roteiro;
        roteiro.depois(nome(8), aceitar([&](QDialog *d) {
                           auto *lista
                               = d->findChild<QListWidget *>(QStringLiteral("listaMotoristas"));
                           altura = lista->minimumHeight();
                           auto *filtro = d->findChild<QLineEdit *>();
                           QTest::keyClicks(filtro, QStringLiteral("jo"));
                           for (int i = 0; i < lista->count(); ++i)
                               if (!lista->item(i)->isHidden())
                                   visiveis.append(lista->item(i)->text());
                           filtro->clear();
                           for (int i = 0; i < lista->count(); ++i)
                               if (!lista->item(i)->isHidden())
                                   depois.append(lista->item(i)->text());
                       }));
        abrir(8);
        QCOMPARE(altura, 100);
        QCOMPARE(visiveis, (QStringList{"JOANA", "Marjorie"}));
        QCOMPARE(depois, (QStringList{"Todos", "Bruno", "JOANA", "Marjorie"}));
        // Nothing picked: the value stays that of "Todos".
        QCOMPARE(valores(relatorioEnviado()), QStringList{"0"});
    }
};

VELTO_REGISTRAR_TESTE(TesteControlesRelatorio)
#include "tst_controlesrelatorio.moc"
