#include "hvtablewidget.h"

HVTableWidget::HVTableWidget(QWidget* parent) : QTableWidget(parent) {}

HVTableWidget::HVTableWidget(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
