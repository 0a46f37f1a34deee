#pragma once

#include "host/HXVService.h"
#include "upgrade/civil/CivilImport.h"

/// Functions that the plug-in offers to the other modules of the product.
class TDRPluginUtils
{
public:
    /// Whether the database has the table of the rebar settings.
    static bool isProjectValid(vtx::CDatabase* database);
    /// Whether the project was made with the 16G rule set.
    static bool is16GProject(vtx::CDatabase* database);

    // See CivilImport.
    static EnNVAMsgErrorCode openCVKProjectFile(const QString& source, const QString& target, bool silent,
                                                QString& errorMessage);
    static bool isCanOpenRBQ(CivilImport::VersionGate gate, const QString& version);
    static bool isFileNameLenExceedMaxPath(const QString& path);
    static void removeInvalidFiles(IHXVProjectFile* file);
    /// For a caller that has opened an imported project itself.
    static void onAfterOpenCVKFile(IHXVService* service, bool silent);

    /// Shows or hides the widgets that float over the model view.
    static void SetModelFloatWidgetVisible(bool visible);

    /// Of all beams and foundation beams. The caller hides the progress.
    static void buildBeamSpans(IHXVService* service, bool silent);
    static void buildBeamSpans(const QList<IHXVElementDrawObj*>& beams, bool silent);
    /// Has the hang positions of an identified beam computed again.
    static void clearEdoHang(IHXVElementDrawObj* edo);

    /// Whether the layer of the element type is visible.
    static bool getElementTypeStatue(IHXVService* service, qint64 elementType);
    // What goes into a model-exchange file.
    static std::vector<qint64> getAllElementIdOfExportNRQ(IHXVService* service);
    static std::vector<IHXVElementDrawObj*> getAllEdoOfExportNRQ(IHXVService* service);
};
