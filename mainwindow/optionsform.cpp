#include "optionsform.h"

#include "appsettings.h"
#include "constants.h"
#include "currency.h"
#include "dbtransaction.h"
#include "halvoraconnection.h"
#include "halvoramode.h"
#include "halvoraquality.h"
#include "hvwaitcursor.h"
#include "nativeapi.h"
#include "ratevalidator.h"
#include "setadminpwdform.h"
#include "warningbox.h"

#include <QDir>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include <limits>
#include <optional>

namespace {

enum Tab { TabGeneral = 0, TabDatabase = 1 };
enum DatabaseSystem { SystemSqlServer = 0, SystemSQLite = 1 };

// What the database page shows as "the current database", whose data a new SQL Server database may
// take over.
QString currentDatabaseLabelFromSettings()
{
    if (!AppSettings::getUseSqlServer())
        return AppSettings::getSQLiteDatabase();
    const QString host = AppSettings::getSqlHost();
    return host.isEmpty() ? QString() : host + QLatin1Char('\\') + AppSettings::getSqlDatabase();
}

// A server's, database's or login's name as typed, without blanks around it; a password as typed, blanks
// and all: the login is made with it and the settings file keeps it so, so that the program connects
// with the password the login has.
QString typedName(const QLineEdit* field)
{
    return field->text().trimmed();
}

QString typedPassword(const QLineEdit* field)
{
    return field->text();
}

QLineEdit* freeFieldEdit(Ui::OptionsFormClass& ui, int type)
{
    QLineEdit* const edits[] = {ui.lineEditFF1, ui.lineEditFF2, ui.lineEditFF3, ui.lineEditFF4,
                                ui.lineEditFF5, ui.lineEditFF6, ui.lineEditFF7, ui.lineEditFF8};
    return edits[type - 1];
}

} // namespace

// Without an open database (its server not there, its file unusable) nothing the dialog shows besides the
// Database page could be read, and nothing of it stored: the dialog is then the database-only one, in which
// the settings that failed can be mended.
OptionsForm::OptionsForm(QWidget* parent, bool sqlconfigonly)
    : StateKeepingDialog(parent, EveryClose),
      sqlconfigonly(sqlconfigonly || !DBObjectManager::isInitialized())
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    // The database-only form, without an open database, has no window-state rows to read or write.
    setKeepsState(!this->sqlconfigonly);
    dbData.currentDatabaseLabel = currentDatabaseLabelFromSettings();
    dbData.insertCurrentData = !dbData.currentDatabaseLabel.isEmpty();
    initialize();
}

void OptionsForm::initialize()
{
    setWindowTitle(tr("Options"));

    // Rates are written with a point whatever the system language: every reader of the rate reads it so.
    auto* rateValidator = new QDoubleValidator(0, 999.99, 2, this);
    rateValidator->setLocale(QLocale::c());
    ui.lineEditStandardRate->setValidator(rateValidator);
    // A time below zero would let the import keep sessions of any length, and store a finish before its
    // start.
    ui.lineEditMinConTime->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), this));
    ui.lineEditInterruptionTime->setValidator(new QIntValidator(this));
    // The currencies come from the database: the field shows each whole (a line edit takes 32,767
    // characters unless told otherwise), so that leaving it adds no shortened one.
    if (QLineEdit* currencyEdit = ui.comboBoxCurrency->lineEdit())
        currencyEdit->setMaxLength(std::numeric_limits<int>::max());

    ui.groupBoxRecordings->hide();
    ui.hboxLayoutButtons->removeWidget(ui.pushButtonOK);
    ui.hboxLayoutButtons->addWidget(ui.pushButtonOK);

    initializeDatabasePage();

    if (sqlconfigonly) {
        for (int tab = 0; tab < ui.tabWidget->count(); ++tab)
            ui.tabWidget->setTabEnabled(tab, tab == TabDatabase);
        ui.groupBoxProperties->setEnabled(false);
        ui.tabWidget->setCurrentIndex(TabDatabase);
    }

    fillControls();
    wireupSignals();
    updateUI();
}

