// The main window's remote-control sessions, the invitation mail and the help menu's outside addresses.

#include "hvmanager.h"

#include "appsettings.h"
#include "dbobjectmanager.h"
#include "halvora.h"
#include "hvtreewidgetitem.h"
#include "hvwaitcursor.h"
#include "logging.h"
#include "modalhold.h"
#include "partner.h"
#include "sessioncommandline.h"
#include "viewernotinstalled.h"

#include <QAction>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include <memory>

namespace {

// The session runs on its own: its output is not read, its end not watched, and it outlives this program.
// The call returns once the program runs or could not be started.
void startHalvora(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    const bool started = process.startDetached();
    Logging::LogInfo(QStringLiteral("QProcess: '%1' with parameters '%2'")
                         .arg(program, SessionCommandLine::maskedText(arguments)));
    if (!started)
        Logging::LogError(
            QStringLiteral("QProcess: '%1' could not be started: %2").arg(program, process.errorString()));
}

// A mailto: URL without recipient. Every character of subject and body that is not a plain letter, digit
// or one of "-._~" is percent-encoded, so that no "&", "#" or "?" of a translation ends a field early or
// starts another; line breaks go as CR LF, as mail wants them.
QUrl mailUrl(const QString& subject, QString body)
{
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray query =
        "subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

void HVManager::connectPartner(Partner* partner)
{
    emit storeObject();
    if (!partner)
        return;
    // The program starts no Remote Desktop client: a partner set to use one would otherwise start nothing
    // without a word.
    if (partner->rdpData().mainUseRDP) {
        Logging::LogInfo(QStringLiteral("No session started: the partner is set to use Remote Desktop."));
        QMessageBox box(
            QMessageBox::Information, tr("Halvora Manager"),
            tr("%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote "
               "Desktop sessions.\n\nTo connect with Halvora, untick \"Use RDP to connect to this "
               "user\" on the partner's Remote Desktop page.")
                .arg(partner->getIntelliName()),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        ModalHold::exec(box);
        return;
    }
    if (!viewerInstalled) {
        ViewerNotInstalled notice(this);
        ModalHold::exec(notice);
        return;
    }
    Halvora* record = partner->halvora();
    if (!record)
        return;
    const QStringList arguments = SessionCommandLine::arguments(
        record->Address, record->Password, AppSettings::getHalvoraVersion().value(2),
        record->getModeSamName(), record->getQualitySamName());
    record->Address = SessionCommandLine::withoutWhiteSpace(record->Address);
    startHalvora(AppSettings::getHalvoraExecutablePath(), arguments);
}

void HVManager::connectPartnerFromTree()
{
    if (!commandRules().connect)
        return;
    connectPartner(partnerOf(ui.tree->selectedItems().first()));
}

void HVManager::connectPartnerFromFavMenu()
{
    const auto* entry = qobject_cast<QAction*>(sender());
    const int id = entry ? entry->data().toInt() : 0;
    if (id < 1)
        return;
    // The partner may have been deleted by somebody else since the menu was built: then nothing happens.
    const std::unique_ptr<Partner> partner(
        DBObjectManager::current()->getPartnerByID(id, DBObjectManager::OnlyNotDeleted));
    if (partner)
        connectPartner(partner.get());
}

void HVManager::checkHalvoraInstalled()
{
    viewerInstalled = !AppSettings::getHalvoraInstallationDirectory().trimmed().isEmpty();
    if (!viewerInstalled) {
        ViewerNotInstalled notice(this);
        notice.exec();
    }
}

void HVManager::invitePartner()
{
    HVWaitCursor wait;
    QDesktopServices::openUrl(mailUrl(tr("Halvora Remote Control"),
                                      tr("Hello,\nPlease download the following software to start the remote "
                                         "control tool Halvora: ") +
                                          AppSettings::getHalvoraQuickSupportUrl()));
}

void HVManager::goToWebsite()
{
    HVWaitCursor wait;
    QDesktopServices::openUrl(QUrl(AppSettings::getHalvoraWebsiteUrl()));
}

void HVManager::goToSupport()
{
    HVWaitCursor wait;
    AppSettings::OpenManual(this);
}
