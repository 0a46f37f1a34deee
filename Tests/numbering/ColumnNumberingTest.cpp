/*
 * Drives column numbering the way a user does: a test builds a model from a list of places, opens
 * the numbering window from the ribbon, fills in its fields, picks columns on the plan and reads
 * the numbers back from the columns' properties. The start field carries state from one pick to
 * the next. Further tests cover merging by bars, picks whose window has gone, and window sizes.
 * The ordering of boxes is also tested by itself, without a window.
 */
#include "Host/model/ModelBuilder.h"
#include "numbering/BoxOrdering.h"
#include "numbering/TDRColumnNumberFrm.h"
#include "support/WorkbenchTest.h"

#include <QGuiApplication>
#include <QScreen>

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// Equal columns "KZ1" at the places, and no bars.
sample::Builder columnsAt(const QVector<QPointF>& places)
{
    return [places](IHXVService& service) {
        host::ModelBuilder builder(service.model());
        const IHXVElement* element =
            builder.addElement(builder.addFloor("首层", 0, 3000), TElementType::Column, "KZ1",
                               {{u"SectionWidth", 400}, {u"SectionHeight", 400}});
        for (const QPointF& place : places)
            builder.addColumn(element, place);
    };
}

const QVector<QPointF> kRowOfThree{{0, 0}, {6000, 0}, {12000, 0}};

/// A window of fixed size that the primary screen is too small for.
class TooLargeWindow : public TDRToolWindow
{
public:
    TooLargeWindow(IHXVService* service, QWidget* parent, QSize preferred)
        : TDRToolWindow(service, parent)
    {
        setUpFrame(preferred, preferred, FixedSize);
    }
};

class ColumnNumberingTest : public WorkbenchTest
{
protected:
    void openWindow() { press("TDR_EditColumnNumberAc"); }
    QString field(const char* name) { return toolWindow()->findChild<QLineEdit*>(name)->text(); }
    QComboBox* combo(const char* name) { return toolWindow()->findChild<QComboBox*>(name); }
    int undoSteps() { return service()->commandLog()->undoCount(); }

    // Follows the order of objects(), not that of the numbering. A column without a number leaves
    // an empty entry, so ",A7b,A5b" means that the first is unnumbered.
    QString numbers()
    {
        QStringList texts;
        for (IHXVElementDrawObj* column : objects(TElementType::Column))
            texts << column->properties()->stringValue(u"CodeNumber");
        return texts.join(',');
    }

    // The start has to be typed each time because a finished pick moves the field on: three
    // columns from 1 in steps of 1 leave it at 4.
    QString numberAllFrom(const QString& start)
    {
        type("lineEdit_Begin", start);
        click("bt_Select");
        pickAll();
        return numbers();
    }
};

TEST_F(ColumnNumberingTest, FromTheRibbonToTheSavedFile)
{
    open(columnsAt(kRowOfThree));
    openWindow();
    type("lineEdit_Pre", "A");
    type("lineEdit_Begin", "5");
    type("lineEdit_Add", "2");
    type("lineEdit_after", "b");
    type("lineEdit_SameRow", "1,200");
    combo("comboBox_OrderModel")->setCurrentIndex(5);
    EXPECT_FALSE(plan()->picker().isPicking()) << "Return in a field presses no button";

    click("bt_Select");
    EXPECT_TRUE(window().findChild<QLabel*>("Prompt")->text().contains("右键"));
    const QImage unnumbered = plan()->grab().toImage();
    // The right button ends a pick, here with nothing chosen. The window goes on picking, so the
    // box and the click below need no further press of bt_Select.
    clickAt({0, 0}, Qt::RightButton);
    EXPECT_EQ(undoSteps(), 0) << "an empty pick logs nothing";

    // Mode 5 runs from right to left, so the column at 12000 takes 5 and the one at 6000 takes 5 +
    // 2 = 7.
    dragBox({QPointF(5000, -500), QPointF(12100, 500)});
    clickAt({0, 0}, Qt::RightButton);
    EXPECT_EQ(numbers(), ",A7b,A5b");
    EXPECT_NE(plan()->grab().toImage(), unnumbered);
    // The start has moved on to 9 by itself; once this column has taken it, the field shows 9 + 2
    // = 11.
    clickAt({0, 0});
    clickAt({0, 0}, Qt::RightButton);
    EXPECT_EQ(numbers(), "A9b,A7b,A5b");
    EXPECT_EQ(field("lineEdit_Begin"), "11");

    click("bt_Clear");
    pickAll();
    EXPECT_EQ(numbers(), ",,");
    // Each pick is one undo step: the first undo brings back the cleared numbers, the second takes
    // away A9b.
    undo();
    undo();
    EXPECT_EQ(numbers(), ",A7b,A5b");

    saveAndReopen();
    EXPECT_EQ(numbers(), ",A7b,A5b");
    openWindow();
    // The start comes from the numbers in the model, not from the step or the last value of the
    // field: the highest is 7, so it is 7 + 1 = 8.
    EXPECT_THAT((QStringList{field("lineEdit_Pre"), field("lineEdit_Begin"), field("lineEdit_Add"),
                             field("lineEdit_after"), field("lineEdit_SameRow")}),
                ElementsAre("A", "8", "2", "b", "1200"));
    EXPECT_EQ(combo("comboBox_OrderModel")->currentIndex(), 5);
    type("lineEdit_Begin", "99");
    type("lineEdit_Pre", "A");
    EXPECT_FALSE(service()->project()->isModified());
}

