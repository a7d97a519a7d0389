#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class EmbarqueAguarde;
}

// The wait dialog shown while the server processes something a window sent. The operator
// cannot close it; the owning window allows closing and closes it when the answer arrives.
// The waiting mark is the owner's record that it has opened the dialog.
class EmbarqueAguarde : public QDialog
{
    Q_OBJECT

public:
    explicit EmbarqueAguarde(QWidget *parent = nullptr);
    ~EmbarqueAguarde() override;

    void setPodeFechar(bool podeFechar) { m_podeFechar = podeFechar; }
    bool isPodeFechar() const { return m_podeFechar; }
    bool isAguardando() const { return m_aguardando; }
    void setAguardando(bool aguardando) { m_aguardando = aguardando; }

    void setProgressoVisivel(bool visivel);
    void setProgresso(int valor);
    void setProgressoMaximo(int maximo);

    // Escape rejects a dialog without a close event; it must not end the wait either.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    bool m_podeFechar = false;
    bool m_aguardando = false;
    std::unique_ptr<Ui::EmbarqueAguarde> ui;
};
