// The translation check's own fixture: lupdate reads this file, nothing compiles it. Its German
// translation file ../fixture_de.ts is in step with it and complete; the test breaks copies of both.

#include <QObject>

class Fixture : public QObject {
    Q_OBJECT

    void texts(const QString& from, const QString& to, int count)
    {
        tr("Save");
        tr("&Open");
        tr("Plug && Play");
        tr("Copy %1 to %2").arg(from, to);
        tr("%n partner(s)", nullptr, count);
    }
};
