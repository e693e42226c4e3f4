<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>About</name>
    <message>
        <source>Halvora Manager - About</source>
        <translation>Halvora Manager - Sobre</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Halvora Manager&lt;/b&gt;</source>
        <translation>&lt;b&gt;Halvora Manager&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Keeps your partners in a tree of groups, starts Halvora sessions to them and lists what each session cost.</source>
        <translation>Organiza seus parceiros em uma árvore de grupos, inicia sessões do Halvora com eles e mostra quanto custou cada sessão.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Novo parceiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Apelido:</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Verifique os dados informados.</translation>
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
        <translation>&amp;ID do parceiro:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Desconhecido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation> (Somente leitura)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Campo livre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo livre 8</translation>
    </message>
    <message>
        <source>Select Halvora Directory</source>
        <translation>Selecionar a pasta do Halvora</translation>
    </message>
    <message>
        <source>The document
%1
could not be found, so it cannot be opened.</source>
        <translation>O documento
%1
não foi encontrado e por isso não pode ser aberto.</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Informe todos os dados necessários para se conectar ao banco de dados.
Não deixe nenhum campo vazio!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Atualização do banco de dados</translation>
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
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Exportar Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Selecionar a pasta de destino</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados informados.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Você escolheu exportar com leitura e gravação (não somente leitura).

Observe que as alterações feitas no banco de dados exportado não poderão ser importadas de volta!</translation>
    </message>
    <message>
        <source>Halvora Manager successfully exported!

Copy Halvora Portable to the following location to use it with your exported Halvora Manager Portable:
%1</source>
        <translation>Halvora Manager exportado com sucesso!

Copie o Halvora Portable para o local a seguir para usá-lo com o Halvora Manager Portable exportado:
%1</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>A exportação falhou!</translation>
    </message>
    <message>
        <source>The destination holds the settings this Halvora Manager starts with:
%1

An export into it would make the portable copy start in its place. Please choose a different destination.</source>
        <translation>O destino contém as configurações com que este Halvora Manager é iniciado:
%1

Uma exportação para lá faria com que a cópia portátil fosse iniciada no lugar dele. Escolha outro destino.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

Its files cannot be kept beside it, since %2 exists already. Please choose a different destination.</source>
        <translation>O destino contém um perfil do Halvora Manager que nenhuma exportação criou:
%1

Seus arquivos não podem ser mantidos ao lado, pois %2 já existe. Escolha outro destino.</translation>
    </message>
    <message>
        <source>The destination holds a profile of Halvora Manager that no export made:
%1

The export would put the portable copy&apos;s settings and database in their place; they are kept beside them, with &quot;.bak&quot; added to their names.

Export into this folder?</source>
        <translation>O destino contém um perfil do Halvora Manager que nenhuma exportação criou:
%1

A exportação colocaria as configurações e o banco de dados da cópia portátil no lugar deles; eles são mantidos ao lado, com &quot;.bak&quot; acrescentado aos nomes.

Exportar para esta pasta?</translation>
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
        <translation>Exportar o Halvora Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exportar como somente leitura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Senha de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorreta!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Erro: banco de dados aberto cedo demais! Encerrando...</translation>
    </message>
    <message>
        <source>Connections import...</source>
        <translation>Importando conexões...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Novo parceiro...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Novo grupo...</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Todos os parceiros</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Parceiros desconhecidos</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Todos os parceiros - filtrados</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gerenciar favoritos...</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please restart Halvora Manager for the changes to take effect</source>
        <translation>Reinicie o Halvora Manager para que as alterações tenham efeito</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>The new group could not be saved.</source>
        <translation>Não foi possível salvar o novo grupo.</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Já existe um parceiro com este ID do parceiro</translation>
    </message>
    <message>
        <source>The new partner could not be saved.</source>
        <translation>Não foi possível salvar o novo parceiro.</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Deseja realmente excluir os parceiros selecionados?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Deseja realmente excluir os grupos selecionados?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Deseja realmente excluir todos os grupos e parceiros?</translation>
    </message>
    <message>
        <source>Halvora Remote Control</source>
        <translation>Controle remoto Halvora</translation>
    </message>
    <message>
        <source>Hello,
