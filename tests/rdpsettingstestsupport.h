/*
 * Gives the Remote Desktop settings tests a field table, a stored partner, a simulated dialog user
 * and the control round-trip rows. One table maps each column name to a member pointer of
 * sRDPData, so fieldsOf and setFields can turn the structure into a QVariantMap and back without
 * code per field. storePartner and storedFields wrap that conversion around a real store and
 * reload through DBObjectManager, so a test compares maps with differences. RDPSettingsUser
 * changes controls through mouse and key events, always bringing the control's tab to the front
 * first. addControlRoundTripRows belongs in a data function, and RoundTripRow::fetch belongs in
 * the matching test function.
 */
#pragma once

// What the tests of the Remote Desktop settings share: every field of sRDPData by its column name, a
// partner stored with given settings and read back, the dialog's user, and the rows of the round trip of
// every control.

#include "dbobjectmanager.h"
#include "dialogtestsupport.h"
#include "partner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVariantMap>

#include <memory>
#include <variant>

namespace RDPSettingsTest {

using Member =
    std::variant<bool sRDPData::*, int sRDPData::*, QString sRDPData::*, StoredPassword sRDPData::*>;

// The type a field's value travels in: the password as the text it reads as.
template <typename T> struct Plain {
    using type = T;
};
// setFields assigns a QString to the StoredPassword member, and fieldsOf builds a QString from it,
// so both conversions must exist for this table to compile.
template <> struct Plain<StoredPassword> {
    using type = QString;
};
// decltype(data.*pointer) yields a reference, const when data is const as in fieldsOf. Without
// stripping, Plain<const StoredPassword&> would miss the specialization and put a StoredPassword
// into the QVariant.
template <typename T> using PlainType = typename Plain<std::remove_cv_t<std::remove_reference_t<T>>>::type;

// Every stored setting of the structure, by its column name.
inline const QList<QPair<QString, Member>>& settingsFields()
{
    // Built once on first call. The list order is the visiting order, and the names become the map
    // keys. A field missing here is never read, written or compared by the helpers below.
    static const QList<QPair<QString, Member>> fields = {
        {"mainUseRDP", &sRDPData::mainUseRDP},
        {"mainUseConsole", &sRDPData::mainUseConsole},
        {"mainComputer", &sRDPData::mainComputer},
        {"mainUser", &sRDPData::mainUser},
        {"mainPassword", &sRDPData::mainPassword},
        {"mainDomain", &sRDPData::mainDomain},
        {"dispRes", &sRDPData::dispRes},
        {"dispPosX", &sRDPData::dispPosX},
        {"dispPosY", &sRDPData::dispPosY},
        {"dispWidth", &sRDPData::dispWidth},
        {"dispHeight", &sRDPData::dispHeight},
        {"dispColors", &sRDPData::dispColors},
        {"dispFullscreen", &sRDPData::dispFullscreen},
        {"dispCBar", &sRDPData::dispCBar},
        {"dispSmartSizing", &sRDPData::dispSmartSizing},
        {"dispHVMAutoSize", &sRDPData::dispHVMAutoSize},
        {"resAudio", &sRDPData::resAudio},
        {"resKeyboard", &sRDPData::resKeyboard},
        {"resPrinter", &sRDPData::resPrinter},
        {"resClipboard", &sRDPData::resClipboard},
        {"resSmartCards", &sRDPData::resSmartCards},
        {"resCOM", &sRDPData::resCOM},
        {"resPoS", &sRDPData::resPoS},
        {"resDrives", &sRDPData::resDrives},
        {"resPnP", &sRDPData::resPnP},
        {"programFile", &sRDPData::programFile},
        {"programPath", &sRDPData::programPath},
        {"expWallpaper", &sRDPData::expWallpaper},
        {"expFonts", &sRDPData::expFonts},
        {"expAero", &sRDPData::expAero},
        {"expWinMoveDraw", &sRDPData::expWinMoveDraw},
        {"expAnimate", &sRDPData::expAnimate},
        {"expThemes", &sRDPData::expThemes},
        {"expBitmapCache", &sRDPData::expBitmapCache},
        {"expReconnect", &sRDPData::expReconnect},
        {"advAuthenticationLevel", &sRDPData::advAuthenticationLevel},
        {"advTSGProfileUsageMethod", &sRDPData::advTSGProfileUsageMethod},
        {"advTSGUsageMethod", &sRDPData::advTSGUsageMethod},
        {"advTSGCredentialsSource", &sRDPData::advTSGCredentialsSource},
        {"advTSGServerName", &sRDPData::advTSGServerName},
    };
    return fields;
}

inline QVariantMap fieldsOf(const sRDPData& data)
{
    QVariantMap values;
    // The result has a key for every entry of settingsFields, so it can serve as a full expected
    // map.
    for (const auto& [name, member] : settingsFields())
        std::visit(
            [&, name = name](auto pointer) {
                // name is copied into the capture because a C++17 lambda cannot capture a
                // structured binding.
                values.insert(name, QVariant::fromValue(PlainType<decltype(data.*pointer)>(data.*pointer)));
            },
            member);
    return values;
}

inline void setFields(sRDPData& data, const QVariantMap& values)
{
    for (const auto& [name, member] : settingsFields()) {
        // Only keys present in values are written, so a partial map such as manualGateway leaves
        // every other field as it was. Keys that are not in the table are ignored.
        if (!values.contains(name))
            continue;
        const QVariant value = values.value(name);
        // value<T>() gives a default T when the QVariant does not convert, e.g. an invalid
        // QVariant writes false, 0 or an empty text.
        std::visit([&](auto pointer) { data.*pointer = value.value<PlainType<decltype(data.*pointer)>>(); },
                   member);
    }
}

// The fields whose values differ, as "name: actual != expected".
inline QStringList differences(const QVariantMap& actual, const QVariantMap& expected)
{
    QStringList differing;
    // Only the keys of expected are checked, so extra fields in actual pass. A key missing from
    // actual reads as an invalid QVariant and is reported with empty text, e.g. actual {"dispRes":
    // 2} against expected {"dispRes": 4} gives "dispRes: 2 != 4".
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            differing << it.key() + QStringLiteral(": ") + actual.value(it.key()).toString() +
                             QStringLiteral(" != ") + it.value().toString();
    }
    return differing;
}

