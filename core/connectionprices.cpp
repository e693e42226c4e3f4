/*
 * Writes new prices of many connections with one UPDATE per chunk of at most chunkSize rows, each
 * chunk under its own savepoint so that a refused chunk is rolled back alone. store() walks the
 * list chunk by chunk; when a chunk fails, findRefused() halves it and stores the halves again
 * through storeChunk(), narrowing down to the rows the database refuses. The set returned holds
 * the IDs left at their old price; an empty input stores nothing and returns an empty set.
 */
#include "connectionprices.h"

#include "dbobjectmanager.h"
#include "dbsavepoint.h"

#include <QStringList>

namespace {

const QString label = QStringLiteral("HalvoraConnection");

bool storeChunk(const QList<ConnectionPrices::Price>& chunk)
{
    QStringList cases;
    QList<int> ids;
    cases.reserve(chunk.size());
    ids.reserve(chunk.size());
    for (qsizetype i = 0; i < chunk.size(); ++i) {
        cases << QStringLiteral("WHEN :case%1 THEN :price%1").arg(i);
        ids << chunk.at(i).connectionID;
    }
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    // For a chunk of two the statement reads "UPDATE HalvoraConnection SET Price = CASE ID WHEN
    // :case0 THEN :price0 WHEN :case1 THEN :price1 END WHERE ", followed by the IN condition on
    // the chunk's IDs.
    query.prepare(QStringLiteral("UPDATE HalvoraConnection SET Price = CASE ID %1 END WHERE ")
                      .arg(cases.join(QLatin1Char(' '))) +
                  RecordSql::inCondition(QStringLiteral("ID"), chunk.size()));
    for (qsizetype i = 0; i < chunk.size(); ++i) {
        query.bindValue(QStringLiteral(":case%1").arg(i), chunk.at(i).connectionID);
        query.bindValue(QStringLiteral(":price%1").arg(i), chunk.at(i).price);
    }
    RecordSql::bindIDs(query, ids);
    // A chunk the database refuses is looked into part by part; its refusal alone does not refuse the
    // transaction, which stores the parts that stand.
    DBSavepoint chunkStored(QStringLiteral("hv_price_chunk"), DBSavepoint::OneStatement);
    if (DBObjectManager::ExecQueryAndRetry(query, label))
        return true;
    chunkStored.rollback();
    return false;
}

void addIDs(const QList<ConnectionPrices::Price>& part, QSet<int>& ids)
{
    for (const ConnectionPrices::Price& price : part)
        ids.insert(price.connectionID);
}

// The rows of a failed part that the database refuses, found by halving it.
void findRefused(const QList<ConnectionPrices::Price>& failed, QSet<int>& refused)
{
    if (failed.size() == 1) {
        addIDs(failed, refused);
        return;
    }
    const QList<ConnectionPrices::Price> first = failed.mid(0, failed.size() / 2);
    const QList<ConnectionPrices::Price> second = failed.mid(failed.size() / 2);
    // Both halves are tried even when the first fails, and a half that stores stays stored. For
    // example, in four rows where only the fourth is refused, rows 0 and 1 store, rows 2 and 3
    // fail; the recursion then stores row 2 and reports row 3.
    const bool firstStored = storeChunk(first);
    const bool secondStored = storeChunk(second);
    if (!firstStored && !secondStored)
        addIDs(failed, refused);
    else if (!firstStored)
        findRefused(first, refused);
    else if (!secondStored)
        findRefused(second, refused);
}

} // namespace

QSet<int> ConnectionPrices::store(const QList<Price>& prices)
{
    QSet<int> notStored;
    // The last chunk may be shorter than chunkSize.
    for (qsizetype first = 0; first < prices.size(); first += chunkSize) {
        const QList<Price> chunk = prices.mid(first, chunkSize);
        if (!storeChunk(chunk))
            findRefused(chunk, notStored);
    }
    return notStored;
}
