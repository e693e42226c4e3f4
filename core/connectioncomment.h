#pragma once

#include <QString>

// A connection's comment written as a checked write of its column: only over the comment that the user
// started from, so that a comment another user stored since is asked about, never overwritten unasked.
// Nothing but the comment is written: a price, a time or a deletion mark that another program stored
// meanwhile stays as it is.
class ConnectionComment {
public:
    enum class Outcome {
        // Written, or the row held that very comment already.
        Stored,
        // The row holds another comment than the one started from: nothing is written.
        Changed,
        // The connection is deleted or gone: nothing is written.
        Deleted,
        // The database refused the read or the write (logged): nothing is written.
        NotStored
    };

    // Writes comment into the connection's row if it still holds expected (a NULL counts as the empty
    // text), in a transaction of its own in which the row is locked from the read to the write. Call it
    // outside any transaction. stored receives the comment the row held, when it could be read.
    static Outcome store(int connectionID, const QString& expected, const QString& comment, QString* stored);
};
