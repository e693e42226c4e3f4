#include "statekeepingdialog.h"

#include "formhelper.h"

#include <QCloseEvent>
#include <QShowEvent>

StateKeepingDialog::StateKeepingDialog(QWidget* parent) : QDialog(parent) {}

void StateKeepingDialog::showEvent(QShowEvent* event)
{
    if (!shownOnce) {
        FormHelper::restoreState(this);
        shownOnce = true;
    }
    QDialog::showEvent(event);
}

void StateKeepingDialog::closeEvent(QCloseEvent* event)
{
    FormHelper::storeState(this);
    QDialog::closeEvent(event);
}
