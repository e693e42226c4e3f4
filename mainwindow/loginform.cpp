/*
 * A login dialog that checks the typed password against the stored admin password through
 * AppSettings. It accepts only on a match; a wrong password shows a warning and leaves the dialog
 * open for another try. Cancel rejects it.
 */
#include "loginform.h"

#include "appsettings.h"

#include <QMessageBox>

LoginForm::LoginForm(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
}

void LoginForm::initialize()
{
    setWindowTitle(tr("Login"));
    // Taking the login button out and adding it again places it last in the button row, after
    // Cancel.
    ui.hlOKCancel->removeWidget(ui.pushButtonLogin);
    ui.hlOKCancel->addWidget(ui.pushButtonLogin);
    wireUpSignals();
}

void LoginForm::wireUpSignals()
{
    connect(ui.pushButtonLogin, &QPushButton::clicked, this, &LoginForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &LoginForm::pushButtonCancel_clicked);
}

bool LoginForm::confirmPassword()
{
    return AppSettings::adminPwdMatches(ui.lineEditPassword->text());
}

void LoginForm::pushButtonOK_clicked()
{
    if (confirmPassword()) {
        accept();
        return;
    }
    QMessageBox::warning(this, AppSettings::getApplicationTitle(false), tr("Login failed! Please try again."),
                         QMessageBox::Ok);
}

void LoginForm::pushButtonCancel_clicked()
{
    reject();
}
