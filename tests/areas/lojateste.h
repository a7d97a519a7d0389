#pragma once

#include "sessao/cliconf.h"

#include <QTest>

#include <memory>

// A session model with an empty store of its own, opened and closed around each test.
class LojaTeste
{
protected:
    void abrirLoja()
    {
        m_conf = std::make_unique<cliConf>();
        QCOMPARE(m_conf->iniciarBd(), QString());
    }

    void fecharLoja()
    {
        m_conf->finalizarBd();
        m_conf.reset();
    }

    std::unique_ptr<cliConf> m_conf;
};
