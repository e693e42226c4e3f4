#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

class RecordNode;

// Base of every record that lives in a row of the database.
class DBObjectBase : public QObject {
    Q_OBJECT

public:
    explicit DBObjectBase(QObject* parent = nullptr);
    ~DBObjectBase() override;

    int ID = 0;
    QUuid UniqueID;
    QDateTime DateModified;

    bool IsEmpty() const { return ID <= 0; }
    QString getIntelliName() const { return QString(); }

    RecordNode* sibling() const { return siblingNode; }
    void setSibling(RecordNode* node) { siblingNode = node; }

public slots:
    virtual void Store(bool notify);
    virtual void Delete();
    virtual void Load(QSqlQuery& query);

signals:
    void stored();

protected:
    // For a record about to be loaded from its row, which brings its own UUID: making a random one first
    // would cost more than the whole load.
    struct FromRow {};
    explicit DBObjectBase(FromRow, QObject* parent = nullptr);
    // Takes the other record's key, UUID and stamp, for a record that takes all of another's values.
    void assignKeys(const DBObjectBase& other)
    {
        ID = other.ID;
        UniqueID = other.UniqueID;
        DateModified = other.DateModified;
    }

private:
    RecordNode* siblingNode = nullptr;
};
