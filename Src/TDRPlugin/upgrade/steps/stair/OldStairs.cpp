/*
 * Translates seven old kinds of stairs into the parametric stair model, with kKinds as the table
 * that everything is looked up in. createStairModel builds a model from the defaults of a kind,
 * parsePolyValue gives names to the stored values, and applyStairParam puts one named value into
 * the model, so the model has to be created before values are applied. handrailConf and
 * subPolyValueBar supply the handrails and the empty bar entries as JSON texts. An unknown kind
 * gives empty results, or 0 for the new id.
 */
#include "OldStairs.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace OldStairs {
namespace {

// The defaults of one flight. Its number is not stored but follows from its place in
// Kind::flights, counted from 1.
struct Flight
{
    int stepCount;
    const char* type;
    int width;
    const char* barCodes; ///< empty for a flight without bars of its own
};

struct Kind
{
    int oldId;
    // Stands in the order of the stored values, which parsePolyValue matches by position. Moving a
    // name would give its value to another parameter.
    const char* paramNames;
    int slabExtend;
    int stairWellWidth;
    int beamCount;
    std::vector<Flight> flights;
    // The numbers may have gaps: kind 261 has slabs 2 and 3 but no slab 1.
    std::map<int, int> slabLengths; ///< by the slab's number
    QJsonArray subPolyIds;          ///< the first is the new id
};

// Bar codes parted by single spaces, from which emptyBars makes keys such as "Flight1_TBDJ_Bar".
constexpr char kPlain[] = "TBDJ TBFBJ TBMJ";
constexpr char kHighLanding[] = "GDPBDJ TBDJ TBFBJ TBMJ";
constexpr char kLowLanding[] = "DDPBFJ TBDJ TBFBJ TBMJ";

// In the double-run stairs, which have five beams, the last two have no size and the first slab has bars.
constexpr int kBeamsWithSize = 3;
// The new id that kinds 265, 266 and 267 share.
constexpr int kDoubleRun = 22701;

// clang-format off
const Kind kKinds[] = {
    {259, "T1KD;N1;LB1HD;TB1KD;TB1GD;TB1HD;PTBHD;T2KD;N2;LB2HD;TB2KD;TB2GD;TB2HD;TL1KD;TL1GD;TL2KD;TL2GD;TJXGD;BGZCD;LGZCD1;LGZCD2;LGJB",
     200, 32767, 2, {{14, "AT", 1200, kHighLanding}, {4, "AT", 1200, kLowLanding}},
     {{1, 0}}, {22705, 2270513, 2270523}},
    {260, "LTKD;N1;PT1CD;LB1HD;TB1KD;TB1GD;PTB1HD;TB1HD;N2;LB2HD;TB2KD;TB2GD;TB2HD;TL1KD;TL1GD;TL2KD;TL2GD;TJXGD;LGZCD;LGJB",
     0, 32767, 2, {{14, "AT", 1200, "TBFBJ TBSDDJ TBSDMJ TBXDDJ TBXDMJ"}, {4, "AT", 1200, ""}},
     {{1, 1800}}, {22703, 2270311}},
    {261, "LTKD;N1;LB1HD;TB1KD;TB1GD;TB1HD;TL1KD;TL1GD;TL2KD;TL2GD;TJXGD;LGZCD;LGJB",
     0, 32767, 2, {{12, "AT", 1200, kPlain}},
     {{2, 0}, {3, 0}}, {22704, 2270411, 22704113}},
    {262, "TL1KD;TL1GD;LGJB;TJXGD;N1;N2;T1KD;T2KD;BGZCD;TB1GD;TB1KD;TB1HD;PTB1HD;TB2HD;TB2KD;TB2GD;PTB2HD;LBHD;T3KD;N3;TB3HD;TB3GD;TB3KD;LGZCD",
     200, 160, 1, {{7, "AT", 1200, kHighLanding}, {4, "AT", 1200, "DDPBFJ GDPBDJ TBDJ TBFBJ TBMJ"}, {7, "AT", 1200, kLowLanding}},
     {{1, 0}, {2, 0}}, {22706, 2270613, 2270623, 2270633}},
    {265, "LTKD;N1;PTCD;TBKD;TBGD;PTBHD;TBHD;TL1KD;TL1GD;TL2KD;TL2GD;TL3KD;TL3GD;TJKD;TJXGD;BGZCD;LGZCD;LGJB;KTJ;TL4GD;SLBHD;SLBKD;XLBHD;XLBKD;TL4KD",
     200, 200, 5, {{12, "AT", 1000, kPlain}, {12, "AT", 1000, kPlain}},
     {{1, 1800}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {22701, 22701401, 2270111, 2270121, 22701113, 22701213}},
    {266, "LTKD;N1;PT1CD;TB1KD;TB1GD;PTB1HD;TB1HD;N2;PT2CD;TB2KD;TB2GD;PTB2HD;TB2HD;TL1KD;TL1GD;TL2KD;TL2GD;TL3KD;TL3GD;TJKD;TJXGD;BGZCD;LGZCD;LGJB;KTJ;TL4GD;SLBHD;SLBKD;XLBHD;XLBKD;TL4KD",
     200, 200, 5, {{12, "AT", 1000, kPlain}, {6, "CT", 1000, kHighLanding}},
     {{1, 1800}, {2, 0}, {3, 0}, {4, 0}, {5, 1680}}, {22701, 22701401, 2270111, 2270123, 22701113, 22701233}},
    {267, "LTKD;N1;PT1CD;TB1KD;TB1GD;PTB1HD;TB1HD;N2;PT2CD;TB2KD;TB2GD;PTB2HD;TB2HD;TL1KD;TL1GD;TL2KD;TL2GD;TJKD;TJXGD;BGZCD;LGZCD;LGJB;TL3KD;TL3GD;KTJ;TL4KD;TL4GD;SLBKD;SLBHD;XLBHD;XLBKD",
     200, 200, 5, {{12, "AT", 1000, kPlain}, {6, "BT", 1000, kLowLanding}},
     {{1, 1800}, {2, 0}, {3, 0}, {4, 1680}, {5, 0}}, {22701, 22701401, 2270111, 2270122, 22701113, 22701223}},
};

// handrailTemplate puts the handrail's width in place of the %1 and %2 in these texts.
constexpr char kHandrailInWell[] = R"({"top":false,"default":true,"handrail":[{"position":"2","width":"%1","height":"1100","railing":"0"}]})";
constexpr char kHandrailsOnBothSides[] = R"({"top":false,"default":true,"handrail":[{"position":"0","width":"%1","height":"1100","railing":"0"},{"position":"1","width":"%2","height":"1100","railing":"0"}]})";
constexpr char kHandrailOnLeft[] = R"({"top":false,"default":true,"handrail":[{"position":"0","width":"%1","height":"1100","railing":"0"}]})";
constexpr char kHandrailOnRight[] = R"({"top":false,"default":true,"handrail":[{"position":"1","width":"%1","height":"1100","railing":"0"}]})";
// clang-format on

const Kind* findKind(int oldId)
{
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [oldId](const Kind& kind) { return kind.oldId == oldId; });
    return found == std::end(kKinds) ? nullptr : found;
}

QString text(int number)
{
    return QString::number(number);
}

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject emptyBars(const QString& name, const QString& codes)
{
    QJsonObject member{{"Name", name}};
    // "Beam1" with "GJ LJ" gives the keys "Beam1_GJ_Bar" and "Beam1_LJ_Bar". An empty text would
    // still split into one empty code and give "Beam1__Bar", so callers must not pass one.
    for (const QString& code : codes.split(' '))
        member.insert(name + "_" + code + "_Bar", "");
    return member;
}

QString handrailTemplate(int polyId, int width)
{
    switch (polyId) {
    case 22701:
    case 22702:
    case 22707:
    case 22708:
        return QString(kHandrailInWell).arg(width);
    case 22703:
        // Each call of arg fills only the lowest placeholder left, so the two rails need two
        // calls.
        return QString(kHandrailsOnBothSides).arg(width).arg(width);
    case 22704:
        return QString(kHandrailOnLeft).arg(width);
    case 22705:
    case 22706:
        return QString(kHandrailOnRight).arg(width);
    default:
        return {};
    }
}

/// -1 when there is none.
int digitAt(const QString& name, int index)
{
    // The length is tested first, so a short name gives -1 instead of a read past its end. At
    // index 2, "TB1KD" gives 1 and "TBKD" gives -1.
    return index < name.size() && name[index].isDigit() ? name[index].digitValue() : -1;
}

void applyOverallWidth(int oldKind, int width, cvkStair::CVKParamStairModel& model, const Params& params)
{
    const bool hasWell = params.contains("TJKD");
    // The overall width covers two flights and the well between them: 2600 with a TJKD of 200
    // leaves 1200 for each. The subtraction is done in 64 bits so that it cannot overflow.
    const int flightWidth = hasWell ? int((qint64(width) - params["TJKD"].toInt()) / 2) : width;
    // Kind 260 has no TJKD among its names, so both of its flights get the full width.
    if (hasWell || oldKind == 260)
        model.setFlightWidth(2, flightWidth);
    model.setFlightWidth(1, flightWidth);
}

void applyLandingParam(int oldKind, const QString& name, int value, cvkStair::CVKParamStairModel& model)
{
    // These are the slabs that have a default length of 1680 in kKinds: slab 5 for kind 266 and
    // slab 4 for kind 267.
    const int secondLanding = oldKind == 266 ? 5 : oldKind == 267 ? 4 : 0;
    if (name == "PT1CD" || name == "PTCD")
        model.setSlabLength(1, value);
    else if (name == "PT2CD")
        model.setSlabLength(secondLanding, value);
    else if (name == "PTB1HD" || name == "PTBHD")
        model.setSlabThick(1, value);
    else if (name == "PTB2HD")
        model.setSlabThick(secondLanding, value);
}

/// A name without a digit speaks for both flights.
void applyFlightParam(const QString& name, const QString& value, cvkStair::CVKParamStairModel& model)
{
    bool isInteger = false;
    bool isNumber = false;
    const int integer = value.toInt(&isInteger);
    const double number = value.toDouble(&isNumber);
    const int digit = digitAt(name, 2);
    // "TB2GD" sets flight 2 alone, while "TBGD" sets flights 1 and 2.
    for (const int flight : digit >= 0 ? std::vector{digit} : std::vector{1, 2}) {
        // A step height may have a fraction, such as 161.5, whereas widths and thicknesses are
        // taken only as integers.
        if (name.contains("GD") && isNumber)
            model.setFlightStepHeight(flight, number);
        if (name.contains("KD") && isInteger)
            model.setFlightStepWidth(flight, integer);
        else if (name.contains("HD") && isInteger)
            model.setFlightThick(flight, integer);
    }
}

} // namespace

