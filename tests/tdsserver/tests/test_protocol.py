"""Decoding of what the client sends: LOGIN7, RPC parameters, transaction requests."""

import datetime
import struct
import unittest
from decimal import Decimal

from hvtds import protocol
from hvtds.sqltypes import COLLATION


def scramble(password):
    return bytes((((b << 4) & 0xF0) | (b >> 4)) ^ 0xA5 for b in password.encode('utf-16le'))


def login7(user, password, database, tds_version=0x72090002, packet_size=4096, option_flags2=0):
    fields = [('host', 'box'), ('user', user), ('password', password), ('application', 'test'),
              ('server', '127.0.0.1'), ('unused', ''), ('library', 'ODBC'), ('language', ''),
              ('database', database)]
    fixed = struct.pack('<IIIIIIBBBBiI', 0, tds_version, packet_size, 0, 0, 0, 0, option_flags2, 0, 0, 0, 0)
    offset = 94
    table, data = b'', b''
    for name, value in fields:
        raw = scramble(value) if name == 'password' else value.encode('utf-16le')
        table += struct.pack('<HH', offset + len(data), len(value))
        data += raw
    table += bytes(22)  # client id, SSPI, attach file, change password, long SSPI length
    payload = fixed + table + data
    return struct.pack('<I', len(payload)) + payload[4:]


def parameter(name, type_bytes, value_bytes, output=False):
    encoded = name.encode('utf-16le')
    return bytes([len(name)]) + encoded + bytes([1 if output else 0]) + type_bytes + value_bytes


class LoginTest(unittest.TestCase):
    def test_fields_and_unscrambled_password(self):
        login = protocol.parse_login7(login7('o\'brien', 'pä;ss{}', 'shop]db'))
        self.assertEqual((login.user, login.password, login.database, login.application),
                         ("o'brien", 'pä;ss{}', 'shop]db', 'test'))
        self.assertEqual(login.tds_version, 0x72090002)
        self.assertEqual(login.packet_size, 4096)

    def test_short_login_is_a_protocol_error(self):
        with self.assertRaises(protocol.ProtocolError):
            protocol.parse_login7(b'\x00' * 20)


class RpcTest(unittest.TestCase):
    def test_prepexec_with_typed_parameters(self):
        text = '@P1 VARCHAR(5),@P2 INT'
        body = struct.pack('<HHH', 0xFFFF, 13, 0)
        body += parameter('@handle', b'\x26\x04', b'\x00', output=True)
        body += parameter('', b'\xe7' + struct.pack('<H', 8000) + COLLATION,
                          struct.pack('<H', len(text) * 2) + text.encode('utf-16le'))
        body += parameter('', b'\x63' + struct.pack('<i', 0x7FFFFFFF) + COLLATION,
                          struct.pack('<i', 6) + 'x=1'.encode('utf-16le'))
        body += parameter('@P1', b'\xa7' + struct.pack('<H', 5) + COLLATION, b'\x03\x00Gr\xfc')
        body += parameter('@P2', b'\x26\x04', b'\x04' + struct.pack('<i', -7))
        body += parameter('@P3', b'\x6f\x08', b'\x08' + struct.pack('<iI', 2, 150))
        body += parameter('@P4', b'\x6a\x09\x12\x04', b'\x09\x01' + (123456).to_bytes(8, 'little'))
        body += parameter('@P5', b'\x68\x01', b'\x01\x01')
        body += parameter('@P6', b'\xe7' + struct.pack('<H', 10) + COLLATION, b'\xff\xff')
        headers = struct.pack('<IIH', 22, 18, 2) + bytes(8) + struct.pack('<I', 1)
        [request] = protocol.parse_rpc(headers + body)
        self.assertEqual(request.procedure, 'sp_prepexec')
        self.assertTrue(request.parameters[0].output)
        self.assertEqual([p.value for p in request.parameters[1:]],
                         [text, 'x=1', 'Grü', -7, datetime.datetime(1900, 1, 3, 0, 0, 0, 500000),
                          Decimal('12.3456'), True, None])

    def test_named_procedure(self):
        body = struct.pack('<H', 11) + 'sp_addlogin'.encode('utf-16le') + b'\x00\x00'
        [request] = protocol.parse_rpc(body)
        self.assertEqual((request.procedure, request.parameters), ('sp_addlogin', []))


class TransactionRequestTest(unittest.TestCase):
    def test_commit_that_begins_a_new_transaction(self):
        headers = struct.pack('<IIH', 22, 18, 2) + bytes(8) + struct.pack('<I', 1)
        request = protocol.parse_transaction_request(headers + struct.pack('<H', 7) + b'\x00\x01\x00\x00')
        self.assertEqual((request.kind, request.begin_new), (protocol.TM_COMMIT, True))
        request = protocol.parse_transaction_request(headers + struct.pack('<H', 5) + b'\x00\x00')
        self.assertEqual(request.kind, protocol.TM_BEGIN)


if __name__ == '__main__':
    unittest.main()