Please download the following software to start the remote control tool Halvora: </source>
        <translation>Olá,
baixe o software a seguir para iniciar a ferramenta de controle remoto Halvora: </translation>
    </message>
    <message>
        <source>The selected partners and groups could not be deleted. Please try again.</source>
        <translation>Não foi possível excluir os parceiros e grupos selecionados. Tente novamente.</translation>
    </message>
    <message>
        <source>%1 is set to use Remote Desktop (RDP), and Halvora Manager does not start Remote Desktop sessions.

To connect with Halvora, untick &quot;Use RDP to connect to this user&quot; on the partner&apos;s Remote Desktop page.</source>
        <translation>%1 está configurado para usar a Área de Trabalho Remota (RDP), e o Halvora Manager não inicia sessões de Área de Trabalho Remota.

Para se conectar com o Halvora, desmarque &quot;Usar RDP para se conectar a este parceiro&quot; na página Área de Trabalho Remota do parceiro.</translation>
    </message>
    <message>
        <source>The group could not be renamed. The tree shows its name as it is stored.</source>
        <translation>Não foi possível renomear o grupo. A árvore mostra o nome como está salvo.</translation>
    </message>
    <message>
        <source>The partner could not be added to the favorites. Please try again.</source>
        <translation>Não foi possível adicionar o parceiro aos favoritos. Tente novamente.</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Ordenação de grupos e parceiros</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Novo grupo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Novo parceiro...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Conectar ao parceiro</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Convidar parceiro</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Ordem crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Ordem decrescente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Exportar cópia portátil...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar conexões...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>About Halvora Manager</source>
        <translation>Sobre o Halvora Manager</translation>
    </message>
</context>
<context>
    <name>HVTreeWidget</name>
    <message>
        <source>A group cannot be moved into itself or into one of its own subgroups. Another user may have moved the groups meanwhile.</source>
        <translation>Um grupo não pode ser movido para dentro de si mesmo nem para um de seus próprios subgrupos. Outro usuário pode ter movido os grupos nesse meio-tempo.</translation>
    </message>
    <message>
        <source>The moved partners or groups could not be stored. Please try again.</source>
        <translation>Não foi possível salvar os parceiros ou grupos movidos. Tente novamente.</translation>
    </message>
    <message>
        <source>Another user has deleted what was to be moved. Nothing was moved.</source>
        <translation>Outro utilizador eliminou o que devia ser movido. Nada foi movido.</translation>
    </message>
    <message>
        <source>Another user has deleted the group. Nothing was moved into it.</source>
        <translation>Outro utilizador eliminou o grupo. Nada foi movido para ele.</translation>
    </message>
</context>
<context>
    <name>HalvoraMode</name>
    <message>
        <source>Remote control</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>Seleção automática de qualidade</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Otimizar qualidade</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Otimizar velocidade</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importar conexões</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Selecionar arquivo de conexões</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Abrir arquivo de conexões</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Arquivo de conexões (connections.txt);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados informados.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> conexões importadas com sucesso.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Nenhuma conexão nova importada.</translation>
    </message>
    <message>
        <source>The connections could not be imported. The log file says why.</source>
        <translation>Não foi possível importar as conexões. O arquivo de log informa o motivo.</translation>
    </message>
    <message>
        <source>Connections that could not be stored: %1. Import the file again to try them once more; the log file says why.</source>
        <translation>Conexões que não puderam ser salvas: %1. Importe o arquivo novamente para tentar mais uma vez; o arquivo de log informa o motivo.</translation>
    </message>
    <message>
        <source>Connections that the database cannot store: %1. The log file names their lines and says why.</source>
        <translation>Ligações que a base de dados não consegue guardar: %1. O ficheiro de registo indica as suas linhas e o motivo.</translation>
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
        <translation>Selecionar arquivo de conexões</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>A importar conexões: %1 linhas lidas</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Falha no login! Tente novamente.</translation>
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
        <translation>Faça login com sua senha de administrador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Gerenciar favoritos</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Deseja realmente remover este item?</translation>
    </message>
    <message>
        <source>The favorites could not be changed. The list shows them as they are stored.</source>
        <translation>Não foi possível alterar os favoritos. A lista os mostra como estão salvos.</translation>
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
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source> - this feature is not available with Halvora Manager portable</source>
        <translation> - este recurso não está disponível no Halvora Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informação sobre o caminho das gravações de sessões</translation>
    </message>
    <message>
        <source>Halvora session recording folder not found. Please type in that path manually.</source>
        <translation>A pasta de gravações de sessões do Halvora não foi encontrada. Digite o caminho manualmente.</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Abrir a pasta de log</translation>
    </message>
    <message>
        <source>Changes could not be saved because Halvora Manager is in read-only mode</source>
        <translation>Não foi possível salvar as alterações porque o Halvora Manager está no modo somente leitura</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados informados.</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Informe abaixo os dados do seu banco de dados existente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Informe abaixo os dados do novo banco de dados.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - não é um banco de dados válido</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Dados inválidos</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Informe todos os dados necessários para se conectar ao servidor e criar o banco de dados.
