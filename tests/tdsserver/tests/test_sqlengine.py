"""The SQL Server dialect executed on SQLite, through one session or several."""

import shutil
import tempfile
import time
import unittest

from hvtds.catalog import Catalog
from hvtds.session import Cursor
from hvtds.sqlengine import SqlSession

SCHEMA = [
    'CREATE TABLE PartnerGroup ( ID INTEGER PRIMARY KEY IDENTITY, UniqueID nvarchar(50) UNIQUE NOT NULL, '
    'Name nvarchar(300) NULL, IsDeleted bit, ParentGroup_ID int null, '
    'FOREIGN KEY (ParentGroup_ID) references PartnerGroup(ID) )',
    'CREATE TABLE Partner ( ID INTEGER PRIMARY KEY IDENTITY, UniqueID nvarchar(50) UNIQUE NOT NULL, '
    'Name nvarchar(300) NULL, PartnerGroup_ID int NULL, FOREIGN KEY (PartnerGroup_ID) references PartnerGroup(ID) )',
    'CREATE TABLE HalvoraMode ( ID INTEGER PRIMARY KEY, UniqueID nvarchar(50) UNIQUE NOT NULL, dispRes tinyint )',
]


class EngineFixture(unittest.TestCase):
    """A catalogue with the database "unit" holding SCHEMA, and one admin session in it."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.catalog = Catalog(self.folder)
        self.catalog.set_admin('sa', 'secret')
        self.session = self.new_session()
        self.run_ok('CREATE DATABASE [unit]')
        self.run_ok('USE unit')
        for statement in SCHEMA:
            self.run_ok(statement)

    def tearDown(self):
        self.session.close()
        self.catalog.close()
        shutil.rmtree(self.folder)

    def new_session(self, login='sa', admin=True, database='master'):
        session = SqlSession(self.catalog, login, admin, 51)
        session.use(database)
        self.addCleanup(session.close)
        return session

    def run_sql(self, sql, params=None, session=None):
        [result] = (session or self.session).execute_batch(sql, params)
        return result

    def run_ok(self, sql, params=None, session=None):
        result = self.run_sql(sql, params, session)
        self.assertIsNone(result.error, result.error and result.error.text)
        return result

    def error_number(self, sql, session=None):
        result = self.run_sql(sql, session=session)
        self.assertIsNotNone(result.error, sql)
        return result.error.number

    def scalar(self, sql, session=None):
        return self.run_ok(sql, session=session).rows[0][0]



class EngineTest(EngineFixture):
    def test_identity_and_at_at_identity(self):
        self.assertIsNone(self.scalar('SELECT @@IDENTITY'))
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('a', 'A', 0)")
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name, IsDeleted) VALUES ('b', 'B', 0)")
        self.assertEqual(self.scalar('SELECT @@IDENTITY'), 2)
        self.run_ok("INSERT INTO HalvoraMode (ID, UniqueID) VALUES (1, 'm')")
        self.assertIsNone(self.scalar('SELECT @@IDENTITY'), 'a table without identity leaves NULL')
        self.assertEqual(self.error_number("INSERT INTO PartnerGroup (UniqueID) VALUES ('a')"), 2627)
        self.assertIsNone(self.scalar('SELECT @@IDENTITY'), 'a failed insert changes nothing')

    def test_identity_insert_rules(self):
        self.assertEqual(self.error_number("INSERT INTO PartnerGroup (ID, UniqueID) VALUES (5, 'x')"), 544)
        self.assertEqual(self.error_number('SET IDENTITY_INSERT HalvoraMode ON'), 8106)
        self.run_ok('SET IDENTITY_INSERT PartnerGroup ON')
        self.assertEqual(self.error_number('SET IDENTITY_INSERT Partner ON'), 8107)
        self.assertEqual(self.error_number("INSERT INTO PartnerGroup (UniqueID) VALUES ('y')"), 545)
        self.run_ok("INSERT INTO PartnerGroup (ID, UniqueID) VALUES (5, 'x')")
        self.run_ok('SET IDENTITY_INSERT PartnerGroup OFF')
        self.run_ok("INSERT INTO PartnerGroup VALUES ('z', 'Z', 0, NULL)")
        self.assertEqual(self.scalar("SELECT ID FROM PartnerGroup WHERE UniqueID = 'z'"), 6)
        self.assertEqual(self.error_number("UPDATE PartnerGroup SET ID = 9 WHERE ID = 6"), 8102)

    def test_constraint_errors(self):
        self.assertEqual(self.error_number("INSERT INTO Partner (UniqueID, PartnerGroup_ID) VALUES ('p', 42)"), 547)
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('g')")
        self.run_ok("INSERT INTO Partner (UniqueID, PartnerGroup_ID) VALUES ('p', 1)")
        result = self.run_sql('DELETE FROM PartnerGroup')
        self.assertEqual(result.error.number, 547)
        self.assertIn('REFERENCE constraint', result.error.text)
        self.assertIn('table "dbo.Partner", column \'PartnerGroup_ID\'', result.error.text)
        self.assertEqual(self.error_number('INSERT INTO Partner (UniqueID) VALUES (NULL)'), 515)
        self.assertEqual(self.error_number("INSERT INTO Partner (UniqueID) VALUES ('%s')" % ('u' * 51)), 8152)
        self.assertEqual(self.error_number("INSERT INTO HalvoraMode (ID, UniqueID, dispRes) VALUES (1, 'm', 256)"),
                         8115)
        self.run_ok('CREATE UNIQUE INDEX IX_Name ON Partner (Name)')
        self.run_ok("UPDATE Partner SET Name = 'n'")
        result = self.run_sql("INSERT INTO Partner (UniqueID, Name) VALUES ('q', 'N')")
        self.assertEqual((result.error.number, result.error.terminated), (2601, True))
        self.assertEqual(self.error_number('SELECT * FROM Missing'), 208)
        self.assertEqual(self.error_number('SELECT Missing FROM Partner'), 207)

    def test_text_compares_without_regard_to_case(self):
        self.run_ok("INSERT INTO Partner (UniqueID, Name) VALUES ('p', 'Jürgen')")
        self.assertEqual(self.scalar("SELECT count(*) FROM Partner WHERE Name = 'JÜRGEN'"), 1)
        self.assertEqual(self.error_number("INSERT INTO Partner (UniqueID) VALUES ('P')"), 2627)

    def test_result_columns_follow_declared_types(self):
        result = self.run_ok('SELECT p.ID AS id, g.IsDeleted, g.Name, count(*) FROM Partner AS p, PartnerGroup AS g '
                             'WHERE p.Name = @name', {'name': 'none'})
        self.assertEqual([(c.name, c.sql_type.declared) for c in result.columns],
                         [('id', 'integer'), ('IsDeleted', 'bit'), ('Name', 'nvarchar'), ('', 'int')])
        self.assertEqual([c.name for c in self.session.describe('SELECT * FROM HalvoraMode WHERE ID = @P1')],
                         ['ID', 'UniqueID', 'dispRes'])

    def test_transactions_roll_back_everything(self):
        self.run_ok('BEGIN TRAN')
        self.run_ok('CREATE TABLE Temporary (ID INTEGER PRIMARY KEY IDENTITY)')
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('t')")
        self.assertEqual(self.scalar('SELECT @@TRANCOUNT'), 1)
        self.assertEqual(self.error_number('CREATE DATABASE other'), 226)
        self.run_ok('ROLLBACK')
        self.assertEqual(self.error_number('SELECT * FROM Temporary'), 208)
        self.assertEqual(self.scalar('SELECT count(*) FROM PartnerGroup'), 0)
        self.assertEqual(self.error_number('COMMIT'), 3902)
        self.assertEqual(self.error_number('ROLLBACK TRANSACTION'), 3903)

    def test_sessions_keep_their_own_transactions(self):
        other = self.new_session(database='unit')
        self.run_ok('BEGIN TRANSACTION')
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('other')", session=other)
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('mine')")
        self.assertEqual(self.scalar('SELECT count(*) FROM PartnerGroup', session=other), 1)
        self.run_ok('ROLLBACK')
        self.assertEqual([r[0] for r in self.run_ok('SELECT UniqueID FROM PartnerGroup').rows], ['other'])

    def test_alter_column_rebuilds_with_rows_keys_and_identity(self):
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('g1', 'one')")
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('g2', 'two')")
        self.run_ok("DELETE FROM PartnerGroup WHERE UniqueID = 'g2'")
        self.run_ok("INSERT INTO Partner (UniqueID, PartnerGroup_ID) VALUES ('p', 1)")
        self.run_ok('BEGIN TRAN')
        self.run_ok('ALTER TABLE PartnerGroup ALTER COLUMN Name nvarchar(500) NOT NULL')
        self.run_ok('COMMIT')
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('g3', '%s')" % ('x' * 500))
        self.assertEqual(self.scalar("SELECT ID FROM PartnerGroup WHERE UniqueID = 'g3'"), 3)
        self.assertEqual(self.error_number("INSERT INTO PartnerGroup (UniqueID) VALUES ('g4')"), 515)
        self.assertEqual(self.error_number("INSERT INTO Partner (UniqueID, PartnerGroup_ID) VALUES ('q', 2)"), 547)
        self.assertEqual(self.error_number('ALTER TABLE Partner ALTER COLUMN Name nvarchar(10) NOT NULL'), 515)
        self.assertEqual(self.scalar('SELECT count(*) FROM Partner'), 1)

    def test_text_written_into_datetime_columns_is_stored_in_time_order(self):
        self.run_ok('CREATE TABLE Visit (ID INTEGER PRIMARY KEY IDENTITY, Start DATETIME NULL)')
        self.run_ok("INSERT INTO Visit (Start) VALUES ('2024-03-01T09:15:30')")
        self.run_ok('INSERT INTO Visit (Start) VALUES (@start)', {'start': '2024-03-01 23:00'})
        self.assertEqual([r[0] for r in self.run_ok('SELECT Start FROM Visit ORDER BY ID').rows],
                         ['2024-03-01 09:15:30.000', '2024-03-01 23:00:00.000'])
        self.assertEqual(self.scalar("SELECT count(*) FROM Visit WHERE Start <= '2024-03-01 12:00:00.000'"), 1)
        self.assertEqual(self.error_number("UPDATE Visit SET Start = 'soon'"), 241)
        self.run_ok('ALTER TABLE Visit ALTER COLUMN Start DATETIME NOT NULL')
        self.run_ok("UPDATE Visit SET Start = '2024-03-02T08:00:00' WHERE ID = 1")
        self.assertEqual(self.scalar('SELECT Start FROM Visit WHERE ID = 1'), '2024-03-02 08:00:00.000')
        self.run_ok('ALTER TABLE Visit DROP COLUMN Start')

    def test_alter_column_of_an_emptied_table_keeps_its_identity_counter(self):
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('gone')")
        self.run_ok('DELETE FROM PartnerGroup')
        self.run_ok('ALTER TABLE PartnerGroup ALTER COLUMN Name nvarchar(20) NULL')
        self.run_ok("INSERT INTO PartnerGroup (UniqueID) VALUES ('next')")
        self.assertEqual(self.scalar('SELECT ID FROM PartnerGroup'), 2)

    def test_databases_logins_and_access(self):
        self.run_ok("EXEC sp_addlogin 'o''brien', 'pw', 'unit', 'german'")
        self.assertEqual(self.error_number("EXEC sp_addlogin 'o''brien', 'pw'"), 15025)
        self.assertIsNone(self.catalog.authenticate("o'brien", 'wrong'))
        self.assertEqual(self.catalog.authenticate("O'Brien", 'pw'), ("o'brien", 'unit', False))
        self.assertFalse(self.catalog.may_access("o'brien", False, 'unit'))
        self.run_ok("EXEC sp_grantdbaccess 'o''brien', 'o''brien'")
        self.run_ok("EXEC sp_addrolemember 'db_owner', 'o''brien'")
        self.assertEqual(self.error_number("EXEC sp_addrolemember 'db_nothing', 'o''brien'"), 15014)
        user = self.new_session("o'brien", False, 'unit')
        self.assertEqual(self.error_number('CREATE DATABASE mine', session=user), 262)
        self.assertEqual(self.error_number('DROP DATABASE unit'), 3702)
        self.run_ok('USE master')
        self.assertEqual(self.error_number('DROP DATABASE unit'), 3702)
        user.close()
        self.run_ok('DROP DATABASE [unit]')
        self.assertEqual(self.error_number('USE unit'), 911)

    def test_indexes_are_listed_and_need_schema_rights(self):
        self.run_ok('CREATE INDEX IX_Partner_Group ON dbo.Partner (PartnerGroup_ID)')
        self.assertEqual(self.error_number('CREATE INDEX IX_Partner_Group ON Partner (Name)'), 2714)
        names = [r[0] for r in self.run_ok('SELECT name FROM sys.indexes').rows]
        self.assertIn('IX_Partner_Group', names)
        self.run_ok("EXEC sp_addlogin 'reader', 'pw', 'unit'")
        self.run_ok("EXEC sp_grantdbaccess 'reader', 'reader'")
        reader = self.new_session('reader', False, 'unit')
        result = self.run_sql('CREATE INDEX IX_Partner_Name ON Partner (Name)', session=reader)
        self.assertEqual(result.error.number, 1088)
        self.assertIn('"Partner"', result.error.text)
        self.assertEqual(self.scalar("SELECT count(*) FROM sys.indexes WHERE name = 'IX_Partner_Name'"), 0)
        self.run_ok("EXEC sp_addrolemember 'db_ddladmin', 'reader'")
        self.run_ok('CREATE INDEX IX_Partner_Name ON Partner (Name)', session=reader)
        self.assertEqual(self.scalar("SELECT count(*) FROM sys.indexes WHERE name = 'IX_Partner_Name'",
                                     session=reader), 1)

    def test_batches_with_several_statements_and_procedures(self):
        results = self.session.execute_batch("SET NOCOUNT ON; SELECT 1; EXEC sp_nothing")
        self.assertEqual([r.error.number if r.error else None for r in results], [None, None, 2812])
        [types] = self.session.execute_batch('sp_datatype_info_90 11')
        self.assertEqual(types.rows[0][:3], ('datetime', 11, 23))


class CursorTest(unittest.TestCase):
    def test_fetch_blocks(self):
        cursor = Cursor([], [(1,), (2,), (3,), (4,)])
        self.assertEqual(cursor.fetch(0x08, 0, 1), [(4,)])
        self.assertEqual(cursor.position(), 4)
        self.assertEqual(cursor.fetch(0x04, 0, 1), [(3,)])
        self.assertEqual(cursor.fetch(0x01, 0, 2), [(1,), (2,)])
        self.assertEqual(cursor.fetch(0x02, 0, 2), [(3,), (4,)])
        self.assertEqual(cursor.fetch(0x02, 0, 1), [])
        self.assertEqual(cursor.position(), 5)
        self.assertEqual(cursor.fetch(0x10, 2, 1), [(2,)])
        self.assertEqual(cursor.fetch(0x20, 1, 1), [(3,)])
        self.assertEqual(cursor.fetch(0x10, 0, 1), [])
        self.assertEqual(cursor.position(), 0)


if __name__ == '__main__':
    unittest.main()


class LockTimeoutTest(EngineFixture):
    """Another session's write transaction: a session waits its LOCK_TIMEOUT for the lock, then its statement
    fails with 1222; SET LOCK_TIMEOUT changes the wait for the session alone."""

    def setUp(self):
        super().setUp()
        self.holder = self.new_session(database='unit')
        self.run_ok('BEGIN TRAN', session=self.holder)
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('{held}', 'Office')", session=self.holder)

    def timed_error(self, sql):
        started = time.monotonic()
        number = self.error_number(sql)
        return number, time.monotonic() - started

    def test_the_wait_is_the_sessions_lock_timeout(self):
        self.assertEqual(self.scalar('SELECT @@LOCK_TIMEOUT'), 5000)
        self.run_ok('SET LOCK_TIMEOUT 300')
        self.assertEqual(self.scalar('SELECT @@LOCK_TIMEOUT'), 300)
        number, waited = self.timed_error("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('{mine}', 'Home')")
        self.assertEqual(number, 1222)
        self.assertTrue(0.25 < waited < 3, waited)
        self.run_ok('SET LOCK_TIMEOUT 0')
        number, waited = self.timed_error("UPDATE PartnerGroup SET Name = 'Shop'")
        self.assertEqual((number, waited < 0.2), (1222, True))
        self.assertEqual(self.scalar('SELECT @@LOCK_TIMEOUT', session=self.holder), 5000)

    def test_a_select_of_no_table_takes_no_lock_inside_a_transaction(self):
        self.run_ok('SET LOCK_TIMEOUT 300')
        self.run_ok('BEGIN TRAN')
        started = time.monotonic()
        self.assertEqual(self.scalar('SELECT @@LOCK_TIMEOUT'), 300)
        self.assertLess(time.monotonic() - started, 0.2)
        self.assertEqual(self.error_number('SELECT COUNT(*) FROM PartnerGroup'), 1222)
        self.run_ok('ROLLBACK')

    def test_the_lock_goes_with_the_other_sessions_transaction(self):
        self.run_ok('SET LOCK_TIMEOUT -1')
        self.assertEqual(self.scalar('SELECT @@LOCK_TIMEOUT'), -1)
        self.run_ok('COMMIT', session=self.holder)
        self.run_ok("INSERT INTO PartnerGroup (UniqueID, Name) VALUES ('{mine}', 'Home')")
        self.assertEqual(self.scalar('SELECT COUNT(*) FROM PartnerGroup'), 2)
