#include "Host/model/Model.h"
#include "Host/rebar/column/Columns.h"
#include "Host/store/Records.h"
#include "Sample/Storey.h"
#include "host/FloorCopy.h"
#include "host/TDRColumnModel.h"
#include "support/WorkbenchTest.h"

#include <QDialogButtonBox>
#include <QTableWidget>

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class FloorSettingsTest : public WorkbenchTest
{
protected:
    void SetUp() override { open(); }

    /// From the bottom up, as "name bottom height".
    QStringList floors()
    {
        QStringList floors;
        for (const IHXVFloor* floor : service()->model()->floors())
            floors << QStringLiteral("%1 %2 %3")
                          .arg(floor->name())
                          .arg(floor->bottomElevation())
                          .arg(floor->height());
        return floors;
    }

    /// Opens the window from the ribbon, lets `edit` change its table, and presses 确定.
    void editInWindow(const std::function<void(QTableWidget*)>& edit)
    {
        user.onDialog = [&](QDialog* dialog) {
            auto* table = dialog->findChild<QTableWidget*>();
            edit(table);
            screenshot(dialog, "floor-settings-edited");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible())
                dialog->reject();
        };
        press("CVK_FloorSettingAc");
        user.onDialog = nullptr;
    }

    /// Opens the window, types the storey's height and presses 确定.
    void typeHeight(const QString& floor, double height)
    {
        editInWindow(
            [&](QTableWidget* table) { table->item(rowOf(table, floor), 2)->setData(Qt::EditRole, height); });
    }

    /// The row of the floor of that name; the window lists them from the top down.
    static int rowOf(QTableWidget* table, const QString& name)
    {
        return table->findItems(name, Qt::MatchExactly).value(0)->row();
    }

    IHXVFloor* floorNamed(const QString& name)
    {
        for (IHXVFloor* floor : service()->model()->floors()) {
            if (floor->name() == name)
                return floor;
        }
        ADD_FAILURE() << name.toStdString();
        return nullptr;
    }

    /// Bottom and top of every drawn object, in elevations.
    QStringList levels()
    {
        QStringList levels;
        for (const IHXVElementDrawObj* object :
             service()->model()->drawObjManager()->query(kAnyFloor, kAnyElementType))
            levels << QStringLiteral("%1 %2 %3")
                          .arg(object->id())
                          .arg(object->shape()->box().min.z)
                          .arg(object->shape()->box().max.z);
        return levels;
    }

    /// Each column of the model that has one above meets its foot. Gives the number of those meetings.
    int expectContinuousColumns()
    {
        int meetings = 0;
        for (IHXVElementDrawObj* column :
             service()->model()->drawObjManager()->query(kAnyFloor, TElementType::Column)) {
            for (const IHXVElementDrawObj* upper : TDRColumnCommon::findUpperColumn(column)) {
                EXPECT_EQ(upper->shape()->box().min.z, column->shape()->box().max.z)
                    << column->floor()->name().toStdString() << " " << column->id();
                ++meetings;
            }
        }
        return meetings;
    }
};

/// Members of a storey at its new height: those that stood at its top take the new one.
class StoreyMembersTest : public FloorSettingsTest
{
protected:
    void SetUp() override
    {
        open([](IHXVService& project) {
            sample::buildShowcase(project);
            host::ModelBuilder builder(project.model());
            // A lintel halfway up the ground floor, which stands clear of its top.
            IHXVFloor* ground = project.model()->floors().at(1);
            const IHXVElementDrawObj* lintel =
                builder.addLinear(builder.addElement(ground, TElementType::Beam, "LL1",
                                                     {{u"SectionWidth", 200}, {u"SectionHeight", 400}}),
                                  QLineF(3000, 2000, 3000, 4000));
            host::setValues(lintel->record().masterRecord(u"ShapeID"),
                            {{u"BottomOffset", 2000}, {u"TopOffset", 2400}});

            // A second tower, of a region of its own, clear of the first in the plan and below it, so
            // that no storey of the first finds one of the second above or below it.
            host::Model& model = host::Model::of(project.model());
            const HXVDBRecord region = host::addRecord(model.table(u"Region"), {{u"Description", "副楼"}});
            IHXVFloor* annex = builder.addFloor("副楼1层", -9000, 3000);
            model.table(u"Floor").FindByID(annex->id()).setInt64(u"RegionID", region.id());
            sample::Storey storey(builder, annex, sample::Axes{{60000, 66000}, {0, 6000}});
            storey.addColumns(storey.usualColumns());
            storey.addBeams(TElementType::Beam, sample::Storey::EachBay);
            storey.addSlabs();
        });
    }

