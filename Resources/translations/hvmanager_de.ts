<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Über Halvora Manager</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Verwaltet Ihre Partner in einem Baum aus Gruppen, startet Halvora-Sitzungen zu ihnen und zeigt, was jede Sitzung gekostet hat.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Neuer Partner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Nicht bekannt</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Bitte überprüfen Sie Ihre Angaben.</translation>
    </message>
</context>
<context>
    <name>AddPartnerFormClass</name>
    <message>
        <source>AddPartnerForm</source>
        <translation>AddPartnerForm</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>Nicht &amp;bekannt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Schreibgeschützt)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Freies Feld 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Freies Feld 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Halvora-Ordner auswählen</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>Das Dokument
%1
wurde nicht gefunden und kann daher nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Bitte geben Sie alle Daten ein, die für die Verbindung zur Datenbank nötig sind.
Lassen Sie kein Feld leer!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Datenbankaktualisierung</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Manager exportieren</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Sie haben den Export mit Lese- und Schreibzugriff gewählt (nicht schreibgeschützt).

Bitte beachten Sie, dass Änderungen an der exportierten Datenbank nicht wieder importiert werden können!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager wurde erfolgreich exportiert!

Kopieren Sie Halvora Portable an den folgenden Ort, um es mit Ihrem exportierten Halvora Manager Portable zu verwenden:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Der Export ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>Das Ziel enthält die Einstellungen, mit denen dieser Halvora Manager startet:
%1

Ein Export dorthin würde stattdessen die portable Kopie starten lassen. Bitte wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>Das Ziel enthält ein Profil von Halvora Manager, das kein Export angelegt hat:
%1

Seine Dateien können nicht daneben aufbewahrt werden, da %2 bereits vorhanden ist. Bitte wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>Das Ziel enthält ein Profil von Halvora Manager, das kein Export angelegt hat:
%1

Der Export würde die Einstellungen und die Datenbank der portablen Kopie an deren Stelle setzen; sie werden daneben aufbewahrt, mit &quot;.bak&quot; am Ende ihres Namens.

In diesen Ordner exportieren?</translation>
    </message>
</context>
<context>
    <name>ExportManagerFormClass</name>
    <message>
        <source>ExportManagerForm</source>
        <translation>ExportManagerForm</translation>
    </message>
    <message>
        <source>Export Halvora Manager</source>
        <translation>Halvora Manager exportieren</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Schreibgeschützt exportieren</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratorpasswort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Fehler: Die Datenbank wurde zu früh geöffnet! Das Programm wird beendet...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Verbindungen werden importiert...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Neuer Partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle Partner</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Unbekannte Partner</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle Partner - gefiltert</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Favoriten verwalten...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Bitte starten Sie Halvora Manager neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>Die neue Gruppe konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Es gibt bereits einen Partner mit dieser Partner-ID.</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>Der neue Partner konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Möchten Sie den ausgewählten Partner bzw. die ausgewählten Partner wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Möchten Sie die ausgewählte Gruppe bzw. die ausgewählten Gruppen wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Möchten Sie wirklich alle Gruppen und Partner löschen?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Halvora-Fernsteuerung</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Hallo,
bitte laden Sie die folgende Software herunter, um das Fernsteuerungsprogramm Halvora zu starten: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>Die ausgewählten Partner und Gruppen konnten nicht gelöscht werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 ist für Remotedesktop (RDP) eingestellt, und Halvora Manager startet keine Remotedesktop-Sitzungen.

