// A second program on the test's database: opens the profile of its working folder like the real program
// and runs one command per line of its standard input, answering each with one line:
//   poll                       -> "true" or "false" (ChangeLog::Changes)
//   store-partner NAME ADDRESS -> the new partner's ID
//   rename-partner ID NAME     -> "ok", or "missing" when no such partner row exists
//   delete-partner ID          -> "ok" or "missing"
//   rename-group ID NAME       -> "ok" or "missing"
//   delete-group ID            -> "ok" or "missing"
// Fields are separated by tabs. It ends when its standard input closes.

#include "appsettings.h"
#include "changelog.h"
#include "dbobjectmanager.h"
#include "halvora.h"
#include "partner.h"
#include "partnergroup.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

QString storePartner(const QString& name, const QString& address)
{
    Partner partner;
    partner.Name = name;
    auto* record = new Halvora;
    record->Address = address;
    partner.setHalvora(record);
    partner.Store(false);
    return QString::number(partner.ID);
}

// Loads the record with the given ID, changes it and stores or deletes it.
template <typename Record, typename Change> QString withRecord(Record* loaded, Change change)
{
    std::unique_ptr<Record> record(loaded);
    if (!record)
        return QStringLiteral("missing");
    change(*record);
    return QStringLiteral("ok");
}

QString run(const QStringList& command)
{
    DBObjectManager* db = DBObjectManager::current();
    const QString verb = command.value(0);
    const int id = command.value(1).toInt();
    if (verb == QLatin1String("poll"))
        return ChangeLog::Changes() ? QStringLiteral("true") : QStringLiteral("false");
    if (verb == QLatin1String("store-partner"))
        return storePartner(command.value(1), command.value(2));
    if (verb == QLatin1String("rename-partner"))
        return withRecord(db->getPartnerByID(id, DBObjectManager::AllRows), [&](Partner& partner) {
            partner.Name = command.value(2);
            partner.Store(false);
        });
    if (verb == QLatin1String("delete-partner"))
        return withRecord(db->getPartnerByID(id, DBObjectManager::AllRows),
                          [](Partner& partner) { partner.Delete(); });
    if (verb == QLatin1String("rename-group"))
        return withRecord(db->getPartnerGroupByIDIgnoreDeleted(id), [&](PartnerGroup& group) {
            group.Name = command.value(2);
            group.Store(false);
        });
    if (verb == QLatin1String("delete-group"))
        return withRecord(db->getPartnerGroupByIDIgnoreDeleted(id),
                          [](PartnerGroup& group) { group.Delete(); });
    return QStringLiteral("unknown command");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppSettings::Init();
    QTextStream out(stdout);
    if (!DBObjectManager::current()->isInitialized()) {
        out << "no database" << Qt::endl;
        DBObjectManager::dispose();
        return 1;
    }
    out << "ready" << Qt::endl;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line))
        out << run(line.split(QLatin1Char('\t'))) << Qt::endl;
    DBObjectManager::dispose();
    return 0;
}
