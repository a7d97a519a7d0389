// Map window: saving what was drawn (routes, areas, QZT areas, reference points).
#include "areas/frmareaqzt.h"
#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/grausminutossegundos.h"
#include "comum/limitesrequisicao.h"
#include "comum/permissoes.h"
#include "comum/sdebug.h"
#include "comum/trecholegivel.h"
#include "mapa/geometriamapa.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicslinhapontos.h"
#include "mapa/graphicspontolinhas.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/smapa.h"
#include "pontos/frmpontoreferencia.h"
#include "sessao/cliconf.h"
#include "widgets/janelaguardada.h"
#include "widgets/textopermitido.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using geometriaMapa::distanciaEntre;

namespace {

// Takes what the operator drew on the map and sends it out to be stored. salvar() picks the save
// method by the checked drawing action; that method checks the permission, asks for the details in
// a modal dialog and emits an insert or update signal. Sends that belong to an active drawing pass
// through enviarDoDesenho() to m_salvamento, while a new save is held back as long as an earlier
// one waits. Answers come in through comandoAceito(), comandoRecusado(),
// inserirAtualizarAreasQztOk() and conexaoPerdida(), and salvamentoRespondido() then ends the
// drawing mode or leaves the drawing for another try.
constexpr int RAIO_MINIMO = 100;
constexpr int RAIO_MAXIMO = 10000;
constexpr int RAIO_INICIAL = 200;
constexpr double RAIO_TERRA = 6372000.0;
// The loop in salvar_ponto_referencia() also spells this out as i, i + 1 and i + 2, so changing
// the number alone would break the grouping.
constexpr int PALAVRAS_POR_ACAO = 3;
constexpr int MS_AVISO_SALVO = 5000;

// The save dialog of a route or an area: a name of unaccented letters, digits, blanks and a
// few signs, and for a route its corridor radius.
struct DialogoSalvar
{
    // Owns the two input widgets as their Qt parent, so both pointers die with it.
    QDialog *dialogo = nullptr;
    QLineEdit *nome = nullptr;
    // Stays null when the dialog is built without a radius label, as for an area; only the route
    // save may read it.
    QSpinBox *raio = nullptr;
};

// Callers fill this by position, and each field is a QString, so two texts swapped in the
// initializer still compile. The order here is part of the contract.
struct TextosDialogo
{
    QString titulo;
    QString rotuloNome;
    QString nomeInicial;
    // Doubles as the switch for the radius row: left empty, montarDialogo() builds neither the
    // label nor the spin box.
    QString rotuloRaio;
    QString dicaRaio;
    QString ok;
    QString cancelar;
};

// Builds the dialog without running it. The caller runs exec() and checks the name afterwards,
// since OK accepts whatever the field holds, even nothing.
DialogoSalvar montarDialogo(QWidget *pai, const TextosDialogo &textos)
{
    DialogoSalvar d;
    d.dialogo = new QDialog(pai);
    d.dialogo->setWindowTitle(textos.titulo);
    auto *linha1 = new QHBoxLayout;
    linha1->addWidget(new QLabel(textos.rotuloNome, d.dialogo));
    d.nome = new QLineEdit(textos.nomeInicial, d.dialogo);
    d.nome->setObjectName(QStringLiteral("nome"));
    d.nome->setValidator(textoPermitido::validador(d.nome));
    linha1->addWidget(d.nome);
    if (!textos.rotuloRaio.isEmpty()) {
        linha1->addWidget(new QLabel(textos.rotuloRaio, d.dialogo));
        d.raio = new QSpinBox(d.dialogo);
        d.raio->setObjectName(QStringLiteral("raio"));
        // The range has to come before the value: a fresh QSpinBox tops out at 99, so 200 set
        // first would be cut to 99 and then raised to 100 by this range.
        d.raio->setRange(RAIO_MINIMO, RAIO_MAXIMO);
        d.raio->setValue(RAIO_INICIAL);
        d.raio->setToolTip(textos.dicaRaio);
        linha1->addWidget(d.raio);
    }
    auto *linha2 = new QHBoxLayout;
    auto *ok
        = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textos.ok, d.dialogo);
    auto *cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     textos.cancelar, d.dialogo);
    linha2->addStretch();
    linha2->addWidget(ok);
    linha2->addWidget(cancelar);
    linha2->addStretch();
    // Created on the dialog, this layout becomes the dialog's own; the two rows had no parent
    // until the addLayout() calls hand them over.
    auto *coluna = new QVBoxLayout(d.dialogo);
    coluna->addLayout(linha1);
    coluna->addLayout(linha2);
    QObject::connect(ok, &QPushButton::clicked, d.dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, d.dialogo, &QDialog::reject);
    return d;
}

