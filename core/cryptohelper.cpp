#include "cryptohelper.h"

#include "appsettings.h"
#include "logging.h"

#include <crypto++/config_ver.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/hex.h>

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <string>
#include <vector>

// Crypto++ 6.x and 7.x name the old DES-EDE2/SHA-1 classes "Legacy" too, but their MAC differs from
// the one the stored passwords carry; only 8.x reads them.
#if CRYPTOPP_VERSION < 800
#error "Crypto++ 8.0 or later is required to read the stored passwords"
#endif

using CryptoPP::ArraySink;
using CryptoPP::HexDecoder;
using CryptoPP::HexEncoder;
using CryptoPP::LegacyDecryptorWithMAC;
using CryptoPP::LegacyEncryptorWithMAC;
using CryptoPP::StringSink;
using CryptoPP::StringSource;

namespace {

QByteArray passPhrase()
{
    return AppSettings::getCryptoPassPhrase().toLatin1();
}

std::string encryptBytes(const std::string& plain)
{
    const QByteArray phrase = passPhrase();
    std::string hex;
    LegacyEncryptorWithMAC encryptor(phrase.constData(), new HexEncoder(new StringSink(hex), true));
    encryptor.Put(reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size());
    encryptor.MessageEnd();
    return hex;
}

// Each code point as one 32-bit little-endian unit, without a terminating zero unit.
std::string toUnitBytes(const QString& text)
{
    std::string bytes;
    for (const char32_t unit : text.toUcs4()) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((unit >> shift) & 0xFF));
    }
    return bytes;
}

QString fromUnitBytes(const std::vector<CryptoPP::byte>& buffer)
{
    QList<char32_t> units;
    for (size_t i = 0; i + 4 <= buffer.size(); i += 4) {
        const char32_t unit = buffer[i] | (buffer[i + 1] << 8) | (buffer[i + 2] << 16) |
                              (static_cast<char32_t>(buffer[i + 3]) << 24);
        if (unit == 0)
            break;
        units.append(unit);
    }
    return QString::fromUcs4(units.constData(), units.size());
}

} // namespace

QString CryptoHelper::EncryptToHex(QString password)
{
    try {
        return QString::fromStdString(encryptBytes(toUnitBytes(password)));
    } catch (const CryptoPP::Exception&) {
        Logging::LogError(QStringLiteral("CryptoHelper: Exception occured during encryption"));
        return QString();
    }
}

QString CryptoHelper::DecryptFromHex(QString stored)
{
    // An empty column is an empty password, not a damaged one.
    if (stored.isEmpty())
        return QString();
    const std::string hex = stored.toLatin1().toStdString();
    // The plain bytes are always fewer than half the hex text, so the zeroed buffer keeps at least one
    // zero unit behind the password.
    std::vector<CryptoPP::byte> buffer(std::max<size_t>(4, 4 * hex.size()), 0);
    try {
        const QByteArray phrase = passPhrase();
        StringSource source(hex, true,
                            new HexDecoder(new LegacyDecryptorWithMAC(
                                phrase.constData(), new ArraySink(buffer.data(), buffer.size()), false)));
    } catch (const CryptoPP::Exception&) {
        Logging::LogError(QStringLiteral("CryptoHelper: Exception occured during decryption"));
    }
    return fromUnitBytes(buffer);
}

QString CryptoHelper::EncryptString(QString password)
{
    const QByteArray latin1 = password.toLatin1();
    try {
        return QString::fromStdString(encryptBytes(std::string(latin1.constData())));
    } catch (const CryptoPP::Exception&) {
        Logging::LogError(QStringLiteral("CryptoHelper: Exception occured while encryption"));
        return QString();
    }
}

QString CryptoHelper::DecryptString(QString stored)
{
    std::string plain;
    try {
        const QByteArray phrase = passPhrase();
        StringSource source(
            stored.toLatin1().toStdString(), true,
            new HexDecoder(new LegacyDecryptorWithMAC(phrase.constData(), new StringSink(plain), false)));
    } catch (const CryptoPP::Exception&) {
        Logging::LogError(QStringLiteral("CryptoHelper: Exception occured while decryption"));
    }
    return QString::fromLatin1(plain.data(), static_cast<int>(plain.size()));
}
