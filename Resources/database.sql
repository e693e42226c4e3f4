CREATE TABLE PartnerGroup (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	DateModified DATE NULL,
	Name nvarchar(300) NULL,
	Notes text NULL,
	IsDeleted bit,
	ParentGroup_ID int null,
	FOREIGN KEY (ParentGroup_ID) references PartnerGroup(ID)
	);

CREATE TABLE Partner (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	DateModified DATE NULL,
	Name nvarchar(300) NULL,
	Notes text NULL,
	IsDeleted bit,
	IsFavorite bit,
	PartnerGroup_ID int NULL,
	FOREIGN KEY (PartnerGroup_ID) references PartnerGroup(ID)
	);

CREATE TABLE CustomFieldDesc (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	Name nvarchar(300) NULL,
	Type INTEGER UNIQUE NOT NULL
	);

CREATE TABLE CustomField (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	Value TEXT,
	Type INTEGER NOT NULL,
	PartnerID INTEGER NOT NULL,
	FOREIGN KEY (PartnerID) references Partner(ID)
	);

CREATE TABLE HalvoraMode (
	ID INTEGER PRIMARY KEY,
	UniqueID TEXT UNIQUE NOT NULL,
	Name text NULL,
	SamName text NULL,
	Notes text NULL
	);

CREATE TABLE HalvoraQuality (
	ID INTEGER PRIMARY KEY,
	UniqueID TEXT UNIQUE NOT NULL,
	Name nvarchar(300) NULL,
	SamName nvarchar(300) NULL,
	Notes text NULL
	);

CREATE TABLE Halvora (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	Address nvarchar(200) NULL,
	Password nvarchar(500) NULL,
	Partner_ID INT NOT NULL,
	M_ID INT NOT NULL,
	Q_ID INT NOT NULL,
	FOREIGN KEY (Partner_ID) references Partner(ID),
	FOREIGN KEY (M_ID) references HalvoraMode(ID),
	FOREIGN KEY (Q_ID) references HalvoraQuality(ID)
	);

CREATE TABLE HalvoraConnection (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	Start DATE NULL,
	Finish DATE NULL,
	Notes text NULL,
	IsDeleted bit,
	WindowsUser nvarchar(300) NULL,
	Price DECIMAL(18,4),
	Hash INTEGER UNIQUE NOT NULL,
	Halvora_ID INT NOT NULL,
	FOREIGN KEY (Halvora_ID) references Halvora(ID)
	);

CREATE TABLE Currency (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	Value nvarchar(300) NOT NULL
	);

CREATE TABLE UserSetting (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID TEXT UNIQUE NOT NULL,
	UserName nvarchar(300),
	Name nvarchar(300),
	Value text
	);

CREATE TABLE ChangeLog (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID nvarchar(300) UNIQUE NOT NULL,
	UserName nvarchar(300) NOT NULL,
	DateModified DATE NULL,
	Value TEXT NULL
	);

CREATE TABLE RemoteDesktop (
	ID INTEGER PRIMARY KEY AUTOINCREMENT,
	UniqueID nvarchar(50) UNIQUE NOT NULL,
	mainUseRDP bit NOT NULL,
	mainUseConsole bit NOT NULL,
	mainComputer nvarchar(255) NOT NULL,
	mainUser nvarchar(255) NOT NULL,
	mainPassword nvarchar(500) NOT NULL,
	mainDomain nvarchar(255) NOT NULL,
	dispRes tinyint NOT NULL,
	dispPosX int NOT NULL,
	dispPosY int NOT NULL,
	dispWidth int NOT NULL,
	dispHeight int NOT NULL,
	dispColors tinyint NOT NULL,
	dispFullscreen bit NOT NULL,
	dispCBar bit NOT NULL,
	dispSmartSizing bit NOT NULL,
	dispHVMAutoSize bit NOT NULL,
	resAudio tinyint NOT NULL,
	resKeyboard tinyint NOT NULL,
	resPrinter bit NOT NULL,
	resClipboard bit NOT NULL,
	resSmartCards bit NOT NULL,
	resCOM bit NOT NULL,
	resPoS bit NOT NULL,
	resDrives nvarchar(255) NOT NULL,
	resPnP nvarchar(255) NOT NULL,
	programFile nvarchar(255) NOT NULL,
	programPath nvarchar(255) NOT NULL,
	expWallpaper bit NOT NULL,
	expFonts bit NOT NULL,
	expAero bit NOT NULL,
	expWinMoveDraw bit NOT NULL,
	expAnimate bit NOT NULL,
	expThemes bit NOT NULL,
	expBitmapCache bit NOT NULL,
	expReconnect bit NOT NULL,
	advAuthenticationLevel tinyint NOT NULL,
	advTSGProfileUsageMethod bit NOT NULL,
	advTSGUsageMethod tinyint NOT NULL,
	advTSGCredentialsSource tinyint NOT NULL,
	advTSGServerName nvarchar(255) NOT NULL,
	Partner_ID INTEGER NOT NULL,
	FOREIGN KEY (Partner_ID) references Partner(ID)
	);

