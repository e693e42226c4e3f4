<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Halvora Manager - Informazioni</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Organizza i tuoi partner in un albero di gruppi, avvia sessioni Halvora verso di loro e mostra il costo di ogni sessione.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nuovo partner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Sconosciuto</translation>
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
        <translation>Verifica i dati inseriti.</translation>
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
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>ID &amp;partner:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Sconosciuto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Sola lettura)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Campo libero 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo libero 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Seleziona la cartella di Halvora</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>Il documento
%1
non è stato trovato, quindi non può essere aperto.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Inserisci tutti i dati necessari per connetterti al database.
Non lasciare vuoto nessun campo!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Aggiornamento del database</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Esporta Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Seleziona la cartella di destinazione</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Hai scelto di esportare in lettura e scrittura (non in sola lettura).

Tieni presente che le modifiche apportate al database esportato non potranno essere reimportate!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager è stato esportato correttamente!

Copia Halvora Portable nel percorso seguente per usarlo con il tuo Halvora Manager Portable esportato:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>La destinazione contiene le impostazioni con cui si avvia questo Halvora Manager:
%1

Un&apos;esportazione lì farebbe avviare al suo posto la copia portatile. Scegli un&apos;altra destinazione.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>La destinazione contiene un profilo di Halvora Manager non creato da alcuna esportazione:
%1

I suoi file non possono essere conservati accanto, perché %2 esiste già. Scegli un&apos;altra destinazione.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>La destinazione contiene un profilo di Halvora Manager non creato da alcuna esportazione:
%1

L&apos;esportazione metterebbe al loro posto le impostazioni e il database della copia portatile; vengono conservati accanto, con &quot;.bak&quot; aggiunto al nome.

Esportare in questa cartella?</translation>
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
        <translation>Esporta Halvora Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Esporta in sola lettura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Password di amministratore:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Errata!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Errore: database aperto troppo presto! Chiusura in corso...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Importazione delle connessioni...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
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
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Azzera filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuovo partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Tutti i partner</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Partner sconosciuti</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Tutti i partner - filtrati</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gestisci preferiti...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Riavvia Halvora Manager per rendere effettive le modifiche</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>Impossibile salvare il nuovo gruppo.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Esiste già un partner con questo ID partner</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>Impossibile salvare il nuovo partner.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Vuoi davvero eliminare i partner selezionati?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Vuoi davvero eliminare i gruppi selezionati?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Vuoi davvero eliminare tutti i gruppi e tutti i partner?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Controllo remoto Halvora</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Salve,
scarica il seguente software per avviare lo strumento di controllo remoto Halvora: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>Impossibile eliminare i partner e i gruppi selezionati. Riprova.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 è impostato per usare Desktop remoto (RDP) e Halvora Manager non avvia sessioni di Desktop remoto.

