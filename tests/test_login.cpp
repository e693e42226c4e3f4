// The admin password: the set-password dialog's rules and what it stores, the login dialog, and the
// login at the program's start (run in this process through the start sequence itself).

#include "applicationstart.h"
#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "formhelper.h"
#include "halvora.h"
#include "hvmanager.h"
#include "hvtreewidgetitem.h"
#include "loginform.h"
#include "mainwindowwatcher.h"
#include "modalscript.h"
#include "optionstab.h"
#include "partner.h"
#include "setadminpwdform.h"

#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace DialogTest;

namespace {

QString storedDigest()
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(
        QStringLiteral("SELECT Value FROM UserSetting WHERE Name='Manager.AdminPwd' AND UserName='All'"));
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// The lower-case hex MD5 of the bytes, in the same form that storedDigest returns.
QString md5Hex(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// The login dialog answered with a typed password and OK (or Cancel when the password is null).
ModalScript::Step login(const QString& password)
{
    // The step acts on the window whose class is LoginForm. A null password cancels. An empty but
    // non-null one is typed and submitted like any other.
    return {QStringLiteral("LoginForm"), [password](QWidget* window) {
                if (password.isNull()) {
                    click(child<QPushButton>(window, "pushButtonCancel"));
                    return;
                }
                retype(child<QLineEdit>(window, "lineEditPassword"), password);
                click(child<QPushButton>(window, "pushButtonLogin"));
            }};
}

// The window being built behind the login dialog.
HVManager* mainWindow()
{
    // The first top-level HVManager, or nullptr when none exists yet.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HVManager*>(widget))
            return window;
    }
    return nullptr;
}

// Waits out the window's short delay before the details pane follows the tree's selection.
bool paneFollowedTheTree(HVManager* window)
{
    // Waits until the window's selectionTimer is no longer active. It returns false if the window
    // or the timer is missing, or if the timer does not stop before qWaitFor gives up.
    auto* delay = window ? window->findChild<QTimer*>(QStringLiteral("selectionTimer")) : nullptr;
    return delay && QTest::qWaitFor([delay] { return !delay->isActive(); });
}

// The last button of a row of buttons.
QWidget* lastInRow(QWidget* window, const char* layoutName)
{
    // The widget of the last item in the named layout. The tests use it to check which button sits
    // at the end of the OK/Cancel row.
    auto* row = window->findChild<QHBoxLayout*>(QString::fromLatin1(layoutName));
    return row ? row->itemAt(row->count() - 1)->widget() : nullptr;
}

} // namespace