    /// Bottom and top of the members of one kind on that floor, relative to the floor's base.
    QStringList levelsOf(const QString& floorName, int elementType)
    {
        const IHXVFloor* floor = floorNamed(floorName);
        QStringList levels;
        for (const IHXVElementDrawObj* object : floor->drawObjs({elementType}))
            levels << QStringLiteral("%1 %2")
                          .arg(object->shape()->box().min.z - floor->bottomElevation())
                          .arg(object->shape()->box().max.z - floor->bottomElevation());
        return levels;
    }

    static QStringList times(int count, const QString& text)
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << text;
        return texts;
    }

    /// Whether each of the levels ends at that height.
    static bool allEndAt(const QStringList& levels, const QString& top)
    {
        return !levels.isEmpty() && std::all_of(levels.begin(), levels.end(), [&](const QString& level) {
            return level.endsWith(' ' + top);
        });
    }

    /// The same, each raised or lowered by `rise`.
    static QStringList moved(const QStringList& levels, double rise)
    {
        QStringList moved;
        for (const QString& level : levels)
            moved << QStringLiteral("%1 %2")
                         .arg(level.section(' ', 0, 0).toDouble() + rise)
                         .arg(level.section(' ', 1, 1).toDouble() + rise);
        return moved;
    }
};

TEST_F(FloorSettingsTest, AHigherStoreyLiftsTheFloorsAboveItInOneUndoStep)
{
    const QStringList before = floors();
    ASSERT_THAT(before,
                ElementsAre("基础层 -1500 1500", "首层 0 4200", "第2层 4200 3600", "第3层 7800 3600"));
    const QList<IHXVElementDrawObj*> columns =
        service()->model()->floors().at(2)->drawObjs({TElementType::Column});
    ASSERT_FALSE(columns.isEmpty());
    ASSERT_EQ(columns.front()->shape()->box().min.z, 4200);

    typeHeight("首层", 4500);
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
    EXPECT_EQ(columns.front()->shape()->box().min.z, 4500);

    // Two storeys at once, one lower and one higher: each floor starts where the one below ends.
    editInWindow([](QTableWidget* table) {
        table->item(rowOf(table, "基础层"), 2)->setData(Qt::EditRole, 1000);
        table->item(rowOf(table, "第2层"), 2)->setData(Qt::EditRole, 3900);
    });
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1000", "首层 -500 4500", "第2层 4000 3900", "第3层 7900 3600"));

    undo();
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
    undo();
    EXPECT_THAT(floors(), ElementsAreArray(before));
    redo();
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600", "第3层 8100 3600"));
}

TEST_F(FloorSettingsTest, TheBasesFollowTheHeightsAsTheyAreTyped)
{
    QStringList shown;
    user.onDialog = [&](QDialog* dialog) {
        auto* table = dialog->findChild<QTableWidget*>();
        const auto bases = [&] {
            QStringList bases;
            for (const char* name : {"基础层", "首层", "第2层", "第3层"})
                bases << table->item(rowOf(table, name), 1)->text();
            return bases.join(' ');
        };
        shown << bases();
        table->item(rowOf(table, "首层"), 2)->setData(Qt::EditRole, 4500);
        shown << bases();
        table->item(rowOf(table, "基础层"), 2)->setData(Qt::EditRole, 1000);
        shown << bases();
        screenshot(dialog, "floor-settings-typed");
        dialog->reject();
    };
    press("CVK_FloorSettingAc");
    user.onDialog = nullptr;
    EXPECT_THAT(shown, ElementsAre("-1500 0 4200 7800", "-1500 0 4500 8100", "-1500 -500 4000 7600"));
    EXPECT_THAT(floors(),
                ElementsAre("基础层 -1500 1500", "首层 0 4200", "第2层 4200 3600", "第3层 7800 3600"));
}

