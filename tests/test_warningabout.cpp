// The warning box that reports a failed SQL Server operation, and the about box.

#include "about.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "formhelper.h"
#include "modalscript.h"
#include "nativeapi.h"
#include "warningbox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>

#include <memory>

using namespace DialogTest;

namespace {

// Builds the warning texts used by the tests; only the message and the link target vary, and every
// other field is a fixed test string.
WarningBox::sDialogProperties properties(const QString& message, const QString& linkTarget)
{
    WarningBox::sDialogProperties texts;
    texts.windowTitle = QStringLiteral("Connection test");
    texts.title = QStringLiteral("Connection test failed !");
    texts.userInformation = QStringLiteral("Some key settings are required.");
    texts.linkText = QStringLiteral("Show more information");
    texts.linkTarget = linkTarget;
    texts.headline = QStringLiteral("Error message:");
    texts.message = message;
    return texts;
}

// The SQL Server help as the program opens it: the document beside the program, in the system's language.
QUrl helpDocument()
{
    // Only the first two letters of the system locale name decide: "de_AT" gives "DE", while
    // anything else, such as "fr_FR", gives "EN".
    const QString language = QLocale::system().name().left(2).toUpper() == QLatin1String("DE")
                                 ? QStringLiteral("DE")
                                 : QStringLiteral("EN");
    // The document is looked up in the directory of the running executable, for example
    // <dir>/SQLServer_Configuration_EN.pdf, and returned as a file: URL.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/SQLServer_Configuration_") + language +
                               QStringLiteral(".pdf"));
}

} // namespace

