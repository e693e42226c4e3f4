/*
 * Holds a password either as plain text or as its encrypted stored text, decrypting the latter
 * only once, at the first read, and keeping the result.
 */
#include "storedpassword.h"

#include "cryptohelper.h"

StoredPassword& StoredPassword::operator=(const QString& password)
{
    plain = password;
    stored.clear();
    pending = false;
    return *this;
}

void StoredPassword::setStored(const QString& storedText)
{
    plain.clear();
    stored = storedText;
    pending = true;
}

const QString& StoredPassword::value() const
{
    if (pending) {
        plain = CryptoHelper::DecryptFromHex(stored);
        stored.clear();
        pending = false;
    }
    return plain;
}
