#pragma once

#include <QDialog>

class QCloseEvent;
class QShowEvent;

// A dialog that remembers its geometry per operating-system user under its own class name: restored
// when it is first shown, saved when the user closes it through the window's close control. OK, Cancel
// and the like only hide it and save nothing.
class StateKeepingDialog : public QDialog {
    Q_OBJECT

public:
    explicit StateKeepingDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool shownOnce = false;
};
