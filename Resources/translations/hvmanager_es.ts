<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddPartnerFormClass</name>
    <message>
        <source>AddPartnerForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Solo lectura)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportManagerFormClass</name>
    <message>
        <source>ExportManagerForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVManagerClass</name>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton { background: transparent; border: 1px solid transparent; color: #6c6c6c; }
QToolButton:hover { background: #f5f5f5; border-radius: 3px; }
QToolButton:disabled { color: gray; }
QToolButton:disabled:hover { background: transparent; color: #6c6c6c; }
QToolButton::menu-button { width: 15px; background: transparent; }
QToolButton::menu-button:hover { background: #f5f5f5; border: 1px solid #6c6c6c; border-radius: 3px; }
QToolButton::menu-arrow, QToolButton::down-arrow { background: none; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalvoraQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportConnectionsFormClass</name>
    <message>
        <source>ImportConnectionsForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginFormClass</name>
    <message>
        <source>LoginForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please login with your adminstrative password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageFavoritesFormClass</name>
    <message>
        <source>ManageFavoritesForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>OptionsForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPartnerClass</name>
    <message>
        <source>OptionsPartner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color:red;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsTabClass</name>
    <message>
        <source>OptionsTab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RDPSettings</name>
    <message>
        <source>640 x 480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>800 x 600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1152 x 864</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280 x 1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetAdminPwdFormClass</name>
    <message>
        <source>SetAdminPwdForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set admin password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalledClass</name>
    <message>
        <source>ViewerNotInstalled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WarningBoxClass</name>
    <message>
        <source>WarningBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserInformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
