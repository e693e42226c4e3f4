#pragma once

// Shared by the tests of the session launch and of the view's refresh: the stand-in Halvora application
// installed where the locator looks, what it was started with (its record file), its connection log, the
// application's version, the details pane's notes, and a mark on the tree that tells whether the view was
// rebuilt.

#include "guitestfixture.h"
#include "optionstab.h"
#include "recordingsimporter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace SessionTest {

// How long a start of the stand-in may take: a child process, slow under the sanitizers.
const int startTimeout = 15000;

// The stand-in as "Halvora.app" in the home folder, as a bundle or as a plain file. The program's
// children inherit the environment, so the stand-in writes its record file and its connection log into
// this test's folders.
class StandIn {
public:
    enum Form { Bundle, PlainFile };

    explicit StandIn(GuiTestFixture& gui, Form form = Bundle) : gui(gui)
    {
        const QString application = gui.homePath() + QStringLiteral("/Halvora.app");
        QDir(application).removeRecursively();
        executable = form == Bundle ? application + QStringLiteral("/Contents/MacOS/Halvora") : application;
        QDir().mkpath(QFileInfo(executable).path());
        if (!QFile::copy(QStringLiteral(HV_HALVORA_STANDIN), executable))
            qWarning("StandIn: the stand-in could not be installed at %s", qPrintable(executable));
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HALVORA_STANDIN_RECORD", recordPath().toLocal8Bit());
    }
    ~StandIn() { qunsetenv("HALVORA_STANDIN_RECORD"); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    QString executablePath() const { return executable; }
    QString recordPath() const { return gui.workPath() + QStringLiteral("/standin-record.jsonl"); }
    QString connectionLogPath() const
    {
        return gui.homePath() + QStringLiteral("/Library/Logs/Halvora/connections.txt");
    }

    // The application's version as its preferences name it ("4.0.4830"); an empty text removes them.
    void setVersion(const QString& version) const
    {
        const QString preferences = gui.homePath() + QStringLiteral("/Library/Preferences");
        QDir().mkpath(preferences);
        QFile file(preferences + QStringLiteral("/com.halvora.Halvora.plist"));
        if (version.isEmpty()) {
            file.remove();
            return;
        }
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                   "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                   "<plist version=\"1.0\"><dict><key>Version</key><string>" +
                   version.toUtf8() + "</string></dict></plist>\n");
    }

    // One entry per start, in the order the starts wrote them.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> all;
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return all;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                all << QJsonDocument::fromJson(line).object();
        }
        return all;
    }

    static QStringList argumentsOf(const QJsonObject& record)
    {
        return record.value(QStringLiteral("arguments")).toVariant().toStringList();
    }

    QStringList connectionLogLines() const
    {
        QFile file(connectionLogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Runs the stand-in as the Halvora application runs on its own (not started by the program): one
    // session line in its log. False when it did not end well.
    bool runSession(const QStringList& arguments) const
    {
        QProcess process;
        process.start(executable, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // A later modification time, so that the importer sees the log as changed whatever the clock's steps.
    void touchConnectionLog(int seconds = 5) const
    {
        QFile log(connectionLogPath());
        if (log.open(QIODevice::ReadWrite))
            log.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime);
    }

private:
    GuiTestFixture& gui;
    QString executable;
};

// Types into the notes of the node the pane shows, which leaves the edit pending.
inline void typeNotes(const GuiTestFixture& gui, const QString& text)
{
    auto* tabs = gui.pane()->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentWidget(tabs->findChild<QWidget*>(QStringLiteral("tab_notes")));
    QTest::keyClicks(gui.pane()->findChild<QTextEdit*>(QStringLiteral("textEditNotes")), text);
    QVERIFY(!gui.pane()->canRefresh());
}

// A mark on the root node: a rebuild of the tree replaces every node, and the new root has none.
inline void markTree(const GuiTestFixture& gui)
{
    gui.rootNode()->setData(0, Qt::UserRole + 77, QStringLiteral("before the rebuild"));
}

inline bool treeWasRebuilt(const GuiTestFixture& gui)
{
    return gui.rootNode() && !gui.rootNode()->data(0, Qt::UserRole + 77).isValid();
}

// The recording index is the process's own; every test begins without one.
inline void forgetRecordings()
{
    RecordingsImporter::FileList.clear();
    RecordingsImporter::FileAmount = 0;
}

// The log's information lines of session starts.
inline QStringList sessionLogLines()
{
    return DbTestFixture::logLines().filter(QStringLiteral("QProcess: "));
}

} // namespace SessionTest
