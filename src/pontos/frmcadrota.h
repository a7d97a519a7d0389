#pragma once

#include "comum/ponto.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QLineEdit;
class QListWidget;
class QXmlStreamReader;
class cliConf;

// The route register of a map window: lists the routes on the server, opens them on the map,
// deletes them, and imports routes from KML files.
class frmCadRota : public QDialog
{
    Q_OBJECT

public:
    frmCadRota(QWidget *parent, cliConf *conf);
    ~frmCadRota() override;

    // The largest KML file the import reads; a bigger one is refused before it is read.
    static constexpr qint64 MAX_BYTES_KML = 32 * 1024 * 1024;

    // Where the import takes its file name from (the file dialog unless replaced).
    void setSeletorArquivo(std::function<QString(QWidget *)> seletor);

signals:
    void adicionarRota();
    void criarRotaPontos(QList<ponto>);
    void excluirRota(QObject *solicitante, uint32_t);
    void getPontosRota(QObject *solicitante, uint32_t, bool);
    void getRotas(QObject *solicitante);
    void inserirRota(QObject *solicitante, QString, uint32_t, QList<ponto>, bool);
    void removerRota();

public slots:
    void show();
    void getRotasOk(uint16_t ticket);
    void limpar();
    void adicionar();
    void editar();
    void exibir();
    void remover();
    void excluir();
    void carregaRotas();
    void importar();
    void importarVarias();
    bool isValidKMLFile(QXmlStreamReader &leitor, bool pastas);
    QList<ponto> processCoordinates(QStringList linhas);
    void ajuda();
    void edtFiltro_textChanged(QString texto);
    void janela_finished(int);

private:
    bool lerArquivo(QByteArray &conteudo);
    bool linhasCaminho(QXmlStreamReader &leitor, QStringList &linhas);
    bool raioDasRotas(int &raio);
    void abrirRotaAtual(bool editar);
    void erroImportacao(const QString &texto);
    bool erroXml(const QXmlStreamReader &leitor);

    QString m_classe;
    cliConf *m_conf;
    QLineEdit *m_edtFiltro;
    QListWidget *m_lstRotas;
    std::function<QString(QWidget *)> m_seletorArquivo;
};
