#pragma once

#include "srdpdata.h"
#include "ui_rdpsettings.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;

// Edits one partner's Remote Desktop settings on five tabs. OK writes every value the user changed back
// into the caller's structure (which must outlive the dialog) and keeps the others as they were; Cancel
// leaves it untouched. Storing the partner afterwards is the caller's business.
class RDPSettings : public QDialog {
    Q_OBJECT

public:
    // The screen resolutions of the slider, left to right.
    enum eRes { Res640x480 = 0, Res800x600, Res1024x768, Res1152x864, Res1280x1024, ResFullscreen };

    RDPSettings(QWidget* parent, sRDPData& data);

    static void ModeIdToResolution(eRes mode, int& width, int& height);

public slots:
    void pushButtonOK_clicked();
    void pushButtonCancel_clicked();
    // Recomputes the states derived from other controls; with updateCbNetwork the chosen connection
    // speed also sets the experience boxes.
    void updateUI(bool updateCbNetwork = true);
    // Selects the connection speed that the experience boxes match, else "User defined".
    void updateNet();

private:
    void initialize();
    void wireupSignals();
    void fillCombos();
    void loadControls();
    void loadAdvanced();
    // The seven boxes of the speed presets, in the order in which the presets switch them on.
    QList<QCheckBox*> presetBoxes() const;
    // The settings as the controls give them: the caller's structure with every field the dialog edits
    // taken from its control.
    sRDPData controlValues() const;

    sRDPData& data;
    // The controls' values when the dialog had opened.
    sRDPData shown;
    Ui_RDPSettingsClass ui;
};
