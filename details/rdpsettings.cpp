/*
 * Lets the user edit a partner's remote-desktop settings, held by reference in data. The
 * constructor wires the signals, fills the combos, loads the controls from data, derives the
 * network preset and the gateway choice, and then takes a snapshot of the controls as shown. On
 * OK, controlValues() builds an edited copy, and only the fields that differ from shown are
 * written into data, with the gateway fields written as one group. Cancel leaves data as it was.
 */
#include "rdpsettings.h"

#include "hvwaitcursor.h"

namespace {

// One slider position: the caption that updateUI translates with tr, and the desktop size used for
// auto-sizing.
struct Resolution {
    const char* text;
    int width;
    int height;
};

// Indexed both by the slider position (updateUI) and by the eRes value (ModeIdToResolution), so
// its order ties the two together. Fullscreen reuses the 1280 x 1024 size.
const Resolution resolutions[] = {
    {QT_TRANSLATE_NOOP("RDPSettings", "640 x 480"), 640, 480},
    {QT_TRANSLATE_NOOP("RDPSettings", "800 x 600"), 800, 600},
    {QT_TRANSLATE_NOOP("RDPSettings", "1024 x 768"), 1024, 768},
    {QT_TRANSLATE_NOOP("RDPSettings", "1152 x 864"), 1152, 864},
    {QT_TRANSLATE_NOOP("RDPSettings", "1280 x 1024"), 1280, 1024},
    {QT_TRANSLATE_NOOP("RDPSettings", "Fullscreen"), 1280, 1024},
};
// Six entries. updateUI reads a caption only for a slider position below this count.
const int resolutionCount = int(sizeof(resolutions) / sizeof(resolutions[0]));

// The window frame around a desktop of the chosen size.
const int autoSizeExtraWidth = 15;
// Example: at 1024 x 768 with auto-size ticked, updateUI sets the width to 1039 and the height to
// 803.
const int autoSizeExtraHeight = 35;

// Each connection-speed preset switches on the first so many of the preset boxes and the rest off.
const int boxesOnByPreset[] = {1, 2, 5, 7};
// The indexes 0 to 3 are the first four network combo items. Example: Broadband (2) ticks caching,
// themes, animation, dragging and aero, and clears fonts and wallpaper.
const int presetCount = int(sizeof(boxesOnByPreset) / sizeof(boxesOnByPreset[0]));
// The index of "User defined", which updateNet picks when the boxes match no preset.
const int networkUserDefined = 4;

// The indexes of the gateway usage combo, in the order fillCombos adds them.
enum TSGUsage { TSGDontUse = 0, TSGAutomatic = 1, TSGManual = 2 };
const int tsgMethodChooseLater = 2;
// The stored credentials source that loadAdvanced and controlValues pair with the combo's "Choose
// later". The other methods are stored as their combo index.
const int credentialsSourceChooseLater = 4;
// advTSGUsageMethod: the gateway is used, but not for local addresses.
const int tsgUsageNotForLocal = 2;

bool isOn(const QCheckBox* box)
{
    // A partially checked box counts as on.
    return box->checkState() != Qt::Unchecked;
}

// A device list (drives, plug-and-play devices): the box is ticked when a list is stored, and an empty
// list is offered as "*", all of them.
void loadDeviceList(QCheckBox* box, QLineEdit* line, const QString& list)
{
    // Only a non-empty stored list ticks the box. If the user ticks the box over the offered "*",
    // then "*" is stored.
    box->setChecked(!list.isEmpty());
    line->setText(list.isEmpty() ? QStringLiteral("*") : list);
    line->setEnabled(box->isChecked());
}

QString listWhenTicked(const QCheckBox* box, const QLineEdit* line)
{
    // An unticked box yields the empty list, so unticking drops the stored list. An untouched
    // empty list still reads back empty and stays unchanged.
    return isOn(box) ? line->text() : QStringLiteral("");
}

// Writes a field whose edited value differs from the one shown when the dialog opened. The connection
// password is not the dialog's: it is left alone, undecrypted.
struct WriteChanged {
    // The QString argument is not used. Equal values leave the stored field alone, even where the
    // control shows it differently.
    template <typename T> void operator()(const QString&, T& field, const T& edited, const T& shown) const
    {
        if (edited != shown)
            field = edited;
    }
    // The non-template overload wins over the template for StoredPassword, so the password is
    // never assigned.
    void operator()(const QString&, StoredPassword&, const StoredPassword&, const StoredPassword&) const {}
};

} // namespace

