#pragma once

#include <QString>
#include <QStringList>

// The command line that starts a remote-control session in the Halvora application, and its form for
// the log, in which no password can be read.
class SessionCommandLine {
public:
    // The last build of the application that takes the password in plain text ("-P"); later builds take
    // it as Base64 ("-B").
    static constexpr int lastPlainPasswordBuild = 4830;

    // The remote-control ID as the application takes it: every run of white space removed.
    static QString withoutWhiteSpace(const QString& id);

    // "-i" with the ID (white space removed), "-P" or "-B" with the password by build number (0 when the
    // version is unknown), "--mode", "--quality"; each option and each value one argument, a pair only
    // when its value is not empty (for the ID: before the removal).
    static QStringList arguments(const QString& id, const QString& password, int build, const QString& mode,
                                 const QString& quality);

    // The Base64 text (RFC 4648) of the password's code points, each a 32-bit little-endian integer,
    // followed by one 32-bit zero.
    static QString base64Password(const QString& password);

    // The arguments joined by blanks, every argument that follows one beginning with "-P" or "-B" replaced
    // by as many "*" as it has characters.
    static QString maskedText(const QStringList& arguments);
};