// Height and width of the rectangle of two corners, in metres along its west and north sides.
std::pair<double, double> ladosRetangulo(double latitude1, double longitude1, double latitude2,
                                         double longitude2)
{
    return {distanciaEntre(latitude1, longitude1, latitude2, longitude1),
            distanciaEntre(latitude1, longitude1, latitude1, longitude2)};
}

// Works for either editor type, as long as it has these six setters. Each coordinate is split
// once, so its degrees, minutes and seconds come from the same conversion.
template <typename Editor>
void preencherCentro(Editor *editor, double latitude, double longitude)
{
    const GrausMinutosSegundos lat = GrausMinutosSegundos::de(latitude);
    const GrausMinutosSegundos lon = GrausMinutosSegundos::de(longitude);
    editor->setLatCentralGrau(lat.textoGraus());
    editor->setLatCentralMinuto(lat.textoMinutos());
    editor->setLatCentralSegundo(lat.textoSegundos());
    editor->setLongCentralGrau(lon.textoGraus());
    editor->setLongCentralMinuto(lon.textoMinutos());
    editor->setLongCentralSegundo(lon.textoSegundos());
}

// The four corners of a reference point's or QZT area's record, into its editor.
template <typename Editor, typename Registro>
void preencherCantos(Editor *editor, const Registro &r)
{
    editor->setLatSupEsq(r.getLatitude1());
    editor->setLatInfDir(r.getLatitude2());
    editor->setLongSupEsq(r.getLongitude1());
    editor->setLongInfDir(r.getLongitude2());
}

// The pair is height first, width second; preencherMedidas() and the area calculations rely on
// that order. Any record with the four corner getters will do.
template <typename Registro>
std::pair<double, double> ladosDoRegistro(const Registro &r)
{
    return ladosRetangulo(r.getLatitude1(), r.getLongitude1(), r.getLatitude2(), r.getLongitude2());
}

// Height, width (each truncated) and centre of the rectangle, into its editor.
template <typename Editor, typename Registro>
void preencherMedidas(Editor *editor, const Registro &r, const std::pair<double, double> &lados)
{
    editor->setAltura(int(lados.first));
    editor->setLargura(int(lados.second));
    preencherCentro(editor, (r.getLatitude1() + r.getLatitude2()) / 2,
                    (r.getLongitude1() + r.getLongitude2()) / 2);
}

// Each save starts from a new, empty editor.
template <typename Editor>
Editor *renovarEditor(Editor *&editor, QWidget *pai, cliConf *conf)
{
    // Deleting a null pointer does nothing, so the first save needs no special case. The pointer
    // comes in by reference, so the caller's member moves to the new editor and does not keep the
    // deleted one's address.
    delete editor;
    editor = new Editor(pai, conf);
    editor->limpar();
    return editor;
}

} // namespace

// Each side loses its fraction before the product, as in the whole metres the editor is given.
// Sides of 10.9 and 20.9 m give 10 * 20 = 200 m², not 227.
double sMapa::calcularAreaRetangulo(dadosAreaQzt area)
{
    const auto lados = ladosDoRegistro(area);
    return std::trunc(lados.first) * std::trunc(lados.second);
}