Não deixe nenhum campo vazio!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Teste de conexão bem-sucedido!</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Teste de conexão</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>O teste de conexão falhou!</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erro de banco de dados</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>A criação do banco de dados falhou!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Halvora Manager.</source>
        <translation>Observe que algumas configurações importantes são necessárias no Microsoft SQL Server se você quiser usar o Microsoft SQL Server como sistema de banco de dados do Halvora Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostrar mais informações</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Abrir arquivo de banco de dados</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Arquivo de banco de dados (*.db)</translation>
    </message>
    <message>
        <source>The options could not be saved in the database. Please try again.</source>
        <translation>Não foi possível salvar as opções no banco de dados. Tente novamente.</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propriedades padrão</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tarifa por hora:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Excluir moeda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faturamento</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Mesclar conexões com interrupção menor que:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importação</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Duração mínima da conexão:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Gravações de sessões</translation>
    </message>
    <message>
        <source>Use path from Halvora</source>
        <translation>Usar o caminho do Halvora</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Pasta das gravações</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema de banco de dados</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Arquivo de banco de dados comum</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Aviso: não é recomendável armazenar o arquivo de banco de dados em uma unidade de rede, pois isso pode corromper o banco de dados!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informações importantes sobre o uso do Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Halvora Manager database</source>
        <translation>Usar um banco de dados existente do Halvora Manager</translation>
    </message>
    <message>
        <source>Create a new Halvora Manager database</source>
        <translation>Criar um novo banco de dados do Halvora Manager</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Exemplo: NomeDoServidor\NomeDaInstância</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Banco de dados:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Informe um login do SQL-Server com privilégios de administrador para criar um novo banco de dados.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Inserir dados do banco de dados atual:</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campos livres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Dê nomes aos seus campos livres abaixo</translation>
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
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Protect Halvora Manager with password</source>
        <translation>Proteger o Halvora Manager com senha</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Definir senha...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Ativar log</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Caminho do log</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>The HalvoraID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Não é possível alterar o ID do parceiro para %1, pois já existe no banco de dados um parceiro excluído com este ID.

Deseja restaurar o parceiro excluído?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>O parceiro
%1
foi restaurado.</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Please try again.</source>
        <translation>Não foi possível restaurar o parceiro
%1
Tente novamente.</translation>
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
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>já atribuído!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexão:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo livre 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo livre 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo livre 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo livre 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo livre 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo livre 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo livre 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo livre 8:</translation>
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
        <translation>Inserir &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>until</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Área de Trabalho Remota</translation>
    </message>
    <message>
        <source>Notes on RDP:

The password will not be used by RDP 6 clients. (e.g. Windows Vista, Windows XP SP3)
You can still tell the RDP client to save your password once you entered it during the login.

The domain is ignored due to a bug in some versions of the RDP client. This is not a bug in Halvora Manager.

Please note that some options in the advanced settings dialog will have no effect on some versions of RDP or Windows.

</source>
        <translation>Observações sobre o RDP:

A senha não é usada pelos clientes RDP 6 (por exemplo, Windows Vista, Windows XP SP3).
Mesmo assim, você pode pedir ao cliente RDP que salve a senha depois de digitá-la no login.

