/*
 * Gives custom properties new codes and carries these to the places that refer to them. The
 * settings and the property dictionary take the codes over first. A map from dictionary ids to
 * codes is then used to change the keys in the "CustomPropData" texts, both in the records and in
 * the defaults of the element tables.
 */
#include "TDRUpdateCustomPropertyExcutor.h"

#include "CustomPropText.h"
#include "upgrade/Tables.h"

using namespace Tables;

namespace {

constexpr QStringView kValues = u"CustomPropData";

/// A text that cannot be decoded stays as it is.
QString rekeyed(const QString& text, const QHash<qint64, QString>& codes)
{
    const std::optional<QVariantMap> values = parseCustomPropText(text);
    if (!values)
        return text;
    QVariantMap byCode;
    for (auto value = values->begin(); value != values->end(); ++value) {
        bool isNumber = false;
        // With 7 standing for "CusProp_0", the keys "7" and "x" leave only "CusProp_0". A key that
        // is no number or an unknown id is dropped with its value, so texts that already have
        // codes as keys must not pass through here again.
        if (const qint64 id = value.key().toLongLong(&isNumber); isNumber && codes.contains(id))
            byCode.insert(codes[id], *value);
    }
    return customPropText(byCode);
}

} // namespace

bool TDRUpdateCustomPropertyExcutor::execUpgrade()
{
    updatePropSettingCodes(renumberCustomPropertyCodes());
    updateElementPropertyDictCodes();
    // The map can only be read now: the dictionary has just copied its codes from the renumbered
    // properties, and an earlier map would still hold the old ones.
    const Codes codes = dictCodesById();
    rekeyCustomPropData(u"Element", codes);
    rekeyCustomPropData(u"ElementDrawObj", codes);
    rekeyCustomPropDataDefaults(codes);
    return true;
}

QHash<QString, QString> TDRUpdateCustomPropertyExcutor::renumberCustomPropertyCodes()
{
    // Leads from old code to new code. Numbers follow the order of the records from 0, so the
    // third property gets "CusProp_2".
    QHash<QString, QString> newCodes;
    int position = 0;
    for (const HXVDBRecord property : recordsOf(m_pTargetDB, u"CustomProperty")) {
        const QString code = QStringLiteral("CusProp_%1").arg(position++);
        newCodes.insert(property.getString(u"Code"), code);
        property.setString(u"Code", code);
    }
    return newCodes;
}

void TDRUpdateCustomPropertyExcutor::updatePropSettingCodes(const QHash<QString, QString>& newCodes)
{
    for (const HXVDBRecord setting : recordsOf(m_pTargetDB, u"PropSetting")) {
        // A code that belongs to no custom property is not in the map and stays.
        if (const auto code = newCodes.find(setting.getString(u"Code")); code != newCodes.end())
            setting.setString(u"Code", *code);
    }
}

void TDRUpdateCustomPropertyExcutor::updateElementPropertyDictCodes()
{
    for (const HXVDBRecord entry : recordsOf(m_pTargetDB, u"CustomElementPropertyDict")) {
        // The entry refers to its property by id, which renumbering does not change. The
        // constraint contains the code itself, as in "(Length(CusProp_0)<=255)", and must change
        // with it.
        if (const HXVDBRecord property =
                findRecord(m_pTargetDB, u"CustomProperty", u"ID", entry.getInt64(u"CustomPropertyID", -1))) {
            entry.setString(u"Code", property.getString(u"Code"));
            entry.setString(u"ConstraintExpr",
                            QStringLiteral("(Length(%1)<=255)").arg(property.getString(u"Code")));
        }
    }
}

TDRUpdateCustomPropertyExcutor::Codes TDRUpdateCustomPropertyExcutor::dictCodesById() const
{
    Codes codes;
    // The key is the id of the dictionary entry, not that of the custom property, because the
    // stored texts use the former.
    for (const HXVDBRecord entry : recordsOf(m_pTargetDB, u"CustomElementPropertyDict"))
        codes.insert(entry.id(), entry.getString(u"Code"));
    return codes;
}

void TDRUpdateCustomPropertyExcutor::rekeyCustomPropData(QStringView table, const Codes& codes)
{
    for (const HXVDBRecord record : recordsOf(m_pTargetDB, table)) {
        if (const QString text = record.getString(kValues); !text.isEmpty())
            record.setString(kValues, rekeyed(text, codes));
    }
}

void TDRUpdateCustomPropertyExcutor::rekeyCustomPropDataDefaults(const Codes& codes)
{
    if (!hasTables(m_pTargetDB, {u"Element"}))
        return;
    const auto rekeyDefault = [&](const vtx::CDBTable* table) {
        if (vtx::CDBField* field = table->GetField(kValues))
            field->SetDefaultExpr(rekeyCustomPropDataExpr(field->GetDefaultExpr(), codes));
    };
    // Defaults are changed in the tables one and two levels below "Element".
    for (const vtx::CDBTable* kind : m_pTargetDB->GetTable(u"Element")->ChildTables()) {
        rekeyDefault(kind);
        for (const vtx::CDBTable* subKind : kind->ChildTables())
            rekeyDefault(subKind);
    }
}

QString TDRUpdateCustomPropertyExcutor::rekeyCustomPropDataExpr(const QString& expression, const Codes& codes)
{
    // A default is an expression, so the text stands between quotes, which are taken off for the
    // conversion and put back. The size test keeps a single quote from counting as both ends. An
    // expression without quotes is returned unchanged.
    const bool isQuoted = expression.size() >= 2 && expression.startsWith('"') && expression.endsWith('"');
    return isQuoted ? '"' + rekeyed(expression.mid(1, expression.size() - 2), codes) + '"' : expression;
}
