/*
 * Describes the settings tables for bends, joints and the length modulus as data, and reads,
 * checks and writes their rows in one general way. Each description is built on first use and
 * holds the columns with their limits, the default rows and, for joints, a rule across rows. Rows
 * go from read() through the caller's changes to check() and then write(). shownValue() gives the
 * form in which a cell is edited, and storedValue() turns it back. A row with an empty record is
 * not stored yet, so it counts as changed and write() adds it.
 */
#include "SettingsTable.h"

#include "SettingDefaults.h"
#include "host/HXVProject.h"
#include "host/TDRCalculator.h"

#include <QLocale>

#include <cmath>

namespace host {
namespace {

using Kind = SettingsTable::Kind;
using Row = SettingsTable::Row;

constexpr int kRightAngle = 90;
constexpr int kGrades = 5;
constexpr double kLargestDeduction = 10;
constexpr double kThickestBar = 100;
constexpr int kLargestModulus = 1000;

const QString kGradeNames[kGrades] = {"一级钢", "二级钢", "三级钢", "四级钢", "五级钢"};

std::vector<SettingsTable::Choice> gradeChoices()
{
    std::vector<SettingsTable::Choice> choices;
    // Grades are stored from 1 but their names are indexed from 0, so grade 3 shows
    // kGradeNames[2].
    for (int grade = 1; grade <= kGrades; ++grade)
        choices.push_back({kGradeNames[grade - 1], grade});
    return choices;
}

// The limits are looked at only for Number and Integer columns, so the other kinds can leave them
// at 0.
SettingsTable::Column column(const QString& field, const QString& header, Kind kind, double minimum = 0,
                             double maximum = 0, std::vector<SettingsTable::Choice> choices = {})
{
    return {field, header, kind, minimum, maximum, std::move(choices)};
}

// Callers have to expect null. The default bends then fall back to a single right-angle row, and
// the default joints have no rows.
const vtx::CDBTable* barInfoTable(QStringView name)
{
    const vtx::CDatabase* barInfo = HXVKSTWManager::getKSTW("BarInfo.ZVS");
    return barInfo ? barInfo->GetTable(name) : nullptr;
}

/// Numbers as the C locale writes them, and without group separators, which would read as something else.
std::optional<double> numberIn(const QVariant& text, bool whole)
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const QString trimmed = text.toString().trimmed();
    const double value = whole ? locale.toInt(trimmed, &ok) : locale.toDouble(trimmed, &ok);
    // A NaN would pass the range test in storedValue(), since no comparison with it holds, so only
    // finite values count as numbers.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The bends as the bar dictionary has them, each deduction of the higher grades as that of the third.
std::vector<Row> defaultBends(const SettingsTable&)
{
    std::vector<Row> rows;
    if (const vtx::CDBTable* bends = barInfoTable(u"BendDict")) {
        for (const HXVDBRecord bend : bends->GetAllRecords()) {
            const QString third = bend.getString(u"Deduct3");
            // The values have to follow the column order set in bends(): id, name, then one
            // deduction for each grade. The empty record marks the row as not stored.
            rows.push_back({{},
                            {bend.getInt64(u"BendID"), bend.getString(u"BendName"),
                             bend.getString(u"Deduct1"), bend.getString(u"Deduct2"), third, third, third}});
        }
    }
    if (rows.empty()) {
        const QString deduction = QString::number(kDefaultBendDeduction);
        rows.push_back(
            {{}, {kRightAngle, "90度弯折", deduction, deduction, deduction, deduction, deduction}});
    }
    return rows;
}

// For each grade, the bought diameters in runs of one joint type.
std::vector<Row> defaultJoints(const SettingsTable&)
{
    std::vector<double> diameters;
    if (const vtx::CDBTable* dictionary = barInfoTable(u"DiamDict")) {
        for (const HXVDBRecord diameter : dictionary->GetAllRecords())
            diameters.push_back(diameter.getDouble(u"Diameter"));
    }
    // Runs of one joint type are found by looking at neighbours, which works only on sorted
    // diameters.
    std::sort(diameters.begin(), diameters.end());

    std::vector<Row> rows;
    for (int grade = 1; grade <= kGrades; ++grade) {
        // Diameters 12, 14, 16, 22 and 25 give three runs: 12 to 14 lapped, 16 to 22 electroslag
        // and 25 to 25 threaded. The first diameter always matches its own type, so each run has
        // at least one member and the loop moves on.
        for (auto first = diameters.begin(); first != diameters.end();) {
            const TRBQJointType type = defaultJointType(*first);
            const auto end = std::find_if(first, diameters.end(), [type](double diameter) {
                return defaultJointType(diameter) != type;
            });
            rows.push_back({{}, {grade, QString::number(*first), QString::number(*(end - 1)), int(type)}});
            first = end;
        }
    }
    return rows;
}

std::vector<Row> defaultModulus(const SettingsTable&)
{
    return {{{}, {TDRCalcParam::LengthModulus, defaultCalcParam(TDRCalcParam::LengthModulus)}}};
}

// Indexes into the columns of joints(), so the two have to keep the same order.
enum JointColumn { Grade, Smallest, Largest, Type };

// A diameter falls to the first row that covers it, so two rows of one grade must not both cover one.
std::optional<SettingsTable::Refusal> checkJoints(const SettingsTable& table, const std::vector<Row>& rows)
{
    struct Range
    {
        int grade;
        double smallest;
        double largest;
    };
    // Has one entry for each row, so that indexes match. The entry is empty for a row left at
    // JointAsSet or without two readable diameters, and such a row can neither be refused here nor
    // overlap another.
    std::vector<std::optional<Range>> ranges;
    for (const Row& row : rows) {
        const std::optional<double> smallest = numberIn(row.values[Smallest], false);
        const std::optional<double> largest = numberIn(row.values[Largest], false);
        const bool counts = row.values[Type].toInt() != JointAsSet && smallest && largest;
        ranges.push_back(counts ? std::optional<Range>({row.values[Grade].toInt(), *smallest, *largest})
                                : std::nullopt);
    }
    // What is stored already, as it is, stays acceptable: a refusal names a row that the user has changed.
    const auto changed = [&](int row) { return table.differs({rows[row]}, {}); };
    for (int row = 0; row < int(rows.size()); ++row) {
        if (!ranges[row])
            continue;
        if (ranges[row]->smallest > ranges[row]->largest && changed(row))
            return SettingsTable::Refusal{row, Largest,
                                          QStringLiteral("第%1行：“%2”不能小于“%3”。")
                                              .arg(QString::number(row + 1), table.columns()[Largest].header,
                                                   table.columns()[Smallest].header)};
        // Looking only at earlier rows compares each pair once. Both ends belong to a range, so 12
        // to 16 and 16 to 20 of one grade clash at 16, while 12 to 14 and 16 to 20 do not. Two
        // stored rows that overlap are let through as long as neither is changed.
        for (int earlier = 0; earlier < row; ++earlier) {
            const std::optional<Range>& other = ranges[earlier];
            if (other && other->grade == ranges[row]->grade && other->smallest <= ranges[row]->largest
                && ranges[row]->smallest <= other->largest && (changed(row) || changed(earlier)))
                return SettingsTable::Refusal{
                    row, Smallest,
                    QStringLiteral("第%1行与第%2行的钢筋等级相同，直径范围重叠。")
                        .arg(QString::number(row + 1), QString::number(earlier + 1))};
        }
    }
    return std::nullopt;
}

} // namespace

const SettingsTable& SettingsTable::bends()
{
    static const SettingsTable table = [] {
        SettingsTable bends;
        bends.m_name = "弯曲调整";
        bends.m_table = "BendSetting";
        bends.m_columns = {column("BendID", {}, Kind::Hidden), column("BendName", "弯折", Kind::Fixed)};
        for (int grade = 1; grade <= kGrades; ++grade)
            bends.m_columns.push_back(column("Deduct" + QString::number(grade),
                                             kGradeNames[grade - 1] + "(d)", Kind::Number, 0,
                                             kLargestDeduction));
        // The d after the placeholder stays in the text as the unit, so a deduction of 2 reads 2d.
        bends.m_note = QStringLiteral("钢筋弯折处会伸长，下料时按上表扣减，单位为钢筋直径。柱纵筋的"
                                      "弯折按90度一行扣减；没有这一行时，每级都扣%1d。")
                           .arg(kDefaultBendDeduction);
        bends.m_defaultRows = defaultBends;
        return bends;
    }();
    return table;
}

const SettingsTable& SettingsTable::joints()
{
    static const SettingsTable table = [] {
        SettingsTable joints;
        joints.m_name = "接头设置";
        joints.m_table = "JointSetting";
        joints.m_columns = {
            column("BarLevel", "钢筋等级", Kind::Choice, 0, 0, gradeChoices()),
            column("MinDiameter", "最小直径(mm)", Kind::Number, 1, kThickestBar),
            column("MaxDiameter", "最大直径(mm)", Kind::Number, 1, kThickestBar),
            column("ColumnJointType", "柱纵筋接头", Kind::Choice, 0, 0,
                   {{"按默认", JointAsSet},
                    {"绑扎连接", JointLap},
                    {"电渣压力焊连接", JointElectroslag},
                    {"直螺纹连接", JointThreaded},
                    {"直螺纹正反丝", JointThreadedRightLeft},
                    {"直螺纹反正丝", JointThreadedLeftRight}}),
        };
        joints.m_note = "柱纵筋的接头先按钢筋自己的设置，再按柱自己的接头设置，再按上表中钢筋等级相同、"
                        "直径在范围内的第一行；都没有时，14及以下绑扎连接，22及以下电渣压力焊连接，"
                        "更粗的直螺纹连接。";
        joints.m_canAddRows = true;
        joints.m_numberField = "JointSettingID";
        joints.m_defaultRows = defaultJoints;
        joints.m_rowRule = checkJoints;
        return joints;
    }();
    return table;
}

const SettingsTable& SettingsTable::modulus()
{
    static const SettingsTable table = [] {
        SettingsTable modulus;
        modulus.m_name = "模数设置";
        modulus.m_table = "CalcParamSetting";
        modulus.m_columns = {column("CalcParamID", {}, Kind::Hidden),
                             column("CalcParamVal", "钢筋长度模数(mm)", Kind::Integer, 1, kLargestModulus)};
        modulus.m_note = "柱纵筋的下料长度向上取整到模数的整倍数。柱的属性中单独设置的模数优先。";
        // Limits read() to the records of this one parameter. write() puts the same value into a
        // new record, so that the next read() finds it.
        modulus.m_filterField = "CalcParamID";
        modulus.m_filterValue = TDRCalcParam::LengthModulus;
        modulus.m_defaultRows = defaultModulus;
        return modulus;
    }();
    return table;
}

std::vector<Row> SettingsTable::read(const Model& model) const
{
    const vtx::CDBTable& table = model.table(m_table);
    const HXVDBRecords records =
        m_filterField.isEmpty() ? table.GetAllRecords() : table.Search(m_filterField, m_filterValue);
    std::vector<Row> rows;
    for (const HXVDBRecord record : records) {
        Row row{record, {}};
        for (const Column& column : m_columns)
            row.values.append(shownValue(record, column));
        rows.push_back(row);
    }
    // Defaults stand in only for a table without matching records and are never mixed with stored
    // rows. They carry no record, so differs() reports them as changes, and they reach the table
    // only through write().
    return rows.empty() ? m_defaultRows(*this) : rows;
}

// Choices are copied from the last row, or taken from the end of the list of choices if there is
// no row. Number cells start empty, which check() refuses until they are filled in.
Row SettingsTable::newRow(const std::vector<Row>& rows) const
{
    Row row;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        const Column& field = m_columns[column];
        // Most often one more range of the same grade.
        if (field.kind == Kind::Choice)
            row.values.append(rows.empty() ? field.choices.back().value : rows.back().values[column]);
        else
            row.values.append(QString());
    }
    return row;
}

