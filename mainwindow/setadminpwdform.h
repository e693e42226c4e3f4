#pragma once

#include "ui_setadminpwdform.h"

#include <QDialog>

// Lets the user choose a new admin password, typed twice; Accepted means it was stored.
class SetAdminPwdForm : public QDialog {
    Q_OBJECT

public:
    explicit SetAdminPwdForm(QWidget* parent);

private slots:
    void updateUI();
    void pushButtonOK_clicked();
    void pushButtonCancel_clicked();

private:
    void initialize();
    void wireupSignals();

    Ui::SetAdminPwdFormClass ui;
};