TEST_F(FloorSettingsTest, AStoreyWithoutHeightIsRefusedAndNothingMoves)
{
    const QStringList before = floors();
    const int undoCount = service()->commandLog()->undoCount();
    for (const double height : {0.0, -300.0}) {
        editInWindow([&](QTableWidget* table) {
            table->item(rowOf(table, "首层"), 2)->setData(Qt::EditRole, height);
            table->item(rowOf(table, "第2层"), 2)->setData(Qt::EditRole, 4000);
        });
        EXPECT_THAT(user.takeSeen(), ElementsAre("楼层须有名称，层高须大于0")) << height;
        EXPECT_THAT(floors(), ElementsAreArray(before)) << height;
    }
    EXPECT_EQ(service()->commandLog()->undoCount(), undoCount);
}

TEST_F(FloorSettingsTest, OfTwoLowestHeightsTheHigherIsNamed)
{
    // A column on a transfer beam 100 mm up, which would turn upside down below 101, while the beams hung
    // from the top would reach below the base below 700.
    floorNamed("首层")
        ->drawObjs({TElementType::Column})
        .front()
        ->record()
        .masterRecord(u"ShapeID")
        .setDouble(u"BottomOffset", 100);
    const QStringList before = floors();
    typeHeight("首层", 50);
    EXPECT_THAT(user.takeSeen(), ElementsAre("首层的层高不能小于700，否则挂在层顶的梁板将低于本层底部"));
    EXPECT_THAT(floors(), ElementsAreArray(before));
}

/// The showcase with a walkway of its own region, whose top holds slabs and no beam.
class WalkwayTest : public FloorSettingsTest
{
protected:
    void SetUp() override { open(&buildWalkway); }

    static void buildWalkway(IHXVService& project)
    {
        sample::buildShowcase(project);
        host::Model& model = host::Model::of(project.model());
        host::ModelBuilder builder(project.model());
        const HXVDBRecord region = host::addRecord(model.table(u"Region"), {{u"Description", "连廊"}});
        IHXVFloor* deck = builder.addFloor("连廊层", 20000, 3000);
        model.table(u"Floor").FindByID(deck->id()).setInt64(u"RegionID", region.id());
        const IHXVElement* slabs = builder.addElement(deck, TElementType::Slab, "B1", {{u"Thickness", 120}});
        for (const auto& [x, bottom] : {std::pair{0, 2880}, {3000, 2830}})
            host::setValues(builder.addSlab(slabs, QPolygonF(QRectF(x, 0, 3000, 3000)))
                                ->record()
                                .masterRecord(u"ShapeID"),
                            {{u"BottomOffset", bottom}, {u"TopOffset", bottom + 120}});
    }
};

TEST_F(WalkwayTest, ASlabSunkBesideSlabsAloneKeepsToTheTop)
{
    // The slabs make the band at the top.
    const auto slabLevels = [&] {
        QStringList levels;
        for (const IHXVElementDrawObj* slab : floorNamed("连廊层")->drawObjs({TElementType::Slab}))
            levels << QStringLiteral("%1 %2").arg(slab->shape()->box().min.z).arg(slab->shape()->box().max.z);
        return levels;
    };
    ASSERT_THAT(slabLevels(), ElementsAre("22880 23000", "22830 22950"));

    typeHeight("连廊层", 3300);
    EXPECT_THAT(slabLevels(), ElementsAre("23180 23300", "23130 23250"));
}

