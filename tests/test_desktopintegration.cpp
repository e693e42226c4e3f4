// Desktop integration as a Linux user meets it: "cmake --install" into a fresh prefix puts the program, its
// menu entry and its own icon where the desktop looks for them, and desktop-file-validate (the desktop's
// own checker) accepts the entry that was installed.

#include "buildinstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Validation {
    bool ran = false;
    int exitCode = -1;
    QString output;
};

Validation validate(const QString& desktopFile)
{
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral(HV_DESKTOP_FILE_VALIDATE), {desktopFile});
    Validation result;
    result.ran = validator.waitForStarted(10000) && validator.waitForFinished(30000);
    result.exitCode = validator.exitCode();
    result.output = QString::fromLocal8Bit(validator.readAll());
    return result;
}

// The value of a key of the "[Desktop Entry]" group (not one of its translations).
QString entryValue(const QByteArray& entry, const QString& key)
{
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(entry).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

} // namespace

class TestDesktopIntegration : public QObject {
    Q_OBJECT

private slots:
    void installedIntoAPrefix()
    {
        QTemporaryDir prefix;
        const BuildInstall install = installBuildTree(prefix.path());
        QVERIFY2(install.succeeded, qPrintable(install.output));

        const QFileInfo program(prefix.filePath(QStringLiteral(HV_INSTALLED_PROGRAM)));
        QVERIFY(program.isFile() && program.isExecutable());
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral(HV_INSTALLED_SHIM))).isFile());

        const QString desktopFile =
            prefix.filePath(QStringLiteral(HV_INSTALLED_DATADIR "/applications/hvmanager.desktop"));
        const QString icon = prefix.filePath(
            QStringLiteral(HV_INSTALLED_DATADIR "/icons/hicolor/scalable/apps/hvmanager.svg"));
        QVERIFY(QFileInfo(desktopFile).isFile());
        QCOMPARE(fileBytes(icon),
                 fileBytes(QStringLiteral(HV_SOURCE_DIR "/Resources/pictures/hvmanager.svg")));

        const Validation validation = validate(desktopFile);
        QVERIFY2(validation.ran, "desktop-file-validate did not run (Debian package desktop-file-utils)");
        QVERIFY2(validation.exitCode == 0 && validation.output.trimmed().isEmpty(),
                 qPrintable(validation.output));

        // The entry starts the installed program and shows the installed icon.
        const QByteArray entry = fileBytes(desktopFile);
        QCOMPARE(entryValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(entryValue(entry, QStringLiteral("Exec")), program.fileName());
        QCOMPARE(entryValue(entry, QStringLiteral("Icon")), QFileInfo(icon).completeBaseName());
        QCOMPARE(entryValue(entry, QStringLiteral("Name")), QStringLiteral("Halvora Manager"));
    }

    // The validator is no formality: it refuses an entry that lacks what every entry needs.
    void validatorRefusesABrokenEntry()
    {
        QTemporaryDir folder;
        const QString broken = folder.filePath(QStringLiteral("hvmanager.desktop"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString::fromUtf8(fileBytes(QStringLiteral(HV_SOURCE_DIR "/Resources/hvmanager.desktop")))
                       .remove(QStringLiteral("Type=Application\n"))
                       .toUtf8());
        file.close();
        const Validation validation = validate(broken);
        QVERIFY(validation.ran);
        QVERIFY2(validation.exitCode != 0, qPrintable(validation.output));
        QVERIFY2(validation.output.contains(QLatin1String("Type")), qPrintable(validation.output));
    }
};

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "test_desktopintegration.moc"
