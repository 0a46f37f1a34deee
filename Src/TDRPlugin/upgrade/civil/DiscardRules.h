#pragma once

#include "host/CVKImport.h"

/// Which records of a civil project this product does not keep.
class DiscardRules
{
public:
    /// A discarded drawn object is entered in the import report.
    bool isDiscardData(HXVDBRecord record) const;

    static bool isShapeTable(vtx::CDBTable* table);

private:
    bool isDiscardedDrawObj(HXVDBRecord object) const;
    bool isInvisible(HXVDBRecord record) const;
    bool isParentDiscardData(HXVDBRecord object) const;
    bool isElementParentDiscardData(HXVDBRecord element) const;

    const QSet<qint64> m_invisibleTypes = getUnVisibleElementTypes();
};