// data refers to the caller's settings and is written only by pushButtonOK_clicked.
RDPSettings::RDPSettings(QWidget* parent, sRDPData& data) : QDialog(parent), data(data)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
    // The captions of a translation can be longer than the English ones: the dialog opens at the size that
    // shows them all.
    resize(size().expandedTo(sizeHint()));
}

void RDPSettings::ModeIdToResolution(eRes mode, int& width, int& height)
{
    // Modes from Res640x480 through Res1152x864 index the table directly. Any other mode gets the
    // entry at Res1280x1024, so 1280 x 1024.
    const Resolution& resolution =
        mode >= Res640x480 && mode <= Res1152x864 ? resolutions[mode] : resolutions[Res1280x1024];
    width = resolution.width;
    height = resolution.height;
}

// Order matters here. The combos need their items before loadControls sets their indexes.
// updateNet reads the loaded boxes. updateUI(false) adjusts the enabling without overwriting the
// loaded boxes with a preset. The shown snapshot comes last, so sizes or a gateway method that
// updateUI derives do not count as edits.
void RDPSettings::initialize()
{
    wireupSignals();
    fillCombos();
    loadControls();
    updateNet();
    loadAdvanced();
    updateUI(false);
    shown = controlValues();
}

void RDPSettings::wireupSignals()
{
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &RDPSettings::pushButtonOK_clicked);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &RDPSettings::pushButtonCancel_clicked);
    // The signals' int or bool must not reach updateUI's argument.
    const auto update = [this] { updateUI(); };
    connect(ui.sliderResolution, &QSlider::valueChanged, this, update);
    for (QCheckBox* box : {ui.checkHVMAutoSize, ui.checkDrives, ui.checkPlugAndPlay, ui.checkProgram})
        connect(box, &QCheckBox::stateChanged, this, update);
    // activated fires only on a choice by the user, so the setCurrentIndex calls in updateNet and
    // loadAdvanced do not apply a preset again.
    for (QComboBox* combo : {ui.cbNetwork, ui.cbTSGUsage})
        connect(combo, &QComboBox::activated, this, update);
    // clicked fires only on a user click, so the setChecked of a preset in updateUI does not run
    // updateNet in a loop.
    for (QCheckBox* box : presetBoxes())
        connect(box, &QCheckBox::clicked, this, &RDPSettings::updateNet);
}

void RDPSettings::fillCombos()
{
    // The item order in each combo is the stored value: loadControls and controlValues use the
    // current index directly.
    ui.cbColors->addItems({tr("256 Colors (8 bit)"), tr("High Color (15 bit)"), tr("High Color (16 bit)"),
                           tr("True Color (24 bit)"), tr("Best Quality (32 bit)")});
    ui.cbSound->addItems({tr("Bring to this computer"), tr("Leave at remote computer"), tr("Do not play")});
    ui.cbKeyboard->addItems(
        {tr("On the local computer"), tr("On the remote computer"), tr("In fullscreen mode only")});
    ui.cbNetwork->addItems({tr("Modem (28,8 Kbps)"), tr("Modem (56 Kbps)"),
                            tr("Broadband (128 Kbps - 1,5 Mbps)"), tr("LAN (10 Mbps or higher)"),
                            tr("User defined")});
    ui.cbAuthentication->addItems({tr("Always connect, even if authentication fails"),
                                   tr("Don't connect if authentication fails"),
                                   tr("Show warning if authentication fails")});
    ui.cbTSGUsage->addItems({tr("Don't use TS Gateway"), tr("Automatically determine TS Gateway settings"),
                             tr("Configure manually")});
    ui.cbTSGMethod->addItems({tr("Use Password (NTLM)"), tr("Smartcard"), tr("Choose later")});
}

