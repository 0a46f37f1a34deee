/*
 * Runs the host model through its own interfaces on a project file freshly written from a sample:
 * floor order, property fallback, owner chains, deletion, notifications and undo. The fixture
 * opens the project and caches raw pointers into it, and the tests edit either directly or inside
 * a log entry. A recording listener turns notifications into short words, so that their order and
 * number can be compared as plain lists. The last tests compare whole database dumps, in memory
 * and reopened from disk, and reopen an exported copy.
 */
#include "Host/model/Model.h"
#include "Host/model/ModelBuilder.h"
#include "support/Support.h"

#include <random>

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it hears.
struct Diary : IHXVRelaDataListener
{
    using IHXVRelaDataListener::onNotify;
    // For this overload the payload is the changed property. A change replayed by the log gets "
    // again" after its name, so "SortType" and "SortType again" tell an edit from its undo.
    void onNotify(int, IHXVProperties*, void* payload, bool replaying) override
    {
        lines << static_cast<IHXVProperty*>(payload)->schema()->name() + (replaying ? " again" : "");
    }
    void onNotify(int event, IHXVElementDrawObj* object, void* payload, bool) override
    {
        // The shape has to be readable during every notification, including the one before a
        // deletion and the one after an undo has brought the object back.
        EXPECT_FALSE(object->shape()->outline().isEmpty());
        // "lock" is the fallback: whatever is neither an add nor a delete is written down as a
        // lock. The replay flag is ignored here, so an add caused by undo reads plain "add".
        lines << (isRealAfterEdoAdd(event, payload)   ? "add"
                  : isBeforeEdoDelete(event, payload) ? "delete"
                                                      : "lock");
    }
    void onEndEdit() override
    {
        lines << "end";
        // Runs after "end" is written, so a test can edit the model or unregister the listener
        // from inside the callback.
        if (atEnd)
            atEnd();
    }
    void onCalculate() override { lines << "calculate"; }
    // Empties the list as it returns it, so each expectation sees only what came since the
    // previous take.
    QStringList take() { return std::exchange(lines, {}); }

    QStringList lines;
    std::function<void()> atEnd;
};

// The members initialise one another from top to bottom, so their order matters: `column` calls
// all(), which already needs `objects` and `ground`. `diary` comes before `service` and is
// therefore destroyed after it, which keeps a still registered listener alive while the service
// closes.
class ModelTest : public FolderTest
{
protected:
    // Looks only on the floor that was current when the project opened, even if the current floor
    // changes later.
    QList<IHXVElementDrawObj*> all(int elementType) const
    {
        return objects->query(ground->id(), elementType);
    }

    // Calls may nest; the inner ones join the outermost entry, which then counts as a single undo
    // step.
    void undoable(const std::function<void()>& action) const
    {
        log->beginEntry();
        action();
        log->endEntry("undo", "redo");
    }

    Diary diary;
    std::unique_ptr<IHXVService> service = openProject(writeProject(sample::buildShowcase));
    IHXVModel* model = service->model();
    IHXVDrawObjManager* objects = model->drawObjManager();
    IHXVCommandLog* log = service->commandLog();
    IHXVFloor* ground = service->state()->currentFloor();
    IHXVElementDrawObj* column = all(TElementType::Column).first();
};

TEST_F(ModelTest, ShapesStandOnTheirFloors)
{
    ASSERT_EQ(model->floors().size(), 4);
    EXPECT_EQ(ground->name(), "首层");

    // Index 2 is the third floor from the bottom, so its column stands between 4200 and 7800
    // rather than at the ground floor's height.
    const IHXVShape* shape = model->floors()[2]->drawObjs({TElementType::Column}).first()->shape();
    EXPECT_EQ(shape->box().min.x, -275);
    EXPECT_EQ(shape->box().min.z, 4200);
    EXPECT_EQ(shape->box().max.z, 7800);
    EXPECT_TRUE(dynamic_cast<const IHXVPointSolidShape*>(shape));
    EXPECT_FALSE(dynamic_cast<const IHXVPointSolidShape*>(all(TElementType::Beam).first()->shape()));
}

