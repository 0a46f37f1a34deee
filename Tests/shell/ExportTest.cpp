/*
 * Exports bar tables, cutting tables and arrangement diagrams through the workbench's windows,
 * then parses the files written and compares them with the bars stored in the model. The fixture
 * starts from a small calculated project. A test usually sets the element type, presses an export
 * button, narrows the checked members, queues a file name in user.files and clicks Export; what it
 * needs from the window it reads before that click, since a successful export closes the window.
 * Free functions take DXF apart into groups, entities, column edges and texts, and some tests call
 * the writers directly with members made up by hand. The last test paints an elevation into a
 * recorder, without a workbench.
 */
#include "Host/store/Files.h"
#include "Host/ui/bars/BarElevation.h"
#include "Host/ui/exports/BarExports.h"
#include "host/HXVCore.h"
#include "host/TDRBusinessOperExports.h"
#include "host/TDRModel.h"
#include "support/WorkbenchTest.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QListWidget>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace test {
namespace {

using testing::ElementsAre;

/// The groups of a DXF file, as pairs of code and value.
std::vector<std::pair<int, QByteArray>> groupsOf(const QByteArray& dxf)
{
    // A group is two lines, the code and then the value. "  0\nSECTION\n" splits into three pieces
    // and gives one pair, (0, "SECTION"); the empty piece after the last line break has no partner
    // and is dropped.
    const QList<QByteArray> lines = dxf.split('\n');
    std::vector<std::pair<int, QByteArray>> groups;
    for (int i = 0; i + 1 < lines.size(); i += 2)
        groups.emplace_back(lines[i].trimmed().toInt(), lines[i + 1]);
    return groups;
}

/// The entities of a DXF file, each with its type and its groups.
std::vector<std::pair<QByteArray, std::map<int, QByteArray>>> entitiesOf(const QByteArray& dxf)
{
    // An entity starts at a group with code 0 and runs up to the next one. SECTION, ENDSEC and EOF
    // come out as entries too, so callers pick by type. If a code repeats within an entity, the
    // last value stays.
    const auto groups = groupsOf(dxf);
    std::vector<std::pair<QByteArray, std::map<int, QByteArray>>> entities;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].first != 0)
            continue;
        std::map<int, QByteArray> entity;
        for (size_t j = i + 1; j < groups.size() && groups[j].first != 0; ++j)
            entity[groups[j].first] = groups[j].second;
        entities.emplace_back(groups[i].second, entity);
    }
    return entities;
}

/// Where the upright lines of a drawing stand, from left to right: the edges of a table's columns.
std::vector<double> uprightLinesOf(const QByteArray& dxf)
{
    std::vector<double> edges;
    for (auto& [type, entity] : entitiesOf(dxf)) {
        // Codes 10 and 11 hold the x of a line's two ends. They are compared as written, before
        // any conversion to numbers.
        if (type == "LINE" && entity[10] == entity[11])
            edges.push_back(entity[10].toDouble());
    }
    // The search for a text's cell in textsOverrunningTheirCells() needs the edges in rising
    // order.
    std::sort(edges.begin(), edges.end());
    return edges;
}

/// The texts of a cutting table that run out of their cells, with how wide each cell is. A text is measured
/// in the workbench's Chinese font, scaled as CAD programs and renderers scale it, so that its capital
/// letters are as high as the text, and must leave as much room at the right of its cell as at the left.
QStringList textsOverrunningTheirCells(const QByteArray& dxf)
{
    const std::vector<double> edges = uprightLinesOf(dxf);
    struct Text
    {
        double x = 0, y = 0, height = 0;
        QString text;
    };
    std::vector<Text> texts;
    const QTextCodec* gbk = QTextCodec::codecForName("GBK");
    for (auto& [type, entity] : entitiesOf(dxf)) {
        // Only texts below y = 0 are measured; those at or above it do not count as standing in a
        // cell.
        if (type == "TEXT" && entity[20].toDouble() < 0)
            texts.push_back({entity[10].toDouble(), entity[20].toDouble(), entity[40].toDouble(),
                             gbk->toUnicode(entity[1])});
    }

    QFont font("WenQuanYi Micro Hei");
    // The size cancels out, because the advance is divided by the capital height of the same font;
    // a large one keeps the measures fine.
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    QStringList overrunning;
    for (const Text& text : texts) {
        // Finds the first edge to the right of the text's start. At the beginning of the list the
        // text starts left of the table, at the end it starts on or beyond the last edge, and in
        // neither case is there a cell to measure.
        const auto right = std::upper_bound(edges.begin(), edges.end(), text.x);
        if (right == edges.begin() || right == edges.end()) {
            overrunning << text.text + " outside the table";
            continue;
        }
        const double left = *std::prev(right);
        const double width = metrics.horizontalAdvance(text.text) * text.height / metrics.capHeight();
        // The gap at the left is asked for again at the right. In a cell from 19 to 40, a text
        // that starts at 20.5 and is 18 wide reaches 38.5 and, with the gap of 1.5, exactly 40,
        // which still fits.
        if (text.x + width + (text.x - left) > *right)
            overrunning << QStringLiteral("%1 in %2").arg(text.text).arg(*right - left);
    }
    return overrunning;
}

