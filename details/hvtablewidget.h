#pragma once

#include <QTableWidget>

// The connections table of the details pane's Connections page.
class HVTableWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit HVTableWidget(QWidget* parent = nullptr);
    HVTableWidget(int rows, int columns, QWidget* parent = nullptr);
};
