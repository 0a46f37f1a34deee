#pragma once

#include "host/ZNModel.h"

#include <QRgb>

namespace host {

/// One element type in the plan.
struct PlanLayer
{
    int elementType;
    QRgb colour;
    int fillAlpha;
    bool onlyInFocus; ///< bars would bury the plan, so they show only while the user works on them
};

/// From the bottom up.
constexpr PlanLayer kPlanLayers[] = {
    {TElementType::RaftFoundation, 0x8a94a3, 36, false},
    {TElementType::Slab, 0x8a94a3, 36, false},
    {TElementType::FoundationBeam, 0x3d8f6a, 110, false},
    {TElementType::Beam, 0x3d8f6a, 110, false},
    {TElementType::ShearWall, 0xb07a2a, 200, false},
    {TElementType::OtherColumn, 0x6a5acd, 200, false},
    {TElementType::Column, 0x1f63ad, 200, false},
    {TElementType::SlabForceBar, 0xb0409a, 0, true},
    {TElementType::NegReinforcement, 0xb0409a, 0, true},
    {TElementType::RaftNegReinforcement, 0xb0409a, 0, true},
};

constexpr QRgb kPlanBackground = 0xffffff;
constexpr QRgb kSelectionColour = 0xf08c00;
constexpr QRgb kNameColour = 0x4a5361;
constexpr QRgb kNumberColour = 0xd42a2a;

/// Below this many pixels to the millimetre, labels would run into each other.
constexpr double kSmallestScaleWithLabels = 0.007;

/// The line that stands for a set of bars; null for any other object.
inline QLineF barLineOf(const IHXVElementDrawObj* object)
{
    return vtx::lineFromStream(object->record().getStream(u"CurveData"));
}

} // namespace host
