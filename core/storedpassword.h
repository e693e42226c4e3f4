#pragma once

#include <QString>

// A password that its row holds encrypted. A loaded record keeps the stored text and decrypts it when
// the password is first read, so that loading many records (the tree's partners) decrypts nothing; a
// text that does not decrypt is reported at that read, as any decryption is. It reads and assigns as
// a QString.
class StoredPassword {
public:
    StoredPassword() = default;
    StoredPassword& operator=(const QString& password);

    // The encrypted text as the row holds it, decrypted at the first read.
    void setStored(const QString& storedText);

    const QString& value() const;
    operator QString() const { return value(); }

    bool isNull() const { return value().isNull(); }
    bool isEmpty() const { return value().isEmpty(); }
    qsizetype size() const { return value().size(); }
    qsizetype length() const { return value().length(); }

    friend bool operator==(const StoredPassword& one, const StoredPassword& other)
    {
        return one.value() == other.value();
    }
    friend bool operator!=(const StoredPassword& one, const StoredPassword& other) { return !(one == other); }
    friend bool operator==(const StoredPassword& password, const QString& text)
    {
        return password.value() == text;
    }
    friend bool operator==(const QString& text, const StoredPassword& password)
    {
        return password.value() == text;
    }
    friend bool operator!=(const StoredPassword& password, const QString& text)
    {
        return !(password == text);
    }
    friend bool operator!=(const QString& text, const StoredPassword& password)
    {
        return !(password == text);
    }

private:
    mutable QString plain;
    mutable QString stored;
    mutable bool pending = false;
};
