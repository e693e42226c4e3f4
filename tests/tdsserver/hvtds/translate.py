"""Rewriting of T-SQL statements into SQLite statements (pure functions of the statement's tokens)."""

from . import errors
from .sqltypes import DateTimeType, IntType, UnknownType, VarCharType, parse_declared
from .tsql import (IDENT, PARAM, SYSVAR, Token, parenthesized, quote_name, render, significant,
                   split_top_level, tokenize)

FUNCTION_RENAMES = {'ISNULL': 'ifnull', 'LEN': 'length'}
INDEX_WORDS = ('CLUSTERED', 'NONCLUSTERED')
LENGTH_CHECK_PREFIX = 'hv_length_'
RANGE_CHECK_PREFIX = 'hv_range_'
# SQL Server compares text without regard to case under its default collation (Latin1_General_CI_AS);
# every connection registers this collation (sqlengine.open_sqlite).
CASE_INSENSITIVE = 'hv_ci'
# SQL Server converts text written into a datetime column; this function (also registered on every
# connection) turns it into the stored form, so that date-times compare in time order.
TO_DATETIME = 'hv_datetime'
# A single-byte (varchar, char, text) column holds its text in the server's code page; this function turns
# a written text into that form, as SQL Server converts a national text written into such a column.
TO_CODE_PAGE = 'hv_code_page'
# The declared length of a character column counts UTF-16 code units (national) or bytes (single-byte),
# embedded NULs included; SQLite's length() counts characters up to the first NUL.
NATIONAL_LENGTH, SINGLE_BYTE_LENGTH = 'hv_national_length', 'hv_single_byte_length'
INTEGER_RANGES = {1: (0, 255), 2: (-2 ** 15, 2 ** 15 - 1), 4: (-2 ** 31, 2 ** 31 - 1), 8: (-2 ** 63, 2 ** 63 - 1)}
TABLE_CONSTRAINT_WORDS = ('CONSTRAINT', 'PRIMARY', 'UNIQUE', 'FOREIGN', 'CHECK')
# The view that stands for the catalogue view sys.indexes (sqlengine.open_sqlite makes it).
SYS_INDEXES = 'hv_sys_indexes'


def strip_schema(tokens):
    """Drops the schema "dbo." in front of names: every table lives in the one schema."""
    out = []
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token.name and token.name.lower() == 'dbo' and i + 1 < len(tokens) and tokens[i + 1].is_punct('.'):
            i += 2
            continue
        out.append(token)
        i += 1
    return out


def object_name(tokens, index):
    """The object name at tokens[index] (schema already stripped) and the index after it."""
    if index >= len(tokens) or not tokens[index].name:
        near = tokens[index].text if index < len(tokens) else tokens[-1].text
        raise errors.syntax(near)
    return tokens[index].name, index + 1


def take_top(tokens):
    """Removes "TOP n" / "TOP (n)" after the leading SELECT [ALL|DISTINCT]; returns (tokens, n or None)."""
    i = 1
    if len(tokens) > 1 and tokens[1].is_word('ALL', 'DISTINCT'):
        i = 2
    if i >= len(tokens) or not tokens[i].is_word('TOP'):
        return tokens, None
    if i + 1 < len(tokens) and tokens[i + 1].is_punct('('):
        inner, after = parenthesized(tokens, i + 1)
    else:
        inner, after = tokens[i + 1:i + 2], i + 2
    if len(inner) != 1 or not inner[0].text.isdigit():
        raise errors.unsupported('TOP with an expression')
    if after < len(tokens) and tokens[after].is_word('PERCENT', 'WITH'):
        raise errors.unsupported('TOP ... %s' % tokens[after].text.upper())
    return tokens[:i] + tokens[after:], int(inner[0].text)


class SystemValues:
    """The values of the @@ variables at the time a statement runs."""

    def __init__(self, values):
        self.values = {k.upper(): v for k, v in values.items()}
        self.rendered = set()

    def literal(self, token):
        name = token.text.upper()
        if name not in self.values:
            raise errors.unknown_variable(token.text)
        value = self.values[name]
        text = 'NULL' if value is None else quote_sql_literal(value)
        self.rendered.add(text)
        return Token(IDENT, text, text)


