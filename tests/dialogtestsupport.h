#pragma once

// What the tests of the dialogs share: the dialog under test shown the way a user meets it, the user's
// typing and clicking, the settings file as it stands on disk, and stand-ins for the desktop's folder
// opener and its URL handlers.
//
//     AddPartnerForm form(nullptr, -1);
//     DialogTest::show(form);                      // no box answerer mistakes the form for a box
//     DialogTest::retype(form.findChild<QLineEdit*>("lineEditAlias"), "Smith");
//     ModalBoxAnswerer boxes(QMessageBox::Ok);
//     DialogTest::click(form.findChild<QPushButton*>("buttonOK"));

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVariantMap>

namespace DialogTest {

// The callers run these dialogs with exec(), which makes them modal. In the test the dialog is shown
// without its modality, so that the only modal windows are the boxes it raises.
inline void show(QDialog& dialog)
{
    QVERIFY2(dialog.isModal(), "the form makes the dialog modal");
    dialog.setModal(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

inline void click(QAbstractButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types the text key by key; letters outside ASCII (which QTest::keyClicks cannot type) arrive as key
// events carrying their text, as an input method delivers them.
inline void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces a field's text as a user does: select everything, then type.
inline void retype(QWidget* field, const QString& text)
{
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        type(field, text);
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// What a file holds, to tell that nothing touched it; empty when it cannot be read.
inline QByteArray md5Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result();
}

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

inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// A check box or radio button, clicked on its indicator: the middle of a wide one lies beyond its text.
inline void clickIndicator(QAbstractButton* button)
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
inline QVariantMap settingsOnDisk(const QString& path = settingsFilePath())
{
    flushSettings();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    QFile::copy(path, copy);
    QSettings settings(copy, QSettings::IniFormat);
    QVariantMap keys;
    const QStringList names = settings.allKeys();
    for (const QString& name : names)
        keys.insert(name, settings.value(name));
    return keys;
}

inline QString settingsFileText(const QString& path = settingsFilePath())
{
    flushSettings();
    QFile file(path);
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

// Takes the URLs of the given schemes that the program hands to the desktop while it lives, so that no
// mail program, browser or viewer starts during a test. The desktop calls a slot, so a test program that
// uses it ends with #include "moc_dialogtestsupport.cpp" (this header is moc'ed only where it is asked for).
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList& schemes) : schemes(schemes)
    {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    // What the program asked the desktop to open, in order.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList schemes;
};

} // namespace DialogTest
