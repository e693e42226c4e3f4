#pragma once

#include "ui_viewernotinstalled.h"

#include <QDialog>

// The notice that the Halvora application is missing or too old, with a link to its download.
class ViewerNotInstalled : public QDialog {
    Q_OBJECT

public:
    explicit ViewerNotInstalled(QWidget* parent);

private slots:
    void pushButtonOK();

private:
    void initialize();

    Ui_ViewerNotInstalledClass ui;
};
