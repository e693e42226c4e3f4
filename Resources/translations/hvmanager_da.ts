<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Halvora Manager - Om</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>Holder dine partnere i et træ af grupper, starter Halvora-sessioner til dem og viser, hvad hver session har kostet.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Ny partner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Ikke kendt</translation>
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
        <translation>Kontrollér dine oplysninger.</translation>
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
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>Ikke &amp;kendt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Skrivebeskyttet)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontaktperson</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Styresystem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Frit felt 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Frit felt 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Vælg Halvora-mappen</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>Dokumentet
%1
blev ikke fundet og kan derfor ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Angiv alle de oplysninger, der kræves for at oprette forbindelse til databasen.
Lad ingen felter stå tomme!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Opdatering af databasen</translation>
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
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Eksportér Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Vælg destinationsmappe</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér dine indtastninger.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Du har valgt at eksportere med læse- og skriveadgang (ikke skrivebeskyttet).

Bemærk, at ændringer i den eksporterede database ikke kan importeres tilbage!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager er eksporteret!

Kopiér Halvora Portable til følgende placering for at bruge det sammen med din eksporterede Halvora Manager Portable:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Eksporten mislykkedes!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>Destinationen indeholder de indstillinger, som denne Halvora Manager starter med:
%1

En eksport dertil ville få den bærbare kopi til at starte i stedet. Vælg venligst en anden destination.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>Destinationen indeholder en Halvora Manager-profil, som ingen eksport har lavet:
%1

Dens filer kan ikke gemmes ved siden af, da %2 allerede findes. Vælg venligst en anden destination.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>Destinationen indeholder en Halvora Manager-profil, som ingen eksport har lavet:
%1

Eksporten ville sætte den bærbare kopis indstillinger og database i stedet for dens egne; de gemmes ved siden af, med &quot;.bak&quot; tilføjet til deres navne.

Eksportere til denne mappe?</translation>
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
        <translation>Eksportér Halvora Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Eksportér skrivebeskyttet</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratoradgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Forkert!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Fejl: Databasen blev åbnet for tidligt! Afslutter...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Importerer forbindelser...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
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
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Nulstil filter</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Ny partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Ny gruppe...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle partnere</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Ukendte partnere</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle partnere - filtreret</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Administrer favoritter...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Genstart Halvora Manager, for at ændringerne træder i kraft</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>Den nye gruppe kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Der findes allerede en partner med dette partner-ID</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>Den nye partner kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Vil du virkelig slette de valgte partnere?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Vil du virkelig slette de valgte grupper?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Vil du virkelig slette alle grupper og partnere?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Halvora-fjernstyring</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Hej,
Download venligst følgende software for at starte fjernstyringsværktøjet Halvora: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>De valgte partnere og grupper kunne ikke slettes. Prøv igen.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 er indstillet til at bruge Fjernskrivebord (RDP), og Halvora Manager starter ikke sessioner med Fjernskrivebord.