// Returns the first refusal found, or nothing if all is acceptable. Cells are checked before the
// rule across rows, so that rule meets unreadable cells only in stored rows that were not changed.
std::optional<SettingsTable::Refusal> SettingsTable::check(const std::vector<Row>& rows) const
{
    for (int row = 0; row < int(rows.size()); ++row) {
        if (!differs({rows[row]}, {}))
            continue; // stored already, as it is
        for (int column = 0; column < int(m_columns.size()); ++column) {
            const Column& field = m_columns[column];
            if (storedValue(rows[row].values[column], field).isValid())
                continue;
            const QString what = field.kind == Kind::Integer ? "整数" : "数";
            // The row and column count from 0 for the caller, while the text counts rows from 1.
            return Refusal{row, column,
                           QStringLiteral("第%1行“%2”须为%3到%4之间的%5，“%6”不行。")
                               .arg(QString::number(row + 1), field.header, QString::number(field.minimum),
                                    QString::number(field.maximum), what,
                                    rows[row].values[column].toString().trimmed())};
        }
    }
    return m_rowRule ? m_rowRule(*this, rows) : std::nullopt;
}

// Cells are compared in the form shown, so typing "2.0" over a stored "2" counts as a change
// although the value is the same. A removed record counts only while it still exists, since
// otherwise nothing is left to erase.
bool SettingsTable::differs(const std::vector<Row>& rows, const std::vector<HXVDBRecord>& removed) const
{
    const auto changed = [this](const Row& row) {
        if (!row.record)
            return true;
        for (int column = 0; column < int(m_columns.size()); ++column) {
            if (row.values[column] != shownValue(row.record, m_columns[column]))
                return true;
        }
        return false;
    };
    return std::any_of(removed.begin(), removed.end(), std::mem_fn(&HXVDBRecord::exists))
           || std::any_of(rows.begin(), rows.end(), changed);
}

