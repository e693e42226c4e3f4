#pragma once

#include "statekeepingdialog.h"
#include "ui_addpartnerform.h"

class Partner;

// The small dialog in which the user enters a new partner: an alias and the remote-control ID, or the
// tick that the ID is not known yet. OK builds an unsaved partner that the caller takes over with
// getPartner(); the dialog itself never writes to the database.
class AddPartnerForm : public StateKeepingDialog {
    Q_OBJECT

public:
    // groupID: the ID of the group the new partner is filed in, or -1 for none.
    AddPartnerForm(QWidget* parent, int groupID);
    ~AddPartnerForm() override;

    // The partner built by OK, owned by the caller from then on; null while none was built.
    Partner* getPartner() const { return partner; }

private slots:
    void buttonOK_Clicked();
    void buttonCancel_Clicked();
    void checkBoxStateChanged();

private:
    void initialize();
    void initializeComponents();
    void wireupSignals();
    void updateUI();
    bool CheckForm() const;
    void Store();
    QString typedPartnerID() const;

    Ui_AddPartnerFormClass ui;
    Partner* partner = nullptr;
    int groupID;
};
