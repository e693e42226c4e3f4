#pragma once

#include "statekeepingdialog.h"
#include "ui_managefavoritesform.h"

// Lists the favourite partners and takes the favourite mark from those the user removes. It works on
// records of its own, read from the database; the tree's records keep their mark in memory until the
// tree is rebuilt, so the caller rebuilds its Favorites menu from the database after the dialog closed.
class ManageFavoritesForm : public StateKeepingDialog {
    Q_OBJECT

public:
    explicit ManageFavoritesForm(QWidget* parent);

private slots:
    void pushButtonRemove_Click();
    void pushButtonClose_Click();
    void selectedItemChanged();

private:
    void initialize();
    void fillList();
    void wireupSignals();
    void updateUI();

    Ui_ManageFavoritesFormClass ui;
};