// Expects rows that check() has accepted, because a cell that storedValue() cannot convert would
// be set as an invalid value.
void SettingsTable::write(Model& model, const std::vector<Row>& rows,
                          const std::vector<HXVDBRecord>& removed) const
{
    vtx::CDBTable& table = model.table(m_table);
    for (const HXVDBRecord record : removed) {
        if (record.exists())
            record.erase();
    }
    // New rows are numbered on from the highest number in the table: after 3 and 7, the next two
    // get 8 and 9. Gaps are not filled.
    qint64 lastNumber = 0;
    if (!m_numberField.isEmpty()) {
        for (const HXVDBRecord record : table.GetAllRecords())
            lastNumber = std::max(lastNumber, record.getInt64(m_numberField));
    }

    for (const Row& row : rows) {
        if (row.record && !row.record.exists())
            continue; // undone meanwhile
        const HXVDBRecord record = row.record ? row.record : table.NewRecord();
        for (int column = 0; column < int(m_columns.size()); ++column) {
            const Column& field = m_columns[column];
            // In a stored record only the changed cells are set, so a value outside the limits
            // that nobody touched stays as it is. A new record gets every cell.
            if (!row.record || row.values[column] != shownValue(record, field))
                record.setValue(field.field, storedValue(row.values[column], field));
        }
        if (!row.record) {
            if (!m_filterField.isEmpty())
                record.setValue(m_filterField, m_filterValue);
            if (!m_numberField.isEmpty())
                record.setInt64(m_numberField, ++lastNumber);
            // Comes last, when the cells, the filter value and the number are all set.
            record.add();
        }
    }
}

QVariant SettingsTable::shownValue(HXVDBRecord record, const Column& column) const
{
    switch (column.kind) {
    case Kind::Choice:
        return record.getInt(column.field, JointAsSet);
    case Kind::Number:
    case Kind::Integer:
        // A null shows as an empty cell and not as 0, which is itself a valid deduction.
        return record.isNull(column.field) ? QString() : record.getString(column.field);
    default:
        return record.value(column.field);
    }
}

// Returns an invalid variant for text that is not a number or lies outside the limits, which
// check() turns into a refusal. The limits themselves are allowed: for the modulus, "1" and "1000"
// pass, while "0", "1001" and "2.5" do not. Kinds other than numbers pass through unchanged.
QVariant SettingsTable::storedValue(const QVariant& shown, const Column& column) const
{
    const bool whole = column.kind == Kind::Integer;
    if (column.kind != Kind::Number && !whole)
        return shown;
    const std::optional<double> value = numberIn(shown, whole);
    if (!value || *value < column.minimum || *value > column.maximum)
        return {};
    return whole ? QVariant(int(*value)) : QVariant(*value);
}

} // namespace host
