#pragma once

// The platform's record of a globally unique identifier.

#include <QtGlobal>

/// As the BIM host stores it: the first three fields in the machine's byte order, then eight bytes.
struct _GUID
{
    quint32 Data1;
    quint16 Data2;
    quint16 Data3;
    quint8 Data4[8];
};
static_assert(sizeof(_GUID) == 16, "a GUID is sixteen bytes with no padding");
