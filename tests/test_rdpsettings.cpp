// The Remote Desktop settings dialog: every control against its field of sRDPData through a store of
// the partner, the rules that keep controls consistent, the defaults, and Cancel.

#include "dbtestfixture.h"
#include "dialogtestsupport.h"
#include "partner.h"
#include "rdpsettings.h"
#include "rdpsettingstestsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <variant>

namespace {

using namespace RDPSettingsTest;

// The dialog under test, shown, with its user.
struct DialogUnderTest {
    // RDPSettings gets no parent and the caller's sRDPData, which must outlive the dialog.
    explicit DialogUnderTest(sRDPData& data) : dialog(nullptr, data) {}
    RDPSettings dialog;
};

// DialogUnderTest is the first base, so its dialog member is constructed before RDPSettingsUser
// receives it. Swapping the bases would hand RDPSettingsUser an object not yet built.
class Dialog : public DialogUnderTest, public RDPSettingsUser {
public:
    explicit Dialog(sRDPData& data) : DialogUnderTest(data), RDPSettingsUser(dialog)
    {
        // Done in the constructor, so every test meets the dialog already shown before it reads or
        // changes a control.
        DialogTest::show(dialog);
    }
};

// Listed pair by pair in the order of the fields in experience(): checkCaching goes with
// expBitmapCache, and so on down to checkWallpaper with expWallpaper. boxesOn reads the boxes in
// this order.
const QStringList experienceBoxes = {"checkCaching", "checkThemes", "checkAnimation", "checkDragging",
                                     "checkAero",    "checkFonts",  "checkWallpaper"};

// Turns on the first boxesOn fields and turns the rest off. experience(5) sets expBitmapCache
// through expAero true and expFonts and expWallpaper false. experience(7) sets all seven true.
QVariantMap experience(int boxesOn)
{
    const QStringList fields = {"expBitmapCache", "expThemes", "expAnimate",  "expWinMoveDraw",
                                "expAero",        "expFonts",  "expWallpaper"};
    QVariantMap values;
    for (int i = 0; i < fields.size(); ++i)
        values.insert(fields[i], i < boxesOn);
    return values;
}

// What of the shown page is not shown whole: a caption (label, check box, group box title) narrower than its
// text, a word-wrapped label lower than its lines, a combo box narrower than its longest item, a widget
// reaching out of its parent.
QStringList cutOff(QWidget* page)
{
    // Each entry names the widget and why it is cut off, so a failing language shows every culprit
    // at once.
    QStringList cut;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Hidden widgets, widgets without a name, and Qt's own qt_-prefixed inner widgets are
        // skipped, so only the page's designed controls are judged.
        if (!widget->isVisibleTo(page) || widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = widget->objectName();
        const auto* label = qobject_cast<QLabel*>(widget);
        bool whole = true;
        // A word-wrapped label can be narrower than its text, so it is judged by whether the
        // height its lines need at its present width fits in its height.
        if (label && label->wordWrap())
            whole = label->heightForWidth(label->width()) <= label->height();
        else if (label || qobject_cast<QCheckBox*>(widget) || qobject_cast<QComboBox*>(widget))
            whole = widget->sizeHint().width() <= widget->width();
        else if (qobject_cast<QGroupBox*>(widget))
            whole = widget->minimumSizeHint().width() <= widget->width();
        // For a too-narrow check box, 80 wide against a hint of 120, the message reads "name (80
        // for 120)".
        if (!whole)
            cut << name + QStringLiteral(" (%1 for %2)").arg(widget->width()).arg(widget->sizeHint().width());
        // Geometry is in the parent's coordinates, so it must lie inside the parent's own rect.
        // This check applies to every named widget, whatever its type.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            cut << name + QStringLiteral(" out of its parent");
    }
    return cut;
}

} // namespace

class TestRDPSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every case starts on a freshly opened
    // SQLite database.
    void init()
    {
        fixture = std::make_unique<DbTestFixture>();
        QVERIFY(fixture->openSQLite()->isInitialized());
    }

    // Dropping the fixture after each case keeps rows stored by one case out of the next.
    void cleanup() { fixture.reset(); }

    // Modes 0 to 4 give their own sizes. Fullscreen (5) and an unknown mode (9) both fall back to
    // 1280 x 1024.
    void resolutions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("640 x 480") << 0 << QSize(640, 480);
        QTest::newRow("800 x 600") << 1 << QSize(800, 600);
        QTest::newRow("1024 x 768") << 2 << QSize(1024, 768);
        QTest::newRow("1152 x 864") << 3 << QSize(1152, 864);
        QTest::newRow("1280 x 1024") << 4 << QSize(1280, 1024);
        QTest::newRow("fullscreen") << 5 << QSize(1280, 1024);
        QTest::newRow("out of range") << 9 << QSize(1280, 1024);
    }

    void resolutions()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        int width = 0;
        int height = 0;
        // The size comes back through the two references. Both start at 0, so a mode that wrote
        // nothing would show as 0 x 0.
        RDPSettings::ModeIdToResolution(RDPSettings::eRes(mode), width, height);
        QCOMPARE(QSize(width, height), size);
    }

    // One row per field: the stored value is shown by its control, the user changes the control, OK
    // writes it back, and the partner's store and a fresh load give exactly that change.
    void controlRoundTrip_data() { addControlRoundTripRows(); }

    // For one field, follows the value from storage to the control and back, both into the
    // partner's structure and into its stored row.
    void controlRoundTrip()
    {
        const auto [field, control, base, stored, shown, typed, expected, alsoChanged] =
            RoundTripRow::fetch();

        // The row's base fields, with this field overridden by its stored value.
        const int id = storePartner(with(base, {{field, stored}}));
        const std::unique_ptr<Partner> partner = loadPartner(id);
        QVERIFY(partner);
        // The expected result is everything as loaded, with this field's expected value and any
        // fields the dialog's rules change along with it.
        QVariantMap expectedFields = fieldsOf(partner->rdpData());
        // Proves that storing and loading kept the value before the dialog is involved, so a later
        // difference comes from the dialog.
        QCOMPARE(expectedFields.value(field), stored);
        expectedFields.insert(field, expected);
        expectedFields = with(expectedFields, alsoChanged);

        {
            // The dialog lives only in this block, so whatever it does on destruction is included
            // in the comparison below.
            Dialog dialog(partner->rdpData());
            QWidget* widget = dialog.control(control);
            QVERIFY(widget);
            QCOMPARE(stateOf(widget), shown);
            dialog.set(widget, typed);
            // Confirms the control actually took the new state; a control that refused it would
            // otherwise pass unnoticed when OK writes nothing.
            QCOMPARE(stateOf(widget), typed);
            dialog.pressOK();
            QCOMPARE(dialog.dialog.result(), int(QDialog::Accepted));
        }
        // The in-memory structure is checked first, then the row written from it by Store(false)
        // and read back.
        QStringList differing = differences(fieldsOf(partner->rdpData()), expectedFields);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));

        partner->Store(false);
        differing = differences(storedFields(id), expectedFields);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    // A new partner's settings as the dialog shows them.
    void defaultsAsShown()
    {
        // Nothing is overridden, so every field keeps the default a new partner gets.
        const std::unique_ptr<Partner> partner = loadPartner(storePartner({}));
        Dialog dialog(partner->rdpData());
        const auto checked = [&](const char* name) { return dialog.control<QCheckBox>(name)->isChecked(); };
        const auto comboText = [&](const char* name) {
            return dialog.control<QComboBox>(name)->currentText();
        };
        const auto enabled = [&](const char* name) { return dialog.control(name)->isEnabled(); };

        QCOMPARE(dialog.control<QTabWidget>("tabWidget")->currentIndex(), 0);
        // Position 5 is Fullscreen, the same mode that ModeIdToResolution maps to 1280 x 1024.
        QCOMPARE(dialog.control<QSlider>("sliderResolution")->value(), 5);
        QCOMPARE(dialog.control<QLabel>("labelResolution")->text(), QStringLiteral("Fullscreen"));
        QVERIFY(checked("checkHVMStartFullscreen"));
        QVERIFY(checked("checkConnectionBar"));
        QVERIFY(!checked("checkSmartSizing"));
        QVERIFY(checked("checkHVMAutoSize"));
        // 1295 x 1059 is 15 wider and 35 higher than 1280 x 1024, as 1039 x 803 is to 1024 x 768
        // in sliderWithAndWithoutAutomaticSize. Both are disabled because automatic size is on.
        QCOMPARE(dialog.control<QSpinBox>("spinPosWidth")->value(), 1295);
        QCOMPARE(dialog.control<QSpinBox>("spinPosHeight")->value(), 1059);
        QVERIFY(!enabled("spinPosWidth"));
        QVERIFY(!enabled("spinPosHeight"));
        QCOMPARE(dialog.control<QSpinBox>("spinPosLeft")->value(), 10);
        QCOMPARE(dialog.control<QSpinBox>("spinPosLeft")->suffix(), QStringLiteral(" px"));
        QCOMPARE(comboText("cbColors"), QStringLiteral("Best Quality (32 bit)"));
        QCOMPARE(comboText("cbSound"), QStringLiteral("Bring to this computer"));
        QCOMPARE(comboText("cbKeyboard"), QStringLiteral("In fullscreen mode only"));
        QVERIFY(checked("checkPrinters"));
        QVERIFY(checked("checkClipboard"));
        QVERIFY(checked("checkSmartcards"));
        QVERIFY(!checked("checkSerial"));
        QVERIFY(!checked("checkPoS"));
        QVERIFY(!checked("checkDrives"));
        // The drive and Plug and Play lines hold "*" even while disabled, because their boxes are
        // off.
        QCOMPARE(dialog.control<QLineEdit>("lineDrives")->text(), QStringLiteral("*"));
        QVERIFY(!enabled("lineDrives"));
        QVERIFY(!checked("checkPlugAndPlay"));
        QCOMPARE(dialog.control<QLineEdit>("linePnP")->text(), QStringLiteral("*"));
        QVERIFY(!enabled("linePnP"));
        QVERIFY(!checked("checkProgram"));
        QVERIFY(!enabled("lineProgramFile"));
        QVERIFY(!enabled("lineProgramPath"));
        QVERIFY(checked("checkThemes"));
        QVERIFY(checked("checkCaching"));
        QVERIFY(checked("checkReconnect"));
        for (const char* name :
             {"checkWallpaper", "checkFonts", "checkAero", "checkDragging", "checkAnimation"})
            QVERIFY2(!checked(name), name);
        QCOMPARE(comboText("cbNetwork"), QStringLiteral("Modem (56 Kbps)"));
        QCOMPARE(comboText("cbAuthentication"), QStringLiteral("Show warning if authentication fails"));
        QCOMPARE(comboText("cbTSGUsage"), QStringLiteral("Automatically determine TS Gateway settings"));
        for (const char* name :
             {"labelTSGServer", "labelTSGMethod", "lineTSGServer", "cbTSGMethod", "checkTSGnotlocal"})
            QVERIFY2(!enabled(name), name);
        QCOMPARE(comboText("cbTSGMethod"), QStringLiteral("Choose later"));
        QVERIFY(checked("checkTSGnotlocal"));
        // Every free-text line is capped at 255 characters, which the 300-character rows in
        // okWithoutChange go beyond.
        for (const char* name :
             {"lineDrives", "linePnP", "lineProgramFile", "lineProgramPath", "lineTSGServer"})
            QCOMPARE(dialog.control<QLineEdit>(name)->maxLength(), 255);
    }

    // OK without a change keeps every stored value, those the dialog shows otherwise or not at all too.
    void okWithoutChange_data()
    {
        // Written is empty in every row, so OK must store back exactly what was loaded. The rows
        // hold values the dialog cannot show as they are: codes missing from its lists, negative
        // codes, a resolution past the slider, texts longer than the 255-character lines, gateway
        // fields that are hidden or disabled, and connection fields the dialog does not touch.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QVariantMap>("written");
        QTest::newRow("defaults") << QVariantMap() << QVariantMap();
        QTest::newRow("automatic size keeps a stored size")
            << QVariantMap{{"dispRes", 0}, {"dispWidth", 800}, {"dispHeight", 600}} << QVariantMap();
        QTest::newRow("automatic gateway, also for local addresses, keeps its server and method")
            << QVariantMap{{"advTSGUsageMethod", 1},
                           {"advTSGServerName", "gw"},
                           {"advTSGCredentialsSource", 0}}
            << QVariantMap();
        QTest::newRow("no gateway keeps its server and method")
            << QVariantMap{{"advTSGProfileUsageMethod", true},
                           {"advTSGUsageMethod", 0},
                           {"advTSGServerName", "gw"},
                           {"advTSGCredentialsSource", 1}}
            << QVariantMap();
        QTest::newRow("manual gateway keeps an unknown usage method")
            << with(manualGateway, {{"advTSGUsageMethod", 3}}) << QVariantMap();
        QTest::newRow("manual gateway, choose later")
            << with(manualGateway, {{"advTSGCredentialsSource", 4}}) << QVariantMap();
        QTest::newRow("codes the dialog does not list") << QVariantMap{{"dispColors", 9},
                                                                       {"resAudio", 7},
                                                                       {"resKeyboard", 5},
                                                                       {"advAuthenticationLevel", 8}}
                                                        << QVariantMap();
        QTest::newRow("negative codes")
            << QVariantMap{{"dispColors", -1}, {"resAudio", -2}, {"dispRes", -1}} << QVariantMap();
        QTest::newRow("resolution beyond the slider") << QVariantMap{{"dispRes", 9}} << QVariantMap();
        // With automatic size off, a typed width of 1000 must survive next to the unknown
        // resolution 9.
        QTest::newRow("resolution beyond the slider, size typed")
            << QVariantMap{{"dispRes", 9}, {"dispHVMAutoSize", false}, {"dispWidth", 1000}} << QVariantMap();
        const QString longText(300, QLatin1Char('D'));
        QTest::newRow("texts longer than their fields")
            << with(manualGateway, {{"resDrives", longText},
                                    {"resPnP", longText},
                                    {"programFile", longText},
                                    {"programPath", longText},
                                    {"advTSGServerName", longText}})
            << QVariantMap();
        QTest::newRow("connection fields are not the dialog's")
            << QVariantMap{{"mainUseRDP", true},    {"mainComputer", "pc1"}, {"mainUser", "u"},
                           {"mainPassword", "p w"}, {"mainDomain", "d"},     {"mainUseConsole", true}}
            << QVariantMap();
    }

    void okWithoutChange()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantMap, written);
        // The stored overrides are applied to a new partner, and the expected row is built from
        // what loading gave back, not from stored alone.
        const int id = storePartner(stored);
        const std::unique_ptr<Partner> partner = loadPartner(id);
        const QVariantMap expected = with(fieldsOf(partner->rdpData()), written);
        {
            Dialog dialog(partner->rdpData());
            dialog.pressOK();
        }
        // The row is compared only after Store(false), so the check covers what reaches the
        // database and not just the structure.
        partner->Store(false);
        const QStringList differing = differences(storedFields(id), expected);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    // A change writes what was changed (and what the rules change with it), and keeps the rest as stored.
    void okKeepsWhatWasNotChanged()
    {
        const QString longDrives(300, QLatin1Char('D'));
        // Values the dialog cannot show, among them a 300-character drive list and resolution 9,
        // next to the two controls about to change.
        const QVariantMap stored{{"dispColors", 9},        {"resAudio", 7},
                                 {"resKeyboard", 5},       {"advAuthenticationLevel", 8},
                                 {"dispRes", 9},           {"resDrives", longDrives},
                                 {"advTSGUsageMethod", 1}, {"advTSGServerName", "gw"}};
        const int id = storePartner(stored);
        const std::unique_ptr<Partner> partner = loadPartner(id);
        // Only the sound code and the printer flag may change; every odd value above must come
        // back as loaded.
        const QVariantMap expected =
            with(fieldsOf(partner->rdpData()), {{"resAudio", 1}, {"resPrinter", false}});
        {
            Dialog dialog(partner->rdpData());
            // In this check, sound list index 1 is stored as resAudio 1.
            dialog.set(dialog.control<QComboBox>("cbSound"), 1);
            dialog.set(dialog.control<QCheckBox>("checkPrinters"), false);
            dialog.pressOK();
        }
        partner->Store(false);
        const QStringList differing = differences(storedFields(id), expected);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    void sliderWithAndWithoutAutomaticSize()
    {
        const std::unique_ptr<Partner> partner = loadPartner(storePartner({}));
        Dialog dialog(partner->rdpData());
        auto* slider = dialog.control<QSlider>("sliderResolution");
        auto* width = dialog.control<QSpinBox>("spinPosWidth");
        auto* height = dialog.control<QSpinBox>("spinPosHeight");
        auto* label = dialog.control<QLabel>("labelResolution");
        const QStringList texts = {"640 x 480",  "800 x 600",   "1024 x 768",
                                   "1152 x 864", "1280 x 1024", "Fullscreen"};
        for (int position = 0; position <= 5; ++position) {
            // Each position shows its mode's text, in the order of the resolutions rows.
            dialog.set(slider, position);
            QCOMPARE(label->text(), texts[position]);
        }
        dialog.set(slider, 2);
        // While automatic size is on, the slider drives the size boxes: 1024 x 768 at position 2
        // shows 1039 x 803.
        QCOMPARE(QSize(width->value(), height->value()), QSize(1039, 803));

        // Turning automatic size off enables the boxes, after which the slider no longer writes
        // into them; moving to position 0 leaves 1039 x 803.
        dialog.click(dialog.control<QCheckBox>("checkHVMAutoSize"));
        QVERIFY(width->isEnabled() && height->isEnabled());
        dialog.set(slider, 0);
        QCOMPARE(QSize(width->value(), height->value()), QSize(1039, 803));
        dialog.set(width, 900);
        dialog.pressOK();
        // OK stores the typed width with the untouched height, the slider's mode 0, and automatic
        // size off.
        QCOMPARE(partner->rdpData().dispWidth, 900);
        QCOMPARE(partner->rdpData().dispHeight, 803);
        QCOMPARE(partner->rdpData().dispRes, 0);
        QVERIFY(!partner->rdpData().dispHVMAutoSize);
    }

    void speedPresets()
    {
        // All seven experience fields are stored on, which the network list shows as its LAN
        // entry.
        const std::unique_ptr<Partner> partner = loadPartner(storePartner(experience(7)));
        Dialog dialog(partner->rdpData());
        auto* network = dialog.control<QComboBox>("cbNetwork");
        QCOMPARE(network->currentText(), QStringLiteral("LAN (10 Mbps or higher)"));
        auto* fonts = dialog.control<QCheckBox>("checkFonts");
        // The list follows the boxes: one box off makes it "User defined", and switching the same
        // box back restores LAN.
        dialog.click(fonts);
        QCOMPARE(network->currentText(), QStringLiteral("User defined"));
        dialog.click(fonts);
        QCOMPARE(network->currentText(), QStringLiteral("LAN (10 Mbps or higher)"));

        const auto boxesOn = [&] {
            QList<bool> on;
            for (const QString& name : experienceBoxes)
                on << dialog.control<QCheckBox>(name)->isChecked();
            return on;
        };
        // Each preset sets all seven boxes. Index 2 turns on the first five, 0 only caching, 1
        // caching and themes, and 3 all of them.
        dialog.choose(network, 2);
        QCOMPARE(boxesOn(), QList<bool>({true, true, true, true, true, false, false}));
        dialog.choose(network, 0);
        QCOMPARE(boxesOn(), QList<bool>({true, false, false, false, false, false, false}));
        dialog.choose(network, 1);
        QCOMPARE(boxesOn(), QList<bool>({true, true, false, false, false, false, false}));
        dialog.click(dialog.control<QCheckBox>("checkWallpaper"));
        QCOMPARE(network->currentText(), QStringLiteral("User defined"));
        dialog.choose(network, 3);
        QCOMPARE(boxesOn(), QList<bool>(7, true));
        dialog.click(dialog.control<QCheckBox>("checkCaching"));
        QCOMPARE(network->currentText(), QStringLiteral("User defined"));
        const QList<bool> userDefined = boxesOn();
        QVERIFY(userDefined.contains(false));
        // "User defined" picked again in the open list changes no box.
        QTest::mouseClick(network, Qt::LeftButton);
        QAbstractItemView* list = network->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("User defined"));
        // Return in the open list picks its current item, which must emit activated exactly once
        // with the "User defined" index.
        QSignalSpy picked(network, &QComboBox::activated);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), network->findText(QStringLiteral("User defined")));
        QCOMPARE(network->currentText(), QStringLiteral("User defined"));
        QCOMPARE(boxesOn(), userDefined);
        // Nor does reaching it from a preset.
        dialog.choose(network, 3);
        dialog.choose(network, 4);
        QCOMPARE(boxesOn(), QList<bool>(7, true));
        // The reconnect box belongs to no preset.
        dialog.click(dialog.control<QCheckBox>("checkReconnect"));
        QCOMPARE(network->currentText(), QStringLiteral("User defined"));

        // Index 2 sets the first five boxes, and reconnect stays off from the click above, so the
        // row holds experience(5) with expReconnect false.
        dialog.choose(network, 2);
        dialog.pressOK();
        partner->Store(false);
        const QStringList differing =
            differences(storedFields(partner->ID), with(experience(5), {{"expReconnect", false}}));
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

    void gatewayAwayFromManual()
    {
        // Stored with the manual gateway, so the five gateway controls start enabled and its
        // method shows index 0.
        const std::unique_ptr<Partner> partner = loadPartner(storePartner(manualGateway));
        Dialog dialog(partner->rdpData());
        const QStringList gatewayFields = {"labelTSGServer", "labelTSGMethod", "lineTSGServer", "cbTSGMethod",
                                           "checkTSGnotlocal"};
        for (const QString& name : gatewayFields)
            QVERIFY2(dialog.control(name)->isEnabled(), qPrintable(name));
        QCOMPARE(dialog.control<QComboBox>("cbTSGMethod")->currentIndex(), 0);

        // Usage 0 disables all five controls and shows the method as "Choose later".
        dialog.choose(dialog.control<QComboBox>("cbTSGUsage"), 0);
        for (const QString& name : gatewayFields)
            QVERIFY2(!dialog.control(name)->isEnabled(), qPrintable(name));
        QCOMPARE(dialog.control<QComboBox>("cbTSGMethod")->currentText(), QStringLiteral("Choose later"));
        // The typed server name stays in its disabled field, but is not stored.
        QCOMPARE(dialog.control<QLineEdit>("lineTSGServer")->text(), QStringLiteral("gw.example.com"));
        dialog.pressOK();
        partner->Store(false);
        const QVariantMap stored = storedFields(partner->ID);
        // Leaving manual clears the server name and stores credentials source 4, the same code the
        // "manual gateway, choose later" row stores. The usage method is 0 and the profile usage
        // flag is true.
        QCOMPARE(stored.value("advTSGServerName").toString(), QString());
        QCOMPARE(stored.value("advTSGCredentialsSource").toInt(), 4);
        QCOMPARE(stored.value("advTSGUsageMethod").toInt(), 0);
        QCOMPARE(stored.value("advTSGProfileUsageMethod").toBool(), true);
    }

    void tickingALineEnablesIt()
    {
        const std::unique_ptr<Partner> partner = loadPartner(storePartner({}));
        Dialog dialog(partner->rdpData());
        // Each box enables its lines when ticked and disables them when unticked. Clicking twice
        // restores the default, so each pair starts from the state defaultsAsShown checks.
        for (const auto& [box, lines] :
             QList<QPair<QString, QStringList>>{{"checkDrives", {"lineDrives"}},
                                                {"checkPlugAndPlay", {"linePnP"}},
                                                {"checkProgram", {"lineProgramFile", "lineProgramPath"}}}) {
            dialog.click(dialog.control<QCheckBox>(box));
            for (const QString& line : lines)
                QVERIFY2(dialog.control(line)->isEnabled(), qPrintable(line));
            dialog.click(dialog.control<QCheckBox>(box));
            for (const QString& line : lines)
                QVERIFY2(!dialog.control(line)->isEnabled(), qPrintable(line));
        }
    }

    // At the size the dialog opens with, in every language of the program, every tab of the tab bar and every
    // caption of every page is shown whole.
    void everyCaptionShownWhole_data()
    {
        QTest::addColumn<QString>("language");
        // English is the untranslated source, so its row loads no translation; the rest cover each
        // translation shipped in the resources.
        for (const char* language : {"en", "da", "de", "es", "fr", "it", "nl", "pt"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void everyCaptionShownWhole()
    {
        QFETCH(QString, language);
        QTranslator translation;
        if (language != QLatin1String("en")) {
            // The translation comes from the program's resources; a missing .qm file fails the row
            // instead of silently testing English.
            QVERIFY(translation.load(
                QStringLiteral(":/HVManager/Resources/translations/hvmanager_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translation);
        }
        // A drive list and a program file give those lines text while the pages are measured.
        sRDPData data;
        data.resDrives = QStringLiteral("C:;");
        data.programFile = QStringLiteral("notepad.exe");
        {
            Dialog dialog(data);
            auto* pages = dialog.dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            QTabBar* bar = pages->tabBar();
            for (int tab = 0; tab < pages->count(); ++tab) {
                // A tab lying inside the bar is shown without scrolling; the scroll buttons
                // checked below must stay hidden for the same reason.
                QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(pages->tabText(tab)));
                pages->setCurrentIndex(tab);
                QVERIFY(QTest::qWaitForWindowExposed(&dialog.dialog));
                // Only the current page is laid out visibly, so each page is measured after it
                // becomes current.
                const QStringList cut = cutOff(pages->currentWidget());
                QVERIFY2(cut.isEmpty(), qPrintable(pages->tabText(tab) + QStringLiteral(": ") +
                                                   cut.join(QStringLiteral(", "))));
            }
            for (QToolButton* scroll : bar->findChildren<QToolButton*>())
                QVERIFY(!scroll->isVisible());
            // The dialog itself is then measured too, which covers the tab bar and the buttons
            // outside the pages.
            QVERIFY2(cutOff(&dialog.dialog).isEmpty(),
                     qPrintable(cutOff(&dialog.dialog).join(QStringLiteral(", "))));
            // Cancel, so the dialog writes nothing into data.
            dialog.pressCancel();
        }
        // Removed before the next row, so a later language, or English, is not translated by this
        // row's file.
        QCoreApplication::removeTranslator(&translation);
    }

    // Whatever was edited, Cancel, Escape and the close control leave the structure and the row alone.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("leave");
        // The three ways out a user has without OK.
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close control") << "close";
    }

    void cancelChangesNothing()
    {
        QFETCH(QString, leave);
        // The manual gateway makes the gateway usage change below a real change.
        const int id = storePartner(manualGateway);
        const std::unique_ptr<Partner> partner = loadPartner(id);
        const QVariantMap before = fieldsOf(partner->rdpData());
        {
            Dialog dialog(partner->rdpData());
            // Edits reach every page, including rule-driven ones such as presets and gateway
            // usage, so any write on leaving would show up.
            dialog.set(dialog.control("sliderResolution"), 1);
            dialog.set(dialog.control("checkHVMAutoSize"), false);
            dialog.set(dialog.control("spinPosLeft"), 77);
            dialog.set(dialog.control("cbColors"), 0);
            dialog.set(dialog.control("checkDrives"), true);
            dialog.set(dialog.control("lineDrives"), "Z:;");
            dialog.set(dialog.control("checkProgram"), true);
            dialog.set(dialog.control("lineProgramFile"), "evil.exe");
            dialog.set(dialog.control("cbNetwork"), 3);
            dialog.set(dialog.control("checkReconnect"), false);
            dialog.set(dialog.control("cbTSGUsage"), 0);
            if (leave == QLatin1String("cancel"))
                dialog.pressCancel();
            else if (leave == QLatin1String("escape"))
                QTest::keyClick(&dialog.dialog, Qt::Key_Escape);
            else
                QVERIFY(dialog.dialog.close());
            // All three ways must end in Rejected; close() also has to succeed rather than be
            // refused.
            QCOMPARE(dialog.dialog.result(), int(QDialog::Rejected));
        }
        // The structure must match the one taken before opening, and then so must the row written
        // from it.
        QStringList differing = differences(fieldsOf(partner->rdpData()), before);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
        partner->Store(false);
        differing = differences(storedFields(id), before);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
    }

private:
    // Created in init and destroyed in cleanup, so it lives exactly as long as one case.
    std::unique_ptr<DbTestFixture> fixture;
};

QTEST_MAIN(TestRDPSettings)
#include "test_rdpsettings.moc"
