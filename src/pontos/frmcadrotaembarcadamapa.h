#pragma once

#include "comum/dadosrotas.h"
#include "comum/stidioma.h"

#include <QDialog>
#include <QString>
#include <QUrl>

class QCloseEvent;
class QLineEdit;
class QNetworkReply;
class QWebEngineView;

// Draws the path of one embeddable route on the routing service's page: asks the service for
// a token, shows the page with it and, when closed, asks whether a path is now associated.
class frmCadRotaEmbarcadaMapa : public QDialog
{
    Q_OBJECT

public:
    // How long one request to the routing service may take.
    static constexpr int TEMPO_LIMITE_MS = 15000;
    // The token answer is a small JSON object; one far larger is not that answer, and it is
    // cut off before it fills the memory.
    static constexpr qint64 BYTES_MAXIMOS_TOKEN = 64 * 1024;

    frmCadRotaEmbarcadaMapa(QWidget *parent, const DadosMapa &dados, int ambiente);

    // False when the token request failed: the dialog has closed itself and is not to be run.
    bool iniciado() const { return m_iniciado; }

    // The language code the service takes for the language chosen, by its display name; for
    // the operating system's, the language the session runs in.
    static QString codigoIdioma(const stIdioma &idioma, const QLocale &sessao = QLocale());
    // The page address: the front end's base, the token and the language as query items.
    static QUrl enderecoPagina(const QString &base, const QString &token, const QString &idioma);
    // The token of the routing service's answer (a JSON object with a "token" text); empty
    // when the answer holds none.
    static QString tokenDaResposta(const QByteArray &corpo);

public slots:
    bool RetAssociaMapa() const { return m_associado; }
    QString language() const { return m_idioma; }
    void loadFinished(bool ok);
    void ReplyFinished(QNetworkReply *reply);
    void ReplyFinishedRet(QNetworkReply *replyRet);
    void on_btnFechar_clicked();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void pedirToken(const DadosMapa &dados);

    QLineEdit *m_lineEdit;
    QWebEngineView *m_wvAreaMapa;
    QString m_token;
    QString m_idioma;
    bool m_associado = false;
    bool m_mapaExistente = false;
    bool m_iniciado = false;
    int m_ambiente;
};
