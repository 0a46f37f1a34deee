/*
 * Checks the exchange of a project with a BIM host through JSON: whole models come in, bar figures
 * and floor settings go out, and property values, settings and project information come back.
 * Relations between the host's ids and the project's own tie the two sides together, and the tests
 * find imported objects through them. Where both models are used, kModel has to come in first,
 * because kChangedModel refers to floors and objects that only the relations know by then. Several
 * tests dump the database before and after a refused input to show that nothing of it stayed.
 */
#include "Host/link/ExchangeFiles.h"
#include "Host/model/Model.h"
#include "Host/model/ModelBuilder.h"
#include "Host/store/Records.h"
#include "host/CVKDomainModel.h"
#include "host/CVKModelDAO.h"
#include "host/FloorCopy.h"
#include "host/HXVProject.h"
#include "host/NRQCommon.h"
#include "host/TDRModel.h"
#include "support/Support.h"

#include <QJsonDocument>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Pair = QPair<qint64, qint64>;

/// What was logged while it lived.
class Warnings
{
public:
    // Qt has one message handler for the whole process, and it is a plain function without an
    // object, so the text and the previous handler are static. Only one of these may live at a
    // time: a second one would clear the text of the first and take note() for the previous
    // handler.
    Warnings()
    {
        s_text.clear();
        s_previous = qInstallMessageHandler(&Warnings::note);
    }
    // Puts the earlier handler back. The text stays until the next object is made.
    ~Warnings() { qInstallMessageHandler(s_previous); }

    // A std::string, because the matchers used on it, such as HasSubstr, work on that type.
    static std::string text() { return s_text.toStdString(); }

private:
    // Keeps messages of each severity and passes none on, so nothing is printed while one of these
    // lives.
    static void note(QtMsgType, const QMessageLogContext&, const QString& text) { s_text += text + '\n'; }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_text;
};

// Two floors with a column, a beam, a wall and a slab; the BIM host's ids are in the hundreds.
constexpr char kModel[] = R"({
  "floors": [
    {"id": 101, "name": "一层", "bottomElevation": 0, "height": 3600},
    {"id": 102, "name": "二层", "bottomElevation": 3600, "height": 3300}
  ],
  "elements": [
    {"id": 201, "floor": 101, "type": 25, "name": "KZ1", "width": 500, "height": 600},
    {"id": 202, "floor": 101, "type": 15, "name": "KL1", "width": 250, "height": 500},
    {"id": 203, "floor": 102, "type": 0, "name": "Q1", "thickness": 200},
    {"id": 204, "floor": 102, "type": 19, "name": "B1", "thickness": 120}
  ],
  "objects": [
    {"id": 301, "element": 201, "center": [1000, 2000]},
    {"id": 302, "element": 202, "axis": [[1000, 2000], [7000, 2000]]},
    {"id": 303, "element": 201, "center": [7000, 2000]},
    {"id": 304, "element": 203, "axis": [[0, 0], [0, 6000]]},
    {"id": 305, "element": 204, "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]}
  ]
})";

// The same model later: the first floor is higher, the column is wider and has moved, the beam has become a
// column, one column has gone and a slab has come. The second floor is not described again.
constexpr char kChangedModel[] = R"({
  "floors": [{"id": 101, "name": "首层", "bottomElevation": 0, "height": 4000}],
  "elements": [
    {"id": 201, "floor": 101, "type": 25, "name": "KZ1a", "width": 800, "height": 600},
    {"id": 204, "floor": 102, "type": 19, "name": "B1", "thickness": 120}
  ],
  "objects": [
    {"id": 301, "element": 201, "center": [3000, 2000]},
    {"id": 302, "element": 201, "center": [9000, 2000]},
    {"id": 305, "element": 204, "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]},
    {"id": 306, "element": 204, "outline": [[6000, 0], [9000, 0], [9000, 6000]]}
  ]
})";

// Opens a showcase project with an empty first region for each test and offers the steps that the
// tests share. Objects and floors are looked up by the host's id, each time anew through the
// relations.
class ExchangeTest : public FolderTest
{
protected:
    // The exchange code is handed only the service and finds the project data under this name. The
    // destructor takes the entry back while the project still exists, since the members are
    // destroyed only after its body has run.
    ExchangeTest() { service->registerExtraData("TDRProject", static_cast<ITDRProject*>(&project)); }
    ~ExchangeTest() override { service->unregisterExtraData("TDRProject"); }

    QString file(const QString& name, const QByteArray& text) const
    {
        writeFile(path(name), text);
        return path(name);
    }

    // Writes the same file again for each import. The list, if given, receives the project's ids
    // of the objects in the order of the file and replaces what it held before.
    bool import(const QByteArray& text, QList<qint64>* ids = nullptr)
    {
        return ImportNrqAllElementbySilent(service.get(), file("model.nrq2", text), ids);
    }

    // Asks the relations at each call, so after another import it gives the object that now stands
    // for the host's id. A pointer kept from before may belong to an object that the import has
    // removed.
    IHXVElementDrawObj* objectOf(qint64 nvaId) const
    {
        return model->drawObjManager()->findById(TDRNVAEdoIDReleationManager(model).findTDRID(nvaId));
    }
    IHXVFloor* floorOf(qint64 nvaId) const
    {
        return model->findFloor(TDRNVAFloorIDReleationManager(model).findTDRID(nvaId));
    }

