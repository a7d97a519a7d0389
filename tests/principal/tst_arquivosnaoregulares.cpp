#include "suporte/executor.h"

#include "admin/frmconfig.h"
#include "areas/frmcadareaonline.h"
#include "areas/frmcadsequenciapontos.h"
#include "comum/arquivoescolhido.h"
#include "comum/stmotorista.h"
#include "motoristas/frmmotorista.h"
#include "sessao/sessaocomloja.h"
#include "teclado/frmuploadsequenciamacrokb70.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <thread>

namespace tst_arquivosnaoregulares {

namespace {

// Closes every message box the code under test opens, whatever its title, keeping its text:
// an unexpected box fails the test instead of waiting for a press.
class CaixasFechadas : public QObject
{
public:
    CaixasFechadas()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *janela : QApplication::topLevelWidgets()) {
                auto *caixa = qobject_cast<QMessageBox *>(janela);
                if (caixa && caixa->isVisible()) {
                    textos << caixa->text();
                    caixa->done(QMessageBox::Ok);
                }
            }
        });
        m_timer.start();
    }

    QStringList textos;

private:
    QTimer m_timer;
};

// The other end of a FIFO: opened for writing and closed at once, as soon as a reader opens
// it. A reader that blocks in open() on it, as a file was read before, so gets an empty file
// and the test fails on what it shows instead of hanging; one that refuses the FIFO without
// blocking is not affected.
class EscritorFifo
{
public:
    explicit EscritorFifo(const QString &caminho)
        : m_nome(QFile::encodeName(caminho))
        , m_thread([this] {
            const int fd = ::open(m_nome.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        })
    {}
    ~EscritorFifo()
    {
        // A reader of our own lets the writer through if nothing opened the FIFO.
        const int fd = ::open(m_nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_thread.join();
        if (fd >= 0)
            ::close(fd);
    }

private:
    const QByteArray m_nome;
    std::thread m_thread;
};

} // namespace

// Every file the operator picks to be read, in each window that reads one: a FIFO or a folder
// is refused at once with the message that says so, nothing of it is kept, and no read blocks.
class TesteArquivosNaoRegulares : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;
    std::unique_ptr<SessaoComLoja> m_sessao;
    int m_fifos = 0;

    // Runs the window's pick of 'caminho'; returns whether what it shows kept the file.
    bool escolher(const QString &janela, const QString &caminho)
    {
        cliConf *conf = &m_sessao->conf;
        const auto seletor = [caminho](QWidget *) { return caminho; };
        if (janela == QLatin1String("sequencia de pontos")) {
            frmCadSequenciaPontos j(nullptr, conf);
            j.setSeletorArquivo(seletor);
            j.tbtnArquivo->click();
            return !j.ledtArquivo->text().isEmpty();
        }
        if (janela == QLatin1String("macros kb70")) {
            frmUploadSequenciaMacroKb70 j(nullptr, conf);
            j.setSeletorArquivo(seletor);
            j.findChild<QAbstractButton *>(QStringLiteral("tbtnArquivo"))->click();
            return !j.arquivo().isEmpty();
        }
        if (janela == QLatin1String("foto do motorista")) {
            stMotorista motorista;
            frmMotorista j(nullptr, conf, &motorista, false);
            j.abrirFoto(caminho);
            return false;
        }
        if (janela == QLatin1String("importacao de areas")) {
            FrmCadAreaOnline j(nullptr, conf);
            j.importarArquivo(caminho);
            return false;
        }
        frmConfig j(nullptr, conf, qApp, nullptr, QStringLiteral("4.32.0"));
        j.setSeletorSom(seletor);
        QMetaObject::invokeMethod(&j, "on_tbtnAlertaSom_clicked");
        return !j.ledtAlertaSom->text().isEmpty();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_sessao = std::make_unique<SessaoComLoja>();
        QCOMPARE(m_sessao->erroCriacao, QString());
    }
    void cleanupTestCase() { m_sessao.reset(); }

    void recusadoSemEsperar_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<bool>("fifo");
        for (const char *janela : {"sequencia de pontos", "macros kb70", "foto do motorista",
                                   "importacao de areas", "som do alerta"}) {
            QTest::addRow("%s, fifo", janela) << QString::fromLatin1(janela) << true;
            QTest::addRow("%s, pasta", janela) << QString::fromLatin1(janela) << false;
        }
    }
    void recusadoSemEsperar()
    {
        QFETCH(QString, janela);
        QFETCH(bool, fifo);
        QString caminho = m_pasta.filePath(QStringLiteral("pasta"));
        if (fifo) {
            caminho = m_pasta.filePath(QStringLiteral("fifo%1").arg(++m_fifos));
            QCOMPARE(::mkfifo(QFile::encodeName(caminho).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkpath(caminho));
        }
        std::unique_ptr<EscritorFifo> escritor;
        if (fifo)
            escritor = std::make_unique<EscritorFifo>(caminho);
        CaixasFechadas caixas;
        const bool guardado = escolher(janela, caminho);
        QCOMPARE(caixas.textos, QStringList{arquivoEscolhido::textoNaoRegular(caminho)});
        QVERIFY(!guardado);
    }
};

VELTO_REGISTRAR_TESTE(TesteArquivosNaoRegulares)

} // namespace tst_arquivosnaoregulares

#include "tst_arquivosnaoregulares.moc"
