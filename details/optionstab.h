#pragma once

#include "ui_optionstab.h"

#include <QWidget>

class HVTreeWidgetItem;

// The details pane beside the tree: the pages of the selected partner or group.
class OptionsTab : public QWidget {
    Q_OBJECT

public:
    explicit OptionsTab(QWidget* parent = nullptr);

    // Stores pending edits, as storeObject() does; used by whoever reaches the pane through the
    // database manager's registration of the object being edited.
    void StoreFromAnywhere();
    // False while an edit is pending, so that nothing rebuilds the view under it.
    bool canRefresh() const;

public slots:
    // The node the tree settled on, or null when nothing is selected.
    void selectedItemChanged(HVTreeWidgetItem* item);
    void storeObject();

signals:
    void selectPartner(int id);

private:
    Ui::OptionsTabClass ui;
};