TEST_F(ModelTest, FloorsStayInTheOrderOfTheirElevationsThroughEditsAndUndo)
{
    // Asks the model afresh on each call, so the result shows the order at that moment.
    const auto names = [this] {
        QStringList names;
        for (const IHXVFloor* floor : model->floors())
            names << floor->name();
        return names;
    };
    const QStringList before = names();
    ASSERT_EQ(before, (QStringList{"基础层", "首层", "第2层", "第3层"}));

    // One entry changes the order at both ends: the new floor at -6000 goes first, and the ground
    // floor, raised to 20000, moves from second to last. A single undo must take back both.
    undoable([&] {
        host::ModelBuilder(model).addFloor("地下室", -6000, 4500);
        host::Model::of(model).table(u"Floor").FindByID(ground->id()).setDouble(u"BottomElev", 20000);
    });
    EXPECT_EQ(names(), (QStringList{"地下室", "基础层", "第2层", "第3层", "首层"}));
    log->undo();
    EXPECT_EQ(names(), before);
    log->redo();
    EXPECT_EQ(names().first(), "地下室");
}

TEST_F(ModelTest, AnObjectShowsItsElementsValuesUntilItHasItsOwn)
{
    IHXVProperties* properties = column->properties();
    // Written to the element but read through the object, which has no value of its own yet.
    column->element()->properties()->setString(u"CalcClassification", "element's", Notify);
    EXPECT_EQ(properties->stringValue(u"CalcClassification"), "element's");
    EXPECT_EQ(properties->intValue(u"SectionWidth"), 600);

    // An empty string is still a value of the object's own and hides the element's. Only reset()
    // lets the element's value show through again.
    properties->setString(u"CalcClassification", "", Notify);
    EXPECT_EQ(properties->stringValue(u"CalcClassification"), "");
    properties->reset(u"CalcClassification");
    EXPECT_EQ(properties->property(u"CalcClassification")->valueText(), "element's");
    EXPECT_FALSE(properties->property(u"NoSuchProperty"));
}

TEST_F(ModelTest, ChainsEndAtDeletedObjectsAndRings)
{
    const auto beams = all(TElementType::Beam);
    // Beams 0 to 4 form one chain, each naming the next as its owner.
    EXPECT_EQ(beams[2]->firstOwner(), beams[0]);
    EXPECT_EQ(beams[2]->nextOwner(), beams[3]);
    EXPECT_EQ(beams[2]->lastOwner(), beams[4]);
    EXPECT_FALSE(beams[4]->nextOwner());

    // Removing the middle splits the chain: beam 1 becomes an end, and beam 3 the first of what
    // remains.
    objects->remove(beams[2]);
    EXPECT_FALSE(beams[1]->nextOwner());
    EXPECT_EQ(beams[4]->firstOwner(), beams[3]);

    // Closes a ring, 0 to 1 and back to 0. The link is then not followed, so a walk along the
    // owners still ends.
    beams[1]->record().setInt64(u"NextOwnerID", beams[0]->id());
    EXPECT_FALSE(beams[0]->nextOwner());
}

TEST_F(ModelTest, ADeletedObjectLeavesQueriesAndSelectionAndReturnsAsItself)
{
    const auto before = all(TElementType::Column);
    service->state()->selection()->add(before[1]);
    service->state()->selection()->add(column);
    // The selection keeps the order of adding, not that of the query, where `column` comes first.
    EXPECT_THAT(service->state()->selection()->objects(), ElementsAre(before[1], column));

    undoable([&] { objects->remove(column); });
    EXPECT_FALSE(objects->findById(column->id()));
    EXPECT_EQ(all(TElementType::Column), before.mid(1));
    EXPECT_THAT(service->state()->selection()->objects(), ElementsAre(before[1]));

    // Undo gives back the same pointer at the same position, so pointers held across a deletion
    // can be used again.
    log->undo();
    EXPECT_EQ(all(TElementType::Column), before);

    // The object itself is not removed here; losing its element's record is enough to drop it from
    // queries.
    column->element()->record().erase();
    EXPECT_FALSE(all(TElementType::Column).contains(column));
}

TEST_F(ModelTest, ListenersHearEachChangeAndOneEndPerBatch)
{
    model->listenerManager()->addListener(&diary, HXVListenTo::DrawObjs | HXVListenTo::Properties);

    column->setLocked(true);
    EXPECT_THAT(diary.take(), ElementsAre("lock", "end", "calculate"));

    // The quiet write is not heard, and the nested entry brings no "end" of its own.
    undoable([&] {
        undoable([&] { column->properties()->setInt(u"SortType", 1, Notify); });
        column->properties()->setString(u"CodeNumberPre", "KZ", Quiet);
        objects->remove(column);
    });
    EXPECT_THAT(diary.take(), ElementsAre("SortType", "delete", "end", "calculate"));
    EXPECT_EQ(log->undoCount(), 1);

    // Unregistering during "end" means that "calculate" no longer arrives. The replay runs
    // backwards, and it does report the write that was quiet the first time.
    diary.atEnd = [&] { model->listenerManager()->removeListener(&diary); };
    log->undo();
    EXPECT_THAT(diary.take(), ElementsAre("add", "CodeNumberPre again", "SortType again", "end"));
}