TEST_F(StoreyMembersTest, TheMembersAtTheTopOfAStoreyTakeItsNewHeightInTheSameUndoStep)
{
    const QStringList columns = times(24, "0 4200");
    ASSERT_EQ(levelsOf("首层", TElementType::Column), columns);
    ASSERT_EQ(levelsOf("首层", TElementType::ShearWall), times(7, "0 4200"));
    const QStringList beams = levelsOf("首层", TElementType::Beam);
    ASSERT_EQ(beams.size(), 41);
    ASSERT_EQ(beams.filter(QRegularExpression(" 4200$")).size(), 40);
    ASSERT_TRUE(beams.contains("2000 2400"));
    const QStringList slabs = levelsOf("首层", TElementType::Slab);
    ASSERT_TRUE(allEndAt(slabs, "4200"));
    const int meetings = expectContinuousColumns();
    ASSERT_FALSE(HasFailure());
    // 23 of the ground floor's columns go on into 第2层, and all 24 of 第2层 into 第3层.
    ASSERT_EQ(meetings, 23 + 24);
    const auto marked = [&] {
        const QList<IHXVElementDrawObj*> all =
            service()->model()->drawObjManager()->query(kAnyFloor, TElementType::Column);
        return std::count_if(all.begin(), all.end(), host::isFullyMarked);
    };
    const auto markedBefore = marked();
    ASSERT_GT(markedBefore, 60);
    const QStringList before = levels();

    typeHeight("首层", 4500);
    EXPECT_THAT(floors(), ElementsAre("副楼1层 -9000 3000", "基础层 -1500 1500", "首层 0 4500",
                                      "第2层 4500 3600", "第3层 8100 3600"));
    // Columns and walls stand on the floor and reach its new top; beams and slabs hang from it, with their
    // depth; the lintel stays where it was.
    EXPECT_EQ(levelsOf("首层", TElementType::Column), times(24, "0 4500"));
    EXPECT_EQ(levelsOf("首层", TElementType::ShearWall), times(7, "0 4500"));
    QStringList hung = moved(beams, 300);
    hung.replace(hung.indexOf("2300 2700"), "2000 2400");
    EXPECT_EQ(levelsOf("首层", TElementType::Beam), hung);
    EXPECT_EQ(levelsOf("首层", TElementType::Slab), moved(slabs, 300));
    EXPECT_EQ(expectContinuousColumns(), meetings);
    // Marking goes by the plan, where no bar has moved.
    EXPECT_EQ(marked(), markedBefore);

    // What the column calculation shows for the storey: its top, and a clear height under the same beams.
    for (IHXVElementDrawObj* column : floorNamed("首层")->drawObjs({TElementType::Column})) {
        const int beamHeight = TDRColumnAutoCalcBeamHeight::GetBeamHeight(column);
        EXPECT_GT(beamHeight, 0);
        EXPECT_EQ(TDRColumnAutoCalcBeamHeight(column).calcBeamHeight(), 'A' + QString::number(beamHeight));
        EXPECT_EQ(TDRColumnAutoCalcBeamHeight::calcTopElev(column), 4500);
        EXPECT_EQ(TDRColumnAutoCalcBeamHeight::calcNetHeight(column, beamHeight), 4500 - beamHeight);
    }

    const QStringList after = levels();
    EXPECT_NE(after, before);
    undo();
    EXPECT_EQ(levels(), before);
    EXPECT_EQ(levelsOf("首层", TElementType::Column), columns);
    redo();
    EXPECT_EQ(levels(), after);
}

