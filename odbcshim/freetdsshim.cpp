// The ODBC driver through which the program reaches SQL Server: FreeTDS itself, loaded from this
// library and answering every call, with two differences that the toolkit's ODBC driver (Qt 6.4) needs to
// keep texts whole in every script.
//
// - Qt turns Unicode off for any driver whose name contains "tdsodbc", and FreeTDS reports that name.
//   Texts then travel as narrow characters in the server's code page, and letters outside it are lost.
//   This library reports its own file name instead, so Qt binds and reads texts as UTF-16.
// - With Unicode on, Qt counts the terminating zero into the length of every text it binds, so each
//   stored text would end in a NUL character (and one that fills its column would no longer fit).
//   This library leaves the zero out of the length.
//
// The driver manager loads this library by its path (DRIVER=<path> in the connection string); nothing
// is registered with it.

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <dlfcn.h>

#include <cstring>

// extern "C" keeps the exported names unmangled, so the driver manager finds each entry point by
// its plain ODBC name; default visibility exports it even when the library is built with hidden
// symbols.
#define HV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The handle of the FreeTDS library named by HV_FREETDS_DRIVER, opened on the first call that
// needs it and kept for the life of the process; it is never closed.
void* freeTds()
{
    // A function-local static is initialized once, and thread-safely, so concurrent first calls
    // share one dlopen. A failed load leaves null here for good: there is no second attempt, and
    // every call that needs FreeTDS then answers SQL_ERROR. RTLD_NOW resolves FreeTDS's own
    // symbols at load time, so a broken library fails here rather than in the middle of a call;
    // RTLD_LOCAL keeps its SQL* names out of the global scope, where they would share names with
    // this library's exports.
    static void* const library = dlopen(HV_FREETDS_DRIVER, RTLD_NOW | RTLD_LOCAL);
    return library;
}

// Looks up one FreeTDS entry point and types it as Function; each caller keeps the result in a
// static of its own, so a symbol is looked up once.
template <typename Function> Function freeTdsFunction(const char* name)
{
    // Every lookup goes through freeTds(), so the library is opened by whichever entry point is
    // called first.
    void* library = freeTds();
    // Null when the library did not load or lacks the symbol; callers turn that into SQL_ERROR
    // without reaching FreeTDS.
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// Writes the driver's name the way SQLGetInfo returns a text: as much as fits, always terminated, and
// the whole length in bytes.
template <typename Char>
SQLRETURN driverName(SQLPOINTER value, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    // The name is copied byte by byte into Char units, so for SQLGetInfoW each byte becomes one
    // UTF-16 unit; that keeps the name intact only while it is plain ASCII.
    const char* const name = HV_SHIM_FILE_NAME;
    // Length in characters, without the terminator.
    const SQLSMALLINT length = static_cast<SQLSMALLINT>(std::strlen(name));
    // ODBC reports the length in bytes and without the terminator, and reports it even when the
    // text is cut: a 12-character name gives 12 from SQLGetInfo and 24 from SQLGetInfoW with a
    // two-byte SQLWCHAR.
    if (stringLength)
        *stringLength = static_cast<SQLSMALLINT>(length * sizeof(Char));
    // A null buffer means the caller only asks for the length, which is already written above.
    if (!value)
        return SQL_SUCCESS;
    // bufferLength is in bytes; an odd count rounds down, so 7 bytes hold 3 wide units.
    const SQLSMALLINT room = static_cast<SQLSMALLINT>(bufferLength / sizeof(Char));
    // Not even one unit for the terminator: nothing is written, and the info return tells the
    // caller the text did not fit.
    if (room <= 0)
        return SQL_SUCCESS_WITH_INFO;
    Char* out = static_cast<Char*>(value);
    // When the whole name and its terminator fit, all of it is copied; otherwise one unit is kept
    // back for the zero. A 12-character name in 8 units copies 7 and ends at out[7]; in 13 units
    // it copies all 12.
    const SQLSMALLINT copied = length < room ? length : static_cast<SQLSMALLINT>(room - 1);
    // Each char is only widened with static_cast; no code-page or UTF-16 conversion takes place.
    for (SQLSMALLINT i = 0; i < copied; ++i)
        out[i] = static_cast<Char>(name[i]);
    // The zero always lands within room, at index copied, so the buffer ends terminated even when
    // the name is cut.
    out[copied] = 0;
    // SQL_SUCCESS_WITH_INFO marks a cut name; no diagnostic record is posted with it, since
    // FreeTDS never sees this call.
    return copied == length ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
}

// SQLGetInfo and SQLGetInfoW: FreeTDS's answers, except for the driver's name.
template <typename Char, typename Function>
SQLRETURN getInfo(Function forward, SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value,
                  SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    // Only this info type is answered here, from the name above; the connection handle is not
    // consulted, so the answer is the same for every connection and comes even when FreeTDS did
    // not load.
    if (infoType == SQL_DRIVER_NAME)
        return driverName<Char>(value, bufferLength, stringLength);
    // Every other type goes to FreeTDS with its arguments unchanged; without FreeTDS the call
    // fails as SQL_ERROR.
    return forward ? forward(connection, infoType, value, bufferLength, stringLength) : SQL_ERROR;
}

} // namespace