// The vertices are projected on a plane tangent at their mean latitude (metres east and
// north of the first vertex); the shoelace sum of that plane polygon is right for concave
// outlines too, where triangles fanned from one vertex overlap or fall outside.
double sMapa::calcularAreaPoligono(const QList<ponto> &vertices)
{
    // Fewer than three vertices enclose nothing; this also keeps an empty list away from the
    // division and from first() below.
    if (vertices.size() < 3)
        return 0.0;
    const double grau = M_PI / 180.0;
    double latitudeMedia = 0.0;
    for (const ponto &p : vertices)
        latitudeMedia += p.getLatitude();
    latitudeMedia /= vertices.size();
    // A degree of longitude shrinks with the cosine of the latitude: about 111,212 m at the
    // equator, half of that at a mean latitude of 60. A degree of latitude keeps the full length.
    const double escalaX = RAIO_TERRA * std::cos(latitudeMedia * grau) * grau;
    const double escalaY = RAIO_TERRA * grau;
    const ponto &origem = vertices.first();
    const auto projetar = [&](const ponto &p) {
        // Brings the difference into -180 to 180, so an outline over the 180th meridian stays in
        // one piece: from 179.9 to -179.9 the plain difference is -359.8, the remainder 0.2.
        const double dLon = std::remainder(p.getLongitude() - origem.getLongitude(), 360.0);
        return QPointF(dLon * escalaX, (p.getLatitude() - origem.getLatitude()) * escalaY);
    };
    double soma = 0.0;
    // The modulo joins the last vertex back to the first, so the list need not repeat its starting
    // point. A square with corners (0,0), (10,0), (10,10), (0,10) sums 0 + 100 + 100 + 0 = 200,
    // hence 100 m².
    for (int i = 0; i < vertices.size(); ++i) {
        const QPointF a = projetar(vertices.at(i));
        const QPointF b = projetar(vertices.at((i + 1) % vertices.size()));
        soma += a.x() * b.y() - b.x() * a.y();
    }
    // The sum is negative for an outline drawn clockwise; the absolute value makes the drawing
    // direction irrelevant.
    return std::fabs(soma) / 2.0;
}

// Without the view permission's bit the operator is told so, in a box of no parent.
bool sMapa::permitido(uint64_t bit, const QString &titulo)
{
    if (m_conf->getPermVisualizacao() & bit)
        return true;
    QMessageBox::critical(nullptr, titulo, tr("Permissão negada!"), QMessageBox::Ok);
    return false;
}

// An area equal to the minimum passes. Callers cut the fraction off first, so with a minimum of
// 1000 a drawing of 999.9 m² counts as 999 and is refused. The refusal shows its own box, and the
// caller only has to return.
bool sMapa::areaAcimaDoMinimo(int64_t area)
{
    if (area >= int64_t(m_areaMinima))
        return true;
    QMessageBox::critical(this, tr("Erro"),
                          tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                              .arg(m_areaMinima)
                              .arg(area));
    return false;
}

void sMapa::salvar()
{
    VELTO_LOG(SDebug::Metodos, "salvar()\n");
    // The order matters: salvamentoEmEspera() shows a message when it answers true, and that
    // message should not appear when nothing is being drawn.
    if (!m_view->m_desenhando || salvamentoEmEspera())
        return;
    if (acaoMarcada(DesenharRota))
        salvarRota();
    else if (acaoMarcada(DesenharArea))
        salvar_area();
    else if (acaoMarcada(DesenharPontoReferencia))
        salvar_ponto_referencia();
    else if (acaoMarcada(DesenharAreaQzt))
        salvar_area_qzt();
}

