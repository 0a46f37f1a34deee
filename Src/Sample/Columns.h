#pragma once

#include "Storey.h"
#include "host/HXVService.h"

namespace sample {

/// The columns of a storey of the showcase. Above the ground floor the corner columns get
/// a smaller section and the inner ones thinner bars, one column is missing, and a new one stands on a beam.
/// From the third storey on, one edge column has thicker bars.
void addShowcaseColumns(host::ModelBuilder& builder, Storey& storey, const Axes& axes, int storeyNumber);

/// A raft that reaches deeper than the floor's own, under the columns between two nodes.
void addDeepRaft(host::ModelBuilder& builder, const IHXVFloor* floor, const QRectF& between);

/// Gives every column its straight bars, beam height and foundation thickness, as the plug-in's listeners
/// would, and marks it.
void markColumns(IHXVService& service);

} // namespace sample
