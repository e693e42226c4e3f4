#pragma once

#include "recordsql.h"

#include <QList>
#include <QSet>

// New prices of many connections written in one statement per chunk instead of one per connection: a
// team's re-pricing touches a hundred thousand rows, each a round trip to a shared server.
class ConnectionPrices {
public:
    struct Price {
        int connectionID;
        double price;
    };

    // Each connection binds three values (its ID in the CASE and in the IN list, its price), so a chunk
    // stays within the same limit on bound values as the other statements about many rows.
    static constexpr int chunkSize = RecordSql::idChunkSize / 3;

    // Stores the prices; returns the IDs of the connections whose price could not be stored (each failed
    // statement is logged). A failed chunk is split to find the rows the database refuses, so that one
    // refused row does not keep its neighbours at their old prices; a part of which both halves fail is
    // given up whole, so that a lost database costs a few statements per chunk, not one per row.
    static QSet<int> store(const QList<Price>& prices);
};
