#include "mapa/smapa.h"
#include "pontos/frmcadrotaembarcada.h"
#include "principal/cadastros.h"
#include "principal/frmmain.h"
#include "principal/semlogin.h"
#include "sessao/cliconf.h"
#include "suporte/caminhos.h"
#include "suporte/executor.h"
#include "veiculo/frmveiculo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace tst_figuras {

namespace {

const QString PREFIXO = QStringLiteral(":/main/imagens/");

struct Figura
{
    QString nome;
    int tamanho;
};

// The rows of imagens/figuras.txt: every picture the build compiles in.
QList<Figura> tabelaFiguras()
{
    QFile arquivo(QStringLiteral(VELTO_DIR_FONTES "/imagens/figuras.txt"));
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Figura> figuras;
    while (!arquivo.atEnd()) {
        const QString linha = QString::fromUtf8(arquivo.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList campos = linha.split(QRegularExpression(QStringLiteral("\\s+")));
        figuras.append({campos.value(0), campos.value(1).toInt()});
    }
    return figuras;
}

// Resource names that the sources spell out whole: under the prefix, or as a quoted file name
// that the code places under it.
QSet<QString> nomesNasFontes()
{
    const QRegularExpression comPrefixo(
        QStringLiteral(":/?main/imagens/([A-Za-z0-9_./-]+\\.(?:png|gif))"));
    const QRegularExpression citado(QStringLiteral("\"([A-Za-z0-9_/-]+\\.(?:png|gif))\""));
    QSet<QString> nomes;
    QDirIterator it(QStringLiteral(VELTO_DIR_FONTES "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile arquivo(it.next());
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(arquivo.readAll());
        for (const QRegularExpression *padrao : {&comPrefixo, &citado}) {
            auto achados = padrao->globalMatch(texto);
            while (achados.hasNext())
                nomes.insert(achados.next().captured(1));
        }
    }
    return nomes;
}

// Names ending in .gif hold PNG data: the reader goes by content.
QImage lerFigura(const QString &nome)
{
    QImageReader leitor(PREFIXO + nome);
    leitor.setDecideFormatFromContent(true);
    return leitor.read();
}

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

QString semAtalho(QString texto)
{
    texto.remove(QLatin1Char('&')).remove(QChar(0x00AD));
    return texto.trimmed();
}

QByteArray chaveDaFigura(const QIcon &icone)
{
    const QImage imagem
        = icone.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char *>(imagem.constBits()), int(imagem.sizeInBytes())),
        QCryptographicHash::Sha1);
}

// Texts of the commands with a picture, by picture.
void colherFiguras(QWidget *janela, QMap<QByteArray, QSet<QString>> &porFigura)
{
    const auto anotar = [&](const QIcon &icone, const QString &texto) {
        if (!icone.isNull() && !semAtalho(texto).isEmpty())
            porFigura[chaveDaFigura(icone)].insert(semAtalho(texto));
    };
    for (const QAction *acao : janela->findChildren<QAction *>())
        anotar(acao->icon(), acao->text().isEmpty() ? acao->toolTip() : acao->text());
    // A tool button that shows an action is that action, counted above; its text may be the
    // action's icon text, such as a summary's counter.
    for (const QAbstractButton *botao : janela->findChildren<QAbstractButton *>()) {
        const auto *ferramenta = qobject_cast<const QToolButton *>(botao);
        if (!ferramenta || !ferramenta->defaultAction())
            anotar(botao->icon(), botao->text().isEmpty() ? botao->toolTip() : botao->text());
    }
}

// The registers of one theme that share a picture: a family, as the registers table groups them.
QList<QSet<QString>> familiasDeCadastros()
{
    QMap<QPair<int, QString>, QSet<QString>> familias;
    for (const cadastros::Cadastro &linha : cadastros::tabela())
        familias[{int(linha.lugar), QString::fromUtf8(linha.icone)}].insert(
            semAtalho(frmMain::tr(linha.texto)));
    QList<QSet<QString>> partilhas;
    for (const QSet<QString> &familia : qAsConst(familias)) {
        if (familia.size() > 1)
            partilhas.append(familia);
    }
    return partilhas;
}

} // namespace

