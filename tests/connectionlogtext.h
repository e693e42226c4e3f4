#pragma once

// The text of the Halvora application's connection log, for the tests of its import.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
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