For at oprette forbindelse med Halvora skal du fjerne markeringen i &quot;Brug RDP til at oprette forbindelse til denne partner&quot; på partnerens side Fjernskrivebord.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>Gruppen kunne ikke omdøbes. Træet viser dens navn, som det er gemt.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>Partneren kunne ikke føjes til favoritter. Prøv igen.</translation>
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
        <translation>Ny</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitér</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Sortering af grupper og partnere</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Ny gruppe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Ny partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Forbind til partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invitér partner</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Klip</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortér stigende</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortér faldende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Eksportér Manager Portable...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Eksportér portabel kopi...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importér forbindelser...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Om Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>En gruppe kan ikke flyttes ind i sig selv eller ind i en af sine egne undergrupper. En anden bruger kan have flyttet grupperne i mellemtiden.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>De flyttede partnere eller grupper kunne ikke gemmes. Prøv igen.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>En anden bruger har slettet det, der skulle flyttes. Intet blev flyttet.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>En anden bruger har slettet gruppen. Intet blev flyttet ind i den.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Præsentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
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
        <translation>Automatisk valg af kvalitet</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimér kvalitet</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimér hastighed</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Brugerdefinerede indstillinger</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importér forbindelser</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Vælg forbindelsesfil</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Åbn forbindelsesfil</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Forbindelsesfil (connections.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér dine indtastninger.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> forbindelser er importeret.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Ingen nye forbindelser blev importeret.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>Forbindelserne kunne ikke importeres. Logfilen oplyser årsagen.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Forbindelser, der ikke kunne gemmes: %1. Importér filen igen for at prøve dem endnu en gang; logfilen fortæller hvorfor.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Forbindelser, som databasen ikke kan gemme: %1. Logfilen nævner deres linjer og siger hvorfor.</translation>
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
        <translation>Vælg forbindelsesfil</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Importerer forbindelser: %1 linjer læst</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Log på</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Login mislykkedes! Prøv igen.</translation>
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
        <translation>Log på med din administratoradgangskode</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Administrer favoritter</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Vil du virkelig fjerne dette element?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>Favoritterne kunne ikke ændres. Listen viser dem, som de er gemt.</translation>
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
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - denne funktion findes ikke i Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Oplysninger om stien til sessionsoptagelser</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>Mappen med Halvora-sessionsoptagelser blev ikke fundet. Indtast stien manuelt.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Åbn logmappe</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>Ændringerne kunne ikke gemmes, fordi Halvora Manager er i skrivebeskyttet tilstand</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér dine indtastninger.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Angiv oplysningerne om din eksisterende database nedenfor.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Angiv oplysningerne om den nye database nedenfor.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - er ikke en gyldig database</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Ugyldig indtastning</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Angiv alle de oplysninger, der kræves for at oprette forbindelse til serveren og oprette databasen.
Lad ingen felter stå tomme!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Forbindelsestesten lykkedes!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Forbindelsestest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Forbindelsestesten mislykkedes!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Databasefejl</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Oprettelsen af databasen mislykkedes!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Bemærk, at nogle vigtige indstillinger skal være foretaget i Microsoft SQL Server, hvis du vil bruge Microsoft SQL Server som databasesystem til Halvora Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Vis flere oplysninger</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Åbn databasefil</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Databasefil (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>Indstillingerne kunne ikke gemmes i databasen. Prøv igen.</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standardegenskaber</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Timepris:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Slet valuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fakturering</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Slå forbindelser sammen ved afbrydelser kortere end:</translation>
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
        <translation>Mindste forbindelsesvarighed:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sessionsoptagelser</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Brug stien fra Halvora</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Databasesystem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Almindelig databasefil</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Advarsel: Det frarådes at gemme databasefilen på et netværksdrev, da databasen kan blive beskadiget!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fil:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Vigtige oplysninger om brug af Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Brug eksisterende Halvora Manager-database</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Opret en ny Halvora Manager-database</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Eksempel: Servernavn\Instansnavn</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Angiv et SQL-Server-login med administratorrettigheder for at oprette en ny database.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Indsæt data fra den aktuelle database:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test forbindelse</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Frie felter</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Navngiv dine frie felter nedenfor</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Felt 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Felt 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Felt 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Felt 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Felt 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Felt 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Felt 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Felt 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Beskyttelse</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Beskyt Halvora Manager med adgangskode</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Angiv adgangskode...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logføring</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Aktivér logføring</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Sti til logfiler</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Partner-ID&apos;et kan ikke ændres til %1, fordi der allerede findes en slettet partner med dette ID i databasen.

Vil du gendanne den slettede partner?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Partneren
%1
er blevet gendannet.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>Partneren
%1
kunne ikke gendannes. Prøv igen.</translation>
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
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>allerede tildelt!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Frit felt 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Frit felt 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Frit felt 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Frit felt 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Frit felt 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Frit felt 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Frit felt 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Frit felt 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Indsæt note</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Genberegn</translation>
    </message>
    <message>
        <source>from</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>until</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppér efter:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Fjernskrivebord</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Bemærkninger om RDP:

Adgangskoden bruges ikke af RDP 6-klienter (f.eks. Windows Vista, Windows XP SP3).
Du kan stadig bede RDP-klienten om at gemme din adgangskode, når du har indtastet den under logon.

Domænet ignoreres på grund af en fejl i nogle versioner af RDP-klienten. Det er ikke en fejl i Halvora Manager.

Bemærk, at nogle af de avancerede indstillinger ikke har nogen virkning i visse versioner af RDP eller Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér dine indtastninger.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>Partner-ID&apos;et %1 er allerede tildelt en anden partner, så ændringerne af denne partner kunne ikke gemmes. De kasseres.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>Partner-ID&apos;et %1 er allerede tildelt en anden partner, så ændringerne af denne partner blev ikke gemt.

Skift partner-ID&apos;et, så gemmes dine ændringer som normalt, eller kassér dem.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>Ændringerne kunne ikke gemmes i databasen. De kasseres.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>Ændringerne kunne ikke gemmes i databasen.

Fortsæt redigeringen, så gemmes de igen, når du forlader dem, eller kassér dem.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Fortsæt redigeringen</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Kassér ændringer</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Genberegningen er gennemført</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Ikke alle priser kunne gemmes. Tabellen viser priserne, som de er gemt.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Vil du også fjerne de .hvs-filer, der hører til denne session?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Disse optagelser kunne ikke fjernes:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Optagelse fra </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gå til mappen</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Vil du virkelig fjerne filen %1 fra dit system?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>Optagelsen kunne ikke fjernes:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Dobbeltklik her for at afspille filen</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dobbeltklik for at redigere</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Slet forbindelse</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Denne uge</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Dette år</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Omkostninger</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Dobbeltklik for at afspille filen</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Dobbeltklik for at se optagelserne</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Opsummering</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruger: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>Forbindelserne kunne ikke eksporteres til %1:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Der kunne ikke oprettes en privat mappe til den.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>Udskriftssiden kunne ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>Udskriftssiden kunne ikke åbnes i browseren. Den gemmes som %1, indtil programmet afsluttes.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>Kommentaren kunne ikke gemmes. Tabellen viser kommentaren, som den er gemt.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>Forbindelserne kunne ikke slettes. Tabellen viser dem, som de er gemt.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>Partneren kunne ikke læses fra databasen; et andet program holder den måske. Tryk på F5, eller vælg partneren igen for at læse den en gang til.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>En anden bruger har ændret denne kommentar, siden tabellen blev udfyldt. Den lyder nu:

%1

Vil du overskrive den med din?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Timeprisen &quot;%1&quot; kan ikke læses. Skriv en timepris fra 0 til %2 med højst to decimaler, f.eks. %3. Intet blev genberegnet.</translation>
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
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppér efter:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>until</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Timepris</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Genberegn</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Indsæt note</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Fjernskrivebord</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Brug RDP til at oprette forbindelse til denne partner</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domæne:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Opret forbindelse til konsolsessionen</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Avancerede indstillinger...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Indlæs standardværdier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Databasefejl</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Forbindelsen til databasen mislykkedes. Kontrollér din konfiguration. Fejlmeddelelse: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Forbundet til databasen: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Kontrollen af databasen mislykkedes. Kontrollér din konfiguration.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>Teksten kunne ikke gemmes: Den indeholder tegn, som SQL Server-databasen ikke kan gemme (kun vesteuropæiske tegn er mulige). Erstat dem, og gem igen.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fejl under udførelse i databasen. Fejlmeddelelse: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Databasen kunne ikke oprettes. Intern fejl. Kontakt support.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>Master-databasen kunne ikke åbnes. Fejlmeddelelse:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Databasen %1 kunne ikke oprettes. Fejlmeddelelse:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Brugerlogin kunne ikke oprettes. Fejlmeddelelse:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Der kunne ikke skiftes til databasen %1. Fejlmeddelelse:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Der kunne ikke gives adgang til databasen. Fejlmeddelelse:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Brugerrollen kunne ikke oprettes. Fejlmeddelelse:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Tabellen kunne ikke oprettes. Fejlmeddelelse:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Data fra den aktuelle database kunne ikke indsættes.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Opret database: Gennemført</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Databasen er oprettet!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Din database skal opdateres.
Hvis du deler databasen med andre brugere, skal du sikre dig, at de bruger samme version af Halvora Manager.

Klik på OK for at fortsætte.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ugyldig databaseversion: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Databasen skal opdateres til den nye version af Halvora Manager.
Angiv et brugernavn og en adgangskode, der har tilladelse til at ændre databasen.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Den aktuelle gruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Denne partner er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Denne partner er blevet ændret. Vil du overskrive disse ændringer?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Denne gruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Denne gruppe er blevet ændret. Vil du overskrive disse ændringer?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Du bruger Halvora Manager Portable, men Halvora Portable blev ikke fundet i den forventede mappe!
Kopiér Halvora Portable til følgende mappe for at få fuldt udbytte af Halvora Manager Portable:

%1

Halvora Manager bruger en lokalt installeret Halvora, hvis en sådan findes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>Databasefilen &apos;%1&apos; består ikke kontrollen og kan være beskadiget:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Ingen sikkerhedskopi ved siden af den består kontrollen.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>Den nyeste sikkerhedskopi ved siden af den, som består kontrollen, er &apos;%1&apos;. Luk programmet, og kopiér sikkerhedskopien over databasefilen for at gå tilbage til den.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>Databasen &apos;%1&apos; holdes af et andet program, så den kan ikke læses nu. Halvora Manager prøver igen med få sekunders mellemrum, og hver gang du trykker på F5.</translation>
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
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 farver (8 bit)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Mange farver (15 bit)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Mange farver (16 bit)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Ægte farver (24 bit)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Højeste kvalitet (32 bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Afspil på denne computer</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Afspil på fjerncomputeren</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Afspil ikke</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>På den lokale computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>På fjerncomputeren</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Kun i fuldskærmstilstand</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 Kbit/s)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 Kbit/s)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Bredbånd (128 Kbit/s - 1,5 Mbit/s)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbit/s eller mere)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Opret altid forbindelse, også hvis godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Opret ikke forbindelse, hvis godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Vis en advarsel, hvis godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Brug ikke TS Gateway</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Find indstillingerne for TS Gateway automatisk</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Konfigurer manuelt</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Brug adgangskode (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Vælg senere</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-indstillinger</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Størrelse på fjernskrivebord</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Vælg størrelsen på dit fjernskrivebord. Træk skyderen helt til højre for at bruge fuld skærm.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Større</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Klientvindue</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Start i fuld skærm</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Vis forbindelseslinjen i fuldskærmstilstand</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Aktivér skalering (tilpas skrivebordet til vinduet i stedet for at bruge rullepaneler)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Afled vinduesstørrelsen af skrivebordsstørrelsen.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>Positionen regnes fra øverste venstre hjørne af din primære skærm. Brug negative værdier eller værdier større end din skærm for at henvise til andre skærme.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Bemærk: Indstillinger på fjerncomputeren kan tilsidesætte denne indstilling.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale ressourcer</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Lyd fra fjerncomputeren</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Anvend Windows-tastekombinationer (f.eks. ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale enheder</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Vælg de enheder og ressourcer, du vil bruge i din fjernsession:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printere</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle porte</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>POS-enheder</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Drev (&apos;*&apos; for alle, eller en liste som &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-enheder (&apos;*&apos; for alle, eller en liste)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Start et program</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Start følgende program, når forbindelsen oprettes</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Programsti og filnavn:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Start i følgende mappe:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Oplevelse</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ydeevne</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Vælg din forbindelseshastighed for at optimere ydeevnen.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Tillad følgende:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Skrivebordsbaggrund</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Udjævning af skrifttyper</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Skrivebordssammensætning (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Vis vinduets indhold under trækning</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menu- og vinduesanimation</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temaer</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Bitmapcaching</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Genopret forbindelsen, hvis den afbrydes</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Servergodkendelse</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Godkendelse bekræfter, at du opretter forbindelse til den rigtige fjerncomputer.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Godkendelsesindstillinger:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>Godkendelse kan kræve, at du angiver et fuldt computernavn under fanen Generelt.

Eksempel: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Opret forbindelse hvor som helst fra</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Konfigurer indstillinger for Gateway-serveren til terminaltjenester for at oprette forbindelse til fjerncomputere bag firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Godkendelsesmetode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Brug ikke TS Gateway-serveren til lokale adresser</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Angiv administratoradgangskode</translation>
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
        <translation>Angiv administratoradgangskode</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratoradgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Forkert!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Din Halvora er enten for gammel eller ikke installeret. Besøg vores websted, og download en opdateret version.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Download Halvora nu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Luk</translation>
    </message>
</context>
</TS>
