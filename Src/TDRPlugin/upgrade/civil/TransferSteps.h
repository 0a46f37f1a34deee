#pragma once

// The steps that adapt a copied civil project to this product's rules. None can fail, and those that change
// what the user entered say so in the import report. The bodies are in SettingTransferSteps.cpp and
// BarTransferSteps.cpp.

#include "host/KSTW.h"

class TDRTransCVKToTDRExecutor
{
public:
    virtual ~TDRTransCVKToTDRExecutor() = default;

    void setAllDB(vtx::CDatabase* source, vtx::CDatabase* target, vtx::CDatabase* sysInfo,
                  vtx::CDatabase* modelInfo)
    {
        m_pSourceDB = source;
        m_pTargetDB = target;
        m_pSysInfoDB = sysInfo;
        m_pModelInfoDB = modelInfo;
    }

    virtual void execute() = 0;

protected:
    vtx::CDatabase* m_pSourceDB = nullptr;
    vtx::CDatabase* m_pTargetDB = nullptr; ///< the only one that is changed
    vtx::CDatabase* m_pSysInfoDB = nullptr;
    vtx::CDatabase* m_pModelInfoDB = nullptr;
};

/// In the order in which they run.
std::vector<std::unique_ptr<TDRTransCVKToTDRExecutor>> makeTransferSteps();

/// Switches the project to the 16G rule set.
struct TDRTransTo16GExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Resets the calculation settings.
struct TDRResumeCalcSettingExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Resets the node settings.
struct TDRResumeNodeSettingExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Resets the lengths of hooks.
struct TDRResumeHookSettingExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Brings the joint settings into this product's form, and resets those of single members.
struct TDRResumeJointSettingExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Has each element's seismic grade decide its hooks.
struct TDRHookAseismicSettingByElementExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Resets the diameter settings.
struct TDRResumeDiamSettingExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Resets the anchorages and laps of single members.
struct TDRResumeAnchorJointExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Removes the extra bars that the user entered by hand.
struct TDRDeleteOtherBarsExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Converts the bars in the sections of columns.
struct TDRTransSBEBarExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Replaces those hoops of columns that cannot be read.
struct TDRDealColumnPropHoopBarExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Replaces those hoops of beams and spans that cannot be read, and removes custom ones.
struct TDRDealBeamHoopBarExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Forgets where the user was working.
struct TDRClearProjStateExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};

/// Removes the parenthesised groups from the bottom through bars of foundation beams.
struct TDRDealFDBeamThroughBarExecutor final : TDRTransCVKToTDRExecutor
{
    void execute() override;
};
