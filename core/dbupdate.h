#pragma once

#include "dbobjectmanager.h"
#include "ui_dbupdate.h"

#include <QDialog>

// Asks for a login that may alter the shared SQL Server database before its schema is upgraded.
// Server and database are those in use and are only shown; the answers go back into the caller's data.
class DBUpdate : public QDialog {
    Q_OBJECT

public:
    DBUpdate(sDBData& data, QDialog* parent = nullptr);

private slots:
    void pushButtonCancel_clicked();
    void pushButtonOK_clicked();

private:
    sDBData& data;
    Ui_DBUpdateClass ui;
};
