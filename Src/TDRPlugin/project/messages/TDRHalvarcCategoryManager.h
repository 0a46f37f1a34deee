#pragma once

#include "host/GuidDef.h"

#include <cstring>
#include <map>

/// Translates between the categories of the BIM host, known by GUID, and this product's own category ids.
/// The table is fixed; it is offered to the host and to sibling libraries.
class Q_DECL_EXPORT TDRHalvarcCategoryManager
{
public:
    static TDRHalvarcCategoryManager* getInstance();

    TDRHalvarcCategoryManager(const TDRHalvarcCategoryManager&) = default;
    TDRHalvarcCategoryManager& operator=(const TDRHalvarcCategoryManager&) = default;
    ~TDRHalvarcCategoryManager() = default;

    /// -1 when the GUID is not in the table.
    qint64 findTDRCategoryId(const _GUID& guid) const;
    /// Of several GUIDs with that id, the one that sorts first; the zero GUID when no GUID has it.
    _GUID findNVACategoryId(qint64 ownId) const;

private:
    TDRHalvarcCategoryManager();

    /// The sixteen bytes as they lie in memory, as the host compares them.
    struct ByteOrder
    {
        bool operator()(const _GUID& a, const _GUID& b) const
        {
            return std::memcmp(&a, &b, sizeof(_GUID)) < 0;
        }
    };

    std::map<_GUID, qint64, ByteOrder> m_ids;
};
