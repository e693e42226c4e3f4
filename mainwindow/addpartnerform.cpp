/*
 * Builds a new partner from the dialog's fields. OK checks that an ID was typed or marked as not
 * known; if so, it creates the partner with its alias, its group and a fresh remote-control record
 * and accepts the dialog; otherwise it warns and stays open. Ticking the box disables the ID field
 * through updateUI.
 */
#include "addpartnerform.h"

#include "halvora.h"
#include "hvwaitcursor.h"
#include "legacyregexp.h"
#include "logging.h"
#include "partner.h"

#include <QMessageBox>

AddPartnerForm::AddPartnerForm(QWidget* parent, int groupID) : StateKeepingDialog(parent), groupID(groupID)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
}

AddPartnerForm::~AddPartnerForm()
{
    Logging::LogDebug(QStringLiteral("Object destroyed: AddPartnerForm"));
}

void AddPartnerForm::initialize()
{
    setWindowTitle(tr("New partner"));
    // OK goes last in the row, behind Cancel.
    ui.hlOKCancel->removeWidget(ui.buttonOK);
    ui.hlOKCancel->addWidget(ui.buttonOK);
    initializeComponents();
    wireupSignals();
}

void AddPartnerForm::initializeComponents()
{
    ui.buttonOK->setText(tr("OK"));
    ui.buttonCancel->setText(tr("Cancel"));
    ui.labelPartnerID->setText(tr("Partner ID:"));
    ui.checkBoxPartnerID->setText(tr("Not known"));
    ui.labelAlias->setText(tr("Alias:"));
    // A translation's texts can be longer than the English ones the form was drawn for.
    resize(size().expandedTo(sizeHint()));
}

void AddPartnerForm::wireupSignals()
{
    connect(ui.buttonOK, &QPushButton::clicked, this, &AddPartnerForm::buttonOK_Clicked);
    connect(ui.buttonCancel, &QPushButton::clicked, this, &AddPartnerForm::buttonCancel_Clicked);
    connect(ui.checkBoxPartnerID, &QCheckBox::stateChanged, this, &AddPartnerForm::checkBoxStateChanged);
}

void AddPartnerForm::updateUI()
{
    // Only the field's state follows the box: a typed ID stays in it, and Store ignores it while
    // the box is ticked.
    ui.lineEditPartnerID->setEnabled(!ui.checkBoxPartnerID->isChecked());
}

void AddPartnerForm::checkBoxStateChanged()
{
    updateUI();
}

void AddPartnerForm::buttonCancel_Clicked()
{
    reject();
}

void AddPartnerForm::buttonOK_Clicked()
{
    if (CheckForm()) {
        Store();
        accept();
        return;
    }
    // The dialog stays open after the warning, so the details can be corrected.
    QMessageBox::warning(this, tr("Halvora Manager"), tr("Please verify your details."), QMessageBox::Ok);
}

// The ID as typed, without any white space (IDs are often typed in groups of three digits), also the
// blanks that are not plain spaces.
QString AddPartnerForm::typedPartnerID() const
{
    static const QRegularExpression whiteSpace = LegacyRegExp::compile(QStringLiteral("\\s"));
    // For example, "123 456 789" becomes "123456789".
    return ui.lineEditPartnerID->text().remove(whiteSpace).trimmed();
}

bool AddPartnerForm::CheckForm() const
{
    // An ID made only of blanks is empty after typedPartnerID, so it is refused unless the box is
    // ticked.
    return ui.checkBoxPartnerID->isChecked() || !typedPartnerID().isEmpty();
}

void AddPartnerForm::Store()
{
    partner = new Partner();
    partner->Name = ui.lineEditAlias->text().trimmed();
    if (partner->Name.isEmpty())
        partner->Name = tr("New partner");
    partner->IsDeleted = false;
    partner->PartnerGroup_ID = groupID;
    auto* record = Halvora::createForNewPartner();
    // With the box ticked, the record keeps whatever address createForNewPartner gave it.
    if (!ui.checkBoxPartnerID->isChecked())
        record->Address = typedPartnerID();
    partner->setHalvora(record);
}
