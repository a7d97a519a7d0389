#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

#include <memory>

namespace Ui {
class FrmCadAreaJaEmbarcada;
}

// Names the copy of an area: proposes a name from the source's and refuses names in use.
class FrmCadAreaJaEmbarcada : public QDialog
{
    Q_OBJECT

public:
    explicit FrmCadAreaJaEmbarcada(QWidget *parent);
    ~FrmCadAreaJaEmbarcada() override;

    // Prepares one copy; 'nome' holds the source's name and receives the new one on Salvar.
    void iniciar(QString &nome, const QSet<QString> &nomes);
    void limpar();

    // The name derived from the source's, empty when there is none.
    static QString proporNome(const QString &nome);

private slots:
    void on_lnNovoNomeDaArea_textChanged(const QString &texto);
    void on_pbSalvar_clicked();
    void on_pbCancelar_clicked();

private:
    std::unique_ptr<Ui::FrmCadAreaJaEmbarcada> ui;
    QString *nomeDestino = nullptr;
    QString novoNome;
    QSet<QString> nomesExistentes;
};
