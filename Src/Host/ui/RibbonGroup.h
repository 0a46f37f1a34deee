#pragma once

#include <QFrame>
#include <QSet>

class QBoxLayout;

namespace host {

/// A captioned cluster on a ribbon page. Large items stand side by side; small ones stack up in threes.
class RibbonGroup : public QFrame
{
    Q_OBJECT

public:
    explicit RibbonGroup(const QString& title);

    void addLarge(QWidget* item);
    void addSmall(QWidget* item);
    void addSeparator();

    void addElementType(int elementType) { m_elementTypes.insert(elementType); }
    /// A group shows unless it is empty or belongs to other element types.
    void showFor(int elementType);

private:
    QBoxLayout* m_row;
    QBoxLayout* m_stack = nullptr; ///< the last stack, while it has room
    QSet<int> m_elementTypes;
};

} // namespace host
