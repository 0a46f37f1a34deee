#pragma once

// The progress dialog of the product's core library. It paints itself and runs no event loop.

#include <QString>

class QWidget;

/// Prepares the dialog without showing it. Work that is not `worthShowing` runs without one.
void InitProgressDialog(QWidget* parent, const QString& title, const QString& text, bool worthShowing = true);
void ShowProgressDialog(int range);
bool IsProgressDialogVisible();
void UpdateProgressDialog(int value);
/// Takes the dialog away, and leaves the texts in the status bar for a while.
void FinishedProgressDialog(const QString& text, const QString& detail = {});
