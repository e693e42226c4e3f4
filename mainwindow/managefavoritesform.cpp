/*
 * Lists the favourite partners read from the database and takes the favourite mark from the
 * selected ones. Each list item carries its partner's ID in Qt::UserRole. Removal reloads each
 * partner by that ID, clears the mark and stores it, all in one transaction. Only a commit takes
 * the items out of the list; a failed commit rebuilds the list from the database. Remove is
 * enabled only while something is selected.
 */
#include "managefavoritesform.h"

#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "hvwaitcursor.h"
#include "modalhold.h"
#include "partner.h"

#include <QMessageBox>

#include <memory>

ManageFavoritesForm::ManageFavoritesForm(QWidget* parent) : StateKeepingDialog(parent)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
}

void ManageFavoritesForm::initialize()
{
    setWindowTitle(tr("Manage favorites"));
    fillList();
    wireupSignals();
    updateUI();
}

void ManageFavoritesForm::fillList()
{
    const QIcon partnerIcon(QStringLiteral(":/HVManager/Resources/tree-user.png"));
    const QList<Partner*> favorites = DBObjectManager::current()->getFavoritePartner();
    for (const Partner* partner : favorites) {
        auto* item = new QListWidgetItem(partnerIcon, partner->getIntelliName(), ui.listWidget);
        item->setData(Qt::UserRole, partner->ID);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // The items keep only each partner's name and ID, so the loaded records are freed here.
    qDeleteAll(favorites);
}

void ManageFavoritesForm::wireupSignals()
{
    connect(ui.pushButtonRemove, &QPushButton::clicked, this, &ManageFavoritesForm::pushButtonRemove_Click);
    connect(ui.pushButtonClose, &QPushButton::clicked, this, &ManageFavoritesForm::pushButtonClose_Click);
    connect(ui.listWidget, &QListWidget::itemSelectionChanged, this,
            &ManageFavoritesForm::selectedItemChanged);
}

void ManageFavoritesForm::updateUI()
{
    ui.pushButtonRemove->setEnabled(!ui.listWidget->selectedItems().isEmpty());
}

void ManageFavoritesForm::selectedItemChanged()
{
    updateUI();
}

void ManageFavoritesForm::pushButtonClose_Click()
{
    accept();
}

void ManageFavoritesForm::pushButtonRemove_Click()
{
    // Anything but Yes, including closing the box, cancels, and No is the default.
    if (ModalHold::question(this, tr("Halvora Manager"), tr("Do you really want to remove this item?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;

    const QList<QListWidgetItem*> selected = ui.listWidget->selectedItems();
    // One transaction covers every store, so several removals are committed or dropped together.
    DBTransaction transaction;
    for (QListWidgetItem* item : selected) {
        const int id = item->data(Qt::UserRole).toInt();
        // A partner deleted meanwhile (or an entry without a stored partner) only leaves the list.
        const std::unique_ptr<Partner> partner(
            id > 0 ? DBObjectManager::current()->getPartnerByID(id, DBObjectManager::OnlyNotDeleted)
                   : nullptr);
        if (partner) {
            partner->IsFavorite = false;
            partner->Store(false);
        }
    }
    if (transaction.commit()) {
        // Deleting an item takes it out of the list widget; with the selection gone, updateUI then
        // disables Remove.
        qDeleteAll(selected);
    } else {
        ModalHold::warning(this, tr("Halvora Manager"),
                           tr("The favorites could not be changed. The list shows them as they are stored."),
                           QMessageBox::Ok);
        // Cleared first, or the refill would add every favourite a second time.
        ui.listWidget->clear();
        fillList();
    }
    updateUI();
}
