#pragma once

// The model-exchange file of the BIM host, read and checked as a whole before anything is imported.

#include <QPolygonF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace host {

enum class NrqGeometry { Center, Axis, Outline };

/// The element types that the file may hold, with the place and the sizes that their objects need.
struct NrqKind
{
    struct Size
    {
        const char* key;   ///< in the file
        QStringView field; ///< of the element
    };

    int elementType;
    NrqGeometry geometry;
    Size sizes[2];
};

/// Null for a type that the file may not hold.
const NrqKind* nrqKindOf(int elementType);

struct NrqFloor
{
    qint64 id;
    QString name;
    double bottomElevation;
    double height;
};

struct NrqElement
{
    qint64 id;
    qint64 floorId;
    const NrqKind* kind;
    QString name;
    std::vector<double> sizes; ///< one for each of the kind's sizes
};

struct NrqObject
{
    qint64 id;
    qint64 elementId;
    /// One point for a centre, two for an axis, at least three for an outline.
    QPolygonF points;
};

/// All ids are the BIM host's.
struct NrqModel
{
    std::vector<NrqFloor> floors;
    std::vector<NrqElement> elements;
    std::vector<NrqObject> objects;
};

/// The model, or nothing with the reason. An element may stand on a floor that the file does not describe
/// when `isKnownFloor` says that the project has it.
std::optional<NrqModel> readNrqFile(const QString& path, const std::function<bool(qint64)>& isKnownFloor,
                                    QString& error);

} // namespace host
