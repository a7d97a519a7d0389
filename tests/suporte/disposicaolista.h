#pragma once

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QStyleOptionViewItem>
#include <QTest>

// Whether a long list's rows are laid out without measuring each: what the view does in the
// turn after the rows came in, timed on its own (Qt's work), against Qt's measure of each row,
// as a list of rows of several heights makes it. Rows one line high are laid out in well under
// half of that.
inline void verificarDisposicaoSemMedirCada(QAbstractItemView *lista, const QString &nome)
{
    QElapsedTimer relogio;
    relogio.start();
    lista->doItemsLayout();
    const qint64 dispor = relogio.restart();
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista->viewport());
    const int linhas = lista->model()->rowCount();
    for (int linha = 0; linha < linhas; ++linha)
        lista->itemDelegate()->sizeHint(opcao, lista->model()->index(linha, 0));
    const qint64 medirCada = relogio.elapsed();
    qInfo("%s: linhas dispostas em %lld ms; medir cada linha %lld ms", qPrintable(nome), dispor,
          medirCada);
    QVERIFY2(dispor * 2 < medirCada,
             qPrintable(QStringLiteral("%1 ms, %2 ms").arg(dispor).arg(medirCada)));
}
