#pragma once

#include "comum/sdebug.h"
#include "dados/dados.h"

#include <QObject>
#include <QTest>

#include <memory>

// What every test of the store starts from: the logger silent unless a test captures it, and
// for each test function a fresh store that holds no error. A test class with seeds of its
// own calls init() first.
class TesteLoja : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase() { SDebug::instancia().iniciaDebug(0, QString()); }
    void init()
    {
        m_bd = std::make_unique<dados>(nullptr);
        QCOMPARE(m_bd->getErro(), QString());
    }
    void cleanup() { m_bd.reset(); }

protected:
    std::unique_ptr<dados> m_bd;
};
