<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Halvora Manager - Info</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Beheert je partners in een boomstructuur van groepen, start Halvora-sessies naar hen en toont wat elke sessie heeft gekost.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nieuwe partner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Niet bekend</translation>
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
        <translation>Controleer je gegevens.</translation>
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
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>Niet &amp;bekend</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Alleen-lezen)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Vrij veld 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Vrij veld 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Halvora-map selecteren</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>Het document
%1
is niet gevonden en kan dus niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Voer alle gegevens in die nodig zijn om verbinding te maken met de database.
Laat geen velden leeg!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Database bijwerken</translation>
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
        <translation>Database</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Manager exporteren</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Doelmap selecteren</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer je invoer.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Je hebt gekozen voor een export met lees- en schrijfrechten (niet alleen-lezen).

Let op: wijzigingen in de geëxporteerde database kunnen niet opnieuw worden geïmporteerd!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager is geëxporteerd!

Kopieer Halvora Portable naar de volgende locatie om het te gebruiken met je geëxporteerde Halvora Manager Portable:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Exporteren mislukt!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>De bestemming bevat de instellingen waarmee deze Halvora Manager start:
%1

Een export daarheen zou in plaats daarvan de draagbare kopie laten starten. Kies een andere bestemming.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>De bestemming bevat een profiel van Halvora Manager dat geen export heeft gemaakt:
%1

De bestanden ervan kunnen niet ernaast bewaard worden, omdat %2 al bestaat. Kies een andere bestemming.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>De bestemming bevat een profiel van Halvora Manager dat geen export heeft gemaakt:
%1

De export zou de instellingen en de database van de draagbare kopie op hun plaats zetten; ze worden ernaast bewaard, met &quot;.bak&quot; achter hun naam.

Naar deze map exporteren?</translation>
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
        <translation>Halvora Manager exporteren</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Alleen-lezen exporteren</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Beheerderswachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Onjuist!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Fout: database te vroeg geopend! Programma wordt afgesloten...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Verbindingen importeren...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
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
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter wissen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nieuwe partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle partners</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Onbekende partners</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle partners - gefilterd</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Favorieten beheren...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Start Halvora Manager opnieuw om de wijzigingen door te voeren</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>De nieuwe groep kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Er bestaat al een partner met deze partner-ID</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>De nieuwe partner kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Wil je de geselecteerde partners echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Wil je de geselecteerde groepen echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Wil je echt alle groepen en partners verwijderen?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Bediening op afstand met Halvora</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Hallo,
Download de volgende software om Halvora, het programma voor bediening op afstand, te starten: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>De geselecteerde partners en groepen konden niet worden verwijderd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 is ingesteld op Extern bureaublad (RDP), en Halvora Manager start geen sessies met Extern bureaublad.

