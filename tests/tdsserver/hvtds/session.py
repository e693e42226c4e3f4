"""One client connection: login, then SQL batches, RPCs (prepared statements, server cursors) and
transaction requests, each answered with TDS tokens."""

import sys
import traceback

from . import errors, protocol, tokens as tds
from .sqlengine import DEFAULT_TEXTSIZE, LARGEST_TEXTSIZE, SqlSession, StatementResult
from .sqltypes import as_declared_parameter
from .tsql import PARAM, SqlSyntaxError, significant, split_top_level, tokenize

TDS_72 = 0x72090002
PROGRAM_VERSION = (9, 0, 0x13, 0x88)
# The client library chooses its SQL Server dialect by this product name; @@VERSION says what this really is.
PROGRAM_NAME = 'Microsoft SQL Server'
DONEPROC_COMMAND = 0xE0

FETCH_FIRST, FETCH_NEXT, FETCH_PREV, FETCH_LAST, FETCH_ABSOLUTE, FETCH_RELATIVE, FETCH_REFRESH = (
    0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40)
# Asks for the cursor's position instead of rows (the client library sends 0x100 for it).
FETCH_INFO = (0x80, 0x100)
# The texts under which a test's drop rules see the driver's transaction requests.
TRANSACTION_REQUEST_TEXTS = {protocol.TM_BEGIN: 'BEGIN TRANSACTION', protocol.TM_COMMIT: 'COMMIT TRANSACTION',
                             protocol.TM_ROLLBACK: 'ROLLBACK TRANSACTION'}


class DropConnection(Exception):
    """The test asked for this request to be answered by closing the connection."""


def encode_messages(result):
    """The environment changes and informational messages of a result, which come before its data."""
    out = bytearray()
    for change in result.env:
        if change.kind == tds.ENV_DATABASE:
            out += tds.env_text(change.kind, change.new, change.old)
        else:
            out += tds.env_transaction(change.kind, change.new if change.new is not None else change.old)
    for notice in result.notices:
        out += tds.message(notice.number, notice.state, 0, notice.text)
    return bytes(out)


def encode_result(result, done_token, more):
    out = bytearray(encode_messages(result))
    status = tds.DONE_MORE if more else tds.DONE_FINAL
    if result.error:
        failure = result.error
        out += tds.message(failure.number, failure.state, failure.severity, failure.text)
        if failure.terminated:
            out += tds.message(3621, 0, 0, 'The statement has been terminated.')
        out += tds.done(status | tds.DONE_ERROR, 0, 0, done_token)
    elif result.columns is not None:
        out += tds.colmetadata(result.columns)
        for row in result.rows:
            out += tds.row(result.columns, row)
        out += tds.done(status | tds.DONE_COUNT, result.command, len(result.rows), done_token)
    elif result.rowcount is not None:
        out += tds.done(status | tds.DONE_COUNT, result.command, result.rowcount, done_token)
    else:
        out += tds.done(status, 0, 0, done_token)
    return bytes(out)


def encode_results(results, in_procedure):
    token = tds.DONEINPROC if in_procedure else tds.DONE
    if not results:
        return tds.done(tds.DONE_MORE if in_procedure else tds.DONE_FINAL, 0, 0, token)
    return b''.join(encode_result(r, token, in_procedure or i < len(results) - 1)
                    for i, r in enumerate(results))


def loggable(text):
    """The text for the verbose log; a new login's password stays out of it."""
    return '(sp_addlogin, arguments not logged)' if 'sp_addlogin' in text.lower() else text


def declared_parameters(definition):
    """(name without the "@", declared type) of each parameter of a declaration such as
    "@P1 VARCHAR(9),@P2 INT"."""
    try:
        parts = split_top_level(significant(tokenize(definition or '')))
    except SqlSyntaxError:
        return []
    return [(p[0].value[1:], ''.join(t.text for t in p[1:])) for p in parts if p and p[0].kind == PARAM]


def bind_parameters(parameters, definition):
    """The values by name, each in the type its declaration gives it, as SQL Server converts them."""
    declared = declared_parameters(definition)
    values = {}
    for index, parameter in enumerate(parameters):
        name, declared_type = declared[index] if index < len(declared) else ('P%d' % (index + 1), '')
        values[parameter.name.lstrip('@') or name] = as_declared_parameter(declared_type, parameter.value)
    return values


