#pragma once

#include "comum/ponto.h"
#include "pontos/importacaokml.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CargaEmTurnos;
class CargaListaCadastro;
class QHideEvent;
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
    static constexpr qint64 MAX_BYTES_KML = ImportacaoKml::MAX_BYTES;

    // Where the import takes its file name from (the file dialog unless replaced).
    void setSeletorArquivo(std::function<QString(QWidget *)> seletor);
    // A file being read, or its routes being sent.
    bool importando() const;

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

protected:
    void hideEvent(QHideEvent *evento) override;

private:
    // What a many-route import sent and left out.
    struct RelatoEnvio
    {
        int enviadas = 0;
        QStringList grandes;
        int deFora = 0;
        QStringList nomesDeFora;
    };

    bool raioDasRotas(int &raio);
    void abrirRotaAtual(bool editar);
    void erroImportacao(const QString &texto);
    static QString textoAviso(const ImportacaoKml::Aviso &aviso);
    void importarArquivo(ImportacaoKml::Modo modo);
    void cancelarImportacao();
    void mostrarImportando();
    void importacaoLida(const ImportacaoKml::Resultado &resultado);
    void plotar(const QList<ponto> &pontos);
    void enviarRotas(const ImportacaoKml::Resultado &resultado);
    void enviarRota(const ImportacaoKml::Rota &rota, uint32_t raio);
    void relatarEnvio();

    QString m_classe;
    cliConf *m_conf;
    QLineEdit *m_edtFiltro;
    QListWidget *m_lstRotas;
    CargaListaCadastro *m_cargaLista;
    std::function<QString(QWidget *)> m_seletorArquivo;
    ImportacaoKml *m_importacao;
    CargaEmTurnos *m_envio;
    int m_raioImportacao = 0;
    RelatoEnvio m_relato;
};
