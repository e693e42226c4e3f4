// The favourites dialog: its list in name order, removal after the question (Yes and No), partners
// deleted meanwhile, and the favourite marks in the database afterwards.

#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "halvora.h"
#include "managefavoritesform.h"
#include "modalscript.h"
#include "partner.h"
#include "recordstestsupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// This wraps TestData::storePartner, passing -1 and an empty string for the two arguments these
// tests never vary, and returns only the new partner's ID.
int storePartner(const QString& name, const QString& address, bool favorite, bool deleted = false)
{
    return TestData::storePartner(name, -1, address, QString(), favorite, deleted)->ID;
}

// The names of the partners whose favourite mark is set, live or deleted, by name.
QStringList favoritesInDatabase()
{
    QSqlQuery query(DBObjectManager::current()->database());
    // No IsDeleted filter is applied, so deleted favourites are still counted. Ordering by Name
    // makes the comparisons independent of the order of insertion.
    query.exec(QStringLiteral("SELECT Name FROM Partner WHERE IsFavorite = 1 ORDER BY Name"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Returns the partner's DateModified as text, or an empty string when the query fails or finds no
// row. Tests compare it before and after an action to show that the row was not written.
QString modified(int id)
{
    QSqlQuery query(DBObjectManager::current()->database());
    query.prepare(QStringLiteral("SELECT DateModified FROM Partner WHERE ID = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

struct Form {
    // The dialog has no parent and is shown at construction, so its list reflects the database at
    // that moment. Changes made afterwards appear only through the dialog's own actions.
    Form() : dialog(nullptr) { DialogTest::show(dialog); }

    // Each lookup is by object name at every call, so the result is null if the dialog has no such
    // child.
    QListWidget* list() const { return dialog.findChild<QListWidget*>(QStringLiteral("listWidget")); }
    QPushButton* remove() const { return dialog.findChild<QPushButton*>(QStringLiteral("pushButtonRemove")); }
    QPushButton* close() const { return dialog.findChild<QPushButton*>(QStringLiteral("pushButtonClose")); }

    // Returns the item texts in row order, which is the order the dialog displays.
    QStringList texts() const
    {
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row)
            shown << list()->item(row)->text();
        return shown;
    }

    // Clicks the entry; with Ctrl it is added to the selection.
    void select(int row, Qt::KeyboardModifiers modifiers = {})
    {
        // The row must exist. The click lands on the centre of the item's rectangle inside the
        // viewport, as a user's click would.
        QListWidgetItem* item = list()->item(row);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualItemRect(item).center());
    }

    ManageFavoritesForm dialog;
};

} // namespace

class TestManageFavoritesForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // init and cleanup run around every test function, so each test starts with a fresh SQLite
        // database.
        fixture = std::make_unique<DbTestFixture>();
        QVERIFY(fixture->openSQLite()->isInitialized());
    }

    void cleanup() { fixture.reset(); }

    void emptyWithoutFavorites()
    {
        // Bob-like partners without the favourite mark must not appear. With nothing listed and
        // nothing selected, Remove stays disabled.
        storePartner(QStringLiteral("Plain"), QStringLiteral("111"), false);
        Form form;
        QCOMPARE(form.dialog.objectName(), QStringLiteral("ManageFavoritesFormClass"));
        QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Manage favorites"));
        QVERIFY(form.dialog.isSizeGripEnabled());
        QCOMPARE(form.list()->count(), 0);
        QVERIFY(!form.remove()->isEnabled());
    }

    void listsFavoritesByName()
    {
        const int zed = storePartner(QStringLiteral("Zed"), QString(), true);
        const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("111 222 333"), true);
        storePartner(QStringLiteral("Bob"), QStringLiteral("444"), false);
        storePartner(QStringLiteral("Carl"), QStringLiteral("555"), true, true);
        // Expected order is "999 888", "Anna (111 222 333)", "Zed". A partner without a name shows
        // only its address and sorts first. Anna shows her name with the address in parentheses.
        // Zed has no address and shows only the name. Bob lacks the mark, and Carl is deleted, so
        // neither is listed.
        const int unnamed = storePartner(QString(), QStringLiteral("999 888"), true);

        Form form;
        QCOMPARE(form.texts(), QStringList({"999 888", "Anna (111 222 333)", "Zed"}));
        // Both images are converted to the same format so the pixel comparison does not fail on
        // format alone.
        const QImage partnerIcon = QImage(QStringLiteral(":/HVManager/Resources/tree-user.png"))
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!partnerIcon.isNull());
        // The expected IDs follow the row order above, and each item must carry its partner's ID
        // under Qt::UserRole.
        const QList<int> ids{unnamed, anna, zed};
        for (int row = 0; row < form.list()->count(); ++row) {
            const QListWidgetItem* item = form.list()->item(row);
            QCOMPARE(item->data(Qt::UserRole).toInt(), ids[row]);
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            QCOMPARE(item->icon()
                         .pixmap(partnerIcon.size())
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     partnerIcon);
        }
        QCOMPARE(form.list()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(!form.remove()->isEnabled());
        // Selecting a single row is enough to enable Remove.
        form.select(1);
        QVERIFY(form.remove()->isEnabled());
    }

    void removeTwoAnsweringYes()
    {
        storePartner(QStringLiteral("Anna"), QStringLiteral("1"), true);
        storePartner(QStringLiteral("Bea"), QStringLiteral("2"), true);
        storePartner(QStringLiteral("Cleo"), QStringLiteral("3"), true);
        Form form;
        form.select(0);
        // A plain click on row 0 followed by a Ctrl click on row 2 selects Anna and Cleo together.
        // Removing them still asks only one question.
        form.select(2, Qt::ControlModifier);
        QCOMPARE(form.list()->selectedItems().size(), 2);

        // Every message box that appears while this object exists is answered with Yes and
        // counted.
        ModalBoxAnswerer boxes(QMessageBox::Yes);
        DialogTest::click(form.remove());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastTitle(), QStringLiteral("Halvora Manager"));
        QCOMPARE(boxes.lastText(), QStringLiteral("Do you really want to remove this item?"));

        // Only Bea is left. With her not selected, Remove is disabled again.
        QCOMPARE(form.texts(), QStringList{"Bea (2)"});
        QVERIFY(!form.remove()->isEnabled());
        QCOMPARE(favoritesInDatabase(), QStringList{"Bea"});
        // What the Favorites menu is rebuilt from after the dialog closed.
        const QList<Partner*> favorites = DBObjectManager::current()->getFavoritePartner();
        QCOMPARE(favorites.size(), 1);
        QCOMPARE(favorites.first()->Name, QStringLiteral("Bea"));
        // The caller deletes the partners returned by getFavoritePartner, so the test frees them
        // here.
        qDeleteAll(favorites);

        DialogTest::click(form.close());
        // Close ends the dialog as accepted even though items were removed.
        QCOMPARE(form.dialog.result(), int(QDialog::Accepted));
    }

    void answeringNoChangesNothing()
    {
        const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), true);
        storePartner(QStringLiteral("Bea"), QStringLiteral("2"), true);
        // Anna's modification date is taken before the dialog opens. An unchanged date after No
        // shows that her row was not rewritten.
        const QString annaModified = modified(anna);
        Form form;
        form.select(0);
        form.select(1, Qt::ControlModifier);

        ModalBoxAnswerer boxes(QMessageBox::No);
        DialogTest::click(form.remove());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.lastText(), QStringLiteral("Do you really want to remove this item?"));
        QCOMPARE(form.texts(), QStringList({"Anna (1)", "Bea (2)"}));
        QCOMPARE(favoritesInDatabase(), QStringList({"Anna", "Bea"}));
        QCOMPARE(modified(anna), annaModified);
    }

    // Another user deleted the partner after the list was filled: the entry goes, nothing is stored.
    void partnerDeletedMeanwhile()
    {
        const int anna = storePartner(QStringLiteral("Anna"), QStringLiteral("1"), true);
        Form form;
        // The update runs directly on the database after the form has filled its list, so the
        // dialog still shows Anna as live.
        QSqlQuery deleteByOther(DBObjectManager::current()->database());
        QVERIFY(
            deleteByOther.exec(QStringLiteral("UPDATE Partner SET IsDeleted = 1 WHERE ID = %1").arg(anna)));
        // The date is read after the other user's update, so only writes made by the dialog could
        // change it.
        const QString annaModified = modified(anna);

        form.select(0);
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Do you really want to remove this item?"), QMessageBox::Yes)});
        DialogTest::click(form.remove());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        // The entry leaves the list even though the stored mark is kept.
        QCOMPARE(form.list()->count(), 0);
        // The deleted partner was not stored again: its mark and modification date stay.
        QCOMPARE(favoritesInDatabase(), QStringList{"Anna"});
        QCOMPARE(modified(anna), annaModified);
    }

    // Another program holds SQLite's write lock longer than the program waits for it: the marks stay, the
    // user is told, and the list shows the favourites as they are stored.
    void removalUnderAnotherProgramsLock()
    {
        storePartner(QStringLiteral("Anna"), QStringLiteral("1"), true);
        storePartner(QStringLiteral("Bea"), QStringLiteral("2"), true);
        Form form;
        form.select(0);
        RecordsTest::Peer peer(*fixture);
        QVERIFY(peer.ready());
        // The peer is driven by text commands. It takes SQLite's write lock and keeps it until it
        // receives end-transaction.
        QCOMPARE(peer.ask({QStringLiteral("hold-write-lock")}), QStringLiteral("holding"));
        // The wait for the lock is shortened so the removal gives up while the peer still holds
        // the lock.
        RecordsTest::shortenLockWait(200);
        ModalScript boxes(
            {ModalScript::box(QStringLiteral("Do you really want to remove this item?"), QMessageBox::Yes),
             ModalScript::box(QStringLiteral("The favorites could not be changed."), QMessageBox::Ok)});
        DialogTest::click(form.remove());
        QVERIFY2(boxes.finished(), qPrintable(boxes.report()));
        // After the failure, the list shows both favourites again, matching what is stored.
        QCOMPARE(form.texts(), QStringList({"Anna (1)", "Bea (2)"}));
        QCOMPARE(peer.ask({QStringLiteral("end-transaction")}), QStringLiteral("ended"));
        // The peer ends its transaction and must finish with 0. The marks are checked only after
        // the lock is released, which confirms that the failed removal left nothing to be written
        // later.
        QCOMPARE(peer.finish(), 0);
        QCOMPARE(favoritesInDatabase(), QStringList({"Anna", "Bea"}));
    }

private:
    // Created in init and released in cleanup for every test function.
    std::unique_ptr<DbTestFixture> fixture;
};

QTEST_MAIN(TestManageFavoritesForm)
#include "test_managefavoritesform.moc"
