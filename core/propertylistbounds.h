#pragma once

#include <QByteArray>

// Whether the property-list library may read a property list (binary or XML) within fixed bounds of time
// and memory, found without recursion and without building the list, in time linear in its size. The
// library recurses over the levels and builds a node of its own each time an object is referred to, so a
// binary list of a few hundred bytes whose arrays refer to the next level several times would make it
// build millions of nodes.
class PropertyListBounds {
public:
    struct Limits {
        int levels;    // arrays and dictionaries nested in each other
        quint64 nodes; // the nodes the library builds, every use of a shared object counted
        quint64 bytes; // the texts and data the library copies into them, every use counted
    };

    enum Result {
        Within,
        TooDeep,      // more levels than allowed; a list that holds itself nests without end
        TooLarge,     // more nodes or bytes than allowed, once built
        Declarations, // an XML list that declares entities or a document type of its own
        Unreadable,   // the check cannot follow the list: it is not for the library either
    };

    static Result check(const QByteArray& data, const Limits& limits);
};