Params parsePolyValue(const QString& polyValue, int oldKind)
{
    const Kind* kind = findKind(oldKind);
    const QStringList names = kind ? QString(kind->paramNames).split(";") : QStringList();
    const QStringList values = polyValue.split(";");
    Params params;
    // Nothing is paired unless the counts agree. Kind 261 has 13 names, so a text of 12 values, or
    // of 13 with a semicolon after the last, gives no parameters at all.
    for (int i = 0; names.size() == values.size() && i < names.size(); ++i)
        params.insert(names[i], values[i]);
    return params;
}

int newPolyId(int oldKind)
{
    const Kind* kind = findKind(oldKind);
    return kind ? kind->subPolyIds.first().toInt() : 0;
}

cvkStair::CVKParamStairModel createStairModel(int oldKind)
{
    cvkStair::CVKParamStairModel model;
    const Kind* kind = findKind(oldKind);
    if (!kind)
        return model;

    QJsonArray beams;
    for (int number = 1; number <= kind->beamCount; ++number) {
        // Beams 4 and 5 get zeros, which concerns kinds 265, 266 and 267 only.
        const bool hasSize = number <= kBeamsWithSize;
        beams << QJsonObject{{"Name", "Beam" + text(number)},
                             {"Height", hasSize ? "300" : "0"},
                             {"Width", hasSize ? "200" : "0"}};
    }
    QJsonArray flights;
    for (const Flight& flight : kind->flights) {
        const int number = flights.size() + 1;
        // Flight 1 runs from slab 2 to slab 3 and flight 2 from slab 4 to slab 5. Slab 1 belongs
        // to no flight.
        flights << QJsonObject{{"Name", "Flight" + text(number)},
                               {"BottomSlab", text(2 * number)},
                               {"TopSlab", text(2 * number + 1)},
                               {"StepCount", text(flight.stepCount)},
                               {"StepHeight", "150"},
                               {"StepWidth", "280"},
                               {"Thick", "100"},
                               {"Type", flight.type},
                               {"Width", text(flight.width)}};
    }
    QJsonArray slabs;
    for (const auto& [number, length] : kind->slabLengths)
        slabs << QJsonObject{{"Name", "Slab" + text(number)}, {"Length", text(length)}, {"Thick", "100"}};

    // Sizes and counts go in as texts, and only the ids of SubPolyID are JSON numbers.
    model.fromJson(compact({{"AntislipDistance", "300"},
                            {"Beam", beams},
                            {"BeamExtend", "200"},
                            {"DeductStairWell", "500"},
                            {"Flight", flights},
                            {"SkirtHeight", "150"},
                            {"Slab", slabs},
                            {"SlabExtend", text(kind->slabExtend)},
                            {"StairWellWidth", text(kind->stairWellWidth)},
                            {"SubPolyID", kind->subPolyIds}}));
    return model;
}

