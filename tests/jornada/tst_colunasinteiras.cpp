#include "suporte/executor.h"

#include "jornada/bancadajornada.h"
#include "jornada/frmlistaausencia.h"
#include "jornada/frmrelatoriostdgerados.h"
#include "jornada/modelorelatoriosgerados.h"
#include "suporte/cargaconcluida.h"
#include "suporte/idiomasteste.h"
#include "suporte/textoscortados.h"
#include "widgets/tamanhotabela.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <memory>

namespace tst_colunasinteiras {

// Counts the cells whose size the view asks for.
class DelegadoContador : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        ++medidas;
        return QStyledItemDelegate::sizeHint(opcao, indice);
    }
    mutable int medidas = 0;
};

stRelatoriosGerados relatorio(int32_t id, char status, int32_t grupo, const QDate &processamento)
{
    stRelatoriosGerados r;
    r.id = id;
    r.status = status;
    r.nome = QStringLiteral("Jornada frota pesada - 11/2026");
    r.grupoMotorista = grupo;
    r.dataProcessamento = processamento;
    r.dataInicial = QDate(2026, 11, 1);
    r.dataFinal = QDate(2026, 11, 30);
    r.url = QStringLiteral("https://relatorios.exemplo/baixar?id=%1").arg(id);
    return r;
}

} // namespace tst_colunasinteiras

// The journey windows' tables show their titles and the texts of the rows in view whole in
// every language: their forms' default widths are where a column starts, not where it ends.
class TstColunasInteiras : public QObject, private BancadaJornada
{
    Q_OBJECT

    static QTableView *tabela(QWidget *janela, const char *nome)
    {
        return janela->findChild<QTableView *>(QLatin1String(nome));
    }

    // The columns narrower than the header's default, the form's.
    static QStringList abaixoDoPadrao(const QTableView *t)
    {
        QStringList estreitas;
        const QHeaderView *cabecalho = t->horizontalHeader();
        for (int c = 0; c < cabecalho->count(); ++c) {
            if (!cabecalho->isSectionHidden(c)
                && cabecalho->sectionSize(c) < cabecalho->defaultSectionSize())
                estreitas << QStringLiteral("%1 %2: %3 px")
                                 .arg(t->objectName())
                                 .arg(c)
                                 .arg(cabecalho->sectionSize(c));
        }
        return estreitas;
    }

    std::unique_ptr<frmRelatoriosTDgerados> relatoriosCarregados(
        const QList<stRelatoriosGerados> &l)
    {
        auto janela = std::make_unique<frmRelatoriosTDgerados>(nullptr, m_conf.get());
        janela->QDialog::show();
        janela->getRelatoriosTDgeradosOK(0, l);
        [&] { QTRY_VERIFY(cargaConcluida(janela.get())); }();
        return janela;
    }

private slots:
    void init()
    {
        iniciar();
        connect(m_conf.get(), &cliConf::getAusencias, m_cliente.data(), &tcpClient::getAusencias);
    }

    void cleanup() { encerrarCliente(); }

