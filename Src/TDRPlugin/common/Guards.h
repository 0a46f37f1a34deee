#pragma once

// Each of the host's begin/end pairs as a guard, so that it is closed on every way out.

#include "host/HXVControls.h"
#include "host/HXVService.h"
#include "host/HXVWidgets.h"

/// A guard lives in one scope.
class ScopeGuard
{
public:
    ScopeGuard() = default;
    Q_DISABLE_COPY_MOVE(ScopeGuard)
};

struct UndoTexts
{
    QString undo;
    QString redo;
};

/// Everything written meanwhile is one step of the undo history.
class UndoEntry : ScopeGuard
{
public:
    explicit UndoEntry(UndoTexts texts)
        : m_texts(std::move(texts))
    {
        HXVCmdLogTool::getInstance()->beginCommandLog();
    }
    ~UndoEntry() { HXVCmdLogTool::getInstance()->endCommandLog(m_texts.undo, m_texts.redo); }

private:
    UndoTexts m_texts;
};

/// The bracket for writing settings, which are no step of the undo history.
class CommandLogGroup : ScopeGuard
{
public:
    CommandLogGroup()
        : m_log(HXVCmdLogTool::getInstance()->getCmdLog())
    {
        if (m_log)
            m_log->beginGroup();
    }
    ~CommandLogGroup()
    {
        if (m_log)
            m_log->endGroup();
    }

private:
    IHXVGroupCommandLog* m_log;
};

class ModelEdit : ScopeGuard
{
public:
    explicit ModelEdit(IHXVModel* model)
        : m_model(model)
    {
        m_model->beginEdit();
    }
    ~ModelEdit() { m_model->endEdit(); }

private:
    IHXVModel* m_model;
};

class DatabaseEdit : ScopeGuard
{
public:
    explicit DatabaseEdit(vtx::CDatabase* database)
        : m_database(database)
    {
        m_database->BeginEdit();
    }
    ~DatabaseEdit() { m_database->EndEdit(); }

private:
    vtx::CDatabase* m_database;
};

/// The host's selection may be changed only through one of these.
class SelectionUpdate : ScopeGuard
{
public:
    explicit SelectionUpdate(IHXVService* service)
        : m_selection(service->state()->selection())
    {
        m_selection->beginUpdate();
    }
    ~SelectionUpdate() { m_selection->endUpdate(); }

    IHXVSelection* operator->() const { return m_selection; }

private:
    IHXVSelection* m_selection;
};

/// While a pick runs, the host's selection is what the user has picked so far. A window that changes the
/// selection meanwhile, as its refresh after an undo does, gives the pick back those objects when this ends,
/// but those that have left the model.
class PickedSoFar : ScopeGuard
{
public:
    explicit PickedSoFar(IHXVService* service)
        : m_service(service)
    {
        if (service->commandManager()->runningCommandName() == "ZNCMD_DEFAULT")
            return;
        m_picked.emplace();
        for (const IHXVElementDrawObj* object : service->state()->selection()->objects())
            m_picked->push_back(object->id());
    }
    ~PickedSoFar()
    {
        if (!m_picked)
            return;
        const SelectionUpdate selection(m_service);
        selection->clear();
        for (const qint64 id : *m_picked) {
            if (IHXVElementDrawObj* object = m_service->model()->drawObjManager()->findById(id))
                selection->add(object);
        }
    }

private:
    IHXVService* m_service;
    std::optional<std::vector<qint64>> m_picked;
};

/// The progress bar of the main window; with `shown` false, nothing at all.
class HostProgress : ScopeGuard
{
public:
    HostProgress(int maximum, const QString& text, bool shown = true)
        : m_shown(shown)
    {
        if (m_shown)
            ShowProgress(maximum, text);
    }
    ~HostProgress()
    {
        if (m_shown)
            HideProgress();
    }

    bool isShown() const { return m_shown; }
    void update(int value) const
    {
        if (m_shown)
            UpdateProgress(value);
    }

private:
    bool m_shown;
};

class BusyPhase : ScopeGuard
{
public:
    explicit BusyPhase(IHXVMainForm* mainForm)
        : m_mainForm(mainForm)
    {
        m_mainForm->beginBusy();
    }
    ~BusyPhase() { m_mainForm->endBusy(); }

private:
    IHXVMainForm* m_mainForm;
};

class SuspendedPainting : ScopeGuard
{
public:
    explicit SuspendedPainting(QWidget* widget)
        : m_widget(widget)
        , m_wasEnabled(!widget->testAttribute(Qt::WA_ForceUpdatesDisabled))
    {
        m_widget->setUpdatesEnabled(false);
    }
    ~SuspendedPainting() { m_widget->setUpdatesEnabled(m_wasEnabled); }

private:
    QWidget* m_widget;
    bool m_wasEnabled; ///< by its own setting, whatever a suspended parent says
};