class ExportTest : public WorkbenchTest
{
protected:
    // Calculates the project once for each test, so that the exports find stored bars, and drops
    // the messages of that calculation so that takeSeen() returns those of the test itself.
    ExportTest()
    {
        open(sample::gridBuilder(2, 2));
        press("CVK_GatherCalcAc");
        user.takeSeen();
    }

    void workOn(int elementType) { service()->state()->setCurrentElementType(elementType); }
    QListWidget* members() { return toolWindow()->findChild<QListWidget*>("Members"); }
    int shownType() { return toolWindow()->findChild<QComboBox*>("ElementType")->currentData().toInt(); }
    // A missing file reads as empty, so a test fails on its comparison instead of on an empty
    // optional.
    QByteArray read(const QString& name) { return host::readFile(path(name)).value_or(QByteArray()); }

    /// Unchecks all members but the first `count`.
    void keepFirst(int count)
    {
        // Only unchecks: the first rows keep the state they have, which is checked when the window
        // has just opened.
        for (int row = count; row < members()->count(); ++row)
            members()->item(row)->setCheckState(Qt::Unchecked);
    }

    // Keeps the order of the ids, with the bars of each member together. The tests use this to
    // match bars[0] with the first row of a file.
    std::vector<ITDRMainBar> barsOf(const std::vector<qint64>& ids)
    {
        std::vector<ITDRMainBar> bars;
        for (const qint64 id : ids) {
            const std::vector<ITDRMainBar> more = GetTDRProjectExtra(service())->barCommandModel()->bars(id);
            bars.insert(bars.end(), more.begin(), more.end());
        }
        return bars;
    }

    // Has to be read before a successful export, which closes the window.
    std::vector<qint64> checkedIds() { return toolWindow<TDRExportDlgBase>()->getSelectedEntIds(); }

    IHXVElementDrawObj* objectOf(qint64 id) { return service()->model()->drawObjManager()->findById(id); }

    /// Gives the members numbers of their own: "Z1", "Z2", ... They all have one name.
    void number(const std::vector<qint64>& ids)
    {
        // The tests call this while the export window is already open, so the file must take the
        // numbers as they are when it is written. The shared name is asserted because the numbers
        // are then the only thing that tells the members apart.
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_EQ(objectOf(ids[i])->element()->name(), objectOf(ids.front())->element()->name());
            objectOf(ids[i])->properties()->setString(u"CodeNumber", QStringLiteral("Z%1").arg(i + 1), Quiet);
        }
    }
};