inline int storePartner(const QVariantMap& settings)
{
    Partner partner;
    partner.Name = QStringLiteral("Desk");
    // The fields are set before Store, so the stored row holds them. The returned ID is read after
    // Store.
    setFields(partner.rdpData(), settings);
    partner.Store(false);
    return partner.ID;
}

inline std::unique_ptr<Partner> loadPartner(int id)
{
    // The unique_ptr takes ownership of the returned Partner. A null result stays null.
    return std::unique_ptr<Partner>(DBObjectManager::current()->getPartnerByID(id, DBObjectManager::AllRows));
}

inline QVariantMap storedFields(int id)
{
    const std::unique_ptr<Partner> partner = loadPartner(id);
    // A partner that cannot be loaded gives an empty map, which differences then reports field by
    // field.
    return partner ? fieldsOf(partner->rdpData()) : QVariantMap();
}

// The value a control shows: a box's tick, a combo's index, a spin box's or slider's value, a line's text.
inline QVariant stateOf(QWidget* control)
{
    // The order of the casts decides the reading. Any other widget type, such as a button, gives
    // an invalid QVariant.
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentIndex();
    if (auto* spin = qobject_cast<QSpinBox*>(control))
        return spin->value();
    if (auto* slider = qobject_cast<QSlider*>(control))
        return slider->value();
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->text();
    return QVariant();
}

// Base fields for rows whose controls only count when a gateway is configured by hand.
inline const QVariantMap manualGateway = {{"advTSGProfileUsageMethod", true},
                                          {"advTSGUsageMethod", 1},
                                          {"advTSGCredentialsSource", 0},
                                          {"advTSGServerName", QStringLiteral("gw.example.com")}};

