#pragma once

#include <QObject>

class ConnectionImporter;
class QTimer;

// The import timer: imports new lines of the Halvora application's connection log and rescans the session
// recordings, once at construction and then on every tick, and asks for the view to be rebuilt when a
// tick brought something new while no edit is pending in the details pane.
class RefreshTimer : public QObject {
    Q_OBJECT

public:
    // The timer and the importer are children of this object; the main window owns it.
    explicit RefreshTimer(int interval, QObject* parent = nullptr);
    ~RefreshTimer() override;

signals:
    void refresh();
    // Declared for the recordings list; nothing emits it.
    void refreshSessionRecordingsFileList();

public slots:
    // One tick.
    void import();

private:
    QTimer* timer = nullptr;
    ConnectionImporter* importer = nullptr;
};
