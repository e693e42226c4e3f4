#pragma once

#include "statekeepingdialog.h"
#include "ui_about.h"

// The product name and version, opened from "About..." in the main window's "?" menu. Its window state is
// written whenever it closes, by its Close button too.
class About : public StateKeepingDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent);

private slots:
    void closeButton_Click();

private:
    void initialize();

    Ui::AboutClass ui;
};