    // Text that does not parse gives an empty object, so a bad file shows up as failed checks on
    // its values.
    static QJsonObject jsonOf(const QString& path)
    {
        return QJsonDocument::fromJson(contentsOf(path)).object();
    }

    /// The showcase, whose storeys stand in a region of their own, high above the ground: the BIM host's
    /// floors, which the relations do not know yet, make a tower of their own in the first region, which is
    /// the lowest and so the one whose floor settings count.
    static void buildShowcaseBesideAnEmptyRegion(IHXVService& project)
    {
        sample::buildShowcase(project);
        // The storeys run from -1500 to 11400 as built. Raised by 100000 they stand at 98500 to
        // 111400, far from the host's floors, which start at 0 and could otherwise overlap them.
        host::Model& own = host::Model::of(project.model());
        const HXVDBRecord region = host::addRecord(own.table(u"Region"), {{u"Description", "主楼"}});
        for (const IHXVFloor* floor : project.model()->floors())
            host::setValues(own.table(u"Floor").FindByID(floor->id()),
                            {{u"RegionID", region.id()}, {u"BottomElev", floor->bottomElevation() + 100000}});
    }

    // The order of these three members matters: each one is made from those above it, and they are
    // destroyed in the opposite order, so the project data goes before the service it refers to.
    std::unique_ptr<IHXVService> service = openProject(writeProject(buildShowcaseBesideAnEmptyRegion));
    IHXVModel* model = service->model();
    TDRProject project{service.get()};
};

TEST_F(ExchangeTest, AModelIsAddedAndThenUpdatedThroughTheRelations)
{
    const int floors = model->floors().size();
    const int objects = model->drawObjManager()->count();
    // Puts one entry into the log, without which an undo count of 0 after the import would prove
    // nothing.
    service->commandLog()->beginEntry();
    model->floors()[1]->setName("改过");
    service->commandLog()->endEntry("undo", "redo");

    QList<qint64> ids;
    ASSERT_TRUE(import(kModel, &ids));
    EXPECT_EQ(model->floors().size(), floors + 2);
    EXPECT_EQ(model->drawObjManager()->count(), objects + 5);
    EXPECT_EQ(service->commandLog()->undoCount(), 0) << "an import clears the log";
    ASSERT_EQ(ids.size(), 5);
    // The list follows the order of the file's objects, so its first and last entries are 301 and
    // 305.
    EXPECT_EQ(ids[0], objectOf(301)->id());
    EXPECT_EQ(ids[4], objectOf(305)->id());

    IHXVElementDrawObj* column = objectOf(301);
    EXPECT_EQ(column->elementType(), TElementType::Column);
    EXPECT_EQ(column->element()->name(), "KZ1");
    EXPECT_EQ(column->floor(), floorOf(101));
    // The section is 500 by 600 around (1000, 2000), so x starts at 1000 - 250 = 750 and y ends at
    // 2000 + 300 = 2300. The height comes from the floor.
    EXPECT_EQ(column->shape()->box().min.x, 750);
    EXPECT_EQ(column->shape()->box().max.y, 2300);
    EXPECT_EQ(column->shape()->box().max.z, 3600);
    EXPECT_EQ(objectOf(304)->shape()->box().min.z, 3600) << "the wall stands on the second floor";
    EXPECT_EQ(objectOf(302)->elementType(), TElementType::Beam);
    EXPECT_EQ(floorOf(102)->name(), "二层");
    // Relations are listed in the order of their making, so index 1 is the second element of the
    // file. The floor kept with it is the project's id, not the host's 101.
    const NVATDRIDReleation beamElement =
        TDRNVAElementIDReleationManager(model).getAllUndeletedMapData().value(1);
    EXPECT_EQ(beamElement.nvaId, 202);
    EXPECT_EQ(beamElement.floorId, floorOf(101)->id());
    EXPECT_EQ(TDRNVAEdoIDReleationManager(model).getAllUndeletedMapData().value(3).floorId,
              floorOf(102)->id());

    // Plain ids are kept here and not pointers, since the next import removes the beam.
    const qint64 columnId = column->id();
    const qint64 beamId = objectOf(302)->id();
    const qint64 slabId = objectOf(305)->id();
    ASSERT_TRUE(import(kChangedModel, &ids));
    EXPECT_EQ(model->floors().size(), floors + 2);
    EXPECT_EQ(floorOf(101)->name(), "首层");
    EXPECT_EQ(floorOf(101)->height(), 4000);

    // An object whose type stays the same is updated in place and keeps its id. Its section of 800
    // around x = 3000 now runs from 2600 to 3400, and it reaches the new height of its floor.
    column = objectOf(301);
    EXPECT_EQ(column->id(), columnId);
    EXPECT_EQ(column->element()->name(), "KZ1a");
    EXPECT_EQ(column->shape()->box().min.x, 2600);
    EXPECT_EQ(column->shape()->box().max.x, 3400);
    EXPECT_EQ(column->shape()->box().max.z, 4000);
    EXPECT_EQ(objectOf(305)->id(), slabId);
    // A beam cannot be turned into a column in place, so the host's id 302 now leads to a new
    // object.
    EXPECT_EQ(objectOf(302)->elementType(), TElementType::Column);
    EXPECT_NE(objectOf(302)->id(), beamId);
    EXPECT_FALSE(model->drawObjManager()->findById(beamId)) << "the beam was replaced";
    EXPECT_TRUE(objectOf(303)) << "only the host's message removes what the file lacks";
    // The second file does not describe floor 102. Its element 204 still finds it, through the
    // relation from the first import.
    EXPECT_EQ(objectOf(306)->floor(), floorOf(102));
    EXPECT_THAT(ids, ElementsAre(columnId, objectOf(302)->id(), slabId, objectOf(306)->id()));
    // Five objects came with the first file and the slab 306 makes six. The beam and its
    // replacement cancel out, and 303 is still there.
    EXPECT_EQ(model->drawObjManager()->count(), objects + 6);
}

