#include "viewernotinstalled.h"

#include "appsettings.h"

#include <QApplication>

ViewerNotInstalled::ViewerNotInstalled(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
}

void ViewerNotInstalled::initialize()
{
    setWindowTitle(tr("Not installed"));
    ui.labelDescription->setText(
        tr("Your Halvora is either to old, or not installed. Please visit our website "
           "and download an up-to-date version."));
    // The address comes from the settings file, so it is quoted as markup and cannot add any of its own.
    ui.linkDownload->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(AppSettings::getHalvoraDownloadUrl().toHtmlEscaped(),
                                      tr("Download Halvora now").toHtmlEscaped()));
    ui.pushButtonOK->setText(tr("&Close"));
    // Shown during the start, the notice must not sit under the busy cursor of the splash screen.
    QApplication::restoreOverrideCursor();
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &ViewerNotInstalled::pushButtonOK);
}

void ViewerNotInstalled::pushButtonOK()
{
    accept();
}
