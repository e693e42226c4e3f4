"""Writes as a client sees them: the driver's transaction requests under the test's drop rules, savepoints
inside a transaction, and the inserted rows' values handed back by OUTPUT INSERTED."""

import shutil
import socket
import struct
import tempfile
import unittest

from hvtds import protocol
from hvtds.catalog import Catalog
from hvtds.server import Misbehaviour
from hvtds.session import DropConnection, TdsSession
from hvtds.sqlengine import SqlSession
from hvtds.sqltypes import IntType

HEADERS = struct.pack('<IIH', 22, 18, 2) + bytes(8) + struct.pack('<I', 1)


def transaction_request(kind):
    return HEADERS + struct.pack('<H', kind) + (b'\x00\x00' if kind != protocol.TM_BEGIN else b'\x00')


class _Server:
    """What a session asks of its server: the misbehaviour rules and a log."""

    def __init__(self, catalog):
        self.catalog = catalog
        self.misbehaviour = Misbehaviour()

    def log(self, text):
        pass


class DatabaseTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.catalog = Catalog(self.folder)
        self.catalog.set_admin('sa', 'secret')
        self.sql = self.new_session()
        self.run_ok('CREATE DATABASE [unit]')
        self.run_ok('USE unit')
        self.run_ok('CREATE TABLE Item ( ID INTEGER PRIMARY KEY IDENTITY, Name nvarchar(10) UNIQUE NOT NULL )')

    def tearDown(self):
        self.catalog.close()
        shutil.rmtree(self.folder)

    def new_session(self):
        session = SqlSession(self.catalog, 'sa', True, 51)
        session.use('unit' if self.catalog.database_file('unit') else 'master')
        self.addCleanup(session.close)
        return session

    def run_sql(self, sql, params=None, session=None):
        [result] = (session or self.sql).execute_batch(sql, params)
        return result

    def run_ok(self, sql, params=None, session=None):
        result = self.run_sql(sql, params, session)
        self.assertIsNone(result.error, result.error and result.error.text)
        return result

    def scalar(self, sql):
        return self.run_ok(sql).rows[0][0]

    def names(self, session=None):
        return [r[0] for r in self.run_ok('SELECT Name FROM Item ORDER BY ID', session=session).rows]


class TransactionRequestDropTest(DatabaseTest):
    def setUp(self):
        super().setUp()
        self.server = _Server(self.catalog)
        ours, theirs = socket.socketpair()
        self.addCleanup(ours.close)
        self.addCleanup(theirs.close)
        self.session = TdsSession(ours, self.server, 51)
        self.session.sql = self.sql

    def test_a_commit_request_can_lose_the_connection_and_with_it_the_transaction(self):
        self.server.misbehaviour.drop_next(1, r'^COMMIT TRANSACTION$')
        self.session._transaction(transaction_request(protocol.TM_BEGIN))
        self.run_ok("INSERT INTO Item (Name) VALUES ('lost')")
        with self.assertRaises(DropConnection):
            self.session._transaction(transaction_request(protocol.TM_COMMIT))
        # What the session does when its connection ends: the open transaction is rolled back.
        self.sql.close()
        self.assertEqual(self.names(self.new_session()), [])

    def test_other_requests_are_answered(self):
        self.server.misbehaviour.drop_next(1, r'^COMMIT TRANSACTION$')
        self.session._transaction(transaction_request(protocol.TM_BEGIN))
        self.run_ok("INSERT INTO Item (Name) VALUES ('undone')")
        self.session._transaction(transaction_request(protocol.TM_ROLLBACK))
        self.assertEqual(self.sql.trancount, 0)
        self.assertEqual(self.names(), [])