// True means the save was handed on, not that the server stored it; that answer arrives later.
// False covers a missing permission, nothing drawn, a cancelled dialog and a point count out of
// limits.
bool sMapa::salvarRota()
{
    if (!permitido(PermVisualizacao::JanCadRota, tr("Restrição")))
        return false;
    if (!m_ultimoPonto)
        return false;
    const DialogoSalvar d
        = montarDialogo(this, {tr("Salvar rota"), tr("Nome da rota:"), tr("novo"), tr("Raio:"),
                               tr("Raio de 100 a 10.000 metros"), tr("&Ok"), tr("&Cancelar")});
    // Gone with the map if it closes while the dialog runs (a logout).
    const JanelaGuardada<QDialog> dono(d.dialogo);
    // A nonzero m_rotoid marks a route already stored, so the dialog opens with its name and
    // radius in place of the defaults.
    if (m_rotoid != 0) {
        d.nome->setText(m_rotnome);
        // The cap is applied before the cast because a large unsigned value could turn negative as
        // an int and end up at the minimum. A radius below 100 is raised by the spin box's own
        // range.
        d.raio->setValue(int(std::min<uint32_t>(m_rotraio, RAIO_MAXIMO)));
    }
    QString nome;
    // An empty name runs the same dialog again, with the chosen radius still in it. Only a valid
    // name or a cancel leaves the loop.
    for (;;) {
        // If the dialog is gone, the map may be gone with it, so this return has to come before
        // any use of a member or of the dialog's fields.
        if (d.dialogo->exec() != QDialog::Accepted || !dono)
            return false;
        // simplified() trims the ends and folds inner runs of blanks, so "  Rota   1 " becomes
        // "Rota 1" and a name of blanks alone counts as empty.
        nome = d.nome->text().simplified();
        if (!nome.isEmpty())
            break;
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
    }
    // The route whole, though the dialog came while it was being laid in.
    m_cargaRota->concluir();
    const QList<ponto> pontos = pontosDaRota();
    if (pontos.size() < 2) {
        QMessageBox::information(this, tr("Erro"),
                                 tr("A rota deve possuir no mí\u00AD"
                                    "nimo dois pontos!"));
        return false;
    }
    if (pontos.size() > MAX_PONTOS_ROTA) {
        QMessageBox::critical(this, tr("Erro"),
                              tr("A rota tem %1 pontos, mais que os %2 que o servidor aceita: "
                                 "nada foi enviado.")
                                  .arg(pontos.size())
                                  .arg(MAX_PONTOS_ROTA));
        return false;
    }
    // The spin box holds 100 to 10000, so the conversion to unsigned cannot meet a negative
    // number.
    const auto raio = uint32_t(d.raio->value());
    // A stored route is updated by its id and goes straight out, without m_salvamento following
    // the answer.
    if (m_rotoid != 0) {
        emit atualizarRota(this, m_rotoid, nome, raio, pontos);
        return true;
    }
    // The lambda holds this method's locals by reference, so it must run before the method
    // returns; keeping it for later would leave those references dangling.
    enviarDoDesenho(DesenharRota, Comando::InserirRota2, SalvamentoDesenho::Prova::Aceite,
                    [&] { emit inserirRota(this, nome, raio, pontos, false); });
    return true;
}

// Walks the chain backwards, from the last point through each previous line to that line's first
// point, until a point has no previous line. The list therefore runs from the last point to the
// first, and is empty when nothing is drawn.
QList<ponto> sMapa::pontosDaRota() const
{
    QList<ponto> pontos;
    for (graphicsPontoLinhas *p = m_ultimoPonto; p;) {
        pontos.append(static_cast<const ponto &>(*p));
        p = p->m_linhaAnterior ? p->m_linhaAnterior->m_ponto1 : nullptr;
    }
    return pontos;
}