class TestWarningAbout : public QObject {
    Q_OBJECT

private:
    // Created in init and dropped in cleanup, so each test function starts with a fresh fixture.
    std::unique_ptr<DbTestFixture> fixture;

private slots:
    // A fixed login name is set once for the whole run; the About tests read and write user
    // settings under the environment's user name.
    void initTestCase() { qputenv("LOGNAME", "alice"); }
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        // A test aborts here if the SQLite database is not initialized.
        QVERIFY(fixture->openSQLite()->isInitialized());
    }
    void cleanup() { fixture.reset(); }

    void warningBoxShowsItsTexts()
    {
        const QString message = QStringLiteral("[FreeTDS][SQL Server]Login failed for user 'sa'.");
        // The label keeps the %1 placeholder exactly as passed; what a click opens does not depend
        // on this string, as the link test shows.
        WarningBox box(properties(message, QStringLiteral("SQLServer_Configuration_%1.pdf")), nullptr);
        // The caller's window title is not taken from the properties.
        QCOMPARE(box.windowTitle(), QStringLiteral("WarningBox"));
        QCOMPARE(box.minimumSize(), QSize(397, 300));
        QCOMPARE(box.maximumSize(), QSize(397, 300));
        // The title is wrapped in styled HTML, so only its closing span and bold weight are
        // checked, not the whole string.
        QVERIFY(child<QLabel>(&box, "labelTitle")
                    ->text()
                    .contains(QLatin1String(">Connection test failed !</span>")));
        QVERIFY(child<QLabel>(&box, "labelTitle")->text().contains(QLatin1String("font-weight:600")));
        QCOMPARE(child<QLabel>(&box, "labelUserInformation")->text(),
                 QStringLiteral("Some key settings are required."));
        QCOMPARE(child<QLabel>(&box, "labelLink")->text(),
                 QStringLiteral("<a href=\"SQLServer_Configuration_%1.pdf\">Show more information</a>"));
        QCOMPARE(child<QLabel>(&box, "labelTextEditHeadline")->text(), QStringLiteral("Error message:"));
        auto* text = child<QTextEdit>(&box, "textEditMessage");
        QCOMPARE(text->toPlainText(), message);
        QVERIFY(text->isReadOnly());
        QCOMPARE(child<QPushButton>(&box, "pushButtonClose")->text(), QStringLiteral("Close"));
    }

    void databaseTextsAreNotReadAsMarkup()
    {
        // The message contains tags, an image reference and an entity; toPlainText must return it
        // unchanged, so it was set as plain text.
        const QString message =
            QStringLiteral("<b>bold</b> <img src=\"/etc/passwd\"> &amp; <a href=\"x\">y</a>");
        WarningBox::sDialogProperties texts = properties(message, QStringLiteral("a\"b"));
        texts.title = QStringLiteral("<i>title</i>");
        WarningBox box(texts, nullptr);
        QCOMPARE(child<QTextEdit>(&box, "textEditMessage")->toPlainText(), message);
        // The title's angle brackets appear escaped in the label's HTML, so they show as text
        // instead of turning into italics.
        QVERIFY(
            child<QLabel>(&box, "labelTitle")->text().contains(QLatin1String("&lt;i&gt;title&lt;/i&gt;")));
        // A quote in the link target is escaped as &quot;, so it cannot end the href attribute
        // early.
        QCOMPARE(child<QLabel>(&box, "labelLink")->text(),
                 QStringLiteral("<a href=\"a&quot;b\">Show more information</a>"));
    }

    void linkOpensTheSqlServerHelp_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("the help-file pattern") << "SQLServer_Configuration_%1.pdf";
        // Both rows expect the same document: the click opens helpDocument() whatever the target
        // string is, even an empty one.
        QTest::newRow("no target") << "";
    }

    void linkOpensTheSqlServerHelp()
    {
        QFETCH(QString, target);
        // Only file: URLs are caught here, which is the scheme helpDocument() produces.
        DialogTest::UrlCatcher opened({QStringLiteral("file")});
        WarningBox box(properties(QStringLiteral("error"), target), nullptr);
        // Set after construction because the box does not take its title from the properties; the
        // script records it below.
        box.setWindowTitle(QStringLiteral("Connection test"));
        // exec() blocks in its own event loop, so the checks run inside the script's action on the
        // matching window after exec() has shown it.
        ModalScript script({{QStringLiteral("WarningBox"), [&opened](QWidget* window) {
                                 auto* link = child<QLabel>(window, "labelLink");
                                 // The click lands 10 pixels in, at mid-height, on the link text;
                                 // the catcher must then hold the help document and nothing else.
                                 QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, link->height() / 2));
                                 QCOMPARE(opened.urls, QList<QUrl>{helpDocument()});
                                 // Closing through the button ends exec() with Accepted, which is
                                 // checked below.
                                 click(child<QPushButton>(window, "pushButtonClose"));
                             }}});
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        // If the script did not finish, its report text is printed with the failure.
        QVERIFY2(script.finished(), qPrintable(script.report()));
        // seen() lists the windows the script met; the first one must carry the title set above.
        QCOMPARE(script.seen().first().title, QStringLiteral("Connection test"));
    }

    void aboutShowsTheVersion()
    {
        About about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("Halvora Manager - About"));
        QVERIFY(about.isModal());
        QCOMPARE(child<QLabel>(&about, "labelVersion")->text(), QStringLiteral("Version:"));
        // Exactly as returned, trailing blank included.
        QCOMPARE(child<QLabel>(&about, "labelVersionContent")->text(), AppSettings::getAppVersion());
        // The expected version is fixed for these tests, including its trailing space.
        QCOMPARE(child<QLabel>(&about, "labelVersionContent")->text(), QStringLiteral("4.0.599 "));
        QCOMPARE(child<QLabel>(&about, "labelProduct")->text(), QStringLiteral("<b>Halvora Manager</b>"));
        QVERIFY(!child<QLabel>(&about, "label_2")->text().isEmpty());
        QCOMPARE(child<QWidget>(&about, "frameAboutHeader")->minimumSize(), QSize(280, 67));
    }

    void aboutRemembersWhereItWas()
    {
        {
            About about(nullptr);
            // The script resizes and moves the modal box and then closes it; afterwards the
            // geometry is read back from the user settings.
            ModalScript script({{QStringLiteral("About"), [](QWidget* window) {
                                     window->resize(400, 250);
                                     window->move(40, 30);
                                     click(child<QPushButton>(window, "pushButtonClose"));
                                 }}});
            QCOMPARE(about.exec(), int(QDialog::Accepted));
            QVERIFY2(script.finished(), qPrintable(script.report()));
        }
        // Stored for this operating-system user; the box stays 280 wide.
        const QString user = NativeAPI::getEnvironmentUserName();
        // A width of 400 was requested but 280 is stored, while the height of 250 and the position
        // 40,30 are kept as set.
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("About.Width"), user).toInt(), 280);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("About.Height"), user).toInt(), 250);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("About.Left"), user).toInt(), 40);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("About.Top"), user).toInt(), 30);
        QCOMPARE(FormHelper::getUserSetting(QStringLiteral("About.Maximized"), user).toString(),
                 QStringLiteral("false"));

        // A new box for the same user reopens with the stored size and position.
        About again(nullptr);
        again.show();
        QCOMPARE(again.size(), QSize(280, 250));
        QCOMPARE(again.pos(), QPoint(40, 30));
        // Another user's box opens where the form puts it.
        qputenv("LOGNAME", "bob");
        About other(nullptr);
        other.show();
        // With no geometry stored for that user, the box opens at its form size of 280 by 290.
        QCOMPARE(other.size(), QSize(280, 290));
        // Restored so any later test sees the same user that initTestCase set.
        qputenv("LOGNAME", "alice");
    }
};

QTEST_MAIN(TestWarningAbout)
#include "moc_dialogtestsupport.cpp"
#include "test_warningabout.moc"
