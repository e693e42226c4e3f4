// The notice that the Halvora application is missing: its form and texts, and its link, whose target
// is the download address of the settings file (with a default).

#include "appsettings.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "viewernotinstalled.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>

class TestViewerNotInstalled : public QObject {
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        DbTestFixture fixture;
        // Settings are written before the notice is constructed; no keys are passed here, so every
        // value comes from the fixture's defaults.
        fixture.writeSettings();
        ViewerNotInstalled notice(nullptr);
        notice.show();
        // qWaitForWindowExposed waits until the window system has mapped the dialog, so the size
        // and cursor checks below see the shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QCOMPARE(notice.objectName(), QStringLiteral("ViewerNotInstalledClass"));
        QCOMPARE(notice.windowTitle(), QStringLiteral("Not installed"));
        // Equal size, minimum and maximum fix the dialog at 300 by 139, so it cannot be resized.
        QCOMPARE(notice.size(), QSize(300, 139));
        QCOMPARE(notice.minimumSize(), QSize(300, 139));
        QCOMPARE(notice.maximumSize(), QSize(300, 139));
        // The lookups go by the object names set in the form, so renaming a widget there breaks
        // these tests.
        const auto* description = notice.findChild<QLabel*>(QStringLiteral("labelDescription"));
        QCOMPARE(description->text(),
                 QStringLiteral("Your Halvora is either to old, or not installed. Please "
                                "visit our website and download an up-to-date version."));
        QVERIFY(description->wordWrap());
        const auto* link = notice.findChild<QLabel*>(QStringLiteral("linkDownload"));
        // With openExternalLinks set, the label passes a clicked link to the desktop services
        // itself, which is where the link test catches it.
        QVERIFY(link->openExternalLinks());
        QCOMPARE(link->textInteractionFlags(), Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        auto* close = notice.findChild<QPushButton*>(QStringLiteral("pushButtonOK"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));

        // Closing through the button must accept the dialog and hide it, so result() reports
        // QDialog::Accepted.
        DialogTest::click(close);
        QCOMPARE(notice.result(), int(QDialog::Accepted));
        QVERIFY(!notice.isVisible());
    }

    // Shown over the splash screen at start, the notice ends the busy cursor.
    void endsTheBusyCursor()
    {
        DbTestFixture fixture;
        fixture.writeSettings();
        // A wait cursor is pushed first; constructing the notice, without even showing it, must
        // leave the override cursor stack empty.
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ViewerNotInstalled notice(nullptr);
        QVERIFY(!QApplication::overrideCursor());
    }

    void linkOpensTheDownloadAddress_data()
    {
        // Each row pairs the stored setting with the address a click must open; an invalid
        // QVariant means the key is not written at all.
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("default") << QVariant() << QUrl(QStringLiteral("https://www.halvora.com/download"));
        // An empty string falls back to the same default address as a missing key.
        QTest::newRow("empty setting")
            << QVariant(QString()) << QUrl(QStringLiteral("https://www.halvora.com/download"));
        QTest::newRow("own address with a query")
            << QVariant(QStringLiteral("https://downloads.example.org/get?os=linux&lang=de"))
            << QUrl(QStringLiteral("https://downloads.example.org/get?os=linux&lang=de"));
        // Markup in the setting stays part of the address; it adds nothing to the notice.
        QTest::newRow("markup in the setting") << QVariant(QStringLiteral("https://example.org/\"><b>x</b>"))
                                               << QUrl(QStringLiteral("https://example.org/\"><b>x</b>"));
    }

    void linkOpensTheDownloadAddress()
    {
        QFETCH(QVariant, setting);
        QFETCH(QUrl, opened);
        DbTestFixture fixture;
        QVariantMap keys;
        // Only a valid variant is written, so the "default" row leaves the key absent while "empty
        // setting" stores an empty string.
        if (setting.isValid())
            keys.insert(QStringLiteral("halvoraDownloadUrl"), setting);
        fixture.writeSettings(keys);

        DialogTest::UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("http")});
        ViewerNotInstalled notice(nullptr);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        auto* link = notice.findChild<QLabel*>(QStringLiteral("linkDownload"));
        // The label holds HTML; converting it to plain text checks the visible link text
        // regardless of how the href is written.
        QCOMPARE(QTextDocumentFragment::fromHtml(link->text()).toPlainText(),
                 QStringLiteral("Download Halvora now"));
        // The click lands 4 pixels in from the left and halfway down, on the start of the link
        // text.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
        // Exactly one address must be opened, equal to the row's, with query and markup characters
        // unchanged.
        QCOMPARE(catcher.urls, QList<QUrl>{opened});
        // The settings getter must return the same address as the click, so an absent or empty
        // setting yields the default here too.
        QCOMPARE(QUrl(AppSettings::getHalvoraDownloadUrl()), opened);
    }
};

QTEST_MAIN(TestViewerNotInstalled)
#include "moc_dialogtestsupport.cpp"
#include "test_viewernotinstalled.moc"