TEST_F(StoreyMembersTest, WhatBelongsToAStoreysTopMovesWithItAndWhatStandsLowerStays)
{
    // 首层 runs from 0 to 4200, its deepest beams at the top from 3500.
    ASSERT_TRUE(levelsOf("首层", TElementType::Beam).contains("3500 4200"));
    IHXVFloor* ground = floorNamed("首层");
    const struct Case
    {
        const char* what;
        int elementType;
        double bottom, top;       ///< before, from the storey's base
        double newBottom, newTop; ///< with 首层 at 4500, so that 第2层 ends at 8100
    } cases[] = {
        {"slab sunk 50 mm", TElementType::Slab, 4030, 4150, 4330, 4450},
        {"slab sunk 300 mm", TElementType::Slab, 3780, 3900, 4080, 4200},
        {"sunken beam", TElementType::Beam, 3750, 4150, 4050, 4450},
        {"upturned beam", TElementType::Beam, 4200, 4900, 4500, 5200},
        {"beam across the top", TElementType::Beam, 3900, 4500, 4200, 4800},
        {"parapet", TElementType::ShearWall, 4200, 5400, 4500, 5700},
        {"column through two storeys", TElementType::Column, 0, 7800, 0, 8100},
        {"column to the top of 第3层", TElementType::Column, 0, 11400, 0, 11700},
        {"short column", TElementType::Column, 0, 1200, 0, 1200},
        {"landing beam", TElementType::Beam, 1800, 2100, 1800, 2100},
        {"beam just under the band", TElementType::Beam, 3000, 3500, 3000, 3500},
        {"ground beam", TElementType::Beam, 0, 500, 0, 500},
        {"raft at the base", TElementType::RaftFoundation, 0, 500, 0, 500},
        {"raft hung from the top", TElementType::RaftFoundation, 3700, 4200, 4000, 4500},
    };
    std::vector<const IHXVElementDrawObj*> objects;
    double x = 100000;
    auto builder = std::make_optional<host::ModelBuilder>(service()->model());
    for (const Case& c : cases) {
        // Each in a plan of its own, with the offsets of the case.
        const IHXVElementDrawObj* object =
            c.elementType == TElementType::Column
                ? builder->addColumn(builder->addElement(ground, c.elementType, c.what,
                                                         {{u"SectionWidth", 300}, {u"SectionHeight", 300}}),
                                     QPointF(x, 0))
                : builder->addSlab(builder->addElement(ground, c.elementType, c.what),
                                   QPolygonF(QRectF(x, 0, 1000, 1000)));
        host::setValues(object->record().masterRecord(u"ShapeID"),
                        {{u"BottomOffset", c.bottom}, {u"TopOffset", c.top}});
        objects.push_back(object);
        x += 2000;
    }
    builder.reset(); // which ends its edit
    const auto levelsOfCases = [&] {
        QStringList levels;
        for (const IHXVElementDrawObj* object : objects)
            levels << QStringLiteral("%1 %2 %3")
                          .arg(object->element()->name())
                          .arg(object->shape()->box().min.z)
                          .arg(object->shape()->box().max.z);
        return levels;
    };
    QStringList before, after;
    for (const Case& c : cases) {
        before << QStringLiteral("%1 %2 %3").arg(c.what).arg(c.bottom).arg(c.top);
        after << QStringLiteral("%1 %2 %3").arg(c.what).arg(c.newBottom).arg(c.newTop);
    }
    ASSERT_EQ(levelsOfCases(), before);

    typeHeight("首层", 4500);
    EXPECT_EQ(levelsOfCases(), after);
    EXPECT_THAT(floors(), ElementsAre("副楼1层 -9000 3000", "基础层 -1500 1500", "首层 0 4500",
                                      "第2层 4500 3600", "第3层 8100 3600"));
    undo();
    EXPECT_EQ(levelsOfCases(), before);

    // A height at which the beams hung from the top would reach below the base is refused, as 0 is; so is
    // one below the top of a member that stays, and the higher of the two lowest heights is named.
    const QStringList levels = this->levels();
    typeHeight("首层", 500);
    EXPECT_THAT(user.takeSeen(), ElementsAre("首层的层高不能小于3500，否则不随层顶移动的构件将高出层顶"));
    EXPECT_EQ(this->levels(), levels);
    EXPECT_THAT(floors(), ElementsAre("副楼1层 -9000 3000", "基础层 -1500 1500", "首层 0 4200",
                                      "第2层 4200 3600", "第3层 7800 3600"));
}