TEST_F(ColumnNumberingTest, EachOrderHasItsOwnResultAndPicture)
{
    // Bottom left, bottom right, top left, top right.
    open(columnsAt({{0, 0}, {6000, 0}, {0, 6000}, {6000, 6000}}));
    openWindow();
    // Each string lists the numbers in the order of the places above. Modes 0 to 3 go by vertical
    // lines, 4 to 7 by rows: "2,4,1,3" numbers the left line from the top down, then the right
    // one.
    const char* const expected[] = {"2,4,1,3", "1,3,2,4", "4,2,3,1", "3,1,4,2",
                                    "3,4,1,2", "4,3,2,1", "1,2,3,4", "2,1,4,3"};
    QList<QImage> pictures;
    for (int mode = 0; mode < 8; ++mode) {
        combo("comboBox_OrderModel")->setCurrentIndex(mode);
        EXPECT_EQ(numberAllFrom("1"), expected[mode]) << mode;
        const QLabel* label = toolWindow()->findChild<QLabel*>("lab_OrderModel");
        const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
        // At the pixel ratio of the screen, which is not 1.
        EXPECT_TRUE(picture.size() == QSize(200, 200) * label->devicePixelRatioF()
                    && !pictures.contains(picture))
            << mode;
        pictures << picture;
    }
    // With no order selected, the numbering falls back to mode 0.
    combo("comboBox_OrderModel")->setCurrentIndex(-1);
    EXPECT_EQ(numberAllFrom("1"), expected[0]);
}

TEST_F(ColumnNumberingTest, StartsThatDoNotAdvance)
{
    open(columnsAt(kRowOfThree));
    openWindow();
    EXPECT_EQ(field("lineEdit_Begin"), "1");
    EXPECT_EQ(numberAllFrom("x"), "x,x,x");
    EXPECT_EQ(field("lineEdit_Begin"), "x");
    // 2147483647 is the largest 32-bit int. Counting stops there instead of overflowing, both here
    // and when the reopened window works out its start.
    EXPECT_EQ(numberAllFrom("2147483646"), "2147483646,2147483647,2147483647");

    openWindow();
    EXPECT_EQ(field("lineEdit_Begin"), "2147483647");
    type("lineEdit_Add", "");
    // An empty step counts as 0. The first column gets the start as typed, the others get it
    // rewritten from its value, without the leading zeros.
    EXPECT_EQ(numberAllFrom("007"), "007,7,7");
}

TEST_F(ColumnNumberingTest, NamesakesWithTheSameBarsShareANumber)
{
    open(columnsAt({{0, 0}, {3000, 0}, {6000, 0}, {9000, 0}, {12000, 0}, {15000, 0}, {18000, 0}}));
    const auto columns = objects(TElementType::Column);
    const IHXVElement* other =
        host::ModelBuilder(service()->model()).addElement(columns[0]->floor(), TElementType::Column, "KZ2");
    columns[4]->record().setInt64(u"ElementID", other->id());

    // Length and number of hoops; the last two columns are not calculated.
    const std::pair<double, int> results[] = {{3000, 20}, {3500, 20}, {3000, 20}, {3000, 25}, {3000, 20}};
    ITDRBarCommandModel* bars = GetTDRProjectExtra(service())->barCommandModel();
    for (int i = 0; i < 5; ++i) {
        bars->setBars(columns[i]->id(), ITDRMainBar::Longitudinal,
                      {{ITDRMainBar::Longitudinal, "bar", 3, 22, 4, results[i].first}});
        bars->setBars(columns[i]->id(), ITDRMainBar::Hoop,
                      {{ITDRMainBar::Hoop, "hoop", 3, 8, results[i].second, 1500}});
    }

    openWindow();
    EXPECT_EQ(numberAllFrom("1"), "1,2,3,4,5,6,7");
    click("checkBox_Meger");
    // By default the hoop count is ignored: the fourth column, with 25 hoops, shares 1 with the
    // first. The second differs in bar length, the fifth only in name, and the last two, having no
    // bars, do not even match each other.
    EXPECT_EQ(numberAllFrom("1"), "1,2,1,1,3,4,5");
    combo("comboBox_Meger")->setCurrentIndex(1);
    // This choice compares the hoops as well, so 25 against 20 gives the fourth column a number of
    // its own.
    EXPECT_EQ(numberAllFrom("1"), "1,2,1,3,4,5,6");
}

