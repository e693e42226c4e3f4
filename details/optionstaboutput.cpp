// The output of the connections table: a semicolon-separated file that the user names, and a page that
// the browser opens and prints.

#include "optionstab.h"

#include "appsettings.h"
#include "blocksignals.h"
#include "connectiontablewriter.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "nativeapi.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>
#include <QUrl>

void OptionsTab::pushButtonExport_Click()
{
    BlockSignals blocked(ui.tableWidget);
    exportTable();
}

void OptionsTab::pushButtonPrint_Click()
{
    BlockSignals blocked(ui.tableWidget);
    printTable();
}

void OptionsTab::exportTable()
{
    QString text;
    {
        HVWaitCursor wait;
        text = ConnectionTableWriter(ui.tableWidget, columnTitles(AppSettings::getStandardCurrency())).csv();
    }
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save as..."), QDir::homePath(), tr("Excel (*.csv)"));
    if (path.isEmpty())
        return;
    HVWaitCursor wait;
    QString error;
    if (writeOutputFile(path, text, QStringLiteral("Could not open csv-file for export."), &error))
        return;
    wait.restore();
    showWarning(
        tr("The connections could not be exported to %1:\n%2").arg(QDir::toNativeSeparators(path), error));
}

// The page goes into a folder that only this user can enter, made anew with a name nobody could
// foresee: no other user can put a file (or a link to one) in its place beforehand, or read it.
void OptionsTab::printTable()
{
    HVWaitCursor wait;
    if (!printFolder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/hvmanager-XXXXXX"));
        if (folder->isValid())
            printFolder = std::move(folder);
    }
    const QString path =
        printFolder ? printFolder->filePath(QStringLiteral("hvmanagerPrint.html")) : QString();
    Logging::LogInfo(QStringLiteral("printing to temporary file: ") + path);
    const QString page =
        ConnectionTableWriter(ui.tableWidget, columnTitles(AppSettings::getStandardCurrency())).html();
    QString error = tr("No private folder could be made for it.");
    QString failure;
    if (path.isEmpty() ||
        !writeOutputFile(path, page, QStringLiteral("Could not open the page for printing."), &error))
        failure = tr("The page for printing could not be written:\n%1").arg(error);
    else if (!NativeAPI::canOpenWebPages() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        failure = tr("The page for printing could not be opened in the browser. It is kept as %1 until the "
                     "program ends.")
                      .arg(QDir::toNativeSeparators(path));
    if (failure.isEmpty())
        return;
    wait.restore();
    showWarning(failure);
}

// A warning whose text may hold a file name, which must show as it is.
void OptionsTab::showWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Halvora Manager"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    ModalHold::exec(box);
}

// Replaces the file's contents with the text (UTF-8, the system's encoding here). False, with the reason,
// when the file could not be written whole; a file that does not open is logged as the caller says.
bool OptionsTab::writeOutputFile(const QString& path, const QString& text, const QString& openFailure,
                                 QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        Logging::LogError(openFailure);
        *reason = file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    stream << text;
    stream.flush();
    file.close();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        Logging::LogError(QStringLiteral("Could not write ") + path + QStringLiteral(": ") + *reason);
        return false;
    }
    return true;
}
