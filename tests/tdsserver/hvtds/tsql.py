"""Lexical layer of the T-SQL dialect: tokens, statement splitting and rendering as SQLite text."""

import re
from dataclasses import dataclass

WS, COMMENT, IDENT, QIDENT, STRING, NUMBER, PARAM, SYSVAR, PUNCT = (
    'ws', 'comment', 'ident', 'qident', 'string', 'number', 'param', 'sysvar', 'punct')


@dataclass
class Token:
    kind: str
    text: str           # the text as written
    value: str = ''     # names without brackets, strings without quotes and doubled quotes

    def is_word(self, *words):
        return self.kind == IDENT and self.value.upper() in words

    def is_punct(self, *chars):
        return self.kind == PUNCT and self.text in chars

    @property
    def name(self):
        """The identifier this token names, bracketed or not; None for other tokens."""
        return self.value if self.kind in (IDENT, QIDENT) else None


class SqlSyntaxError(ValueError):
    """Text that cannot be split into tokens (an unterminated string, name or comment)."""


_TOKEN_RE = re.compile(r"""
    (?P<ws>\s+)
  | (?P<comment>--[^\n]*|/\*.*?\*/)
  | (?P<string>[Nn]?'(?:[^']|'')*')
  | (?P<bracket>\[(?:[^\]]|\]\])*\])
  | (?P<dquote>"(?:[^"]|"")*")
  | (?P<number>(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)
  | (?P<sysvar>@@\w+)
  | (?P<param>@\w+|\?)
  | (?P<ident>[^\W\d]\w*|\#\w+)
  | (?P<punct><>|!=|<=|>=|!<|!>|\|\||.)
""", re.VERBOSE | re.DOTALL)


def tokenize(sql):
    tokens = []
    pos = 0
    while pos < len(sql):
        m = _TOKEN_RE.match(sql, pos)
        kind, text = m.lastgroup, m.group()
        if kind == 'punct' and text in ("'", '[', '"') or text.startswith('/*') and not text.endswith('*/'):
            raise SqlSyntaxError("Unclosed quotation mark after the character string '%s'." % sql[pos + 1:])
        if kind == 'string':
            body = text[1:] if text[0] in 'Nn' else text
            tokens.append(Token(STRING, text, body[1:-1].replace("''", "'")))
        elif kind == 'bracket':
            tokens.append(Token(QIDENT, text, text[1:-1].replace(']]', ']')))
        elif kind == 'dquote':
            tokens.append(Token(QIDENT, text, text[1:-1].replace('""', '"')))
        elif kind == 'ident':
            tokens.append(Token(IDENT, text, text))
        else:
            tokens.append(Token(kind, text, text))
        pos = m.end()
    return tokens


def significant(tokens):
    return [t for t in tokens if t.kind not in (WS, COMMENT)]


def split_statements(tokens):
    """Splits at top-level semicolons; returns the non-empty statements as lists of significant tokens."""
    statements, current = [], []
    for token in significant(tokens):
        if token.is_punct(';'):
            if current:
                statements.append(current)
            current = []
        else:
            current.append(token)
    if current:
        statements.append(current)
    return statements


def quote_name(name):
    return '"%s"' % name.replace('"', '""')


def quote_string(value):
    return "'%s'" % value.replace("'", "''")


def render(tokens):
    """SQLite text for tokens: names double-quoted, strings single-quoted, parameters as @name."""
    parts = []
    for token in tokens:
        if token.kind == QIDENT:
            parts.append(quote_name(token.value))
        elif token.kind == STRING:
            parts.append(quote_string(token.value))
        elif token.kind == PARAM and token.text != '?':
            parts.append('@' + token.value[1:].lower())
        else:
            parts.append(token.text)
    return ' '.join(parts)


def split_top_level(tokens, separator=','):
    """Splits a token list at separators that are not inside parentheses."""
    parts, current, depth = [], [], 0
    for token in tokens:
        if token.is_punct('('):
            depth += 1
        elif token.is_punct(')'):
            depth -= 1
        if depth == 0 and token.is_punct(separator):
            parts.append(current)
            current = []
        else:
            current.append(token)
    parts.append(current)
    return parts


def parenthesized(tokens, start):
    """For tokens[start] == '(' returns (inner tokens, index after the matching ')')."""
    depth = 0
    for i in range(start, len(tokens)):
        if tokens[i].is_punct('('):
            depth += 1
        elif tokens[i].is_punct(')'):
            depth -= 1
            if depth == 0:
                return tokens[start + 1:i], i + 1
    raise SqlSyntaxError("Incorrect syntax near '('.")
