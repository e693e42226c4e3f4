#pragma once

#include "statekeepingdialog.h"
#include "ui_exportmanagerform.h"

#include <QDir>

class QSqlDatabase;

// Writes a portable copy of the program into a folder: a snapshot of the current database as the
// SQLite file "hvmanager.db" (an earlier one kept as "hvmanager.db.bak"), the program itself, and a
// settings file that makes the copy run from its own folder and carries what it needs of the source's
// settings. The copy asks for the admin password chosen here and is read-only unless the user clears
// "Export read-only". A folder that holds a profile no export made is exported into only when the user
// agrees, with that profile's files kept beside the copy's.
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
    static bool holdsDatabaseInUse(const QDir& destination);
    // The files of a profile that no export made ("hvmanager.ini", "hvmanager.db", those that are there):
    // a colleague's settings and database, which an export must not replace unasked. Empty when the folder
    // holds neither, or the settings file of an export.
    static QStringList filesOfAnotherProfile(const QDir& destination);
    // Asks whether the export may put the portable copy's files in place of the profile's, which are kept
    // beside them; refuses (false) when a backup's name is taken.
    bool mayReplaceAnotherProfile(const QDir& destination, const QStringList& files);
    // Exports into the folder; the files of another profile that it holds are kept beside the copy's, and
    // put back when the export fails.
    bool exportManager(const QDir& destination, const QStringList& otherProfile);
    static void restoreOtherProfile(const QDir& destination, const QStringList& files);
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
