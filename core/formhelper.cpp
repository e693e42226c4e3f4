#include "formhelper.h"

#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "logging.h"
#include "nativeapi.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QWidget>

namespace {

// Absent means no row (read as the integer 0) or a stored "0".
bool isPresent(const QVariant& value)
{
    return value.toString() != QLatin1String("0");
}

QString stateName(const QWidget* window, const char* key)
{
    return QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('.') + QLatin1String(key);
}

} // namespace

void FormHelper::setUserSetting(const QString& name, const QString& userName, const QVariant& value)
{
    DBObjectManager* manager = DBObjectManager::current();
    QSqlQuery remove = manager->getNewQuery();
    remove.prepare(QStringLiteral("DELETE FROM UserSetting WHERE Name=:name AND UserName=:user"));
    remove.bindValue(QStringLiteral(":name"), name);
    remove.bindValue(QStringLiteral(":user"), userName);
    DBObjectManager::ExecQueryDirect(remove, QStringLiteral("FormHelper: "));

    QSqlQuery insert = manager->getNewQuery();
    insert.prepare(
        QStringLiteral("INSERT INTO UserSetting (UniqueID , UserName , Name , Value ) VALUES ( :uuid , "
                       ":user , :name , :value )"));
    insert.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString());
    insert.bindValue(QStringLiteral(":user"), userName);
    insert.bindValue(QStringLiteral(":name"), name);
    insert.bindValue(QStringLiteral(":value"), value.toString());
    DBObjectManager::ExecQueryDirect(insert, QStringLiteral("FormHelper: "));
}

QVariant FormHelper::getUserSetting(const QString& name, const QString& userName)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName=:user"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":user"), userName);
    if (DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Halvora")) && query.next())
        return query.value(0);
    return 0;
}

void FormHelper::storeState(QWidget* window)
{
    // Nobody waits for the state of a window that closes: while another program holds the database,
    // the state stays as stored before.
    DBTransaction transaction(DBTransaction::GiveUpWhenLocked);
    const QString user = NativeAPI::getEnvironmentUserName();
    setUserSetting(stateName(window, "Maximized"), user, window->isMaximized());
    if (window->isMaximized())
        return;
    setUserSetting(stateName(window, "Height"), user, window->geometry().height());
    setUserSetting(stateName(window, "Width"), user, window->geometry().width());
    setUserSetting(stateName(window, "Top"), user, window->pos().y());
    setUserSetting(stateName(window, "Left"), user, window->pos().x());
}

void FormHelper::restoreState(QWidget* window)
{
    const QString user = NativeAPI::getEnvironmentUserName();
    const QVariant maximized = getUserSetting(stateName(window, "Maximized"), user);
    if (!isPresent(maximized))
        return;
    if (maximized.toBool()) {
        window->showMaximized();
        return;
    }
    const QVariant height = getUserSetting(stateName(window, "Height"), user);
    const QVariant width = getUserSetting(stateName(window, "Width"), user);
    if (!isPresent(height) || !isPresent(width))
        return;
    window->resize(width.toInt(), height.toInt());
    const int top = getUserSetting(stateName(window, "Top"), user).toInt();
    const int left = getUserSetting(stateName(window, "Left"), user).toInt();
    window->move(left, top);
}
