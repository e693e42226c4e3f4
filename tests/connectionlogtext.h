#pragma once

// The text of the Halvora application's connection log, for the tests of its import.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUuid>

// One session line without its line feed. The application separates the fields by runs of blanks; the
// importer takes other white space (a tab, say) as well.
inline QByteArray connectionLogLine(const QString& id, const QDateTime& start, const QDateTime& finish,
                                    const QString& user, const QUuid& guid = QUuid::createUuid(),
                                    const QString& gap = QStringLiteral("   "))
{
    const QString format = QStringLiteral("dd-MM-yyyy hh:mm:ss");
    return QStringList{id,   start.toString(format),          finish.toString(format),
                       user, QStringLiteral("RemoteControl"), guid.toString(QUuid::WithBraces)}
        .join(gap)
        .toUtf8();
}

// The log file (its folder made when missing) holding content, and nothing else.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// The file's modification time set, as a copy that keeps its date sets it.
inline void setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}
