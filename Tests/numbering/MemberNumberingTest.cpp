/*
 * Drives the numbering windows for beams, walls, support bars, raft bars and slabs through their
 * widgets and compares the numbers that reach the drawn objects. A test opens a project, opens a
 * window by its action, sets widgets by object name, picks, and reads the numbers back as one
 * comma-joined string in object order. The fixture keeps the element type of the window opened
 * last, and numbers() reads that type, so openWindow() has to come before it. An empty slot in an
 * expected string is an object without a number.
 */
#include "Host/model/ModelBuilder.h"
#include "numbering/TDRBeamNumberFrm.h"
#include "support/WorkbenchTest.h"

using namespace test;

namespace {

class MemberNumberingTest : public WorkbenchTest
{
protected:
    // The type becomes the current one before the action is pressed, and is kept apart from the
    // state so that a later change of the current type does not alter what numbers() reads.
    void openWindow(int elementType, const QString& actionId)
    {
        m_elementType = elementType;
        service()->state()->setCurrentElementType(elementType);
        press(actionId);
    }
    void goToFoundation() { service()->state()->setCurrentFloor(service()->model()->floors().first()); }
    // The window moves this field on after a run: once a single chain has got 1, it reads 2.
    QString start() { return toolWindow()->findChild<QLineEdit*>("lineEdit_Begin")->text(); }
    QComboBox* combo(const char* name) { return toolWindow()->findChild<QComboBox*>(name); }
    ITDRBarCommandModel* bars() { return GetTDRProjectExtra(service())->barCommandModel(); }

    // Each member gives a slot even when it has no value, so five unnumbered members read as four
    // commas.
    static QString valuesOf(const QList<IHXVElementDrawObj*>& members, QStringView property = u"CodeNumber")
    {
        QStringList texts;
        for (IHXVElementDrawObj* member : members)
            texts << member->properties()->stringValue(property);
        return texts.join(',');
    }

    /// Of the first object of each chain.
    QString numbers()
    {
        QList<IHXVElementDrawObj*> firsts;
        for (IHXVElementDrawObj* object : objects(m_elementType)) {
            // The members of a chain share their first owner, so this keeps one slot for each
            // chain, however many objects it has.
            if (object == object->firstOwner())
                firsts << object;
        }
        return valuesOf(firsts);
    }

    // Clearing is a pick too: the button starts it, and the objects picked next lose their
    // numbers.
    void clearAll()
    {
        click("bt_Clear");
        pickAll();
    }

    // Clearing first makes the result depend on this run alone. An object that the filters leave
    // out would otherwise keep its earlier number and look as if it had been numbered.
    QString renumberFrom(const QString& first)
    {
        clearAll();
        type("lineEdit_Begin", first);
        click("bt_Select");
        pickAll();
        return numbers();
    }

