#pragma once

// The windows of the product's business operations.

#include "host/HXVControls.h"

#include <memory>

class IHXVService;

/// Edits one of the settings tables that the bar rules read. Its changes are stored together, as one undo
/// step, when the user confirms them; a value that the table cannot take is refused, and stays to be mended.
class TDRSettingsWindow : public HXVDialog
{
    Q_OBJECT

public:
    ~TDRSettingsWindow() override;

    /// Stores the changes. False, after saying why, when a value is refused.
    bool applyChanges();
    bool hasChanges() const;

protected:
    enum class Table { Bends, Joints, Modulus };
    TDRSettingsWindow(IHXVService* service, QWidget* parent, Table table);

    /// Asks whether changes are to be stored; a refused value keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

/// The deductions for bends, by grade.
class TDRBendAdjustSettingWidget final : public TDRSettingsWindow
{
    Q_OBJECT

public:
    TDRBendAdjustSettingWidget(IHXVService* service, QWidget* parent);

    /// Opens at the size at which the window was last closed.
    void restoreGeometryState();

protected:
    void closeEvent(QCloseEvent* event) override;
};

/// The joint types of column bars, by grade and diameter.
class TDRJointSettingMainFrm final : public TDRSettingsWindow
{
    Q_OBJECT

public:
    TDRJointSettingMainFrm(IHXVService* service, QWidget* parent);
};

/// The modulus to which bar lengths are rounded up.
class TDRModulusSettingWidget final : public TDRSettingsWindow
{
    Q_OBJECT

public:
    TDRModulusSettingWidget(IHXVService* service, QWidget* parent);
};
