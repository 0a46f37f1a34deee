#pragma once

#include "host/CVKStairModel.h"

#include <QMap>

/// The seven kinds of parametric stair of older builds, and what each becomes. Any other kind gives empty
/// results. Parameter names abbreviate Chinese: TB flight, PT landing, TL beam; KD width, GD height,
/// HD thickness, CD length.
namespace OldStairs {

using Params = QMap<QString, QString>;

/// Empty when the number of values does not fit the kind.
Params parsePolyValue(const QString& polyValue, int oldKind);
int newPolyId(int oldKind);
/// The model with the kind's default sizes.
cvkStair::CVKParamStairModel createStairModel(int oldKind);
void applyStairParam(int oldKind, const QString& name, const QString& value,
                     cvkStair::CVKParamStairModel& model, const Params& params);
QString handrailConf(const Params& params, int oldKind);
/// The bars that the kind has, all still to be filled in.
QString subPolyValueBar(int oldKind);

} // namespace OldStairs
