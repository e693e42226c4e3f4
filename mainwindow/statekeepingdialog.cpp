/*
 * Restores the geometry once, at the first show. Saves it in closeEvent (the close control) or in
 * done (every accept and reject), as savedOn chooses; setKeepsState(false) turns both off.
 */
#include "statekeepingdialog.h"

#include "formhelper.h"

#include <QCloseEvent>
#include <QShowEvent>

StateKeepingDialog::StateKeepingDialog(QWidget* parent, SavedOn savedOn) : QDialog(parent), savedOn(savedOn)
{
}

void StateKeepingDialog::showEvent(QShowEvent* event)
{
    if (!shownOnce && keepsState)
        FormHelper::restoreState(this);
    shownOnce = true;
    QDialog::showEvent(event);
}

void StateKeepingDialog::closeEvent(QCloseEvent* event)
{
    if (keepsState && savedOn == CloseControl)
        FormHelper::storeState(this);
    QDialog::closeEvent(event);
}

void StateKeepingDialog::done(int result)
{
    if (keepsState && savedOn == EveryClose)
        FormHelper::storeState(this);
    QDialog::done(result);
}