TEST_F(StoreyMembersTest, AStoreyLoweredAndRaisedAgainGivesEachMemberItsLevelsBack)
{
    IHXVFloor* ground = floorNamed("首层");
    // A column on a transfer beam, whose foot is above the base, and a beam whose top is the storey's own.
    const QList<IHXVElementDrawObj*> columns = ground->drawObjs({TElementType::Column});
    columns.front()->record().masterRecord(u"ShapeID").setDouble(u"BottomOffset", 600);
    const QList<IHXVElementDrawObj*> beams = ground->drawObjs({TElementType::Beam});
    const HXVDBRecord sharedShape = beams.front()->record().masterRecord(u"ShapeID");
    sharedShape.setNull(u"TopOffset");
    // A second beam drawn with the same shape, which is to move once.
    beams.at(1)->record().setInt64(u"ShapeID", sharedShape.id());
    // Of another kind, a raft as high as the storey, which stands on its floor as a wall does, and one that
    // hangs from its top.
    host::ModelBuilder builder(service()->model());
    const IHXVElement* rafts =
        builder.addElement(ground, TElementType::RaftFoundation, "FB9", {{u"Thickness", 500}});
    for (const double bottom : {0, 3900})
        host::setValues(
            builder.addSlab(rafts, QPolygonF(QRectF(0, 0, 1000, 1000)))->record().masterRecord(u"ShapeID"),
            {{u"BottomOffset", bottom}, {u"TopOffset", 4200}});
    const auto membersOfGround = [&] {
        return levelsOf("首层", TElementType::Column) + levelsOf("首层", TElementType::ShearWall)
               + levelsOf("首层", TElementType::Beam) + levelsOf("首层", TElementType::Slab)
               + levelsOf("首层", TElementType::RaftFoundation);
    };
    const QStringList before = membersOfGround();
    ASSERT_EQ(before.front(), "600 4200");
    ASSERT_EQ(levelsOf("首层", TElementType::RaftFoundation), (QStringList{"0 4200", "3900 4200"}));
    const QString beam = levelsOf("首层", TElementType::Beam).front();
    ASSERT_EQ(levelsOf("首层", TElementType::Beam).at(1), beam);

    // Mistyped, which is refused since the beams would reach below the base, and typed again.
    for (const double height : {420.0, 4200.0})
        editInWindow([&](QTableWidget* table) {
            table->item(rowOf(table, "首层"), 2)->setData(Qt::EditRole, height);
        });
    EXPECT_EQ(membersOfGround(), before);

    typeHeight("首层", 4500);
    const QStringList raised = membersOfGround();
    EXPECT_EQ(raised.front(), "600 4500") << "a column keeps its foot";
    EXPECT_EQ(levelsOf("首层", TElementType::Beam).mid(0, 2), moved({beam, beam}, 300))
        << "a beam without a top of its own keeps its depth";
    EXPECT_EQ(levelsOf("首层", TElementType::RaftFoundation), (QStringList{"0 4500", "4200 4500"}));
}

TEST_F(StoreyMembersTest, AStoreyIsNotLoweredBelowTheTopOfAMemberThatStays)
{
    // The lintel of 首层 stands from 2000 to 2400, clear of the band at the top.
    ASSERT_TRUE(levelsOf("首层", TElementType::Beam).contains("2000 2400"));
    const QStringList levels = this->levels();
    typeHeight("首层", 2000);
    EXPECT_THAT(user.takeSeen(), ElementsAre("首层的层高不能小于2400，否则不随层顶移动的构件将高出层顶"));
    EXPECT_EQ(this->levels(), levels);

    typeHeight("首层", 2400);
    EXPECT_THAT(user.takeSeen(), IsEmpty());
    const QStringList beams = levelsOf("首层", TElementType::Beam);
    EXPECT_TRUE(beams.contains("2000 2400"));
    EXPECT_TRUE(beams.contains("1700 2400")) << "the deepest beams at the top went down with it";
    undo();

    // A column of 首层 that ends halfway up 第2层, which runs from 4200 to 7800, in a plan of its own.
    {
        host::ModelBuilder builder(service()->model());
        const IHXVElementDrawObj* column =
            builder.addColumn(builder.addElement(floorNamed("首层"), TElementType::Column, "KZ9",
                                                 {{u"SectionWidth", 300}, {u"SectionHeight", 300}}),
                              QPointF(100000, 0));
        column->record().masterRecord(u"ShapeID").setDouble(u"TopOffset", 6000);
    }
    const QStringList withColumn = this->levels();
    typeHeight("第2层", 1500);
    EXPECT_THAT(user.takeSeen(), ElementsAre("第2层的层高不能小于1800，否则不随层顶移动的构件将高出层顶"));
    EXPECT_EQ(this->levels(), withColumn);
}