class SavepointTest(DatabaseTest):
    def test_rolling_back_to_a_savepoint_keeps_the_transaction_and_what_came_before(self):
        self.run_ok('BEGIN TRANSACTION')
        self.run_ok("INSERT INTO Item (Name) VALUES ('kept')")
        self.run_ok('SAVE TRANSACTION line')
        self.run_ok("INSERT INTO Item (Name) VALUES ('undone')")
        self.run_ok('ROLLBACK TRANSACTION line')
        self.assertEqual(self.sql.trancount, 1)
        self.run_ok("INSERT INTO Item (Name) VALUES ('after')")
        self.run_ok('COMMIT')
        self.assertEqual(self.names(self.new_session()), ['kept', 'after'])

    def test_the_savepoint_stays_and_the_latest_of_a_name_counts(self):
        self.run_ok('BEGIN TRANSACTION')
        self.run_ok('SAVE TRAN line')
        self.run_ok("INSERT INTO Item (Name) VALUES ('one')")
        self.run_ok('SAVE TRAN line')
        self.run_ok("INSERT INTO Item (Name) VALUES ('two')")
        self.run_ok('ROLLBACK TRAN line')
        self.assertEqual(self.names(), ['one'])
        self.run_ok("INSERT INTO Item (Name) VALUES ('three')")
        self.run_ok('ROLLBACK TRAN line')
        self.assertEqual(self.names(), ['one'])
        self.run_ok('ROLLBACK')
        self.assertEqual(self.names(), [])

    def test_errors_as_sql_server_gives_them(self):
        self.assertEqual(self.run_sql('SAVE TRANSACTION line').error.number, 628)
        self.assertEqual(self.run_sql('ROLLBACK TRANSACTION line').error.number, 3903)
        self.run_ok('BEGIN TRANSACTION')
        self.run_ok("INSERT INTO Item (Name) VALUES ('kept')")
        self.assertEqual(self.run_sql('ROLLBACK TRANSACTION nothing').error.number, 6401)
        self.assertEqual(self.sql.trancount, 1)
        self.run_ok('COMMIT')
        self.assertEqual(self.names(), ['kept'])

    def test_a_commit_forgets_the_savepoints(self):
        self.run_ok('BEGIN TRANSACTION')
        self.run_ok('SAVE TRANSACTION line')
        self.run_ok('COMMIT')
        self.run_ok('BEGIN TRANSACTION')
        self.assertEqual(self.run_sql('ROLLBACK TRANSACTION line').error.number, 6401)


class OutputInsertedTest(DatabaseTest):
    def test_the_new_identity_comes_back_with_the_insert(self):
        self.run_ok("INSERT INTO Item (Name) VALUES ('first')")
        result = self.run_ok('INSERT INTO Item (Name) OUTPUT INSERTED.ID VALUES (@name)', {'name': 'second'})
        self.assertEqual([c.name for c in result.columns], ['ID'])
        self.assertIsInstance(result.columns[0].sql_type, IntType)
        self.assertEqual(result.columns[0].sql_type.size, 4)
        self.assertEqual(result.rows, [(2,)])
        self.assertEqual(result.rowcount, 1)
        self.assertEqual(self.scalar('SELECT @@IDENTITY'), 2)

    def test_several_columns_without_a_column_list(self):
        result = self.run_ok("INSERT INTO Item OUTPUT INSERTED.Name, inserted.id VALUES ('only')")
        self.assertEqual([c.name for c in result.columns], ['Name', 'ID'])
        self.assertEqual(result.rows, [('only', 1)])

    def test_a_refused_insert_hands_back_nothing_and_leaves_the_identity(self):
        self.run_ok("INSERT INTO Item (Name) OUTPUT INSERTED.ID VALUES ('taken')")
        result = self.run_sql("INSERT INTO Item (Name) OUTPUT INSERTED.ID VALUES ('taken')")
        self.assertEqual(result.error.number, 2627)
        self.assertIsNone(result.columns)
        self.assertEqual(result.rows, [])
        self.assertEqual(self.scalar('SELECT @@IDENTITY'), 1)

    def test_only_inserted_columns(self):
        self.assertEqual(self.run_sql("INSERT INTO Item (Name) OUTPUT DELETED.ID VALUES ('x')").error.number,
                         50000)
        self.assertEqual(self.run_sql("INSERT INTO Item (Name) OUTPUT INSERTED.Nope VALUES ('x')").error.number,
                         207)
        self.assertEqual(self.names(), [])


if __name__ == '__main__':
    unittest.main()