class Cursor:
    """A server cursor: a snapshot of the rows, and the block of rows fetched last."""

    def __init__(self, columns, rows):
        self.columns, self.rows = columns, rows
        self.block_start, self.block_length = 0, 0

    def fetch(self, kind, row_number, count):
        count = max(count, 1)
        total = len(self.rows)
        if kind == FETCH_FIRST:
            start = 0
        elif kind == FETCH_NEXT:
            start = self.block_start + self.block_length
        elif kind == FETCH_PREV:
            end = self.block_start
            start = max(0, end - count)
            count = end - start
        elif kind == FETCH_LAST:
            start = max(0, total - count)
        elif kind == FETCH_ABSOLUTE:
            start = row_number - 1 if row_number > 0 else total + row_number if row_number < 0 else -1
        elif kind == FETCH_RELATIVE:
            start = self.block_start + row_number
        elif kind == FETCH_REFRESH:
            start, count = self.block_start, self.block_length
        else:
            raise errors.unsupported('cursor fetch type 0x%x' % kind)
        if start < 0 or start >= total or count == 0:
            self.block_start, self.block_length = (0 if start < 0 else total), 0
            return []
        block = self.rows[start:start + count]
        self.block_start, self.block_length = start, len(block)
        return block

    def position(self):
        """The 1-based number of the first row fetched last: 0 before the first row, rows + 1 after the last."""
        if self.block_length:
            return self.block_start + 1
        return 0 if self.block_start == 0 else len(self.rows) + 1


class Prepared:
    def __init__(self, text, definition):
        self.text, self.definition = text, definition


