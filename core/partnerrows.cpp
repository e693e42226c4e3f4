#include "partnerrows.h"

#include "dbobjectmanager.h"
#include "halvora.h"
#include "partner.h"
#include "recordsql.h"

#include <QMultiHash>

namespace {

using PartnersByID = QMultiHash<int, Partner*>;

// One statement run for every list of the partners' IDs (RecordSql::idLists: one on SQLite, chunks on SQL
// Server). It is prepared once for each chunk size (all chunks but the last have the full size) and run
// again for the next chunk with the new IDs: preparing a statement that names some hundred values takes
// milliseconds.
class ChunkQuery {
public:
    using Statement = QString (*)(const QString& condition);

    ChunkQuery(Statement statement, const QString& label) : statement(statement), label(label) {}

    // Runs the statement for the chunk; false when it failed (logged under the label).
    bool run(const QList<int>& ids)
    {
        if (ids.size() != preparedSize) {
            query = DBObjectManager::current()->getNewQuery();
            query.prepare(statement(RecordSql::idListCondition(QStringLiteral("Partner_ID"), ids.size())));
            preparedSize = ids.size();
        }
        RecordSql::bindIDList(query, ids);
        if (DBObjectManager::ExecQueryAndRetry(query, label))
            return true;
        preparedSize = -1;
        return false;
    }

    QSqlQuery& rows() { return query; }

    // An ODBC connection serves one open result at a time: the rows of a chunk are let go once read.
    void rowsRead() { query.finish(); }

private:
    Statement statement;
    QString label;
    QSqlQuery query;
    qsizetype preparedSize = -1;
};

QString idRecordsStatement(const QString& condition)
{
    return QStringLiteral("SELECT * FROM Halvora WHERE ") + condition;
}

bool loadIDRecords(const PartnersByID& partners, const QList<QList<int>>& chunks)
{
    ChunkQuery chunkQuery(&idRecordsStatement, QStringLiteral("DBObjectManager"));
    bool read = true;
    for (const QList<int>& chunk : chunks) {
        if (!chunkQuery.run(chunk)) {
            read = false;
            continue;
        }
        QSqlQuery& query = chunkQuery.rows();
        const Halvora::Columns columns(query.record());
        while (query.next()) {
            const int recordID = query.value(columns.id).toInt();
            const int partnerID = query.value(columns.partnerID).toInt();
            for (auto it = partners.find(partnerID); it != partners.end() && it.key() == partnerID; ++it) {
                Partner* partner = it.value();
                if (partner->halvora() && partner->halvora()->ID <= recordID)
                    continue;
                partner->setHalvora(new Halvora(query, columns));
            }
        }
        chunkQuery.rowsRead();
    }
    return read;
}

bool loadRemoteDesktopRows(const PartnersByID& partners, const QList<QList<int>>& chunks)
{
    ChunkQuery chunkQuery(&Partner::rdpRowsStatement, QStringLiteral("Partner"));
    bool read = true;
    for (const QList<int>& chunk : chunks) {
        if (!chunkQuery.run(chunk)) {
            read = false;
            continue;
        }
        QSqlQuery& query = chunkQuery.rows();
        while (query.next()) {
            const int rowID = Partner::rdpRowID(query);
            const int partnerID = Partner::rdpRowPartnerID(query);
            for (auto it = partners.find(partnerID); it != partners.end() && it.key() == partnerID; ++it) {
                Partner* partner = it.value();
                // Until a row is loaded the partner holds the defaults, whose row ID is 0.
                const int loadedRowID = partner->rdpData().ID;
                if (loadedRowID != 0 && loadedRowID <= rowID)
                    continue;
                partner->loadRdpRow(query);
            }
        }
        chunkQuery.rowsRead();
    }
    return read;
}

} // namespace

bool PartnerRows::load(const QList<Partner*>& partners)
{
    // A list may hold one partner twice (a finder's join meets it once per ID record); each copy gets
    // rows of its own.
    PartnersByID byID;
    byID.reserve(partners.size());
    QList<int> ids;
    ids.reserve(partners.size());
    for (Partner* partner : partners) {
        ids << partner->ID;
        byID.insert(partner->ID, partner);
    }
    const QList<QList<int>> chunks = RecordSql::idLists(ids);
    const bool idRecordsRead = loadIDRecords(byID, chunks);
    const bool rdpRowsRead = loadRemoteDesktopRows(byID, chunks);
    for (Partner* partner : partners) {
        if (!partner->halvora())
            partner->setHalvora(new Halvora);
        if (partner->rdpData().ID == 0)
            partner->keepRdpDefaults();
    }
    return idRecordsRead && rdpRowsRead;
}
