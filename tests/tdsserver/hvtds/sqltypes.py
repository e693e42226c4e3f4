"""SQL Server column types: parsing a declared type, and its TDS 7.2 TYPE_INFO and value encoding."""

import datetime
import re
import struct
from decimal import Decimal, InvalidOperation

# Latin1_General_CI_AS: LCID 0x0409, case-insensitive, sort id 52; the client derives code page 1252 from it.
COLLATION = bytes([0x09, 0x04, 0xD0, 0x00, 0x34])
CODE_PAGE = 'cp1252'
EPOCH = datetime.datetime(1900, 1, 1)
DATETIME_TEXT = '%Y-%m-%d %H:%M:%S.%f'


class UnknownType(ValueError):
    pass


def format_datetime(value):
    """The stored text form of a date-time: sortable, to the millisecond."""
    return value.strftime(DATETIME_TEXT)[:-3]


def parse_datetime(text):
    text = str(text).strip().replace('T', ' ')
    for pattern in (DATETIME_TEXT, '%Y-%m-%d %H:%M:%S', '%Y-%m-%d %H:%M', '%Y-%m-%d'):
        try:
            return datetime.datetime.strptime(text, pattern)
        except ValueError:
            continue
    raise ValueError("Conversion failed when converting datetime from character string '%s'." % text)


class SqlType:
    """One SQL Server type; `declared` is its name as SQL Server spells it in messages."""
    character = False

    def __init__(self, declared):
        self.declared = declared

    def type_info(self):
        raise NotImplementedError

    def encode(self, value):
        raise NotImplementedError

    def table_name(self):
        """Large-object columns carry a (here empty) table name after TYPE_INFO."""
        return b''


class IntType(SqlType):
    INTN = 0x26

    def __init__(self, declared, size):
        super().__init__(declared)
        self.size = size

    def type_info(self):
        return bytes([self.INTN, self.size])

    def encode(self, value):
        if value is None:
            return b'\x00'
        return bytes([self.size]) + int(value).to_bytes(self.size, 'little', signed=self.size > 1)


class BitType(SqlType):
    def type_info(self):
        return bytes([0x68, 1])

    def encode(self, value):
        return b'\x00' if value is None else bytes([1, 1 if int(value) else 0])


class FloatType(SqlType):
    def __init__(self, declared, size):
        super().__init__(declared)
        self.size = size

    def type_info(self):
        return bytes([0x6D, self.size])

    def encode(self, value):
        if value is None:
            return b'\x00'
        return bytes([self.size]) + struct.pack('<d' if self.size == 8 else '<f', float(value))


class DecimalType(SqlType):
    def __init__(self, declared, precision, scale):
        super().__init__(declared)
        self.precision, self.scale = precision, scale
        self.size = 5 if precision <= 9 else 9 if precision <= 19 else 13 if precision <= 28 else 17

    def type_info(self):
        return bytes([0x6C if self.declared == 'numeric' else 0x6A, self.size, self.precision, self.scale])

    def encode(self, value):
        if value is None:
            return b'\x00'
        number = Decimal(str(value)).scaleb(self.scale).to_integral_value()
        magnitude = int(abs(number)).to_bytes(self.size - 1, 'little')
        return bytes([self.size, 0 if number < 0 else 1]) + magnitude


class DateTimeType(SqlType):
    def type_info(self):
        return bytes([0x6F, 8])

    def encode(self, value):
        if value is None:
            return b'\x00'
        moment = value if isinstance(value, datetime.datetime) else parse_datetime(value)
        delta = moment - EPOCH
        ticks = round((delta.seconds * 1000 + delta.microseconds / 1000) * 3 / 10)
        return b'\x08' + struct.pack('<iI', delta.days, ticks)


class VarCharType(SqlType):
    """nvarchar(n) and varchar(n): up to 8000 bytes, length-prefixed."""
    character = True

    def __init__(self, declared, length, national):
        super().__init__(declared)
        self.length, self.national = length, national

    def type_info(self):
        max_bytes = self.length * 2 if self.national else self.length
        return bytes([0xE7 if self.national else 0xA7]) + struct.pack('<H', max_bytes) + COLLATION

    def encode(self, value):
        if value is None:
            return b'\xff\xff'
        raw = encode_text(value, self.national)
        return struct.pack('<H', len(raw)) + raw


class LargeTextType(SqlType):
    """ntext and text: a text pointer, a time stamp and a 32-bit length."""
    character = True
    TEXT_POINTER = b'\x10' + bytes(16) + bytes(8)

    def __init__(self, declared, national):
        super().__init__(declared)
        self.national = national

    def type_info(self):
        return bytes([0x63 if self.national else 0x23]) + struct.pack('<i', 0x7FFFFFFF) + COLLATION

    def table_name(self):
        return b'\x00'  # no name parts

    def encode(self, value):
        if value is None:
            return b'\x00'
        raw = encode_text(value, self.national)
        return self.TEXT_POINTER + struct.pack('<i', len(raw)) + raw


class VarBinaryType(SqlType):
    def __init__(self, declared, length):
        super().__init__(declared)
        self.length = length

    def type_info(self):
        return b'\xa5' + struct.pack('<H', self.length)

    def encode(self, value):
        if value is None:
            return b'\xff\xff'
        raw = bytes(value) if isinstance(value, (bytes, bytearray, memoryview)) else str(value).encode()
        return struct.pack('<H', len(raw)) + raw


