/*
 * Lets the user type a new admin password twice. updateUI shows the mismatch label and enables OK
 * only while both fields are equal and the password is not blank. OK passes the trimmed text to
 * AppSettings::setAdminPwdHash and accepts.
 */
#include "setadminpwdform.h"

#include "appsettings.h"

SetAdminPwdForm::SetAdminPwdForm(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
}

void SetAdminPwdForm::initialize()
{
    setWindowTitle(tr("Set admin password"));
    ui.labelConfirmPasswordWrongMsg->hide();
    // Taking OK out and adding it again puts it at the end of the button row.
    ui.hlOKCancel->removeWidget(ui.pushButtonOK);
    ui.hlOKCancel->addWidget(ui.pushButtonOK);
    wireupSignals();
    updateUI();
}

void SetAdminPwdForm::wireupSignals()
{
    connect(ui.lineEditProtectionPasswordConfirm, &QLineEdit::textChanged, this, &SetAdminPwdForm::updateUI);
    connect(ui.lineEditProtectionPassword, &QLineEdit::textChanged, this, &SetAdminPwdForm::updateUI);
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &SetAdminPwdForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &SetAdminPwdForm::pushButtonCancel_clicked);
}

void SetAdminPwdForm::updateUI()
{
    // Compared as typed: confirmations that differ only in blanks count as different.
    const bool same = ui.lineEditProtectionPassword->text() == ui.lineEditProtectionPasswordConfirm->text();
    ui.labelConfirmPasswordWrongMsg->setVisible(!same);
    ui.pushButtonOK->setEnabled(same && !ui.lineEditProtectionPassword->text().trimmed().isEmpty());
}

void SetAdminPwdForm::pushButtonOK_clicked()
{
    // Trimmed here although compared untrimmed, so a password with blanks around it is stored
    // without them.
    AppSettings::setAdminPwdHash(ui.lineEditProtectionPassword->text().trimmed());
    accept();
}

void SetAdminPwdForm::pushButtonCancel_clicked()
{
    reject();
}
