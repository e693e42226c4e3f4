#include "about.h"

#include "appsettings.h"
#include "formhelper.h"
#include "hvwaitcursor.h"

About::About(QWidget* parent) : QDialog(parent)
{
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    firstShowDone = false;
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

void About::showEvent(QShowEvent* event)
{
    if (!firstShowDone)
        FormHelper::restoreState(this);
    firstShowDone = true;
    QDialog::showEvent(event);
}

void About::done(int result)
{
    FormHelper::storeState(this);
    QDialog::done(result);
}