def encode_text(value, national):
    text = value if isinstance(value, str) else str(value)
    return text.encode('utf-16le', errors='surrogatepass') if national else text.encode(CODE_PAGE, errors='replace')


def national_length(text):
    """The length of a national text as SQL Server counts it: in UTF-16 code units, NULs included."""
    return None if text is None else len(str(text).encode('utf-16le', errors='surrogatepass')) // 2


def single_byte_length(text):
    """The length of a single-byte text in bytes of the code page, NULs included."""
    return None if text is None else len(str(text))


def in_code_page(text):
    """A text as a single-byte column stores it: characters outside the code page become "?"."""
    if not isinstance(text, str):
        return text
    return text.encode(CODE_PAGE, errors='replace').decode(CODE_PAGE)


_TEXT_PARAMETER_RE = re.compile(r'^\s*(n?)(var)?(char|text)\s*(?:\(\s*(\d+|max)\s*\))?\s*$', re.IGNORECASE)


def as_declared_parameter(declared, value):
    """A text parameter's value in its declared type: a single-byte type holds it in the code page, and a
    declared length cuts it, silently, as SQL Server converts a parameter's value to its declaration."""
    m = _TEXT_PARAMETER_RE.match(declared or '')
    if not m or not isinstance(value, str):
        return value
    national, size, large = bool(m.group(1)), m.group(4), m.group(3).lower() == 'text'
    text = value if national else in_code_page(value)
    if large or (size or '').lower() == 'max':
        return text
    length = int(size) if size else 1
    if not national:
        return text[:length]
    raw = text.encode('utf-16le', errors='surrogatepass')
    return raw[:length * 2].decode('utf-16le', errors='surrogatepass')


def within_textsize(sql_type, value, textsize):
    """A large text value as a SELECT returns it: cut to TEXTSIZE bytes (whole UTF-16 units for ntext)."""
    if not isinstance(sql_type, LargeTextType) or not isinstance(value, str):
        return value
    if not sql_type.national:
        return value[:textsize]
    raw = value.encode('utf-16le', errors='surrogatepass')
    if len(raw) <= textsize:
        return value
    return raw[:textsize - textsize % 2].decode('utf-16le', errors='surrogatepass')


_DECLARED_RE = re.compile(r'^\s*(\w+)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+)\s*)?\))?\s*$')


def parse_declared(text):
    """The SqlType of a declared column type such as 'nvarchar(50)' or 'DECIMAL(18,4)'."""
    m = _DECLARED_RE.match(text or '')
    if not m:
        raise UnknownType(text)
    name, first, second = m.group(1).lower(), m.group(2), m.group(3)
    size = int(first) if first and first.isdigit() else None
    if name in ('int', 'integer'):
        return IntType(name, 4)
    fixed = {'bigint': lambda: IntType(name, 8), 'smallint': lambda: IntType(name, 2),
             'tinyint': lambda: IntType(name, 1), 'bit': lambda: BitType(name),
             'float': lambda: FloatType(name, 8), 'real': lambda: FloatType(name, 4),
             'datetime': lambda: DateTimeType(name), 'smalldatetime': lambda: DateTimeType(name),
             'ntext': lambda: LargeTextType(name, True), 'text': lambda: LargeTextType(name, False)}
    if name in fixed and first is None:
        return fixed[name]()
    if name in ('decimal', 'numeric'):
        precision = size or 18
        scale = int(second) if second else 0
        if not 1 <= precision <= 38 or scale > precision:
            raise UnknownType(text)
        return DecimalType(name, precision, scale)
    if name in ('nvarchar', 'nchar', 'varchar', 'char') and (size or first is None):
        national = name.startswith('n')
        length = size or 1
        if length > (4000 if national else 8000):
            raise UnknownType(text)
        return VarCharType(name, length, national)
    if name in ('varbinary', 'binary') and (size or first is None):
        return VarBinaryType(name, size or 1)
    raise UnknownType(text)


def infer_type(values):
    """The type of a computed result column, from the values it holds (NULL alone gives int)."""
    present = [v for v in values if v is not None]
    if any(isinstance(v, (bytes, bytearray, memoryview)) for v in present):
        return VarBinaryType('varbinary', 8000)
    if any(isinstance(v, str) for v in present):
        longest = max(len(str(v)) for v in present)
        return VarCharType('nvarchar', 4000, True) if longest <= 4000 else LargeTextType('ntext', True)
    if any(isinstance(v, float) for v in present):
        return FloatType('float', 8)
    if any(not -2 ** 31 <= v < 2 ** 31 for v in present):
        return IntType('bigint', 8)
    return IntType('int', 4)


def to_column_value(sql_type, value):
    """Converts a stored SQLite value to what the column type encodes; raises ValueError when it cannot."""
    if value is None:
        return None
    try:
        if isinstance(sql_type, IntType):
            return int(Decimal(str(value)))
        if isinstance(sql_type, DecimalType):
            return Decimal(str(value)).quantize(Decimal(1).scaleb(-sql_type.scale))
    except InvalidOperation:
        raise ValueError("Error converting data type nvarchar to %s." % sql_type.declared)
    return value