def quote_sql_literal(value):
    return "'%s'" % value.replace("'", "''") if isinstance(value, str) else str(value)


def with_catalog_views(tokens):
    """"sys.indexes" becomes the view that stands for that catalogue view."""
    out = []
    i = 0
    while i < len(tokens):
        names = [t.name.lower() if t.name else None for t in tokens[i:i + 3:2]]
        if names == ['sys', 'indexes'] and tokens[i + 1].is_punct('.'):
            out.append(Token(IDENT, SYS_INDEXES, SYS_INDEXES))
            i += 3
            continue
        out.append(tokens[i])
        i += 1
    return out


def expression_tokens(tokens, system_values):
    """Rewrites names, @@ variables and T-SQL function names of a DML statement."""
    tokens = with_catalog_views(strip_schema(tokens))
    out = []
    for i, token in enumerate(tokens):
        if token.kind == SYSVAR:
            out.append(system_values.literal(token))
        elif token.kind == IDENT and token.value.upper() in FUNCTION_RENAMES and \
                i + 1 < len(tokens) and tokens[i + 1].is_punct('('):
            out.append(Token(IDENT, FUNCTION_RENAMES[token.value.upper()], FUNCTION_RENAMES[token.value.upper()]))
        else:
            out.append(token)
    return out


def select_sql(tokens, system_values):
    """SQLite text of a SELECT; TOP n becomes LIMIT n."""
    tokens, limit = take_top(expression_tokens(tokens, system_values))
    sql = render(tokens)
    return sql + ' LIMIT %d' % limit if limit is not None else sql


def with_null_parameters(tokens):
    """The statement with every parameter replaced by NULL, for describing its result without values."""
    return [Token(IDENT, 'NULL', 'NULL') if t.kind == PARAM else t for t in tokens]


def parameter_names(tokens):
    return sorted({t.value[1:].lower() for t in tokens if t.kind == PARAM and t.text != '?'})


# ---- CREATE TABLE

