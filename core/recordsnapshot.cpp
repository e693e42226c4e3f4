/*
 * Snapshots are private copies made through assign(); the record itself is not owned and must
 * still exist when restore() runs, which copies the snapshot back and then has the node that
 * sibling() gives, if any, redraw it.
 */
#include "recordsnapshot.h"

#include "partner.h"
#include "partnergroup.h"
#include "recordnode.h"

RecordSnapshot::RecordSnapshot(DBObjectBase* record) : record(record)
{
    if (const auto* shownPartner = qobject_cast<const Partner*>(record)) {
        partner = std::make_unique<Partner>();
        partner->assign(*shownPartner);
    } else if (const auto* shownGroup = qobject_cast<const PartnerGroup*>(record)) {
        group = std::make_unique<PartnerGroup>();
        group->assign(*shownGroup);
    }
}

RecordSnapshot::~RecordSnapshot() = default;

void RecordSnapshot::restore()
{
    // No copy was taken for a record of another class, so nothing is restored or redrawn.
    if (partner)
        static_cast<Partner*>(record)->assign(*partner);
    else if (group)
        static_cast<PartnerGroup*>(record)->assign(*group);
    else
        return;
    if (record->sibling())
        record->sibling()->updateAfterDBObjectStore();
}
