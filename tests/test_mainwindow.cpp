#include "guitestfixture.h"

#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void emptyDatabaseShowsRootAndUnknownFolder();
};

void TestMainWindow::emptyDatabaseShowsRootAndUnknownFolder()
{
    GuiTestFixture gui;
    gui.openWindow();
    HVTreeWidgetItem* root = gui.rootNode();
    QVERIFY(root);
    QCOMPARE(root->text(0), QStringLiteral("All partner"));
    QCOMPARE(GuiTestFixture::childTexts(root), QStringList{QStringLiteral("Unknown partner")});
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
