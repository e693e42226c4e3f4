#pragma once

#include <QString>

// The program's log file "hvmanager.log" in the logging folder: one line per call, opened, appended to
// and closed every time. Each function takes the complete message; it is never read as a pattern.
class Logging {
public:
    static void LogInfo(const QString& text);
    static void LogWarn(const QString& text);
    static void LogError(const QString& text);
    static void LogFatal(const QString& text);
    // Debug messages are for the developer's eyes while reading code; they are never written.
    static void LogDebug(const QString& text);

    // Called once at start: two empty lines mark the beginning of a run.
    static void LogBegin();
    static void CheckConfigure();
    static void DoLog(const QString& level, const QString& text);

    // Forgets the configuration so that the next line reads the settings again (tests start many
    // "runs" in one process).
    static void resetForTesting();

private:
    static bool _isConfigured;
    static bool _isEnabled;
    static QString logFileName;
    static QString logFilePath;
};