TEST_F(ExchangeTest, AFileThatRaisesAStoreyLiftsTheFloorsAboveAndTheMembersAtItsTop)
{
    ASSERT_TRUE(import(kModel));
    // Of 一层, which runs from 0 to 3600: a beam at its top and a lintel, which the file does not name.
    const auto beamAt = [&](double bottom, double top) {
        // Builds straight into the model and adds no relation, so no file can name these beams.
        // The offsets count from the bottom of the floor, which is 0 here, so they equal the
        // levels.
        host::ModelBuilder builder(model);
        IHXVElementDrawObj* beam = builder.addLinear(
            builder.addElement(floorOf(101), TElementType::Beam, "L1", {{u"SectionWidth", 250}}),
            {{0, 0}, {0, 6000}});
        host::setValues(beam->record().masterRecord(u"ShapeID"),
                        {{u"BottomOffset", bottom}, {u"TopOffset", top}});
        return beam;
    };
    const IHXVElementDrawObj* beam = beamAt(3000, 3600);
    const IHXVElementDrawObj* lintel = beamAt(2000, 2400);
    const auto levels = [](const IHXVElementDrawObj* object) {
        return QStringLiteral("%1 %2").arg(object->shape()->box().min.z).arg(object->shape()->box().max.z);
    };
    // These are the levels to start from: the column fills its storey, and the wall stands on it
    // and ends at 3600 + 3300 = 6900.
    ASSERT_EQ(levels(objectOf(303)), "0 3600");
    ASSERT_EQ(levels(objectOf(304)), "3600 6900");

    // 一层 goes to 4000; the file names 二层 no more, nor the column 303, the wall 304 or the beams.
    ASSERT_TRUE(import(kChangedModel));
    // The storey grows by 400. Column 303 is stretched to the new top, while the wall above and
    // the beam at the top move by 400 and keep their height. The lintel ends at 2400, well below
    // the top, and stays where it is.
    EXPECT_EQ(floorOf(101)->height(), 4000);
    EXPECT_EQ(floorOf(102)->bottomElevation(), 4000) << "the floor above is lifted";
    EXPECT_EQ(levels(objectOf(303)), "0 4000") << "a column reaches the new top";
    EXPECT_EQ(levels(objectOf(304)), "4000 7300") << "a wall above stands on its lifted floor";
    EXPECT_EQ(levels(beam), "3400 4000") << "a beam at the top moves with it";
    EXPECT_EQ(levels(lintel), "2000 2400");
    EXPECT_EQ(levels(objectOf(301)), "0 4000") << "and what the file names is placed anew";

    // A storey too low for the lintel, which stays, is refused, and the project stays as it was.
    QByteArray tooLow = kChangedModel;
    // This replaces text, so it has to match the spelling in kChangedModel exactly; otherwise
    // nothing would change and the import would go through.
    tooLow.replace(R"("height": 4000)", R"("height": 500)");
    const Warnings warnings;
    EXPECT_FALSE(import(tooLow));
    // The message names the least height that would do, which is the top of the lintel, 2400.
    EXPECT_THAT(warnings.text(),
                HasSubstr("was not imported: a member that keeps its place in 首层 would reach above "
                          "its top under a height of less than 2400"));
    EXPECT_EQ(floorOf(101)->height(), 4000);
    EXPECT_EQ(floorOf(102)->bottomElevation(), 4000);
    // The beam is where the accepted import left it, so the refused one moved nothing before it
    // gave up.
    EXPECT_EQ(levels(beam), "3400 4000");
}

TEST_F(ExchangeTest, TheBeamsThatTheFileNamesAtAStoreysTopStillMakeItsBand)
{
    ASSERT_TRUE(import(kModel));
    const auto levels = [](const IHXVElementDrawObj* object) {
        return QStringLiteral("%1 %2").arg(object->shape()->box().min.z).arg(object->shape()->box().max.z);
    };
    // Beside the beam KL1 at the top of 一层, a slab sunk 50 mm, which the file does not name.
    const IHXVElementDrawObj* slab = [&] {
        host::ModelBuilder builder(model);
        IHXVElementDrawObj* added =
            builder.addSlab(builder.addElement(floorOf(101), TElementType::Slab, "B2"),
                            QPolygonF(QRectF(1000, 2000, 6000, 3000)));
        host::setValues(added->record().masterRecord(u"ShapeID"),
                        {{u"BottomOffset", 3430}, {u"TopOffset", 3550}});
        return added;
    }();
    ASSERT_EQ(levels(objectOf(302)), "3100 3600");

    // 一层 goes to 4000, and the file places KL1 anew: the slab keeps its distance from the top all the same.
    ASSERT_TRUE(import(R"({
      "floors": [{"id": 101, "name": "一层", "bottomElevation": 0, "height": 4000}],
      "elements": [{"id": 202, "floor": 101, "type": 15, "name": "KL1", "width": 250, "height": 500}],
      "objects": [{"id": 302, "element": 202, "axis": [[1000, 2000], [7000, 2000]]}]
    })"));
    // The beam gets its new place from the file, 4000 - 500 = 3500 up to 4000. What moves with the
    // top therefore has to be settled from where the beam stood before, or the slab would be left
    // behind.
    EXPECT_EQ(levels(objectOf(302)), "3500 4000");
    // The slab rises by the same 400, from 3430 to 3830, and still ends 50 below the top.
    EXPECT_EQ(levels(slab), "3830 3950");
}

