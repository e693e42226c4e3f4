#pragma once

// A real program (the shipped executable, or a copy of it) run as a child process with the simulated user
// (simulateduser.cpp) loaded into it, and the report that the user writes. The test program defines
// HV_SIMULATED_USER_LIB, the library's path.
//
//     ProgramRun run(HV_PROGRAM, workFolder, home, script, "de_DE.UTF-8");
//     QVERIFY(run.finished());                      // the user closed the window, the program ended with 0
//     QCOMPARE(modalWindows(run.report()), ...);   // every modal window in the order it came

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace {

inline QStringList texts(const QJsonValue& array)
{
    QStringList all;
    for (const QJsonValue& value : array.toArray())
        all << value.toString();
    return all;
}

// Each modal window of a report as one text: a message box as "title: text", a dialog as its form's
// object name.
inline QStringList modalWindows(const QJsonObject& report)
{
    QStringList all;
    for (const QJsonValue& value : report.value(QStringLiteral("boxes")).toArray()) {
        const QJsonObject box = value.toObject();
        all << (box.value(QStringLiteral("class")).toString() == QLatin1String("QMessageBox")
                    ? box.value(QStringLiteral("title")).toString() + QStringLiteral(": ") +
                          box.value(QStringLiteral("text")).toString()
                    : box.value(QStringLiteral("name")).toString());
    }
    return all;
}

inline QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One run of a real program in a folder, with the simulated user following a script; the system locale
// is the one the start-up chooses its translations by.
class ProgramRun {
public:
    ProgramRun(const QString& program, const QString& folder, const QString& home, const QJsonObject& script,
               const QString& locale = QStringLiteral("C.UTF-8"))
    {
        static int runs = 0;
        const QString name = QStringLiteral("%1/user-%2").arg(home).arg(++runs);
        scriptPath = name + QStringLiteral(".json");
        reportPath = name + QStringLiteral("-report.json");
        QFile file(scriptPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(script).toJson());
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(HV_SIMULATED_USER_LIB));
        environment.insert(QStringLiteral("HV_SIMULATED_USER"), scriptPath);
        environment.insert(QStringLiteral("HV_SIMULATED_USER_REPORT"), reportPath);
#if defined(__SANITIZE_ADDRESS__)
        // The user's library comes before the sanitizer's runtime in the list of loaded libraries.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":verify_asan_link_order=0"));
#endif
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, QStringList());
    }

    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QJsonObject report() const
    {
        return QJsonDocument::fromJson(fileText(reportPath).toUtf8()).object();
    }

    // Waits for the program's end; true when it ended by itself with exit code 0.
    bool finished()
    {
        if (!process.waitForFinished(90000)) {
            qWarning("the program did not end; it printed:\n%s", process.readAll().constData());
            return false;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            qWarning("the program ended with %d; it printed:\n%s", process.exitCode(),
                     process.readAll().constData());
            return false;
        }
        return true;
    }

    QProcess process;

private:
    QString scriptPath;
    QString reportPath;
};

} // namespace
