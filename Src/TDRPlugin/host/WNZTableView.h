#pragma once

#include <QTableView>

/// A table whose headers wrap, and which can draw neighbouring cells of a column as one.
class OvraneTableView : public QTableView
{
    Q_OBJECT

public:
    /// Cells that have the same valid value in this role are merged. It is read when the model resets.
    static constexpr int kMergeIdRole = 268;

    explicit OvraneTableView(QWidget* parent = nullptr);

    void reset() override;
};
