/*
 * Builds one image record with known constructor arguments, reads them back through the getters,
 * then sets the picture and its loaded flag. It ends by destroying the record's parent to check
 * ownership.
 */
#include "suporte/executor.h"

#include "sessao/sinformacoesimagens.h"

#include <QPointer>
#include <QTest>

class TstSInformacoesImagens : public QObject
{
    Q_OBJECT

private slots:
    void guardaOQueRecebe();
};

void TstSInformacoesImagens::guardaOQueRecebe()
{
    auto dono = std::make_unique<QObject>();
    const QStringList dadosPosicao{
        "05/03/2024 14:30:00", "1", "62", "SP", "Campinas", "17", "350", "90"};
    // The id is above 2147483647, so it exercises the upper half of the unsigned 32-bit range.
    // QPointer tracks the record without owning it.
    QPointer<SInformacoesImagens> registro = new SInformacoesImagens(
        dono.get(), dadosPosicao.first(), 4000000000u, true, 3, 2, {"1", "7"}, {"4"}, dadosPosicao);

    QCOMPARE(registro->parent(), dono.get());
    QCOMPARE(registro->getNome(), QStringLiteral("05/03/2024 14:30:00"));
    QCOMPARE(registro->getId(), 4000000000u);
    QVERIFY(registro->getImagemOk());
    QCOMPARE(registro->getResolucao(), uint8_t(3));
    QCOMPARE(registro->getCamera(), uint8_t(2));
    QCOMPARE(registro->getEntradas(), (QStringList{"1", "7"}));
    QCOMPARE(registro->getSaidas(), QStringList{"4"});
    QCOMPARE(registro->getDadosPosicao(), dadosPosicao);
    QVERIFY(registro->getImagem().isNull());
    // A true getImagemOk() does not imply a loaded picture: both start out independent.
    QVERIFY(!registro->getImagemCarregada());

    QPixmap figura(4, 3);
    figura.fill(Qt::black);
    registro->setImagem(figura);
    registro->setImagemCarregada(true);
    QCOMPARE(registro->getImagem().size(), QSize(4, 3));
    QVERIFY(registro->getImagemCarregada());

    // Deleting a QObject deletes its children, which clears the QPointer; deleting the record here
    // too would free it twice.
    dono.reset();
    QVERIFY(registro.isNull());
}

VELTO_REGISTRAR_TESTE(TstSInformacoesImagens)
#include "tst_sinformacoesimagens.moc"
