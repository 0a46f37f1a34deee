/*
 * Decides for each record of a civil project whether the copy leaves it out. The root of the
 * record's table selects the test, which looks at the record's type, its table, and the elements
 * or objects above it. Drawn objects are the one family whose removal is also reported, so asking
 * about them has a side effect. The set of invisible types is shared by all tests and only read
 * here.
 */
#include "DiscardRules.h"

#include "ImportReport.h"
#include "host/ZNModel.h"
#include "upgrade/steps/slab/CrossSlabBars.h"

namespace {

// Names are compared exactly, and elements and drawn objects have separate tables. A kind to be
// discarded needs an entry for both.
constexpr QStringView kDiscardedTables[] = {
    u"AbnormitySumpElement",
    u"CustomSumpElement",
    u"ParamForceWallElement",
    u"AbnormityForceWallElement",
    u"AbnormityFDBeamElement",
    u"ParamFDBeamElement",
    u"AbnormityWallHoleElement",
    u"AbnormitySumpEdo",
    u"CustomSumpEdo",
    u"ParamForceWallEdo",
    u"AbnormityForceWallEdo",
    u"AbnormityFDBeamEdo",
    u"ParamFDBeamEdo",
    u"AbnormityWallHoleEdo",
    u"PileCapUnitElement",
    u"PileCapElement",
    u"IsolatedFDUnitElement",
    u"IsolatedFDElement",
    u"StripFDUnitElement",
    u"StripFDElement",
    u"PileElement",
    u"PileCapUnitEdo",
    u"PileCapEdo",
    u"IsolatedFDUnitEdo",
    u"IsolatedFDEdo",
    u"StripFDUnitEdo",
    u"StripFDEdo",
    u"PileEdo",
};

bool isInFamily(vtx::CDBTable* table, QStringView root)
{
    return table->RootTable()->Name() == root;
}

bool isDiscardByTableName(const vtx::CDBTable* table)
{
    const auto isListed = [](const vtx::CDBTable* candidate) {
        return candidate
               && std::count(std::begin(kDiscardedTables), std::end(kDiscardedTables),
                             QStringView(candidate->Name()))
                      > 0;
    };
    // A table directly derived from a listed one is discarded too, but the search goes no higher.
    // The parent can be null, which the lambda takes as not listed.
    return isListed(table) || isListed(table->ParentTable());
}

/// Whether the record is a cross-slab bar's element, drawn object or shape.
bool isKBSLJ(HXVDBRecord record)
{
    vtx::CDBTable* table = record.table();
    // A shape is recognised in two steps: its own element type narrows it down to slab bars, and
    // the drawn object that it belongs to then tells whether it is a cross-slab bar.
    if (DiscardRules::isShapeTable(table)
        && record.getInt(u"ElementTypeID", -1) == TElementType::SlabForceBar)
        return record.masterRecord(u"EDOID").getInt(u"Type", -1) == kCrossSlabBar;
    return (table->Name() == QStringView(u"NormalReinforcementEdo")
            || table->Name() == QStringView(u"NormalReinforcementElement"))
           && record.getInt(u"Type", -1) == kCrossSlabBar;
}

HXVDBRecord parentOf(HXVDBRecord record)
{
    // The null test makes a record without a parent link yield a null record, which ends the walk
    // up the ancestors.
    return record.isNull(u"PID") ? HXVDBRecord() : record.masterRecord(u"PID");
}

HXVDBRecord parentOrSelf(HXVDBRecord element)
{
    // The top element stands for its parts, so a part is judged and reported by its parent.
    return element.isNull(u"PID") ? element : parentOf(element);
}

} // namespace

bool DiscardRules::isShapeTable(vtx::CDBTable* table)
{
    return isInFamily(table, u"Shape");
}

// The families are tested in turn and the first match decides. Records of tables outside all of
// them are kept.
bool DiscardRules::isDiscardData(HXVDBRecord record) const
{
    vtx::CDBTable* table = record.table();
    if (isInFamily(table, u"ElementPropertyDict"))
        return true;
    if (isShapeTable(table))
        return isInvisible(record) || isKBSLJ(record) || isParentDiscardData(record.masterRecord(u"EDOID"));
    if (isInFamily(table, u"Element"))
        return isInvisible(record) || isKBSLJ(record) || isDiscardByTableName(table)
               || isElementParentDiscardData(record);
    if (isInFamily(table, u"ElementDrawObjBase"))
        return isDiscardedDrawObj(record);
    // A section has no test of its own type: it goes when the element that owns it, or that
    // element's parent, is invisible.
    if (isInFamily(table, u"SBEBarModel"))
        return isInvisible(parentOrSelf(record.masterRecord(u"ElementID")));
    return false;
}

bool DiscardRules::isDiscardedDrawObj(HXVDBRecord object) const
{
    const HXVDBRecord element = object.masterRecord(u"ElementID");
    // An object without an element is kept, and nothing is reported, since there would be no
    // element to report it under.
    if (!element)
        return false;

    TDROpenCVKReason reason = TDROpenCVKReason::Dropped;
    // The cross-slab test comes first so that its reason wins when others apply as well. A bar
    // whose curve can be found gets the reason CrossSlabBar, one without a curve counts as
    // dropped.
    if (isKBSLJ(object))
        reason = crossSlabBarCurve(object) ? TDROpenCVKReason::CrossSlabBar : TDROpenCVKReason::Dropped;
    else if (isInvisible(element))
        reason = TDROpenCVKReason::InvisibleType;
    else if (!isParentDiscardData(object) && !isElementParentDiscardData(element)
             && !isDiscardByTableName(object.table()))
        return false;
    // Every path that gets here discards the object, so a second call for the same one reports it
    // again.
    ImportReport::addDrawObj(object, parentOrSelf(element), reason);
    return true;
}

bool DiscardRules::isInvisible(HXVDBRecord record) const
{
    // A missing type is looked up as -1.
    return m_invisibleTypes.contains(record.getInt64(u"ElementTypeID", -1));
}

bool DiscardRules::isParentDiscardData(HXVDBRecord object) const
{
    // Looks one level up only: from the drawn object to its parent object, and from there to the
    // element.
    return isInvisible(parentOf(object).masterRecord(u"ElementID"));
}

// Searches all ancestors for an invisible type. The element itself is not tested, so callers that
// need this call isInvisible() as well.
bool DiscardRules::isElementParentDiscardData(HXVDBRecord element) const
{
    // In a damaged file the links can form a ring.
    QSet<const vtx::CDBRecord*> visited;
    // With 5 under 6 and 6 under 5, the walk from 5 visits 6 and then 5, meets 6 again and stops.
    // Without the set it would not end.
    for (HXVDBRecord parent = parentOf(element); parent && !visited.contains(parent.address());
         parent = parentOf(parent)) {
        if (isInvisible(parent))
            return true;
        visited << parent.address();
    }
    return false;
}
