#include "BarExports.h"

#include "DxfWriter.h"
#include "Host/rebar/BarStore.h"
#include "Host/store/Files.h"
#include "host/HXVService.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include <numeric>

namespace host {
namespace {

struct FormatTexts
{
    QStringView caption;
    QStringView stem; ///< of the proposed file name
    QStringView filter;
    QStringView suffix;
};

// By TDRExportDlgBase::Format.
constexpr FormatTexts kFormats[] = {
    {u"导出钢筋数据", u"钢筋数据", u"逗号分隔表 (*.csv)", u"csv"},
    {u"导出排布图", u"排布图", u"SVG 图 (*.svg)", u"svg"},
    {u"导出下料表", u"下料表", u"DXF 图 (*.dxf)", u"dxf"},
};

/// Whole millimetres without a fraction.
QString number(double value, int decimals = 1)
{
    return value == std::round(value) ? QString::number(qint64(value))
                                      : QString::number(value, 'f', decimals);
}

/// How much room a text takes in a drawing, by the metrics of WenQuanYi Micro Hei, the workbench's Chinese
/// font. CAD programs and renderers scale a TrueType font so that its capital letters are as high as the
/// text: in that font a Chinese character is then about 1.4 times the height wide and a digit about 0.77. A
/// text is measured as the file holds it, so an escape `\U+XXXX` counts as its seven characters.
double textWidth(const QFontMetricsF& metrics, const QString& text, double height)
{
    QByteArray written;
    for (const uint character : text.toUcs4())
        written += DxfWriter::encoded(character);
    return metrics.horizontalAdvance(DxfWriter::decoded(written)) * height
           / std::max(metrics.capHeight(), 1.0);
}

double totalLength(const ITDRMainBar& bar)
{
    return bar.count * bar.length;
}

/// In hundredths of a kilogram, as printed, so that a total adds up from the rows that it stands under.
qint64 weightOf(const ITDRMainBar& bar)
{
    return qRound64(steelWeight(bar.diameter, totalLength(bar)) * 100);
}

QString kilograms(qint64 hundredths)
{
    return QString::number(hundredths / 100.0, 'f', 2);
}

QString csvField(const QString& text)
{
    if (!text.contains(QRegularExpression("[\",\r\n]")))
        return text;
    return '"' + QString(text).replace('"', "\"\"") + '"';
}

BarElevation elevationOf(const ExportedMember& member)
{
    // Hoops run across an upright member, and its diagram leaves them out.
    std::vector<ITDRMainBar> bars = member.bars;
    if (!member.lies)
        bars.erase(std::remove_if(bars.begin(), bars.end(),
                                  [](const ITDRMainBar& bar) { return bar.kind == ITDRMainBar::Hoop; }),
                   bars.end());
    // A bar of a wall or a slab has no course of its own, and is drawn along its length.
    for (ITDRMainBar& bar : bars) {
        if (bar.course.from == bar.course.to)
            bar.course = {0, bar.length};
    }
    BarElevation elevation;
    elevation.levels = member.levels;
    elevation.members = {{memberTitle(member.name, member.number), std::move(bars)}};
    return elevation;
}

} // namespace

std::vector<ExportedMember> exportedMembers(IHXVService* service, ITDRProject& project,
                                            const std::vector<qint64>& ids)
{
    std::vector<ExportedMember> members;
    for (const qint64 id : ids) {
        IHXVElementDrawObj* object = service->model()->drawObjManager()->findById(id);
        if (!object)
            continue;
        ExportedMember member;
        member.floor = object->floor() ? object->floor()->name() : QString();
        member.name = object->element()->name();
        member.number = object->properties()->stringValue(u"CodeNumber");
        member.bars = project.barCommandModel()->bars(id);
        const int type = object->elementType();
        member.lies = type != TElementType::Column && type != TElementType::ShearWall;
        if (type == TElementType::Beam || type == TElementType::FoundationBeam)
            member.levels = supportsOf(object);
        else if (!member.lies)
            member.levels = {{0, "层底"}, {object->floor() ? object->floor()->height() : 0, "层顶"}};
        members.push_back(std::move(member));
    }
    return members;
}

QByteArray barTableCsv(const std::vector<ExportedMember>& members)
{
    QStringList lines{"楼层,构件,编号,钢筋,类别,规格,直径(mm),间距,根数,单长(mm),总长(mm),重量(kg),公式"};
    for (const ExportedMember& member : members) {
        for (const ITDRMainBar& bar : member.bars) {
            const QStringList fields{member.floor,
                                     member.name,
                                     member.number,
                                     bar.name,
                                     bar.kind == ITDRMainBar::Hoop ? "箍筋" : "纵筋",
                                     barSpecification(bar),
                                     number(bar.diameter),
                                     bar.spacing,
                                     QString::number(bar.count),
                                     number(bar.length),
                                     number(totalLength(bar)),
                                     kilograms(weightOf(bar)),
                                     bar.formula};
            QStringList quoted;
            for (const QString& field : fields)
                quoted << csvField(field);
            lines << quoted.join(',');
        }
    }
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

QByteArray diagramsSvg(const std::vector<ExportedMember>& members)
{
    // In pixels.
    constexpr int kUprightHeight = 560;
    constexpr int kLyingWidth = 960;
    constexpr int kHeading = 32;
    constexpr int kGap = 24;
    constexpr int kRightMargin = 40; // for the label of a short bar at the end of a beam

    struct Placed
    {
        const ExportedMember* member;
        BarElevation elevation;
        QRect frame;
    };
    std::vector<Placed> placed;
    QStringList description;
    int width = 0;
    int top = 0;
    for (const ExportedMember& member : members) {
        BarElevation elevation = elevationOf(member);
        const QSize size =
            member.lies ? QSize(kLyingWidth, elevation.width()) : QSize(elevation.width(), kUprightHeight);
        description << member.floor + ' ' + elevation.text();
        placed.push_back({&member, std::move(elevation), QRect(QPoint(0, top + kHeading), size)});
        width = std::max(width, size.width());
        top += kHeading + size.height() + kGap;
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize({width, top});
    svg.setViewBox(QRect(0, 0, width, top));
    svg.setTitle("钢筋排布图");
    svg.setDescription(description.join('\n'));

    QPainter painter(&svg);
    painter.fillRect(QRect(0, 0, width, top), Qt::white);
    for (const Placed& one : placed) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(8, one.frame.top() - kHeading, width - 16, kHeading), Qt::AlignVCenter,
                         one.member->floor + "　" + memberTitle(one.member->name, one.member->number));
        painter.save();
        if (one.member->lies) {
            // The heading names it; on its side, the painter's title would stand at the far end.
            BarElevation untitled = one.elevation;
            untitled.members.front().title.clear();
            painter.translate(one.frame.right() + 1 - kRightMargin, one.frame.top());
            painter.rotate(90);
            untitled.paint(painter, {one.frame.height(), one.frame.width() - kRightMargin});
        } else {
            painter.translate(one.frame.topLeft());
            one.elevation.paint(painter, one.frame.size());
        }
        painter.restore();
    }
    painter.end();
    return buffer.data();
}

QByteArray cuttingTableDxf(const std::vector<ExportedMember>& members)
{
    // In drawing units, millimetres on paper.
    constexpr double kRowHeight = 8;
    constexpr double kTextHeight = 3.5;
    constexpr double kTitleHeight = 5;
    constexpr double kInset = 1.5; ///< at either side of a text
    const QStringList kColumns{"楼层",     "构件", "编号",    "钢筋",    "规格",
                               "单长(mm)", "根数", "总长(m)", "重量(kg)"};

    std::vector<QStringList> rows{kColumns};
    qint64 weight = 0;
    for (const ExportedMember& member : members) {
        for (const ITDRMainBar& bar : member.bars) {
            rows.push_back({member.floor, member.name, member.number, bar.name, barSpecification(bar),
                            number(bar.length), QString::number(bar.count),
                            QString::number(totalLength(bar) / 1000, 'f', 2), kilograms(weightOf(bar))});
            weight += weightOf(bar);
        }
    }
    rows.push_back({"合计", {}, {}, {}, {}, {}, {}, {}, kilograms(weight)});

    // Each column as wide as its longest text, in whole millimetres.
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    std::vector<double> widths(kColumns.size(), 0);
    for (const QStringList& row : rows) {
        for (int n = 0; n < kColumns.size(); ++n)
            widths[n] = std::max(widths[n], std::ceil(textWidth(metrics, row[n], kTextHeight) + 2 * kInset));
    }
    const double tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);

