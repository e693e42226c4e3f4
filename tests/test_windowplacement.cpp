// The main window and a dialog that remember their place come back where the user closed them, frame
// included, on a real X server (Xvfb, started by the test command), with the openbox window manager
// (started by the test) and without one; and a stored place that would leave the title bar off every
// screen is brought back onto the screen. On any other platform, or without openbox for its rows, the
// tests skip: the offscreen platform draws no title bar.

#include "guitestfixture.h"
#include "optionsform.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Far enough from the screen's corner that no window manager needs to push the frame back.
const QPoint closedAt(137, 91);
// The window manager is another program: on a loaded machine it may take its time.
constexpr int settleTimeout = 20000;

QPoint storedCorner(const GuiTestFixture& gui, const QString& windowClass)
{
    const auto stored = [&](const char* key) {
        return gui
            .value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName='tester'"),
                   {{QStringLiteral(":name"), windowClass + QLatin1Char('.') + QLatin1String(key)}})
            .toInt();
    };
    return QPoint(stored("Left"), stored("Top"));
}

// The window manager of a row, running while the row runs. start() returns once it manages windows: it
// then runs its start-up command, which leaves a file.
class WindowManager {
public:
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (program.isEmpty() || !folder.isValid())
            return false;
        const QString ready = folder.filePath(QStringLiteral("ready"));
        process.start(program, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                QStringLiteral("touch ") + ready});
        if (!process.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(ready)) {
            if (waited.elapsed() > settleTimeout)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    ~WindowManager()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }

private:
    QTemporaryDir folder;
    QProcess process;
};

// One start of a window: the main window, or the options dialog over it. The dialog is shown without
// modality so that the test keeps its own event loop; it is closed through its close control, as a
// user closes it.
class Start {
public:
    Start(GuiTestFixture& gui, bool dialog) : gui(gui)
    {
        gui.openWindow();
        if (dialog) {
            options = std::make_unique<OptionsForm>(gui.window(), false);
            options->setModal(false);
            options->show();
        }
    }

    ~Start()
    {
        if (options)
            options->close();
        options.reset();
        gui.closeWindow();
    }

    QWidget* shown() const { return options ? static_cast<QWidget*>(options.get()) : gui.window(); }

    // Mapped, and framed by the window manager when one runs.
    bool settle(bool framed) const
    {
        QWidget* window = shown();
        if (!QTest::qWaitForWindowExposed(window, settleTimeout))
            return false;
        if (!framed)
            return true;
        QElapsedTimer waited;
        waited.start();
        while (window->frameGeometry() == window->geometry()) {
            if (waited.elapsed() > settleTimeout)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

private:
    GuiTestFixture& gui;
    std::unique_ptr<OptionsForm> options;
};

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: the test command runs it under Xvfb when Xvfb is installed");
    }

    void frameComesBackWhereItWasClosed_data()
    {
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("main window, openbox") << true << false;
        QTest::newRow("options dialog, openbox") << true << true;
        QTest::newRow("main window, no window manager") << false << false;
        QTest::newRow("options dialog, no window manager") << false << true;
    }

    // The user moves the frame, closes, and starts five times more: the frame is where it was each time,
    // and the stored rows hold the frame's corner.
    void frameComesBackWhereItWasClosed()
    {
        QFETCH(bool, windowManager);
        QFETCH(bool, dialog);
        WindowManager manager;
        if (windowManager && !manager.start())
            QSKIP("needs the openbox window manager");
        GuiTestFixture gui;
        const QString windowClass = dialog ? QStringLiteral("OptionsForm") : QStringLiteral("HVManager");
        QSize size;
        {
            Start first(gui, dialog);
            QVERIFY(first.settle(windowManager));
            first.shown()->windowHandle()->setFramePosition(closedAt);
            QTRY_COMPARE_WITH_TIMEOUT(first.shown()->frameGeometry().topLeft(), closedAt, settleTimeout);
            size = first.shown()->size();
        }
        QCOMPARE(storedCorner(gui, windowClass), closedAt);

        for (int start = 1; start <= 5; ++start) {
            Start again(gui, dialog);
            QVERIFY(again.settle(windowManager));
            QTRY_COMPARE_WITH_TIMEOUT(again.shown()->frameGeometry().topLeft(), closedAt, settleTimeout);
            QCOMPARE(again.shown()->size(), size);
            if (windowManager)
                QVERIFY(again.shown()->geometry().top() > closedAt.y());
        }
        QCOMPARE(storedCorner(gui, windowClass), closedAt);
    }

    void titleBarOffEveryScreenComesBack_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::newRow("above the screen") << QPoint(100, -400);
        QTest::newRow("below the screen") << QPoint(100, 5000);
        QTest::newRow("left of the screen") << QPoint(-3000, 100);
        QTest::newRow("right of the screen") << QPoint(5000, 100);
    }

    // Stored by a start on a larger screen, or climbed by an earlier version of the program.
    void titleBarOffEveryScreenComesBack()
    {
        QFETCH(QPoint, stored);
        WindowManager manager;
        if (!manager.start())
            QSKIP("needs the openbox window manager");
        GuiTestFixture gui;
        gui.setUserSetting(QStringLiteral("HVManager.Maximized"), false);
        gui.setUserSetting(QStringLiteral("HVManager.Width"), 700);
        gui.setUserSetting(QStringLiteral("HVManager.Height"), 700);
        gui.setUserSetting(QStringLiteral("HVManager.Top"), stored.y());
        gui.setUserSetting(QStringLiteral("HVManager.Left"), stored.x());

        Start start(gui, false);
        QVERIFY(start.settle(true));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget* window = start.shown();
        // The title bar, the strip of the frame above the client area, as wide as the window.
        QTRY_VERIFY_WITH_TIMEOUT(
            screen.contains(QRect(window->frameGeometry().left(), window->frameGeometry().top(),
                                  window->width(), window->geometry().top() - window->frameGeometry().top())),
            settleTimeout);
        QCOMPARE(window->size(), QSize(700, 700));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
