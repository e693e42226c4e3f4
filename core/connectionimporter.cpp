#include "connectionimporter.h"

#include "appsettings.h"
#include "connectionlogline.h"
#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "halvora.h"
#include "halvoraconnection.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "partner.h"
#include "partnerrecordlookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

#include <memory>

namespace {

const QString logFileName = QStringLiteral("connections.txt");

// The ID record of the partner called by the session: the one with this remote-control ID, brought
// back when it was deleted, or a new one without a name.
int calledPartnerRecord(PartnerRecordLookup& partners, const QString& address)
{
    const PartnerRecordLookup::Found found = partners.find(address);
    if (found.partnerID > 0 && !found.deleted)
        return found.recordID;
    std::unique_ptr<Partner> partner(found.partnerID > 0 ? DBObjectManager::current()->getPartnerByID(
                                                               found.partnerID, DBObjectManager::AllRows)
                                                         : nullptr);
    if (!partner) {
        partner = std::make_unique<Partner>();
        auto* record = new Halvora();
        record->Address = address;
        partner->setHalvora(record);
    } else {
        partner->IsDeleted = false;
    }
    partner->Store(false);
    const int recordID = partner->halvora() ? partner->halvora()->ID : 0;
    partners.remember(address, partner->ID, recordID);
    return recordID;
}

// Stores the session of one log line unless it is no session line, was imported before or is too
// short; true when a connection was stored.
bool importLine(const QString& line, int minSecs, int mergeDistanceMin, PartnerRecordLookup& partners)
{
    const std::optional<ConnectionLogLine> session = ConnectionLogLine::parse(line);
    if (!session)
        return false;
    Logging::LogDebug(QStringLiteral("ConnectionImporter: matching line found!"));

    DBObjectManager* db = DBObjectManager::current();
    const quint32 hash = session->hash();
    if (db->containsConnection(hash))
        return false;

    HalvoraConnection connection;
    if (!session->guid.isNull())
        connection.UniqueID = session->guid;
    connection.Start = session->start;
    connection.Finish = session->finish;
    // The user named by the log is kept even where the server cannot hold every letter of it.
    connection.WindowsUser = db->storableText(session->user);
    connection.Price = ConnectionImporter::calculatePrice(session->start, session->finish);
    connection.Hash = hash;

    if (session->durationSecs() < minSecs) {
        Logging::LogDebug(QStringLiteral("Connection: '") + line +
                          QStringLiteral("' will not be imported because connection time is under minimum"));
        return false;
    }

    // Without a merge distance the window is empty; asking would only cost a scan of every connection.
    const std::unique_ptr<HalvoraConnection> earlier(
        mergeDistanceMin > 0
            ? db->getHalvoraConnectionMerge(
                  session->address, session->start.addSecs(-60 * qint64(mergeDistanceMin)), session->start)
            : nullptr);
    if (earlier) {
        ConnectionImporter::mergeConnections(earlier.get(), &connection);
        earlier->Store(false);
    }

    connection.Halvora_ID = calledPartnerRecord(partners, session->address);
    connection.Store(false);
    // A row the database refused (its GUID already stored, say) is logged by the store and not counted.
    return !connection.IsEmpty();
}

} // namespace

ConnectionImporter::ConnectionImporter(QObject* parent) : QObject(parent)
{
    initialize();
}

void ConnectionImporter::initialize()
{
    const QFileInfoList entries = AppSettings::getHalvoraAppDirectory().entryInfoList();
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().toLower() != logFileName)
            continue;
        path = entry.absoluteFilePath();
        lastModified = entry.lastModified();
        QFile file(path);
        importConnections(file);
        return;
    }
    Logging::LogWarn(QStringLiteral("ConnectionImporter: 'Connections.txt' not found"));
}

bool ConnectionImporter::import()
{
    const QFileInfo log(path);
    if (path.isEmpty() || !log.exists()) {
        initialize();
        return false;
    }
    const QDateTime modified = log.lastModified();
    if (modified <= lastModified)
        return false;
    lastModified = modified;
    QFile file(path);
    return importConnections(file) > 0;
}

int ConnectionImporter::importConnections(QFile& file)
{
    HVWaitCursor waitCursor;
    DBTransaction transaction;
    const int minSecs = AppSettings::getMinSecForConnectionImport();
    const int mergeDistanceMin = AppSettings::getMergeDistanceMin();

    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Logging::LogError(QStringLiteral("Can't open file 'Connections.txt'"));
        return 0;
    }
    // Hashes are computed on the decoded text, so every pass must decode alike: UTF-8 (or what a
    // byte-order mark names), invalid bytes becoming replacement characters.
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    int count = 0;
    PartnerRecordLookup partners;
    QString line;
    while (stream.readLineInto(&line)) {
        if (importLine(line, minSecs, mergeDistanceMin, partners))
            ++count;
    }
    file.close();
    return count;
}

double ConnectionImporter::calculatePrice(const QDateTime& start, const QDateTime& finish)
{
    bool isNumber = false;
    const double rate = AppSettings::getStandardRate().toDouble(&isNumber);
    return start.secsTo(finish) / 60.0 / 60 * (isNumber ? rate : 0);
}

void ConnectionImporter::mergeConnections(HalvoraConnection* earlier, HalvoraConnection* later)
{
    const qint64 duration = later->Start.secsTo(later->Finish);
    earlier->Finish = earlier->Finish.addSecs(duration);
    earlier->Price = calculatePrice(earlier->Start, earlier->Finish);
    later->IsDeleted = true;
}
