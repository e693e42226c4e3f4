"""Texts as SQL Server holds them: TEXTSIZE, the declared lengths of character columns (UTF-16 code units for
national types, bytes for single-byte ones), the code page of single-byte columns, and text parameters in
the forms FreeTDS sends them (NVARCHAR(n), NVARCHAR(MAX) in chunks, NTEXT)."""

import struct
import unittest

from hvtds import protocol, session
from hvtds.sqlengine import DEFAULT_TEXTSIZE, LARGEST_TEXTSIZE
from hvtds.sqltypes import COLLATION
from tests.test_protocol import login7, parameter
from tests.test_sqlengine import EngineFixture

EMOJI = '\U0001F600'  # two UTF-16 code units


class TextSizeTest(EngineFixture):
    def setUp(self):
        super().setUp()
        self.run_ok('CREATE TABLE Note ( ID int, Wide ntext NULL, Narrow text NULL, Short nvarchar(300) NULL )')
        self.run_ok('INSERT INTO Note (ID, Wide, Narrow, Short) VALUES (1, @w, @n, @s)',
                    {'w': '\u0159' * 5000, 'n': 'a' * 5000, 's': '\u0159' * 300})

    def row(self, session=None):
        return self.run_ok('SELECT Wide, Narrow, Short FROM Note', session=session).rows[0]

    def test_a_session_starts_with_the_default_and_an_odbc_login_with_the_largest(self):
        self.assertEqual(self.scalar('SELECT @@TEXTSIZE'), DEFAULT_TEXTSIZE)
        wide, narrow, short = self.row()
        self.assertEqual((wide, narrow, short), ('\u0159' * 2048, 'a' * 4096, '\u0159' * 300))
        odbc = self.new_session(database='unit')
        odbc.textsize = LARGEST_TEXTSIZE
        self.assertEqual(self.row(odbc), ('\u0159' * 5000, 'a' * 5000, '\u0159' * 300))
        self.assertTrue(protocol.parse_login7(login7('sa', 'pw', '', option_flags2=0x03)).odbc)
        self.assertFalse(protocol.parse_login7(login7('sa', 'pw', '')).odbc)

    def test_set_textsize_cuts_large_texts_in_whole_code_units(self):
        self.run_ok('SET TEXTSIZE 1001')
        self.assertEqual(self.scalar('SELECT @@TEXTSIZE'), 1001)
        wide, narrow, short = self.row()
        self.assertEqual((len(wide), len(narrow), len(short)), (500, 1001, 300))
        self.run_ok('SET TEXTSIZE 2147483647')
        self.assertEqual(self.row()[:2], ('\u0159' * 5000, 'a' * 5000))
        self.run_ok('SET TEXTSIZE 0')
        self.assertEqual(self.scalar('SELECT @@TEXTSIZE'), DEFAULT_TEXTSIZE)
        self.run_ok('SET TEXTSIZE -1')
        self.assertEqual(self.scalar('SELECT @@TEXTSIZE'), LARGEST_TEXTSIZE)
        self.assertEqual(self.error_number('SET TEXTSIZE many'), 102)

    def test_a_cut_may_end_inside_a_character_outside_the_basic_plane(self):
        self.run_ok('UPDATE Note SET Wide = @w', {'w': EMOJI * 10})
        self.run_ok('SET TEXTSIZE 6')
        wide = self.row()[0]
        self.assertEqual(wide.encode('utf-16le', errors='surrogatepass'), (EMOJI * 2).encode('utf-16le')[:6])


class ColumnLengthTest(EngineFixture):
    def setUp(self):
        super().setUp()
        self.run_ok('CREATE TABLE Names ( Wide nvarchar(4) NULL, Narrow varchar(3) NULL )')

    def test_national_length_counts_utf16_units_and_nuls(self):
        for value, fits in (('\u0141\u00F3d\u017A', True), (EMOJI * 2, True), (EMOJI * 2 + 'a', False),
                            ('abc\x00', True), ('abc\x00d', False)):
            with self.subTest(value=value):
                result = self.run_sql('INSERT INTO Names (Wide) VALUES (@v)', {'v': value})
                self.assertEqual(result.error.number if result.error else None, None if fits else 8152)

    def test_single_byte_length_counts_bytes_and_nuls(self):
        self.run_ok('INSERT INTO Names (Narrow) VALUES (@v)', {'v': '\u20AC\u00FCa'})
        self.assertEqual(self.run_sql('INSERT INTO Names (Narrow) VALUES (@v)', {'v': 'ab\x00c'}).error.number,
                         8152)


class CodePageTest(EngineFixture):
    def test_single_byte_columns_keep_their_code_page(self):
        self.run_ok('CREATE TABLE Currency ( ID int, Value varchar(300) NOT NULL, Note text NULL )')
        self.run_ok('INSERT INTO Currency (ID, Value, Note) VALUES (1, @v, @v)', {'v': '\u0141\u00F3d\u017A \u20AC'})
        self.assertEqual(self.run_ok('SELECT Value, Note FROM Currency').rows, [('?\u00F3d? \u20AC',) * 2])
        self.run_ok('UPDATE Currency SET Value = @v', {'v': '\u20BD' + EMOJI})
        self.assertEqual(self.scalar('SELECT Value FROM Currency'), '??')


class TextParameterTest(unittest.TestCase):
    def test_declared_types_convert_as_sql_server_does(self):
        values = session.bind_parameters(
            [protocol.Parameter('', False, v) for v in ('\u0159' * 5, '\u0159' * 5, 'ab' + EMOJI, '\u0141x', 'x' * 9000,
                                                         '\u0159' * 9000, 7)],
            '@P1 NVARCHAR(10),@P2 NVARCHAR(3),@P3 NVARCHAR(3),@P4 VARCHAR(9),@P5 NVARCHAR(MAX),@P6 NTEXT,@P7 INT')
        self.assertEqual(values, {'P1': '\u0159' * 5, 'P2': '\u0159' * 3, 'P3': 'ab\ud83d', 'P4': '?x',
                                  'P5': 'x' * 9000, 'P6': '\u0159' * 9000, 'P7': 7})

    def test_nvarchar_max_in_chunks_and_ntext_keep_every_unit(self):
        text = '\u0159\u20AC' + EMOJI + 'z\x00'
        raw = text.encode('utf-16le')
        # FreeTDS sends NVARCHAR(MAX) as chunks of bytes; this one splits the surrogate pair.
        plp = struct.pack('<Q', len(raw)) + struct.pack('<I', 6) + raw[:6] + struct.pack('<I', len(raw) - 6) + \
            raw[6:] + struct.pack('<I', 0)
        body = struct.pack('<HHH', 0xFFFF, 10, 0)
        body += parameter('@P1', b'\xe7' + struct.pack('<H', 0xFFFF) + COLLATION, plp)
        body += parameter('@P2', b'\x63' + struct.pack('<i', 0x7FFFFFFF) + COLLATION,
                          struct.pack('<i', len(raw)) + raw)
        [request] = protocol.parse_rpc(body)
        self.assertEqual([p.value for p in request.parameters], [text, text])


if __name__ == '__main__':
    unittest.main()
