/*
 * Helps with opening a project: checks bar texts, lists element types by number, and keeps a
 * report of what was changed as an XML file in the work folder. saveData() and loadData() use the
 * same tag and attribute names, so these have to change together.
 */
#include "host/CVKImport.h"

#include "Host/store/Files.h"
#include "host/CVKBarInfoModel.h"
#include "members/BarList.h"

#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool CVKAutoTestUtil::m_bIsEnable = false;
bool TDROpenCVKErrorCollector::m_bIsOpeningCVKFile = false;

QString changeFileExt(const QString& path, const QString& extension)
{
    // The suffix starts after the last dot, and the extra character removed is that dot: "a.b.txt"
    // with "xml" gives "a.b.xml".
    const QString old = QFileInfo(path).suffix();
    return path.chopped(old.isEmpty() ? 0 : old.size() + 1) + '.' + extension;
}

QSet<qint64> getUnVisibleElementTypes()
{
    enum { WallFinish = 33, Dado = 34, FloorFinish = 35, Ceiling = 36, Excavation = 60, Backfill = 61 };
    return {WallFinish, Dado, FloorFinish, Ceiling, Excavation, Backfill};
}

bool ValidateBarInfo(TRBQBarInfoType type, const QString& text)
{
    if (type == TRBQBarInfoType::BeamHoops) {
        host::BarList list;
        list.addSpaced(ITDRMainBar::Hoop, {}, text, {}, {});
        return bool(list.result());
    }
    // The outer hoop, and perhaps the inner ones.
    const QStringList hoops = text.toUpper().remove(' ').split('+');
    // An empty text splits into one empty hoop, which the form accepts, so having no hoops is
    // valid.
    return std::all_of(hoops.begin(), hoops.end(),
                       [](const QString& hoop) { return TTDRSBEColumnHoopBarInfos().setAsString(hoop); });
}

TDROpenCVKErrorCollector* TDROpenCVKErrorCollector::getInstance()
{
    static TDROpenCVKErrorCollector collector;
    return &collector;
}

// Resets the contents in place, so pointers from getInstance() stay valid.
void TDROpenCVKErrorCollector::freeInstance()
{
    *getInstance() = {};
}

HXVResult TDRInterFaceDataXml::saveData(const QString& name, const TDROpenCVKProcessInfos& infos,
                                        IHXVProjectFile* file)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Report");
    for (const TDROpenCVKProcessInfo& info : infos) {
        // The tag itself records isElement; loadData() gets it back from the name.
        xml.writeEmptyElement(info.isElement ? "Element" : "DrawObj");
        xml.writeAttribute("id", QString::number(info.id));
        xml.writeAttribute("reason", QString::number(int(info.reason)));
        xml.writeAttribute("name", info.elementName);
        xml.writeAttribute("type", info.typeName);
        xml.writeAttribute("floor", info.floorName);
        xml.writeAttribute("floorHeight", QString::number(info.floorHeight));
        xml.writeAttribute("old", info.oldValue);
        xml.writeAttribute("new", info.newValue);
    }
    xml.writeEndDocument();

    file->addFile(name + ".xml");
    return host::writeFileSafely(file->workFolder() + name + ".xml", bytes);
}

TDROpenCVKProcessInfos TDRInterFaceDataXml::loadData(const QString& name, const IHXVProjectFile* file)
{
    TDROpenCVKProcessInfos infos;
    // A file that cannot be read counts as empty and gives an empty list.
    QXmlStreamReader xml(host::readFile(file->workFolder() + name + ".xml").value_or(""));
    // The first call enters the root and the later ones go from child to child. Each child has to
    // be skipped to its end, or the next call would meet its end tag and stop the loop.
    for (xml.readNextStartElement(); xml.readNextStartElement(); xml.skipCurrentElement()) {
        // A missing attribute gives an empty text, and so zero where a number is wanted.
        const auto text = [&](const char* attribute) { return xml.attributes().value(attribute).toString(); };
        infos.push_back({text("id").toLongLong(), TDROpenCVKReason(text("reason").toInt()), text("name"),
                         text("type"), text("floor"), text("floorHeight").toDouble(), text("old"),
                         text("new"), xml.name() == "Element"});
    }
    return infos;
}
