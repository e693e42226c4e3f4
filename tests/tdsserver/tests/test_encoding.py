"""Token and value encoding, checked byte for byte against the TDS 7.2 layouts."""

import datetime
import struct
import unittest
from decimal import Decimal

from hvtds import tokens
from hvtds.sqltypes import COLLATION, infer_type, parse_declared


class ValueEncodingTest(unittest.TestCase):
    def test_declared_types_and_their_values(self):
        cases = [
            ('int', 5, bytes([0x26, 4]), b'\x04\x05\x00\x00\x00'),
            ('tinyint', 200, bytes([0x26, 1]), b'\x01\xc8'),
            ('bit', 1, bytes([0x68, 1]), b'\x01\x01'),
            ('DECIMAL(18,4)', Decimal('12.3456'), bytes([0x6A, 9, 18, 4]),
             b'\x09\x01' + (123456).to_bytes(8, 'little')),
            ('decimal(18,4)', Decimal('-0.5'), bytes([0x6A, 9, 18, 4]), b'\x09\x00' + (5000).to_bytes(8, 'little')),
            ('datetime', '1900-01-02 00:00:01.000', bytes([0x6F, 8]), b'\x08' + struct.pack('<iI', 1, 300)),
            ('nvarchar(50)', 'ä', b'\xe7' + struct.pack('<H', 100) + COLLATION, b'\x02\x00\xe4\x00'),
            ('varchar(300)', '€', b'\xa7' + struct.pack('<H', 300) + COLLATION, b'\x01\x00\x80'),
        ]
        for declared, value, type_info, encoded in cases:
            with self.subTest(declared=declared):
                sql_type = parse_declared(declared)
                self.assertEqual(sql_type.type_info(), type_info)
                self.assertEqual(sql_type.encode(value), encoded)

    def test_nulls(self):
        for declared, null in (('int', b'\x00'), ('bit', b'\x00'), ('datetime', b'\x00'),
                               ('nvarchar(5)', b'\xff\xff'), ('ntext', b'\x00')):
            with self.subTest(declared=declared):
                self.assertEqual(parse_declared(declared).encode(None), null)

    def test_ntext_carries_text_pointer_and_empty_table_name(self):
        ntext = parse_declared('ntext')
        self.assertEqual(ntext.type_info(), b'\x63' + struct.pack('<i', 0x7FFFFFFF) + COLLATION)
        self.assertEqual(ntext.table_name(), b'\x00')
        self.assertEqual(ntext.encode('ü'), b'\x10' + bytes(24) + struct.pack('<i', 2) + 'ü'.encode('utf-16le'))

    def test_datetime_rounds_to_three_hundredths(self):
        encoded = parse_declared('datetime').encode(datetime.datetime(2024, 3, 1, 9, 15, 30, 250000))
        days, ticks = struct.unpack('<iI', encoded[1:])
        self.assertEqual(days, (datetime.date(2024, 3, 1) - datetime.date(1900, 1, 1)).days)
        self.assertEqual(ticks, round((9 * 3600 + 15 * 60 + 30.25) * 300))

    def test_computed_columns_are_typed_from_their_values(self):
        self.assertEqual(infer_type([None, 3]).declared, 'int')
        self.assertEqual(infer_type([2 ** 40]).declared, 'bigint')
        self.assertEqual(infer_type(['x', None]).declared, 'nvarchar')
        self.assertEqual(infer_type([None]).declared, 'int')


class TokenTest(unittest.TestCase):
    def test_done_has_64_bit_row_count(self):
        self.assertEqual(tokens.done(tokens.DONE_COUNT | tokens.DONE_MORE, 0xC1, 3),
                         b'\xfd\x11\x00\xc1\x00' + (3).to_bytes(8, 'little'))

    def test_error_token(self):
        token = tokens.message(18456, 1, 14, "Login failed for user 'x'.")
        text = "Login failed for user 'x'.".encode('utf-16le')
        body = struct.pack('<iBB', 18456, 1, 14) + struct.pack('<H', len(text) // 2) + text + \
            b'\x05' + 'HVTDS'.encode('utf-16le') + b'\x00' + struct.pack('<i', 1)
        self.assertEqual(token, b'\xaa' + struct.pack('<H', len(body)) + body)
        self.assertEqual(tokens.message(5701, 2, 0, 'x')[0], tokens.INFO)

    def test_colmetadata_and_row(self):
        columns = [tokens.Column('ID', parse_declared('int'), nullable=False), tokens.Column('', parse_declared('ntext'))]
        self.assertEqual(tokens.colmetadata(columns),
                         b'\x81\x02\x00' + b'\x00\x00\x00\x00\x00\x00' + b'\x26\x04' + b'\x02I\x00D\x00' +
                         b'\x00\x00\x00\x00\x01\x00' + columns[1].sql_type.type_info() + b'\x00' + b'\x00')
        self.assertEqual(tokens.row(columns, (1, None)), b'\xd1\x04\x01\x00\x00\x00\x00')

    def test_transaction_envchange(self):
        self.assertEqual(tokens.env_transaction(tokens.ENV_BEGIN_TRAN, 1),
                         b'\xe3\x0b\x00\x08\x08' + (1).to_bytes(8, 'little') + b'\x00')
        self.assertEqual(tokens.env_transaction(tokens.ENV_ROLLBACK_TRAN, 1),
                         b'\xe3\x0b\x00\x0a\x00\x08' + (1).to_bytes(8, 'little'))


if __name__ == '__main__':
    unittest.main()
