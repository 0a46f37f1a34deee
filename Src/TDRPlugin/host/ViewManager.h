#pragma once

// The view of the model in the main window.

#include "host/ViewCore.h"

#include <QWidget>

namespace vtx {

class CScene
{
public:
    virtual ~CScene() = default;
    /// Has the view drawn again. Changes to the model and the selection do this by themselves.
    virtual void SetDirty() = 0;
};

class CViewer
{
public:
    virtual ~CViewer() = default;
    virtual CScene* Scene() = 0;
    virtual void ZoomToBox(const CBox3d& box) = 0;
};

} // namespace vtx

class HXVModelViewer : public QWidget
{
public:
    using QWidget::QWidget;

    virtual vtx::CViewer* viewer() = 0;
    /// An HXVDisplayMode. A new mode shows once the scene is marked dirty.
    virtual int displayMode() const = 0;
    virtual void setDisplayMode(int mode) = 0;
};

class HXVViewerManager
{
public:
    virtual ~HXVViewerManager() = default;
    /// Null while no project is shown.
    virtual HXVModelViewer* activeModelViewer() const = 0;
};
