#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPointer>

#include <cstdint>

class QGridLayout;
class QLabel;

// A frame listing items as icon and caption, side by side in columns (orientation 0) or one
// item per row (any other orientation). Display mode 0 shows icons only, 1 captions only,
// anything else both.
class SFrameIcones : public QFrame
{
    Q_OBJECT

public:
    explicit SFrameIcones(QWidget *parent = nullptr, int32_t orientacao = 0,
                          int32_t modoExibicao = 2);
    ~SFrameIcones() override;

    QString nomeClasse() const { return m_nomeClasse; }
    int32_t orientacao() const { return m_orientacao; }
    int32_t modoExibicao() const { return m_modoExibicao; }

public slots:
    void addItem(const QString &texto, QPixmap icone);
    void limpar();

private:
    void criarGrade();
    void apagarItens();
    void adicionarEmColuna(QLabel *icone, QLabel *legenda);
    void adicionarEmLinha(QLabel *icone, QLabel *legenda);

    QString m_nomeClasse;
    QList<QPointer<QLabel>> m_itens;
    QGridLayout *m_grade = nullptr;
    int32_t m_orientacao;
    int32_t m_modoExibicao;
};
