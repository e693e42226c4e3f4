#pragma once

class QApplication;

// The program's start once the application object exists, in this order: the program's picture and
// desktop entry, style sheet, translations, the portable copy's check, the first-start flag, the main
// window (which opens the database), the admin-password login when the database asks for it, then the
// window and the event loop.
class ApplicationStart {
public:
    // The program's exit code: -1 when the login is not accepted (the window is then never shown),
    // otherwise the event loop's result.
    static int run(QApplication& app);
};
