/*
 * Finds the automatic reading that belongs to a property, and the drawn object that owns it.
 */
#include "GridProperties.h"

#include "host/TDRColumnModel.h"

const AutoReadLength* AutoReadLength::of(const IHXVProperty& prop)
{
    // Static storage keeps the returned pointer valid after the call, so callers may hold on to it
    // and compare nothing but null.
    static constexpr AutoReadLength kLengths[] = {
        {u"ColumnBeamHeight", u"自动读取梁高",
         [](IHXVElementDrawObj* column) { return TDRColumnAutoCalcBeamHeight(column).calcBeamHeight(); }},
        {u"ColumnFoundationThickness", u"自动读取厚度",
         [](IHXVElementDrawObj* column) {
             return TDRColumnAutoCalcFoundationThickness(column).calcFoundationThickness();
         }},
    };
    for (const AutoReadLength& length : kLengths) {
        if (length.property == prop.schema()->name())
            return &length;
    }
    return nullptr;
}

IHXVElementDrawObj* drawnObjectOf(const IHXVProperty& prop)
{
    return dynamic_cast<IHXVElementDrawObj*>(prop.owner()->object());
}