void OptionsForm::initializeDatabasePage()
{
    ui.comboBoxDatabaseSystem->setEnabled(false);
    ui.comboBoxDatabaseSystem->setCurrentIndex(SystemSQLite);
    setControlsForEngineInUse();
    ui.checkInsertOldDB->setChecked(dbData.insertCurrentData);
}

void OptionsForm::fillControls()
{
    if (AppSettings::isManagerPortable()) {
        ui.groupBoxRecordings->setTitle(ui.groupBoxRecordings->title() +
                                        tr(" - this feature is not available with Halvora Manager portable"));
        ui.checkHalvoraRecordPath->setChecked(false);
        ui.checkHalvoraRecordPath->setEnabled(false);
        ui.lineEditSessionFolder->setEnabled(false);
        ui.lineEditSessionFolder->setReadOnly(true);
        ui.labelSessionRecordFolder->setEnabled(false);
    } else {
        ui.checkHalvoraRecordPath->setChecked(AppSettings::getUseHalvoraSessionFolder());
        setSessionPath(false);
    }

    fillDatabasePage();

    // Before the database is opened nothing may reach it.
    if (sqlconfigonly)
        return;

    fillLookupsAndCurrencies();
    for (int type = Partner::Contact; type <= Partner::FreeField8; ++type)
        freeFieldEdit(ui, type)->setText(
            AppSettings::getFFDescByType(static_cast<Partner::CustomFieldType>(type)));
    ui.lineEditMinConTime->setText(QString::number(AppSettings::getMinSecForConnectionImport()));
    ui.lineEditInterruptionTime->setText(QString::number(AppSettings::getMergeDistanceMin()));
    ui.lineEditStandardRate->setText(AppSettings::getStandardRate());
    ui.checkBoxActivateLogging->setChecked(AppSettings::getLoggingActivated());
    ui.lineEditLoggingFolder->setText(QDir::toNativeSeparators(AppSettings::getLoggingPath()));
    ui.comboBoxType->setCurrentIndex(ui.comboBoxType->findData(AppSettings::getStandardMode()));
    ui.checkBoxProtectManager->setChecked(AppSettings::getUseLogin());
    ui.comboBoxQuality->setCurrentIndex(ui.comboBoxQuality->findData(AppSettings::getStandardQuality()));
}

void OptionsForm::fillLookupsAndCurrencies()
{
    DBObjectManager* manager = DBObjectManager::current();
    QList<HalvoraMode*> modes = manager->getHalvoraMode();
    const QList<HalvoraQuality*> qualities = manager->getHalvoraQuality();
    const QList<Currency*> currencies = manager->getAllCurrency();

    for (HalvoraMode* mode : std::as_const(modes)) {
        if (mode->name() != QLatin1String("VPN"))
            ui.comboBoxType->addItem(mode->name(), mode->ID);
    }
    for (HalvoraQuality* quality : qualities)
        ui.comboBoxQuality->addItem(quality->name(), quality->ID);
    for (Currency* currency : currencies)
        ui.comboBoxCurrency->addItem(currency->Value, currency->ID);
    ui.comboBoxCurrency->setCurrentIndex(ui.comboBoxCurrency->findText(
        AppSettings::getStandardCurrency(), Qt::MatchExactly | Qt::MatchCaseSensitive));

    qDeleteAll(modes);
    qDeleteAll(qualities);
    qDeleteAll(currencies);
}

void OptionsForm::fillDatabasePage()
{
    ui.lineEditSQLite->setText(QDir::toNativeSeparators(AppSettings::getSQLiteDatabase()));
    setControlsForEngineInUse();
    if (AppSettings::getUseSqlServer())
        ui.radioButtonUseexsitingdb->setChecked(true);
    else
        ui.radioButtonCreateNewHVMdb->setChecked(true);
    setSQLOptions();
}