void sMapa::salvar_area()
{
    VELTO_LOG(SDebug::Metodos, "salvar_area()\n");
    if (!permitido(PermVisualizacao::JanCadArea, tr("Restrição")))
        return;
    // A missing drawing yields an empty list and falls under the three-point refusal, so past that
    // test m_areaTemp is known not to be null.
    const QList<ponto> vertices = m_areaTemp ? m_areaTemp->m_pontos : QList<ponto>();
    if (vertices.size() < 3) {
        QMessageBox::critical(this, tr("Erro"), tr("Uma área deve ter ao menos três pontos!"));
        return;
    }
    // Tested before the dialog opens, so the operator does not type a name for an area that would
    // be refused.
    if (!areaAcimaDoMinimo(int64_t(calcularAreaPoligono(vertices))))
        return;
    // Zero means the area is not stored yet. The id is read before the dialog runs and decides
    // between update and insert after it.
    const uint32_t areoid = m_areaTemp->m_areoid;
    const DialogoSalvar d = montarDialogo(this, {tr("Salvar área"), tr("Nome da área:"), tr("novo"),
                                                 QString(), QString(), tr("&Ok"), tr("&Cancelar")});
    // Gone with the map if it closes while the dialog runs (a logout).
    const JanelaGuardada<QDialog> dono(d.dialogo);
    if (areoid != 0)
        d.nome->setText(m_areaTemp->m_nome);
    if (d.dialogo->exec() != QDialog::Accepted || !dono)
        return;
    const QString nome = d.nome->text().simplified();
    if (nome.isEmpty()) {
        QMessageBox::critical(this, tr("Erro"), tr("Nome inválido!"));
        d.nome->setFocus();
        return;
    }
    // An area shown from the store and edited here is updated, not stored a second time.
    if (areoid != 0) {
        emit atualizarArea(this, areoid, nome, vertices, false, 0);
        return;
    }
    enviarDoDesenho(DesenharArea, Comando::InserirArea, SalvamentoDesenho::Prova::Aceite,
                    [&] { emit inserirArea(this, nome, vertices, false, 0); });
}

// Serves new and stored areas alike. A record id of zero means new, and only then does the minimum
// area apply; a stored area opens in the editor whatever its size.
void sMapa::salvar_area_qzt()
{
    VELTO_LOG(SDebug::Metodos, "salvar_area_qzt()\n");
    if (!permitido(PermVisualizacao::JanCadAreaQzt, tr("Restrição de acesso")))
        return;
    // The register's "add" saves the drawn area too: not while its save waits.
    if (!m_areaQztTemp || salvamentoEmEspera())
        return;
    renovarEditor(m_frmAreaQzt, this, m_conf);
    // A copy, so the id sent after the dialog is the one the editor was filled from, even if the
    // drawing's record changes meanwhile.
    const dadosAreaQzt r = m_areaQztTemp->m_registro;
    const uint32_t id = r.getAreqztoid();
    if (id != 0) {
        m_frmAreaQzt->setNome(r.getNome());
        m_frmAreaQzt->setDescricao(r.getDescricao());
    }
    preencherCantos(m_frmAreaQzt, r);
    // A new area with the drawing action unchecked gets only its corners: height, width and centre
    // stay as limpar() left them.
    if (acaoMarcada(DesenharAreaQzt) || id != 0) {
        const auto lados = ladosDoRegistro(r);
        if (id == 0 && !areaAcimaDoMinimo(int64_t(lados.first * lados.second)))
            return;
        preencherMedidas(m_frmAreaQzt, r, lados);
    }
    preencherCantos(m_frmAreaQzt, r);
    m_frmAreaQzt->setAreaMinima(double(m_areaMinima));
    VELTO_LOG(SDebug::Metodos, "janAreaQzt->exec()\n");
    if (m_frmAreaQzt->exec() != QDialog::Accepted)
        return;
    // The server's stored flag ends the drawing, for a new area as for an updated one.
    const frmAreaQzt *e = m_frmAreaQzt;
    // One signal covers both cases, with id 0 for a new area and the stored id for an update, so
    // unlike the other saves there is no separate update branch.
    enviarDoDesenho(DesenharAreaQzt, Comando::InserirAtualizarAreaQzt,
                    SalvamentoDesenho::Prova::RespostaPropria, [&] {
                        emit inserirAtualizarAreaQzt(
                            this, id, e->getNome(), e->getDescricao(), e->getLatSupEsq(),
                            e->getLongSupEsq(), e->getLatInfDir(), e->getLongInfDir(), false, 0);
                    });
}

