#pragma once

#include "sessao/cliconf.h"

#include <QtGlobal>

// One store transaction around a bulk store of a handler, opened on construction. It is
// committed only when asked; any other way out of the scope rolls it back, so that no exit
// leaves a transaction open under the rest of the session.
class transacaoLoja
{
public:
    explicit transacaoLoja(cliConf *conf)
        : m_conf(conf)
    {
        m_conf->openSqliteTransaction();
    }
    ~transacaoLoja()
    {
        if (!m_encerrada)
            m_conf->rollbackSqliteTransaction();
    }

    void confirmar()
    {
        if (m_encerrada)
            return;
        m_encerrada = true;
        m_conf->commitSqliteTransaction();
    }

private:
    Q_DISABLE_COPY(transacaoLoja)

    cliConf *m_conf;
    bool m_encerrada = false;
};
