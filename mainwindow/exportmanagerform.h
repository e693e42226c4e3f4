#pragma once

#include "statekeepingdialog.h"
#include "ui_exportmanagerform.h"

#include <QDir>

class QSqlDatabase;

// Writes a portable copy of the program into a folder: a snapshot of the current database as the
// SQLite file "hvmanager.db" (an earlier one kept as "hvmanager.db.bak"), the program itself, and a
// settings file that makes the copy run from its own folder. The copy asks for the admin password
// chosen here and is read-only unless the user clears "Export read-only".
class ExportManagerForm : public StateKeepingDialog {
    Q_OBJECT

public:
    explicit ExportManagerForm(QWidget* parent);

private slots:
    void pushButtonOK_clicked();
    void pushButtonCancel_clicked();
    void pushButtonBrowse_clicked();
    void updateUI();

private:
    void initialize();
    void wireUpSignals();
    bool checkForm() const;
    // The working folder holds the settings file that the program reads first (it names the profile
    // folder), the profile folder the settings of the run: a copy's settings file must replace neither.
    static bool holdsSettingsOfThisProgram(const QDir& destination);
    bool exportManager(const QDir& destination);
    bool exportDatabase(const QDir& destination);
    // The tables of a snapshot from SQL Server and, for every snapshot, the switches of the copy.
    bool fillSnapshot(const QString& target, bool fromSqlServer);
    // False when the settings file could not be written: without it the copy would not run as the
    // portable copy.
    bool exportSettings(const QDir& destination);
    // False when the program (or a converter that exists) could not be copied: the folder would be no
    // portable copy.
    bool exportProgramFiles(const QDir& destination);
    bool writeSwitches(QSqlDatabase& target);
    QString destinationText() const;

    Ui_ExportManagerFormClass ui;
};
