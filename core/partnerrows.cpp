#include "partnerrows.h"

#include "dbobjectmanager.h"
#include "halvora.h"
#include "localstamps.h"
#include "partner.h"
#include "recordsql.h"

#include <QMultiHash>
#include <QSqlRecord>
#include <QStringList>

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
            const int partnerID = Partner::rdpRowPartnerID(query);
            for (auto it = partners.find(partnerID); it != partners.end() && it.key() == partnerID; ++it)
                it.value()->takeRdpRow(query);
        }
        chunkQuery.rowsRead();
    }
    return read;
}

// The partners by their IDs, and the lists of those IDs for the statements. A list may hold one partner
// twice (a finder's join meets it once per ID record); each copy gets rows of its own.
struct Keyed {
    explicit Keyed(const QList<Partner*>& partners)
    {
        byID.reserve(partners.size());
        QList<int> ids;
        ids.reserve(partners.size());
        for (Partner* partner : partners) {
            ids << partner->ID;
            byID.insert(partner->ID, partner);
        }
        chunks = RecordSql::idLists(ids);
    }
    PartnersByID byID;
    QList<QList<int>> chunks;
};

bool loadIDRecordsOf(const QList<Partner*>& partners, const Keyed& keyed)
{
    const bool read = loadIDRecords(keyed.byID, keyed.chunks);
    for (Partner* partner : partners) {
        if (!partner->halvora())
            partner->setHalvora(new Halvora);
    }
    return read;
}

} // namespace

bool PartnerRows::load(const QList<Partner*>& partners)
{
    const Keyed keyed(partners);
    const bool idRecordsRead = loadIDRecordsOf(partners, keyed);
    const bool rdpRowsRead = loadRemoteDesktopRows(keyed.byID, keyed.chunks);
    for (Partner* partner : partners)
        partner->rdpRowsRead();
    return idRecordsRead && rdpRowsRead;
}

bool PartnerRows::loadIDRecords(const QList<Partner*>& partners)
{
    return loadIDRecordsOf(partners, Keyed(partners));
}

namespace {

// The names of the joined record's columns begin with it.
const QString firstRecordPrefix = QStringLiteral("FirstRecord_");

} // namespace

QString PartnerRows::selectWithIDRecords(const QString& joins)
{
    QStringList columns{QStringLiteral("Partner.*")};
    for (const char* column : {"ID", "UniqueID", "Partner_ID", "M_ID", "Q_ID", "Address", "Password"})
        columns << QStringLiteral("FirstRecord.%1 AS %2%1").arg(QLatin1String(column), firstRecordPrefix);
    // The first record is the one of the lowest ID, as a look-up of the partner's own finds it.
    return QStringLiteral("SELECT %1 FROM Partner %2 LEFT JOIN Halvora FirstRecord ON FirstRecord.ID = "
                          "(SELECT MIN(Other.ID) FROM Halvora Other WHERE Other.Partner_ID = Partner.ID)")
        .arg(columns.join(QStringLiteral(", ")), joins);
}

QList<Partner*> PartnerRows::read(QSqlQuery& query)
{
    QList<Partner*> partners;
    const QSqlRecord columnNames = query.record();
    const Partner::Columns columns(columnNames);
    const Halvora::Columns joined(columnNames, firstRecordPrefix);
    const bool withRecords = joined.id >= 0;
    LocalStamps stamps;
    while (query.next()) {
        auto* partner = new Partner(query, columns, stamps);
        if (withRecords)
            partner->setHalvora(query.isNull(joined.id) ? new Halvora : new Halvora(query, joined));
        partners.append(partner);
    }
    if (!withRecords)
        loadIDRecords(partners);
    return partners;
}
