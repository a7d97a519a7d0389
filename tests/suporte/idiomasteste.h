#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTest>
#include <QTranslator>

// The client's three languages as the rows of a data-driven test, in a column "idioma".
inline void linhasDeIdioma()
{
    QTest::addColumn<QString>("idioma");
    for (const char *idioma : {"pt_BR", "es_AR", "en_GB"})
        QTest::newRow(idioma) << QString::fromLatin1(idioma);
}

// The client's translation into one language, installed while this lives.
class TraducaoInstalada
{
public:
    explicit TraducaoInstalada(const QString &idioma)
        : m_carregada(m_traducao.load(QStringLiteral(":/translations/velto_%1.qm").arg(idioma)))
    {
        if (m_carregada)
            QCoreApplication::installTranslator(&m_traducao);
    }
    ~TraducaoInstalada() { QCoreApplication::removeTranslator(&m_traducao); }
    Q_DISABLE_COPY(TraducaoInstalada)

    bool carregada() const { return m_carregada; }

private:
    QTranslator m_traducao;
    const bool m_carregada;
};
