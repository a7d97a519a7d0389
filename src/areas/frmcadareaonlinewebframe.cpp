/*
 * Shows a web page in a dialog and hands it the areas to draw. The constructor builds the address
 * from the login, the key, the country and the language, and starts the load. Once the page
 * reports the load finished, one script per area of a known kind is run on it, followed by the
 * script that starts the map. The area list is copied at construction, so later changes to the
 * caller's list don't reach the page.
 */
#include "areas/frmcadareaonlinewebframe.h"

#include "areas/frmpublicgooglemaps.h"
#include "comum/sdebug.h"
#include "sessao/tradutor.h"

#include "ui_frmcadareaonlinewebframe.h"

#include <QLocale>
#include <QUrlQuery>
#include <QWebEngineView>

namespace {

// Runs as one script: if initMap throws, the button is not added. The wrapping function keeps
// botao out of the page's global names.
const char SCRIPT_INICIO[]
    = "initMap();"
      "(function() {"
      " var botao = document.createElement('button');"
      " botao.style.position = 'fixed';"
      " botao.style.bottom = '29px';"
      " botao.style.right = '15px';"
      " botao.style.zIndex = '9999';"
      " botao.style.width = '40px';"
      " botao.style.height = '40px';"
      " botao.style.border = 'none';"
      " botao.style.cursor = 'pointer';"
      " botao.style.background = 'rgba(0, 0, 0, 0)';"
      " botao.title = 'Abrir Google Maps';"
      " botao.onclick = function() { window.open('https://www.google.com/maps', '_blank'); };"
      " document.body.appendChild(botao);"
      "})();";

// '+' and '&' are literal in a query; a key that holds them must reach the page whole.
QString codificado(const QString &valor)
{
    // For example, "a+b&c" becomes "a%2Bb%26c". The encoded result is pure ASCII, so fromLatin1
    // loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

} // namespace

frmCadAreaOnlineWebFrame::frmCadAreaOnlineWebFrame(QWidget *parent, const QList<Areas> &areas,
                                                   uint32_t login, QString chave, QString url)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmCadAreaOnlineWebFrame>())
{
    VELTO_LOG(SDebug::Metodos, "> Criando objeto\n");
    setWindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->setupUi(this);
    // The page must be set before load, which acts on the view's current page; the view owns it as
    // its parent.
    ui->wvAreasOnline->setPage(new frmPublicGoogleMaps(ui->wvAreasOnline));
    // The country comes from the system's locale, but the language from the program's default one,
    // so the two may differ.
    ui->wvAreasOnline->load(montarEndereco(url, login, chave,
                                           QLocale::countryToString(QLocale::system().country()),
                                           idiomaPagina(QLocale(QLocale().name()))));
    // Loading is asynchronous and its end is signalled through the event loop, so the list and the
    // connection are in place in time.
    this->areas = areas;
    connect(ui->wvAreasOnline, &QWebEngineView::loadFinished, this,
            &frmCadAreaOnlineWebFrame::loadFinished);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
frmCadAreaOnlineWebFrame::~frmCadAreaOnlineWebFrame() = default;

QString frmCadAreaOnlineWebFrame::idiomaPagina(const QLocale &locale)
{
    return Tradutor::normalizarLocale(locale).name();
}

QUrl frmCadAreaOnlineWebFrame::montarEndereco(const QString &url, uint32_t login,
                                              const QString &chave, const QString &pais,
                                              const QString &idioma)
{
    QUrlQuery consulta;
    consulta.addQueryItem(QStringLiteral("velto"), QStringLiteral("true"));
    consulta.addQueryItem(QStringLiteral("locale"), codificado(pais));
    consulta.addQueryItem(QStringLiteral("login"), QString::number(login));
    consulta.addQueryItem(QStringLiteral("key"), codificado(chave));
    consulta.addQueryItem(QStringLiteral("lang"), idioma);
    QUrl endereco(url, QUrl::TolerantMode);
    // Replaces any query the given url already carried.
    endereco.setQuery(consulta);
    return endereco;
}

// Areas 7 "CIRCULAR" and 9 "AREA" give add_circular(7);, add_area(9); and then the start script.
// An unknown kind is skipped, and an empty list still starts the map.
QStringList frmCadAreaOnlineWebFrame::scriptsCarga() const
{
    QStringList scripts;
    for (const Areas &area : areas) {
        if (area.tipo == QLatin1String("AREA QZT"))
            scripts.append(QStringLiteral("add_area_qzt(%1);").arg(area.id));
        else if (area.tipo == QLatin1String("AREA"))
            scripts.append(QStringLiteral("add_area(%1);").arg(area.id));
        else if (area.tipo == QLatin1String("CIRCULAR"))
            scripts.append(QStringLiteral("add_circular(%1);").arg(area.id));
    }
    scripts.append(QString::fromLatin1(SCRIPT_INICIO));
    return scripts;
}

void frmCadAreaOnlineWebFrame::loadFinished(bool)
{
    VELTO_LOG(SDebug::Metodos, ">\n");
    for (const QString &script : scriptsCarga())
        ui->wvAreasOnline->page()->runJavaScript(script);
}

#include "moc_frmcadareaonlinewebframe.cpp"
