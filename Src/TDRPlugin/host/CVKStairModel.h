#pragma once

// The sizes of a parametric stair.

#include <QJsonObject>

#include <vector>

namespace cvkStair {

/// Flights, slabs and beams are numbered from 1. Setting one that the stair does not have does nothing.
class CVKParamStairModel
{
public:
    void fromJson(const QString& json);
    QString toJson() const;

    void setBeamExtend(int length) { set("BeamExtend", length); }
    void setSlabExtend(int length) { set("SlabExtend", length); }
    void setSkirtHeight(int height) { set("SkirtHeight", height); }
    void setStairWellWidth(int width) { set("StairWellWidth", width); }
    void setDeductStairWell(int width) { set("DeductStairWell", width); }

    void setFlightWidth(int flight, int width) { set("Flight", flight, "Width", width); }
    void setFlightStepCount(int flight, int count) { set("Flight", flight, "StepCount", count); }
    void setFlightStepWidth(int flight, int width) { set("Flight", flight, "StepWidth", width); }
    void setFlightStepHeight(int flight, double height) { set("Flight", flight, "StepHeight", height); }
    void setFlightThick(int flight, int thickness) { set("Flight", flight, "Thick", thickness); }
    void setSlabThick(int slab, int thickness) { set("Slab", slab, "Thick", thickness); }
    void setSlabLength(int slab, int length) { set("Slab", slab, "Length", length); }
    void setBeamHeight(int beam, int height) { set("Beam", beam, "Height", height); }
    void setBeamWidth(int beam, int width) { set("Beam", beam, "Width", width); }

private:
    void set(const QString& key, int value) { m_json[key] = QString::number(value); }
    void set(const QString& kind, int number, const QString& key, double value);

    QJsonObject m_json;
};

} // namespace cvkStair

/// The stairs that the last upgrade converted, for a full host to rebuild their bodies.
struct CVKUpgradeParamStairElementBuild
{
    static CVKUpgradeParamStairElementBuild* getInstance();

    void clear() { elementIds.clear(); }
    void addUpgradeEntIDs(qint64 id) { elementIds.push_back(id); }

    std::vector<qint64> elementIds;
};
