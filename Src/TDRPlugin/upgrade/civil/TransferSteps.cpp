/*
 * Builds the list of steps that convert a copied civil project, in the order in which they have to
 * run. Nothing is executed here: the steps are only created, and the caller owns them through the
 * returned pointers. Each step's database pointers start as null, so setAllDB must be called on it
 * before execute.
 */
#include "TransferSteps.h"

std::vector<std::unique_ptr<TDRTransCVKToTDRExecutor>> makeTransferSteps()
{
    std::vector<std::unique_ptr<TDRTransCVKToTDRExecutor>> steps;
    steps.push_back(std::make_unique<TDRTransTo16GExecutor>());
    steps.push_back(std::make_unique<TDRResumeCalcSettingExecutor>());
    steps.push_back(std::make_unique<TDRResumeNodeSettingExecutor>());
    steps.push_back(std::make_unique<TDRResumeHookSettingExecutor>());
    steps.push_back(std::make_unique<TDRResumeJointSettingExecutor>());
    steps.push_back(std::make_unique<TDRHookAseismicSettingByElementExecutor>());
    steps.push_back(std::make_unique<TDRResumeDiamSettingExecutor>());
    steps.push_back(std::make_unique<TDRResumeAnchorJointExecutor>());
    steps.push_back(std::make_unique<TDRDeleteOtherBarsExecutor>());
    steps.push_back(std::make_unique<TDRTransSBEBarExecutor>());
    steps.push_back(std::make_unique<TDRDealColumnPropHoopBarExecutor>());
    steps.push_back(std::make_unique<TDRDealBeamHoopBarExecutor>());
    steps.push_back(std::make_unique<TDRClearProjStateExecutor>());
    steps.push_back(std::make_unique<TDRDealFDBeamThroughBarExecutor>());
    return steps;
}