class TestLogin : public QObject {
    Q_OBJECT

private:
    // A new fixture for each case, holding an SQLite database with Halvora installed. It is reset
    // after the case, so stored settings do not carry over.
    std::unique_ptr<DbTestFixture> fixture;

private slots:
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        fixture->installHalvora();
        QVERIFY(fixture->openSQLite()->isInitialized());
    }
    void cleanup() { fixture.reset(); }

    // OK is enabled only when both fields match exactly and the text is not blank. "Wrong!" shows
    // once a non-blank password has a different confirmation, including a trailing blank or an
    // empty confirmation. The digest is taken of the text with the blanks around it removed.
    void setPasswordRules_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("wrongShown");
        // The bytes whose digest is stored.
        QTest::addColumn<QByteArray>("digested");
        QTest::newRow("both empty") << ""
                                    << "" << false << false << QByteArray();
        QTest::newRow("blanks only") << "   "
                                     << "   " << false << false << QByteArray();
        QTest::newRow("differing confirmation") << "secret"
                                                << "secreT" << false << true << QByteArray();
        QTest::newRow("confirmation with a trailing blank") << "secret"
                                                            << "secret " << false << true << QByteArray();
        QTest::newRow("confirmation still empty") << "secret"
                                                  << "" << false << true << QByteArray();
        QTest::newRow("the same") << "secret"
                                  << "secret" << true << false << QByteArray("secret");
        QTest::newRow("the same, blanks around") << " secret "
                                                 << " secret " << true << false << QByteArray("secret");
        // Latin-1 text is digested as before, so that the programs sharing the database open with it.
        QTest::newRow("Latin-1 beyond ASCII")
            << QStringLiteral("M\u00FCller") << QStringLiteral("M\u00FCller") << true << false
            << QByteArray("M\xFCller");
        // Text outside Latin-1 is digested as its UTF-8 bytes, with the blanks around it removed.
        QTest::newRow("outside Latin-1, blanks around")
            << QStringLiteral(" \u043F\u0430\u0440\u043E\u043B\u044C ")
            << QStringLiteral(" \u043F\u0430\u0440\u043E\u043B\u044C ") << true << false
            << QStringLiteral("\u043F\u0430\u0440\u043E\u043B\u044C").toUtf8();
    }

    void setPasswordRules()
    {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(bool, okEnabled);
        QFETCH(bool, wrongShown);
        QFETCH(QByteArray, digested);
        SetAdminPwdForm form(nullptr);
        // The form is shown so that isVisible reflects whether the label is on screen.
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Set admin password"));
        QCOMPARE(form.size(), QSize(380, 140));
        QCOMPARE(lastInRow(&form, "hlOKCancel"), child<QPushButton>(&form, "pushButtonOK"));
        auto* ok = child<QPushButton>(&form, "pushButtonOK");
        auto* wrong = child<QLabel>(&form, "labelConfirmPasswordWrongMsg");
        QVERIFY(!ok->isEnabled());
        QVERIFY(!wrong->isVisible());
        retype(child<QLineEdit>(&form, "lineEditProtectionPassword"), password);
        retype(child<QLineEdit>(&form, "lineEditProtectionPasswordConfirm"), confirmation);
        QCOMPARE(ok->isEnabled(), okEnabled);
        QCOMPARE(wrong->isVisible(), wrongShown);
        QCOMPARE(wrong->text(), QStringLiteral("Wrong!"));
        // With OK disabled, the click must change nothing: the result stays Rejected and no digest
        // is stored.
        click(ok);
        QCOMPARE(form.result(), okEnabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(storedDigest(), okEnabled ? md5Hex(digested) : QStringLiteral("<none>"));
    }

    void setPasswordCancelStoresNothing()
    {
        // Stores the digest of "before", which the Cancel must leave in place.
        AppSettings::setAdminPwdHash(QStringLiteral("before"));
        SetAdminPwdForm form(nullptr);
        ModalScript script(
            {{QStringLiteral("SetAdminPwdForm"), [](QWidget* window) {
                  retype(child<QLineEdit>(window, "lineEditProtectionPassword"), QStringLiteral("x"));
                  retype(child<QLineEdit>(window, "lineEditProtectionPasswordConfirm"), QStringLiteral("x"));
                  click(child<QPushButton>(window, "pushButtonCancel"));
              }}});
        // exec runs the dialog modally, and the script acts on it once it appears.
        QCOMPARE(form.exec(), int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(storedDigest(), md5Hex("before"));
    }

    void loginForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Stored as the digest earlier versions made: of the Latin-1 text, a character outside Latin-1 as
        // "?".
        QTest::addColumn<bool>("earlierDigest");
        // Each row gives the password stored beforehand, the text typed at login, and whether the
        // login is accepted.
        QTest::newRow("right") << "geheim"
                               << "geheim" << true << false;
        QTest::newRow("right, blanks around") << "geheim"
                                              << "  geheim   " << true << false;
        QTest::newRow("wrong") << "geheim"
                               << "Geheim" << false << false;
        QTest::newRow("empty") << "geheim"
                               << "" << false << false;
        const QString cyrillic = QStringLiteral("\u043F\u0430\u0440\u043E\u043B\u044C");
        QTest::newRow("outside Latin-1") << cyrillic << cyrillic << true << false;
        // A password outside Latin-1, stored the current way, does not open with its "?" form.
        // Only the password itself opens it.
        QTest::newRow("outside Latin-1, its Latin-1 form typed") << cyrillic << "??????" << false << false;
        QTest::newRow("outside Latin-1, six other characters")
            << cyrillic << QStringLiteral("\u0430\u0431\u0432\u0433\u0434\u0435") << false << false;
        // Two texts that differ only in a character outside Latin-1 are told apart.
        QTest::newRow("outside Latin-1, one character other")
            << QStringLiteral("Pass\u20AC") << QStringLiteral("Pass\u2713") << false << false;
        QTest::newRow("Latin-1 beyond ASCII")
            << QStringLiteral("M\u00FCller") << QStringLiteral("M\u00FCller") << true << false;
        QTest::newRow("Latin-1 beyond ASCII, wrong")
            << QStringLiteral("M\u00FCller") << "M?ller" << false << false;
        QTest::newRow("earlier digest") << "geheim"
                                        << "geheim" << true << true;
        QTest::newRow("earlier digest, wrong") << "geheim"
                                               << "Geheim" << false << true;
        QTest::newRow("earlier digest, Latin-1 beyond ASCII")
            << QStringLiteral("M\u00FCller") << QStringLiteral("M\u00FCller") << true << true;
        // A digest made the earlier way still accepts a password outside Latin-1 when it is typed
        // exactly.
        QTest::newRow("earlier digest, outside Latin-1")
            << QStringLiteral("Pass\u20AC") << QStringLiteral("Pass\u20AC") << true << true;
        // With no password stored, neither an empty text nor "0" logs in.
        QTest::newRow("none stored, empty typed") << QString() << "" << false << false;
        QTest::newRow("none stored, 0 typed") << QString() << "0" << false << false;
    }

    void loginForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(bool, earlierDigest);
        // The earlier digest is written raw into the user setting, without going through
        // setAdminPwdHash.
        if (earlierDigest)
            FormHelper::setUserSetting(QStringLiteral("Manager.AdminPwd"), QStringLiteral("All"),
                                       md5Hex(stored.toLatin1()));
        else if (!stored.isNull())
            AppSettings::setAdminPwdHash(stored);
        LoginForm form(nullptr);
        QList<ModalScript::Step> steps{login(typed)};
        // A failed login is followed by a box answered Ok. The dialog is then still open with the
        // typed text and is cancelled, so exec returns Rejected.
        if (!accepted) {
            steps << ModalScript::box(QMessageBox::Ok)
                  << ModalScript::Step{QStringLiteral("LoginForm"), [typed](QWidget* window) {
                                           // Still open, with what was typed.
                                           QCOMPARE(child<QLineEdit>(window, "lineEditPassword")->text(),
                                                    typed);
                                           click(child<QPushButton>(window, "pushButtonCancel"));
                                       }};
        }
        ModalScript script(steps);
        QCOMPARE(form.exec(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY2(script.finished(), qPrintable(script.report()));
        if (!accepted) {
            // Entry 1 of the seen windows is the box that came between the two LoginForm steps.
            QCOMPARE(script.seen().at(1).title, QStringLiteral("Halvora Manager"));
            QCOMPARE(script.seen().at(1).text, QStringLiteral("Login failed! Please try again."));
        }
        // Attempts are not logged (a one-character text would be found in any log).
        if (typed.trimmed().size() > 1)
            QVERIFY(!DbTestFixture::logText().contains(typed.trimmed()));
    }

    void loginFormLooks()
    {
        LoginForm form(nullptr);
        QCOMPARE(form.windowTitle(), QStringLiteral("Login"));
        // Equal minimum and maximum sizes fix the dialog at 320 by 130.
        QCOMPARE(form.minimumSize(), QSize(320, 130));
        QCOMPARE(form.maximumSize(), QSize(320, 130));
        QVERIFY(form.isModal());
        QCOMPARE(lastInRow(&form, "hlOKCancel"), child<QPushButton>(&form, "pushButtonLogin"));
        // label_2 shows an image.
        QVERIFY(!child<QLabel>(&form, "label_2")->pixmap().isNull());
        QCOMPARE(child<QLineEdit>(&form, "lineEditPassword")->echoMode(), QLineEdit::Password);
    }

    // The start, from the application object on, as the program runs it.
    void loginAtStart_data()
    {
        QTest::addColumn<QStringList>("attempts"); // a null entry is Cancel
        // 0 once a login succeeds. -1 when the login is cancelled, in which case the window is
        // never shown.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("right password, blanks around")
            << QStringList{QStringLiteral("  geheim ")} << 0 << true;
        QTest::newRow("wrong, then right")
            << QStringList{QStringLiteral("falsch"), QStringLiteral("geheim")} << 0 << true;
        QTest::newRow("wrong, then cancel")
            << QStringList{QStringLiteral("falsch"), QString()} << -1 << false;
        QTest::newRow("cancel") << QStringList{QString()} << -1 << false;
    }

    void loginAtStart()
    {
        QFETCH(QStringList, attempts);
        QFETCH(int, exitCode);
        QFETCH(bool, shown);
        AppSettings::setAdminPwdHash(QStringLiteral("geheim"));
        // The login is required at the start, against the digest of "geheim".
        AppSettings::setUseLogin(true);
        // The program opens its database itself, when it builds its window.
        fixture->closeDatabase();

        // Set inside each login step. It proves that the program already had its database open
        // while the login dialog waited.
        bool databaseOpenAtLogin = false;
        QList<ModalScript::Step> steps;
        for (int i = 0; i < attempts.size(); ++i) {
            // Each attempt after the first is preceded by the failure box of the attempt before
            // it.
            if (i > 0)
                steps << ModalScript::box(QStringLiteral("Login failed! Please try again."), QMessageBox::Ok);
            const ModalScript::Step attempt = login(attempts.at(i));
            // The step is copied into the lambda, so it outlives the loop. The flag is captured by
            // reference and is read after run returns.
            steps << ModalScript::Step{attempt.className, [&databaseOpenAtLogin, attempt](QWidget* window) {
                                           databaseOpenAtLogin = DBObjectManager::isInitialized();
                                           attempt.action(window);
                                       }};
        }
        ModalScript script(steps);
        // Records whether the main window was shown during the run.
        MainWindowWatcher watcher;
        QCOMPARE(ApplicationStart::run(*qApp), exitCode);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(watcher.shown, shown);
        QVERIFY(databaseOpenAtLogin);
        // The window is gone, and with it the program's database connection.
        QVERIFY(!DBObjectManager::isInitialized());
    }

    // A user who left a partner selected and has to log in: the window opens on that partner, and the pane
    // shows it, although the pane had followed the first tree (its root) while the login waited.
    void savedSelectionIsShownAfterTheLogin()
    {
        AppSettings::setAdminPwdHash(QStringLiteral("geheim"));
        AppSettings::setUseLogin(true);
        Partner bob;
        bob.Name = QStringLiteral("Bob");
        // The node for the partner is labelled with the name and the record's address in
        // parentheses, as in bobsNode.
        auto* record = new Halvora;
        record->Address = QStringLiteral("123456789");
        bob.setHalvora(record);
        bob.Store(false);
        QVERIFY(!bob.IsEmpty());
        const QString bobsNode = QStringLiteral("Bob (123456789)");
        fixture->closeDatabase();
        {
            // The last session: the user selects Bob and closes the window, which keeps the selection.
            HVManager window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("tree"));
            QTreeWidgetItem* node = tree->findItems(bobsNode, Qt::MatchExactly | Qt::MatchRecursive).value(0);
            QVERIFY(node);
            // A click at the centre of the node selects Bob.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            window.close();
        }

        const ModalScript::Step typePassword = login(QStringLiteral("geheim"));
        // While the login dialog waits, the window already exists behind it. The step waits until
        // its pane has followed the tree, and only then types the password.
        ModalScript script({{typePassword.className, [typePassword](QWidget* form) {
                                 QVERIFY(paneFollowedTheTree(mainWindow()));
                                 typePassword.action(form);
                             }}});
        QStringList selected;
        QString shownInPane;
        // Called with the window once it is shown. It waits for the selection delay again, then
        // records the selected node texts and the item the options pane shows.
        MainWindowWatcher watcher([&selected, &shownInPane](HVManager* window) {
            QVERIFY(paneFollowedTheTree(window));
            for (QTreeWidgetItem* node :
                 window->findChild<QTreeWidget*>(QStringLiteral("tree"))->selectedItems())
                selected << node->text(0);
            HVTreeWidgetItem* shown =
                window->findChild<OptionsTab*>(QStringLiteral("optionsWidget"))->shownItem();
            shownInPane = shown ? shown->text(0) : QString();
        });
        QCOMPARE(ApplicationStart::run(*qApp), 0);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QCOMPARE(selected, QStringList{bobsNode});
        QCOMPARE(shownInPane, bobsNode);
    }

    // With the login switched off, the script expects no window at all, and the main window must
    // be shown.
    void unprotectedStartShowsTheWindowAtOnce()
    {
        AppSettings::setAdminPwdHash(QStringLiteral("geheim"));
        AppSettings::setUseLogin(false);
        fixture->closeDatabase();
        ModalScript script({});
        MainWindowWatcher watcher;
        QCOMPARE(ApplicationStart::run(*qApp), 0);
        QVERIFY2(script.finished(), qPrintable(script.report()));
        QVERIFY(watcher.shown);
    }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"
