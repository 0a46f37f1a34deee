#pragma once

// The records that the classification panels show.

#include <QString>

/// The tile of one drawn object. It outlasts the object, so it keeps its id and its name.
class TDRClassifyItemData
{
public:
    TDRClassifyItemData(qint64 edoId, const QString& edoName)
        : m_edoId(edoId)
        , m_edoName(edoName)
    {
    }
    virtual ~TDRClassifyItemData() = default;

    qint64 edoId() const { return m_edoId; }
    QString edoName() const { return m_edoName; }

private:
    qint64 m_edoId;
    QString m_edoName;
};
