#pragma once

// The listeners that keep the product's derived data in step with the model.

#include "host/ZNModel.h"

class IHXVService;

class TDRModelListener : public IHXVRelaDataListener
{
public:
    explicit TDRModelListener(IHXVService* service)
        : m_pService(service)
    {
    }

protected:
    IHXVService* m_pService;
};

// clang-format off

// These have no work to do in the workbench, where nothing that they would keep in step is stored twice.
struct TDRColumnStraightBarVisibleListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRSyncColumnSectionToStraightBarListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRDeleteBeamEDOListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRBeamNameListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRBeamSpanCountListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRBeamNumberListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRSlabNumberListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRBoardLadenBarUpdateListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDREdoNumberListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRUpdateCollectListener : TDRModelListener { using TDRModelListener::TDRModelListener; };
struct TDRLadenBarCalcRuleSettingsObserver : TDRModelListener { using TDRModelListener::TDRModelListener; };

// clang-format on