class ColumnDefinition:
    """One column of a T-SQL table definition, split into its parts."""

    def __init__(self, tokens):
        if len(tokens) < 2 or not tokens[0].name:
            raise errors.syntax(tokens[0].text if tokens else ')')
        self.name = tokens[0].name
        self.type_text, rest = _declared_type(tokens, 1)
        self.constraints = rest
        try:
            self.sql_type = parse_declared(self.type_text)
        except UnknownType:
            raise errors.unknown_type(self.type_text)

    def identity_seed(self):
        """The first value of an IDENTITY column, or None when the column has no IDENTITY."""
        for i, token in enumerate(self.constraints):
            if token.is_word('IDENTITY'):
                if i + 1 < len(self.constraints) and self.constraints[i + 1].is_punct('('):
                    inner, _ = parenthesized(self.constraints, i + 1)
                    seed, increment = [''.join(t.text for t in part) for part in split_top_level(inner)]
                    if increment != '1':
                        raise errors.unsupported('an IDENTITY increment other than 1')
                    return int(seed)
                return 1
        return None

    def stored_form(self):
        """The function that turns a written value into the column's stored form, or None."""
        if isinstance(self.sql_type, DateTimeType):
            return TO_DATETIME
        if self.sql_type.character and not self.sql_type.national:
            return TO_CODE_PAGE
        return None

    def triggers(self, table):
        """SQLite statements that keep the column in its stored form, whatever is written."""
        function = self.stored_form()
        if function is None:
            return []
        column = quote_name(self.name)
        condition = 'WHEN NEW.%s IS NOT %s(NEW.%s)' % (column, function, column)
        action = 'BEGIN UPDATE %s SET %s = %s(NEW.%s) WHERE rowid = NEW.rowid; END' % (
            quote_name(table), column, function, column)
        return ['CREATE TRIGGER %s AFTER %s ON %s %s %s' % (quote_name(name), event, quote_name(table), condition,
                                                           action)
                for name, event in zip(self.trigger_names(table), ('INSERT', 'UPDATE OF %s' % column))]

    def trigger_names(self, table):
        function = self.stored_form() or TO_DATETIME
        return ['%s_%s_%s_%s' % (function, table, self.name, event) for event in ('insert', 'update')]

    def to_sqlite(self):
        seed = self.identity_seed()
        constraints = _without(self.constraints, 'IDENTITY', with_arguments=True)
        constraints = [t for t in constraints if not t.is_word(*INDEX_WORDS) and not t.is_word('ROWGUIDCOL')]
        name = quote_name(self.name)
        if seed is not None:
            if not isinstance(self.sql_type, IntType) or not _has_primary_key(constraints):
                raise errors.unsupported('an IDENTITY column that is not an integer primary key')
            rest = render(_without_primary_key(constraints))
            return ('%s INTEGER PRIMARY KEY AUTOINCREMENT %s' % (name, rest)).rstrip()
        parts = [name, self.type_text]
        if self.sql_type.character:
            parts.append('COLLATE %s' % CASE_INSENSITIVE)
        if constraints:
            parts.append(render(constraints))
        if isinstance(self.sql_type, VarCharType):
            length = NATIONAL_LENGTH if self.sql_type.national else SINGLE_BYTE_LENGTH
            parts.append('CONSTRAINT %s CHECK (%s(%s) <= %d)'
                         % (quote_name(LENGTH_CHECK_PREFIX + self.name), length, name, self.sql_type.length))
        if isinstance(self.sql_type, IntType):
            low, high = INTEGER_RANGES[self.sql_type.size]
            parts.append('CONSTRAINT %s CHECK (%s BETWEEN %d AND %d)'
                         % (quote_name(RANGE_CHECK_PREFIX + self.name), name, low, high))
        return ' '.join(parts)

    def with_type(self, type_tokens, nullability):
        """The T-SQL text of this column with another type and nullability, its other constraints kept."""
        kept = []
        i = 0
        while i < len(self.constraints):
            token = self.constraints[i]
            previous = self.constraints[i - 1] if i else None
            if token.is_word('NOT') and i + 1 < len(self.constraints) and self.constraints[i + 1].is_word('NULL'):
                i += 2
                continue
            if token.is_word('NULL') and not (previous and previous.is_word('DEFAULT')):
                i += 1
                continue
            kept.append(token)
            i += 1
        name = '[%s]' % self.name.replace(']', ']]')
        return ' '.join([name, render_tsql(type_tokens), render_tsql(kept), render_tsql(nullability)])


def _declared_type(tokens, start):
    if start >= len(tokens) or tokens[start].kind != IDENT:
        raise errors.syntax(tokens[start].text if start < len(tokens) else tokens[-1].text)
    text = tokens[start].value
    after = start + 1
    if after < len(tokens) and tokens[after].is_punct('('):
        inner, after = parenthesized(tokens, after)
        text += '(%s)' % ','.join(''.join(t.text for t in part) for part in split_top_level(inner))
    return text, tokens[after:]


def _without(tokens, word, with_arguments=False):
    out, i = [], 0
    while i < len(tokens):
        if tokens[i].is_word(word):
            i += 1
            if with_arguments and i < len(tokens) and tokens[i].is_punct('('):
                _, i = parenthesized(tokens, i)
            continue
        out.append(tokens[i])
        i += 1
    return out


def _has_primary_key(tokens):
    return any(t.is_word('PRIMARY') for t in tokens)


def _without_primary_key(tokens):
    return [t for i, t in enumerate(tokens)
            if not t.is_word('PRIMARY') and not (t.is_word('KEY') and i and tokens[i - 1].is_word('PRIMARY'))]


def render_tsql(tokens):
    """T-SQL text of tokens as written (kept as the table's definition)."""
    return ' '.join(t.text for t in tokens)


