#pragma once

#include "column/panel/TDRMultiSelectListView.h"
#include "host/HXVService.h"

#include <optional>

class QAbstractButton;
class QLabel;

/// The format brush of a tile list: the user checks its button, clicks the source, selects the targets and
/// presses the right button. It keeps the source and the status line; what is copied is its owner's matter.
class FormatBrush
{
public:
    struct Controls
    {
        TDRMultiSelectListView* tiles;
        QAbstractButton* button;
        QLabel* hint;
    };
    struct Hints
    {
        QString chooseSource;
        QString chooseTargets;
    };
    /// Whether an object may be the source. It tells the user why not.
    using SourceCheck = std::function<bool(IHXVElementDrawObj*)>;

    FormatBrush(IHXVService* service, const Controls& controls, Hints hints, SourceCheck accepts = {});

    /// Follows the button. A single selected tile is offered as the source at once.
    void onBrushClicked();
    /// Does nothing unless the brush is waiting for its source.
    void offerSource(const QModelIndex& index);
    /// Null while the brush is off, has no source, or has one that has left the model.
    IHXVElementDrawObj* source() const;
    /// For the menu hook. The list's own flag stays set, by which the panel knows to show no menu.
    void putAway();

private:
    IHXVService* m_pService;
    Controls m_controls;
    Hints m_hints;
    SourceCheck m_accepts;
    std::optional<qint64> m_sourceId;
};