TEST_F(ExportTest, EachButtonOpensItsWindowAndWritesItsFormat)
{
    const struct Case
    {
        int elementType;
        const char* action;
        const char* window;
        // Differs from the current element type for a slab, whose bars belong to elements of their
        // own: the window then offers SlabForceBar first.
        int firstType; ///< that the window offers
        const char* file;
        const char* starts;
    } cases[] = {
        {TElementType::Column, "TDR_EditCADTransAc", "TDRExportToTDR3TypeSelectDlg", TElementType::Column,
         "a.csv", "楼层,构件,编号,钢筋,类别,规格"},
        {TElementType::Beam, "TDR_EditBeamCADTransAc", "TDRExportToTDR3BeamSelectDlg", TElementType::Beam,
         "b.csv", "楼层,构件,编号,钢筋,类别,规格"},
        {TElementType::Column, "TDR_EditExportCuttingTableAc", "TDRExportCuttingTableTypeSelectDlg",
         TElementType::Column, "c.dxf", "  0\nSECTION\n"},
        {TElementType::Beam, "TDR_EditExportArrangeDiagramAc", "TDRExportArrangeDiagramTypeSelectDlg",
         TElementType::Beam, "d.svg", "<?xml"},
        // Through the host's command, which is told the type.
        {TElementType::Column, "TDR_EditExportArrangeDiagramAc", "TDRExportArrangeDiagramTypeSelectDlg",
         TElementType::Column, "e.svg", "<?xml"},
        {TElementType::Slab, "TDR_EditExportArrangeDiagramAc", "TDRExportArrangeDiagramTypeSelectDlg",
         TElementType::SlabForceBar, "f.svg", "<?xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        workOn(c.elementType);
        press(c.action);
        ASSERT_TRUE(toolWindow());
        EXPECT_EQ(toolWindow()->metaObject()->className(), QString(c.window));
        EXPECT_EQ(shownType(), c.firstType);
        // Opening the window must leave no pick or other command running.
        EXPECT_EQ(service()->commandManager()->runningCommandName(), "ZNCMD_DEFAULT");
        ASSERT_GT(members()->count(), 0);
        screenshot(toolWindow(), QStringLiteral("Export-%1").arg(c.file));

        // Queues the answer to the file dialog that Export opens.
        user.files << path(c.file);
        click("Export");
        EXPECT_TRUE(read(c.file).startsWith(c.starts)) << read(c.file).left(40).constData();
        EXPECT_EQ(user.takeSeen().last(), "已导出到 " + path(c.file));
        EXPECT_FALSE(toolWindow());
    }
}

TEST_F(ExportTest, TheBarTableHasALineForEachBarOfTheChosenMembers)
{
    workOn(TElementType::Column);
    press("TDR_EditCADTransAc");
    keepFirst(2);
    settle();
    // Partly checked means that the project has more than the two members kept, so the file is
    // tested against a real choice.
    EXPECT_EQ(toolWindow()->findChild<QCheckBox*>("SelectAll")->checkState(), Qt::PartiallyChecked);
    const std::vector<qint64> ids = checkedIds();
    ASSERT_EQ(ids.size(), 2u);
    const std::vector<ITDRMainBar> bars = barsOf(ids);
    ASSERT_FALSE(bars.empty());
    number(ids);

    // Given without a suffix; the export is expected to add ".csv", as the name read below shows.
    user.files << path("bars");
    click("Export");
    const QStringList lines = QString::fromUtf8(read("bars.csv")).split("\r\n", Qt::SkipEmptyParts);
    // One line more than there are bars, for the heads. The empty piece after the last line break
    // was skipped in the split.
    ASSERT_EQ(lines.size(), int(bars.size()) + 1);
    const IHXVElementDrawObj* first = objectOf(ids.front());
    const QStringList fields = lines[1].split(',');
    EXPECT_EQ(fields.mid(0, 4),
              QStringList({first->floor()->name(), first->element()->name(), "Z1", bars[0].name}));
    EXPECT_EQ(fields[8], QString::number(bars[0].count));
    // Two members of one name are told apart by their numbers.
    EXPECT_EQ(lines.last().split(',').mid(1, 2), QStringList({first->element()->name(), "Z2"}));
}

TEST_F(ExportTest, TheCuttingTableIsPlainLinesAndTextsInTheChineseCodePage)
{
    workOn(TElementType::Column);
    press("TDR_EditExportCuttingTableAc");
    keepFirst(1);
    const std::vector<ITDRMainBar> bars = barsOf(checkedIds());
    number(checkedIds());
    user.files << path("table.dxf");
    click("Export");

    const auto groups = groupsOf(read("table.dxf"));
    // Asserted first because the next check takes iterators seven groups into the list.
    ASSERT_GT(groups.size(), 10u);
    EXPECT_THAT(std::vector(groups.begin(), groups.begin() + 7),
                ElementsAre(std::pair(0, QByteArray("SECTION")), std::pair(2, QByteArray("HEADER")),
                            std::pair(9, QByteArray("$ACADVER")), std::pair(1, QByteArray("AC1009")),
                            std::pair(9, QByteArray("$DWGCODEPAGE")), std::pair(3, QByteArray("ANSI_936")),
                            std::pair(0, QByteArray("ENDSEC"))));
    EXPECT_EQ(groups.back(), std::pair(0, QByteArray("EOF")));

    QStringList texts;
    int lines = 0;
    const QTextCodec* gbk = QTextCodec::codecForName("GBK");
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i] == std::pair(0, QByteArray("LINE")))
            ++lines;
        // Code 1 also carries the value of $ACADVER in the header, at index 3; skipping the first
        // groups keeps it out of the texts.
        if (groups[i].first == 1 && i > 7)
            texts << gbk->toUnicode(groups[i].second);
    }
    // The title, the heads, and a row to each bar and one for the total.
    const int rows = int(bars.size()) + 2;
    // Rows need one more level line than their number, and nine columns have ten edges. Five bars
    // make 7 rows, and so 8 + 10 = 18 lines.
    EXPECT_EQ(lines, rows + 1 + 10);
    EXPECT_EQ(texts.value(0), "钢筋下料表");
    EXPECT_TRUE(texts.contains("重量(kg)"));
    EXPECT_TRUE(texts.contains("合计"));
    EXPECT_EQ(texts.count("Z1"), int(bars.size()));
    // Written column by column: the weights are the last texts, each rounded as the row prints it.
    double weight = 0;
    // The length is in millimetres, hence the e-3: 0.00617 × diameter² is the weight of a metre.
    // Six bars of diameter 22 and length 1700 give 30.460056, which counts as 30.46.
    for (const ITDRMainBar& bar : bars)
        weight += QString::number(0.00617e-3 * bar.diameter * bar.diameter * bar.count * bar.length, 'f', 2)
                      .toDouble();
    EXPECT_EQ(texts.last(), QString::number(weight, 'f', 2));
    EXPECT_THAT(textsOverrunningTheirCells(read("table.dxf")), testing::IsEmpty());
}

