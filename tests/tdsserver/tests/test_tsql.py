import unittest

from hvtds.tsql import QIDENT, STRING, SqlSyntaxError, render, split_statements, tokenize


class TokenizerTest(unittest.TestCase):
    def test_bracketed_names_and_quoted_strings_are_unescaped(self):
        tokens = [t for t in tokenize("CREATE DATABASE [shop]]db]; EXEC sp_addlogin 'o''brien', N'pä'") if t.kind
                  in (QIDENT, STRING)]
        self.assertEqual([(t.kind, t.value) for t in tokens],
                         [(QIDENT, 'shop]db'), (STRING, "o'brien"), (STRING, 'pä')])

    def test_semicolons_inside_strings_and_names_do_not_split(self):
        statements = split_statements(tokenize("SELECT ';' AS [a;b]; SELECT 2;;"))
        self.assertEqual(len(statements), 2)
        self.assertEqual(render(statements[0]), 'SELECT \';\' AS "a;b"')

    def test_parameters_render_in_lower_case(self):
        self.assertEqual(render(tokenize('@P1=@p2')), '@p1 = @p2')

    def test_unterminated_string_is_refused(self):
        with self.assertRaises(SqlSyntaxError):
            tokenize("SELECT 'open")


if __name__ == '__main__':
    unittest.main()
