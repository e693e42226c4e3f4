#pragma once

#include "storedpassword.h"

#include <QString>
#include <QUuid>

// A partner's Remote Desktop settings: one field per column of table RemoteDesktop, same names.
struct sRDPData {
    int ID = 0;
    QUuid UniqueID;
    bool mainUseRDP = false;
    bool mainUseConsole = false;
    QString mainComputer;
    QString mainUser;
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