inline QVariantMap with(QVariantMap base, const QVariantMap& more)
{
    // Keys of more replace the same keys of base, e.g. with(manualGateway, {{"advTSGUsageMethod",
    // 2}}) differs from manualGateway only in that field.
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Acts on a Remote Desktop settings dialog as its user does: brings a control's tab to the front and
// clicks, types or chooses.
class RDPSettingsUser {
public:
    explicit RDPSettingsUser(QDialog& dialog) : target(dialog) {}

    template <typename T = QWidget> T* control(const QString& name) const
    {
        // A missing control gives null and a warning naming it.
        T* found = target.findChild<T*>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }

    // The user brings the control's tab to the front and changes the control to the given state.
    void set(QWidget* control, const QVariant& state)
    {
        // The tab comes first, as a user can only reach controls on the front tab.
        showTabOf(control);
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            // A check box is clicked only when its tick differs, since each click toggles it.
            if (box->isChecked() != state.toBool())
                click(box);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            choose(combo, state.toInt());
        } else if (auto* slider = qobject_cast<QSlider*>(control)) {
            slider->setFocus();
            // The slider moves by arrow keys, one key per loop, until it reaches the wanted value.
            while (slider->value() != state.toInt())
                QTest::keyClick(slider, slider->value() < state.toInt() ? Qt::Key_Right : Qt::Key_Left);
        } else {
            // Spin boxes and line edits both fall here and are retyped as text, e.g. a state of
            // 300 is typed as "300".
            DialogTest::retype(control, state.toString());
        }
    }

    void click(QCheckBox* box)
    {
        showTabOf(box);
        QStyleOptionButton option;
        option.initFrom(box);
        // The click goes to the centre of the indicator that the style reports, the place a user
        // clicks to tick the box.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    void choose(QComboBox* combo, int index)
    {
        showTabOf(combo);
        combo->setFocus();
        // The combo steps by Down or Up keys from its current index to the target, one key per
        // step.
        while (combo->currentIndex() != index)
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }

    void pressOK() { DialogTest::click(buttons()->button(QDialogButtonBox::Ok)); }
    void pressCancel() { DialogTest::click(buttons()->button(QDialogButtonBox::Cancel)); }

private:
    QDialogButtonBox* buttons() const { return control<QDialogButtonBox>(QStringLiteral("buttonBox")); }

    void showTabOf(QWidget* widget)
    {
        auto* tabs = control<QTabWidget>(QStringLiteral("tabWidget"));
        for (int i = 0; i < tabs->count(); ++i) {
            // A tab is clicked at the centre of its tab-bar rectangle only when it holds the
            // widget and is not already in front.
            if (tabs->widget(i)->isAncestorOf(widget) && tabs->currentIndex() != i)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        }
    }

    QDialog& target;
};

// One row of the round trip below, as the test function fetches it.
struct RoundTripRow {
    QString field;
    QString control;
    QVariantMap base;
    QVariant stored;
    QVariant shown;
    QVariant typed;
    QVariant expected;
    QVariantMap alsoChanged;

    // Call this only in a test function whose data function ran addControlRoundTripRows, since
    // QFETCH looks columns up by these names and types.
    static RoundTripRow fetch()
    {
        QFETCH(QString, field);
        QFETCH(QString, control);
        QFETCH(QVariantMap, base);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, shown);
        QFETCH(QVariant, typed);
        QFETCH(QVariant, expected);
        QFETCH(QVariantMap, alsoChanged);
        return {field, control, base, stored, shown, typed, expected, alsoChanged};
    }
};

