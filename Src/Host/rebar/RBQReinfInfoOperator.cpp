/*
 * Turns the ids in an object's ReinforcementInfo into drawing objects, with one parser for both
 * directions. Results are appended, so what the caller's vector already holds stays.
 */
#include "host/SlabBars.h"

namespace {

/// A slab and a bar name each other alike, as "id,0;" each.
void appendRelated(const IHXVDrawObjManager& objects, const IHXVElementDrawObj* object,
                   std::vector<IHXVElementDrawObj*>& related)
{
    const QString items = object->record().getString(u"ReinforcementInfo");
    for (const QStringRef& item : items.splitRef(';', Qt::SkipEmptyParts)) {
        bool isId = false;
        // "17,0;23,0;" gives 17 and 23. An item without a comma is read whole, and one that is not
        // a number or finds no object is skipped.
        const qint64 id = item.left(item.indexOf(',')).toLongLong(&isId);
        if (IHXVElementDrawObj* found = isId ? objects.findById(id) : nullptr)
            related.push_back(found);
    }
}

} // namespace

void RBQReinfInfoOperator::getRelatedReinfEdos(IHXVElementDrawObj* slab,
                                               std::vector<IHXVElementDrawObj*>& bars) const
{
    appendRelated(*m_objects, slab, bars);
}

void RBQReinfInfoOperator::getRelatedSlabEdos(IHXVElementDrawObj* bar,
                                              std::vector<IHXVElementDrawObj*>& slabs) const
{
    appendRelated(*m_objects, bar, slabs);
}
