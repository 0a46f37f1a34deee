#pragma once

// Columns and their straight bars. Docs/column-rules.md has the rules.

#include "host/RBQSectionBarEditor.h"

#include <set>
#include <unordered_map>

class IHXVService;

enum TRBQJointType : int {
    JointAsSet = -1,
    JointLap = 0,
    JointElectroslag = 3,
    JointThreaded = 5,
    JointThreadedRightLeft = 10,
    JointThreadedLeftRight = 11,
};

/// Whose diameter a bar takes when the bar above it has another.
enum TDRDiamDiffMode : int { DiamOfThickerBar = -1, DiamOfUpperFloor = 1, DiamOfThisFloor = 2 };

/// One longitudinal bar of one column: a handle on its record in the table "ColumnStraightBar".
/// A bar is marked when each end either continues in another bar or is known not to.
class ITDRColumnStraightBar
{
public:
    explicit ITDRColumnStraightBar(HXVDBRecord record = {})
        : m_record(record)
    {
    }

    explicit operator bool() const { return m_record.exists(); }
    HXVDBRecord record() const { return m_record; }
    qint64 id() const { return m_record.id(); }
    qint64 ownerId() const { return m_record.getInt64(u"OwnerID", -1); }
    int sectionPointId() const { return m_record.getInt(u"SectionPointID"); }
    /// From the centre of the column.
    QPointF offset() const { return {m_record.getDouble(u"OffsetX"), m_record.getDouble(u"OffsetY")}; }
    int positionNo() const { return m_record.getInt(u"PositionNo"); }
    bool isCorner() const { return m_record.getBool(u"IsCorner"); }
    int barLevel() const { return m_record.getInt(u"BarLevel"); }
    double diameter() const { return m_record.getDouble(u"Diameter"); }
    TDRDiamDiffMode diamDiffMode() const
    {
        return TDRDiamDiffMode(m_record.getInt(u"DiamDiffMode", DiamOfThickerBar));
    }
    void setDiamDiffMode(TDRDiamDiffMode mode) const { m_record.setInt(u"DiamDiffMode", mode); }
    /// What the bar is cut from: the section's diameter, or that of the bar above.
    double realDiameter() const;

    /// Of the joint at the bar's foot.
    TRBQJointType jointType() const { return TRBQJointType(m_record.getInt(u"JointType", JointAsSet)); }
    void setJointType(TRBQJointType type) const { m_record.setInt(u"JointType", type); }
    bool isHighPile() const { return m_record.getBool(u"IsHighPile"); }
    void setHighPile(bool high) const { m_record.setBool(u"IsHighPile", high); }

    bool hasTopBend() const { return m_record.getBool(u"HasTopBend"); }
    void setTopBend(bool bent) const { m_record.setBool(u"HasTopBend", bent); }
    bool hasDowelBar() const { return m_record.getBool(u"HasDowelBar"); }
    void setDowelBar(bool dowelled) const { m_record.setBool(u"HasDowelBar", dowelled); }
    /// The bars that this one is connected to; false when there is none.
    ITDRColumnStraightBar above() const;
    ITDRColumnStraightBar below() const;
    void connectUp(ITDRColumnStraightBar upper) const { m_record.setInt64(u"UpBarID", upper.id()); }
    void disconnectUp() const { m_record.setNull(u"UpBarID"); }
    bool isTopMarked() const { return hasTopBend() || above(); }
    bool isFootMarked() const { return hasDowelBar() || below(); }

    /// Erases the bar, which leaves the ends that it was connected to unmarked.
    void remove() const;

private:
    HXVDBRecord m_record;
};

/// The straight bars that are highlighted in the plan.
class TDRColumnStraightBarSelSet
{
public:
    /// The plan hears of the changes once, when the outermost update ends.
    void beginUpdate() { ++m_updateDepth; }
    void endUpdate();
    void add(const ITDRColumnStraightBar& bar) { m_changed |= m_ids.insert(bar.id()).second; }
    void remove(const ITDRColumnStraightBar& bar) { m_changed |= m_ids.erase(bar.id()) > 0; }
    void clear() { m_changed |= !std::exchange(m_ids, {}).empty(); }

    bool contains(const ITDRColumnStraightBar& bar) const { return m_ids.count(bar.id()) > 0; }
    /// Those that still exist, in id order.
    std::vector<ITDRColumnStraightBar*> bars() const;

private:
    std::set<qint64> m_ids;
    int m_updateDepth = 0;
    bool m_changed = false;
};

/// The bar selection may be changed only through one of these.
class TDRColumnStraightBarSelUpdate
{
public:
    TDRColumnStraightBarSelUpdate();
    ~TDRColumnStraightBarSelUpdate() { m_selection->endUpdate(); }
    Q_DISABLE_COPY_MOVE(TDRColumnStraightBarSelUpdate)

    TDRColumnStraightBarSelSet* operator->() const { return m_selection; }

private:
    TDRColumnStraightBarSelSet* m_selection;
};

/// The straight bars of the columns of the current project. The pointers last until the project closes.
class TDRColumnStraightBarManager
{
public:
    static TDRColumnStraightBarManager* instance();

    void resetService(IHXVService* service);
    IHXVService* service() const { return m_service; }