    DxfWriter dxf;
    dxf.text({0, kRowHeight / 2}, kTitleHeight, "钢筋下料表");
    for (size_t row = 0; row <= rows.size(); ++row)
        dxf.line({0, -kRowHeight * row}, {tableWidth, -kRowHeight * row});
    double left = 0;
    for (int n = 0; n <= kColumns.size(); ++n) {
        dxf.line({left, 0}, {left, -kRowHeight * rows.size()});
        if (n == kColumns.size())
            break;
        for (size_t row = 0; row < rows.size(); ++row) {
            if (!rows[row][n].isEmpty())
                dxf.text({left + kInset, -kRowHeight * (row + 1) + (kRowHeight - kTextHeight) / 2},
                         kTextHeight, rows[row][n]);
        }
        left += widths[n];
    }
    return dxf.bytes();
}

bool exportMembers(QWidget* parent, IHXVService* service, ITDRProject* project,
                   TDRExportDlgBase::Format format, const std::vector<qint64>& ids)
{
    const std::vector<ExportedMember> members =
        project ? exportedMembers(service, *project, ids) : std::vector<ExportedMember>();
    if (std::all_of(members.begin(), members.end(),
                    [](const ExportedMember& member) { return member.bars.empty(); })) {
        HXVMessageBox::information(parent, "提示", "选中的构件还没有钢筋，请先计算");
        return false;
    }

    const FormatTexts& texts = kFormats[format];
    const QFileInfo projectFile(service->project()->filePath());
    const QString proposal = QStringLiteral("%1%2_%3.%4")
                                 .arg(projectFile.filePath().isEmpty() ? QString() : projectFile.path() + '/',
                                      service->project()->name(), texts.stem, texts.suffix);
    const QString path = HXVFileDialog::getSaveFileName(parent, texts.caption.toString(), proposal,
                                                        texts.filter.toString(), texts.suffix.toString());
    if (path.isEmpty())
        return false;

    const QByteArray bytes = format == TDRExportDlgBase::BarTable   ? barTableCsv(members)
                             : format == TDRExportDlgBase::Diagrams ? diagramsSvg(members)
                                                                    : cuttingTableDxf(members);
    if (const HXVResult written = writeFileSafely(path, bytes); !written) {
        HXVMessageBox::warning(parent, "导出失败", QStringLiteral("文件没有写成：%1").arg(written.reason()));
        return false;
    }
    // Hoops follow from the stored counts, straight bars only from a calculation: a member that has not been
    // calculated comes with its hoops alone, and nobody should send such a table on unaware.
    const auto uncalculated = std::count_if(members.begin(), members.end(), [](const ExportedMember& member) {
        return std::none_of(member.bars.begin(), member.bars.end(),
                            [](const ITDRMainBar& bar) { return bar.kind == ITDRMainBar::Longitudinal; });
    });
    const QString exported = QStringLiteral("已导出到 %1").arg(path);
    HXVMessageBox::information(
        parent, "提示",
        uncalculated == 0 ? exported
                          : QStringLiteral("%1\n选中的构件中有 %2 个还没有计算纵筋，文件中没有它们的纵筋")
                                .arg(exported, QString::number(uncalculated)));
    return true;
}

} // namespace host