TEST_F(ExportTest, EachColumnOfTheCuttingTableIsAsWideAsItsLongestText)
{
    // Two heavy bars, so that the total is longer than any row's weight; Ⅱ is two bytes of GBK.
    host::ExportedMember heavy{"第12层", "KZⅡ-12", "Z123", {}, {}, false};
    // Each of the first two rows weighs 587479.26, nine characters. With 17.71 for the hoops and
    // 0.71 for the last row the total is 1174976.94, ten characters, and it alone decides the
    // width of the last column.
    heavy.bars = {{ITDRMainBar::Longitudinal, "封顶纵筋", 3, 25, 1234, 123456},
                  {ITDRMainBar::Longitudinal, "纵筋", 3, 25, 1234, 123456},
                  {ITDRMainBar::Hoop, "定位外箍", 1, 10, 12, 2392, "100/200"},
                  {ITDRMainBar::Longitudinal, "插筋", 3, 8, 2, 900}};
    // Outside the code page: 𠀋 is written as ?, and 㐀 as \U+3400.
    const host::ExportedMember escaped{
        "第1层", "KZ𠀋", "Z㐀", {{ITDRMainBar::Longitudinal, "插筋", 3, 22, 6, 1700}}, {}, false};

    // A column is its longest text, plus 3, rounded up. A text 3.5 high has capitals 1462 of 2048 units of
    // the font's em high, so a unit is 3.5 / 1462 wide: a Chinese character or Ⅱ (2048) 4.90, a digit
    // (1128) 2.70.
    const struct
    {
        const host::ExportedMember& member;
        // Running sums of the widths, starting at 0. 第12层 is two Chinese characters and two
        // digits, 9.80 + 5.40 = 15.20; plus 3 and rounded up that is 19, and the 21 of the next
        // column brings its edge to 40.
        std::vector<double> edges;
    } cases[] = {
        // 第12层 19, KZⅡ-12 21, Z123 14, 封顶纵筋 23, A10@100/200 34, 单长(mm) 25, 1234 14,
        // 152344.70 26, 合计's 1174976.94 29
        {heavy, {0, 19, 40, 54, 77, 111, 136, 150, 176, 205}},
        // 第1层 16, 构件 13, Z\U+3400 25, 钢筋 13, 规格 13, 单长(mm) 25, 根数 13, 总长(m) 21, 重量(kg) 21
        {escaped, {0, 16, 29, 54, 67, 80, 105, 118, 139, 160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member.name.toStdString());
        const QByteArray dxf = host::cuttingTableDxf({c.member});
        EXPECT_EQ(uprightLinesOf(dxf), c.edges);
        // Checks the widths a second way, against the metrics of the real font instead of the
        // numbers worked out above.
        EXPECT_THAT(textsOverrunningTheirCells(dxf), testing::IsEmpty());
    }
}

TEST_F(ExportTest, ATotalAddsUpFromTheRowsThatItStandsUnder)
{
    // 0.617 kg/m × 1.627 m: each row prints 1.00, though the three weigh 3.0116 kg.
    host::ExportedMember member{"第1层", "KZ1", "Z1", {}, {}, false};
    for (const char* name : {"插筋", "纵筋", "顶筋"})
        member.bars.push_back({ITDRMainBar::Longitudinal, name, 3, 10, 1, 1627});

    QStringList weights;
    const QTextCodec* gbk = QTextCodec::codecForName("GBK");
    const auto groups = groupsOf(host::cuttingTableDxf({member}));
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].first == 1)
            weights << gbk->toUnicode(groups[i].second);
    }
    // The table is written column by column, so the last four texts are the weights of the three
    // rows and their total. A total of the unrounded weights would print 3.01.
    EXPECT_THAT(weights.mid(weights.size() - 4), ElementsAre("1.00", "1.00", "1.00", "3.00"));
    EXPECT_TRUE(host::barTableCsv({member}).contains(",1.00,"));
}

