#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// An operator notification. A live event fills the first six values; the lists of
// notifications also carry who concluded it and when.
class notificacaoKorvan
{
public:
    notificacaoKorvan() = default;
    notificacaoKorvan(int32_t id, int32_t tipo, const QString &nomeTipo, const QString &mensagem,
                      const QString &placa, const QString &data,
                      const QString &dataConclusao = QString(),
                      const QString &loginConclusao = QString())
        : m_id(id)
        , m_tipo(tipo)
        , m_nomeTipo(nomeTipo)
        , m_mensagem(mensagem)
        , m_placa(placa)
        , m_data(data)
        , m_dataConclusao(dataConclusao)
        , m_loginConclusao(loginConclusao)
    {}

    // In a live event an id below 1 removes the notification whose id is its negation.
    int32_t getId() const { return m_id; }
    int32_t getTipo() const { return m_tipo; }
    QString getNomeTipo() const { return m_nomeTipo; }
    QString getMensagem() const { return m_mensagem; }
    QString getPlaca() const { return m_placa; }
    QString getData() const { return m_data; }
    QString getDataConclusao() const { return m_dataConclusao; }
    QString getLoginConclusao() const { return m_loginConclusao; }

private:
    int32_t m_id = 0;
    int32_t m_tipo = 0;
    QString m_nomeTipo;
    QString m_mensagem;
    QString m_placa;
    QString m_data;
    QString m_dataConclusao;
    QString m_loginConclusao;
};

Q_DECLARE_METATYPE(notificacaoKorvan)
