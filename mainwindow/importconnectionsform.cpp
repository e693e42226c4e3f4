/*
 * A dialog that lets the user pick a connection file and imports it in one pass, then reports what
 * was stored. Typing in the path field enables OK through updateUI. OK checks the path again and
 * runs import. The dialog is accepted only when import returns true. While the pass runs, an
 * ImportProgress shows its progress, and any text the importer reports as unread goes to the log
 * as a warning.
 */
#include "importconnectionsform.h"

#include "appsettings.h"
#include "connectionimporter.h"
#include "hvwaitcursor.h"
#include "importprogress.h"
#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

ImportConnectionsForm::ImportConnectionsForm(QWidget* parent) : StateKeepingDialog(parent)
{
    // The wait cursor lasts only through setupUi and initialize and is released when the
    // constructor returns.
    HVWaitCursor waitCursor;
    ui.setupUi(this);
    initialize();
}

void ImportConnectionsForm::initialize()
{
    setWindowTitle(tr("Import connections"));
    ui.pushButtonOK->setText(tr("&OK"));
    ui.pushButtonCancel->setText(tr("&Cancel"));
    ui.pushButtonBrowse->setText(tr("Browse..."));
    ui.groupBoxSelectFile->setTitle(tr("Select connection file"));
    // OK goes last in the row, behind Cancel.
    ui.hlOKCancel->removeWidget(ui.pushButtonOK);
    ui.hlOKCancel->addWidget(ui.pushButtonOK);

    connect(ui.pushButtonOK, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonOK_Click);
    connect(ui.pushButtonBrowse, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonBrowse_Click);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonCancel_Click);
    connect(ui.lineEditConnectionFile, &QLineEdit::textChanged, this, &ImportConnectionsForm::updateUI);
    // textChanged fires only on a change, so this first call is what disables OK while the field
    // starts empty.
    updateUI();
}

QString ImportConnectionsForm::chosenPath() const
{
    return ui.lineEditConnectionFile->text().trimmed();
}

void ImportConnectionsForm::updateUI()
{
    // The text is trimmed, so a field holding only blanks still leaves OK disabled.
    ui.pushButtonOK->setEnabled(!chosenPath().isEmpty());
}

void ImportConnectionsForm::pushButtonBrowse_Click()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open connection file"), QDir::currentPath(),
                                     tr("Connection file (connections.txt);;All files (*.*)"));
    // An empty path means the file dialog was cancelled; the field then keeps its former text.
    if (!path.isEmpty())
        ui.lineEditConnectionFile->setText(QDir::toNativeSeparators(path));
}

void ImportConnectionsForm::pushButtonCancel_Click()
{
    reject();
}

bool ImportConnectionsForm::checkForm() const
{
    // An enabled OK only proves the field is not blank. This checks at click time that the path
    // names an existing file, not a directory.
    return QFileInfo(chosenPath()).isFile();
}

void ImportConnectionsForm::pushButtonOK_Click()
{
    if (!checkForm()) {
        QMessageBox::information(this, AppSettings::getApplicationTitle(false),
                                 tr("Please check your input."), QMessageBox::Ok);
        return;
    }
    if (import(chosenPath()))
        accept();
}

bool ImportConnectionsForm::import(const QString& path)
{
    QFile file(path);
    ConnectionImporter::ImportResult pass;
    {
        ImportProgress progress(this);
        pass = ConnectionImporter::importPass(file, DBTransaction::WaitForLock,
                                              [&progress](qint64 lines) { progress.linesRead(lines); });
    }
    if (!pass.unread.isEmpty())
        Logging::LogWarn(QStringLiteral("ImportConnectionsForm: ") + pass.unread);
    // This covers a failed pass, or a pass where every line it tried was refused (stored 0,
    // refused 3 gives this warning and keeps the dialog open). Stored 0 with refused 0 instead
    // reports no new connections and is accepted.
    if (pass.failed || (pass.stored == 0 && pass.refused > 0)) {
        // Nothing of the file was stored; the dialog stays open for another try.
        QMessageBox::warning(this, AppSettings::getApplicationTitle(false),
                             tr("The connections could not be imported. The log file says why."),
                             QMessageBox::Ok);
        return false;
    }
    const QString imported = pass.stored > 0
                                 ? QString::number(pass.stored) + tr(" connections successfully imported.")
                                 : tr("No new connections imported.");
    QStringList notStored;
    // What was stored stays; importing the file again takes up the rest (the stored lines are known).
    if (pass.refused > 0)
        notStored << tr("Connections that could not be stored: %1. Import the file again to try them once "
                        "more; the log file says why.")
                         .arg(pass.refused);
    if (pass.neverStorable > 0)
        notStored << tr("Connections that the database cannot store: %1. The log file names their lines and "
                        "says why.")
                         .arg(pass.neverStorable);
    // With a partial result the dialog is still accepted. For example, stored 5 and refused 2
    // shows "5 connections successfully imported." followed by the refused paragraph, and the
    // caller then rebuilds its view.
    if (!notStored.isEmpty()) {
        QMessageBox::warning(this, AppSettings::getApplicationTitle(false),
                             imported + QStringLiteral("\n\n") + notStored.join(QStringLiteral("\n\n")),
                             QMessageBox::Ok);
        return true;
    }
    QMessageBox::information(this, AppSettings::getApplicationTitle(false), imported, QMessageBox::Ok);
    return true;
}
