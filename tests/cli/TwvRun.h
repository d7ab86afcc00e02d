/*
 * Runs twcli::runTwv inside the test process, writing into two strings through QTextStreams, so
 * tests read the exit code, standard output and standard error directly.
 */
#pragma once

#include "TwvCli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// Runs `twv` in-process and captures its output.
struct TwvRun {
    int rc = 0;
    QString out;
    QString err;
};

inline TwvRun twv(const QStringList& args)
{
    TwvRun r;
    QTextStream o(&r.out), e(&r.err);
    r.rc = twcli::runTwv(args, o, e);
    // Flushing moves any buffered text into r.out and r.err before they are returned.
    o.flush();
    e.flush();
    return r;
}
