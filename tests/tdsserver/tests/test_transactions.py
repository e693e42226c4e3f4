"""Transactions as a client sees them: the driver's transaction requests under the test's drop rules, and
savepoints inside a transaction."""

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

    def run_sql(self, sql, session=None):
        [result] = (session or self.sql).execute_batch(sql)
        return result

    def run_ok(self, sql, session=None):
        result = self.run_sql(sql, session)
        self.assertIsNone(result.error, result.error and result.error.text)
        return result

    def names(self, session=None):
        return [r[0] for r in self.run_ok('SELECT Name FROM Item ORDER BY ID', session).rows]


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


if __name__ == '__main__':
    unittest.main()