class TableDefinition:
    """A parsed "CREATE TABLE name ( element, ... )" statement."""

    def __init__(self, tokens):
        tokens = strip_schema(tokens)
        if len(tokens) < 4 or not tokens[1].is_word('TABLE'):
            raise errors.syntax(tokens[-1].text)
        self.name, after = object_name(tokens, 2)
        if after >= len(tokens) or not tokens[after].is_punct('('):
            raise errors.syntax(tokens[min(after, len(tokens) - 1)].text)
        inner, end = parenthesized(tokens, after)
        trailing = tokens[end:]
        if trailing and not trailing[0].is_word('ON', 'TEXTIMAGE_ON'):
            raise errors.syntax(trailing[0].text)
        self.elements = split_top_level(inner)
        if any(not e for e in self.elements):
            raise errors.syntax(',')

    @staticmethod
    def is_column(element):
        return not element[0].is_word(*TABLE_CONSTRAINT_WORDS)

    def columns(self):
        return [ColumnDefinition(e) for e in self.elements if self.is_column(e)]

    def identity_seed(self):
        seeds = [c.identity_seed() for c in self.columns() if c.identity_seed() is not None]
        if len(seeds) > 1:
            raise errors.SqlError(2744, "Multiple identity columns specified for table '%s'. Only one identity "
                                  "column per table is allowed." % self.name, 16, 2)
        return seeds[0] if seeds else None

    def to_sqlite(self):
        parts = []
        for element in self.elements:
            if self.is_column(element):
                parts.append(ColumnDefinition(element).to_sqlite())
            else:
                parts.append(render([t for t in element if not t.is_word(*INDEX_WORDS)]))
        return 'CREATE TABLE %s (%s)' % (quote_name(self.name), ', '.join(parts))

    def triggers(self):
        return [sql for column in self.columns() for sql in column.triggers(self.name)]

    def to_tsql(self):
        return 'CREATE TABLE [%s] ( %s )' % (self.name.replace(']', ']]'),
                                            ' , '.join(render_tsql(e) for e in self.elements))

    def find_column(self, name):
        for i, element in enumerate(self.elements):
            if self.is_column(element) and element[0].name.lower() == name.lower():
                return i
        raise errors.invalid_column(name)

    def altered(self, column_tokens):
        """The definition after "ALTER COLUMN <column_tokens>" (a name, a type, optionally NULL / NOT NULL)."""
        column = column_tokens[0].name
        index = self.find_column(column)
        _, rest = _declared_type(column_tokens, 1)
        type_tokens = column_tokens[1:len(column_tokens) - len(rest)]
        nullability = rest
        if nullability and render_tsql(nullability).upper() not in ('NULL', 'NOT NULL'):
            raise errors.syntax(nullability[0].text)
        new_text = ColumnDefinition(self.elements[index]).with_type(type_tokens, nullability)
        self.elements[index] = significant(tokenize(new_text))
        ColumnDefinition(self.elements[index])  # validates the new type
        return self

    def added(self, column_tokens):
        self.elements.append(column_tokens)
        return self

    def dropped(self, name):
        del self.elements[self.find_column(name)]
        return self


def indexed_table(tokens):
    """The table of "CREATE [UNIQUE] [NON]CLUSTERED INDEX name ON table (...)"."""
    tokens = strip_schema(tokens)
    for i, token in enumerate(tokens):
        if token.is_word('ON'):
            return object_name(tokens, i + 1)[0]
    raise errors.syntax(tokens[-1].text)


def create_index_sql(tokens):
    return render([t for t in strip_schema(tokens) if not t.is_word(*INDEX_WORDS)])


def drop_index_sql(tokens):
    """T-SQL "DROP INDEX table.index" names the table; SQLite wants the index alone."""
    tokens = strip_schema(tokens)
    if len(tokens) == 5 and tokens[3].is_punct('.'):
        return 'DROP INDEX %s' % quote_name(tokens[4].name)
    return render(tokens)
