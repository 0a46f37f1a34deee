#pragma once

// The texts in which bars are specified. A letter from A gives the grade, and the number after it the
// diameter.

#include <QStringList>

#include <vector>

class QDataStream;

/// 1 for the grade "A".
using TRBQBarLevel = int;

QString barLevelToLetter(TRBQBarLevel level);

/// The hoops of a column, by spacing: "C8@100/200", perhaps with their legs, "C8@100/200(4*4)".
struct TTDRSBEColumnHoopBarInfos
{
    /// False for a text in any other form. The empty text is a column without hoops.
    bool setAsString(const QString& text) const;
};

struct TColumnHoopBarInfo2009
{
    QString text;
    TRBQBarLevel level;
    double diameter;
};

/// The older form, which also allowed a count, "20C8(4*4)", or no spacing at all, and several joined by "+".
class TColumnHoopBarInfos2009
{
public:
    void setAsString(const QString& text);
    /// Null when there is no such item.
    const TColumnHoopBarInfo2009* getBarInfo(size_t index) const
    {
        return index < m_items.size() ? &m_items[index] : nullptr;
    }

private:
    std::vector<TColumnHoopBarInfo2009> m_items;
};

/// The straight bars of a precast element; in a text they are separated by ";".
class TRBQPrecastStrBarContainer
{
public:
    void setAsString(const QString& text) { m_bars = text.split(';', Qt::SkipEmptyParts); }
    int getCount() const { return m_bars.size(); }
    QString getBarItem(int index) const { return m_bars[index]; }

private:
    QStringList m_bars;
};

struct CVKStreamOp
{
    static void writeInt2Stream(QDataStream& archive, int value);
};

struct PrecastStreamBar
{
    static void writeStrBarToStream(QDataStream& archive, const QString& bar);
};
