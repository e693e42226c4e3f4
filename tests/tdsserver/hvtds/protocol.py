"""TDS 7.2 framing and the decoding of client requests (PRELOGIN, LOGIN7, RPC, transaction manager)."""

import datetime
import struct
from dataclasses import dataclass, field
from decimal import Decimal

from .sqltypes import CODE_PAGE, EPOCH

SQL_BATCH, RPC, REPLY, ATTENTION, TRANSACTION_MANAGER, LOGIN7, PRELOGIN = 0x01, 0x03, 0x04, 0x06, 0x0E, 0x10, 0x12
STATUS_EOM = 0x01
LOGIN_OPTION_FLAGS2, LOGIN_ODBC = 25, 0x02
HEADER = struct.Struct('>BBHHBB')
DEFAULT_PACKET_SIZE = 4096

TM_BEGIN, TM_COMMIT, TM_ROLLBACK = 5, 7, 8

PROCEDURE_IDS = {1: 'sp_cursor', 2: 'sp_cursoropen', 3: 'sp_cursorprepare', 4: 'sp_cursorexecute',
                 5: 'sp_cursorprepexec', 6: 'sp_cursorunprepare', 7: 'sp_cursorfetch', 8: 'sp_cursoroption',
                 9: 'sp_cursorclose', 10: 'sp_executesql', 11: 'sp_prepare', 12: 'sp_execute', 13: 'sp_prepexec',
                 14: 'sp_prepexecrpc', 15: 'sp_unprepare'}


class ProtocolError(ValueError):
    """A request that does not follow TDS; the session ends."""


class PacketStream:
    """Reads whole messages from a socket and writes replies split into packets."""

    def __init__(self, sock):
        self.sock = sock
        self.packet_size = DEFAULT_PACKET_SIZE
        self._packet_number = 0

    def _read_exact(self, count):
        data = bytearray()
        while len(data) < count:
            chunk = self.sock.recv(count - len(data))
            if not chunk:
                return None
            data += chunk
        return bytes(data)

    def read_message(self):
        """(packet type, payload) of the next message, or (None, None) once the client has gone."""
        payload = bytearray()
        while True:
            header = self._read_exact(HEADER.size)
            if header is None:
                return None, None
            kind, status, length, _, _, _ = HEADER.unpack(header)
            if length < HEADER.size:
                raise ProtocolError('packet length %d' % length)
            body = self._read_exact(length - HEADER.size)
            if body is None:
                return None, None
            payload += body
            if status & STATUS_EOM:
                return kind, bytes(payload)

    def write_message(self, payload, kind=REPLY):
        room = self.packet_size - HEADER.size
        chunks = [payload[i:i + room] for i in range(0, len(payload), room)] or [b'']
        out = bytearray()
        for index, chunk in enumerate(chunks):
            self._packet_number = (self._packet_number + 1) & 0xFF
            status = STATUS_EOM if index == len(chunks) - 1 else 0
            out += HEADER.pack(kind, status, len(chunk) + HEADER.size, 0, self._packet_number, 0) + chunk
        self.sock.sendall(out)


class Reader:
    def __init__(self, data, position=0):
        self.data, self.position = data, position

    def take(self, count):
        if self.position + count > len(self.data):
            raise ProtocolError('message ends early')
        value = self.data[self.position:self.position + count]
        self.position += count
        return value

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack('<H', self.take(2))[0]

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def b_varchar(self):
        return self.take(self.u8() * 2).decode('utf-16le')

    def at_end(self):
        return self.position >= len(self.data)


def prelogin_reply():
    """Version 9.0 (2005), encryption not supported, no MARS."""
    options = [(0x00, bytes([9, 0]) + struct.pack('>HH', 5000, 0)), (0x01, b'\x02'), (0x02, b'\x00'),
               (0x03, b''), (0x04, b'\x00')]
    offset = len(options) * 5 + 1
    head, data = bytearray(), bytearray()
    for token, value in options:
        head += struct.pack('>BHH', token, offset + len(data), len(value))
        data += value
    return bytes(head) + b'\xff' + bytes(data)


@dataclass
class Login:
    tds_version: int
    packet_size: int
    user: str
    password: str
    application: str
    database: str
    # OptionFlags2 fODBC: the server sets the session options an ODBC driver expects, TEXTSIZE among them.
    odbc: bool = False


def decode_password(raw):
    """LOGIN7 scrambles each password byte: nibbles swapped, then XOR 0xA5."""
    return bytes((((b ^ 0xA5) & 0x0F) << 4) | ((b ^ 0xA5) >> 4) for b in raw).decode('utf-16le')


def parse_login7(payload):
    if len(payload) < 94:
        raise ProtocolError('LOGIN7 too short')
    tds_version, packet_size = struct.unpack('<II', payload[4:12])

    def field_at(position):
        offset, length = struct.unpack('<HH', payload[position:position + 4])
        return payload[offset:offset + length * 2]

    return Login(tds_version=tds_version, packet_size=packet_size or DEFAULT_PACKET_SIZE,
                 user=field_at(40).decode('utf-16le'), password=decode_password(field_at(44)),
                 application=field_at(48).decode('utf-16le'), database=field_at(68).decode('utf-16le'),
                 odbc=bool(payload[LOGIN_OPTION_FLAGS2] & LOGIN_ODBC))


def skip_all_headers(payload):
    """Offset after the ALL_HEADERS block that begins batches, RPCs and transaction requests."""
    if len(payload) >= 4:
        total = struct.unpack('<I', payload[:4])[0]
        if 4 <= total <= len(payload):
            return total
    return 0