TEST_F(ExportTest, TheDiagramsAreOneDrawingOfTheStoredBars)
{
    workOn(TElementType::Column);
    press("TDR_EditExportArrangeDiagramAc");
    keepFirst(2);
    const std::vector<qint64> ids = checkedIds();
    const std::vector<ITDRMainBar> bars = barsOf(ids);
    number(ids);
    user.files << path("d.svg");
    click("Export");

    QXmlStreamReader svg(read("d.svg"));
    QString title;
    QString description;
    QStringList texts;
    while (!svg.atEnd()) {
        // readNext() runs once in each round, in the first condition; the other branches look at
        // the same token. readElementText() then moves on to the end of that element.
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == "title")
            title = svg.readElementText();
        else if (svg.isStartElement() && svg.name() == "desc")
            description = svg.readElementText();
        else if (svg.isStartElement() && svg.name() == "text")
            texts << svg.readElementText().trimmed();
    }
    // The loop also ends at malformed XML, because atEnd() is true after an error, so the error
    // has to be asked for separately.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(title, "钢筋排布图");
    // Hoops run across a column, and its diagram leaves them out.
    QStringList labels;
    for (const ITDRMainBar& bar : bars) {
        if (bar.kind != ITDRMainBar::Hoop)
            labels << QStringLiteral("%1 %2%3 L=%4")
                          .arg(bar.name, QString::number(bar.count), host::barSpecification(bar),
                               QString::number(bar.length));
    }
    // Without any label the loop below would pass without comparing anything.
    ASSERT_FALSE(labels.isEmpty());
    // A text is written in pieces of one script each.
    const QString drawn = texts.join("");
    // Two bars may have the same label, so it must be drawn as often as it occurs among the stored
    // bars, not just once.
    for (const QString& label : labels)
        EXPECT_EQ(drawn.count(label), labels.count(label)) << label.toStdString();
    // Counts the lengths over the whole drawing, so that a bar drawn without being stored, or a
    // hoop, would show up.
    EXPECT_EQ(drawn.count(" L="), labels.size());
    // Each member is headed by its name and its number, and described so.
    const QString name = objectOf(ids.front())->element()->name();
    for (const char* number : {"Z1", "Z2"}) {
        const QString title = QStringLiteral("%1（%2）").arg(name, number);
        EXPECT_TRUE(drawn.contains(title)) << title.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral(" %1; ").arg(title))) << description.toStdString();
    }
}

