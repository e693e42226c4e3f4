#include "optionspartner.h"

#include "appsettings.h"
#include "dbobjectmanager.h"
#include "grouprestore.h"
#include "halvora.h"
#include "halvoramode.h"
#include "halvoraquality.h"
#include "hvmanager.h"
#include "modalhold.h"
#include "simplelockinghelper.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The mode that the partner form never offers: sessions over it are not started from here.
const QString excludedModeName = QStringLiteral("VPN");

// Boxes that show names or IDs the user typed must not read them as markup.
int askPlain(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    return ModalHold::exec(box);
}

} // namespace

OptionsPartner::OptionsPartner(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    initialize();
}

void OptionsPartner::initialize()
{
    fillComboBoxes();
    // A line edit takes 32,767 characters unless told otherwise and cuts a longer text put into it; the
    // fields show every text the database holds whole, so that an edit of its end stores it whole.
    for (QLineEdit* edit : lineEdits())
        edit->setMaxLength(std::numeric_limits<int>::max());
    wireupSignals();
    setCaptions();
    ui.labelAlreadyAssignedMsg->hide();
}

void OptionsPartner::fillComboBoxes()
{
    DBObjectManager* db = DBObjectManager::current();
    const QList<HalvoraMode*> modes = db->getHalvoraMode();
    for (const HalvoraMode* mode : modes) {
        if (mode->name() != excludedModeName)
            ui.comboBoxType->addItem(mode->name(), mode->ID);
    }
    qDeleteAll(modes);
    const QList<HalvoraQuality*> qualities = db->getHalvoraQuality();
    for (const HalvoraQuality* quality : qualities)
        ui.comboBoxQuality->addItem(quality->name(), quality->ID);
    qDeleteAll(qualities);
    // The boxes grow to their longest entry in the language shown; the form's own minimum width gives
    // way to them, so that the pane beside the tree is never squeezed below it.
    setMinimumWidth(qMax(minimumWidth(), layout()->minimumSize().width()));
}

void OptionsPartner::wireupSignals()
{
    connect(ui.comboBoxType, &QComboBox::currentIndexChanged, this, &OptionsPartner::dataModified);
    connect(ui.comboBoxQuality, &QComboBox::currentIndexChanged, this, &OptionsPartner::dataModified);
    for (QLineEdit* edit : lineEdits())
        connect(edit, &QLineEdit::textEdited, this, &OptionsPartner::dataModified);
}

void OptionsPartner::setCaptions()
{
    ui.labelName->setText(tr("Name:"));
    ui.labelPartnerID->setText(tr("Partner ID:"));
    ui.labelPassword->setText(tr("Password:"));
    ui.labelConnectionType->setText(tr("Connection type:"));
    ui.labelQuality->setText(tr("Quality"));
    const QList<QLabel*> captions{ui.labelFF1, ui.labelFF2, ui.labelFF3, ui.labelFF4,
                                  ui.labelFF5, ui.labelFF6, ui.labelFF7, ui.labelFF8};
    for (int n = 1; n <= captions.size(); ++n) {
        QLabel* caption = captions.at(n - 1);
        // Captions come from the database; whatever they hold is shown as it stands. A label with a buddy
        // reads a single "&" as the mark of a shortcut, a doubled one as the character.
        caption->setTextFormat(Qt::PlainText);
        QString text = AppSettings::getFFDescByType(static_cast<Partner::CustomFieldType>(n));
        caption->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")) + QLatin1Char(':'));
    }
    alignFieldColumns();
}

// The two boxes lay out their captions and fields each in a grid of its own; the fields stand in one line
// when both caption columns are as wide as the widest caption of either. Where the pane is narrow, the
// mark beside the ID ("already assigned!", which wraps) takes its room from the space after the fields,
// not from the captions.
void OptionsPartner::alignFieldColumns()
{
    int widest = 0;
    for (QGridLayout* grid : {ui.gridConnection, ui.gridInformation}) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (QLayoutItem* caption = grid->itemAtPosition(row, 0))
                widest = std::max(widest, caption->sizeHint().width());
        }
    }
    ui.gridConnection->setColumnMinimumWidth(0, widest);
    ui.gridInformation->setColumnMinimumWidth(0, widest);
}

QLineEdit* OptionsPartner::customField(Partner::CustomFieldType type) const
{
    switch (type) {
    case Partner::Contact:
        return ui.lineEditFF1;
    case Partner::Company:
        return ui.lineEditFF2;
    case Partner::EMail:
        return ui.lineEditFF3;
    case Partner::Phone:
        return ui.lineEditFF4;
    case Partner::OS:
        return ui.lineEditFF5;
    case Partner::Hardware:
        return ui.lineEditFF6;
    case Partner::FreeField7:
        return ui.lineEditFF7;
    case Partner::FreeField8:
        return ui.lineEditFF8;
    }
    return nullptr;
}

QList<QLineEdit*> OptionsPartner::lineEdits() const
{
    return {ui.lineEditName, ui.lineEditHalvoraID, ui.lineEditPassword, ui.lineEditFF1,
            ui.lineEditFF2,  ui.lineEditFF3,       ui.lineEditFF4,      ui.lineEditFF5,
            ui.lineEditFF6,  ui.lineEditFF7,       ui.lineEditFF8};
}

void OptionsPartner::setName(const QString& name)
{
    setStoredText(ui.lineEditName, name);
}

void OptionsPartner::setHVID(const QString& id)
{
    setStoredText(ui.lineEditHalvoraID, id);
}

void OptionsPartner::setPassword(const QString& password)
{
    setStoredText(ui.lineEditPassword, password);
}

void OptionsPartner::setStoredText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    editedFields.remove(field);
}

void OptionsPartner::setType(int modeID)
{
    selectItemByID(ui.comboBoxType, modeID);
}

