#pragma once

#include "connectionplaces.h"

#include <QDate>
#include <QList>

class DBObjectManager;
class HalvoraConnection;
class Partner;

// The connections of a list of partners in a range of local days, as
// DBObjectManager::getHalvoraConnectionsByPartners returns them, read a stretch of days at a time, so that
// a caller can read a long range over several turns of the event loop. Each stretch is read by statements
// that are done with before the next call (an ODBC connection serves one open result at a time). The
// stretches grow while they are read quickly, so that a range of few rows takes few statements. On SQL
// Server, whose statements each cross the network, the range is one stretch.
// Implemented with the finders (dbobjectmanager_finders.cpp).
class PartnerConnectionsReader {
public:
    PartnerConnectionsReader(DBObjectManager* db, const QList<Partner*>& partners, const QDate& from,
                             const QDate& to);
    ~PartnerConnectionsReader();
    PartnerConnectionsReader(const PartnerConnectionsReader&) = delete;
    PartnerConnectionsReader& operator=(const PartnerConnectionsReader&) = delete;

    // Whether days of the range are still to be read.
    bool hasMore() const;
    // Reads the next stretch of days.
    void readMore();
    // The rows read so far.
    qsizetype rowsRead() const { return found.size(); }
    // Every row, in the order of the list of partners (each partner's in the order of their IDs); the
    // caller owns them. Reads the days still to be read first, in one stretch.
    QList<HalvoraConnection*> takeAll();

private:
    void readUntil(const QDate& end);

    DBObjectManager* db;
    ConnectionPlaces places;
    bool rangeKeeping = false;
    QDate next;
    QDate last;
    int stretchDays = 1;
    QList<HalvoraConnection*> found;
};
