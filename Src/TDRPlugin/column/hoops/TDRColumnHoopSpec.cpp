/*
 * Reduces the hoop texts of a column's section bars to distinct spacings, and supplies the sort
 * order and the count check used when they are edited. readColumnHoopSpecs normalizes each text
 * before it looks for duplicates, so "A10@100" and "A8@100" become one spec, "100".
 */
#include "TDRColumnHoopSpec.h"

#include "host/RBQSectionBarEditor.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

constexpr int kLargestCount = 30000;

std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Gives a key that compares by form first: "150" becomes {0, 150, 0} and "100/200" becomes {1,
// 100, 200}, so 150 comes first.
std::tuple<int, double, int> sortKey(const TDRColumnHoopSpec& spec)
{
    enum Form { Single, Pair, Specification, Other };

    const QString& text = spec.spacing;
    if (const std::optional<int> number = integerOf(text))
        return {Single, *number, 0};
    if (!text.contains('/'))
        return {Other, 0, 0};
    // Rounded, since "equal within a tolerance" is not transitive.
    if (text.contains('@'))
        return {Specification, std::round(spec.value / vtx::g_DistEpsilon), 0};
    return {Pair, text.section('/', 0, 0).toInt(), text.section('/', 1, 1).toInt()};
}

} // namespace

bool TDRLocationHoopBarCountRecord::isBlank() const
{
    const auto counts = {&outerHoopBaseInside, &outerHoopBaseTop, &innerHoopBaseInside,
                         &innerHoopBaseTop,    &tieBaseInside,    &tieBaseTop};
    // Compares texts, not numbers, so a typed "00" is not blank although it is a valid count.
    return std::all_of(counts.begin(), counts.end(), [](const QString* count) { return *count == u'0'; })
           && remark.trimmed().isEmpty();
}

std::vector<TDRColumnHoopSpec> readColumnHoopSpecs(const IHXVElementDrawObj* column)
{
    CVKSBEAppService editor;
    editor.syncSectionBarData(column->element());
    const std::unique_ptr<CVKSBESectionBarEO> section = editor.getSectionBarEO();
    if (!section)
        return {};

    QStringList seen;
    std::vector<TDRColumnHoopSpec> specs;
    for (const RBQSBELineBarEO& bar : section->getLineBars()) {
        const RBQSBEBarInfoEO* info = bar.getSBEBarInfo();
        const QString spacing = normalizeHoopSpacing(info->getAsString());
        if (seen.contains(spacing))
            continue;
        seen << spacing;
        // The value is the diameter of the first bar with this spacing; later duplicates do not
        // change it.
        specs.push_back({spacing, {}, info->getDiameter(), column->id()});
    }
    return specs;
}

QString normalizeHoopSpacing(QString text)
{
    static const QRegularExpression legCount(R"(\([0-9]+\*[0-9]+\))");
    text.remove(legCount);

    const QStringList parts = text.split('/');
    // With one slash, the second part must be a whole number and there must be a single "@".
    // "A10@100/A8@200" fails this and is returned whole.
    const bool hasSpacing = parts.size() == 1
                                ? text.contains('@')
                                : parts.size() == 2 && integerOf(parts[1]) && text.count('@') == 1;
    return hasSpacing ? text.section('@', 1, 1) : text;
}

bool compareHoopSpecs(const TDRColumnHoopSpec* a, const TDRColumnHoopSpec* b)
{
    return sortKey(*a) < sortKey(*b);
}

bool isValidHoopCount(const QString& text)
{
    const std::optional<int> count = integerOf(text);
    return count && *count >= 0 && *count <= kLargestCount;
}
