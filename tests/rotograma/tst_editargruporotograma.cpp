/*
 * Opens the group editor dialog on small in-memory maps of groups, points and areas, and checks
 * what its tables, title and save button do. base() refills the maps, a test then alters group 10,
 * builds the dialog on it and works the widgets directly. The maps are members shared by the
 * tests, so base() has to run first to shed what an earlier test left behind. The limits test
 * swaps in generated points and reads the message box through RespondedorDialogos.
 */
#include "suporte/executor.h"

#include "rotograma/frmeditargruporotograma.h"
#include "suporte/respondedordialogos.h"

#include <QTest>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

const QString &PONTO = TipoItemRotograma::ponto;
const QString &QZT = TipoItemRotograma::areaQzt;
const QString &AREA = TipoItemRotograma::area;

QStringList nomes(const QTableWidget *tabela)
{
    QStringList r;
    for (int i = 0; i < tabela->rowCount(); ++i)
        r << tabela->item(i, 0)->text();
    return r;
}

void marcar(QTableWidget *tabela, const QString &nome)
{
    for (int i = 0; i < tabela->rowCount(); ++i)
        if (tabela->item(i, 0)->text() == nome)
            tabela->selectRow(i);
}

} // namespace

// The group-contents editor: what it offers, moving items, the search and the layout limits.
class TstEditarGrupoRotograma : public QObject
{
    Q_OBJECT

    MapIntStr m_layouts{{1, u("Serra")}, {2, u("Litoral")}};
    GruposRotograma m_grupos;
    MapaItensRotograma m_pontos;
    MapaItensRotograma m_areas;

    void base()
    {
        m_grupos.clear();
        m_pontos.clear();
        m_areas.clear();
        // An entry holds the name, the vertex count and the road-direction flag. The key numbers
        // match the names, so {PONTO, 3} is Ponto 3.
        for (uint32_t i = 1; i <= 4; ++i)
            m_pontos.insert({PONTO, i}, {u("Ponto %1").arg(i), 4, false});
        m_areas.insert({QZT, 1}, {u("Risco"), 4, false});
        m_areas.insert({AREA, 7}, {u("Anel"), 30, false});
        m_areas.insert({AREA, 8}, {u("Mão única"), 12, true});
        grupoRotograma editado;
        editado.id = 10;
        editado.idLayout = 1;
        editado.nome = u("Centro");
        m_grupos.insert(10, editado);
        grupoRotograma vizinho;
        vizinho.id = 11;
        vizinho.idLayout = 1;
        vizinho.nome = u("Vizinho");
        vizinho.pontos = {{PONTO, 2}};
        m_grupos.insert(11, vizinho);
        grupoRotograma longe;
        longe.id = 12;
        longe.idLayout = 2;
        longe.nome = u("Longe");
        longe.pontos = {{PONTO, 3}};
        m_grupos.insert(12, longe);
    }

private slots:
    void oferta()
    {
        base();
        // Of the four catalogued points, 1 is already chosen and 2 belongs to group 11 in the same
        // layout, which leaves 3 and 4 on offer.
        m_grupos[10].pontos = {{PONTO, 1}, {PONTO, 99}};
        frmEditarGrupoRotograma d(nullptr, m_grupos[10], m_layouts, m_grupos, m_pontos, m_areas);
        QVERIFY(!d.isListaAreas());
        QCOMPARE(d.windowTitle(), u("Adicionar Pontos - Grupo Centro"));
        // Another group's point of the same layout is not offered; one of another layout is.
        QCOMPARE(nomes(d.lstwDisponiveis), (QStringList{u("Ponto 3"), u("Ponto 4")}));
        QCOMPARE(nomes(d.lstwSelecionados), QStringList{u("Ponto 1")});
        // A key no catalogue holds stays chosen, and the catalogue gains no entry for it.
        QVERIFY(d.getPontosSelecionados().contains({PONTO, 99}));
        QCOMPARE(m_pontos.size(), 4);
        QCOMPARE(d.cbLayout->count(), 2);
        QCOMPARE(d.cbLayout->itemText(1), u("Litoral"));

        // Mão única is missing from the areas because its flag is true while group 10 has no road
        // direction set.
        d.rbListaAreas->setChecked(true);
        QCOMPARE(nomes(d.lstwDisponiveis), (QStringList{u("Anel"), u("Risco")}));
        QCOMPARE(d.lstwDisponiveis->horizontalHeaderItem(0)->text(), u("Nome da Área"));

        // None of the area names contains this text, yet it finds Risco, whose key type is QZT:
        // the search looks at more than the name.
        d.ledtFiltro->setText(u("qzt"));
        d.btnFiltrar->click();
        QCOMPARE(nomes(d.lstwDisponiveis), QStringList{u("Risco")});
        marcar(d.lstwDisponiveis, u("Risco"));
        d.btnSelecionar->click();
        QCOMPARE(nomes(d.lstwSelecionados), QStringList{u("Risco")});
        // The filter still applies after the move, so the table is empty; clearing it brings back
        // Anel alone, as Risco is now chosen.
        QVERIFY(d.lstwDisponiveis->rowCount() == 0);
        d.btnFiltroLimpar->click();
        QCOMPARE(nomes(d.lstwDisponiveis), QStringList{u("Anel")});
        marcar(d.lstwSelecionados, u("Risco"));
        d.btnDesselecionar->click();
        QCOMPARE(nomes(d.lstwDisponiveis), (QStringList{u("Anel"), u("Risco")}));

        // Row 0 of cbGrupo is a prompt, so the groups start at row 1.
        d.cbLayout->setCurrentIndex(1);
        QVERIFY(d.lstwDisponiveis->rowCount() == 0);
        QCOMPARE(d.cbGrupo->itemText(0), u("Selecione o Grupo"));
    }

