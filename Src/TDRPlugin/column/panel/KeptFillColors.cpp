/*
 * Remembers fill colours by element id, so that restore() can look each column up again instead of
 * holding pointers to it.
 */
#include "KeptFillColors.h"

#include "common/Guards.h"

namespace {

constexpr QStringView kFillColor = u"FillColor";

} // namespace

void KeptFillColors::keep(IHXVElementDrawObj* column)
{
    // Entries outlive restore(); until clear() is called, a later colour of the same column is
    // ignored.
    if (!m_colors.contains(column->id()))
        m_colors.insert(column->id(), column->properties()->intValue(kFillColor));
}

void KeptFillColors::restore(IHXVModel* model) const
{
    const ModelEdit edit(model);
    for (auto color = m_colors.cbegin(); color != m_colors.cend(); ++color) {
        // Writing the colour that a column has anyway would still modify the project.
        IHXVElementDrawObj* column = model->drawObjManager()->findById(color.key());
        if (column && column->properties()->intValue(kFillColor) != color.value())
            column->properties()->setInt(kFillColor, color.value(), Notify);
    }
}
