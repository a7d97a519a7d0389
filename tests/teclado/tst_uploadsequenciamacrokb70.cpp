/*
 * Tests the choice and upload of a macro-sequence file at three levels: ValidadorMcx on JSON built
 * in memory, the dialog's checks on files written to a temporary directory, and the signal sent
 * once the user confirms. The helpers start from one valid document, so a row can change a single
 * field and expect the message that names it. Refusals appear as message boxes, answered by
 * replies queued before the slot runs. Accepted content survives a later refused choice, but is
 * dropped when an empty file is picked or the dialog is shown again.
 */
#include "suporte/executor.h"

#include "suporte/respondedordialogos.h"
#include "teclado/frmuploadsequenciamacrokb70.h"
#include "teclado/validadormcx.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The accepted baseline that the failing rows spoil one field at a time. It also shows what is
// allowed: a fractional width, mixed types inside automacao and an empty validacoes.
QJsonObject itemValido()
{
    return QJsonObject{
        {"atalho", 1},
        {"automacao", QJsonArray{1, "x"}},
        {"confirmacao", "sim"},
        {"dimensions", QJsonObject{{"height", 10}, {"width", 20.5}, {"x", 0}, {"y", 1}}},
        {"fluxoMacros",
         QJsonArray{QJsonObject{{"idMacro", 7}, {"nome", "Inicio"}, {"posicao", 2}}}},
        {"formulario", "f"},
        {"idMacro", 7},
        {"informacao", "i"},
        {"nome", "Inicio"},
        {"num", 1},
        {"position", QJsonObject{{"x", 3}, {"y", 4}}},
        {"sigla", "IN"},
        {"validacoes", QJsonArray{}},
        {"violacoes", QJsonArray{QJsonObject{{"id", 1}, {"reacao", 2}, {"tempo", 30}}}},
    };
}

// Version 2100 matters here: with a lower one the validator does not look at the items, and the
// rows that spoil an item would pass.
QJsonObject cabecalhoValido()
{
    return QJsonObject{{"version", 2100},
                       {"name", "Seq"},
                       {"description", "Entrega"},
                       {"creationDate", "2026-12-12"},
                       {"nMacros", 1}};
}

QJsonObject documento(const QJsonObject &cabecalho, const QJsonArray &macros)
{
    return QJsonObject{{"header", cabecalho}, {"macros", macros}};
}

QJsonObject valido()
{
    return documento(cabecalhoValido(), QJsonArray{itemValido()});
}

// An undefined value means "take this key out"; anything else, null included, replaces the value.
// That keeps a missing key apart from a null one, which the validator treats differently.
QJsonObject comItem(const QString &chave, const QJsonValue &valor)
{
    QJsonObject item = itemValido();
    if (valor.isUndefined())
        item.remove(chave);
    else
        item.insert(chave, valor);
    return documento(cabecalhoValido(), QJsonArray{item});
}

// Same convention as comItem(), applied to the header, with one valid item kept so that the header
// is the sole cause of a failure.
QJsonObject comCabecalho(const QString &chave, const QJsonValue &valor)
{
    QJsonObject cabecalho = cabecalhoValido();
    if (valor.isUndefined())
        cabecalho.remove(chave);
    else
        cabecalho.insert(chave, valor);
    return documento(cabecalho, QJsonArray{itemValido()});
}

// Compact output adds no whitespace, so the byte sizes that escolhaArquivo_data() computes come
// from the content itself.
QByteArray json(const QJsonObject &objeto)
{
    return QJsonDocument(objeto).toJson(QJsonDocument::Compact);
}

} // namespace