TEST_F(ExportTest, TheDataExportAsksForMembersModallyAndThenForTheFile)
{
    workOn(TElementType::Column);
    // Leaves a tool window open, so that the first round also shows that the export command closes
    // it.
    press("TDR_EditColumnNumberAc");
    ASSERT_TRUE(toolWindow());
    for (const bool accepts : {false, true}) {
        std::vector<qint64> chosen;
        user.onDialog = [&](QDialog* dialog) {
            EXPECT_EQ(dialog->metaObject()->className(), QString("TDRBarsExportToTDR3Dlg"));
            EXPECT_TRUE(dialog->isModal());
            screenshot(dialog, "Export-data");
            auto* list = dialog->findChild<QListWidget*>("Members");
            // Makes the choice differ from the one the dialog opens with; the number of lines in
            // the file then shows that the choice was followed.
            list->item(0)->setCheckState(Qt::Unchecked);
            chosen = static_cast<TDRExportDlgBase*>(dialog)->getSelectedEntIds();
            dialog->findChild<QPushButton*>(accepts ? "Export" : "Close")->click();
        };
        user.files << path("data.csv");
        press("TDR_EditExportDataAc");
        EXPECT_FALSE(toolWindow());
        EXPECT_EQ(fileExists(path("data.csv")), accepts);
        // The queued name is used up only if a file dialog came. After the members' dialog is
        // closed without exporting, the name must still be there.
        EXPECT_EQ(user.files.isEmpty(), accepts);
        user.files.clear();
        if (accepts) {
            // The last line ends in a line break too, so the breaks count all lines: one for each
            // bar and one for the heads.
            const int lines = QString::fromUtf8(read("data.csv")).count("\r\n");
            EXPECT_EQ(lines, int(barsOf(chosen).size()) + 1);
        }
    }
}

TEST_F(ExportTest, AFailedWriteIsReportedAndTheWindowStays)
{
    workOn(TElementType::Column);
    press("TDR_EditExportCuttingTableAc");
    {
        // Lives for the first export only; the second one fails for another reason, a folder that
        // does not exist.
        const FullDisk full(100);
        user.files << path("full.dxf");
        click("Export");
    }
    user.files << path("no/such/folder.dxf");
    click("Export");
    const QStringList seen = user.takeSeen();
    // Each try leaves two entries, the file dialog and then the message, so the messages stand at
    // 1 and 3.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[1].startsWith("文件没有写成：" + path("full.dxf"))) << seen[1].toStdString();
    EXPECT_TRUE(seen[3].startsWith("文件没有写成：" + path("no/such/folder.dxf"))) << seen[3].toStdString();
    EXPECT_FALSE(fileExists(path("full.dxf")));
    // Hidden files are listed as well, so that a partly written file left under a hidden or longer
    // name with ".dxf" in it is found.
    EXPECT_TRUE(QDir(path("")).entryList(QDir::Files | QDir::Hidden).filter(".dxf").isEmpty());
    EXPECT_TRUE(toolWindow());
}

