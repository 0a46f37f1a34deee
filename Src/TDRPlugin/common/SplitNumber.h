#pragma once

#include "host/ZNModel.h"

/// The number of an element, such as "KZ12a". It is stored in three parts, from which the host computes the
/// whole.
struct SplitNumber
{
    static constexpr QStringView kPrefix = u"CodeNumberPre";
    static constexpr QStringView kContent = u"CodeNumberContent";
    static constexpr QStringView kSuffix = u"CodeNumberAfter";
    static constexpr QStringView kWhole = u"CodeNumber";

    static SplitNumber of(IHXVEObject* object);
    /// The whole number without its prefix and suffix. It need not be the stored content, since the whole
    /// can have a value of its own.
    static QString numberPartOf(IHXVEObject* object);
    static void clear(IHXVEObject* object);

    void writeTo(IHXVEObject* object) const;

    QString prefix;
    QString content;
    QString suffix;
};