void applyStairParam(int oldKind, const QString& name, const QString& value,
                     cvkStair::CVKParamStairModel& model, const Params& params)
{
    bool isInteger = false;
    const int number = value.toInt(&isInteger);

    // Comes before the integer test because a step height may have a fraction. Names such as
    // "PTB1HD" also contain "TB" but belong to a landing, so they are kept out here.
    if (name.contains("TB") && !name.contains("PT"))
        return applyFlightParam(name, value, model);
    if (name == "T1KD" || name == "T2KD" || name == "T3KD")
        return model.setFlightWidth(digitAt(name, 1), number);
    if (!isInteger)
        return;

    // Beam 4 has no size, so its two parameters are passed over. Names that no branch below takes,
    // such as "LB1HD", change nothing either, and "LGJB" is left for handrailConf.
    const bool isBeamWithSize = name.contains("TL") && name != "TL4GD" && name != "TL4KD";
    if (name == "BGZCD") {
        model.setSlabExtend(number);
    } else if (name == "KTJ") {
        model.setDeductStairWell(number);
    } else if (name.contains("LGZCD")) {
        // Kind 259 has both LGZCD1 and LGZCD2. The model takes one value for them, so the one
        // applied last stands.
        model.setBeamExtend(number);
    } else if (name == "LTKD") {
        // Needs all the parameters and not just this one, because the width of the well has to be
        // taken off.
        applyOverallWidth(oldKind, number, model, params);
    } else if (name.contains("N")) {
        model.setFlightStepCount(digitAt(name, 1), number);
        if (oldKind == 265) // its two flights are alike
            model.setFlightStepCount(2, number);
    } else if (name.contains("PT")) {
        applyLandingParam(oldKind, name, number, model);
    } else if (name == "TJKD") {
        model.setStairWellWidth(number);
    } else if (name == "TJXGD") {
        model.setSkirtHeight(number);
    } else if (isBeamWithSize && name.contains("KD")) {
        model.setBeamWidth(digitAt(name, 2), number);
    } else if (isBeamWithSize && name.contains("GD")) {
        model.setBeamHeight(digitAt(name, 2), number);
    }
}