/// The storeys of the showcase, whose floors the BIM host knows by 100 and up, from the bottom.
using StoreyOrderTest = FolderTest;

TEST_F(StoreyOrderTest, AfterAnImportTheStoreysFollowEachOtherOrTheFileIsRefused)
{
    // The rule behind the cases is that a storey starts exactly where the one below it ends. With
    // 首层 raised to 5000, a file that puts 第2层 at 4200 is refused, and one that puts it at 5000 is
    // taken. In the second, 第3层 is not named and is moved along to 5000 + 3600 = 8600. A new
    // storey may be put on top, in between or below: 地下1层 fits because -5000 + 3500 is the -1500
    // where 基础层 begins.
    const struct Case
    {
        const char* floors; ///< of the file: 101 is 首层, 102 第2层, 103 第3层; 104 is new
        QStringList after;  ///< from the bottom up, as "name bottom height"; empty when refused
        const char* reason = "";
    } cases[] = {
        {R"({"id": 101, "name": "首层", "bottomElevation": 0, "height": 5000},
            {"id": 102, "name": "第2层", "bottomElevation": 4200, "height": 3600})",
         {},
         "第2层的底标高4200与其下首层的层顶5000不符"},
        {R"({"id": 102, "name": "第2层", "bottomElevation": 3000, "height": 3600})",
         {},
         "第2层的底标高3000与其下首层的层顶4200不符"},
        {R"({"id": 101, "name": "首层", "bottomElevation": 1000, "height": 4200})",
         {},
         "首层的底标高1000与其下基础层的层顶0不符"},
        {R"({"id": 104, "name": "夹层", "bottomElevation": 2000, "height": 3000})",
         {},
         "新楼层夹层的标高2000至5000与其他楼层重叠或脱开，须始于某层的层顶或止于基础层的底标高-1500"},
        {R"({"id": 104, "name": "屋面层", "bottomElevation": 12000, "height": 3000})",
         {},
         "新楼层屋面层的标高12000至15000与其他楼层重叠或脱开，须始于某层的层顶或止于基础层的底标高-1500"},
        // A new storey between two, which starts at the top of the one below and takes those above up, as the
        // file has them or not.
        {R"({"id": 101, "name": "首层", "bottomElevation": 0, "height": 4200},
            {"id": 104, "name": "夹层", "bottomElevation": 4200, "height": 3000},
            {"id": 102, "name": "第2层", "bottomElevation": 7200, "height": 3600})",
         {"基础层 -1500 1500", "首层 0 4200", "夹层 4200 3000", "第2层 7200 3600", "第3层 10800 3600"}},
        {R"({"id": 104, "name": "夹层", "bottomElevation": 4200, "height": 3000},
            {"id": 102, "name": "第2层", "bottomElevation": 4200, "height": 3600})",
         {},
         "第2层的底标高4200与其下夹层的层顶7200不符"},
        {R"({"id": 101, "name": "首层", "bottomElevation": 0, "height": 5000},
            {"id": 102, "name": "第2层", "bottomElevation": 5000, "height": 3600})",
         {"基础层 -1500 1500", "首层 0 5000", "第2层 5000 3600", "第3层 8600 3600"}},
        // The lowest storey of a region stands where the file says, and takes the others along.
        {R"({"id": 100, "name": "基础层", "bottomElevation": -1000, "height": 1500})",
         {"基础层 -1000 1500", "首层 500 4200", "第2层 4700 3600", "第3层 8300 3600"}},
        // A new floor goes on top of the storeys as the file has them, or below them.
        {R"({"id": 101, "name": "首层", "bottomElevation": 0, "height": 4500},
            {"id": 104, "name": "屋面层", "bottomElevation": 11700, "height": 3000},
            {"id": 105, "name": "机房层", "bottomElevation": 14700, "height": 2400},
            {"id": 106, "name": "地下1层", "bottomElevation": -5000, "height": 3500},
            {"id": 107, "name": "地下2层", "bottomElevation": -8000, "height": 3000})",
         {"地下2层 -8000 3000", "地下1层 -5000 3500", "基础层 -1500 1500", "首层 0 4500", "第2层 4500 3600",
          "第3层 8100 3600", "屋面层 11700 3000", "机房层 14700 2400"}},
    };
    int round = 0;
    for (const Case& c : cases) {
        // Each case gets a project file of its own, since an accepted import would change the
        // storeys for the cases that follow.
        const std::unique_ptr<IHXVService> service =
            openProject(writeProject(sample::buildShowcase, QStringLiteral("%1.TDR4").arg(++round)));
        IHXVModel* model = service->model();
        const QList<IHXVFloor*> floors = model->floors();
        // Makes the relations by hand, as no import came before. The floors get 100 to 103 from
        // the bottom up, so 104 and higher are unknown to the project and count as new.
        for (int i = 0; i < floors.size(); ++i)
            TDRNVAFloorIDReleationManager(model).addMapData(100 + i, floors[i]->id());
        // Reads the model each time it is called, so the same lambda serves for before and after
        // the import.
        const auto storeys = [&] {
            QStringList storeys;
            for (const IHXVFloor* floor : model->floors())
                storeys << QStringLiteral("%1 %2 %3")
                               .arg(floor->name())
                               .arg(floor->bottomElevation())
                               .arg(floor->height());
            return storeys;
        };
        const QStringList before = storeys();
        // The reasons and results in the cases are worked out from these levels, so a changed
        // showcase should fail here first and not in the cases.
        ASSERT_THAT(before,
                    ElementsAre("基础层 -1500 1500", "首层 0 4200", "第2层 4200 3600", "第3层 7800 3600"));
        const QString file = path("model.nrq2");
        writeFile(
            file,
            QStringLiteral(R"({"floors": [%1], "elements": [], "objects": []})").arg(c.floors).toUtf8());

        // Stays empty when the import succeeds, which matches the default in the table of cases.
        QString reason;
        EXPECT_EQ(ImportNrqAllElementbySilent(service.get(), file, nullptr, &reason), c.after.size() > 0)
            << c.floors;
        EXPECT_EQ(reason, QString(c.reason)) << c.floors;
        // A refused file must leave the levels as they were, even when only one of several floors
        // in it was wrong.
        EXPECT_EQ(storeys(), c.after.isEmpty() ? before : c.after) << c.floors;
    }
}

