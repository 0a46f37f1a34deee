#pragma once

#include "host/CVKImport.h"
#include "host/HXVBroadcast.h"
#include "host/HXVControls.h"

class QTreeWidget;

/// Lists what the import of a civil project dropped or changed. It closes with the project.
class TDROpenCVKReportForm : public HXVDialog, private IHXVBroadcastReceiver
{
    Q_OBJECT

public:
    /// The one window, filled with the report of the service's project.
    static TDROpenCVKReportForm* getInstance(IHXVService* service);
    ~TDROpenCVKReportForm() override;

    bool isEmpty() const;

private:
    TDROpenCVKReportForm();

    void fill(const TDROpenCVKProcessInfos& infos);
    QString receiverName() const override { return "TDROpenCVKReportForm"; }
    void receive(HXVBroadcastEvent* event) override;

    QTreeWidget* m_list;
};