Um mit Halvora zu verbinden, entfernen Sie auf der Seite Remotedesktop des Partners das Häkchen bei &quot;Mit diesem Partner über RDP verbinden&quot;.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>Die Gruppe konnte nicht umbenannt werden. Der Baum zeigt ihren Namen so, wie er gespeichert ist.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>Der Partner konnte nicht zu den Favoriten hinzugefügt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>HVManagerClass</name>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Sortierung der Gruppen und Partner</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Neuer Partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Mit Partner verbinden</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Partner einladen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Manager Portable exportieren...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Portable Kopie exportieren...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindungen importieren...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Über Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Eine Gruppe kann nicht in sich selbst oder in eine ihrer eigenen Untergruppen verschoben werden. Möglicherweise hat ein anderer Benutzer die Gruppen inzwischen verschoben.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>Die verschobenen Partner oder Gruppen konnten nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Ein anderer Benutzer hat gelöscht, was verschoben werden sollte. Es wurde nichts verschoben.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Ein anderer Benutzer hat die Gruppe gelöscht. Es wurde nichts hinein verschoben.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
</context>
<context>
    <name>HalvoraQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Automatische Qualitätsauswahl</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Qualität optimieren</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Geschwindigkeit optimieren</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindungsdatei auswählen</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Verbindungsdatei öffnen</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Verbindungsdatei (connections.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> Verbindungen erfolgreich importiert.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Es wurden keine neuen Verbindungen importiert.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>Die Verbindungen konnten nicht importiert werden. Die Protokolldatei nennt den Grund.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Verbindungen, die nicht gespeichert werden konnten: %1. Importieren Sie die Datei erneut, um sie noch einmal zu versuchen; die Protokolldatei nennt den Grund.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Verbindungen, die die Datenbank nicht speichern kann: %1. Die Protokolldatei nennt ihre Zeilen und den Grund.</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsFormClass</name>
    <message>
        <source>ImportConnectionsForm</source>
        <translation>ImportConnectionsForm</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindungsdatei auswählen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Verbindungen werden importiert: %1 Zeilen gelesen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Die Anmeldung ist fehlgeschlagen! Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>LoginFormClass</name>
    <message>
        <source>LoginForm</source>
        <translation>LoginForm</translation>
    </message>
    <message>
        <source>Please login with your adminstrative password</source>
        <translation>Bitte melden Sie sich mit Ihrem Administratorpasswort an</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Favoriten verwalten</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Möchten Sie diesen Eintrag wirklich entfernen?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>Die Favoriten konnten nicht geändert werden. Die Liste zeigt sie so, wie sie gespeichert sind.</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesFormClass</name>
    <message>
        <source>ManageFavoritesForm</source>
        <translation>ManageFavoritesForm</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - diese Funktion ist in Halvora Manager Portable nicht verfügbar</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Hinweis zum Ordner der Sitzungsaufzeichnungen</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>Der Ordner der Sitzungsaufzeichnungen von Halvora wurde nicht gefunden. Bitte geben Sie den Pfad von Hand ein.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>Die Änderungen konnten nicht gespeichert werden, weil Halvora Manager schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Bitte geben Sie unten die Daten Ihrer bestehenden Datenbank ein.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Bitte geben Sie unten die Daten für die neue Datenbank ein.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - ist keine gültige Datenbank</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Falsche Eingabe</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Bitte geben Sie alle Daten ein, die für die Verbindung zum Server und das Anlegen der Datenbank nötig sind.
Lassen Sie kein Feld leer!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Der Verbindungstest war erfolgreich!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Der Verbindungstest ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Das Anlegen der Datenbank ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Bitte beachten Sie, dass in Microsoft SQL Server einige wichtige Einstellungen nötig sind, wenn Sie Microsoft SQL Server als Datenbanksystem für Halvora Manager verwenden möchten.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Weitere Informationen anzeigen</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Datenbankdatei öffnen</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Datenbankdatei (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>Die Optionen konnten nicht in der Datenbank gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>OptionsForm</source>
        <translation>OptionsForm</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Stundensatz:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Währung löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Verbindungen zusammenfassen bei Unterbrechungen kürzer als:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Mindestdauer einer Verbindung:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sitzungsaufzeichnungen</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Pfad aus Halvora verwenden</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Ordner für Aufzeichnungen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Datenbanksystem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Einfache Datenbankdatei</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Warnung: Eine Datenbankdatei auf einem Netzlaufwerk kann beschädigt werden; davon wird abgeraten!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Wichtige Hinweise zur Verwendung von Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Bestehende Halvora Manager-Datenbank verwenden</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Neue Halvora Manager-Datenbank anlegen</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Beispiel: Servername\Instanzname</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Bitte geben Sie eine SQL-Server-Anmeldung mit Administratorrechten ein, um eine neue Datenbank anzulegen.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Daten aus der aktuellen Datenbank übernehmen:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Freie Felder</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Benennen Sie hier Ihre freien Felder</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Feld 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Feld 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Feld 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Feld 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Feld 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Feld 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Feld 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Feld 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Halvora Manager mit Passwort schützen</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Passwort festlegen...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Protokollierung aktivieren</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Protokollordner</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Die Partner-ID kann nicht in %1 geändert werden, weil es in der Datenbank bereits einen gelöschten Partner mit dieser Partner-ID gibt.

Möchten Sie den gelöschten Partner wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Der Partner
%1
wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>Der Partner
%1
konnte nicht wiederhergestellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>OptionsPartnerClass</name>
    <message>
        <source>OptionsPartner</source>
        <translation>OptionsPartner</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>bereits vergeben!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Freies Feld 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Freies Feld 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Freies Feld 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Freies Feld 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Freies Feld 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Freies Feld 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Freies Feld 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Freies Feld 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notiz ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Remotedesktop</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Hinweise zu RDP:

RDP-6-Clients verwenden das Passwort nicht (z. B. Windows Vista, Windows XP SP3).
Sie können den RDP-Client aber anweisen, Ihr Passwort zu speichern, nachdem Sie es bei der Anmeldung eingegeben haben.

Die Domäne wird wegen eines Fehlers in einigen Versionen des RDP-Clients ignoriert. Dies ist kein Fehler von Halvora Manager.

Bitte beachten Sie, dass einige Optionen der erweiterten Einstellungen bei manchen Versionen von RDP oder Windows keine Wirkung haben.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingaben.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>Die Partner-ID %1 ist bereits einem anderen Partner zugewiesen, daher konnten die Änderungen an diesem Partner nicht gespeichert werden. Sie werden verworfen.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>Die Partner-ID %1 ist bereits einem anderen Partner zugewiesen, daher wurden die Änderungen an diesem Partner nicht gespeichert.

Ändern Sie die Partner-ID, dann werden Ihre Änderungen wie gewohnt gespeichert, oder verwerfen Sie sie.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>Die Änderungen konnten nicht in der Datenbank gespeichert werden. Sie werden verworfen.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>Die Änderungen konnten nicht in der Datenbank gespeichert werden.

Bearbeiten Sie weiter, dann werden sie erneut gespeichert, wenn Sie sie verlassen, oder verwerfen Sie sie.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Die Neuberechnung wurde erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Nicht alle Preise konnten gespeichert werden. Die Tabelle zeigt die Preise so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Möchten Sie auch die .hvs-Dateien dieser Sitzung entfernen?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Diese Aufzeichnungen konnten nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Aufzeichnung vom </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Möchten Sie die Datei %1 wirklich von Ihrem System entfernen?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>Die Aufzeichnung konnte nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Doppelklicken Sie hier, um die Datei wiederzugeben</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Zum Wiedergeben der Datei doppelklicken</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Zum Anzeigen der Aufzeichnungen doppelklicken</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>Die Verbindungen konnten nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Dafür konnte kein privater Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>Die Druckseite konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>Die Druckseite konnte nicht im Browser geöffnet werden. Sie bleibt bis zum Programmende als %1 erhalten.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden. Die Tabelle zeigt den Kommentar so, wie er gespeichert ist.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>Die Verbindungen konnten nicht gelöscht werden. Die Tabelle zeigt sie so, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>Der Partner konnte nicht aus der Datenbank gelesen werden; möglicherweise hält ein anderes Programm sie belegt. Drücken Sie F5 oder wählen Sie den Partner erneut aus, um ihn noch einmal zu lesen.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Ein anderer Benutzer hat diesen Kommentar geändert, seit die Tabelle gefüllt wurde. Er lautet jetzt:

%1

Möchten Sie ihn mit Ihrem überschreiben?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Der Stundensatz &quot;%1&quot; kann nicht gelesen werden. Geben Sie einen Satz von 0 bis %2 mit höchstens zwei Nachkommastellen ein, zum Beispiel %3. Es wurde nichts neu berechnet.</translation>
    </message>
</context>
<context>
    <name>OptionsTabClass</name>
    <message>
        <source>OptionsTab</source>
        <translation>OptionsTab</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notiz ein&amp;fügen</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Remotedesktop</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Mit diesem Partner über RDP verbinden</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domäne:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Mit der Konsolensitzung verbinden</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Erweiterte Einstellungen...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Standardwerte laden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen. Bitte überprüfen Sie Ihre Konfiguration. Fehlermeldung: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Mit der Datenbank verbunden: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Die Prüfung der Datenbank ist fehlgeschlagen. Bitte überprüfen Sie Ihre Konfiguration.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>Der Text konnte nicht gespeichert werden: Er enthält Zeichen, die die SQL-Server-Datenbank nicht aufnehmen kann (möglich sind nur westeuropäische Zeichen). Bitte ersetzen Sie diese Zeichen und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fehler beim Zugriff auf die Datenbank. Fehlermeldung: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Die Datenbank konnte nicht angelegt werden. Interner Fehler. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>Die Datenbank „master“ konnte nicht geöffnet werden. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Die Datenbank %1 konnte nicht angelegt werden. Fehlermeldung:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Die Benutzeranmeldung konnte nicht angelegt werden. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Der Wechsel zur Datenbank %1 ist fehlgeschlagen. Fehlermeldung:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Der Zugriff auf die Datenbank konnte nicht gewährt werden. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Die Benutzerrolle konnte nicht angelegt werden. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Die Tabelle konnte nicht angelegt werden. Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Die Daten der aktuellen Datenbank konnten nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Datenbank anlegen: Erfolgreich</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Die Datenbank wurde erfolgreich angelegt!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Ihre Datenbank muss aktualisiert werden.
Wenn Sie die Datenbank mit anderen Benutzern teilen, stellen Sie sicher, dass alle dieselbe Version von Halvora Manager verwenden.

Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ungültige Datenbankversion: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Die Datenbank muss auf die neue Version von Halvora Manager aktualisiert werden.
Bitte geben Sie den Benutzernamen und das Passwort eines Benutzers ein, der die Datenbank ändern darf.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Die aktuelle Gruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Dieser Partner wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Dieser Partner wurde inzwischen geändert. Möchten Sie diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Diese Gruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Diese Gruppe wurde inzwischen geändert. Möchten Sie diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Sie verwenden Halvora Manager Portable, aber Halvora Portable wurde im erwarteten Ordner nicht gefunden!
Bitte kopieren Sie Halvora Portable in den folgenden Ordner, um Halvora Manager Portable voll nutzen zu können:

%1

Halvora Manager verwendet ein lokal installiertes Halvora, falls vorhanden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>Die Datenbankdatei &apos;%1&apos; besteht die Prüfung nicht und ist möglicherweise beschädigt:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Keine Sicherung daneben besteht die Prüfung.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>Die neueste Sicherung daneben, die die Prüfung besteht, ist &apos;%1&apos;. Um zu ihr zurückzukehren, schließen Sie das Programm und kopieren Sie die Sicherung über die Datenbankdatei.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>Die Datenbank &apos;%1&apos; wird von einem anderen Programm gehalten und kann deshalb jetzt nicht gelesen werden. Halvora Manager versucht es alle paar Sekunden erneut und jedes Mal, wenn Sie F5 drücken.</translation>
    </message>
</context>
<context>
    <name>RDPSettings</name>
    <message>
        <source>640 x 480</source>
        <translation>640 x 480</translation>
    </message>
    <message>
        <source>800 x 600</source>
        <translation>800 x 600</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1152 x 864</source>
        <translation>1152 x 864</translation>
    </message>
    <message>
        <source>1280 x 1024</source>
        <translation>1280 x 1024</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 Farben (8 Bit)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>High Color (15 Bit)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>High Color (16 Bit)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>True Color (24 Bit)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Höchste Qualität (32 Bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Auf diesem Computer wiedergeben</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Auf dem Remotecomputer belassen</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Nicht wiedergeben</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Auf dem lokalen Computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Auf dem Remotecomputer</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Nur im Vollbildmodus</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 KBit/s)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 KBit/s)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Breitband (128 KBit/s - 1,5 MBit/s)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 MBit/s oder mehr)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Immer verbinden, auch wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Nicht verbinden, wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Warnen, wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Kein TS-Gateway verwenden</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>TS-Gateway-Einstellungen automatisch ermitteln</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Manuell konfigurieren</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Passwort verwenden (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Später auswählen</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-Einstellungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Größe des Remotedesktops</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Wählen Sie die Größe Ihres Remotedesktops. Ziehen Sie den Regler ganz nach rechts, um den Vollbildmodus zu verwenden.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Clientfenster</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Im Vollbildmodus starten</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Verbindungsleiste im Vollbildmodus anzeigen</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Skalierung aktivieren (Desktop an das Fenster anpassen statt Bildlaufleisten zu zeigen)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Fenstergröße aus der Desktopgröße ableiten.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>Die Position bezieht sich auf die linke obere Ecke Ihres Hauptbildschirms. Negative Werte oder Werte, die größer als Ihr Bildschirm sind, verweisen auf andere Bildschirme.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Hinweis: Einstellungen auf dem Remotecomputer können diese Einstellung außer Kraft setzen.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale Ressourcen</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Audiowiedergabe des Remotecomputers</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Windows-Tastenkombinationen anwenden (zum Beispiel ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale Geräte</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Wählen Sie die Geräte und Ressourcen, die Sie in Ihrer Remotesitzung verwenden möchten:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Anschlüsse</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Kassengeräte (PoS)</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Laufwerke (&apos;*&apos; für alle oder eine Liste wie &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-Geräte (&apos;*&apos; für alle oder eine Liste)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Folgendes Programm beim Verbinden starten</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Programmpfad und Dateiname:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>In folgendem Ordner starten:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Systemleistung</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Wählen Sie Ihre Verbindungsgeschwindigkeit, um die Leistung zu optimieren.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Folgendes zulassen:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Desktophintergrund</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Schriftglättung</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Desktopgestaltung (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Fensterinhalt beim Ziehen anzeigen</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menü- und Fensteranimation</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Bitmapzwischenspeicherung</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Verbindung nach einem Abbruch wiederherstellen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Serverauthentifizierung</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Die Authentifizierung stellt sicher, dass Sie sich mit dem richtigen Remotecomputer verbinden.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Authentifizierungsoptionen:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>Für die Authentifizierung müssen Sie unter Umständen auf der Registerkarte „Allgemein“ den vollständigen Computernamen eingeben.

Beispiel: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Von überall verbinden</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Konfigurieren Sie die Gatewayserver-Optionen der Terminaldienste, um Remotecomputer hinter Firewalls zu erreichen.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Authentifizierungsmethode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>TS-Gatewayserver für lokale Adressen umgehen</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Administratorpasswort festlegen</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdFormClass</name>
    <message>
        <source>SetAdminPwdForm</source>
        <translation>SetAdminPwdForm</translation>
    </message>
    <message>
        <source>Set admin password</source>
        <translation>Administratorpasswort festlegen</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratorpasswort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Ihr Halvora ist entweder zu alt oder nicht installiert. Bitte besuchen Sie unsere Website und laden Sie eine aktuelle Version herunter.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Halvora jetzt herunterladen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalledClass</name>
    <message>
        <source>ViewerNotInstalled</source>
        <translation>ViewerNotInstalled</translation>
    </message>
</context>
<context>
    <name>WarningBoxClass</name>
    <message>
        <source>WarningBox</source>
        <translation>WarningBox</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
