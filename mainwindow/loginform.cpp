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
    // The stored form is shared with the other programs on the same database: digest of the trimmed
    // Latin-1 text, made in one place.
    const QByteArray typed =
        QByteArray::fromHex(AppSettings::adminPwdDigestText(ui.lineEditPassword->text()).toLatin1());
    return typed == AppSettings::getAdminPwdHash();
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
