// The main window's commands that open the options dialog and the about box: "Options..." in the Extras
// menu with its notice to restart, and "About..." in the "?" menu.

#include "dialogtestsupport.h"
#include "guitestfixture.h"
#include "modalscript.h"

#include <QLabel>
#include <QPushButton>

using namespace DialogTest;

class TestMainWindowDialogs : public QObject {
    Q_OBJECT

private slots:
    // Each row runs the test once: accept chooses whether the options dialog is left with OK or
    // with Cancel.
    void optionsFromTheExtrasMenu_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted: the notice to restart") << true;
        QTest::newRow("cancelled: no notice") << false;
    }

    void optionsFromTheExtrasMenu()
    {
        QFETCH(bool, accept);
        GuiTestFixture gui;
        gui.openWindow();
        QMenu* extras = gui.child<QMenu>("menuExtras");
        QVERIFY(extras && extras->actions().contains(gui.action("actionOptions")));
        QCOMPARE(gui.action("actionOptions")->text(), QStringLiteral("Options..."));
        // The first step works on the window named OptionsForm. It types 25 into the standard rate
        // field and then presses OK or Cancel, depending on the row.
        QList<ModalScript::Step> steps{
            {QStringLiteral("OptionsForm"), [accept](QWidget* window) {
                 retype(edit(window, "lineEditStandardRate"), QStringLiteral("25"));
                 click(child<QPushButton>(window, accept ? "pushButtonOK" : "pushButtonCancel"));
             }}};
        // Only OK leads to the notice to restart, so the step that answers a message box with Ok
        // is added only in that case.
        if (accept)
            steps << ModalScript::box(QMessageBox::Ok);
        // The script is built before the action fires, because the dialog and any box after it are
        // answered while trigger() is still running.
        ModalScript script(steps);
        gui.action("actionOptions")->trigger();
        // If not every step ran, the script's report says which windows appeared and which steps
        // were missed.
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // The dialog belongs to the window.
        QCOMPARE(script.seen().first().title, QStringLiteral("Options"));
        if (accept) {
            QCOMPARE(script.seen().at(1).title, QStringLiteral("Halvora Manager"));
            QCOMPARE(script.seen().at(1).text,
                     QStringLiteral("Please restart Halvora Manager for the changes to take effect"));
        }
        gui.closeWindow();
        QCOMPARE(settingsOnDisk().value(QStringLiteral("standardRate"), QStringLiteral("<none>")).toString(),
                 accept ? QStringLiteral("25") : QStringLiteral("<none>"));
        // Whatever the answer, the dialog's size and place are kept for this user.
        QCOMPARE(gui.value(QStringLiteral("SELECT COUNT(*) FROM UserSetting WHERE Name='OptionsForm.Width' "
                                          "AND UserName='tester'"))
                     .toInt(),
                 1);
    }

    void aboutFromTheHelpMenu()
    {
        GuiTestFixture gui;
        gui.openWindow();
        QCOMPARE(gui.action("actionAbout")->text(), QStringLiteral("About..."));
        QString version;
        // version is captured by reference because the label can only be read while the About
        // window is open.
        ModalScript script({{QStringLiteral("About"), [&version](QWidget* window) {
                                 version = child<QLabel>(window, "labelVersionContent")->text();
                                 click(child<QPushButton>(window, "pushButtonClose"));
                             }}});
        gui.action("actionAbout")->trigger();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(script.seen().first().title, QStringLiteral("Halvora Manager - About"));
        // The label's text ends in a space, and the comparison includes it.
        QCOMPARE(version, QStringLiteral("4.0.599 "));
        gui.closeWindow();
        // After the window closes, the About window's maximized state is stored as the text
        // "false" for this user.
        QCOMPARE(gui.value(QStringLiteral("SELECT Value FROM UserSetting WHERE Name='About.Maximized' AND "
                                          "UserName='tester'"))
                     .toString(),
                 QStringLiteral("false"));
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "test_mainwindowdialogs.moc"
