#pragma once

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace Ui {
class frmImpAreaModelo;
}

// Chooses the file of an area import and saves the example template.
class frmImpAreaModelo : public QDialog
{
    Q_OBJECT

public:
    explicit frmImpAreaModelo(QWidget *parent);
    ~frmImpAreaModelo() override;

    QString getArquivo() const { return m_arquivo; }
    void setArquivo(const QString &caminho);
    // Copies the template to the path ('.txt' added when missing), replacing what is there;
    // tells the operator where it went, or that it could not be written.
    void salvarModelo(QString caminho);

signals:
    void novoEvento(uint16_t comando, QVariantList lstDados);

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnImportar_clicked();
    void on_btnCancelar_clicked();
    void on_label_linkActivated(const QString &);

private:
    QString m_arquivo;
    std::unique_ptr<Ui::frmImpAreaModelo> ui;
};
