#pragma once

// What sets members of one name apart in the showcase, so that some can share a number and some cannot.

#include "Host/model/ModelBuilder.h"
#include "Storey.h"
#include "host/HXVService.h"

namespace sample {

/// Adds secondary and cap beams to a foundation level.
void detailFoundation(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes);
/// Adds secondary beams, in-situ annotations, and temperature and distribution bars to a full storey.
void detailStorey(host::ModelBuilder& builder, IHXVFloor* floor, const Axes& axes);
/// Moves a support of the last "KL4" of a detailed storey, and gives the last "KL2" one annotation more.
void varyBeams(const IHXVFloor* floor);

/// Calculates the bars of the whole building.
void calculateMembers(IHXVService& service);

} // namespace sample
