// The switches and captions that AppSettings keeps in the database, against a real SQLite database.

#include "dbtestfixture.h"
#include "formhelper.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QTest>

class TestDbSettings : public QObject {
    Q_OBJECT

private slots:
    // A fresh database starts with login off. Each setter stores its value as the text "true" or
    // "false" under Manager.UseLogin with scope "All", which is read back here directly.
    void loginSwitch()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        QVERIFY(!AppSettings::getUseLogin());
        AppSettings::setUseLogin(true);
        QVERIFY(AppSettings::getUseLogin());
        QCOMPARE(
            FormHelper::getUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("All")).toString(),
            QStringLiteral("true"));
        AppSettings::setUseLogin(false);
        QVERIFY(!AppSettings::getUseLogin());
        QCOMPARE(
            FormHelper::getUserSetting(QStringLiteral("Manager.UseLogin"), QStringLiteral("All")).toString(),
            QStringLiteral("false"));
    }

    void adminPasswordDigest()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        // Before any password is set, the stored hash is a single zero byte, not an empty array.
        QCOMPARE(AppSettings::getAdminPwdHash(), QByteArray(1, '\0'));
        // Surrounding spaces and the tab are trimmed before hashing, so the expected digest is MD5
        // of "s3cret". The database keeps that digest as hex text.
        AppSettings::setAdminPwdHash(QStringLiteral("  s3cret\t"));
        const QByteArray digest = QCryptographicHash::hash("s3cret", QCryptographicHash::Md5);
        QCOMPARE(AppSettings::getAdminPwdHash(), digest);
        QCOMPARE(
            FormHelper::getUserSetting(QStringLiteral("Manager.AdminPwd"), QStringLiteral("All")).toString(),
            QString::fromLatin1(digest.toHex()));
    }

    void customFieldCaptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("defaultCaption");
        // The numbers are cast to Partner::CustomFieldType, and each one has its own default
        // caption.
        QTest::newRow("contact") << 1 << "Contact";
        QTest::newRow("e-mail") << 3 << "E-Mail";
        QTest::newRow("free field 8") << 8 << "Free field 8";
    }

    void customFieldCaptions()
    {
        QFETCH(int, type);
        QFETCH(QString, defaultCaption);
        DbTestFixture fixture;
        fixture.openSQLite();
        const auto field = static_cast<Partner::CustomFieldType>(type);
        QCOMPARE(AppSettings::getFFDescByType(field), defaultCaption);
        AppSettings::setFFDescByType(field, QStringLiteral("Mobile"));
        QCOMPARE(AppSettings::getFFDescByType(field), QStringLiteral("Mobile"));
        AppSettings::setFFDescByType(field, QStringLiteral("Mobile \u20AC"));
        QCOMPARE(AppSettings::getFFDescByType(field), QStringLiteral("Mobile \u20AC"));
        // An empty caption brings back the default instead of being stored as an empty caption.
        AppSettings::setFFDescByType(field, QString());
        QCOMPARE(AppSettings::getFFDescByType(field), defaultCaption);

        // After four writes for one type, including the empty one, the table holds one row. Writes
        // for a type update that row, and the empty caption does not remove it.
        QSqlQuery rows = DBObjectManager::current()->getNewQuery();
        QVERIFY(rows.exec(QStringLiteral("SELECT COUNT(*) FROM CustomFieldDesc")) && rows.next());
        QCOMPARE(rows.value(0).toInt(), 1);
    }

    void typeOutsideTheFieldsHasNoCaption()
    {
        DbTestFixture fixture;
        fixture.openSQLite();
        // Type 9 lies past the fields and yields an empty caption.
        QCOMPARE(AppSettings::getFFDescByType(static_cast<Partner::CustomFieldType>(9)), QString());
    }

    void applicationTitle_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("title");
        QTest::newRow("installed") << false << false << "Halvora Manager";
        QTest::newRow("portable") << true << false << "Halvora Manager Portable";
        QTest::newRow("read-only") << false << true << "Halvora Manager (Read-Only)";
        QTest::newRow("portable read-only") << true << true << "Halvora Manager Portable (Read-Only)";
    }

    void applicationTitle()
    {
        QFETCH(bool, portable);
        QFETCH(bool, readOnly);
        QFETCH(QString, title);
        DbTestFixture fixture;
        // Portable mode comes from the settings given to openSQLite, while read-only comes from a
        // database user setting written just after.
        fixture.openSQLite({{QStringLiteral("ManagerPortable"), portable}});
        if (readOnly)
            FormHelper::setUserSetting(QStringLiteral("Manager.IsReadOnly"), QStringLiteral("All"), true);
        QCOMPARE(AppSettings::getIsReadOnlyMode(), readOnly);
        QCOMPARE(AppSettings::getApplicationTitle(false), title);
        // Passing true gives the bare name, whatever the portable or read-only state.
        QCOMPARE(AppSettings::getApplicationTitle(true), QStringLiteral("Halvora Manager"));
    }
};

QTEST_MAIN(TestDbSettings)
#include "test_dbsettings.moc"
