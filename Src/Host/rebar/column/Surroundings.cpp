// What lies above and below a column: other columns, beams and foundations.

#include "Columns.h"
#include "Host/model/StoreyHeights.h"

using namespace host;

namespace {

constexpr QStringView kBeamHeight = u"ColumnBeamHeight";
constexpr QStringView kFoundationThickness = u"ColumnFoundationThickness";

/// Rounded. What a damaged file may hold beyond a thousand kilometres is cut off.
int wholeMillimetres(double length)
{
    // The limit of 1e9 lies within the range of a 32-bit int, so the rounding cannot overflow.
    return qRound(std::clamp(length, -1e9, 1e9));
}

/// How far below the elevation the lowest underside lies, among the members of the floor that the column's
/// section meets in the plan.
int depthBelow(double elevation, const IHXVElementDrawObj* column, const QPolygonF& section,
               const IHXVFloor* floor, std::initializer_list<int> elementTypes)
{
    if (!floor)
        return 0;
    const FloorLevels levels(floor);
    // Starting at 0 leaves out members whose underside is not below the elevation, and the result
    // is not negative. With the elevation at 3600, undersides at 3000 and 2900 give 700.
    double depth = 0;
    for (const int type : elementTypes) {
        for (const IHXVElementDrawObj* member :
             Model::of(column).drawObjs().overlapping(floor->id(), type, section.boundingRect())) {
            // The outline, the dearer read, only for a member that would go deeper.
            const DrawObj& candidate = DrawObj::of(member);
            const double memberDepth = elevation - candidate.bottomElevation(levels);
            if (memberDepth > depth && candidate.outline().intersects(section))
                depth = memberDepth;
        }
    }
    return wholeMillimetres(depth);
}

QString autoText(int value)
{
    // The leading "A" marks a value as calculated. IsAutoCalc accepts digits alone after it, so a
    // negative number would pass for one the user typed.
    return 'A' + QString::number(value);
}

template <class Read>
bool updateValue(IHXVElementDrawObj* column, QStringView property, Read readFromModel)
{
    // A typed value such as "700" is left alone, and false tells the caller so. An empty one
    // counts as automatic and is filled in.
    if (!TDRColumnAutoCalcValue::IsAutoCalc(column->properties()->stringValue(property)))
        return false;
    column->properties()->setString(property, readFromModel(), Notify);
    return true;
}

template <class Read>
int valueOf(IHXVElementDrawObj* column, QStringView property, Read readFromModel)
{
    // The column's own record goes first. If it holds "A650", that is used as stored, without a
    // new calculation; if it is empty and the property is automatic too, the value is read from
    // the model now, but not saved.
    const QString own = column->record().getString(property);
    const QString stored = own.isEmpty() ? column->properties()->stringValue(property) : own;
    const bool isUnread = own.isEmpty() && TDRColumnAutoCalcValue::IsAutoCalc(stored);
    return std::max(TDRColumnAutoCalcValue::lengthOf(isUnread ? readFromModel() : stored), 0);
}

qint64 regionOf(Model& model, const IHXVFloor* floor)
{
    return model.table(u"Floor").FindByID(floor->id()).getInt64(u"RegionID", -1);
}

double topOf(const IHXVFloor* floor)
{
    // A floor may stand for several equal storeys: a bottom at 6000, a height of 3000 and a count
    // of 4 put the top at 18000.
    return floor->bottomElevation() + floor->height() * floor->standardCount();
}

/// The storey in which the column ends: its own, or, for one that goes on through the top, the storey above
/// whose top it reaches. What lies above the column, the beams it meets and the column it carries, is there.
IHXVFloor* storeyOfTop(const IHXVElementDrawObj* column)
{
    IHXVFloor* own = column->floor();
    const double top = DrawObj::of(column).topElevation();
    if (!own || top <= topOf(own) + kLevelTolerance)
        return own;
    Model& model = Model::of(column);
    const qint64 region = regionOf(model, own);
    const QList<IHXVFloor*> floors = model.floors();
    // Goes up from the next floor and takes the first one of the same region that is high enough.
    // If even the highest is too low, the column's own floor is the answer.
    for (int index = floors.indexOf(own) + 1; index < floors.size(); ++index) {
        IHXVFloor* above = floors[index];
        if (regionOf(model, above) == region && top <= topOf(above) + kLevelTolerance)
            return above;
    }
    return own;
}

// Counts storeys from the given floor, upwards if positive and downwards if negative. The list is
// empty when there is no floor there.
QList<IHXVElementDrawObj*> neighbours(const IHXVElementDrawObj* column, const IHXVFloor* floor, int storeys)
{
    Model& model = Model::of(column);
    return floor ? columnsIn(model, floorAbove(model, floor->id(), storeys), footprintOf(column))
                 : QList<IHXVElementDrawObj*>();
}

} // namespace

