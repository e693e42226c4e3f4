<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>À propos de Halvora Manager</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Range vos partenaires dans une arborescence de groupes, ouvre des sessions Halvora vers eux et indique le coût de chaque session.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nouveau partenaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias :</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Veuillez vérifier vos informations.</translation>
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
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;ID partenaire :</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>In&amp;connu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source> (Read-Only)</source>
        <translation> (Lecture seule)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Champ libre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Champ libre 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Choisir le dossier de Halvora</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>Le document
%1
est introuvable et ne peut donc pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Veuillez saisir toutes les informations nécessaires pour se connecter à la base de données.
Ne laissez aucun champ vide !</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Mise à jour de la base de données</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Exporter Halvora Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Vous avez choisi d&apos;exporter en lecture et écriture (pas en lecture seule).

Notez que les modifications apportées à la base de données exportée ne pourront pas être réimportées !</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager a été exporté avec succès !

Copiez Halvora Portable à l&apos;emplacement suivant pour l&apos;utiliser avec le Halvora Manager Portable exporté :
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>L&apos;exportation a échoué !</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>La destination contient les paramètres avec lesquels ce Halvora Manager démarre :
%1

Une exportation à cet endroit ferait démarrer la copie portable à sa place. Veuillez choisir une autre destination.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>La destination contient un profil de Halvora Manager qu&apos;aucune exportation n&apos;a créé :
%1

Ses fichiers ne peuvent pas être conservés à côté, car %2 existe déjà. Veuillez choisir une autre destination.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>La destination contient un profil de Halvora Manager qu&apos;aucune exportation n&apos;a créé :
%1

L&apos;exportation mettrait les paramètres et la base de données de la copie portable à leur place ; ils sont conservés à côté, avec « .bak » ajouté à leur nom.

Exporter dans ce dossier ?</translation>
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
        <translation>Exporter Halvora Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exporter en lecture seule</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorrect !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>HVManager</name>
    <message>
        <source>Error: Database opened too early! Quitting...</source>
        <translation>Erreur : la base de données a été ouverte trop tôt ! Fermeture du programme...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Importation des connexions...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nouveau partenaire...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Tous les partenaires</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Partenaires inconnus</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Tous les partenaires - filtrés</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gérer les favoris...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Veuillez redémarrer Halvora Manager pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>Le nouveau groupe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Un partenaire avec cet ID partenaire existe déjà.</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>Le nouveau partenaire n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les partenaires sélectionnés ?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les groupes sélectionnés ?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Voulez-vous vraiment supprimer tous les groupes et tous les partenaires ?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Contrôle à distance Halvora</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Bonjour,
veuillez télécharger le logiciel suivant pour démarrer l&apos;outil de contrôle à distance Halvora : </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>Les partenaires et groupes sélectionnés n&apos;ont pas pu être supprimés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 est configuré pour utiliser le Bureau à distance (RDP), et Halvora Manager ne démarre pas de sessions Bureau à distance.