void OptionsForm::wireupSignals()
{
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &OptionsForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &OptionsForm::pushButtonCancel_clicked);

    connect(ui.comboBoxDatabaseSystem, &QComboBox::currentIndexChanged, this, &OptionsForm::setDatabaseUse);
    connect(ui.radioButtonUseexsitingdb, &QRadioButton::clicked, this, &OptionsForm::setSQLOptions);
    connect(ui.radioButtonCreateNewHVMdb, &QRadioButton::clicked, this, &OptionsForm::setSQLOptions);
    connect(ui.buttonTestConnection, &QPushButton::clicked, this, &OptionsForm::testConnection);
    connect(ui.pushButtonBrowseDatabase, &QPushButton::clicked, this, &OptionsForm::browseDatabase);
    connect(ui.labelImportantInformation, &QLabel::linkActivated, this, &OptionsForm::showMSQLHelp);

    connect(ui.pushButtonBrowseLoggingFolder, &QPushButton::clicked, this, &OptionsForm::browseLoggingFolder);
    connect(ui.pushButtonOpenLoggingFolder, &QPushButton::clicked, this, &OptionsForm::openLoggingFolder);
    connect(ui.toolButtonDeleteCurrency, &QToolButton::clicked, this,
            &OptionsForm::toolButtonDeleteCurrency_clicked);
    connect(ui.comboBoxCurrency, &QComboBox::currentIndexChanged, this,
            &OptionsForm::comboBoxCurrencySelectionChanged);
    connect(ui.checkBoxProtectManager, &QCheckBox::stateChanged, this, &OptionsForm::updateUI);
    connect(ui.checkBoxProtectManager, &QCheckBox::stateChanged, this,
            &OptionsForm::protectManagerStateChanged);
    connect(ui.pushButtonSetPwd, &QPushButton::clicked, this, &OptionsForm::pushButtonSetPwd_clicked);
    connect(ui.checkHalvoraRecordPath, &QCheckBox::clicked, this, qOverload<>(&OptionsForm::setSessionPath));
    if (QLineEdit* currencyEdit = ui.comboBoxCurrency->lineEdit()) {
        connect(currencyEdit, &QLineEdit::editingFinished, this, &OptionsForm::comboBoxCurrencyTextChanged);
        ui.comboBoxCurrency->installEventFilter(this);
    }
}

