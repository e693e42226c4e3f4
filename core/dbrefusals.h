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
    // Whether every refusal was one of the values written (a constraint they break, a text the column
    // cannot hold), which no second try changes, unlike another program's lock or a lost connection.
    bool onlyOfTheValues() const { return refusals > 0 && refusalsOfTheValues == refusals; }
    // The reason of the first refusal that was not one of the values: what a second try may overcome.
    const QString& firstReasonNotOfTheValues() const { return otherReason; }

private:
    friend class DBObjectManager;
    void count(const QString& refusalReason, bool ofTheValues);

    bool logsEach;
    int refusals = 0;
    int refusalsOfTheValues = 0;
    QString reason;
    QString otherReason;
    DBRefusals* outer = nullptr;
};
