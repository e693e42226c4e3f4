#pragma once

// What every database test needs: a fresh profile in a temporary working folder, the database manager
// opened on it (a new SQLite file made from the creation script, or a SQL Server), its disposal between
// cases, the log file's text, the partners and groups a test stores, and an answerer for the modal boxes
// the code under test shows.
//
// Typical use, one fixture per test function:
//
//     DbTestFixture fixture;                       // fresh HOME and working folder
//     QVERIFY(fixture.openSQLite()->isInitialized());
//     ModalBoxAnswerer boxes(QMessageBox::Ok);     // before the call that may show a box
//     ...
//     QVERIFY(fixture.logText().contains("..."));
//
// The destructor disposes of the manager, so a failing QVERIFY that returns early leaves nothing open.

#include "appsettings.h"
#include "changelog.h"
#include "constants.h"
#include "dbobjectmanager.h"
#include "halvora.h"
#include "logging.h"
#include "partner.h"
#include "partnergroup.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>

class DbTestFixture {
public:
    DbTestFixture() { resetProcessStatics(); }
    ~DbTestFixture() { closeDatabase(); }
    DbTestFixture(const DbTestFixture&) = delete;
    DbTestFixture& operator=(const DbTestFixture&) = delete;

    // Writes "hvmanager.ini" with profileDir=LOCAL and the given keys into the working folder, which is
    // then the profile folder, and starts a new "run": settings read again, logging configured again.
    void writeSettings(const QVariantMap& keys = {})
    {
        {
            QSettings ini(gProfileFileName, QSettings::IniFormat);
            ini.clear();
            ini.setValue(gSettingProfile, gSettingProfile_Local);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                ini.setValue(it.key(), it.value());
        }
        AppSettings::Init();
        resetProcessStatics();
    }

    // Opens the manager on the SQLite file of the settings (by default "hvmanager.db" in the working
    // folder, made from the creation script with its seed rows when it does not exist yet).
    DBObjectManager* openSQLite(const QVariantMap& keys = {})
    {
        writeSettings(keys);
        return DBObjectManager::current();
    }

    // Points the settings at a SQL Server (the password goes in encrypted, as the options dialog
    // stores it) without opening anything yet.
    void useSqlServer(const QString& host, const QString& database, const QString& user,
                      const QString& password, QVariantMap keys = {})
    {
        keys.insert(QStringLiteral("useSqlServer"), true);
        keys.insert(QStringLiteral("sqlHost"), host);
        keys.insert(QStringLiteral("sqlDatabase"), database);
        keys.insert(QStringLiteral("sqlUser"), user);
        writeSettings(keys);
        AppSettings::setSqlPwd(password);
    }

    DBObjectManager* openSqlServer(const QString& host, const QString& database, const QString& user,
                                   const QString& password, const QVariantMap& keys = {})
    {
        useSqlServer(host, database, user, password, keys);
        return DBObjectManager::current();
    }

    // Ends the run's database: the manager commits and closes its connection and is gone.
    void closeDatabase()
    {
        DBObjectManager::dispose();
        resetProcessStatics();
    }

    // The process-wide state that a new run of the program would start without.
    static void resetProcessStatics()
    {
        Logging::resetForTesting();
        ChangeLog::resetForTesting();
    }

    // An application bundle where the locator looks; it only has to exist for the program to count
    // the application as installed.
    void installHalvora()
    {
        QDir(homePath()).mkpath(QStringLiteral("Halvora.app/Contents/MacOS"));
        AppSettings::resetHalvoraSearchForTesting(emptyApplicationsFolder());
    }

    void removeHalvora()
    {
        QDir(homePath() + QStringLiteral("/Halvora.app")).removeRecursively();
        AppSettings::resetHalvoraSearchForTesting(emptyApplicationsFolder());
    }

    QString emptyApplicationsFolder() const
    {
        const QString folder = homePath() + QStringLiteral("/NoApplications");
        QDir().mkpath(folder);
        return folder;
    }

