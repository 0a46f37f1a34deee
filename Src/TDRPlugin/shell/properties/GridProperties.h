#pragma once

// What the builders and the writers of the property grid both know.

#include "host/ZNModel.h"

inline const QSet<int> kBeamTypes{TElementType::Beam, TElementType::FoundationBeam};
inline const QSet<int> kColumnTypes{TElementType::Column, TElementType::OtherColumn};

/// A length of a column that the user sets, or leaves to be read from the model.
struct AutoReadLength
{
    QStringView property;
    /// What stands for reading it.
    QStringView autoText;
    /// The value to store for what the model has now.
    QString (*read)(IHXVElementDrawObj* column);

    /// Null for any other property.
    static const AutoReadLength* of(const IHXVProperty& prop);
};

/// Null for the property of an element.
IHXVElementDrawObj* drawnObjectOf(const IHXVProperty& prop);
