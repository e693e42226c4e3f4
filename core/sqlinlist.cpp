/*
 * Builds an SQL IN condition with named placeholders :id0, :id1 and so on, binds ids to them in
 * list order, and splits id lists into sorted, duplicate-free chunks.
 */
#include "sqlinlist.h"

#include <QStringList>

#include <algorithm>

// With column "ID" and count 3 this gives "ID IN (:id0, :id1, :id2)".
QString SqlInList::condition(const QString& column, qsizetype count)
{
    QStringList placeholders;
    placeholders.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        placeholders << QStringLiteral(":id%1").arg(i);
    return QStringLiteral("%1 IN (%2)").arg(column, placeholders.join(QStringLiteral(", ")));
}

// Each id is bound by its position, so the list must have the count that condition was given.
void SqlInList::bind(QSqlQuery& query, const QList<int>& ids)
{
    for (qsizetype i = 0; i < ids.size(); ++i)
        query.bindValue(QStringLiteral(":id%1").arg(i), ids.at(i));
}

// Ids 5, 3, 5 become the one chunk 3, 5, and the last chunk may be shorter than chunkSize.
QList<QList<int>> SqlInList::chunks(QList<int> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QList<QList<int>> result;
    for (qsizetype first = 0; first < ids.size(); first += chunkSize)
        result << ids.mid(first, chunkSize);
    return result;
}
