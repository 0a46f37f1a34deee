#pragma once

#include "host/HXVPropInfo.h"

/// Stores the number, with the parts that it splits into. The stored prefix and suffix stay if it has both.
void setSplitCodeNumber(IHXVEObject* object, const QString& entered);

/// Writes the number of the given element types, and nothing else.
class TDRNumberPropInfoWriter : public HXVPropInfoWriter
{
public:
    bool writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) override;

protected:
    explicit TDRNumberPropInfoWriter(const QSet<int>& types);
};

struct TDRSlabPropInfoWriter : TDRNumberPropInfoWriter
{
    TDRSlabPropInfoWriter();
};

struct TDRSegListEdoNumberPropInfoWriter : TDRNumberPropInfoWriter
{
    TDRSegListEdoNumberPropInfoWriter();
};

struct TDRNegReinforcementNumberPropInfoWriter : TDRNumberPropInfoWriter
{
    TDRNegReinforcementNumberPropInfoWriter();
};

/// Writes a column's number, beam height and foundation thickness.
class TDRColumnPropInfoWriter : public HXVPropInfoWriter
{
public:
    TDRColumnPropInfoWriter();

    bool validatePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) const override;
    bool writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) override;
};

/// Reverses a beam when its direction is changed.
class TDRBeamDirectionPropInfoWriter : public HXVPropInfoWriter
{
public:
    TDRBeamDirectionPropInfoWriter();

    bool validatePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) const override;
    void beforeWriteProp(const HXVPropertyList& props, const QString& value) override;
    bool writePropValue(const HXVPropertyPtr& prop, const QString& value, QString& error) override;
    void afterWriteProp(const HXVPropertyList& props, const QString& value) override;

private:
    /// From before the edit: a reversal makes another object the first, which must not reverse the beam
    /// again.
    QHash<IHXVProperty*, IHXVEObject*> m_firstOwnerByProperty;
    /// The first owners of the beams that could not be reversed in this edit.
    QSet<IHXVEObject*> m_unreversed;
};
