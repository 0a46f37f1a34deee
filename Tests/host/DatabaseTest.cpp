/*
 * Checks the record store on a small schema that the fixture builds from text: inherited tables,
 * conversions, computed fields, indexes, filters and observers. Column and Beam derive from
 * Member, so most tests write to a child and read through the parent. Each test starts with an
 * empty database of its own. The last test takes the expression parser alone and supplies the
 * values itself.
 */
#include "Host/store/Expression.h"
#include "Host/store/Records.h"
#include "Host/store/Schema.h"
#include "support/Support.h"

using host::addRecord;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DatabaseTest : public testing::Test
{
protected:
    DatabaseTest()
    {
        // Naming Column a second time adds fields of its own to the ones it has from Member.
        // Number holds no data at first and is worked out from Pre and Content when read.
        host::applySchema(database, R"(
            table Floor
                text Description
            table Member
                text Name Pre Content Number
                computed Number = Pre+Content
                int Count
                double Length
                link FloorID : Floor
            table Column Beam : Member
            table Column
                stream Line
                int Sides
                default Sides = 4)");
        members = database.GetTable(u"Member");
        columns = database.GetTable(u"Column");
        beams = database.GetTable(u"Beam");
    }

    static QStringList names(const HXVDBRecords& records)
    {
        QStringList result;
        for (const HXVDBRecord record : records)
            result << record.getString(u"Name");
        return result;
    }

    vtx::CDatabase database;
    vtx::CDBTable* members;
    vtx::CDBTable* columns;
    vtx::CDBTable* beams;
};

TEST_F(DatabaseTest, RecordsShowInTheirAncestorsInTheOrderOfTheirMaking)
{
    addRecord(*beams, {{u"Name", "a"}});
    const HXVDBRecord b = addRecord(*columns, {{u"Name", "b"}});
    addRecord(*members, {{u"Name", "c"}});
    // A record from NewRecord() belongs to no list until it is added. It is made between c and d
    // to show that it leaves no trace among them.
    const HXVDBRecord neverAdded = beams->NewRecord();
    addRecord(*beams, {{u"Name", "d"}});

    EXPECT_THAT(names(members->GetAllRecords()), ElementsAre("a", "b", "c", "d"));
    // Only c was made in Member itself; the others belong to its children.
    EXPECT_THAT(names(members->GetAllInstanceRecords()), ElementsAre("c"));
    EXPECT_FALSE(members->FindByID(neverAdded.id()));
    // Names of tables and fields are found whatever their case, and the 4 comes from the default
    // in the schema.
    EXPECT_EQ(database.GetTable(u"COLUMN")->FindByID(b.id()).getInt(u"sides"), 4);

    // The handle outlives the erasure: it refuses writes, but it can put the record back. The
    // record then returns to its old place between a and c, not to the end.
    b.erase();
    EXPECT_THAT(names(members->GetAllRecords()), ElementsAre("a", "c", "d"));
    EXPECT_FALSE(b.setValue(u"Name", "gone"));
    b.add();
    EXPECT_THAT(names(members->GetAllRecords()), ElementsAre("a", "b", "c", "d"));
}

TEST_F(DatabaseTest, ValuesConvertAndNullIsNotEmpty)
{
    // 2^60 + 1 does not fit a double exactly, so a conversion from text by way of a double would
    // lose the last 1.
    const qint64 wide = (qint64(1) << 60) + 1;
    const HXVDBRecord record = addRecord(
        *members,
        {{u"Name", 12.5}, {u"Count", "7"}, {u"FloorID", QString::number(wide)}, {u"Pre", QString()}});

    EXPECT_EQ(record.getString(u"Name"), "12.5");
    EXPECT_EQ(record.getDouble(u"Name"), 12.5);
    EXPECT_EQ(record.getString(u"Count"), "7");
    EXPECT_EQ(record.getInt64(u"FloorID"), wide);
    // The value is too large for an int and is held at the largest one, not cut to its low bits.
    EXPECT_EQ(record.getInt(u"FloorID"), INT_MAX);
    // A null QString is still a value that was written, so the field counts as empty text and not
    // as null. Length was never written and NoSuchField does not exist, so both give the caller's
    // default.
    EXPECT_FALSE(record.isNull(u"Pre"));
    EXPECT_EQ(record.getInt(u"Length", -1), -1);
    EXPECT_EQ(record.getInt(u"NoSuchField", -1), -1);
    // The link holds a number, but no floor has that id, so following it gives an empty record.
    EXPECT_FALSE(record.masterRecord(u"FloorID"));
}

