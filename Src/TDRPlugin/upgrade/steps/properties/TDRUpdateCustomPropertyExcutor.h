#pragma once

#include "host/HXVProject.h"

#include <QHash>

/// Custom properties got generated codes, and their values came to be keyed by those codes instead of by the
/// ids of their dictionary entries.
class TDRUpdateCustomPropertyExcutor final : public HXVUpgradeExecutor
{
public:
    QString version() const override { return "TDR 1.0.1.1183"; }
    bool execUpgrade() override;

private:
    using Codes = QHash<qint64, QString>;

    /// Gives the new code of each old one.
    QHash<QString, QString> renumberCustomPropertyCodes();
    void updatePropSettingCodes(const QHash<QString, QString>& newCodes);
    void updateElementPropertyDictCodes();
    Codes dictCodesById() const;
    void rekeyCustomPropData(QStringView table, const Codes& codes);
    void rekeyCustomPropDataDefaults(const Codes& codes);
    static QString rekeyCustomPropDataExpr(const QString& expression, const Codes& codes);
};
