#pragma once

// What the tests of the dialogs share: typing and clicking like a user, the settings file as it stands
// on disk, and a stand-in for the desktop's folder opener.

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

namespace DialogTest {

// A named widget of a window; a missing one ends the test at once, with its name.
template <class Widget> Widget* child(QWidget* window, const char* name)
{
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

inline QLineEdit* edit(QWidget* window, const char* name)
{
    return child<QLineEdit>(window, name);
}

// Replaces what the field holds, as a user selecting all and typing does (a validator sees every key).
inline void typeInto(QLineEdit* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar ch : text) {
        // The toolkit's test keyboard knows ASCII only; other characters come as the text of a key.
        if (ch.unicode() < 0x80)
            QTest::keyClick(edit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A check box or radio button, clicked on its indicator: the middle of a wide one lies beyond its text.
inline void clickIndicator(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Runs the program's deferred write of its settings file.
inline void flushSettings()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

inline QString settingsFilePath()
{
    return QDir::current().filePath(QStringLiteral("hvmanager.ini"));
}

// Every key of the settings file on disk. It is read through a copy: a second settings object on the
// program's file would be answered from the program's own unsaved values.
inline QVariantMap settingsOnDisk()
{
    flushSettings();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    QFile::copy(settingsFilePath(), copy);
    QSettings settings(copy, QSettings::IniFormat);
    QVariantMap keys;
    const QStringList names = settings.allKeys();
    for (const QString& name : names)
        keys.insert(name, settings.value(name));
    return keys;
}

inline QString settingsFileText()
{
    flushSettings();
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A stand-in for the desktop's opener "xdg-open", first on PATH while it lives: it writes its arguments,
// one a line, to a file instead of starting a file browser.
class FolderOpenerStandIn {
public:
    FolderOpenerStandIn() : previousPath(qgetenv("PATH"))
    {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\"; done > \"$0.args\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + previousPath);
    }
    ~FolderOpenerStandIn() { qputenv("PATH", previousPath); }
    FolderOpenerStandIn(const FolderOpenerStandIn&) = delete;
    FolderOpenerStandIn& operator=(const FolderOpenerStandIn&) = delete;

    // The arguments of the last start; empty while it has not run.
    QStringList arguments() const
    {
        QFile file(folder.filePath(QStringLiteral("xdg-open.args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir folder;
    QByteArray previousPath;
};

} // namespace DialogTest