// The pictures: every one the program names is compiled in, drawn and of the table's size,
// and commands of different meaning never share one.
class TesteFiguras : public QObject
{
    Q_OBJECT

private slots:
    void figurasDaTabela_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tamanho");
        const QList<Figura> figuras = tabelaFiguras();
        QVERIFY(figuras.size() > 200);
        for (const Figura &f : figuras)
            QTest::newRow(qPrintable(f.nome)) << f.nome << f.tamanho;
    }

    void figurasDaTabela()
    {
        QFETCH(QString, nome);
        QFETCH(int, tamanho);
        const QImage imagem = lerFigura(nome).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!imagem.isNull(), qPrintable(nome));
        QCOMPARE(imagem.size(), QSize(tamanho, tamanho));
        // Drawn: some pixels show, and not all of them alike.
        int visiveis = 0;
        QSet<QRgb> cores;
        for (int y = 0; y < imagem.height(); ++y) {
            for (int x = 0; x < imagem.width(); ++x) {
                const QRgb pixel = imagem.pixel(x, y);
                cores.insert(pixel);
                if (qAlpha(pixel) > 128)
                    ++visiveis;
            }
        }
        QVERIFY2(visiveis >= qMin(20, tamanho * tamanho / 25), qPrintable(nome));
        QVERIFY2(cores.size() >= 3, qPrintable(nome));
    }

    // Every name the sources spell out, and those the code composes, is compiled in.
    void nomesUsadosExistem()
    {
        QSet<QString> nomes = nomesNasFontes();
        QVERIFY(nomes.contains(QStringLiteral("abrir.png")));
        // Composed in code: the map's pan buttons and legend, the report pages, the vehicle
        // colours and the device codes of the grid's menu.
        for (const char *nome :
             {"noroeste", "norte", "nordeste", "oeste", "leste", "sudoeste", "sul", "sudeste",
              "bola_azul", "bola_ciano", "bola_verde", "rel_pg_ini", "rel_pg_ant", "rel_pg_prox",
              "rel_pg_ult", "rel_zoom_mais", "rel_zoom_menos"})
            nomes.insert(QLatin1String(nome) + QLatin1String(".png"));
        for (int cor = 0; cor <= 10; ++cor)
            nomes.insert(QStringLiteral("veiculo_%1.png").arg(cor));
        for (int codigo : {196, 197, 206, 207, 211, 227, 228, 229, 231, 232, 233, 234, 240,
                           241, 242, 243, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254}) {
            nomes.insert(QStringLiteral("%1.png").arg(codigo));
            nomes.insert(QStringLiteral("%1.png").arg(-codigo));
        }
        QStringList faltam;
        for (const QString &nome : qAsConst(nomes)) {
            if (lerFigura(nome).isNull())
                faltam.append(nome);
        }
        faltam.sort();
        QVERIFY2(faltam.isEmpty(), qPrintable(faltam.join(QLatin1Char(' '))));
    }

    // The main window's commands and filter bar, the map's tool bar and a register's buttons:
    // one picture, one meaning, but where the same picture is given to related commands.
    void semFigurasRepetidas()
    {
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        QMap<QByteArray, QSet<QString>> porFigura;
        {
            SemLogin semLogin;
            frmMain principal(&conf, qApp);
            colherFiguras(&principal, porFigura);
        }
        {
            sMapa mapa(nullptr, &conf);
            colherFiguras(&mapa, porFigura);
        }
        {
            frmCadRotaEmbarcada registro(nullptr, &conf);
            colherFiguras(&registro, porFigura);
        }
        conf.finalizarBd();

        // Groups of commands that share one picture on purpose: one family each, besides the
        // registers of one theme.
        QList<QSet<QString>> partilhas = {
            {u("Login"), u("Alterar senha")},
            {u("Layout Macro VLQR"), u("Layout de Ação Embarcada QZT"), u("Layout AVL"),
             u("Ação Embarcada QZT"), u("Layout Macro KB70"), u("Relatórios")},
            // One resource name given to each family's commands.
            {u("Ação Embarcada"), u("Editar Ações")},
            {u("..."), u("Filtrar")},
            {u("Enviar grupo de pontos"), u("Enviar sequência")},
            {u("Mapa"), u("Mapa do monitor"), u("Ver no mapa")},
            {u("Cadastro de Pontos de referências"), u("Criar ponto ref.")},
            {u("Alterar ícone"), u("Editar"), u("Frases Personalizadas"), u("Renomear"),
             u("Renomear Grupo")},
            {u("Configurar"), u("Configurar sistema")},
            // A dialog's confirming button, captioned by what it confirms (ok.png).
            {u("Abrir Formulário"), u("Adicionar"), u("Enviar"), u("Ok")},
            // A dialog's close button is its cancel button (cancelar.png).
            {u("Cancelar"), u("Fechar")},
            // Adding and deleting a group are adding and deleting (adicionar.png, excluir.png).
            {u("Adicionar"), u("Adicionar Grupo")},
            {u("Excluir"), u("Excluir Grupo")},
            // Every filter's clearing button (filtrar_limpar.png), with or without a text.
            {u("..."), u("Limpar"), u("Limpar filtro"), u("Mostrar tudo")},
            {u("Buscar"), u("Pesquisar")},
            {u("Copiar"), u("Duplicar")},
            {u("Embarcar"), u("Embarcar/Desembarcar")},
            {u("Editar"), u("Modo de edição")},
            {u("Remover do mapa"), u("Remover rotas do mapa")},
            {u("Configuração de Grupo de Pontos"), u("Editar Pontos/Áreas")},
            // The association and error logs of the report menu (relatorio_ultimas_notas.png).
            {u("De associação de Grupos de veículos"), u("De associação de veículos"),
             u("De configuração de restrição de condição e ação de alerta e ação embarcada"),
             u("De erro ao embarcar ação embarcada QZT"),
             u("De tempo de expiração de comando GPRS e satelital")},
        };
        partilhas.append(familiasDeCadastros());
        QMap<QByteArray, QStringList> nomesPorFigura;
        for (const Figura &f : tabelaFiguras())
            nomesPorFigura[chaveDaFigura(QIcon(PREFIXO + f.nome))].append(f.nome);
        QStringList conflitos;
        for (auto it = porFigura.cbegin(); it != porFigura.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            const bool partilhada
                = std::any_of(partilhas.cbegin(), partilhas.cend(),
                              [&](const QSet<QString> &p) { return p.contains(it.value()); });
            if (!partilhada) {
                QStringList textos = it.value().values();
                textos.sort();
                QStringList nomes = nomesPorFigura.value(it.key());
                nomes.sort();
                conflitos.append(textos.join(QLatin1String(" = ")) + QLatin1String("  [")
                                 + nomes.join(QLatin1Char(' ')) + QLatin1Char(']'));
            }
        }
        QVERIFY2(porFigura.size() > 60, qPrintable(QString::number(porFigura.size())));
        // One line each: QTest cuts a long message short.
        for (const QString &conflito : qAsConst(conflitos))
            qWarning().noquote() << conflito;
        QVERIFY2(conflitos.isEmpty(), qPrintable(QString::number(conflitos.size())));
    }

    // With VELTO_CAPTURAS naming a folder: screenshots of the main, map and vehicle windows,
    // and one sheet of every picture with its name, to be looked at.
    void capturas()
    {
        const QString pasta = qEnvironmentVariable("VELTO_CAPTURAS");
        if (pasta.isEmpty())
            QSKIP("VELTO_CAPTURAS names no folder");
        QVERIFY(QDir().mkpath(pasta));
        cliConf conf;
        QCOMPARE(conf.iniciarBd(), QString());
        const auto capturar = [&pasta](QWidget &janela, const QSize &tamanho, const char *nome) {
            janela.resize(tamanho);
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QVERIFY(janela.grab().save(QDir(pasta).filePath(QLatin1String(nome))));
            janela.hide();
        };
        {
            SemLogin semLogin;
            frmMain principal(&conf, qApp);
            capturar(principal, QSize(1920, 1000), "principal.png");
        }
        {
            sMapa mapa(nullptr, &conf);
            capturar(mapa, QSize(1000, 640), "mapa.png");
        }
        {
            frmVeiculo veiculo(nullptr, &conf);
            capturar(veiculo, veiculo.size(), "veiculo.png");
        }
        conf.finalizarBd();

        const QList<Figura> figuras = tabelaFiguras();
        const int colunas = 8;
        const QSize celula(190, 72);
        QImage folha(celula.width() * colunas,
                     celula.height() * ((figuras.size() + colunas - 1) / colunas),
                     QImage::Format_ARGB32);
        folha.fill(QColor(0xf4, 0xf1, 0xe8));
        QPainter p(&folha);
        for (int i = 0; i < figuras.size(); ++i) {
            const QPoint canto((i % colunas) * celula.width(), (i / colunas) * celula.height());
            QImage imagem = lerFigura(figuras.at(i).nome);
            if (imagem.width() > 64)
                imagem = imagem.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(canto + QPoint(4, 4), imagem);
            p.drawText(QRect(canto + QPoint(4, 54), QSize(celula.width() - 8, 16)), Qt::AlignLeft,
                       figuras.at(i).nome);
        }
        p.end();
        QVERIFY(folha.save(QDir(pasta).filePath(QStringLiteral("figuras.png"))));
    }
};

VELTO_REGISTRAR_TESTE(TesteFiguras)

} // namespace tst_figuras

#include "tst_figuras.moc"