TEST_F(ExchangeTest, AFaultyModelLeavesTheProjectAsItWas)
{
    ASSERT_TRUE(import(kModel));
    const QStringList before = dump(*model->database());
    // The reason is only a part of the logged message. The cases run one after another on the same
    // project, each against the same dump, so anything left behind by one would fail its check.
    // The relations already know element 201 from the first import, and still object 301 is
    // refused when the file does not describe 201 itself.
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"floors": [)", "not JSON"},
        {R"([1, 2])", "no object"},
        {R"({"floors": {}})", "\"floors\" is no array"},
        {R"({"floors": [{"id": 101, "name": "x", "bottomElevation": 0, "height": 0}]})", "\"height\""},
        // So far up that the heights of the storeys above would be lost in adding them.
        {R"({"floors": [{"id": 101, "name": "x", "bottomElevation": 1e300, "height": 1}]})",
         "\"bottomElevation\" lies beyond a thousand kilometres"},
        {R"({"floors": [{"id": 7, "name": "x", "bottomElevation": 0, "height": 1},
                        {"id": 7, "name": "y", "bottomElevation": 1, "height": 1}]})",
         "there twice"},
        {R"({"elements": [{"id": 1, "floor": 101, "type": 1020, "name": "x"}]})", "type 1020 is unknown"},
        // 2^32 + 25 is no column, though the low bits say so.
        {R"({"elements": [{"id": 1, "floor": 101, "type": 4294967321, "name": "x", "width": 1, "height": 1}]})",
         "type 4294967321 is unknown"},
        // Read as 2^53, which is another id.
        {R"({"floors": [{"id": 9007199254740993, "name": "x", "bottomElevation": 0, "height": 1}]})",
         "floor 0: it has no id"},
        {R"({"elements": [{"id": 1, "floor": 999, "type": 25, "name": "x", "width": 1, "height": 1}]})",
         "floor 999 is unknown"},
        {R"({"elements": [{"id": 1, "floor": 101, "type": 25, "name": "x", "width": 500}]})", "\"height\""},
        {R"({"elements": [{"id": 1, "floor": 101, "type": 19, "name": "x", "thickness": 100}],
             "objects": [{"id": 1, "element": 1, "outline": [[0, 0], [1, 1], [2, 2]]}]})",
         "encloses no area"},
        {R"({"elements": [{"id": 1, "floor": 101, "type": 15, "name": "x", "width": 1, "height": 1}],
             "objects": [{"id": 1, "element": 1, "axis": [[0, 0], [0, 0]]}]})",
         "two different points"},
        // A whole new floor and column, and then an object of an element that the file does not describe.
        {R"({"floors": [{"id": 150, "name": "x", "bottomElevation": 9000, "height": 3000}],
             "elements": [{"id": 250, "floor": 150, "type": 25, "name": "x", "width": 1, "height": 1}],
             "objects": [{"id": 350, "element": 250, "center": [0, 0]},
                         {"id": 351, "element": 999, "center": [0, 0]}]})",
         "element 999 is unknown"},
        {R"({"objects": [{"id": 301, "element": 201, "center": [1, 2]}]})", "element 201 is unknown"},
        {R"({"elements": [{"id": 1, "floor": 101, "type": 26, "name": "x", "width": 1, "height": 1}],
             "objects": [{"id": 1, "element": 1, "center": [1, "2"]}]})",
         "\"center\" is no point"},
    };
    for (const auto& [text, reason] : cases) {
        // A new one for each case, so that a reason logged for an earlier case cannot satisfy this
        // one.
        const Warnings warnings;
        EXPECT_FALSE(import(text)) << text;
        EXPECT_THAT(Warnings::text(), HasSubstr(reason)) << text;
        // Compares the whole database and not just counts, so a floor or a relation left over from
        // half an import would show.
        EXPECT_EQ(dump(*model->database()), before) << text;
    }
    // A missing file and a missing service are refused in the same way, without a crash.
    EXPECT_FALSE(ImportNrqAllElementbySilent(service.get(), path("missing.nrq2")));
    EXPECT_FALSE(ImportNrqAllElementbySilent(nullptr, file("model.nrq2", kModel)));
}