IHXVFloor* host::floorAbove(Model& model, qint64 floorId, int storeys)
{
    const QList<IHXVFloor*> floors = model.floors();
    const int index = floors.indexOf(model.findFloor(floorId));
    // value() gives null beyond either end of the list, and the search in findDownColumn relies on
    // this to stop.
    return index < 0 ? nullptr : floors.value(index + storeys);
}

QList<IHXVElementDrawObj*> host::columnsIn(Model& model, const IHXVFloor* floor, const QRectF& area)
{
    if (!floor)
        return {};
    return model.drawObjs().overlapping(floor->id(), TElementType::Column, area)
           + model.drawObjs().overlapping(floor->id(), TElementType::OtherColumn, area);
}

QList<IHXVElementDrawObj*> TDRColumnCommon::findUpperColumn(const IHXVElementDrawObj* column)
{
    // Starts from the storey where the column ends, not where it stands, so a column through two
    // storeys finds the one above its real top.
    return neighbours(column, storeyOfTop(column), 1);
}

QList<IHXVElementDrawObj*> TDRColumnCommon::findDownColumn(const IHXVElementDrawObj* column)
{
    const QList<IHXVElementDrawObj*> below = neighbours(column, column->floor(), -1);
    if (!below.isEmpty() || !column->floor())
        return below;
    // Where the floor below has no column at the place, one from further down may go on through it, and end
    // where this one stands.
    Model& model = Model::of(column);
    const IHXVFloor* floorBelow = floorAbove(model, column->floorId(), -1);
    if (!floorBelow)
        return {};
    const qint64 region = regionOf(model, floorBelow);
    // For a column on the fifth floor with none at its place on the fourth, this looks at the
    // third, the second and so on.
    for (int storeys = 2; const IHXVFloor* lower = floorAbove(model, column->floorId(), -storeys);
         ++storeys) {
        if (regionOf(model, lower) != region)
            continue;
        QList<IHXVElementDrawObj*> reaching = columnsIn(model, lower, footprintOf(column));
        if (reaching.isEmpty())
            continue;
        // The nearest storey with columns at the place settles the matter: those that end in the
        // floor below are kept, and if none does, the result is empty and the search goes no
        // deeper.
        reaching.erase(std::remove_if(reaching.begin(), reaching.end(),
                                      [&](const IHXVElementDrawObj* candidate) {
                                          return storeyOfTop(candidate) != floorBelow;
                                      }),
                       reaching.end());
        return reaching;
    }
    return {};
}

// Compares whole-number width and height as entered, so 400 by 600 does not match 600 by 400. The
// first match wins, and null means there is none.
IHXVElementDrawObj* TDRColumnCommon::checkIsSameColumn(const QList<IHXVElementDrawObj*>& candidates,
                                                       IHXVElementDrawObj* column)
{
    const auto sectionOf = [](IHXVElementDrawObj* edo) {
        return QSize(edo->properties()->intValue(u"SectionWidth"),
                     edo->properties()->intValue(u"SectionHeight"));
    };
    for (IHXVElementDrawObj* candidate : candidates) {
        if (sectionOf(candidate) == sectionOf(column))
            return candidate;
    }
    return nullptr;
}

bool TDRColumnAutoCalcValue::IsAutoCalc(const QString& stored)
{
    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    // "A700", a bare "A" and empty text are automatic; "700" and "A7x" are not. The test for empty
    // text has to come first, since front() needs a character.
    return stored.isEmpty()
           || (stored.front() == 'A' && std::all_of(stored.begin() + 1, stored.end(), isDigit));
}

