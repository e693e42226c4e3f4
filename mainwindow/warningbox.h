#pragma once

#include "ui_warningbox.h"

#include <QDialog>
#include <QString>

// Reports a failed SQL Server operation: a bold title, an explanation, a link to the SQL Server set-up
// manual, a headline and the error text. The caller sets the window title and runs exec().
class WarningBox : public QDialog {
    Q_OBJECT

public:
    struct sDialogProperties {
        QString windowTitle;
        QString title;
        QString userInformation;
        QString linkText;
        QString linkTarget;
        QString headline;
        QString message;
    };

    WarningBox(WarningBox::sDialogProperties properties, QWidget* parent);

private slots:
    void openLink(const QString& link);
    // Connected by name when the form is built.
    void on_pushButtonClose_clicked();

private:
    void initialize();
    void fillControls(WarningBox::sDialogProperties properties);

    Ui::WarningBoxClass ui;
};
