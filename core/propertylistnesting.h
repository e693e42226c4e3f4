#pragma once

#include <QByteArray>

// How deep a property list (binary or XML) nests its arrays and dictionaries, found without recursion and
// without building the list, so that a list nested deeper than a reader's stack allows is never read.
class PropertyListNesting {
public:
    enum Result { Within, TooDeep, Unreadable };

    // TooDeep for more than maxLevels levels (a list that holds itself nests without end); Unreadable
    // for a binary list whose structure cannot be followed.
    static Result check(const QByteArray& data, int maxLevels);
};
