#include "alertas/sframeeventoitem.h"
#include "areas/frmareaqzt.h"
#include "comum/comando.h"
#include "comum/grausminutossegundos.h"
#include "mapa/graphicsimagemarea.h"
#include "mapa/graphicsimagemareaqzt.h"
#include "mapa/graphicsimagempontoreferencia.h"
#include "mapa/graphicsviewmapa.h"
#include "mapa/servmapa.h"
#include "mapa/smapa.h"
#include "pontos/frmpontoreferencia.h"
#include "protocolo/bytes.h"
#include "protocolo/clienteloopback.h"
#include "suporte/executor.h"
#include "suporte/respondedordialogos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>
#include <QtEndian>

#include <cmath>
#include <memory>

namespace tst_salvarmapa {

namespace {

// The action rows of a point editor as the three words each gives (an output action: its
// code, "O", and off 0 or on 1); a row on "Nenhuma" reads empty.
QStringList linhasAcao(const frmPontoReferencia *editor)
{
    QStringList linhas;
    for (const sFrameEventoItem *l : editor->findChildren<sFrameEventoItem *>()) {
        const QString codigo = l->cboEvento->currentData().toString();
        linhas << (codigo == QLatin1String("-1")
                       ? QString()
                       : codigo + QLatin1Char(' ') + l->cboParametro1->currentData().toString()
                             + QLatin1Char(' ')
                             + QString::number(l->cboParametro1->currentIndex()));
    }
    return linhas;
}

// Accepts every dialog of class T as soon as it is shown, as the operator's confirmation
// would (the editors behind the map's saves have no buttons of their own yet).
template <typename T>
class AceitadorDialogos : public QObject
{
public:
    AceitadorDialogos() { qApp->installEventFilter(this); }
    ~AceitadorDialogos() override { qApp->removeEventFilter(this); }
    int aceitos = 0;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto *dialogo = qobject_cast<T *>(objeto)) {
                ++aceitos;
                // An editor with an OK button of its own is confirmed through it.
                if (auto *ok = dialogo->template findChild<QPushButton *>(QStringLiteral("btnOk")))
                    QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
                else
                    QMetaObject::invokeMethod(dialogo, &QDialog::accept, Qt::QueuedConnection);
            }
        return false;
    }
};

// Types a name into the save dialog of the given title each time it is shown, one name per
// showing, and confirms it.
class DigitadorNome : public QObject
{
public:
    DigitadorNome(const QString &titulo, const QStringList &nomes)
        : nomes(nomes)
        , m_titulo(titulo)
    {
        qApp->installEventFilter(this);
    }
    ~DigitadorNome() override { qApp->removeEventFilter(this); }

    QStringList nomes;
    // Whether the name field refused an accented letter, checked at the first showing.
    bool recusouAcento = false;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *dialogo = qobject_cast<QDialog *>(objeto);
        if (evento->type() != QEvent::Show || !dialogo || dialogo->windowTitle() != m_titulo
            || nomes.isEmpty())
            return false;
        auto *campo = dialogo->findChild<QLineEdit *>(QStringLiteral("nome"));
        QString acento = QStringLiteral("\u00e9");
        int posicao = 0;
        recusouAcento = campo->validator()->validate(acento, posicao) == QValidator::Invalid;
        campo->setText(nomes.takeFirst());
        QMetaObject::invokeMethod(dialogo, &QDialog::accept, Qt::QueuedConnection);
        return false;
    }

private:
    QString m_titulo;
};

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

QByteArray leDouble(double v)
{
    QByteArray b(8, '\0');
    memcpy(b.data(), &v, 8);
    return b;
}

QByteArray registroPonto(const QByteArray &nome, uint32_t raio, double longitude, double latitude)
{
    return nome + QByteArray(512 - nome.size(), '\0') + le32(raio) + leDouble(longitude)
           + leDouble(latitude);
}

// What a save signal carried: its texts and numbers, and its points.
struct Envio
{
    QVariantList valores;
    QList<ponto> pontos;
};

// Records the route and polygon-area saves of a map (their point lists are no meta-types).
struct GravadorEnvios
{
    QList<Envio> rotas;
    QList<Envio> rotasAtualizadas;
    QList<Envio> areas;
    QList<Envio> atualizadas;

