"""Execution of T-SQL statements for one client session, on one SQLite connection per database."""

import datetime
import re
import sqlite3
from dataclasses import dataclass, field
from decimal import Decimal

from . import VERSION_TEXT, errors, tokens as tds
from .catalog import MASTER
from .sqltypes import (IntType, UnknownType, VarCharType, format_datetime, in_code_page, infer_type,
                       national_length, parse_datetime, parse_declared, single_byte_length, to_column_value,
                       within_textsize)
from .translate import (CASE_INSENSITIVE, LENGTH_CHECK_PREFIX, NATIONAL_LENGTH, RANGE_CHECK_PREFIX,
                        SINGLE_BYTE_LENGTH, SYS_INDEXES, TO_CODE_PAGE, TO_DATETIME, ColumnDefinition,
                        SystemValues, TableDefinition, create_index_sql, drop_index_sql, expression_tokens,
                        indexed_table, object_name,
                        parameter_names, select_sql, strip_schema, with_null_parameters)
from .tsql import (IDENT, NUMBER, PARAM, STRING, SqlSyntaxError, Token, parenthesized, quote_name, render,
                   significant, split_statements, split_top_level, tokenize)

# How long a session waits for another session's lock before its statement fails with error 1222. SQL
# Server starts a session waiting without end (@@LOCK_TIMEOUT -1); the stand-in starts it with 5 seconds,
# so that a test that forgot a transaction open ends. SET LOCK_TIMEOUT changes it for the session as on
# SQL Server: milliseconds, 0 not waiting at all, -1 waiting without end.
LOCK_TIMEOUT_SECONDS = 5.0
# The longest wait SQLite takes, for "without end".
ENDLESS_LOCK_WAIT_MS = 2 ** 31 - 1
# SET TEXTSIZE: the bytes of a text or ntext value that a SELECT returns. A session starts with the
# default, or with the largest size when its login says it comes from an ODBC driver; SET TEXTSIZE 0
# goes back to the default.
DEFAULT_TEXTSIZE, LARGEST_TEXTSIZE = 4096, 2147483647
DEFINITIONS_TABLE = 'hv_table_definitions'
COMMAND_SELECT, COMMAND_INSERT, COMMAND_DELETE, COMMAND_UPDATE = 0xC1, 0xC3, 0xC4, 0xC5


@dataclass
class EnvChange:
    kind: int
    new: object
    old: object


@dataclass
class Notice:
    number: int
    text: str
    state: int = 1


@dataclass
class StatementResult:
    """What one statement produced: a result set, a row count, an error, and notices for the client."""
    columns: list = None
    rows: list = field(default_factory=list)
    rowcount: int = None
    command: int = 0
    error: errors.SqlError = None
    env: list = field(default_factory=list)
    notices: list = field(default_factory=list)


def open_sqlite(path):
    connection = sqlite3.connect(path, timeout=LOCK_TIMEOUT_SECONDS, isolation_level=None,
                                 check_same_thread=False)
    connection.execute('PRAGMA foreign_keys = ON')
    connection.execute('PRAGMA journal_mode = WAL')
    # The files live as long as one test; waiting for the disk at every commit would only slow the tests.
    connection.execute('PRAGMA synchronous = OFF')
    connection.create_function('getdate', 0, lambda: format_datetime(datetime.datetime.now()))
    connection.create_collation(CASE_INSENSITIVE, compare_case_insensitive)
    connection.create_function(TO_DATETIME, 1, stored_datetime, deterministic=True)
    connection.create_function(TO_CODE_PAGE, 1, in_code_page, deterministic=True)
    connection.create_function(NATIONAL_LENGTH, 1, national_length, deterministic=True)
    connection.create_function(SINGLE_BYTE_LENGTH, 1, single_byte_length, deterministic=True)
    # The catalogue view sys.indexes, as far as clients read it: the names of the indexes. A temporary view
    # belongs to this connection alone and is never written to the file.
    connection.execute("CREATE TEMP VIEW %s AS SELECT name FROM main.sqlite_master WHERE type = 'index'"
                       % SYS_INDEXES)
    return connection


def stored_datetime(value):
    """Text written into a datetime column, in the stored form; anything not a date-time is refused."""
    if not isinstance(value, str):
        return value
    return format_datetime(parse_datetime(value))


def compare_case_insensitive(left, right):
    left, right = left.casefold(), right.casefold()
    return (left > right) - (left < right)


def bindable(value):
    """A parameter value as SQLite stores it: date-times as sortable text, decimals as numbers."""
    if isinstance(value, datetime.datetime):
        return format_datetime(value)
    if isinstance(value, Decimal):
        return int(value) if value == value.to_integral_value() else float(value)
    if isinstance(value, bool):
        return int(value)
    return value


