<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Acerca de Halvora Manager</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Organiza sus asociados en un árbol de grupos, inicia sesiones de Halvora con ellos y muestra lo que costó cada sesión.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nuevo asociado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Desconocido</translation>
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
        <translation>Compruebe los datos introducidos.</translation>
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
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;ID de asociado:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Desconocido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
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
        <translation>Campo libre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo libre 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Seleccionar la carpeta de Halvora</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>No se ha encontrado el documento
%1
y por eso no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduzca todos los datos necesarios para conectarse a la base de datos.
¡No deje ningún campo vacío!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Actualización de la base de datos</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Exportar Halvora Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Abrir la carpeta de destino</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Ha elegido exportar con lectura y escritura (no de solo lectura).

¡Tenga en cuenta que los cambios realizados en la base de datos exportada no se pueden volver a importar!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>¡Halvora Manager se ha exportado correctamente!

Copie Halvora Portable en la siguiente ubicación para usarlo con el Halvora Manager Portable exportado:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>¡La exportación ha fallado!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>El destino contiene la configuración con la que se inicia este Halvora Manager:
%1

Una exportación allí haría que se iniciara la copia portátil en su lugar. Elija otro destino.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>El destino contiene un perfil de Halvora Manager que no creó ninguna exportación:
%1

Sus archivos no se pueden conservar a su lado, porque %2 ya existe. Elija otro destino.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>El destino contiene un perfil de Halvora Manager que no creó ninguna exportación:
%1

La exportación pondría la configuración y la base de datos de la copia portátil en su lugar; se conservan a su lado, con &quot;.bak&quot; añadido a sus nombres.

¿Exportar a esta carpeta?</translation>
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
        <translation>Exportar Halvora Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exportar de solo lectura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Error: ¡la base de datos se abrió demasiado pronto! El programa se cerrará...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Importando conexiones...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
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
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer el filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuevo asociado...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Todos los asociados</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Asociados desconocidos</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Todos los asociados - filtrados</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Administrar favoritos...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Reinicie Halvora Manager para que los cambios surtan efecto.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>No se ha podido guardar el nuevo grupo.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Ya existe un asociado con este ID de asociado.</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>No se ha podido guardar el nuevo asociado.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>¿Seguro que desea eliminar el asociado o los asociados seleccionados?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>¿Seguro que desea eliminar el grupo o los grupos seleccionados?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>¿Seguro que desea eliminar todos los grupos y asociados?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Control remoto Halvora</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Hola:
Descargue el siguiente software para iniciar la herramienta de control remoto Halvora: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>No se han podido eliminar los asociados y grupos seleccionados. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 está configurado para usar Escritorio remoto (RDP), y Halvora Manager no inicia sesiones de Escritorio remoto.