CREATE INDEX IX_PartnerGroup_ParentGroup_ID ON PartnerGroup (ParentGroup_ID);
CREATE INDEX IX_Partner_PartnerGroup_ID ON Partner (PartnerGroup_ID);
CREATE INDEX IX_CustomField_PartnerID ON CustomField (PartnerID);
CREATE INDEX IX_Halvora_Partner_ID ON Halvora (Partner_ID);
CREATE INDEX IX_Halvora_Address ON Halvora (Address);
CREATE INDEX IX_Halvora_AddressKey ON Halvora (REPLACE(Address, ' ', ''));
CREATE INDEX IX_HalvoraConnection_Halvora_ID ON HalvoraConnection (Halvora_ID);
CREATE INDEX IX_HalvoraConnection_Halvora_ID_Start ON HalvoraConnection (Halvora_ID, Start);
CREATE INDEX IX_HalvoraConnection_Start ON HalvoraConnection (Start);
CREATE INDEX IX_RemoteDesktop_Partner_ID ON RemoteDesktop (Partner_ID);

INSERT INTO Currency ( UniqueID, Value ) Values ( '{cab1bd98-f42c-4b40-9e7e-578781ede25d}', 'EUR' );
INSERT INTO Currency ( UniqueID, Value ) Values ( '{fd26978d-57a5-496b-98a1-437ba630d684}', 'USD' );
INSERT INTO Currency ( UniqueID, Value ) Values ( '{158be30d-c02d-4fc7-9553-2992232089c2}', '€' );
INSERT INTO Currency ( UniqueID, Value ) Values ( '{57448ce0-02e8-46b4-8391-48b48206490a}', '$' );
INSERT INTO HalvoraMode ( ID, UniqueID , Name , SamName ) VALUES ( 1 , '{aff41688-df0e-4408-9e24-c8ef723d9a81}' , 'Remote control' , 'remoteControl' );
INSERT INTO HalvoraMode ( ID, UniqueID , Name , SamName ) VALUES ( 2 , '{fe63be7f-483b-445e-80e0-d479dbec57de}' , 'Presentation' , 'presentation' );
INSERT INTO HalvoraMode ( ID, UniqueID , Name , SamName ) VALUES ( 3 , '{60b5c93e-6a7f-44e3-9560-4ae70925f0c1}' , 'File transfer' , 'fileTransfer' );
INSERT INTO HalvoraMode ( ID, UniqueID , Name , SamName ) VALUES ( 4 , '{a3d00ad5-c8cf-4050-b885-922cedfae367}' , 'VPN' , 'vpn' );
INSERT INTO HalvoraQuality ( ID, UniqueID , Name , SamName ) VALUES ( 1 , '{c717130d-4d5d-4b9a-af9b-372c45942b48}' , 'Automatic quality selection' , '1' );
INSERT INTO HalvoraQuality ( ID, UniqueID , Name , SamName ) VALUES ( 2 , '{192a0bef-d561-453a-8b24-843b47d22417}' , 'Optimize quality' , '2' );
INSERT INTO HalvoraQuality ( ID, UniqueID , Name , SamName ) VALUES ( 3 , '{04c4d328-ffd2-4eeb-b853-3e09442948ec}' , 'Optimize speed' , '3' );
INSERT INTO HalvoraQuality ( ID, UniqueID , Name , SamName ) VALUES ( 4 , '{b0adffb5-6fdc-44b6-83ea-8bf0bf27893d}' , 'Custom settings' , '4' );
INSERT INTO UserSetting (UniqueID , UserName , Name , Value ) VALUES ( '{6a107034-920f-4240-8dc5-0514bd2cfa24}', 'All', 'Manager.DBVersion', '3.4' );
