#pragma once

#include "dbobjectmanager.h"
#include "statekeepingdialog.h"
#include "ui_optionsform.h"

class DBTransaction;

// The options: standard rate, currency, connection type and quality for new partners, the import
// thresholds, the database in use (with the SQL Server connection test and creation), the free-field
// captions, the admin-password protection and logging. Run with exec(); Accepted means stored.
// In the database-only mode (a first start that asks for SQL Server, before the database is open, and any
// run whose database could not be opened) only the Database page is enabled and only the settings file is
// read and written. The full dialog's window
// state is written whenever it closes, by its buttons too.
class OptionsForm : public StateKeepingDialog {
    Q_OBJECT

public:
    OptionsForm(QWidget* parent, bool sqlconfigonly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void pushButtonOK_clicked();
    void pushButtonCancel_clicked();
    void updateUI();
    void comboBoxCurrencyTextChanged();
    void comboBoxCurrencySelectionChanged();
    void toolButtonDeleteCurrency_clicked();
    void protectManagerStateChanged();
    void pushButtonSetPwd_clicked();
    void setSessionPath();
    void browseLoggingFolder();
    void openLoggingFolder();
    // The Database page.
    void setDatabaseUse(int index);
    void setSQLOptions();
    void testConnection();
    void browseDatabase();
    void showMSQLHelp();

private:
    void initialize();
    void initializeDatabasePage();
    void fillControls();
    void fillDatabasePage();
    void fillLookupsAndCurrencies();
    void wireupSignals();
    bool checkForm();
    // The database's part of the options in one transaction, then, once it stood, the settings file's
    // part: false, with nothing stored, when the database did not take its part. Given the transaction in
    // which the database's part was written already, it commits that one instead.
    bool store(DBTransaction* databaseOptionsWrittenIn = nullptr);
    bool storeDatabaseOptionsWhole();
    // What the options write into the database: the protection switch, the currencies typed and removed,
    // the captions of the free fields, and the prices of every connection when the rate changed (at the
    // new rate).
    void storeDatabaseOptions();
    void storeCurrencies();
    void storeSettingsFile();
    void storeDatabaseSettings();
    void showNotSaved();
    void setSessionPath(bool showMessage);
    // The Database page.
    void setControlsUsingSQLServer();
    void setControlsUsingSQLite();
    void setControlsForEngineInUse();
    void setCheckBoxInsertOldDB(bool enable);
    bool checkInput(sDBData data);
    void createMicrosoftDatabase();
    void showDatabaseFailure(const QString& windowTitle, const QString& title, const QString& report);

    Ui::OptionsFormClass ui;
    sDBData dbData;
    bool sqlconfigonly;
    // The currencies typed in and the IDs of those removed, stored by OK.
    QStringList typedCurrencies;
    QList<int> removedCurrencies;
};