// The rows of the round trip of every control through sRDPData and a store of the partner: the stored
// field, its control, other stored fields, the stored value, what the control shows, what the user sets,
// the value then written, and other fields that the rules change with it.
inline void addControlRoundTripRows()
{
    // These names and types must match the QFETCH lines in RoundTripRow::fetch.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariantMap>("base");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QVariantMap>("alsoChanged");

    // Rows that set a size or resolution by hand turn automatic size off in their base.
    const QVariantMap manualSize = {{"dispHVMAutoSize", false}};
    const auto row = [](const char* name, const char* field, const char* control, const QVariantMap& base,
                        const QVariant& stored, const QVariant& shown, const QVariant& typed,
                        const QVariant& expected, const QVariantMap& also = {}) {
        QTest::newRow(name) << field << control << base << stored << shown << typed << expected << also;
    };
    row("dispRes", "dispRes", "sliderResolution", manualSize, 2, 2, 4, 4);
    // With automatic size on, changing the resolution also rewrites width and height, here to 1039
    // by 803.
    row("dispRes with automatic size", "dispRes", "sliderResolution", {}, 1, 1, 2, 2,
        {{"dispWidth", 1039}, {"dispHeight", 803}});
    row("dispPosX", "dispPosX", "spinPosLeft", {}, -200, -200, 300, 300);
    row("dispPosY", "dispPosY", "spinPosTop", {}, 4000, 4000, -4000, -4000);
    row("dispWidth", "dispWidth", "spinPosWidth", manualSize, 800, 800, 1024, 1024);
    row("dispHeight", "dispHeight", "spinPosHeight", manualSize, 600, 600, 768, 768);
    row("dispColors", "dispColors", "cbColors", {}, 1, 1, 3, 3);
    row("dispFullscreen", "dispFullscreen", "checkHVMStartFullscreen", {}, false, false, true, true);
    row("dispCBar", "dispCBar", "checkConnectionBar", {}, false, false, true, true);
    row("dispSmartSizing", "dispSmartSizing", "checkSmartSizing", {}, true, true, false, false);
    // Ticking automatic size replaces the stored 800 by 600 with 1295 by 1059.
    row("dispHVMAutoSize", "dispHVMAutoSize", "checkHVMAutoSize", {{"dispWidth", 800}, {"dispHeight", 600}},
        false, false, true, true, {{"dispWidth", 1295}, {"dispHeight", 1059}});
    row("resAudio", "resAudio", "cbSound", {}, 2, 2, 1, 1);
    row("resKeyboard", "resKeyboard", "cbKeyboard", {}, 0, 0, 2, 2);
    row("resPrinter", "resPrinter", "checkPrinters", {}, false, false, true, true);
    row("resClipboard", "resClipboard", "checkClipboard", {}, false, false, true, true);
    row("resSmartCards", "resSmartCards", "checkSmartcards", {}, false, false, true, true);
    row("resCOM", "resCOM", "checkSerial", {}, true, true, false, false);
    row("resPoS", "resPoS", "checkPoS", {}, true, true, false, false);
    row("resDrives", "resDrives", "lineDrives", {}, "C:;F:;", "C:;F:;", "X:;", "X:;");
    // In these rows the control is a check box, so shown and typed are ticks while stored and
    // expected are texts. Unticking writes "", and ticking when nothing is stored writes "*".
    row("resDrives untick", "resDrives", "checkDrives", {}, "C:;", true, false, "");
    row("resDrives tick: all drives", "resDrives", "checkDrives", {}, "", false, true, "*");
    row("resPnP", "resPnP", "linePnP", {}, "*", "*", "USB1;", "USB1;");
    row("resPnP untick", "resPnP", "checkPlugAndPlay", {}, "*", true, false, "");
    row("resPnP tick: all devices", "resPnP", "checkPlugAndPlay", {}, "", false, true, "*");
    row("programFile", "programFile", "lineProgramFile", {}, "C:\\Tools\\app.exe", "C:\\Tools\\app.exe",
        "D:\\run.cmd", "D:\\run.cmd");
    row("programFile untick", "programFile", "checkProgram", {{"programPath", "C:\\Work"}}, "C:\\x.exe", true,
        false, "");
    row("programPath", "programPath", "lineProgramPath", {{"programFile", "C:\\app.exe"}}, "C:\\Work",
        "C:\\Work", "D:\\Start in", "D:\\Start in");
    row("expWallpaper", "expWallpaper", "checkWallpaper", {}, false, false, true, true);
    row("expFonts", "expFonts", "checkFonts", {}, false, false, true, true);
    row("expAero", "expAero", "checkAero", {}, false, false, true, true);
    row("expWinMoveDraw", "expWinMoveDraw", "checkDragging", {}, false, false, true, true);
    row("expAnimate", "expAnimate", "checkAnimation", {}, false, false, true, true);
    row("expThemes", "expThemes", "checkThemes", {}, true, true, false, false);
    row("expBitmapCache", "expBitmapCache", "checkCaching", {}, true, true, false, false);
    row("expReconnect", "expReconnect", "checkReconnect", {}, true, true, false, false);
    row("advAuthenticationLevel", "advAuthenticationLevel", "cbAuthentication", {}, 0, 0, 1, 1);
    row("advTSGServerName", "advTSGServerName", "lineTSGServer", manualGateway, "gw.example.com",
        "gw.example.com", "gateway two", "gateway two");
    row("advTSGCredentialsSource", "advTSGCredentialsSource", "cbTSGMethod", manualGateway, 0, 0, 1, 1);
    // A stored 4 shows as index 2, and choosing index 0 then writes 0. The next row checks the
    // reverse, where choosing index 2 writes 4.
    row("advTSGCredentialsSource from choose later", "advTSGCredentialsSource", "cbTSGMethod", manualGateway,
        4, 2, 0, 0);
    row("advTSGCredentialsSource to choose later", "advTSGCredentialsSource", "cbTSGMethod", manualGateway, 1,
        1, 2, 4);
    // cbTSGUsage shows index 1 for a stored false, and choosing index 2 writes true.
    row("advTSGProfileUsageMethod: configure manually", "advTSGProfileUsageMethod", "cbTSGUsage", {}, false,
        1, 2, true);
    // Choosing index 1 writes false and also clears the server name and sets the credentials
    // source to 4.
    row("advTSGProfileUsageMethod: automatic", "advTSGProfileUsageMethod", "cbTSGUsage", manualGateway, true,
        2, 1, false, {{"advTSGServerName", ""}, {"advTSGCredentialsSource", 4}});
    // The same combo drives advTSGUsageMethod: a stored 1 shows index 2, and choosing 0 writes 0
    // and clears the gateway fields as above.
    row("advTSGUsageMethod: no gateway", "advTSGUsageMethod", "cbTSGUsage", manualGateway, 1, 2, 0, 0,
        {{"advTSGServerName", ""}, {"advTSGCredentialsSource", 4}});
    // Unticked for a stored 1, ticking writes 2. The next row starts from 2, and unticking writes
    // 1.
    row("advTSGUsageMethod: not for local addresses", "advTSGUsageMethod", "checkTSGnotlocal", manualGateway,
        1, false, true, 2);
    row("advTSGUsageMethod: also for local addresses", "advTSGUsageMethod", "checkTSGnotlocal",
        with(manualGateway, {{"advTSGUsageMethod", 2}}), 2, true, false, 1);
}

} // namespace RDPSettingsTest
