#pragma once

#include <QDialog>

class QCloseEvent;
class QShowEvent;

// A dialog that remembers its geometry per operating-system user under its own class name: restored
// when it is first shown, saved when it closes. By default only a close through the window's close
// control saves (OK, Cancel and the like only hide it); a dialog made with EveryClose saves whichever way
// it closes.
class StateKeepingDialog : public QDialog {
    Q_OBJECT

public:
    enum SavedOn { CloseControl, EveryClose };

    explicit StateKeepingDialog(QWidget* parent = nullptr, SavedOn savedOn = CloseControl);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A dialog shown in a reduced form of itself keeps no state of that form.
    void setKeepsState(bool keeps) { keepsState = keeps; }

private:
    SavedOn savedOn;
    bool keepsState = true;
    bool shownOnce = false;
};