void RDPSettings::loadControls()
{
    ui.sliderResolution->setValue(data.dispRes);
    ui.checkHVMStartFullscreen->setChecked(data.dispFullscreen);
    ui.checkConnectionBar->setChecked(data.dispCBar);
    ui.checkSmartSizing->setChecked(data.dispSmartSizing);
    ui.checkHVMAutoSize->setChecked(data.dispHVMAutoSize);
    ui.spinPosLeft->setValue(data.dispPosX);
    ui.spinPosTop->setValue(data.dispPosY);
    ui.spinPosWidth->setValue(data.dispWidth);
    ui.spinPosHeight->setValue(data.dispHeight);
    ui.cbColors->setCurrentIndex(data.dispColors);

    ui.cbSound->setCurrentIndex(data.resAudio);
    ui.cbKeyboard->setCurrentIndex(data.resKeyboard);
    ui.checkPrinters->setChecked(data.resPrinter);
    ui.checkClipboard->setChecked(data.resClipboard);
    ui.checkSmartcards->setChecked(data.resSmartCards);
    ui.checkSerial->setChecked(data.resCOM);
    ui.checkPoS->setChecked(data.resPoS);
    loadDeviceList(ui.checkDrives, ui.lineDrives, data.resDrives);
    loadDeviceList(ui.checkPlugAndPlay, ui.linePnP, data.resPnP);

    // The box reflects only a stored program file. The working path is shown either way.
    ui.checkProgram->setChecked(!data.programFile.isEmpty());
    ui.lineProgramFile->setText(data.programFile);
    ui.lineProgramPath->setText(data.programPath);
    ui.lineProgramFile->setEnabled(ui.checkProgram->isChecked());
    ui.lineProgramPath->setEnabled(ui.checkProgram->isChecked());

    // These boxes are loaded last. Setting the slider, auto-size, drives, plug-and-play and
    // program boxes above fires updateUI, which can reset these boxes to the network combo's
    // preset.
    ui.checkWallpaper->setChecked(data.expWallpaper);
    ui.checkFonts->setChecked(data.expFonts);
    ui.checkAero->setChecked(data.expAero);
    ui.checkDragging->setChecked(data.expWinMoveDraw);
    ui.checkAnimation->setChecked(data.expAnimate);
    ui.checkThemes->setChecked(data.expThemes);
    ui.checkCaching->setChecked(data.expBitmapCache);
    ui.checkReconnect->setChecked(data.expReconnect);
}

void RDPSettings::loadAdvanced()
{
    ui.cbAuthentication->setCurrentIndex(data.advAuthenticationLevel);
    ui.lineTSGServer->setText(data.advTSGServerName);
    ui.checkTSGnotlocal->setChecked(data.advTSGUsageMethod == tsgUsageNotForLocal);
    // Example: advTSGProfileUsageMethod false gives Automatic. If it is true and advTSGUsageMethod
    // is 0, the result is Don't use. Otherwise the result is Manual, with the stored credentials
    // source 4 shown as "Choose later".
    if (!data.advTSGProfileUsageMethod) {
        ui.cbTSGUsage->setCurrentIndex(TSGAutomatic);
        ui.cbTSGMethod->setCurrentIndex(tsgMethodChooseLater);
    } else if (data.advTSGUsageMethod == 0) {
        ui.cbTSGUsage->setCurrentIndex(TSGDontUse);
        ui.cbTSGMethod->setCurrentIndex(tsgMethodChooseLater);
    } else {
        ui.cbTSGUsage->setCurrentIndex(TSGManual);
        ui.cbTSGMethod->setCurrentIndex(data.advTSGCredentialsSource == credentialsSourceChooseLater
                                            ? tsgMethodChooseLater
                                            : data.advTSGCredentialsSource);
    }
}

