#pragma once

#include <QString>

// Turns a password into the upper-case hex text stored in the database and back. The current form
// encrypts the password's 32-bit code units; the old form, read only by the schema upgrade, its
// Latin-1 bytes. No exception leaves these functions.
class CryptoHelper {
public:
    static QString EncryptToHex(QString password);
    static QString DecryptFromHex(QString stored);
    static QString EncryptString(QString password);
    static QString DecryptString(QString stored);
};