TEST_F(DatabaseTest, AComputedFieldYieldsToItsOwnData)
{
    const HXVDBRecord record = addRecord(*columns, {{u"Pre", "KZ"}, {u"Content", "007"}});
    EXPECT_EQ(record.getString(u"Number"), "KZ007");
    // isDataNull() looks only at what the record itself holds, while getString() falls back on the
    // formula. Searches go by the computed value as well.
    EXPECT_TRUE(record.isDataNull(u"Number"));
    EXPECT_EQ(members->Find(u"Number", "KZ007"), record);

    record.setString(u"Number", "own");
    EXPECT_EQ(record.getString(u"Number"), "own");

    // Once the field has no data of its own, the formula counts again.
    record.setNull(u"Number");
    // A formula that does not parse is refused. One that names its own field is accepted, and the
    // inner Number then counts as empty, which leaves "KZ" from Pre instead of an endless
    // recursion.
    EXPECT_FALSE(members->GetField(u"Number")->SetNullExpr("Pre+"));
    EXPECT_TRUE(members->GetField(u"Number")->SetNullExpr("Number+Pre"));
    EXPECT_EQ(record.getString(u"Number"), "KZ");
}

TEST_F(DatabaseTest, IndexesFollowWritesErasuresAndNewRecords)
{
    const HXVDBRecord a = addRecord(*columns, {{u"Name", "a"}, {u"Count", 1}});
    const HXVDBRecord b = addRecord(*beams, {{u"Name", "b"}, {u"Count", 1}});
    // This search comes before the changes, so an index built for it has to follow them.
    EXPECT_THAT(names(members->Search(u"Count", 1)), ElementsAre("a", "b"));

    a.setInt(u"Count", 2);
    b.erase();
    addRecord(*beams, {{u"Name", "c"}, {u"Count", 1}});
    EXPECT_THAT(names(members->Search(u"Count", 1)), ElementsAre("c"));

    // The value goes back and forth and ends at 1, and a may turn up only once in the result.
    for (const int count : {1, 2, 1})
        a.setInt(u"Count", count);
    b.add();
    // b came back last and is still listed second, since matches keep the order of their making.
    // The text "1" finds the same records as the number.
    EXPECT_THAT(names(members->Search(u"Count", "1")), ElementsAre("a", "b", "c"));
    EXPECT_THAT(members->Search(u"Count", 2), IsEmpty());
}

TEST_F(DatabaseTest, AFieldAddedToAParentKeepsTheChildrensValues)
{
    const HXVDBRecord column = addRecord(*columns, {{u"Line", QByteArray("xy")}, {u"Sides", 6}});
    // Searches by Sides once before the parent changes, so that anything kept for the search has
    // to be brought up to date as well.
    ASSERT_EQ(columns->Find(u"Sides", 6), column);

    members->AddField("Grade", vtx::FieldType::Text);
    // Column already has a field of this name. The two become one field with the parent's type, so
    // the 6 is now found as the text "6".
    members->AddField("Sides", vtx::FieldType::Text);

    EXPECT_EQ(column.getStream(u"Line"), "xy");
    EXPECT_EQ(members->Find(u"Sides", "6"), column);
    EXPECT_EQ(columns->GetField(u"Sides")->Index(), members->GetField(u"Sides")->Index());
}