TEST_F(StoreyMembersTest, AColumnStandingHalfwayUpIsNotTurnedUpsideDown)
{
    // A short column on a transfer beam, which follows the top of its storey.
    IHXVElementDrawObj* column = floorNamed("首层")->drawObjs({TElementType::Column}).front();
    column->record().masterRecord(u"ShapeID").setDouble(u"BottomOffset", 3600);
    const QStringList levels = this->levels();

    // Low enough to put its top below its foot, though not to put the beams hung from the top below the base.
    typeHeight("首层", 3000);
    EXPECT_THAT(user.takeSeen(), ElementsAre("首层的层高不能小于3601，否则立在层中的柱墙将高不过其底部"));
    EXPECT_EQ(this->levels(), levels);

    // Both at once: the higher of the two heights is the one that helps.
    typeHeight("首层", 500);
    EXPECT_THAT(user.takeSeen(), ElementsAre("首层的层高不能小于3601，否则立在层中的柱墙将高不过其底部"));
    EXPECT_EQ(this->levels(), levels);

    typeHeight("首层", 3700);
    EXPECT_EQ(levelsOf("首层", TElementType::Column).front(), "3600 3700");
}

TEST_F(StoreyMembersTest, AStandardFloorAndAFloorOfAnotherRegionTakeTheirMembersAlong)
{
    // A standard floor that stands for two storeys, as one that a full floor list could not split.
    host::Model& model = host::Model::of(service()->model());
    floorNamed("第2层")->setStandardCount(2);
    model.table(u"Floor").FindByID(floorNamed("第3层")->id()).setDouble(u"BottomElev", 11400);
    const QStringList standardBeams = levelsOf("第2层", TElementType::Beam);
    const QStringList annexBeams = levelsOf("副楼1层", TElementType::Beam);
    ASSERT_EQ(levelsOf("副楼1层", TElementType::Column), times(4, "0 3000"));
    ASSERT_TRUE(allEndAt(standardBeams, "3600"));
    ASSERT_TRUE(allEndAt(annexBeams, "3000"));
    const QStringList before = levels();

    editInWindow([](QTableWidget* table) {
        table->item(rowOf(table, "第2层"), 2)->setData(Qt::EditRole, 3900);
        table->item(rowOf(table, "副楼1层"), 2)->setData(Qt::EditRole, 2800);
    });
    EXPECT_THAT(floors(), ElementsAre("副楼1层 -9000 2800", "基础层 -1500 1500", "首层 0 4200",
                                      "第2层 4200 3900", "第3层 12000 3600"));
    EXPECT_EQ(levelsOf("第2层", TElementType::Column),
              times(floorNamed("第2层")->drawObjs({TElementType::Column}).size(), "0 3900"));
    EXPECT_EQ(levelsOf("第2层", TElementType::Beam), moved(standardBeams, 300));
    EXPECT_EQ(levelsOf("副楼1层", TElementType::Column), times(4, "0 2800"));
    EXPECT_EQ(levelsOf("副楼1层", TElementType::Beam), moved(annexBeams, -200));

    undo();
    EXPECT_EQ(levels(), before);
}

} // namespace