Per connetterti con Halvora, deseleziona &quot;Usa RDP per connetterti a questo partner&quot; nella pagina Desktop remoto del partner.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>Impossibile rinominare il gruppo. L&apos;albero mostra il suo nome così come è memorizzato.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>Impossibile aggiungere il partner ai preferiti. Riprova.</translation>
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
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Ordinamento di gruppi e partner</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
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
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuovo partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Connetti al partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invita partner</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Ordinamento crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Ordinamento decrescente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Esporta Manager Portable...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Esporta copia portatile...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importa connessioni...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Informazioni su Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Un gruppo non può essere spostato in se stesso né in uno dei propri sottogruppi. Un altro utente potrebbe aver spostato i gruppi nel frattempo.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>Impossibile salvare i partner o i gruppi spostati. Riprova.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Un altro utente ha eliminato ciò che doveva essere spostato. Non è stato spostato nulla.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Un altro utente ha eliminato il gruppo. Non vi è stato spostato nulla.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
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
        <translation>Selezione automatica della qualità</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Ottimizza qualità</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Ottimizza velocità</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importa connessioni</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Seleziona il file delle connessioni</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Apri il file delle connessioni</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>File delle connessioni (connections.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> connessioni importate correttamente.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Nessuna nuova connessione importata.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>Impossibile importare le connessioni. Il file di log ne indica il motivo.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Connessioni che non è stato possibile memorizzare: %1. Importare di nuovo il file per riprovare; il file di log ne indica il motivo.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Connessioni che il database non può salvare: %1. Il file di log indica le loro righe e il motivo.</translation>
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
        <translation>Seleziona il file delle connessioni</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Importazione delle connessioni: %1 righe lette</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Accesso non riuscito! Riprova.</translation>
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
        <translation>Accedi con la tua password di amministratore</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Gestisci preferiti</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Vuoi davvero rimuovere questo elemento?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>Impossibile modificare i preferiti. L&apos;elenco li mostra così come sono memorizzati.</translation>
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
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - questa funzione non è disponibile in Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informazioni sul percorso delle registrazioni delle sessioni</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>Cartella delle registrazioni delle sessioni di Halvora non trovata. Inserisci il percorso manualmente.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Apri la cartella dei log</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>Impossibile salvare le modifiche perché Halvora Manager è in modalità sola lettura</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Inserisci qui sotto i dati del database esistente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Inserisci qui sotto i dati del nuovo database.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - non è un database valido</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Inserisci tutti i dati necessari per connetterti al server e creare il database.
Non lasciare vuoto nessun campo!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Test di connessione riuscito!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Test di connessione</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Test di connessione non riuscito!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Creazione del database non riuscita!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Per usare Microsoft SQL Server come sistema di database di Halvora Manager sono necessarie alcune impostazioni fondamentali in Microsoft SQL Server.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostra ulteriori informazioni</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Messaggio di errore:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Apri file di database</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>File di database (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>Impossibile salvare le opzioni nel database. Riprova.</translation>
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
        <translation>Generale</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Proprietà predefinite</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tariffa oraria:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Elimina valuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatturazione</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Unisci le connessioni con interruzioni inferiori a:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Durata minima della connessione:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Registrazioni delle sessioni</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Usa il percorso di Halvora</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema di database</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>File di database semplice</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Attenzione: salvare il file di database su un&apos;unità di rete può danneggiare il database ed è sconsigliato!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informazioni importanti sull&apos;uso di Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Usa un database Halvora Manager esistente</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Crea un nuovo database Halvora Manager</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Se&amp;rver:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Esempio: Nomeserver\Nomeistanza</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Per creare un nuovo database inserisci un login di SQL-Server con privilegi di amministratore.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Inserisci i dati del database attuale:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campi liberi</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Assegna un nome ai campi liberi</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Campo 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Campo 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Campo 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Campo 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Campo 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Campo 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Campo 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Campo 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Proteggi Halvora Manager con una password</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Imposta password...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Attiva il log</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Percorso dei log</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Impossibile cambiare l&apos;ID partner in %1: nel database esiste già un partner eliminato con questo ID.

Vuoi ripristinare il partner eliminato?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Il partner
%1
è stato ripristinato.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>Impossibile ripristinare il partner
%1
Riprova.</translation>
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
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>già assegnato!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo libero 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo libero 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo libero 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo libero 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo libero 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo libero 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo libero 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo libero 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Inserisci nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Ricalcola</translation>
    </message>
    <message>
        <source>from</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>until</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Note su RDP:

La password non viene usata dai client RDP 6 (ad es. Windows Vista, Windows XP SP3).
Puoi comunque chiedere al client RDP di salvare la password dopo averla inserita durante l&apos;accesso.

Il dominio viene ignorato a causa di un errore in alcune versioni del client RDP. Non si tratta di un errore di Halvora Manager.

Tieni presente che alcune opzioni della finestra delle impostazioni avanzate non hanno effetto in alcune versioni di RDP o di Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>L&apos;ID partner %1 è già assegnato a un altro partner, quindi non è stato possibile salvare le modifiche a questo partner. Le modifiche vengono scartate.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>L&apos;ID partner %1 è già assegnato a un altro partner, quindi le modifiche a questo partner non sono state salvate.

Cambia l&apos;ID partner per salvare le modifiche come di consueto, oppure scartale.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>Non è stato possibile salvare le modifiche nel database. Vengono scartate.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>Non è stato possibile salvare le modifiche nel database.

Continui a modificare e verranno salvate di nuovo quando le lascia, oppure le scarti.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Ricalcolo completato correttamente</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Non è stato possibile salvare tutti i prezzi. La tabella mostra i prezzi così come sono salvati.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Vuoi rimuovere anche i file .hvs di questa sessione?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Impossibile rimuovere queste registrazioni:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Registrazione del </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Vai alla cartella</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Vuoi davvero rimuovere il file %1 dal sistema?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>Impossibile rimuovere la registrazione:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Fai doppio clic qui per riprodurre il file</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Doppio clic per modificare</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Elimina connessione</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Settimana corrente</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mese corrente</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Anno corrente</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nessuno]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costi</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Doppio clic per riprodurre il file</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Doppio clic per vedere le registrazioni</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utente: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>Impossibile esportare le connessioni in %1:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Impossibile creare una cartella privata per la pagina.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>Impossibile scrivere la pagina di stampa:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>Impossibile aprire la pagina di stampa nel browser. Viene conservata come %1 fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>Impossibile salvare il commento. La tabella mostra il commento così come è salvato.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>Impossibile eliminare le connessioni. La tabella le mostra così come sono memorizzate.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>Non è stato possibile leggere il partner dal database; forse un altro programma lo sta bloccando. Premere F5 o selezionare di nuovo il partner per leggerlo ancora una volta.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Un altro utente ha modificato questo commento da quando la tabella è stata riempita. Ora dice:

%1

Vuoi sovrascriverlo con il tuo?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Impossibile leggere la tariffa oraria &quot;%1&quot;. Scrivi una tariffa da 0 a %2 con al massimo due decimali, per esempio %3. Non è stato ricalcolato nulla.</translation>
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
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>until</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Ricalcola</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Inserisci nota</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Usa RDP per connetterti a questo partner</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Connetti alla sessione console</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Impostazioni avanzate...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Carica valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Connessione al database non riuscita. Controlla la configurazione. Messaggio di errore: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Connesso al database: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Controllo del database non riuscito. Controlla la configurazione.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>Impossibile salvare il testo: contiene caratteri che il database SQL Server non può memorizzare (sono ammessi solo caratteri dell&apos;Europa occidentale). Sostituiscili e salva di nuovo.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Errore durante l&apos;esecuzione nel database. Messaggio di errore: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Impossibile creare il database. Errore interno. Contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>Impossibile aprire il database master. Messaggio di errore:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Impossibile creare il database %1. Messaggio di errore:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Impossibile creare il login utente. Messaggio di errore:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Impossibile passare al database %1. Messaggio di errore:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Impossibile concedere l&apos;accesso al database. Messaggio di errore:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Impossibile creare il ruolo utente. Messaggio di errore:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Impossibile creare la tabella. Messaggio di errore:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Impossibile inserire i dati del database attuale.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Creazione del database: riuscita</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Database creato correttamente!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Il database deve essere aggiornato.
Se condividi il database con altri utenti, assicurati che usino la stessa versione di Halvora Manager.

Fai clic su OK per continuare.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versione del database non valida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Il database deve essere aggiornato alla nuova versione di Halvora Manager.
Inserisci un nome utente e una password autorizzati a modificare il database.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Il gruppo corrente è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Questo partner è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Questo partner è stato modificato. Vuoi sovrascrivere queste modifiche?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Questo gruppo è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Questo gruppo è stato modificato. Vuoi sovrascrivere queste modifiche?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Stai usando Halvora Manager Portable, ma Halvora Portable non si trova nella cartella prevista!
Copia Halvora Portable nella cartella seguente per sfruttare appieno Halvora Manager Portable:

%1

Halvora Manager userà un Halvora installato localmente, se disponibile.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; non è un file normale</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>Il file di database &apos;%1&apos; non supera il controllo e potrebbe essere danneggiato:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Nessun backup accanto ad esso supera il controllo.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>Il backup più recente accanto ad esso che supera il controllo è &apos;%1&apos;. Per tornare ad esso, chiudere il programma e copiare il backup sopra il file di database.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>Il database &apos;%1&apos; è bloccato da un altro programma, quindi ora non può essere letto. Halvora Manager riprova ogni pochi secondi e ogni volta che premi F5.</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 colori (8 bit)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>High Color (15 bit)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>High Color (16 bit)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>True Color (24 bit)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Qualità massima (32 bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Riproduci su questo computer</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Lascia sul computer remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Non riprodurre</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Sul computer locale</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Sul computer remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Solo a schermo intero</translation>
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
        <translation>Banda larga (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps o superiore)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definita dall&apos;utente</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Connetti sempre, anche se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Non connettere se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Mostra un avviso se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Non usare il gateway TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Rileva automaticamente le impostazioni del gateway TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configura manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Usa password (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Scegli in seguito</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Impostazioni RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Dimensioni del desktop remoto</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Scegli le dimensioni del desktop remoto. Trascina il cursore completamente a destra per passare a schermo intero.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Finestra del client</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Avvia a schermo intero</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Mostra la barra di connessione a schermo intero</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Attiva il ridimensionamento (adatta il desktop alla finestra invece di usare le barre di scorrimento)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Ricava le dimensioni della finestra da quelle del desktop.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La posizione è relativa all&apos;angolo superiore sinistro dello schermo principale. Usa valori negativi o maggiori delle dimensioni dello schermo per indicare altri schermi.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Nota: le impostazioni del computer remoto potrebbero avere la precedenza su questa impostazione.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Risorse locali</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Audio del computer remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Applica le combinazioni di tasti di Windows (ad esempio ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivi locali</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Seleziona i dispositivi e le risorse da usare nella sessione remota:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Porte seriali</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivi POS</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unità disco (&apos;*&apos; per tutte, oppure un elenco come &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivi Plug &amp;&amp; Play (&apos;*&apos; per tutti, oppure un elenco)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Avvia un programma</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Avvia il seguente programma alla connessione</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Percorso e nome file del programma:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Avvia nella seguente cartella:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Esperienza</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Scegli la velocità di connessione per ottimizzare le prestazioni.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Consenti quanto segue:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Sfondo del desktop</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Smussatura dei caratteri</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composizione desktop (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostra il contenuto delle finestre durante il trascinamento</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animazione di menu e finestre</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Memorizzazione bitmap nella cache</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Riconnetti se la connessione si interrompe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticazione server</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>L&apos;autenticazione verifica che ti stia connettendo al computer remoto corretto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opzioni di autenticazione:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>L&apos;autenticazione potrebbe richiedere il nome completo del computer nella scheda Generale.

Esempio: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Connetti da qualsiasi posizione</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configura le opzioni del server gateway di Servizi terminal per connetterti a computer remoti protetti da firewall.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Metodo di autenticazione</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Non usare il server gateway TS per gli indirizzi locali</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Imposta password di amministratore</translation>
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
        <translation>Imposta password di amministratore</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Password di amministratore:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Errata!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Il tuo Halvora è troppo vecchio oppure non è installato. Visita il nostro sito web e scarica una versione aggiornata.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Scarica Halvora ora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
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
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
