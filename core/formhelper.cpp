#include "formhelper.h"

#include "dbobjectmanager.h"
#include "dbtransaction.h"
#include "logging.h"
#include "nativeapi.h"

#include <QApplication>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QUuid>
#include <QWidget>
#include <QWindow>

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

// So much of a title bar's width, at the least, lets the user take the window with the mouse.
constexpr int titleBarGrip = 100;

// The frame's corner, moved where needed so that the title bar (as wide as the window) can be taken
// with the mouse on some screen: a place stored on a larger or another screen set, or one that earlier
// versions let climb off the top, would leave the user a window that cannot be moved.
QPoint withTitleBarOnScreen(const QPoint& corner, const QWidget* window)
{
    const int titleBarHeight = qMax(1, window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QRect titleBar(corner, QSize(window->width(), titleBarHeight));
    const int grip = qMin(titleBar.width(), titleBarGrip);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect reachable = titleBar.intersected(screen->availableGeometry());
        if (reachable.height() == titleBar.height() && reachable.width() >= grip)
            return corner;
    }
    const QScreen* nearest = QGuiApplication::screenAt(titleBar.center());
    if (!nearest)
        nearest = QGuiApplication::primaryScreen();
    if (!nearest)
        return corner;
    const QRect available = nearest->availableGeometry();
    return QPoint(
        qBound(available.left(), corner.x(),
               qMax(available.left(), available.right() + 1 - titleBar.width())),
        qBound(available.top(), corner.y(), qMax(available.top(), available.bottom() + 1 - titleBarHeight)));
}

// Places the frame's corner. QWidget::move() takes it as the frame's corner only while the window has no
// native window yet; restoreState runs from the first showEvent, after the native window is made and
// before it is mapped, when no frame is known yet and move() would put the client area at the corner: on
// X11 with a window manager every start would lose one title bar's height. The native window is told
// the frame's corner, which the window manager honours when it maps the window; the widget's own
// geometry is moved along so that showing the window does not put the old place back.
void moveFrameTo(QWidget* window, const QPoint& corner)
{
    window->move(corner);
    if (QWindow* native = window->windowHandle())
        native->setFramePosition(corner);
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
    QVariant value = 0;
    DBObjectManager::ExecLookup(query, QStringLiteral("Halvora"),
                                [&value](const QSqlQuery& row) { value = row.value(0); });
    return value;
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
    moveFrameTo(window, withTitleBarOnScreen(QPoint(left, top), window));
}
