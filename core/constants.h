/*
 * Settings keys and values, and the file and folder names that the program shares, kept as inline
 * constants so that every file that includes this one uses the same text.
 */
#pragma once

// Names shared by every part of the program: settings keys, file and folder names.

#include <QString>

// The key is gSettingProfile; the next two strings are values compared against whatever is stored
// under it.
inline const QString gSettingProfile = QStringLiteral("profileDir");
inline const QString gSettingProfile_User = QStringLiteral("USER");
inline const QString gSettingProfile_Local = QStringLiteral("LOCAL");
// The current log and the name used for its previous copy.
inline const QString gLogfileName = QStringLiteral("hvmanager.log");
inline const QString gLogfileNameOld = QStringLiteral("hvmanager_old.log");
inline const QString gFirstStart = QStringLiteral("firstStart");
inline const QString gShowSQLConfig = QStringLiteral("showsqlconfig");
inline const QString gManagerPortable = QStringLiteral("ManagerPortable");
inline const QString gProfileDirName = QStringLiteral("Halvora Manager");
inline const QString gProfileFileName = QStringLiteral("hvmanager.ini");
inline const QString gDatabaseFileName = QStringLiteral("hvmanager.db");
inline const QString gFileNameHalvora = QStringLiteral("Halvora.app");
inline const QString gFileNameHVManager = QStringLiteral("HVManager.app");
inline const QString gFileNameDBConverter = QStringLiteral("DatabaseConverter.app");
// The "%1" in these two names is left for QString::arg to fill in.
inline const QString gFileNameMSQLHelp = QStringLiteral("SQLServer_Configuration_%1.pdf");
inline const QString gFileNameManual = QStringLiteral("HVManager_Manual_%1.pdf");
// Relative paths that end in a slash, so a file name can be appended directly.
inline const QString gHalvoraPortableDirOld = QStringLiteral("../Halvora3/");
inline const QString gHalvoraPortableDirNew = QStringLiteral("../Halvora/");
