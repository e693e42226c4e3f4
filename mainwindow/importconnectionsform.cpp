#include "importconnectionsform.h"

#include "appsettings.h"
#include "connectionimporter.h"
#include "hvwaitcursor.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

ImportConnectionsForm::ImportConnectionsForm(QWidget* parent) : StateKeepingDialog(parent)
{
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
    updateUI();
}

QString ImportConnectionsForm::chosenPath() const
{
    return ui.lineEditConnectionFile->text().trimmed();
}

void ImportConnectionsForm::updateUI()
{
    ui.pushButtonOK->setEnabled(!chosenPath().isEmpty());
}

void ImportConnectionsForm::pushButtonBrowse_Click()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open connection file"), QDir::currentPath(),
                                     tr("Connection file (connections.txt);;All files (*.*)"));
    if (!path.isEmpty())
        ui.lineEditConnectionFile->setText(QDir::toNativeSeparators(path));
}

void ImportConnectionsForm::pushButtonCancel_Click()
{
    reject();
}

bool ImportConnectionsForm::checkForm() const
{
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
    const int count = ConnectionImporter::importConnections(file);
    if (count < 0) {
        // Nothing of the file was stored; the dialog stays open for another try.
        QMessageBox::warning(this, AppSettings::getApplicationTitle(false),
                             tr("The connections could not be imported. The log file says why."),
                             QMessageBox::Ok);
        return false;
    }
    const QString text = count > 0 ? QString::number(count) + tr(" connections successfully imported.")
                                   : tr("No new connections imported.");
    QMessageBox::information(this, AppSettings::getApplicationTitle(false), text, QMessageBox::Ok);
    return true;
}
