/*
 * arguments builds the list the application is started with and picks the password option by
 * build; base64Password makes the value that goes with "-B", and maskedText turns any such list
 * into text for the log.
 */
#include "sessioncommandline.h"

#include <QByteArray>
#include <QList>

QString SessionCommandLine::withoutWhiteSpace(const QString& id)
{
    QString stripped;
    stripped.reserve(id.size());
    for (const QChar character : id) {
        if (!character.isSpace())
            stripped += character;
    }
    return stripped;
}

QStringList SessionCommandLine::arguments(const QString& id, const QString& password, int build,
                                          const QString& mode, const QString& quality)
{
    QStringList arguments;
    if (!id.isEmpty())
        arguments << QStringLiteral("-i") << withoutWhiteSpace(id);
    if (!password.isEmpty()) {
        // Example: build 4830, or 0 for an unknown version, gives "-P" with the plain password;
        // 4831 gives "-B".
        if (build > lastPlainPasswordBuild)
            arguments << QStringLiteral("-B") << base64Password(password);
        else
            arguments << QStringLiteral("-P") << password;
    }
    if (!mode.isEmpty())
        arguments << QStringLiteral("--mode") << mode;
    if (!quality.isEmpty())
        arguments << QStringLiteral("--quality") << quality;
    return arguments;
}

QString SessionCommandLine::base64Password(const QString& password)
{
    // toUcs4 joins surrogate pairs, so each code point takes four bytes: "ab" becomes 61 00 00 00
    // 62 00 00 00 00 00 00 00 before Base64.
    QList<uint> codePoints = password.toUcs4();
    codePoints.append(0);
    QByteArray bytes;
    bytes.reserve(codePoints.size() * 4);
    for (const uint codePoint : codePoints) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((codePoint >> shift) & 0xff);
    }
    return QString::fromLatin1(bytes.toBase64());
}

QString SessionCommandLine::maskedText(const QStringList& arguments)
{
    QStringList shown;
    bool afterPassword = false;
    for (const QString& argument : arguments) {
        shown << (afterPassword ? QString(argument.size(), QLatin1Char('*')) : argument);
        // Set from the argument just shown, so only the one right after "-P" or "-B" is masked:
        // "-i 123 -P secret" logs as "-i 123 -P ******".
        afterPassword = argument.startsWith(QLatin1String("-P")) || argument.startsWith(QLatin1String("-B"));
    }
    return shown.join(QLatin1Char(' '));
}
