#pragma once

class QApplication;
class QTranslator;

// The steps of the program's start that need the application object.
class Startup {
public:
    // The program's own picture on every window and dialog, and the name of its desktop entry
    // ("hvmanager.desktop"), by which the desktop finds the program's icon and groups its windows.
    static void applyDesktopIdentity(QApplication& app);
    static void applyStyleSheet(QApplication& app);
    // The program's own and the toolkit's translation for the system language, unless it is English.
    static void installTranslations(QApplication& app, QTranslator& appTranslator, QTranslator& qtTranslator);
    static void warnWhenPortableHalvoraIsMissing();
};