    void colunasMostramTitulosETextos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("caso");
        for (const char *idioma : {"pt_BR", "es_AR", "en_GB"}) {
            for (const char *caso : {"generated reports", "absence list"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(idioma, caso)))
                    << QString::fromLatin1(idioma) << QString::fromLatin1(caso);
        }
    }

    // Each table as its window shows it with typical texts: no title or cell cut, no column
    // below its form's width.
    void colunasMostramTitulosETextos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, caso);
        TraducaoInstalada traducao(idioma);
        QVERIFY(traducao.carregada());
        std::unique_ptr<QWidget> janela;
        QTableView *t = nullptr;
        if (caso == QLatin1String("generated reports")) {
            m_conf->insGrupoMotorista(21, QStringLiteral("Transporte rodoviário estadual"), 1, 0);
            janela = relatoriosCarregados(
                {tst_colunasinteiras::relatorio(1, 'S', 0, QDate(2026, 12, 5)),
                 tst_colunasinteiras::relatorio(2, 'G', 21, QDate(2026, 12, 5)),
                 tst_colunasinteiras::relatorio(3, 'A', 21, QDate(2026, 12, 4))});
            t = tabela(janela.get(), "twRelatorios");
        } else {
            auto *lista = new frmListaAusencia(nullptr, 7, QDate(2026, 11, 1), QDate(2026, 11, 30),
                                               QStringLiteral("Bruno"), m_conf.get());
            janela.reset(lista);
            lista->show();
            const Pacote pedido = pacote();
            stAusencia a;
            a.id = 31;
            a.justificativa = QStringLiteral("Atestado médico de acompanhamento");
            a.dataInicial = QDate(2026, 11, 2);
            a.dataFinal = QDate(2026, 11, 10);
            lista->getAusenciaOk(pedido.ticket, {a});
            t = tabela(lista, "lstAusencia");
        }
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        QCoreApplication::processEvents();
        QStringList falhas = tabelasCortadas(janela.get()) + abaixoDoPadrao(t);
        // Where the window has room on its screen, it takes the columns' width.
        const int area = tamanhoTabela::areaDaJanela(janela.get()).width();
        // Measured in pixels: the table scrolls by whole columns.
        const int alem = t->horizontalHeader()->length() - t->viewport()->width();
        if (alem > 2 && janela->width() < area)
            falhas << QStringLiteral("%1 hides %2 px of columns in a window %3 px wide of %4")
                          .arg(t->objectName())
                          .arg(alem)
                          .arg(janela->width())
                          .arg(area);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    }

    // A list past what Qt measures of a column (a thousand rows): the columns take the texts
    // of the rows in view, and no more rows are measured than a screen holds.
    void listaLongaMedeSoAsLinhasNaTela()
    {
        const QString longo = QStringLiteral("Distribuição regional noturna");
        m_conf->insGrupoMotorista(21, longo, 1, 0);
        m_conf->insGrupoMotorista(22, QStringLiteral("Sul"), 1, 0);
        QList<stRelatoriosGerados> lista;
        // The newest day comes first: the long group's rows are the ones in view.
        for (int i = 0; i < 3000; ++i)
            lista.append(tst_colunasinteiras::relatorio(
                i + 1, 'E', i < 5 ? 21 : 22, QDate(2026, 12, 5).addDays(i < 5 ? 1 : -(i % 300))));
        frmRelatoriosTDgerados janela(nullptr, m_conf.get());
        QTableView *t = tabela(&janela, "twRelatorios");
        auto *contador = new tst_colunasinteiras::DelegadoContador(t);
        t->setItemDelegateForColumn(ModeloRelatoriosGerados::ColGrupo, contador);
        janela.QDialog::show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.getRelatoriosTDgeradosOK(0, lista);
        QTRY_VERIFY(cargaConcluida(&janela));
        const int medidas = contador->medidas;
        QCoreApplication::processEvents();
        const QAbstractItemView *vista = t;
        QVERIFY2(t->columnWidth(ModeloRelatoriosGerados::ColGrupo)
                     >= vista->sizeHintForColumn(ModeloRelatoriosGerados::ColGrupo),
                 qPrintable(QString::number(t->columnWidth(ModeloRelatoriosGerados::ColGrupo))));
        const int naTela = janela.screen()->availableGeometry().height()
                               / t->verticalHeader()->defaultSectionSize()
                           + 1;
        QVERIFY2(medidas > 0 && medidas <= naTela,
                 qPrintable(QStringLiteral("%1 cells measured, %2 rows a screen holds")
                                .arg(medidas)
                                .arg(naTela)));
    }

    // A column, and a window, that the operator sized by hand keep his sizes when the list
    // comes again.
    void larguraDoOperadorFica()
    {
        m_conf->insGrupoMotorista(21, QStringLiteral("Transporte rodoviário estadual"), 1, 0);
        const QList<stRelatoriosGerados> lista{
            tst_colunasinteiras::relatorio(1, 'S', 21, QDate(2026, 12, 5))};
        auto janela = relatoriosCarregados(lista);
        QTableView *t = tabela(janela.get(), "twRelatorios");
        const int padrao = t->horizontalHeader()->defaultSectionSize();
        const int grupo = ModeloRelatoriosGerados::ColGrupo;
        const int periodo = ModeloRelatoriosGerados::ColPeriodo;
        const int larguraPeriodo = t->columnWidth(periodo);
        QVERIFY2(t->columnWidth(grupo) > padrao,
                 qPrintable(QString::number(t->columnWidth(grupo))));
        QVERIFY2(larguraPeriodo > padrao, qPrintable(QString::number(larguraPeriodo)));
        t->horizontalHeader()->resizeSection(grupo, 90);
        t->horizontalHeader()->resizeSection(periodo, 400);
        // Narrower than its columns, as narrow as its layout lets it.
        const QSize dado = janela->minimumSizeHint();
        janela->resize(dado);
        janela->getRelatoriosTDgeradosOK(0, lista);
        QTRY_VERIFY(cargaConcluida(janela.get()));
        QCOMPARE(t->columnWidth(grupo), 90);
        QCOMPARE(t->columnWidth(periodo), 400);
        QCOMPARE(janela->size(), dado);
    }
};

VELTO_REGISTRAR_TESTE(TstColunasInteiras)
#include "tst_colunasinteiras.moc"
