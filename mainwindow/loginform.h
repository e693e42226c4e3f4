#pragma once

#include "ui_loginform.h"

#include <QDialog>

// Asks for the admin password when the database protects the program; run by the start before the
// main window is shown. Accepted only with the right password; Cancel ends the program.
class LoginForm : public QDialog {
    Q_OBJECT

public:
    explicit LoginForm(QWidget* parent);

private slots:
    void pushButtonOK_clicked();
    void pushButtonCancel_clicked();

private:
    void initialize();
    void wireUpSignals();
    bool confirmPassword();

    Ui::LoginFormClass ui;
};
