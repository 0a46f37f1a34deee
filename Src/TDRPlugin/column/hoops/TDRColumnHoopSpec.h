#pragma once

// The hoop spacings of a column, for each of which the user sets counts.

#include <QString>

#include <vector>

class IHXVElementDrawObj;

struct TDRColumnHoopSpec
{
    QString spacing; ///< such as "100" or "100/200"
    QString remark = {};
    double value = 0; ///< orders the spacings that their texts cannot
    qint64 columnId = -1;
};

/// How many bars of one spacing lie inside the locating zone, and above it. The counts are kept as typed.
struct TDRLocationHoopBarCountRecord : TDRColumnHoopSpec
{
    /// Whether it says nothing that is worth storing.
    bool isBlank() const;

    QString outerHoopBaseInside = "0";
    QString outerHoopBaseTop = "0";
    QString innerHoopBaseInside = "0";
    QString innerHoopBaseTop = "0";
    QString tieBaseInside = "0";
    QString tieBaseTop = "0";
};

/// Each spacing once, in the order of the section's line bars. None for a column without section data.
std::vector<TDRColumnHoopSpec> readColumnHoopSpecs(const IHXVElementDrawObj* column);

/// "100/200" of "A10@100/200(4*4)". A text that has no plain spacing only loses its leg count.
QString normalizeHoopSpacing(QString text);

/// Single spacings come first, then pairs, then whole specifications with a "/", then the rest.
bool compareHoopSpecs(const TDRColumnHoopSpec* a, const TDRColumnHoopSpec* b);

/// A whole number from 0 to 30000.
bool isValidHoopCount(const QString& text);