void OptionsPartner::setQuality(int qualityID)
{
    selectItemByID(ui.comboBoxQuality, qualityID);
}

void OptionsPartner::selectItemByID(QComboBox* combo, int id)
{
    if (id < 1) {
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
        return;
    }
    // A stored value the list does not offer (a mode left out of it) shows as no choice, so that the
    // previous partner's choice is neither shown nor stored for this one.
    combo->setCurrentIndex(combo->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void OptionsPartner::setFFValue(Partner::CustomFieldType type, const QString& value)
{
    if (QLineEdit* field = customField(type))
        setStoredText(field, value);
}

void OptionsPartner::setPartnerObjectID(int id)
{
    setDuplicate(false);
    partnerID = id;
}

QString OptionsPartner::getName() const
{
    return ui.lineEditName->text().trimmed();
}

QString OptionsPartner::getHVID() const
{
    return ui.lineEditHalvoraID->text().trimmed();
}

QString OptionsPartner::getPassword() const
{
    return ui.lineEditPassword->text().trimmed();
}

int OptionsPartner::getType() const
{
    return ui.comboBoxType->currentData(Qt::UserRole).toInt();
}

int OptionsPartner::getQuality() const
{
    return ui.comboBoxQuality->currentData(Qt::UserRole).toInt();
}

QString OptionsPartner::getFFValue(Partner::CustomFieldType type) const
{
    const QLineEdit* field = customField(type);
    return field ? field->text() : QString();
}

void OptionsPartner::setReadOnlyMode(bool readOnly)
{
    for (QLineEdit* edit : lineEdits())
        edit->setReadOnly(readOnly);
    ui.comboBoxType->setEnabled(!readOnly);
    ui.comboBoxQuality->setEnabled(!readOnly);
}

bool OptionsPartner::recheckDublicate()
{
    const QString id = getHVID();
    std::unique_ptr<Partner> found(id.isEmpty() ? nullptr
                                                : DBObjectManager::current()->getPartnerByHalvoraAddress(
                                                      id, partnerID, DBObjectManager::AllRows));
    setDuplicate(found != nullptr);
    return duplicate;
}

void OptionsPartner::reset()
{
    setDuplicate(false);
}

void OptionsPartner::setDuplicate(bool on)
{
    duplicate = on;
    ui.labelAlreadyAssignedMsg->setVisible(on);
}

void OptionsPartner::dataModified()
{
    if (auto* field = qobject_cast<QLineEdit*>(sender()))
        editedFields.insert(field);
    const QString id = getHVID();
    const bool fromIDField = sender() && sender()->objectName() == ui.lineEditHalvoraID->objectName();
    if (id.isEmpty()) {
        setDuplicate(false);
    } else if (fromIDField) {
        std::unique_ptr<Partner> found(
            DBObjectManager::current()->getPartnerByHalvoraAddress(id, partnerID, DBObjectManager::AllRows));
        setDuplicate(found != nullptr);
        if (found && found->IsDeleted) {
            // The typed ID now belongs to the restored partner: the mark stays, and nothing of this
            // partner changed, so nothing is reported as modified.
            if (offerRestore(std::move(found), id))
                return;
            putBackStoredID();
            setDuplicate(false);
        }
    }
    emit modified();
}

bool OptionsPartner::offerRestore(std::unique_ptr<Partner> deleted, const QString& id)
{
    QMessageBox question(QMessageBox::Question, AppSettings::getApplicationTitle(true),
                         tr("The HalvoraID cannot be changed to %1, because a partner with this ID already "
                            "exists in the database that has been deleted.\n\nDo you want to restore the "
                            "deleted partner?")
                             .arg(id),
                         QMessageBox::Yes | QMessageBox::Cancel);
    question.setWindowModality(Qt::ApplicationModal);
    question.button(QMessageBox::Yes)->setText(tr("Restore"));
    if (askPlain(question) != QMessageBox::Yes)
        return false;

    // A store like any other, of the row as it is stored once the question has closed: another user may
    // have restored or changed the partner meanwhile. Its deleted groups come back in the same
    // transaction.
    std::optional<GroupRestore::Restored> groups;
    Partner* partner = deleted.get();
    const SimpleLockingHelper::Outcome outcome =
        SimpleLockingHelper::restorePartner(partner, [partner, &groups] {
            groups = GroupRestore::restoreAbove(partner->PartnerGroup_ID);
            partner->IsDeleted = false;
            partner->Store(false);
        });
    const QString shownName = partner->Name.isEmpty() ? id : partner->Name + QStringLiteral(" - ") + id;
    if (outcome == SimpleLockingHelper::Outcome::NotStored) {
        QMessageBox refused(QMessageBox::Warning, AppSettings::getApplicationTitle(true),
                            tr("The partner\n%1\ncould not be restored. Please try again.").arg(shownName),
                            QMessageBox::Ok, this);
        askPlain(refused);
        return false;
    }
    HVManager* window = HVManager::current();
    // Kept as the other user stored it, the partner is alive all the same: the tree shows it, but
    // nothing was restored here.
    const bool restored = outcome == SimpleLockingHelper::Outcome::Stored;
    if (restored && groups)
        window->addRestoredGroupsToTree(std::move(*groups));
    window->addPartnerToTree(deleted.release());
    if (restored) {
        QMessageBox done(QMessageBox::Information, AppSettings::getApplicationTitle(true),
                         tr("The partner\n%1\nhas been restored.").arg(shownName), QMessageBox::Ok, this);
        askPlain(done);
    }
    return true;
}

void OptionsPartner::putBackStoredID()
{
    std::unique_ptr<Halvora> stored(DBObjectManager::current()->getHalvoraByPartner(partnerID));
    setHVID(stored ? stored->Address : QString());
}