O domínio é ignorado devido a um erro em algumas versões do cliente RDP. Isso não é um erro do Halvora Manager.

Observe que algumas opções da caixa de diálogo de configurações avançadas não têm efeito em algumas versões do RDP ou do Windows.

</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados informados.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner could not be saved. They are discarded.</source>
        <translation>O ID do parceiro %1 já está atribuído a outro parceiro, por isso não foi possível salvar as alterações deste parceiro. Elas serão descartadas.</translation>
    </message>
    <message>
        <source>The partner ID %1 is already assigned to another partner, so the changes to this partner were not saved.

Change the partner ID and your changes are saved as usual, or discard them.</source>
        <translation>O ID do parceiro %1 já está atribuído a outro parceiro, por isso as alterações deste parceiro não foram salvas.

Altere o ID do parceiro para que suas alterações sejam salvas normalmente, ou descarte-as.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database. They are discarded.</source>
        <translation>Não foi possível guardar as alterações na base de dados. São descartadas.</translation>
    </message>
    <message>
        <source>The changes could not be saved in the database.

Keep editing and they are saved again when you leave them, or discard them.</source>
        <translation>Não foi possível guardar as alterações na base de dados.

Continue a editar e serão guardadas novamente quando as deixar, ou descarte-as.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Recálculo concluído com sucesso</translation>
    </message>
    <message>
        <source>Not every price could be stored. The table shows the prices as they are stored.</source>
        <translation>Não foi possível salvar todos os preços. A tabela mostra os preços como estão salvos.</translation>
    </message>
    <message>
        <source>Do You want to remove the .hvs files belonging to this session, too?</source>
        <translation>Deseja remover também os arquivos .hvs desta sessão?</translation>
    </message>
    <message>
        <source>These recordings could not be removed:
%1</source>
        <translation>Não foi possível remover estas gravações:
%1</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Gravação de </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir para a pasta</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Deseja realmente remover o arquivo %1 do seu sistema?</translation>
    </message>
    <message>
        <source>The recording could not be removed:
%1</source>
        <translation>Não foi possível remover a gravação:
%1</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Clique duas vezes aqui para reproduzir o arquivo</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Clique duas vezes para editar</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Excluir conexão</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semana atual</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mês atual</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Ano atual</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nenhum]</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Custos</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Double click to play the file</source>
        <translation>Clique duas vezes para reproduzir o arquivo</translation>
    </message>
    <message>
        <source>Double click to view the records</source>
        <translation>Clique duas vezes para ver as gravações</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Parceiro: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuário: </translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>The connections could not be exported to %1:
%2</source>
        <translation>Não foi possível exportar as conexões para %1:
%2</translation>
    </message>
    <message>
        <source>No private folder could be made for it.</source>
        <translation>Não foi possível criar uma pasta privada para ela.</translation>
    </message>
    <message>
        <source>The page for printing could not be written:
%1</source>
        <translation>Não foi possível gravar a página de impressão:
%1</translation>
    </message>
    <message>
        <source>The page for printing could not be opened in the browser. It is kept as %1 until the program ends.</source>
        <translation>Não foi possível abrir a página de impressão no navegador. Ela fica guardada como %1 até o programa ser encerrado.</translation>
    </message>
    <message>
        <source>The comment could not be stored. The table shows the comment as it is stored.</source>
        <translation>Não foi possível salvar o comentário. A tabela mostra o comentário como está salvo.</translation>
    </message>
    <message>
        <source>The connections could not be deleted. The table shows them as they are stored.</source>
        <translation>Não foi possível excluir as conexões. A tabela as mostra como estão salvas.</translation>
    </message>
    <message>
        <source>The partner could not be read from the database; another program may be holding it. Press F5 or select the partner again to read it once more.</source>
        <translation>Não foi possível ler o parceiro da base de dados; talvez outro programa a esteja a bloquear. Prima F5 ou selecione o parceiro novamente para o ler outra vez.</translation>
    </message>
    <message>
        <source>Another user has changed this comment since the table was filled. It now reads:

%1

Do you want to overwrite it with yours?</source>
        <translation>Outro usuário alterou este comentário desde que a tabela foi preenchida. Agora diz:

%1

