#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>

class HalvoraConnection;
class Partner;

// Where the connections of a list of partners stand in the answer that lists them partner by partner:
// the rows of an ID record where the first partner that holds it stands, each record's in the order of
// their IDs, and copies of them wherever a later partner holds the record again. A partner without a
// stored ID record (or a null entry) has no rows. Built in one pass over the list and applied with one
// sort of the rows found, so that a list of fifty thousand partners costs no more than a walk over it.
class ConnectionPlaces {
public:
    explicit ConnectionPlaces(const QList<Partner*>& partners);

    // Whether the rows of the ID record are wanted.
    bool isListed(int recordID) const { return firstPlaces.contains(recordID); }
    // The listed ID records, each once.
    QList<int> recordIDs() const { return firstPlaces.keys(); }
    qsizetype recordCount() const { return firstPlaces.size(); }

    // The rows found for listed records, in any order, put in the order of the list; the caller owns the
    // rows and the copies made of them.
    QList<HalvoraConnection*> arrange(const QList<HalvoraConnection*>& found) const;

private:
    QHash<int, qsizetype> firstPlaces;
    QMultiHash<int, qsizetype> laterPlaces;
};