QList<QCheckBox*> RDPSettings::presetBoxes() const
{
    // The order decides which boxes a preset turns on, because boxesOnByPreset counts from the
    // first one. updateUI and updateNet both rely on it.
    return {ui.checkCaching, ui.checkThemes, ui.checkAnimation, ui.checkDragging,
            ui.checkAero,    ui.checkFonts,  ui.checkWallpaper};
}

void RDPSettings::updateUI(bool updateCbNetwork)
{
    const int position = ui.sliderResolution->value();
    // A stored resolution beyond the slider's range leaves the caption as it is.
    if (position >= 0 && position < resolutionCount)
        ui.labelResolution->setText(tr(resolutions[position].text));

    const bool autoSize = ui.checkHVMAutoSize->isChecked();
    if (autoSize) {
        int width = 0;
        int height = 0;
        ModeIdToResolution(eRes(position), width, height);
        ui.spinPosWidth->setValue(width + autoSizeExtraWidth);
        ui.spinPosHeight->setValue(height + autoSizeExtraHeight);
    }
    ui.spinPosWidth->setEnabled(!autoSize);
    ui.spinPosHeight->setEnabled(!autoSize);

    ui.lineDrives->setEnabled(ui.checkDrives->isChecked());
    ui.linePnP->setEnabled(ui.checkPlugAndPlay->isChecked());
    ui.lineProgramFile->setEnabled(ui.checkProgram->isChecked());
    ui.lineProgramPath->setEnabled(ui.checkProgram->isChecked());

    const int preset = ui.cbNetwork->currentIndex();
    // "User defined" (4) lies outside presetCount and leaves the boxes as the user set them.
    if (updateCbNetwork && preset >= 0 && preset < presetCount) {
        const QList<QCheckBox*> boxes = presetBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(i < boxesOnByPreset[preset]);
    }

    const bool manualGateway = ui.cbTSGUsage->currentIndex() == TSGManual;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.labelTSGServer, ui.labelTSGMethod, ui.lineTSGServer, ui.cbTSGMethod, ui.checkTSGnotlocal})
        widget->setEnabled(manualGateway);
    // Without a manual gateway the method reads as "Choose later", so controlValues stores the
    // credentials source 4.
    if (!manualGateway)
        ui.cbTSGMethod->setCurrentIndex(tsgMethodChooseLater);
}

// Picks the network item whose preset equals the ticked boxes.
void RDPSettings::updateNet()
{
    const QList<QCheckBox*> boxes = presetBoxes();
    int leadingOn = 0;
    // Counts the ticked boxes from the start of the list. A preset matches only if every box after
    // them is unticked.
    while (leadingOn < boxes.size() && boxes[leadingOn]->isChecked())
        ++leadingOn;
    bool restOff = true;
    for (int i = leadingOn; i < boxes.size(); ++i)
        restOff = restOff && !boxes[i]->isChecked();

    // Example: caching and themes ticked, the rest clear, gives leadingOn 2 and so Modem 56 (1).
    // If aero is also ticked, restOff is false and the result is User defined.
    int matching = networkUserDefined;
    for (int preset = 0; preset < presetCount && restOff; ++preset) {
        if (boxesOnByPreset[preset] == leadingOn)
            matching = preset;
    }
    ui.cbNetwork->setCurrentIndex(matching);
}

