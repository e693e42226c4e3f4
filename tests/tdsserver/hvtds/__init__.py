"""A small TDS 7.2 server on loopback that executes the SQL Server dialect on SQLite files.

It exists so that the program's shared-database code can be tested through the real ODBC client stack
without a SQL Server. See README.md beside this package for what it covers.
"""

VERSION_TEXT = ('Microsoft SQL Server 2005 - 9.00.5000.00 (Intel X86) '
                '(hvtds test stand-in on SQLite, not a SQL Server)')
SERVER_NAME = 'HVTDS'