// The macro-sequence file: the fixed rules of the .mcx format, the file choice and the upload.
class TstUploadSequenciaMacroKb70 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path when the file cannot be opened. The QFile closes as it goes out of
    // scope, so the bytes are on disk before the dialog reads them.
    QString escrever(const QString &nome, const QByteArray &bytes)
    {
        const QString caminho = m_dir.filePath(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(bytes);
        return caminho;
    }

    // Picks the file in the dialog; answers the box it raises and returns its text.
    static QString escolher(frmUploadSequenciaMacroKb70 &d, const QString &caminho,
                            bool esperaCaixa)
    {
        // Stands in for the file dialog, which would otherwise wait for a user. The path is
        // captured by value because the dialog keeps the function after this one returns.
        d.setSeletorArquivo([caminho](QWidget *) { return caminho; });
        RespondedorDialogos respondedor;
        // An answer is queued only when a box is expected, under the title that box must carry.
        if (esperaCaixa)
            respondedor.responder(u("Upload de sequência de macro"), QStringLiteral("OK"));
        d.on_tbtnArquivo_clicked();
        // An empty result means that no box came up, which lets callers compare it directly with
        // an empty expected text.
        if (respondedor.vistos().isEmpty())
            return QString();
        return respondedor.vistos().constFirst().texto;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Needed so that QSignalSpy can record the list that the upload signal carries as its
        // first argument.
        qRegisterMetaType<QList<uint32_t>>();
    }

    void validador_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("mensagem");
        // Passed to the helpers as the mark for a key to remove.
        const QJsonValue falta(QJsonValue::Undefined);
        QTest::newRow("valido") << json(valido()) << QString();
        QTest::newRow("macros vazio")
            << json(documento(cabecalhoValido(), QJsonArray{})) << QString();
        QTest::newRow("listas vazias") << json(documento(cabecalhoValido(), [] {
            QJsonObject i = itemValido();
            i["fluxoMacros"] = QJsonArray{};
            i["violacoes"] = QJsonArray{};
            return QJsonArray{i};
        }())) << QString();
        // For these keys presence is enough and the type is not checked: null passes here, while
        // the rows without nMacros or idMacro fail.
        QTest::newRow("nulos presentes") << json(documento(
            [] {
                QJsonObject c = cabecalhoValido();
                c["nMacros"] = QJsonValue::Null;
                return c;
            }(),
            [] {
                QJsonObject i = itemValido();
                for (const char *k : {"atalho", "idMacro", "informacao", "num", "validacoes"})
                    i[QLatin1String(k)] = QJsonValue::Null;
                return QJsonArray{i};
            }())) << QString();
        // Broken JSON, empty input, an array at the root and an empty object all give the same
        // message, because each reaches the validator as an object with no keys.
        QTest::newRow("nao json") << QByteArray("{ nada") << u("Invalid Json content");
        QTest::newRow("vazio") << QByteArray() << u("Invalid Json content");
        QTest::newRow("raiz array") << QByteArray("[{\"header\":{}}]") << u("Invalid Json content");
        QTest::newRow("objeto vazio") << QByteArray("{}") << u("Invalid Json content");
        QTest::newRow("sem header") << QByteArray("{\"macros\":[]}") << u("header");
        QTest::newRow("header array") << QByteArray("{\"header\":[],\"macros\":[]}") << u("header");
        QTest::newRow("sem version") << json(comCabecalho("version", falta)) << u("version");
        QTest::newRow("name numero") << json(comCabecalho("name", 3)) << u("name");
        QTest::newRow("sem description")
            << json(comCabecalho("description", falta)) << u("description");
        // The message says "creation date", with a space, and not the name of the key.
        QTest::newRow("creationDate numero")
            << json(comCabecalho("creationDate", 20261212)) << u("creation date");
        QTest::newRow("sem nMacros") << json(comCabecalho("nMacros", falta)) << u("nMacros");
        QTest::newRow("macros objeto")
            << json(QJsonObject{{"header", cabecalhoValido()}, {"macros", QJsonObject{}}})
            << u("macros");
        // A number in place of an item fails on the first field looked for, atalho, and not with a
        // message about the item's type.
        QTest::newRow("item nao objeto")
            << json(documento(cabecalhoValido(), QJsonArray{5})) << u("atalho");
        QTest::newRow("automacao texto") << json(comItem("automacao", "a")) << u("automacao");
        QTest::newRow("confirmacao numero") << json(comItem("confirmacao", 1)) << u("confirmacao");
        QTest::newRow("dimensions sem height")
            << json(comItem("dimensions", QJsonObject{{"width", 1}, {"x", 1}, {"y", 1}}))
            << u("height");
        // A field inside dimensions is named on its own, as "y", whereas one inside position,
        // fluxoMacros or violacoes comes with its parent, as in "position -> x".
        QTest::newRow("dimensions y texto") << json(
            comItem("dimensions", QJsonObject{{"height", 1}, {"width", 1}, {"x", 1}, {"y", "1"}}))
                                            << u("y");
        QTest::newRow("fluxo nome numero") << json(comItem(
            "fluxoMacros", QJsonArray{QJsonObject{{"idMacro", 1}, {"nome", 2}, {"posicao", 1}}}))
                                           << u("fluxoMacros -> nome");
        // As with a bad item, a text in place of an object is reported by the first field missing
        // from it.
        QTest::newRow("fluxo elemento texto")
            << json(comItem("fluxoMacros", QJsonArray{"x"})) << u("fluxoMacros -> idMacro");
        QTest::newRow("sem idMacro") << json(comItem("idMacro", falta)) << u("idMacro");
        QTest::newRow("position x texto")
            << json(comItem("position", QJsonObject{{"x", "1"}, {"y", 1}})) << u("position -> x");
        QTest::newRow("position array") << json(comItem("position", QJsonArray{})) << u("position");
        QTest::newRow("sem sigla") << json(comItem("sigla", falta)) << u("sigla");
        QTest::newRow("violacoes tempo texto") << json(
            comItem("violacoes", QJsonArray{QJsonObject{{"id", 1}, {"reacao", 2}, {"tempo", "3"}}}))
                                               << u("violacoes -> tempo");
        // Items are checked one after another. The second lacks sigla and the third lacks atalho;
        // going field by field across the items would name atalho, which is checked first.
        QTest::newRow("dois itens ruins, o primeiro") << json(documento(cabecalhoValido(), [] {
            QJsonObject a = itemValido();
            a.remove("sigla");
            QJsonObject b = itemValido();
            b.remove("atalho");
            return QJsonArray{itemValido(), a, b};
        }())) << u("sigla");
        // Below 2100 the items are skipped, so the 5 that fails as "atalho" in an earlier row
        // passes here. The value 2099.5 also shows that the version is not rounded up.
        QTest::newRow("versao antiga nao olha os itens") << json(documento(
            [] {
                QJsonObject c = cabecalhoValido();
                c["version"] = 2099.5;
                return c;
            }(),
            QJsonArray{5})) << QString();
    }

    void validador()
    {
        QFETCH(QByteArray, texto);
        QFETCH(QString, mensagem);
        const ValidadorMcx validador;
        QString obtida;
        // object() gives an empty object when parsing fails or the root is not an object, so the
        // validator needs no parse error of its own.
        const bool ok = validador.validar(QJsonDocument::fromJson(texto).object(), &obtida);
        QCOMPARE(ok, mensagem.isEmpty());
        // The message is compared only after a failure; on success the test makes no demand on it.
        if (!ok)
            QCOMPARE(obtida, mensagem);
    }

    void versao_data()
    {
        QTest::addColumn<QJsonValue>("versao");
        QTest::addColumn<double>("lida");
        QTest::newRow("2100") << QJsonValue(2100) << 2100.0;
        QTest::newRow("2099.5") << QJsonValue(2099.5) << 2099.5;
        // A version written as text is not converted: "2100" reads as 0, just as null does.
        QTest::newRow("texto") << QJsonValue(u("2100")) << 0.0;
        QTest::newRow("nulo") << QJsonValue(QJsonValue::Null) << 0.0;
    }

    void versao()
    {
        QFETCH(QJsonValue, versao);
        QFETCH(double, lida);
        QCOMPARE(ValidadorMcx::versao(comCabecalho("version", versao)), lida);
    }

    void escolhaArquivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("tamanhoEnviado");
        const QByteArray bom = json(valido());
        QJsonObject antigo = valido();
        QJsonObject cab = cabecalhoValido();
        cab["version"] = 2099.5;
        antigo["header"] = cab;
        // Changing cab now does not touch antigo, which took its own copy of the header when it
        // was assigned.
        cab["version"] = u("2100");
        QJsonObject textoVersao = valido();
        textoVersao["header"] = cab;
        QByteArray grande = bom;
        // Pads with spaces, which JSON allows after the root value, up to exactly TAMANHO_MAXIMO
        // bytes. The file stays valid and tests the limit itself.
        grande.append(
            QByteArray(int(frmUploadSequenciaMacroKb70::TAMANHO_MAXIMO) - bom.size(), ' '));
        const QString versaoInvalida = u("Versão inválida do arquivo MCX, utilize o arquivo .bin");
        // An accepted .mcx is held with one extra byte at the end, hence size + 1. The file at the
        // limit therefore gives 524288 + 1 = 524289, so the limit applies to the file and not to
        // the content held.
        QTest::newRow("mcx valido") << u("a.mcx") << bom << QString() << bom.size() + 1;
        QTest::newRow("mcx 2100 exato") << u("b.mcx") << bom << QString() << bom.size() + 1;
        QTest::newRow("mcx no limite") << u("c.mcx") << grande << QString() << 524289;
        QTest::newRow("mcx versao antiga") << u("d.mcx") << json(antigo) << versaoInvalida << 0;
        QTest::newRow("mcx versao texto") << u("e.mcx") << json(textoVersao) << versaoInvalida << 0;
        QTest::newRow("mcx sem nMacros")
            << u("f.mcx") << json(comCabecalho("nMacros", QJsonValue(QJsonValue::Undefined)))
            << u("O arquivo contém erros [ nMacros ]") << 0;
        // This root has no version either, yet the content error is the one shown, so it takes
        // precedence over the version box.
        QTest::newRow("mcx raiz array")
            << u("g.mcx") << QByteArray("[1,2]")
            << u("O arquivo contém erros [ Invalid Json content ]") << 0;
        // The extension is matched by case. A file ending in .MCX or .Mcx is taken as it is: no
        // JSON check and no extra byte, so these ten bytes stay ten.
        QTest::newRow("MCX maiusculo nao validado")
            << u("h.MCX") << QByteArray("nada disto") << QString() << 10;
        QTest::newRow("Mcx misto nao validado")
            << u("h2.Mcx") << QByteArray("[]") << QString() << 2;
        // The explicit length keeps the zero byte at the end; without it the array would stop at
        // that byte and hold two.
        QTest::newRow("bin") << u("i.bin") << QByteArray("\x01\x02\x00", 3) << QString() << 3;
        QTest::newRow("bin vazio")
            << u("j.bin") << QByteArray() << u("O arquivo selecionado é vazio!") << 0;
        // The size is checked before the file is read: an empty .mcx is an empty file.
        QTest::newRow("mcx vazio")
            << u("k.mcx") << QByteArray() << u("O arquivo selecionado é vazio!") << 0;
        QTest::newRow("mcx acima do limite")
            << u("l.mcx") << grande + ' '
            << u("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!") << 0;
        QTest::newRow("bin acima do limite")
            << u("m.bin") << QByteArray(524289, 'x')
            << u("O arquivo selecionado excede o tamanho máximo de \"524288\" bytes!") << 0;
    }

    void escolhaArquivo()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, caixa);
        QFETCH(int, tamanhoEnviado);
        const QString caminho = escrever(nome, bytes);
        QVERIFY(!caminho.isEmpty());
        // Each row gets a new dialog, so content accepted in one row cannot pass for a result of
        // the next.
        frmUploadSequenciaMacroKb70 d(nullptr, nullptr);
        QCOMPARE(escolher(d, caminho, !caixa.isEmpty()), caixa);
        QCOMPARE(d.conteudo().size(), tamanhoEnviado);
        // A size of 0 marks a refused row, where the path must be empty as well as the content.
        QCOMPARE(d.arquivo(), tamanhoEnviado ? caminho : QString());
        if (tamanhoEnviado == 0)
            return;
        const bool mcx = nome.endsWith(QLatin1String(".mcx"));
        QCOMPARE(d.conteudo().left(bytes.size()), bytes);
        // Index bytes.size() is the extra byte, one past the file's own data, and has to be zero.
        if (mcx)
            QCOMPARE(d.conteudo().at(bytes.size()), '\0');
    }

    // A refused check keeps the earlier choice; an empty file clears it.
    void recusaMantemOuLimpa()
    {
        frmUploadSequenciaMacroKb70 d(nullptr, nullptr);
        const QString bom = escrever(u("bom.mcx"), json(valido()));
        QCOMPARE(escolher(d, bom, false), QString());
        const QByteArray aceito = d.conteudo();
        QVERIFY(!aceito.isEmpty());

        escolher(d, escrever(u("ruim.mcx"), QByteArray("{}")), true);
        QCOMPARE(d.conteudo(), aceito);
        QCOMPARE(d.arquivo(), bom);

        // This file was never written. A failed read counts as a refusal and leaves the earlier
        // content in place, unlike the empty file below.
        escolher(d, m_dir.filePath(u("nao existe.bin")), true);
        QCOMPARE(d.conteudo(), aceito);

        escolher(d, escrever(u("vazio.bin"), QByteArray()), true);
        QVERIFY(d.conteudo().isEmpty());
        QVERIFY(d.arquivo().isEmpty());
    }

    void arquivoIlegivel()
    {
        frmUploadSequenciaMacroKb70 d(nullptr, nullptr);
        const QString caminho = m_dir.filePath(u("sumiu.mcx"));
        // The box must report the read error with the full path, and not call the missing file
        // empty.
        QCOMPARE(escolher(d, caminho, true),
                 u("Erro ao ler o arquivos [ ") + caminho + QStringLiteral("]"));
    }

    void envio()
    {
        frmUploadSequenciaMacroKb70 d(nullptr, nullptr);
        QSignalSpy envios(&d, &frmUploadSequenciaMacroKb70::uploadSequenciaMacroKb70);
        {
            RespondedorDialogos respondedor;
            respondedor.responder(u("Upload de sequência de macro"), QStringLiteral("OK"));
            // With nothing chosen the slot stops at this box. The count checked further down
            // covers this click as well as the one answered "Não".
            d.on_btnOk_clicked();
            QCOMPARE(respondedor.vistos().constFirst().texto,
                     u("Você deve selecionar um arquivo para enviar a sequência de macro KB70!"));
        }
        // Chosen as a .bin so that the bytes in the signal can be compared without the extra zero
        // byte.
        escolher(d, escrever(u("envio.bin"), QByteArray("abc")), false);
        {
            RespondedorDialogos respondedor;
            respondedor.responder(u("Upload de sequência de macro"), u("Não"));
            d.on_btnOk_clicked();
            QCOMPARE(respondedor.vistos().constFirst().texto,
                     u("Tem certeza que deseja enviar o arquivo?"));
        }
        QCOMPARE(envios.count(), 0);
        {
            RespondedorDialogos respondedor;
            respondedor.responder(u("Upload de sequência de macro"), u("Sim"));
            d.on_btnOk_clicked();
        }
        QCOMPARE(envios.count(), 1);
        // The signal carries an empty id list first and the file's bytes second.
        QCOMPARE(envios.at(0).at(0).value<QList<uint32_t>>(), QList<uint32_t>());
        QCOMPARE(envios.at(0).at(1).toByteArray(), QByteArray("abc"));
        QCOMPARE(d.result(), int(QDialog::Accepted));

        // Showing the dialog again drops the file just sent, so it has to be chosen anew before
        // another upload.
        d.show();
        QVERIFY(d.conteudo().isEmpty());
        QVERIFY(d.arquivo().isEmpty());
    }
};

VELTO_REGISTRAR_TESTE(TstUploadSequenciaMacroKb70)
#include "tst_uploadsequenciamacrokb70.moc"
