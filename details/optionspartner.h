#pragma once

#include "partner.h"
#include "ui_optionspartner.h"

#include <QSet>
#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;

// The "Common" page of the details pane: a partner's name, remote-control ID and password, the mode and
// quality of its sessions and its eight custom fields. The pane fills it through the setters and reads
// it back through the getters; the form itself writes only when the user restores a deleted partner
// whose ID was typed. An ID that another partner has is marked "already assigned!".
class OptionsPartner : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPartner(QWidget* parent = nullptr);

    void setName(const QString& name);
    void setHVID(const QString& id);
    void setPassword(const QString& password);
    // Selects the item whose data is the mode or quality ID: below 1 the first item, none when no item
    // has that ID.
    void setType(int modeID);
    void setQuality(int qualityID);
    void setFFValue(Partner::CustomFieldType type, const QString& value);
    // The partner being edited: excluded from the duplicate look-up; clears the duplicate mark.
    void setPartnerObjectID(int id);

    // Trimmed texts.
    QString getName() const;
    QString getHVID() const;
    QString getPassword() const;
    // The chosen item's ID, 0 when none is chosen.
    int getType() const;
    int getQuality() const;
    // As typed (not trimmed); null for a type outside 1 to 8.
    QString getFFValue(Partner::CustomFieldType type) const;
    // Whether the user edited the field since it was last set. The pane stores only what the user edited: a
    // field left alone keeps the value as it was read, which the field may not hold whole (a line edit
    // takes at most 32,767 characters).
    bool isNameEdited() const { return editedFields.contains(ui.lineEditName); }
    bool isHVIDEdited() const { return editedFields.contains(ui.lineEditHalvoraID); }
    bool isPasswordEdited() const { return editedFields.contains(ui.lineEditPassword); }
    bool isFFEdited(Partner::CustomFieldType type) const { return editedFields.contains(customField(type)); }

    void setReadOnlyMode(bool readOnly);
    bool isDublicate() const { return duplicate; }
    // Looks the typed ID up again, as another program may have given it to a partner since it was
    // typed; updates the duplicate mark (without offering a restore) and returns it.
    bool recheckDublicate();
    bool checkForm() const { return true; }
    void reset();

signals:
    // After every user edit of a field or choice of a combo item (not after a restore).
    void modified();

private slots:
    void dataModified();

private:
    void initialize();
    void fillComboBoxes();
    void wireupSignals();
    void setCaptions();
    void alignFieldColumns();
    QLineEdit* customField(Partner::CustomFieldType type) const;
    QList<QLineEdit*> lineEdits() const;
    static void selectItemByID(QComboBox* combo, int id);
    void setDuplicate(bool on);
    // Offers to restore the deleted partner that holds the typed ID; true when it is alive afterwards
    // (restored, or restored by another user meanwhile) and the tree shows it.
    bool offerRestore(std::unique_ptr<Partner> deleted, const QString& id);
    void putBackStoredID();
    // Sets a field's text as stored: it counts as not edited.
    void setStoredText(QLineEdit* field, const QString& text);

    Ui::OptionsPartnerClass ui;
    bool duplicate = false;
    QSet<const QLineEdit*> editedFields;
    int partnerID = 0;
};