Pour vous connecter avec Halvora, décochez « Se connecter à ce partenaire par RDP » sur la page Bureau à distance du partenaire.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>Le groupe n&apos;a pas pu être renommé. L&apos;arborescence affiche son nom tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>Le partenaire n&apos;a pas pu être ajouté aux favoris. Veuillez réessayer.</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Tri des groupes et des partenaires</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nouveau partenaire...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Se connecter au partenaire</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Inviter un partenaire</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Exporter Manager Portable...</translation>
    </message>
    <message>
        <source>Export portable copy...</source>
        <translation>Exporter une copie portable...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importer des connexions...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>À propos de Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Un groupe ne peut pas être déplacé dans lui-même ni dans l&apos;un de ses propres sous-groupes. Un autre utilisateur a peut-être déplacé les groupes entre-temps.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>Les partenaires ou groupes déplacés n&apos;ont pas pu être enregistrés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Un autre utilisateur a supprimé ce qui devait être déplacé. Rien n&apos;a été déplacé.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Un autre utilisateur a supprimé le groupe. Rien n&apos;y a été déplacé.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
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
        <translation>Choix automatique de la qualité</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimiser la qualité</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimiser la vitesse</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importer des connexions</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Choisir le fichier de connexions</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Ouvrir le fichier de connexions</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Fichier de connexions (connections.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> connexions importées avec succès.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Aucune nouvelle connexion n&apos;a été importée.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>Les connexions n&apos;ont pas pu être importées. Le fichier journal en indique la raison.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Connexions qui n&apos;ont pas pu être enregistrées : %1. Importez à nouveau le fichier pour les réessayer ; le fichier journal en indique la raison.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Connexions que la base de données ne peut pas enregistrer : %1. Le fichier journal indique leurs lignes et la raison.</translation>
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
        <translation>Choisir le fichier de connexions</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Importing connections: %1 lines read</source>
        <translation>Importation des connexions : %1 lignes lues</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>L&apos;identification a échoué ! Veuillez réessayer.</translation>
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
        <translation>Veuillez vous identifier avec votre mot de passe administrateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Gérer les favoris</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Voulez-vous vraiment retirer cet élément ?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>Les favoris n&apos;ont pas pu être modifiés. La liste les affiche tels qu&apos;ils sont enregistrés.</translation>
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
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - cette fonction n&apos;est pas disponible dans Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Dossier d&apos;enregistrement des sessions</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>Le dossier d&apos;enregistrement des sessions de Halvora est introuvable. Veuillez saisir ce chemin manuellement.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Ouvrir le dossier du journal</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées, car Halvora Manager est en mode lecture seule.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Veuillez saisir ci-dessous les informations de votre base de données existante.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Veuillez saisir ci-dessous les informations de la nouvelle base de données.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - n&apos;est pas une base de données valide</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Veuillez saisir toutes les informations nécessaires pour se connecter au serveur et créer la base de données.
Ne laissez aucun champ vide !</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Le test de connexion a réussi !</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Le test de connexion a échoué !</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>La création de la base de données a échoué !</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Notez que certains paramètres essentiels doivent être définis dans Microsoft SQL Server si vous souhaitez utiliser Microsoft SQL Server comme système de base de données pour Halvora Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Afficher plus d&apos;informations</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Message d&apos;erreur :</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Ouvrir un fichier de base de données</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Fichier de base de données (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>Les options n&apos;ont pas pu être enregistrées dans la base de données. Veuillez réessayer.</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propriétés par défaut</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Taux horaire :</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Supprimer la devise</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Fusionner les connexions dont l&apos;interruption est inférieure à :</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Durée minimale de connexion :</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Enregistrements de session</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Utiliser le chemin de Halvora</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Système de base de données</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Fichier de base de données simple</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Attention : enregistrer le fichier de base de données sur un lecteur réseau peut endommager la base de données et est déconseillé !</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informations importantes sur l&apos;utilisation de Microsoft SQL-Server !&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Utiliser une base de données Halvora Manager existante</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Créer une nouvelle base de données Halvora Manager</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Exemple : NomDuServeur\NomDeLInstance</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Veuillez saisir un compte de connexion SQL-Server disposant des droits administrateur pour créer une nouvelle base de données.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Reprendre les données de la base de données actuelle :</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Champs libres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Nommez vos champs libres ci-dessous</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Champ 1 :</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Champ 5 :</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Champ 2 :</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Champ 6 :</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Champ 3 :</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Champ 7 :</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Champ 4 :</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Champ 8 :</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Protéger Halvora Manager par un mot de passe</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Définir le mot de passe...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Activer la journalisation</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Dossier du journal</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>L&apos;ID partenaire ne peut pas être remplacé par %1, car la base de données contient déjà un partenaire supprimé avec cet ID partenaire.

Voulez-vous restaurer le partenaire supprimé ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Le partenaire
%1
a été restauré.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>Le partenaire
%1
n&apos;a pas pu être restauré. Veuillez réessayer.</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>déjà attribué !</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Champ libre 1 :</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Champ libre 2 :</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Champ libre 3 :</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Champ libre 4 :</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Champ libre 5 :</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Champ libre 6 :</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Champ libre 7 :</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Champ libre 8 :</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Ajouter une &amp;note</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalculer</translation>
    </message>
    <message>
        <source>from</source>
        <translation>du</translation>
    </message>
    <message>
        <source>until</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Remarques sur RDP :

Les clients RDP 6 n&apos;utilisent pas le mot de passe (par ex. Windows Vista, Windows XP SP3).
Vous pouvez toutefois demander au client RDP d&apos;enregistrer votre mot de passe une fois que vous l&apos;avez saisi lors de la connexion.

Le domaine est ignoré en raison d&apos;un bogue de certaines versions du client RDP. Il ne s&apos;agit pas d&apos;un bogue de Halvora Manager.

Notez que certaines options des paramètres avancés sont sans effet avec certaines versions de RDP ou de Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>L&apos;ID partenaire %1 est déjà attribué à un autre partenaire ; les modifications de ce partenaire n&apos;ont donc pas pu être enregistrées. Elles sont abandonnées.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>L&apos;ID partenaire %1 est déjà attribué à un autre partenaire ; les modifications de ce partenaire n&apos;ont donc pas été enregistrées.

Modifiez l&apos;ID partenaire pour que vos modifications soient enregistrées normalement, ou abandonnez-les.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées dans la base de données. Elles sont abandonnées.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées dans la base de données.

Continuez la modification et elles seront de nouveau enregistrées quand vous les quitterez, ou abandonnez-les.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Continuer l&apos;édition</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Recalcul terminé avec succès</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Tous les prix n&apos;ont pas pu être enregistrés. Le tableau affiche les prix tels qu&apos;ils sont enregistrés.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Voulez-vous également supprimer les fichiers .hvs de cette session ?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Ces enregistrements n&apos;ont pas pu être supprimés :
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Enregistrement du </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Voulez-vous vraiment supprimer le fichier %1 de votre système ?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être supprimé :
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Double-cliquez ici pour lire le fichier</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Double-cliquez pour modifier</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Supprimer la connexion</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Double-cliquez pour lire le fichier</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Double-cliquez pour voir les enregistrements</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partenaire : </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utilisateur : </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>Les connexions n&apos;ont pas pu être exportées vers %1 :
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Aucun dossier privé n&apos;a pu être créé pour elle.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>La page à imprimer n&apos;a pas pu être écrite :
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>La page à imprimer n&apos;a pas pu être ouverte dans le navigateur. Elle est conservée sous %1 jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>Le commentaire n&apos;a pas pu être enregistré. Le tableau affiche le commentaire tel qu&apos;il est enregistré.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>Les connexions n&apos;ont pas pu être supprimées. Le tableau les affiche telles qu&apos;elles sont enregistrées.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>Le partenaire n&apos;a pas pu être lu dans la base de données ; un autre programme la bloque peut-être. Appuyez sur F5 ou sélectionnez de nouveau le partenaire pour le relire.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Un autre utilisateur a modifié ce commentaire depuis le remplissage du tableau. Il indique maintenant :

%1

Voulez-vous le remplacer par le vôtre ?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Le taux horaire &quot;%1&quot; ne peut pas être lu. Saisissez un taux de 0 à %2 avec au plus deux décimales, par exemple %3. Rien n&apos;a été recalculé.</translation>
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
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>from</source>
        <translation>du</translation>
    </message>
    <message>
        <source>until</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalculer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Ajouter une &amp;note</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Se connecter à ce partenaire par RDP</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Ordinateur :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domaine :</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Se connecter à la session console</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Paramètres avancés...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>La connexion à la base de données a échoué. Veuillez vérifier votre configuration. Message d&apos;erreur : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Connecté à la base de données : %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>La vérification de la base de données a échoué. Veuillez vérifier votre configuration.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>Le texte n&apos;a pas pu être enregistré : il contient des caractères que la base de données SQL Server ne peut pas stocker (seuls les caractères d&apos;Europe occidentale sont possibles). Veuillez les remplacer et enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Erreur lors de l&apos;accès à la base de données. Message d&apos;erreur : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Impossible de créer la base de données. Erreur interne. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>Impossible d&apos;ouvrir la base de données master. Message d&apos;erreur :
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Impossible de créer la base de données %1. Message d&apos;erreur :
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Impossible de créer le compte de connexion. Message d&apos;erreur :
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Impossible de passer à la base de données %1. Message d&apos;erreur :
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Impossible d&apos;accorder l&apos;accès à la base de données. Message d&apos;erreur :
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Impossible de créer le rôle utilisateur. Message d&apos;erreur :
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Impossible de créer la table. Message d&apos;erreur :
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Impossible de reprendre les données de la base de données actuelle.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Création de la base de données : réussie</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>La base de données a été créée avec succès !</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Votre base de données doit être mise à jour.
Si vous partagez la base de données avec d&apos;autres utilisateurs, assurez-vous qu&apos;ils utilisent la même version de Halvora Manager.

Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Version de base de données non valide : %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>La base de données doit être mise à jour pour la nouvelle version de Halvora Manager.
Veuillez saisir un nom d&apos;utilisateur et un mot de passe autorisés à modifier la base de données.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Le groupe actuel a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Ce partenaire a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Ce partenaire a été modifié entre-temps. Voulez-vous écraser ces modifications ?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Ce groupe a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Ce groupe a été modifié entre-temps. Voulez-vous écraser ces modifications ?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Vous utilisez Halvora Manager Portable, mais Halvora Portable est introuvable dans le dossier prévu !
Veuillez copier Halvora Portable dans le dossier suivant pour profiter pleinement de Halvora Manager Portable :

%1

Halvora Manager utilisera un Halvora installé localement s&apos;il y en a un.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>Le fichier de base de données &apos;%1&apos; échoue à la vérification et est peut-être endommagé :
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Aucune sauvegarde à côté de lui ne passe la vérification.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>La sauvegarde la plus récente à côté de lui qui passe la vérification est &apos;%1&apos;. Pour y revenir, fermez le programme et copiez la sauvegarde sur le fichier de base de données.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>La base de données &apos;%1&apos; est retenue par un autre programme ; elle ne peut donc pas être lue pour le moment. Halvora Manager réessaie toutes les quelques secondes et chaque fois que vous appuyez sur F5.</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 couleurs (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Milliers de couleurs (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Milliers de couleurs (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Millions de couleurs (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Qualité optimale (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Lire sur cet ordinateur</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Laisser sur l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Ne pas lire</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Sur l&apos;ordinateur local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Sur l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>En mode plein écran uniquement</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 kbit/s)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 kbit/s)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Haut débit (128 kbit/s - 1,5 Mbit/s)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>Réseau local (10 Mbit/s ou plus)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Toujours se connecter, même si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Ne pas se connecter si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Avertir si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Ne pas utiliser de passerelle TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Déterminer automatiquement les paramètres de la passerelle TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurer manuellement</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Utiliser un mot de passe (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Carte à puce</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Choisir plus tard</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Paramètres RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Taille du bureau à distance</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Choisissez la taille de votre bureau à distance. Faites glisser le curseur complètement à droite pour passer en plein écran.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Fenêtre du client</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Afficher la barre de connexion en mode plein écran</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Activer la mise à l&apos;échelle (adapter le bureau à la fenêtre au lieu d&apos;utiliser des barres de défilement)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Déduire la taille de la fenêtre de la taille du bureau.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La position est relative au coin supérieur gauche de votre écran principal. Utilisez des valeurs négatives ou supérieures à la taille de votre écran pour désigner d&apos;autres écrans.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Remarque : les paramètres de l&apos;ordinateur distant peuvent remplacer ce paramètre.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Ressources locales</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Son de l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Appliquer les combinaisons de touches Windows (par exemple ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Périphériques locaux</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Choisissez les périphériques et les ressources à utiliser dans votre session à distance :</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Cartes à puce</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Ports série</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Terminaux de point de vente</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Lecteurs (&apos;*&apos; pour tous, ou une liste comme &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Périphériques Plug &amp;&amp; Play (&apos;*&apos; pour tous, ou une liste)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Démarrer un programme</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Démarrer le programme suivant à la connexion</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Chemin et nom du programme :</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Démarrer dans le dossier suivant :</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Choisissez votre vitesse de connexion pour optimiser les performances.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Autoriser les éléments suivants :</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Arrière-plan du bureau</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Lissage des polices</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composition du bureau (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Afficher le contenu des fenêtres pendant le déplacement</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animation des menus et des fenêtres</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Mise en cache des bitmaps</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Se reconnecter si la connexion est interrompue</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Authentification du serveur</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>L&apos;authentification vérifie que vous vous connectez au bon ordinateur distant.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Options d&apos;authentification :</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>L&apos;authentification peut exiger que vous saisissiez le nom complet de l&apos;ordinateur dans l&apos;onglet Général.

Exemple : server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Se connecter depuis n&apos;importe où</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configurez les options de la passerelle des services Terminal Server pour atteindre des ordinateurs distants derrière un pare-feu.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Méthode d&apos;authentification</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Ne pas utiliser la passerelle TS pour les adresses locales</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Définir le mot de passe administrateur</translation>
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
        <translation>Définir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorrect !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ViewerNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Votre Halvora est trop ancien ou n&apos;est pas installé. Veuillez visiter notre site web et télécharger une version à jour.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Télécharger Halvora maintenant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
</TS>
