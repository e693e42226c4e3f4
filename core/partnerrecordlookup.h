#pragma once

#include "passstatements.h"

#include <QHash>
#include <QString>

// How an import pass finds the partner that a session called, by its address (compared without its
// blanks, Halvora::addressKey): the partner's ID, whether
// it is deleted and the ID of its remote-control ID record, without loading the partner (no Remote
// Desktop row, no passwords). The record of a live partner is kept for the rest of the pass, which meets
// the same few addresses on thousands of lines; so is a record the pass made or brought back and
// reports with remember(). Kept only while the pass's transaction is open: a rollback takes the
// partners the pass wrote with it. Nothing here writes.
class PartnerRecordLookup {
public:
    struct Found {
        int partnerID = 0; // 0: no partner has the address
        bool deleted = false;
        int recordID = 0;
    };

    Found find(const QString& address);
    // A partner the pass stored for the address (new, or brought back), once its writes stand.
    void remember(const QString& address, int partnerID, int recordID);

private:
    QHash<QString, Found> known;
    PassStatements addressStatements;
};
