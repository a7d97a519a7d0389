#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class cliConf;

namespace Ui {
class dlgUploadSequenciaMacroKb70;
}

// Picks the macro-sequence file to send: a .mcx file is checked and sent with one zero byte
// after it; a file of any other suffix goes as it is.
class frmUploadSequenciaMacroKb70 : public QDialog
{
    Q_OBJECT

public:
    // The largest file the server takes.
    static constexpr qint64 TAMANHO_MAXIMO = 0x80000;

    frmUploadSequenciaMacroKb70(QWidget *parent, cliConf *conf);
    ~frmUploadSequenciaMacroKb70() override;

    // Where the file name comes from (the file dialog unless replaced).
    void setSeletorArquivo(std::function<QString(QWidget *)> seletor);

    const QByteArray &conteudo() const { return m_conteudo; }
    QString arquivo() const;

signals:
    void uploadSequenciaMacroKb70(QList<uint32_t>, QByteArray);

public slots:
    void show();
    void on_tbtnArquivo_clicked();
    void on_btnOk_clicked();

private:
    void esvaziar();
    bool mcxAceito(const QByteArray &bytes);
    void erro(const QString &texto);

    std::unique_ptr<Ui::dlgUploadSequenciaMacroKb70> m_ui;
    QByteArray m_conteudo;
    std::function<QString(QWidget *)> m_seletor;
};