TEST_F(ExportTest, TheMessageCountsTheChosenMembersThatHaveNoStraightBarsYet)
{
    // The columns of one floor as if never calculated: their hoops come from the stored counts alone.
    const IHXVFloor* uncalculated = service()->model()->floors().at(1);
    const QList<IHXVElementDrawObj*> columns = uncalculated->drawObjs({TElementType::Column});
    ASSERT_FALSE(columns.isEmpty());
    // Clears the longitudinal bars alone. The hoops keep the columns from being without bars
    // altogether, which would stop the export with another message.
    for (const IHXVElementDrawObj* column : columns)
        GetTDRProjectExtra(service())->barCommandModel()->setBars(column->id(), ITDRMainBar::Longitudinal,
                                                                  {});

    const struct
    {
        const char* action;
        const char* file;
    } cases[] = {
        {"TDR_EditExportCuttingTableAc", "cut.dxf"},
        {"TDR_EditCADTransAc", "bars.csv"},
        {"TDR_EditExportArrangeDiagramAc", "diagrams.svg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        workOn(TElementType::Column);
        press(c.action);
        ASSERT_TRUE(toolWindow());
        // The message counts among the checked members, so all of them must be checked for the
        // number to equal that of the cleared floor's columns.
        ASSERT_EQ(int(checkedIds().size()), members()->count());
        user.files << path(c.file);
        click("Export");
        EXPECT_EQ(user.takeSeen().last(),
                  QStringLiteral("已导出到 %1\n选中的构件中有 %2 个还没有计算纵筋，文件中没有它们的纵筋")
                      .arg(path(c.file))
                      .arg(columns.size()));
        EXPECT_FALSE(read(c.file).isEmpty());
    }
}

TEST_F(ExportTest, NothingIsAskedForWithoutBarsOrMembers)
{
    // Goes through all floors, because one column with bars left anywhere would let the export go
    // on to ask for a file.
    for (const IHXVFloor* floor : service()->model()->floors()) {
        for (const IHXVElementDrawObj* column : floor->drawObjs({TElementType::Column}))
            GetTDRProjectExtra(service())->barCommandModel()->removeBars(column->id());
    }
    workOn(TElementType::Column);
    press("TDR_EditCADTransAc");
    click("Export");
    // The message is all that was seen, so no file dialog came before it.
    EXPECT_THAT(user.takeSeen(), ElementsAre("选中的构件还没有钢筋，请先计算"));

    // All members are checked when the window opens, so one click on the box unchecks them all.
    click("SelectAll");
    EXPECT_TRUE(checkedIds().empty());
    EXPECT_FALSE(toolWindow()->findChild<QPushButton*>("Export")->isEnabled());
}

TEST_F(ExportTest, AnotherContextStillClosesTheShownWindowAndEndsThePick)
{
    const struct Case
    {
        const char* command;
        int elementType;
    } cases[] = {
        {"TDRCMD_EDIT_EXPORTTOTDR3", TElementType::ShearWall},
        {"TDRCMD_EDIT_EXPORTARRANGEDIAGRAM", TElementType::OtherColumn}, // in no context of the host
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        workOn(TElementType::Column);
        press("TDR_EditColumnNumberAc");
        ASSERT_TRUE(toolWindow());
        workOn(c.elementType);
        // Starts a pick, so that there is a running command for the export to end along with the
        // window.
        service()->commandManager()->runCommand("TDRCMD_EDIT_COLUMNSELECT");
        // Called directly rather than through a button, and without a window. It has to report
        // success although no export window opens for this element type.
        EXPECT_TRUE(
            HXVCustomFunctionImp::getInstance()->customFunction(c.command)(nullptr, service(), nullptr));
        settle();
        EXPECT_FALSE(toolWindow());
        EXPECT_EQ(service()->commandManager()->runningCommandName(), "ZNCMD_DEFAULT");
    }
}

TEST_F(ExportTest, AWindowOpensAtTheSizeThatItWasClosedAt)
{
    workOn(TElementType::Column);
    press("TDR_EditExportCuttingTableAc");
    toolWindow()->resize(500, 610);
    toolWindow()->close();
    // Lets the closing finish before the button is pressed again, so that a new opening is tested.
    settle();
    press("TDR_EditExportCuttingTableAc");
    EXPECT_EQ(toolWindow()->size(), QSize(500, 610));
}

TEST(BarElevationTest, LevelLabelsStandClearOfTheirLines)
{
    host::BarElevation elevation;
    elevation.levels = {{0, "支座1"}, {3000, "支座2"}};
    // A member without bars is enough: the levels alone bring the lines and labels that are looked
    // at.
    elevation.members = {{"KL1", {}}};
    PaintRecorder recorder({600, 400}, 1);
    QFont font("WenQuanYi Micro Hei");
    font.setPointSize(9);
    recorder.painter().setFont(font);
    elevation.paint(recorder.painter(), {600, 400});

    const int descent = QFontMetrics(font).descent();
    int labels = 0;
    for (const auto& [at, text] : recorder.texts) {
        if (!text.startsWith("支座"))
            continue;
        ++labels;
        qreal below = 1e9;
        for (const QLineF& line : recorder.lines) {
            // y grows downwards, so this keeps the nearest level line at or under the text's
            // baseline and passes over those above it.
            if (line.dy() == 0 && line.y1() >= at.y())
                below = std::min(below, line.y1() - at.y());
        }
        // The descent is the room that letters take below the baseline; 2 more pixels must stay
        // free above the line.
        EXPECT_GE(below, descent + 2) << text.toStdString();
    }
    // Shows that the loop met both labels; with none recorded it would have checked nothing.
    EXPECT_EQ(labels, 2);
}

} // namespace
} // namespace test
