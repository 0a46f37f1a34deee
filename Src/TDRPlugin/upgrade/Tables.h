#pragma once

// Work on the tables of projects from any build. A database, table or record may be missing: each function
// then finds nothing and changes nothing, and so does a null record.

#include "host/KSTW.h"

#include <functional>

namespace Tables {

using TableNames = std::initializer_list<QStringView>;
using FieldNames = std::initializer_list<QStringView>;

/// The two tables of one kind of element.
struct KindTables
{
    QStringView elements;
    QStringView drawObjs;
};

/// The same record in the stored project and in the one being built.
struct Twins
{
    HXVDBRecord stored;
    HXVDBRecord upgraded;
};

bool hasTables(const vtx::CDatabase* database, TableNames tables);
bool inBoth(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table);
/// False also when either lacks the table.
bool sameRecordCount(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table);
vtx::CDBField* findField(const vtx::CDatabase* database, QStringView table, QStringView field);

HXVDBRecords recordsOf(const vtx::CDatabase* database, QStringView table);
HXVDBRecords recordsOf(const vtx::CDatabase* database, TableNames tables);
HXVDBRecord firstRecordOf(const vtx::CDatabase* database, QStringView table);
HXVDBRecord findRecord(const vtx::CDatabase* database, QStringView table, QStringView field,
                       const QVariant& value);
/// Matched by "ID", in the order of the source.
std::vector<Twins> twinsOf(const vtx::CDatabase* source, const vtx::CDatabase* target, QStringView table);

void clearTables(const vtx::CDatabase* database, TableNames tables);
/// From the last record to the first.
void eraseWhere(const vtx::CDatabase* database, QStringView table,
                const std::function<bool(HXVDBRecord)>& condition);

/// Only where the source holds data.
void copyData(HXVDBRecord from, HXVDBRecord to, FieldNames fields);
/// Null becomes the empty text.
void copyTexts(HXVDBRecord from, HXVDBRecord to, FieldNames fields);
/// Null becomes -1.
void copyIntegers(HXVDBRecord from, HXVDBRecord to, FieldNames fields);

/// The record of "CalcParamSetting" with that id.
HXVDBRecord findCalcParam(const vtx::CDatabase* database, qint64 id);
/// Adds the record when there is none.
void setCalcParam(const vtx::CDatabase* database, qint64 id, const QString& value);

} // namespace Tables