    void shoot(const QString& name)
    {
        screenshot(toolWindow(), name + "-window");
        screenshot(&window(), name);
    }

private:
    int m_elementType = kAnyElementType;
};

// The showcase has four beams along X from the bottom up, six along Y from the left, and then the lesser
// ones.
TEST_F(MemberNumberingTest, BeamsByDirectionAndSubType)
{
    open();
    openWindow(TElementType::Beam, "TDR_EditBeamNumberAc");
    EXPECT_EQ(toolWindow()->size(), QSize(310, 370));
    // The X beams are numbered from the top down, so the lowest, first in object order, gets 4.
    // The Y beams follow from the left, and the two lesser beams take 7 and 10 on the way.
    EXPECT_EQ(renumberFrom("1"), "4,3,2,1,5,6,8,9,11,12,7,10");
    shoot("beams");
    combo("comboBox_Dir")->setCurrentIndex(1);
    EXPECT_EQ(renumberFrom("1"), "4,3,2,1,,,,,,,,");
    combo("comboBox_Dir")->setCurrentIndex(2);
    // The boxes are toggles. With sub type 2 off the lesser beams stay out, and with sub type 1
    // off as well nothing is left to number.
    click("checkBox_subType2");
    EXPECT_EQ(renumberFrom("1"), ",,,,1,2,3,4,5,6,,");
    click("checkBox_subType1");
    EXPECT_EQ(renumberFrom("1"), ",,,,,,,,,,,");
    click("checkBox_subType2");

    // Direction and boxes must outlive the reopening: direction 2 with sub type 2 alone leaves
    // just the two lesser beams, as 1 and 2.
    saveAndReopen();
    openWindow(TElementType::Beam, "TDR_EditBeamNumberAc");
    EXPECT_EQ(combo("comboBox_Dir")->currentIndex(), 2);
    EXPECT_EQ(renumberFrom("1"), ",,,,,,,,,,1,2");
}

TEST_F(MemberNumberingTest, FoundationBeamsHaveThreeSubTypes)
{
    open();
    goToFoundation();
    openWindow(TElementType::FoundationBeam, "TDR_EditFDBeamNumberAc");
    EXPECT_EQ(renumberFrom("1"), "4,3,2,1,5,6,8,10,12,13,7,11,9");
    shoot("foundation-beams");
    // The clicks add up. The first takes sub type 1 out, the second sub type 2 as well, and the
    // third brings sub type 1 back, so that the last beam moves from 1 to 8.
    const std::pair<const char*, const char*> toggles[] = {
        {"checkBox_subType1", ",,,,,,,,,,1,3,2"},
        {"checkBox_subType2", ",,,,,,,,,,,,1"},
        {"checkBox_subType1", "4,3,2,1,5,6,7,9,10,11,,,8"},
    };
    for (const auto& [box, expected] : toggles) {
        click(box);
        EXPECT_EQ(renumberFrom("1"), expected);
    }
}

TEST_F(MemberNumberingTest, APickFollowsItsWindowAndNotTheNavigation)
{
    open();
    goToFoundation();
    openWindow(TElementType::FoundationBeam, "TDR_EditFDBeamNumberAc");
    const QString ofFirstSubType = "4,3,2,1,5,6,7,8,9,10,,,";
    type("lineEdit_Begin", "1");
    click("bt_Select");
    // The boxes change while the pick is already running, and the numbers follow them as they
    // stand when the objects are picked: the last three beams get none.
    click("checkBox_subType2");
    click("checkBox_subType3");
    pick(objects(TElementType::FoundationBeam));
    EXPECT_EQ(numbers(), ofFirstSubType);

    // The window still belongs to foundation beams, so clearing has to empty those thirteen
    // although the current type is now another.
    service()->state()->setCurrentElementType(TElementType::Column);
    clearAll();
    EXPECT_EQ(numbers(), ",,,,,,,,,,,,");
}

TEST_F(MemberNumberingTest, AChainIsPickedAndNumberedAsOneBeam)
{
    open();
    openWindow(TElementType::Beam, "TDR_EditBeamNumberAc");
    const auto chain = objects(TElementType::Beam).mid(0, 5);
    click("bt_Select");
    // A click on one member selects all five, and a click on another member of the same chain
    // takes all five out again.
    clickAt({15000, 0});
    EXPECT_EQ(service()->state()->selection()->count(), 5);
    clickAt({3000, 0});
    EXPECT_EQ(service()->state()->selection()->count(), 0);
    // Two members of one chain count as one beam, so the start number moves on by one and not by
    // two.
    pick({chain[2], chain[4]});
    EXPECT_EQ(valuesOf(chain), "1,1,1,1,1");
    EXPECT_EQ(start(), "2");
    clearAll();
    EXPECT_EQ(valuesOf(chain), ",,,,");
    // One undo brings back the numbers of the whole chain.
    undo();
    EXPECT_EQ(valuesOf(chain), "1,1,1,1,1");

    click("checkBox_Meger");
    EXPECT_EQ(renumberFrom("1"), "1,2,2,1,3,4,4,4,6,3,5,5");
    EXPECT_EQ(valuesOf(chain), "1,,,,") << "a shared number goes to the picked object only";
    // The second mode sets the eighth beam apart from the sixth and seventh. It gets 6 in place of
    // 4, which pushes the ninth from 6 to 7.
    combo("comboBox_Meger")->setCurrentIndex(1);
    EXPECT_EQ(renumberFrom("1"), "1,2,2,1,3,4,4,6,7,3,5,5");
}

TEST_F(MemberNumberingTest, AWindowEndsItsOwnPickAndNoOther)
{
    open();
    // The older window starts a pick first, and the newer one then starts its own. Destroying the
    // older must leave the newer's pick running.
    auto older = std::make_unique<TDRBeamNumberFrm>(service(), nullptr, nullptr, TElementType::Beam);
    older->onPickUpEdos();
    openWindow(TElementType::Beam, "TDR_EditBeamNumberAc");
    click("bt_Select");
    older.reset();
    EXPECT_TRUE(plan()->picker().isPicking());

    QTest::keyClick(toolWindow(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(plan()->picker().isPicking());

    openWindow(TElementType::ShearWall, "TDR_EditWallNumberAc");
    // The project is closed in the middle of a pick.
    click("bt_Clear");
    choose("Close");
    EXPECT_FALSE(service());
}

TEST_F(MemberNumberingTest, WallsMergeOnAllTheirBars)
{
    open();
    const auto walls = objects(TElementType::ShearWall);
    openWindow(TElementType::ShearWall, "TDR_EditWallNumberAc");
    EXPECT_EQ(renumberFrom("1"), "3,2,7,6,4,1,5");
    click("checkBox_Meger");
    EXPECT_EQ(renumberFrom("1"), "2,2,2,2,3,1,3");
    shoot("walls");
    // Without hoops the third wall matches no other. It comes last in the numbering order, 7 in
    // the unmerged run, so it takes the new number 4 and the rest keep theirs.
    bars()->setBars(walls[2]->id(), ITDRMainBar::Hoop, {});
    EXPECT_EQ(renumberFrom("1"), "2,2,4,2,3,1,3");

    click("bt_Clear");
    IHXVElementDrawObj* beam = objects(TElementType::Beam).first();
    beam->properties()->setString(u"CodeNumberContent", "9", Notify);
    // The beam is not of this window's type, so it keeps its 9 while the wall is cleared.
    pick({walls[0], beam});
    EXPECT_EQ(valuesOf({walls[0], beam}), ",9");
}

TEST_F(MemberNumberingTest, SupportBarsMergeWhateverTheirNames)
{
    open([](IHXVService& service) {
        host::ModelBuilder builder(service.model());
        const IHXVFloor* floor = builder.addFloor("首层", 0, 3000);
        const auto add = [&](const char* name, const char* text, const QLineF& support) {
            builder.addSupportBars(
                builder.addElement(floor, TElementType::NegReinforcement, name,
                                   {{u"BarInfo", text}, {u"LeftLabel", 900}, {u"RightLabel", 900}}),
                support);
        };
        add("A", "C8@200", {0, 0, 6000, 0}); // its bars run along Y
        add("B", "C8@200", {0, 0, 0, 4000});
        add("C", "C8@150", {6000, 0, 6000, 4000});
        add("D", "C10@200", {9000, 0, 9000, 4000});
        add("E", "", {12000, 0, 12000, 4000});
    });
    openWindow(TElementType::NegReinforcement, "TDR_EDITNegReinforcementNumberAc");
    EXPECT_EQ(renumberFrom("1"), ",,,,") << "nothing is calculated yet";
    press("CVK_GatherCalcAc");
    // Bars along X come first, from the left: B, C and D get 1 to 3. A, whose bars run along Y,
    // gets 4, and E has no bar text and gets nothing.
    EXPECT_EQ(renumberFrom("1"), "4,1,2,3,");
    click("checkBox_Meger");
    // A and B have the same bar text, so they share 1 although their names and directions differ.
    EXPECT_EQ(renumberFrom("1"), "1,1,2,3,");
    // The second mode disregards the spacing: C8@150 joins C8@200, while C10@200 stays apart by
    // its diameter.
    combo("comboBox_Meger")->setCurrentIndex(1);
    EXPECT_EQ(renumberFrom("1"), "1,1,1,2,");
    // Just A has bars in this direction. The others come out empty, so the clearing before it did
    // not keep to the direction.
    combo("comboBox_Dir")->setCurrentIndex(2);
    EXPECT_EQ(renumberFrom("5"), "5,,,,") << "clearing takes any direction";
}

TEST_F(MemberNumberingTest, RaftBarsHaveSettingsOfTheirOwn)
{
    open();
    openWindow(TElementType::NegReinforcement, "TDR_EDITNegReinforcementNumberAc");
    type("lineEdit_Pre", "F");
    click("checkBox_Meger");
    renumberFrom("1");
    EXPECT_EQ(start(), "4");
    shoot("support-bars");

    goToFoundation();
    openWindow(TElementType::RaftNegReinforcement, "TDR_EditRaftFDNegReinfNumberAc");
    // These numbers have no F before them and none repeats, so neither the prefix nor the merging
    // has come over from the other window.
    EXPECT_THAT(renumberFrom("1").toStdString(), testing::StartsWith("14,16,18,20,22,13,"));
    clearAll();
    EXPECT_EQ(numbers().remove(','), "");
}

// The showcase has three rows of five slabs, from the bottom up. The middle bay is wider, the middle row
// narrower.
TEST_F(MemberNumberingTest, SlabsStripByStrip)
{
    open();
    openWindow(TElementType::Slab, "TDR_EditSlabNumberAc");
    const auto slabs = objects(TElementType::Slab);
    // Each column is numbered from the top down, and the columns from the left: the top left slab
    // gets 1 and the one at the bottom left 3.
    EXPECT_EQ(renumberFrom("1"), "3,6,9,12,15,2,5,8,11,14,1,4,7,10,13");
    // The columns now fall into strips of two, one and two. Each strip is numbered row by row from
    // the bottom, so the first takes 1 to 6 and the middle bay 7 to 9.
    combo("comboBox_OrderModel")->setCurrentIndex(1);
    type("lineEdit_SameRow", "6000");
    EXPECT_EQ(renumberFrom("1"), "1,2,7,10,11,3,4,8,12,13,5,6,9,14,15");

    type("lineEdit_Pre", "B");
    type("lineEdit_Add", "2");
    click("checkBox_Meger");
    // Merging leaves four numbers: B1 and B2 for the outer bays, B3 and B4 for the wide one.
    EXPECT_EQ(renumberFrom("1"), "B1,B1,B3,B1,B1,B2,B2,B4,B2,B2,B1,B1,B3,B1,B1");
    EXPECT_EQ(start(), "5");
    // Bars are numbered within the number of their slab. The last slab shares B1 but has different
    // temperature bars, hence B1-2, while its distributed bars still match as B1-1.
    EXPECT_EQ(valuesOf(slabs.mid(9), u"SlabTemperatureBarNumber"), ",B1-1,B1-1,B3-1,B1-1,B1-2");
    EXPECT_EQ(valuesOf(slabs.mid(9), u"SlabDistributedBarNumber"), ",B1-1,B1-1,B3-1,B1-1,B1-1");
    const auto slabBars = objects(TElementType::SlabForceBar);
    EXPECT_EQ(valuesOf({slabBars[4], slabBars.last()}, u"ReinforcementBarOwnerSlab"), "B3,B1");
    service()->state()->selection()->add(slabs.last());
    settle();
    shoot("slabs");

    // Clearing must also empty the numbers on the bars, and a single undo must restore the
    // database exactly.
    const QStringList numbered = dump(*service()->project()->database());
    clearAll();
    EXPECT_EQ(QString(numbers() + valuesOf(slabs, u"SlabTemperatureBarNumber")
                      + valuesOf(slabs, u"SlabDistributedBarNumber")
                      + valuesOf(slabBars, u"ReinforcementBarOwnerSlab"))
                  .remove(','),
              "");
    undo();
    EXPECT_EQ(dump(*service()->project()->database()), numbered);
}

TEST_F(MemberNumberingTest, SlabRangesAtTheirLimits)
{
    // Twenty slabs in one place. The bars of the first also lie in the second.
    open([](IHXVService& service) {
        host::ModelBuilder builder(service.model());
        const IHXVFloor* floor = builder.addFloor("首层", 0, 3000);
        const IHXVElement* slab = builder.addElement(floor, TElementType::Slab, "LB1");
        const IHXVElement* bar =
            builder.addElement(floor, TElementType::SlabForceBar, "SLJ1", {{u"BarInfo", "C10@200"}});
        for (int i = 0; i < 20; ++i)
            builder.addSlabBars(bar, builder.addSlab(slab, QRectF(0, 0, 3000, 3000)), {0, 900, 3000, 900});
        const auto slabs = floor->drawObjs({TElementType::Slab});
        // The bar record names both slabs.
        floor->drawObjs({TElementType::SlabForceBar})[0]->record().setString(
            u"ReinforcementInfo", QStringLiteral("%1,0;%2,0;").arg(slabs[0]->id()).arg(slabs[1]->id()));
    });
    openWindow(TElementType::Slab, "TDR_EditSlabNumberAc");
    click("checkBox_Meger");
    EXPECT_EQ(renumberFrom("7").remove(','), "") << "nothing is calculated yet";
    EXPECT_EQ(start(), "7");

    press("CVK_GatherCalcAc");
    // A start that is not a number goes to the slabs as it stands and does not move on.
    EXPECT_TRUE(renumberFrom("x").startsWith("x,x,x,"));
    EXPECT_EQ(start(), "x");
    // The first two slabs share 2147483646 and the third gets 2147483647, the largest int. From
    // there the number stays put instead of overflowing.
    EXPECT_TRUE(renumberFrom("2147483646").startsWith("2147483646,2147483646,2147483647,2147483647,"));
    EXPECT_EQ(start(), "2147483647");

    click("checkBox_Meger");
    objects(TElementType::SlabForceBar).last()->record().erase();
    // Even without merging the first two share 1 through their common bar. The next seventeen get
    // 2 to 18, and the last, whose bar was erased, gets none.
    EXPECT_EQ(renumberFrom("1"), "1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,");
}

} // namespace
