"""The listener on 127.0.0.1, its sessions, and the ways a test can make it misbehave."""

import re
import socket
import sys
import threading
import time

from .catalog import Catalog
from .session import TdsSession

MODE_NORMAL, MODE_SILENT = 'normal', 'silent'


class Misbehaviour:
    """What the test asked for: a silent server, or connections dropped at chosen statements."""

    def __init__(self, mode=MODE_NORMAL):
        self._lock = threading.Lock()
        self.mode = mode
        self._drops = []  # [compiled pattern, statements left]

    @property
    def silent(self):
        with self._lock:
            return self.mode == MODE_SILENT

    def set_mode(self, mode):
        if mode not in (MODE_NORMAL, MODE_SILENT):
            raise ValueError('unknown mode %r' % mode)
        with self._lock:
            self.mode = mode

    def drop_next(self, count, pattern):
        rule = [re.compile(pattern, re.IGNORECASE), count]
        with self._lock:
            self._drops.append(rule)

    def should_drop(self, text):
        with self._lock:
            for rule in self._drops:
                if rule[1] > 0 and rule[0].search(text):
                    rule[1] -= 1
                    return True
        return False


class StatementCounter:
    """The statements the clients had executed (SQL batches and prepared or cursor statements), so that a
    test can tell how many round trips an operation of the program costs."""

    def __init__(self):
        self._lock = threading.Lock()
        self._counts = {}  # statement text -> times executed

    def count(self, text):
        with self._lock:
            self._counts[text] = self._counts.get(text, 0) + 1

    def total(self, pattern=None):
        """How many statements were executed, or only those whose text matches the pattern."""
        matcher = re.compile(pattern, re.IGNORECASE) if pattern else None
        with self._lock:
            return sum(n for text, n in self._counts.items() if matcher is None or matcher.search(text))


class Server:
    def __init__(self, data_dir, admin_user, admin_password, mode=MODE_NORMAL, verbose=False):
        self.catalog = Catalog(data_dir)
        self.catalog.set_admin(admin_user, admin_password)
        self.misbehaviour = Misbehaviour(mode)
        self.statements = StatementCounter()
        self.verbose = verbose
        self._listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self._listener.bind(('127.0.0.1', 0))
        self._listener.listen(16)
        self._listener.settimeout(0.1)
        self._stopped = threading.Event()
        self._lock = threading.Lock()
        self._sockets = set()
        self._sessions = set()
        self._next_session_id = 51

    @property
    def port(self):
        return self._listener.getsockname()[1]

    def log(self, text):
        if self.verbose:
            print('[hvtds] %s' % text, file=sys.stderr, flush=True)

    def serve(self, ttl):
        deadline = time.monotonic() + ttl
        while not self._stopped.is_set() and time.monotonic() < deadline:
            try:
                sock, _ = self._listener.accept()
            except socket.timeout:
                continue
            except OSError:
                break
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self._lock:
                self._sockets.add(sock)
            target = self._swallow if self.misbehaviour.silent else self._start_session
            threading.Thread(target=target, args=(sock,), daemon=True).start()
        self.stop()

    def _start_session(self, sock):
        with self._lock:
            session_id = self._next_session_id
            self._next_session_id += 1
            session = TdsSession(sock, self, session_id)
            self._sessions.add(session)
        session.serve()

    def _swallow(self, sock):
        """Silent mode: read whatever comes and never answer, until the client gives up."""
        self.log('silent connection')
        try:
            while sock.recv(4096):
                pass
        except OSError:
            pass
        self._close(sock)

    def forget(self, session):
        with self._lock:
            self._sessions.discard(session)
        self._close(session.sock)

    def _close(self, sock):
        with self._lock:
            self._sockets.discard(sock)
        try:
            sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        sock.close()

    def stop(self):
        self._stopped.set()
        self._listener.close()
        with self._lock:
            open_sockets = list(self._sockets)
        for sock in open_sockets:
            self._close(sock)

    def control(self, line):
        """One command of the test, read from standard input; returns the answer line."""
        words = line.split(None, 2)
        try:
            if words[:1] == ['mode'] and len(words) == 2:
                self.misbehaviour.set_mode(words[1])
                return 'OK mode %s' % words[1]
            if words[:1] == ['drop'] and len(words) == 3 and words[1].isdigit():
                self.misbehaviour.drop_next(int(words[1]), words[2])
                return 'OK drop'
            if words == ['ping']:
                return 'OK ping'
            if words[:1] == ['statements']:
                pattern = line.split(None, 1)[1] if len(words) > 1 else None
                return 'OK statements %d' % self.statements.total(pattern)
        except (ValueError, re.error) as failure:
            return 'ERROR %s' % failure
        return 'ERROR unknown command %r' % line
