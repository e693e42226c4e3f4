#pragma once

#include <QMainWindow>

// The main window. For now it is the bare window that the start-up needs: it opens the database
// through its title and ends the program when it is closed.
class HVManager : public QMainWindow {
    Q_OBJECT

public:
    explicit HVManager(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~HVManager() override;
};
