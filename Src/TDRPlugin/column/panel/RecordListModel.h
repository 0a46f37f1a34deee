#pragma once

#include "common/Guards.h"

#include <QAbstractListModel>

/// A list over records that someone else owns, and changes between beginReset() and endReset().
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// Views see only the outermost reset.
    void beginReset();
    void endReset();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    virtual int recordCount() const = 0;
    bool hasRecord(const QModelIndex& index) const { return index.isValid() && index.row() < recordCount(); }

private:
    int m_resetDepth = 0;
};

class ModelReset : ScopeGuard
{
public:
    explicit ModelReset(RecordListModel* model)
        : m_model(model)
    {
        m_model->beginReset();
    }
    ~ModelReset() { m_model->endReset(); }

private:
    RecordListModel* m_model;
};
