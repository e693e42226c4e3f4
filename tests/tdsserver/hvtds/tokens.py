"""Builders for the TDS 7.2 tokens of a server reply."""

import struct
from dataclasses import dataclass

from . import SERVER_NAME
from .sqltypes import COLLATION, IntType

COLMETADATA, ROW, DONE, DONEPROC, DONEINPROC = 0x81, 0xD1, 0xFD, 0xFE, 0xFF
ERROR, INFO, ENVCHANGE, LOGINACK, RETURNSTATUS, RETURNVALUE = 0xAA, 0xAB, 0xE3, 0xAD, 0x79, 0xAC

DONE_FINAL, DONE_MORE, DONE_ERROR, DONE_INXACT, DONE_COUNT, DONE_ATTN = 0x00, 0x01, 0x02, 0x04, 0x10, 0x20

ENV_DATABASE, ENV_LANGUAGE, ENV_PACKET_SIZE, ENV_COLLATION = 1, 2, 4, 7
ENV_BEGIN_TRAN, ENV_COMMIT_TRAN, ENV_ROLLBACK_TRAN = 8, 9, 10

COLUMN_NULLABLE, COLUMN_IDENTITY = 0x0001, 0x0010


@dataclass
class Column:
    name: str
    sql_type: object
    nullable: bool = True
    identity: bool = False


def b_varchar(text):
    text = text[:255]
    return bytes([len(text)]) + text.encode('utf-16le')


def us_varchar(text):
    return struct.pack('<H', len(text)) + text.encode('utf-16le')


def b_varbyte(raw):
    return bytes([len(raw)]) + raw


def _with_length(token, body):
    return struct.pack('<BH', token, len(body)) + body


def colmetadata(columns):
    out = bytearray(struct.pack('<BH', COLMETADATA, len(columns)))
    for column in columns:
        flags = (COLUMN_NULLABLE if column.nullable else 0) | (COLUMN_IDENTITY if column.identity else 0)
        out += struct.pack('<IH', 0, flags) + column.sql_type.type_info() + column.sql_type.table_name()
        out += b_varchar(column.name)
    return bytes(out)


def row(columns, values):
    out = bytearray([ROW])
    for column, value in zip(columns, values):
        out += column.sql_type.encode(value)
    return bytes(out)


def done(status=DONE_FINAL, command=0, count=0, token=DONE):
    return struct.pack('<BHHQ', token, status, command, count)


def message(number, state, severity, text, procedure='', line=1, token=None):
    """An ERROR token for severities above 10, else an INFO token."""
    token = token or (ERROR if severity > 10 else INFO)
    body = struct.pack('<iBB', number, state, severity) + us_varchar(text) + b_varchar(SERVER_NAME) + \
        b_varchar(procedure) + struct.pack('<i', line)
    return _with_length(token, body)


def envchange(kind, new, old):
    """new and old are already encoded (B_VARCHAR or B_VARBYTE as the kind requires)."""
    return _with_length(ENVCHANGE, bytes([kind]) + new + old)


def env_text(kind, new, old):
    return envchange(kind, b_varchar(new), b_varchar(old))


def env_collation():
    return envchange(ENV_COLLATION, b_varbyte(COLLATION), b'\x00')


def env_transaction(kind, descriptor):
    raw = b_varbyte(struct.pack('<Q', descriptor))
    return envchange(kind, raw, b'\x00') if kind == ENV_BEGIN_TRAN else envchange(kind, b'\x00', raw)


def loginack(tds_version, program, version):
    body = b'\x01' + struct.pack('>I', tds_version) + b_varchar(program) + bytes(version)
    return _with_length(LOGINACK, body)


def returnstatus(status):
    return struct.pack('<Bi', RETURNSTATUS, status)


def return_int(ordinal, name, value):
    """An output parameter of type int, as the RPC replies carry handles and counts."""
    int_type = IntType('int', 4)
    return struct.pack('<BH', RETURNVALUE, ordinal) + b_varchar(name) + b'\x01' + \
        struct.pack('<IH', 0, COLUMN_NULLABLE) + int_type.type_info() + int_type.encode(value)