TEST_F(ExchangeTest, AProjectThatLacksATableOfTheModelTakesNoImport)
{
    for (const char* drop : {"DROP TABLE Element", "DROP TABLE _Tables"}) {
        const QString file = writeProject(sample::buildShowcase, "Lacking.TDR4");
        // The table is dropped from the file before the project is opened. Such a project still
        // opens, and only the import has to refuse.
        runSql(file, drop);
        const std::unique_ptr<IHXVService> lacking = openProject(file);
        ASSERT_TRUE(lacking) << drop;
        const QStringList before = dump(*lacking->model()->database());
        const Warnings warnings;
        // The local variable hides the method of the same name, hence this->.
        EXPECT_FALSE(ImportNrqAllElementbySilent(lacking.get(), this->file("model.nrq2", kModel))) << drop;
        EXPECT_THAT(Warnings::text(), HasSubstr("was not imported")) << drop;
        EXPECT_EQ(dump(*lacking->model()->database()), before) << drop;
    }
}

TEST_F(ExchangeTest, RelationsReplaceEitherIdAndAreSavedWithTheProject)
{
    TDRNVAFloorIDReleationManager floors(model);
    TDRNVAEdoIDReleationManager objects(model);
    // Gives the pairs with the host's id first and the project's second, in the order in which the
    // store lists them.
    const auto pairs = [](const TDRNVAIDReleationStore& store) {
        QList<Pair> pairs;
        for (const NVATDRIDReleation& relation : store.getAllUndeletedMapData())
            pairs << Pair(relation.nvaId, relation.tdrId);
        return pairs;
    };
    // Both ids are unique in a store, so a new pair replaces one that shares either of them. (1,
    // 30) replaces (1, 10) because of the 1, and (3, 20) replaces (2, 20) because of the 20. A
    // project id of -1 is not taken, and 40 is deleted again, which leaves (1, 30) and (3, 20).
    floors.addMapData(1, 10);
    floors.addMapData(2, 20);
    floors.addMapData(1, 30);
    floors.addMapData(3, 20);
    floors.addMapData(4, 40);
    floors.addMapData(4, 40); // keeps its place
    floors.addMapData(5, -1);
    floors.deleteMapDataWithTDRID(40);
    // The third argument is the floor, which the reopened file has to give back as well.
    objects.addMapData(9, 90, 3);
    EXPECT_THAT(pairs(floors), ElementsAre(Pair(1, 30), Pair(3, 20)));
    EXPECT_EQ(floors.findTDRID(3), 20);
    EXPECT_EQ(floors.findNVAID(30), 1);
    // The host's id 2 lost its pair when 3 took over the project's id 20, so the search ends with
    // -1.
    EXPECT_EQ(floors.findTDRID(2), -1);
    EXPECT_EQ(floors.findTDRID(9), -1) << "each kind has a store of its own";

    expectSuccess(service->project()->save(path("Other.TDR4"), false, {}, {}));
    // The saved file stays open; a copy of it is not.
    ASSERT_TRUE(QFile::copy(path("Other.TDR4"), path("Copy.TDR4")));
    const std::unique_ptr<IHXVService> reopened = openProject(path("Copy.TDR4"));
    ASSERT_TRUE(reopened);
    // Managers made anew on the other model find the same pairs in the same order, so the
    // relations really went through the file.
    EXPECT_THAT(pairs(TDRNVAFloorIDReleationManager(reopened->model())),
                ElementsAre(Pair(1, 30), Pair(3, 20)));
    EXPECT_EQ(TDRNVAEdoIDReleationManager(reopened->model()).getAllUndeletedMapData().value(0).floorId, 3);

    // Without a model the manager takes no pairs and finds none, and its calls do no harm.
    TDRNVAElementIDReleationManager missing(nullptr);
    missing.addMapData(1, 2);
    EXPECT_FALSE(missing.isValid());
    EXPECT_THAT(missing.getAllUndeletedMapData(), IsEmpty());
    EXPECT_EQ(missing.findTDRID(1), -1);
}

TEST_F(ExchangeTest, AnIdMapIsReadWhole)
{
    const auto map =
        TDRNvaIdRelationHelper::createIDMapInstance(file("map.json", R"({"floors": [{"tdrId": 3, "id": 101}],
                             "elements": [{"tdrId": -1, "id": 201}, {"tdrId": 5, "id": null}],
                             "objects": [{"tdrId": 7, "id": 301}]})"));
    ASSERT_TRUE(map);
    // In this map the project's id comes first and the host's second, the other way round than in
    // the relations. An id that is null reads as -1.
    EXPECT_THAT(map->floors, ElementsAre(Pair(3, 101)));
    EXPECT_THAT(map->elements, ElementsAre(Pair(-1, 201), Pair(5, -1)));
    EXPECT_THAT(map->drawObjs, ElementsAre(Pair(7, 301)));

    EXPECT_FALSE(TDRNvaIdRelationHelper::createIDMapInstance(path("missing.json")));
    // One bad entry refuses the whole map. The cases cover a text that breaks off, an array where
    // an object belongs, an id of 1.5, a list that is a number, a file that is no object, and an
    // id of 2^53 + 1, which a JSON number read as a double cannot hold.
    for (const char* corrupt : {R"({"floors": [{"tdrId": 3)", R"({"floors": [[3, 101]]})",
                                R"({"objects": [{"tdrId": 1.5, "id": 2}]})", R"({"elements": 7})", "[]",
                                R"({"objects": [{"tdrId": 1, "id": 9007199254740993}]})"}) {
        const Warnings warnings;
        EXPECT_FALSE(TDRNvaIdRelationHelper::createIDMapInstance(file("map.json", corrupt))) << corrupt;
        // The warning has to name the file, so that the user can tell which one was bad.
        EXPECT_THAT(Warnings::text(), HasSubstr("map.json")) << corrupt;
    }
}

