import shutil
import socket
import tempfile
import threading
import unittest

from hvtds.server import Misbehaviour, Server, StatementCounter


class MisbehaviourTest(unittest.TestCase):
    def test_drops_only_the_next_matching_statements(self):
        misbehaviour = Misbehaviour()
        misbehaviour.drop_next(2, r'from\s+Partner\b')
        self.assertFalse(misbehaviour.should_drop('SELECT * FROM PartnerGroup'))
        self.assertTrue(misbehaviour.should_drop('SELECT * FROM partner'))
        self.assertTrue(misbehaviour.should_drop('DELETE FROM Partner WHERE ID=1'))
        self.assertFalse(misbehaviour.should_drop('SELECT * FROM Partner'))


class StatementCounterTest(unittest.TestCase):
    def test_counts_every_execution_and_those_matching(self):
        counter = StatementCounter()
        for text in ('SELECT * FROM Partner WHERE ID = @P1', 'SELECT * FROM PartnerGroup',
                     'SELECT * FROM Partner WHERE ID = @P1', 'UPDATE Partner SET Name = @P1'):
            counter.count(text)
        self.assertEqual(counter.total(), 4)
        self.assertEqual(counter.total(r'from\s+partner\b'), 2)
        self.assertEqual(counter.total('^update'), 1)
        self.assertEqual(counter.total('Halvora'), 0)


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.server = Server(self.folder, 'sa', 'pw')
        self.thread = threading.Thread(target=self.server.serve, args=(30,), daemon=True)
        self.thread.start()

    def tearDown(self):
        self.server.stop()
        self.thread.join(2)
        self.server.catalog.close()
        shutil.rmtree(self.folder)

    def test_listens_on_loopback_only_and_stops(self):
        self.assertEqual(self.server._listener.getsockname()[0], '127.0.0.1')
        socket.create_connection(('127.0.0.1', self.server.port), timeout=2).close()
        self.server.stop()
        self.thread.join(2)
        self.assertFalse(self.thread.is_alive())

    def test_control_commands(self):
        self.assertEqual(self.server.control('mode silent'), 'OK mode silent')
        self.assertTrue(self.server.misbehaviour.silent)
        self.assertEqual(self.server.control('mode normal'), 'OK mode normal')
        self.assertEqual(self.server.control('drop 1 SELECT .* FROM x'), 'OK drop')
        self.assertTrue(self.server.control('drop 1 (').startswith('ERROR'))
        self.assertTrue(self.server.control('mode loud').startswith('ERROR'))
        self.assertTrue(self.server.control('dance').startswith('ERROR'))
        self.server.statements.count('SELECT 1')
        self.server.statements.count('SELECT * FROM Partner')
        self.assertEqual(self.server.control('statements'), 'OK statements 2')
        self.assertEqual(self.server.control('statements FROM\\s+Partner'), 'OK statements 1')
        self.assertTrue(self.server.control('statements (').startswith('ERROR'))


if __name__ == '__main__':
    unittest.main()