void RDPSettings::pushButtonOK_clicked()
{
    // The controls can show a stored value otherwise than it is (a code they do not list, a resolution
    // beyond the slider, a text longer than its field, a size or gateway method the rules derive): only
    // what changed since the dialog opened is written, so that the rest stays as stored.
    const sRDPData edited = controlValues();
    forEachRdpColumn(WriteChanged{}, data, std::as_const(edited), std::as_const(shown));
    // The gateway's fields say together how it is used: a change of any is written with the others.
    if (edited.advTSGProfileUsageMethod != shown.advTSGProfileUsageMethod ||
        edited.advTSGUsageMethod != shown.advTSGUsageMethod ||
        edited.advTSGCredentialsSource != shown.advTSGCredentialsSource ||
        edited.advTSGServerName != shown.advTSGServerName) {
        data.advTSGProfileUsageMethod = edited.advTSGProfileUsageMethod;
        data.advTSGUsageMethod = edited.advTSGUsageMethod;
        data.advTSGCredentialsSource = edited.advTSGCredentialsSource;
        data.advTSGServerName = edited.advTSGServerName;
    }
    accept();
}

sRDPData RDPSettings::controlValues() const
{
    // Starts from data, so fields without a control keep their values and always equal shown's.
    sRDPData data = this->data;
    data.dispRes = ui.sliderResolution->value();
    data.dispPosX = ui.spinPosLeft->value();
    data.dispPosY = ui.spinPosTop->value();
    data.dispWidth = ui.spinPosWidth->value();
    data.dispHeight = ui.spinPosHeight->value();
    data.dispColors = ui.cbColors->currentIndex();
    data.dispFullscreen = isOn(ui.checkHVMStartFullscreen);
    data.dispCBar = isOn(ui.checkConnectionBar);
    data.dispSmartSizing = isOn(ui.checkSmartSizing);
    data.dispHVMAutoSize = isOn(ui.checkHVMAutoSize);

    data.resAudio = ui.cbSound->currentIndex();
    data.resKeyboard = ui.cbKeyboard->currentIndex();
    data.resPrinter = isOn(ui.checkPrinters);
    data.resClipboard = isOn(ui.checkClipboard);
    data.resSmartCards = isOn(ui.checkSmartcards);
    data.resCOM = isOn(ui.checkSerial);
    data.resPoS = isOn(ui.checkPoS);
    data.resDrives = listWhenTicked(ui.checkDrives, ui.lineDrives);
    data.resPnP = listWhenTicked(ui.checkPlugAndPlay, ui.linePnP);
    data.programFile = listWhenTicked(ui.checkProgram, ui.lineProgramFile);
    // The path is kept even while the program box is unticked, unlike the program file.
    data.programPath = ui.lineProgramPath->text();

    data.expWallpaper = isOn(ui.checkWallpaper);
    data.expFonts = isOn(ui.checkFonts);
    data.expAero = isOn(ui.checkAero);
    data.expWinMoveDraw = isOn(ui.checkDragging);
    data.expAnimate = isOn(ui.checkAnimation);
    data.expThemes = isOn(ui.checkThemes);
    data.expBitmapCache = isOn(ui.checkCaching);
    data.expReconnect = isOn(ui.checkReconnect);

    data.advAuthenticationLevel = ui.cbAuthentication->currentIndex();
    const int usage = ui.cbTSGUsage->currentIndex();
    // The server name is kept only for a manual gateway.
    data.advTSGServerName = usage == TSGManual ? ui.lineTSGServer->text() : QStringLiteral("");
    // False only for Automatic, which mirrors the first branch of loadAdvanced.
    data.advTSGProfileUsageMethod = usage != TSGAutomatic;
    // The box counts even while it is disabled.
    data.advTSGUsageMethod = usage == TSGDontUse ? 0 : (isOn(ui.checkTSGnotlocal) ? tsgUsageNotForLocal : 1);
    const int method = ui.cbTSGMethod->currentIndex();
    // Smartcard and password are stored as their combo index, 1 and 0.
    data.advTSGCredentialsSource = method == tsgMethodChooseLater ? credentialsSourceChooseLater : method;
    return data;
}

void RDPSettings::pushButtonCancel_clicked()
{
    // data stays exactly as it was passed in.
    reject();
}