QString handrailConf(const Params& params, int oldKind)
{
    bool isInteger = false;
    const int width = params.value("LGJB").toInt(&isInteger);
    // A width that is missing, not an integer or outside 0 to 1000 is replaced by 200. Both limits
    // are themselves accepted.
    return handrailTemplate(newPolyId(oldKind), isInteger && width >= 0 && width <= 1000 ? width : 200);
}

QString subPolyValueBar(int oldKind)
{
    const Kind* kind = findKind(oldKind);
    if (!kind)
        return {};

    QJsonArray beams;
    for (int number = 1; number <= kind->beamCount; ++number)
        beams << emptyBars("Beam" + text(number), "CMGJ GJ LJ SBGJ XBGJ");
    QJsonArray flights;
    for (const Flight& flight : kind->flights) {
        // The number comes from the flights added so far, so a flight without bars has to be the
        // last of its kind, as in kind 260. Otherwise those after it would get the wrong names.
        if (*flight.barCodes)
            flights << emptyBars("Flight" + text(flights.size() + 1), flight.barCodes);
    }
    QJsonArray slabs;
    if (newPolyId(oldKind) == kDoubleRun)
        slabs << emptyBars("Slab1", "XDJ XMJ YDJ YMJ");
    return compact({{"Beam", beams}, {"Flight", flights}, {"Slab", slabs}});
}

} // namespace OldStairs