class TdsSession:
    def __init__(self, sock, server, session_id):
        self.sock, self.server, self.session_id = sock, server, session_id
        self.stream = protocol.PacketStream(sock)
        self.sql = None
        self._prepared, self._cursors = {}, {}
        self._next_handle = 1

    def serve(self):
        try:
            while True:
                kind, payload = self.stream.read_message()
                if kind is None:
                    return
                self._handle(kind, payload)
        except (OSError, protocol.ProtocolError, DropConnection):
            return
        except Exception:  # a fault of the stand-in itself ends this session only
            traceback.print_exc(file=sys.stderr)
        finally:
            if self.sql:
                self.sql.close()
            self.server.forget(self)

    def _handle(self, kind, payload):
        if kind == protocol.PRELOGIN:
            self.stream.write_message(protocol.prelogin_reply())
        elif kind == protocol.LOGIN7:
            self._login(payload)
        elif self.sql is None:
            raise protocol.ProtocolError('request before login')
        elif kind == protocol.ATTENTION:
            self.stream.write_message(tds.done(tds.DONE_ATTN))
        else:
            handlers = {protocol.SQL_BATCH: self._batch, protocol.RPC: self._rpc,
                        protocol.TRANSACTION_MANAGER: self._transaction}
            handler = handlers.get(kind)
            if handler is None:
                raise protocol.ProtocolError('packet type 0x%02x' % kind)
            try:
                reply = handler(payload)
            except DropConnection:
                raise
            except Exception as failure:  # a fault of the stand-in itself: report it, keep the session
                traceback.print_exc(file=sys.stderr)
                reply = tds.message(50000, 1, 16, 'Internal error of the test stand-in: %s' % failure) + \
                    tds.done(tds.DONE_ERROR)
            self.stream.write_message(reply)

    # ---- login
    def _login(self, payload):
        login = protocol.parse_login7(payload)
        self.stream.packet_size = min(max(login.packet_size, 512), 32767)
        self.server.log('login user=%r database=%r application=%r' % (login.user, login.database,
                                                                      login.application))
        account = self.server.catalog.authenticate(login.user, login.password)
        if account is None:
            self._refuse_login(errors.login_failed(login.user))
            return
        name, default_database, is_admin = account
        sql = SqlSession(self.server.catalog, name, is_admin, self.session_id,
                         LARGEST_TEXTSIZE if login.odbc else DEFAULT_TEXTSIZE)
        try:
            switched = sql.use(login.database or default_database)
        except errors.SqlError:
            sql.close()
            self._refuse_login(errors.cannot_open_database(login.database or default_database),
                               errors.login_failed(login.user))
            return
        self.sql = sql
        version = min(login.tds_version, TDS_72) if login.tds_version >= 0x70000000 else TDS_72
        reply = tds.env_text(tds.ENV_DATABASE, sql.database, 'master')
        reply += tds.message(5701, 2, 0, switched.notices[0].text)
        reply += tds.env_collation()
        reply += tds.env_text(tds.ENV_LANGUAGE, 'us_english', '')
        reply += tds.message(5703, 1, 0, 'Changed language setting to us_english.')
        reply += tds.env_text(tds.ENV_PACKET_SIZE, str(self.stream.packet_size), str(protocol.DEFAULT_PACKET_SIZE))
        reply += tds.loginack(version, PROGRAM_NAME, PROGRAM_VERSION)
        reply += tds.done()
        self.stream.write_message(reply)

    def _refuse_login(self, *failures):
        reply = b''.join(tds.message(f.number, f.state, f.severity, f.text) for f in failures)
        self.stream.write_message(reply + tds.done(tds.DONE_ERROR))
        raise DropConnection()

    # ---- requests
    def _check_drop(self, text):
        if self.server.misbehaviour.should_drop(text):
            self.server.log('dropping the connection at %r' % loggable(text))
            raise DropConnection()

    def _batch(self, payload):
        text = protocol.parse_sql_batch(payload)
        self.server.log('batch %r' % loggable(text))
        self._check_drop(text)
        self.server.statements.count(text)
        return encode_results(self.sql.execute_batch(text), in_procedure=False)

    def _transaction(self, payload):
        request = protocol.parse_transaction_request(payload)
        self.server.log('transaction request %d begin_new=%s' % (request.kind, request.begin_new))
        self._check_drop(TRANSACTION_REQUEST_TEXTS.get(request.kind, ''))
        results = [StatementResult()]
        try:
            if request.kind == protocol.TM_BEGIN:
                results.append(self.sql.begin())
            elif request.kind in (protocol.TM_COMMIT, protocol.TM_ROLLBACK):
                if request.kind == protocol.TM_COMMIT:
                    results.append(self.sql.commit(required=False))
                else:
                    results.append(self.sql.rollback(required=False))
                if request.begin_new:
                    results.append(self.sql.begin())
        except errors.SqlError as failure:
            results.append(StatementResult(error=failure))
        merged = results[0]
        for extra in results[1:]:
            merged.env += extra.env
            merged.error = merged.error or extra.error
        return encode_result(merged, tds.DONE, False)

    def _rpc(self, payload):
        reply = bytearray()
        for request in protocol.parse_rpc(payload):
            values = repr([p.value for p in request.parameters])
            self.server.log('rpc %s %s' % (request.procedure, loggable(values)))
            reply += self._procedure(request)
        return bytes(reply)

    def _procedure(self, request):
        handlers = {'sp_executesql': self._executesql, 'sp_prepare': self._prepare, 'sp_execute': self._execute,
                    'sp_prepexec': self._prepexec, 'sp_unprepare': self._unprepare,
                    'sp_cursoropen': self._cursoropen, 'sp_cursorprepare': self._cursorprepare,
                    'sp_cursorexecute': self._cursorexecute, 'sp_cursorprepexec': self._cursorprepexec,
                    'sp_cursorunprepare': self._unprepare, 'sp_cursorfetch': self._cursorfetch,
                    'sp_cursoroption': self._cursoroption, 'sp_cursorclose': self._cursorclose}
        handler = handlers.get(request.procedure.lower())
        try:
            if handler is None:
                return self._system_procedure(request)
            return handler(request)
        except errors.SqlError as failure:
            return tds.message(failure.number, failure.state, failure.severity, failure.text) + \
                tds.done(tds.DONE_MORE | tds.DONE_ERROR, 0, 0, tds.DONEINPROC) + tds.returnstatus(1) + \
                tds.done(tds.DONE_ERROR, DONEPROC_COMMAND, 0, tds.DONEPROC)

    @staticmethod
    def _finish(body, *return_values, status=0):
        return bytes(body) + tds.returnstatus(status) + b''.join(return_values) + \
            tds.done(tds.DONE_FINAL, DONEPROC_COMMAND, 0, tds.DONEPROC)

    def _new_handle(self):
        handle = self._next_handle
        self._next_handle += 1
        return handle

    def _run(self, text, values):
        self._check_drop(text)
        self.server.statements.count(text)
        return self.sql.execute_batch(text, values)

    def _system_procedure(self, request):
        values = [p.value for p in request.parameters]
        self._check_drop(request.procedure)
        try:
            result = self.sql.call_procedure(request.procedure, values)
        except errors.SqlError as failure:
            result = StatementResult(error=failure)
        return self._finish(encode_results([result], in_procedure=True), status=1 if result.error else 0)

    def _executesql(self, request):
        definition = request.value(1, '')
        values = bind_parameters(request.parameters[2:], definition)
        return self._finish(encode_results(self._run(request.value(0, ''), values), in_procedure=True))

    def _prepare(self, request):
        handle = self._new_handle()
        self._prepared[handle] = Prepared(request.value(2, ''), request.value(1, ''))
        columns = self.sql.describe(request.value(2, ''))
        body = tds.colmetadata(columns) if columns else b''
        return self._finish(body, tds.return_int(0, request.parameters[0].name, handle))

    def _prepared_statement(self, handle):
        prepared = self._prepared.get(handle)
        if prepared is None:
            raise errors.SqlError(8179, 'Could not find prepared statement with handle %s.' % handle)
        return prepared

    def _execute(self, request):
        prepared = self._prepared_statement(request.value(0))
        values = bind_parameters(request.parameters[1:], prepared.definition)
        return self._finish(encode_results(self._run(prepared.text, values), in_procedure=True))

    def _prepexec(self, request):
        handle = self._new_handle()
        prepared = self._prepared[handle] = Prepared(request.value(2, ''), request.value(1, ''))
        values = bind_parameters(request.parameters[3:], prepared.definition)
        body = encode_results(self._run(prepared.text, values), in_procedure=True)
        return self._finish(body, tds.return_int(0, request.parameters[0].name, handle))

    def _unprepare(self, request):
        self._prepared.pop(request.value(0), None)
        return self._finish(b'')

    # ---- cursors
    def _open_cursor(self, text, values):
        """Runs the statement; (tokens to send first, cursor handle or 0, row count)."""
        results = self._run(text, values)
        before = bytearray()
        for result in results:
            if result.error:
                raise result.error
            if result.columns is not None:
                handle = self._new_handle()
                self._cursors[handle] = Cursor(result.columns, result.rows)
                before += encode_messages(result) + tds.colmetadata(result.columns)
                before += tds.done(tds.DONE_MORE, 0, 0, tds.DONEINPROC)
                return before, handle, len(result.rows)
            before += encode_result(result, tds.DONEINPROC, True)
        affected = sum(r.rowcount or 0 for r in results)
        return before, 0, affected

    def _cursoropen(self, request):
        values = bind_parameters(request.parameters[6:], request.value(5, ''))
        before, handle, rowcount = self._open_cursor(request.value(1, ''), values)
        return self._finish(before, tds.return_int(0, '', handle), tds.return_int(2, '', request.value(2) or 8),
                            tds.return_int(3, '', request.value(3) or 0x2001), tds.return_int(4, '', rowcount))

    def _cursorprepare(self, request):
        handle = self._new_handle()
        self._prepared[handle] = Prepared(request.value(2, ''), request.value(1, ''))
        columns = self.sql.describe(request.value(2, ''))
        body = tds.colmetadata(columns) if columns else b''
        return self._finish(body, tds.return_int(0, '', handle), tds.return_int(4, '', request.value(4) or 8),
                            tds.return_int(5, '', request.value(5) or 0x2001))

    def _cursorexecute(self, request):
        prepared = self._prepared_statement(request.value(0))
        values = bind_parameters(request.parameters[5:], prepared.definition)
        before, handle, rowcount = self._open_cursor(prepared.text, values)
        return self._finish(before, tds.return_int(1, '', handle), tds.return_int(2, '', request.value(2) or 8),
                            tds.return_int(3, '', request.value(3) or 0x2001), tds.return_int(4, '', rowcount))

    def _cursorprepexec(self, request):
        prepared_handle = self._new_handle()
        prepared = self._prepared[prepared_handle] = Prepared(request.value(3, ''), request.value(2, ''))
        values = bind_parameters(request.parameters[7:], prepared.definition)
        before, handle, rowcount = self._open_cursor(prepared.text, values)
        return self._finish(before, tds.return_int(0, '', prepared_handle), tds.return_int(1, '', handle),
                            tds.return_int(4, '', request.value(4) or 8),
                            tds.return_int(5, '', request.value(5) or 0x2001), tds.return_int(6, '', rowcount))

    def _cursor(self, handle):
        cursor = self._cursors.get(handle)
        if cursor is None:
            raise errors.SqlError(16950, 'The variable @cursor does not currently have a cursor allocated to it.')
        return cursor

    def _cursorfetch(self, request):
        cursor = self._cursor(request.value(0))
        if request.value(1) in FETCH_INFO:
            return self._finish(b'', tds.return_int(2, '', cursor.position()),
                                tds.return_int(3, '', len(cursor.rows)))
        block = cursor.fetch(request.value(1, FETCH_NEXT) or FETCH_NEXT, request.value(2, 0) or 0,
                             request.value(3, 1) or 1)
        body = tds.colmetadata(cursor.columns) + b''.join(tds.row(cursor.columns, r) for r in block)
        body += tds.done(tds.DONE_MORE | tds.DONE_COUNT, 0xC1, len(block), tds.DONEINPROC)
        return self._finish(body)

    def _cursoroption(self, request):
        self._cursor(request.value(0))
        return self._finish(b'')

    def _cursorclose(self, request):
        self._cursors.pop(request.value(0), None)
        return self._finish(b'')
