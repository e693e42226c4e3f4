// The Connections page of the details pane: which partners it lists and the table fill. The table's
// rows, grouping, actions and output belong here as well.

#include "optionstab.h"

#include "blocksignals.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "partner.h"
#include "qobjecthelper.h"
#include "treehelper.h"

// The shown partner alone, or the partners that the tree shows below the shown group or folder.
QList<Partner*> OptionsTab::partnersOfShownItem() const
{
    if (!currentItem)
        return {};
    DBObjectBase* record = currentItem->getDBObject();
    if (QObjectHelper::isTypeOf(record, QStringLiteral("Partner")))
        return {static_cast<Partner*>(record)};
    return TreeHelper::getFilteredPartnerListFromNode(currentItem);
}

// The table is filled only while its page is shown.
void OptionsTab::refillConnections()
{
    if (currentItem && ui.tabWidget->currentWidget() == ui.tab_connections)
        fillConnectionsTable(partnersOfShownItem());
}

// A new range or grouping refills the table alone: the other pages may hold edits that are still pending.
void OptionsTab::selectedDateChanged(const QDate&)
{
    HVWaitCursor wait;
    refillConnections();
}

void OptionsTab::selectedGroupByIndexChanged(int)
{
    HVWaitCursor wait;
    refillConnections();
}

void OptionsTab::fillConnectionsTable(const QList<Partner*>&)
{
    BlockSignals blocked(ui.tableWidget);
    ui.tableWidget->clearContents();
    ui.tableWidget->setRowCount(0);
    updateUI();
}
