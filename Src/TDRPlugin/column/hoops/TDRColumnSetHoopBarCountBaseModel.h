#pragma once

#include "TDRColumnHoopSpec.h"

#include <QAbstractTableModel>

/// The hoop counts of some columns, in one row per spacing. A cell shows "?" where the columns differ, and an
/// edit goes to all of them.
class TDRColumnSetHoopBarCountBaseModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Records = QList<TDRLocationHoopBarCountRecord*>;

    explicit TDRColumnSetHoopBarCountBaseModel(QStringList headers, QObject* parent = nullptr);

    /// The text of the first column, which shows after the next setDatas().
    void setClassificationName(const QString& name) { m_name = name; }
    /// The records stay the caller's, and must live for as long as they are shown.
    void setDatas(const Records& records);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    /// An edit has changed the records.
    void saveHoopBarCount();

private:
    QString textAt(const QModelIndex& index) const;

    QStringList m_headers;
    QString m_name;
    QList<Records> m_rows; ///< none of them empty
};
