#pragma once

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace Ui {
class frmCadAreaOnlineWebFrame;
}

// The online map in which the operator draws and edits areas on the server's page.
class frmCadAreaOnlineWebFrame : public QDialog
{
    Q_OBJECT

public:
    // One area to draw: its id and its kind text as the register lists it.
    struct Areas
    {
        int32_t id = 0;
        QString tipo;
    };

    frmCadAreaOnlineWebFrame(QWidget *parent, const QList<Areas> &areas, uint32_t login,
                             QString chave, QString url);
    ~frmCadAreaOnlineWebFrame() override;

    // The page's address for the register's answer, every value percent-encoded.
    static QUrl montarEndereco(const QString &url, uint32_t login, const QString &chave,
                               const QString &pais, const QString &idioma);
    // The page's language for the program's locale: en_GB, es_AR or pt_BR.
    static QString idiomaPagina(const QLocale &locale);
    // The scripts run on the page after each load, in order.
    QStringList scriptsCarga() const;

public slots:
    void loadFinished(bool);

private:
    QList<Areas> areas;
    std::unique_ptr<Ui::frmCadAreaOnlineWebFrame> ui;
};