    explicit GravadorEnvios(sMapa *mapa)
    {
        QObject::connect(mapa, &sMapa::inserirRota, mapa,
                         [this](QObject *, QString nome, uint32_t raio, QList<ponto> p, bool f) {
                             rotas.append({{nome, raio, f}, p});
                         });
        QObject::connect(
            mapa, &sMapa::atualizarRota, mapa,
            [this](QObject *, uint32_t id, QString nome, uint32_t raio, QList<ponto> p) {
                rotasAtualizadas.append({{id, nome, raio}, p});
            });
        QObject::connect(mapa, &sMapa::inserirArea, mapa,
                         [this](QObject *, QString nome, QList<ponto> p, bool r, uint32_t c) {
                             areas.append({{nome, r, c}, p});
                         });
        QObject::connect(
            mapa, &sMapa::atualizarArea, mapa,
            [this](QObject *, uint32_t id, QString nome, QList<ponto> p, bool r, uint32_t c) {
                atualizadas.append({{id, nome, r, c}, p});
            });
    }
};

constexpr uint64_t TODAS_AS_PERMISSOES = 0x40 | 0x80 | 0x100 | 0x20000;

} // namespace

// Saving what was drawn on the map: routes (down to the bytes on the wire), polygon areas,
// QZT areas and reference points, with their refusals.
class TesteSalvarMapa : public QObject, protected ClienteLoopback
{
    Q_OBJECT

private slots:
    void init()
    {
        iniciarCliente();
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES);
        // The point editor offers the actions of type 83.
        m_conf->insAtuador(dadosAtuador(7, QStringLiteral("Avisar"), 83, 1));
        m_conf->insAtuador(dadosAtuador(9, QStringLiteral("Travar"), 83, 1));
        m_mapa = std::make_unique<sMapa>(nullptr, m_conf.get());
        m_respondedor = std::make_unique<RespondedorDialogos>();
    }

    void cleanup()
    {
        m_respondedor.reset();
        m_mapa.reset();
        encerrarCliente();
    }

    void semDesenhoNadaAcontece()
    {
        m_conf->setPermVisualizacao(0);
        GravadorEnvios envios(m_mapa.get());
        m_mapa->acaoSalvar()->trigger();
        QCOMPARE(envios.rotas.size(), 0);
        QVERIFY(m_respondedor->vistos().isEmpty());
    }

    // The permission comes before any look at the points.
    void rotaSemPermissao()
    {
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~uint64_t(0x100));
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        m_mapa->removerPontosRota();
        m_respondedor->responder(u("Restrição"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Permissão negada!"));
        QCOMPARE(envios.rotas.size(), 0);
    }

    void rotaDeUmPonto()
    {
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        QVERIFY(m_mapa->ultimoPonto());
        m_respondedor->responder(u("Salvar rota"), u("&Ok"));
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().size(), 2);
        QCOMPARE(m_respondedor->vistos().at(1).texto, u("A rota deve possuir no mí\u00AD"
                                                        "nimo dois pontos!"));
        QCOMPARE(envios.rotas.size(), 0);
    }

    // Two points leave the last drawn first, radius 200, and on the wire as two 532-byte
    // records after the header; the drawing waits for the answer, and a second "Salvar" asks
    // and inserts nothing meanwhile.
    void rotaDeDoisPontosNoFio()
    {
        connect(m_mapa.get(), &sMapa::inserirRota, m_cliente.data(), &tcpClient::inserirRota2);
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        const double lon0 = m_mapa->servidorAtual()->m_cx;
        const double lat0 = m_mapa->servidorAtual()->m_cy;
        m_mapa->inserirPontoRota(u("Ré"), 20, -23.5, -46.25);
        m_respondedor->responder(u("Salvar rota"), u("&Ok"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(envios.rotas.size(), 1);
        const Envio &rota = envios.rotas.at(0);
        QCOMPARE(rota.valores, QVariantList({QStringLiteral("novo"), 200u, false}));
        QCOMPARE(rota.pontos.size(), 2);
        QCOMPARE(rota.pontos.at(0).getNome(), u("Ré"));
        QCOMPARE(rota.pontos.at(0).getRaio(), 20u);

        const QByteArray cabecalho = hexa("43 0C 01");
        const QByteArray parametros = hexa("04 00 04 00 6E 6F 76 6F 01 04 00 C8 00 00 00"
                                           " 02 01 00 00 03 04 00 28 04 00 00");
        const QByteArray cauda = registroPonto("R\xE9", 20, -46.25, -23.5)
                                 + registroPonto(QByteArray(), 0, lon0, lat0);
        const int total = cabecalho.size() + 2 + parametros.size() + cauda.size();
        const QByteArray recebido = m_par->receber(total);
        QCOMPARE(recebido.size(), total);
        QCOMPARE(comoHexa(recebido.left(3)), comoHexa(cabecalho));
        QCOMPARE(comoHexa(recebido.mid(5, parametros.size())), comoHexa(parametros));
        QCOMPARE(cauda.size(), 1064);
        QCOMPARE(comoHexa(recebido.mid(5 + parametros.size())), comoHexa(cauda));

        QVERIFY(m_mapa->salvamentoPendente());
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
        QVERIFY(m_mapa->view()->m_desenhando);
        m_mapa->salvar();
        QCOMPARE(envios.rotas.size(), 1);
        QCOMPARE(m_respondedor->vistos().size(), 1);
    }

    // A stored route saved unchanged is updated with its points by index, lowest first, and
    // its stored radius held in the spin box's range; the drawing stays.
    void rotaGuardadaAtualiza()
    {
        m_conf->insRota(8, QStringLiteral("Entrega"), 20000, 1, 3, QStringLiteral("op"));
        m_conf->insPontoRota(1, QStringLiteral("um"), 100, -25.1, -49.1);
        m_conf->insPontoRota(2, QStringLiteral("dois"), 100, -25.2, -49.2);
        m_conf->insPontoRota(3, QStringLiteral("tres"), 100, -25.3, -49.3);
        QObject *registro = nullptr;
        for (QObject *filho : m_mapa->children())
            if (filho->inherits("frmCadRota"))
                registro = filho;
        m_mapa->getPontosRotaOk(
            m_conf->novoComando(Comando::GetPontosRota, QVariantList{8u, true}, registro), 8);
        m_respondedor->responder(u("Salvar rota"), u("&Ok"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(envios.rotas.size(), 0);
        QCOMPARE(envios.rotasAtualizadas.size(), 1);
        const Envio &rota = envios.rotasAtualizadas.at(0);
        QCOMPARE(rota.valores, QVariantList({8u, QStringLiteral("Entrega"), 10000u}));
        QStringList nomes;
        for (const ponto &p : rota.pontos)
            nomes << p.getNome();
        QCOMPARE(nomes, QStringList({"um", "dois", "tres"}));
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
    }

    // A name of blanks is refused and the dialog comes back; blanks are simplified.
    void nomeDaRota()
    {
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        m_mapa->inserirPontoRota(QString(), 0, -23.5, -46.25);
        DigitadorNome digitador(u("Salvar rota"), {u("   "), u("  Rota   A ")});
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Nome inválido!"));
        QVERIFY(digitador.nomes.isEmpty());
        QVERIFY(digitador.recusouAcento);
        QCOMPARE(envios.rotas.size(), 1);
        QCOMPARE(envios.rotas.at(0).valores.at(0).toString(), u("Rota A"));
    }

    // An area's empty name stops the save: the dialog is not offered again.
    void nomeDaArea()
    {
        m_mapa->setZoom(0);
        m_mapa->acao(sMapa::DesenharArea)->setChecked(true);
        for (const QPoint &p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)})
            m_mapa->insPontoArea(p);
        DigitadorNome digitador(u("Salvar área"), {u(" "), u("Area B")});
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Nome inválido!"));
        QCOMPARE(digitador.nomes, QStringList({u("Area B")}));
        QCOMPARE(envios.areas.size(), 0);
    }

    void rotaCancelada()
    {
        m_mapa->acao(sMapa::DesenharRota)->setChecked(true);
        m_mapa->inserirPontoRota(QString(), 0, -23.5, -46.25);
        m_respondedor->responder(u("Salvar rota"), QString());
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(envios.rotas.size(), 0);
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharRota));
    }

    void areaDeDoisPontos()
    {
        m_mapa->acao(sMapa::DesenharArea)->setChecked(true);
        m_mapa->insPontoArea(QPoint(100, 100));
        m_mapa->insPontoArea(QPoint(200, 100));
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Uma área deve ter ao menos três pontos!"));
        QCOMPARE(envios.areas.size(), 0);
    }

    // Below the server's minimum the area is refused with both figures; at it, it is saved.
    void areaMinima()
    {
        m_mapa->setZoom(0);
        m_mapa->acao(sMapa::DesenharArea)->setChecked(true);
        for (const QPoint &p : {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200)})
            m_mapa->insPontoArea(p);
        const QList<ponto> vertices = m_mapa->areaEditada()->m_pontos;
        const auto medida = int64_t(sMapa::calcularAreaPoligono(vertices));
        QVERIFY(medida > 0);
        m_mapa->getAreaMinimaOk(uint32_t(medida + 1));
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().at(0).texto,
                 u("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                     .arg(medida + 1)
                     .arg(medida));
        QCOMPARE(envios.areas.size(), 0);
        m_mapa->getAreaMinimaOk(uint32_t(medida));
        m_respondedor->responder(u("Salvar área"), u("&Ok"));
        m_mapa->salvar();
        QCOMPARE(envios.areas.size(), 1);
        QCOMPARE(envios.areas.at(0).valores, QVariantList({QStringLiteral("novo"), false, 0u}));
        QCOMPARE(envios.areas.at(0).pontos.size(), 3);
        QCOMPARE(m_respondedor->pendentes(), 0);
    }

    // A dart whose first vertex sees past its notch: triangles fanned from it would measure
    // three times the area; the plane polygon measures it right.
    void areaConcava()
    {
        const double d = 0.01;
        const QList<ponto> dardo{ponto(0.0, 0.0), ponto(2 * d, d), ponto(0.0, 2 * d), ponto(d, d)};
        const double grau = M_PI / 180.0;
        const double metros = 6372000.0 * d * grau;
        const double esperada = 1.0 * metros * metros * std::cos(d * grau);
        QVERIFY(std::fabs(sMapa::calcularAreaPoligono(dardo) - esperada) < esperada * 1e-6);
        QCOMPARE(sMapa::calcularAreaPoligono(dardo.mid(0, 2)), 0.0);
        // The same outline the other way round measures the same.
        QList<ponto> invertido = dardo;
        std::reverse(invertido.begin(), invertido.end());
        QVERIFY(std::fabs(sMapa::calcularAreaPoligono(invertido) - esperada) < esperada * 1e-6);
    }

    // An area shown from the store and edited is updated under its id.
    void areaEditadaAtualiza()
    {
        m_conf->insArea(42, QStringLiteral("Patio"), 3, QString(), QString(), 0, 0);
        m_mapa->getPontosAreaOk(pedidoDoCadastro(), 42, {-25.5, -25.5, -25.6},
                                {-49.2, -49.3, -49.3});
        QSignalSpy minima(m_mapa.get(), &sMapa::getAreaMinima);
        m_mapa->editarArea(42);
        QCOMPARE(minima.count(), 1);
        QVERIFY(m_mapa->acaoMarcada(sMapa::DesenharArea));
        m_respondedor->responder(u("Salvar área"), u("&Ok"));
        GravadorEnvios envios(m_mapa.get());
        m_mapa->salvar();
        QCOMPARE(envios.areas.size(), 0);
        QCOMPARE(envios.atualizadas.size(), 1);
        QCOMPARE(envios.atualizadas.at(0).valores,
                 QVariantList({42u, QStringLiteral("Patio"), false, 0u}));
        QCOMPARE(envios.atualizadas.at(0).pontos.size(), 3);
    }

    void qztSemPermissao()
    {
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~uint64_t(0x20000));
        m_respondedor->responder(u("Restrição de acesso"), QStringLiteral("OK"));
        m_mapa->adicionarAreaQzt();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QCOMPARE(m_respondedor->vistos().at(0).texto, u("Permissão negada!"));
    }

    // A new QZT area is measured against the minimum before the editor opens; the editor
    // gets the corners, the sides, the centre and the minimum.
    void qztNova()
    {
        m_mapa->setZoom(0);
        m_mapa->acao(sMapa::DesenharAreaQzt)->setChecked(true);
        m_mapa->setAreaQzt(QPoint(100, 100));
        const dadosAreaQzt r = m_mapa->areaQztEditada()->m_registro;
        const auto medida = int64_t(sMapa::calcularAreaRetangulo(r));
        m_mapa->getAreaMinimaOk(uint32_t(medida * 2));
        m_respondedor->responder(u("Erro"), QStringLiteral("OK"));
        QSignalSpy qzt(m_mapa.get(), &sMapa::inserirAtualizarAreaQzt);
        m_mapa->salvar();
        QCOMPARE(m_respondedor->vistos().size(), 1);
        QVERIFY(m_respondedor->vistos().at(0).texto.startsWith(
            u("A área deve ser maior que %1 m²").arg(medida * 2)));
        QCOMPARE(qzt.count(), 0);

        m_mapa->getAreaMinimaOk(1);
        AceitadorDialogos<frmAreaQzt> aceitador;
        m_mapa->salvar();
        QCOMPARE(aceitador.aceitos, 1);
        QCOMPARE(qzt.count(), 1);
        const QList<QVariant> a = qzt.at(0);
        QCOMPARE(a.at(1).toUInt(), 0u);
        QCOMPARE(a.at(2).toString(), QStringLiteral("Nova area QZT"));
        QVERIFY(std::fabs(a.at(4).toDouble() - r.getLatitude1()) < 1e-6);
        QVERIFY(std::fabs(a.at(5).toDouble() - r.getLongitude1()) < 1e-6);
        QVERIFY(std::fabs(a.at(6).toDouble() - r.getLatitude2()) < 1e-6);
        QVERIFY(std::fabs(a.at(7).toDouble() - r.getLongitude2()) < 1e-6);
        QCOMPARE(a.at(8).toBool(), false);
        QCOMPARE(a.at(9).toUInt(), 0u);
        auto *editor = m_mapa->findChild<frmAreaQzt *>();
        QCOMPARE(editor->areaMinima(), 1.0);
        QVERIFY(editor->altura() > 0 && editor->largura() > 0);
    }

    // A stored QZT area is never refused for its size by the map, and the list is asked for
    // again, also after Cancel.
    void qztGuardada()
    {
        m_mapa->getAreaMinimaOk(4000000000u);
        dadosAreaQzt registro(7, QStringLiteral("Doca"), QStringLiteral("Norte"), -0.25, -49.5,
                              -0.75, -49.0, QString(), QString(), false, 0);
        QSignalSpy lista(m_mapa.get(), &sMapa::getAreasQzt);
        QSignalSpy qzt(m_mapa.get(), &sMapa::inserirAtualizarAreaQzt);
        m_respondedor->responder(u("Salvar área QZT"), QString());
        m_mapa->editarAreaQzt(registro);
        QCOMPARE(qzt.count(), 0);
        QCOMPARE(lista.count(), 1);
        auto *editor = m_mapa->findChild<frmAreaQzt *>();
        QCOMPARE(editor->getNome(), QStringLiteral("Doca"));
        // The centre at -0.5 keeps its sign in the degree field.
        QCOMPARE(editor->centro(), QStringList({QStringLiteral("-0"), QStringLiteral("30"),
                                                QStringLiteral("0.00"), QStringLiteral("-49"),
                                                QStringLiteral("15"), QStringLiteral("0.00")}));
        // The dialog measures the area against the minimum on its own OK.
        m_mapa->getAreaMinimaOk(1);
        AceitadorDialogos<frmAreaQzt> aceitador;
        m_mapa->editarAreaQzt(registro);
        QCOMPARE(qzt.count(), 1);
        QCOMPARE(qzt.at(0).at(1).toUInt(), 7u);
        QCOMPARE(lista.count(), 2);
    }

    void grausMinutosSegundos_data()
    {
        QTest::addColumn<double>("coordenada");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("-25.5") << -25.5 << QStringList{"-25", "30", "0.00"};
        QTest::newRow("0.5") << 0.5 << QStringList{"0", "30", "0.00"};
        QTest::newRow("-0.5 keeps its sign") << -0.5 << QStringList{"-0", "30", "0.00"};
        QTest::newRow("-49.199663") << -49.199663 << QStringList{"-49", "11", "58.79"};
        QTest::newRow("0") << 0.0 << QStringList{"0", "0", "0.00"};
    }

    void grausMinutosSegundos()
    {
        QFETCH(double, coordenada);
        const GrausMinutosSegundos g = GrausMinutosSegundos::de(coordenada);
        QTEST((QStringList{g.textoGraus(), g.textoMinutos(), g.textoSegundos()}), "campos");
    }

    void acoesDoPonto_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("entradas");
        QTest::newRow("vazia") << QString() << QStringList{QString()};
        QTest::newRow("duas palavras") << "7 O" << QStringList{QString()};
        QTest::newRow("seis") << "7 O 1 9 O 0" << QStringList{"7 O 1", "9 O 0"};
        QTest::newRow("sete") << "7 O 1 9 O 0 5" << QStringList{"7 O 1", "9 O 0"};
        QTest::newRow("oito") << "7 O 1 9 O 0 5 6" << QStringList{"7 O 1", "9 O 0"};
    }

    // Every three words of the action text are one entry of the editor; the editor is
    // filled from the stored point, and the list is asked for again after Cancel.
    void acoesDoPonto()
    {
        QFETCH(QString, acao);
        dadosPontoReferencia registro(5, 0, QStringLiteral("Base"), QStringLiteral("Sede"), -25.4,
                                      -49.3, -25.6, -49.1, acao, 1, QString(), 0);
        QSignalSpy lista(m_mapa.get(), &sMapa::getPontosReferencia);
        m_respondedor->responder(u("Salvar ponto de referência"), QString());
        m_mapa->editar_ponto_referencia(registro);
        QCOMPARE(lista.count(), 1);
        auto *editor = m_mapa->findChild<frmPontoReferencia *>();
        QTEST(linhasAcao(editor), "entradas");
        QCOMPARE(editor->getNome(), QStringLiteral("Base"));
        QVERIFY(editor->getEmbarcavel());
        QCOMPARE(editor->centro().at(0), QStringLiteral("-25"));
        QCOMPARE(editor->centro().at(1), QStringLiteral("30"));
        QCOMPARE(editor->getLatSupEsq(), -25.4);
        QCOMPARE(editor->getLongInfDir(), -49.1);
    }

    void pontoGuardadoAtualiza()
    {
        dadosPontoReferencia registro(5, 0, QStringLiteral("Base"), QStringLiteral("Sede"), -25.4,
                                      -49.3, -25.6, -49.1, QStringLiteral("7 O 1"), 0, QString(),
                                      0);
        QSignalSpy novo(m_mapa.get(), &sMapa::inserirPontoReferencia);
        QSignalSpy atualizado(m_mapa.get(), &sMapa::atualizarPontoReferencia);
        AceitadorDialogos<frmPontoReferencia> aceitador;
        m_mapa->editar_ponto_referencia(registro);
        QCOMPARE(novo.count(), 0);
        QCOMPARE(atualizado.count(), 1);
        const QList<QVariant> a = atualizado.at(0);
        QCOMPARE(a.at(1).toUInt(), 5u);
        QCOMPARE(a.at(2).toString(), QStringLiteral("Base"));
        QCOMPARE(a.at(3).toString(), QStringLiteral("Sede"));
        QCOMPARE(a.at(4).toDouble(), -25.4);
        QCOMPARE(a.at(5).toDouble(), -49.3);
        QCOMPARE(a.at(8).toString(), QStringLiteral("7 O 1"));
        QCOMPARE(a.at(9).value<uint8_t>(), uint8_t(0));
    }

    // A new point added from the register, outside the drawing mode, gets its corners only.
    void pontoNovoPeloCadastro()
    {
        m_respondedor->responder(u("Salvar ponto de referência"), QString());
        QSignalSpy novo(m_mapa.get(), &sMapa::inserirPontoReferencia);
        m_mapa->adicionarPontoReferencia();
        auto *editor = m_mapa->findChild<frmPontoReferencia *>();
        // The sizes and the centre stay as the cleared editor has them.
        QCOMPARE(editor->altura(), 60);
        QCOMPARE(editor->centro().at(0), QStringLiteral("-00"));
        QCOMPARE(novo.count(), 0);
        QVERIFY(m_mapa->pontoReferenciaEditado());
    }

    void pontoSemPermissao()
    {
        m_conf->setPermVisualizacao(TODAS_AS_PERMISSOES & ~uint64_t(0x40));
        m_respondedor->responder(u("Restrição"), QStringLiteral("OK"));
        m_mapa->adicionarPontoReferencia();
        QCOMPARE(m_respondedor->vistos().size(), 1);
    }

private:
    // A vertices answer for the area register of the map, the area's requester.
    uint16_t pedidoDoCadastro();

    std::unique_ptr<sMapa> m_mapa;
    std::unique_ptr<RespondedorDialogos> m_respondedor;
};

uint16_t TesteSalvarMapa::pedidoDoCadastro()
{
    QObject *cadastro = nullptr;
    for (QObject *filho : m_mapa->children())
        if (filho->inherits("frmCadArea"))
            cadastro = filho;
    return m_conf->novoComando(Comando::GetPontosArea, QVariant(), cadastro);
}

VELTO_REGISTRAR_TESTE(TesteSalvarMapa)

} // namespace tst_salvarmapa

#include "tst_salvarmapa.moc"