TEST_F(ModelTest, UndoTakesInWhatListenersDeriveAndPassesOverWhatIsGone)
{
    IHXVElementDrawObj* neighbour = all(TElementType::Column)[1];
    model->listenerManager()->addListener(&diary, HXVListenTo::Everything);
    // The neighbour is locked while the column's entry is ending, so this change belongs to that
    // entry and is undone with it.
    diary.atEnd = [&] { neighbour->setLocked(true); };
    undoable([&] { column->setLocked(true); });
    model->listenerManager()->removeListener(&diary);

    // Removed outside any entry, so undo goes to the lock entry, skips the missing column and
    // still unlocks the neighbour.
    objects->remove(column);
    log->undo();

    EXPECT_FALSE(neighbour->isLocked());
    EXPECT_TRUE(column->isDeleted());
    EXPECT_EQ(log->redoText(), "redo");
    // Even an entry without edits discards what could be redone.
    undoable([] {});
    EXPECT_EQ(log->redoCount(), 0);
}

TEST_F(ModelTest, RandomEditsUndoAndRedoCompletely)
{
    // A second database shares the log, so both must go back and forth together.
    vtx::CDatabase& side = *service->project()->projectFile()->sideDatabase("Side.ZVS");
    vtx::CDBTable& notes = *side.AddTable("Notes");
    const auto state = [&] { return dump(*model->database()) + dump(side); };
    // Reopens the files, so a change held only in memory would show as a difference.
    const auto stateOnDisk = [&] {
        return dump(*vtx::CDatabase::Open(model->database()->FileName()))
               + dump(*vtx::CDatabase::Open(side.FileName()));
    };

    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20);
    const auto anyObject = [&] {
        const auto candidates = all(kAnyElementType);
        return candidates[int(random() % candidates.size())];
    };
    const std::function<void()> edits[] = {
        [&] {
            anyObject()->properties()->setString(u"CodeNumberContent", QString::number(random() % 5), Notify);
        },
        [&] { anyObject()->properties()->reset(u"CodeNumberContent"); },
        [&] { anyObject()->properties()->setString(u"Description", QString::number(random()), Quiet); },
        [&] {
            anyObject()->record().masterRecord(u"ShapeID").setScript(u"WorldPoly", QString::number(random()));
        },
        [&] { objects->remove(anyObject()); },
        [&] {
            host::ModelBuilder(model).addColumn(column->element(), {double(random() % 9000), 0});
        },
        [&] { notes.NewRecord().add(); },
        [&] { notes.ClearRecord(); },
    };

    const QStringList before = state();
    for (int entry = 0; entry < 30; ++entry) {
        undoable([&] {
            for (int i = 0; i < 8; ++i)
                edits[random() % std::size(edits)]();
        });
    }
    const QStringList after = state();
    // Without a real difference the comparisons after undo would prove nothing.
    ASSERT_NE(after, before);

    while (log->undoCount() > 0)
        log->undo();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(stateOnDisk(), before);

    while (log->redoCount() > 0)
        log->redo();
    EXPECT_EQ(state(), after);
    EXPECT_EQ(stateOnDisk(), after);
}

TEST_F(ModelTest, TheProjectOpensWhereItWasLeft)
{
    service->state()->setCurrentFloor(model->floors()[0]);
    service->state()->setCurrentElementType(TElementType::FoundationBeam);
    // Nothing may count as modified once the floor and element type are stored. Both differ from
    // the opening state, so the copy cannot match by chance.
    service->project()->update();
    EXPECT_FALSE(service->project()->isModified());
    expectSuccess(service->project()->exportTo(path("Copy.TDR4"), false, {}));

    const auto copy = openProject(path("Copy.TDR4"));
    EXPECT_EQ(copy->state()->currentFloor()->name(), "基础层");
    EXPECT_EQ(copy->state()->contextCode(), HostContext::FoundationBeam);
}

} // namespace
