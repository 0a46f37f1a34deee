#pragma once

// What the civil product contributes to the import of its projects.

#include "host/HXVProject.h"

/// The type of the broadcast by which the user asks to import a civil project.
constexpr quint32 TDROpenCVKProjectEventType = 1500;

/// `extension` comes without its dot.
QString changeFileExt(const QString& path, const QString& extension);

/// The kinds of element that have no reinforcement, and that this product therefore does not show.
QSet<qint64> getUnVisibleElementTypes();

enum class TRBQBarInfoType { ColumnNodeHoops = -2, BeamHoops = 14, ColumnHoops = 17 };
/// Whether bars of that kind can be calculated from the text. The empty text specifies none, and is valid.
bool ValidateBarInfo(TRBQBarInfoType type, const QString& text);

struct CVKAutoTestUtil
{
    static bool m_bIsEnable;
};

enum class TDROpenCVKReason {
    InvisibleType = 1,
    ColumnHoopsReplaced = 2,
    BeamHoopsReplaced = 4,
    ExtraBarsRemoved = 5,
    CrossSlabBar = 6,
    Dropped = 7,
    ThroughBarShortened = 8,
};

/// Something that the import dropped or changed.
struct TDROpenCVKProcessInfo
{
    qint64 id = -1;
    TDROpenCVKReason reason = TDROpenCVKReason::Dropped;
    QString elementName;
    QString typeName;
    QString floorName;
    double floorHeight = 0;
    QString oldValue;
    QString newValue;
    bool isElement = false; ///< or else a drawn object
};
using TDROpenCVKProcessInfos = std::vector<TDROpenCVKProcessInfo>;

class TDROpenCVKErrorCollector
{
public:
    static TDROpenCVKErrorCollector* getInstance();
    /// Forgets what has been collected.
    static void freeInstance();

    /// About a drawn object.
    void addProcessInfo(const TDROpenCVKProcessInfo& info) { m_infos.push_back(info); }
    void addElementProcessInfo(const TDROpenCVKProcessInfo& info)
    {
        m_infos.emplace_back(info).isElement = true;
    }
    const TDROpenCVKProcessInfos& getProcessInfoVec() const { return m_infos; }

    static bool m_bIsOpeningCVKFile;

private:
    TDROpenCVKProcessInfos m_infos;
};

/// Keeps a report in the package, as the entry NAME.xml.
struct TDRInterFaceDataXml
{
    static HXVResult saveData(const QString& name, const TDROpenCVKProcessInfos& infos,
                              IHXVProjectFile* file);
    /// Empty when the package has no such report.
    static TDROpenCVKProcessInfos loadData(const QString& name, const IHXVProjectFile* file);
};