void sMapa::salvar_ponto_referencia()
{
    VELTO_LOG(SDebug::Metodos, "salvar_ponto_referencia()\n");
    if (!permitido(PermVisualizacao::JanCadPontoReferencia, tr("Restrição")))
        return;
    // The register's "add" saves the drawn point too: not while its save waits.
    if (!m_pontoReferenciaTemp || salvamentoEmEspera())
        return;
    renovarEditor(m_frmPontoReferencia, this, m_conf);
    const dadosPontoReferencia r = m_pontoReferenciaTemp->m_registro;
    // Every three words make one alert action; words past the last whole three are dropped.
    const QStringList palavras = r.getAcao().split(QLatin1Char(' '));
    if (palavras.size() >= PALAVRAS_POR_ACAO) {
        for (int i = 0; i + 2 < palavras.size(); i += PALAVRAS_POR_ACAO)
            m_frmPontoReferencia->adicionarItemAcao(palavras.at(i) + QLatin1Char(' ')
                                                    + palavras.at(i + 1) + QLatin1Char(' ')
                                                    + palavras.at(i + 2));
    } else {
        // With fewer than three words the editor still gets one item, an empty one.
        m_frmPontoReferencia->adicionarItemAcao(QString());
    }
    const uint32_t id = r.getPoreoid();
    if (id != 0) {
        m_frmPontoReferencia->setNome(r.getNome());
        m_frmPontoReferencia->setDescricao(r.getDescricao());
        m_frmPontoReferencia->setEmbarcavel(r.getEmbarcado() != 0);
    }
    preencherCantos(m_frmPontoReferencia, r);
    // Unlike the area saves, no minimum size is asked of a reference point.
    if (acaoMarcada(DesenharPontoReferencia) || id != 0)
        preencherMedidas(m_frmPontoReferencia, r, ladosDoRegistro(r));
    preencherCantos(m_frmPontoReferencia, r);
    VELTO_LOG(SDebug::Metodos, "janPontoReferencia->exec()\n");
    if (m_frmPontoReferencia->exec() != QDialog::Accepted)
        return;
    frmPontoReferencia *e = m_frmPontoReferencia;
    const auto embarcavel = uint8_t(e->getEmbarcavel() ? 1 : 0);
    // An update goes straight out; only a new point takes the path that m_salvamento can follow.
    if (id != 0)
        emit atualizarPontoReferencia(this, id, e->getNome(), e->getDescricao(), e->getLatSupEsq(),
                                      e->getLongSupEsq(), e->getLatInfDir(), e->getLongInfDir(),
                                      e->getAcao(), embarcavel);
    else
        enviarDoDesenho(DesenharPontoReferencia, Comando::InserirPontoReferencia,
                        SalvamentoDesenho::Prova::Aceite, [&] {
                            emit inserirPontoReferencia(this, e->getNome(), e->getDescricao(),
                                                        e->getLatSupEsq(), e->getLongSupEsq(),
                                                        e->getLatInfDir(), e->getLongInfDir(),
                                                        e->getAcao(), embarcavel);
                        });
}

// --- the save in flight

void sMapa::enviarDoDesenho(Acao desenho, int32_t comando, SalvamentoDesenho::Prova prova,
                            const std::function<void()> &emitir)
{
    // With the drawing action unchecked there is no drawing mode to end, so the signal goes out
    // directly and its answer is not awaited here.
    if (!acaoMarcada(desenho)) {
        emitir();
        return;
    }
    // While an earlier save waits nothing goes out; the saves stop before their dialogs.
    if (m_salvamento->enviar(desenho, comando, prova, emitir))
        salvamentoEmEspera();
}

// Not a plain query: while a save waits it also shows the waiting message. enviarDoDesenho() calls
// it for that message alone and ignores the result.
bool sMapa::salvamentoEmEspera()
{
    if (!m_salvamento->aguardando())
        return false;
    mostrarMensagemSalvamento(tr("Salvando: aguardando a resposta do servidor..."));
    return true;
}

