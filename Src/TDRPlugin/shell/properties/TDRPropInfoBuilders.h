#pragma once

#include "host/HXVPropInfo.h"

#include <QCoreApplication>

/// Shows the direction of a beam in words.
class TDRBeamPropInfoBuilder : public HXVPropInfoBuilder
{
    Q_DECLARE_TR_FUNCTIONS(TDRBeamPropInfoBuilder)

public:
    TDRBeamPropInfoBuilder();

    static QString reversedText() { return tr("反向"); }

    QString value(const HXVPropertyPtr& prop) const override;
    QString displayValue(const QString& value, const HXVPropertyList& props) const override;
};

/// Shows a column's beam height and foundation thickness, which may be read from the model.
class TDRColumnPropInfoBuilder : public HXVPropInfoBuilder
{
public:
    TDRColumnPropInfoBuilder();

    QString value(const HXVPropertyPtr& prop) const override;
    QString displayValue(const QString& value, const HXVPropertyList& props) const override;
    QString mergeValue(const HXVPropInfo* info, const HXVPropertyPtr& prop) const override;
};

/// Shows the number of a beam's chain, whichever of its objects is selected.
class TDRSegListEdoNumPropInfoBuilder : public HXVPropInfoBuilder
{
public:
    TDRSegListEdoNumPropInfoBuilder();

    QString value(const HXVPropertyPtr& prop) const override;
};
