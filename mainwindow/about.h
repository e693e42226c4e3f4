#pragma once

#include "ui_about.h"

#include <QDialog>

class QShowEvent;

// The product name and version, opened from "About..." in the main window's "?" menu.
class About : public QDialog {
    Q_OBJECT

public:
    explicit About(QWidget* parent);

    // The window-state rows are written whenever the box closes, by its Close button too.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void closeButton_Click();

private:
    void initialize();

    Ui::AboutClass ui;
    bool firstShowDone = false;
};