    /// Null when the bar does not exist, or no longer does.
    ITDRColumnStraightBar* find(qint64 id);
    QVector<ITDRColumnStraightBar*> findByOwnerId(qint64 columnId);
    TDRColumnStraightBarSelSet* selSet() { return &m_selection; }

private:
    ITDRColumnStraightBar* barOf(HXVDBRecord record);

    IHXVService* m_service = nullptr;
    std::unordered_map<const vtx::CDBRecord*, ITDRColumnStraightBar> m_bars;
    TDRColumnStraightBarSelSet m_selection;
};

struct TDRColumnStraightBarCommon
{
    static void createColumnStraightBar(const IHXVElementDrawObj* column, const RBQSBEPointBarEO& point);

    // Null when the bar is not connected at that end.
    static ITDRColumnStraightBar* upStraightBar(const ITDRColumnStraightBar* bar);
    static ITDRColumnStraightBar* downStraightBar(const ITDRColumnStraightBar* bar);

    /// Stands for the diameter of a dowel or a bar that a foot has yet to be given.
    static constexpr double s_dDiamOfDowelBarAnchor = 0;
    /// The diameters that meet in the joint at the bar's foot, the lower first. Empty for a bar without one.
    static std::vector<double> realUpLowerFloorStraightBarDiamVector(const ITDRColumnStraightBar* bar);
};

/// Locked columns keep their marks.
struct TDRColumnStraightBarAutoMarkOperation
{
    /// Marks the ends that are not marked yet.
    static void autoMark(double connectRange, const QList<IHXVElementDrawObj*>& columns);
    static void clearMark(const QList<IHXVElementDrawObj*>& columns);
};

enum class EnStraightBarMarkState { Unmarked = 0, FullyMarked = 1, PartlyMarked = 2 };

/// Whether the Upper and the Down ends of a column's bars are marked Fully, Partly or Not at all.
enum class EnColumnMarkedState { All, None, UFDN, UFDP, UPDN, UPDP, UPDF, UNDP, UNDF };

struct TDRColumnCommon
{
    /// The columns of the next floor that overlap this one in the plan.
    static QList<IHXVElementDrawObj*> findUpperColumn(const IHXVElementDrawObj* column);
    static QList<IHXVElementDrawObj*> findDownColumn(const IHXVElementDrawObj* column);
    /// The candidate that has the column's section; null when none has.
    static IHXVElementDrawObj* checkIsSameColumn(const QList<IHXVElementDrawObj*>& candidates,
                                                 IHXVElementDrawObj* column);
    /// A column without bars is unmarked.
    static EnStraightBarMarkState judgeColumnMarkedState(const IHXVElementDrawObj* column);
    static EnColumnMarkedState judgeColumnMarkedAllState(const IHXVElementDrawObj* column);
    static bool isColumnLeftBottomIsHighPile(const IHXVElementDrawObj* column);

    static void reCalcColumnStraightBarPileState(const IHXVElementDrawObj* column,
                                                 const CVKSBESectionBarEO& section);
    static void reCalcColumnStraightBarPostionNo(const IHXVElementDrawObj* column,
                                                 const CVKSBESectionBarEO& section);
};

/// A length of a column that is stored as text: "600" when the user has set it, "A600" when it was read from
/// the model.
struct TDRColumnAutoCalcValue
{
    static bool IsAutoCalc(const QString& stored);
    /// One that was read is shown in brackets.
    static QString GetDisplayValue(const QString& stored);
    static int lengthOf(const QString& stored);
};

/// The property "ColumnBeamHeight": the depth of the beams at the top of a column.
class TDRColumnAutoCalcBeamHeight : public TDRColumnAutoCalcValue
{
public:
    explicit TDRColumnAutoCalcBeamHeight(IHXVElementDrawObj* column)
        : m_column(column)
    {
    }

    /// The text to store for what the model has now.
    QString calcBeamHeight() const;
    /// Stores that. False when the user has set the height, which then stays.
    bool updateBeamHeight() const;

    static void UpdateBeamHeight(const std::vector<IHXVElementDrawObj*>& columns);
    static int GetBeamHeight(IHXVElementDrawObj* column);
    static int calcTopElev(const IHXVElementDrawObj* column);
    static double calcNetHeight(const IHXVElementDrawObj* column, int beamHeight);

private:
    IHXVElementDrawObj* m_column;
};

/// The property "ColumnFoundationThickness": the depth of what a column stands on.
class TDRColumnAutoCalcFoundationThickness : public TDRColumnAutoCalcValue
{
public:
    explicit TDRColumnAutoCalcFoundationThickness(IHXVElementDrawObj* column)
        : m_column(column)
    {
    }

    QString calcFoundationThickness() const;
    bool updateFoundationThickness() const;

    static int GetFoundationThickness(IHXVElementDrawObj* column);
    static int calcBottomElev(const IHXVElementDrawObj* column);

private:
    IHXVElementDrawObj* m_column;
};

struct TDRColumnCalculateChecker
{
    /// Whether the bars of all these columns can be calculated. Tells the user what it finds.
    static bool ColumnCheckAll(const std::vector<IHXVElementDrawObj*>& columns);
    /// Whether all these columns are fully marked. Tells the user when they are not.
    static bool ColumnAllMarkCheck(const std::vector<IHXVElementDrawObj*>& columns);
};
