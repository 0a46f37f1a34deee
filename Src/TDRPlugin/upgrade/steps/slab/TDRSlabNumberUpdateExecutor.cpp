/*
 * Has moveNumbers move the number fields of slab elements and edos, with the whole number
 * recomputed.
 */
#include "TDRSlabNumberUpdateExecutor.h"

#include "upgrade/steps/SharedSteps.h"

bool TDRSlabNumberUpdateExecutor::execUpgrade()
{
    if (!hasDatabases())
        return false;
    moveNumbers(m_pSourceDB, m_pTargetDB, {u"SlabElement", u"SlabEdo"},
                {u"SlabNumber", u"SlabNumberPre", u"SlabNumberContent", u"SlabNumberAfter"},
                WholeNumber::Recompute);
    return true;
}
