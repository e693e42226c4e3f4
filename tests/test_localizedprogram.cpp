// The real program started in each of its languages the way a user of that language starts it: the system
// locale (LC_ALL) chooses the translations at start. The simulated user (simulateduser.cpp, loaded with
// LD_PRELOAD) clicks a partner, looks at the whole main window, opens the options dialog and reports what
// it saw. What it saw must be the texts of the language's translation file (English: the sources): the
// menus, the options dialog and the details pane, whose combo boxes show their entries whole; no key may
// start two commands of the window, no letter
// may be the accelerator of two entries of one menu or of one window; the portable copy's notice at start
// has its folder filled in; every window carries the program's picture.

#include "guitestfixture.h"
#include "programrun.h"
#include "translationcatalogue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

namespace {

const QString partnerNode = QStringLiteral("Anna (123 456 789)");

// The texts among `texts` that share an accelerator letter, as "x: text, text".
QStringList sharedAccelerators(const QStringList& texts)
{
    QMap<QString, QStringList> byLetter;
    for (const QString& text : texts) {
        for (const QString& letter : acceleratorLetters(text))
            byLetter[letter] << text;
    }
    QStringList shared;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    return shared;
}

QStringList values(const QJsonObject& object)
{
    QStringList all;
    for (const QJsonValue& value : object)
        all << value.toString();
    return all;
}

} // namespace

class TestLocalizedProgram : public QObject {
    Q_OBJECT

private:
    TranslationCatalogue catalogue;
    bool english = false;

    // What the program shows for a source text in the language under test.
    QString shown(const char* context, const char* source) const
    {
        if (english)
            return QString::fromUtf8(source);
        const QString text = catalogue.translation(QString::fromLatin1(context), QString::fromUtf8(source));
        return text.isNull() ? QStringLiteral("<not translated: %1>").arg(QString::fromUtf8(source)) : text;
    }