def parse_sql_batch(payload):
    return payload[skip_all_headers(payload):].decode('utf-16le')


@dataclass
class Parameter:
    name: str
    output: bool
    value: object


@dataclass
class RpcRequest:
    procedure: str
    parameters: list = field(default_factory=list)

    def value(self, index, default=None):
        return self.parameters[index].value if index < len(self.parameters) else default


def parse_rpc(payload):
    """The requests of an RPC message (usually one; several are separated by 0x80 or 0xFF)."""
    reader = Reader(payload, skip_all_headers(payload))
    requests = []
    while not reader.at_end():
        length = reader.u16()
        if length == 0xFFFF:
            number = reader.u16()
            procedure = PROCEDURE_IDS.get(number, 'procedure %d' % number)
        else:
            procedure = reader.take(length * 2).decode('utf-16le')
        reader.u16()  # option flags
        request = RpcRequest(procedure)
        while not reader.at_end() and reader.data[reader.position] not in (0x80, 0xFF):
            name = reader.b_varchar()
            status = reader.u8()
            request.parameters.append(Parameter(name, bool(status & 0x01), read_value(reader)))
        if not reader.at_end():
            reader.u8()
        requests.append(request)
    return requests


_FIXED = {0x30: 1, 0x32: 1, 0x34: 2, 0x38: 4, 0x7F: 8, 0x3B: 4, 0x3E: 8, 0x3D: 8, 0x3A: 4, 0x3C: 8, 0x7A: 4}
_NULLABLE_FIXED = (0x26, 0x68, 0x6D, 0x6F, 0x6E, 0x24)
_LENGTH_PREFIXED = (0xA7, 0xAF, 0xE7, 0xEF, 0xA5, 0xAD)
_WITH_COLLATION = (0xA7, 0xAF, 0xE7, 0xEF, 0x23, 0x63)


def read_value(reader):
    """TYPE_INFO and value of one RPC parameter, as a Python value (None for NULL)."""
    kind = reader.u8()
    if kind in _FIXED:
        return _scalar(kind, reader.take(_FIXED[kind]))
    if kind in _NULLABLE_FIXED:
        reader.u8()
        size = reader.u8()
        return None if size == 0 else _scalar(kind, reader.take(size))
    if kind in (0x6A, 0x6C):
        reader.u8()
        reader.u8()
        scale = reader.u8()
        size = reader.u8()
        if size == 0:
            return None
        raw = reader.take(size)
        magnitude = int.from_bytes(raw[1:], 'little')
        return Decimal(magnitude if raw[0] else -magnitude).scaleb(-scale)
    if kind in _LENGTH_PREFIXED:
        max_length = reader.u16()
        if kind in _WITH_COLLATION:
            reader.take(5)
        if max_length == 0xFFFF:
            raw = _read_plp(reader)
        else:
            size = reader.u16()
            raw = None if size == 0xFFFF else reader.take(size)
        return None if raw is None else _text(kind, raw)
    if kind in (0x23, 0x63, 0x22):
        reader.u32()
        if kind in _WITH_COLLATION:
            reader.take(5)
        size = reader.u32()
        return None if size == 0xFFFFFFFF else _text(kind, reader.take(size))
    raise ProtocolError('parameter type 0x%02x' % kind)


def _read_plp(reader):
    total = struct.unpack('<Q', reader.take(8))[0]
    if total == 0xFFFFFFFFFFFFFFFF:
        return None
    data = bytearray()
    while True:
        size = reader.u32()
        if size == 0:
            return bytes(data)
        data += reader.take(size)


def _text(kind, raw):
    if kind in (0xE7, 0xEF, 0x63):
        return raw.decode('utf-16le', errors='surrogatepass')
    if kind in (0xA7, 0xAF, 0x23):
        return raw.decode(CODE_PAGE, errors='replace')
    return bytes(raw)


def _scalar(kind, raw):
    if kind in (0x3B, 0x3E) or kind == 0x6D:
        return struct.unpack('<f' if len(raw) == 4 else '<d', raw)[0]
    if kind in (0x3D, 0x3A, 0x6F):
        return _datetime(raw)
    if kind == 0x24:
        return raw.hex()
    if kind in (0x3C, 0x7A, 0x6E):
        units = int.from_bytes(raw if len(raw) == 4 else raw[4:] + raw[:4], 'little', signed=True)
        return Decimal(units).scaleb(-4)
    if kind in (0x32, 0x68):
        return bool(raw[0])
    return int.from_bytes(raw, 'little', signed=len(raw) > 1)


def _datetime(raw):
    if len(raw) == 8:
        days, ticks = struct.unpack('<iI', raw)
        milliseconds = round(ticks * 10 / 3)
    else:
        days, minutes = struct.unpack('<HH', raw)
        milliseconds = minutes * 60000
    return EPOCH + datetime.timedelta(days=days, milliseconds=milliseconds)


@dataclass
class TransactionRequest:
    kind: int
    begin_new: bool = False


def parse_transaction_request(payload):
    reader = Reader(payload, skip_all_headers(payload))
    kind = reader.u16()
    begin_new = False
    if kind in (TM_COMMIT, TM_ROLLBACK) and not reader.at_end():
        reader.b_varchar()  # transaction name
        begin_new = not reader.at_end() and bool(reader.u8() & 0x01)
    return TransactionRequest(kind, begin_new)