class SqlSession:
    """The SQL state of one client: login, current database, transaction, identity settings."""

    def __init__(self, catalog, login, is_admin, session_id, textsize=DEFAULT_TEXTSIZE):
        self.catalog, self.login, self.is_admin, self.session_id = catalog, login, is_admin, session_id
        self.textsize = textsize
        self.database = None
        self._connections = {}          # lower-case database name -> sqlite3 connection
        self.trancount = 0
        self._transaction_number = 0
        self.last_identity = None
        self.last_rowcount = 0
        self._identity_insert = None    # (database, table) with IDENTITY_INSERT ON
        self._savepoints = []           # (lower-case savepoint name, lower-case database), oldest first
        self.lock_timeout_ms = int(LOCK_TIMEOUT_SECONDS * 1000)

    # ---- databases
    def use(self, name):
        """Makes name the current database; returns the notices of the change."""
        canonical = self.catalog.canonical_database_name(name)
        if canonical is None:
            raise errors.unknown_database(name)
        if not self.catalog.may_access(self.login, self.is_admin, canonical):
            raise errors.no_database_access(self.login, canonical)
        old = self.database
        self.database = canonical
        self._connection()
        if old and old.lower() != canonical.lower() and not self._in_transaction(old):
            self._close(old)
        return StatementResult(env=[EnvChange(tds.ENV_DATABASE, canonical, old or MASTER)],
                               notices=[Notice(5701, "Changed database context to '%s'." % canonical, 2)])

    def _connection(self, reads_tables=True):
        """The current database's connection, inside the session's transaction when one is open. A statement
        that reads no table (SELECT @@LOCK_TIMEOUT) takes no lock on SQL Server, so it does not begin the
        transaction's SQLite write transaction either."""
        key = self.database.lower()
        connection = self._connections.get(key)
        if connection is None:
            connection = open_sqlite(self.catalog.database_file(self.database))
            self._apply_lock_timeout(connection)
            self.catalog.enter_database(key)
            self._connections[key] = connection
        if self.trancount and not connection.in_transaction and reads_tables:
            self._begin_on(connection)
        return connection

    def _in_transaction(self, name):
        connection = self._connections.get(name.lower())
        return connection is not None and connection.in_transaction

    def _close(self, name):
        connection = self._connections.pop(name.lower(), None)
        if connection is not None:
            connection.close()
            self.catalog.leave_database(name)

    def close(self):
        for name in list(self._connections):
            connection = self._connections[name]
            if connection.in_transaction:
                connection.rollback()
            self._close(name)

    def _apply_lock_timeout(self, connection):
        wait = ENDLESS_LOCK_WAIT_MS if self.lock_timeout_ms < 0 else self.lock_timeout_ms
        connection.execute('PRAGMA busy_timeout = %d' % wait)

    # ---- transactions
    @staticmethod
    def _begin_on(connection):
        try:
            connection.execute('BEGIN IMMEDIATE')
        except sqlite3.OperationalError:
            raise errors.lock_timeout()

    def begin(self):
        # SQLite's transaction begins with the first statement (see _connection): a BEGIN never waits for
        # another client's lock, as it does not on SQL Server.
        result = StatementResult()
        if self.trancount == 0:
            self._transaction_number += 1
            result.env.append(EnvChange(tds.ENV_BEGIN_TRAN, self._transaction_number, None))
        self.trancount += 1
        return result

    def commit(self, required=True):
        if self.trancount == 0:
            if required:
                raise errors.not_in_transaction('COMMIT')
            return StatementResult()
        self.trancount -= 1
        if self.trancount:
            return StatementResult()
        try:
            for connection in self._connections.values():
                if connection.in_transaction:
                    connection.execute('COMMIT')
        except sqlite3.DatabaseError as failure:
            self.trancount = 1
            self.rollback()
            raise self._map_error(failure, 'COMMIT', None)
        return self._ended(tds.ENV_COMMIT_TRAN)

    def rollback(self, required=True):
        if self.trancount == 0:
            if required:
                raise errors.not_in_transaction('ROLLBACK')
            return StatementResult()
        self.trancount = 0
        for connection in self._connections.values():
            if connection.in_transaction:
                connection.execute('ROLLBACK')
        return self._ended(tds.ENV_ROLLBACK_TRAN)

    def save(self, name):
        """SAVE TRANSACTION: a point inside the transaction that ROLLBACK TRANSACTION name returns to."""
        if self.trancount == 0:
            raise errors.save_outside_transaction()
        self._connection().execute('SAVEPOINT %s' % _quoted(name))
        self._savepoints.append((name.lower(), self.database.lower()))
        return StatementResult()

    def rollback_to(self, name):
        """ROLLBACK TRANSACTION name: undoes what came after the savepoint; the transaction stays open."""
        if self.trancount == 0:
            raise errors.not_in_transaction('ROLLBACK')
        found = [i for i, (saved, _) in enumerate(self._savepoints) if saved == name.lower()]
        if not found:
            raise errors.no_savepoint(name)
        saved, database = self._savepoints[found[-1]]
        self._connections[database].execute('ROLLBACK TO %s' % _quoted(saved))
        # SQLite forgets the savepoints set after it, as SQL Server does.
        del self._savepoints[found[-1] + 1:]
        return StatementResult()

    def _ended(self, kind):
        self._savepoints = []
        for name in [n for n in self._connections if n != self.database.lower()]:
            self._close(name)
        return StatementResult(env=[EnvChange(kind, None, self._transaction_number)])

    # ---- batches
    def execute_batch(self, text, params=None):
        try:
            statements = split_statements(tokenize(text))
        except SqlSyntaxError as failure:
            return [StatementResult(error=errors.SqlError(105, str(failure), 15))]
        results = []
        for index, statement in enumerate(statements):
            results.append(self.execute_statement(statement, params or {}, first_in_batch=index == 0))
        return results

    def execute_statement(self, statement, params, first_in_batch=False):
        try:
            result = self._dispatch(statement, {k.lower(): bindable(v) for k, v in params.items()},
                                    first_in_batch)
        except errors.SqlError as failure:
            return StatementResult(error=failure)
        if result.rowcount is not None:
            self.last_rowcount = result.rowcount
        return result

    def _dispatch(self, statement, params, first_in_batch):
        head = statement[0]
        if head.is_word('SELECT'):
            return self._select(statement, params)
        if head.is_word('INSERT'):
            return self._insert(statement, params)
        if head.is_word('UPDATE'):
            self._refuse_identity_update(statement)
            return self._modify(statement, params, COMMAND_UPDATE, 'UPDATE')
        if head.is_word('DELETE'):
            return self._modify(statement, params, COMMAND_DELETE, 'DELETE')
        if head.is_word('CREATE'):
            return self._create(statement)
        if head.is_word('DROP'):
            return self._drop(statement)
        if head.is_word('ALTER'):
            return self._alter(statement)
        if head.is_word('USE') and len(statement) == 2 and statement[1].name:
            return self.use(statement[1].name)
        if head.is_word('SET'):
            return self._set(statement)
        if head.is_word('BEGIN') and len(statement) > 1 and statement[1].is_word('TRAN', 'TRANSACTION'):
            return self.begin()
        if head.is_word('COMMIT'):
            return self.commit()
        if head.is_word('SAVE') and len(statement) == 3 and statement[1].is_word('TRAN', 'TRANSACTION') and \
                statement[2].name:
            return self.save(statement[2].name)
        if head.is_word('ROLLBACK'):
            if len(statement) == 3 and statement[1].is_word('TRAN', 'TRANSACTION') and statement[2].name:
                return self.rollback_to(statement[2].name)
            return self.rollback()
        if head.is_word('EXEC', 'EXECUTE') and len(statement) > 1:
            return self._exec(statement[1:], params)
        if first_in_batch and head.name and head.name.lower().startswith('sp_'):
            return self._exec(statement, params)
        raise errors.syntax(head.text)

    # ---- SELECT
    def _system_values(self):
        return SystemValues({'@@IDENTITY': self.last_identity, '@@VERSION': VERSION_TEXT,
                             '@@TRANCOUNT': self.trancount, '@@SPID': self.session_id,
                             '@@ROWCOUNT': self.last_rowcount, '@@SERVERNAME': 'HVTDS',
                             '@@TEXTSIZE': self.textsize, '@@LOCK_TIMEOUT': self.lock_timeout_ms})

    def _select(self, statement, params):
        system_values = self._system_values()
        sql = select_sql(statement, system_values)
        connection = self._connection(reads_tables=any(token.is_word('FROM') for token in statement))
        cursor = self._run(connection, sql, params, 'SELECT')
        rows = cursor.fetchall()
        columns = self._result_columns(connection, statement, cursor.description, rows, system_values)
        rows = [tuple(within_textsize(c.sql_type, to_column_value(c.sql_type, v), self.textsize)
                      for c, v in zip(columns, r)) for r in rows]
        return StatementResult(columns=columns, rows=rows, rowcount=len(rows), command=COMMAND_SELECT)

    def describe(self, text):
        """The result columns of a SELECT, found by running it with every parameter NULL; None for other
        statements (they have no result to describe and are not run)."""
        try:
            statements = split_statements(tokenize(text))
        except SqlSyntaxError:
            return None
        if len(statements) != 1 or not statements[0][0].is_word('SELECT'):
            return None
        statement = statements[0]
        system_values = self._system_values()
        params = {name: None for name in parameter_names(statement)}
        connection = self._connection()
        try:
            cursor = connection.execute(select_sql(statement, system_values), params)
            rows = cursor.fetchall()
        except sqlite3.DatabaseError:
            return None
        return self._result_columns(connection, statement, cursor.description, rows, system_values)

    def _result_columns(self, connection, statement, description, rows, system_values):
        declared = self._declared_types(connection, statement, len(description))
        columns = []
        for index, (name, declared_type) in enumerate(zip([d[0] for d in description], declared)):
            sql_type = None
            if declared_type:
                try:
                    sql_type = parse_declared(declared_type)
                except UnknownType:
                    sql_type = None
            if sql_type is None:
                sql_type = infer_type([r[index] for r in rows])
            columns.append(tds.Column('' if _unnamed(name, declared_type, system_values) else name, sql_type))
        return columns

    @staticmethod
    def _declared_types(connection, statement, count):
        """The declared type of each result column, taken from a temporary view of the statement."""
        sql = select_sql(with_null_parameters(statement), _NullSystemValues())
        try:
            connection.execute('DROP VIEW IF EXISTS temp.hv_describe')
            connection.execute('CREATE TEMP VIEW hv_describe AS ' + sql)
            declared = [r[2] for r in connection.execute('PRAGMA temp.table_info(hv_describe)')]
            connection.execute('DROP VIEW temp.hv_describe')
        except sqlite3.DatabaseError:
            declared = []
        return declared + [''] * (count - len(declared))

    # ---- INSERT, UPDATE, DELETE
    def _insert(self, statement, params):
        tokens = strip_schema(statement)
        index = 2 if len(tokens) > 1 and tokens[1].is_word('INTO') else 1
        table, after = object_name(tokens, index)
        connection = self._connection()
        identity = self._identity_column(connection, table)
        has_column_list = after < len(tokens) and tokens[after].is_punct('(')
        tokens, output = _take_output(tokens, parenthesized(tokens, after)[1] if has_column_list else after)
        if identity:
            tokens = self._check_identity_insert(connection, tokens, table, identity, after, has_column_list)
        sql = self._dml_sql(tokens)
        if output is None:
            cursor = self._run(connection, sql, params, 'INSERT', table)
            self.last_identity = cursor.lastrowid if identity and cursor.rowcount > 0 else None
            return StatementResult(rowcount=cursor.rowcount, command=COMMAND_INSERT)
        # OUTPUT INSERTED.column hands back the inserted rows' values in the statement's own result.
        columns = self._table_columns(connection, table, output)
        returning = ' RETURNING ' + ', '.join(_quoted(c.name) for c in columns)
        cursor = self._run(connection, sql + returning, params, 'INSERT', table)
        try:
            rows = cursor.fetchall()
        except sqlite3.DatabaseError as failure:
            raise self._map_error(failure, 'INSERT', table)
        self.last_identity = cursor.lastrowid if identity and rows else None
        rows = [tuple(to_column_value(c.sql_type, v) for c, v in zip(columns, r)) for r in rows]
        return StatementResult(columns=columns, rows=rows, rowcount=len(rows), command=COMMAND_INSERT)

    @staticmethod
    def _table_columns(connection, table, names):
        """Result columns for the named columns of a table, typed as the table declares them."""
        declared = {c[1].lower(): (c[1], c[2]) for c in connection.execute('PRAGMA table_info(%s)' % _quoted(table))}
        columns = []
        for name in names:
            if name.lower() not in declared:
                raise errors.invalid_column('inserted.' + name)
            column, declared_type = declared[name.lower()]
            columns.append(tds.Column(column, parse_declared(declared_type)))
        return columns

    def _check_identity_insert(self, connection, tokens, table, identity, after, has_column_list):
        insert_on = self._identity_insert == (self.database.lower(), table.lower())
        if not has_column_list:
            if insert_on:
                raise errors.identity_needs_column_list(table)
            names = [c[1] for c in connection.execute('PRAGMA table_info(%s)' % _quoted(table))
                     if c[1].lower() != identity.lower()]
            listed = tokenize('(%s)' % ', '.join('[%s]' % n.replace(']', ']]') for n in names))
            return tokens[:after] + significant(listed) + tokens[after:]
        explicit = identity.lower() in [n.lower() for n in self._column_list(tokens, after) if n]
        if explicit and not insert_on:
            raise errors.identity_insert_off(table)
        if insert_on and not explicit:
            raise errors.identity_value_missing(table)
        return tokens

    @staticmethod
    def _column_list(tokens, after):
        return [part[0].name for part in split_top_level(parenthesized(tokens, after)[0]) if part]

    def _modify(self, statement, params, command, kind):
        tokens = strip_schema(statement)
        index = 2 if len(tokens) > 1 and tokens[1].is_word('FROM') else 1
        table, _ = object_name(tokens, index)
        cursor = self._run(self._connection(), self._dml_sql(tokens), params, kind, table)
        return StatementResult(rowcount=cursor.rowcount, command=command)

    def _refuse_identity_update(self, statement):
        tokens = strip_schema(statement)
        table, after = object_name(tokens, 1)
        identity = self._identity_column(self._connection(), table)
        if not identity or after >= len(tokens) or not tokens[after].is_word('SET'):
            return
        assignments = []
        for token in tokens[after + 1:]:
            if token.is_word('WHERE', 'FROM'):
                break
            assignments.append(token)
        for part in split_top_level(assignments):
            equals = next((i for i, t in enumerate(part) if t.is_punct('=')), 0)
            names = [t.name for t in part[:equals] if t.name]
            if names and names[-1].lower() == identity.lower():
                raise errors.SqlError(8102, "Cannot update identity column '%s'." % identity)

    def _dml_sql(self, tokens):
        return render(expression_tokens(tokens, self._system_values()))

    # ---- DDL
    def _create(self, statement):
        if len(statement) > 1 and statement[1].is_word('TABLE'):
            return self._create_table(TableDefinition(statement))
        if len(statement) == 3 and statement[1].is_word('DATABASE') and statement[2].name:
            return self._create_database(statement[2].name)
        words = [t for t in statement[1:4] if t.is_word('UNIQUE', 'CLUSTERED', 'NONCLUSTERED', 'INDEX')]
        if words and words[-1].is_word('INDEX'):
            self._require_schema_rights(indexed_table(statement))
            self._run(self._connection(), create_index_sql(statement), {}, 'CREATE')
            return StatementResult()
        raise errors.unsupported('this CREATE statement')

    def _create_table(self, definition):
        connection = self._connection()
        seed = definition.identity_seed()
        self._run(connection, definition.to_sqlite(), {}, 'CREATE', definition.name)
        for sql in definition.triggers():
            connection.execute(sql)
        if seed is not None and seed != 1:
            connection.execute('INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)',
                               (definition.name, seed - 1))
        self._store_definition(connection, definition)
        return StatementResult()

    @staticmethod
    def _store_definition(connection, definition):
        connection.execute('CREATE TABLE IF NOT EXISTS %s (name TEXT PRIMARY KEY COLLATE NOCASE, tsql TEXT)'
                           % DEFINITIONS_TABLE)
        connection.execute('INSERT OR REPLACE INTO %s VALUES (?, ?)' % DEFINITIONS_TABLE,
                           (definition.name, definition.to_tsql()))

    @staticmethod
    def _definition(connection, table):
        try:
            found = connection.execute('SELECT tsql FROM %s WHERE name = ?' % DEFINITIONS_TABLE,
                                       (table,)).fetchone()
        except sqlite3.OperationalError:
            found = None
        if not found:
            raise errors.invalid_object(table)
        return TableDefinition(significant(tokenize(found[0])))

    def _create_database(self, name):
        self._require_admin('CREATE DATABASE')
        if self.trancount:
            raise errors.not_in_multi_statement_transaction('CREATE DATABASE')
        path = self.catalog.create_database(name)
        open_sqlite(path).close()
        return StatementResult()

    def _drop(self, statement):
        tokens = strip_schema(statement)
        if len(tokens) == 3 and tokens[1].is_word('DATABASE') and tokens[2].name:
            self._require_admin('DROP DATABASE')
            if self.trancount:
                raise errors.not_in_multi_statement_transaction('DROP DATABASE')
            self.catalog.drop_database(tokens[2].name)
            return StatementResult()
        if len(tokens) == 3 and tokens[1].is_word('TABLE') and tokens[2].name:
            connection = self._connection()
            self._run(connection, 'DROP TABLE %s' % _quoted(tokens[2].name), {}, 'DROP', tokens[2].name)
            connection.execute('DELETE FROM %s WHERE name = ?' % DEFINITIONS_TABLE, (tokens[2].name,))
            return StatementResult()
        if len(tokens) > 2 and tokens[1].is_word('INDEX'):
            self._run(self._connection(), drop_index_sql(tokens), {}, 'DROP')
            return StatementResult()
        raise errors.unsupported('this DROP statement')

    def _alter(self, statement):
        tokens = strip_schema(statement)
        if len(tokens) < 5 or not tokens[1].is_word('TABLE'):
            raise errors.unsupported('this ALTER statement')
        table, after = object_name(tokens, 2)
        connection = self._connection()
        definition = self._definition(connection, table)
        action, rest = tokens[after], tokens[after + 1:]
        if action.is_word('ALTER') and rest and rest[0].is_word('COLUMN'):
            return self._rebuild(connection, table, definition.altered(rest[1:]))
        if action.is_word('ADD') and rest:
            column = ColumnDefinition(rest)
            self._run(connection, 'ALTER TABLE %s ADD COLUMN %s' % (_quoted(table), column.to_sqlite()), {},
                      'ALTER', table)
            for sql in column.triggers(table):
                connection.execute(sql)
            self._store_definition(connection, definition.added(rest))
            return StatementResult()
        if action.is_word('DROP') and len(rest) == 2 and rest[0].is_word('COLUMN') and rest[1].name:
            dropped = ColumnDefinition(definition.elements[definition.find_column(rest[1].name)])
            for name in dropped.trigger_names(table):
                connection.execute('DROP TRIGGER IF EXISTS %s' % _quoted(name))
            self._run(connection, 'ALTER TABLE %s DROP COLUMN %s' % (_quoted(table), _quoted(rest[1].name)), {},
                      'ALTER', table)
            self._store_definition(connection, definition.dropped(rest[1].name))
            return StatementResult()
        raise errors.unsupported('this ALTER TABLE statement')

    def _rebuild(self, connection, table, definition):
        """Changes a column by rebuilding the table with its rows, indexes and identity counter."""
        sequence = connection.execute('SELECT seq FROM sqlite_sequence WHERE name = ?', (table,)).fetchone() \
            if self._identity_column(connection, table) else None
        indexes = [r[0] for r in connection.execute(
            "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL", (table,))]
        connection.execute('SAVEPOINT hv_rebuild')
        try:
            # Deferred checks let the parent rows be away for a moment; they are all back before the end.
            connection.execute('PRAGMA defer_foreign_keys = ON')
            connection.execute('CREATE TEMP TABLE hv_rebuild AS SELECT * FROM main.%s' % _quoted(table))
            connection.execute('DROP TABLE main.%s' % _quoted(table))
            connection.execute(definition.to_sqlite())
            for sql in definition.triggers():
                connection.execute(sql)
            self._run(connection, 'INSERT INTO main.%s SELECT * FROM temp.hv_rebuild' % _quoted(table), {},
                      'ALTER TABLE', table)
            connection.execute('DROP TABLE temp.hv_rebuild')
            for sql in indexes:
                connection.execute(sql)
            if sequence:
                connection.execute('DELETE FROM sqlite_sequence WHERE name = ?', (table,))
                connection.execute('INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)', (table, sequence[0]))
            self._store_definition(connection, definition)
            connection.execute('PRAGMA defer_foreign_keys = OFF')
            connection.execute('RELEASE hv_rebuild')
        except (errors.SqlError, sqlite3.DatabaseError) as failure:
            connection.execute('ROLLBACK TO hv_rebuild')
            connection.execute('RELEASE hv_rebuild')
            connection.execute('PRAGMA defer_foreign_keys = OFF')
            raise failure if isinstance(failure, errors.SqlError) else self._map_error(failure, 'ALTER TABLE',
                                                                                     table)
        return StatementResult()

    # ---- SET
    def _set(self, statement):
        if len(statement) == 4 and statement[1].is_word('IDENTITY_INSERT') and statement[3].is_word('ON', 'OFF'):
            return self._set_identity_insert(statement[2].name, statement[3].is_word('ON'))
        if len(statement) > 1 and statement[1].is_word('TEXTSIZE'):
            return self._set_textsize(statement[2:])
        if len(statement) > 1 and statement[1].is_word('LOCK_TIMEOUT'):
            return self._set_lock_timeout(statement[2:])
        if len(statement) > 1 and statement[1].kind == PARAM:
            raise errors.unsupported('variables')
        # Other session options (QUOTED_IDENTIFIER, ANSI_*, ...) change nothing here.
        return StatementResult()

    def _set_lock_timeout(self, tokens):
        text = ''.join(t.text for t in tokens)
        if not re.fullmatch(r'-?\d+', text):
            raise errors.syntax(tokens[0].text if tokens else 'LOCK_TIMEOUT')
        self.lock_timeout_ms = max(int(text), -1)
        for connection in self._connections.values():
            self._apply_lock_timeout(connection)
        return StatementResult()

    def _set_textsize(self, tokens):
        text = ''.join(t.text for t in tokens)
        if not re.fullmatch(r'-?\d+', text):
            raise errors.syntax(tokens[0].text if tokens else 'TEXTSIZE')
        number = int(text)
        self.textsize = DEFAULT_TEXTSIZE if number == 0 else LARGEST_TEXTSIZE if number < 0 else \
            min(number, LARGEST_TEXTSIZE)
        return StatementResult()

    def _set_identity_insert(self, table, on):
        connection = self._connection()
        exists = connection.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? "
                                    "COLLATE NOCASE", (table,)).fetchone()
        if not exists:
            raise errors.invalid_object(table)
        if not self._identity_column(connection, table):
            raise errors.no_identity(table)
        key = (self.database.lower(), table.lower())
        if on:
            if self._identity_insert and self._identity_insert != key:
                raise errors.identity_insert_already_on('%s.dbo.%s' % (self.database, self._identity_insert[1]),
                                                        table)
            self._identity_insert = key
        elif self._identity_insert == key:
            self._identity_insert = None
        return StatementResult()

    # ---- procedures
    def _exec(self, tokens, params):
        name = tokens[0].name
        if not name:
            raise errors.syntax(tokens[0].text)
        return self.call_procedure(name, self._arguments(tokens[1:], params))

    @staticmethod
    def _arguments(tokens, params):
        values = []
        for part in split_top_level(tokens) if tokens else []:
            if len(part) >= 3 and part[0].kind == PARAM and part[1].is_punct('='):
                part = part[2:]
            if len(part) == 1 and part[0].kind == STRING:
                values.append(part[0].value)
            elif len(part) == 1 and part[0].kind == NUMBER:
                values.append(int(part[0].text) if part[0].text.isdigit() else float(part[0].text))
            elif len(part) == 1 and part[0].is_word('NULL', 'DEFAULT'):
                values.append(None)
            elif len(part) == 1 and part[0].kind == PARAM:
                values.append(params.get(part[0].value[1:].lower()))
            else:
                raise errors.syntax(part[0].text if part else ',')
        return values

    def call_procedure(self, name, args):
        procedures = {'sp_addlogin': self._add_login, 'sp_grantdbaccess': self._grant_access,
                      'sp_addrolemember': self._add_role_member, 'sp_datatype_info_90': self._datatype_info,
                      'sp_datatype_info': self._datatype_info}
        procedure = procedures.get(name.lower())
        if procedure is None:
            raise errors.unknown_procedure(name)
        return procedure(name, args)

    def _add_login(self, name, args):
        self._require_admin(name)
        login, password, default_db, language = (list(args) + [None] * 4)[:4]
        if not login:
            raise errors.procedure_arguments(name)
        if default_db and not self.catalog.database_file(default_db):
            raise errors.SqlError(15010, "The database '%s' does not exist. Supply a valid database name. To see "
                                  "available databases, use sys.databases." % default_db)
        self.catalog.add_login(login, password or '', default_db, language)
        return StatementResult()

    def _grant_access(self, name, args):
        if not args or not args[0]:
            raise errors.procedure_arguments(name)
        self._require_owner()
        self.catalog.grant_access(self.database, args[0], args[1] if len(args) > 1 and args[1] else args[0])
        return StatementResult()

    def _add_role_member(self, name, args):
        if len(args) < 2 or not args[0] or not args[1]:
            raise errors.procedure_arguments(name)
        self._require_owner()
        self.catalog.add_role_member(self.database, args[0], args[1])
        return StatementResult()

    def _datatype_info(self, name, args):
        """The ODBC type catalogue, for the date-time types the client asks about when it connects."""
        small, integer = IntType('smallint', 2), IntType('int', 4)
        text = VarCharType('varchar', 128, False)
        layout = [('TYPE_NAME', text), ('DATA_TYPE', small), ('PRECISION', integer), ('LITERAL_PREFIX', text),
                  ('LITERAL_SUFFIX', text), ('CREATE_PARAMS', text), ('NULLABLE', small),
                  ('CASE_SENSITIVE', small), ('SEARCHABLE', small), ('UNSIGNED_ATTRIBUTE', small),
                  ('MONEY', small), ('AUTO_INCREMENT', small), ('LOCAL_TYPE_NAME', text),
                  ('MINIMUM_SCALE', small), ('MAXIMUM_SCALE', small), ('SQL_DATA_TYPE', small),
                  ('SQL_DATETIME_SUB', small), ('NUM_PREC_RADIX', integer), ('INTERVAL_PRECISION', small),
                  ('USERTYPE', small)]
        requested = args[0] if args else None
        rows = []
        if requested in (11, 93, None):
            code = requested or 11
            rows = [('datetime', code, 23, "'", "'", None, 1, 0, 3, None, 0, None, 'datetime', 3, 3, 9, 3, None,
                     None, 12),
                    ('smalldatetime', code, 16, "'", "'", None, 1, 0, 3, None, 0, None, 'smalldatetime', 0, 0, 9,
                     3, None, None, 22)]
        return StatementResult(columns=[tds.Column(n, t) for n, t in layout], rows=rows, rowcount=len(rows),
                               command=COMMAND_SELECT)

    def _require_admin(self, statement):
        if not self.is_admin:
            raise errors.permission_denied(statement, self.database or MASTER)

    def _require_owner(self):
        if self.is_admin:
            return
        user = self.login
        if 'db_owner' not in [r.lower() for r in self.catalog.roles_of(self.database, user)]:
            raise errors.SqlError(15247, 'User does not have permission to perform this action.')

    def _require_schema_rights(self, table):
        """Changing a table's schema (an index on it) takes db_owner or db_ddladmin; SQL Server answers
        anyone else as if the table were not there."""
        if self.is_admin:
            return
        roles = [r.lower() for r in self.catalog.roles_of(self.database, self.login)]
        if 'db_owner' not in roles and 'db_ddladmin' not in roles:
            raise errors.SqlError(1088, 'Cannot find the object "%s" because it does not exist or you do not '
                                  'have permissions.' % table, 16, 12)

    # ---- running SQLite
    def _identity_column(self, connection, table):
        found = connection.execute("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? "
                                   "COLLATE NOCASE", (table,)).fetchone()
        if not found or 'AUTOINCREMENT' not in found[0].upper():
            return None
        for column in connection.execute('PRAGMA table_info(%s)' % _quoted(table)):
            if column[5] == 1:
                return column[1]
        return None

    def _run(self, connection, sql, params, kind, table=None):
        try:
            return connection.execute(sql, params)
        except sqlite3.IntegrityError as failure:
            if 'FOREIGN KEY' in str(failure) and kind in ('INSERT', 'UPDATE', 'DELETE'):
                raise self._foreign_key_error(connection, sql, params, kind, table)
            raise self._map_error(failure, kind, table)
        except sqlite3.DatabaseError as failure:
            raise self._map_error(failure, kind, table)

    def _foreign_key_error(self, connection, sql, params, kind, table):
        """Finds which foreign key the statement broke by running it again with deferred checks."""
        violation = None
        connection.execute('SAVEPOINT hv_diagnose')
        try:
            connection.execute('PRAGMA defer_foreign_keys = ON')
            connection.execute(sql, params)
            violation = connection.execute('PRAGMA foreign_key_check').fetchone()
        except sqlite3.DatabaseError:
            violation = None
        finally:
            connection.execute('ROLLBACK TO hv_diagnose')
            connection.execute('RELEASE hv_diagnose')
            connection.execute('PRAGMA defer_foreign_keys = OFF')
        if violation is None:
            return errors.foreign_key_conflict(kind, False, 'FK__%s' % table, self.database, table, '')
        child, _, parent, key_id = violation
        key = [k for k in connection.execute('PRAGMA foreign_key_list(%s)' % _quoted(child)) if k[0] == key_id][0]
        child_column, parent_column = key[3], key[4] or 'ID'
        constraint = 'FK__%s__%s__%s' % (child, child_column, parent)
        if child.lower() == (table or '').lower() and kind != 'DELETE':
            return errors.foreign_key_conflict(kind, False, constraint, self.database, parent, parent_column)
        return errors.foreign_key_conflict(kind, True, constraint, self.database, child, child_column)

    def _map_error(self, failure, kind, table):
        text = str(failure)
        m = re.match(r'UNIQUE constraint failed: (\w+)\.(.*)$', text)
        if m:
            return self._unique_error(m.group(1), [c.split('.')[-1].strip() for c in m.group(2).split(',')])
        m = re.match(r'NOT NULL constraint failed: (\w+)\.(\w+)', text)
        if m:
            return errors.null_not_allowed(m.group(2), self.database, m.group(1), kind)
        m = re.match(r'CHECK constraint failed: (.*)$', text)
        if m:
            if m.group(1).startswith(LENGTH_CHECK_PREFIX):
                return errors.truncated()
            if m.group(1).startswith(RANGE_CHECK_PREFIX):
                column = m.group(1)[len(RANGE_CHECK_PREFIX):]
                return errors.arithmetic_overflow(self._declared_type(table, column))
            return errors.SqlError(547, 'The %s statement conflicted with the CHECK constraint "%s". The conflict '
                                   'occurred in database "%s", table "dbo.%s".'
                                   % (kind, m.group(1), self.database, table), 16, 0, terminated=True)
        if 'FOREIGN KEY constraint failed' in text:
            return errors.foreign_key_conflict(kind, False, 'FK__%s' % table, self.database, table or '', '')
        for pattern, error in _NAMED_ERRORS:
            m = pattern.match(text)
            if m:
                return error(m.group(1))
        if 'user-defined function raised exception' in text:
            return errors.SqlError(241, 'Conversion failed when converting datetime from character string.', 16, 1)
        if 'database is locked' in text or 'database table is locked' in text:
            return errors.lock_timeout()
        return errors.SqlError(50000, 'The test stand-in could not run the statement: %s' % text)

    def _declared_type(self, table, column):
        for info in self._connection().execute('PRAGMA table_info(%s)' % _quoted(table)):
            if info[1].lower() == column.lower():
                return info[2].lower()
        return 'int'

    def _unique_error(self, table, columns):
        connection = self._connection()
        wanted = [c.lower() for c in columns]
        for _, index, unique, origin, _ in connection.execute('PRAGMA index_list(%s)' % _quoted(table)):
            if not unique:
                continue
            indexed = [r[2].lower() for r in connection.execute('PRAGMA index_info(%s)' % _quoted(index))]
            if indexed != wanted:
                continue
            if origin == 'c':
                return errors.duplicate_index_row(table, index)
            if origin == 'pk':
                return errors.duplicate_key('PRIMARY KEY', 'PK__%s' % table, table)
            return errors.duplicate_key('UNIQUE KEY', 'UQ__%s__%s' % (table, '_'.join(columns)), table)
        return errors.duplicate_key('PRIMARY KEY', 'PK__%s' % table, table)


