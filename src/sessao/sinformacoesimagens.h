#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the server tells about one camera image of a vehicle. The image report creates one
// per listed position, as its child, and fills the picture when the image arrives.
class SInformacoesImagens : public QObject
{
    Q_OBJECT

public:
    SInformacoesImagens(QObject *parent, const QString &nome, uint32_t id, bool imagemOk,
                        uint8_t resolucao, uint8_t camera, const QStringList &entradas,
                        const QStringList &saidas, const QStringList &dadosPosicao);

    QString getNome() const { return m_nome; }
    uint32_t getId() const { return m_id; }
    QPixmap getImagem() const { return m_imagem; }
    void setImagem(const QPixmap &imagem) { m_imagem = imagem; }
    bool getImagemOk() const { return m_imagemOk; }
    bool getImagemCarregada() const { return m_imagemCarregada; }
    void setImagemCarregada(bool carregada) { m_imagemCarregada = carregada; }
    uint8_t getResolucao() const { return m_resolucao; }
    uint8_t getCamera() const { return m_camera; }
    QStringList getEntradas() const { return m_entradas; }
    QStringList getSaidas() const { return m_saidas; }
    QStringList getDadosPosicao() const { return m_dadosPosicao; }

private:
    QString m_nome;
    uint32_t m_id;
    QPixmap m_imagem;
    bool m_imagemOk;
    bool m_imagemCarregada = false;
    uint8_t m_resolucao;
    uint8_t m_camera;
    QStringList m_entradas;
    QStringList m_saidas;
    QStringList m_dadosPosicao;
};