TEST_F(DatabaseTest, Filters)
{
    addRecord(*columns, {{u"Name", "a"}, {u"Count", 1}, {u"Length", 2.5}, {u"Line", QByteArray("x")}});
    // This id is 2^53 + 1, which a double would round to 2^53. The filters on FloorID find b only
    // if both sides are compared as whole numbers.
    addRecord(*columns, {{u"Name", "b"}, {u"Count", -1}, {u"FloorID", qint64(9007199254740993)}});
    addRecord(*beams, {{u"Name", "c\""}});

    // The beam c" has no Count and shows how null behaves: it fails Count < 1 and passes Count !=
    // 1, yet in a sum it counts as 0, so Length(Name) + Count - 1 gives 2 + 0 - 1 = 1. Without
    // brackets && binds tighter than ||, which is why the filter with Length > 9 still finds a.
    const std::pair<QString, QStringList> cases[] = {
        {"Count==1", {"a"}},
        {"count == -1", {"b"}},
        {"Count != 1", {"b", "c\""}},
        {"Count >= -1 && Count < 1", {"b"}},
        {"Count == 1|| Count == -1  && Length > 9", {"a"}},
        {"(Count == 1 || Count == -1) && !(Length <= 2.5)", {"b"}},
        {"Count == 1.5", {}},
        {"FloorID == 9007199254740993", {"b"}},
        {"FloorID > 9007199254740992", {"b"}},
        {R"(SameString(Name, "c\""))", {"c\""}},
        {R"(SameString(Name, "A"))", {}},
        {"Line.IsNull()", {"b", "c\""}},
        {"Length(Name) + Count - 1 == 1", {"a", "c\""}},
        {"Missing == 1", {}},
        // Malformed.
        {"", {}},
        {"Count ==", {}},
        {"Count == 1 Count", {}},
        {"(Count == 1", {}},
        {"Name == \"a", {}},
        {QString(100000, '(') + "true", {}},
    };
    // A malformed filter finds nothing. That holds for the 100000 open brackets too, which must
    // not use up the stack.
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(names(members->Query(filter)), expected) << filter.left(60);
}

TEST_F(DatabaseTest, ObserversHearOfRealUpdatesInDerivedTables)
{
    struct Observer : vtx::CUpdateRecordObserver
    {
        void BeforeUpdateRecord(vtx::CDBTable*, vtx::CDBField* field, vtx::CDBRecord* record) override
        {
            seen << HXVDBRecord(record).getString(field->Name());
        }
        // Notes the new value, then signs off while the call is still running, so the table must
        // bear a change to its observers at that point.
        void AfterUpdateRecord(vtx::CDBTable* table, vtx::CDBField* field, vtx::CDBRecord* record) override
        {
            BeforeUpdateRecord(table, field, record);
            table->UnregisterUpdateRecordObserver(this);
        }
        QStringList seen;
    } observer;
    members->RegisterUpdateRecordObserver(&observer);

    const HXVDBRecord record = addRecord(*columns, {{u"Name", "a"}});
    // Writing "a" over "a" is no update. The step to "b" is heard twice, before with "a" and after
    // with "b", and by the time of "c" the observer has gone.
    for (const char* name : {"a", "b", "c"})
        record.setString(u"Name", name);

    EXPECT_THAT(observer.seen, ElementsAre("a", "b"));
}

TEST(ExpressionTest, AFunctionLearnsTheNamesOfItsArguments)
{
    // Each variable is worth 5 here, and the function strings together what it was told. The first
    // argument is a plain variable and gives "Left" and 5; the second is a sum, so it has no name
    // and adds nothing to "CheckLeft5".
    const host::Expression::Scope scope{[](const QString&) { return 5; },
                                        [](const QString& name, const auto& arguments) {
                                            return name + arguments[0].variable
                                                   + arguments[0].value.toString() + arguments[1].variable;
                                        }};

    EXPECT_EQ(host::Expression::parse("Check(Left, Left + 1)")->evaluate(scope).toString(), "CheckLeft5");
}

} // namespace
