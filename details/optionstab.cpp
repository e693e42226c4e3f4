#include "optionstab.h"

OptionsTab::OptionsTab(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
}

void OptionsTab::StoreFromAnywhere()
{
    storeObject();
}

bool OptionsTab::canRefresh() const
{
    return true;
}

void OptionsTab::selectedItemChanged(HVTreeWidgetItem*) {}

void OptionsTab::storeObject() {}
