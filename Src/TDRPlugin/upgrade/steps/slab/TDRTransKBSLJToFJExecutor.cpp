/*
 * Converts the cross-slab bars under new ids, then erases their elements from the target.
 */
#include "TDRTransKBSLJToFJExecutor.h"

#include "CrossSlabBars.h"
#include "upgrade/Tables.h"

using namespace Tables;

void TDRTransKBSLJToFJExecutor::beforeFillShapeScript(vtx::CDatabase* target, vtx::CDatabase* source)
{
    transCrossSlabBarsToNegReinforcement(target, source, CrossSlabBarIds::New);
    // An element without a type reads as -1 and stays.
    eraseWhere(target, u"ReinforcementElement",
               [](HXVDBRecord element) { return element.getInt(u"Type", -1) == kCrossSlabBar; });
}
