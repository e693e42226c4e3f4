#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>

// The statements of a pass that stores many rows (an import): each is prepared once and run again by
// the next store with that store's values. A single store uses a pass of its own.
class PassStatements {
public:
    // The query prepared with the statement, ready for its values.
    QSqlQuery& prepared(const QString& statement);

private:
    QHash<QString, QSqlQuery> queries;
};
