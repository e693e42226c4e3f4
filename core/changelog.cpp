#include "changelog.h"

#include "dbobjectmanager.h"
#include "logging.h"
#include "nativeapi.h"
#include "recordsql.h"

#include <QSqlError>

QString ChangeLog::userName;
QDateTime ChangeLog::modified;

void ChangeLog::WriteLog()
{
    {
        QSqlQuery clear = DBObjectManager::current()->getNewQuery();
        clear.prepare(QStringLiteral("DELETE FROM ChangeLog"));
        if (!clear.exec())
            Logging::LogError(QStringLiteral("DBObjectBase: ") + clear.lastError().text());
    }
    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(
        QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName , DateModified ) VALUES ( :uuid , :name "
                       ", :date )"));
    insert.bindValue(QStringLiteral(":uuid"), RecordSql::uuid(QUuid::createUuid()));
    insert.bindValue(QStringLiteral(":name"), NativeAPI::getEnvironmentUserName());
    insert.bindValue(QStringLiteral(":date"), QDateTime::currentDateTime());
    if (!insert.exec())
        Logging::LogError(QStringLiteral("Partner: ") + insert.lastError().text());
}

bool ChangeLog::Changes()
{
    QString writer;
    QDateTime written;
    {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM ChangeLog "));
        if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Changelog")) || !query.next())
            return false;
        writer = query.value(QStringLiteral("UserName")).toString();
        written = query.value(QStringLiteral("DateModified")).toDateTime();
    }

    if (modified.isNull() && userName.isEmpty()) {
        userName = writer;
        modified = written;
    }

    bool changed = false;
    if (writer == NativeAPI::getEnvironmentUserName())
        changed = false;
    else if (writer == userName)
        changed = modified.secsTo(written) != 0;
    else
        changed = modified.secsTo(QDateTime::currentDateTime()) != 0;

    userName = writer;
    modified = written;
    return changed;
}

void ChangeLog::resetForTesting()
{
    userName = QString();
    modified = QDateTime();
}