TEST_F(ExchangeTest, AnOversizedFileIsRefusedUnread)
{
    // Sparse, so that it takes no room; its size alone refuses it.
    QFile huge(path("huge.json"));
    // The file begins with "{" and then holds nothing that belongs to JSON. Had it been read, the
    // log would speak of that, so the absence of "not JSON" below shows that the size was checked
    // first.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.write("{") == 1
                && huge.resize(host::kLargestExchangeFile + 1));
    huge.close();
    const Warnings warnings;
    // The map and the model share the limit, and both refusals go into the same log. One byte over
    // it is enough; the 67108864 in the message is 64 * 1024 * 1024.
    EXPECT_FALSE(TDRNvaIdRelationHelper::createIDMapInstance(path("huge.json")));
    EXPECT_FALSE(ImportNrqAllElementbySilent(service.get(), path("huge.json")));
    EXPECT_THAT(Warnings::text(), HasSubstr("has more than 67108864 bytes"));
    EXPECT_THAT(Warnings::text(), Not(HasSubstr("not JSON")));
}

TEST_F(ExchangeTest, BarsGoOutAndValuesComeIn)
{
    ASSERT_TRUE(import(kModel));
    IHXVElementDrawObj* column = objectOf(301);
    // Four bars of diameter 25 and two of diameter 20, each 3000 long, are the basis for the
    // figures expected below.
    project.barCommandModel()->setBars(column->id(), ITDRMainBar::Longitudinal,
                                       {{ITDRMainBar::Longitudinal, "角筋", 3, 25, 4, 3000},
                                        {ITDRMainBar::Longitudinal, "边筋", 3, 20, 2, 3000}});

    QString error;
    ASSERT_TRUE(TDRNVAExchangeDataExporter(service.get())
                    .exportExchangeDataToJsonFile(path("SyncPacketInfoToNVA.json"), error))
        << error;
    const QJsonArray exported = jsonOf(path("SyncPacketInfoToNVA.json")).value("objects").toArray();
    // Only objects that have a relation go out: the five of the file and none of the showcase's
    // own.
    ASSERT_EQ(exported.size(), 5);
    const QJsonObject first = exported[0].toObject();
    EXPECT_EQ(first.value("id").toInt(), 301);
    // Read as a double, since toInt() would fail on an id that does not fit 32 bits.
    EXPECT_EQ(first.value("tdrId").toDouble(), column->id());
    EXPECT_EQ(first.value("elementType").toInt(), 25);
    EXPECT_EQ(first.value("name").toString(), "KZ1");
    EXPECT_EQ(first.value("barCount").toInt(), 6);
    EXPECT_EQ(first.value("barLength").toDouble(), 18000);
    // The weight is 0.00617 times the diameter squared for each metre of a bar. The squares add up
    // to 4 * 625 + 2 * 400 = 3300, and with 3 metres that makes 61.083.
    EXPECT_NEAR(first.value("barWeight").toDouble(), 0.00617 * (4 * 625 + 2 * 400) * 3, 1e-9);
    // The beam has no bars and is still listed, with a count of 0.
    EXPECT_EQ(exported[1].toObject().value("barCount").toInt(), 0);

    const TDRNVAExchangeDataImporter importer(service.get());
    const qint64 columnId = column->id();
    const qint64 elementId = column->element()->id();
    const qint64 floorId = column->floorId();
    // Ids and links stay the project's own.
    ASSERT_TRUE(importer.importData(file("SyncPacketInfoToTDR.json", R"({"objects": [
        {"id": 999, "properties": {"CodeNumberPre": "X"}},
        {"id": 301, "properties": {"CodeNumberPre": "KZ", "CodeNumberContent": 9, "NoSuchProperty": "x",
                                   "ID": 1, "ElementID": 2, "FloorID": 3}}
    ]})"),
                                    error));
    // The unknown object 999 is passed over and so is the unknown property, without failing the
    // rest. The content came as the number 9 and is joined as text to "KZ9".
    EXPECT_EQ(column->properties()->stringValue(u"CodeNumber"), "KZ9");
    // The file also held values for ID, ElementID and FloorID. They must not be written, or the
    // object would lose its element, its floor and its place under its own id.
    EXPECT_EQ(model->drawObjManager()->findById(columnId), column);
    EXPECT_EQ(column->element()->id(), elementId);
    EXPECT_EQ(column->floorId(), floorId);
    EXPECT_EQ(objectOf(302)->properties()->stringValue(u"CodeNumberPre"), "");

    const QStringList before = dump(*model->database());
    for (const char* corrupt : {R"({"objects": [{"id": 301}]})", R"({"objects": [{"id": 301,
                                "properties": {"CodeNumberPre": ["K"]}}]})",
                                "{"}) {
        // Emptied for each case, so that the message has to come from this call.
        error.clear();
        EXPECT_FALSE(importer.importData(file("SyncPacketInfoToTDR.json", corrupt), error)) << corrupt;
        EXPECT_FALSE(error.isEmpty()) << corrupt;
    }
    EXPECT_FALSE(importer.importData(path("missing.json"), error));
    EXPECT_EQ(dump(*model->database()), before);

    // Valid JSON is stored word for word as a project setting. The second text is not JSON, and
    // the check below shows that it did not replace the first.
    EXPECT_TRUE(importer.setGuxInfoByJson(R"({"components": [1, 2]})"));
    EXPECT_FALSE(importer.setGuxInfoByJson("components"));
    EXPECT_EQ(
        model->database()->GetTable(u"ProjSetting")->Find(u"FieldName", "GuxInfo").getString(u"FieldValue"),
        R"({"components": [1, 2]})");
}