Deseja substituí-lo pelo seu?</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; cannot be read. Type a rate from 0 to %2 with at most two decimals, such as %3. Nothing was recalculated.</source>
        <translation>Não é possível ler a tarifa por hora &quot;%1&quot;. Digite uma tarifa de 0 a %2 com no máximo duas casas decimais, por exemplo %3. Nada foi recalculado.</translation>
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
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>until</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Inserir &amp;nota</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Área de Trabalho Remota</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Usar RDP para se conectar a este parceiro</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computador:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domínio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Conectar à sessão de console</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Configurações avançadas...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Carregar padrões</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database Error</source>
        <translation>Erro de banco de dados</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>A conexão com o banco de dados falhou. Verifique sua configuração. Mensagem de erro: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Conectado ao banco de dados: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>A verificação do banco de dados falhou. Verifique sua configuração.</translation>
    </message>
    <message>
        <source>The text could not be saved: it contains characters that the SQL Server database cannot hold (only Western European characters are possible). Please replace them and save again.</source>
        <translation>Não foi possível salvar o texto: ele contém caracteres que o banco de dados do SQL Server não consegue armazenar (somente caracteres da Europa Ocidental são possíveis). Substitua-os e salve novamente.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Erro ao executar no banco de dados. Mensagem de erro: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Não foi possível criar o banco de dados. Erro interno. Entre em contato com o suporte.</translation>
    </message>
    <message>
        <source>Could not open the master database. Error message:
%1</source>
        <translation>Não foi possível abrir o banco de dados master. Mensagem de erro:
%1</translation>
    </message>
    <message>
        <source>Could not create database %1. Error message:
%2</source>
        <translation>Não foi possível criar o banco de dados %1. Mensagem de erro:
%2</translation>
    </message>
    <message>
        <source>Could not create user login. Error message:
%1</source>
        <translation>Não foi possível criar o login do usuário. Mensagem de erro:
%1</translation>
    </message>
    <message>
        <source>Could not switch to database %1. Error message:
%2</source>
        <translation>Não foi possível mudar para o banco de dados %1. Mensagem de erro:
%2</translation>
    </message>
    <message>
        <source>Could not grant database access. Error message:
%1</source>
        <translation>Não foi possível conceder acesso ao banco de dados. Mensagem de erro:
%1</translation>
    </message>
    <message>
        <source>Could not create user role. Error message:
%1</source>
        <translation>Não foi possível criar a função de usuário. Mensagem de erro:
%1</translation>
    </message>
    <message>
        <source>Could not create table. Error message:
%1</source>
        <translation>Não foi possível criar a tabela. Mensagem de erro:
%1</translation>
    </message>
    <message>
        <source>Could not insert from current database.</source>
        <translation>Não foi possível inserir os dados do banco de dados atual.</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Criar banco de dados: sucesso</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Banco de dados criado com sucesso!</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Halvora Manager.

Click OK to continue.</source>
        <translation>Seu banco de dados precisa ser atualizado.
Se você compartilha o banco de dados com outros usuários, verifique se eles usam a mesma versão do Halvora Manager.

Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versão de banco de dados inválida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Halvora Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>O banco de dados precisa ser atualizado para a nova versão do Halvora Manager.
Informe um nome de usuário e uma senha que tenham permissão para alterar o banco de dados.</translation>
    </message>
    <message>
        <source>Halvora Manager</source>
        <translation>Halvora Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>O grupo atual foi excluído por outro usuário.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Este parceiro foi excluído por outro usuário.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Este parceiro foi modificado. Deseja substituir essas alterações?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Este grupo foi excluído por outro usuário.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Este grupo foi modificado. Deseja substituir essas alterações?</translation>
    </message>
    <message>
        <source>You are using Halvora Manager Portable, but Halvora Portable can not be found in the expected directory!
Please copy Halvora Portable to the following directory to make full use of Halvora Manager Portable:

%1

Halvora Manager will use a locally installed Halvora if available.</source>
        <translation>Você está usando o Halvora Manager Portable, mas o Halvora Portable não foi encontrado na pasta esperada!
Copie o Halvora Portable para a pasta a seguir para aproveitar todos os recursos do Halvora Manager Portable:

%1

