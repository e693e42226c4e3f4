#include "warningbox.h"

#include "appsettings.h"

WarningBox::WarningBox(WarningBox::sDialogProperties properties, QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
    fillControls(properties);
}

void WarningBox::initialize()
{
    connect(ui.labelLink, &QLabel::linkActivated, this, &WarningBox::openLink);
}

void WarningBox::fillControls(WarningBox::sDialogProperties properties)
{
    // The texts go into markup of the box's own, so they are escaped; the message is a database's
    // error text, which may hold anything, and is shown exactly as it came.
    ui.labelTitle->setText(
        QStringLiteral("<html><body style=\"font-weight:600;\"><span style=\"font-size:8pt; "
                       "color:#000000;\">%1</span></body></html>")
            .arg(properties.title.toHtmlEscaped()));
    ui.labelUserInformation->setText(properties.userInformation);
    // An anchor without a target is no link to the toolkit; the link opens the manual whatever its target.
    const QString target = properties.linkTarget.isEmpty() ? QStringLiteral("#") : properties.linkTarget;
    ui.labelLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                              .arg(target.toHtmlEscaped(), properties.linkText.toHtmlEscaped()));
    ui.labelTextEditHeadline->setText(properties.headline);
    ui.textEditMessage->setPlainText(properties.message);
}

void WarningBox::openLink(const QString& /*link*/)
{
    AppSettings::OpenMSSQLHelp(this);
}

void WarningBox::on_pushButtonClose_clicked()
{
    accept();
}
