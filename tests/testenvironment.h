#pragma once

// Every test runs in a home and working folder of its own, never the user's.

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

class TestEnvironment {
public:
    TestEnvironment()
    {
        home.setAutoRemove(true);
        work.setAutoRemove(true);
        qputenv("HOME", home.path().toLocal8Bit());
        QDir::setCurrent(work.path());
    }

    QString homePath() const { return home.path(); }
    QString workPath() const { return work.path(); }

private:
    QTemporaryDir home;
    QTemporaryDir work;
};
