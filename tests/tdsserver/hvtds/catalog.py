"""Server-wide state kept in the data folder: logins, databases (one SQLite file each), users and roles."""

import hashlib
import hmac
import os
import sqlite3
import threading
from collections import Counter

from . import errors

MASTER = 'master'
KNOWN_ROLES = ('db_owner', 'db_accessadmin', 'db_securityadmin', 'db_ddladmin', 'db_backupoperator',
               'db_datareader', 'db_datawriter', 'db_denydatareader', 'db_denydatawriter')

_SCHEMA = """
CREATE TABLE IF NOT EXISTS logins (name TEXT PRIMARY KEY COLLATE NOCASE, salt BLOB NOT NULL,
    digest BLOB NOT NULL, default_db TEXT NOT NULL, language TEXT, is_admin INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS databases (name TEXT PRIMARY KEY COLLATE NOCASE, file TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS users (db TEXT COLLATE NOCASE, name TEXT COLLATE NOCASE,
    login TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY (db, name));
CREATE TABLE IF NOT EXISTS roles (db TEXT COLLATE NOCASE, user TEXT COLLATE NOCASE, role TEXT COLLATE NOCASE,
    PRIMARY KEY (db, user, role));
"""


def _digest(password, salt):
    # Passwords are kept as salted digests: the data folder never holds one in clear.
    return hashlib.pbkdf2_hmac('sha256', password.encode('utf-8'), salt, 1000)


class Catalog:
    """Thread-safe; every session of the server shares one catalog."""

    def __init__(self, data_dir):
        self.data_dir = data_dir
        self._lock = threading.RLock()
        self._in_use = Counter()
        self._db = sqlite3.connect(os.path.join(data_dir, 'catalog.sqlite3'), isolation_level=None,
                                   check_same_thread=False)
        self._db.execute('PRAGMA synchronous = OFF')
        self._db.executescript(_SCHEMA)
        if not self.database_file(MASTER):
            self._db.execute('INSERT INTO databases VALUES (?, ?)', (MASTER, 'master.sqlite3'))

    def close(self):
        with self._lock:
            self._db.close()

    # ---- logins
    def set_admin(self, name, password):
        with self._lock:
            self._db.execute('DELETE FROM logins WHERE name = ?', (name,))
            self._store_login(name, password, MASTER, 'us_english', True)

    def add_login(self, name, password, default_db, language):
        with self._lock:
            if self._login(name):
                raise errors.login_exists(name)
            self._store_login(name, password, default_db or MASTER, language, False)

    def _store_login(self, name, password, default_db, language, is_admin):
        salt = os.urandom(16)
        self._db.execute('INSERT INTO logins VALUES (?, ?, ?, ?, ?, ?)',
                         (name, salt, _digest(password, salt), default_db, language, int(is_admin)))

    def _login(self, name):
        return self._db.execute('SELECT name, salt, digest, default_db, is_admin FROM logins WHERE name = ?',
                                (name,)).fetchone()

    def authenticate(self, name, password):
        """(login name as stored, default database, is admin) or None when the name or password is wrong."""
        with self._lock:
            found = self._login(name)
        if not found or not hmac.compare_digest(found[2], _digest(password, found[1])):
            return None
        return found[0], found[3], bool(found[4])

    # ---- databases
    def database_file(self, name):
        with self._lock:
            found = self._db.execute('SELECT file FROM databases WHERE name = ?', (name,)).fetchone()
        return os.path.join(self.data_dir, found[0]) if found else None

    def canonical_database_name(self, name):
        with self._lock:
            found = self._db.execute('SELECT name FROM databases WHERE name = ?', (name,)).fetchone()
        return found[0] if found else None

    def create_database(self, name):
        with self._lock:
            if self.database_file(name):
                raise errors.database_exists(name)
            number = self._db.execute('SELECT count(*) FROM databases').fetchone()[0]
            file = 'db%d.sqlite3' % number
            while os.path.exists(os.path.join(self.data_dir, file)):
                number += 1
                file = 'db%d.sqlite3' % number
            self._db.execute('INSERT INTO databases VALUES (?, ?)', (name, file))
        return os.path.join(self.data_dir, file)

    def drop_database(self, name):
        with self._lock:
            path = self.database_file(name)
            if not path or name.lower() == MASTER:
                raise errors.cannot_drop_database(name)
            if self._in_use[name.lower()]:
                raise errors.database_in_use(name)
            self._db.execute('DELETE FROM databases WHERE name = ?', (name,))
            self._db.execute('DELETE FROM users WHERE db = ?', (name,))
            self._db.execute('DELETE FROM roles WHERE db = ?', (name,))
            for suffix in ('', '-wal', '-shm'):
                if os.path.exists(path + suffix):
                    os.remove(path + suffix)

    def enter_database(self, name):
        with self._lock:
            self._in_use[name.lower()] += 1

    def leave_database(self, name):
        with self._lock:
            self._in_use[name.lower()] -= 1

    # ---- users and roles
    def may_access(self, login, is_admin, database):
        if is_admin or database.lower() == MASTER:
            return True
        with self._lock:
            return self._db.execute('SELECT 1 FROM users WHERE db = ? AND login = ?',
                                    (database, login)).fetchone() is not None

    def grant_access(self, database, login, user):
        with self._lock:
            if not self._login(login):
                raise errors.invalid_login(login)
            if self._db.execute('SELECT 1 FROM users WHERE db = ? AND (name = ? OR login = ?)',
                                (database, user, login)).fetchone():
                raise errors.user_exists(user)
            self._db.execute('INSERT INTO users VALUES (?, ?, ?)', (database, user, login))

    def add_role_member(self, database, role, user):
        if role.lower() not in KNOWN_ROLES:
            raise errors.unknown_role(role)
        with self._lock:
            if not self._db.execute('SELECT 1 FROM users WHERE db = ? AND name = ?', (database, user)).fetchone():
                raise errors.unknown_user(user)
            self._db.execute('INSERT OR IGNORE INTO roles VALUES (?, ?, ?)', (database, user, role))

    def roles_of(self, database, user):
        with self._lock:
            return [r[0] for r in self._db.execute('SELECT role FROM roles WHERE db = ? AND user = ?',
                                                   (database, user))]
