#include "connectioncomment.h"

#include "dbobjectmanager.h"
#include "dbtransaction.h"

#include <QSqlQuery>

namespace {

const QString label = QStringLiteral("HalvoraConnection");

bool run(QSqlQuery& query, int connectionID)
{
    query.bindValue(QStringLiteral(":id"), connectionID);
    return DBObjectManager::ExecQueryAndRetry(query, label);
}

} // namespace

ConnectionComment::Outcome ConnectionComment::store(int connectionID, const QString& expected,
                                                    const QString& comment, QString* stored)
{
    DBTransaction transaction;
    if (!transaction.isBegun())
        return Outcome::NotStored;
    DBObjectManager* db = DBObjectManager::current();
    // A write that changes nothing, for its lock: SQLite's transaction holds the file already, but SQL
    // Server's read alone would leave the row open to another writer until this one writes it.
    QSqlQuery lock = db->getNewQuery();
    lock.prepare(QStringLiteral("UPDATE HalvoraConnection SET IsDeleted=IsDeleted WHERE ID=:id"));
    QSqlQuery read = db->getNewQuery();
    read.prepare(QStringLiteral("SELECT Notes, IsDeleted FROM HalvoraConnection WHERE ID=:id"));
    if (!run(lock, connectionID) || !run(read, connectionID)) {
        transaction.rollback();
        return Outcome::NotStored;
    }
    if (!read.next() || read.value(1).toBool()) {
        transaction.rollback();
        return Outcome::Deleted;
    }
    // The engines' texts are compared here: SQL Server compares no ntext column in a statement.
    *stored = read.value(0).toString();
    read.finish();
    if (*stored == comment) {
        transaction.rollback();
        return Outcome::Stored;
    }
    if (*stored != expected) {
        transaction.rollback();
        return Outcome::Changed;
    }
    QSqlQuery write = db->getNewQuery();
    write.prepare(QStringLiteral("UPDATE HalvoraConnection SET Notes=:notes WHERE ID=:id"));
    write.bindValue(QStringLiteral(":notes"), comment);
    if (!run(write, connectionID)) {
        transaction.rollback();
        return Outcome::NotStored;
    }
    if (!transaction.commit())
        return Outcome::NotStored;
    *stored = comment;
    return Outcome::Stored;
}