O Halvora Manager usará um Halvora instalado localmente, se houver.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; não é um ficheiro normal</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; fails its check and may be damaged:
%2</source>
        <translation>O ficheiro de base de dados &apos;%1&apos; falha a verificação e pode estar danificado:
%2</translation>
    </message>
    <message>
        <source>No backup beside it passes the check.</source>
        <translation>Nenhuma cópia de segurança ao lado dele passa a verificação.</translation>
    </message>
    <message>
        <source>The newest backup beside it that passes the check is &apos;%1&apos;. To go back to it, close the program and copy the backup over the database file.</source>
        <translation>A cópia de segurança mais recente ao lado dele que passa a verificação é &apos;%1&apos;. Para voltar a ela, feche o programa e copie a cópia de segurança por cima do ficheiro de base de dados.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is held by another program, so it cannot be read now. Halvora Manager tries again every few seconds and whenever you press F5.</source>
        <translation>O banco de dados &apos;%1&apos; está retido por outro programa, por isso não pode ser lido agora. O Halvora Manager tenta novamente a cada poucos segundos e sempre que você pressiona F5.</translation>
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
        <translation>Tela inteira</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 cores (8 bits)</translation>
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
        <translation>Qualidade máxima (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Reproduzir neste computador</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Deixar no computador remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Não reproduzir</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>No computador local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>No computador remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Somente em tela inteira</translation>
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
        <translation>LAN (10 Mbps ou mais)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo usuário</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Sempre conectar, mesmo se a autenticação falhar</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Não conectar se a autenticação falhar</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Mostrar aviso se a autenticação falhar</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Não usar o Gateway TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Detectar automaticamente as configurações do Gateway TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurar manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Usar senha (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Cartão inteligente</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Escolher depois</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Configurações de RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Tamanho da área de trabalho remota</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Escolha o tamanho da área de trabalho remota. Arraste o controle deslizante totalmente para a direita para usar a tela inteira.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Janela do cliente</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Iniciar em tela inteira</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Exibir a barra de conexão no modo de tela inteira</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Ativar dimensionamento (ajustar a área de trabalho à janela em vez de usar barras de rolagem)</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Derivar o tamanho da janela do tamanho da área de trabalho.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>A posição é relativa ao canto superior esquerdo da tela principal. Use valores negativos ou maiores que a sua tela para se referir a outras telas.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Observação: as configurações do computador remoto podem substituir esta configuração.</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Recursos locais</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Áudio do computador remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Aplicar combinações de teclas do Windows (por exemplo, ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivos locais</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Selecione os dispositivos e recursos que deseja usar na sessão remota:</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impressoras</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Cartões inteligentes</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Portas seriais</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivos POS</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unidades de disco (&apos;*&apos; para todas, ou uma lista como &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivos Plug &amp;&amp; Play (&apos;*&apos; para todos, ou uma lista)</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Iniciar um programa</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Iniciar o seguinte programa ao conectar</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Caminho e nome do arquivo do programa:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Iniciar na seguinte pasta:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Escolha a velocidade da conexão para otimizar o desempenho.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Permitir o seguinte:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Plano de fundo da área de trabalho</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Suavização de fontes</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composição da área de trabalho (Aero)</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostrar o conteúdo da janela ao arrastar</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animação de menus e janelas</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Cache de bitmaps</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Reconectar se a conexão cair</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticação de servidor</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>A autenticação verifica se você está se conectando ao computador remoto correto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opções de autenticação:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: server01.office.example.com</source>
        <translation>A autenticação pode exigir que você digite o nome completo do computador na guia Geral.

Exemplo: server01.office.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Conectar de qualquer lugar</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Defina as opções do servidor de gateway dos Serviços de Terminal para se conectar a computadores remotos protegidos por firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Método de autenticação</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Não usar o servidor Gateway TS para endereços locais</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Definir senha de administrador</translation>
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
        <translation>Definir senha de administrador</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Senha de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorreta!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Your Halvora is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Seu Halvora é antigo demais ou não está instalado. Visite nosso site e baixe uma versão atualizada.</translation>
    </message>
    <message>
        <source>Download Halvora now</source>
        <translation>Baixar o Halvora agora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
