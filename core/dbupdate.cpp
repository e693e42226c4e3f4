/*
 * Fills the dialog's fields from the caller's data, and on OK writes all four entries back into
 * it. The dialog is accepted only when none of the four is empty.
 */
#include "dbupdate.h"

#include <QMessageBox>

DBUpdate::DBUpdate(sDBData& data, QDialog* parent) : QDialog(parent), data(data)
{
    ui.setupUi(this);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &DBUpdate::pushButtonOK_clicked);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &DBUpdate::pushButtonCancel_clicked);

    ui.labelInfo->setText(data.info);
    ui.lineDatabase->setText(data.database);
    ui.lineServer->setText(data.server);
    ui.lineUser->setText(data.user);
    ui.linePassword->setText(data.password);
}

void DBUpdate::pushButtonCancel_clicked()
{
    reject();
}

void DBUpdate::pushButtonOK_clicked()
{
    data.database = ui.lineDatabase->text();
    data.server = ui.lineServer->text();
    data.user = ui.lineUser->text();
    data.password = ui.linePassword->text();

    // With any field empty, the entries are already written into data, a message is shown, and the
    // dialog stays open for another try.
    if (!data.database.isEmpty() && !data.server.isEmpty() && !data.user.isEmpty() &&
        !data.password.isEmpty()) {
        accept();
        return;
    }

    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Wrong input"),
        tr("Please enter all the data necessary to connect to the database.\nDon't leave any fields "
           "empty!"),
        QMessageBox::Ok);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}
