#pragma once

#include <QList>

class Partner;
class QSqlQuery;

// The rows that belong to partners loaded by a finder, their remote-control ID records and Remote
// Desktop settings, read for the whole list at once: a few statements per table however long the
// list (the partners' IDs go in as RecordSql::idLists cuts them for the engine), where
// loading partner by partner sent two statements per partner. Each partner gets its first ID record
// (the lowest ID, as a look-up of its own finds it) or an empty one, and its first Remote Desktop row
// or keeps the defaults. False when the database refused a read (logged); the partners it could not read
// keep an empty record and the defaults.
class PartnerRows {
public:
    static bool load(const QList<Partner*>& partners);
    // Only the ID records, which the tree shows: the Remote Desktop settings are read when they are first
    // asked for (Partner::rdpData).
    static bool loadIDRecords(const QList<Partner*>& partners);
    // A partner for every row of the executed query, from its own columns (by their positions, looked up
    // once), with its ID record: from the same row where the statement joined it (selectWithIDRecords), else
    // read for all at once by loadIDRecords once all rows are read (an ODBC connection serves one open
    // result at a time).
    static QList<Partner*> read(QSqlQuery& query);

    // "SELECT Partner.*" and the columns of each partner's first ID record "FROM Partner", with the
    // joins before that of the record; the caller adds its conditions. Reading the records with the
    // partners spares the statement of their own that cost as much as reading the partners.
    static QString selectWithIDRecords(const QString& joins = QString());
};