// Every other entry point of FreeTDS, unchanged. The parameter lists are checked by the compiler against
// the declarations of the ODBC headers.
#define HV_FORWARD(name, parameters, arguments)                                                              \
    HV_EXPORT SQLRETURN SQL_API name parameters                                                              \
    {                                                                                                        \
        static const auto forward = freeTdsFunction<decltype(&name)>(#name);                                 \
        return forward ? forward arguments : SQL_ERROR;                                                      \
    }

// The narrow and the wide form are both replaced, because the driver's name can be asked for
// through either; each forwards to its own FreeTDS counterpart.
HV_EXPORT SQLRETURN SQL_API SQLGetInfo(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                       SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    // decltype(&SQLGetInfo) is this function's own type, as the ODBC headers declare it, so the
    // FreeTDS function is called with the same signature. Looked up once, on the first call.
    static const auto forward = freeTdsFunction<decltype(&SQLGetInfo)>("SQLGetInfo");
    // SQLCHAR units: the reported length is the name's byte count.
    return getInfo<SQLCHAR>(forward, connection, infoType, value, bufferLength, stringLength);
}

HV_EXPORT SQLRETURN SQL_API SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                        SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    // Its own static, separate from the narrow one, holds FreeTDS's SQLGetInfoW.
    static const auto forward = freeTdsFunction<decltype(&SQLGetInfoW)>("SQLGetInfoW");
    // SQLWCHAR units: with a two-byte SQLWCHAR the byte lengths reported are twice those of the
    // narrow form for the same name.
    return getInfo<SQLWCHAR>(forward, connection, infoType, value, bufferLength, stringLength);
}

// Qt binds a text as its UTF-16 units with the terminating zero, and gives the whole buffer as the
// text's length; the length is read when the statement runs, so it is mended here, where it is bound.
HV_EXPORT SQLRETURN SQL_API SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT direction,
                                             SQLSMALLINT valueType, SQLSMALLINT parameterType,
                                             SQLULEN columnSize, SQLSMALLINT decimalDigits, SQLPOINTER value,
                                             SQLLEN bufferLength, SQLLEN* lengthOrIndicator)
{
    // Looked up on the first bind of the process, before any of the arguments are checked.
    static const auto forward = freeTdsFunction<decltype(&SQLBindParameter)>("SQLBindParameter");
    // Without FreeTDS the caller's length is left as it was given.
    if (!forward)
        return SQL_ERROR;
    // Only input parameters bound from wide C text are mended; output and input-output parameters
    // and every other C type pass through. The length must be at least one unit, which leaves the
    // negative indicators (SQL_NULL_DATA, SQL_NTS, the data-at-execution values) and empty texts
    // alone and keeps the index below from falling before the buffer.
    if (valueType == SQL_C_WCHAR && direction == SQL_PARAM_INPUT && value && lengthOrIndicator &&
        *lengthOrIndicator >= SQLLEN(sizeof(SQLWCHAR))) {
        // The length in units, rounded down for an odd byte count. Binding "abc" with its
        // terminator passes 8 bytes: 4 units, the last at index 3.
        const SQLLEN units = *lengthOrIndicator / SQLLEN(sizeof(SQLWCHAR));
        // A zero last unit is taken off the length: 8 bytes become 6, three characters. A length
        // that already ends on a character is left as it is, and only one unit is ever removed, so
        // a text ending in a NUL of its own before the terminator keeps it.
        if (static_cast<const SQLWCHAR*>(value)[units - 1] == 0)
            *lengthOrIndicator -= SQLLEN(sizeof(SQLWCHAR));
    }
    // Everything else goes to FreeTDS as given; bufferLength still counts the terminator, and only
    // the indicator may have changed.
    return forward(statement, number, direction, valueType, parameterType, columnSize, decimalDigits, value,
                   bufferLength, lengthOrIndicator);
}