def _take_output(tokens, position):
    """Takes "OUTPUT INSERTED.column, ..." out of an INSERT at position; (tokens, column names or None)."""
    if position >= len(tokens) or not tokens[position].is_word('OUTPUT'):
        return tokens, None
    end = position + 1
    while end < len(tokens) and not tokens[end].is_word('VALUES', 'SELECT', 'DEFAULT'):
        end += 1
    names = []
    for part in split_top_level(tokens[position + 1:end]):
        if len(part) != 3 or not part[0].is_word('INSERTED') or not part[1].is_punct('.') or not part[2].name:
            raise errors.unsupported('OUTPUT other than INSERTED.column')
        names.append(part[2].name)
    return tokens[:position] + tokens[end:], names


# SQLite messages that name one object, and the SQL Server error for each.
_NAMED_ERRORS = [(re.compile(r'no such table: (?:\w+\.)?(.+)$'), errors.invalid_object),
                 (re.compile(r'no such column: (?:.*\.)?(.+)$'), errors.invalid_column),
                 (re.compile(r'(?:table|index) "?([^"]+?)"? already exists'), errors.object_exists),
                 (re.compile(r'near "(.*)": syntax error'), errors.syntax)]


class _NullSystemValues(SystemValues):
    """@@ variables as NULL: describing a result does not depend on their values."""

    def __init__(self):
        super().__init__({})

    def literal(self, token):
        return Token(IDENT, 'NULL', 'NULL')


def _unnamed(name, declared_type, system_values):
    """SQL Server gives an expression without an alias no column name; SQLite names it by its text."""
    if declared_type:
        return False
    return name in system_values.rendered or not re.fullmatch(r'[^\W\d]\w*', name)


def _quoted(name):
    return quote_name(name)
