#pragma once

#include "host/TDRClassifyData.h"

#include <QMimeData>

/// Tiles that are being dragged. It carries no bytes: a receiver knows it by its class.
class TDRMimeData : public QMimeData
{
    Q_OBJECT

public:
    static QString mimeType() { return QStringLiteral("application/vnd.text.list"); }

    /// The tile stays with its group.
    void addItem(TDRClassifyItemData* item) { m_items.append(item); }
    /// Null while there is no tile.
    const QList<TDRClassifyItemData*>* items() const { return m_items.isEmpty() ? nullptr : &m_items; }

private:
    QList<TDRClassifyItemData*> m_items;
};