TEST_F(ExchangeTest, FloorSettingsGoBothWays)
{
    ASSERT_TRUE(import(kModel));
    const qint64 first = floorOf(101)->id();
    // Floor 999 has no relation and is passed over, while the others are still set. Floor 102
    // comes without settings, which is allowed.
    EXPECT_TRUE(SupportInfoSyncUtil::setSupportInfoByJsonFile(
        service.get(), file("SyncSupportInfoToTDR.json", R"({"floors": [
            {"id": 999, "settings": [{"type": 0, "concreteId": 1}]},
            {"id": 101, "settings": [{"type": 0, "concreteId": 5, "cover": 25, "aseismicGrade": 2},
                                     {"type": 198, "concreteId": 6}]},
            {"id": 102}
        ]})")));

    RBQProjSettingMgr settings;
    settings.initProjInfo(model);
    // The settings are kept by region, and the imported floors stand in the first one, so this id
    // has to be right for the lookups that follow.
    EXPECT_EQ(settings.regionId(), 1);
    const std::optional<RBQFloorBarSetting> floor =
        RBQFloorBarSetting::getInstance(model->database(), settings.regionId(), first);
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->getKZGrade(0), 2);
    EXPECT_EQ(floor->getConcreteID(0), 5);
    // The cover is kept as text. Type 198 came without one and gives the caller's -1, and type 1,
    // which the file never mentions, has grade 0.
    EXPECT_EQ(floor->getProtectiveCoat(0, -1), "25");
    EXPECT_EQ(floor->getConcreteID(198), 6);
    EXPECT_EQ(floor->getProtectiveCoat(198, -1), "-1");
    EXPECT_EQ(floor->getKZGrade(1), 0);
    // A floor without settings gets no entry at all.
    EXPECT_FALSE(RBQFloorBarSetting::getInstance(model->database(), settings.regionId(), floorOf(102)->id()));

    ASSERT_TRUE(
        SupportInfoSyncUtil::outputSupportInfoToJsonFile(service.get(), path("SyncSupportInfoToNVA.json")));
    // Only what was set goes out, so type 198 has neither a cover nor a grade. Floor 102 is listed
    // with an empty array, and floors without a relation are missing. The keys are in alphabetical
    // order because QJsonObject sorts them.
    EXPECT_EQ(QJsonDocument(jsonOf(path("SyncSupportInfoToNVA.json"))).toJson(QJsonDocument::Compact),
              R"({"floors":[{"id":101,"settings":[{"aseismicGrade":2,"concreteId":5,"cover":25,"type":0},)"
              R"({"concreteId":6,"type":198}]},{"id":102,"settings":[]}]})");

    const QStringList before = dump(*model->database());
    // Refused are a setting without a type, a cover that is no number, a list that is a number,
    // and text that is not JSON. In each case the settings from before must remain.
    for (const char* corrupt : {R"({"floors": [{"id": 101, "settings": [{"concreteId": 5}]}]})",
                                R"({"floors": [{"id": 101, "settings": [{"type": 0, "cover": "thick"}]}]})",
                                R"({"floors": 3})", "]"}) {
        EXPECT_FALSE(SupportInfoSyncUtil::setSupportInfoByJsonFile(
            service.get(), file("SyncSupportInfoToTDR.json", corrupt)))
            << corrupt;
    }
    EXPECT_EQ(dump(*model->database()), before);
}

TEST_F(ExchangeTest, ProjectInformationIsSetAndListedWithItsCaptions)
{
    ASSERT_TRUE(SupportInfoSyncUtil::setProjectInfoByJson(
        service.get(), R"({"Description": "办公楼", "AseismicLevelDict": 3, "Builder": "甲"})"));
    // The second call names only the description, so the level and the builder from the first one
    // have to stay.
    ASSERT_TRUE(SupportInfoSyncUtil::setProjectInfoByJson(service.get(), R"({"Description": "教学楼"})"));
    // Only a JSON object with plain values is taken: an array, bare text, a nested object and an
    // empty string are all refused.
    for (const char* refused : {"[1]", "办公楼", R"({"Description": {"text": "x"}})", ""})
        EXPECT_FALSE(SupportInfoSyncUtil::setProjectInfoByJson(service.get(), refused)) << refused;
    EXPECT_FALSE(SupportInfoSyncUtil::setProjectInfoByJson(nullptr, "{}"));

    QStringList items;
    for (const CVKProjSettingItem& item :
         CVKProjectInfoDAO(model->database(), HXVKSTWManager::getKSTW("SysInfo.ZVS")).getProjSettingItems())
        items << item.fieldName + "|" + item.caption + "|" + item.value;
    // The first two entries were in the project already. The level, given as a number, is listed
    // as text, the description has its second value, and a field without a caption, such as
    // Builder, shows its own name instead.
    EXPECT_THAT(items, ElementsAre("ProjectName|工程名称|未命名工程", "StructureType|结构类型|框架结构",
                                   "AseismicLevelDict|抗震等级|3", "Builder|Builder|甲",
                                   "Description|工程描述|教学楼"));
}

} // namespace