// Only the two outcomes that confirm this very save uncheck the drawing action; the others leave
// it checked, so the drawing is not lost. desenho indexes m_acoes and has to be one of the drawing
// actions.
void sMapa::salvamentoRespondido(int desenho, SalvamentoDesenho::Desfecho desfecho,
                                 const QString &texto)
{
    using Desfecho = SalvamentoDesenho::Desfecho;
    switch (desfecho) {
    case Desfecho::Salvo:
        mostrarMensagem(tr("Salvo pelo servidor."), MS_AVISO_SALVO);
        // The drawing mode ends as the operator's uncheck ends it.
        m_acoes[desenho]->setChecked(false);
        break;
    case Desfecho::SalvoComAnterior:
        mostrarMensagem(tr("Salvo pelo servidor, que também gravou o salvamento anterior: o "
                           "desenho está duas vezes no cadastro."),
                        MS_AVISO_SALVO);
        m_acoes[desenho]->setChecked(false);
        break;
    case Desfecho::AnteriorSalvo:
        // The save sent after it may still wait: the drawing stays until its answer.
        mostrarMensagemSalvamento(tr("O servidor gravou o salvamento anterior, que respondeu "
                                     "depois da espera: o desenho está no cadastro."));
        break;
    case Desfecho::RecusadoAposAnterior:
        // Most likely the name the earlier save took: no error of the drawing to correct.
        mostrarMensagemSalvamento(
            tr("O servidor já tinha gravado o salvamento anterior e recusou este (%1): o desenho "
               "está no cadastro e continua no mapa.")
                .arg(texto));
        break;
    case Desfecho::Recusado:
        // The refusal's own box comes from the main window; this says what became of the
        // drawing.
        mostrarMensagemSalvamento(
            tr("O servidor recusou o salvamento (%1): o desenho continua no mapa "
               "para ser corrigido e salvo de novo.")
                .arg(trechoLegivel::de(texto)));
        break;
    case Desfecho::NaoGravado:
        mostrarMensagemSalvamento(
            tr("O servidor respondeu sem gravar: o desenho continua no mapa para ser "
               "salvo de novo."));
        break;
    case Desfecho::ConexaoPerdida:
        mostrarMensagemSalvamento(
            tr("A conexão caiu antes da resposta: a sessão termina e leva o desenho. "
               "No próximo login, confira no cadastro se o servidor o gravou."));
        break;
    case Desfecho::SemResposta:
        mostrarMensagemSalvamento(
            tr("O servidor não respondeu a tempo: o desenho fica no mapa. Antes de "
               "salvar de novo, confira no cadastro se o servidor o gravou."));
        break;
    }
}

// Nothing is filtered here: command and ticket both go to m_salvamento, which needs them to match
// an answer with the save it waits for.
void sMapa::comandoAceito(uint16_t comando, uint16_t ticket)
{
    m_salvamento->aceito(comando, ticket);
}

void sMapa::comandoRecusado(uint16_t comando, uint16_t ticket, QString texto)
{
    m_salvamento->recusado(comando, ticket, texto);
}

// The ticket alone identifies the save; the id the server reports for the area is not used.
void sMapa::inserirAtualizarAreasQztOk(uint32_t areqztoid, uint16_t ticket)
{
    Q_UNUSED(areqztoid)
    m_salvamento->confirmar(ticket);
}

bool sMapa::conexaoPerdida()
{
    return m_salvamento->conexaoPerdida();
}

// Routes and areas give their real number of points. A rectangle counts as 2, its two corners,
// once it has been started and as 0 before that. With no drawing action checked the result is 0.
int sMapa::pontosDesenhados() const
{
    if (acaoMarcada(DesenharRota))
        return pontosDaRota().size();
    // The area object may not exist yet while its action is already checked, so null counts as no
    // points.
    if (acaoMarcada(DesenharArea))
        return m_areaTemp ? m_areaTemp->m_pontos.size() : 0;
    // A rectangle's record takes its name with its first click.
    if (acaoMarcada(DesenharPontoReferencia))
        return m_pontoReferenciaTemp && !m_pontoReferenciaTemp->m_registro.getNome().isEmpty() ? 2
                                                                                               : 0;
    if (acaoMarcada(DesenharAreaQzt))
        return m_areaQztTemp && !m_areaQztTemp->m_registro.getNome().isEmpty() ? 2 : 0;
    return 0;
}
