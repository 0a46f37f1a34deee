#pragma once

#include "host/XQREngine.h"

/// Whether a beam is nothing but a cantilever, and so has a hanging position to show.
class Q_DECL_EXPORT TDRBeamPureHangingPosVisibleFunction : public JUVACustomFunction
{
public:
    QString name() const override { return "BeamPureHangingPosVisible"; }
    XQRDataType resultDataType() const override { return XQRBoolean; }
    XQRDataMatchType matchParamObj(const IXQRNodeList& params) const override;
    void executeExcludeParams(const IXQRNodeList& params, IXQRData* result) const override;
};

/// Whether a negative bar may have the given left or right label length.
class Q_DECL_EXPORT TDRNegReinforcementBarLabelConstraintExprFunction : public JUVACustomFunction
{
public:
    QString name() const override { return "NegReinforcementBarLabelConstraint"; }
    XQRDataType resultDataType() const override { return XQRBoolean; }
    XQRDataMatchType matchParamObj(const IXQRNodeList& params) const override;
    void executeExcludeParams(const IXQRNodeList& params, IXQRData* result) const override;
};