QString TDRColumnAutoCalcValue::GetDisplayValue(const QString& stored)
{
    // Calculated values appear in brackets: "A700" becomes "(700)", while a typed "700" stays as
    // it is.
    return IsAutoCalc(stored) && !stored.isEmpty() ? '(' + stored.mid(1) + ')' : stored;
}

int TDRColumnAutoCalcValue::lengthOf(const QString& stored)
{
    // Both "A700" and "700" give 700. Empty text, or text that is not a whole number, gives 0.
    return stored.mid(IsAutoCalc(stored) ? 1 : 0).toInt();
}

QString TDRColumnAutoCalcBeamHeight::calcBeamHeight() const
{
    // Measures down from the column's top to the lowest underside of the beams there. They are
    // sought in the storey the column reaches, which need not be the one it belongs to.
    return autoText(depthBelow(calcTopElev(m_column), m_column, DrawObj::of(m_column).outline(),
                               storeyOfTop(m_column), {TElementType::Beam, TElementType::FoundationBeam}));
}

bool TDRColumnAutoCalcBeamHeight::updateBeamHeight() const
{
    return updateValue(m_column, kBeamHeight, [this] { return calcBeamHeight(); });
}

void TDRColumnAutoCalcBeamHeight::UpdateBeamHeight(const std::vector<IHXVElementDrawObj*>& columns)
{
    for (IHXVElementDrawObj* column : columns)
        TDRColumnAutoCalcBeamHeight(column).updateBeamHeight();
}

int TDRColumnAutoCalcBeamHeight::GetBeamHeight(IHXVElementDrawObj* column)
{
    // Calculates through the model only when valueOf finds nothing stored, so the result may be
    // older than the latest change to the beams.
    return valueOf(column, kBeamHeight, [=] { return TDRColumnAutoCalcBeamHeight(column).calcBeamHeight(); });
}

int TDRColumnAutoCalcBeamHeight::calcTopElev(const IHXVElementDrawObj* column)
{
    return wholeMillimetres(DrawObj::of(column).topElevation());
}

double TDRColumnAutoCalcBeamHeight::calcNetHeight(const IHXVElementDrawObj* column, int beamHeight)
{
    const vtx::CBox3d box = column->shape()->box();
    // Taken from the extent of the column's shape: from 0 to 3600 with a beam of 700 leaves 2900.
    return box.max.z - box.min.z - beamHeight;
}

QString TDRColumnAutoCalcFoundationThickness::calcFoundationThickness() const
{
    using namespace TElementType;
    const int foot = calcBottomElev(m_column);
    const IHXVFloor* floorBelow = floorAbove(Model::of(m_column), m_column->floorId(), -1);
    const QPolygonF section = DrawObj::of(m_column).outline();
    // The foundation may belong to the column's own floor or to the one below, so both are
    // measured from the foot and the deeper one counts. Ordinary beams are considered just on the
    // floor below. With the foot at -100 and the lowest underside at -900 the result is "A800"; on
    // the lowest floor the second depth is 0.
    return autoText(
        std::max(depthBelow(foot, m_column, section, m_column->floor(), {RaftFoundation, FoundationBeam}),
                 depthBelow(foot, m_column, section, floorBelow, {RaftFoundation, FoundationBeam, Beam})));
}

bool TDRColumnAutoCalcFoundationThickness::updateFoundationThickness() const
{
    return updateValue(m_column, kFoundationThickness, [this] { return calcFoundationThickness(); });
}

int TDRColumnAutoCalcFoundationThickness::GetFoundationThickness(IHXVElementDrawObj* column)
{
    return valueOf(column, kFoundationThickness,
                   [=] { return TDRColumnAutoCalcFoundationThickness(column).calcFoundationThickness(); });
}

int TDRColumnAutoCalcFoundationThickness::calcBottomElev(const IHXVElementDrawObj* column)
{
    return wholeMillimetres(DrawObj::of(column).bottomElevation());
}
