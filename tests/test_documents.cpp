// The manual and the SQL Server help that are not beside the program: every way to them ("?" > "Manual" in
// the main window, the options dialog's "Important information..." link, the warning box's "Show more
// information") tells the user in a box, and nothing is handed to the desktop. The build puts this test
// program in a folder of its own, where neither document is, while the other test programs have stand-ins
// for both beside them.

#include "dialogtestsupport.h"
#include "guitestfixture.h"
#include "menubarclick.h"
#include "modalscript.h"
#include "optionsform.h"
#include "warningbox.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

using namespace DialogTest;

namespace {

// The document as the program looks for it: beside the program, in the system's language.
QString documentBesideTheProgram(const QString& pattern)
{
    const QString language = QLocale::system().name().left(2).toUpper() == QLatin1String("DE")
                                 ? QStringLiteral("DE")
                                 : QStringLiteral("EN");
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + pattern.arg(language);
}

QString missingText(const QString& pattern)
{
    return QStringLiteral("The document\n%1\ncould not be found, so it cannot be opened.")
        .arg(QDir::toNativeSeparators(documentBesideTheProgram(pattern)));
}

// Clicks the link at the start of a label's text.
void clickLink(QLabel* label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, label->fontMetrics().height() / 2 + 1));
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("LOGNAME", "alice");
        QVERIFY(!QFileInfo::exists(documentBesideTheProgram(QStringLiteral("HVManager_Manual_%1.pdf"))));
        QVERIFY(
            !QFileInfo::exists(documentBesideTheProgram(QStringLiteral("SQLServer_Configuration_%1.pdf"))));
    }

    void manualFromTheHelpMenu()
    {
        GuiTestFixture gui;
        const int partner = gui.addPartner(QStringLiteral("Anna"));
        HVManager* window = gui.openWindow();
        UrlCatcher desktop({QStringLiteral("file")});
        ModalScript boxes(
            {ModalScript::box(missingText(QStringLiteral("HVManager_Manual_%1.pdf")), QMessageBox::Ok)});
        QVERIFY(chooseFromMenuBar(window, gui.action("actionSupport")));
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Halvora Manager")});
        QVERIFY(desktop.urls.isEmpty());
        gui.closeWindow();
        QCOMPARE(gui.value("SELECT Name FROM Partner WHERE ID=:id", {{":id", partner}}).toString(),
                 QStringLiteral("Anna"));
        QVERIFY(DbTestFixture::logText().contains(QStringLiteral("[WARN] - Document not found: ") +
                                                  documentBesideTheProgram("HVManager_Manual_%1.pdf")));
    }

    void sqlServerHelpFromTheOptions()
    {
        DbTestFixture fixture;
        fixture.writeSettings({{QStringLiteral("useSqlServer"), true}});
        UrlCatcher desktop({QStringLiteral("file")});
        OptionsForm form(nullptr, true);
        // The box comes while the click on the link runs; the dialog is cancelled after it.
        ModalScript script({{QStringLiteral("OptionsForm"),
                             [](QWidget* window) {
                                 clickLink(child<QLabel>(window, "labelImportantInformation"));
                                 click(child<QPushButton>(window, "pushButtonCancel"));
                             }},
                            ModalScript::box(missingText(QStringLiteral("SQLServer_Configuration_%1.pdf")),
                                             QMessageBox::Ok)});
        form.exec();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(desktop.urls.isEmpty());
        QVERIFY(!settingsOnDisk().contains(QStringLiteral("sqlHost")));
    }

    void sqlServerHelpFromTheWarningBox()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        UrlCatcher desktop({QStringLiteral("file")});
        WarningBox::sDialogProperties texts;
        texts.linkText = QStringLiteral("Show more information");
        texts.linkTarget = QStringLiteral("SQLServer_Configuration_%1.pdf");
        WarningBox box(texts, nullptr);
        ModalScript script({{QStringLiteral("WarningBox"),
                             [](QWidget* window) {
                                 clickLink(child<QLabel>(window, "labelLink"));
                                 click(child<QPushButton>(window, "pushButtonClose"));
                             }},
                            ModalScript::box(missingText(QStringLiteral("SQLServer_Configuration_%1.pdf")),
                                             QMessageBox::Ok)});
        box.exec();
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(desktop.urls.isEmpty());
    }
};

QTEST_MAIN(TestDocuments)
#include "moc_dialogtestsupport.cpp"
#include "test_documents.moc"
