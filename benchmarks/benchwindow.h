#pragma once

// What the benchmarks of the main window share: the application on the offscreen platform with a home
// of its own in which a Halvora application is "installed" (so that the window's start asks nothing), and
// the real window built and shown on the database the benchmark filled.
//
//     BenchWindowRun run(argc, argv);         // before anything else: it makes the application
//     BenchDatabase::Databases databases;     // filled
//     HVManager* window = run.openWindow();   // the window opens the database again itself
//     ... benchmark::RunSpecifiedBenchmarks(&reporter);
//     run.closeWindow();                      // before the databases go

#include "dbobjectmanager.h"
#include "hvmanager.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

class BenchWindowRun {
public:
    BenchWindowRun(int& argc, char** argv) : app(offscreen(argc), argv)
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("LOGNAME", "bench");
        // Found by the locator in the home folder; it only has to exist.
        QDir(home.path()).mkpath(QStringLiteral("Halvora.app/Contents/MacOS"));
        benchmark::Initialize(&argc, argv);
    }

    // As at the program's start, the window opens the database itself.
    HVManager* openWindow()
    {
        DBObjectManager::dispose();
        window = std::make_unique<HVManager>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            std::fprintf(stderr, "the window was not exposed\n");
        return window.get();
    }

    void closeWindow() { window.reset(); }

private:
    static int& offscreen(int& argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication app;
    QTemporaryDir home;
    std::unique_ptr<HVManager> window;
};