    QString workPath() const { return environment.workPath(); }
    QString homePath() const { return environment.homePath(); }
    QString databasePath() const { return AppSettings::getSQLiteDatabase(); }

    // The whole log file of the run (Latin-1, as it is written); empty when there is none.
    static QString logText()
    {
        QFile log(QDir(AppSettings::getLoggingPath()).filePath(gLogfileName));
        if (!log.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(log.readAll());
    }

    // The log's lines without their time stamp, e.g. "[INFO] - Database successfully created.".
    // A message that holds line feeds spans several entries.
    static QStringList logLines()
    {
        QStringList lines;
        const QStringList raw = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : raw) {
            const int stampEnd = line.startsWith(QLatin1Char('[')) ? line.indexOf(QLatin1Char(']')) : -1;
            lines << (stampEnd > 0 ? line.mid(stampEnd + 1) : line);
        }
        return lines;
    }

    // Removes the log, so that a test looks only at the lines of what it does next.
    static void clearLog() { QFile::remove(QDir(AppSettings::getLoggingPath()).filePath(gLogfileName)); }

private:
    TestEnvironment environment;
};

// ID and UniqueID of every row of a table, in ID order: what a copy of the table must keep.
inline QStringList tableKeys(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT ID, UniqueID FROM %1 ORDER BY ID").arg(table));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    return rows;
}

// Records a test stores through the program's own classes while the manager is open.
namespace TestData {

// A partner with its remote-control ID record (address and password may be empty), not stored yet.
inline std::unique_ptr<Partner> newPartner(const QString& name, int groupID = -1,
                                           const QString& address = QString(),
                                           const QString& password = QString())
{
    auto partner = std::make_unique<Partner>();
    partner->Name = name;
    partner->PartnerGroup_ID = groupID;
    auto* record = new Halvora;
    record->Address = address;
    record->Password = password;
    partner->setHalvora(record);
    return partner;
}

// The same, stored with the marks asked for.
inline std::unique_ptr<Partner> storePartner(const QString& name, int groupID = -1,
                                             const QString& address = QString(),
                                             const QString& password = QString(), bool favorite = false,
                                             bool deleted = false)
{
    std::unique_ptr<Partner> partner = newPartner(name, groupID, address, password);
    partner->IsFavorite = favorite;
    partner->IsDeleted = deleted;
    partner->Store(false);
    return partner;
}

// A stored group; its ID.
inline int storeGroup(const QString& name, int parentID = -1)
{
    PartnerGroup group;
    group.Name = name;
    group.ParentGroup_ID = parentID;
    group.Store(false);
    return group.ID;
}

} // namespace TestData

// Answers every modal window that appears while it lives: a message box by clicking the given button,
// any other dialog by the given function (which must close it). It remembers the title and text of each
// box, so the test can assert which box it was. Polls every 20 ms; create it before the call that
// shows the box. A box without the requested button is closed with reject(), so nothing ever hangs.
class ModalBoxAnswerer {
public:
    struct SeenBox {
        QString title;
        QString text;
        QString className;
    };

    explicit ModalBoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok,
                              std::function<void(QDialog*)> otherDialog = nullptr)
        : button(button), otherDialog(std::move(otherDialog))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start(20);
    }

    const QList<SeenBox>& boxes() const { return seen; }
    int count() const { return seen.size(); }
    QString lastTitle() const { return seen.isEmpty() ? QString() : seen.last().title; }
    QString lastText() const { return seen.isEmpty() ? QString() : seen.last().text; }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        handled = modal;
        QDialog* dialog = qobject_cast<QDialog*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen.append({modal->windowTitle(), box ? box->text() : QString(),
                     QString::fromLatin1(modal->metaObject()->className())});
        if (box && box->button(button)) {
            box->button(button)->click();
        } else if (!box && dialog && otherDialog) {
            otherDialog(dialog);
        } else if (dialog) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QMessageBox::StandardButton button;
    std::function<void(QDialog*)> otherDialog;
    QTimer timer;
    QPointer<QWidget> handled;
    QList<SeenBox> seen;
};
