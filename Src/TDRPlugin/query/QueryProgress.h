#pragma once

#include "host/TDRProgressDialog.h"

/// The progress dialog of an action on tiles. It appears with the first step.
class QueryProgress
{
public:
    /// Work on fewer selected tiles is over before a dialog could be read.
    static constexpr int kFewestTilesShown = 6;

    QueryProgress(QWidget* parent, const QString& title, const QString& text, bool worthShowing = true)
    {
        InitProgressDialog(parent, title, text, worthShowing);
    }

    void update(int value, int range) const
    {
        if (!IsProgressDialogVisible())
            ShowProgressDialog(range);
        UpdateProgressDialog(value);
    }
    void updatePercent(int done, int count) const { update(done * 100 / count, 100); }

    void finish(const QString& text) const
    {
        if (IsProgressDialogVisible())
            FinishedProgressDialog(text);
    }
};
