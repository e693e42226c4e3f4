#include "changelog.h"

#include "dbobjectmanager.h"
#include "logging.h"
#include "nativeapi.h"
#include "recordsql.h"

#include <QSqlError>

#include <utility>

QString ChangeLog::userName;
QDateTime ChangeLog::modified;
ChangeLog::Seen ChangeLog::seen = ChangeLog::Seen::Nothing;
ChangeLog::Pass ChangeLog::pass = ChangeLog::Pass::None;
bool ChangeLog::othersRowReplaced = false;

void ChangeLog::WriteLog()
{
    if (pass == Pass::None)
        store();
    else
        pass = Pass::Changed;
}

ChangeLog::OncePerPass::OncePerPass() : outermost(pass == Pass::None)
{
    if (outermost)
        pass = Pass::Open;
}

ChangeLog::OncePerPass::~OncePerPass()
{
    if (outermost)
        pass = Pass::None;
}

bool ChangeLog::OncePerPass::write()
{
    if (!outermost || pass != Pass::Changed)
        return true;
    pass = Pass::Open;
    return store();
}

bool ChangeLog::store()
{
    noteReplacedRow();
    {
        QSqlQuery clear = DBObjectManager::current()->getNewQuery();
        clear.prepare(QStringLiteral("DELETE FROM ChangeLog"));
        if (!DBObjectManager::ExecQueryDirect(clear, QStringLiteral("DBObjectBase: ")))
            return false;
    }
    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(
        QStringLiteral("INSERT INTO ChangeLog (UniqueID, UserName , DateModified ) VALUES ( :uuid , :name "
                       ", :date )"));
    insert.bindValue(QStringLiteral(":uuid"), RecordSql::uuid(QUuid::createUuid()));
    // A user name the server cannot hold is written with "?" in those places (and compared so by the
    // poll), so that the other programs still learn of the change.
    insert.bindValue(QStringLiteral(":name"),
                     DBObjectManager::current()->storableText(NativeAPI::getEnvironmentUserName()));
    insert.bindValue(QStringLiteral(":date"), QDateTime::currentDateTime());
    return DBObjectManager::ExecQueryDirect(insert, QStringLiteral("Partner: "));
}

void ChangeLog::noteReplacedRow()
{
    // Before the first poll there is nothing seen to compare with: the first poll takes what it finds.
    if (seen == Seen::Nothing || othersRowReplaced)
        return;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT UserName, DateModified FROM ChangeLog"));
    if (!DBObjectManager::ExecQueryDirect(query, QStringLiteral("DBObjectBase: ")))
        return;
    const QString self = DBObjectManager::current()->storableText(NativeAPI::getEnvironmentUserName());
    while (query.next()) {
        const QString writer = query.value(0).toString();
        const QDateTime written = query.value(1).toDateTime();
        if (writer != self && (seen == Seen::EmptyTable || writer != userName || written != modified))
            othersRowReplaced = true;
    }
}

bool ChangeLog::Changes()
{
    QString writer;
    QDateTime written;
    {
        QSqlQuery query = DBObjectManager::current()->getNewQuery();
        query.prepare(QStringLiteral("SELECT * FROM ChangeLog "));
        if (!DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Changelog")))
            return false;
        if (!query.next()) {
            // The first poll's empty table is what was there before: the first row after it is a write.
            if (seen == Seen::Nothing)
                seen = Seen::EmptyTable;
            return false;
        }
        writer = query.value(QStringLiteral("UserName")).toString();
        written = query.value(QStringLiteral("DateModified")).toDateTime();
    }

    // Our own writes never count; another user's count when they are the first after an empty table,
    // come from another writer than the one seen last, or bear another stamp. The stamps are compared as
    // the database holds them (to the millisecond on SQLite, to the server's own precision on SQL Server):
    // a colleague's two writes within one second are two changes. The first poll's row only shows what
    // was there before.
    bool changed = false;
    if (seen != Seen::Nothing &&
        writer != DBObjectManager::current()->storableText(NativeAPI::getEnvironmentUserName()))
        changed = seen == Seen::EmptyTable || writer != userName || written != modified;

    seen = Seen::Row;
    userName = writer;
    modified = written;
    // A rebuild for the change that this program's own store took out of the table.
    changed = changed || std::exchange(othersRowReplaced, false);
    return changed;
}

void ChangeLog::resetForTesting()
{
    othersRowReplaced = false;
    userName = QString();
    modified = QDateTime();
    seen = Seen::Nothing;
}
