#pragma once

#include <QTreeWidget>

#include <set>
#include <vector>

class IHXVService;

/// The floors of a project with their elements, to be ticked.
class TDRProjectTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TDRProjectTreeWidget(QWidget* parent = nullptr);

    /// Lists the elements of these types that have been drawn. Those of the current floor start ticked.
    void init(IHXVService* service, const std::set<int>& elementTypes);
    /// The ids of the ticked elements.
    std::vector<qint64> getElements() const;
};
