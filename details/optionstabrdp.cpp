// The Remote Desktop page's buttons. The settings dialog and the defaults work on a copy of the shown
// partner's settings, which the pane then holds as a pending edit like anything typed on its pages: it is
// stored with the partner, after the check that nobody else changed the partner meanwhile, when the user
// leaves the edit, and it is gone when the edits are discarded or refused.

#include "optionstab.h"

#include "hvtreewidgetitem.h"
#include "partner.h"
#include "qobjecthelper.h"
#include "rdpsettings.h"

Partner* OptionsTab::shownPartner() const
{
    DBObjectBase* record = currentItem ? currentItem->getDBObject() : nullptr;
    return QObjectHelper::isTypeOf(record, QStringLiteral("Partner")) ? static_cast<Partner*>(record)
                                                                      : nullptr;
}

sRDPData OptionsTab::rdpSettingsToEdit(Partner* partner) const
{
    return pendingRDP ? *pendingRDP : partner->rdpData();
}

void OptionsTab::buttonRDPSettings_Click()
{
    Partner* partner = shownPartner();
    if (!partner)
        return;
    sRDPData settings = rdpSettingsToEdit(partner);
    RDPSettings dialog(this, settings);
    // In read-only mode the dialog only shows the settings: what its OK writes goes nowhere.
    if (dialog.exec() != QDialog::Accepted || readOnly)
        return;
    holdRDPSettings(settings);
}

void OptionsTab::buttonDefaults_Click()
{
    Partner* partner = shownPartner();
    if (!partner || readOnly)
        return;
    // The defaults come from a partner of their own, so that nothing of the shown one changes before the
    // edit is stored. They keep the four texts of the page, and the partner's row and its UUID: a new row
    // beside the stored one would leave the partner with two.
    const sRDPData current = rdpSettingsToEdit(partner);
    Partner scratch;
    scratch.rdpData() = current;
    scratch.rdpLoadDefaults(false);
    sRDPData defaults = scratch.rdpData();
    defaults.ID = current.ID;
    defaults.UniqueID = current.UniqueID;
    ui.checkUseRDP->setChecked(defaults.mainUseRDP);
    ui.checkConsole->setChecked(defaults.mainUseConsole);
    holdRDPSettings(defaults);
}

void OptionsTab::holdRDPSettings(const sRDPData& settings)
{
    pendingRDP = settings;
    storeRequest();
}

void OptionsTab::takeOverRDPSettings(sRDPData& rdp)
{
    if (!pendingRDP)
        return;
    sRDPData settings = *pendingRDP;
    pendingRDP.reset();
    settings.ID = rdp.ID;
    settings.UniqueID = rdp.UniqueID;
    settings.mainComputer = rdp.mainComputer;
    settings.mainUser = rdp.mainUser;
    settings.mainPassword = rdp.mainPassword;
    settings.mainDomain = rdp.mainDomain;
    rdp = settings;
}