    void sentidoDaVia()
    {
        base();
        // With complemento at 1 the offer turns round: Anel and Risco, whose flag is false, are
        // left out, and Mão única is already chosen, so nothing remains to offer.
        m_grupos[10].acoes.complemento = 1;
        m_grupos[10].areas = {{AREA, 8}};
        frmEditarGrupoRotograma d(nullptr, m_grupos[10], m_layouts, m_grupos, m_pontos, m_areas);
        QVERIFY(d.isListaAreas());
        QCOMPARE(d.windowTitle(), u("Adicionar Áreas - Grupo Centro ( SENTIDO DA VIA )"));
        QVERIFY(d.lstwDisponiveis->rowCount() == 0);
        QCOMPARE(nomes(d.lstwSelecionados), QStringList{u("Mão única")});
    }

    // The editor reads its groups again while the dialog runs: the dialog keeps the group it
    // opened, its name and its direction of travel, and offers the groups as they now are.
    void gruposRelidos()
    {
        base();
        m_grupos[10].acoes.complemento = 1;
        frmEditarGrupoRotograma d(nullptr, m_grupos[10], m_layouts, m_grupos, m_pontos, m_areas);
        grupoRotograma relido;
        relido.id = 20;
        relido.idLayout = 2;
        relido.nome = u("Relido");
        // Replaces the whole map, group 10 included, so the title can stay right only if the
        // dialog holds its own copy of what it needs from that group.
        m_grupos = GruposRotograma{{20, relido}};
        d.rbListaAreas->setChecked(true);
        QCOMPARE(d.windowTitle(), u("Adicionar Áreas - Grupo Centro ( SENTIDO DA VIA )"));
        d.cbLayout->setCurrentIndex(1);
        QCOMPARE(d.cbGrupo->count(), 2);
        QCOMPARE(d.cbGrupo->itemText(1), u("Relido"));
    }

    void limites_data()
    {
        QTest::addColumn<int>("outros");
        QTest::addColumn<int>("escolhidos");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("2000 itens") << 1990 << 10 << 4 << QString();
        QTest::newRow("2001 itens")
            << 1990 << 11 << 4
            << u("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no "
                 "Layout.");
        // One neighbour point of 10 vertices plus two of 5501 make 11012, which is 12 over a limit
        // of 11000. The 2000-item row stays at 2000 * 4 = 8000 vertices, so it tests the item
        // limit alone.
        QTest::newRow("11012 vértices")
            << 1 << 2 << 5501
            << u("Quantidade de Vértices ultrapassa o máximo permitido. Favor "
                 "reduzir 12 vértices do seu Layout.");
    }
    void limites()
    {
        QFETCH(int, outros);
        QFETCH(int, escolhidos);
        QFETCH(int, vertices);
        QFETCH(QString, mensagem);
        base();
        m_pontos.clear();
        grupoRotograma &vizinho = m_grupos[11];
        vizinho.pontos.clear();
        for (int i = 0; i < outros; ++i) {
            // The neighbour's keys run from 1000 to at most 2989 and the edited group's start at
            // 5000, so the two do not collide in m_pontos.
            const chaveItemRotograma chave{PONTO, uint32_t(1000 + i)};
            m_pontos.insert(chave, {u("Outro %1").arg(i), outros == 1 ? 10 : 4, false});
            vizinho.pontos.append(chave);
        }
        for (int i = 0; i < escolhidos; ++i) {
            const chaveItemRotograma chave{PONTO, uint32_t(5000 + i)};
            m_pontos.insert(chave, {u("Meu %1").arg(i), vertices, false});
            m_grupos[10].pontos.append(chave);
        }
        frmEditarGrupoRotograma d(nullptr, m_grupos[10], m_layouts, m_grupos, m_pontos, m_areas);
        RespondedorDialogos r;
        if (!mensagem.isEmpty())
            r.responder(u("Quantidade Inválida"), u("OK"));
        d.show();
        d.btnSalvar->click();
        // value(0) gives an empty entry when no box was seen, which matches the empty message of
        // the accepted row. A refusal leaves the result at 0.
        QCOMPARE(r.vistos().value(0).texto, mensagem);
        QCOMPARE(d.result(), mensagem.isEmpty() ? int(QDialog::Accepted) : 0);
    }
};

VELTO_REGISTRAR_TESTE(TstEditarGrupoRotograma)
#include "tst_editargruporotograma.moc"
