#pragma once

#include <QListView>

/// The list of tiles. It keeps separator rows as wide as itself.
class TDRMultiSelectListView : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

    /// Set while the owner collects several tiles, which a right click ends.
    bool m_bMultiSelect = false;

signals:
    void multiSelectFinish();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