Om met Halvora verbinding te maken, schakelt u &quot;RDP gebruiken om verbinding te maken met deze partner&quot; uit op de pagina Extern bureaublad van de partner.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>De groep kon niet worden hernoemd. De boom toont de naam zoals die is opgeslagen.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>De partner kon niet aan de favorieten worden toegevoegd. Probeer het opnieuw.</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Groepen en partners sorteren</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nieuwe partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Verbinden met partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Partner uitnodigen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Oplopend sorteren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Aflopend sorteren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Manager Portable exporteren...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Draagbare kopie exporteren...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindingen importeren...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Over Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Een groep kan niet in zichzelf of in een van zijn eigen subgroepen worden verplaatst. Mogelijk heeft een andere gebruiker de groepen intussen verplaatst.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>De verplaatste partners of groepen konden niet worden opgeslagen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Een andere gebruiker heeft verwijderd wat verplaatst zou worden. Er is niets verplaatst.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Een andere gebruiker heeft de groep verwijderd. Er is niets naartoe verplaatst.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Bediening op afstand</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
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
        <translation>Automatische kwaliteitsselectie</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Kwaliteit optimaliseren</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Snelheid optimaliseren</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Aangepaste instellingen</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Verbindingen importeren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindingsbestand selecteren</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Verbindingsbestand openen</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Verbindingsbestand (connections.txt);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer je invoer.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> verbindingen geïmporteerd.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Geen nieuwe verbindingen geïmporteerd.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>De verbindingen konden niet worden geïmporteerd. Het logbestand vermeldt de reden.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Verbindingen die niet konden worden opgeslagen: %1. Importeer het bestand opnieuw om ze nog eens te proberen; het logbestand vermeldt waarom.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Verbindingen die de database niet kan opslaan: %1. Het logbestand noemt hun regels en de reden.</translation>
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
        <translation>Verbindingsbestand selecteren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Verbindingen importeren: %1 regels gelezen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Aanmelden mislukt! Probeer het opnieuw.</translation>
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
        <translation>Meld je aan met je beheerderswachtwoord</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Favorieten beheren</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Wil je dit item echt verwijderen?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>De favorieten konden niet worden gewijzigd. De lijst toont ze zoals ze zijn opgeslagen.</translation>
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
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - deze functie is niet beschikbaar in Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informatie over het pad van de sessieopnamen</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>De map met Halvora-sessieopnamen is niet gevonden. Voer het pad handmatig in.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Logmap openen</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>De wijzigingen konden niet worden opgeslagen, omdat Halvora Manager in de modus alleen-lezen staat</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer je invoer.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Voer hieronder de gegevens van je bestaande database in.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Voer hieronder de gegevens voor de nieuwe database in.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - is geen geldige database</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Ongeldige invoer</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Voer alle gegevens in die nodig zijn om verbinding te maken met de server en de database aan te maken.
Laat geen velden leeg!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Verbindingstest geslaagd!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Verbindingstest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Verbindingstest mislukt!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Databasefout</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Aanmaken van de database mislukt!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Let op: als je Microsoft SQL Server als databasesysteem voor Halvora Manager wilt gebruiken, zijn enkele belangrijke instellingen in Microsoft SQL Server vereist.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Meer informatie weergeven</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Foutmelding:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Databasebestand openen</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Databasebestand (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>De opties konden niet in de database worden opgeslagen. Probeer het opnieuw.</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standaardeigenschappen</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Uurtarief:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Valuta verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturering</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Verbindingen samenvoegen bij onderbrekingen korter dan:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Minimale verbindingsduur:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sessieopnamen</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Pad van Halvora gebruiken</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Map voor opnamen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Databasesysteem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Gewoon databasebestand</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Waarschuwing: het databasebestand op een netwerkstation opslaan kan de database beschadigen en wordt afgeraden!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Bestand:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Belangrijke informatie over het gebruik van Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Bestaande Halvora Manager-database gebruiken</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Nieuwe Halvora Manager-database aanmaken</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Voorbeeld: Servernaam\Instantienaam</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Voer een SQL-Server-aanmelding met beheerdersrechten in om een nieuwe database aan te maken.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Gegevens uit de huidige database invoegen:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Vrije velden</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Geef hieronder je vrije velden een naam</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Veld 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Veld 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Veld 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Veld 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Veld 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Veld 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Veld 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Veld 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Halvora Manager met een wachtwoord beveiligen</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Wachtwoord instellen...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Logboek inschakelen</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Pad van het logboek</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>B&amp;laderen...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>O&amp;penen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>De partner-ID kan niet worden gewijzigd in %1, omdat er in de database al een verwijderde partner met deze ID bestaat.

Wil je de verwijderde partner herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>De partner
%1
is hersteld.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>De partner
%1
kon niet worden hersteld. Probeer het opnieuw.</translation>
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
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>al toegewezen!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Vrij veld 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Vrij veld 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Vrij veld 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Vrij veld 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Vrij veld 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Vrij veld 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Vrij veld 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Vrij veld 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notitie &amp;invoegen</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Herberekenen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>until</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Groeperen op:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Opmerkingen over RDP:

Het wachtwoord wordt niet gebruikt door RDP 6-clients (bijv. Windows Vista, Windows XP SP3).
Je kunt de RDP-client nog steeds laten onthouden wat je bij het aanmelden als wachtwoord hebt ingevoerd.

Het domein wordt genegeerd vanwege een fout in sommige versies van de RDP-client. Dit is geen fout in Halvora Manager.

Let op: sommige opties in het venster met geavanceerde instellingen hebben geen effect in sommige versies van RDP of Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer je invoer.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>De partner-ID %1 is al aan een andere partner toegewezen. Daarom konden de wijzigingen aan deze partner niet worden opgeslagen. Ze worden verworpen.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>De partner-ID %1 is al aan een andere partner toegewezen. Daarom zijn de wijzigingen aan deze partner niet opgeslagen.

Wijzig de partner-ID, dan worden je wijzigingen zoals gewoonlijk opgeslagen, of verwerp ze.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>De wijzigingen konden niet in de database worden opgeslagen. Ze worden verworpen.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>De wijzigingen konden niet in de database worden opgeslagen.

Blijf bewerken, dan worden ze opnieuw opgeslagen wanneer u ze verlaat, of verwerp ze.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Verder bewerken</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen verwerpen</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Herberekening voltooid</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Niet alle prijzen konden worden opgeslagen. De tabel toont de prijzen zoals ze zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Wil je ook de .hvs-bestanden van deze sessie verwijderen?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Deze opnamen konden niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Opname van </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Naar map gaan</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Wil je het bestand %1 echt van je systeem verwijderen?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>De opname kon niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Dubbelklik hier om het bestand af te spelen</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dubbelklik om te bewerken</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Verbinding verwijderen</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Dubbelklik om het bestand af te spelen</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Dubbelklik om de opnamen te bekijken</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Gebruiker: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>De verbindingen konden niet worden geëxporteerd naar %1:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Er kon geen privémap voor worden aangemaakt.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>De afdrukpagina kon niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>De afdrukpagina kon niet in de browser worden geopend. Hij blijft bewaard als %1 totdat het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>De opmerking kon niet worden opgeslagen. De tabel toont de opmerking zoals die is opgeslagen.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>De verbindingen konden niet worden verwijderd. De tabel toont ze zoals ze zijn opgeslagen.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>De partner kon niet uit de database worden gelezen; mogelijk houdt een ander programma deze bezet. Druk op F5 of selecteer de partner opnieuw om hem nog eens te lezen.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Een andere gebruiker heeft deze opmerking gewijzigd sinds de tabel werd gevuld. Er staat nu:

%1

Wil je deze overschrijven met de jouwe?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Het uurtarief &quot;%1&quot; kan niet worden gelezen. Typ een tarief van 0 tot %2 met hoogstens twee decimalen, bijvoorbeeld %3. Er is niets herberekend.</translation>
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
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Groeperen op:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>until</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Uurtarief</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Herberekenen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notitie &amp;invoegen</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>RDP gebruiken om verbinding te maken met deze partner</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domein:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Verbinding maken met de consolesessie</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Geavanceerde instellingen...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Standaardwaarden laden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Databasefout</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Verbinding met de database mislukt. Controleer je configuratie. Foutmelding: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Verbonden met database: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Databasecontrole mislukt. Controleer je configuratie.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>De tekst kon niet worden opgeslagen: hij bevat tekens die de SQL Server-database niet kan opslaan (alleen West-Europese tekens zijn mogelijk). Vervang ze en sla opnieuw op.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fout bij het uitvoeren in de database. Foutmelding: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Database kon niet worden aangemaakt. Interne fout. Neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>De master-database kon niet worden geopend. Foutmelding:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Database %1 kon niet worden aangemaakt. Foutmelding:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Gebruikersaanmelding kon niet worden aangemaakt. Foutmelding:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Kon niet overschakelen naar database %1. Foutmelding:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Toegang tot de database kon niet worden verleend. Foutmelding:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Gebruikersrol kon niet worden aangemaakt. Foutmelding:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Tabel kon niet worden aangemaakt. Foutmelding:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Gegevens uit de huidige database konden niet worden ingevoegd.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Database aanmaken: gelukt</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Database aangemaakt!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Je database moet worden bijgewerkt.
Als je de database met andere gebruikers deelt, zorg er dan voor dat zij dezelfde versie van Halvora Manager gebruiken.

Klik op OK om door te gaan.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ongeldige databaseversie: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>De database moet worden bijgewerkt naar de nieuwe versie van Halvora Manager.
Voer een gebruikersnaam en wachtwoord in die de database mogen wijzigen.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>De huidige groep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Deze partner is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Deze partner is gewijzigd. Wil je die wijzigingen overschrijven?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Deze groep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Deze groep is gewijzigd. Wil je die wijzigingen overschrijven?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Je gebruikt Halvora Manager Portable, maar Halvora Portable is niet gevonden in de verwachte map!
Kopieer Halvora Portable naar de volgende map om Halvora Manager Portable volledig te kunnen gebruiken:

%1

Halvora Manager gebruikt een lokaal geïnstalleerde Halvora, als die er is.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; is geen gewoon bestand</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>Het databasebestand &apos;%1&apos; doorstaat de controle niet en is mogelijk beschadigd:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Geen reservekopie ernaast doorstaat de controle.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>De nieuwste reservekopie ernaast die de controle doorstaat is &apos;%1&apos;. Sluit het programma en kopieer de reservekopie over het databasebestand om ernaar terug te gaan.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>De database &apos;%1&apos; wordt door een ander programma vastgehouden en kan daarom nu niet worden gelezen. Halvora Manager probeert het om de paar seconden opnieuw en telkens wanneer je op F5 drukt.</translation>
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
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 kleuren (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>High Color (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>High Color (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>True Color (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Hoogste kwaliteit (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Op deze computer afspelen</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Op de externe computer laten</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Niet afspelen</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Op de lokale computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Op de externe computer</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Alleen in volledig scherm</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 Kbps)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 Kbps)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Breedband (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps of hoger)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Altijd verbinding maken, ook als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Geen verbinding maken als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Waarschuwing weergeven als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Geen TS-gateway gebruiken</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Instellingen voor TS-gateway automatisch detecteren</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Handmatig configureren</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Wachtwoord gebruiken (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Later kiezen</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-instellingen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Beeldscherm</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Grootte van extern bureaublad</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Kies de grootte van je externe bureaublad. Sleep de schuifregelaar helemaal naar rechts voor volledig scherm.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Clientvenster</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Starten in volledig scherm</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Verbindingsbalk weergeven in volledig scherm</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Schalen inschakelen (bureaublad aan venster aanpassen in plaats van schuifbalken te gebruiken)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Venstergrootte afleiden van de grootte van het bureaublad.</translation>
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
        <translation>Boven</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>De positie is relatief ten opzichte van de linkerbovenhoek van je hoofdscherm. Gebruik negatieve waarden of waarden groter dan je scherm om naar andere schermen te verwijzen.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Opmerking: instellingen op de externe computer kunnen deze instelling overschrijven.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale bronnen</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Geluid van externe computer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Windows-toetscombinaties toepassen (bijvoorbeeld ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale apparaten</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Selecteer de apparaten en bronnen die je in je externe sessie wilt gebruiken:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Seriële poorten</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>POS-apparaten</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Stations (&apos;*&apos; voor alle, of een lijst zoals &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-apparaten (&apos;*&apos; voor alle, of een lijst)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Een programma starten</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Het volgende programma starten bij het verbinden</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Pad en bestandsnaam van het programma:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Starten in de volgende map:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Ervaring</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Kies je verbindingssnelheid om de prestaties te optimaliseren.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Het volgende toestaan:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Bureaubladachtergrond</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Lettertypen vloeiend maken</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Bureaubladsamenstelling (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Vensterinhoud weergeven tijdens het slepen</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menu- en vensteranimatie</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thema&apos;s</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Bitmapcaching</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Opnieuw verbinden als de verbinding wordt verbroken</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Serververificatie</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Verificatie controleert of je verbinding maakt met de juiste externe computer.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Verificatieopties:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>Voor verificatie moet je mogelijk een volledige computernaam invoeren op het tabblad Algemeen.

Voorbeeld: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Overal vandaan verbinding maken</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configureer de opties voor de gatewayserver van Terminal Services om verbinding te maken met externe computers achter firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Verificatiemethode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>TS-gatewayserver niet gebruiken voor lokale adressen</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Beheerderswachtwoord instellen</translation>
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
        <translation>Beheerderswachtwoord instellen</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Beheerderswachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Onjuist!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Je Halvora is te oud of niet geïnstalleerd. Bezoek onze website en download een actuele versie.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Halvora nu downloaden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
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
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
