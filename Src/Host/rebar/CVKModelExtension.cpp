/*
 * Upgrades a project database, chooses how repeated records are merged, and logs run times. The
 * section steps build on each other: the first adds a record to SBEBarModel for an element, and
 * the other two follow that record's ElementID back to the element to derive a formula and the bar
 * numbers. Both count through BarCounts, so the formula's total equals the number of bar numbers.
 */
#include "host/CVKModelExtension.h"

#include "Host/store/Records.h"
#include "Host/store/Values.h"
#include "Host/store/Versions.h"

#include <QLoggingCategory>

namespace {

// Info messages of this category are off by default, so the timings appear only when logging rules
// turn them on.
Q_LOGGING_CATEGORY(lcTiming, "tdr.timing", QtWarningMsg)

constexpr int kMostBarsInAText = 200;

/// The count in a text such as "4C22".
int countOf(const QString& bars)
{
    // Only leading digits count, so "C22" gives 0. So does a number too large for an int, because
    // toInt() then returns 0.
    const auto end = std::find_if_not(bars.begin(), bars.end(), [](QChar c) { return c.isDigit(); });
    // The cap bounds the numbering loop of upDataSBESectionBarNo() to 200 + 2*200 + 2*200 = 1000
    // rounds.
    return std::min(bars.left(int(end - bars.begin())).toInt(), kMostBarsInAText);
}

struct BarCounts
{
    explicit BarCounts(HXVDBRecord element)
        : corners(countOf(element.getString(u"CornerBar")))
        , alongB(countOf(element.getString(u"BSideBar")))
        , alongH(countOf(element.getString(u"HSideBar")))
    {
    }

    int corners;
    int alongB;
    int alongH;
};

} // namespace

bool CVKVersionComparator::isOlder(const QString& version, const QString& other) const
{
    // Compared as parsed versions, since as plain texts "1.10" would come before "1.9".
    return host::parseVersion(version) < host::parseVersion(other);
}

QString CVKVersionSwitchExecutor::version() const
{
    return host::kCurrentVersion;
}

bool CVKVersionSwitchExecutor::execUpgrade()
{
    if (hasDatabases())
        host::stampVersion(*m_pTargetDB);
    return hasDatabases();
}

HXVDealRepeatMethod::Mode CVKDealRepeatMethod::repeatMode(const QString& table, QString& keyField) const
{
    if (host::sameName(table, u"ProjSetting")) {
        keyField = "FieldName";
        return OverwriteByKey;
    }
    // Cleared so that no key from an earlier table is left with the caller.
    keyField.clear();
    return host::sameName(table, u"ElementTypeDict") || host::sameName(table, u"ElementSubTypeDict")
               ? Skip
               : Replace;
}

void CVKSBEBarModelAdaptorDAO::upDateSBESectionBar(HXVDBRecord element, const vtx::CDBTable*,
                                                   vtx::CDatabase* database) const
{
    vtx::CDBTable* sections = database->GetTable(u"SBEBarModel");
    // An element that already has a section is skipped, so a repeated run adds no second one.
    if (!sections || element.isNull(u"CornerBar") || sections->Find(u"ElementID", element.id()))
        return;
    const QStringList bars{element.getString(u"CornerBar"), element.getString(u"BSideBar"),
                           element.getString(u"HSideBar")};
    host::addRecord(*sections, {{u"ElementID", element.id()}, {u"SectionBars", bars.join(';')}});
}

void CVKSBEBarModelAdaptorDAO::upDateSBESectionBarFormula(HXVDBRecord section, const vtx::CDBTable* elements,
                                                          vtx::CDatabase*) const
{
    if (const HXVDBRecord element = elements->Find(u"ID", section.value(u"ElementID"))) {
        const BarCounts counts(element);
        // Counts of 4, 2 and 1 give "4+2*2+2*1", as the side bars occur on two opposite sides.
        section.setString(
            u"Formula",
            QStringLiteral("%1+2*%2+2*%3").arg(counts.corners).arg(counts.alongB).arg(counts.alongH));
    }
}

void CVKSBEBarModelAdaptorDAO::upDataSBESectionBarNo(HXVDBRecord section, const vtx::CDBTable* elements,
                                                     vtx::CDatabase*) const
{
    if (const HXVDBRecord element = elements->Find(u"ID", section.value(u"ElementID"))) {
        const BarCounts counts(element);
        QStringList numbers;
        // The size of the list is the counter: counts of 4, 2 and 1 give the numbers 1 to 10.
        while (numbers.size() < counts.corners + 2 * counts.alongB + 2 * counts.alongH)
            numbers << QString::number(numbers.size() + 1);
        section.setString(u"BarNumbers", numbers.join(','));
    }
}

const CVKProjFolderZVSManager* CVKProjFolderZVSManager::getInstance(const QString&)
{
    static const CVKProjFolderZVSManager manager;
    return &manager;
}

CVKRunTracker* CVKRunTracker::instance()
{
    static CVKRunTracker tracker;
    return &tracker;
}

void CVKRunTracker::stopTrackWork(const QString& name)
{
    // Taking the timer out means that a second stop logs nothing; a name never started gives an
    // invalid timer and is ignored too.
    if (const QElapsedTimer timer = m_running.take(name); timer.isValid())
        qCInfo(lcTiming) << name << timer.elapsed() << "ms";
}
