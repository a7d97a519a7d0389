#pragma once

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Stand-ins for the desktop's browsers: a folder that becomes the whole PATH, holding an
// `xdg-settings` that names the default browser and browsers that write down how they were
// started. The desktop's own handler of file addresses is caught as well. Everything is put
// back when the object goes.
class NavegadorFalso : public QObject
{
    Q_OBJECT

public:
    struct Inicio
    {
        QString programa;
        QStringList argumentos;
    };

    NavegadorFalso()
        : m_pathAnterior(qgetenv("PATH"))
    {
        qputenv("PATH", m_pasta.path().toLocal8Bit());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrirNoSistema");
    }

    ~NavegadorFalso() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", m_pathAnterior);
    }

    // The default browser the desktop names; an empty id makes xdg-settings fail.
    void padrao(const QString &id)
    {
        escrever(QStringLiteral("xdg-settings"),
                 id.isEmpty()
                     ? QStringLiteral("exit 1\n")
                     : QStringLiteral("[ \"$1 $2\" = \"get default-web-browser\" ] || exit 2\n"
                                      "echo '%1'\n")
                           .arg(id));
    }

    // A browser that can be started.
    void instalar(const QString &programa)
    {
        escrever(programa,
                 QStringLiteral("{ echo \"PROGRAMA $0\"; for a in \"$@\"; do echo \"$a\"; done; "
                                "echo FIM; } >> '%1'\n")
                     .arg(registro()));
    }

    // The starts written down so far, waiting a little for at least 'quantos'.
    QList<Inicio> inicios(int quantos = 1)
    {
        QList<Inicio> lista;
        (void)QTest::qWaitFor(
            [&] {
                lista = lerInicios();
                return lista.size() >= quantos;
            },
            ESPERA_MS);
        return lista;
    }

    const QList<QUrl> &abertosNoSistema() const { return m_abertos; }

public slots:
    void abrirNoSistema(const QUrl &url) { m_abertos.append(url); }

private:
    QString registro() const { return m_pasta.filePath(QStringLiteral("inicios.txt")); }

    void escrever(const QString &nome, const QString &corpo)
    {
        QFile arquivo(m_pasta.filePath(nome));
        QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write("#!/bin/sh\n" + corpo.toLocal8Bit());
        arquivo.close();
        arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QList<Inicio> lerInicios() const
    {
        QList<Inicio> lista;
        QFile arquivo(registro());
        if (!arquivo.open(QIODevice::ReadOnly))
            return lista;
        Inicio atual;
        bool dentro = false;
        for (const QByteArray &bruta : arquivo.readAll().split('\n')) {
            const QString linha = QString::fromLocal8Bit(bruta);
            if (linha.startsWith(QLatin1String("PROGRAMA "))) {
                atual = Inicio{QFileInfo(linha.mid(9)).fileName(), {}};
                dentro = true;
            } else if (dentro && linha == QLatin1String("FIM")) {
                lista.append(atual);
                dentro = false;
            } else if (dentro) {
                atual.argumentos.append(linha);
            }
        }
        return lista;
    }

    QTemporaryDir m_pasta;
    QByteArray m_pathAnterior;
    QList<QUrl> m_abertos;
};