Para conectar con Halvora, desmarque &quot;Conectar con este asociado mediante RDP&quot; en la página Escritorio remoto del asociado.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>No se pudo cambiar el nombre del grupo. El árbol muestra su nombre tal como está guardado.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>No se ha podido añadir el asociado a favoritos. Inténtelo de nuevo.</translation>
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
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Orden de grupos y asociados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuevo asociado...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Conectar con el asociado</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invitar a un asociado</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Exportar Manager Portable...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Exportar una copia portátil...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar conexiones...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Acerca de Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Un grupo no se puede mover a sí mismo ni a uno de sus propios subgrupos. Es posible que otro usuario haya movido los grupos mientras tanto.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>No se han podido guardar los asociados o grupos movidos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Otro usuario ha eliminado lo que se iba a mover. No se ha movido nada.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Otro usuario ha eliminado el grupo. No se ha movido nada a él.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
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
        <translation>Selección automática de calidad</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimizar la calidad</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimizar la velocidad</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configuración personalizada</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importar conexiones</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Seleccionar el archivo de conexiones</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Abrir el archivo de conexiones</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Archivo de conexiones (connections.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> conexiones importadas correctamente.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>No se ha importado ninguna conexión nueva.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>No se han podido importar las conexiones. El archivo de registro indica el motivo.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Conexiones que no se pudieron guardar: %1. Importe el archivo de nuevo para volver a intentarlo; el archivo de registro indica el motivo.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Conexiones que la base de datos no puede guardar: %1. El archivo de registro indica sus líneas y el motivo.</translation>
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
        <translation>Seleccionar el archivo de conexiones</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Importando conexiones: %1 líneas leídas</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>¡El inicio de sesión ha fallado! Inténtelo de nuevo.</translation>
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
        <translation>Inicie sesión con su contraseña de administrador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Administrar favoritos</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>¿Seguro que desea quitar este elemento?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>No se pudieron cambiar los favoritos. La lista los muestra tal como están guardados.</translation>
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
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - esta función no está disponible en Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Carpeta de grabaciones de sesión</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>No se ha encontrado la carpeta de grabaciones de sesión de Halvora. Escriba la ruta manualmente.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Abrir la carpeta del registro</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>No se han podido guardar los cambios porque Halvora Manager está en modo de solo lectura.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Introduzca a continuación los datos de su base de datos existente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Introduzca a continuación los datos de la nueva base de datos.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - no es una base de datos válida</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Datos incorrectos</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduzca todos los datos necesarios para conectarse al servidor y crear la base de datos.
¡No deje ningún campo vacío!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>¡La prueba de conexión se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Prueba de conexión</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>¡La prueba de conexión ha fallado!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>¡No se ha podido crear la base de datos!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Tenga en cuenta que Microsoft SQL Server necesita algunos ajustes importantes si desea usar Microsoft SQL Server como sistema de base de datos de Halvora Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostrar más información</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Abrir un archivo de base de datos</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Archivo de base de datos (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>No se han podido guardar las opciones en la base de datos. Inténtelo de nuevo.</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propiedades predeterminadas</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tarifa por hora:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Eliminar la moneda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Unir conexiones con interrupciones menores de:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Duración mínima de la conexión:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Grabaciones de sesión</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Usar la ruta de Halvora</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema de base de datos</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Archivo de base de datos simple</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Advertencia: guardar el archivo de base de datos en una unidad de red puede dañar la base de datos y no se recomienda.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Arc&amp;hivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;¡Información importante sobre el uso de Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Usar una base de datos de Halvora Manager existente</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Crear una nueva base de datos de Halvora Manager</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Ejemplo: NombreServidor\NombreInstancia</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Introduzca un inicio de sesión de SQL-Server con privilegios de administrador para crear una nueva base de datos.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Insertar los datos de la base de datos actual:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campos libres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Asigne un nombre a sus campos libres</translation>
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
        <translation>Protección</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Proteger Halvora Manager con contraseña</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Establecer contraseña...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Activar el registro</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Carpeta del registro</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>El ID de asociado no se puede cambiar a %1 porque en la base de datos ya existe un asociado eliminado con ese ID de asociado.

¿Desea restaurar el asociado eliminado?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>El asociado
%1
se ha restaurado.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>No se ha podido restaurar el asociado
%1
Inténtelo de nuevo.</translation>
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
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>¡ya asignado!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo libre 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo libre 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo libre 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo libre 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo libre 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo libre 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo libre 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo libre 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Insertar &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Notas sobre RDP:

Los clientes RDP 6 no usan la contraseña (p. ej., Windows Vista, Windows XP SP3).
Aun así, puede pedir al cliente RDP que guarde la contraseña después de introducirla al iniciar sesión.

El dominio se ignora debido a un error de algunas versiones del cliente RDP. No se trata de un error de Halvora Manager.

Tenga en cuenta que algunas opciones de la configuración avanzada no tienen efecto en algunas versiones de RDP o de Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>El ID de asociado %1 ya está asignado a otro asociado, por lo que no se han podido guardar los cambios de este asociado. Se descartan.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>El ID de asociado %1 ya está asignado a otro asociado, por lo que no se han guardado los cambios de este asociado.

Cambie el ID de asociado y sus cambios se guardarán como de costumbre, o descártelos.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>No se han podido guardar los cambios en la base de datos. Se descartan.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>No se han podido guardar los cambios en la base de datos.

Siga editando y se guardarán de nuevo cuando los deje, o descártelos.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>El recálculo ha finalizado correctamente</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>No se han podido guardar todos los precios. La tabla muestra los precios tal como están guardados.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>¿Desea eliminar también los archivos .hvs de esta sesión?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>No se han podido eliminar estas grabaciones:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Grabación del </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir a la carpeta</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>¿Desea realmente eliminar el archivo %1 de su sistema?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>No se ha podido eliminar la grabación:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Haga doble clic aquí para reproducir el archivo</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Doble clic para editar</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Eliminar la conexión</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semana actual</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Año actual</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Asociado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Doble clic para reproducir el archivo</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Doble clic para ver las grabaciones</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Asociado: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>No se han podido exportar las conexiones a %1:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>No se ha podido crear una carpeta privada para ella.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>No se ha podido escribir la página de impresión:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>No se ha podido abrir la página de impresión en el navegador. Se conserva como %1 hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>No se ha podido guardar el comentario. La tabla muestra el comentario tal como está guardado.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>No se pudieron eliminar las conexiones. La tabla las muestra tal como están guardadas.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>No se pudo leer el socio de la base de datos; es posible que otro programa la esté bloqueando. Pulse F5 o vuelva a seleccionar el socio para leerlo otra vez.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Otro usuario ha cambiado este comentario desde que se llenó la tabla. Ahora dice:

%1

¿Desea sobrescribirlo con el suyo?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>No se puede leer la tarifa por hora &quot;%1&quot;. Escriba una tarifa de 0 a %2 con dos decimales como máximo, por ejemplo %3. No se ha recalculado nada.</translation>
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
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Insertar &amp;nota</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Conectar con este asociado mediante RDP</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Conectar con la sesión de consola</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Configuración avanzada...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Cargar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>No se ha podido conectar con la base de datos. Compruebe la configuración. Mensaje de error: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Conectado a la base de datos: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>La comprobación de la base de datos ha fallado. Compruebe la configuración.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>No se ha podido guardar el texto: contiene caracteres que la base de datos SQL Server no puede almacenar (solo se admiten caracteres de Europa occidental). Sustitúyalos y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Error al acceder a la base de datos. Mensaje de error: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>No se ha podido crear la base de datos. Error interno. Póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>No se ha podido abrir la base de datos master. Mensaje de error:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>No se ha podido crear la base de datos %1. Mensaje de error:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>No se ha podido crear el inicio de sesión del usuario. Mensaje de error:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>No se ha podido cambiar a la base de datos %1. Mensaje de error:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>No se ha podido conceder el acceso a la base de datos. Mensaje de error:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>No se ha podido crear el rol de usuario. Mensaje de error:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>No se ha podido crear la tabla. Mensaje de error:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>No se han podido insertar los datos de la base de datos actual.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Crear base de datos: correcto</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>¡La base de datos se ha creado correctamente!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Es necesario actualizar su base de datos.
Si comparte la base de datos con otros usuarios, asegúrese de que usan la misma versión de Halvora Manager.

Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versión de base de datos no válida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Es necesario actualizar la base de datos a la nueva versión de Halvora Manager.
Introduzca un nombre de usuario y una contraseña con permiso para modificar la base de datos.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Otro usuario ha eliminado el grupo actual.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este asociado.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Este asociado se ha modificado entretanto. ¿Desea sobrescribir esos cambios?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este grupo.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Este grupo se ha modificado entretanto. ¿Desea sobrescribir esos cambios?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Está usando Halvora Manager Portable, pero Halvora Portable no se encuentra en la carpeta prevista.
Copie Halvora Portable en la siguiente carpeta para aprovechar al máximo Halvora Manager Portable:

%1

Halvora Manager usará un Halvora instalado localmente, si lo hay.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; no es un archivo normal</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>El archivo de base de datos &apos;%1&apos; no supera la comprobación y puede estar dañado:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Ninguna copia de seguridad junto a él supera la comprobación.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>La copia de seguridad más reciente junto a él que supera la comprobación es &apos;%1&apos;. Para volver a ella, cierre el programa y copie la copia de seguridad sobre el archivo de base de datos.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>La base de datos &apos;%1&apos; está retenida por otro programa, por lo que no se puede leer ahora. Halvora Manager lo vuelve a intentar cada pocos segundos y cada vez que pulse F5.</translation>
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
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 colores (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Color de alta densidad (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Color de alta densidad (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Color verdadero (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Máxima calidad (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Reproducir en este equipo</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Dejar en el equipo remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>No reproducir</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>En el equipo local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>En el equipo remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Solo en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Módem (28,8 Kbps)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Módem (56 Kbps)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Banda ancha (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps o más)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Conectar siempre, aunque falle la autenticación</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>No conectar si falla la autenticación</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Advertir si falla la autenticación</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>No usar puerta de enlace de TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Detectar automáticamente la configuración de la puerta de enlace de TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurar manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Usar contraseña (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Tarjeta inteligente</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Elegir más tarde</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Configuración de RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Tamaño del escritorio remoto</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Elija el tamaño de su escritorio remoto. Arrastre el control deslizante hasta el extremo derecho para usar la pantalla completa.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Ventana del cliente</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Iniciar en pantalla completa</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Mostrar la barra de conexión en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Activar el escalado (ajustar el escritorio a la ventana en lugar de usar barras de desplazamiento)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Deducir el tamaño de la ventana del tamaño del escritorio.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La posición es relativa a la esquina superior izquierda de su pantalla principal. Use valores negativos o mayores que su pantalla para referirse a otras pantallas.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Nota: la configuración del equipo remoto puede prevalecer sobre este ajuste.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Recursos locales</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Sonido del equipo remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Aplicar combinaciones de teclas de Windows (por ejemplo, ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivos locales</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Seleccione los dispositivos y recursos que desea usar en su sesión remota:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Tarjetas inteligentes</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Puertos serie</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivos de punto de venta</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unidades de disco (&apos;*&apos; para todas, o una lista como &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivos Plug &amp;&amp; Play (&apos;*&apos; para todos, o una lista)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Iniciar un programa</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Iniciar el siguiente programa al conectarse</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Ruta y nombre del programa:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Iniciar en la siguiente carpeta:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Elija la velocidad de su conexión para optimizar el rendimiento.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Permitir lo siguiente:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Suavizado de fuentes</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composición de escritorio (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostrar el contenido de la ventana al arrastrar</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animación de menús y ventanas</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Almacenamiento en caché de mapas de bits</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Volver a conectar si se interrumpe la conexión</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticación del servidor</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>La autenticación comprueba que se está conectando al equipo remoto correcto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opciones de autenticación:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>Es posible que la autenticación requiera escribir el nombre completo del equipo en la pestaña General.

Ejemplo: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Conectarse desde cualquier lugar</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configure las opciones de la puerta de enlace de Terminal Services para conectarse a equipos remotos protegidos por un firewall.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Método de autenticación</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>No usar la puerta de enlace de TS para direcciones locales</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Establecer la contraseña de administrador</translation>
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
        <translation>Establecer la contraseña de administrador</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Su Halvora es demasiado antiguo o no está instalado. Visite nuestro sitio web y descargue una versión actualizada.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Descargar Halvora ahora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
