/*
 * Shows the application version in a modal dialog that its Close button accepts.
 */
#include "about.h"

#include "appsettings.h"
#include "hvwaitcursor.h"

About::About(QWidget* parent) : StateKeepingDialog(parent, EveryClose)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
}

void About::initialize()
{
    setModal(true);
    setWindowTitle(tr("Halvora Manager - About"));
    ui.labelVersionContent->setText(AppSettings::getAppVersion());
    connect(ui.pushButtonClose, &QPushButton::clicked, this, &About::closeButton_Click);
}

void About::closeButton_Click()
{
    accept();
}
