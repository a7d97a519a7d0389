#pragma once

#include <QPointer>
#include <QThreadPool>

// A worker of one thread that outlives the windows giving it jobs, so that a window that goes
// waits for none of them: it calls its job off by the job's own flag, and the job, which owns
// all it works on, drops its result. The program's end drops the jobs not yet begun and waits
// for the one under way (called off by then), before Qt's own objects go.
class TrabalhadorPrograma
{
public:
    // The worker kept in 'unico' (a static of its user's), made on the first call.
    static QThreadPool &obter(QPointer<QThreadPool> &unico);
};
