import unittest

from hvtds import errors
from hvtds.translate import SystemValues, TableDefinition, select_sql
from hvtds.tsql import split_statements, tokenize


def statement(sql):
    return split_statements(tokenize(sql))[0]


class SelectTranslationTest(unittest.TestCase):
    def test_top_becomes_limit(self):
        sql = select_sql(statement('SELECT TOP 1 HalvoraConnection.* FROM dbo.HalvoraConnection ORDER BY Finish '
                                   'DESC'), SystemValues({}))
        self.assertEqual(sql, 'SELECT HalvoraConnection . * FROM HalvoraConnection ORDER BY Finish DESC LIMIT 1')

    def test_system_variables_become_literals(self):
        values = SystemValues({'@@IDENTITY': 7, '@@VERSION': "it's"})
        self.assertEqual(select_sql(statement('SELECT @@IDENTITY, @@version'), values), "SELECT 7 , 'it''s'")
        self.assertEqual(select_sql(statement('SELECT @@IDENTITY'), SystemValues({'@@IDENTITY': None})),
                         'SELECT NULL')

    def test_unknown_system_variable_is_an_error(self):
        with self.assertRaises(errors.SqlError) as caught:
            select_sql(statement('SELECT @@NOSUCH'), SystemValues({}))
        self.assertEqual(caught.exception.number, 137)


class CreateTableTranslationTest(unittest.TestCase):
    def test_program_table_forms(self):
        definition = TableDefinition(statement(
            "CREATE TABLE PartnerGroup (\tID INTEGER PRIMARY KEY IDENTITY,\tUniqueID nvarchar(50) UNIQUE NOT NULL,"
            "\tNotes ntext NULL,\tIsDeleted bit,\tPrice DECIMAL(18,4) NULL,\tValue varchar(300) NOT NULL,"
            "\tParentGroup_ID int null,\tFOREIGN KEY (ParentGroup_ID) references PartnerGroup(ID)\t);"))
        self.assertEqual(definition.identity_seed(), 1)
        self.assertEqual(definition.to_sqlite(),
                         'CREATE TABLE "PartnerGroup" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, '
                         '"UniqueID" nvarchar(50) COLLATE hv_ci UNIQUE NOT NULL '
                         'CONSTRAINT "hv_length_UniqueID" CHECK (hv_national_length("UniqueID") <= 50), '
                         '"Notes" ntext COLLATE hv_ci NULL, "IsDeleted" bit, "Price" DECIMAL(18,4) NULL, '
                         '"Value" varchar(300) COLLATE hv_ci NOT NULL '
                         'CONSTRAINT "hv_length_Value" CHECK (hv_single_byte_length("Value") <= 300), '
                         '"ParentGroup_ID" int null '
                         'CONSTRAINT "hv_range_ParentGroup_ID" CHECK ("ParentGroup_ID" BETWEEN -2147483648 AND '
                         '2147483647), FOREIGN KEY ( ParentGroup_ID ) references PartnerGroup ( ID ))')
        # The single-byte column keeps what is written into it in the server's code page.
        self.assertEqual(definition.triggers(), [
            'CREATE TRIGGER "hv_code_page_PartnerGroup_Value_insert" AFTER INSERT ON "PartnerGroup" '
            'WHEN NEW."Value" IS NOT hv_code_page(NEW."Value") '
            'BEGIN UPDATE "PartnerGroup" SET "Value" = hv_code_page(NEW."Value") WHERE rowid = NEW.rowid; END',
            'CREATE TRIGGER "hv_code_page_PartnerGroup_Value_update" AFTER UPDATE OF "Value" ON "PartnerGroup" '
            'WHEN NEW."Value" IS NOT hv_code_page(NEW."Value") '
            'BEGIN UPDATE "PartnerGroup" SET "Value" = hv_code_page(NEW."Value") WHERE rowid = NEW.rowid; END'])

    def test_identity_seed(self):
        definition = TableDefinition(statement('CREATE TABLE T (ID int IDENTITY(100,1) PRIMARY KEY CLUSTERED)'))
        self.assertEqual(definition.identity_seed(), 100)
        self.assertEqual(definition.to_sqlite(), 'CREATE TABLE "T" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT)')

    def test_unknown_type_is_refused(self):
        with self.assertRaises(errors.SqlError) as caught:
            TableDefinition(statement('CREATE TABLE T (A geography)')).to_sqlite()
        self.assertEqual(caught.exception.number, 2715)

    def test_alter_column_replaces_type_and_nullability_only(self):
        definition = TableDefinition(statement(
            'CREATE TABLE Halvora (ID INTEGER PRIMARY KEY IDENTITY, Password nvarchar(255) NOT NULL UNIQUE)'))
        altered = definition.altered(statement('Password nvarchar(500) NULL'))
        self.assertIn('"Password" nvarchar(500) COLLATE hv_ci UNIQUE NULL', altered.to_sqlite())
        self.assertIn('<= 500', altered.to_sqlite())
        reparsed = TableDefinition(statement(altered.to_tsql()))
        self.assertEqual(reparsed.to_sqlite(), altered.to_sqlite())

    def test_alter_of_unknown_column_is_refused(self):
        definition = TableDefinition(statement('CREATE TABLE T (A int)'))
        with self.assertRaises(errors.SqlError) as caught:
            definition.altered(statement('B int NULL'))
        self.assertEqual(caught.exception.number, 207)


if __name__ == '__main__':
    unittest.main()
