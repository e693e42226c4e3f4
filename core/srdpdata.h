/*
 * Holds one partner's Remote Desktop settings as plain fields and lists them with their column
 * names, so that loading, binding, writing and comparing all walk one list. forEachRdpColumn hands
 * a visitor every field except ID and UniqueID, in declaration order, and the password field keeps
 * its encrypted text until it is first read.
 */
#pragma once

#include "storedpassword.h"

#include <QString>
#include <QUuid>

// A partner's Remote Desktop settings: one field per column of table RemoteDesktop, same names.
struct sRDPData {
    // ID and UniqueID are not passed to forEachRdpColumn's visitor, so code that walks the
    // settings columns has to handle these two itself.
    int ID = 0;
    QUuid UniqueID;
    bool mainUseRDP = false;
    bool mainUseConsole = false;
    QString mainComputer;
    QString mainUser;
    // Once set from a row with setStored, it holds the encrypted text and decrypts it at the first
    // read, so a visitor that reads it to bind or to compare does the decryption there.
    StoredPassword mainPassword;
    QString mainDomain;
    int dispRes = 0;
    int dispPosX = 0;
    int dispPosY = 0;
    int dispWidth = 0;
    int dispHeight = 0;
    int dispColors = 0;
    bool dispFullscreen = false;
    bool dispCBar = false;
    bool dispSmartSizing = false;
    bool dispHVMAutoSize = false;
    int resAudio = 0;
    int resKeyboard = 0;
    bool resPrinter = false;
    bool resClipboard = false;
    bool resSmartCards = false;
    bool resCOM = false;
    bool resPoS = false;
    QString resDrives;
    QString resPnP;
    QString programFile;
    QString programPath;
    bool expWallpaper = false;
    bool expFonts = false;
    bool expAero = false;
    bool expWinMoveDraw = false;
    bool expAnimate = false;
    bool expThemes = false;
    bool expBitmapCache = false;
    bool expReconnect = false;
    int advAuthenticationLevel = 0;
    bool advTSGProfileUsageMethod = false;
    int advTSGUsageMethod = 0;
    int advTSGCredentialsSource = 0;
    QString advTSGServerName;
};

// Calls visit(column, field, ...) for every settings column of table RemoteDesktop, in the table's
// order, with that column's field of each structure given. Works on const structures (to bind, to
// compare) as on mutable ones (to load, to write).
template <typename Visitor, typename... Data> void forEachRdpColumn(Visitor&& visit, Data&... data)
{
    // Each line expands data.field... into one argument per structure given:
    // forEachRdpColumn(visit, a, b) calls visit("mainUseRDP", a.mainUseRDP, b.mainUseRDP), and
    // with no structure the visitor gets the column name alone. The visitor must accept bool, int,
    // QString and StoredPassword.
    visit(QStringLiteral("mainUseRDP"), data.mainUseRDP...);
    visit(QStringLiteral("mainUseConsole"), data.mainUseConsole...);
    visit(QStringLiteral("mainComputer"), data.mainComputer...);
    visit(QStringLiteral("mainUser"), data.mainUser...);
    // Comparing two structures here compares decrypted values, so two rows whose encrypted texts
    // differ but hold the same password count as equal.
    visit(QStringLiteral("mainPassword"), data.mainPassword...);
    visit(QStringLiteral("mainDomain"), data.mainDomain...);
    visit(QStringLiteral("dispRes"), data.dispRes...);
    visit(QStringLiteral("dispPosX"), data.dispPosX...);
    visit(QStringLiteral("dispPosY"), data.dispPosY...);
    visit(QStringLiteral("dispWidth"), data.dispWidth...);
    visit(QStringLiteral("dispHeight"), data.dispHeight...);
    visit(QStringLiteral("dispColors"), data.dispColors...);
    visit(QStringLiteral("dispFullscreen"), data.dispFullscreen...);
    visit(QStringLiteral("dispCBar"), data.dispCBar...);
    visit(QStringLiteral("dispSmartSizing"), data.dispSmartSizing...);
    visit(QStringLiteral("dispHVMAutoSize"), data.dispHVMAutoSize...);
    visit(QStringLiteral("resAudio"), data.resAudio...);
    visit(QStringLiteral("resKeyboard"), data.resKeyboard...);
    visit(QStringLiteral("resPrinter"), data.resPrinter...);
    visit(QStringLiteral("resClipboard"), data.resClipboard...);
    visit(QStringLiteral("resSmartCards"), data.resSmartCards...);
    visit(QStringLiteral("resCOM"), data.resCOM...);
    visit(QStringLiteral("resPoS"), data.resPoS...);
    visit(QStringLiteral("resDrives"), data.resDrives...);
    visit(QStringLiteral("resPnP"), data.resPnP...);
    visit(QStringLiteral("programFile"), data.programFile...);
    visit(QStringLiteral("programPath"), data.programPath...);
    visit(QStringLiteral("expWallpaper"), data.expWallpaper...);
    visit(QStringLiteral("expFonts"), data.expFonts...);
    visit(QStringLiteral("expAero"), data.expAero...);
    visit(QStringLiteral("expWinMoveDraw"), data.expWinMoveDraw...);
    visit(QStringLiteral("expAnimate"), data.expAnimate...);
    visit(QStringLiteral("expThemes"), data.expThemes...);
    visit(QStringLiteral("expBitmapCache"), data.expBitmapCache...);
    visit(QStringLiteral("expReconnect"), data.expReconnect...);
    visit(QStringLiteral("advAuthenticationLevel"), data.advAuthenticationLevel...);
    visit(QStringLiteral("advTSGProfileUsageMethod"), data.advTSGProfileUsageMethod...);
    visit(QStringLiteral("advTSGUsageMethod"), data.advTSGUsageMethod...);
    visit(QStringLiteral("advTSGCredentialsSource"), data.advTSGCredentialsSource...);
    // A new column of RemoteDesktop needs both a field above and a line here, in the table's
    // order; a field without a line is skipped by every visitor.
    visit(QStringLiteral("advTSGServerName"), data.advTSGServerName...);
}
