#pragma once

// The records that the classification panels show.

#include <QColor>
#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class IHXVElementDrawObj;
class IHXVService;

/// The tile of one drawn object. It outlasts the object, so it keeps its id and its name.
class TDRClassifyItemData
{
public:
    TDRClassifyItemData() = default;
    TDRClassifyItemData(qint64 edoId, const QString& edoName)
        : m_edoId(edoId)
        , m_edoName(edoName)
    {
    }
    virtual ~TDRClassifyItemData() = default;

    qint64 edoId() const { return m_edoId; }
    QString edoName() const { return m_edoName; }
    QString filePathOfPic() const { return m_picture; }
    /// A second picture, drawn over the first.
    QString filePathOfPicState() const { return m_statePicture; }
    QString topLeftOfPic() const { return m_picTopLeft; }
    QString topRightOfPic() const { return m_picTopRight; }
    QString bottomLeftOfPic() const { return m_picBottomLeft; }
    QString bottomRightOfPic() const { return m_picBottomRight; }
    QString bottomLeft() const { return m_bottomLeft; }
    QString bottomRight() const { return m_bottomRight; }

    void setEdoId(qint64 id) { m_edoId = id; }
    void setEdoName(const QString& name) { m_edoName = name; }
    void setPicFilePath(const QString& path) { m_picture = path; }
    void setPicStateFilePath(const QString& path) { m_statePicture = path; }
    void setPicTopLeft(const QString& text) { m_picTopLeft = text; }
    void setPicTopRight(const QString& text) { m_picTopRight = text; }
    void setPicBottomLeft(const QString& text) { m_picBottomLeft = text; }
    void setPicBottomRight(const QString& text) { m_picBottomRight = text; }
    void setBottomLeft(const QString& text) { m_bottomLeft = text; }
    void setBottomRight(const QString& text) { m_bottomRight = text; }

private:
    qint64 m_edoId = -1;
    QString m_edoName;
    QString m_picture;
    QString m_statePicture;
    QString m_picTopLeft;
    QString m_picTopRight;
    QString m_picBottomLeft;
    QString m_picBottomRight;
    QString m_bottomLeft;
    QString m_bottomRight;
};

void initClassifyItemData(TDRClassifyItemData* item, qint64 edoId, const QString& name,
                          const QString& picture, const QString& bottomLeft = {},
                          const QString& bottomRight = {}, const QString& picTopLeft = {},
                          const QString& picTopRight = {}, const QString& picBottomLeft = {},
                          const QString& picBottomRight = {});
/// A new tile, for a group to take.
TDRClassifyItemData* innerCreateClassifyItemData(IHXVElementDrawObj* edo, const QString& picture);

/// A group of tiles, and the texts of its card. Its name is the top left one.
class TDRClassifyGroupData
{
public:
    using TileOrder = std::function<bool(TDRClassifyItemData*, TDRClassifyItemData*)>;

    explicit TDRClassifyGroupData(IHXVService* service);
    /// The copy lists the same tiles and owns none.
    TDRClassifyGroupData(const TDRClassifyGroupData& other);
    TDRClassifyGroupData& operator=(const TDRClassifyGroupData&) = delete;
    ~TDRClassifyGroupData();

    IHXVService* service() const { return m_service; }

    /// The group deletes the tiles that are in here when it is destroyed or cleared.
    std::vector<TDRClassifyItemData*>& items() { return m_items; }
    const std::vector<TDRClassifyItemData*>& items() const { return m_items; }
    void clearItems();
    bool contains(qint64 edoId) const;
    QSet<qint64> edoIds() const;
    /// Hands the tiles of these objects over to the caller.
    std::vector<std::unique_ptr<TDRClassifyItemData>> removeColumnDataByColumnID(const QSet<qint64>& edoIds);
    /// Equal tiles keep their order.
    void sortOn(const TileOrder& before);

    QString topLeft() const { return m_card.topLeft; }
    QString topRight() const { return m_card.topRight; }
    QString bottomLeft() const { return m_card.bottomLeft; }
    QString bottomRight() const { return m_card.bottomRight; }
    QColor topLeftColor() const { return m_card.topLeftColor; }
    QColor topRightColor() const { return m_card.topRightColor; }
    /// How far right of the left texts the right ones start, in pixels.
    int bottomRightOffset() const { return m_card.rightOffset; }
    /// Whether a rule closes the card.
    bool isSeperator() const { return m_card.separator; }

    void setTopLeft(const QString& text) { m_card.topLeft = text; }
    void setTopRight(const QString& text) { m_card.topRight = text; }
    void setBottomLeft(const QString& text) { m_card.bottomLeft = text; }
    void setBottomRight(const QString& text) { m_card.bottomRight = text; }
    void setTopLeftColor(const QColor& color) { m_card.topLeftColor = color; }
    void setTopRightColor(const QColor& color) { m_card.topRightColor = color; }
    void setBottomRightOffset(int offset) { m_card.rightOffset = offset; }
    void setSeperator(bool separator) { m_card.separator = separator; }

private:
    struct Card
    {
        QString topLeft;
        QString topRight;
        QString bottomLeft;
        QString bottomRight;
        QColor topLeftColor = Qt::black;
        QColor topRightColor = Qt::black;
        int rightOffset = 0;
        bool separator = false;
    };

    IHXVService* m_service;
    Card m_card;
    std::vector<TDRClassifyItemData*> m_items;
    bool m_ownsItems = true;
};

/// A new group, which the caller owns.
TDRClassifyGroupData* innerCreateClassifyData(const QString& topLeft, const QString& topRight,
                                              const QString& bottomLeft, const QString& bottomRight,
                                              int bottomRightOffset, IHXVService* service);

// In a QVariant, both convert to their names.
Q_DECLARE_METATYPE(TDRClassifyItemData*)
Q_DECLARE_METATYPE(TDRClassifyGroupData*)

/// The groups into which the user sorts columns by name. It owns them.
class TDRCalcClassification
{
public:
    explicit TDRCalcClassification(IHXVService* service)
        : m_service(service)
    {
    }

    int size() const { return int(m_groups.size()); }
    /// Null when the index is out of range.
    TDRClassifyGroupData* item(int index) const;
    QString name(int index) const;
    bool contains(qint64 edoId) const;
    QSet<qint64> edoIds() const;

    /// An empty name stands for the group "未分类". A group that is created comes last.
    TDRClassifyGroupData* calcCalssificationByName(const QString& name, bool create);
    void addCalcClassification(const QString& name) { calcCalssificationByName(name, true); }
    void removeItem(int index);
    void clear() { m_groups.clear(); }

    /// A set is rebuilt from its columns, which know neither the order of the groups nor the empty ones.
    /// The caller's list carries these over.
    void setTempClassificationNames(QList<QString>* names) { m_tempNames = names; }
    void syncClassificationIndexToTemp();
    void syncClassificationIndexFromTemp();

private:
    IHXVService* m_service;
    std::vector<std::unique_ptr<TDRClassifyGroupData>> m_groups;
    QList<QString>* m_tempNames = nullptr;
    QHash<const TDRClassifyGroupData*, QStringList> m_nameHistory; ///< latest first
};