TEST_F(ColumnNumberingTest, APickOutlivesItsWindowWithoutHarm)
{
    open(columnsAt(kRowOfThree));
    openWindow();
    click("bt_Select");
    // QPointer turns null once the widget is destroyed, which tells a deleted window from one that
    // is merely hidden.
    const QPointer<QWidget> first = toolWindow();
    QTest::keyClick(first, Qt::Key_Escape);
    pickAll();
    EXPECT_FALSE(first);
    EXPECT_EQ(numbers(), ",,");
    EXPECT_EQ(undoSteps(), 0);

    openWindow();
    click("bt_Select");
    openWindow();
    EXPECT_FALSE(plan()->picker().isPicking());
    EXPECT_EQ(numberAllFrom("1"), "1,2,3");

    toolWindow()->findChild<QLineEdit*>("lineEdit_Pre")->setFocus();
    const QPointer<QWidget> last = toolWindow();
    user.answers = {QMessageBox::Discard};
    choose("Close");
    EXPECT_FALSE(last);
}

TEST_F(ColumnNumberingTest, TheWindowFitsTheScreenAndKeepsItsPlace)
{
    open(columnsAt(kRowOfThree));
    openWindow();
    auto* frame = toolWindow<TDRColumnNumberFrm>();
    EXPECT_EQ(frame->size(), QSize(310, 570));
    EXPECT_EQ(frame->maximumSize(), frame->minimumSize());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const TooLargeWindow tooLarge(service(), &window(), screen + QSize(100, 100));
    EXPECT_LT(tooLarge.height(), screen.height());
    EXPECT_EQ(tooLarge.maximumSize(), tooLarge.size());

    // At most nine tenths of the width and eight tenths of the height are used: 300 gives 270 and
    // 500 gives 400. The minimum has to shrink too, or it would hold the window at its old size.
    frame->resizeWhenScreenGeometryChanged({0, 0, 300, 500});
    EXPECT_EQ(frame->size(), QSize(270, 400));
    EXPECT_EQ(frame->minimumSize(), QSize(270, 400));

    // 1920 × 1080 at a scale of 2: too short, but wide enough.
    TDRColumnNumberFrm onALaptop(service(), nullptr, &window());
    // Eight tenths of 540 is 432, while nine tenths of 960 is 864, more than the 310 needed.
    onALaptop.resizeWhenScreenGeometryChanged({0, 0, 960, 540});
    EXPECT_EQ(onALaptop.size(), QSize(310, 432));
    // In a window too low for it, the order picture gives way to what lies below it, as it does not where
    // the screen has room.
    const auto order = [](const QWidget* window) {
        return window->findChild<QLabel*>("lab_OrderModel")->minimumHeight();
    };
    TDRColumnNumberFrm roomy(service(), nullptr, &window());
    roomy.resizeWhenScreenGeometryChanged({0, 0, 1920, 1080});
    EXPECT_LT(order(frame), order(&roomy));

    frame->move(123, 45);
    QTest::keyClick(frame, Qt::Key_Escape);
    TDRColumnNumberFrm next(service(), nullptr, &window());
    // The position can only come from what closing the first window with Escape has stored, as
    // this is another object.
    TDRColumnNumberFrm::restoreGeometryState(&next);
    EXPECT_NEAR(next.x(), 123, 8);
}

TEST(BoxOrderingTest, LinesTakeTheOffsetAndRowsAHundred)
{
    using BoxOrdering::Edge;
    struct Case
    {
        const char* what;
        QVector<QPointF> centers;
        double offset;
        // Positions in the list of boxes, in the order of numbering: {1, 0} puts the second box
        // first.
        BoxOrdering::Indexes expected;
    };
    // With an offset of 500, a centre 500 from the pivot stays in its line and 501 starts the
    // next. From a pivot at 0, 400 belongs and 800 does not, though it is only 400 from its
    // neighbour. Within a line, 80 of height is one row, taken from the left, and 150 is two, the
    // upper first.
    const Case cases[] = {
        {"at the offset, one line", {{0, 0}, {500, 3000}}, 500, {1, 0}},
        {"beyond it, the next", {{0, 0}, {501, 3000}}, 500, {0, 1}},
        {"measured from the pivot, not from a neighbour", {{800, 6000}, {400, 3000}, {0, 0}}, 500, {1, 2, 0}},
        {"one row, by centre", {{300, 80}, {0, 0}}, 500, {1, 0}},
        {"two rows", {{300, 150}, {0, 0}}, 500, {0, 1}},
        {"within the tolerance of no offset", {{0, 0}, {1e-6, 3000}}, 0, {1, 0}},
        {"in one place, as picked", {{0, 0}, {0, 0}, {0, 0}}, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        BoxOrdering::Boxes boxes;
        for (const QPointF& center : c.centers)
            boxes.push_back({{center.x() - 200, center.y() - 200}, {center.x() + 200, center.y() + 200}});
        EXPECT_THAT(BoxOrdering::order(boxes, Edge::Left, Edge::Top, c.offset), ElementsAreArray(c.expected))
            << c.what;
    }
}

} // namespace
