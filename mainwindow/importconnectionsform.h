#pragma once

#include "statekeepingdialog.h"
#include "ui_importconnectionsform.h"

// Imports a connection log of the Halvora application that the user picks by hand (of any name) with
// the same rules as the automatic import, and reports how many sessions were new. The caller rebuilds
// its view when the dialog was accepted.
class ImportConnectionsForm : public StateKeepingDialog {
    Q_OBJECT

public:
    explicit ImportConnectionsForm(QWidget* parent);

private slots:
    void pushButtonOK_Click();
    void pushButtonBrowse_Click();
    void pushButtonCancel_Click();
    void updateUI();

private:
    void initialize();
    bool checkForm() const;
    // False when the import failed (the user has been told), so that the dialog stays open.
    bool import(const QString& path);
    QString chosenPath() const;

    Ui_ImportConnectionsFormClass ui;
};