    QStringList shown(const char* context, const QList<const char*>& sources) const
    {
        QStringList texts;
        for (const char* source : sources)
            texts << shown(context, source);
        return texts;
    }

private slots:
    void programInItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en"
                            << "en_US.UTF-8";
        QTest::newRow("da") << "da"
                            << "da_DK.UTF-8";
        QTest::newRow("de") << "de"
                            << "de_DE.UTF-8";
        QTest::newRow("es") << "es"
                            << "es_ES.UTF-8";
        QTest::newRow("fr") << "fr"
                            << "fr_FR.UTF-8";
        QTest::newRow("it") << "it"
                            << "it_IT.UTF-8";
        QTest::newRow("nl") << "nl"
                            << "nl_NL.UTF-8";
        QTest::newRow("pt") << "pt"
                            << "pt_BR.UTF-8";
    }

    void programInItsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        english = language == QLatin1String("en");
        if (!english) {
            catalogue = TranslationCatalogue::read(
                QStringLiteral(HV_SOURCE_DIR "/Resources/translations/hvmanager_%1.ts").arg(language));
            QVERIFY2(catalogue.error().isEmpty(), qPrintable(catalogue.error()));
        }

        // A portable copy whose Halvora Portable is missing, so that the start shows the notice with its
        // folder; a partner with a connection in the database.
        GuiTestFixture gui;
        const int anna = gui.addPartner(QStringLiteral("Anna"), -1, QStringLiteral("123 456 789"));
        const QDateTime start(QDate::currentDate(), QTime(9, 0), Qt::UTC);
        gui.addConnection(anna, start, start.addSecs(1800));
        gui.closeDatabase();
        QSettings(QDir(gui.workPath()).filePath(gProfileFileName), QSettings::IniFormat)
            .setValue(gManagerPortable, true);

        const QJsonObject script{
            {"select", partnerNode}, {"look", true}, {"survey", true}, {"open", QJsonArray{"actionOptions"}}};
        ProgramRun run(QStringLiteral(HV_PROGRAM), gui.workPath(), gui.homePath(), script, locale);
        QVERIFY(run.finished());
        const QJsonObject report = run.report();
        const QJsonArray boxes = report.value(QStringLiteral("boxes")).toArray();
        QCOMPARE(modalWindows(report).size(), 2);

        // The notice at start: its folder filled in, no placeholder left.
        const QJsonObject notice = boxes.at(0).toObject();
        QCOMPARE(notice.value(QStringLiteral("class")).toString(), QStringLiteral("QMessageBox"));
        const QString folder = QDir(gui.workPath() + QStringLiteral("/../Halvora")).absolutePath();
        const QString noticeText = notice.value(QStringLiteral("text")).toString();
        QCOMPARE(noticeText,
                 shown("QObject",
                       "You are using Halvora Manager Portable, but Halvora Portable can not be found "
                       "in the expected directory!\nPlease copy Halvora Portable to the following "
                       "directory to make full use of Halvora Manager Portable:\n\n%1\n\nHalvora "
                       "Manager will use a locally installed Halvora if available.")
                     .arg(folder));
        QVERIFY2(noticeText.contains(folder) && !noticeText.contains(QLatin1String("%1")),
                 qPrintable(noticeText));

        // The main window: its menus, the tree and the details pane showing the partner.
        const QJsonObject window = report.value(QStringLiteral("survey")).toObject();
        QCOMPARE(texts(window.value(QStringLiteral("menuBar"))),
                 shown("HVManagerClass", {"File", "Edit", "&View", "Favorites", "Extras", "?"}));
        QMap<QString, QStringList> menus;
        QStringList contextMenu;
        for (const QJsonValue& value : window.value(QStringLiteral("menus")).toArray()) {
            const QJsonObject menu = value.toObject();
            const QStringList all = texts(menu.value(QStringLiteral("all")));
            menus.insert(menu.value(QStringLiteral("name")).toString(),
                         texts(menu.value(QStringLiteral("entries"))));
            if (all.contains(shown("HVManager", "Rename")))
                contextMenu = all;
            QVERIFY2(sharedAccelerators(all).isEmpty(),
                     qPrintable(sharedAccelerators(all).join(QLatin1Char('\n'))));
        }
        QCOMPARE(menus.value(QStringLiteral("menuFile")),
                 shown("HVManagerClass",
                       {"New group...", "New partner...", "Connect partner", "Invite partner", "Exit"}));
        QCOMPARE(menus.value(QStringLiteral("menuEdit")),
                 shown("HVManagerClass", {"&Cut", "Paste", "Delete"}));
        QCOMPARE(menus.value(QStringLiteral("menuView")),
                 shown("HVManagerClass", {"Group and Partner sorting", "Refresh"}));
        QCOMPARE(menus.value(QStringLiteral("menuGroup_and_Partner_sorting")),
                 shown("HVManagerClass", {"Sort ascending", "Sort descending"}));
        QCOMPARE(menus.value(QStringLiteral("menuExtras")),
                 shown("HVManagerClass", {"Export portable copy...", "Import connections...", "Options..."}));
        QCOMPARE(menus.value(QStringLiteral("menuFavorites")),
                 shown("HVManager", {"Add to favorites", "Manage favorites..."}));
        QCOMPARE(menus.value(QStringLiteral("addMenu")),
                 shown("HVManager", {"New partner...", "New group..."}));
        QCOMPARE(contextMenu,
                 shown("HVManager", {"Connect", "Add to favorites", "New group...", "New partner...",
                                     "Refresh", "Cut", "Paste", "Rename", "Delete"}));
        const QStringList tree =
            texts(report.value(QStringLiteral("window")).toObject().value(QStringLiteral("tree")));
        QCOMPARE(tree.value(0), shown("HVManager", "All partner"));

        const QJsonObject paneTexts = window.value(QStringLiteral("texts")).toObject();
        QCOMPARE(texts(window.value(QStringLiteral("tabs")).toObject().value(QStringLiteral("tabWidget"))),
                 shown("OptionsTab", {"Common", "Connections", "Notes", "Remote Desktop"}));
        QCOMPARE(paneTexts.value(QStringLiteral("pushButtonExport")).toString(),
                 shown("OptionsTab", "&Export"));
        QCOMPARE(paneTexts.value(QStringLiteral("pushButtonTimestamp")).toString(),
                 shown("OptionsTab", "&Insert note"));
        QCOMPARE(paneTexts.value(QStringLiteral("labelGroupBy")).toString(),
                 shown("OptionsTab", "Group by:"));
        QCOMPARE(paneTexts.value(QStringLiteral("labelPartnerID")).toString(),
                 shown("OptionsPartnerClass", "Partner ID:"));
        QCOMPARE(paneTexts.value(QStringLiteral("checkUseRDP")).toString(),
                 shown("OptionsTabClass", "Use RDP to connect to this user"));
        QCOMPARE(paneTexts.value(QStringLiteral("buttonRDPSettings")).toString(),
                 shown("OptionsTabClass", "Advanced Settings..."));
        // The shown page's combo boxes (the Common page's connection type and quality) show every entry
        // whole.
        const QStringList cut = texts(window.value(QStringLiteral("cutItems")));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        // The window's own accelerators (the menu bar's and the pane's buttons') are all different.
        const QStringList windowTexts = texts(window.value(QStringLiteral("menuBar"))) + values(paneTexts);
        QVERIFY2(sharedAccelerators(windowTexts).isEmpty(),
                 qPrintable(sharedAccelerators(windowTexts).join(QLatin1Char('\n'))));

        // No key starts two commands, and every command keeps its key in every language.
        QMap<QString, QStringList> commandsByKeys;
        for (const QJsonValue& value : window.value(QStringLiteral("shortcuts")).toArray()) {
            const QJsonObject shortcut = value.toObject();
            commandsByKeys[shortcut.value(QStringLiteral("keys")).toString()]
                << shortcut.value(QStringLiteral("name")).toString();
        }
        for (auto it = commandsByKeys.cbegin(); it != commandsByKeys.cend(); ++it)
            QVERIFY2(it.value().size() == 1,
                     qPrintable(it.key() + QStringLiteral(": ") + it.value().join(", ")));
        QCOMPARE(commandsByKeys.keys(), QStringList({"Ctrl+F", "Ctrl+I", "Ctrl+N", "Ctrl+Shift+C",
                                                     "Ctrl+Shift+N", "Ctrl+V", "Ctrl+X", "Del", "F3", "F5"}));

        // The options dialog.
        const QJsonObject options = boxes.at(1).toObject();
        QCOMPARE(options.value(QStringLiteral("name")).toString(), QStringLiteral("OptionsFormClass"));
        QCOMPARE(options.value(QStringLiteral("title")).toString(), shown("OptionsForm", "Options"));
        QCOMPARE(texts(options.value(QStringLiteral("tabs")).toObject().value(QStringLiteral("tabWidget"))),
                 shown("OptionsFormClass", {"General", "Database", "Free fields", "Protection", "Logging"}));
        const QJsonObject optionTexts = options.value(QStringLiteral("texts")).toObject();
        for (const char* name :
             {"labelRate", "labelQuality", "checkBoxActivateLogging", "pushButtonOpenLoggingFolder",
              "labelDatabase", "pushButtonOK", "pushButtonCancel"}) {
            static const QMap<QString, const char*> sources{{"labelRate", "Hourly rate:"},
                                                            {"labelQuality", "Quality:"},
                                                            {"checkBoxActivateLogging", "Activate logging"},
                                                            {"pushButtonOpenLoggingFolder", "O&pen"},
                                                            {"labelDatabase", "&File:"},
                                                            {"pushButtonOK", "&OK"},
                                                            {"pushButtonCancel", "&Cancel"}};
            QCOMPARE(optionTexts.value(QLatin1String(name)).toString(),
                     shown("OptionsFormClass", sources.value(name)));
        }
        // The connection types in the language, the VPN mode left out.
        QCOMPARE(
            texts(options.value(QStringLiteral("items")).toObject().value(QStringLiteral("comboBoxType"))),
            shown("HalvoraMode", {"Remote control", "Presentation", "File transfer"}));
        QVERIFY2(sharedAccelerators(values(optionTexts)).isEmpty(),
                 qPrintable(sharedAccelerators(values(optionTexts)).join(QLatin1Char('\n'))));

        // A user of another language sees other texts than the English ones.
        if (!english)
            QVERIFY(texts(window.value(QStringLiteral("menuBar"))) !=
                    QStringList({"File", "Edit", "&View", "Favorites", "Extras", "?"}));

        // Looking changed nothing that is stored.
        QCOMPARE(gui.value(QStringLiteral("SELECT Name FROM Partner WHERE ID=:id"), {{":id", anna}}),
                 QVariant(QStringLiteral("Anna")));
        QCOMPARE(
            gui.value(QStringLiteral("SELECT COUNT(*) FROM HalvoraConnection WHERE IsDeleted=0")).toInt(), 1);

        // The program's picture on the window, the notice and the dialog.
        QVERIFY(window.value(QStringLiteral("icon")).toBool());
        for (const QJsonValue& box : boxes)
            QVERIFY2(box.toObject().value(QStringLiteral("icon")).toBool(),
                     qPrintable(box.toObject().value(QStringLiteral("class")).toString() + QLatin1Char(' ') +
                                box.toObject().value(QStringLiteral("name")).toString()));
    }
};

QTEST_MAIN(TestLocalizedProgram)
#include "test_localizedprogram.moc"
