#pragma once

#include <QString>

// Counts the statements on the main connection that the database refuses while it lives, and keeps the
// reason of the first. Logged, each refusal is still logged as it happens: for a caller that must know
// whether what it read can be relied on (a check that could not read its row must not pass). Gathered,
// the refusals are not logged one by one: for work of many like statements (an import pass), which
// says once what was refused and why. Scopes nest; each one counts what is refused inside it.
class DBRefusals {
public:
    enum Logging { Logged, Gathered };

    explicit DBRefusals(Logging logging = Logged);
    ~DBRefusals();
    DBRefusals(const DBRefusals&) = delete;
    DBRefusals& operator=(const DBRefusals&) = delete;

    int count() const { return refusals; }
    bool any() const { return refusals > 0; }
    const QString& firstReason() const { return reason; }

private:
    friend class DBObjectManager;
    void count(const QString& refusalReason);

    bool logsEach;
    int refusals = 0;
    QString reason;
    DBRefusals* outer = nullptr;
};