// clang-format off
HV_FORWARD(SQLAllocConnect, (SQLHENV a1, SQLHDBC* a2), (a1, a2))
HV_FORWARD(SQLAllocEnv, (SQLHENV* a1), (a1))
HV_FORWARD(SQLAllocHandle, (SQLSMALLINT a1, SQLHANDLE a2, SQLHANDLE* a3), (a1, a2, a3))
HV_FORWARD(SQLAllocStmt, (SQLHDBC a1, SQLHSTMT* a2), (a1, a2))
HV_FORWARD(SQLBindCol, (SQLHSTMT a1, SQLUSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLLEN a5, SQLLEN* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLBindParam, (SQLHSTMT a1, SQLUSMALLINT a2, SQLSMALLINT a3, SQLSMALLINT a4, SQLULEN a5, SQLSMALLINT a6, SQLPOINTER a7, SQLLEN* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLCancel, (SQLHSTMT a1), (a1))
HV_FORWARD(SQLCloseCursor, (SQLHSTMT a1), (a1))
HV_FORWARD(SQLColAttribute, (SQLHSTMT a1, SQLUSMALLINT a2, SQLUSMALLINT a3, SQLPOINTER a4, SQLSMALLINT a5, SQLSMALLINT* a6, SQLLEN* a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLColAttributeW, (SQLHSTMT a1, SQLUSMALLINT a2, SQLUSMALLINT a3, SQLPOINTER a4, SQLSMALLINT a5, SQLSMALLINT* a6, SQLLEN* a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLColAttributes, (SQLHSTMT a1, SQLUSMALLINT a2, SQLUSMALLINT a3, SQLPOINTER a4, SQLSMALLINT a5, SQLSMALLINT* a6, SQLLEN* a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLColumnPrivileges, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLColumnPrivilegesW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLWCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLColumns, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLColumnsW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLWCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLConnect, (SQLHDBC a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLConnectW, (SQLHDBC a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLCopyDesc, (SQLHDESC a1, SQLHDESC a2), (a1, a2))
HV_FORWARD(SQLDescribeCol, (SQLHSTMT a1, SQLUSMALLINT a2, SQLCHAR* a3, SQLSMALLINT a4, SQLSMALLINT* a5, SQLSMALLINT* a6, SQLULEN* a7, SQLSMALLINT* a8, SQLSMALLINT* a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLDescribeColW, (SQLHSTMT a1, SQLUSMALLINT a2, SQLWCHAR* a3, SQLSMALLINT a4, SQLSMALLINT* a5, SQLSMALLINT* a6, SQLULEN* a7, SQLSMALLINT* a8, SQLSMALLINT* a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLDisconnect, (SQLHDBC a1), (a1))
HV_FORWARD(SQLDriverConnect, (SQLHDBC a1, SQLHWND a2, SQLCHAR* a3, SQLSMALLINT a4, SQLCHAR* a5, SQLSMALLINT a6, SQLSMALLINT* a7, SQLUSMALLINT a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLDriverConnectW, (SQLHDBC a1, SQLHWND a2, SQLWCHAR* a3, SQLSMALLINT a4, SQLWCHAR* a5, SQLSMALLINT a6, SQLSMALLINT* a7, SQLUSMALLINT a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLEndTran, (SQLSMALLINT a1, SQLHANDLE a2, SQLSMALLINT a3), (a1, a2, a3))
HV_FORWARD(SQLError, (SQLHENV a1, SQLHDBC a2, SQLHSTMT a3, SQLCHAR* a4, SQLINTEGER* a5, SQLCHAR* a6, SQLSMALLINT a7, SQLSMALLINT* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLErrorW, (SQLHENV a1, SQLHDBC a2, SQLHSTMT a3, SQLWCHAR* a4, SQLINTEGER* a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLSMALLINT* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLExecDirect, (SQLHSTMT a1, SQLCHAR* a2, SQLINTEGER a3), (a1, a2, a3))
HV_FORWARD(SQLExecDirectW, (SQLHSTMT a1, SQLWCHAR* a2, SQLINTEGER a3), (a1, a2, a3))
HV_FORWARD(SQLExecute, (SQLHSTMT a1), (a1))
HV_FORWARD(SQLExtendedFetch, (SQLHSTMT a1, SQLUSMALLINT a2, SQLLEN a3, SQLULEN* a4, SQLUSMALLINT* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLFetch, (SQLHSTMT a1), (a1))
HV_FORWARD(SQLFetchScroll, (SQLHSTMT a1, SQLSMALLINT a2, SQLLEN a3), (a1, a2, a3))
HV_FORWARD(SQLForeignKeys, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLCHAR* a8, SQLSMALLINT a9, SQLCHAR* a10, SQLSMALLINT a11, SQLCHAR* a12, SQLSMALLINT a13), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13))
HV_FORWARD(SQLForeignKeysW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLWCHAR* a8, SQLSMALLINT a9, SQLWCHAR* a10, SQLSMALLINT a11, SQLWCHAR* a12, SQLSMALLINT a13), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13))
HV_FORWARD(SQLFreeConnect, (SQLHDBC a1), (a1))
HV_FORWARD(SQLFreeEnv, (SQLHENV a1), (a1))
HV_FORWARD(SQLFreeHandle, (SQLSMALLINT a1, SQLHANDLE a2), (a1, a2))
HV_FORWARD(SQLFreeStmt, (SQLHSTMT a1, SQLUSMALLINT a2), (a1, a2))
HV_FORWARD(SQLGetConnectAttr, (SQLHDBC a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4, SQLINTEGER* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLGetConnectAttrW, (SQLHDBC a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4, SQLINTEGER* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLGetConnectOption, (SQLHDBC a1, SQLUSMALLINT a2, SQLPOINTER a3), (a1, a2, a3))
HV_FORWARD(SQLGetConnectOptionW, (SQLHDBC a1, SQLUSMALLINT a2, SQLPOINTER a3), (a1, a2, a3))
HV_FORWARD(SQLGetCursorName, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLSMALLINT* a4), (a1, a2, a3, a4))
HV_FORWARD(SQLGetCursorNameW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLSMALLINT* a4), (a1, a2, a3, a4))
HV_FORWARD(SQLGetData, (SQLHSTMT a1, SQLUSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLLEN a5, SQLLEN* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLGetDescField, (SQLHDESC a1, SQLSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLINTEGER a5, SQLINTEGER* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLGetDescFieldW, (SQLHDESC a1, SQLSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLINTEGER a5, SQLINTEGER* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLGetDescRec, (SQLHDESC a1, SQLSMALLINT a2, SQLCHAR* a3, SQLSMALLINT a4, SQLSMALLINT* a5, SQLSMALLINT* a6, SQLSMALLINT* a7, SQLLEN* a8, SQLSMALLINT* a9, SQLSMALLINT* a10, SQLSMALLINT* a11), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11))
HV_FORWARD(SQLGetDescRecW, (SQLHDESC a1, SQLSMALLINT a2, SQLWCHAR* a3, SQLSMALLINT a4, SQLSMALLINT* a5, SQLSMALLINT* a6, SQLSMALLINT* a7, SQLLEN* a8, SQLSMALLINT* a9, SQLSMALLINT* a10, SQLSMALLINT* a11), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11))
HV_FORWARD(SQLGetDiagField, (SQLSMALLINT a1, SQLHANDLE a2, SQLSMALLINT a3, SQLSMALLINT a4, SQLPOINTER a5, SQLSMALLINT a6, SQLSMALLINT* a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLGetDiagFieldW, (SQLSMALLINT a1, SQLHANDLE a2, SQLSMALLINT a3, SQLSMALLINT a4, SQLPOINTER a5, SQLSMALLINT a6, SQLSMALLINT* a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLGetDiagRec, (SQLSMALLINT a1, SQLHANDLE a2, SQLSMALLINT a3, SQLCHAR* a4, SQLINTEGER* a5, SQLCHAR* a6, SQLSMALLINT a7, SQLSMALLINT* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLGetDiagRecW, (SQLSMALLINT a1, SQLHANDLE a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLINTEGER* a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLSMALLINT* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLGetEnvAttr, (SQLHENV a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4, SQLINTEGER* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLGetFunctions, (SQLHDBC a1, SQLUSMALLINT a2, SQLUSMALLINT* a3), (a1, a2, a3))
HV_FORWARD(SQLGetStmtAttr, (SQLHSTMT a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4, SQLINTEGER* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLGetStmtAttrW, (SQLHSTMT a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4, SQLINTEGER* a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLGetStmtOption, (SQLHSTMT a1, SQLUSMALLINT a2, SQLPOINTER a3), (a1, a2, a3))
HV_FORWARD(SQLGetTypeInfo, (SQLHSTMT a1, SQLSMALLINT a2), (a1, a2))
HV_FORWARD(SQLGetTypeInfoW, (SQLHSTMT a1, SQLSMALLINT a2), (a1, a2))
HV_FORWARD(SQLMoreResults, (SQLHSTMT a1), (a1))
HV_FORWARD(SQLNativeSql, (SQLHDBC a1, SQLCHAR* a2, SQLINTEGER a3, SQLCHAR* a4, SQLINTEGER a5, SQLINTEGER* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLNativeSqlW, (SQLHDBC a1, SQLWCHAR* a2, SQLINTEGER a3, SQLWCHAR* a4, SQLINTEGER a5, SQLINTEGER* a6), (a1, a2, a3, a4, a5, a6))
HV_FORWARD(SQLNumParams, (SQLHSTMT a1, SQLSMALLINT* a2), (a1, a2))
HV_FORWARD(SQLNumResultCols, (SQLHSTMT a1, SQLSMALLINT* a2), (a1, a2))
HV_FORWARD(SQLParamData, (SQLHSTMT a1, SQLPOINTER* a2), (a1, a2))
HV_FORWARD(SQLParamOptions, (SQLHSTMT a1, SQLULEN a2, SQLULEN* a3), (a1, a2, a3))
HV_FORWARD(SQLPrepare, (SQLHSTMT a1, SQLCHAR* a2, SQLINTEGER a3), (a1, a2, a3))
HV_FORWARD(SQLPrepareW, (SQLHSTMT a1, SQLWCHAR* a2, SQLINTEGER a3), (a1, a2, a3))
HV_FORWARD(SQLPrimaryKeys, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLPrimaryKeysW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLProcedureColumns, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLProcedureColumnsW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLWCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLProcedures, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLProceduresW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLPutData, (SQLHSTMT a1, SQLPOINTER a2, SQLLEN a3), (a1, a2, a3))
HV_FORWARD(SQLRowCount, (SQLHSTMT a1, SQLLEN* a2), (a1, a2))
HV_FORWARD(SQLSetConnectAttr, (SQLHDBC a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetConnectAttrW, (SQLHDBC a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetConnectOption, (SQLHDBC a1, SQLUSMALLINT a2, SQLULEN a3), (a1, a2, a3))
HV_FORWARD(SQLSetConnectOptionW, (SQLHDBC a1, SQLUSMALLINT a2, SQLULEN a3), (a1, a2, a3))
HV_FORWARD(SQLSetCursorName, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3), (a1, a2, a3))
HV_FORWARD(SQLSetCursorNameW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3), (a1, a2, a3))
HV_FORWARD(SQLSetDescField, (SQLHDESC a1, SQLSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLINTEGER a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLSetDescFieldW, (SQLHDESC a1, SQLSMALLINT a2, SQLSMALLINT a3, SQLPOINTER a4, SQLINTEGER a5), (a1, a2, a3, a4, a5))
HV_FORWARD(SQLSetDescRec, (SQLHDESC a1, SQLSMALLINT a2, SQLSMALLINT a3, SQLSMALLINT a4, SQLLEN a5, SQLSMALLINT a6, SQLSMALLINT a7, SQLPOINTER a8, SQLLEN* a9, SQLLEN* a10), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10))
HV_FORWARD(SQLSetEnvAttr, (SQLHENV a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetParam, (SQLHSTMT a1, SQLUSMALLINT a2, SQLSMALLINT a3, SQLSMALLINT a4, SQLULEN a5, SQLSMALLINT a6, SQLPOINTER a7, SQLLEN* a8), (a1, a2, a3, a4, a5, a6, a7, a8))
HV_FORWARD(SQLSetPos, (SQLHSTMT a1, SQLSETPOSIROW a2, SQLUSMALLINT a3, SQLUSMALLINT a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetScrollOptions, (SQLHSTMT a1, SQLUSMALLINT a2, SQLLEN a3, SQLUSMALLINT a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetStmtAttr, (SQLHSTMT a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetStmtAttrW, (SQLHSTMT a1, SQLINTEGER a2, SQLPOINTER a3, SQLINTEGER a4), (a1, a2, a3, a4))
HV_FORWARD(SQLSetStmtOption, (SQLHSTMT a1, SQLUSMALLINT a2, SQLULEN a3), (a1, a2, a3))
HV_FORWARD(SQLSpecialColumns, (SQLHSTMT a1, SQLUSMALLINT a2, SQLCHAR* a3, SQLSMALLINT a4, SQLCHAR* a5, SQLSMALLINT a6, SQLCHAR* a7, SQLSMALLINT a8, SQLUSMALLINT a9, SQLUSMALLINT a10), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10))
HV_FORWARD(SQLSpecialColumnsW, (SQLHSTMT a1, SQLUSMALLINT a2, SQLWCHAR* a3, SQLSMALLINT a4, SQLWCHAR* a5, SQLSMALLINT a6, SQLWCHAR* a7, SQLSMALLINT a8, SQLUSMALLINT a9, SQLUSMALLINT a10), (a1, a2, a3, a4, a5, a6, a7, a8, a9, a10))
HV_FORWARD(SQLStatistics, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLUSMALLINT a8, SQLUSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLStatisticsW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLUSMALLINT a8, SQLUSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLTablePrivileges, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLTablePrivilegesW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7), (a1, a2, a3, a4, a5, a6, a7))
HV_FORWARD(SQLTables, (SQLHSTMT a1, SQLCHAR* a2, SQLSMALLINT a3, SQLCHAR* a4, SQLSMALLINT a5, SQLCHAR* a6, SQLSMALLINT a7, SQLCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLTablesW, (SQLHSTMT a1, SQLWCHAR* a2, SQLSMALLINT a3, SQLWCHAR* a4, SQLSMALLINT a5, SQLWCHAR* a6, SQLSMALLINT a7, SQLWCHAR* a8, SQLSMALLINT a9), (a1, a2, a3, a4, a5, a6, a7, a8, a9))
HV_FORWARD(SQLTransact, (SQLHENV a1, SQLHDBC a2, SQLUSMALLINT a3), (a1, a2, a3))
// clang-format on
