"""The server's errors, with the numbers, states, severities and texts SQL Server uses for them."""


class SqlError(Exception):
    def __init__(self, number, text, severity=16, state=1, terminated=False):
        super().__init__(text)
        self.number, self.text, self.severity, self.state = number, text, severity, state
        # SQL Server follows constraint failures with the notice 3621 "The statement has been terminated."
        self.terminated = terminated


def syntax(near):
    return SqlError(102, "Incorrect syntax near '%s'." % near, 15)


def unsupported(what):
    return SqlError(50000, 'The test stand-in does not support %s.' % what, 16)


def invalid_object(name):
    return SqlError(208, "Invalid object name '%s'." % name)


def invalid_column(name):
    return SqlError(207, "Invalid column name '%s'." % name)


def object_exists(name):
    return SqlError(2714, "There is already an object named '%s' in the database." % name, 16, 6)


def unknown_type(name):
    return SqlError(2715, "Column, parameter, or variable #1: Cannot find data type %s." % name, 16, 6)


def login_failed(user):
    return SqlError(18456, "Login failed for user '%s'." % user, 14, 1)


def cannot_open_database(name):
    return SqlError(4060, 'Cannot open database "%s" requested by the login. The login failed.' % name, 11, 1)


def no_database_access(login, database):
    return SqlError(916, 'The server principal "%s" is not able to access the database "%s" under the current '
                    'security context.' % (login, database), 14, 1)


def unknown_database(name):
    return SqlError(911, "Could not locate entry in sysdatabases for database '%s'. No entry found with that "
                    "name. Make sure that the name is entered correctly." % name, 16, 1)


def database_exists(name):
    return SqlError(1801, "Database '%s' already exists." % name, 16, 3)


def cannot_drop_database(name):
    return SqlError(3701, "Cannot drop the database '%s', because it does not exist or you do not have "
                    "permission." % name, 11, 1)


def database_in_use(name):
    return SqlError(3702, 'Cannot drop database "%s" because it is currently in use.' % name, 16, 4)


def not_in_transaction(statement):
    number = 3902 if statement == 'COMMIT' else 3903
    return SqlError(number, 'The %s TRANSACTION request has no corresponding BEGIN TRANSACTION.' % statement)


def save_outside_transaction():
    return SqlError(628, 'Cannot issue SAVE TRANSACTION when there is no active transaction.', 16, 0)


def no_savepoint(name):
    return SqlError(6401, 'Cannot roll back %s. No transaction or savepoint of that name was found.' % name, 16, 1)


def not_in_multi_statement_transaction(statement):
    return SqlError(226, '%s statement not allowed within multi-statement transaction.' % statement, 16, 6)


def permission_denied(statement, database):
    return SqlError(262, "%s permission denied in database '%s'." % (statement, database), 14, 1)


def identity_insert_off(table):
    return SqlError(544, "Cannot insert explicit value for identity column in table '%s' when IDENTITY_INSERT "
                    "is set to OFF." % table)


def identity_value_missing(table):
    return SqlError(545, "Explicit value must be specified for identity column in table '%s' either when "
                    "IDENTITY_INSERT is set to ON or when a replication user is inserting into a NOT FOR "
                    "REPLICATION identity column." % table)


def identity_needs_column_list(table):
    return SqlError(8101, "An explicit value for the identity column in table '%s' can only be specified when a "
                    "column list is used and IDENTITY_INSERT is ON." % table)


def identity_insert_already_on(other, table):
    return SqlError(8107, "IDENTITY_INSERT is already ON for table '%s'. Cannot perform SET operation for table "
                    "'%s'." % (other, table))


def no_identity(table):
    return SqlError(8106, "Table '%s' does not have the identity property. Cannot perform SET operation."
                    % table)


def unknown_procedure(name):
    return SqlError(2812, "Could not find stored procedure '%s'." % name, 16, 62)


def unknown_variable(name):
    return SqlError(137, 'Must declare the scalar variable "%s".' % name, 15, 2)


def lock_timeout():
    return SqlError(1222, 'Lock request time out period exceeded.', 16, 51)


def duplicate_key(kind, constraint, table):
    return SqlError(2627, "Violation of %s constraint '%s'. Cannot insert duplicate key in object 'dbo.%s'."
                    % (kind, constraint, table), 14, 1, terminated=True)


def duplicate_index_row(table, index):
    return SqlError(2601, "Cannot insert duplicate key row in object 'dbo.%s' with unique index '%s'."
                    % (table, index), 14, 1, terminated=True)


def null_not_allowed(column, database, table, statement):
    return SqlError(515, "Cannot insert the value NULL into column '%s', table '%s.dbo.%s'; column does not "
                    "allow nulls. %s fails." % (column, database, table, statement), 16, 2, terminated=True)


def truncated():
    return SqlError(8152, 'String or binary data would be truncated.', 16, 14, terminated=True)


def arithmetic_overflow(type_name):
    return SqlError(8115, 'Arithmetic overflow error converting expression to data type %s.' % type_name, 16, 2,
                    terminated=True)


def foreign_key_conflict(statement, reference, constraint, database, table, column):
    kind = 'REFERENCE' if reference else 'FOREIGN KEY'
    return SqlError(547, 'The %s statement conflicted with the %s constraint "%s". The conflict occurred in '
                    'database "%s", table "dbo.%s", column \'%s\'.'
                    % (statement, kind, constraint, database, table, column), 16, 0, terminated=True)


def invalid_login(name):
    return SqlError(15007, "'%s' is not a valid login or you do not have permission." % name)


def login_exists(name):
    return SqlError(15025, "The server principal '%s' already exists." % name)


def user_exists(name):
    return SqlError(15023, "User, group, or role '%s' already exists in the current database." % name)


def unknown_role(name):
    return SqlError(15014, "The role '%s' does not exist in the current database." % name)


def unknown_user(name):
    return SqlError(15410, "User or role '%s' does not exist in this database." % name, 11, 1)


def procedure_arguments(name):
    return SqlError(201, "Procedure or function '%s' expects parameter which was not supplied." % name, 16, 4)
