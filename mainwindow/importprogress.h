#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

class QWidget;

// What an import pass shows while it runs on the window's thread (the database is the window's): after
// about a second a box with the lines read so far, and all along the windows keep being painted and
// their timers run. The user's input waits until the pass has ended, since it could change what the
// pass writes; the import timer and the change poll hold back while a pass runs.
//
//     ImportProgress progress(window);
//     ConnectionImporter::importPass(file, wait, progress.hook());
class ImportProgress {
    Q_DECLARE_TR_FUNCTIONS(ImportProgress)

public:
    // The box shows over parent (or on its own without one).
    explicit ImportProgress(QWidget* parent);
    ~ImportProgress();
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    // The importer's hook: the pass has read lines lines.
    void linesRead(qint64 lines);

    // The box over the window, while it shows (for the tests).
    static constexpr const char* boxName = "importProgress";

private:
    QPointer<QWidget> parent;
    QElapsedTimer clock;
    qint64 lastTurn = 0;
    std::unique_ptr<QProgressDialog> box;
};