bool OptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the currency field adds the typed currency; it must not press OK as well, which the
    // dialog would otherwise do with the key the field passes on.
    if (watched == ui.comboBoxCurrency && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsForm::updateUI()
{
    ui.toolButtonDeleteCurrency->setEnabled(ui.comboBoxCurrency->currentIndex() >= 0);
    ui.pushButtonSetPwd->setEnabled(ui.checkBoxProtectManager->isChecked());
}

void OptionsForm::setSessionPath()
{
    setSessionPath(true);
}

void OptionsForm::setSessionPath(bool showMessage)
{
    ui.lineEditSessionFolder->setEnabled(true);
    ui.lineEditSessionFolder->setReadOnly(false);
    if (!ui.checkHalvoraRecordPath->isChecked()) {
        ui.lineEditSessionFolder->setText(AppSettings::getSessionFolder());
        return;
    }
    const QString halvoraFolder = AppSettings::getHalvoraSessionFolder();
    if (ui.tabWidget->currentIndex() == TabGeneral && halvoraFolder.isEmpty()) {
        if (showMessage)
            QMessageBox::information(
                this, tr("Session recording path information"),
                tr("Halvora session recording folder not found. Please type in that path manually."),
                QMessageBox::Ok);
        ui.lineEditSessionFolder->clear();
        ui.checkHalvoraRecordPath->setChecked(false);
        return;
    }
    ui.lineEditSessionFolder->setText(halvoraFolder);
}

void OptionsForm::comboBoxCurrencyTextChanged()
{
    // A typed currency is stored with OK, so that Cancel leaves the currencies as they were.
    const QString value = ui.comboBoxCurrency->lineEdit()->text().trimmed();
    if (!value.isEmpty() && !typedCurrencies.contains(value))
        typedCurrencies.append(value);
}

void OptionsForm::comboBoxCurrencySelectionChanged()
{
    updateUI();
}

void OptionsForm::toolButtonDeleteCurrency_clicked()
{
    const int index = ui.comboBoxCurrency->currentIndex();
    if (index < 0)
        return;
    // Removed with OK too. A currency typed in during this run of the dialog has no ID in its item.
    const QVariant id = ui.comboBoxCurrency->itemData(index);
    if (id.isValid())
        removedCurrencies.append(id.toInt());
    else
        typedCurrencies.removeAll(ui.comboBoxCurrency->itemText(index).trimmed());
    ui.comboBoxCurrency->removeItem(index);
}

void OptionsForm::storeCurrencies()
{
    DBObjectManager* manager = DBObjectManager::current();
    for (int id : std::as_const(removedCurrencies)) {
        if (Currency* currency = manager->getCurrencyByID(id)) {
            currency->Delete();
            delete currency;
        }
    }
    // The one shown becomes the standard currency, so it is one of the currencies as well.
    QStringList added = typedCurrencies;
    const QString shown = ui.comboBoxCurrency->currentText().trimmed();
    if (!shown.isEmpty() && !added.contains(shown))
        added.append(shown);
    for (const QString& value : std::as_const(added)) {
        if (manager->containsCurrency(value))
            continue;
        Currency currency;
        currency.Value = value;
        currency.Store(false);
    }
}

void OptionsForm::protectManagerStateChanged()
{
    if (!ui.checkBoxProtectManager->isChecked())
        return;
    SetAdminPwdForm passwordForm(this);
    if (passwordForm.exec() != QDialog::Accepted) {
        ui.checkBoxProtectManager->setChecked(false);
        // Unchecked inside the click that checked it, the box reports no second state change.
        updateUI();
    }
}

void OptionsForm::pushButtonSetPwd_clicked()
{
    SetAdminPwdForm passwordForm(this);
    passwordForm.exec();
}

void OptionsForm::browseLoggingFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open logging folder"),
                                                             QDir::currentPath(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui.lineEditLoggingFolder->setText(QDir::toNativeSeparators(folder));
}

void OptionsForm::openLoggingFolder()
{
    NativeAPI::openInFileBrowser(ui.lineEditLoggingFolder->text().trimmed());
}

bool OptionsForm::checkForm()
{
    // Stored values reach the fields unchecked (a settings file edited by hand): both are checked whole.
    bool minimumTimeIsNumber = false;
    const int minimumTime = ui.lineEditMinConTime->text().trimmed().toInt(&minimumTimeIsNumber);

    // A rate that the Connections page's rate field would refuse (negative, beyond 999.99, with an
    // exponent) would re-price every stored connection with it, and the page could not show it.
    const QString rate = ui.lineEditStandardRate->text().trimmed();
    bool rateIsNumber = false;
    rate.toDouble(&rateIsNumber);
    return minimumTimeIsNumber && minimumTime >= 0 && rateIsNumber && RateValidator::accepts(rate);
}

void OptionsForm::pushButtonOK_clicked()
{
    if (!sqlconfigonly) {
        if (AppSettings::getIsReadOnlyMode()) {
            QMessageBox::warning(
                this, AppSettings::getApplicationTitle(false),
                tr("Changes could not be saved because Halvora Manager is in read-only mode"),
                QMessageBox::Ok);
            return;
        }
        // Checked before a new SQL Server database is made: its success stores every option.
        if (!checkForm()) {
            QMessageBox::information(this, AppSettings::getApplicationTitle(false),
                                     tr("Please check your input."), QMessageBox::Ok);
            return;
        }
    }
    if (ui.comboBoxDatabaseSystem->currentIndex() == SystemSqlServer &&
        ui.radioButtonCreateNewHVMdb->isChecked()) {
        createMicrosoftDatabase();
        return;
    }
    if (!store()) {
        showNotSaved();
        return;
    }
    accept();
}

void OptionsForm::showNotSaved()
{
    // Nothing of this OK was stored; OK tries it all again.
    QMessageBox::warning(this, AppSettings::getApplicationTitle(false),
                         tr("The options could not be saved in the database. Please try again."),
                         QMessageBox::Ok);
}

void OptionsForm::pushButtonCancel_clicked()
{
    reject();
}

bool OptionsForm::store(DBTransaction* databaseOptionsWrittenIn)
{
    if (!sqlconfigonly) {
        if (databaseOptionsWrittenIn ? !databaseOptionsWrittenIn->commit() : !storeDatabaseOptionsWhole())
            return false;
    }
    storeSettingsFile();
    return true;
}

bool OptionsForm::storeDatabaseOptionsWhole()
{
    DBTransaction transaction;
    storeDatabaseOptions();
    return transaction.commit();
}

void OptionsForm::storeDatabaseOptions()
{
    // The rate itself goes into the settings file only once the prices at it stood.
    const QString rate = ui.lineEditStandardRate->text().trimmed();
    if (rate != AppSettings::getStandardRate())
        HalvoraConnection::recalculatePrice(rate.toDouble());
    AppSettings::setUseLogin(ui.checkBoxProtectManager->isChecked());
    storeCurrencies();
    for (int type = Partner::Contact; type <= Partner::FreeField8; ++type)
        AppSettings::setFFDescByType(static_cast<Partner::CustomFieldType>(type),
                                     freeFieldEdit(ui, type)->text());
}

void OptionsForm::storeSettingsFile()
{
    if (!AppSettings::isManagerPortable()) {
        AppSettings::setUseHalvoraSessionFolder(ui.checkHalvoraRecordPath->isChecked());
        if (!ui.checkHalvoraRecordPath->isChecked())
            AppSettings::setSessionFolder(ui.lineEditSessionFolder->text());
    }
    storeDatabaseSettings();
    if (sqlconfigonly)
        return;
    AppSettings::setStandardRate(ui.lineEditStandardRate->text().trimmed());
    // With no currency shown (every one removed, or none is the standard one) the standard one stays.
    const QString currency = ui.comboBoxCurrency->currentText().trimmed();
    if (!currency.isEmpty())
        AppSettings::setStandardCurrency(currency);
    AppSettings::setStandardMode(ui.comboBoxType->currentData().toInt());
    AppSettings::setStandardQuality(ui.comboBoxQuality->currentData().toInt());
    AppSettings::setLoggingActivated(ui.checkBoxActivateLogging->isChecked());
    AppSettings::setLoggingPath(ui.lineEditLoggingFolder->text().trimmed());
    AppSettings::setMinSecForConnectionImport(ui.lineEditMinConTime->text().trimmed().toInt());
    AppSettings::setMergeDistanceMin(ui.lineEditInterruptionTime->text().trimmed().toInt());
}

// ---- The Database page

void OptionsForm::storeDatabaseSettings()
{
    if (ui.comboBoxDatabaseSystem->currentIndex() == SystemSQLite) {
        AppSettings::setSQLiteDatabase(ui.lineEditSQLite->text());
        AppSettings::setUseSqlServer(false);
        return;
    }
    AppSettings::setUseSqlServer(true);
    AppSettings::setSqlHost(typedName(ui.lineEditHost));
    AppSettings::setSqlDatabase(typedName(ui.lineEditDatabase));
    AppSettings::setSqlUser(typedName(ui.lineEditUserName));
    AppSettings::setSqlPwd(typedPassword(ui.lineEditPassword));
}

void OptionsForm::setControlsUsingSQLServer()
{
    ui.comboBoxDatabaseSystem->setCurrentIndex(SystemSqlServer);
    ui.frameSQLiteOptions->hide();
    ui.frame->show();
}

void OptionsForm::setControlsUsingSQLite()
{
    ui.comboBoxDatabaseSystem->setCurrentIndex(SystemSQLite);
    ui.frameSQLiteOptions->show();
    ui.frame->hide();
}

void OptionsForm::setControlsForEngineInUse()
{
    if (AppSettings::getUseSqlServer())
        setControlsUsingSQLServer();
    else
        setControlsUsingSQLite();
}

void OptionsForm::setDatabaseUse(int index)
{
    if (index == SystemSqlServer) {
        AppSettings::OpenMSSQLHelp(this);
        setControlsUsingSQLServer();
    } else if (index == SystemSQLite) {
        setControlsUsingSQLite();
    }
}

void OptionsForm::setSQLOptions()
{
    const bool useExisting = ui.radioButtonUseexsitingdb->isChecked();
    if (!useExisting && !ui.radioButtonCreateNewHVMdb->isChecked())
        return;

    if (useExisting) {
        ui.lineEditHost->setText(AppSettings::getSqlHost());
        ui.lineEditDatabase->setText(QDir::toNativeSeparators(AppSettings::getSqlDatabase()));
        ui.lineEditUserName->setText(AppSettings::getSqlUser());
        ui.labelPutDownDemand->setText(tr("Please enter the information of your exsiting database below."));
    } else {
        ui.lineEditHost->clear();
        ui.lineEditDatabase->clear();
        ui.lineEditUserName->clear();
        ui.labelPutDownDemand->setText(tr("Please enter the information for the new database below."));
    }
    // The administrator login is only asked for a new database.
    const QList<QWidget*> adminControls{ui.labelPutDownDemand2, ui.labelUser, ui.lineUser,
                                        ui.labelPasswordUser, ui.linePasswordUser};
    for (QWidget* adminControl : adminControls)
        adminControl->setEnabled(!useExisting);
    ui.lineUser->setText(QStringLiteral("sa"));
    ui.linePasswordUser->clear();
    setCheckBoxInsertOldDB(!useExisting);
    // The stored password is hidden; the password of a login still to be made is shown while it is typed.
    ui.lineEditPassword->setEchoMode(useExisting ? QLineEdit::Password : QLineEdit::Normal);
    ui.lineEditPassword->setText(useExisting ? AppSettings::getSqlPwd() : QString());
    ui.buttonTestConnection->setEnabled(true);
}

void OptionsForm::setCheckBoxInsertOldDB(bool enable)
{
    if (DBObjectManager::isInitialized()) {
        ui.labelDBtoInsertName->setText(QDir::toNativeSeparators(dbData.currentDatabaseLabel));
        ui.labelDBtoInsertName->setEnabled(enable);
        ui.checkInsertOldDB->setEnabled(enable);
    } else {
        ui.checkInsertOldDB->setChecked(false);
        ui.labelDBtoInsertName->setText(dbData.currentDatabaseLabel + tr(" - is not a valid database"));
        ui.labelDBtoInsertName->setEnabled(false);
        ui.checkInsertOldDB->setEnabled(false);
    }
    if (dbData.currentDatabaseLabel.isEmpty())
        ui.checkInsertOldDB->setEnabled(false);
}

bool OptionsForm::checkInput(sDBData data)
{
    if (!data.database.isEmpty() && !data.server.isEmpty() && !data.user.isEmpty() &&
        !data.password.isEmpty())
        return true;
    QMessageBox::information(
        this, tr("Wrong input"),
        tr("Please enter all the data necessary to connect to the server and to create the "
           "database.\nDon't leave any fields empty!"),
        QMessageBox::Ok);
    return false;
}

void OptionsForm::testConnection()
{
    sDBData data;
    data.server = typedName(ui.lineEditHost);
    if (ui.radioButtonCreateNewHVMdb->isChecked()) {
        // A new database's login does not exist yet: the administrator's login is tried on "master".
        data.database = QStringLiteral("master");
        data.user = typedName(ui.lineUser);
        data.password = typedPassword(ui.linePasswordUser);
    } else {
        data.database = typedName(ui.lineEditDatabase);
        data.user = typedName(ui.lineEditUserName);
        data.password = typedPassword(ui.lineEditPassword);
    }
    if (!checkInput(data))
        return;

    HVWaitCursor waitCursor;
    const sReturnWithReport result =
        DBObjectManager::TestConnection(data.server, data.database, data.user, data.password);
    waitCursor.restore();
    if (result.ok)
        QMessageBox::information(this, tr("Connection"), tr("Connection test was successful !"),
                                 QMessageBox::Ok);
    else
        showDatabaseFailure(tr("Connection test"), tr("Connection test failed !"), result.report);
}

void OptionsForm::createMicrosoftDatabase()
{
    // Made with what OK stores, so that the program connects to the database it made.
    dbData.server = typedName(ui.lineEditHost);
    dbData.database = typedName(ui.lineEditDatabase);
    dbData.user = typedName(ui.lineEditUserName);
    dbData.password = typedPassword(ui.lineEditPassword);
    dbData.adminUser = typedName(ui.lineUser);
    dbData.adminPassword = typedPassword(ui.linePasswordUser);
    dbData.currentDatabaseLabel = ui.labelDBtoInsertName->text();
    // A box that is disabled (no current database) copies nothing, whatever it shows.
    dbData.insertCurrentData = ui.checkInsertOldDB->isChecked() && ui.checkInsertOldDB->isEnabled();
    if (!checkInput(dbData))
        return;

    // A copy takes the current database as this OK leaves it: what the options write into the database
    // (the captions, the protection switch, the prices at a new rate) is written first, in a transaction
    // that stays open through the creation, which reads on the same connection. It is committed when the
    // creation succeeded, and rolled back when it failed, so that nothing is stored.
    std::optional<DBTransaction> carried;
    if (dbData.insertCurrentData && !sqlconfigonly) {
        carried.emplace();
        storeDatabaseOptions();
    }
    const sReturnWithReport result = DBObjectManager::CreateDatabaseMicrosoft(dbData, this);
    if (!result.ok) {
        if (carried)
            carried->rollback();
        showDatabaseFailure(tr("Database error"), tr("Creating database failed !"), result.report);
        return;
    }
    if (!store(carried ? &*carried : nullptr)) {
        showNotSaved();
        return;
    }
    accept();
}

void OptionsForm::showDatabaseFailure(const QString& windowTitle, const QString& title, const QString& report)
{
    WarningBox::sDialogProperties properties;
    properties.windowTitle = windowTitle;
    properties.title = title;
    properties.userInformation = tr("Please note that some key settings are required in Microsoft SQL Server "
                                    "if you wish to use Microsoft "
                                    "SQL Server as the database system for the Halvora Manager.");
    properties.linkText = tr("Show more information");
    properties.linkTarget = gFileNameMSQLHelp;
    properties.headline = tr("Error message:");
    properties.message = report;
    WarningBox box(properties, this);
    box.setWindowTitle(windowTitle);
    box.exec();
}

void OptionsForm::browseDatabase()
{
    // A file that does not exist yet may be named: the program creates it at the next start.
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Open database file"), QDir::currentPath(),
                                     tr("Database file (*.db)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty())
        ui.lineEditSQLite->setText(QDir::toNativeSeparators(file));
}

void OptionsForm::showMSQLHelp()
{
    AppSettings::OpenMSSQLHelp(this);
}
