// The main window's import timer, change poll and rebuild of the view.

#include "hvmanager.h"

#include "aliasimporter.h"
#include "appsettings.h"
#include "changelog.h"
#include "connectionimporter.h"
#include "dbnowait.h"
#include "dbobjectmanager.h"
#include "hvwaitcursor.h"
#include "importconnectionsform.h"
#include "loginform.h"
#include "modalhold.h"
#include "refreshtimer.h"
#include "treehelper.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QSignalBlocker>

void HVManager::initializeImporter()
{
    if (readOnly)
        return;
    importAliasFromRegistry();
    refreshTimer = new RefreshTimer(30000, this);
}

void HVManager::importAliasFromRegistry()
{
    // A read-only copy imports nothing.
    if (readOnly)
        return;
    AliasImporter::ImportAliasFromRegistry();
}

bool HVManager::openHeldDatabase(bool asked)
{
    if (openingHeldDatabase)
        return false;
    const QScopedValueRollback opening(openingHeldDatabase, true);
    if (!DBObjectManager::openAgainIfHeld(asked))
        return false;
    takeUpOpenedDatabase();
    return true;
}

void HVManager::takeUpOpenedDatabase()
{
    readOnly = AppSettings::getIsReadOnlyMode();
    setWindowTitle(AppSettings::getApplicationTitle(false));
    ui.tree->setDragDropMode(readOnly ? QAbstractItemView::NoDragDrop : QAbstractItemView::InternalMove);
    ui.tree->setDragEnabled(!readOnly);
    ui.optionsWidget->setReadOnly(readOnly);
    if (AppSettings::getUseLogin()) {
        LoginForm login(this);
        if (ModalHold::exec(login) != QDialog::Accepted) {
            hide();
            QCoreApplication::exit(-1);
            return;
        }
    }
    if (readOnly) {
        delete refreshTimer;
        refreshTimer = nullptr;
    } else if (refreshTimer) {
        // The import that the start could not make; the rebuild below shows it.
        const QSignalBlocker quiet(refreshTimer);
        refreshTimer->import();
    }
    refreshView();
    updateUI();
}

void HVManager::refreshView()
{
    // A rebuild frees every node and record, also those that a write holds while it asks the user.
    if (ModalHold::postpones(this, &HVManager::refreshView))
        return;
    // F5 on a database that another program held tries it again first (and says when it is still held).
    if (DBObjectManager::isHeldByAnother()) {
        openHeldDatabase(true);
        return;
    }
    // A name being typed in the tree would go with its node: the rebuild follows once it is stored.
    if (ui.tree->isEditing()) {
        rebuildDue = true;
        return;
    }
    rebuildDue = false;
    HVWaitCursor wait;
    DBObjectManager* db = DBObjectManager::current();
    if (db->wasTabEditing()) {
        if (auto* pane = qobject_cast<OptionsTab*>(db->getTabObj())) {
            pane->StoreFromAnywhere();
            // The user chose to keep editing an edit that cannot be stored yet (a duplicate ID): a rebuild
            // would take the node away from under it.
            if (!pane->canRefresh())
                return;
        }
        db->TabEditing(DBObjectManager::ClearEditing);
    }
    TreeHelper::keepingState(ui.tree, [this] {
        importAliasFromRegistry();
        fillTreeWidget();
        fillFavoriteMenu();
    });
    treeSelectionChanged();
}

void HVManager::rebuildIfDue()
{
    if (rebuildDue)
        refreshView();
}

void HVManager::refreshTimer_timeout()
{
    if (ModalHold::postpones(this, &HVManager::refreshTimer_timeout))
        return;
    // A database that another program held is tried again, without a word while it is still held.
    if (DBObjectManager::isHeldByAnother()) {
        openHeldDatabase(false);
        return;
    }
    // Without a database there is nobody else's change to follow. While an import pass shows its
    // progress its rows are not committed: the view is rebuilt after it.
    if (!DBObjectManager::isInitialized() || !ui.optionsWidget->canRefresh() ||
        ConnectionImporter::isPassRunning())
        return;
    bool changed = false;
    {
        // A database that another program holds locked is asked again at the next tick: waiting for it
        // here would hold up the window.
        const DBNoWait noWait;
        changed = ChangeLog::Changes();
    }
    // Nor is a rebuild lost that waited for an editor which went with its node instead of closing.
    if (changed || rebuildDue)
        refreshView();
}

void HVManager::showImportDialog()
{
    ImportConnectionsForm dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        refreshView();
}
